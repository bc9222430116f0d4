/*
 * Installs a MariaDB server into a temporary folder, runs it as a child process on a local port
 * and lets a test stop, restart, freeze and continue it. Control runs from install(), which fills
 * the data folder and picks the port, to launch(), which starts the process, and
 * waitUntilAnswering(), which polls it with a query. shared() goes through all of this and keeps
 * the result for the process, while another() ends after install(). Polling and creating databases
 * both use one named admin connection, which all instances share.
 */
#include "PrivateMariaDb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace {

const QString kAdminConnection = QStringLiteral("private_mariadb_admin");

int freePort()
{
    // Port 0 lets the system choose. The port is free again once probe goes out of scope, so
    // another process can still take it before the server does.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

PrivateMariaDb *PrivateMariaDb::shared(QString *error)
{
    // Qt's list of connections must outlive the server, whose end removes
    // its connection: made first, it is destroyed last.
    static const bool connectionsFirst = QSqlDatabase::contains(kAdminConnection);
    Q_UNUSED(connectionsFirst)
    static std::unique_ptr<PrivateMariaDb> server;
    // Kept between calls: after a failed attempt, later calls return null with the same reason at
    // once instead of installing again.
    static QString failure;
    if (!server && failure.isEmpty()) {
        std::unique_ptr<PrivateMariaDb> made(new PrivateMariaDb);
        // install() fills failure and start() does not, so an empty failure below means that the
        // install worked and only the start has to be repeated.
        bool started = made->install(&failure) && made->start();
        // The free port may have been taken between the look and the start
        // (other tests run beside this one): once more on another port.
        if (!started && failure.isEmpty()) {
            // A process that runs but never answered has to go first: start() returns true at once
            // for a running one and would not use the new port.
            made->stop();
            made->m_port = freePort();
            started = made->m_port != 0 && made->start();
        }
        if (started)
            server = std::move(made);
        else if (failure.isEmpty())
            failure = QStringLiteral("the private MariaDB server did not start");
    }
    if (!server && error)
        *error = failure;
    return server.get();
}

std::unique_ptr<PrivateMariaDb> PrivateMariaDb::another(QString *error)
{
    std::unique_ptr<PrivateMariaDb> made(new PrivateMariaDb);
    QString failure;
    if (!made->install(&failure)) {
        if (error)
            *error = failure;
        return nullptr;
    }
    return made;
}

bool PrivateMariaDb::install(QString *error)
{
    if (QStandardPaths::findExecutable(QStringLiteral("mariadbd")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("mariadb-install-db")).isEmpty()) {
        *error = QStringLiteral("mariadbd or mariadb-install-db is not installed");
        return false;
    }
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder for the private MariaDB server");
        return false;
    }
    // Temporary tables in a folder of its own, apart from other servers',
    // the installing one's too (with a shared /tmp the test server crashed
    // in schema queries under load, and parallel installs failed on each
    // other's temporary files).
    QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
    QProcess installer;
    installer.start(QStringLiteral("mariadb-install-db"),
                    { QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + m_dir.filePath(QStringLiteral("data")),
                      QStringLiteral("--tmpdir=") + m_dir.filePath(QStringLiteral("tmp")),
                      QStringLiteral("--auth-root-authentication-method=normal"), QStringLiteral("--skip-test-db") });
    if (!installer.waitForFinished(60000) || installer.exitCode() != 0) {
        *error = QStringLiteral("mariadb-install-db failed: ") + QString::fromLocal8Bit(installer.readAllStandardError());
        return false;
    }
    m_port = freePort();
    if (m_port == 0) {
        *error = QStringLiteral("no free port for the private MariaDB server");
        return false;
    }
    return true;
}

bool PrivateMariaDb::start()
{
    // A running process counts as started without being asked whether it answers. After launch(),
    // waitUntilAnswering() is the call that tells.
    if (isRunning())
        return true;
    return launch() && waitUntilAnswering();
}

bool PrivateMariaDb::launch()
{
    if (isRunning())
        return true;
    m_server.reset(new QProcess);
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    m_server->setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")), QIODevice::Append);
    // --no-defaults keeps the machine's option files out and has to be the first argument.
    // m_options comes last, so that a value given there wins over the same option set here.
    m_server->start(QStringLiteral("mariadbd"),
                    QStringList{ QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + m_dir.filePath(QStringLiteral("data")),
                      QStringLiteral("--socket=") + m_dir.filePath(QStringLiteral("mysql.sock")),
                      QStringLiteral("--tmpdir=") + m_dir.filePath(QStringLiteral("tmp")),
                      QStringLiteral("--port=") + QString::number(m_port), QStringLiteral("--bind-address=127.0.0.1"),
                      QStringLiteral("--user=root"), QStringLiteral("--skip-name-resolve"),
                      QStringLiteral("--innodb-buffer-pool-size=32M"), QStringLiteral("--character-set-server=latin1") }
                        + m_options);
    // True says only that the process exists, not that it takes connections yet.
    return m_server->waitForStarted(10000);
}

bool PrivateMariaDb::waitUntilAnswering()
{
    if (!m_server)
        return false;
    QElapsedTimer clock;
    clock.start();
    // A loaded machine (the sanitizer tests and fuzz drivers beside it) can
    // take long over the first start.
    while (clock.elapsed() < 60000) {
        if (answers())
            return true;
        // A server that has exited will not answer any more, so the rest of the minute is not
        // waited out.
        if (m_server->state() == QProcess::NotRunning)
            return false;
        QThread::msleep(100);
    }
    return false;
}

QSqlDatabase PrivateMariaDb::admin() const
{
    // Tests remove every connection (Dbfunc::removeAllConnections): made anew.
    QSqlDatabase admin = QSqlDatabase::contains(kAdminConnection)
        ? QSqlDatabase::database(kAdminConnection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), kAdminConnection);
    // Set on each call, because all instances share the connection name and m_port changes when a
    // start is retried. Callers open and close the connection themselves; closing it lets the next
    // call's port take effect.
    admin.setHostName(QStringLiteral("127.0.0.1"));
    admin.setPort(m_port);
    admin.setUserName(QStringLiteral("root"));
    admin.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=2"));
    return admin;
}

bool PrivateMariaDb::answers() const
{
    bool ok = false;
    {
        QSqlDatabase admin = this->admin();
        ok = admin.open() && QSqlQuery(admin).exec(QStringLiteral("SELECT 1"));
        admin.close();
    }
    return ok;
}

MySqlSettings PrivateMariaDb::newDatabase()
{
    MySqlSettings settings;
    settings.hostName = QStringLiteral("127.0.0.1");
    settings.port = m_port;
    settings.userName = QStringLiteral("root");
    // The data outlives stop() and start(), so the counter runs on: kvp_1, then kvp_2, without
    // meeting an older database of this server.
    settings.databaseName = QStringLiteral("kvp_") + QString::number(++m_databases);
    settings.active = true;
    {
        QSqlDatabase admin = this->admin();
        if (admin.open())
            QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET latin1").arg(settings.databaseName));
        admin.close();
    }
    return settings;
}

bool PrivateMariaDb::isRunning() const
{
    // A paused server still counts as running, and so does one whose process is just being
    // started.
    return m_server && m_server->state() != QProcess::NotRunning;
}

bool PrivateMariaDb::stop()
{
    if (!isRunning())
        return true;
    // A process halted by SIGSTOP does not act on SIGTERM until it is continued. Without this a
    // paused server would use up the 20 seconds and then be killed.
    resume();
    m_server->terminate();
    if (!m_server->waitForFinished(20000)) {
        m_server->kill();
        m_server->waitForFinished(5000);
    }
    return !isRunning();
}

qint64 PrivateMariaDb::processId() const
{
    return isRunning() ? m_server->processId() : 0;
}

void PrivateMariaDb::pause()
{
    if (!isRunning())
        return;
    const qint64 pid = m_server->processId();
    ::kill(pid_t(pid), SIGSTOP);
    // The stop reaches the server's threads shortly after the signal: wait
    // until every one of them stands (bounded).
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000) {
        const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        bool stopped = !tasks.isEmpty();
        for (const QString &task : tasks) {
            QFile stat(QStringLiteral("/proc/%1/task/%2/stat").arg(pid).arg(task));
            // The thread ended between the listing and this look, so it has no say in whether the
            // server stands.
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            // The state letter follows the thread's name, which may hold brackets itself, so the
            // last one counts. In "4711 (mariadbd) T 1" it is at index 14 and the letter at 16.
            const int close = line.lastIndexOf(')');
            if (close < 0 || line.mid(close + 2, 1) != "T")
                stopped = false;
        }
        if (stopped)
            return;
        QThread::msleep(20);
    }
}

void PrivateMariaDb::resume()
{
    // Without a running process the id is 0, and kill() with 0 would signal the caller's own
    // process group.
    if (isRunning())
        ::kill(pid_t(m_server->processId()), SIGCONT);
}

PrivateMariaDb::~PrivateMariaDb()
{
    // The server has to be down before m_dir, which is destroyed after this body, removes the
    // folder it works in.
    stop();
    QSqlDatabase::removeDatabase(kAdminConnection);
}
