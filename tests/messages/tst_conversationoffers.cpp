/*
 * Drives the message centre's offer actions through the Conversations widget and checks both ends:
 * the GraphQL operation that the fake receives and the conversation record left in the database.
 * Each test builds an Env first, so the account and the conversation row exist before
 * Conversations loads its list, then selects that row, because the actions take no conversation
 * argument. The success and refusal tests go through run(), which returns once the busy dialog is
 * gone. The cancel test starts the action itself, since it needs that dialog while it is still
 * open. Env::record() is both the stored fixture and the yardstick for what must stay unchanged.
 */
#include "BusyWait.h"
#include "DbTestEngine.h"
#include "FakeShpock.h"
#include "MessageBoxRecorder.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "messages/ConversationListRole.h"
#include "messages/ConversationListWidget.h"
#include "messages/Conversations.h"
#include "messages/MakeAnOffer.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

using namespace ConversationListRole;

// Offers and deals of the message centre, through the real Shpock adapter
// (from the adapter factory) against the Shpock fake.
class TestConversationOffers : public QObject
{
    Q_OBJECT

private:
    // Travels through the data tables as int, as the columns are declared, and is cast back with
    // Action(action) in the tests.
    enum class Action { ConfirmDeal, AcceptOffer, CounterOffer };

    // A private Shpock account (no log-in needed) with one offer
    // conversation: two offers of the buyer, the second the open one.
    struct Env
    {
        // Initialises engine before db, since openMain() is called on it; this relies on the order
        // in which the members are declared below.
        Env()
            : engine(QStringLiteral("sqlite"))
            , db(engine.openMain())
        {
            fake.install();
            FakeShpock::publishDefinitions();
            // The new account's id links the conversation row below to this account.
            const int account = db->insertRecord({ { QStringLiteral("username"), QStringLiteral("privat@example.com") },
                                                   { QStringLiteral("platform"), QStringLiteral("shpock") },
                                                   { QStringLiteral("iscompany"), 0 } },
                                                 QStringLiteral("accounts"));
            // The expected operation variables come from this row: adid "item-5" must arrive as
            // itemId, and the part of cid "offer_777" after the underscore as groupId "777".
            id = db->insertRecord({ { QStringLiteral("account"), account },
                                    { QStringLiteral("platform"), QStringLiteral("shpock") },
                                    { QStringLiteral("cid"), QStringLiteral("offer_777") },
                                    { QStringLiteral("cidlong"), QStringLiteral("offer_777") },
                                    { QStringLiteral("adid"), QStringLiteral("item-5") },
                                    { QStringLiteral("adtitle"), QStringLiteral("Sofa") },
                                    { QStringLiteral("receiveddate"), QStringLiteral("2023-03-04 10:00:00") },
                                    { QStringLiteral("jsontextdata"), QString::fromUtf8(QJsonDocument(record()).toJson()) } },
                                  QStringLiteral("conversationsx"));
        }
        // The definitions and endpoints are shared beyond this object, so they are reset here for
        // the next test. The body runs before the members are destroyed, so fake and db still
        // exist at this point.
        ~Env()
        {
            FakeShpock::clearDefinitions();
            ServiceEndpoints::instance().reload();
        }

        // Builds one entry of the stored messages array. All entries share the same receivedDate,
        // so only their position in the array tells older from newer.
        static QJsonObject message(const char *boundness, const char *cid, const char *text, double offer)
        {
            QJsonObject m{ { QStringLiteral("boundness"), QLatin1String(boundness) },
                           { QStringLiteral("receivedDate"), QStringLiteral("2023-03-04 09:00:00") },
                           { QStringLiteral("textShort"), QLatin1String(text) },
                           { QStringLiteral("type"), QStringLiteral("mo") },
                           { QStringLiteral("offer"), offer } };
            // An empty cid leaves the key out altogether instead of storing an empty string. The
            // pointer is dereferenced, so it must not be null.
            if (*cid)
                m.insert(QStringLiteral("cid"), QLatin1String(cid));
            return m;
        }
        // Offers run 40, 60, 45.5, oldest first. The amounts all differ, so a test that sees 45.5
        // knows the last offer was picked and not the first or the user's own. The "partner"
        // member is there to show that data outside the messages array survives an update.
        static QJsonObject record()
        {
            return { { QStringLiteral("messages"), QJsonArray{ message("INBOUND", "act-1", "Biete 40", 40),
                                                               message("OUTBOUND", "", "Lieber 60", 60),
                                                               message("INBOUND", "act-2", "Dann 45,50", 45.5) } },
                     { QStringLiteral("partner"), QStringLiteral("Käufer") } };
        }

        // Reads the record afresh from the database, so the tests see what was really written and
        // not the widget's own state. Text that is not valid JSON gives an empty object, which
        // fails the comparison with record().
        QJsonObject stored() const
        {
            const QString text = db->selectValue(QStringLiteral("SELECT jsontextdata FROM conversationsx WHERE id = ")
                                                 + QString::number(id));
            return QJsonDocument::fromJson(text.toUtf8()).object();
        }

        // Keep engine above db: members are destroyed in reverse order, so the connection goes
        // before the engine that opened it.
        DbTestEngine engine;
        std::unique_ptr<Dbfunc> db;
        FakeShpock fake;
        int id = 0;
    };

    // Loads the list and selects the row whose Id role matches. Returns null if there is none,
    // which callers must check. The item stays the list widget's property.
    static QListWidgetItem *select(Conversations &c, int id)
    {
        c.reloadList(0, QString(), true);
        for (int i = 0; i < c.messageList()->count(); ++i) {
            QListWidgetItem *item = c.messageList()->item(i);
            if (item->data(Id).toInt() == id) {
                item->setSelected(true);
                return item;
            }
        }
        return nullptr;
    }

    // Runs the action as the pane's button does; the counter-offer dialog
    // gets 50 and a comment with a double quote.
    static void run(Conversations &c, Action action)
    {
        switch (action) {
        case Action::ConfirmDeal:
            c.acceptDeal();
            break;
        case Action::AcceptOffer:
            c.acceptOffer();
            break;
        case Action::CounterOffer:
            // Armed before makeAnOffer() so that it can fire while the modal dialog is open and
            // fill it in; armed afterwards, nothing would be there to close the dialog.
            QTimer::singleShot(100, []() {
                auto *dialog = qobject_cast<MakeAnOffer *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                // The dialog must open with the buyer's amount. This also holds on a second run,
                // when the user's own 50 is already the last stored message.
                QCOMPARE(dialog->amount(), 45.5);
                dialog->findChild<QDoubleSpinBox *>(QStringLiteral("offerVal"))->setValue(50);
                dialog->findChild<QLineEdit *>(QStringLiteral("offerComment"))->setText(QStringLiteral("Letztes \"Wort\""));
                dialog->accept();
            });
            c.makeAnOffer();
            break;
        }
        // The step runs off the window's thread in the busy dialog.
        QTRY_VERIFY(!BusyWait::dialogOver(&c));
    }

    // Adds the two columns that both data functions share. It has to be called before the first
    // row is added, and its column types must match the QFETCH types.
    static void addActionColumns()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("operation");
    }

private slots:
    // Runs once before the tests; registering the type lets queued signals carry a NewsItem.
    void initTestCase() { qRegisterMetaType<NewsItem>("NewsItem"); }

    void actionReachesShpockAndIsAppended_data()
    {
        addActionColumns();
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("offer");
        // The amount must be a double literal, since the column is declared as double: accepting
        // or confirming keeps the buyer's 45.5, a counter-offer brings its own 50.
        QTest::newRow("confirm deal") << int(Action::ConfirmDeal) << "ActConfirmDC" << "cdc" << 45.5;
        QTest::newRow("accept offer") << int(Action::AcceptOffer) << "ActAcceptOffer" << "ao" << 45.5;
        QTest::newRow("counter-offer") << int(Action::CounterOffer) << "ActMakeOffer" << "mo" << 50.0;
    }

    // The operation carries the item, the buyer's last activity and the
    // group of the conversation key; the stored record keeps every message
    // and member and gets the user's action at its end; the draft is dropped.
    void actionReachesShpockAndIsAppended()
    {
        QFETCH(int, action);
        QFETCH(QString, operation);
        QFETCH(QString, type);
        QFETCH(double, offer);
        Env env;
        MessageBoxRecorder boxes;
        Conversations c;
        QListWidgetItem *item = select(c, env.id);
        QVERIFY(item);
        // Selecting the row is enough to set the amount, before any action has run.
        QCOMPARE(c.lastOfferAmount, 45.5);
        item->setData(Draft, QStringLiteral("Entwurf"));
        run(c, Action(action));

        QCOMPARE(boxes.count(), 0);
        // Counts operations of every name, so an extra request next to the expected one fails the
        // test too.
        QCOMPARE(env.fake.operations().size(), 1);
        const QList<FakeShpock::Operation> sent = env.fake.operations(operation);
        QCOMPARE(sent.size(), 1);
        const FakeShpock::Operation &op = sent.first();
        QVERIFY(op.documentKnown);
        QVERIFY(!op.placeholdersLeft);
        QCOMPARE(op.endpoint, QStringLiteral("/graphql"));
        QCOMPARE(op.variables.value(QStringLiteral("itemId")).toString(), QStringLiteral("item-5"));
        // "act-2" belongs to the buyer's newest message; "act-1" here would mean answering the
        // outdated offer of 40.
        QCOMPARE(op.variables.value(QStringLiteral("actId")).toString(), QStringLiteral("act-2"));
        QCOMPARE(op.variables.value(QStringLiteral("groupId")).toString(), QStringLiteral("777"));
        if (Action(action) == Action::CounterOffer) {
            // The amount is sent as text with two decimals, so 50 becomes "50.00".
            QCOMPARE(op.variables.value(QStringLiteral("offer")).toString(), QStringLiteral("50.00"));
            QCOMPARE(op.variables.value(QStringLiteral("message")).toString(), QStringLiteral("Letztes \"Wort\""));
        } else {
            QVERIFY(op.variables.value(QStringLiteral("message")).isNull());
        }

        const QJsonObject stored = env.stored();
        QCOMPARE(stored.value(QStringLiteral("partner")).toString(), QStringLiteral("Käufer"));
        const QJsonArray messages = stored.value(QStringLiteral("messages")).toArray();
        const QJsonArray before = Env::record().value(QStringLiteral("messages")).toArray();
        // The three old messages must be followed by exactly one new one, and the loop below
        // compares the old ones whole, so a lost or altered member shows up.
        QCOMPARE(messages.size(), before.size() + 1);
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(messages.at(i).toObject(), before.at(i).toObject());
        const QJsonObject added = messages.last().toObject();
        QCOMPARE(added.value(QStringLiteral("boundness")).toString(), QStringLiteral("OUTBOUND"));
        QCOMPARE(added.value(QStringLiteral("type")).toString(), type);
        QCOMPARE(added.value(QStringLiteral("offer")).toDouble(), offer);
        QVERIFY(!added.contains(QStringLiteral("cid")));
        // Only confirming and accepting mark the message with "accepted"; a counter-offer leaves
        // the deal open and must not have the key.
        QCOMPARE(added.contains(QStringLiteral("accepted")), Action(action) != Action::CounterOffer);
        QVERIFY(QDateTime::fromString(added.value(QStringLiteral("receivedDate")).toString(),
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
        if (Action(action) == Action::CounterOffer)
            QCOMPARE(added.value(QStringLiteral("textShort")).toString(), QStringLiteral("Letztes \"Wort\""));
        else
            QVERIFY(!added.value(QStringLiteral("textShort")).toString().isEmpty());
        QCOMPARE(item->data(Draft).toString(), QString());

        // A second action appends after the first one.
        run(c, Action(action));
        // Three fixture messages plus two actions make five. A step that rebuilt the record from
        // the state at selection time would end at four.
        QCOMPARE(env.stored().value(QStringLiteral("messages")).toArray().size(), before.size() + 2);
    }

    void refusedActionStoresNothing_data()
    {
        addActionColumns();
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("detail");
        // A refusal comes with HTTP status 200 and an errors array, so the status alone does not
        // reveal it. Both replies are QByteArray variables because a plain literal would be
        // streamed as QString and not fit the column.
        const QByteArray refused = "{\"errors\":[{\"message\":\"Offer expired\"}],\"data\":null}";
        const QByteArray page = "<html><body>Bad Gateway</body></html>";
        const struct
        {
            const char *name;
            Action action;
            const char *operation;
        } actions[] = { { "confirm deal", Action::ConfirmDeal, "ActConfirmDC" },
                        { "accept offer", Action::AcceptOffer, "ActAcceptOffer" },
                        { "counter-offer", Action::CounterOffer, "ActMakeOffer" } };
        // Three actions with three replies each give nine rows; addRow builds the distinct row
        // names from a format string.
        for (const auto &a : actions) {
            QTest::addRow("%s, refused", a.name) << int(a.action) << a.operation << 200 << refused << "Offer expired";
            QTest::addRow("%s, HTTP 502", a.name) << int(a.action) << a.operation << 502 << page << "Bad Gateway";
            QTest::addRow("%s, empty HTTP 500", a.name) << int(a.action) << a.operation << 500 << QByteArray() << "";
        }
    }

    // Shpock takes the step and never answers: the message centre answers
    // meanwhile; Abbrechen says the step may have been taken, stores
    // nothing and asks for the messages anew.
    void silentShpockCancelledMayHaveHappened()
    {
        Env env;
        QTcpServer silent;
        // Port 0 lets the system pick a free port. The test never reads from or answers a
        // connection, so the request stays pending.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        for (const char *endpoint : { "shpockapi", "shpockbizapi", "kvapiurl" })
            ServiceEndpoints::instance().setUrl(QLatin1String(endpoint), QStringLiteral("http://127.0.0.1:%1/x").arg(silent.serverPort()));
        MessageBoxRecorder boxes;
        Conversations c;
        c.show();
        QVERIFY(select(c, env.id));
        QSignalSpy refresh(&c, &Conversations::DoMessagesNow);
        // Called directly and not through run(), which would wait for the busy dialog to vanish.
        // The call has to return with the step still pending, as the next line looks the dialog up
        // at once.
        c.acceptOffer();
        QProgressDialog *wait = BusyWait::dialogOver(&c);
        QVERIFY(wait && wait->isVisible());
        QCOMPARE(wait->labelText(), QStringLiteral("Warte auf Shpock..."));
        // Cancel only after the connection has arrived; before that, the warning that the step may
        // have been taken would not be put to the test.
        QTRY_VERIFY(silent.hasPendingConnections());
        const qint64 longest = BusyWait::longestGapWithin(500);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        QVERIFY(BusyWait::clickCancel(wait));
        QTRY_COMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("vielleicht trotzdem angenommen")));
        QCOMPARE(refresh.size(), 1);
        // Object comparison ignores key order and layout, so only a real change of content fails
        // here.
        QCOMPARE(env.stored(), Env::record());
    }

    // A refusal or an HTTP error: one warning that starts with a German
    // text, nothing stored, the draft kept.
    void refusedActionStoresNothing()
    {
        QFETCH(int, action);
        QFETCH(QString, operation);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, detail);
        Env env;
        // Set before the action runs, and only for the operation under test.
        env.fake.overrideReply(operation, reply, -1, status);
        MessageBoxRecorder boxes;
        Conversations c;
        QListWidgetItem *item = select(c, env.id);
        QVERIFY(item);
        item->setData(Draft, QStringLiteral("Entwurf"));
        run(c, Action(action));

        // The request did go out, and exactly once: a refused step must not be repeated by itself.
        QCOMPARE(env.fake.operations(operation).size(), 1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, 1);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Shpock hat die Aktion nicht angenommen")),
                 qPrintable(boxes.last().text));
        QVERIFY(boxes.last().text.contains(detail));
        QCOMPARE(env.stored(), Env::record());
        QCOMPARE(item->data(Draft).toString(), QStringLiteral("Entwurf"));
    }
};

// Supplies main() with the QApplication that the widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestConversationOffers)
#include "tst_conversationoffers.moc"
