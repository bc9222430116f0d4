#pragma once

#include "common/AdItem.h"

#include <QCoreApplication>
#include <QString>

class Dbfunc;
class MagentoClient;
class Shopware;
struct ShopTargetAccounts;

// A Magento product without an item becomes a new item: price filters
// ("MINPRICE[n]", "MAXPRICE[n]") and, with a stock rule (-9, -8), the stock;
// the description from the interface's source (short description,
// description or template) corrected by the text rules; the item in its
// main category's folder (the interface's root folder when that has none)
// and linked to the folders of its further categories; then the complete
// product (gallery, attributes), its pictures, the attribute placeholders
// and "FIXTITLE[[...]]" in the texts, the target accounts, the folder's
// category presets, the folder counts and a "newmagento" activity entry.
class MagentoNewItem
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    MagentoNewItem(Shopware &worker, Dbfunc &db, MagentoClient &client, const ShopTargetAccounts &targets);

    enum class Result { Created, Skipped, Failed };
    // Failed: the item row could not be stored (worker.lastError says why).
    Result create(AdItem product, const QString &externalId);

    // The description after the attribute placeholders: every "[[code]]"
    // and "[code]" of the product's attributes replaced by its value.
    static void fillAttributes(QString &description, const AdItem &product);
    // "FIXTITLE[[...]]": the title between the markers (with "Title (kurz): "
    // and "Teilenummer: " removed and double blanks made single), the marked
    // part cut out of the description. False when there is none.
    static bool takeFixedTitle(QString &description, QString &title);
    // Cuts every "[[...]]" placeholder left in the description.
    static void dropPlaceholders(QString &description);
    // The number of an option tag ("MINPRICE[30]" gives 30), 0 when none.
    static int tagNumber(const QString &options, const QString &tag);

private:
    QString descriptionOf(const AdItem &product) const;
    QString folderIdOf(const QString &externalId);

    Shopware &m_worker;
    Dbfunc &m_db;
    MagentoClient &m_client;
    const ShopTargetAccounts &m_targets;
};
