#include "AnswerDropRelay.h"
#include "DbTestEngine.h"
#include "PrivateMariaDb.h"
#include "TestDataDir.h"

#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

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
