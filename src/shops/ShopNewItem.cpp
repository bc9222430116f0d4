/*
 * Gives a newly created item its marketplace targets in three steps: one state update on the item
 * row, extra rows in ip_items_platforms, then the folder's category presets. An account number of
 * 1 or more selects a marketplace; anything lower leaves it off.
 */
#include "ShopNewItem.h"

#include "ShopItems.h"
#include "ShopNotice.h"

#include "db/Dbfunc.h"
#include "db/FolderCategories.h"
#include "db/ShopInterface.h"

void ShopNewItem::applyTargets(Dbfunc &db, int itemId, const ShopTargetAccounts &targets, const QString &folderId,
                               QVariantMap update)
{
    const QString itemText = QString::number(itemId);
    const struct { int account; const char *column, *active; } columns[] = {
        { targets.ebay, "account", "ebay_active" },
        { targets.marktde, "account_marktde", "marktde_active" },
        { targets.quoka, "account_quoka", "quoka_active" },
        { targets.kalaydo, "account_kalaydo", "kalaydo_active" },
    };
    // The active column is written in both cases, the account column only for a chosen account.
    // With ebay 3 and quoka 0, update gets account=3, ebay_active=1 and quoka_active=0, and
    // account_quoka stays as the caller passed it or absent. An active value the caller put into
    // update is replaced.
    for (const auto &t : columns) {
        if (t.account >= 1)
            update.insert(QLatin1String(t.column), t.account);
        update.insert(QLatin1String(t.active), t.account >= 1 ? 1 : 0);
    }
    // The result is only logged; the platform rows and presets below follow even when this write
    // failed or left the item alone.
    ShopNotice::logLeftAlone(AdWrites(&db).setStates(AdSelection::one(itemId), ShopItems::valuesOf(update)),
                             "Target accounts of a new item");
    const struct { int account; const char *platform; } platforms[] = {
        { targets.shpock, "shpock" },
        { targets.willhaben, "willhaben.at" },
    };
    // These two have no columns in the update above but a row each. Nothing here looks for an
    // existing row, so the item must be new.
    for (const auto &t : platforms) {
        if (t.account >= 1)
            db.insertRecord({ { QStringLiteral("ip_platformtype"), QLatin1String(t.platform) },
                              { QStringLiteral("ip_parentid"), itemId },
                              { QStringLiteral("ip_account"), t.account },
                              { QStringLiteral("ip_active"), 1 } },
                            QStringLiteral("ip_items_platforms"));
    }
    const char *const presets[][2] = { { "cat_ebay", "attr_ebay" },       { "cat_markt", "attr_markt" },
                                       { "cat_quoka", "attr_quoka" },     { "cat_kalaydo", "attr_kalaydo" },
                                       { "cat_shpock", "attr_shpock" },   { "cat_willhaben", "attr_willhaben" } };
    // The presets are applied for all six pairs, whether or not the marketplace has a target
    // account.
    for (const auto &preset : presets)
        applyFolderCategories(QLatin1String(preset[0]), QLatin1String(preset[1]), folderId, &db, itemText);
}
