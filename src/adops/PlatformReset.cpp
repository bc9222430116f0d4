/*
 * Clears what an ad stores about one platform, so that it can be listed there again. askReinsert
 * handles one ad found inactive and queues it for the outbox at once, while reset works on the
 * whole selection and returns whether the user wants the ads listed again, leaving that step to
 * the caller. eBay Kleinanzeigen, markt.de and Quoka are kept in columns of items, Shpock and
 * Willhaben in rows of ip_items_platforms; a null result of itemColumns selects the second way.
 * Both write through AdWrites and touch counts or list rows only after the write succeeded.
 */
#include "PlatformReset.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "Outbox.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "common/HttpHelpers.h"
#include "db/AdWrites.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// The columns of one of the three platforms kept in items.
struct ItemColumns
{
    const char *id;
    const char *state;
    const char *active;
    const char *extra;   // cleared by a reset as well (may be empty)
    // The roles under which a list row holds the same id, state and active flag, so reset can
    // update the row without reading the ad again.
    int idRole;
    int stateRole;
    int activeRole;
};

// The result points to static data and stays valid. Null means that the platform has no columns in
// items, and the caller has to use ip_items_platforms.
const ItemColumns *itemColumns(PlatformReset::Platform platform)
{
    static const ItemColumns ebay{ "itemid", "state", "ebay_active", "features", ItemIdRole, StateRole, EbayActiveRole };
    static const ItemColumns markt{ "marktdeid", "marktdestate", "marktde_active", "", MarktdeIdRole,
                                    MarktdeStateRole, MarktdeActiveRole };
    static const ItemColumns quoka{ "quokaid", "quokastate", "quoka_active", "quokaidmod", QuokaIdRole,
                                    QuokaStateRole, QuokaActiveRole };
    switch (platform) {
    case PlatformReset::Platform::EbayKleinanzeigen:
        return &ebay;
    case PlatformReset::Platform::MarktDe:
        return &markt;
    case PlatformReset::Platform::Quoka:
        return &quoka;
    default:
        return nullptr;
    }
}

// Searches for parts of the text, so "PAUSED" is found through "PAUSE". An empty state counts as
// not listed.
bool stillListed(const QString &state)
{
    return state.contains(QLatin1String("ACTIVE")) || state.contains(QLatin1String("PAUSE"))
        || state.contains(QLatin1String("PENDING"));
}

} // namespace

void PlatformReset::askReinsert(const QString &platformId, const QString &platform, const QString &itemId)
{
    if (!h.db || !h.state)
        return;
    if (!askQuestion(h.window, tr("Neu inserieren"),
                     tr("Die Anzeige scheint auf %1 nicht mehr aktiv zu sein, möchtest Du sie neu inserieren?")
                         .arg(platform)))
        return;
    // The name is compared in lower case, so its spelling in the list does not matter. A platform
    // without a branch below ends the method with nothing written, although the question was
    // already asked.
    const QString key = platform.toLower();
    QString idColumn;
    AdValues reset;
    if (key == QLatin1String("ebay kleinanzeigen")) {
        idColumn = QStringLiteral("itemid");
        reset = { { QStringLiteral("itemid"), QString() },  { QStringLiteral("features"), QString() },
                  { QStringLiteral("state"), QString() },   { QStringLiteral("viewcount"), 0 },
                  { QStringLiteral("watchcount"), 0 } };
    } else if (key == QLatin1String("markt.de")) {
        idColumn = QStringLiteral("marktdeid");
        reset = { { QStringLiteral("marktdeid"), QString() },
                  { QStringLiteral("marktdestate"), QString() },
                  { QStringLiteral("marktdeviewcount"), 0 } };
    } else if (key == QLatin1String("quoka")) {
        idColumn = QStringLiteral("quokaid");
        reset = { { QStringLiteral("quokaidmod"), QString() }, { QStringLiteral("quokaid"), QString() },
                  { QStringLiteral("quokastate"), QString() },  { QStringLiteral("quokaviewcount"), 0 },
                  { QStringLiteral("quokawatchcount"), 0 } };
    } else {
        return;
    }
    // The clicked row's ad; the list shows eBay Kleinanzeigen ids without "S_".
    const QList<qlonglong> ids = AdSql::numericIds({ itemId });
    QSqlQuery query(h.db->database);
    bool found = false;
    // Both the ad and its platform id must match, so an ad whose id changed since the list was
    // filled is not reset. The stored "S_123" matches the shown "123".
    if (!ids.isEmpty())
        found = FolderSql::execBound(h.db, query,
                                     QStringLiteral("SELECT id, folderactive FROM items WHERE id = ? AND "
                                                    "REPLACE(%1, 'S_', '') = ?")
                                         .arg(idColumn),
                                     { ids.first(), platformId })
            && query.next();
    else if (!platformId.isEmpty())
        found = FolderSql::execBound(h.db, query,
                                     QStringLiteral("SELECT id, folderactive FROM items WHERE %1 = ? ORDER BY id")
                                         .arg(idColumn),
                                     { platformId })
            && query.next();
    if (!found)
        return;
    const qlonglong id = query.value(0).toLongLong();
    const int folderActive = query.value(1).toInt();
    // Both values have been read, so the result set is closed before the write starts.
    query.finish();
    const int shown = h.state->currentFolder;
    // The reset and the move to the outbox go in one call, so the ids are not cleared for an ad
    // that is refused. folderold remembers the folder the ad was shown in.
    const AdWriteResult queued = AdWrites(h.db).queue(
        AdSelection::one(id),
        reset + AdValues{ { QStringLiteral("pcname"), localHostName() }, { QStringLiteral("folderold"), shown } });
    if (!queued.changed.contains(id)) {
        AdActionFrame::tellLeftAlone(h.window, queued);
        return;
    }
    AdActionFrame frame(h);
    // Only in the general active folder does the ad's own folder count: with -9 shown and
    // folderactive 12, folder 12 loses one; with -7 shown, -7 does.
    frame.folderCount(shown == -9 && folderActive >= 1 ? folderActive : shown, -1);
    frame.folderCount(-2, 1);
    if (h.list) {
        // Deleting the item also takes it out of the tree. The row is looked up again because the
        // question above served events.
        if (QTreeWidgetItem *row = h.list->findRowById(QString::number(id)))
            delete row;
    }
}

// False can mean that the user declined, that the folder allows no question, or that the reset was
// refused or failed; only true asks the caller to go on with listing.
bool PlatformReset::reset(Platform platform)
{
    if (!h.db || !h.list || !h.state)
        return false;
    // The selection as ids: the dialogs below serve events, and another
    // workstation's removal may take rows out of the list meanwhile. Rows
    // are looked up again afterwards.
    const QStringList ids = AdActionFrame::selectedIds(h.list);
    const ItemColumns *columns = itemColumns(platform);
    const bool shpock = platform == Platform::Shpock;
    const QString rowType = shpock ? QStringLiteral("shpock") : QStringLiteral("willhaben.at");
    bool relist = false;
    const int folder = h.state->currentFolder;
    // Only active and paused ads can still be online, so only they are checked and only they lead
    // to the question. In other folders relist stays false.
    if (folder == -9 || folder == -7) {
        for (const QString &id : ids) {
            QString state;
            if (columns) {
                // Read from the list, not from the database. A row that has gone leaves the state
                // empty, and the ad passes the check.
                if (QTreeWidgetItem *row = h.list->findRowById(id))
                    state = row->data(0, columns->stateRole).toString();
            } else {
                // These platforms have no state role in ItemColumns, so the state comes from the
                // database; with several matching rows the one with the lowest ip_id is used.
                QSqlQuery query(h.db->database);
                const QString match = shpock ? QStringLiteral("LOWER(ip_platformtype) = 'shpock'")
                                             : QStringLiteral("LOWER(ip_platformtype) LIKE 'willhaben%'");
                if (FolderSql::execBound(h.db, query,
                                         QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_parentid = ? "
                                                        "AND ")
                                             + match + QStringLiteral(" ORDER BY ip_id"),
                                         { id.toLongLong() })
                    && query.next())
                    state = query.value(0).toString();
            }
            // One ad that is still listed stops the reset of the whole selection, before anything
            // was written.
            if (stillListed(state)) {
                showMessage(h.window,
                            tr("Die Anzeige kann nicht zurückgesetzt werden, da sie noch aktiv ist. Um die Anzeige neu "
                               "zu inserieren, musst Du sie zuvor beenden"),
                            1);
                return false;
            }
        }
        relist = askQuestion(h.window, tr("Anzeige neu inserieren"),
                             tr("Soll die Anzeige nach dem Zurücksetzen wieder aktiviert und neu inseriert werden?"));
    }

    // An ad held for the publishing worker keeps its ids and states.
    QSet<QString> held;
    AdWriteResult leftAlone;
    // Declared outside the block so that the transaction object is gone before the list is
    // updated.
    bool committed = false;
    {
        FolderTransaction transaction(h.db);
        AdWrites writes(h.db);
        for (const QString &id : ids) {
            if (!transaction.isOpen())
                break;
            AdSelection ad = AdSelection::of(AdSql::numericIds({ id }));
            AdWriteResult written;
            if (columns) {
                // With relist the platform stays switched on for the ad, otherwise it is switched
                // off. Id and state are emptied in both cases.
                AdValues values{ { QLatin1String(columns->active), relist ? 1 : 0 },
                                 { QLatin1String(columns->id), QString() },
                                 { QLatin1String(columns->state), QString() } };
                // markt.de has an empty name here and adds nothing; eBay Kleinanzeigen clears
                // features and Quoka quokaidmod.
                if (*columns->extra)
                    values << qMakePair(QString::fromLatin1(columns->extra), QVariant(QString()));
                written = writes.clearIds(ad, values, {});
            } else {
                // The items values are empty, since only the ad's platform rows of this type
                // change. Its rows for other platforms keep their ids.
                written = writes.clearIds(
                    ad.wherePlatformRows(QStringLiteral("LOWER(ip_platformtype) = ?"), { rowType }), {},
                    { { QStringLiteral("ip_active"), relist ? 1 : 0 }, { QStringLiteral("ip_itemid"), QString() },
                      { QStringLiteral("ip_state"), QString() } });
            }
            // One failed write undoes the ads already reset in this loop, so the selection is
            // changed as a whole or not at all.
            if (!written.ok()) {
                transaction.rollback();
                showMessage(h.window, tr("Das Zurücksetzen konnte nicht gespeichert werden: %1").arg(written.error), 1);
                return false;
            }
            // Takes in every ad that was not written, whatever the reason, so that the loop at the
            // end leaves its row as it is.
            if (written.changed.isEmpty())
                held.insert(id);
            // An ad removed meanwhile left the list with its removal.
            written.gone.clear();
            leftAlone.add(written);
        }
        committed = transaction.commit();
        if (!committed)
            showMessage(h.window, transaction.error(), 1);
    }
    if (!committed)
        return false;
    AdActionFrame::tellLeftAlone(h.window, leftAlone);
    AdActionFrame frame(h);
    // Runs only after the commit, so the list never shows a reset that was rolled back.
    for (const QString &id : ids) {
        if (held.contains(id))
            continue;
        QTreeWidgetItem *row = h.list->findRowById(id);
        if (!row)
            continue;   // removed meanwhile
        if (columns) {
            row->setData(0, columns->idRole, QString());
            row->setData(0, columns->stateRole, QString());
            row->setData(0, columns->activeRole, relist ? QStringLiteral("1") : QStringLiteral("0"));
            continue;
        }
        // Read again from the database, because the row's platform display is built from the
        // joined platform rows. A null ip_id means that the join found none, and then there is
        // nothing to fill in.
        const DbRows rows = frame.joinedRows(id, true);
        if (!rows.isEmpty() && !rows.first().value(QStringLiteral("ip_id")).isNull())
            h.list->fillItemRowPlatforms(row, rows, 0);
    }
    return relist;
}
