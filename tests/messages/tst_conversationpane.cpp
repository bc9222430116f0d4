/*
 * Drives the Conversations pane of the message centre against a database of its own in each test
 * that needs one, and compares label texts, print document, reply area and emitted signals with
 * fixed expectations. Such a test stores accounts and conversations through the helpers, builds a
 * Conversations, calls reloadList() and picks rows with select(); the pure formatting tests call
 * MessageBubbles with a hand-made context instead. To play an incoming message, a test changes the
 * stored record first and calls messageArrived() afterwards. Locale, clock and text size are
 * shared by the whole process, so they are pinned before the tests run. Late bubbles, decoded
 * pictures and deferred deletions need event processing, which a test function has to start
 * itself.
 */
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"

#include "common/AttachmentFiles.h"
#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "messages/AspectRatioPixmapLabel.h"
#include "messages/ConversationListRole.h"
#include "messages/ConversationListWidget.h"
#include "messages/Conversations.h"
#include "messages/MessageBubbles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace ConversationListRole;

// The pane of the message centre: bubbles, notes, pictures, offer buttons,
// the print document, the reply area and the arrival of new messages.
class TestConversationPane : public QObject
{
    Q_OBJECT

private:
    // Owns the database of one test. Tests create it before the Conversations, so the pane is
    // destroyed first and never outlives the database it reads from.
    struct Env
    {
        Env()
            : engine(QStringLiteral("sqlite"))
            , db(engine.openMain())
        {
        }
        // Must stay above db: members are built in the order of their declaration, and the
        // initialiser of db calls openMain() on this engine. Destruction runs the other way round,
        // so db goes before its engine.
        DbTestEngine engine;
        std::unique_ptr<Dbfunc> db;
    };

    // Returns the result of insertRecord(), which the tests pass on as the account of a
    // conversation. The platform text equals the default in addConversation(), so account and
    // conversation agree unless a test says otherwise.
    static int addAccount(Dbfunc *db, const QString &name)
    {
        return db->insertRecord({ { QStringLiteral("accountname"), name },
                                  { QStringLiteral("username"), QStringLiteral("u@example.org") },
                                  { QStringLiteral("platform"), QStringLiteral("eBay Kleinanzeigen") } },
                                QStringLiteral("accounts"));
    }

    // Builds the JSON text stored in jsontextdata: an object whose "messages" array holds the
    // given messages in list order. With an empty list the array is still there, only without
    // entries.
    static QString record(const QList<QJsonObject> &messages)
    {
        QJsonArray a;
        for (const QJsonObject &m : messages)
            a.append(m);
        return QString::fromUtf8(QJsonDocument(QJsonObject { { QStringLiteral("messages"), a } }).toJson());
    }

    // The default date is six days before the clock pinned in initTestCase(), so it is neither
    // today nor yesterday and bubbles show the full "04.03.2023 10:00 Uhr". Messages made with the
    // default share one date; their order then comes from the array alone.
    static QJsonObject message(const QString &text, bool own = false, const QString &type = QStringLiteral("MESSAGE"),
                               const QString &date = QStringLiteral("2023-03-04 10:00:00"))
    {
        return { { QStringLiteral("boundness"), own ? QStringLiteral("OUTBOUND") : QStringLiteral("INBOUND") },
                 { QStringLiteral("type"), type },
                 { QStringLiteral("textShort"), text },
                 { QStringLiteral("receivedDate"), date } };
    }

    // Takes the values by copy so that it can fill in what is missing. Platform, role and buyer
    // name are defaults a test may override; account and date are not. Returns the id for select()
    // and for messageArrived().
    static int addConversation(Dbfunc *db, int account, QVariantMap values)
    {
        // insert() replaces an entry that is already there, so an account or receiveddate passed
        // in the map has no effect. All rows thus carry the same date, and a test that needs a
        // certain row should look it up by id, not by position.
        values.insert(QStringLiteral("account"), account);
        values.insert(QStringLiteral("receiveddate"), QStringLiteral("2023-03-04 10:00:00"));
        if (!values.contains(QStringLiteral("platform")))
            values.insert(QStringLiteral("platform"), QStringLiteral("eBay Kleinanzeigen"));
        if (!values.contains(QStringLiteral("role")))
            values.insert(QStringLiteral("role"), QStringLiteral("seller"));
        if (!values.contains(QStringLiteral("buyername")))
            values.insert(QStringLiteral("buyername"), QStringLiteral("Anna"));
        return db->insertRecord(values, QStringLiteral("conversationsx"));
    }

    // Finds a widget by object name and type at any depth. It gives null when either does not
    // match, and the callers use the result unchecked, so renaming a widget such as "messageField"
    // crashes the tests instead of failing a comparison.
    template <typename T> static T *child(Conversations &c, const char *name)
    {
        return c.findChild<T *>(QLatin1String(name));
    }

    // Collects the labels in the order of paneWidgets and skips widgets of other kinds.
    // QLabel::text() returns the text as it was set, so the tests compare the HTML source, not the
    // rendered words.
    static QStringList paneTexts(Conversations &c)
    {
        QStringList texts;
        for (QWidget *w : c.paneWidgets)
            if (auto *l = qobject_cast<QLabel *>(w))
                texts << l->text();
        return texts;
    }

    // Lists the pane's buttons with " (aus)" added to a disabled one, so a single string list
    // checks presence, wording and state together.
    static QStringList buttons(Conversations &c)
    {
        QStringList texts;
        // isHidden() is used because many tests never show the pane: isVisible() would then be
        // false for every button, while isHidden() is true just for those hidden themselves.
        for (QPushButton *b : child<QWidget>(c, "scrollAreaWidgetContents")->findChildren<QPushButton *>())
            if (!b->isHidden())
                texts << b->text() + (b->isEnabled() ? QString() : QStringLiteral(" (aus)"));
        return texts;
    }

    // Makes the row with this id current. An unknown id changes nothing, so the mistake surfaces
    // only in the checks that follow. Picking the row that is already current and selected
    // triggers no new drawing; tests that need one must leave the row first.
    static void select(Conversations &c, int id)
    {
        for (int i = 0; i < c.messageList()->count(); ++i)
            if (c.messageList()->item(i)->data(Id).toInt() == id)
                c.messageList()->setCurrentRow(i);
    }

    // The data a bubble needs, without database or pane. Account "1" resolves to "Laden" through
    // accountNames. The ad id "7|42" holds two parts, and bubbleGolden expects the part after the
    // bar: "Anzeigennummer: 42".
    static BubbleContext context()
    {
        BubbleContext c;
        c.row = { { QStringLiteral("role"), QStringLiteral("seller") },
                  { QStringLiteral("platform"), QStringLiteral("eBay Kleinanzeigen") },
                  { QStringLiteral("buyername"), QStringLiteral("Anna") },
                  { QStringLiteral("account"), QStringLiteral("1") },
                  { QStringLiteral("adid"), QStringLiteral("7|42") } };
        c.ownName = QStringLiteral("Du hast geschrieben");
        // Colours unlike the black on white that the pane view prints, so the golden texts can
        // tell which view built a block.
        c.ownBubbleColor = QStringLiteral("#6a8db5");
        c.ownTextColor = QStringLiteral("#ffffff");
        c.accountNames = { { QStringLiteral("1"), QStringLiteral("Laden") }, { QStringLiteral("2"), QStringLiteral("Zwei") } };
        return c;
    }

private slots:
    // The German locale gives amounts a decimal comma, as in "50,00", and
    // offerButtonsBelongToTheirConversation formats its expected button text with the same default
    // locale. The clock is fixed because bubbles shorten the dates of today and yesterday, so the
    // real date would change the texts.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Clock::setFixed(QDateTime(QDate(2023, 3, 10), QTime(12, 0)));
    }
    void cleanupTestCase()
    {
        Clock::reset();
        // The pane deletes its old widgets later; delete them before the
        // program ends, as the running program's event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Runs before each test function and each data row. bubbleGolden expects "font-size: 9pt" with
    // this property at 0, so a value left behind by another test would break it.
    void init() { qApp->setProperty("TextSizeSteps", 0); }

    // Remote text never turns into live markup, and is escaped only once.
    void remoteTextIsEscapedOnce_data()
    {
        // Each row names a piece that must appear and one that must not. For markup the forbidden
        // piece is the raw tag. For "Tom & Jerry" it is the sign of double escaping: once gives
        // "Tom &amp; Jerry", twice gives "Tom &amp;amp; Jerry", which contains "&amp;amp;".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("absent");
        QTest::newRow("bold") << "<b>fett</b>" << "&lt;b&gt;fett&lt;/b&gt;" << "<b>fett";
        QTest::newRow("ampersand") << "Tom & Jerry" << "Tom &amp; Jerry" << "&amp;amp;";
        QTest::newRow("file link") << "<a href=\"file:///etc/passwd\">x</a>" << "&lt;a href=" << "<a href=\"file";
        QTest::newRow("image") << "<img src=\"//host/p.png\">" << "&lt;img src=" << "<img src=\"//host";
        // The one row where live markup is expected: a bare web address in the text becomes a
        // link, and the link text around it must still be escaped only once.
        QTest::newRow("web address") << "siehe https://example.org/a" << "href=\"https://example.org/a\"" << "&amp;amp;";
    }
    // Puts the same text into the ad title, a message and a note, because each reaches the HTML on
    // its own path. The title is covered through the print document, which is checked together
    // with the labels.
    void remoteTextIsEscapedOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, absent);
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), text },
                                           { QStringLiteral("jsontextdata"), record({ message(text) }) } });
        // The parent id 1 relies on the conversation above being the first one in a new database;
        // inserting another conversation before it would attach the note elsewhere and the count
        // of two texts would fail.
        env.db->insertRecord({ { QStringLiteral("parentid"), 1 }, { QStringLiteral("created"), QStringLiteral("2023-03-05 10:00:00") },
                               { QStringLiteral("note"), text } },
                             QStringLiteral("conversationsx_notes"));
        Conversations c;
        // No row is selected by hand: reloadList() already brings a conversation into the pane, as
        // the texts read right after it show.
        c.reloadList(0, QString(), false);
        const QStringList texts = paneTexts(c);
        QCOMPARE(texts.size(), 2); // bubble and note
        for (const QString &html : texts + QStringList { c.printHtml }) {
            QVERIFY2(html.contains(shown), qPrintable(html));
            QVERIFY2(!html.contains(absent), qPrintable(html));
        }
        // The same after the quiet rebuild.
        c.rebuildMessages();
        for (const QString &html : paneTexts(c) + QStringList { c.printHtml })
            QVERIFY2(!html.contains(absent), qPrintable(html));
    }

    // The label text and print block of the views, byte for byte.
    void bubbleGolden_data()
    {
        // The label column holds the end of the label HTML, the print column a piece from anywhere
        // in the print block. "rebuild" chooses the view, "own" the direction of the message.
        QTest::addColumn<bool>("rebuild");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("print");
        const QString partner = QStringLiteral("<a style=\"color: black\"");
        // The input "Hallo\nWelt\n\n" loses its trailing line breaks, and the inner one becomes "
        // <br>". The pane view then adds the ad number and names the account in the sender line.
        QTest::newRow("pane received")
            << false << false
            << "<b> über eBay Kleinanzeigen (Laden)</b><br/><br/>Hallo <br>Welt <br/><br/>Anzeigennummer: 42"
               "<p style=\"text-align: right\"><small>04.03.2023 10:00 Uhr</small></p></div>"
            << "<div style=\"padding: 16px;  background-color: rgb(245, 244, 247); color: black; border-radius: 10px;\">"
               "<p><b> über eBay Kleinanzeigen (Laden) 04.03.2023 10:00 Uhr</b>";
        // An own message has the fixed own name as sender line and no account. In print the pane
        // view uses #fff and #000000, not the colours of the context.
        QTest::newRow("pane own")
            << false << true
            << "<b>Du hast geschrieben</b><br/><br/>Hallo <br>Welt <br/><br/>Anzeigennummer: 42"
               "<p style=\"text-align: right\"><small>04.03.2023 10:00 Uhr</small></p></div>"
            << "<div style=\"padding: 16px;   background-color: #fff; color: #000000; border-radius: 10px \">";
        // The rebuild view leaves out both the ad number and the account name, so the text ends
        // right at "Welt" and the sender line stops after the platform.
        QTest::newRow("rebuild received")
            << true << false
            << "<b> über eBay Kleinanzeigen</b><br/><br/>Hallo <br>Welt<p style=\"text-align: right\"><small>04.03.2023 10:00 Uhr</small></p></div>"
            << "<p><b> über eBay Kleinanzeigen 04.03.2023 10:00 Uhr</b><br/><br/>Hallo <br>Welt</p></div>";
        // Here the own colours of the context, #6a8db5 and #ffffff, do reach the print block,
        // unlike in the pane view.
        QTest::newRow("rebuild own")
            << true << true
            << "<b>Du hast geschrieben</b><br/><br/>Hallo <br>Welt<p style=\"text-align: right\"><small>04.03.2023 10:00 Uhr</small></p></div>"
            << "<div style=\"padding: 16px;   background-color: #6a8db5; color: #ffffff; border-radius: 10px \">";
        Q_UNUSED(partner)
    }
    // Builds one bubble with a new RenderState, so nothing from an earlier message can influence
    // it.
    void bubbleGolden()
    {
        QFETCH(bool, rebuild);
        QFETCH(bool, own);
        QFETCH(QString, label);
        QFETCH(QString, print);
        BubbleContext c = context();
        c.row.insert(QStringLiteral("role"), QStringLiteral("other")); // no partner link
        RenderState state;
        const Bubble b = MessageBubbles::build(message(QStringLiteral("Hallo\nWelt\n\n"), own), c,
                                               rebuild ? BubbleView::rebuild() : BubbleView::pane(), state);
        // Start and end are checked separately, which leaves the part between the opening div and
        // the sender line open; a change there is not noticed by this test.
        QVERIFY2(b.labelHtml.startsWith(QStringLiteral("<div style=\"font-size: 9pt\">")), qPrintable(b.labelHtml));
        QVERIFY2(b.labelHtml.endsWith(label), qPrintable(b.labelHtml));
        QVERIFY2(b.printBlock.contains(print), qPrintable(b.printBlock));
        QVERIFY(b.printBlock.startsWith(QStringLiteral("<hr style=\"margin-top: 15px; margin-bottom: 15px\"/>")));
    }

    // The whole print document of a small conversation, per view.
    void printDocumentGolden_data()
    {
        // Both rows describe the same stored conversation. The views differ in the closing head
        // tag, the colours of the own bubble and the ad number after the text.
        QTest::addColumn<bool>("rebuild");
        const QString csp = QStringLiteral("<html><head><meta charset=\"utf-8\"><meta http-equiv=\"Content-Security-Policy\" "
                                           "content=\"default-src 'none'; img-src file: data:; style-src 'unsafe-inline'\">");
        QTest::addColumn<QString>("expected");
        // Template for the document body: %1 is the bubble's background, %2 its text colour and %3
        // whatever follows the message "ok". The title "A & B" and the quotes around the account
        // name are expected in escaped form.
        const QString body = QStringLiteral(
            "<body><div style=\"margin: 20px\"><h2 align=center>Nachrichtenverlauf zu<br/><small>A &amp; B (Anzeigennummer: 9)</small></h2>"
            "<hr style=\"margin-top: 15px; margin-bottom: 15px\"/><div style=\"padding: 16px;   background-color: %1; color: %2; border-radius: 10px \">"
            "<p><b>Du über &quot;Laden&quot; 04.03.2023 10:00 Uhr</b><br/><br/>ok%3</p></div></div></body></html>");
        // The pane view fills %3 with the ad number and uses black on white. The rebuild view
        // leaves %3 empty and uses the own bubble colours.
        QTest::newRow("pane") << false << csp + body.arg(QStringLiteral("#fff"), QStringLiteral("#000000"), QStringLiteral(" <br/><br/>Anzeigennummer: 9"));
        QTest::newRow("rebuild") << true << csp + QStringLiteral("</head>") + body.arg(QStringLiteral("#6a8db5"), QStringLiteral("#ffffff"), QString());
    }
    // Compares the complete document instead of pieces, so a changed blank or attribute anywhere
    // in the frame around the bubbles fails here.
    void printDocumentGolden()
    {
        QFETCH(bool, rebuild);
        QFETCH(QString, expected);
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("A & B") }, { QStringLiteral("adid"), QStringLiteral("9") },
                                           { QStringLiteral("jsontextdata"), record({ message(QStringLiteral("ok"), true) }) } });
        Conversations c;
        c.reloadList(0, QString(), false);
        // The rebuild works on the conversation that reloadList() has already put into the pane,
        // so the order of the two calls matters.
        if (rebuild)
            c.rebuildMessages();
        QCOMPARE(c.printHtml, expected);
    }

    // offerAfter is the amount left in the RenderState after the bubble was built. The accept
    // button shows this amount, which is why only an offer received from the partner may set it.
    void typesAndOffers_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("offerAfter");
        QTest::newRow("received offer") << "mo" << false << "Anna" << "hat Dir ein Angebot über 50,00" << 50.0;
        QTest::newRow("own offer") << "mo" << true << "Du hast geschrieben" << "hast ein Angebot über 50,00" << 0.0;
        // The type is compared with its case: the same word in capitals is an ordinary message,
        // while the lower-case form gets the sender "Deine Notiz".
        QTest::newRow("lower-case message") << "message" << false << "Deine Notiz" << "Hi" << 0.0;
        QTest::newRow("info") << "info" << false << "shpock" << "Hi" << 0.0;
        // A message of type "cdc" keeps its own text, here "Hi", behind the word "Verkauft!", and
        // it is the only row that sets the sold flag.
        QTest::newRow("sold") << "cdc" << false << "Anna" << "Verkauft!<br/><br/>Hi" << 0.0;
    }
    // Every row carries the offer value 50, also the ones that are no offer. An expected 0.0
    // therefore proves that the type and direction decide, not the mere presence of the field.
    void typesAndOffers()
    {
        QFETCH(QString, type);
        QFETCH(bool, own);
        QFETCH(QString, sender);
        QFETCH(QString, text);
        QFETCH(double, offerAfter);
        QJsonObject m = message(QStringLiteral("Hi"), own, type);
        m.insert(QStringLiteral("offer"), 50);
        RenderState state;
        const Bubble b = MessageBubbles::build(m, context(), BubbleView::rebuild(), state);
        QVERIFY2(b.senderLine.contains(sender), qPrintable(b.senderLine));
        QVERIFY2(b.text.startsWith(text), qPrintable(b.text));
        QCOMPARE(state.lastOfferAmount, offerAfter);
        QCOMPARE(state.sold, type == QLatin1String("cdc"));
        // Plain messages and info lines leave lastType empty; the offer and sold rows must leave
        // it filled.
        QCOMPARE(state.lastType.isEmpty(), type == QLatin1String("message") || type == QLatin1String("info"));
    }

    // The accept button carries the shown conversation's offer, never the
    // one of a conversation shown before; "Deal abbrechen!" does nothing.
    void offerButtonsBelongToTheirConversation()
    {
        // All three conversations share the cid "OFFER", so only the row id tells them apart. They
        // are shown one after the other in the same pane, because a value left over from the
        // previous one is what the test looks for.
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        QJsonObject offer = message(QString(), false, QStringLiteral("mo"));
        offer.insert(QStringLiteral("offer"), 50);
        // An outbound message of type "ao" that carries the amount; shown alone it must lead to
        // the single disabled button checked at the end.
        QJsonObject accepted = message(QString(), true, QStringLiteral("ao"));
        accepted.insert(QStringLiteral("offer"), 50);
        const int first = addConversation(env.db.get(), a, { { QStringLiteral("cid"), QStringLiteral("OFFER") },
                                                             { QStringLiteral("jsontextdata"), record({ offer }) } });
        const int second = addConversation(env.db.get(), a, { { QStringLiteral("cid"), QStringLiteral("OFFER") },
                                                              { QStringLiteral("jsontextdata"), record({ message(QStringLiteral("Hi")) }) } });
        const int third = addConversation(env.db.get(), a, { { QStringLiteral("cid"), QStringLiteral("OFFER") },
                                                             { QStringLiteral("jsontextdata"), record({ accepted }) } });
        Conversations c;
        c.reloadList(0, QString(), false);
        select(c, first);
        QCOMPARE(buttons(c), QStringList({ QStringLiteral("Angebot von %1 annehmen").arg(QLocale().toCurrencyString(50.0)), QStringLiteral("Gegenangebot machen") }));
        // While the offer buttons are there, the normal reply area is hidden, not merely disabled.
        QVERIFY(child<QWidget>(c, "frame_2")->isHidden());
        select(c, second);
        // The second conversation has no offer, so the amount must fall from 50.0 back to 0.0, and
        // the button text must follow it.
        QCOMPARE(c.lastOfferAmount, 0.0);
        QCOMPARE(buttons(c).value(0), QStringLiteral("Angebot von %1 annehmen").arg(QLocale().toCurrencyString(0.0)));
        select(c, third);
        QCOMPARE(buttons(c), QStringList({ QStringLiteral("Deal abbrechen! (aus)") }));
    }

    // A button whose click draws the pane again is not deleted under its
    // own signal.
    void renderingFromAPaneButtonKeepsItAlive()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        QJsonObject offer = message(QString(), false, QStringLiteral("mo"));
        offer.insert(QStringLiteral("offer"), 5);
        addConversation(env.db.get(), a, { { QStringLiteral("cid"), QStringLiteral("OFFER") },
                                           { QStringLiteral("jsontextdata"), record({ offer }) } });
        Conversations c;
        c.reloadList(0, QString(), false);
        // Stands in for a receiver that redraws the pane while the click is still being delivered.
        // The call goes by name and runs directly, since sender and receiver live in the same
        // thread, so the redraw happens inside click().
        connect(&c, &Conversations::acceptOfferRequested, &c,
                [&c] { QMetaObject::invokeMethod(&c, "on_messagelist_itemSelectionChanged"); });
        // QPointer turns null when the button is deleted, so the test can ask whether it still
        // exists without touching freed memory.
        QPointer<QPushButton> button = child<QWidget>(c, "scrollAreaWidgetContents")->findChildren<QPushButton *>().value(0);
        QVERIFY(button);
        button->click();
        QVERIFY(button);          // still there while its signal ran
        QVERIFY(button->isHidden());
        // No event loop runs inside a test function, so the deferred deletion has to be delivered
        // by hand. Before this line the old button must exist but be hidden, after it the pointer
        // must be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!button);
        // The two buttons counted here are the newly drawn ones; the old pair is gone.
        QCOMPARE(buttons(c).size(), 2);
    }

    // Rebuilding a blank record from the text table fills this row only,
    // though offer threads all share the cid "OFFER".
    void recordRebuildWritesOneRow()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        // Two conversations with the same cid and no JSON record, so showing the first one makes
        // the pane put its record together from conversationsx_text.
        const int shown = addConversation(env.db.get(), a, { { QStringLiteral("cid"), QStringLiteral("OFFER") } });
        const int other = addConversation(env.db.get(), a, { { QStringLiteral("cid"), QStringLiteral("OFFER") } });
        const int noCid = addConversation(env.db.get(), a, {});
        for (const char *t : { "eins", "zwei", "drei" })
            env.db->insertRecord({ { QStringLiteral("cid"), QStringLiteral("OFFER") }, { QStringLiteral("textshort"), QLatin1String(t) },
                                   { QStringLiteral("boundness"), QStringLiteral("INBOUND") }, { QStringLiteral("type"), QStringLiteral("MESSAGE") },
                                   { QStringLiteral("receiveddate"), QStringLiteral("04.03.2023 10:00:00") } },
                                 QStringLiteral("conversationsx_text"));
        // A text row without a cid. The conversation without a cid, selected further down, must
        // not take it as its own, so its pane stays empty and its record blank.
        env.db->insertRecord({ { QStringLiteral("cid"), QString() }, { QStringLiteral("textshort"), QStringLiteral("leer") } },
                             QStringLiteral("conversationsx_text"));
        Conversations c;
        c.reloadList(0, QString(), false);
        select(c, shown);
        QCOMPARE(paneTexts(c).size(), 3);
        // Reads the database itself, because the pane would look right even if the record had also
        // been written to the other row with the same cid.
        QVERIFY(env.db->selectValue(QStringLiteral("SELECT jsontextdata FROM conversationsx WHERE id = %1").arg(shown)).contains("zwei"));
        QVERIFY(env.db->selectValue(QStringLiteral("SELECT jsontextdata FROM conversationsx WHERE id = %1").arg(other)).isEmpty());
        select(c, noCid);
        QCOMPARE(paneTexts(c).size(), 0);
        QVERIFY(env.db->selectValue(QStringLiteral("SELECT jsontextdata FROM conversationsx WHERE id = %1").arg(noCid)).isEmpty());
    }

    // An "@" in the url column stands for the attachment folder, whose temporary path is not known
    // until the test runs. An empty expected name means that the lookup must return no file.
    void attachmentsStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected"); // name inside the folder, or empty
        // A web address is looked up under the name storedName() makes from address and title, so
        // the expected name is computed by the same function.
        QTest::newRow("hashed") << "https://img.example/1" << "bild.jpg" << AttachmentFiles::storedName(QStringLiteral("https://img.example/1"), QStringLiteral("bild.jpg"));
        QTest::newRow("bare name of a send") << "sent.jpg" << "x.jpg" << "sent.jpg";
        QTest::newRow("absolute path inside") << "@/sent.jpg" << "x.jpg" << "sent.jpg";
        QTest::newRow("climbs out") << "../outside.jpg" << "x.jpg" << "";
        QTest::newRow("absolute path outside") << "@/../outside.jpg" << "x.jpg" << "";
        // The link itself lies inside the folder but leads to a file outside, so comparing only
        // the path text would let it pass.
        QTest::newRow("link out of the folder") << "link.jpg" << "x.jpg" << "";
        QTest::newRow("title with a path") << "https://img.example/2" << "../../x.jpg" << "";
    }
    // The target of the refused paths, outside.jpg, really exists next to the folder. An empty
    // result for "../outside.jpg" therefore comes from the folder rule and not from a missing
    // file.
    void attachmentsStayInTheirFolder()
    {
        QFETCH(QString, url);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("messages"));
        QDir().mkpath(folder);
        for (const QString &name : { QDir(folder).filePath(AttachmentFiles::storedName(QStringLiteral("https://img.example/1"), QStringLiteral("bild.jpg"))),
                                     QDir(folder).filePath(QStringLiteral("sent.jpg")), root.filePath(QStringLiteral("outside.jpg")) }) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile::link(root.filePath(QStringLiteral("outside.jpg")), QDir(folder).filePath(QStringLiteral("link.jpg")));
        // Example: "@/../outside.jpg" becomes the absolute path of the folder followed by
        // "/../outside.jpg", which starts inside the folder and ends beside it. Urls without "@"
        // stay as they are.
        url.replace(QLatin1Char('@'), folder);
        const QString file = Conversations::attachmentFile(folder, url, title);
        // Canonical paths are compared because the temporary folder may itself be reached through
        // a link. The empty case is asked first, since a path that names nothing has no canonical
        // form to compare.
        if (expected.isEmpty())
            QCOMPARE(file, QString());
        else
            QCOMPARE(QFileInfo(file).canonicalFilePath(), QFileInfo(QDir(folder).filePath(expected)).canonicalFilePath());
    }

    // Showing a conversation marks it read, lowers its folder's count and
    // restores its draft and attachments; the print document runs nothing.
    void showingMarksReadAndRestoresTheReply()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        // This conversation has no folder, and its count is reported below under the number -4;
        // the other one lies in folder 12 and is reported under 12.
        const int inbox = addConversation(env.db.get(), a, { { QStringLiteral("unread"), 1 }, { QStringLiteral("jsontextdata"), record({ message(QStringLiteral("Hi")) }) } });
        const int filed = addConversation(env.db.get(), a, { { QStringLiteral("unread"), 1 }, { QStringLiteral("folder"), 12 } });
        Conversations c;
        // Connected before the first reloadList(), since that call already shows a conversation
        // and sends the first signal.
        QSignalSpy counts(&c, &Conversations::folderCountChange);
        c.reloadList(0, QString(), false);
        c.reloadList(12, QString(), false);
        select(c, filed);
        // Going back to the first list must not report anything more: the count stays at two, one
        // signal for each conversation that was unread.
        c.reloadList(0, QString(), true);
        QCOMPARE(counts.size(), 2);
        QCOMPARE(counts.at(0).at(0).toInt(), -4);
        QCOMPARE(counts.at(1).at(0).toInt(), 12);
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT unread FROM conversationsx WHERE id = %1").arg(inbox)), QStringLiteral("0"));
        select(c, inbox);
        QCOMPARE(counts.size(), 2); // read already
        QVERIFY(c.printHtml.contains(QStringLiteral("Content-Security-Policy\" content=\"default-src 'none'; img-src file: data:; style-src 'unsafe-inline'\"")));
        QVERIFY(c.printHtml.endsWith(QStringLiteral("</div></body></html>")));

        auto *field = child<QPlainTextEdit>(c, "messageField");
        field->setPlainText(QStringLiteral("Entwurf"));
        // Hands over files the way the file dialog does. The paths need not exist for this test;
        // only the list and the number on the button are checked.
        c.handleFileSaveAsBeforeCloseSelected({ QStringLiteral("/a.jpg"), QStringLiteral("/b.jpg") });
        QCOMPARE(child<QToolButton>(c, "toolButton")->text(), QStringLiteral("Anhang (2)"));
        // Clearing the selection leaves the current row as it is, so this shows that the selection
        // is what fills the pane. The reply area is emptied and disabled, while draft and
        // attachments must survive for the next visit.
        c.messageList()->clearSelection();
        QCOMPARE(field->toPlainText(), QString());
        QCOMPARE(child<QToolButton>(c, "toolButton")->text(), QStringLiteral("Anhang"));
        QVERIFY(!child<QWidget>(c, "frame_2")->isEnabled());
        select(c, inbox);
        QCOMPARE(field->toPlainText(), QStringLiteral("Entwurf"));
        QCOMPARE(c.replyAttachments, QStringList({ QStringLiteral("/a.jpg"), QStringLiteral("/b.jpg") }));
        QVERIFY(child<QWidget>(c, "frame_2")->isEnabled());
    }

    // A bubble's dates: the full form for print, the shorter one for today
    // and yesterday, the platforms' ISO form read too; an unreadable date
    // leaves only the word.
    void bubbleDateTexts_data()
    {
        // The test passes 10 June 2024 as today, so these rows do not depend on the clock pinned
        // in initTestCase().
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shown");
        QTest::newRow("today") << QStringLiteral("2024-06-10 09:05:00") << QStringLiteral("10.06.2024 09:05 Uhr")
                               << QStringLiteral("09:05 Uhr");
        // Yesterday means the calendar day before, not the last 24 hours. The seconds are cut and
        // not rounded: 23:59:59 stays 23:59.
        QTest::newRow("yesterday") << QStringLiteral("2024-06-09 23:59:59") << QStringLiteral("09.06.2024 23:59 Uhr")
                                   << QStringLiteral("Gestern, 23:59 Uhr");
        QTest::newRow("older") << QStringLiteral("2023-03-04 10:00:00") << QStringLiteral("04.03.2023 10:00 Uhr")
                               << QStringLiteral("04.03.2023 10:00 Uhr");
        QTest::newRow("iso form") << QStringLiteral("2024-06-10T07:30:00.000+0200") << QStringLiteral("10.06.2024 07:30 Uhr")
                                  << QStringLiteral("07:30 Uhr");
        // 30 February has the right form but names no day, so it is treated like a word that is no
        // date at all. The two blanks before "Uhr" belong to the expected text.
        QTest::newRow("no such day") << QStringLiteral("2023-02-30 10:00:00") << QStringLiteral("  Uhr") << QStringLiteral("  Uhr");
        QTest::newRow("unreadable") << QStringLiteral("gestern") << QStringLiteral("  Uhr") << QStringLiteral("  Uhr");
    }
    // Both texts come back through output pointers from a single call, so one row checks the print
    // form and the pane form of the same stored date.
    void bubbleDateTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, full);
        QFETCH(QString, shown);
        QString f, s;
        MessageBubbles::dateTexts(stored, QDate(2024, 6, 10), &f, &s);
        QCOMPARE(f, full);
        QCOMPARE(s, shown);
    }

    // Notes sit before the first message younger than they are.
    void notesBetweenMessages()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        // The messages are two days apart, with two notes before the first and one after the last,
        // so the places before, between and after the messages are all used.
        const int id = addConversation(env.db.get(), a, { { QStringLiteral("jsontextdata"),
            record({ message(QStringLiteral("m1"), false, QStringLiteral("MESSAGE"), QStringLiteral("2023-03-02 10:00:00")),
                     message(QStringLiteral("m2"), true, QStringLiteral("MESSAGE"), QStringLiteral("2023-03-04 10:00:00")) }) } });
        // The note text is "n" plus five characters from position 8 of the date: "2023-03-01
        // 10:00:00" gives "n01 10".
        for (const char *created : { "2023-03-01 10:00:00", "2023-03-01 11:00:00", "2023-03-05 10:00:00" })
            env.db->insertRecord({ { QStringLiteral("parentid"), id }, { QStringLiteral("created"), QLatin1String(created) },
                                   { QStringLiteral("note"), QStringLiteral("n") + QLatin1String(created).mid(8, 5) } },
                                 QStringLiteral("conversationsx_notes"));
        Conversations c;
        c.reloadList(0, QString(), false);
        QStringList order;
        // A note is recognised by the sender line "Deine Notiz"; the messages used here never
        // carry it.
        for (const QString &t : paneTexts(c))
            order << (t.contains(QStringLiteral("Deine Notiz")) ? QStringLiteral("note") : QStringLiteral("msg"));
        // With this data one waiting note goes before each message: the 10:00 note before m1, the
        // 11:00 note before m2, and the one of 5 March follows at the end.
        QCOMPARE(order, QStringList({ "note", "msg", "note", "msg", "note" }));
        QCOMPARE(c.paneWidgets.first()->property("date").toString(), QStringLiteral("01.03.2023 10:00"));
    }

    // Templates of the account and of all accounts; placeholders filled
    // from the ad first, then the conversation.
    void templates()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        const int b = addAccount(env.db.get(), QStringLiteral("Andere"));
        // Account 0 means the template belongs to all accounts. It names one field found in the
        // ad, one found only in the conversation and one found in neither, which must stay in the
        // text as "$nix$".
        env.db->insertRecord({ { QStringLiteral("messagename"), QStringLiteral("Gruß") }, { QStringLiteral("messagetext"), QStringLiteral("Zu $TITLE$ von $buyername$ $nix$") }, { QStringLiteral("account"), 0 } }, QStringLiteral("messagetemplates"));
        env.db->insertRecord({ { QStringLiteral("messagename"), QStringLiteral("Fremd") }, { QStringLiteral("messagetext"), QStringLiteral("x") }, { QStringLiteral("account"), b } }, QStringLiteral("messagetemplates"));
        // Tied to the conversation through the ad id 77. The conversation has no title of its own,
        // so "Fahrrad" can only come from this row.
        env.db->insertRecord({ { QStringLiteral("itemid"), QStringLiteral("77") }, { QStringLiteral("title"), QStringLiteral("Fahrrad") } }, QStringLiteral("items"));
        addConversation(env.db.get(), a, { { QStringLiteral("adid"), QStringLiteral("77") }, { QStringLiteral("jsontextdata"), record({ message(QStringLiteral("Hi")) }) } });
        Conversations c;
        c.reloadList(0, QString(), false);
        auto *box = child<QComboBox>(c, "templateBox");
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        // The entries with empty text at 1 and 3 frame the templates, so the first template has
        // index 2. "Fremd" belongs to the other account and must be absent.
        QCOMPARE(entries, QStringList({ "Text aus Vorlage wählen...", "", "Gruß", "", "Vorlagen bearbeiten" }));
        auto *field = child<QPlainTextEdit>(c, "messageField");
        // Blanks and line breaks alone count as an empty reply: the template must replace them
        // completely, without leaving them in front.
        field->setPlainText(QStringLiteral("  \n"));
        box->setCurrentIndex(2);
        QCOMPARE(field->toPlainText(), QStringLiteral("Zu Fahrrad von Anna $nix$"));
        // The box returns to its prompt, so the same template can be chosen again and still cause
        // a change of index.
        QCOMPARE(box->currentIndex(), 0);
        // The filled-in text is stored with the row as its draft, as typed text would be.
        QCOMPARE(c.messageList()->item(0)->data(Draft).toString(), field->toPlainText());
    }

    // Makes five drops: the same picture twice, a gif, a web address and a pdf. Two attachments
    // remain, and only the pdf leads to a message box.
    void droppedFiles()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        addConversation(env.db.get(), a, {});
        QTemporaryDir dir;
        // The files are empty, so only their names and their existence can matter here. The
        // upper-case ending in "a.JPG" must be accepted too.
        for (const char *name : { "a.JPG", "b.pdf", "c.gif" }) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Must exist before the first drop, so that a message box raised by the pane is recorded
        // and does not wait for a user.
        MessageBoxRecorder boxes;
        Conversations c;
        c.reloadList(0, QString(), false);
        c.hasADrop(dir.filePath(QStringLiteral("a.JPG")));
        c.hasADrop(dir.filePath(QStringLiteral("a.JPG")));
        c.hasADrop(dir.filePath(QStringLiteral("c.gif")));
        c.hasADrop(QStringLiteral("https://example.org/x.jpg"));
        QCOMPARE(boxes.count(), 0);
        c.hasADrop(dir.filePath(QStringLiteral("b.pdf")));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("b.pdf")));
        QCOMPARE(c.replyAttachments.size(), 2);
        // The row keeps the attachments as one string joined with "||", the form from which they
        // are restored when the conversation is shown again.
        QCOMPARE(c.messageList()->item(0)->data(Attachments).toString(), c.replyAttachments.join(QStringLiteral("||")));
    }

    // The pane as the user sees it, light and dark; with KV_PANE_SHOT set
    // the pictures are written there to be looked at.
    void paneLooks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void paneLooks()
    {
        QFETCH(bool, dark);
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        const QString folder = env.db->messagesImagesPath();
        QDir().mkpath(folder);
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 200));
        // Stored under the name derived from the same address and title as in the message below.
        // If the two differed, the pane would find no file and the count of six widgets would
        // fail.
        QVERIFY(picture.save(QDir(folder).filePath(AttachmentFiles::storedName(QStringLiteral("https://img.example/1"), QStringLiteral("bild.jpg"))), "JPEG"));
        QJsonObject withPicture = message(QStringLiteral("Hier ein Bild"));
        withPicture.insert(QStringLiteral("attachments"), QJsonArray { QJsonObject { { QStringLiteral("url"), QStringLiteral("https://img.example/1") },
                                                                                      { QStringLiteral("title"), QStringLiteral("bild.jpg") } } });
        QJsonObject offer = message(QString(), false, QStringLiteral("mo"), QStringLiteral("2023-03-09 18:00:00"));
        offer.insert(QStringLiteral("offer"), 45);
        const int id = addConversation(env.db.get(), a, { { QStringLiteral("cid"), QStringLiteral("OFFER") }, { QStringLiteral("adtitle"), QStringLiteral("Fahrrad") },
            { QStringLiteral("jsontextdata"), record({ message(QStringLiteral("Ist das Rad noch da? <b>bitte</b> schnell")), withPicture,
                                                       message(QStringLiteral("Ja, gerne.\nAbholung am Samstag?"), true, QStringLiteral("MESSAGE"), QStringLiteral("2023-03-09 09:00:00")),
                                                       offer }) } });
        env.db->insertRecord({ { QStringLiteral("parentid"), id }, { QStringLiteral("created"), QStringLiteral("2023-03-08 10:00:00") },
                               { QStringLiteral("note"), QStringLiteral("Käufer wirkt seriös") } },
                             QStringLiteral("conversationsx_notes"));
        // The palette belongs to the whole application, so the old one is kept and set again at
        // the end for the tests that follow.
        const QPalette before = qApp->palette();
        if (dark) {
            QPalette p;
            p.setColor(QPalette::Window, QColor(45, 45, 45));
            p.setColor(QPalette::Base, QColor(30, 30, 30));
            p.setColor(QPalette::Text, Qt::white);
            p.setColor(QPalette::WindowText, Qt::white);
            p.setColor(QPalette::Button, QColor(60, 60, 60));
            p.setColor(QPalette::ButtonText, Qt::white);
            p.setColor(QPalette::Highlight, QColor(42, 130, 218));
            p.setColor(QPalette::HighlightedText, Qt::white);
            qApp->setPalette(p);
        }
        {
            // The inner block destroys the pane before the palette is set back, so it lives its
            // whole life with the colours under test.
            Conversations c;
            c.resize(1100, 900);
            c.show();
            c.reloadList(0, QString(), false);
            QCOMPARE(c.paneWidgets.size(), 6); // note, four bubbles, picture
            // The picture is decoded outside the window's thread and drawn later; the wait gives
            // it time to appear in the screenshot.
            QTest::qWait(500);
            const QImage shot = c.messageArea()->grab().toImage();
            QVERIFY(!shot.isNull());
            // Without the variable the test only checks that the grab gives an image. With it, the
            // folder must exist, since save() does not create one.
            const QString dir = qEnvironmentVariable("KV_PANE_SHOT");
            if (!dir.isEmpty())
                QVERIFY(shot.save(QDir(dir).filePath(dark ? QStringLiteral("pane-dark.png") : QStringLiteral("pane-light.png"))));
        }
        qApp->setPalette(before);
    }

    // A picture not decoded yet keeps its place and comes when ready; one
    // whose data is broken behind a good header is hidden and logged; a
    // conversation left before its pictures came is no trouble.
    void picturesComeWhenDecoded()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        const QString folder = env.db->messagesImagesPath();
        QDir().mkpath(folder);
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(QColor(10, 120, 200));
        // Gives the full path under which the pane looks for a picture with this address and the
        // title "p.png".
        auto stored = [&folder](const QString &url) { return QDir(folder).filePath(AttachmentFiles::storedName(url, QStringLiteral("p.png"))); };
        QVERIFY(picture.save(stored(QStringLiteral("https://img.example/good")), "PNG"));
        QFile whole(stored(QStringLiteral("https://img.example/good")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile broken(stored(QStringLiteral("https://img.example/broken")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        const QByteArray bytes = whole.readAll();
        // Half of the good file: the size at the front can still be read, so the pane reserves a
        // place, and the failure comes only with the pixel data.
        broken.write(bytes.left(bytes.size() / 2)); // a good header, the data cut off
        broken.close();
        QJsonObject m = message(QStringLiteral("Bilder"));
        QJsonArray files;
        for (const char *url : { "https://img.example/good", "https://img.example/broken" })
            files.append(QJsonObject { { QStringLiteral("url"), QLatin1String(url) }, { QStringLiteral("title"), QStringLiteral("p.png") } });
        m.insert(QStringLiteral("attachments"), files);
        const int shown = addConversation(env.db.get(), a, { { QStringLiteral("jsontextdata"), record({ m }) } });
        const int other = addConversation(env.db.get(), a, { { QStringLiteral("jsontextdata"), record({ m }) } });

        Conversations c;
        c.resize(900, 700);
        c.show();
        // Has to be announced before the message can appear. It swallows one matching warning, and
        // the test fails if none comes, so this also proves that the broken picture is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Can't read image .* with error")));
        c.reloadList(0, QString(), false);
        select(c, shown);
        QList<AspectRatioPixmapLabel *> labels;
        // The labels keep the order of the attachments: the first belongs to the good file, the
        // last to the broken one.
        for (QWidget *w : c.paneWidgets)
            if (auto *l = qobject_cast<AspectRatioPixmapLabel *>(w))
                labels << l;
        QCOMPARE(labels.size(), 2);
        // The height is known from the header before anything is decoded: 800 x 600 at a width of
        // 400 gives 400 * 600 / 800 = 300. This keeps the layout from jumping when the picture
        // arrives.
        QCOMPARE(labels.first()->heightForWidth(400), 300);
        QTRY_VERIFY(labels.first()->isVisible());
        labels.first()->resize(420, 320);
        // The picture is decoded off the window's thread: its pixel is
        // waited for, however long the machine takes.
        const auto centre = [&labels] {
            const QImage drawn = labels.first()->grab().toImage();
            return QColor(drawn.pixel(drawn.width() / 2, drawn.height() / 2));
        };
        // Each try grabs the label again and reads its middle pixel. The picture is one plain
        // colour and is saved as PNG, which loses nothing, so the colour can be compared exactly.
        QTRY_COMPARE(centre(), QColor(10, 120, 200));
        QVERIFY(labels.first()->isVisible());
        // The label of the broken picture stays in the pane but is hidden.
        QTRY_VERIFY(labels.last()->isHidden());

        // Away before anything was decoded, and back.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Can't read image .* with error")));
        // Leaves at once, so that results for widgets already replaced can still come in during
        // the wait below. That, and the deletion of the old widgets, must go by without a crash or
        // a changed selection.
        select(c, other);
        select(c, shown);
        QTest::qWait(300);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(c.selectedConversationId(), QString::number(shown));
    }

    // A long conversation with many large pictures; the figures are printed.
    void longConversationTiming()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        const QString folder = env.db->messagesImagesPath();
        QDir().mkpath(folder);
        // One large JPEG is written once and copied for each message that has a picture, which
        // saves encoding it again while each address still gets a file of its own.
        QImage big(4000, 3000, QImage::Format_RGB32);
        big.fill(QColor(200, 120, 40));
        const QString first = QDir(folder).filePath(QStringLiteral("big.jpg"));
        QVERIFY(big.save(first, "JPEG", 80));
        QList<QJsonObject> messages;
        for (int i = 0; i < 300; ++i) {
            QJsonObject m = message(QStringLiteral("Nachricht %1 mit etwas Text").arg(i), i % 2);
            // Every tenth of the 300 messages has a picture, i = 0, 10 up to 290, which makes 30.
            // The pane must therefore end with 300 + 30 = 330 widgets.
            if (i % 10 == 0) {
                const QString url = QStringLiteral("https://img.example/%1").arg(i);
                QFile::copy(first, QDir(folder).filePath(AttachmentFiles::storedName(url, QStringLiteral("p.jpg"))));
                m.insert(QStringLiteral("attachments"), QJsonArray { QJsonObject { { QStringLiteral("url"), url }, { QStringLiteral("title"), QStringLiteral("p.jpg") } } });
            }
            messages << m;
        }
        const int id = addConversation(env.db.get(), a, { { QStringLiteral("jsontextdata"), record(messages) } });
        addConversation(env.db.get(), a, { { QStringLiteral("jsontextdata"), record(messages) } });
        Conversations c;
        c.resize(1100, 900);
        QElapsedTimer t;
        t.start();
        c.reloadList(0, QString(), false);
        const qint64 shown = t.restart();
        // Picks whichever conversation is not in the first row: if id is in row 0, the one from
        // row 1, otherwise id itself. The next line goes back to row 0, so each of the two calls
        // changes the row.
        select(c, id == c.messageList()->item(0)->data(Id).toInt() ? c.messageList()->item(1)->data(Id).toInt() : id);
        select(c, c.messageList()->item(0)->data(Id).toInt());
        const qint64 again = t.restart();
        // The record was not changed, so this measures an arrival that brings nothing new.
        c.messageArrived(c.selectedConversationId(), true);
        const qint64 arrived = t.elapsed();
        // The times are only reported, with no limit that a slow machine could miss. The check
        // that can fail is the number of widgets below.
        qInfo("first shown %lld ms, two more selections %lld ms, arrival rebuild %lld ms", shown, again, arrived);
        // The earlier part of a long conversation follows from the event loop.
        QTRY_COMPARE(c.paneWidgets.size(), 330);
    }

    // A new message for the shown conversation redraws the pane and leaves
    // the reply being typed alone; another one moves its row to the top.
    void arrivingMessages()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        const int shown = addConversation(env.db.get(), a, { { QStringLiteral("jsontextdata"), record({ message(QStringLiteral("alt")) }) } });
        const int other = addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Zweite") } });
        Conversations c;
        c.reloadList(0, QString(), false);
        select(c, shown);
        const int shownRow = c.messageList()->currentRow();
        auto *field = child<QPlainTextEdit>(c, "messageField");
        field->setPlainText(QStringLiteral("ich tippe"));
        c.handleFileSaveAsBeforeCloseSelected({ QStringLiteral("/a.jpg") });
        // Writes the new record the way an incoming message leaves it, including unread = 1;
        // messageArrived() then has to read it from the database.
        FolderSql::execCounted(env.db.get(), QStringLiteral("UPDATE conversationsx SET jsontextdata = ?, unread = 1 WHERE id = ?"),
                               { record({ message(QStringLiteral("alt")), message(QStringLiteral("neu")) }), shown });
        // Hides the static helper buttons() for the rest of this function.
        QSignalSpy buttons(&c, &Conversations::UpdateButtons);
        QSignalSpy counts(&c, &Conversations::folderCountChange);
        QElapsedTimer timer;
        timer.start();
        c.messageArrived(QString::number(shown), true);
        QCOMPARE(c.messageList()->currentRow(), shownRow);
        QCOMPARE(paneTexts(c).size(), 2);
        QVERIFY(paneTexts(c).last().contains(QStringLiteral("neu")));
        QCOMPARE(field->toPlainText(), QStringLiteral("ich tippe"));
        QCOMPARE(c.replyAttachments, QStringList({ QStringLiteral("/a.jpg") }));
        // An arrival in the shown conversation must not send UpdateButtons. It does report the
        // folder count once, because the new message was stored as unread and is read by being
        // shown.
        QCOMPARE(buttons.size(), 0);
        QCOMPARE(counts.size(), 1);
        // printDocumentGolden expects the closing head tag only after a rebuild, so finding it
        // here shows that the print document was renewed by the arrival.
        QVERIFY(c.printHtml.contains(QStringLiteral("</head><body>")));

        c.messageArrived(QString::number(other), true);
        QCOMPARE(c.messageList()->item(0)->data(Id).toInt(), other);
        QCOMPARE(c.selectedConversationId(), QString::number(shown));
        // An id that no conversation has must neither add a row nor remove one.
        c.messageArrived(QStringLiteral("999"), true);
        QCOMPARE(c.messageList()->count(), 2);
    }

    // A long conversation shows its end at once and the earlier bubbles
    // follow, in order, above it; the print document is whole at once and
    // the end stays on screen.
    void longConversationShowsItsEndFirst()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        QList<QJsonObject> messages;
        // The word " Ende" after the number keeps the texts apart: "Nachricht 1 Ende" does not
        // occur in "Nachricht 12 Ende", while "Nachricht 1" alone would.
        for (int i = 0; i < 80; ++i)
            messages << message(QStringLiteral("Nachricht %1 Ende").arg(i), i % 2);
        const int id = addConversation(env.db.get(), a, { { QStringLiteral("jsontextdata"), record(messages) } });
        Conversations c;
        c.resize(900, 700);
        c.show();
        c.reloadList(0, QString(), false);
        select(c, id);
        // No events are processed between the selection and these checks, so they see the state
        // right after select(): the last bubbles are there, the earlier ones are not.
        QVERIFY(c.paneWidgets.size() < 80);
        QVERIFY(paneTexts(c).last().contains(QStringLiteral("Nachricht 79 Ende")));
        QCOMPARE(c.printHtml.count(QStringLiteral(" Ende")), 80);
        QTRY_COMPARE(c.paneWidgets.size(), 80);
        const QStringList texts = paneTexts(c);
        for (int i = 0; i < 80; ++i)
            QVERIFY2(texts.at(i).contains(QStringLiteral("Nachricht %1 Ende").arg(i)), qPrintable(texts.at(i)));
        // Index 0 of the layout is the stretch, so the 80 widgets take the places 1 to 80. Widgets
        // put in later above the others have to go in after the stretch, not before it.
        auto *layout = c.findChild<QVBoxLayout *>(QStringLiteral("messageLayout"));
        QCOMPARE(layout->indexOf(c.paneWidgets.first()), 1);   // below the stretch
        QCOMPARE(layout->indexOf(c.paneWidgets.last()), 80);
        QScrollBar *bar = c.messageArea()->verticalScrollBar();
        // Bubbles added above make the content taller, so the scroll value has to grow along with
        // the maximum; otherwise the end would slip out of view.
        QTRY_COMPARE(bar->value(), bar->maximum());

        // A new message goes below the whole conversation.
        messages << message(QStringLiteral("Nachricht 80 Ende"));
        FolderSql::execCounted(env.db.get(), QStringLiteral("UPDATE conversationsx SET jsontextdata = ? WHERE id = ?"),
                               { record(messages), id });
        // The pane is complete at this point. The new last bubble is checked at once, the total of
        // 81 is waited for.
        c.messageArrived(QString::number(id), true);
        QVERIFY(paneTexts(c).last().contains(QStringLiteral("Nachricht 80 Ende")));
        QTRY_COMPARE(c.paneWidgets.size(), 81);
        QVERIFY(paneTexts(c).first().contains(QStringLiteral("Nachricht 0 Ende")));
    }

    // A message arriving while the earlier bubbles of a long conversation
    // are still being added looks like the bubbles above it: the sender line
    // with the account, the own colours in print, the tracking number and
    // the sending notice below it; the earlier bubbles still come, in order.
    void arrivalLooksLikeTheDrawing()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        addAccount(env.db.get(), QStringLiteral("Zweitkonto"));
        QList<QJsonObject> messages;
        for (int i = 0; i < 40; ++i)
            messages << message(QStringLiteral("Nachricht %1 Ende").arg(i), i % 2);
        const int id = addConversation(env.db.get(), a, { { QStringLiteral("jsontextdata"), record(messages) } });
        // An item points to the conversation through sale_convid, and its keywords hold the
        // tracking number that the pane shows below the messages.
        env.db->insertRecord({ { QStringLiteral("title"), QStringLiteral("Sofa") }, { QStringLiteral("sale_convid"), id },
                               { QStringLiteral("keywords"), QStringLiteral("TRACK-77") } },
                             QStringLiteral("items"));
        Conversations c;
        c.resize(900, 700);
        c.show();
        c.reloadList(0, QString(), false);
        // Leaves the row first, so that the later select() draws the pane anew. Were the row still
        // current, the mark set on the next line would never reach the pane.
        c.messageList()->setCurrentRow(-1);
        c.messageList()->item(0)->setData(Sending, QStringLiteral("unterwegs"));
        select(c, id);
        const int eager = c.paneWidgets.size();
        QVERIFY(eager < 40);
        const QStringList shown = paneTexts(c);
        // The end of the pane is message 38, message 39, tracking number, sending notice, so the
        // fourth from the end is message 38, a received one because its number is even.
        const QString received = shown.at(shown.size() - 4);   // "Nachricht 38", before tracking and sending
        QVERIFY2(received.contains(QStringLiteral("Nachricht 38 Ende")), qPrintable(received));
        QVERIFY2(received.contains(QStringLiteral("(Laden)")), qPrintable(received));
        QVERIFY(shown.last().contains(QStringLiteral("gesendet")));
        QVERIFY(shown.at(shown.size() - 2).contains(QStringLiteral("TRACK-77")));

        messages << message(QStringLiteral("Nachricht 40 Ende")) << message(QStringLiteral("Nachricht 41 Ende"), true);
        FolderSql::execCounted(env.db.get(), QStringLiteral("UPDATE conversationsx SET jsontextdata = ? WHERE id = ?"),
                               { record(messages), id });
        c.messageArrived(QString::number(id), true);
        // Delivers only the deferred deletions. The adding of earlier bubbles does not move on, so
        // the next checks still see an unfinished pane.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList after = paneTexts(c);
        // The full pane has 42 messages, the tracking number and the sending notice, 44 in all.
        // Fewer means that the arrival came in the middle of the filling, which is the case to be
        // tested.
        QVERIFY(after.size() < 44);   // the earlier part still follows
        const QString arrived = after.at(after.size() - 4);
        QVERIFY2(arrived.contains(QStringLiteral("Nachricht 40 Ende")), qPrintable(arrived));
        QVERIFY2(arrived.contains(QStringLiteral("(Laden)")), qPrintable(arrived));
        // Both new bubbles have to go in above the tracking number and the sending notice, not at
        // the very end.
        QVERIFY(after.at(after.size() - 3).contains(QStringLiteral("Nachricht 41 Ende")));
        QVERIFY(after.at(after.size() - 2).contains(QStringLiteral("TRACK-77")));
        QVERIFY(after.last().contains(QStringLiteral("gesendet")));
        // The own message is black on white in print, as the others are.
        const int own = c.printHtml.indexOf(QStringLiteral("Nachricht 41 Ende"));
        const int ownBefore = c.printHtml.indexOf(QStringLiteral("Nachricht 39 Ende"));
        QVERIFY(own > 0 && ownBefore > 0);
        // Cuts out the print HTML from the last "<div" before the message up to its text, which
        // includes the colours. Runs of digits become "N", so numbers are ignored while different
        // colours still differ: "#000000" turns into "#N", "#6a8db5" into "#NaNdbN".
        const auto blockOf = [&](int at) {
            const int from = c.printHtml.lastIndexOf(QStringLiteral("<div"), at);
            return c.printHtml.mid(from, at - from).replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("N"));
        };
        QCOMPARE(blockOf(own), blockOf(ownBefore));

        // The arrival must not stop the filling that was under way: the earlier bubbles still
        // come, and the order is checked over the whole pane.
        QTRY_COMPARE(c.paneWidgets.size(), 44);
        const QStringList texts = paneTexts(c);
        for (int i = 0; i < 42; ++i)
            QVERIFY2(texts.at(i).contains(QStringLiteral("Nachricht %1 Ende").arg(i)), qPrintable(texts.at(i)));
        QVERIFY(texts.at(42).contains(QStringLiteral("TRACK-77")));
        QVERIFY(texts.at(43).contains(QStringLiteral("gesendet")));
    }

    // A new message of the shown conversation adds its bubble below the
    // others, which stay as they are; an edited message, a new note or
    // another record draws the pane anew, as a full drawing would show it.
    void arrivalAppendsBubbles()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        QList<QJsonObject> messages = { message(QStringLiteral("eins")), message(QStringLiteral("zwei"), true) };
        const int shown = addConversation(env.db.get(), a, { { QStringLiteral("jsontextdata"), record(messages) } });
        Conversations c;
        c.reloadList(0, QString(), false);
        select(c, shown);
        // Keeps the widget pointers themselves, since the texts alone could not tell a kept bubble
        // from an equal one drawn anew.
        const QList<QWidget *> before = c.paneWidgets;
        QCOMPARE(paneTexts(c).size(), 2);
        // Plays one arrival: stores the complete list as the new record, tells the pane, and then
        // lets replaced widgets really disappear, so that each step starts from a settled pane.
        auto update = [&](const QList<QJsonObject> &list) {
            FolderSql::execCounted(env.db.get(), QStringLiteral("UPDATE conversationsx SET jsontextdata = ? WHERE id = ?"),
                                   { record(list), shown });
            c.messageArrived(QString::number(shown), true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };

        messages << message(QStringLiteral("drei <b>fett</b>"));
        update(messages);
        QCOMPARE(c.paneWidgets.size(), 3);
        // The first two pointers are unchanged, so the third bubble was appended and nothing was
        // redrawn.
        QCOMPARE(c.paneWidgets.mid(0, 2), before);
        QVERIFY(paneTexts(c).last().contains(QStringLiteral("drei &lt;b&gt;fett&lt;/b&gt;")));
        // An appended message must be written into the print document exactly once and before its
        // closing tags.
        QCOMPARE(c.printHtml.count(QStringLiteral("drei &lt;b&gt;fett")), 1);
        QVERIFY(c.printHtml.contains(QStringLiteral("eins")));
        QVERIFY(c.printHtml.endsWith(QStringLiteral("</body></html>")));

        // Nothing new: nothing changes.
        const QList<QWidget *> three = c.paneWidgets;
        update(messages);
        QCOMPARE(c.paneWidgets, three);

        // An edited message: drawn anew.
        messages[0] = message(QStringLiteral("eins, geändert"));
        update(messages);
        QCOMPARE(c.paneWidgets.size(), 3);
        // A change inside an existing message cannot be appended, so the old widgets must be gone.
        // The pointers are only compared here, never followed.
        QVERIFY(!c.paneWidgets.contains(three.first()));
        QVERIFY(paneTexts(c).first().contains(QStringLiteral("eins, geändert")));

        // A new note: drawn anew with it.
        env.db->insertRecord({ { QStringLiteral("parentid"), shown }, { QStringLiteral("note"), QStringLiteral("Notiz") },
                               { QStringLiteral("created"), QStringLiteral("2030-01-01 12:00:00") } },
                             QStringLiteral("conversationsx_notes"));
        // Note and message arrive together. The pane then holds four messages and one note, five
        // widgets. Appending only "vier" would give four and lose the note.
        messages << message(QStringLiteral("vier"));
        update(messages);
        QCOMPARE(c.paneWidgets.size(), 5);
        QVERIFY(paneTexts(c).join(QLatin1Char('|')).contains(QStringLiteral("Notiz")));
        QVERIFY(paneTexts(c).join(QLatin1Char('|')).contains(QStringLiteral("vier")));
    }

    // A message for a conversation that is not shown moves its row to the
    // top with what the seller had started there: the draft, its pictures
    // and the mark of a send under way (which stops a second send).
    void arrivalKeepsTheWorkOfAnotherRow()
    {
        Env env;
        const int a = addAccount(env.db.get(), QStringLiteral("Laden"));
        const int other = addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Zweite") } });
        const int shown = addConversation(env.db.get(), a, { { QStringLiteral("jsontextdata"), record({ message(QStringLiteral("alt")) }) } });
        Conversations c;
        c.reloadList(0, QString(), false);
        // The draft, the attachments and the sending mark are all placed on the row while it is
        // selected; then another conversation is shown, and only after that does the message
        // arrive.
        select(c, other);
        auto *field = child<QPlainTextEdit>(c, "messageField");
        field->setPlainText(QStringLiteral("halb geschrieben"));
        c.handleFileSaveAsBeforeCloseSelected({ QStringLiteral("/a.jpg"), QStringLiteral("/b.jpg") });
        c.messageList()->currentItem()->setData(Sending, QStringLiteral("schon unterwegs"));
        select(c, shown);
        QCOMPARE(c.selectedConversationId(), QString::number(shown));
        // Makes sure that the row is not at the top already, as otherwise the move checked below
        // would prove nothing.
        QVERIFY(c.messageList()->item(0)->data(Id).toInt() != other);

        FolderSql::execCounted(env.db.get(), QStringLiteral("UPDATE conversationsx SET adtitle = ?, unread = 1 WHERE id = ?"),
                               { QStringLiteral("Zweite, neu"), other });
        c.messageArrived(QString::number(other), true);
        // The row is fetched from the list again after the arrival, and no item pointer from
        // before is used, so the test does not depend on whether the row was moved or replaced.
        QListWidgetItem *moved = c.messageList()->item(0);
        QCOMPARE(moved->data(Id).toInt(), other);
        // The title comes fresh from the database, while draft, attachments and sending mark exist
        // only in the list and have to be carried over.
        QCOMPARE(moved->data(Title).toString(), QStringLiteral("Zweite, neu"));
        QCOMPARE(moved->data(Draft).toString(), QStringLiteral("halb geschrieben"));
        QCOMPARE(moved->data(Attachments).toString(), QStringLiteral("/a.jpg||/b.jpg"));
        QCOMPARE(moved->data(Sending).toString(), QStringLiteral("schon unterwegs"));
        QCOMPARE(c.messageList()->count(), 2);
        // The rows have shifted, but both the pane and the current item of the list must still
        // point to the conversation that was shown.
        QCOMPARE(c.selectedConversationId(), QString::number(shown));
        QCOMPARE(c.messageList()->currentItem()->data(Id).toInt(), shown);

        c.messageList()->setCurrentItem(moved, QItemSelectionModel::ClearAndSelect);   // as a click does
        QCOMPARE(c.selectedConversationId(), QString::number(other));
        QCOMPARE(field->toPlainText(), QStringLiteral("halb geschrieben"));
        QCOMPARE(c.replyAttachments, QStringList({ QStringLiteral("/a.jpg"), QStringLiteral("/b.jpg") }));
        // Although the draft is back in the field, the reply area stays disabled because the row
        // still carries the mark of a send under way.
        QVERIFY(!child<QWidget>(c, "frame_2")->isEnabled());
    }
};

// Provides main() with the application object the widgets need. The moc file has to be included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestConversationPane)
#include "tst_conversationpane.moc"
