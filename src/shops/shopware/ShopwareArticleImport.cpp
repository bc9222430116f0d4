#include "ShopwareArticleImport.h"

#include "ShopwareArticleContent.h"

#include "shops/ShopItems.h"
#include "shops/ShopNewItem.h"
#include "shops/ShopNotice.h"
#include "shops/ShopPaging.h"
#include "shops/Shopware.h"

#include "common/JsonNumbers.h"
#include "common/JsonOptional.h"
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

#include <climits>
#include <exception>

namespace {

constexpr int kPageSize = 50;

// The pages a total of articles fills; 0 when the total names none.
int pagesOf(int total)
{
    return total > 0 ? (total + kPageSize - 1) / kPageSize : 0;
}

bool succeeded(const QJsonObject &reply)
{
    return JsonOptional::isSet(reply.value(QStringLiteral("success")));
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
    // The probe's total, also as PHP's json_encode often sends it ("225").
    const int total = qMax(0, JsonOptional::wholeNumber(first.value(QStringLiteral("total"))).value_or(0));
    int count = 0;
    // The first page that could not be read: the run is no success even
    // when later pages are, and the user learns which page it was.
    QString pageFailure;
    // The list ends at an empty page or after the pages its total names,
    // whatever comes first; a total no shop can mean ends at the cap. A
    // page that cannot be read is passed over only within the probe's
    // total: without one the run stops there.
    ShopPaging paging;
    paging.setTotal(pagesOf(total));
    while (!isAppDown() && paging.next()) {
        const int page = paging.page();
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
            if (!paging.skip())
                break;
            continue;
        }
        const QJsonArray data = object.value(QStringLiteral("data")).toArray();
        const int pageTotal = JsonOptional::wholeNumber(object.value(QStringLiteral("total"))).value_or(total);
        if (!paging.accept(body.toUtf8(), data.isEmpty(), pagesOf(pageTotal)))
            break;
        for (const QJsonValue &entry : data) {
            if (isAppDown())
                break;
            try {
                takeArticle(entry.toObject(), ++count, total);
            } catch (const std::exception &e) {
                qWarning().noquote() << "Shopware article" << e.what();
            }
        }
    }
    if (paging.failed() && pageFailure.isEmpty())
        pageFailure = paging.error();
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
    emit m_worker.getStatus(tr("%1 Artikel (%2/%3)").arg(c.interfaceName, QString::number(count), QString::number(total)), total, count);
    Article article;
    article.id = QString::number(JsonNumbers::toInt64(entry.value(QStringLiteral("id"))));
    article.entry = entry;
    readFacts(article);
    const QString externalId = c.interfaceUid + QLatin1Char('_') + article.id;
    const QList<QVariantMap> own = FolderSql::selectBound(
        &m_db,
        QStringLiteral("SELECT id FROM items WHERE externalid=? AND (folder>0 OR folder=-3 OR "
                       "(folder=-2 AND folderold<>-9 AND folderold<>-7)) ORDER BY id"),
        { externalId });
    const bool stockMatters = c.stockAction == 1 || c.stockAction == 3;
    QString itemId = own.isEmpty() ? QString() : own.first().value(QStringLiteral("id")).toString();
    bool created = false;
    // Only an article the shop calls active, and under the rules 1 and 3
    // one with stock it has named, becomes a new item.
    if (own.isEmpty() && article.active == true && (!stockMatters || (article.stock && *article.stock > 0))) {
        bool leave = false;
        itemId = createItem(article, &leave);
        if (leave)
            return;
        created = true;
    }
    refresh(article, itemId, created);
}

bool ShopwareArticleImport::ensureDetails(Article &article)
{
    if (!article.detailsAsked) {
        article.detailsAsked = true;
        // What this request leaves in lastError goes into the run's failure.
        const QString earlier = m_worker.lastError;
        const QString reply = m_worker.shopwareGet(QStringLiteral("articles/") + article.id);
        article.detailsCame = !reply.isEmpty();
        QString reason;
        if (reply.isEmpty()) {
            qWarning().noquote() << "Shopware article" << article.id << m_worker.lastError;
            reason = m_worker.lastError.isEmpty() ? tr("Die Rückgabe war leer") : m_worker.lastError;
        } else {
            m_worker.lastError.clear();
            const QJsonObject object = m_worker.parseJsonObject(reply);
            if (succeeded(object))
                article.details = object.value(QStringLiteral("data")).toObject();
            else
                qWarning().noquote() << "Shopware article" << article.id << "no success" << m_worker.lastError;
            if (article.details.isEmpty())
                reason = m_worker.lastError.isEmpty() ? tr("Die Rückgabe war nicht erfolgreich") : m_worker.lastError;
        }
        m_worker.lastError = earlier;
        // One article whose details fail holds the others back in nothing:
        // it keeps its change mark (or stays without an item), so the next
        // run takes it again, and the seller reads of it once a day.
        if (!reason.isEmpty() && !isAppDown())
            ShopNotice::held(m_worker, m_db,
                             tr("Die Details des Artikels %1 konnten nicht gelesen werden: %2").arg(article.id, reason));
    }
    return !article.details.isEmpty();
}

void ShopwareArticleImport::readFacts(Article &article)
{
    const QString mainKey = QStringLiteral("mainDetail");
    const QString stockKey = QStringLiteral("inStock");
    QJsonObject mainDetail = article.entry.value(mainKey).toObject();
    article.active = JsonOptional::flag(article.entry.value(QStringLiteral("active")));
    article.stock = JsonOptional::wholeNumber(mainDetail.value(stockKey));
    if (article.active && article.stock)
        return;
    // The list of a Shopware 5 shop names no main detail: stock (and for
    // the texts number and free attributes) come with the details.
    if (!ensureDetails(article))
        return;
    const QJsonObject detailed = article.details.value(mainKey).toObject();
    for (auto it = detailed.begin(); it != detailed.end(); ++it) {
        if (!mainDetail.contains(it.key()))
            mainDetail.insert(it.key(), it.value());
    }
    article.entry.insert(mainKey, mainDetail);
    if (!article.active)
        article.active = JsonOptional::flag(article.details.value(QStringLiteral("active")));
    if (!article.stock)
        article.stock = JsonOptional::wholeNumber(mainDetail.value(stockKey));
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
    const QJsonArray categories = ShopwareArticleContent::categories(details);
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

void ShopwareArticleImport::refresh(Article &article, const QString &itemId, bool created)
{
    const CurrentShopInterface &c = m_worker.current;
    const QString externalId = c.interfaceUid + QLatin1Char('_') + article.id;
    const QString changed = article.entry.value(QStringLiteral("changed")).toString();
    const std::optional<int> listStock = article.stock;
    const int rule = c.stockAction;

    // A new item's links are fresh: relinking it would count its folders twice.
    if (m_relinkRun && !itemId.isEmpty() && !created) {
        ensureDetails(article);
        if (!article.detailsCame)
            return;
        if (!article.details.isEmpty())
            relink(article.details, externalId);
    }
    auto online = [this, &externalId]() {
        return FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT id FROM items WHERE externalid=? AND folder IN (-9,-7) ORDER BY id"), { externalId });
    };
    // Only an article the shop names inactive ends its ads; an active flag
    // that could not be read ends nothing.
    if (rule == 4 && article.active == false) {
        for (const QVariantMap &row : online())
            m_worker.applyStockAction(m_db, 3, row.value(QStringLiteral("id")).toString());
        return;
    }

    const QList<QVariantMap> rows = FolderSql::selectBound(
        &m_db,
        QStringLiteral("SELECT id, folder, external_change, quantity, price, starttime FROM items WHERE externalid=? "
                       "ORDER BY id"),
        { externalId });
    const bool overwrite = c.priceUpdate == QLatin1String("1");
    const StockAction::Rule stockRule = StockAction::ruleOf(rule, 1, 3);
    bool markedOnline = false;
    auto count = [this](int folder, int change) { emit m_worker.ChangeFolderCount(folder, change, false); };
    for (const QVariantMap &row : rows) {
        const int folder = row.value(QStringLiteral("folder")).toInt();
        const bool isOnline = folder == -9 || folder == -7;
        const bool rowChanged = row.value(QStringLiteral("external_change")).toString() != changed;
        const QVariant quantity = row.value(QStringLiteral("quantity"));
        const QString rowId = row.value(QStringLiteral("id")).toString();
        // A stock the shop did not name leaves the row as it is unless the
        // article changed; an unchanged row is taken again while its ads
        // are owed a stock action (one a marketplace refused before),
        // wherever it stands.
        const bool stockSame = !listStock || (!quantity.isNull() && quantity.toInt() == *listStock);
        const bool owed = listStock && StockAction::owed(m_db, stockRule, *listStock, rowId) != 0;
        if (!rowChanged && stockSame && !owed)
            continue;
        if (!ensureDetails(article))
            continue;
        const QJsonObject &details = article.details;
        ShopwareArticleContent content(m_worker, article.entry, details, m_manufacturers, m_propertyGroups);
        const qint64 price = content.price();
        std::optional<int> stock =
            JsonOptional::wholeNumber(details.value(QStringLiteral("mainDetail")).toObject().value(QStringLiteral("inStock")));
        if (!stock)
            stock = listStock;
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        if (stock)
            ShopItems::writeQuantity(m_db, id, *stock);
        if (isOnline && !markedOnline) {
            ShopNotice::leftAlone(
                m_worker, m_db,
                AdWrites(&m_db).setStates(AdSelection::of(ShopItems::of(m_db, externalId, QStringLiteral("folder>0")))
                                              .where(QStringLiteral("folder>0")),
                                          { { QStringLiteral("hasonline"), 1 },
                                            { QStringLiteral("hasonlinesince"), row.value(QStringLiteral("starttime")) } }));
            markedOnline = true;
        }
        // The stock action before any update (none on a stock the shop did
        // not name): an update must not put back online what it pauses or
        // ends. Until every marketplace has it, the row keeps its contents
        // and change mark, so the run that finishes it takes the change.
        int nowIn = folder;
        if (stock) {
            const StockAction::Progress progress = m_worker.finishStock(m_db, stockRule, *stock, rowId);
            if (!progress.finished)
                continue;
            nowIn = progress.folder;
        }
        QVariantMap columns { { QStringLiteral("shopurl"), content.searchAddress() },
                              { QStringLiteral("external_change"), changed } };
        if (overwrite) {
            columns.insert(QStringLiteral("title"), content.title());
            columns.insert(QStringLiteral("desc"), content.description());
        }
        // A held item keeps its texts and its change mark: the run after
        // the hold takes the change.
        ShopNotice::writeContents(m_worker, m_db, columns, QStringLiteral("id=?"), { id });

        // A price that cannot be read (-1) leaves the stored one alone.
        const bool priceKnown = price >= 0;
        const bool priceDiffers = priceKnown && row.value(QStringLiteral("price")).toString() != QString::number(price);
        const bool stillOnline = nowIn == -9 || nowIn == -7;
        if (isOnline && stillOnline && ((overwrite && priceDiffers) || rowChanged)) {
            // Queued from where the stock action has left it.
            QVariantMap extra;
            if (priceKnown)
                extra.insert(QStringLiteral("price"), QString::number(price));
            ShopNotice::queueForUpdate(m_worker, m_db, id, tr("Wird demnächst inseriert/aktualisiert..."), count, extra);
        } else if (overwrite && priceDiffers) {
            ShopNotice::writeContents(m_worker, m_db, { { QStringLiteral("price"), QString::number(price) } },
                                      QStringLiteral("id=?"), { id });
        }
    }
}

QString ShopwareArticleImport::createItem(Article &article, bool *leave)
{
    const CurrentShopInterface &c = m_worker.current;
    const QString &articleId = article.id;
    const QJsonObject &entry = article.entry;
    ensureDetails(article);
    if (!article.detailsCame) {
        *leave = true;
        return QString();
    }
    if (article.details.isEmpty())
        return QString();
    const QJsonObject &details = article.details;
    const QJsonArray categories = ShopwareArticleContent::categories(details);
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
    const QString name = details.value(QStringLiteral("name")).toString();
    const QString mainFolder = folderIdOf(prefix + mainCategory);
    if (mainFolder.isEmpty()) {
        writeLinks();
        qWarning().noquote() << QStringLiteral("Kategorie konnte nicht gefunden werden: %1").arg(mainCategory);
        ShopNotice::held(m_worker, m_db,
                         ShopNotice::articleHeld(name, articleId,
                                                 tr("seine Kategorie %1 hat keinen Ordner").arg(mainCategory)));
        *leave = true;
        return QString();
    }

    ShopwareArticleContent content(m_worker, entry, details, m_manufacturers, m_propertyGroups);
    // A price that cannot be read is no price of 0 (nor -1): the article
    // waits until the shop names one.
    const qint64 price = content.price();
    if (price < 0) {
        ShopNotice::held(m_worker, m_db, ShopNotice::articleHeld(name, articleId, tr("der Shop nennt keinen Preis")));
        *leave = true;
        return QString();
    }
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
    record.insert(QStringLiteral("price"), QString::number(price));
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
    // A stock the shop did not name is not written as 0.
    std::optional<int> stock =
        JsonOptional::wholeNumber(details.value(QStringLiteral("mainDetail")).toObject().value(QStringLiteral("inStock")));
    if (!stock)
        stock = article.stock;
    if (stock)
        update.insert(QStringLiteral("quantity"), *stock);
    ShopNewItem::applyTargets(m_db, itemId, m_targets, mainFolder, update);
    const int history = m_worker.storeHistory(m_db, QStringLiteral("newshopware"),
                                              details.value(QStringLiteral("name")).toString(),
                                              tr("Der Artikel wurde neu eingelesen"), QString(), itemText,
                                              price);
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
