/*
 * Supplies the pixmaps a row painter needs, from three stores. File pictures go through the
 * application's QPixmapCache, resources stay in static tables for the whole run, and drawn shapes
 * live in one shared Pieces store that drawCached fills and clearPieces empties. File and resource
 * pictures share the same scaling and size key. Nothing here takes a lock, and QPixmap belongs to
 * the GUI thread, so calls must come from there.
 */
#include "ItemPictureCache.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPaintDevice>
#include <QPixmapCache>
#include <QSet>

#include <cstring>

namespace {

QPixmap fitted(const QImage &image, const QSize &box, ItemPictureCache::Fit fit)
{
    if (image.isNull())
        return QPixmap();
    if (fit == ItemPictureCache::ShrinkOnly && image.width() <= box.width() && image.height() <= box.height())
        return QPixmap::fromImage(image);
    // The box is a limit, not the result's size: 400x300 into 100x100 gives 100x75. With
    // ShrinkOnly, 80x60 has already returned unscaled above.
    return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Gives for example "|100x80|0" for ShrinkOnly. Without the fit in it, a small picture kept as is
// and the same one scaled up would share an entry.
QString sizeKey(const QSize &box, ItemPictureCache::Fit fit)
{
    return QLatin1Char('|') + QString::number(box.width()) + QLatin1Char('x') + QString::number(box.height())
           + QLatin1Char('|') + QString::number(int(fit));
}

// The drawn pieces, by key, size and pixel ratio; dropped together when
// they hold more than a few screens' worth.
struct Pieces
{
    QHash<ItemPictureCache::PieceKey, QPixmap> pixmaps;
    // Sum of the estimated sizes in pixmaps; both must change together, or the limit is applied to
    // a wrong total.
    qint64 bytes = 0;
};

Pieces &pieces()
{
    static Pieces all;
    return all;
}

// A 1600x80 row background at ratio 1 takes 512000 bytes, so about 65 of them fit.
constexpr qint64 maxPieceBytes = 32 * 1024 * 1024;

// The border the edge copies cover.
constexpr int edge = 3;

} // namespace

namespace ItemPictureCache {

QPixmap picture(const QString &path, const QSize &box, Fit fit)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return QPixmap();
    // A rewritten file gets a new key through its time; the old entry is left for QPixmapCache to
    // push out.
    const QString key = QStringLiteral("adlist|") + path + QLatin1Char('|')
                        + QString::number(info.lastModified().toMSecsSinceEpoch()) + sizeKey(box, fit);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    pixmap = fitted(reader.read(), box, fit);
    // A failed read is not remembered, so a file that was still being written is tried again at
    // the next call.
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap resource(const QString &path, const QSize &box, Fit fit)
{
    // Resources never change: each is read once per size (one that does
    // not load is not tried again), and there are few of them.
    static QHash<QString, QPixmap> fittedResources;
    // Kept by path without the size, as a resource that does not load fails for every box.
    static QSet<QString> missing;
    const QString key = path + sizeKey(box, fit);
    const auto it = fittedResources.constFind(key);
    if (it != fittedResources.constEnd())
        return *it;
    if (missing.contains(path))
        return QPixmap();
    const QImage image(path);
    if (image.isNull()) {
        missing.insert(path);
        return QPixmap();
    }
    const QPixmap pixmap = fitted(image, box, fit);
    fittedResources.insert(key, pixmap);
    return pixmap;
}

uint qHash(const PieceKey &key, uint seed)
{
    // Each step feeds the next seed, so the order of the values counts. Only what operator==
    // compares may go in here.
    for (const quint64 value : key.values)
        seed = ::qHash(value, seed) ^ (seed << 1);
    return ::qHash(key.text, seed);
}

void clearPieces()
{
    pieces().pixmaps.clear();
    pieces().bytes = 0;
}

void drawCached(QPainter *target, const PieceKey &key, const QRect &area,
                const std::function<void(QPainter &)> &draw, Copy copy)
{
    if (area.isEmpty())
        return;
    const qreal ratio = target->device() ? target->device()->devicePixelRatioF() : 1.0;
    PieceKey fullKey = key;
    quint64 ratioBits = 0;
    static_assert(sizeof ratioBits == sizeof ratio, "a pixel ratio fits a key value");
    std::memcpy(&ratioBits, &ratio, sizeof ratio);
    // The position is left out, so equal shapes in different rows share a pixmap. The ratio goes
    // in as its bits, because a cast to integer would make 1.25 and 1.5 the same key.
    fullKey << quint64(area.width()) << quint64(area.height()) << quint64(target->renderHints()) << ratioBits;
    Pieces &all = pieces();
    QPixmap pixmap = all.pixmaps.value(fullKey);
    if (pixmap.isNull()) {
        pixmap = QPixmap(area.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHints(target->renderHints());
        // Lets draw use the target's coordinates although the pixmap starts at 0,0.
        painter.translate(-area.topLeft());
        draw(painter);
        painter.end();
        const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * 4;
        // Clearing comes before the insert, so the new piece is kept and counted from zero.
        if (all.bytes + bytes > maxPieceBytes)
            clearPieces();
        all.pixmaps.insert(fullKey, pixmap);
        all.bytes += bytes;
    }
    if (copy == WholeArea) {
        target->drawPixmap(area.topLeft(), pixmap);
        return;
    }
    const int w = area.width();
    const int h = area.height();
    auto part = [&](int x, int y, int pw, int ph) {
        target->drawPixmap(QRectF(area.left() + x, area.top() + y, pw, ph), pixmap,
                           QRectF(x * ratio, y * ratio, pw * ratio, ph * ratio));
    };
    // The strips must not overlap, or translucent pixels would be blended twice. At h = 10 the top
    // covers 0-2, the bottom 7-9 and the sides 3-6; at h = 5 the bottom shrinks to 3-4.
    part(0, 0, w, qMin(edge, h));
    if (h > edge) {
        part(0, qMax(edge, h - edge), w, h - qMax(edge, h - edge));
        part(0, edge, qMin(edge, w), qMax(0, h - 2 * edge));
        if (w > edge)
            part(qMax(edge, w - edge), edge, w - qMax(edge, w - edge), qMax(0, h - 2 * edge));
    }
    if (copy == OpaqueInside && w > 2 * edge && h > 2 * edge) {
        // Plain copying equals blending only for SourceOver at full opacity; any other mode is
        // kept, and the caller's mode is put back afterwards.
        const QPainter::CompositionMode mode = target->compositionMode();
        if (mode == QPainter::CompositionMode_SourceOver && qFuzzyCompare(target->opacity(), 1.0))
            target->setCompositionMode(QPainter::CompositionMode_Source);
        part(edge, edge, w - 2 * edge, h - 2 * edge);
        target->setCompositionMode(mode);
    }
}

} // namespace ItemPictureCache
