#pragma once

// Runs one database test body on both engines: the data column "engine"
// holds "sqlite" or "mysql". On SQLite the test gets a fresh data directory;
// on MySQL a fresh database on the test MariaDB server (dropped afterwards).
// The mysql row follows KV_REQUIRE_MARIADB(): it fails with CI=true when no
// server is there and skips locally.
//
//     void tst::foo_data() { DbTestEngine::addRows(); }
//     void tst::foo() { KV_DB_ENGINE(env); auto db = env.openMain(); ... }
//
// Header-only: the test executables link kv_db before kv_testsupport.

#include "MariaDbFixture.h"
#include "TestDataDir.h"

#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <functional>
#include <memory>

class DbTestEngine
{
public:
    static void addRows()
    {
        QTest::addColumn<QString>("engine");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("mysql") << QStringLiteral("mysql");
    }

    // Dummy cipher keys for every kind, unless the test set its own.
    static void ensureCipherKeys()
    {
        const CredentialCipher::Kind kinds[] = { CredentialCipher::Kind::Accounts, CredentialCipher::Kind::Shops,
                                                 CredentialCipher::Kind::Settings };
        quint64 key = 0x1122334455667788ULL;
        for (auto kind : kinds) {
            const QString name = CredentialCipher::secretName(kind);
            if (ServiceEndpoints::instance().secret(name).isEmpty())
                ServiceEndpoints::instance().setSecret(name, QString::number(key));
            key += 0x0101010101010101ULL;
        }
    }

    explicit DbTestEngine(const QString &engine)
        : m_mysql(engine == QLatin1String("mysql"))
    {
        ensureCipherKeys();
        MySqlSettings::clearApplicationProperties();
        qApp->setProperty("datadir", m_dir.path());
        if (!m_mysql)
            return;
        const MariaDbFixture f = MariaDbFixture::fromEnvironment();
        m_settings.hostName = f.host;
        m_settings.port = f.port;
        m_settings.userName = f.user;
        m_settings.password = f.password;
        m_settings.active = true;
        m_settings.databaseName = QStringLiteral("kvt_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        QSqlDatabase admin = adminConnection(f.database);
        if (admin.open()) {
            QSqlQuery q(admin);
            m_created = q.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET latin1").arg(m_settings.databaseName));
        }
        admin.close();
    }

    ~DbTestEngine()
    {
        MySqlSettings::clearApplicationProperties();
        if (!m_mysql || !m_created)
            return;
        {
            QSqlDatabase admin = adminConnection(MariaDbFixture::fromEnvironment().database);
            if (admin.open())
                QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE `%1`").arg(m_settings.databaseName));
            admin.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("dbtest_admin"));
    }

    bool isMySql() const { return m_mysql; }
    bool isValid() const { return m_dir.isValid() && (!m_mysql || m_created); }
    QString dataDir() const { return m_dir.path(); }
    const MySqlSettings &mysqlSettings() const { return m_settings; }

    // Publishes the connection properties every per-thread Dbfunc reads.
    void publish() const
    {
        qApp->setProperty("datadir", m_dir.path());
        if (m_mysql)
            m_settings.publish();
    }

    // A bare per-thread connection (no schema). With dataDir, the connection
    // of another workstation on the same MySQL database: its data directory
    // (journal, cookies, pictures) is that one, not the test's.
    std::unique_ptr<Dbfunc> open(const QString &baseName = QStringLiteral("test"), const QString &dataDir = QString()) const
    {
        publish();
        if (dataDir.isEmpty())
            return std::make_unique<Dbfunc>(baseName);
        qApp->setProperty("datadir", dataDir);
        auto db = std::make_unique<Dbfunc>(baseName);
        qApp->setProperty("datadir", m_dir.path());
        return db;
    }

    // The start-up connection with the complete schema, as the program opens
    // it (writes mysql.setup for the MySQL row).
    std::unique_ptr<Dbfunc> openMain() const
    {
        if (m_mysql)
            m_settings.write(m_dir.filePath(QStringLiteral("mysql.setup")));
        return std::make_unique<Dbfunc>(m_dir.path(), nullptr);
    }

    // The MySQL row with a local file beside it, as the transfers need: the
    // SQLite database with its schema in the data directory (filled by
    // fillLocal; none without it), then the start-up connection on MySQL.
    // Null when either failed.
    std::unique_ptr<Dbfunc> openMainBesideLocal(const std::function<void(Dbfunc &)> &fillLocal) const
    {
        if (fillLocal) {
            Dbfunc local(m_dir.path(), nullptr);
            if (!local.lastError.isEmpty())
                return nullptr;
            fillLocal(local);
        }
        Dbfunc::removeAllConnections();
        auto mysql = openMain();
        return mysql->lastError.isEmpty() && mysql->isMySql ? std::move(mysql) : nullptr;
    }

private:
    QSqlDatabase adminConnection(const QString &database) const
    {
        const MariaDbFixture f = MariaDbFixture::fromEnvironment();
        QSqlDatabase admin = QSqlDatabase::contains(QStringLiteral("dbtest_admin"))
            ? QSqlDatabase::database(QStringLiteral("dbtest_admin"), false)
            : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("dbtest_admin"));
        admin.setHostName(f.host);
        admin.setPort(f.port);
        admin.setUserName(f.user);
        admin.setPassword(f.password);
        admin.setDatabaseName(database);
        return admin;
    }

    bool m_mysql;
    TestDataDir m_dir;
    MySqlSettings m_settings;
    bool m_created = false;
};

#define KV_DB_ENGINE(env)                                                        \
    QFETCH(QString, engine);                                                     \
    if (engine == QLatin1String("mysql"))                                        \
        KV_REQUIRE_MARIADB();                                                    \
    DbTestEngine env(engine);                                                    \
    QVERIFY2(env.isValid(), "could not prepare the test database")
