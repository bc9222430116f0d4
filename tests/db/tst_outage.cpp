#include "AnswerDropRelay.h"
#include "DbTestEngine.h"
#include "PrivateMariaDb.h"
#include "SessionRelay.h"
#include "TestDataDir.h"

#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ServerSession.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>
#include <thread>

// MySQL mode through a server outage: a session killed inside a transaction,
// a server stopped and started again, a server that hangs.
class TestOutage : public QObject
{
    Q_OBJECT

private:
    QStringList posted;

    // The start-up connection with the schema on a fresh database of the
    // private server; options replace the client options when given.
    std::unique_ptr<Dbfunc> openOnPrivate(PrivateMariaDb &server, TestDataDir &dir, const QString &options = QString())
    {
        DbTestEngine::ensureCipherKeys();
        const MySqlSettings settings = server.newDatabase();
        if (!settings.write(dir.filePath(QStringLiteral("mysql.setup"))))
            return nullptr;
        auto db = std::make_unique<Dbfunc>(dir.path(), nullptr);
        if (!options.isEmpty()) {
            qApp->setProperty("mysqlconnectoptions", options);
            db->database.close();
            db->database.setConnectOptions(options);
            if (!db->database.open())
                return nullptr;
        }
        return db->lastError.isEmpty() ? std::move(db) : nullptr;
    }

    // Runs the posted notices; true once one containing text arrived.
    bool noticeArrived(const QString &text)
    {
        QCoreApplication::processEvents();
        return std::any_of(posted.cbegin(), posted.cend(), [&](const QString &p) { return p.contains(text); });
    }

    // Asks until the server answers again (the back-off between reopens
    // lets a few attempts fail at once); bounded.
    static bool answersWithin(Dbfunc &db, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            if (db.selectValue(QStringLiteral("SELECT 1")) == QLatin1String("1"))
                return true;
            QThread::msleep(200);
        }
        return false;
    }

    // A root connection straight to a private server's port.
    static QSqlDatabase rootOn(int port, const QString &name, const QString &database = QString())
    {
        QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                       : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port);
        db.setUserName(QStringLiteral("root"));
        db.setDatabaseName(database);
        db.open();
        return db;
    }
    static QString valueOn(QSqlDatabase &db, const QString &statement)
    {
        QSqlQuery q(db);
        return q.exec(statement) && q.next() ? q.value(0).toString() : QString();
    }
    // The id the next session on the port gets (this look uses one up).
    static qint64 nextSessionId(int port)
    {
        qint64 id = 0;
        {
            QSqlDatabase db = rootOn(port, QStringLiteral("outage_probe"));
            id = valueOn(db, QStringLiteral("SELECT CONNECTION_ID()")).toLongLong() + 1;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("outage_probe"));
        return id;
    }

private slots:
    void init()
    {
        posted.clear();
        Dbfunc::setMessageSink([this](int, const QString &text) { posted << text; });
    }
    void cleanup()
    {
        // A failed test may leave the private server stopped or paused.
        QString error;
        if (PrivateMariaDb *server = PrivateMariaDb::shared(&error)) {
            server->resume();
            server->start();
        }
        QCoreApplication::processEvents();
        Dbfunc::setMessageSink({});
        Dbfunc::removeAllConnections();
        MySqlSettings::clearApplicationProperties();
    }

    // A session killed in the middle of a transaction takes the whole
    // transaction with it: the rest never runs on a new session in
    // autocommit, the commit fails, and the next use reconnects.
    void killedSessionFailsTheWholeTransaction()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto db = env.open();
        QVERIFY2(db->execSql(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT) ENGINE=InnoDB")),
                 qPrintable(db->lastError));
        const QString session = db->selectValue(QStringLiteral("SELECT CONNECTION_ID()"));
        {
            FolderTransaction transaction(db.get());
            QVERIFY(transaction.isOpen());
            QVERIFY(db->execSql(QStringLiteral("INSERT INTO t VALUES (1, 'a')")));
            {
                Dbfunc killer(QStringLiteral("killer"));
                QVERIFY(killer.execSql(QStringLiteral("KILL ") + session));
            }
            QVERIFY(!db->execSql(QStringLiteral("INSERT INTO t VALUES (2, 'b')")));
            QVERIFY(db->selectValue(QStringLiteral("SELECT count(*) FROM t")).isNull());
            QVERIFY(!transaction.commit());
            QVERIFY(!transaction.error().isEmpty());
        }
        // Between transactions the connection comes back by itself.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("0"));
        QVERIFY(db->selectValue(QStringLiteral("SELECT CONNECTION_ID()")) != session);
        FolderTransaction again(db.get());
        QVERIFY(again.isOpen());
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO t VALUES (3, 'c')")));
        QVERIFY(again.commit());
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("1"));
    }

    // A server that was away for longer than the reconnects of one call:
    // every later use tries again (after its back-off), a transaction
    // reopens the connection, the heartbeat resumes; the seller reads once
    // that the server is away and once that it is back.
    void connectionComesBackAfterOutage()
    {
        KV_REQUIRE_PRIVATE_MARIADB(server);
        TestDataDir dir;
        auto db = openOnPrivate(*server, dir);
        QVERIFY(db);
        db->setWorkstationName(QStringLiteral("platz-1"));
        db->touchWorkstation();
        const QString firstBeat = db->selectValue(QStringLiteral("SELECT lastupdate FROM clients WHERE pcname='platz-1'"));
        QVERIFY(!firstBeat.isEmpty());

        QVERIFY(server->stop());
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 5; ++i)
            QVERIFY(db->selectValue(QStringLiteral("SELECT 1")).isNull());
        QVERIFY(!FolderTransaction(db.get()).isOpen());
        QVERIFY2(clock.elapsed() < 15000, "a server that is away must not hold every call");
        QVERIFY(noticeArrived(QStringLiteral("ist nicht erreichbar")));
        QCOMPARE(posted.size(), 1);   // told once, not for every failed call

        QVERIFY(server->start());
        clock.restart();
        QVERIFY(answersWithin(*db, 40000));
        qInfo() << "answered again after" << clock.elapsed() << "ms";
        QVERIFY(noticeArrived(QStringLiteral("steht wieder")));
        QCOMPARE(posted.size(), 2);
        FolderTransaction transaction(db.get());
        QVERIFY2(transaction.isOpen(), qPrintable(transaction.error()));
        transaction.rollback();
        QThread::sleep(1);   // NOW() moves on
        db->touchWorkstation();
        QVERIFY(db->selectValue(QStringLiteral("SELECT lastupdate FROM clients WHERE pcname='platz-1'")) > firstBeat);
    }

    // A hung server (SIGSTOP: connections are taken, nothing answers): the
    // client's read time-out ends the call, and the connection comes back
    // once the server goes on. (Short time-outs here; the program's own are
    // MySqlSettings::timeoutOptions.)
    void hungServerTimesOut()
    {
        KV_REQUIRE_PRIVATE_MARIADB(server);
        TestDataDir dir;
        auto db = openOnPrivate(*server, dir,
                                QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=2;MYSQL_OPT_READ_TIMEOUT=2;MYSQL_OPT_WRITE_TIMEOUT=2"));
        QVERIFY(db);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT 1")), QStringLiteral("1"));
        server->pause();
        QElapsedTimer clock;
        clock.start();
        const QString value = db->selectValue(QStringLiteral("SELECT 1"));
        const qint64 waited = clock.elapsed();
        server->resume();
        qInfo() << "hung server: waited" << waited << "ms for" << value;
        QVERIFY(value.isNull());
        QVERIFY2(waited < 15000, qPrintable(QString::number(waited)));
        QVERIFY(answersWithin(*db, 20000));
    }

    // A start while the server hangs ends within the connect time-out with
    // the open error, instead of holding the splash until the server goes on.
    void startWhileServerHangs()
    {
        KV_REQUIRE_PRIVATE_MARIADB(server);
        DbTestEngine::ensureCipherKeys();
        TestDataDir dir;
        QVERIFY(server->newDatabase().write(dir.filePath(QStringLiteral("mysql.setup"))));
        server->pause();
        // Without a time-out the start would wait for the server: it goes on
        // after 30 s at the latest, so the test ends either way.
        const qint64 pid = server->processId();
        std::thread guard([pid]() {
            QThread::sleep(30);
            ::kill(pid_t(pid), SIGCONT);
        });
        QElapsedTimer clock;
        clock.start();
        QString error;
        {
            Dbfunc db(dir.path(), nullptr);
            error = db.lastError;
        }
        const qint64 waited = clock.elapsed();
        server->resume();
        guard.detach();
        QVERIFY2(error.startsWith(QLatin1String("Database open error, ")), qPrintable(error));
        QVERIFY2(waited < 15000, qPrintable(QString::number(waited)));
    }

    // A change whose answer was lost on the way back may have run: it is not
    // sent again (no second row, no second increment); the call fails and
    // says so, and the next call reopens the connection. A read whose answer
    // was lost is simply asked again.
    void lostAnswerIsNotSentAgain_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("quiet");
        QTest::newRow("execSql") << "execSql" << false;
        QTest::newRow("execSql with bound values") << "bound" << false;
        QTest::newRow("execSql increment") << "increment" << false;
        QTest::newRow("execSql after a quiet spell") << "execSql" << true;
        QTest::newRow("execInsert") << "execInsert" << false;
        QTest::newRow("insertRecord") << "insertRecord" << false;
        QTest::newRow("insertRecords") << "insertRecords" << false;
    }
    void lostAnswerIsNotSentAgain()
    {
        QFETCH(QString, call);
        QFETCH(bool, quiet);
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        AnswerDropRelay relay(env.mysqlSettings().port);
        QVERIFY(relay.port() > 0);
        MySqlSettings relayed = env.mysqlSettings();
        relayed.port = relay.port();
        relayed.publish();
        Dbfunc db(QStringLiteral("relayed"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError));
        QVERIFY2(db.execSql(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTO_INCREMENT, v TEXT, n INTEGER) "
                                           "ENGINE=InnoDB")),
                 qPrintable(db.lastError));
        QVERIFY(db.execSql(QStringLiteral("INSERT INTO t (v, n) VALUES ('start', 0)")));
        auto direct = env.open(QStringLiteral("direct"));

        if (quiet)
            QThread::msleep(1100);   // the change first checks the session
        relay.dropNextAnswer();
        bool ok = false;
        if (call == QLatin1String("execSql"))
            ok = db.execSql(QStringLiteral("INSERT INTO t (v, n) VALUES ('a', 0)"));
        else if (call == QLatin1String("bound"))
            ok = db.execSql(QStringLiteral("INSERT INTO t (v, n) VALUES (?, 0)"), { QStringLiteral("a") });
        else if (call == QLatin1String("increment"))
            ok = db.execSql(QStringLiteral("UPDATE t SET n = n + 1 WHERE v = 'start'"));
        else if (call == QLatin1String("execInsert"))
            ok = db.execInsert(QStringLiteral("INSERT INTO t (v, n) VALUES ('a', 0)")) > 0;
        else if (call == QLatin1String("insertRecord"))
            ok = db.insertRecord({ { QStringLiteral("v"), QStringLiteral("a") }, { QStringLiteral("n"), 0 } },
                                 QStringLiteral("t")) > 0;
        else
            ok = db.insertRecords({ { { QStringLiteral("v"), QStringLiteral("a") }, { QStringLiteral("n"), 0 } } },
                                  QStringLiteral("t"))
                     != QList<int>{ 0 };
        QCOMPARE(relay.dropped(), 1);
        QVERIFY(!ok);
        QVERIFY2(db.lastError.contains(QLatin1String("nicht noch einmal gesendet")), qPrintable(db.lastError));
        QVERIFY(DbErrorText::isConnectionLoss(db.lastErrorCode(), db.lastError));

        const QString ran = call == QLatin1String("increment") ? QStringLiteral("SELECT n FROM t WHERE v = 'start'")
                                                               : QStringLiteral("SELECT count(*) FROM t WHERE v = 'a'");
        QTRY_COMPARE(direct->selectValue(ran), QStringLiteral("1"));
        QTest::qWait(300);
        QCOMPARE(direct->selectValue(ran), QStringLiteral("1"));

        // The next call reopens the connection; a read is asked again.
        relay.dropNextAnswer();
        QCOMPARE(db.selectRows(QStringLiteral("SELECT v FROM t WHERE v = 'start'")).size(), 1);
        QCOMPARE(relay.dropped(), 2);
        QVERIFY(db.execSql(QStringLiteral("INSERT INTO t (v, n) VALUES ('b', 0)")));
        QCOMPARE(direct->selectValue(QStringLiteral("SELECT count(*) FROM t WHERE v = 'b'")), QStringLiteral("1"));
    }

    // Two servers started in the same second behind one address: this
    // workstation's session is lost on the first, its reopen lands on the
    // second, where another workstation's session has the lost one's id
    // and an open change. That session is not ended: the lost one is
    // known by its client address and port too.
    void lostSessionIsNotTakenForAnotherServers()
    {
        KV_REQUIRE_PRIVATE_MARIADB(first);
        QString error;
        std::unique_ptr<PrivateMariaDb> second = PrivateMariaDb::another(&error);
        QVERIFY2(second, qPrintable(error));
        QVERIFY(first->stop());
        QVERIFY(first->launch() && second->launch());
        QVERIFY(first->waitUntilAnswering() && second->waitUntilAnswering());
        const QString started = QStringLiteral("SELECT UNIX_TIMESTAMP() - VARIABLE_VALUE FROM "
                                               "information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'UPTIME'");
        for (PrivateMariaDb *server : { first, second.get() }) {
            QSqlDatabase root = rootOn(server->port(), QStringLiteral("outage_root"));
            QVERIFY(root.isOpen());
            QSqlQuery q(root);
            QVERIFY(q.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS kv_twin")));
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS kv_twin.t (id INT PRIMARY KEY, v INT)")));
            QVERIFY(q.exec(QStringLiteral("REPLACE INTO kv_twin.t VALUES (1, 1), (2, 1)")));
            root.close();
        }
        {
            QSqlDatabase one = rootOn(first->port(), QStringLiteral("outage_root"));
            const qint64 a = valueOn(one, started).toLongLong();
            one.close();
            QSqlDatabase two = rootOn(second->port(), QStringLiteral("outage_root"));
            const qint64 b = valueOn(two, started).toLongLong();
            two.close();
            QVERIFY2(qAbs(a - b) <= 1, qPrintable(QStringLiteral("%1 / %2").arg(a).arg(b)));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("outage_root"));

        // The next session ids of both servers brought level.
        qint64 one = nextSessionId(first->port());
        qint64 two = nextSessionId(second->port());
        for (int i = 0; i < 200 && one != two; ++i) {
            if (one < two)
                one = nextSessionId(first->port());
            else
                two = nextSessionId(second->port());
        }
        QCOMPARE(one, two);

        SessionRelay relay(first->port());
        MySqlSettings settings;
        settings.hostName = QStringLiteral("127.0.0.1");
        settings.port = relay.port();
        settings.userName = QStringLiteral("root");
        settings.databaseName = QStringLiteral("kv_twin");
        settings.active = true;
        settings.publish();
        Dbfunc a(QStringLiteral("workstation_a"));
        QVERIFY2(a.isOpen(), qPrintable(a.lastError));
        const QString lostId = a.selectValue(QStringLiteral("SELECT CONNECTION_ID()"));

        QSqlDatabase b = rootOn(second->port(), QStringLiteral("workstation_b"), QStringLiteral("kv_twin"));
        QVERIFY(b.isOpen());
        QCOMPARE(valueOn(b, QStringLiteral("SELECT CONNECTION_ID()")), lostId);
        QSqlQuery change(b);
        QVERIFY(change.exec(QStringLiteral("START TRANSACTION")));
        QVERIFY(change.exec(QStringLiteral("UPDATE t SET v = 2 WHERE id = 1")));

        relay.cutClients();
        relay.setTarget(second->port());
        QThread::msleep(1100);   // quiet long enough for the check before a change
        QVERIFY2(a.execSql(QStringLiteral("UPDATE t SET v = 3 WHERE id = 2")), qPrintable(a.lastError));

        // Workstation B's session and its change live on.
        QVERIFY2(change.exec(QStringLiteral("COMMIT")), qPrintable(change.lastError().text()));
        QCOMPARE(valueOn(b, QStringLiteral("SELECT v FROM t WHERE id = 1")), QStringLiteral("2"));
        b.close();
        QSqlDatabase::removeDatabase(QStringLiteral("workstation_b"));
    }

    // A lost session is ended only when every term that tells it apart
    // matches: the server (its start, @@server_id, @@hostname), the id,
    // the client address and port, and the lock it holds. Another
    // workstation's session B stands in the place of the lost one; the
    // lost one as it would read on another server, another client or a
    // session that is not ours differs from B in one term: B lives on.
    void lostSessionIsKnownByEveryTerm_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("ended");
        QTest::newRow("every term matches") << "" << true;
        for (const char *term : { "server id", "server host", "server start", "client", "lock" })
            QTest::newRow(term) << QString::fromLatin1(term) << false;
    }
    void lostSessionIsKnownByEveryTerm()
    {
        QFETCH(QString, term);
        QFETCH(bool, ended);
        KV_REQUIRE_PRIVATE_MARIADB(server);
        QSqlDatabase b = rootOn(server->port(), QStringLiteral("workstation_b"));
        QSqlDatabase asker = rootOn(server->port(), QStringLiteral("asker"));
        QVERIFY(b.isOpen() && asker.isOpen());
        ServerSessionId lost = ServerSession::of(b);
        const ServerSessionId current = ServerSession::of(asker);
        QVERIFY(lost.isValid() && !lost.client.isEmpty() && !lost.lock.isEmpty() && current.isValid());
        QVERIFY(current.sameServer(lost));
        if (term == QLatin1String("server id"))
            lost.serverId += QLatin1Char('7');
        else if (term == QLatin1String("server host"))
            lost.serverHost += QStringLiteral(".other");
        else if (term == QLatin1String("server start"))
            lost.serverStart -= 3;
        else if (term == QLatin1String("client"))
            lost.client = lost.client.section(QLatin1Char(':'), 0, 0) + QStringLiteral(":1");
        else if (term == QLatin1String("lock"))
            lost.lock += QLatin1Char('x');

        QString why;
        QCOMPARE(ServerSession::end(asker, lost, current, &why), ServerSession::Ending::Over);
        QCOMPARE(valueOn(asker, QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1")
                                    .arg(lost.thread)),
                 ended ? QStringLiteral("0") : QStringLiteral("1"));
        if (!ended)
            QCOMPARE(valueOn(b, QStringLiteral("SELECT 1")), QStringLiteral("1"));
        b.close();
        asker.close();
        QSqlDatabase::removeDatabase(QStringLiteral("workstation_b"));
        QSqlDatabase::removeDatabase(QStringLiteral("asker"));
    }

    // A pooling proxy: this workstation's client is cut off, the proxy
    // resets the server session and hands it, with its id and address, to
    // its next client. The reopen does not end that session: it no longer
    // holds the lost one's lock.
    void pooledSessionIsNotEnded()
    {
        KV_REQUIRE_PRIVATE_MARIADB(server);
        MySqlSettings settings = server->newDatabase();
        SessionRelay relay(server->port());
        settings.port = relay.port();
        settings.publish();
        Dbfunc a(QStringLiteral("pooled"));
        QVERIFY2(a.isOpen(), qPrintable(a.lastError));
        QVERIFY(a.execSql(QStringLiteral("CREATE TABLE t (id INT PRIMARY KEY, v INT) ENGINE=InnoDB")));
        const QString pooledId = a.selectValue(QStringLiteral("SELECT CONNECTION_ID()"));
        QVERIFY(!pooledId.isEmpty());

        relay.cutClients();
        relay.resetCutSessions();
        QTRY_COMPARE(relay.sessionsReset(), 1);
        QThread::msleep(1100);   // quiet long enough for the check before a change
        QVERIFY2(a.execSql(QStringLiteral("INSERT INTO t VALUES (1, 1)")), qPrintable(a.lastError));
        QVERIFY(a.selectValue(QStringLiteral("SELECT CONNECTION_ID()")) != pooledId);

        QSqlDatabase root = rootOn(server->port(), QStringLiteral("outage_root"));
        QCOMPARE(valueOn(root, QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ") + pooledId),
                 QStringLiteral("1"));
        root.close();
        QSqlDatabase::removeDatabase(QStringLiteral("outage_root"));
    }

    // A read meets the loss first (the connection cut while the statement
    // is on its way): the read is made again on a new session, and the
    // lost one, still there on the server, is ended first.
    void lossMetByReadEndsTheLostSession()
    {
        KV_REQUIRE_PRIVATE_MARIADB(server);
        TestDataDir dir;
        MySqlSettings settings = server->newDatabase();
        AnswerDropRelay relay(server->port());
        settings.port = relay.port();
        settings.publish();
        Dbfunc db(QStringLiteral("reader"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError));
        const QString lostId = db.selectValue(QStringLiteral("SELECT CONNECTION_ID()"));
        QVERIFY(!lostId.isEmpty());

        relay.cutOffAfterNextStatement();
        const DbRows rows = db.selectRows(QStringLiteral("SELECT 42 AS v"));
        QVERIFY2(rows.size() == 1 && rows.first().value("v").toInt() == 42, qPrintable(db.lastError));
        QCOMPARE(relay.dropped(), 1);
        QVERIFY(db.selectValue(QStringLiteral("SELECT CONNECTION_ID()")) != lostId);
        QSqlDatabase root = rootOn(server->port(), QStringLiteral("outage_root"));
        QCOMPARE(valueOn(root, QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ") + lostId),
                 QStringLiteral("0"));
        root.close();
        QSqlDatabase::removeDatabase(QStringLiteral("outage_root"));
    }

    // Every MySQL connection of the program has the client time-outs.
    void timeoutsOnEveryConnection()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto main = env.openMain();
        QVERIFY(main->isMySql);
        auto worker = env.open(QStringLiteral("worker"));
        for (Dbfunc *db : { main.get(), worker.get() }) {
            for (const char *option : { "MYSQL_OPT_CONNECT_TIMEOUT=", "MYSQL_OPT_READ_TIMEOUT=", "MYSQL_OPT_WRITE_TIMEOUT=" })
                QVERIFY2(db->database.connectOptions().contains(QLatin1String(option)), option);
        }
        QCOMPARE(worker->selectValue(QStringLiteral("SELECT @@SESSION.innodb_lock_wait_timeout")), QStringLiteral("20"));
    }
};

QTEST_GUILESS_MAIN(TestOutage)
#include "tst_outage.moc"
