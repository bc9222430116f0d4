#include "ItemPictureCache.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QSet>

namespace {

QPixmap fitted(const QImage &image, const QSize &box, ItemPictureCache::Fit fit)
{
    if (image.isNull())
        return QPixmap();
    if (fit == ItemPictureCache::ShrinkOnly && image.width() <= box.width() && image.height() <= box.height())
        return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QString sizeKey(const QSize &box, ItemPictureCache::Fit fit)
{
    return QStringLiteral("|%1x%2|%3").arg(box.width()).arg(box.height()).arg(int(fit));
}

} // namespace

namespace ItemPictureCache {

QPixmap picture(const QString &path, const QSize &box, Fit fit)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return QPixmap();
    const QString key = QStringLiteral("adlist|") + path + QLatin1Char('|')
                        + QString::number(info.lastModified().toMSecsSinceEpoch()) + sizeKey(box, fit);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    pixmap = fitted(reader.read(), box, fit);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap resource(const QString &path, const QSize &box, Fit fit)
{
    // Resources never change: one that does not load is not tried again.
    static QSet<QString> missing;
    if (missing.contains(path))
        return QPixmap();
    const QString key = QStringLiteral("adlist|") + path + sizeKey(box, fit);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QImage image(path);
    if (image.isNull()) {
        missing.insert(path);
        return QPixmap();
    }
    pixmap = fitted(image, box, fit);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace ItemPictureCache
