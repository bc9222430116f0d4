/*
 * Runs bound statements on a Dbfunc's connection, builds the SQL text pieces they share, and
 * guards groups of writes with a transaction. Statements with bound values go through execBound,
 * which prepares, binds, retries on a lock and leaves the last error in db->lastError; its callers
 * turn a failure into false, -1 or *ok. setPlatformCategories builds on them: it splits a batch
 * into ads with and without a platform row, inserts the missing rows itself and hands the existing
 * ones to AdWrites. FolderTransaction remembers whether it began and whether it is still open, so
 * that it is ended only once.
 */
#include "FolderSql.h"

#include "common/Clock.h"
#include "db/AdHold.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "db/LockWaitWatch.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QSqlRecord>
#include <QThread>
#include <QVersionNumber>

#include <atomic>

namespace FolderSql {

namespace {

// The query's failure kept on the Dbfunc (its text, the session's state)
// and logged with the statement.
void noteFailed(Dbfunc *db, const QSqlQuery &query, const QString &statement)
{
    db->lastError = query.lastError().text();
    db->noteFailure(query.lastError());
    qWarning() << "SQL Error: " << db->lastError << " from query: " << statement;
}

} // namespace

// Makes at most 25 tries, whatever the reason for trying again. A locked SQLite file costs a sleep
// of 200 ms a try, so up to about 5 seconds besides the driver's own waiting, during which the
// calling thread is blocked.
bool execBound(Dbfunc *db, QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    bool ok = false;
    if (!db->ensureOpen()) {
        qWarning() << "SQL Error: " << db->lastError << " from query: " << statement;
        return false;
    }
    // While another connection holds the SQLite file, wait and try again.
    for (int attempt = 0; attempt < 25; ++attempt) {
        // Prepared anew on each try: prepare drops the values bound before, while addBindValue
        // appends, so a retry without it would bind the list twice.
        ok = query.prepare(statement);
        if (ok) {
            for (const QVariant &v : values)
                query.addBindValue(v);
            ok = query.exec();
        }
        if (ok)
            break;
        // A row lock held elsewhere, waited for in slices while the seller
        // watches (LockWaitWatch): the statement was undone and goes again.
        if (db->isMySql && query.lastError().nativeErrorCode() == QLatin1String("1205")
            && LockWaitWatch::retryLockWait())
            continue;
        // Any other error would come back on the next try, so it ends the loop. MySQL's lock wait
        // timeout ends here too once retryLockWait declines, as its text does not contain
        // "locked".
        if (!query.lastError().text().contains(QLatin1String("locked"), Qt::CaseInsensitive))
            break;
        LockWaitWatch::noteLockWait();
        QThread::msleep(200);
    }
    // Noted after the loop, so a lock that a later try got past is not logged as an error.
    if (!ok)
        noteFailed(db, query, statement);
    return ok;
}

QList<QVariantMap> selectBound(Dbfunc *db, const QString &statement, const QVariantList &values, bool *ok)
{
    QList<QVariantMap> rows;
    // Set before the first early return: an empty list alone cannot tell a statement without rows
    // from one that failed.
    if (ok)
        *ok = false;
    if (!db)
        return rows;
    QSqlQuery query(db->database);
    // Must be set before exec. The rows are read once, first to last, so the driver need not cache
    // them for going back.
    query.setForwardOnly(true);
    if (!execBound(db, query, statement, values))
        return rows;
    if (ok)
        *ok = true;
    // The column names become the keys, so an expression needs an alias (MIN(ip_id) AS first), and
    // of two columns with the same name the later value replaces the earlier.
    const QSqlRecord record = query.record();
    while (query.next()) {
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), query.value(i));
        rows << row;
    }
    return rows;
}

int execCounted(Dbfunc *db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db->database);
    if (!execBound(db, query, statement, values))
        return -1;
    // Read before finish(): a finished query is inactive and reports -1, which callers take for a
    // failure. A write that met no row gives 0.
    const int affected = query.numRowsAffected();
    query.finish();
    return affected;
}

bool returnsWrittenRows(Dbfunc *db)
{
    if (!db || db->isMySql)
        return false;
    // One library for every connection of the process: asked once.
    static std::atomic<int> known{ -1 };
    // -1 is not asked yet, 0 no, 1 yes. A failed question leaves -1, so the next call asks again;
    // two threads asking at once store the same answer.
    if (known.load() < 0) {
        QSqlQuery query(db->database);
        if (!query.exec(QStringLiteral("SELECT sqlite_version()")) || !query.next())
            return false;
        const QVersionNumber version = QVersionNumber::fromString(query.value(0).toString());
        // Compared number by number, not as text: 3.9 is below 3.35 because 9 < 35, and 3.35.0
        // passes.
        known.store(version >= QVersionNumber(3, 35) ? 1 : 0);
    }
    return known.load() == 1;
}

bool execReturningIds(Dbfunc *db, const QString &statement, const QVariantList &values, QList<qlonglong> *ids)
{
    QSqlQuery query(db->database);
    query.setForwardOnly(true);
    if (!execBound(db, query, statement, values))
        return false;
    // The ids are appended to what the list already holds, and a failure on the way leaves those
    // read so far in it; use them only after true.
    while (query.next())
        *ids << query.value(0).toLongLong();
    // next() returns false both at the end of the rows and on an error, and only lastError tells
    // them apart.
    if (query.lastError().type() == QSqlError::NoError)
        return true;
    noteFailed(db, query, statement);
    return false;
}

// The condition is pasted behind WHERE as it is, so it must come from the program; anything
// variable belongs in values, in the order of its marks.
QList<qlonglong> itemIdsWhere(Dbfunc *db, const QString &condition, const QVariantList &values, bool *ok)
{
    QList<qlonglong> ids;
    for (const QVariantMap &row : selectBound(db, QStringLiteral("SELECT id FROM items WHERE ") + condition, values, ok))
        ids << row.value(QStringLiteral("id")).toLongLong();
    return ids;
}

// SQLite has no FOR UPDATE clause and would refuse the statement, so nothing is added there.
QString settledRead(const Dbfunc *db)
{
    return db->isMySql ? QStringLiteral(" FOR UPDATE") : QString();
}

// For n = 0 the text is empty, and MySQL refuses "IN ()"; callers need at least one value.
QString bindMarks(int n)
{
    QStringList marks;
    marks.reserve(n);
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

QString likeEscaped(const QString &text)
{
    QString escaped = text;
    // '!' has to go first: done later, it would double the escape signs just added before % and _.
    // "a_5!" becomes "a_5!!" and then "a!_5!!".
    escaped.replace(QLatin1Char('!'), QLatin1String("!!"));
    escaped.replace(QLatin1Char('%'), QLatin1String("!%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("!_"));
    return escaped;
}

QString idList(const QList<qlonglong> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (qlonglong id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

// Decides by the stored type, not the content: a string "12", a double or a bool is not whole here
// and gets bound.
bool isWholeNumber(const QVariant &value)
{
    // A NULL of a number type is no number: it is bound, as NULL.
    if (value.isNull())
        return false;
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Appends to bound in call order, so the marks must enter the statement in that same order. 7
// gives "7" and leaves bound alone; a text gives "?" and adds one value.
QString valueMark(const QVariant &value, QVariantList *bound)
{
    if (!isWholeNumber(value)) {
        *bound << value;
        return QStringLiteral("?");
    }
    // Read as signed, an unsigned value above 9223372036854775807 would turn negative; the largest
    // one would be written as -1.
    const bool unsignedType = value.userType() == QMetaType::UInt || value.userType() == QMetaType::ULongLong;
    return unsignedType ? QString::number(value.toULongLong()) : QString::number(value.toLongLong());
}

// The parts run from year to second with leading zeros, so comparing two such texts compares the
// times.
QString nowText()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

AdWriteResult setPlatformCategory(Dbfunc *db, qint64 itemId, const QString &platform, const QString &category,
                                  const QString &attributes, const QString *catText, AdWrites::Gate gate)
{
    return setPlatformCategories(db, { itemId }, platform, category, attributes, catText, gate);
}

// Opens no transaction: when a batch fails the loop stops, and the result carries the error along
// with the ads of the earlier batches. Of ads 4, 5 and 6 with a row only for 5, the insert takes 4
// and 6 and the update takes 5.
AdWriteResult setPlatformCategories(Dbfunc *db, const QList<qlonglong> &ads, const QString &platform,
                                    const QString &category, const QString &attributes, const QString *catText,
                                    AdWrites::Gate gate)
{
    const auto failed = [db] {
        return DbErrorText::withDriverText(AdWrites::tr("Die Anzeigen konnten nicht gespeichert werden."),
                                           db->lastError);
    };
    AdWriteResult result;
    for (int begin = 0; result.ok() && begin < ads.size(); begin += AdWrites::kBatch) {
        const QList<qlonglong> part = ads.mid(begin, AdWrites::kBatch);
        bool read = false;
        // One row an ad: where an ad has several rows of the platform, the one with the lowest
        // ip_id is updated and the others stay as they are.
        const QList<QVariantMap> first = selectBound(
            db,
            QStringLiteral("SELECT ip_parentid, MIN(ip_id) AS first FROM ip_items_platforms WHERE ip_parentid IN (%1) AND "
                           "ip_platformtype = ? GROUP BY ip_parentid")
                .arg(idList(part)),
            { platform }, &read);
        if (!read) {
            result.error = failed();
            break;
        }
        QList<qlonglong> withRow, rows;
        for (const QVariantMap &row : first) {
            withRow << row.value(QStringLiteral("ip_parentid")).toLongLong();
            rows << row.value(QStringLiteral("first")).toLongLong();
        }
        const QSet<qlonglong> hasRow(withRow.cbegin(), withRow.cend());
        QList<qlonglong> without;
        for (qlonglong id : part) {
            if (!hasRow.contains(id))
                without << id;
        }
        if (!without.isEmpty()) {
            // A new row in one statement, so that two threads never add two;
            // a hold keeps the ad without one, as the door keeps it.
            QVariantList values{ platform, category, attributes, catText ? *catText : QStringLiteral(""), platform };
            // This condition ends the INSERT's WHERE, so the hold is tested in the same statement
            // that adds the row, with no gap between test and write.
            const QString free = gate == AdWrites::Gate::OwnRun
                ? QStringLiteral("(items.is_edit = %1 AND items.pcname = ?)").arg(AdHold::kPublishing)
                : AdHold::freeCondition(QStringLiteral("items"), AdHold::Change::Texts);
            // Bound last because its mark stands in the condition at the end of the statement.
            if (gate == AdWrites::Gate::OwnRun)
                values << db->workstationName();
            const int inserted = execCounted(
                db,
                QStringLiteral("INSERT INTO ip_items_platforms (ip_platformtype, ip_parentid, ip_catid, ip_active, "
                               "ip_catattr, ip_cattext) SELECT ?, items.id, ?, 0, ?, ? FROM items WHERE items.id IN (%1) "
                               "AND NOT EXISTS (SELECT 1 FROM ip_items_platforms WHERE ip_parentid = items.id AND "
                               "ip_platformtype = ?) AND ")
                        .arg(idList(without))
                    + free,
                values);
            if (inserted < 0) {
                result.error = failed();
                break;
            }
            // A full count means that no ad was held, gone or already served, which saves the read
            // below.
            if (inserted == without.size()) {
                result.changed << without;
            } else {
                // Which of them took a row, which were held, which are gone.
                bool readBack = false;
                // Example: 4, 6 and 9 had no row and one was inserted. If 4 now has a row, 6
                // exists without one and 9 is not returned, then 4 is changed, 6 held and 9 gone.
                const QList<QVariantMap> present = selectBound(
                    db,
                    QStringLiteral("SELECT items.id AS id, (SELECT COUNT(*) FROM ip_items_platforms WHERE "
                                   "ip_parentid = items.id AND ip_platformtype = ?) AS withrow FROM items WHERE "
                                   "items.id IN (%1)")
                        .arg(idList(without)),
                    { platform }, &readBack);
                if (!readBack) {
                    result.error = failed();
                    break;
                }
                QSet<qlonglong> seen;
                for (const QVariantMap &row : present) {
                    const qlonglong id = row.value(QStringLiteral("id")).toLongLong();
                    seen.insert(id);
                    if (row.value(QStringLiteral("withrow")).toInt() > 0)
                        result.changed << id;
                    else
                        result.held << id;
                }
                for (qlonglong id : qAsConst(without))
                    if (!seen.contains(id))
                        result.gone << id;
            }
        }
        if (!withRow.isEmpty()) {
            // Without catText the column is left out, so an existing path text stays; a new row
            // gets an empty one above.
            AdValues values{ { QStringLiteral("ip_catid"), category }, { QStringLiteral("ip_catattr"), attributes } };
            if (catText)
                values << qMakePair(QStringLiteral("ip_cattext"), QVariant(*catText));
            result.add(AdWrites(db).write(
                gate, AdSelection::of(withRow).wherePlatformRows(QStringLiteral("ip_id IN (%1)").arg(idList(rows))), {},
                values));
        }
    }
    return result;
}

// The path must bring its own "/": "x//" and "/y" give "x/y", but "x" and "y" give "xy".
QString joinUrl(const QString &base, const QString &path)
{
    QString b = base;
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    return b + path;
}

} // namespace FolderSql

FolderTransaction::FolderTransaction(Dbfunc *db_, Lock lock)
    : db(db_)
{
    // A closed MySQL connection is reopened by beginTransaction (once its
    // back-off has passed); a closed SQLite connection stays refused.
    if (!db || (!db->isMySql && !db->database.isOpen())) {
        fail(tr("keine Verbindung zur Datenbank"));
        return;
    }
    // began stays true for good, open only until the transaction is ended; commit() needs both to
    // tell "never opened" from "already ended".
    open = began = db->beginTransaction(lock == Lock::Immediate);
    if (!began)
        fail(db->lastError);
}

FolderTransaction::~FolderTransaction()
{
    rollback();
}

void FolderTransaction::fail(const QString &reason)
{
    // reason may refer to db->lastError itself, so it is copied and logged before lastError is
    // overwritten at the end.
    m_reason = reason;
    // A lost answer to the commit is no "not saved": no one knows yet.
    m_error = DbErrorText::saysAnswerLost(reason) ? reason
                                                  : tr("Datensatz konnte nicht gespeichert werden: %1").arg(reason);
    qWarning() << "SQL Error: transaction:" << reason;
    if (db)
        db->lastError = m_error;
}

bool FolderTransaction::commit()
{
    if (!began) {
        // Without a transaction nothing written could be undone: the save
        // is refused (the caller wrote nothing after isOpen() said so).
        if (db)
            db->lastError = m_error;
        return false;
    }
    // A repeated call gives the first outcome again: true after a commit that stood, false after a
    // failure or a rollback, as both leave m_error set.
    if (!open)
        return m_error.isEmpty();   // committed (or rolled back) before
    // Cleared before the attempt, so that the destructor does not roll back after a commit that
    // failed.
    open = false;
    // Refused, too, when the session the transaction began on was lost.
    if (db->commitTransaction())
        return true;
    fail(db->lastError);
    return false;
}

void FolderTransaction::rollback()
{
    if (!open)
        return;
    open = false;
    db->rollbackTransaction();
    // The text makes a later commit() return false instead of reporting the undone work as saved.
    if (m_error.isEmpty()) {
        m_reason = tr("die Änderung wurde zurückgenommen");
        m_error = tr("Datensatz konnte nicht gespeichert werden: %1").arg(m_reason);
    }
}

bool FolderTransaction::answerLost() const
{
    return DbErrorText::saysAnswerLost(m_reason);
}
