/*
 * Checks how database connections posing as workstations see and message one another, how a
 * heartbeat thread keeps a workstation counted as running, and what the news of removed ads writes
 * to the tables. Each test first opens a main connection and uses it to read or change tables
 * directly. A workstation must have a fresh lastupdate in clients to count as running, so the
 * tests age that column by SQL instead of waiting. The data-driven tests expect empty tables on
 * SQLite and return early there.
 */
#include "DbTestEngine.h"

#include "common/AppFlags.h"
#include "db/ActiveWorkstations.h"
#include "db/Dbfunc.h"
#include "db/WorkstationHeartbeat.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

// Messages between workstations sharing one MySQL database; on SQLite
// every operation leaves the database alone.
class TestWorkstations : public QObject
{
    Q_OBJECT

private:
    static int count(Dbfunc &db, const QString &sql) { return db.selectValue(sql).toInt(); }

private slots:
    void messagesReachOtherRunningWorkstations_data() { DbTestEngine::addRows(); }
    void messagesReachOtherRunningWorkstations()
    {
        KV_DB_ENGINE(env);
        auto main = env.openMain();
        QVERIFY2(main->lastError.isEmpty(), qPrintable(main->lastError));
        // "PC_1" would match "PCX1" with LIKE; names are compared exactly.
        const QStringList names = { QStringLiteral("PC_1"), QStringLiteral("PCX1"), QStringLiteral("Büro 'Nord'"),
                                    QStringLiteral("alt") };
        std::vector<std::unique_ptr<Dbfunc>> ws;
        for (const QString &name : names) {
            // The size is read before the push, so the connections are called ws0 to ws3, in the
            // order of names.
            ws.push_back(env.open(QStringLiteral("ws%1").arg(ws.size())));
            ws.back()->setWorkstationName(name);
            QCOMPARE(ws.back()->workstationName(), name);
            ws.back()->touchWorkstation();
        }
        // Five touches for four names: the count of 4 further down shows that this one added no
        // row.
        ws[0]->touchWorkstation(); // a second heartbeat updates the row
        // The last one polled 61 seconds ago by the server's clock.
        if (main->isMySql)
            QVERIFY(main->execSql(QStringLiteral("UPDATE clients SET lastupdate = DATE_FORMAT(NOW() - INTERVAL 61 SECOND, "
                                                 "'%Y-%m-%d %H:%i:%s') WHERE pcname = 'alt'")));

        // Expected at ws[1] and ws[2] only: ws[0] is the sender, and ws[3] counts as gone with its
        // lastupdate 61 seconds old.
        ws[0]->notifyWorkstations(QStringLiteral("mainmarker:4711:103"));
        // Sent from the name with quotes and an umlaut, and with quotes in the text, so both must
        // pass through the SQL unchanged.
        ws[2]->notifyWorkstations(QStringLiteral("convmarker:88:0 'x'"));

        if (!main->isMySql) {
            QCOMPARE(count(*main, QStringLiteral("SELECT COUNT(*) FROM clients")), 0);
            QCOMPARE(count(*main, QStringLiteral("SELECT COUNT(*) FROM clients_info")), 0);
            QVERIFY(ws[1]->workstationMessages().isEmpty());
            return;
        }
        QCOMPARE(count(*main, QStringLiteral("SELECT COUNT(*) FROM clients")), 4);
        // The backdated "alt" is at least 61 seconds old and falls outside 0 to 5, which leaves
        // three of the four rows.
        QCOMPARE(count(*main, QStringLiteral("SELECT COUNT(*) FROM clients WHERE TIMESTAMPDIFF(SECOND, "
                                             "STR_TO_DATE(lastupdate, '%Y-%m-%d %H:%i:%s'), NOW()) BETWEEN 0 AND 5")),
                 3);
        // Keeps the order of the rows, so the comparisons below also check that messages arrive in
        // the order they were sent.
        const auto actions = [](const DbRows &rows) {
            QStringList list;
            for (const DbRow &row : rows)
                list << row.value(QStringLiteral("action")).toString();
            return list;
        };
        QCOMPARE(actions(ws[0]->workstationMessages()), QStringList{ QStringLiteral("convmarker:88:0 'x'") });
        QCOMPARE(actions(ws[1]->workstationMessages()),
                 (QStringList{ QStringLiteral("mainmarker:4711:103"), QStringLiteral("convmarker:88:0 'x'") }));
        QCOMPARE(actions(ws[2]->workstationMessages()), QStringList{ QStringLiteral("mainmarker:4711:103") });
        QVERIFY(ws[3]->workstationMessages().isEmpty());

        // The addressee removes what it applied; at start it drops the rest.
        const DbRows mine = ws[1]->workstationMessages();
        // The first row is the mainmarker message, as compared above; deleting it by id must leave
        // the convmarker one.
        QVERIFY(ws[1]->deleteWorkstationMessage(mine.first().value(QStringLiteral("id")).toInt()));
        QCOMPARE(actions(ws[1]->workstationMessages()), QStringList{ QStringLiteral("convmarker:88:0 'x'") });
        ws[2]->clearWorkstationMessages();
        QVERIFY(ws[2]->workstationMessages().isEmpty());
        // ws[2] cleared its own messages only; the one still waiting for ws[1] has to survive
        // that.
        QCOMPARE(ws[1]->workstationMessages().size(), 1);
    }

    // The heartbeat's own thread goes on while the thread that started it
    // does not come back (a window busy for over a minute): the others see
    // this workstation running. Stopped, it writes no more.
    void heartbeatGoesOnWhileTheStarterIsBusy()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto main = env.openMain();
        QVERIFY(main->isMySql);
        auto other = env.open(QStringLiteral("other"));
        other->setWorkstationName(QStringLiteral("lager"));
        // QVERIFY in a lambda returns from the lambda alone: a failed update is recorded, but the
        // test runs on.
        const auto backdate = [&] {
            QVERIFY(main->execSql(QStringLiteral("UPDATE clients SET lastupdate = DATE_FORMAT(NOW() - INTERVAL 5 MINUTE, "
                                                 "'%Y-%m-%d %H:%i:%s') WHERE pcname = 'buero-1'")));
        };
        bool known = false;
        WorkstationHeartbeat heartbeat(QStringLiteral("buero-1"), 100);
        heartbeat.start();
        // The first beat must have written the row before it is backdated, or the UPDATE would
        // find nothing to change.
        QTRY_VERIFY(heartbeat.beats() >= 1);
        backdate();
        // This thread handles no event meanwhile.
        QThread::msleep(800);
        // The row was set back five minutes, so the name can be listed only if a beat renewed it
        // during the sleep.
        QCOMPARE(ActiveWorkstations::others(*other, &known), QStringList{ QStringLiteral("buero-1") });
        QVERIFY(known);

        heartbeat.stop();
        QVERIFY(!heartbeat.running());
        // Read after the stop, so that no late beat can raise the number between here and the
        // comparison.
        const int beats = heartbeat.beats();
        // Without this the last beat before the stop would still be fresh and the workstation
        // would be listed.
        backdate();
        QThread::msleep(400);
        QCOMPARE(heartbeat.beats(), beats);
        QVERIFY(ActiveWorkstations::others(*other, &known).isEmpty());
        // Taken up again.
        heartbeat.start();
        // Polls until a new beat has renewed the row backdated above.
        QTRY_COMPARE(ActiveWorkstations::others(*other, &known), QStringList{ QStringLiteral("buero-1") });
    }

    void removedItemNews_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("history");
        QTest::addColumn<int>("relayed");
        QTest::addColumn<bool>("many");   // three ads through the form for many
        QTest::newRow("sqlite") << QStringLiteral("sqlite") << false << 0 << 0 << false;
        // With sync on, the news goes into itemshistory but nothing into clienttoserver; with it
        // off, each history row is relayed once, so three ads give 3 and 3.
        QTest::newRow("mysql-sync") << QStringLiteral("mysql") << true << 1 << 0 << false;
        QTest::newRow("mysql-other") << QStringLiteral("mysql") << false << 1 << 1 << false;
        QTest::newRow("sqlite, many") << QStringLiteral("sqlite") << false << 0 << 0 << true;
        QTest::newRow("mysql-sync, many") << QStringLiteral("mysql") << true << 3 << 0 << true;
        QTest::newRow("mysql-other, many") << QStringLiteral("mysql") << false << 3 << 3 << true;
    }
    void removedItemNews()
    {
        QFETCH(bool, sync);
        QFETCH(int, history);
        QFETCH(int, relayed);
        QFETCH(bool, many);
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        if (env.isMySql())
            AppFlags::setSyncWorkstation(sync);
        if (many)
            db->addRemovedItemsNews(-9, { QStringLiteral("4711"), QStringLiteral("4712"), QStringLiteral("4713") });
        else
            db->addRemovedItemNews(-9, QStringLiteral("4711"));
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM itemshistory")), history);
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM clienttoserver")), relayed);
        // SQLite rows end here: there is no row for first() to return.
        if (!history)
            return;
        const DbRow row = db->selectRows(QStringLiteral("SELECT * FROM itemshistory ORDER BY id")).first();
        // The ad's number 4711 appears only in this text; the itemid column holds 0.
        QVERIFY(row.value(QStringLiteral("textinfo")).toString().endsWith(QLatin1String("(-9,4711)")));
        QCOMPARE(row.value(QStringLiteral("title")).toString(), QStringLiteral("Gelöscht"));
        QCOMPARE(row.value(QStringLiteral("infotype")).toString(), QStringLiteral("removeitem"));
        QCOMPARE(row.value(QStringLiteral("itemid")).toString(), QStringLiteral("0"));
        QCOMPARE(row.value(QStringLiteral("price")).toInt(), 0);
        // Both id lists are sorted, so equal strings mean that every history row was relayed
        // exactly once.
        if (relayed)
            QCOMPARE(db->selectValue(QStringLiteral("SELECT GROUP_CONCAT(newsid ORDER BY newsid) FROM clienttoserver")),
                     db->selectValue(QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM itemshistory")));
        // Ordering by id shows that the three ads were written in the order of the list passed in.
        if (many)
            QCOMPARE(db->selectValue(QStringLiteral("SELECT GROUP_CONCAT(textinfo ORDER BY id) FROM itemshistory")),
                     QStringLiteral("Anzeige wurde zur Neueinlesung gelöscht (-9,4711),Anzeige wurde zur Neueinlesung "
                                    "gelöscht (-9,4712),Anzeige wurde zur Neueinlesung gelöscht (-9,4713)"));
    }
};

QTEST_GUILESS_MAIN(TestWorkstations)
#include "tst_workstations.moc"
