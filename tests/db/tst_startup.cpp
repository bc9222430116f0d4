/*
 * Starts the program's database layer on temporary data folders and checks which engine it picks
 * and what it leaves behind. A Dbfunc built from a folder makes the decision: an active
 * mysql.setup there leads to MySQL, otherwise SQLite is used. It records the outcome in properties
 * of the application object, and connections opened later by name alone follow it. Properties and
 * named connections outlive a single Dbfunc, so tests that start more than once call
 * removeAllConnections() between the starts.
 */
#include "DbTestEngine.h"

#include "db/DbSchema.h"
#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Counts how many of the schema's own tables exist, by name. Extra tables don't raise the
    // number, so a result equal to tableNames().size() means that none is missing.
    static int tableCount(Dbfunc &db)
    {
        // Both statements return the column as "name", so one loop reads either engine. DATABASE()
        // keeps the server's other databases out of the count.
        const QString statement = db.isMySql
            ? QStringLiteral("SELECT TABLE_NAME AS name FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_SCHEMA = DATABASE()")
            : QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'");
        QSet<QString> present;
        for (const DbRow &row : db.selectRows(statement))
            present.insert(row.value(QStringLiteral("name")).toString());
        int found = 0;
        // The look-up is exact: a table listed in another letter case counts as missing.
        for (const QString &table : DbSchema::tableNames())
            found += present.contains(table) ? 1 : 0;
        return found;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() { DbTestEngine::ensureCipherKeys(); }

    void freshDataDirectoryGetsTheSchema_data() { DbTestEngine::addRows(); }
    void freshDataDirectoryGetsTheSchema()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));
        QCOMPARE(db->connectionName, QStringLiteral("mainconnection"));
        QCOMPARE(db->isMySql, env.isMySql());
        QCOMPARE(qApp->property("datadir").toString(), env.dataDir());
        // The two sides must differ: a start on MySQL may not leave an SQLite file in the folder
        // as well.
        QCOMPARE(QFile::exists(env.dataDir() + Dbfunc::databaseFileName()), !env.isMySql());
        QCOMPARE(tableCount(*db), DbSchema::tableNames().size());
        // An unset property reads as an invalid QVariant, so this tests presence, not value: on
        // SQLite even a stored false would fail.
        QCOMPARE(qApp->property("mysqlactive").isValid(), env.isMySql());
        QCOMPARE(qApp->property("mysqlsyncworkstation").isValid(), env.isMySql());

        // Per-thread connections follow what the start-up decided.
        Dbfunc worker(QStringLiteral("worker"));
        QCOMPARE(worker.isMySql, env.isMySql());
        QVERIFY(worker.isOpen());
    }

    // A database file of 0 bytes is lost data, not a first start: the
    // constructor leaves it alone and says so; a missing file is a first start.
    void emptyDataFileIsNoFirstStart()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        const QString file = env.dataDir() + Dbfunc::databaseFileName();
        // Opening for writing creates the file with 0 bytes; the temporary QFile closes it again
        // at the end of the statement.
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        {
            Dbfunc db(env.dataDir(), nullptr);
            QCOMPARE(db.startRefusal, Dbfunc::StartRefusal::EmptyDataFile);
            QVERIFY2(db.lastError.startsWith(QStringLiteral("Die Datenbankdatei ")), qPrintable(db.lastError));
            QVERIFY(db.lastError.contains(QStringLiteral("ist leer (0 Byte)")));
            QVERIFY(!db.isOpen());
        }
        Dbfunc::removeAllConnections();
        // Measured once the connection is gone, so that a write made while closing would show too.
        QCOMPARE(QFileInfo(file).size(), 0);

        // Same folder, now without the file: only the file's absence turns the refusal into a
        // first start.
        QVERIFY(QFile::remove(file));
        Dbfunc fresh(env.dataDir(), nullptr);
        QCOMPARE(fresh.startRefusal, Dbfunc::StartRefusal::None);
        QVERIFY2(fresh.lastError.isEmpty(), qPrintable(fresh.lastError));
        QCOMPARE(tableCount(fresh), DbSchema::tableNames().size());
    }

    void secondDecisionClearsMySqlProperties()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        {
            auto db = env.openMain();
            QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));
            QVERIFY(db->isMySql);
            QVERIFY(qApp->property("mysqlhostname").isValid());
        }
        // The stored data path names a folder without an active mysql.setup.
        TestDataDir other;
        Dbfunc::removeAllConnections();
        Dbfunc second(other.path(), nullptr);
        QVERIFY2(second.lastError.isEmpty(), qPrintable(second.lastError));
        QVERIFY(!second.isMySql);
        // Left in place, these values from the first start would still describe a server that the
        // second one doesn't use.
        for (const char *name : { "mysqlhostname", "mysqlport", "mysqlpassword", "mysqlactive", "mysqlimagepath" })
            QVERIFY2(!qApp->property(name).isValid(), name);
        Dbfunc worker(QStringLiteral("worker"));
        QVERIFY(!worker.isMySql);
    }

    void pathArgumentIsNormalised_data()
    {
        QTest::addColumn<bool>("backslashes");
        QTest::addColumn<bool>("trailingSlash");
        QTest::newRow("backslashes, no separator") << true << false;
        QTest::newRow("already ends in /") << false << true;
        QTest::newRow("doubled separators") << false << false;
    }
    void pathArgumentIsNormalised()
    {
        QFETCH(bool, backslashes);
        QFETCH(bool, trailingSlash);
        TestDataDir dir;
        QString path = dir.path();
        // dir.path() ends in a slash. From "/tmp/x/" the rows make "\tmp\x", "/tmp/x/" (unchanged)
        // and "//tmp//x"; all three must come out as "/tmp/x/".
        if (!trailingSlash)
            path.chop(1);
        if (backslashes)
            path.replace(QLatin1Char('/'), QLatin1Char('\\'));
        else if (!trailingSlash)
            path.replace(QLatin1Char('/'), QLatin1String("//"));
        Dbfunc db(path, nullptr);
        QVERIFY2(db.lastError.isEmpty(), qPrintable(db.lastError));
        QCOMPARE(db.dataDir, dir.path());
        QCOMPARE(qApp->property("datadir").toString(), dir.path());
        // Shows that the cleaned path was also the one used for the file: outside Windows a
        // backslash is an ordinary character in a file name and would lead elsewhere.
        QVERIFY(QFile::exists(dir.path() + Dbfunc::databaseFileName()));
    }

    void inactiveSetupKeepsSqlite()
    {
        TestDataDir dir;
        // Host, port, log-in and database are all filled in, so the active flag alone decides for
        // SQLite.
        MySqlSettings settings;
        settings.hostName = QStringLiteral("127.0.0.1");
        settings.port = 1;
        settings.userName = QStringLiteral("u");
        settings.password = QStringLiteral("p");
        settings.databaseName = QStringLiteral("d");
        settings.imagePath = dir.path();
        settings.active = false;
        QVERIFY(settings.write(dir.filePath(QStringLiteral("mysql.setup"))));
        Dbfunc db(dir.path(), nullptr);
        QVERIFY2(db.lastError.isEmpty(), qPrintable(db.lastError));
        QVERIFY(!db.isMySql);
        // Checks by prefix instead of a list of names, so a newly added mysql property is covered
        // as well.
        for (const QByteArray &name : qApp->dynamicPropertyNames())
            QVERIFY2(!name.startsWith("mysql"), name.constData());
    }

    void setupFileDefaultsAndPassword()
    {
        TestDataDir dir;
        const QString file = dir.filePath(QStringLiteral("mysql.setup"));
        {
            // Written key by key, not with MySqlSettings::write(), so that port and the rest are
            // absent and read() has to supply defaults. The block ends the QSettings object, which
            // puts the values on disk before they are read.
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("active"), true);
            ini.setValue(QStringLiteral("hostname"), QStringLiteral("db.example"));
            ini.setValue(QStringLiteral("password"),
                         CredentialCipher(CredentialCipher::Kind::Settings).encryptText(QStringLiteral("geheim")));
        }
        const MySqlSettings s = MySqlSettings::read(file);
        QVERIFY(s.active);
        QCOMPARE(s.port, 3306);
        QCOMPARE(s.password, QStringLiteral("geheim"));
        QVERIFY(!s.syncWorkstation);
        QVERIFY(!s.isLocalHost());
        MySqlSettings local;
        local.hostName = QStringLiteral("127.0.0.1");
        QVERIFY(local.isLocalHost());
        // Every connection has its client time-outs, with or without TLS.
        QCOMPARE(s.connectOptions(), MySqlSettings::timeoutOptions());
        for (const char *option : { "MYSQL_OPT_CONNECT_TIMEOUT=", "MYSQL_OPT_READ_TIMEOUT=", "MYSQL_OPT_WRITE_TIMEOUT=" })
            QVERIFY2(s.connectOptions().contains(QLatin1String(option)), option);
        MySqlSettings tls = s;
        tls.tls = true;
        // TLS options are appended after a semicolon, the separator in Qt's connect options; the
        // time-outs stay unchanged in front.
        QVERIFY(tls.connectOptions().startsWith(MySqlSettings::timeoutOptions() + QLatin1String(";SSL_")));
    }

    // With nothing listening on port 1 the open fails, yet isMySql stays true: an unreachable
    // server is reported and doesn't turn into a start on SQLite.
    void unreachableServer()
    {
        TestDataDir dir;
        MySqlSettings settings;
        settings.hostName = QStringLiteral("127.0.0.1");
        settings.port = 1;
        settings.databaseName = QStringLiteral("none");
        settings.active = true;
        QVERIFY(settings.write(dir.filePath(QStringLiteral("mysql.setup"))));
        Dbfunc db(dir.path(), nullptr);
        QVERIFY(db.isMySql);
        QVERIFY2(db.lastError.startsWith(QLatin1String("Database open error, ")), qPrintable(db.lastError));
        QVERIFY(!db.isOpen());
    }

    void portableInstallationWins()
    {
        const QString portable = QCoreApplication::applicationDirPath() + QLatin1String("/data");
        // The folder must not exist beforehand: a database in it would upset the first step, and
        // the test deletes the whole folder at the end.
        QVERIFY(!QDir(portable).exists());
        QVERIFY(QDir().mkpath(portable));
        TestDataDir dir;
        {
            // A data folder without the database file is not portable.
            Dbfunc db(dir.path(), nullptr);
            QVERIFY(!db.isPortable);
            QCOMPARE(db.dataDir, dir.path());
        }
        Dbfunc::removeAllConnections();
        {
            // The portable folder's own database.
            Dbfunc db(portable, nullptr);
            QVERIFY(db.lastError.isEmpty());
        }
        Dbfunc::removeAllConnections();
        {
            // The same argument as in the first step now gives another result, because the
            // portable folder has its database.
            Dbfunc db(dir.path(), nullptr);
            QVERIFY(db.isPortable);
            QCOMPARE(db.dataDir, portable + QLatin1Char('/'));
            QVERIFY(db.lastError.isEmpty());
        }
        // Connections go first, since Windows doesn't delete a file that is still open.
        Dbfunc::removeAllConnections();
        QDir(portable).removeRecursively();
    }
};

// Creates a QCoreApplication without a GUI, which is enough for the qApp properties used above.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
