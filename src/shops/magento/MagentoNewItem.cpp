/*
 * Turns one product from the shop into an item row with folder links, pictures and final texts.
 * The checks in create run first, so a refused product touches neither items nor itemstofolders;
 * links and row follow, and only with the row's id can pictures, attribute values and target
 * accounts be written. The static helpers edit one description in place and depend on their order:
 * fillAttributes, takeFixedTitle, dropPlaceholders. Worker, database, client and targets are held
 * as references and must outlive the object.
 */
#include "MagentoNewItem.h"

#include "MagentoClient.h"
#include "MagentoPictures.h"

#include "shops/InterfaceFolders.h"
#include "shops/ShopNewItem.h"
#include "shops/ShopNotice.h"
#include "shops/Shopware.h"

#include "common/TextBetween.h"
#include "common/TextRules.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ShopInterface.h"

#include <QDebug>
#include <QStringList>

MagentoNewItem::MagentoNewItem(Shopware &worker, Dbfunc &db, MagentoClient &client, const ShopTargetAccounts &targets)
    : m_worker(worker)
    , m_db(db)
    , m_client(client)
    , m_targets(targets)
{
}

int MagentoNewItem::tagNumber(const QString &options, const QString &tag)
{
    // A missing tag and a value that is no whole number both give 0, which create takes as "no
    // limit".
    if (!options.contains(tag))
        return 0;
    return textBetween(options, tag, QStringLiteral("]")).trimmed().toInt();
}

QString MagentoNewItem::folderIdOf(const QString &externalId)
{
    // An externalid without a folder gives an empty string, not "0", so that create can tell a
    // missing folder and fall back to the root folder.
    const QList<QVariantMap> rows =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { externalId });
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("id")).toString();
}

QString MagentoNewItem::descriptionOf(const AdItem &product) const
{
    const CurrentShopInterface &c = m_worker.current;
    if (c.descriptionSource == -9)
        return product.description;
    if (c.descriptionSource == -8) {
        // The values go in one after another, so a "[[title]]" inside the shop's own description
        // is filled as well. Other placeholders of the template stay for fillAttributes.
        QString text = c.descriptionText;
        text.replace(QLatin1String("[[short_description]]"), product.shortdescription);
        text.replace(QLatin1String("[[description]]"), product.description);
        text.replace(QLatin1String("[[title]]"), product.title);
        return text;
    }
    return product.shortdescription;
}

void MagentoNewItem::fillAttributes(QString &description, const AdItem &product)
{
    for (auto it = product.specifics.constBegin(); it != product.specifics.constEnd(); ++it) {
        // The double brackets must go first: with code "color" and value "Farbe: Rot", "[[color]]"
        // becomes "Farbe: Rot", while replacing "[color]" first would leave "[Farbe: Rot]".
        description.replace(QStringLiteral("[[") + it.key() + QStringLiteral("]]"), it.value());
        description.replace(QLatin1Char('[') + it.key() + QLatin1Char(']'), it.value());
    }
}

bool MagentoNewItem::takeFixedTitle(QString &description, QString &title)
{
    const QString start = QStringLiteral("FIXTITLE[[");
    const int at = description.indexOf(start);
    if (at < 0)
        return false;
    const int end = description.indexOf(QLatin1String("]]"), at + start.size());
    if (end < 0) {
        // An unclosed marker names no title; only the marker goes.
        description.remove(at, start.size());
        return false;
    }
    // "FIXTITLE[[Teilenummer: 4711  Filter]] Text" gives the title "4711 Filter" and leaves "
    // Text". The removed prefixes are attribute labels, which fillAttributes brings in because the
    // values in specifics read "label: value".
    title = description.mid(at + start.size(), end - at - start.size());
    title.remove(QStringLiteral("Title (kurz): "));
    title.remove(QStringLiteral("Teilenummer: "));
    while (title.contains(QLatin1String("  ")))
        title.replace(QLatin1String("  "), QLatin1String(" "));
    description.remove(at, end + 2 - at);
    return true;
}

void MagentoNewItem::dropPlaceholders(QString &description)
{
    int from = 0;
    while (true) {
        const int open = description.indexOf(QLatin1String("[["), from);
        if (open < 0)
            return;
        const int close = description.indexOf(QLatin1String("]]"), open + 2);
        if (close < 0)
            return;
        // The search goes on at the cut, as the text before it has been searched: "a[[x]]b[[y]]"
        // becomes "ab[[y]]" and then "ab". An opening without a closing pair ends the loop and
        // stays in the text.
        description.remove(open, close + 2 - open);
        from = open;
    }
}

MagentoNewItem::Result MagentoNewItem::create(AdItem product, const QString &externalId)
{
    const CurrentShopInterface &c = m_worker.current;
    // No item at a price the shop's reply does not tell: held with an entry.
    if (!product.priceKnown) {
        ShopNotice::held(m_worker, m_db, ShopNotice::articleHeld(product.title, product.adid, tr("der Shop nennt keinen Preis")));
        return Result::Skipped;
    }
    // A limit of 0 switches its check off, and a price equal to a limit passes: with MINPRICE[30]
    // a product at 30 goes on, one at 29 is skipped.
    const int minimum = tagNumber(c.fixText, QStringLiteral("MINPRICE["));
    const int maximum = tagNumber(c.fixText, QStringLiteral("MAXPRICE["));
    if ((minimum > 0 && product.price < minimum) || (maximum > 0 && product.price > maximum))
        return Result::Skipped;
    if (c.stockAction == -9 || c.stockAction == -8) {
        int quantity = 0;
        // A stock that cannot be read lets the product through.
        if (m_client.readStock(product.sku, quantity) && quantity <= 0)
            return Result::Skipped;
    }

    // The links name the product by its external id, not by the row id, so they can be written
    // before the item exists. Older links of the same external id go first, or they would mix with
    // the new ones.
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { externalId });
    QString description = descriptionOf(product);
    const QString prefix = c.interfaceUid + QLatin1Char('_');
    QStringList further;
    // Starts at 1 because the first category is the main one and becomes the item's own folder.
    // The link is stored even when the category has no folder yet; only existing folders are
    // remembered for the counts.
    for (int i = 1; i < product.categoryids.size(); ++i) {
        const QString category = prefix + QString::number(product.categoryids.at(i));
        FolderSql::execCounted(&m_db, QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES (?, ?)"),
                               { externalId, category });
        const QString folder = folderIdOf(category);
        if (!folder.isEmpty())
            further << folder;
    }
    QString folder = product.categoryids.isEmpty()
        ? QString()
        : folderIdOf(prefix + QString::number(product.categoryids.first()));
    // Never folder 0, which no node of the tree shows: the root folder.
    if (folder.isEmpty())
        folder = folderIdOf(InterfaceFolders::rootExternalId(c.interfaceUid));
    // Reached when even the root folder is not found by its external id; ensureRootFolder then
    // supplies the id.
    if (folder.isEmpty())
        folder = QString::number(m_worker.ensureRootFolder(m_db, QStringLiteral("magento")));
    // The rules see the description while its attribute placeholders are still unfilled; the
    // values come in only after the insert.
    applyTextRules(description, product.sku, c.fixText);

    QVariantMap record;
    record.insert(QStringLiteral("free_01"), product.urlkey);
    record.insert(QStringLiteral("title"), product.title);
    record.insert(QStringLiteral("quantity"), product.quantity);
    record.insert(QStringLiteral("sku"), product.sku);
    record.insert(QStringLiteral("desc"), description);
    record.insert(QStringLiteral("externalid"), externalId);
    record.insert(QStringLiteral("folder"), folder.toInt());
    record.insert(QStringLiteral("price"), product.price);
    record.insert(QStringLiteral("pricetype"), 0);
    record.insert(QStringLiteral("ebay_active"), 0);
    const int itemId = m_db.insertRecord(record, QStringLiteral("items"));
    if (itemId < 1) {
        m_worker.lastError = tr("Magento-Abgleich - Datenbankfehler: %1").arg(m_db.lastError);
        qWarning().noquote() << m_worker.lastError;
        return Result::Failed;
    }

    // Read only now, so that skipped products cost no further request. The result is not looked
    // at: the item goes on with what product holds by then.
    m_client.readProduct(product);
    MagentoPictures::store(m_db, c.interfaceUid, product.pictures, MagentoPictures::Mode::NewItem,
                           QStringLiteral("id=?"), itemId);
    fillAttributes(description, product);
    QString title = product.title;
    const bool fixedTitle = takeFixedTitle(description, title);
    dropPlaceholders(description);

    const QString page = FolderSql::joinUrl(c.shopUrl, QStringLiteral("/index.php/catalog/product/view/id/") + product.adid);
    QVariantMap update;
    // The title is written again only when the marker named one; otherwise the row keeps the title
    // from the insert.
    if (fixedTitle)
        update.insert(QStringLiteral("title"), title.left(255));
    update.insert(QStringLiteral("desc"), description);
    update.insert(QStringLiteral("seourl"), page);
    // Replaces the URL key that the insert put into free_01.
    update.insert(QStringLiteral("free_01"), page);
    ShopNewItem::applyTargets(m_db, itemId, m_targets, folder, update);

    emit m_worker.ChangeFolderCount(folder.toInt(), 1, false);
    for (const QString &f : qAsConst(further))
        emit m_worker.ChangeFolderCount(f.toInt(), 1, false);
    const int history = m_worker.storeHistory(m_db, QStringLiteral("newmagento"), title.left(255),
                                              tr("Der Artikel wurde neu eingelesen"), QString(), QString::number(itemId),
                                              product.price);
    m_worker.announceHistory(m_db, history);
    return Result::Created;
}
