#pragma once

// A MariaDB server of the test's own on 127.0.0.1, which the test may stop,
// start again on the same port and data, and pause (SIGSTOP: the port still
// takes connections, nothing answers) and resume. The server of the test
// command is never touched. One install per process (about ten seconds),
// shared by every test of the executable; start() skips the test when the
// MariaDB programs are missing, unless CI=true.

#include "db/MySqlSettings.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProcess;

class PrivateMariaDb
{
public:
    // The server of this process, started on first use; null (with the
    // reason in error) when it could not be started.
    static PrivateMariaDb *shared(QString *error);

    // One more server of the test's own, installed on a port of its own and
    // not started (launch it with start(), or with launch() beside another
    // so that both start in the same second); null with the reason in error.
    static std::unique_ptr<PrivateMariaDb> another(QString *error);

    // Settings for a fresh database on this server (created here).
    MySqlSettings newDatabase();
    bool isRunning() const;
    // Ends the server (the data stays); bounded wait.
    bool stop();
    // Starts it again on the same port and data; waits until it answers.
    bool start();
    // start() in two steps: the server process is started, then waited for.
    bool launch();
    bool waitUntilAnswering();
    // Further server options from the next start on (as "--ssl-cert=…").
    void setServerOptions(const QStringList &options) { m_options = options; }
    void pause();
    void resume();
    int port() const { return m_port; }
    qint64 processId() const;

    ~PrivateMariaDb();

private:
    PrivateMariaDb() = default;
    bool install(QString *error);
    bool answers() const;
    QSqlDatabase admin() const;

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_server;
    int m_port = 0;
    int m_databases = 0;
    QStringList m_options;
};

#define KV_REQUIRE_PRIVATE_MARIADB(var)                                                       \
    QString var##Error;                                                                      \
    PrivateMariaDb *var = PrivateMariaDb::shared(&var##Error);                               \
    do {                                                                                      \
        if (!var) {                                                                           \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                          \
                QFAIL(qPrintable(var##Error));                                                \
            QSKIP(qPrintable(var##Error));                                                    \
        }                                                                                     \
    } while (0)
