/*
 * Builds and publishes one XML feed for each active willhaben account that has a feed name. The
 * category file is read once and shared by the accounts. For an account the ads are streamed from
 * FeedRows, given a category, and passed to the writer, which writes into the open FeedFile;
 * publishFeed then stores and uploads it. Ads without a category and repeated external ids are
 * left out. A shutdown request is checked before each account and each ad.
 */
#include "WillhabenFeedExport.h"

#include "FeedFile.h"
#include "FeedPublish.h"
#include "FeedRows.h"
#include "FeedUpload.h"
#include "WillhabenFeedCategories.h"
#include "WillhabenFeedWriter.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "shops/Shopware.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

namespace {

// The ad's columns, its platform row's and the account's the feed and the
// description placeholders read (never its password or token).
const char *const kWillhabenAdColumns =
    "items.*, ip_items_platforms.*, accounts.platform, accounts.extradata, accounts.iscompany, accounts.citylong, "
    "accounts.impress, accounts.footer, accounts.username, accounts.currency AS accountcurrency, "
    "accounts.myname AS accountmyname, accounts.postalcode AS accountpostalcode, "
    "accounts.myphone AS accountmyphone, accounts.street AS accountstreet, accounts.country AS accountcountry";

// The key query and the row query share this text, so both apply the same conditions and both have
// the one "?" for the account. An ad with an external id needs a quantity above 0; one without is
// taken whatever its quantity.
QString willhabenAdsFrom()
{
    return QStringLiteral(" FROM items INNER JOIN ip_items_platforms ON ip_items_platforms.ip_parentid=items.id "
                          "INNER JOIN accounts ON accounts.id=ip_items_platforms.ip_account "
                          "WHERE ip_items_platforms.ip_account=? AND ip_items_platforms.ip_active=1 AND "
                          "(items.externalid IS NULL OR items.externalid='' OR items.quantity>0) AND items.folder<>-8");
}

QString readWillhabenCategoryFile(const QString &path)
{
    QFile file(path);
    // A missing file is accepted silently, an unreadable one is logged. Either way the category
    // texts looked up in it are empty, and the export goes on.
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "willhaben category file not readable:" << file.errorString();
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

WillhabenFeedExport::WillhabenFeedExport(Shopware &worker, Dbfunc &db)
    : m_worker(worker)
    , m_db(db)
{
}

void WillhabenFeedExport::run()
{
    // extradata must not be empty because it is the feed name, from which the key and the file
    // name are made.
    const DbRows accounts = m_db.selectRows(
        QStringLiteral("SELECT id, extradata, footer, myname, username, myphone, street, postalcode, country "
                       "FROM accounts WHERE platform LIKE 'willhaben.at' AND active=1 "
                       "AND extradata IS NOT NULL AND extradata<>''"));
    qInfo() << accounts.size() << "accounts found";
    if (accounts.isEmpty())
        return;
    const QString categoryFile = readWillhabenCategoryFile(m_db.dataPath() + QStringLiteral("willhaben.json"));
    for (const DbRow &account : accounts) {
        if (isAppDown())
            return;
        writeFeed(account, categoryFile);
    }
}

bool WillhabenFeedExport::writeFeed(const DbRow &account, const QString &categoryFile)
{
    emit m_worker.getStatus(Shopware::tr("Erzeuge willhaben Feed"), 100, 1);
    // Only the key query is sorted, as FeedRows hands out the rows in key order. The row query
    // ends inside "IN (", which FeedRows completes.
    FeedRows rows(m_db,
                  QStringLiteral("SELECT ip_items_platforms.ip_id") + willhabenAdsFrom()
                      + QStringLiteral(" ORDER BY items.folder DESC"),
                  QStringLiteral("SELECT ") + QLatin1String(kWillhabenAdColumns) + willhabenAdsFrom()
                      + QStringLiteral(" AND ip_items_platforms.ip_id IN ("),
                  QStringLiteral("ip_id"), { account.value(QStringLiteral("id")).toLongLong() });
    const int total = rows.count();
    qInfo() << total << "articles found";
    // Leaves before the file is opened, so an account without ads keeps its last feed, here and on
    // the server.
    if (total == 0)
        return false;

    const QString feedName = account.value(QStringLiteral("extradata")).toString();
    const QString title = Shopware::tr("Datenfeed willhaben");
    // The set is looked up by the same MD5 that upload uses as its key. upload keeps a reference
    // to it, so the entry must stay in place while this feed is built.
    FeedUpload upload(feedName, m_confirmed[md5Hex(feedName)]);
    FeedFile file(m_db.dataPath() + upload.key() + QStringLiteral(".xml"));
    QString error;
    if (!file.open(&error)) {
        feedErrorEntry(m_worker, m_db, title, error);
        return false;
    }
    QTextStream &out = file.out();
    out << "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<SHOP>\n";

    WillhabenFeedCategories categories(m_db, categoryFile);
    const DbRows shortcuts = textShortcutRows(m_db);
    // Taken once, so the writer and the database get the same stamp for the whole feed.
    const QString stamp = Clock::currentUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    WillhabenFeedWriter writer(account, categories, upload, shortcuts, m_db.adImagesPath(), stamp);
    QSet<QString> written;
    QStringList toStamp;
    DbRow item;
    for (int p = 0; rows.next(&item); ++p) {
        if (isAppDown()) {
            // Drops the half-written feed; the last file stays and nothing is uploaded. The
            // request count is added here too, as this path skips the one after the loop.
            file.cancel();
            m_pathRequests += categories.pathRequests();
            return false;
        }
        emit m_worker.getStatus(Shopware::tr("Erzeuge willhaben Feed (%1/%2)").arg(p).arg(total), total, p);
        const QString externalId = item.value(QStringLiteral("externalid")).toString();
        // The same shop article can come up in several rows, and the first one with a category
        // wins. Ads without an external id are not compared.
        if (!externalId.isEmpty() && written.contains(externalId)) {
            qInfo().noquote() << "ignore" << externalId << ", exists";
            continue;
        }
        WillhabenCategory category;
        if (!categories.resolve(item, &category))
            continue;
        // Recorded only after resolve succeeded, so a row without a category does not block a
        // later row of the same article.
        if (!externalId.isEmpty())
            written.insert(externalId);
        // Only ads for which the writer returns true are put down for the stamp.
        if (writer.writeItem(out, item, category))
            toStamp << QString::number(item.value(QStringLiteral("id")).toLongLong());
    }
    m_pathRequests += categories.pathRequests();
    // Must come before publishFeed, whose commit destroys the stream that out refers to.
    out << "</SHOP>";
    emit m_worker.getStatus(Shopware::tr("Lade willhaben hoch"), 100, 1);
    const bool online = publishFeed(m_worker, m_db, file, upload, title);
    stampFeedChanges(m_db, toStamp, stamp);
    emit m_worker.getStatus(Shopware::tr("Erledigt"), 100, 100);
    return online;
}
