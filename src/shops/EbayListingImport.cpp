/*
 * Turns the listings a page worker delivers into ads and keeps the stock of known ads current.
 * getAdItems() handles full listings: it filters them, builds the description, finds or makes the
 * folder, inserts the ad and lets completeAd() add pictures, marketplace accounts, category
 * presets and the history entry. getQuantityOnly() handles listings of which only the quantity is
 * taken over. Both slots mark each listing they process as seen before they decide anything else
 * about it, because the run later compares the seen ids with the known ones.
 */
#include "Ebay.h"
#include "ShopItems.h"
#include "ShopNotice.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/TextBetween.h"
#include "common/TextRules.h"
#include "common/Thumbnails.h"
#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderCategories.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Limits the stored pictures, not the attempts: a failed download does not use up a place. The
// columns filled are image and image2 up to image20.
const int kMaxPictures = 20;

QString sqlTime(const QDateTime &time)
{
    // An invalid time becomes an empty string, so a listing without an end date can still be
    // inserted.
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// An eBay item id names picture files: digits only.
bool isPlainItemId(const QString &id)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,24}$"));
    return digits.match(id).hasMatch();
}

// eBay's picture address in size 57.
QString largePictureAddress(QString address)
{
    // "$_12.JPG" has the size "12" and becomes "$_57.JPG". An address without this pattern is
    // returned unchanged.
    const QString size = textBetween(address, QStringLiteral("$_"), QStringLiteral("."));
    if (!size.isEmpty())
        address.replace(QStringLiteral("$_") + size + QLatin1Char('.'), QStringLiteral("$_57."));
    return address;
}

// The description rebuilt from the template's marker lines ("%%%%start",
// "end%%%%") and a cut of eBay's description; empty when a marker was
// missed.
QString cutByMarkers(const QString &templateText, const QString &ebayDescription)
{
    // Markers work in template order, each on what the one before left over. Template lines "Hi",
    // "%%%%AA", "ZZ%%%%", "Bye" and the description "xAACarZZy": the first marker leaves "CarZZy",
    // the second "Car", and the result is "HiCarBye". No line break is put between the head, the
    // cut and the tail.
    QString text = templateText;
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    QStringList head, tail;
    QString working = ebayDescription;
    bool markerMet = false, missed = false;
    for (const QString &line : text.split(QLatin1Char('\r'))) {
        // The start form is tested first, so a line with the four signs at both ends counts as a
        // start marker and its closing signs belong to the text searched for.
        if (line.startsWith(QLatin1String("%%%%"))) {
            const QString marker = line.mid(4);
            const int at = working.indexOf(marker);
            // Once a marker is missed the flag stays set, whatever later lines find.
            missed = missed || at < 0;
            working = at < 0 ? QString() : working.mid(at + marker.size());
            markerMet = true;
        } else if (line.endsWith(QLatin1String("%%%%"))) {
            const QString marker = line.left(line.indexOf(QLatin1String("%%%%")));
            const int at = working.indexOf(marker);
            missed = missed || at < 0;
            working = at < 0 ? QString() : working.left(at);
            markerMet = true;
        } else {
            (markerMet ? tail : head) << line;
        }
    }
    // The empty result makes buildDescription() fall back to eBay's own description, so a changed
    // listing layout does not yield half a text.
    if (missed)
        return QString();
    return head.join(QLatin1Char('\n')) + working + tail.join(QLatin1Char('\n'));
}

} // namespace

QString Ebay::buildDescription(const AdItem &item, const QString &templateText, const QString &fixText) const
{
    QString description = templateText.isEmpty() ? item.description : templateText;
    description.replace(QLatin1String("[Description]"), item.description);
    description.replace(QLatin1String("[Condition]"), item.condition);
    description.replace(QLatin1String("[EAN]"), item.ean);
    if (templateText.contains(QLatin1String("%%%%")))
        description = cutByMarkers(templateText, item.description);
    // Also catches a template that comes out blank after its placeholders are filled.
    if (description.trimmed().isEmpty())
        description = item.description;
    // A specific named Color with the value Red replaces "[color]" as well as "[Color]". This runs
    // after the fallback, so brackets in eBay's own text are filled too.
    for (auto it = item.specifics.constBegin(); it != item.specifics.constEnd(); ++it)
        description.replace(QLatin1Char('[') + it.key() + QLatin1Char(']'), it.value(), Qt::CaseInsensitive);
    // Comes last so that the correction rules also apply to the texts the placeholders brought in.
    applyTextRules(description, item.sku, fixText);
    return description;
}

int Ebay::categoryFolder(const QString &uid, const QString &categoryId, const QString &categoryName)
{
    // Uid "U7" and category 123 give "U7_123". Without category folders every listing shares
    // "U7_0". The part after the uid keeps both apart from the root folder, whose externalid is
    // the uid alone.
    const QString externalId = useCategoryFolders ? uid + QLatin1Char('_') + categoryId : uid + QStringLiteral("_0");
    const QString found = m_db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { externalId });
    if (!found.isEmpty())
        return found.toInt();
    if (!useCategoryFolders)
        qInfo() << "Keine Kategorienunterteilung, daher alle Artikel";
    QString name = useCategoryFolders ? QString(categoryName).replace(QLatin1Char(':'), QStringLiteral(" / "))
                                      : tr("Alle Artikel");
    // Three dots and the last 252 characters make exactly 255. The end is kept because it holds
    // the innermost category of the path.
    if (name.size() > 255)
        name = QStringLiteral("...") + name.right(252);
    // A missing root folder gives an empty text and so 0. If the insert below fails as well, that
    // 0 is returned and getAdItems() skips the listing.
    const int rootId = rootFolderId(uid).toInt();
    const int id = m_db->insertRecord({ { QStringLiteral("foldername"), name }, { QStringLiteral("modul"), -33 },
                                        { QStringLiteral("externalid"), externalId },
                                        { QStringLiteral("folderparentid"), rootId },
                                        { QStringLiteral("platform"), QStringLiteral("EbayFolder") } },
                                      QStringLiteral("folders"));
    if (id < 1) {
        // The ad goes to the interface's root folder rather than to no folder.
        qInfo().noquote() << "Kategorie" << name << "konnte nicht hinzugefügt werden:" << m_db->lastError;
        return rootId;
    }
    emit CheckAndAddInterfaceFolderItem(id, externalId, uid, name);
    return id;
}

void Ebay::getAdItems(QList<AdItem> articles, QString externalid)
{
    const QString uid = externalid;
    // The signal brings only the uid, so the settings are read again for each page. If the
    // interface was deleted meanwhile, the whole page is dropped.
    const DbRows interfaces = m_db->selectRows(QStringLiteral("SELECT * FROM extapis WHERE extapis_uid=?"), { uid });
    if (interfaces.isEmpty())
        return;
    const QVariantMap interface = interfaces.first();
    const QString templateText = interface.value(QStringLiteral("extapis_field4")).toString();
    const QString fixText = interface.value(QStringLiteral("extapis_fixtext")).toString();

    for (const AdItem &item : articles) {
        if (isAppDown())
            return;
        const QString itemExternalId = uid + QLatin1Char('_') + item.adid;
        // Set ahead of the checks below: a listing with no stock or an unusable id is not
        // imported, but eBay did show it, so it must not look vanished.
        seenIds.insert(itemExternalId);
        knownIds.insert(itemExternalId);
        if (item.quantity <= 0)
            continue;
        // The id becomes part of picture file names in completeAd(), so anything but digits is
        // refused before an ad exists.
        if (!isPlainItemId(item.adid)) {
            qWarning().noquote() << "eBay listing with an unusable item id skipped:" << item.adid.left(40);
            continue;
        }
        // A listing reported twice in a run (two pages, or an earlier run's
        // ad) is imported once.
        const QList<QVariantMap> existing = FolderSql::selectBound(
            m_db, QStringLiteral("SELECT id FROM items WHERE externalid=?"), { itemExternalId });
        if (!existing.isEmpty())
            continue;
        const QString description = buildDescription(item, templateText, fixText);
        // Asked for only after the duplicate check, as the call may create a folder; known
        // listings therefore leave no empty folders behind.
        const int folderId = categoryFolder(uid, item.category, item.categoryname);
        if (folderId < 1) {
            qWarning().noquote() << "eBay listing" << item.adid << "has no folder to go to, skipped";
            continue;
        }
        // The ad starts with ebay_active 0. completeAd() switches the marketplaces on once the
        // accounts of the interface are known.
        const int newId = m_db->insertRecord(
            { { QStringLiteral("quantity"), item.quantity },
              { QStringLiteral("title"), item.title },
              { QStringLiteral("sku"), item.sku },
              { QStringLiteral("desc"), description },
              { QStringLiteral("externalid"), itemExternalId },
              { QStringLiteral("folder"), folderId },
              { QStringLiteral("price"), item.price },
              { QStringLiteral("pricetype"), 0 },
              { QStringLiteral("ebay_active"), 0 },
              { QStringLiteral("starttime"), sqlTime(item.starttime) },
              { QStringLiteral("enddate"), sqlTime(item.endtime) } },
            QStringLiteral("items"));
        if (newId < 1)
            continue;
        completeAd(item, QString::number(newId), folderId, interface);
    }
}

void Ebay::completeAd(const AdItem &item, const QString &adId, int folderId, const QVariantMap &interface)
{
    const QString uid = interface.value(QStringLiteral("extapis_uid")).toString();
    const QString pictures = m_db->adImagesPath();
    QStringList stored;
    // File names count the source pictures, columns count the stored ones. If picture 1 of 0 to 2
    // fails, the files ending in _0 and _2 go to image and image2, without a gap in the columns.
    for (int i = 0; i < item.pictures.size() && stored.size() < kMaxPictures; ++i) {
        const QString address = largePictureAddress(item.pictures.at(i));
        const QString fileName = uid + QLatin1Char('_') + item.adid + QLatin1Char('_') + QString::number(i)
            + QStringLiteral(".jpg");
        const QString path = pictures + fileName;
        // The name is built from digits and the uid: it stays in the folder.
        if (!isWebUrl(QUrl(address)) || QFileInfo(path).absolutePath() != QDir(pictures).absolutePath()
            || !downloadToFile(address, path, false)) {
            qWarning().noquote() << "Can't download" << address << "to" << path;
        } else {
            stored << fileName;
        }
        // A shutdown ends only the downloads; the ad is still completed with the pictures stored
        // so far.
        if (isAppDown())
            break;
    }

    QVariantMap update;
    if (!stored.isEmpty()) {
        update.insert(QStringLiteral("image_thumb"),
                      loadImageWithThumbnail(pictures + stored.first(), m_db->thumbnailsPath()));
        update.insert(QStringLiteral("image"), stored.first());
        for (int i = 1; i < stored.size(); ++i)
            update.insert(QStringLiteral("image") + QString::number(i + 1), stored.at(i));
    }
    // Each row links a setting of the interface to two columns of the ad: the account to use and
    // the flag that switches the marketplace on.
    struct Target { const char *source; const char *account; const char *active; };
    static const Target kTargets[] = {
        { "extapis_account_ebay", "account", "ebay_active" },
        { "extapis_account_marktde", "account_marktde", "marktde_active" },
        { "extapis_account_quoka", "account_quoka", "quoka_active" },
        { "extapis_account_kalaydo", "account_kalaydo", "kalaydo_active" },
    };
    for (const Target &t : kTargets) {
        // Empty or non-numeric text turns into 0, which counts as no account. The account column
        // is then left out of the update, while the active flag is written as 0.
        const int account = interface.value(QLatin1String(t.source)).toString().trimmed().toInt();
        if (account >= 1)
            update.insert(QLatin1String(t.account), account);
        update.insert(QLatin1String(t.active), account >= 1 ? 1 : 0);
    }
    update.insert(QStringLiteral("external_change"), FolderSql::nowText());
    // Pictures, accounts and flags go out in one write. Notices that come of it pass through
    // getNotice(), which enters the same text only once a day.
    ShopNotice::leftAlone(*m_db, AdWrites(m_db).setStates(AdSelection::one(adId.toLongLong()), ShopItems::valuesOf(update)),
                          [this](const QString &text) { getNotice(text); });

    static const char *const kPlatformRows[][2] = {
        { "extapis_account_gebrauchtde", "gebraucht.de" },
        { "extapis_account_shpock", "shpock" },
        { "extapis_account_willhabenat", "willhaben.at" },
    };
    // These marketplaces are kept as one row per ad in ip_items_platforms, not as columns of the
    // ad, and a row is made only where an account is set.
    for (const auto &row : kPlatformRows) {
        const int account = interface.value(QLatin1String(row[0])).toString().trimmed().toInt();
        if (account >= 1)
            m_db->insertRecord({ { QStringLiteral("ip_platformtype"), QLatin1String(row[1]) },
                                 { QStringLiteral("ip_parentid"), adId.toInt() },
                                 { QStringLiteral("ip_account"), account },
                                 { QStringLiteral("ip_active"), 1 } },
                               QStringLiteral("ip_items_platforms"));
    }
    static const char *const kPresets[][2] = {
        { "cat_ebay", "attr_ebay" },       { "cat_markt", "attr_markt" },         { "cat_quoka", "attr_quoka" },
        { "cat_kalaydo", "attr_kalaydo" }, { "cat_shpock", "attr_shpock" },       { "cat_gebraucht", "attr_gebraucht" },
        { "cat_willhaben", "attr_willhaben" },
    };
    // Runs for all seven pairs, whether or not the marketplace has an account, with the folder the
    // ad was put in as the source.
    for (const auto &preset : kPresets)
        applyFolderCategories(QLatin1String(preset[0]), QLatin1String(preset[1]), QString::number(folderId), m_db,
                              adId);
    // Adds one to the folder's count; false marks the number as a change and not as a new total.
    emit ChangeFolderCount(folderId, 1, false);

    QVariantMap entry;
    entry.insert(QStringLiteral("price"), item.price);
    entry.insert(QStringLiteral("pricetype"), 0);
    entry.insert(QStringLiteral("indate"), FolderSql::nowText());
    entry.insert(QStringLiteral("textinfo"), tr("Der Artikel wurde neu eingelesen"));
    entry.insert(QStringLiteral("title"), item.title);
    entry.insert(QStringLiteral("platform"), QString());
    entry.insert(QStringLiteral("infotype"), QStringLiteral("newebay"));
    // Unlike the entries of addHistoryNews(), this one names its ad. A failed insert only costs
    // the news item, the ad itself is already complete.
    entry.insert(QStringLiteral("itemid"), adId);
    const int entryId = m_db->insertRecord(entry, QStringLiteral("itemshistory"));
    if (entryId < 1)
        return;
    const QList<NewsItem> rows = m_db->loadItemHistory(QStringLiteral("id=?"), { entryId });
    if (!rows.isEmpty())
        emit sendaddNewsItem(rows.first());
}

void Ebay::getQuantityOnly(QList<AdItem> articles, QString externalid)
{
    // One transaction for the page: a page of 50 known listings is one write.
    FolderTransaction transaction(m_db);
    const QString now = FolderSql::nowText();
    for (const AdItem &item : articles) {
        const QString itemExternalId = externalid + QLatin1Char('_') + item.adid;
        seenIds.insert(itemExternalId);
        const QList<QVariantMap> rows = FolderSql::selectBound(
            m_db, QStringLiteral("SELECT id, quantity FROM items WHERE externalid=?"), { itemExternalId });
        // No row means the ad is not there; the listing is then only marked as seen and nothing is
        // inserted.
        for (const QVariantMap &row : rows) {
            // Equal stock is not written, so external_change moves only when the quantity really
            // did: 3 to 3 leaves the ad untouched, 3 to 2 updates both values.
            if (row.value(QStringLiteral("quantity")).toInt() == item.quantity)
                continue;
            qInfo() << "Update quantity to" << item.quantity << "for" << item.adid;
            // The listing's stock, as the shop's: no hold keeps it.
            AdWrites(m_db).writeCounters(AdSelection::one(row.value(QStringLiteral("id")).toLongLong()),
                                         { { QStringLiteral("quantity"), item.quantity },
                                           { QStringLiteral("external_change"), now } });
        }
    }
    if (transaction.isOpen())
        transaction.commit();
}
