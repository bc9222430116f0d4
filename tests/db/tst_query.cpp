/*
 * Exercises the query helpers of Dbfunc against real databases and its two static text functions
 * without one. A typical test takes a handle from env, creates table t where it needs one, sends
 * statements through the helpers and reads the effect back through other helpers. Return values
 * and lastError are checked side by side, because several helpers report a failure only through a
 * special value. Connections are registered process-wide by name, so the order in which handles
 * are opened, taken over and removed matters. The lock and thread tests add a second thread with a
 * connection of its own.
 */
#include "DbTestEngine.h"

#include "db/Dbfunc.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <thread>

// Qt Test runs the private slots as tests and calls a slot named like a test plus "_data" first to
// fill its table of rows. createTable stands in the plain private section, so it is not run as a
// test.
class TestQuery : public QObject
{
    Q_OBJECT

private:
    static void createTable(Dbfunc &db)
    {
        // Four-byte characters, such as the emoji in escapingRoundTrip, need utf8mb4 on MySQL.
        // SQLite has no such table option and gets an empty suffix.
        const QString options = db.isMySql ? QStringLiteral(" DEFAULT CHARSET=utf8mb4") : QString();
        // The engines spell the counter differently, and SQLite accepts AUTOINCREMENT only on an
        // INTEGER PRIMARY KEY column.
        const QString key = db.isMySql ? QStringLiteral("id INTEGER PRIMARY KEY AUTO_INCREMENT")
                                       : QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT");
        // Both times are kept as text, so comparing them as dates needs a conversion in the
        // statement. A VARCHAR, unlike TEXT, can also carry the unique index of
        // insertRecordsInOrder on MySQL without a prefix length.
        QVERIFY2(db.execSql(QStringLiteral("CREATE TABLE t (%1, v TEXT, starttime VARCHAR(20), indate VARCHAR(20))%2")
                                .arg(key, options)),
                 qPrintable(db.lastError));
    }

private slots:
    void connectionPerThread_data() { DbTestEngine::addRows(); }
    void connectionPerThread()
    {
        KV_DB_ENGINE(env);
        auto first = env.open(QStringLiteral("worker"));
        QVERIFY2(first->isOpen(), qPrintable(first->lastError));
        // The part after "worker_" is what keeps threads apart; the comparison with otherName
        // below relies on it.
        QVERIFY(first->connectionName.startsWith(QLatin1String("worker_")));
        QCOMPARE(first->selectValue(QStringLiteral("SELECT 7")), QStringLiteral("7"));

        // Same base name on the same thread takes the connection over.
        auto second = env.open(QStringLiteral("worker"));
        QCOMPARE(second->connectionName, first->connectionName);
        QCOMPARE(second->selectValue(QStringLiteral("SELECT 8")), QStringLiteral("8"));
        // The older handle remains a usable object without a connection: its query gives a null
        // text and does not reach the connection that second now owns.
        QVERIFY(first->selectValue(QStringLiteral("SELECT 9")).isNull());

        // Same base name on another thread: its own working connection.
        QString otherName;
        QString otherValue;
        // The handle is created inside the thread because Qt allows a connection to be used only
        // in the thread that opened it. The results go into strings and are compared later on the
        // test's own thread, since a failing QCOMPARE would only leave the lambda.
        std::thread other([&]() {
            Dbfunc db(QStringLiteral("worker"));
            otherName = db.connectionName;
            otherValue = db.selectValue(QStringLiteral("SELECT 10"));
        });
        // The thread writes both strings without a lock, so they may be read only after the join.
        other.join();
        QVERIFY(otherName != second->connectionName);
        QCOMPARE(otherValue, QStringLiteral("10"));
        // The other thread has opened and destroyed a handle of the same base name by now, and
        // this connection must not have suffered from it.
        QCOMPARE(second->selectValue(QStringLiteral("SELECT 11")), QStringLiteral("11"));
    }

    void escapingRoundTrip_data() { DbTestEngine::addRows(); }
    void escapingRoundTrip()
    {
        KV_DB_ENGINE(env);
        auto db = env.open();
        createTable(*db);
        // Each value breaks a different kind of careless quoting: a backslash before a quote, lone
        // and doubled quotes and backslashes, the LIKE wildcards % and _, and characters of two to
        // four bytes. The last one is a backslash followed by a letter, not a line break or tab,
        // and must not turn into one.
        const QStringList values = {
            QStringLiteral("x\\' OR 1=1 -- "), QStringLiteral("\\"), QStringLiteral("a\\\\b"), QStringLiteral("'"),
            QStringLiteral("it''s"), QStringLiteral("100%"), QStringLiteral("a_b"),
            QStringLiteral("äöü €"), QString::fromUtf8("\xF0\x9F\x98\x80 smile"), QStringLiteral("\\n\\t"),
        };
        // Through every helper's bound form the text is stored and found
        // again unchanged.
        for (const QString &value : values) {
            // One pass goes from an empty table to one row, then two rows with execInsert, then
            // both rows changed to the doubled value, then none. The next value relies on that
            // empty table for its counts of 1 and 2.
            QVERIFY2(db->execSql(QStringLiteral("INSERT INTO t (v) VALUES (?)"), { value }), qPrintable(db->lastError));
            const QString where = QStringLiteral("FROM t WHERE v = ?");
            QCOMPARE(db->countRows(QStringLiteral("SELECT id ") + where, { value }), 1);
            QCOMPARE(db->selectValue(QStringLiteral("SELECT v ") + where, { value }), value);
            const DbRows rows = db->selectRows(QStringLiteral("SELECT v ") + where, { value });
            // A failing QCOMPARE leaves the test, so first() below is never called on an empty
            // list.
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().value(QStringLiteral("v")).toString(), value);
            QVERIFY(db->execInsert(QStringLiteral("INSERT INTO t (v) VALUES (?)"), { value }) > 0);
            QCOMPARE(db->countRows(QStringLiteral("SELECT id ") + where, { value }), 2);
            // The map supplies the new column values and the list fills the placeholder of the
            // condition. For the value ' both rows become '', so a search for the doubled text
            // finds 2.
            QVERIFY(db->updateRecord({ { QStringLiteral("v"), value + value } }, QStringLiteral("t"),
                                     QStringLiteral("v = ?"), { value }));
            QCOMPARE(db->countRows(QStringLiteral("SELECT id ") + where, { value + value }), 2);
            QVERIFY(db->execSql(QStringLiteral("DELETE ") + where, { value + value }));
            QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM t")), 0);
        }
    }

    void resultShapes_data() { DbTestEngine::addRows(); }
    void resultShapes()
    {
        KV_DB_ENGINE(env);
        auto db = env.open();
        createTable(*db);

        // Two columns of one name: the later one wins.
        const DbRows rows = db->selectRows(QStringLiteral("SELECT 1 AS a, 2 AS a"));
        // A row is keyed by column name, so two columns called a share one entry and the 2
        // replaces the 1.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().size(), 1);
        QCOMPARE(rows.first().value(QStringLiteral("a")).toInt(), 2);

        // No row and a failure both give a null text; the failure keeps its text.
        QVERIFY(db->selectValue(QStringLiteral("SELECT v FROM t WHERE id=-1")).isNull());
        // Since the result looks the same as for no row, a caller that must tell the two apart has
        // to look at lastError.
        QVERIFY(db->selectValue(QStringLiteral("SELECT v FROM missing_table")).isNull());
        QVERIFY(!db->lastError.isEmpty());

        // Other failures come back at once, without the lock wait.
        QElapsedTimer timer;
        timer.start();
        // Each helper has its own failure value: false from execSql, 0 from execInsert, an empty
        // list from selectRows and -1 from countRows. The four calls share one limit of 1000 ms.
        QVERIFY(!db->execSql(QStringLiteral("SELEKT broken")));
        QCOMPARE(db->execInsert(QStringLiteral("INSERT INTO missing_table (a) VALUES (1)")), 0);
        QVERIFY(db->selectRows(QStringLiteral("SELECT * FROM missing_table")).isEmpty());
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM missing_table")), -1);   // unknown, not "none"
        QVERIFY(timer.elapsed() < 1000);

        // selectRows empties the last error text, execSql keeps an older one.
        QVERIFY(db->execSql(QStringLiteral("DELETE FROM t")));
        // The text left here comes from the failures above, although the DELETE succeeded. After
        // execSql the return value is what tells success, not an empty lastError.
        QVERIFY(!db->lastError.isEmpty());
        db->selectRows(QStringLiteral("SELECT id FROM t"));
        QVERIFY(db->lastError.isEmpty());

        // A null value is bound as an empty text, not as NULL.
        const int id = db->insertRecord({ { QStringLiteral("v"), QVariant() } }, QStringLiteral("t"));
        QVERIFY(id > 0);
        // The condition is met by an empty text alone; a stored NULL would give a count of 0.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM t WHERE v IS NOT NULL AND v = ''")), 1);
        // The DELETE above emptied t and the refused statements added nothing, so the single row
        // is the one just inserted.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM t")), 1);
    }

    // Many records through one statement: the ids in order and the values
    // bound as insertRecord binds them; a record of other columns and one
    // the engine refuses go their own way without stopping the rest.
    void insertRecordsInOrder_data() { DbTestEngine::addRows(); }
    void insertRecordsInOrder()
    {
        KV_DB_ENGINE(env);
        auto db = env.open();
        createTable(*db);
        // This index is what makes the engine refuse the fourth record, whose starttime "1"
        // repeats that of the first.
        QVERIFY2(db->execSql(QStringLiteral("CREATE UNIQUE INDEX t_start ON t (starttime)")), qPrintable(db->lastError));
        const auto record = [](const QVariant &v, const QString &start) {
            QVariantMap r{ { QStringLiteral("v"), v } };
            // An empty start leaves the column out of the map altogether. That gives the third
            // record a different set of columns, and its NULL starttime does not collide in the
            // unique index.
            if (!start.isEmpty())
                r.insert(QStringLiteral("starttime"), start);
            return r;
        };
        const QList<QVariantMap> records{ record(QStringLiteral("eins"), QStringLiteral("1")),
                                          record(QStringLiteral("it's \\ zwei"), QStringLiteral("2")),
                                          record(QStringLiteral("drei"), QString()),
                                          record(QStringLiteral("doppelt"), QStringLiteral("1")),
                                          record(QVariant(), QStringLiteral("5")) };
        const QList<int> ids = db->insertRecords(records, QStringLiteral("t"));
        // The list has one entry per record, refused ones included, so ids.at(i) belongs to
        // records.at(i). Leaving out failures would shift the later ids.
        QCOMPARE(ids.size(), 5);
        QCOMPARE(ids.at(3), 0);
        // Only a rising order is asked for, not consecutive numbers, because an engine may use up
        // a number for the refused row.
        QVERIFY(ids.at(0) > 0 && ids.at(1) > ids.at(0) && ids.at(2) > ids.at(1) && ids.at(4) > ids.at(2));
        // The fourth entry is a filler that the loop skips, as that record has no row. The fifth
        // is the empty text that a null value is stored as.
        const QStringList expected{ QStringLiteral("eins"), QStringLiteral("it's \\ zwei"), QStringLiteral("drei"),
                                    QString(), QString(QLatin1String("")) };
        for (int i : { 0, 1, 2, 4 }) {
            const DbRows rows = db->selectRows(QStringLiteral("SELECT v FROM t WHERE id = ?"), { ids.at(i) });
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().value(QStringLiteral("v")).toString(), expected.at(i));
        }
        // QString compares a null and an empty text as equal, so the loop cannot tell '' from NULL
        // for the fifth record. The database is asked instead.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM t WHERE v = '' AND v IS NOT NULL")), 1);
        // Five records less the refused one leave four rows.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM t")), 4);
        QVERIFY(db->insertRecords({}, QStringLiteral("t")).isEmpty());
    }

    void dialectRewrite_data()
    {
        QTest::addColumn<QString>("statement");
        // Decides whether rewriteDatetime is given the list of columns that keep their time of
        // day, or an empty list.
        QTest::addColumn<bool>("selectRowsForm");
        QTest::addColumn<QString>("expected");
        const QString both = QStringLiteral("SELECT * FROM t WHERE datetime(starttime) < datetime(indate)");
        // starttime is on that list and gets the format with hours, minutes and seconds; indate is
        // not and gets the date alone. With the empty list in the next row, both get the date
        // alone.
        QTest::newRow("selectRows") << both << true
            << QStringLiteral("SELECT * FROM t WHERE STR_TO_DATE(starttime, '%Y-%m-%d %H:%i:%s') < STR_TO_DATE(indate, '%Y-%m-%d')");
        QTest::newRow("date form") << both << false
            << QStringLiteral("SELECT * FROM t WHERE STR_TO_DATE(starttime, '%Y-%m-%d') < STR_TO_DATE(indate, '%Y-%m-%d')");
        // Two occurrences in one statement must both be replaced, not just the first.
        QTest::newRow("planning, repeated") << QStringLiteral("datetime(planning) = datetime(planning)") << true
            << QStringLiteral("STR_TO_DATE(planning, '%Y-%m-%d %H:%i:%s') = STR_TO_DATE(planning, '%Y-%m-%d %H:%i:%s')");
        // Without a closing bracket there is no complete call to replace, so the text must come
        // back unchanged.
        QTest::newRow("no closing bracket") << QStringLiteral("SELECT datetime(x") << true << QStringLiteral("SELECT datetime(x");
        QTest::newRow("case-sensitive") << QStringLiteral("SELECT DATETIME(x)") << true << QStringLiteral("SELECT DATETIME(x)");
    }
    void dialectRewrite()
    {
        QFETCH(QString, statement);
        QFETCH(bool, selectRowsForm);
        QFETCH(QString, expected);
        // The function is static and works on text alone, so this test needs no engine and opens
        // no connection.
        const QStringList full = selectRowsForm ? QStringList{ QStringLiteral("starttime"), QStringLiteral("planning") }
                                                : QStringList();
        QCOMPARE(Dbfunc::rewriteDatetime(statement, full), expected);
    }

    void datetimeStatementsRunOnBothEngines_data() { DbTestEngine::addRows(); }
    void datetimeStatementsRunOnBothEngines()
    {
        KV_DB_ENGINE(env);
        auto db = env.open();
        createTable(*db);
        // Row a starts a month before its indate and row b a month after. With gaps this wide, the
        // outcome is the same whether the time of day is kept or dropped.
        QVERIFY(db->execSql(QStringLiteral(
            "INSERT INTO t (v, starttime, indate) VALUES ('a', '2023-05-01 10:00:00', '2023-06-01 00:00:00')")));
        QVERIFY(db->execSql(QStringLiteral(
            "INSERT INTO t (v, starttime, indate) VALUES ('b', '2023-07-01 10:00:00', '2023-06-01 00:00:00')")));
        // datetime() is SQLite's function. The same text goes through selectRows, countRows and
        // selectValue, so each of them has to make it run on MySQL as well.
        const QString where = QStringLiteral(" FROM t WHERE datetime(starttime) < datetime(indate)");
        const DbRows rows = db->selectRows(QStringLiteral("SELECT v") + where);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(QStringLiteral("v")).toString(), QStringLiteral("a"));
        QCOMPARE(db->countRows(QStringLiteral("SELECT v") + where), 1);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT v") + where), QStringLiteral("a"));
    }

    void reconnectAfterServerDroppedConnection()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto db = env.open();
        createTable(*db);
        // The server numbers its sessions, so this value serves both as the target of KILL and as
        // the proof of a new session later.
        const QString connectionId = db->selectValue(QStringLiteral("SELECT CONNECTION_ID()"));
        QVERIFY(!connectionId.isEmpty());
        {
            // A base name of its own keeps this handle from taking over the connection it is about
            // to end.
            Dbfunc killer(QStringLiteral("killer"));
            QVERIFY(killer.execSql(QStringLiteral("KILL ") + connectionId));
        }
        // Dropped while idle: a change after a quiet spell finds the session
        // gone before it is sent (the answer of a change that was sent is
        // never waited for twice, see tst_outage).
        QThread::msleep(1100);
        // Each helper recovers; the new session again treats "\" literally.
        QVERIFY2(db->execSql(QStringLiteral("INSERT INTO t (v) VALUES ('a\\'' b')")), qPrintable(db->lastError));
        // Another number shows that the statement ran in a new session and not in a surviving old
        // one.
        QVERIFY(db->selectValue(QStringLiteral("SELECT CONNECTION_ID()")) != connectionId);
        // With a literal backslash, 'a\'' b' reads as a, backslash, a doubled quote for one quote,
        // then a space and b. If the backslash escaped the quote, the next quote would end the
        // text and the statement would be a syntax error.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT v FROM t")), QStringLiteral("a\\' b"));
        // The character set belongs to the session too, so it has to be set again after a
        // reconnect.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT @@SESSION.character_set_client")), QStringLiteral("utf8mb4"));
    }

    void lockWaitOnSqlite()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.open();
        createTable(*db);
        const QString file = env.dataDir() + Dbfunc::databaseFileName();
        // The holder takes the lock at about 0 ms and gives it back at about 1500 ms. The INSERT
        // starts at about 200 ms, so execSql has to wait out some 1300 ms. The file name is copied
        // into the lambda.
        std::thread holder([file]() {
            {
                // The inner block ends the lives of other and q before removeDatabase, which Qt
                // requires to be called with no handle or query left on that connection.
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
                other.setDatabaseName(file);
                other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
                other.open();
                QSqlQuery q(other);
                // An exclusive transaction keeps other connections from writing until the COMMIT.
                q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                QThread::msleep(1500);
                q.exec(QStringLiteral("COMMIT"));
                other.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        });
        QThread::msleep(200);
        // The result is only stored here. A QVERIFY that failed before the join would leave the
        // test with a running std::thread, whose destructor ends the whole program.
        const bool ok = db->execSql(QStringLiteral("INSERT INTO t (v) VALUES ('after the lock')"));
        holder.join();
        QVERIFY2(ok, qPrintable(db->lastError));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM t")), 1);
    }

    void removeAllConnections_data() { DbTestEngine::addRows(); }
    void removeAllConnections()
    {
        KV_DB_ENGINE(env);
        auto db = env.open();
        QVERIFY(db->isOpen());
        Dbfunc::removeAllConnections();
        // Qt's own list of names is checked, so a connection left over under whatever name would
        // be noticed.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        // The handle outlives its connection and answers with a null text instead of opening a new
        // one.
        QVERIFY(db->selectValue(QStringLiteral("SELECT 1")).isNull());
    }

    void failedStatementLogsNoSecrets_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        // The doubled quote belongs to the value, so abc''d has to vanish as one piece; stopping
        // at the first quote would leave part of it in the log. The unquoted 3 stays readable.
        QTest::newRow("update token") << QStringLiteral("UPDATE accounts SET token='abc''d' WHERE id=3")
                                      << QStringLiteral("UPDATE accounts SET token='***' WHERE id=3");
        // Here the harmless name is masked as well: once a statement is treated as sensitive, its
        // quoted values are replaced without working out which column each belongs to.
        QTest::newRow("insert password")
            << QStringLiteral("INSERT INTO extapis (name, password) VALUES ('shop', 's3cret')")
            << QStringLiteral("INSERT INTO extapis (name, password) VALUES ('***', '***')");
        QTest::newRow("harmless") << QStringLiteral("SELECT * FROM items WHERE title='x'")
                                  << QStringLiteral("SELECT * FROM items WHERE title='x'");
    }
    void failedStatementLogsNoSecrets()
    {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        QCOMPARE(Dbfunc::loggableStatement(statement), expected);
    }

    void showErrorsOnlyWithNotices()
    {
        QStringList shown;
        // The sink is static and keeps a reference to the local list, which is why the last line
        // of the test takes it away again.
        Dbfunc::setMessageSink([&](int, const QString &text) { shown << text; });
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.open();
        db->showErrors();
        QVERIFY(shown.isEmpty());
        db->notices << QStringLiteral("eins") << QStringLiteral("zwei");
        db->showErrors();
        // Both notices arrive as one message joined by a line break, not as two calls.
        QCOMPARE(shown, QStringList{ QStringLiteral("eins\nzwei") });
        // Showing the notices does not empty the list.
        QCOMPARE(db->notices.size(), 2);
        Dbfunc::setMessageSink({});
    }
};

QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
