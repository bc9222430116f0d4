/*
 * Deletes an account and detaches its ads inside one transaction that remove() begins and ends.
 * After deleting the row, remove() calls detachAds(), which writes either the items columns
 * described by detachOf() or the ip_items_platforms rows, then moves ads to folder -8 and leaves
 * the extapis columns to remove(). These writes go through SlicedWrites, which asks the watch
 * before each batch and gathers the outcomes in one AdWriteResult. The helpers undo nothing
 * themselves: they return false, and remove() rolls back and picks the error text.
 */
#include "AccountRemoval.h"

#include "AdWrites.h"
#include "Dbfunc.h"
#include "FolderSql.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>


namespace AccountRemoval {

namespace {

// NULL needs a test of its own, since in SQL a comparison of NULL with '' is not true. One arg()
// fills each %1: for quokastate the result is (quokastate='DELETED' OR quokastate IS NULL OR
// quokastate='').
QString deadState(const QString &column)
{
    return QStringLiteral("(%1='DELETED' OR %1 IS NULL OR %1='')").arg(column);
}

// The live ads no other platform holds any more go to the ended folder.
QString movedWhenDeadElsewhere(const QStringList &otherStates)
{
    // An ad already in folder -8 does not match, so once moved it is not picked again by a later
    // read with this condition.
    QString condition = QStringLiteral("folder IN (-9,-7)");
    for (const QString &column : otherStates)
        condition += QStringLiteral(" AND ") + deadState(column);
    // An empty or NULL ip_state counts as live here, the opposite of deadState(), provided the row
    // is active and has an item id. One such row keeps the ad out of the ended folder.
    return condition + QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM ip_items_platforms p WHERE p.ip_parentid=items.id "
        "AND p.ip_active=1 AND (p.ip_state LIKE 'ACTIVE%' OR p.ip_state LIKE 'PAUSED' "
        "OR p.ip_state='' OR p.ip_state IS NULL) AND p.ip_itemid<>'' AND p.ip_itemid IS NOT NULL)");
}

// How one platform's ads name the account, and what detaching them writes.
struct Detach
{
    QString accountColumn;
    QStringList otherStates;   // the other platforms' state columns
    // Also marks the platform's state as DELETED and empties its id; the set for the other ads
    // only drops the account and the active flag, so their state and id stay.
    AdValues live;             // the live ads' platform columns
    AdValues other;            // the columns of the account's other ads
};

// Returns false and leaves *detach untouched for a platform whose ads are not named in an items
// column. otherStates leaves out the platform's own state column: quoka gets state and
// marktdestate, but not quokastate.
bool detachOf(const QString &platform, Detach *detach)
{
    const QString p = platform.toLower();
    const QString deleted = QStringLiteral("DELETED");
    if (p == QLatin1String("ebay kleinanzeigen")) {
        *detach = { QStringLiteral("account"),
                    { QStringLiteral("marktdestate"), QStringLiteral("quokastate") },
                    { { QStringLiteral("state"), deleted }, { QStringLiteral("itemid"), QString() },
                      { QStringLiteral("account"), 0 }, { QStringLiteral("ebay_active"), 0 } },
                    { { QStringLiteral("account"), 0 }, { QStringLiteral("ebay_active"), 0 } } };
        return true;
    }
    if (p == QLatin1String("markt.de")) {
        *detach = { QStringLiteral("account_marktde"),
                    { QStringLiteral("state"), QStringLiteral("quokastate") },
                    { { QStringLiteral("marktdestate"), deleted }, { QStringLiteral("marktdeid"), QString() },
                      { QStringLiteral("account_marktde"), 0 }, { QStringLiteral("marktde_active"), 0 } },
                    { { QStringLiteral("account_marktde"), 0 }, { QStringLiteral("marktde_active"), 0 } } };
        return true;
    }
    if (p == QLatin1String("quoka")) {
        *detach = { QStringLiteral("account_quoka"),
                    { QStringLiteral("state"), QStringLiteral("marktdestate") },
                    { { QStringLiteral("quokastate"), deleted }, { QStringLiteral("quokaid"), QString() },
                      { QStringLiteral("quokaidmod"), QString() }, { QStringLiteral("account_quoka"), 0 },
                      { QStringLiteral("quoka_active"), 0 } },
                    { { QStringLiteral("account_quoka"), 0 }, { QStringLiteral("quoka_active"), 0 } } };
        return true;
    }
    return false;
}

// Platforms whose ads name the account in ip_items_platforms.ip_account. A platform neither here
// nor in detachOf() gets no detaching writes, only the last step of detachAds().
bool isPlatformRowPlatform(const QString &platform)
{
    const QString p = platform.toLower();
    return p == QLatin1String("gebraucht.de") || p == QLatin1String("shpock") || p == QLatin1String("willhaben.at");
}

// *ok is only ever set to false, so the caller starts it at true and must look at it before using
// the list. The statement has to deliver a column called id.
QList<qlonglong> idsWhere(Dbfunc &db, const QString &statement, bool *ok, const QVariantList &values = {})
{
    QList<qlonglong> ids;
    bool read = false;
    for (const QVariantMap &row : FolderSql::selectBound(&db, statement, values, &read))
        ids << row.value(QStringLiteral("id")).toLongLong();
    if (!read)
        *ok = false;
    return ids;
}

// The account's ads in one read, sorted by what detaching them writes: the
// live ads no other platform holds (ended), the other live ones, the rest.
bool sortAccountAds(Dbfunc &db, const QString &accountColumn, const QString &ending, int accountId,
                    QList<qlonglong> *ended, QList<qlonglong> *live, QList<qlonglong> *others)
{
    // The order of the cases matters, because an ad that is to end also lies in -9 or -7 and would
    // match the second case. For an ebay kleinanzeigen account, an ad in -9 with no other live
    // platform gives 1, the same ad with marktdestate 'ACTIVE' gives 2, and an ad in folder -2
    // gives 3.
    const QString statement = QStringLiteral("SELECT id, CASE WHEN ") + ending
        + QStringLiteral(" THEN 1 WHEN folder IN (-9,-7,-8) THEN 2 ELSE 3 END FROM items WHERE ") + accountColumn
        + QStringLiteral("=?");
    // Read by position: every ad of the account, tens of thousands.
    QSqlQuery query(db.database);
    // Rows are read once from front to back, which lets the driver do without caching those
    // already passed.
    query.setForwardOnly(true);
    if (!FolderSql::execBound(&db, query, statement, { accountId }))
        return false;
    while (query.next()) {
        const qlonglong id = query.value(0).toLongLong();
        switch (query.value(1).toInt()) {
        case 1:
            *ended << id;
            break;
        case 2:
            *live << id;
            break;
        default:
            *others << id;
        }
    }
    // next() returns false at the end and on an error alike. Without this test a read that broke
    // off would pass for complete, and the remaining ads would keep the deleted account.
    return query.lastError().type() == QSqlError::NoError;
}

// The door's writes of many ads in slices of its own batches, the watch
// asked before each: a removal may stop between them.
class SlicedWrites
{
public:
    using Write = std::function<AdWriteResult(AdWrites &, const QList<qlonglong> &)>;

    // watch may be null, written may not: run() uses it unchecked. Both must outlive this object,
    // which keeps only the pointers.
    SlicedWrites(Dbfunc &db, Watch *watch, AdWriteResult *written)
        : m_writes(&db)
        , m_watch(watch)
        , m_written(written)
    {
    }

    // Ads that run() will write, for the watch's total.
    void plan(int ads) { m_total += ads; }

    // false once a write failed or the watch stopped the removal.
    bool run(const QList<qlonglong> &ids, const Write &write)
    {
        // If kBatch were 500, 1200 ids would go out as 500, 500 and 200, with a question to the
        // watch before each. An empty list succeeds without asking.
        for (int from = 0; from < ids.size(); from += AdWrites::kBatch) {
            if (!proceeds())
                return false;
            const QList<qlonglong> slice = ids.mid(from, AdWrites::kBatch);
            m_written->add(write(m_writes, slice));
            if (!m_written->ok())
                return false;
            // Counts the ids handed over, not the rows changed, so ads the door left alone still
            // bring the progress up to the total.
            m_done += int(slice.size());
        }
        return true;
    }

    bool proceeds()
    {
        // Without a watch or a proceed function the answer is yes. qMax keeps the reported total
        // from falling below the count done, should run() get ids that were never planned.
        if (m_watch && m_watch->proceed && !m_watch->proceed(m_done, qMax(m_total, m_done)))
            m_watch->stopped = true;
        return !m_watch || !m_watch->stopped;
    }

private:
    AdWrites m_writes;
    Watch *m_watch;
    AdWriteResult *m_written;
    int m_done = 0;
    int m_total = 0;
};

// The account's ads detached, each row written once: live ads no other
// platform holds go to the ended folder in the same write.
bool detachAds(Dbfunc &db, const QString &platform, int accountId, AdWriteResult *written, Watch *watch)
{
    SlicedWrites writes(db, watch, written);
    bool ok = true;
    Detach detach;
    if (detachOf(platform, &detach)) {
        // Only the other platforms' states are asked, because this platform's own column has not
        // been set to DELETED yet and would keep its live ads from ending.
        const QString ending = movedWhenDeadElsewhere(detach.otherStates);
        QList<qlonglong> ended;
        QList<qlonglong> live;
        QList<qlonglong> others;
        // No write has failed at this point, so remove() finds the gathered result ok and takes
        // the text from db.lastError.
        if (!sortAccountAds(db, detach.accountColumn, ending, accountId, &ended, &live, &others))
            return false;
        writes.plan(int(ended.size() + live.size() + others.size()));
        AdValues endedValues{ { QStringLiteral("folder"), -8 } };
        endedValues += detach.live;
        if (!writes.run(ended, [&](AdWrites &door, const QList<qlonglong> &ids) {
                // Passing the condition along with the ids ties the move to what the row holds
                // when it is written, not to the earlier read.
                return door.setStates(AdSelection::of(ids).where(ending), endedValues);
            })
            || !writes.run(live, [&](AdWrites &door, const QList<qlonglong> &ids) {
                   return door.setStates(AdSelection::of(ids), detach.live);
               })
            || !writes.run(others, [&](AdWrites &door, const QList<qlonglong> &ids) {
                   return door.setStates(AdSelection::of(ids), detach.other);
               }))
            return false;
    } else if (isPlatformRowPlatform(platform)) {
        // Without DISTINCT an ad with two rows of this account would be written and counted twice.
        const QList<qlonglong> ads = idsWhere(
            db, QStringLiteral("SELECT DISTINCT ip_parentid AS id FROM ip_items_platforms WHERE ip_account=?"), &ok,
            { accountId });
        if (!ok)
            return false;
        writes.plan(int(ads.size()));
        const AdValues cleared{ { QStringLiteral("ip_state"), QStringLiteral("DELETED") },
                                { QStringLiteral("ip_itemid"), QString() },
                                { QStringLiteral("ip_itemid_modid"), QString() },
                                { QStringLiteral("ip_account"), 0 },
                                { QStringLiteral("ip_active"), 0 } };
        if (!writes.run(ads, [&](AdWrites &door, const QList<qlonglong> &ids) {
                // The filter on ip_account keeps the ad's platform rows of other accounts out of
                // the write.
                return door.clearIds(
                    AdSelection::of(ids).wherePlatformRows(QStringLiteral("ip_account=?"), { accountId }), {}, cleared);
            }))
            return false;
    }
    // Every ad live nowhere any more ends.
    const QString ending = movedWhenDeadElsewhere(
        { QStringLiteral("state"), QStringLiteral("marktdestate"), QStringLiteral("quokastate") });
    // All three state columns can be asked now, since the account's own have been written above.
    // This is also where ads of the ip_items_platforms branch get their move. The read covers the
    // whole items table, not just this account's ads.
    const QList<qlonglong> ended = idsWhere(db, QStringLiteral("SELECT id FROM items WHERE ") + ending, &ok);
    if (!ok)
        return false;
    writes.plan(int(ended.size()));
    // The extra proceeds() gives the watch a last say after the final batch, and its only one when
    // there was nothing to write.
    return writes.run(ended, [&](AdWrites &door, const QList<qlonglong> &ids) {
        return door.moveToFolder(AdSelection::of(ids).where(ending), -8);
    }) && writes.proceeds();
}

} // namespace

bool remove(Dbfunc &db, int accountId, QString *platform, QString *userName, QString *error, AdWriteResult *written,
            Watch *watch)
{
    const DbRows rows = db.selectRows(QStringLiteral("SELECT platform, username FROM accounts WHERE id=?"), { accountId });
    // An unknown id and a failed read both end here, before a transaction has begun.
    if (rows.isEmpty()) {
        if (error)
            *error = db.lastError;
        return false;
    }
    // Read before the row is deleted, as detachAds() needs the platform to choose its branch. The
    // caller's platform and userName are therefore filled even when the removal fails later.
    const QString storedPlatform = rows.first().value(QStringLiteral("platform")).toString();
    if (platform)
        *platform = storedPlatform;
    if (userName)
        *userName = rows.first().value(QStringLiteral("username")).toString();

    QStringList extapis;
    const char *columns[] = { "extapis_account_ebay",        "extapis_account_marktde", "extapis_account_quoka",
                              "extapis_account_gebrauchtde", "extapis_account_shpock",  "extapis_account_willhabenat" };
    // A column name cannot be bound, so it comes from the fixed list above while the account id
    // stays a bound value. Each of the six columns is searched, whatever the account's platform.
    for (const char *column : columns)
        extapis << QStringLiteral("UPDATE extapis SET %1 = 0 WHERE %1 = ?").arg(QLatin1String(column));

    if (!db.beginTransaction()) {
        if (error)
            *error = db.lastError;
        return false;
    }
    auto fail = [&](const QString &text) {
        db.rollbackTransaction();
        if (error)
            *error = text;
        return false;
    };
    if (!db.execSql(QStringLiteral("DELETE FROM accounts WHERE id=?"), { accountId }))
        return fail(db.lastError);
    AdWriteResult detached;
    if (!detachAds(db, storedPlatform, accountId, &detached, watch)) {
        // A stop is asked about first because it leaves no database error behind. Otherwise a
        // failed write has its text in detached, and a failed read has it in db.lastError.
        if (watch && watch->stopped)
            return fail(QCoreApplication::translate("AccountRemoval", "Das Löschen wurde abgebrochen"));
        return fail(detached.ok() ? db.lastError : detached.error);
    }
    for (const QString &statement : qAsConst(extapis)) {
        if (!db.execSql(statement, { accountId }))
            return fail(db.lastError);
    }
    if (written) {
        // Handed back before the commit goes out: a commit whose answer was
        // a failure may stand all the same. An ad left alone by two of the
        // writes is named once.
        for (QList<qlonglong> *ids : { &detached.held, &detached.moved, &detached.gone }) {
            // Keeps the order of first mention: 7, 9, 7 becomes 7, 9.
            QList<qlonglong> once;
            QSet<qlonglong> seen;
            for (qlonglong id : qAsConst(*ids)) {
                if (!seen.contains(id)) {
                    seen.insert(id);
                    once << id;
                }
            }
            *ids = once;
        }
        *written = detached;
    }
    if (watch)
        watch->commitSent = true;
    if (!db.commitTransaction()) {
        if (error)
            *error = db.lastError;
        return false;
    }
    return true;
}

// An empty folder gives 0 with its flag true, while a value that is no number gives 0 with its
// flag false. Only read tells the two apart, so look at it before using a count.
Counts liveFolderCounts(Dbfunc &db)
{
    Counts counts;
    bool active = false;
    bool paused = false;
    bool ended = false;
    counts.active = db.selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE folder=-9")).toInt(&active);
    counts.paused = db.selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE folder=-7")).toInt(&paused);
    counts.ended = db.selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE folder=-8")).toInt(&ended);
    counts.read = active && paused && ended;
    return counts;
}

} // namespace AccountRemoval
