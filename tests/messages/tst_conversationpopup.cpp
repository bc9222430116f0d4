/*
 * Drives the conversation window through its public slots and signals, with rows written straight
 * into a test database and local fake servers standing in for the platforms, and checks labels,
 * table columns, message boxes and request counts. A window test builds an Env, adds rows with
 * addConversation and opens the window either in a dock through openConversationPopUp or bare on
 * the stack. Side panel figures arrive later from the event loop, so they are read after
 * settled(). Service endpoints are process-wide: a fake or a silent port must be in place before
 * the load that should reach it, and Env's destructor reloads them. Between tests, cleanup() waits
 * for the message threads and resets two application properties.
 */
#include "BusyWait.h"
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "FakeShpock.h"
#include "FakeMobileApi.h"
#include "FakePublicPages.h"
#include "MarktDeFixture.h"
#include "MessageBoxRecorder.h"
#include "SilentPeer.h"
#include "StoredAccount.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "messages/ConversationListRole.h"
#include "messages/ConversationListWidget.h"
#include "messages/ConversationPopUp.h"
#include "messages/Conversations.h"
#include "messages/ConversationSidePanel.h"
#include "messages/MessageTh.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScreen>
#include <QSettings>
#include <QTcpServer>
#include <QtTest>

#include <cmath>

// The conversation window: opening and reuse, loading through the pane's
// renderer, the side panel against the public profile, page and stock-list
// fakes, the reply through the real adapter against the relay fake, notes,
// templates, block and delete.
class TestConversationPopUp : public QObject
{
    Q_OBJECT

private:
    // Holds what a window test shares. Locals declared after an Env, such as a window on the stack
    // or a fake server, are destroyed before it; inside it, destruction runs boxes, main, db,
    // engine, so the main window is gone before the database connection closes.
    struct Env
    {
        // The connection comes from the engine's openMain(), so engine has to be declared before
        // db; members are initialised in declaration order, whatever the order of this list.
        Env()
            : engine(QStringLiteral("sqlite"))
            , db(engine.openMain())
        {
            // A fixed size and origin give the placement and clamping tests a known frame: with x
            // 0 and width 1400, a dock 10 px inside the right edge ends at 1390.
            main.resize(1400, 900);
            main.move(0, 0);
        }
        // The endpoint table is a singleton that outlives the test. Reloading it here keeps the
        // next test from starting with the port of a fake or silent server that no longer exists.
        ~Env() { ServiceEndpoints::instance().reload(); }
        DbTestEngine engine;
        // Tests hand out the raw pointer with get(); ownership stays here, so no window may
        // outlive its Env.
        std::unique_ptr<Dbfunc> db;
        QMainWindow main;
        // Records the message boxes and supplies the answers to questions, which lets tests queue
        // a yes or no before a click and count the boxes afterwards.
        MessageBoxRecorder boxes;
    };

    // Builds one entry of a conversation record. INBOUND is a message from the partner, OUTBOUND
    // one of the account's own. Direction and date pass through QLatin1String, so they have to be
    // plain Latin-1 text, while the message text may be any Unicode.
    static QJsonObject message(const char *boundness, const QString &text, const char *date = "2023-03-04 09:00:00")
    {
        // The type is the ordinary message type; offer tests overwrite it later, since inserting
        // an existing key into a QJsonObject replaces its value.
        return { { QStringLiteral("boundness"), QLatin1String(boundness) },
                 { QStringLiteral("type"), QStringLiteral("MESSAGE") },
                 { QStringLiteral("textShort"), text },
                 { QStringLiteral("receivedDate"), QLatin1String(date) } };
    }

    // Wraps the entries in an object under "messages", the shape the jsontextdata column holds. A
    // record without that key is a case of its own in brokenRowsAndRecords.
    static QString record(const QJsonArray &messages)
    {
        return QString::fromUtf8(QJsonDocument(QJsonObject{ { QStringLiteral("messages"), messages } }).toJson());
    }

    // Inserts a conversation and returns its row id. Anything the caller leaves out gets a default
    // that fits the fakes: cid c-1 for the relay, ad 1001 for the ad page, buyer 42 for the
    // profile and seller 7 for the seller page. Changing one of these means changing the fakes'
    // keys too.
    static int addConversation(Dbfunc *db, int account, QVariantMap values = {})
    {
        // The account argument wins over an "account" entry in values, because insert replaces it.
        values.insert(QStringLiteral("account"), account);
        // Fills a column only if the caller did not name it. The test is for the key, not for the
        // value, so a zero or empty string passed on purpose is kept.
        auto preset = [&values](const char *key, const QVariant &value) {
            if (!values.contains(QLatin1String(key)))
                values.insert(QLatin1String(key), value);
        };
        preset("platform", QStringLiteral("eBay Kleinanzeigen"));
        preset("cid", QStringLiteral("c-1"));
        preset("adid", QStringLiteral("1001"));
        preset("adtitle", QStringLiteral("Sofa"));
        preset("role", QStringLiteral("seller"));
        preset("buyername", QStringLiteral("Erika"));
        preset("useridbuyer", QStringLiteral("42"));
        preset("sellername", QStringLiteral("Ich"));
        preset("useridseller", QStringLiteral("7"));
        preset("price", QStringLiteral("50"));
        preset("receiveddate", QStringLiteral("2023-03-04 10:00:00"));
        preset("jsontextdata", record({ message("INBOUND", QStringLiteral("Noch da?")) }));
        return db->insertRecord(values, QStringLiteral("conversationsx"));
    }

    // A private Shpock account (no log-in) with a conversation whose one
    // message is the buyer's open offer of 45.
    static int addShpockOffer(Dbfunc *db)
    {
        // The account row must exist first because the conversation refers to it by the id
        // returned here.
        const int account = db->insertRecord({ { QStringLiteral("username"), QStringLiteral("privat@example.com") },
                                                   { QStringLiteral("platform"), QStringLiteral("shpock") },
                                                   { QStringLiteral("iscompany"), 0 } },
                                                 QStringLiteral("accounts"));
        // Starts as an ordinary inbound message and becomes an offer by replacing the type with
        // "mo" and adding the amount. The entry carries its own cid, act-2, apart from the
        // conversation's cid and cidlong.
        QJsonObject offer = message("INBOUND", QStringLiteral("Biete 45"));
        offer.insert(QStringLiteral("type"), QStringLiteral("mo"));
        offer.insert(QStringLiteral("offer"), 45);
        offer.insert(QStringLiteral("cid"), QStringLiteral("act-2"));
        return addConversation(db, account,
                               { { QStringLiteral("platform"), QStringLiteral("shpock") },
                                 { QStringLiteral("cid"), QStringLiteral("offer") },
                                 { QStringLiteral("cidlong"), QStringLiteral("offer_777") },
                                 { QStringLiteral("adid"), QStringLiteral("item-5") },
                                 { QStringLiteral("jsontextdata"), record({ offer }) } });
    }

    // Finds the open window of a conversation among those belonging to main, comparing ids as text
    // because the window keeps its id as a string. Returns null when there is none, which callers
    // check before using it.
    static ConversationPopUp *window(QWidget *main, int id)
    {
        for (ConversationPopUp *w : conversationPopUps(main))
            if (w->conversationId == QString::number(id))
                return w;
        return nullptr;
    }

    // The side panel's details follow the drawing from a zero-delay timer.
    static bool settled(ConversationPopUp &w)
    {
        // Polls in 5 ms waits that run the event loop, without which neither the timer nor the
        // network replies could be delivered. A panel that is not pending returns true at once;
        // one still pending after 30 seconds yields false, so the caller's QVERIFY fails instead
        // of hanging.
        QElapsedTimer t;
        t.start();
        while (w.sidePanelIsPending() && t.elapsed() < 30000)
            QTest::qWait(5);
        return !w.sidePanelIsPending();
    }

    // Shows the window until its side panel asked the silent peer: the
    // request is out and the window is back at once, not inside it, and its
    // thread keeps serving events while the panel waits.
    static void showBeforeSilentPeer(ConversationPopUp &w, QTcpServer &silent)
    {
        // The clock covers show() and the wait for the connection together. A failed check returns
        // from this helper only, so callers have to ask QTest::currentTestFailed() before going
        // on.
        QElapsedTimer clock;
        clock.start();
        w.show();
        // The server accepts the connection but nobody reads from it or answers, so the request
        // stays open for as long as the server object lives.
        QTRY_VERIFY(silent.hasPendingConnections());
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // Watches the event loop for half a second while the request hangs; the longest stretch
        // without events served must stay below the shared limit.
        const qint64 longest = BusyWait::longestGapWithin(500);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        // Still pending shows that the gap was measured during the wait and not after the panel
        // had given up.
        QVERIFY(w.sidePanelIsPending());
    }

    // Looks a widget up by object name and type, at any depth. It returns null if either does not
    // match, so the names used in the tests must equal the object names in the window's form.
    template <class T> static T *child(QWidget *w, const char *name)
    {
        return w->findChild<T *>(QLatin1String(name));
    }

    // Joins the label texts of the drawn message pane in order and skips widgets that are not
    // labels. The result is the text as set on the labels, markup and entities included, which is
    // why tests look for "&lt;" rather than "<".
    static QString areaText(ConversationPopUp *w)
    {
        QStringList texts;
        for (QWidget *label : w->paneWidgets)
            if (auto *l = qobject_cast<QLabel *>(label))
                texts << l->text();
        return texts.join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase()
    {
        // Registers the type by name so that Qt can carry it as an argument of queued signals
        // between threads.
        qRegisterMetaType<NewsItem>("NewsItem");
        // Removes the whole settings group with the stored dock geometries. They are keyed by row
        // id, and a fresh database can hand out the same ids again, so a geometry left by a
        // previous run would upset the placement checked in openReuseAndRefresh. That test is
        // declared first and so runs first.
        QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2")).remove(QStringLiteral("ConverPopUp_2"));
    }
    void cleanup()
    {
        // Message threads may still be running when a test returns; the next test must not start
        // until they are done, or 20 seconds have passed and the test is reported as failed.
        QVERIFY(MessageTh::waitAll(20000));
        // Both properties sit on the application object and survive a test; a nonzero windowIsOpen
        // left behind would stop the next test's window from opening.
        qApp->setProperty("windowIsOpen", 0);
        qApp->setProperty("i_write_a_message", 0);
    }

    // One window per conversation: opening again shows the same window;
    // nothing opens while a modal window is open; refreshing a conversation
    // without a window does nothing.
    void openReuseAndRefresh()
    {
        // Covers the life of a docked window: refused, opened, hidden, reused. The pointer w stays
        // valid throughout because Escape only hides the dock.
        Env env;
        const int id = addConversation(env.db.get(), 0, { { QStringLiteral("platform"), QStringLiteral("markt.de") } });
        refreshConversationPopUp(env.db.get(), &env.main, QString::number(id));
        QVERIFY(conversationPopUps(&env.main).isEmpty());
        // The property stands in for an open modal window; the open request is dropped, not
        // postponed, so no window appears when it goes back to 0.
        qApp->setProperty("windowIsOpen", 1);
        openConversationPopUp(env.db.get(), &env.main, QString::number(id));
        QVERIFY(conversationPopUps(&env.main).isEmpty());
        qApp->setProperty("windowIsOpen", 0);
        openConversationPopUp(env.db.get(), &env.main, QString::number(id));
        ConversationPopUp *w = window(&env.main, id);
        QVERIFY(w);
        QVERIFY(w->dock && w->dock->isFloating());
        QVERIFY(w->dock->isVisible());
        // Escape hides the dock and marks the conversation read.
        env.db->execSql(QStringLiteral("UPDATE conversationsx SET unread = 1"));
        // The key goes to the window inside the dock, not to the dock itself, so the window has to
        // handle Escape and hide its own dock.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->dock->isVisible());
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT unread FROM conversationsx WHERE id = %1").arg(id)), QStringLiteral("0"));
        openConversationPopUp(env.db.get(), &env.main, QString::number(id));
        // Still one window after the second open, so the hidden one was shown again and no second
        // one was built for the same id.
        QCOMPARE(conversationPopUps(&env.main).size(), 1);
        QVERIFY(w->dock->isVisible());
        // Placement without a stored geometry: 10 px inside the right edge, 50 px below the top.
        const QRect g = w->dock->geometry();
        // QRect::right() is x + width - 1, hence the + 1. With the main window at x 0 and 1400
        // wide, both sides come to 1390.
        QCOMPARE(g.right() + 1, env.main.geometry().x() + env.main.geometry().width() - 10);
        QCOMPARE(g.y(), env.main.geometry().y() + 50);
    }

    // A stored geometry wider than 1000 comes back 1000 wide and cut at the
    // main window's bottom; the destructor stores the dock's geometry.
    void geometryStoredAndClamped()
    {
        Env env;
        const int id = addConversation(env.db.get(), 0, { { QStringLiteral("platform"), QStringLiteral("markt.de") } });
        {
            // A throwaway floating dock produces a geometry blob in Qt's own saveGeometry format.
            // At 1300 by 2000 it exceeds both the 1000 px width limit and the 900 px high main
            // window, so both clamps have work to do.
            QDockWidget probe;
            probe.setFloating(true);
            probe.setGeometry(10, 10, 1300, 2000);
            QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"))
                .setValue(QStringLiteral("ConverPopUp_2/Geometry_%1").arg(id), probe.saveGeometry());
        }
        // The geometry is looked up by conversation id, so the key must have been written before
        // the window is opened.
        openConversationPopUp(env.db.get(), &env.main, QString::number(id));
        ConversationPopUp *w = window(&env.main, id);
        QVERIFY(w);
        QCOMPARE(w->dock->geometry().width(), 1000);
        QVERIFY(w->dock->geometry().bottom() <= env.main.geometry().bottom());
        const QString key = QStringLiteral("ConverPopUp_2/Geometry_%1").arg(id);
        // Drops the entry written above; whatever is found under the key afterwards can only have
        // been stored by the destruction below.
        QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2")).remove(key);
        // The geometry is written on destruction, so the dock is deleted by hand here. The window
        // goes with it, and w must not be used after this line.
        delete w->dock;
        QVERIFY(!QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2")).value(key).toByteArray().isEmpty());
    }

    // Both rows share the same first message and differ only in the direction of the last one.
    // INBOUND leads to the buyer's name, OUTBOUND to the seller name "Ich" that addConversation
    // fills in for the own side.
    void titleNamesTheLastSender_data()
    {
        QTest::addColumn<QString>("lastDirection");
        QTest::addColumn<QString>("title");
        QTest::newRow("received") << QStringLiteral("INBOUND") << QStringLiteral("Konversation mit <b>Erika</b> & Co");
        QTest::newRow("own") << QStringLiteral("OUTBOUND") << QStringLiteral("Konversation mit Ich");
    }

    // The title is plain text: the partner's name as typed, never markup.
    void titleNamesTheLastSender()
    {
        QFETCH(QString, lastDirection);
        QFETCH(QString, title);
        Env env;
        // The second message is dated half an hour after the first, so it is the last one by date
        // as well as by position.
        const QJsonArray messages{ message("INBOUND", QStringLiteral("Hallo")),
                                   message(lastDirection.toLatin1().constData(), QStringLiteral("Und?"), "2023-03-04 09:30:00") };
        const int id = addConversation(env.db.get(), 0,
                                       { { QStringLiteral("platform"), QStringLiteral("markt.de") },
                                         { QStringLiteral("buyername"), QStringLiteral("<b>Erika</b> & Co") },
                                         { QStringLiteral("unread"), 1 },
                                         { QStringLiteral("jsontextdata"), record(messages) } });
        // Built without a main window and without a dock, which is enough for tests that look only
        // at the window's content; being on the stack, it is destroyed before env.
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(w.paneWidgets.size(), 2);
        // Message labels are rich text, so the same name that stands raw in the title must appear
        // here with its angle brackets as entities.
        QVERIFY(areaText(&w).contains(QStringLiteral("&lt;b&gt;Erika")));
        // The HTML kept for printing has to carry a content security policy, and its head must
        // close directly before the body opens.
        QVERIFY(w.printHtml.contains(QStringLiteral("Content-Security-Policy")));
        QVERIFY(w.printHtml.contains(QStringLiteral("</head><body>")));
        // Loading never marks the conversation read.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT unread FROM conversationsx WHERE id = %1").arg(id)), QStringLiteral("1"));
    }

    // A missing row is told; an unreadable record shows nothing and keeps
    // the title; a record without "messages" still shows the notes.
    void brokenRowsAndRecords()
    {
        Env env;
        {
            // No conversation has been inserted yet, so id 999 has no row. The window object still
            // comes into being, with an empty pane and one message box.
            ConversationPopUp w(env.db.get(), nullptr, QStringLiteral("999"), nullptr);
            QCOMPARE(env.boxes.count(), 1);
            QCOMPARE(env.boxes.last().text, QStringLiteral("Die Konversation ist nicht vorhanden"));
            QVERIFY(w.paneWidgets.isEmpty());
        }
        const int id = addConversation(env.db.get(), 0, { { QStringLiteral("platform"), QStringLiteral("markt.de") } });
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        const QString title = w.windowTitle();
        // The array and the object are left unclosed, so the text is not valid JSON. The window
        // has already drawn a good record, which makes the reload prove that the old bubble is
        // removed while the old title stays.
        env.db->execSql(QStringLiteral("UPDATE conversationsx SET jsontextdata = '{\"messages\": [' WHERE id = %1").arg(id));
        w.loadConversation(w.conversationId);
        QVERIFY(w.paneWidgets.isEmpty());
        QCOMPARE(w.windowTitle(), title);
        // This record is valid JSON without a message list. It is treated differently from the
        // unreadable one: the pane goes on to show the notes.
        env.db->execSql(QStringLiteral("UPDATE conversationsx SET jsontextdata = '{\"other\": 1}' WHERE id = %1").arg(id));
        // The note holds characters that need escaping and a line break: "a < b & c\nzweite" has
        // to come out as "a &lt; b &amp; c<br>zweite", with escaping done before the break is
        // turned into markup.
        env.db->insertRecord({ { QStringLiteral("parentid"), id }, { QStringLiteral("note"), QStringLiteral("a < b & c\nzweite") },
                               { QStringLiteral("created"), QStringLiteral("2023-03-04 08:00:00") } },
                             QStringLiteral("conversationsx_notes"));
        w.loadConversation(w.conversationId);
        QCOMPARE(w.paneWidgets.size(), 1);
        QVERIFY(areaText(&w).contains(QStringLiteral("a &lt; b &amp; c<br>zweite")));
        // The one box is still that of the missing row; neither of the two odd records raised
        // another.
        QCOMPARE(env.boxes.count(), 1);
    }

    // An offer conversation with a tracking number shows the label above
    // the offer buttons.
    void trackingAboveOfferButtons()
    {
        // The order is read from the layout's indexes, not from pixel positions, because this
        // window is never shown and so never laid out on screen.
        Env env;
        QJsonObject offer = message("INBOUND", QStringLiteral("Biete 40"));
        offer.insert(QStringLiteral("type"), QStringLiteral("mo"));
        offer.insert(QStringLiteral("offer"), 40);
        const int id = addConversation(env.db.get(), 0,
                                       { { QStringLiteral("platform"), QStringLiteral("shpock") },
                                         { QStringLiteral("cid"), QStringLiteral("offer") },
                                         { QStringLiteral("jsontextdata"), record({ offer }) } });
        // The item is tied to the conversation through sale_convid, which holds the row id as
        // text; the tracking number is taken from the keywords column.
        env.db->insertRecord({ { QStringLiteral("title"), QStringLiteral("Sofa") }, { QStringLiteral("keywords"), QStringLiteral("TRK-1") },
                               { QStringLiteral("sale_convid"), QString::number(id) } },
                             QStringLiteral("items"));
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        auto *layout = w.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widget()->findChild<QLayout *>(QStringLiteral("messageLayout"));
        QVERIFY(layout);
        int tracking = -1;
        int button = -1;
        // Records the position of the tracking label and of the first offer button; the "button <
        // 0" guard keeps later offer buttons from moving the mark. Layout items without a widget
        // give null, which qobject_cast passes through as null.
        for (int i = 0; i < layout->count(); ++i) {
            QWidget *item = layout->itemAt(i)->widget();
            if (auto *l = qobject_cast<QLabel *>(item); l && l->text().contains(QStringLiteral("TRK-1")))
                tracking = i;
            if (auto *b = qobject_cast<QPushButton *>(item); b && b->text().startsWith(QStringLiteral("Angebot von")) && button < 0)
                button = i;
        }
        QVERIFY(tracking >= 0);
        QVERIFY(button > tracking);
        // isVisibleTo asks whether the frame would show if the window did. Plain isVisible would
        // be false for every child of an unshown window and prove nothing.
        QVERIFY(!child<QWidget>(&w, "frame_2")->isVisibleTo(&w));
        // The amount comes from the offer entry's "offer" field, 40 here, not from the
        // conversation's price of 50.
        QCOMPARE(w.lastOfferAmount, 40.0);
    }

    // Picks one value for each wording. Together with the other tests, 0.75 and 0.9 read "TOP!",
    // 0.5 and 0.25 read "OK" with the number, and 0.1 reads "NAJA". NaN compares false with every
    // number, so it needs a wording of its own.
    void ratingTexts_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.75") << 0.75 << QStringLiteral("TOP!");
        QTest::newRow("0.25") << 0.25 << QStringLiteral("OK (0.25)");
        QTest::newRow("0.1") << 0.1 << QStringLiteral("NAJA (0.1)");
        QTest::newRow("nan") << std::nan("") << QStringLiteral("? (nan)");
    }
    void ratingTexts()
    {
        // ratingText is static and needs no window, database or network.
        QFETCH(double, rating);
        QFETCH(QString, text);
        QCOMPARE(ConversationSidePanel::ratingText(rating), text);
    }

    // Checks the translation of a profile reply into display texts without a window. An empty
    // reply stands for a failed request and must give the placeholders "-" and "0", which the
    // panel can show as they are.
    void profileFigures()
    {
        const ConversationSidePanel::Figures failed = ConversationSidePanel::fromProfile(QString());
        QCOMPARE(failed.activeSince, QStringLiteral("-"));
        QCOMPARE(failed.rating, QStringLiteral("0"));
        const ConversationSidePanel::Figures f = ConversationSidePanel::fromProfile(
            QStringLiteral("{\"userSince\":\"2015-06-12T10:00:00\",\"counters\":{\"onlineAds\":12,\"followers\":3},"
                           "\"replyIndicators\":{\"replySpeed\":\"FAST\"},\"userRatings\":{\"averageRating\":0.5}}"));
        // The ISO time stamp becomes a German date: 2015-06-12T10:00:00 reads 12.06.2015.
        QCOMPARE(f.activeSince, QStringLiteral("12.06.2015"));
        QCOMPARE(f.ads, QStringLiteral("12"));
        QCOMPARE(f.followers, QStringLiteral("3"));
        QCOMPARE(f.replySpeed, QStringLiteral("FAST"));
        QCOMPARE(f.rating, QStringLiteral("OK (0.5)"));
        // A date without a time part is not accepted and gives an empty text, as opposed to the
        // "-" of a missing reply. QString treats null and empty as equal, so either would pass.
        QCOMPARE(ConversationSidePanel::fromProfile(QStringLiteral("{\"userSince\":\"2015-06-12\"}")).activeSince, QString());
    }

    // The own eBay Kleinanzeigen ad: figures from the public profile (asked
    // at every load, so a changed profile shows), counters, enquiries,
    // stock, and the pause button of an active ad.
    void ownAdSidePanel()
    {
        // Follows one window through five states of its data: first load, changed profile, paused
        // ad and ended ad, each by writing to the fake or the table and calling loadConversation
        // again on the same window.
        Env env;
        EbayKlFixture f;
        FakeMobileApi api;
        api.install();
        api.addAccount(f.account.username, QStringLiteral("Geheim+1 &x"));
        // The default role is seller, so the partner is the buyer and the profile is filed under
        // the default buyer id 42.
        api.addProfile(QStringLiteral("42"), "{\"userSince\":\"2015-06-12T10:00:00\",\"counters\":{\"onlineAds\":12,\"followers\":3},"
                                             "\"replyIndicators\":{\"replySpeed\":\"FAST\"},\"userRatings\":{\"averageRating\":0.9}}");
        const int account = storeActiveAccount(f.account, QStringLiteral("Kl"));
        // One counter is 5 and the other 0: the first must get a line in the info text, the zero
        // one must get none.
        const int id = addConversation(env.db.get(), account, { { QStringLiteral("viewcount"), 5 }, { QStringLiteral("watchcount"), 0 } });
        // A second conversation on the same ad 1001 and with the same buyer. With these two rows
        // in the table the panel is expected to say one enquiry.
        addConversation(env.db.get(), account, { { QStringLiteral("cid"), QStringLiteral("c-2") } });
        // The item is matched to the conversation by itemid 1001, the conversation's adid. Its
        // folder decides the buttons: -9 is an active ad, -7 a paused one and -8 an ended one. The
        // sku holds angle brackets to check its escaping.
        const int item = env.db->insertRecord({ { QStringLiteral("title"), QStringLiteral("Sofa") }, { QStringLiteral("itemid"), QStringLiteral("1001") },
                                                { QStringLiteral("folder"), -9 }, { QStringLiteral("quantity"), 2 },
                                                { QStringLiteral("sku"), QStringLiteral("S-<1>") }, { QStringLiteral("desc"), QStringLiteral("Gut") } },
                                              QStringLiteral("items"));
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        QVERIFY(settled(w));
        QCOMPARE(child<QLabel>(&w, "ActiveSince")->text(), QStringLiteral("12.06.2015"));
        QCOMPARE(child<QLabel>(&w, "FeedBack")->text(), QStringLiteral("TOP!"));
        QCOMPARE(child<QLabel>(&w, "AnswerRate")->text(), QStringLiteral("FAST"));
        QCOMPARE(child<QLabel>(&w, "Follower")->text(), QStringLiteral("3"));
        // The count is the text of a link, so the check includes the closing tag.
        QVERIFY(child<QLabel>(&w, "AdsOnline")->text().contains(QStringLiteral(">12</a>")));
        const QString info = child<QLabel>(&w, "InfoText")->text();
        QVERIFY(info.contains(QStringLiteral("Nummer: 1001")));
        QVERIFY(info.contains(QStringLiteral("Besucherstand: 5")));
        QVERIFY(!info.contains(QStringLiteral("Beobachterstand")));
        QVERIFY(info.contains(QStringLiteral("Anfragen bisher: 1")));
        QVERIFY(info.contains(QStringLiteral("Letzter Bestand: 2")));
        QVERIFY(info.contains(QStringLiteral("SKU: S-&lt;1&gt;")));
        // The window is never shown here, so isHidden is asked, which reports only whether the
        // button itself was hidden.
        QVERIFY(!child<QWidget>(&w, "PauseButton")->isHidden());
        QCOMPARE(child<QPushButton>(&w, "PauseButton")->text(), QStringLiteral("Pausieren"));
        // The button carries what a click should do in its "action" property: 1 pauses, 2 resumes.
        // Text and property have to change together.
        QCOMPARE(child<QPushButton>(&w, "PauseButton")->property("action").toInt(), 1);
        // The edit button carries the row id in the items table, not the platform's ad number
        // 1001.
        QCOMPARE(child<QPushButton>(&w, "EditButton")->property("id").toInt(), item);
        QVERIFY(api.server().requests().size() >= 1);
        // The profile as it is at the next load.
        FakeMobileApi changed;
        // Installing the second fake takes the endpoint over from the first, so the next request
        // goes to the new server with 14 ads and 5 followers.
        changed.install();
        changed.addAccount(f.account.username, QStringLiteral("Geheim+1 &x"));
        changed.addProfile(QStringLiteral("42"), "{\"userSince\":\"2015-06-12T10:00:00\",\"counters\":{\"onlineAds\":14,\"followers\":5},"
                                                 "\"replyIndicators\":{\"replySpeed\":\"FAST\"},\"userRatings\":{\"averageRating\":0.9}}");
        w.loadConversation(w.conversationId);
        QVERIFY(settled(w));
        // The request count of the second fake proves that the new figures were fetched and that
        // the first load's figures were not simply kept.
        QVERIFY(changed.server().requests().size() >= 1);
        QCOMPARE(child<QLabel>(&w, "Follower")->text(), QStringLiteral("5"));
        QVERIFY(child<QLabel>(&w, "AdsOnline")->text().contains(QStringLiteral(">14</a>")));

        // Paused: "Fortsetzen"; ended: no buttons.
        env.db->execSql(QStringLiteral("UPDATE items SET folder = -7"));
        // No settled() is needed here: the buttons depend on the item row alone and are set during
        // the load itself, not by the delayed panel request.
        w.loadConversation(w.conversationId);
        QCOMPARE(child<QPushButton>(&w, "PauseButton")->text(), QStringLiteral("Fortsetzen"));
        QCOMPARE(child<QPushButton>(&w, "PauseButton")->property("action").toInt(), 2);
        env.db->execSql(QStringLiteral("UPDATE items SET folder = -8"));
        w.loadConversation(w.conversationId);
        QVERIFY(child<QWidget>(&w, "PauseButton")->isHidden());
        QVERIFY(child<QWidget>(&w, "EditButton")->isHidden());
    }

    // Without the account's row the partner block keeps its defaults and no
    // profile request is made.
    void ownAdWithoutAccountAsksNothing()
    {
        // Account 77 has no row, so there are no credentials to ask with. The fake is installed
        // all the same, to show through its request count that nothing was sent.
        Env env;
        FakeMobileApi api;
        api.install();
        const int id = addConversation(env.db.get(), 77);
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        QVERIFY(settled(w));
        QCOMPARE(api.server().requests().size(), 0);
        QCOMPARE(child<QLabel>(&w, "ActiveSince")->text(), QStringLiteral("-"));
    }

    // A buyer's profile behind a silent peer: the window keeps answering
    // with the defaults shown; a newer load of the window asks again and
    // fills the figures when they come.
    void silentProfileLeavesTheWindowAnswering()
    {
        Env env;
        EbayKlFixture f;
        QTcpServer silent;
        // Port 0 lets the system choose a free port, which is then read back to build the URL.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        FakeMobileApi api;
        api.install();
        api.addAccount(f.account.username, QStringLiteral("Geheim+1 &x"));
        api.addProfile(QStringLiteral("42"), "{\"userSince\":\"2015-06-12T10:00:00\",\"counters\":{\"onlineAds\":12}}");
        // Must follow api.install(), which sets the same endpoint; in the other order the fake
        // would answer and nothing would hang.
        ServiceEndpoints::instance().setUrl(QStringLiteral("ebayklapi"), QStringLiteral("http://127.0.0.1:%1/api/").arg(silent.serverPort()));
        const int id = addConversation(env.db.get(), storeActiveAccount(f.account, QStringLiteral("Kl")));
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        showBeforeSilentPeer(w, silent);
        // The helper's checks return only from the helper, so a failure there has to end the test
        // here.
        if (QTest::currentTestFailed())
            return;
        // While the request hangs the partner block shows its placeholder, and the info text below
        // already has the ad number, which comes from the local row.
        QCOMPARE(child<QLabel>(&w, "ActiveSince")->text(), QStringLiteral("-"));
        QVERIFY(child<QLabel>(&w, "InfoText")->text().contains(QStringLiteral("Nummer: 1001")));

        // Installing again points the endpoint back at the answering fake. The first request is
        // still open at this moment, and the new load must bring its own figures in spite of it.
        api.install();
        w.loadConversation(w.conversationId);
        QVERIFY(settled(w));
        QCOMPARE(child<QLabel>(&w, "ActiveSince")->text(), QStringLiteral("12.06.2015"));
        QVERIFY(child<QLabel>(&w, "AdsOnline")->text().contains(QStringLiteral(">12</a>")));
    }

    // Another user's ad behind silent public pages: the window keeps
    // answering with the ad's lines shown; a newer load reads the pages
    // and fills the seller's figures and the ad page's details.
    void silentPagesLeaveTheWindowAnswering()
    {
        // As a buyer the partner is the seller, so the panel reads two public pages: the seller
        // page of user 7 and the ad page of 1001.
        Env env;
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        FakePublicPages pages;
        pages.setSellerPage(QStringLiteral("7"), FakePublicPages::sampleSellerPage());
        pages.setAdPage(QStringLiteral("1001"), FakePublicPages::sampleAdPage());
        // The fake's pages are prepared but not installed yet, so the first load can reach only
        // the silent port.
        ServiceEndpoints::instance().setUrl(QStringLiteral("ebayklweb"), QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
        const int id = addConversation(env.db.get(), 0, { { QStringLiteral("role"), QStringLiteral("buyer") } });
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        showBeforeSilentPeer(w, silent);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(child<QLabel>(&w, "InfoText")->text().contains(QStringLiteral("Verkäufer: ")));

        pages.install();
        w.loadConversation(w.conversationId);
        QVERIFY(settled(w));
        // The two dates come from different pages: 01.03.2015 from the seller page goes to the
        // label, 12.05.2019 from the ad page goes to the info text and into the usersince column.
        QCOMPARE(child<QLabel>(&w, "ActiveSince")->text(), QStringLiteral("01.03.2015"));
        QVERIFY(child<QLabel>(&w, "InfoText")->text().contains(QStringLiteral("Aktiv seit: 12.05.2019")));
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT usersince FROM conversationsx WHERE id = %1").arg(id)),
                 QStringLiteral("12.05.2019"));
    }

    // Another user's ad: the seller's stock list and, while no details are
    // stored, the ad page; the details are stored and escaped.
    void otherUsersAdReadsTheAdPageOnce()
    {
        Env env;
        FakePublicPages pages;
        pages.install();
        pages.setSellerPage(QStringLiteral("7"), FakePublicPages::sampleSellerPage());
        QByteArray ad = FakePublicPages::sampleAdPage();
        // Puts markup into the ad's text to check that it is escaped on display. The replacement
        // compares bytes, so the searched words must stand in the sample page in the same encoding
        // as this source.
        ad.replace("Schönes Sofa", "Schönes <script>x</script> Sofa");
        pages.setAdPage(QStringLiteral("1001"), ad);
        const int id = addConversation(env.db.get(), 0, { { QStringLiteral("role"), QStringLiteral("buyer") } });
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        QVERIFY(settled(w));
        const QString info = child<QLabel>(&w, "InfoText")->text();
        QVERIFY(info.contains(QStringLiteral("Verkäufer: ")));
        QVERIFY(info.contains(QStringLiteral("Aktiv seit: 12.05.2019")));
        QVERIFY(!info.contains(QStringLiteral("<script>")));
        QCOMPARE(child<QLabel>(&w, "ActiveSince")->text(), QStringLiteral("01.03.2015"));
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT usersince FROM conversationsx WHERE id = %1").arg(id)),
                 QStringLiteral("12.05.2019"));
        // Two requests for the first load: one seller page and one ad page.
        const int asked = pages.server().requests().size();
        QCOMPARE(asked, 2);
        // The next load reads the seller's figures again, not the ad page.
        w.loadConversation(w.conversationId);
        QVERIFY(settled(w));
        // Three in all: the stored usersince and description spare the ad page, while the seller's
        // figures are fetched at each load.
        QCOMPARE(pages.server().requests().size(), asked + 1);
        QCOMPARE(child<QLabel>(&w, "ActiveSince")->text(), QStringLiteral("01.03.2015"));
        QVERIFY(child<QLabel>(&w, "InfoText")->text().contains(QStringLiteral("Aktiv seit: 12.05.2019")));
    }

    // A new window stands with its messages and ad buttons at once; the
    // side panel's pages, slow as they may be, follow once it is shown.
    void windowIsShownBeforeTheSidePanelWaits()
    {
        Env env;
        FakePublicPages pages;
        pages.install();
        // Every answer takes 700 ms. Opening must be done within 600 ms, so a window that waited
        // for even one page while opening would miss the limit.
        pages.server().latencyMs = 700;
        pages.setSellerPage(QStringLiteral("7"), FakePublicPages::sampleSellerPage());
        pages.setAdPage(QStringLiteral("1001"), FakePublicPages::sampleAdPage());
        const int id = addConversation(env.db.get(), 0, { { QStringLiteral("role"), QStringLiteral("buyer") } });
        env.main.show();
        QElapsedTimer t;
        t.start();
        openConversationPopUp(env.db.get(), &env.main, QString::number(id));
        ConversationPopUp *w = window(&env.main, id);
        QVERIFY(w);
        // Measured before the event loop is given time to run, so it covers the opening alone.
        QVERIFY(t.elapsed() < 600);
        QVERIFY(w->dock->isVisible());
        QVERIFY(areaText(w).contains(QStringLiteral("Noch da?")));
        QVERIFY(w->sidePanelIsPending());
        QVERIFY(settled(*w));
        // The counterpart of the limit above: the panel cannot have its figures in less than one
        // delayed answer, so finishing earlier would mean it had asked for nothing.
        QVERIFY(t.elapsed() >= 700);
        QCOMPARE(child<QLabel>(w, "ActiveSince")->text(), QStringLiteral("01.03.2015"));
        env.main.hide();
    }

    // A seller page that could not be read is read again at the next
    // load, and so is one that was read.
    void failedSellerPageIsAskedAgain()
    {
        // Only the ad page is provided at first. Both pages are requested, giving two requests,
        // but the seller's date cannot be filled in.
        Env env;
        FakePublicPages pages;
        pages.install();
        pages.setAdPage(QStringLiteral("1001"), FakePublicPages::sampleAdPage());
        const int id = addConversation(env.db.get(), 0, { { QStringLiteral("role"), QStringLiteral("buyer") } });
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        QVERIFY(settled(w));
        QVERIFY(!child<QLabel>(&w, "ActiveSince")->text().contains(QStringLiteral("2015")));
        QCOMPARE(pages.server().requests().size(), 2);
        pages.setSellerPage(QStringLiteral("7"), FakePublicPages::sampleSellerPage());
        w.loadConversation(w.conversationId);
        QVERIFY(settled(w));
        // One more request, for the seller page; the ad page's details were stored by the first
        // load and are not fetched again.
        QCOMPARE(pages.server().requests().size(), 3);
        QCOMPARE(child<QLabel>(&w, "ActiveSince")->text(), QStringLiteral("01.03.2015"));
        w.loadConversation(w.conversationId);
        QVERIFY(settled(w));
        // A successful read is not remembered either, so the count goes from 3 to 4.
        QCOMPARE(pages.server().requests().size(), 4);
    }

    // The ad page's description is stored as plain text, its entities
    // decoded once, and shown the same on every load; a description stored
    // by an earlier version as HTML shows the same text.
    void descriptionStoredPlainShownEscapedOnce()
    {
        Env env;
        FakePublicPages pages;
        pages.install();
        pages.setSellerPage(QStringLiteral("7"), FakePublicPages::sampleSellerPage());
        QByteArray ad = FakePublicPages::sampleAdPage();
        // Decoded once, this gives "Tom & Jerry <b> &lt;". The last piece tells the cases apart:
        // decoding twice would turn "&amp;lt;" into a bare "<".
        ad.replace("Schönes Sofa", "Tom &amp; Jerry &lt;b&gt; &amp;lt;");
        pages.setAdPage(QStringLiteral("1001"), ad);
        const int id = addConversation(env.db.get(), 0, { { QStringLiteral("role"), QStringLiteral("buyer") } });
        QString first;
        {
            // The block destroys the window after its first load, so the later windows have only
            // the stored row to draw the description from.
            ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
            QVERIFY(settled(w));
            first = child<QLabel>(&w, "InfoText")->text();
        }
        QVERIFY2(first.contains(QStringLiteral("Tom &amp; Jerry &lt;b&gt; &amp;lt;<br>kaum benutzt")), qPrintable(first));
        // The column holds the decoded text with a newline, not markup. Leading and trailing white
        // space is trimmed because it is not part of what is checked.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT addescription FROM conversationsx WHERE id = %1").arg(id)).trimmed(),
                 QStringLiteral("Tom & Jerry <b> &lt;\nkaum benutzt"));
        // Two new windows show whether the text changes from load to load. They add one seller
        // page request each to the first window's two, which makes the four counted below.
        for (int i = 0; i < 2; ++i) {
            ConversationPopUp again(env.db.get(), nullptr, QString::number(id), nullptr);
            QVERIFY(settled(again));
            const QString shown = child<QLabel>(&again, "InfoText")->text();
            QVERIFY2(shown.contains(QStringLiteral("Tom &amp; Jerry &lt;b&gt; &amp;lt;<br>kaum benutzt")), qPrintable(shown));
            // This sequence would appear if text that was already escaped were escaped again.
            QVERIFY(!shown.contains(QStringLiteral("&amp;amp;")));
        }
        // The ad page once (its details stored), the seller's page at each load.
        QCOMPARE(pages.server().requests().size(), 4);

        // Writes a description that is already HTML. The panel has to recognise it: escaping it
        // would show a literal "<br>" and "&amp;" to the user.
        env.db->execSql(QStringLiteral("UPDATE conversationsx SET addescription = 'Tom &amp; Jerry<br>kaum benutzt' WHERE id = %1").arg(id));
        ConversationPopUp older(env.db.get(), nullptr, QString::number(id), nullptr);
        QVERIFY(settled(older));
        QVERIFY(child<QLabel>(&older, "InfoText")->text().contains(QStringLiteral("Tom &amp; Jerry<br>kaum benutzt")));
    }

    // Gives the slot by name and the words expected in the last message box. Slots are looked up
    // at run time, so renaming one in the window breaks its row here without a compile error.
    void silentRelayCancelled_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("told");
        QTest::newRow("block") << "on_ButtonBlock_clicked" << "offen";
        QTest::newRow("delete") << "on_pushButton_2_clicked" << "offen";
        QTest::newRow("rating") << "on_SendFeedback_clicked" << "vielleicht trotzdem angekommen";
    }

    // Block, delete and rating against a relay that never answers: the busy
    // dialog waits while the window keeps serving, Abbrechen closes it at
    // once; the conversation stays as it was here and the seller is told
    // that the platform may have taken it.
    void silentRelayCancelled()
    {
        QFETCH(QString, slot);
        QFETCH(QString, told);
        Env env;
        // Answers every question with yes, so the confirmations before the action do not stop it.
        env.boxes.defaultAnswer = true;
        EbayKlFixture f;
        const int id = addConversation(env.db.get(), storeActiveAccount(f.account, QStringLiteral("Kl")),
                                       { { QStringLiteral("ratingPossible"), 1 } });
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        w.show();
        // The panel must have finished before the relay falls silent, so that the only open
        // request afterwards is the one started by the slot.
        QVERIFY(settled(w));
        SilentPeer silent;
        QVERIFY(silent.isListening());
        // Overrides the relay address set up by the fixture; from here on a relay call connects
        // and gets no answer.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), silent.url());
        QSignalSpy refresh(&w, &ConversationPopUp::DoMessagesNow);
        QSignalSpy removed(&w, &ConversationPopUp::RemoveAMessage);
        // Starts the slot from inside the helper, which cancels once the silent peer has been
        // asked and reports what it saw; the macro below judges that report.
        const SilentPeer::Seen seen
            = silent.cancelWhenAsked(&w, [&] { QVERIFY(QMetaObject::invokeMethod(&w, qPrintable(slot))); });
        KV_VERIFY_CANCELLED_AT_ONCE(seen);
        QVERIFY2(env.boxes.last().text.contains(told), qPrintable(env.boxes.last().text));
        // One refresh is requested because the platform may have carried the action out, and no
        // removal is signalled because nothing was confirmed.
        QCOMPARE(refresh.size(), 1);
        QCOMPARE(removed.size(), 0);
        // The row still counts only if it has neither moved to another folder nor lost its
        // ratingPossible mark, which covers all three actions with one query.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM conversationsx WHERE folder = 0 AND ratingPossible = 1")),
                 QStringLiteral("1"));
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM blacklist_conversation")), QStringLiteral("0"));
        QVERIFY(child<QPushButton>(&w, "ButtonBlock")->isEnabled());
    }

    // A reply from the window reaches the relay through the real adapter;
    // the window hides meanwhile and draws the sent message afterwards.
    void replyReachesRelay()
    {
        Env env;
        EbayKlFixture f;
        // The relay knows the conversation under c-1, the default cid of addConversation, and
        // starts with no messages, so each one found later was sent by this test.
        FakeRelay::Conversation conv;
        conv.id = QStringLiteral("c-1");
        f.relay.addConversation(conv);
        const int account = storeActiveAccount(f.account, QStringLiteral("Kl"));
        const int id = addConversation(env.db.get(), account, { { QStringLiteral("role"), QStringLiteral("buyer") } });
        openConversationPopUp(env.db.get(), &env.main, QString::number(id));
        ConversationPopUp *w = window(&env.main, id);
        QVERIFY(w);
        auto *field = child<QPlainTextEdit>(w, "messageField");
        // Spaces and a line break count as no message: the slot answers with the box and sends
        // nothing.
        field->setPlainText(QStringLiteral("  \n "));
        w->on_pushButton_clicked();
        QCOMPARE(env.boxes.last().text, QStringLiteral("Bitte eine Nachricht eingeben, so ganz ohne wird das nichts"));
        field->setPlainText(QStringLiteral("Noch da?"));
        w->on_pushButton_clicked();
        // The dock is hidden as soon as the slot returns, before the reply has gone through.
        QVERIFY(!w->dock->isVisible());
        // The reply is sent in the background. The field is emptied at the end of that, so it
        // serves as the signal for completion; the wait runs the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(field->toPlainText().isEmpty(), 15000);
        // Exactly one message: the blank attempt did not reach the relay.
        QCOMPARE(f.relay.conversation(QStringLiteral("c-1")).messages.size(), 1);
        QVERIFY(child<QWidget>(w, "frame_2")->isEnabled());
        // Hidden, the window holds no bubbles; shown again, it has the sent message.
        QVERIFY(w->paneWidgets.isEmpty());
        // Opening again reuses the hidden window and draws its messages anew from the stored
        // record.
        openConversationPopUp(env.db.get(), &env.main, QString::number(id));
        QVERIFY(areaText(w).contains(QStringLiteral("Noch da?")));
    }

    // Templates get the ad's and the conversation's placeholders; drops
    // take pictures once and refuse other files.
    void templatesAndDrops()
    {
        Env env;
        // The template belongs to account 0, the same account the conversation below is given. It
        // holds one known placeholder and one unknown.
        env.db->insertRecord({ { QStringLiteral("account"), 0 }, { QStringLiteral("messagename"), QStringLiteral("Gruß") },
                               { QStringLiteral("messagetext"), QStringLiteral("Hallo $BUYERNAME$, $unbekannt$") } },
                             QStringLiteral("messagetemplates"));
        const int id = addConversation(env.db.get(), 0, { { QStringLiteral("platform"), QStringLiteral("markt.de") } });
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        auto *box = child<QComboBox>(&w, "templateBox");
        QCOMPARE(box->itemText(0), QStringLiteral("Text aus Vorlage wählen..."));
        // The last entry is no template but the command for editing templates, recognised by its
        // item data and not by its text.
        QCOMPARE(box->itemData(box->count() - 1).toString(), QStringLiteral("edittemplates"));
        // Selecting the entry fills the message field at once; no further click is needed.
        box->setCurrentIndex(2);
        auto *field = child<QPlainTextEdit>(&w, "messageField");
        // $BUYERNAME$ becomes Erika from the conversation row, and a placeholder nobody knows is
        // left standing as typed.
        QCOMPARE(field->toPlainText(), QStringLiteral("Hallo Erika, $unbekannt$"));
        // The box jumps back to its prompt, so choosing the same template again is a change of
        // index and takes effect again.
        QCOMPARE(box->currentIndex(), 0);

        QTemporaryDir dir;
        // The three names test the suffix check: a.JPG must pass in spite of its capitals, and
        // c.jpg.zip must fail although it contains ".jpg", because only the last suffix counts.
        const QString jpg = dir.filePath(QStringLiteral("a.JPG"));
        const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
        const QString zip = dir.filePath(QStringLiteral("c.jpg.zip"));
        for (const QString &name : { jpg, pdf, zip }) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        // Dropping the same file twice keeps one entry and raises no box.
        w.hasADrop(jpg);
        w.hasADrop(jpg);
        QCOMPARE(w.replyAttachments, QStringList{ jpg });
        QCOMPARE(child<QPushButton>(&w, "toolButton")->text(), QStringLiteral("Anhang (1)"));
        QVERIFY(!child<QWidget>(&w, "DelAttachButton")->isHidden());
        w.hasADrop(pdf);
        w.hasADrop(zip);
        QCOMPARE(w.replyAttachments.size(), 1);
        // One box for each refused file, the pdf and the zip.
        QCOMPARE(env.boxes.count(), 2);
        w.on_DelAttachButton_clicked();
        QCOMPARE(child<QPushButton>(&w, "toolButton")->text(), QStringLiteral("Anhang"));
        QVERIFY(child<QWidget>(&w, "DelAttachButton")->isHidden());
    }

    // "Als Notiz" refuses an empty field and shows a note escaped.
    void notes()
    {
        Env env;
        const int id = addConversation(env.db.get(), 0, { { QStringLiteral("platform"), QStringLiteral("markt.de") } });
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        // The field is still empty, so this click has to end in the box without a row in the notes
        // table.
        w.on_addNote_clicked();
        QCOMPARE(env.boxes.last().text, QStringLiteral("Da steht ja gar nichts drin :)"));
        child<QPlainTextEdit>(&w, "messageField")->setPlainText(QStringLiteral("<i>x</i> & y"));
        w.on_addNote_clicked();
        // One row after two clicks: only the second one stored a note.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT count(*) FROM conversationsx_notes WHERE parentid = %1").arg(id)),
                 QStringLiteral("1"));
        QVERIFY(areaText(&w).contains(QStringLiteral("&lt;i&gt;x&lt;/i&gt; &amp; y")));
        QVERIFY(child<QPlainTextEdit>(&w, "messageField")->toPlainText().isEmpty());
    }

    // Blocking a willhaben partner asks the report question, calls nothing
    // and blacklists the buyer once; deleting removes the row even when the
    // platform refuses, and says so.
    void blockAndDelete()
    {
        Env env;
        EbayKlFixture f;
        const int will = env.db->insertRecord({ { QStringLiteral("username"), QStringLiteral("w@example.org") },
                                                { QStringLiteral("platform"), QStringLiteral("willhaben.at") } },
                                              QStringLiteral("accounts"));
        const int id = addConversation(env.db.get(), will, { { QStringLiteral("platform"), QStringLiteral("willhaben.at") } });
        openConversationPopUp(env.db.get(), &env.main, QString::number(id));
        ConversationPopUp *w = window(&env.main, id);
        QSignalSpy removed(w, SIGNAL(RemoveAMessage(QString)));
        // Two answers for two questions in the order they are asked: yes to blocking, no to the
        // report question.
        env.boxes.answerNext(true);
        env.boxes.answerNext(false);
        w->on_ButtonBlock_clicked();
        QCOMPARE(env.boxes.count(), 2);
        // Blocking keeps the row and moves it to folder -50; deleting, checked further down,
        // removes it.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT folder FROM conversationsx WHERE id = %1").arg(id)), QStringLiteral("-50"));
        // The entry is made under the partner's user id, 42 by default for the buyer.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT count(*) FROM blacklist_conversation WHERE blacklist_userid = '42'")), QStringLiteral("1"));
        QCOMPARE(removed.count(), 1);
        QVERIFY(!w->dock->isVisible());

        const int account = storeActiveAccount(f.account, QStringLiteral("Kl"));
        // The relay has no conversation with this cid, so its answer to the deletion is a refusal,
        // yet the local row must go.
        const int gone = addConversation(env.db.get(), account, { { QStringLiteral("cid"), QStringLiteral("unknown") } });
        ConversationPopUp d(env.db.get(), nullptr, QString::number(gone), nullptr);
        env.boxes.answerNext(true);
        d.on_pushButton_2_clicked();
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT count(*) FROM conversationsx WHERE id = %1").arg(gone)), QStringLiteral("0"));
        // The platform was asked once; the local deletion does not replace the request.
        QCOMPARE(f.relay.requests(QStringLiteral("/conversation_delete.php")).size(), 1);
    }

    // The window blocks and deletes a kalaydo conversation here only: the
    // kalaydo service gets no call, the local change happens.
    void kalaydoIsLeftAlone_data()
    {
        QTest::addColumn<bool>("block");
        QTest::newRow("block") << true;
        QTest::newRow("permanent delete") << false;
    }
    // Runs the same set-up for both actions, with the account and its fake server taken from the
    // kalaydo variant of the fixture.
    void kalaydoIsLeftAlone()
    {
        QFETCH(bool, block);
        Env env;
        MarktDeFixture kalaydo(FakeMarktDe::Site::Kalaydo);
        const int account = env.db->insertRecord({ { QStringLiteral("username"), kalaydo.account.username },
                                                   { QStringLiteral("password"), kalaydo.account.password },
                                                   { QStringLiteral("platform"), QStringLiteral("kalaydo") } },
                                                 QStringLiteral("accounts"));
        const int id = addConversation(env.db.get(), account, { { QStringLiteral("platform"), QStringLiteral("kalaydo") } });
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        // Counted after the window has been built, so requests made while loading do not matter
        // and only the click is judged.
        const int before = kalaydo.fake.server().requests().size();
        // Queues a yes for up to two questions, so that no confirmation stops either action.
        env.boxes.answerNext(true);
        env.boxes.answerNext(true);
        if (block)
            w.on_ButtonBlock_clicked();
        else
            w.on_pushButton_2_clicked();
        QCOMPARE(kalaydo.fake.server().requests().size(), before);
        // Two queries tell the outcomes apart: after a block the row exists in folder -50, after a
        // permanent delete it exists nowhere.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT count(*) FROM conversationsx WHERE id = %1 AND folder = -50").arg(id)),
                 block ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT count(*) FROM conversationsx WHERE id = %1").arg(id)),
                 block ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // Lists the offer and deal buttons below a widget as sorted texts, with " (aus)" added to
    // disabled ones, so two panes can be compared whatever their button order. Buttons waiting for
    // deletion would still be found, so callers flush deferred deletes first.
    static QStringList offerButtons(QWidget *area)
    {
        QStringList texts;
        for (QPushButton *b : area->findChildren<QPushButton *>())
            if (!b->isHidden() && (b->text().startsWith(QStringLiteral("Angebot")) || b->text().startsWith(QStringLiteral("Deal"))
                                   || b->text().startsWith(QStringLiteral("Gegenangebot"))))
                texts << b->text() + (b->isEnabled() ? QString() : QStringLiteral(" (aus)"));
        texts.sort();
        return texts;
    }

    // Shpock takes the acceptance and never answers: the window answers
    // meanwhile; Abbrechen says the step may have been taken, writes
    // nothing to the record and asks for the messages anew.
    void silentShpockCancelledMayHaveHappened()
    {
        Env env;
        FakeShpock fake;
        fake.install();
        FakeShpock::publishDefinitions();
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // Must come after fake.install(), so that these addresses win. All three endpoints lead to
        // the silent port, whichever of them the acceptance uses.
        for (const char *endpoint : { "shpockapi", "shpockbizapi", "kvapiurl" })
            ServiceEndpoints::instance().setUrl(QLatin1String(endpoint), QStringLiteral("http://127.0.0.1:%1/x").arg(silent.serverPort()));
        const int id = addShpockOffer(env.db.get());
        // Keeps the raw text of the record, so that even a reformatting write would be noticed at
        // the end.
        const QString before = env.db->selectValue(QStringLiteral("SELECT jsontextdata FROM conversationsx WHERE id = %1").arg(id));
        ConversationPopUp w(env.db.get(), nullptr, QString::number(id), nullptr);
        w.show();
        QVERIFY(settled(w));
        QSignalSpy refresh(&w, &ConversationPopUp::DoMessagesNow);
        QElapsedTimer clock;
        clock.start();
        w.acceptOffer();
        // acceptOffer has to return at once and leave the waiting to the dialog; a blocking call
        // would hold up this line.
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QProgressDialog *wait = BusyWait::dialogOver(&w);
        QVERIFY(wait && wait->isVisible());
        QCOMPARE(wait->labelText(), QStringLiteral("Warte auf Shpock..."));
        // Only once the connection is there has the request gone out, which is the state in which
        // cancelling can no longer rule out that the offer was accepted.
        QTRY_VERIFY(silent.hasPendingConnections());
        const qint64 longest = BusyWait::longestGapWithin(500);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        // KV_SCREENSHOT_DIR=<folder>: the screen as the seller sees the wait.
        if (qEnvironmentVariableIsSet("KV_SCREENSHOT_DIR"))
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(qEnvironmentVariable("KV_SCREENSHOT_DIR")).filePath(QStringLiteral("conversation-shpock-wait.png"))));
        QVERIFY(BusyWait::clickCancel(wait));
        // The message box follows from the event loop after the click, so the test waits for it
        // instead of reading the count straight away.
        QTRY_COMPARE(env.boxes.count(), 1);
        QVERIFY(env.boxes.last().text.contains(QStringLiteral("vielleicht trotzdem angenommen")));
        QCOMPARE(refresh.size(), 1);
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT jsontextdata FROM conversationsx WHERE id = %1").arg(id)), before);
        QTRY_VERIFY(!BusyWait::dialogOver(&w));
        // Takes back what publishDefinitions set up, so that the tests that follow do not find it.
        FakeShpock::clearDefinitions();
    }

    // Accepting an offer in the window reaches Shpock through the real
    // adapter and is recorded as "ao"; shown again, the window offers no
    // second acceptance, and the message centre's pane shows the same buttons.
    void acceptedOfferShowsTheSameButtonsAsThePane()
    {
        // Checks one acceptance in three places: the fake's operations, the stored record and the
        // buttons of two different views.
        Env env;
        FakeShpock fake;
        fake.install();
        FakeShpock::publishDefinitions();
        const int id = addShpockOffer(env.db.get());
        openConversationPopUp(env.db.get(), &env.main, QString::number(id));
        ConversationPopUp *w = window(&env.main, id);
        QVERIFY(w);
        w->acceptOffer();
        // The dock hides when the acceptance is through, so the fake and the record can be
        // examined after this line.
        QTRY_VERIFY(!w->dock->isVisible());
        QCOMPARE(fake.operations(QStringLiteral("ActAcceptOffer")).size(), 1);
        const QString stored = env.db->selectValue(QStringLiteral("SELECT jsontextdata FROM conversationsx WHERE id = %1").arg(id));
        const QJsonArray messages = QJsonDocument::fromJson(stored.toUtf8()).object().value(QStringLiteral("messages")).toArray();
        // The offer stays in the record and the acceptance is added as a second entry, carrying
        // over the amount of 45.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last().toObject().value(QStringLiteral("type")).toString(), QStringLiteral("ao"));
        QCOMPARE(messages.last().toObject().value(QStringLiteral("offer")).toDouble(), 45.0);

        openConversationPopUp(env.db.get(), &env.main, QString::number(id));
        // Buttons removed with deleteLater remain children until their deferred delete is handled,
        // which does not happen by itself while the test function runs. Without this call
        // offerButtons could list the old ones too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();   // the layout shows the new buttons
        const QStringList inWindow = offerButtons(w->findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widget());
        // A single disabled button is left; an accept button here would allow a second acceptance.
        QCOMPARE(inWindow, QStringList{ QStringLiteral("Deal abbrechen! (aus)") });
        Conversations c;
        // The message centre is a separate widget that loads its own list, so its buttons are
        // drawn from the stored record and not taken from the window.
        c.reloadList(0, QString(), true);
        // Finds the list entry by the row id kept in its item data and selects it, which makes the
        // pane draw that conversation.
        for (int i = 0; i < c.messageList()->count(); ++i)
            if (c.messageList()->item(i)->data(ConversationListRole::Id).toInt() == id)
                c.messageList()->item(i)->setSelected(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Compares against the window's list instead of a fixed text, so the two views are held to
        // each other.
        QCOMPARE(offerButtons(c.messageArea()->widget()), inWindow);
        FakeShpock::clearDefinitions();
    }
};

// Provides main() with an application object, which the widgets and the qApp calls above need. The
// moc output is included below because a Q_OBJECT class defined in a .cpp file has no header from
// which it would be built.
QTEST_MAIN(TestConversationPopUp)
#include "tst_conversationpopup.moc"
