#include "Dbfunc.h"

#include "common/MidActionEvents.h"
#include "LockWaitWatch.h"

#include "common/AppProperties.h"

#include "DbConnectionHook.h"
#include "DbErrorText.h"
#include "PendingTriggers.h"
#include "ServerReachability.h"
#include "SessionTls.h"
#include "SqliteSession.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QVector>

namespace {

// Bounds of the recovery: SQLite's own busy wait of one second per attempt,
// then up to 20 waits of 200 ms (about 24 s in all), and three reopens of a
// dropped server connection per call.
constexpr int kMaxLockWaits = 20;
constexpr int kMaxReconnects = 3;
// A change after this long without an answer first asks whether the session
// still stands: a session the server dropped while idle answers a statement
// with 2013 as if it had been lost on the way, and a change is never sent
// twice on a 2013.
constexpr qint64 kQuietProbeMs = 1000;
constexpr int kLockWaitMs = 200;

// After a failed reopen of a server connection the next attempt waits 1 s,
// then 2, 4, 8 and 16 s, then every 30 s: a server that is away costs each
// thread one connect time-out per wait, not one per statement.
int reopenBackoffMs(int failures)
{
    return qMin(30000, 1000 << qMin(failures - 1, 5));
}

QString threadIdText()
{
    return QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

QVariant appProperty(const char *name)
{
    return AppProperties::value(name);
}

QMutex &sinkMutex()
{
    static QMutex mutex;
    return mutex;
}

Dbfunc::MessageSink &messageSink()
{
    static Dbfunc::MessageSink sink;
    return sink;
}

// Text between the first start marker and the first end marker after it.
bool textBetweenMarkers(const QString &text, const QString &start, const QString &end, QString &inner)
{
    const int from = text.indexOf(start);
    if (from < 0)
        return false;
    const int begin = from + start.size();
    const int to = text.indexOf(end, begin);
    if (to < 0)
        return false;
    inner = text.mid(begin, to - begin);
    return true;
}

// A value compared in a condition: a null text is the empty text, as a
// quoted '' was.
QVariant conditionValue(const QVariant &value)
{
    if (value.type() == QVariant::String && value.isNull())
        return QStringLiteral("");
    return value;
}

// Runs the statement on q, with the values bound to its "?" marks when given.
bool runStatement(QSqlQuery &q, const QString &statement, const QVariantList *values)
{
    if (!values)
        return q.exec(statement);
    if (!q.prepare(statement))
        return false;
    for (int i = 0; i < values->size(); ++i)
        q.bindValue(i, conditionValue(values->at(i)));
    return q.exec();
}

QString boundText(const QVariant &value)
{
    QString text = value.toString();
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

} // namespace

QString Dbfunc::loggableStatement(const QString &statement)
{
    static const QRegularExpression sensitive(
        QStringLiteral("(password|passwort|token|secret|apikey|api_key|apisecret|credentials?)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!statement.contains(sensitive))
        return statement;
    // Credentials may stand in any literal of the statement: hide them all.
    static const QRegularExpression literal(QStringLiteral("'(?:[^']|'')*'"));
    QString masked = statement;
    return masked.replace(literal, QStringLiteral("'***'"));
}

Dbfunc::Dbfunc(const QString &baseName)
    : QObject(nullptr)
{
    isMySql = appProperty("mysqlhostname").isValid();
    dataDir = appProperty("datadir").toString();
    connectionName = baseName + QLatin1Char('_') + threadIdText();

    if (QSqlDatabase::contains(connectionName)) {
        {
            QSqlDatabase old = QSqlDatabase::database(connectionName, false);
            if (old.isOpen())
                old.close();
        }
        QSqlDatabase::removeDatabase(connectionName);
    }

    if (isMySql) {
        database = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
        database.setHostName(appProperty("mysqlhostname").toString());
        database.setDatabaseName(appProperty("mysqldatabase").toString());
        database.setUserName(appProperty("mysqlusername").toString());
        database.setPassword(appProperty("mysqlpassword").toString());
        database.setPort(appProperty("mysqlport").toInt());
        database.setConnectOptions(appProperty("mysqlconnectoptions").toString());
    } else {
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        database.setDatabaseName(dataDir + databaseFileName());
        database.setConnectOptions(sqliteConnectOptions());
    }

    if (!database.isOpen() && !database.open()) {
        lastError = isMySql ? SessionTls::openFailure(database) : database.lastError().text();
        return;
    }
    DbConnectionHook::opened(database);
    if (!SessionTls::check(database, &lastError))
        return;
    if (isMySql) {
        prepareMySqlSession(database);
        noteOwnSession();
    } else {
        SqliteSession::prepare(database);
    }
}

Dbfunc::~Dbfunc()
{
    if (database.isOpen())
        database.close();
    if (odbcDatabase.isOpen())
        odbcDatabase.close();
}

QString Dbfunc::sqliteConnectOptions()
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000");
}

bool Dbfunc::isOpen() const
{
    return database.isOpen();
}

namespace {
QMap<int, std::function<void()>> &connectionUsers()
{
    static QMap<int, std::function<void()>> users;
    return users;
}
} // namespace

int Dbfunc::addConnectionUser(std::function<void()> stop)
{
    static int next = 0;
    connectionUsers().insert(++next, std::move(stop));
    return next;
}

void Dbfunc::removeConnectionUser(int handle)
{
    connectionUsers().remove(handle);
}

void Dbfunc::removeAllConnections()
{
    // Background readers stop (and end) before their connections go.
    const QList<std::function<void()>> users = connectionUsers().values();
    for (const std::function<void()> &stop : users)
        stop();
    {
        const QString defaultName = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).connectionName();
        if (!defaultName.isEmpty())
            QSqlDatabase::removeDatabase(defaultName);
    }
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString &name : names) {
        qInfo() << "Close " << name;
        QSqlDatabase::removeDatabase(name);
    }
}

void Dbfunc::setMessageSink(MessageSink sink)
{
    QMutexLocker lock(&sinkMutex());
    messageSink() = std::move(sink);
}

void Dbfunc::postMessage(int kind, const QString &text)
{
    MessageSink sink;
    {
        QMutexLocker lock(&sinkMutex());
        sink = messageSink();
    }
    if (sink)
        sink(kind, text);
    else
        qInfo() << "Message:" << text;
}

void Dbfunc::showErrors() const
{
    if (notices.isEmpty())
        return;
    postMessage(0, notices.join(QLatin1Char('\n')));
}

void Dbfunc::prepareMySqlSession(QSqlDatabase &connection)
{
    // A backslash is an ordinary character in every literal of this session,
    // as in SQLite's.
    QSqlQuery q(connection);
    q.exec(QStringLiteral("SET wait_timeout = 3600"));
    q.exec(QStringLiteral("SET NAMES 'utf8mb4'"));
    q.exec(QStringLiteral("SET autocommit=1"));
    // A row lock held elsewhere ends as the server's own error 1205, with
    // the session and its transaction intact, well before the client's read
    // time-out (MySqlSettings::timeoutOptions) would drop the connection.
    q.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 20"));
    q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'NO_BACKSLASH_ESCAPES')"));
    // A batch's statements name up to a thousand ids. Past 200 the server
    // guesses their rows from the index statistics, and for the ids of
    // ip_items_platforms it then reads, and in a write locks, the whole
    // table. 0: the rows of each id are counted in the index itself.
    q.exec(QStringLiteral("SET SESSION eq_range_index_dive_limit = 0"));
    // Triggers a lost restore or transfer could not make again come back on
    // the first connection that works.
    PendingTriggers::rebuildOn(connection);
}

bool Dbfunc::reopen(QSqlDatabase &connection, QString *refusal)
{
    connection.close();
    if (!connection.open() || !SessionTls::check(connection, refusal))
        return false;
    if (connection.driverName() == QLatin1String("QMYSQL"))
        prepareMySqlSession(connection);
    return true;
}

void Dbfunc::noteOwnSession()
{
    m_session = ServerSession::of(database);
}

void Dbfunc::closeLost(QSqlDatabase &connection)
{
    if (isOwnServerConnection(connection) && m_session.isValid()) {
        m_lostSession = m_session;
        m_session = {};
    }
    connection.close();
}

bool Dbfunc::isOwnServerConnection(const QSqlDatabase &connection) const
{
    return isMySql && connection.connectionName() == connectionName && QSqlDatabase::contains(connectionName);
}

bool Dbfunc::reopenOwn(QSqlDatabase &connection)
{
    if (m_reopenFailures > 0 && m_sinceReopenFailure.isValid()
        && m_sinceReopenFailure.elapsed() < reopenBackoffMs(m_reopenFailures)) {
        lastError = DbErrorText::serverUnreachable(connection.hostName());
        m_lastErrorCode = 2006;
        return false;
    }
    QString refusal;
    bool opened = reopen(connection, &refusal);
    if (opened) {
        // Nothing is read on the new session while the lost one may still
        // change what it reads. A session lost while it asks is set up once
        // more; one still running is tried again on the next use.
        QString why;
        m_session = ServerSession::of(connection);
        ServerSession::Ending ending = ServerSession::end(connection, m_lostSession, m_session, &why);
        if (ending == ServerSession::Ending::Unasked) {
            opened = reopen(connection, &refusal);
            m_session = opened ? ServerSession::of(connection) : ServerSessionId();
            ending = opened ? ServerSession::end(connection, m_lostSession, m_session, &why) : ending;
        }
        if (opened && (ending == ServerSession::Ending::Running || ending == ServerSession::Ending::Unasked)) {
            connection.close();
            m_session = {};
            lastError = why;
            m_lastErrorCode = ending == ServerSession::Ending::Unasked ? 2013 : 0;
            return false;
        }
    }
    if (opened) {
        m_lostSession = {};
        m_reopenFailures = 0;
        m_sinceAnswer.start();
        ServerReachability::reportBack(connection.hostName());
        return true;
    }
    ++m_reopenFailures;
    m_sinceReopenFailure.start();
    const QString driverText = connection.lastError().text();
    lastError = refusal.isEmpty() ? SessionTls::openFailure(connection) : refusal;
    m_lastErrorCode = connection.lastError().nativeErrorCode().toInt();
    // A refused log-in or a missing database is no outage.
    if (refusal.isEmpty() && DbErrorText::isConnectionLoss(m_lastErrorCode, driverText))
        ServerReachability::reportAway(connection.hostName(), lastError);
    return false;
}

bool Dbfunc::runWithRecovery(QSqlDatabase &connection, const Recovery &recovery,
                             const std::function<bool(QSqlQuery &)> &exec, QSqlQuery &out,
                             const std::function<void()> &onFirstFailure)
{
    const bool own = isOwnServerConnection(connection);
    int reconnects = 0;
    int waits = 0;
    bool first = true;
    for (;;) {
        if (own && !connection.isOpen()) {
            // Closed by a failed reopen or by a lost transaction: it comes
            // back on this use, never in the middle of a transaction.
            if (m_inTransaction) {
                lastError = DbErrorText::lostInTransaction();
                m_lastErrorCode = 2006;
                ++m_transactionFailures;
                return false;
            }
            if (!reopenOwn(connection))
                return false;
        }
        if (own && first && recovery.answerLostUnknown && !m_inTransaction && connection.isOpen()
            && (!m_sinceAnswer.isValid() || m_sinceAnswer.elapsed() >= kQuietProbeMs)) {
            // A read is safe to repeat: a dropped session is found here and
            // reopened before the change goes out.
            QSqlQuery probe(connection);
            if (probe.exec(QStringLiteral("SELECT 1"))) {
                m_sinceAnswer.start();
            } else {
                const QSqlError error = probe.lastError();
                if (DbErrorText::isConnectionLoss(error.nativeErrorCode().toInt(), error.text())) {
                    qWarning() << "Database session gone while idle:" << error.text() << ", reopen before the change";
                    closeLost(connection);
                    if (!reopenOwn(connection))
                        return false;
                }
            }
        }
        QSqlQuery query(connection);
        if (exec(query)) {
            if (own)
                m_sinceAnswer.start();
            out = query;
            return true;
        }
        const QSqlError error = query.lastError();
        const QString text = error.text();
        const int code = error.nativeErrorCode().toInt();
        lastError = text;
        m_lastErrorCode = code;
        if (first && onFirstFailure)
            onFirstFailure();
        first = false;

        const bool gone = isMySql && DbErrorText::isConnectionLoss(code, text);
        if (own && gone && m_inTransaction) {
            // The server undoes what the transaction wrote; the rest of it
            // must not run on a new session in autocommit.
            qWarning() << "Database error" << code << text << "inside a transaction: the transaction is lost";
            m_sessionLost = true;
            m_lostText = text;
            ++m_transactionFailures;
            closeLost(connection);
            return false;
        }
        auto reconnect = [&]() {
            ++reconnects;
            qWarning() << "Database error" << code << text << ", try to reconnect...";
            if (!own)
                return reopen(connection);
            // The lost session may still run what it was given: it is
            // ended before the new one reads.
            closeLost(connection);
            return reopenOwn(connection);
        };
        if (recovery.reconnectGone && code == 2006 && reconnects < kMaxReconnects && reconnect())
            continue;
        if (recovery.lockWait && text.contains(QLatin1String("database is locked")) && waits < kMaxLockWaits) {
            ++waits;
            if (recovery.logLockWait)
                qWarning() << "Database is locked, wait 200ms and try again";
            LockWaitWatch::noteLockWait();
            QThread::msleep(kLockWaitMs);
            continue;
        }
        // A row lock held elsewhere, waited for in slices while the seller
        // watches: the statement was undone and goes again.
        if (isMySql && code == 1205 && LockWaitWatch::retryLockWait()) {
            qWarning() << "Database row locked elsewhere, wait again";
            continue;
        }
        const bool lost = isMySql && DbErrorText::isAnswerLost(code, text);
        if (recovery.reconnectLost && lost
            && reconnects < kMaxReconnects && reconnect())
            continue;
        if (lost && !recovery.reconnectLost && recovery.answerLostUnknown) {
            // The server may have run it: sending it again could store it twice.
            qWarning() << "Database error" << code << text << ": the answer was lost, the statement is not sent again";
            lastError = DbErrorText::withDriverText(DbErrorText::answerLost(), text);
        }
        if (own && gone)
            closeLost(connection);   // reopened on the next use
        if (m_inTransaction && connection.connectionName() == connectionName)
            ++m_transactionFailures;
        return false;
    }
}

bool Dbfunc::ensureOpen()
{
    if (database.isOpen())
        return true;
    if (!isOwnServerConnection(database))
        return false;
    if (m_inTransaction) {
        lastError = DbErrorText::lostInTransaction();
        m_lastErrorCode = 2006;
        ++m_transactionFailures;
        return false;
    }
    return reopenOwn(database);
}

void Dbfunc::noteFailure(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    m_lastErrorCode = code;
    if (m_inTransaction)
        ++m_transactionFailures;
    if (!isMySql || !DbErrorText::isConnectionLoss(code, error.text()) || !isOwnServerConnection(database))
        return;
    if (m_inTransaction) {
        m_sessionLost = true;
        m_lostText = error.text();
    }
    closeLost(database);   // reopened on the next use between transactions
}

bool Dbfunc::beginTransaction(bool immediate)
{
    if (m_inTransaction) {
        lastError = tr("Es ist schon eine Änderung in Arbeit.");
        return false;
    }
    // No transaction is open yet: a dropped connection may be reopened here.
    const QString begin = isMySql ? QStringLiteral("START TRANSACTION")
                                  : (immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    Recovery recovery;
    recovery.logLockWait = false;
    QSqlQuery query;
    if (!runWithRecovery(database, recovery, [&](QSqlQuery &q) { return q.exec(begin); }, query)) {
        qWarning() << "SQL Error: " << lastError << " from query: " << begin;
        return false;
    }
    m_inTransaction = true;
    m_sessionLost = false;
    m_lostText.clear();
    m_transactionFailures = 0;
    return true;
}

void Dbfunc::writeApart(std::function<void()> write)
{
    if (m_inTransaction && MidActionEvents::active())
        m_apart << std::move(write);
    else
        write();
}

void Dbfunc::runApart()
{
    const QList<std::function<void()>> kept = std::move(m_apart);
    m_apart.clear();
    for (const std::function<void()> &write : kept)
        writeApart(write);
}

bool Dbfunc::commitTransaction()
{
    const bool ok = commitOpenTransaction();
    runApart();
    return ok;
}

bool Dbfunc::commitOpenTransaction()
{
    if (!m_inTransaction)
        return false;
    m_inTransaction = false;
    if (m_sessionLost || !database.isOpen()) {
        m_sessionLost = false;
        lastError = m_lostText.isEmpty() ? DbErrorText::lostInTransaction() : m_lostText;
        return false;
    }
    if (database.commit())
        return true;
    const QSqlError error = database.lastError();
    m_lastErrorCode = error.nativeErrorCode().toInt();
    lastError = error.text();
    if (isMySql && DbErrorText::isConnectionLoss(m_lastErrorCode, lastError)) {
        // The COMMIT reached the server and its answer was lost: the whole
        // transaction may stand. Only a reread can tell.
        if (DbErrorText::isAnswerLost(m_lastErrorCode, lastError)) {
            qWarning() << "Database error" << m_lastErrorCode << lastError << ": the answer to COMMIT was lost";
            lastError = DbErrorText::withDriverText(DbErrorText::answerLost(), lastError);
        }
        closeLost(database);   // reopened on the next use
        return false;
    }
    database.rollback();
    return false;
}

void Dbfunc::rollbackTransaction()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    m_sessionLost = false;
    if (database.isOpen())
        database.rollback();
    runApart();
}

bool Dbfunc::execSql(const QString &statement)
{
    return execSqlOn(statement, database);
}

bool Dbfunc::execSql(const QString &statement, const QVariantList &values)
{
    Recovery recovery = Recovery::forChange();
    recovery.logLockWait = false;
    QSqlQuery query;
    const bool ok = runWithRecovery(database, recovery, [&](QSqlQuery &q) {
        if (!q.prepare(statement))
            return false;
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i).isNull() ? QVariant(QVariant::String) : values.at(i));
        return q.exec();
    }, query);
    if (!ok) {
        qWarning() << "SQL Error: " << lastError << " from query: " << loggableStatement(statement);
        return false;
    }
    query.finish();
    return true;
}

int Dbfunc::execInsert(const QString &statement)
{
    return execInsertWith(statement, nullptr);
}

int Dbfunc::execInsert(const QString &statement, const QVariantList &values)
{
    return execInsertWith(statement, &values);
}

int Dbfunc::execInsertWith(const QString &statement, const QVariantList *values)
{
    QSqlQuery query;
    if (!runWithRecovery(database, Recovery::forChange(),
                         [&](QSqlQuery &q) { return runStatement(q, statement, values); }, query)) {
        qDebug() << "SQL Insert Error: " << lastError << " from query: " << loggableStatement(statement);
        return 0;
    }
    // An INSERT ... SELECT that matched nothing made no row; SQLite would
    // still report the id of an earlier insert.
    const QVariant id = query.numRowsAffected() == 0 ? QVariant() : query.lastInsertId();
    query.finish();
    return id.isNull() ? 0 : id.toInt();
}

int Dbfunc::insertRecordInto(QSqlDatabase &connection, const QVariantMap &record, const QString &table,
                             bool keepNulls)
{
    lastError.clear();
    QStringList columns;
    QStringList placeholders;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        columns << QLatin1Char('`') + it.key() + QLatin1Char('`');
        placeholders << QLatin1Char(':') + it.key();
    }
    const QString statement = QLatin1String("INSERT INTO ") + table + QLatin1String(" (")
        + columns.join(QLatin1String(", ")) + QLatin1String(") VALUES (")
        + placeholders.join(QLatin1String(", ")) + QLatin1Char(')');

    const Recovery recovery = Recovery::forChange();
    QSqlQuery query;
    const bool ok = runWithRecovery(connection, recovery, [&](QSqlQuery &q) {
        if (!q.prepare(statement))
            return false;
        for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
            if (keepNulls && it.value().isNull())
                q.bindValue(QLatin1Char(':') + it.key(), QVariant(QVariant::String));
            else
                q.bindValue(QLatin1Char(':') + it.key(), boundText(it.value()));
        }
        return q.exec();
    }, query);
    if (!ok) {
        qDebug() << "SQL Insert Error: " << lastError << " from query: " << loggableStatement(statement);
        return 0;
    }
    // An INSERT ... SELECT that matched nothing made no row; SQLite would
    // still report the id of an earlier insert.
    const QVariant id = query.numRowsAffected() == 0 ? QVariant() : query.lastInsertId();
    query.finish();
    return id.isNull() ? 0 : id.toInt();
}

int Dbfunc::insertRecord(const QVariantMap &record, const QString &table)
{
    return insertRecordInto(database, record, table, false);
}

QList<int> Dbfunc::insertRecords(const QList<QVariantMap> &records, const QString &table)
{
    QList<int> ids;
    if (records.isEmpty())
        return ids;
    const QStringList keys = records.first().keys();
    QStringList columns;
    QStringList marks;
    for (const QString &key : keys) {
        columns << QLatin1Char('`') + key + QLatin1Char('`');
        marks << QStringLiteral("?");
    }
    const QString statement = QLatin1String("INSERT INTO ") + table + QLatin1String(" (")
        + columns.join(QLatin1String(", ")) + QLatin1String(") VALUES (") + marks.join(QLatin1String(", "))
        + QLatin1Char(')');
    QSqlQuery query(database);
    const bool prepared = database.isOpen() && query.prepare(statement);
    for (const QVariantMap &record : records) {
        if (!prepared || record.keys() != keys) {
            ids << insertRecord(record, table);
            continue;
        }
        for (int i = 0; i < keys.size(); ++i)
            query.bindValue(i, boundText(record.value(keys.at(i))));
        if (!query.exec()) {
            const QSqlError error = query.lastError();
            if (isMySql && DbErrorText::isAnswerLost(error.nativeErrorCode().toInt(), error.text())) {
                // The server may have stored it: not sent a second time.
                qWarning() << "Database error" << error.nativeErrorCode() << error.text()
                           << ": the answer was lost, the row is not sent again";
                lastError = DbErrorText::withDriverText(DbErrorText::answerLost(), error.text());
                noteFailure(error);
                ids << 0;
                continue;
            }
            // Reported, and retried where the engine allows it, on its own.
            ids << insertRecord(record, table);
            continue;
        }
        const QVariant id = query.numRowsAffected() == 0 ? QVariant() : query.lastInsertId();
        ids << (id.isNull() ? 0 : id.toInt());
    }
    query.finish();
    return ids;
}

bool Dbfunc::updateRecord(const QVariantMap &record, const QString &table, const QString &condition,
                          const QVariantList &conditionValues)
{
    QStringList assignments;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        assignments << QLatin1Char('`') + it.key() + QLatin1String("`=?");
    const QString statement = QLatin1String("UPDATE ") + table + QLatin1String(" SET ")
        + assignments.join(QLatin1String(", ")) + QLatin1String(" WHERE ") + condition;

    const Recovery recovery = Recovery::forChange();
    QSqlQuery query;
    const bool ok = runWithRecovery(database, recovery, [&](QSqlQuery &q) {
        if (!q.prepare(statement))
            return false;
        int mark = 0;
        for (auto it = record.constBegin(); it != record.constEnd(); ++it)
            q.bindValue(mark++, boundText(it.value()));
        for (const QVariant &value : conditionValues)
            q.bindValue(mark++, conditionValue(value));
        return q.exec();
    }, query);
    if (!ok) {
        qDebug() << "SQL Insert Error: " << lastError;
        return false;
    }
    query.finish();
    return true;
}

QString Dbfunc::rewriteDatetime(const QString &statement, const QStringList &fullFormFor, bool allFull)
{
    static const QString marker = QStringLiteral("datetime(");
    QString result = statement;
    // Every pass removes at least the first "datetime(", so the loop ends;
    // an occurrence without ")" after it is left as it stands.
    while (result.contains(marker)) {
        QString inner;
        if (!textBetweenMarkers(result, marker, QStringLiteral(")"), inner))
            break;
        const bool full = allFull || fullFormFor.contains(inner);
        const QString replacement = QLatin1String("STR_TO_DATE(") + inner
            + (full ? QLatin1String(", '%Y-%m-%d %H:%i:%s')") : QLatin1String(", '%Y-%m-%d')"));
        result.replace(marker + inner + QLatin1Char(')'), replacement);
    }
    return result;
}

DbRows Dbfunc::readRows(QSqlQuery &query)
{
    return DbRows::read(query);
}

DbRows Dbfunc::selectRows(const QString &statement)
{
    return selectRowsWith(statement, nullptr);
}

DbRows Dbfunc::selectRows(const QString &statement, const QVariantList &values)
{
    return selectRowsWith(statement, &values);
}

DbRows Dbfunc::selectRowsWith(const QString &statement, const QVariantList *values)
{
    lastError.clear();
    const QString text = isMySql
        ? rewriteDatetime(statement, { QStringLiteral("starttime"), QStringLiteral("planning") })
        : statement;
    QSqlQuery query;
    if (!runWithRecovery(database, Recovery(), [&](QSqlQuery &q) {
            q.setForwardOnly(true);
            return runStatement(q, text, values);
        }, query)) {
        qDebug() << "SQL Error: " << lastError << "with code" << m_lastErrorCode << " from query: " << loggableStatement(text);
        return {};
    }
    DbRows rows = readRows(query);
    // A connection lost or a damaged page met while the rows came leaves
    // them short: that is no answer.
    if (query.lastError().isValid()) {
        lastError = query.lastError().text();
        m_lastErrorCode = query.lastError().nativeErrorCode().toInt();
        qWarning() << "SQL Error: " << lastError << " while reading: " << loggableStatement(text);
        return {};
    }
    query.finish();
    return rows;
}

int Dbfunc::countRows(const QString &statement)
{
    return countRowsWith(statement, nullptr);
}

int Dbfunc::countRows(const QString &statement, const QVariantList &values)
{
    return countRowsWith(statement, &values);
}

int Dbfunc::countRowsWith(const QString &statement, const QVariantList *values)
{
    const QString text = isMySql ? rewriteDatetime(statement) : statement;
    Recovery recovery;
    recovery.reconnectGone = false;
    recovery.reconnectLost = false;
    QSqlQuery query;
    if (!runWithRecovery(database, recovery, [&](QSqlQuery &q) {
            q.setForwardOnly(true);
            return runStatement(q, text, values);
        }, query)) {
        qWarning() << "SQL Error: " << lastError << " from query: " << loggableStatement(text);
        return -1;
    }
    int count = 0;
    while (query.next())
        ++count;
    // A connection lost while the rows came leaves the count short.
    if (query.lastError().isValid()) {
        lastError = query.lastError().text();
        qWarning() << "SQL Error: " << lastError << " while reading: " << loggableStatement(text);
        return -1;
    }
    query.finish();
    return count;
}

QString Dbfunc::selectValue(const QString &statement)
{
    return selectValueWith(statement, nullptr);
}

QString Dbfunc::selectValue(const QString &statement, const QVariantList &values)
{
    return selectValueWith(statement, &values);
}

QString Dbfunc::selectValueWith(const QString &statement, const QVariantList *values)
{
    const QString text = isMySql ? rewriteDatetime(statement) : statement;
    Recovery recovery;
    recovery.lockWait = false;
    recovery.reconnectLost = false;
    QSqlQuery query;
    if (!runWithRecovery(database, recovery, [&](QSqlQuery &q) {
            q.setForwardOnly(true);
            return runStatement(q, text, values);
        }, query)) {
        qDebug() << "SQL Error: " << lastError << " from query: " << loggableStatement(text);
        return QString();
    }
    QString value;
    if (query.next()) {
        if (!query.isValid())
            qWarning() << loggableStatement(text) << " return isValid=FALSE";
        if (query.record().count() == 0)
            qWarning() << loggableStatement(text) << " return record=0";
        value = query.value(0).toString();
    }
    query.finish();
    return value;
}

QString Dbfunc::getOption(const QString &name, const QString &defaultValue)
{
    const QString value = selectValue(QStringLiteral("SELECT optionvalue FROM options WHERE optionname=?"), { name });
    return value.isEmpty() ? defaultValue : value;
}

bool Dbfunc::setOption(const QString &name, const QString &value)
{
    const DbRows rows = selectRows(QStringLiteral("SELECT id FROM options WHERE optionname=?"), { name });
    if (rows.isEmpty() && !lastError.isEmpty())
        return false;
    // An empty value is stored as '', never NULL.
    const QString stored = value.isNull() ? QStringLiteral("") : value;
    if (rows.isEmpty())
        return execSql(QStringLiteral("INSERT INTO options (optionname, optionvalue) VALUES (?, ?)"), { name, stored });
    return execSql(QStringLiteral("UPDATE options SET optionvalue=? WHERE optionname=?"), { stored, name });
}
