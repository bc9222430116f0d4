/*
 * Checks how workstations pass changes to each other through database tables. The MariaDB test
 * opens two named connections in one process, sends messages from one and polls on both. Each poll
 * applies what it reads through a Targets set of callbacks, which the tests fill with counters and
 * string lists. Later tests build the poll without a database and pass single messages straight to
 * apply(), so the rules for one message can be checked alone.
 */
#include "DbTestEngine.h"

#include "WorkstationPoll.h"

#include "adlist/ItemListRole.h"
#include "db/Dbfunc.h"

#include <QTreeWidget>
#include <QtTest>

// The poll between two workstations sharing one MariaDB database, and its
// silence on SQLite.
class TstWorkstationPoll : public QObject
{
    Q_OBJECT

    static QTreeWidgetItem *addRow(QTreeWidget &list, const QString &id, const QString &marker)
    {
        // The list takes ownership of the row, so the returned pointer is valid only while the
        // list lives. Id and marker both sit in column 0 under their roles, and the test reads the
        // marker back from there.
        auto *row = new QTreeWidgetItem;
        row->setData(0, IdRole, id);
        row->setData(0, MarkerRole, marker);
        list.addTopLevelItem(row);
        return row;
    }

private slots:
    void sqliteSendsNothing()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // The waiting row is planted by hand, so a poll that did read the table would find work. A
        // count that stays at 1 proves it was not consumed, and 0 rows in clients proves the poll
        // did not register itself either.
        db->execSql(QStringLiteral("INSERT INTO clients_info (pcname, action) VALUES ('x', 'mainmarker:1:2')"));
        int calls = 0;
        WorkstationPoll::Targets t;
        t.updateButtons = [&calls] { ++calls; };
        WorkstationPoll poll(db.get(), t);
        QCOMPARE(poll.pollOnce(), 0);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM clients_info")), QStringLiteral("1"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM clients")), QStringLiteral("0"));
    }

    void messagesReachTheOtherWorkstationOnce()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto main = env.openMain();
        QVERIFY2(main->lastError.isEmpty(), qPrintable(main->lastError));
        auto a = env.open(QStringLiteral("wsA"));
        auto b = env.open(QStringLiteral("wsB"));
        QVERIFY(a->isMySql && b->isMySql);
        // Both connections live in one process. Distinct names let them count as two workstations,
        // as the two rows in clients confirm further down.
        a->setWorkstationName(QStringLiteral("PC-A"));
        b->setWorkstationName(QStringLiteral("PC-B"));

        // B's side: an ad list and a message centre showing folder 0.
        QTreeWidget listB;
        // Both rows carry the same id on purpose: a marker message changes the first match only,
        // so the second row must still hold "0" at the end.
        QTreeWidgetItem *first = addRow(listB, QStringLiteral("4711"), QStringLiteral("0"));
        QTreeWidgetItem *second = addRow(listB, QStringLiteral("4711"), QStringLiteral("0"));
        QStringList removed, refreshed;
        int updates = 0;
        WorkstationPoll::Targets t;
        t.adList = &listB;
        t.hasConversations = [] { return true; };
        t.conversationFolder = [] { return 0; };
        t.refreshConversation = [&refreshed](const QString &id) { refreshed << id; };
        t.removeConversation = [&removed](const QString &id) { removed << id; };
        t.updateButtons = [&updates] { ++updates; };
        WorkstationPoll pollB(b.get(), t);
        WorkstationPoll pollA(a.get(), {});

        // First polls register both workstations; later ones update the row.
        QCOMPARE(pollA.pollOnce(), 0);
        QCOMPARE(pollB.pollOnce(), 0);
        // The repeated poll makes the count below meaningful: if each poll added a row there would
        // be 3 instead of 2.
        QCOMPARE(pollB.pollOnce(), 0);
        QCOMPARE(main->selectValue(QStringLiteral("SELECT COUNT(*) FROM clients")), QStringLiteral("2"));

        // With folder 0 shown, 88 moves to -50 and leaves the list, while 89 (to 0) and 90 (to -4)
        // stay. 77 is removed outright, 55 is refreshed, and 4711 gets marker 103.
        a->notifyWorkstations(QStringLiteral("mainmarker:4711:103"));
        a->notifyWorkstations(QStringLiteral("convmarker:55:1"));
        a->notifyWorkstations(QStringLiteral("convmove:88:-50"));
        a->notifyWorkstations(QStringLiteral("convmove:89:0"));
        a->notifyWorkstations(QStringLiteral("convmove:90:-4")); // dropped on the inbox node
        a->notifyWorkstations(QStringLiteral("convremove:77:"));
        a->notifyWorkstations(QStringLiteral("somethingelse:1:2"));

        QCOMPARE(pollA.pollOnce(), 0); // nothing addressed to the sender
        // The result counts the messages fetched, not the changes made: the unknown
        // "somethingelse" and the two moves without effect are included in the 7.
        QCOMPARE(pollB.pollOnce(), 7);
        QCOMPARE(first->data(0, MarkerRole).toString(), QStringLiteral("103"));
        QCOMPARE(second->data(0, MarkerRole).toString(), QStringLiteral("0"));
        QCOMPARE(refreshed, QStringList{QStringLiteral("55")});
        // The order matters here: 88 was sent before 77, and messages are applied in the order
        // they were sent.
        QCOMPARE(removed, (QStringList{QStringLiteral("88"), QStringLiteral("77")}));
        QCOMPARE(updates, 2);

        // Applied once, deleted, and not sent on to anyone.
        QCOMPARE(main->selectValue(QStringLiteral("SELECT COUNT(*) FROM clients_info")), QStringLiteral("0"));
        QCOMPARE(pollB.pollOnce(), 0);
        QCOMPARE(pollA.pollOnce(), 0);
        QCOMPARE(removed.size(), 2);
    }

    // A drop on the inbox stores -4; a list showing the inbox (0) keeps the
    // row, and so does one showing -4 for a move to 0.
    void inboxIsOneFolderForMoves_data()
    {
        // "shown" is the folder the message centre reports as open. "removed" serves twice, as the
        // expected result of apply() and as the sign whether the remove callback must have run.
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("removed");
        QTest::newRow("to -4, inbox shown") << 0 << QStringLiteral("convmove:5:-4") << false;
        QTest::newRow("to 0, -4 shown") << -4 << QStringLiteral("convmove:5:0") << false;
        QTest::newRow("to 0, inbox shown") << 0 << QStringLiteral("convmove:5:0") << false;
        QTest::newRow("to a folder") << 0 << QStringLiteral("convmove:5:12") << true;
        QTest::newRow("to the inbox, folder shown") << 12 << QStringLiteral("convmove:5:-4") << true;
    }
    void inboxIsOneFolderForMoves()
    {
        QFETCH(int, shown);
        QFETCH(QString, message);
        QFETCH(bool, removed);
        QStringList gone;
        WorkstationPoll::Targets t;
        t.hasConversations = [] { return true; };
        t.conversationFolder = [shown] { return shown; };
        t.removeConversation = [&gone](const QString &id) { gone << id; };
        // apply() needs only the message text and the targets, so a null database is enough here.
        WorkstationPoll poll(nullptr, t);
        QCOMPARE(poll.apply(message), removed);
        QCOMPARE(gone, removed ? QStringList { QStringLiteral("5") } : QStringList());
    }

    void conversationMessagesWithoutMessageCentre()
    {
        // With no target set, apply() has to report false without calling an unset callback or
        // touching a missing list, and pollOnce() has to return 0 on a null database.
        WorkstationPoll poll(nullptr, {});
        QVERIFY(!poll.apply(QStringLiteral("convremove:5:")));
        QVERIFY(!poll.apply(QStringLiteral("mainmarker:5:1")));
        QCOMPARE(poll.pollOnce(), 0);
    }
};

QTEST_MAIN(TstWorkstationPoll)
#include "tst_workstationpoll.moc"
