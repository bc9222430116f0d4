/*
 * Names and fetches ad pictures and keeps their database rows in step with a marketplace's list.
 * Built file names start from safeStem, and download goes ahead only with a name that
 * isBareFileName accepts. syncImageRows works on addresses alone and touches no files.
 */
#include "AdPictures.h"

#include "SyncSql.h"

#include "common/HttpHelpers.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace AdPictures {

QString safeStem(const QString &marketplaceId)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    if (plain.match(marketplaceId).hasMatch())
        return marketplaceId;
    return md5Hex(marketplaceId);
}

QString pictureFileName(const QString &marketplaceId, int position)
{
    return safeStem(marketplaceId) + QLatin1Char('_') + QString::number(position) + QStringLiteral(".jpg");
}

QString thumbnailFileName(const QString &marketplaceId)
{
    return safeStem(marketplaceId) + QStringLiteral("_t.jpg");
}

QString fetchThumbnail(const QString &address, const QString &folder, const QString &marketplaceId)
{
    if (address.contains(QLatin1String("http"))) {
        const QString name = thumbnailFileName(marketplaceId);
        download(address, folder, name);
        return name;
    }
    return isBareFileName(address) ? address : QString();
}

QString pictureColumn(int n)
{
    if (n < 1 || n > 40)
        return QString();
    return n == 1 ? QStringLiteral("image") : QStringLiteral("image") + QString::number(n);
}

bool isBareFileName(const QString &name)
{
    // The colon is refused because on Windows a name such as C:a.jpg holds no slash and still
    // points to another drive.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char(':'));
}

bool download(const QString &url, const QString &folder, const QString &fileName)
{
    // QDir::filePath returns an absolute name unchanged, ignoring the folder, so the name is
    // tested before the path is built.
    if (!isBareFileName(fileName) || folder.isEmpty() || !isWebUrl(QUrl(url)))
        return false;
    return downloadToFile(url, QDir(folder).filePath(fileName), true);
}

// Example: rows 1 and 2 hold address A, row 3 holds B, and the list is A, C. If row 1 is read
// first it is kept, 2 is surplus as a repeat and 3 as unlisted, so C is inserted, then 2 and 3 are
// deleted. An empty list removes the item's rows of this platform, unless fresh is true; rows of
// other platforms are left alone.
void syncImageRows(SyncSql &sql, qlonglong itemDbId, const QStringList &urls, const QString &platform, bool fresh)
{
    QHash<QString, qlonglong> stored;   // address -> row id
    QList<qlonglong> surplus;
    if (!fresh) {
        const DbRows rows = sql.rows(QStringLiteral("SELECT id, imageurl FROM items_images WHERE itemid=? AND platform=?"),
                                     { itemDbId, platform });
        const QSet<QString> listed(urls.cbegin(), urls.cend());
        for (const DbRow &row : rows) {
            const QString url = row.value(QStringLiteral("imageurl")).toString();
            const qlonglong id = row.value(QStringLiteral("id")).toLongLong();
            if (!listed.contains(url) || stored.contains(url))
                surplus << id;
            else
                stored.insert(url, id);
        }
    }
    // An address listed twice gets one row.
    QSet<QString> inserted;
    for (const QString &url : urls) {
        if (stored.contains(url) || inserted.contains(url))
            continue;
        inserted.insert(url);
        QVariantMap r;
        r.insert(QStringLiteral("itemid"), itemDbId);
        // The hash is of the address, not of the picture's content.
        r.insert(QStringLiteral("imagehash"), md5Hex(url));
        r.insert(QStringLiteral("imageurl"), url);
        r.insert(QStringLiteral("platform"), platform);
        sql.insert(r, QStringLiteral("items_images"));
    }
    for (qlonglong id : surplus)
        sql.exec(QStringLiteral("DELETE FROM items_images WHERE id=?"), { id });
}

} // namespace AdPictures
