/*
 * Files items into the folders -9, -7 and -8 according to the states of their marketplaces, and
 * resets hasonline on items in folders above 0 that have no ad left in -9 or -7. States of ads
 * without an account are set to DELETED first, because the query after it reads them. The folder
 * decisions are then made in memory over the joined rows and written in one go at the end, one
 * move per item. The hasonline step comes last, as it looks at the folders after the moves.
 */
#include "ReconcileItemStates.h"

#include "SyncSql.h"

#include "db/ItemHelpers.h"

#include <QHash>
#include <QMap>
#include <QVariant>

#include <algorithm>

namespace {

bool isOne(const QVariant &v)
{
    return v.toInt() == 1;
}

// Empty also covers an item without a platform row, whose ip_state is null after the left join.
bool goneOrEmpty(const QString &state)
{
    return state.isEmpty() || state == QLatin1String("DELETED");
}

// True when one of the row's platforms shows the word with its active flag set.
bool rowShows(const DbRow &row, const QString &word)
{
    auto text = [&row](const char *name) { return row.value(QLatin1String(name)).toString(); };
    // The word is searched within the state, so "ACTIVE_2" still counts as ACTIVE. A state whose
    // active flag is not 1 has no say.
    return (text("state").contains(word) && isOne(row.value(QStringLiteral("ebay_active"))))
        || (text("marktdestate").contains(word) && isOne(row.value(QStringLiteral("marktde_active"))))
        || (text("quokastate").contains(word) && isOne(row.value(QStringLiteral("quoka_active"))))
        || (text("ip_state").contains(word) && isOne(row.value(QStringLiteral("ip_active"))));
}

} // namespace

void reconcileItemStates(Dbfunc *db, bool ebayKlRefreshed, bool marktDeRefreshed, bool platformRowsRefreshed,
                         bool quokaRefreshed, const QSet<int> *platformRowAccounts)
{
    SyncSql sql(db);
    // Ads of accounts no longer set up are gone from their marketplace.
    const QList<QPair<QString, QString>> platforms{
        { QStringLiteral("state"), QStringLiteral("ebay_active = 1 AND account") },
        { QStringLiteral("marktdestate"), QStringLiteral("marktde_active = 1 AND account_marktde") },
        { QStringLiteral("quokastate"), QStringLiteral("quoka_active = 1 AND account_quoka") },
    };
    for (const auto &platform : platforms) {
        // The second part of the pair ends in the account column so that NOT IN can follow it: for
        // the first entry this reads "ebay_active = 1 AND account NOT IN (SELECT id FROM
        // accounts)".
        const QString orphaned = QStringLiteral("(folder = -9 OR folder = -7) AND ") + platform.second
            + QStringLiteral(" NOT IN (SELECT id FROM accounts)");
        sql.setStates(AdSelection::of(sql.itemIds(orphaned)).where(orphaned),
                      { { platform.first, QStringLiteral("DELETED") } });
    }

    // An item appears once per platform row, so the loops below may meet the same id several
    // times.
    const DbRows rows = sql.rows(QStringLiteral(
        "SELECT id, folder, state, ebay_active, marktdestate, marktde_active, quokastate, quoka_active, "
        "ip_items_platforms.ip_state, ip_items_platforms.ip_active, ip_items_platforms.ip_id, "
        "ip_items_platforms.ip_account FROM items "
        "left join ip_items_platforms ON items.id = ip_items_platforms.ip_parentid WHERE folder IN (-7,-8,-9)"));

    // The folder as decided so far, the folder as read, and the decisions to be written.
    QHash<qlonglong, int> current;
    QHash<qlonglong, int> starting;
    QMap<qlonglong, int> decided;
    for (const DbRow &row : rows) {
        const qlonglong id = row.value(QStringLiteral("id")).toLongLong();
        const int folder = row.value(QStringLiteral("folder")).toInt();
        if (!current.contains(id)) {
            current.insert(id, folder);
            starting.insert(id, folder);
        }
        const QString state = row.value(QStringLiteral("state")).toString();
        const QString marktde = row.value(QStringLiteral("marktdestate")).toString();
        const QString quoka = row.value(QStringLiteral("quokastate")).toString();
        const QString ipState = row.value(QStringLiteral("ip_state")).toString();
        // Judged on a single row and thus provisional: an item in -9 with one DELETED and one
        // active platform row gets -8 here, and the ACTIVE pass below takes it back to -9.
        if (goneOrEmpty(ipState) && goneOrEmpty(state) && goneOrEmpty(marktde) && goneOrEmpty(quoka)
            && (folder == -9 || folder == -7)) {
            decided.insert(id, -8);
            current.insert(id, -8);
        }
        const QString idText = QString::number(id);
        // States with an underscore are passed on only for a marketplace that was refreshed;
        // without a fresh reading they stay as they are.
        if (ebayKlRefreshed && state.contains(QLatin1Char('_')))
            setItemColumn(db, QStringLiteral("state"), state, idText);
        if (marktDeRefreshed && marktde.contains(QLatin1Char('_')))
            setItemColumn(db, QStringLiteral("marktdestate"), marktde, idText);
        if (quokaRefreshed && quoka.contains(QLatin1Char('_')))
            setItemColumn(db, QStringLiteral("quokastate"), quoka, idText);
        // A null set means no restriction by account; an empty set lets no platform row through.
        const bool rowListed = !platformRowAccounts
            || platformRowAccounts->contains(row.value(QStringLiteral("ip_account")).toInt());
        if (platformRowsRefreshed && rowListed && ipState.contains(QLatin1Char('_')))
            setPlatformRowColumn(db, QStringLiteral("ip_state"), ipState,
                                 row.value(QStringLiteral("ip_id")).toString());
    }
    // An item is filed by what its marketplaces say: among the paused ones
    // while an ad is paused and none sells, among the active ones while any
    // still sells (a marketplace that cannot pause keeps it on sale).
    const struct { const char *word; int folder; } passes[] = { { "PAUSED", -7 }, { "ACTIVE", -9 } };
    // The later pass wins. An item in -9 that is paused on one marketplace and active on another
    // goes to -7 first and back to -9 then, which ends in no move. Items read from -8 can return
    // the same way.
    for (const auto &pass : passes) {
        const QString word = QLatin1String(pass.word);
        for (const DbRow &row : rows) {
            const qlonglong id = row.value(QStringLiteral("id")).toLongLong();
            if (current.value(id) != pass.folder && rowShows(row, word)) {
                decided.insert(id, pass.folder);
                current.insert(id, pass.folder);
            }
        }
    }

    // Ascending by the id's text, as the folders have always been written.
    QList<qlonglong> ids = decided.keys();
    // Comparing as text puts 10 before 9.
    std::sort(ids.begin(), ids.end(),
              [](qlonglong a, qlonglong b) { return QString::number(a) < QString::number(b); });
    for (qlonglong id : ids) {
        const int to = decided.value(id);
        const int from = starting.value(id);
        // A decision that came back to the folder the item started in needs no write.
        if (from == to)
            continue;
        sql.moveToFolder(AdSelection::seenIn({ id }, from), to);
    }

    // Runs after the moves, so an item whose last ad has just gone to -8 is found in the same
    // call.
    const DbRows templates = sql.rows(QStringLiteral(
        "SELECT id FROM items WHERE hasonline = 1 AND folder > 0 AND id NOT IN "
        "(SELECT parentad FROM items WHERE folder = -9 OR folder = -7)"));
    QList<qlonglong> offline;
    for (const DbRow &row : templates)
        offline << row.value(QStringLiteral("id")).toLongLong();
    sql.setStates(AdSelection::of(offline).where(QStringLiteral("hasonline = 1")), { { QStringLiteral("hasonline"), 0 } });
}
