#pragma once

#include "AfterbuyReplies.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Dbfunc;
class Shopware;
struct ShopTargetAccounts;

// The item of a new Afterbuy product: its row in the folder of its first
// catalog (the folder for products without a catalog when that has none,
// the interface's root folder when even that is missing, never folder 0),
// links to the further catalogs, pictures, the interface's target accounts
// and the folder's category presets, folder counts and a history entry.
class AfterbuyNewItem
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    AfterbuyNewItem(Shopware &worker, Dbfunc &db);

    // The item's id, 0 when its row could not be stored (lastError set).
    int create(const AfterbuyProduct &product, const ShopTargetAccounts &targets);

    // The item's description: the short description, or with the setting
    // -9 the description (its HTML as plain text); at most 65000 characters.
    static QString descriptionOf(const AfterbuyProduct &product, int descriptionSource);
    // The item's price: the selling price, with 1 or 2 the dealer or buyer
    // price unless that is 0 or unknown. Empty when the price is unknown.
    static QString priceOf(const AfterbuyProduct &product, int priceSource);
    // The picture file name: uid, product id and the address's MD5, with the
    // extension after the address's last dot (through ShopPicture).
    static QString pictureName(const QString &uid, const QString &productId, const QString &address);

private:
    QString folderIdOf(const QString &externalId);
    QString mainFolder(const AfterbuyProduct &product);

    Shopware &m_worker;
    Dbfunc &m_db;
};
