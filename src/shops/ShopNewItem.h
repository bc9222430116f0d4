#pragma once

#include <QString>
#include <QVariantMap>

class Dbfunc;
struct ShopTargetAccounts;

// What every shop importer writes into a new item once its row exists: the
// interface's target accounts (account and active columns of eBay
// Kleinanzeigen, markt.de, Quoka and kalaydo, written with update in one
// UPDATE; platform rows for Shpock and willhaben) and the folder's
// category presets of every marketplace.
namespace ShopNewItem {

void applyTargets(Dbfunc &db, int itemId, const ShopTargetAccounts &targets, const QString &folderId,
                  QVariantMap update);

} // namespace ShopNewItem
