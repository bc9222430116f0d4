/*
 * Downloads a product's pictures and writes their file names into the picture columns of the
 * matching items. In store each address gets a stable file name and a cleaned download address;
 * successes are collected first and written in one go, so a run without any leaves the database
 * alone.
 */
#include "MagentoPictures.h"

#include "shops/ShopNotice.h"
#include "shops/ShopPicture.h"
#include "shops/ShopRequest.h"

#include "common/HttpHelpers.h"
#include "common/Thumbnails.h"
#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QDir>
#include <QUrl>
#include <QVariantList>

QString MagentoPictures::fileName(const QString &uid, const QString &address)
{
    // The extension is searched anywhere in the address, so "a.PNG?v=2" still gives png; an
    // unknown one counts as jpg. The hash takes the address as given, not its download form.
    const QString lower = address.toLower();
    QString extension = QStringLiteral("jpg");
    if (lower.contains(QLatin1String(".jpg")) || lower.contains(QLatin1String(".jpeg")))
        extension = QStringLiteral("jpg");
    else if (lower.contains(QLatin1String(".png")))
        extension = QStringLiteral("png");
    else if (lower.contains(QLatin1String(".gif")))
        extension = QStringLiteral("gif");
    return ShopPicture::fileName({ md5Hex(uid + address) }, extension);
}

QString MagentoPictures::downloadAddress(const QString &address)
{
    QString url = address;
    // Collapsing also hits the slashes after the scheme, so the next two lines must follow to
    // restore them. "https:" does not contain "http:", so the last step leaves it alone.
    url.replace(QLatin1String("//"), QLatin1String("/"));
    url.replace(QLatin1String("http:/"), QLatin1String("http://"));
    url.replace(QLatin1String("https:/"), QLatin1String("https://"));
    url.replace(QLatin1String("http:"), QLatin1String("https:"));
    return url;
}

int MagentoPictures::store(Dbfunc &db, const QString &uid, const QStringList &pictures, Mode mode,
                           const QString &condition, const QVariant &target)
{
    const QString folder = db.adImagesPath();
    QStringList columns;
    QVariantList names;
    QString firstPath;
    for (const QString &address : pictures) {
        if (columns.size() >= kMaxPictures)
            break;
        const QString name = fileName(uid, address);
        const QString url = downloadAddress(address);
        QString error;
        if (ShopPicture::store(url, folder, name, false, &error)) {
            // Numbered by successes, not by position: if the second of three downloads fails, the
            // third picture lands in image2 and no gap arises.
            columns << (columns.isEmpty() ? QStringLiteral("image") : QStringLiteral("image%1").arg(columns.size() + 1));
            names << name;
            if (firstPath.isEmpty())
                firstPath = QDir(folder).filePath(name);
        } else if (mode == Mode::NewItem) {
            qWarning().noquote() << "Can't download" << ShopRequest::addressForLog(QUrl(url)) << "to"
                                 << QDir(folder).filePath(name) << "-" << error;
        }
        if (mode == Mode::NewItem && isAppDown())
            break;
    }
    if (columns.isEmpty())
        return 0;
    AdValues values;
    for (int n = 0; n < columns.size(); ++n)
        values << qMakePair(columns.at(n), names.at(n));
    values << qMakePair(QStringLiteral("image_thumb"), QVariant(loadImageWithThumbnail(firstPath, db.thumbnailsPath())));
    // The condition becomes part of the SQL text, so it must be fixed text from the caller; the
    // value belongs in target, which is bound.
    QList<qlonglong> ids;
    for (const QVariantMap &row :
         FolderSql::selectBound(&db, QStringLiteral("SELECT id FROM items WHERE ") + condition, { target }))
        ids << row.value(QStringLiteral("id")).toLongLong();
    // Pictures are the ad's contents: an ad a hold keeps from its texts
    // keeps them.
    if (!ids.isEmpty())
        ShopNotice::logLeftAlone(AdWrites(&db).writeTexts(AdSelection::of(ids), values), "Magento pictures");
    return columns.size();
}
