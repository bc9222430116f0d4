#include "ShopwareArticleImport.h"

#include "ShopwareArticleContent.h"

#include "shops/ShopNewItem.h"
#include "shops/ShopOutbox.h"
#include "shops/Shopware.h"

#include "common/JsonNumbers.h"
#include "common/TextFiles.h"
#include "common/Thumbnails.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ShopInterface.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QSet>

#include <exception>

namespace {

constexpr int kPageSize = 50;

bool succeeded(const QJsonObject &reply)
{
    const QJsonValue success = reply.value(QStringLiteral("success"));
    return success.isBool() && success.toBool();
}

} // namespace

ShopwareArticleImport::ShopwareArticleImport(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets)
    : m_worker(worker)
    , m_db(db)
    , m_targets(targets)
{
}

QString ShopwareArticleImport::folderIdOf(const QString &externalId)
{
    const QList<QVariantMap> rows =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { externalId });
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("id")).toString();
}

bool ShopwareArticleImport::run()
{
    // Without these only the title and description lack their extras.
    QString reply = m_worker.shopwareGet(QStringLiteral("manufacturers/"));
    m_manufacturers = reply.isEmpty() ? QJsonObject() : m_worker.parseJsonObject(reply);
    reply = m_worker.shopwareGet(QStringLiteral("propertyGroups/"));
    m_propertyGroups = reply.isEmpty() ? QJsonObject() : m_worker.parseJsonObject(reply);

    // The first run of an interface relinks the items' further folders; it
    // counts as done only once its pages have been read.
    const QString relinkOption = m_worker.current.interfaceUid + QStringLiteral("_catref");
    m_relinkRun = m_db.getOption(relinkOption).isEmpty();

    m_worker.lastError.clear();
    reply = m_worker.shopwareGet(QStringLiteral("articles?limit=1"));
    if (!m_worker.lastError.isEmpty() || reply.isEmpty())
        return listFailed(tr("Die Artikelliste konnte nicht gelesen werden: %1")
                              .arg(m_worker.lastError.isEmpty() ? tr("Die Rückgabe war leer") : m_worker.lastError));
    const QJsonObject first = m_worker.parseJsonObject(reply);
    if (!m_worker.lastError.isEmpty())
        return listFailed(tr("Die Artikelliste konnte nicht gelesen werden: %1").arg(m_worker.lastError));
    if (!succeeded(first)) {
        m_worker.lastError = tr("Die Rückgabe war nicht erfolgreich");
        return listFailed(m_worker.lastError);
    }
    const int total = JsonNumbers::wholeInt(first.value(QStringLiteral("total")), 0);
    const int pages = total / kPageSize + 1;
    int count = 0;
    // The first page that could not be read: the run is no success even
    // when later pages are, and the user learns which page it was.
    QString pageFailure;
    for (int page = 1; page <= pages && !isAppDown(); ++page) {
        m_worker.lastError.clear();
        const QString body = m_worker.shopwareGet(QStringLiteral("articles?limit=%1&start=%2")
                                                      .arg(kPageSize)
                                                      .arg(qint64(page - 1) * kPageSize));
        const QString requestError = m_worker.lastError;
        const QString logs = m_db.logsPath();
        if (!logs.isEmpty() && QDir().mkpath(logs + QStringLiteral("shopware")))
            writeTextFile(logs + QStringLiteral("shopware/articles_page_%1.json").arg(page), body);
        const QJsonObject object = m_worker.parseJsonObject(body);
        QString reason;
        if (!m_worker.lastError.isEmpty()) {
            qWarning().noquote() << m_worker.lastError;
            reason = requestError.isEmpty() ? m_worker.lastError : requestError;
        } else if (!succeeded(object)) {
            qWarning().noquote() << "Page" << page << "is corrupt";
            reason = tr("Die Rückgabe war nicht erfolgreich");
        }
        if (!reason.isEmpty()) {
            if (pageFailure.isEmpty())
                pageFailure = tr("Seite %1 der Artikelliste konnte nicht gelesen werden: %2").arg(page).arg(reason);
            continue;
        }
        for (const QJsonValue &entry : object.value(QStringLiteral("data")).toArray()) {
            if (isAppDown())
                break;
            try {
                takeArticle(entry.toObject(), ++count, total);
            } catch (const std::exception &e) {
                qWarning().noquote() << "Shopware article" << e.what();
            }
        }
    }
    if (!pageFailure.isEmpty()) {
        m_worker.lastError = pageFailure;
        return listFailed(pageFailure);
    }
    if (m_relinkRun && !isAppDown())
        m_db.setOption(relinkOption, QStringLiteral("true"));
    return m_worker.lastError.isEmpty();
}

bool ShopwareArticleImport::listFailed(const QString &text)
{
    // The cycle leaves a Shopware interface's failures to its importer.
    m_worker.lastError = text;
    if (!isAppDown())
        m_worker.logInterfaceError(text, m_db);
    return false;
}

void ShopwareArticleImport::takeArticle(const QJsonObject &entry, int count, int total)
{
    const CurrentShopInterface &c = m_worker.current;
    emit m_worker.getStatus(tr("%1 Artikel (%2/%3)").arg(c.interfaceName).arg(count).arg(total), total, count);
    const QString articleId = QString::number(JsonNumbers::toInt64(entry.value(QStringLiteral("id"))));
    const bool active = entry.value(QStringLiteral("active")).toBool();
    const int stock =
        JsonNumbers::wholeInt(entry.value(QStringLiteral("mainDetail")).toObject().value(QStringLiteral("inStock")), 0);
    const QString externalId = c.interfaceUid + QLatin1Char('_') + articleId;
    const QList<QVariantMap> own = FolderSql::selectBound(
        &m_db,
        QStringLiteral("SELECT id FROM items WHERE externalid=? AND (folder>0 OR folder=-3 OR "
                       "(folder=-2 AND folderold<>-9 AND folderold<>-7)) ORDER BY id"),
        { externalId });
    const bool stockMatters = c.stockAction == 1 || c.stockAction == 3;
    QString itemId = own.isEmpty() ? QString() : own.first().value(QStringLiteral("id")).toString();
    bool created = false;
    if (own.isEmpty() && active && (!stockMatters || stock > 0)) {
        bool leave = false;
        itemId = createItem(entry, articleId, &leave);
        if (leave)
            return;
        created = true;
    }
    refresh(entry, articleId, itemId, created);
}

QJsonObject ShopwareArticleImport::fetchDetails(const QString &articleId, bool *fetched)
{
    const QString reply = m_worker.shopwareGet(QStringLiteral("articles/") + articleId);
    *fetched = !reply.isEmpty();
    if (reply.isEmpty()) {
        qWarning().noquote() << m_worker.lastError;
        return {};
    }
    const QJsonObject object = m_worker.parseJsonObject(reply);
    return succeeded(object) ? object.value(QStringLiteral("data")).toObject() : QJsonObject();
}

void ShopwareArticleImport::relink(const QJsonObject &details, const QString &externalId)
{
    const QString prefix = m_worker.current.interfaceUid + QLatin1Char('_');
    // A folder already linked has the item in its count.
    QSet<QString> linked;
    for (const QVariantMap &row : FolderSql::selectBound(
             &m_db, QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id=?"), { externalId }))
        linked.insert(row.value(QStringLiteral("folder_id")).toString());
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { externalId });
    const QJsonArray categories = details.value(QStringLiteral("categories")).toArray();
    for (int i = 1; i < categories.size(); ++i) {
        const QString category = prefix + JsonNumbers::idText(categories.at(i).toObject().value(QStringLiteral("id")));
        FolderSql::execCounted(&m_db, QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES (?, ?)"),
                               { externalId, category });
        const QString folder = folderIdOf(category);
        if (!folder.isEmpty() && !linked.contains(category))
            emit m_worker.ChangeFolderCount(folder.toInt(), 1, false);
        linked.insert(category);
    }
}

void ShopwareArticleImport::refresh(const QJsonObject &entry, const QString &articleId, const QString &itemId,
                                    bool created)
{
    const CurrentShopInterface &c = m_worker.current;
    const QString externalId = c.interfaceUid + QLatin1Char('_') + articleId;
    const QString changed = entry.value(QStringLiteral("changed")).toString();
    const int listStock =
        JsonNumbers::wholeInt(entry.value(QStringLiteral("mainDetail")).toObject().value(QStringLiteral("inStock")), 0);
    const int rule = c.stockAction;

    // A new item's links are fresh: relinking it would count its folders twice.
    if (m_relinkRun && !itemId.isEmpty() && !created) {
        bool fetched = false;
        const QJsonObject details = fetchDetails(articleId, &fetched);
        if (!fetched)
            return;
        if (!details.isEmpty())
            relink(details, externalId);
    }
    auto online = [this, &externalId](const QString &folders) {
        return FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT id FROM items WHERE externalid=? AND folder IN (%1) ORDER BY id").arg(folders),
            { externalId });
    };
    if (rule == 4 && !entry.value(QStringLiteral("active")).toBool()) {
        for (const QVariantMap &row : online(QStringLiteral("-9,-7")))
            m_worker.applyStockAction(m_db, 3, row.value(QStringLiteral("id")).toString());
        return;
    }

    const QList<QVariantMap> rows = FolderSql::selectBound(
        &m_db,
        QStringLiteral("SELECT id, folder, external_change, quantity, price, starttime FROM items WHERE externalid=? "
                       "ORDER BY id"),
        { externalId });
    const bool overwrite = c.priceUpdate == QLatin1String("1");
    QJsonObject details;
    bool markedOnline = false;
    auto count = [this](int folder, int change) { emit m_worker.ChangeFolderCount(folder, change, false); };
    for (const QVariantMap &row : rows) {
        const int folder = row.value(QStringLiteral("folder")).toInt();
        const bool isOnline = folder == -9 || folder == -7;
        const bool rowChanged = row.value(QStringLiteral("external_change")).toString() != changed;
        const QVariant quantity = row.value(QStringLiteral("quantity"));
        if (!rowChanged && !quantity.isNull() && quantity.toInt() == listStock && !(rule == 3 && isOnline && listStock <= 0))
            continue;
        if (details.isEmpty()) {
            bool fetched = false;
            details = fetchDetails(articleId, &fetched);
            if (details.isEmpty())
                continue;
        }
        ShopwareArticleContent content(m_worker, entry, details, m_manufacturers, m_propertyGroups);
        const qint64 price = content.price();
        const int stock =
            JsonNumbers::wholeInt(details.value(QStringLiteral("mainDetail")).toObject().value(QStringLiteral("inStock")), 0);
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        QVariantMap columns { { QStringLiteral("shopurl"), content.searchAddress() },
                              { QStringLiteral("quantity"), stock },
                              { QStringLiteral("external_change"), changed } };
        if (overwrite) {
            columns.insert(QStringLiteral("title"), content.title());
            columns.insert(QStringLiteral("desc"), content.description());
        }
        m_db.updateRecord(columns, QStringLiteral("items"), QStringLiteral("id=%1").arg(id));

        bool ended = false;
        if (isOnline) {
            if (!markedOnline) {
                FolderSql::execCounted(&m_db,
                                       QStringLiteral("UPDATE items SET hasonline=1, hasonlinesince=? WHERE externalid=? "
                                                      "AND folder>0"),
                                       { row.value(QStringLiteral("starttime")), externalId });
                markedOnline = true;
            }
            if (rule == 1 && stock <= 0 && folder == -9)
                for (const QVariantMap &ad : online(QStringLiteral("-9")))
                    m_worker.applyStockAction(m_db, 1, ad.value(QStringLiteral("id")).toString());
            if (rule == 1 && stock > 0 && folder == -7)
                for (const QVariantMap &ad : online(QStringLiteral("-7")))
                    m_worker.applyStockAction(m_db, 2, ad.value(QStringLiteral("id")).toString());
            if (rule == 3 && stock <= 0) {
                const QList<QVariantMap> ads = online(QStringLiteral("-9,-7"));
                for (const QVariantMap &ad : ads)
                    m_worker.applyStockAction(m_db, 3, ad.value(QStringLiteral("id")).toString());
                ended = !ads.isEmpty();
            }
        }
        const bool priceDiffers = row.value(QStringLiteral("price")).toString() != QString::number(price);
        if (!ended && isOnline && ((overwrite && priceDiffers) || rowChanged)) {
            // Queued from where the stock action has just left it.
            ShopOutbox::queueForUpdate(m_db, id, tr("Wird demnächst inseriert/aktualisiert..."), count,
                                       { { QStringLiteral("price"), QString::number(price) } });
        } else if (overwrite && priceDiffers) {
            m_db.updateRecord({ { QStringLiteral("price"), QString::number(price) } }, QStringLiteral("items"),
                              QStringLiteral("id=%1").arg(id));
        }
    }
}

QString ShopwareArticleImport::createItem(const QJsonObject &entry, const QString &articleId, bool *leave)
{
    const CurrentShopInterface &c = m_worker.current;
    const QString reply = m_worker.shopwareGet(QStringLiteral("articles/") + articleId);
    if (reply.isEmpty()) {
        qWarning().noquote() << m_worker.lastError;
        *leave = true;
        return QString();
    }
    const QJsonObject object = m_worker.parseJsonObject(reply);
    if (!succeeded(object)) {
        qWarning().noquote() << m_worker.lastError;
        return QString();
    }
    const QJsonObject details = object.value(QStringLiteral("data")).toObject();
    const QJsonArray categories = details.value(QStringLiteral("categories")).toArray();
    if (categories.isEmpty()) {
        *leave = true;
        return QString();
    }

    const QString prefix = c.interfaceUid + QLatin1Char('_');
    const QString externalId = prefix + articleId;
    QString mainCategory;
    QStringList links;
    for (int i = 0; i < categories.size(); ++i) {
        const QString categoryId = JsonNumbers::idText(categories.at(i).toObject().value(QStringLiteral("id")));
        if (i == 0)
            mainCategory = categoryId;
        else
            links << prefix + categoryId;
    }
    QStringList further;
    auto writeLinks = [&] {
        FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { externalId });
        for (const QString &link : qAsConst(links)) {
            FolderSql::execCounted(&m_db, QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES (?, ?)"),
                                   { externalId, link });
            const QString folder = folderIdOf(link);
            if (!folder.isEmpty())
                further << folder;
        }
    };
    const QString mainFolder = folderIdOf(prefix + mainCategory);
    if (mainFolder.isEmpty()) {
        writeLinks();
        qWarning().noquote() << QStringLiteral("Kategorie konnte nicht gefunden werden: %1").arg(mainCategory);
        *leave = true;
        return QString();
    }

    ShopwareArticleContent content(m_worker, entry, details, m_manufacturers, m_propertyGroups);
    const QStringList pictures = content.pictures(articleId, m_db.adImagesPath());
    // A shutdown while the pictures came (their requests are cut off) would
    // leave an item without some of them for good: the article waits for
    // the next run, with nothing of it written.
    if (isAppDown()) {
        *leave = true;
        return QString();
    }
    // The item with its links, pictures, targets, presets and history in
    // one transaction: all of it or nothing (and one commit, not a dozen).
    FolderTransaction transaction(&m_db);
    writeLinks();
    QVariantMap record;
    record.insert(QStringLiteral("shopurl"), content.articleAddress(articleId));
    record.insert(QStringLiteral("title"), content.title());
    record.insert(QStringLiteral("external_change"), entry.value(QStringLiteral("changed")).toString());
    record.insert(QStringLiteral("sku"), content.articleNumber());
    record.insert(QStringLiteral("desc"), content.description());
    record.insert(QStringLiteral("externalid"), externalId);
    record.insert(QStringLiteral("folder"), mainFolder.toInt());
    record.insert(QStringLiteral("price"), QString::number(content.price()));
    record.insert(QStringLiteral("pricetype"), 0);
    record.insert(QStringLiteral("ebay_active"), 0);
    const int itemId = m_db.insertRecord(record, QStringLiteral("items"));
    if (itemId < 1)
        return QStringLiteral("0");
    const QString itemText = QString::number(itemId);

    QVariantMap update;
    for (int n = 0; n < pictures.size(); ++n)
        update.insert(n == 0 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n + 1), pictures.at(n));
    if (!pictures.isEmpty())
        update.insert(QStringLiteral("image_thumb"),
                      loadImageWithThumbnail(QDir(m_db.adImagesPath()).filePath(pictures.first()), m_db.thumbnailsPath()));
    update.insert(QStringLiteral("quantity"),
                  JsonNumbers::wholeInt(details.value(QStringLiteral("mainDetail")).toObject().value(QStringLiteral("inStock")), 0));
    ShopNewItem::applyTargets(m_db, itemId, m_targets, mainFolder, update);
    const int history = m_worker.storeHistory(m_db, QStringLiteral("newshopware"),
                                              details.value(QStringLiteral("name")).toString(),
                                              tr("Der Artikel wurde neu eingelesen"), QString(), itemText,
                                              content.price());
    if (transaction.isOpen() && !transaction.commit()) {
        qWarning().noquote() << "Shopware article" << articleId << transaction.error();
        return QStringLiteral("0");
    }

    emit m_worker.ChangeFolderCount(mainFolder.toInt(), 1, false);
    for (const QString &folder : qAsConst(further))
        emit m_worker.ChangeFolderCount(folder.toInt(), 1, false);
    m_worker.announceHistory(m_db, history);
    return itemText;
}
