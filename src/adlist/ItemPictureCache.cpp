#include "ItemPictureCache.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPaintDevice>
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

void drawCached(QPainter *target, const QString &key, const QRect &area,
                const std::function<void(QPainter &)> &draw, Copy copy)
{
    if (area.isEmpty())
        return;
    const qreal ratio = target->device() ? target->device()->devicePixelRatioF() : 1.0;
    const QString fullKey = QStringLiteral("adlist-drawn|") + key + QLatin1Char('|') + QString::number(area.width())
                            + QLatin1Char('x') + QString::number(area.height()) + QLatin1Char('@')
                            + QString::number(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(fullKey, &pixmap)) {
        pixmap = QPixmap(area.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHints(target->renderHints());
        painter.translate(-area.topLeft());
        draw(painter);
        painter.end();
        QPixmapCache::insert(fullKey, pixmap);
    }
    if (copy == WholeArea) {
        target->drawPixmap(area.topLeft(), pixmap);
        return;
    }
    const int edge = 3;
    const int w = area.width();
    const int h = area.height();
    auto part = [&](int x, int y, int pw, int ph) {
        target->drawPixmap(QRectF(area.left() + x, area.top() + y, pw, ph), pixmap,
                           QRectF(x * ratio, y * ratio, pw * ratio, ph * ratio));
    };
    part(0, 0, w, qMin(edge, h));
    if (h > edge) {
        part(0, qMax(edge, h - edge), w, h - qMax(edge, h - edge));
        part(0, edge, qMin(edge, w), qMax(0, h - 2 * edge));
        if (w > edge)
            part(qMax(edge, w - edge), edge, w - qMax(edge, w - edge), qMax(0, h - 2 * edge));
    }
    if (copy == OpaqueInside && w > 2 * edge && h > 2 * edge) {
        const QPainter::CompositionMode mode = target->compositionMode();
        if (mode == QPainter::CompositionMode_SourceOver && qFuzzyCompare(target->opacity(), 1.0))
            target->setCompositionMode(QPainter::CompositionMode_Source);
        part(edge, edge, w - 2 * edge, h - 2 * edge);
        target->setCompositionMode(mode);
    }
}

} // namespace ItemPictureCache
