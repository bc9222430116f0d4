/*
 * Draws a composed line by copying small pictures of its pieces, with plain glyph drawing wherever
 * a picture does not serve. draw() first checks the painter, then walks the line's spans;
 * makeSprite() renders a piece at its second ask, and sameAsGlyphs() compares a new picture with
 * the glyphs while that question is open for the font slot, colour, format and hints. Glyphs drawn
 * directly are gathered and flushed before the next picture, which keeps the order. The sprites,
 * the verdicts and the byte count are cleared together.
 */
#include "TextSpriteCache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace {

// Pictures of several screens of rows; the cache starts again when full.
constexpr qint64 maxBytes = 16 * 1024 * 1024;
// Limited apart from the bytes, since a piece has an entry from its first ask, before it has a
// picture.
constexpr int maxSprites = 65536;
constexpr int pad = 3;

// Subtracting shift makes a piece start at 0: for a span at x 40, a glyph at 43 moves to 3.
QGlyphRun spanRun(const QGlyphRun &run, int from, int count, qreal shift)
{
    QGlyphRun part = run;
    part.setGlyphIndexes(run.glyphIndexes().mid(from, count));
    QVector<QPointF> positions = run.positions().mid(from, count);
    for (QPointF &p : positions)
        p.rx() -= shift;
    part.setPositions(positions);
    return part;
}

// The smallest rectangle holding every pixel with some alpha; empty when none.
QRect inked(const QImage &image)
{
    // The bounds start inside out, so right is still -1 when no pixel has ink.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

// origin is the baseline's sub-pixel rest, from 0 up to 63/64 in x and y. made is set before any
// early return, so a piece that cannot become a picture is not tried again.
void TextSpriteCache::makeSprite(Sprite &sprite, QPainter *painter, const QGlyphRun &run, const QPointF &origin)
{
    sprite.made = true;
    sprite.usable = false;
    // Room for the ink of every glyph, and a margin that must stay empty.
    const QRawFont font = run.rawFont();
    const QVector<quint32> glyphs = run.glyphIndexes();
    const QVector<QPointF> positions = run.positions();
    QRectF bounds;
    for (int i = 0; i < glyphs.size(); ++i)
        bounds |= font.boundingRect(glyphs.at(i)).translated(positions.at(i));
    // Rounded outwards with 3 pixels around, and one more at the right and bottom for the
    // sub-pixel shift. Bounds from -0.4 to 7.2 give a left edge of -4, a right end of 12 and a
    // width of 16.
    const QPoint topLeft(qFloor(bounds.left()) - pad, qFloor(bounds.top()) - pad);
    const QSize size(qCeil(bounds.right()) + pad + 1 - topLeft.x(), qCeil(bounds.bottom()) + pad + 1 - topLeft.y());
    if (size.width() > 4096 || size.height() > 1024)
        return;
    const QPointF at = origin - topLeft;
    auto render = [&](const QGlyphRun &what, const QColor &colour) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter q(&image);
        q.setRenderHints(painter->renderHints());
        q.setPen(colour);
        q.drawGlyphRun(at, what);
        return image;
    };
    const QImage image = render(run, painter->pen().color());
    const QRect ink = inked(image);
    // A piece without ink is usable with a null image, and draw() then draws nothing for it.
    if (ink.isEmpty()) {
        sprite.usable = true;
        return;
    }
    // Ink on the outermost row or column may have been cut off, so the piece keeps its glyphs.
    if (ink.left() == 0 || ink.top() == 0 || ink.right() == size.width() - 1 || ink.bottom() == size.height() - 1)
        return;
    // Glyphs that share a pixel are blended one after the other on the
    // target; blended first into the picture, that pixel could round apart.
    if (glyphs.size() > 1) {
        QVector<quint8> inkedBy(size.width() * size.height(), 0);
        for (int i = 0; i < glyphs.size(); ++i) {
            // Only the alpha is read, so the colour does not matter. Leaving at the second glyph
            // on a pixel also keeps the 8-bit counts from overflowing.
            const QImage alone = render(spanRun(run, i, 1, 0), Qt::black);
            for (int y = ink.top(); y <= ink.bottom(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(alone.constScanLine(y));
                for (int x = ink.left(); x <= ink.right(); ++x) {
                    if (qAlpha(line[x]) != 0 && ++inkedBy[y * size.width() + x] > 1)
                        return;
                }
            }
        }
    }
    sprite.image = image.copy(ink);
    // The picture is cropped to its ink, and the offset takes up the crop: a top left of (-4, -14)
    // with ink from (3, 5) gives (-1, -9).
    sprite.offset = topLeft + ink.topLeft();
    sprite.usable = true;
}

// Draws the run both ways on a patterned background of the target's format.
bool TextSpriteCache::sameAsGlyphs(QPainter *painter, const QGlyphRun &run, const Sprite &sprite, const QPointF &origin,
                                   QImage::Format format)
{
    // Two pixels of background on each side let ink that the picture lacks beyond its edge show up
    // as a difference.
    const QRect area(sprite.offset - QPoint(2, 2), sprite.image.size() + QSize(4, 4));
    QImage direct(area.size(), format);
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x)
            direct.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 13 + y * 29) & 255, (x * 7 + y * 53) & 255));
    // Copied before anything is drawn, so both images start from the same pattern and can differ
    // only by the way the text was drawn.
    QImage copied = direct;
    {
        QPainter q(&direct);
        q.setRenderHints(painter->renderHints());
        q.setPen(painter->pen().color());
        q.drawGlyphRun(origin - area.topLeft(), run);
    }
    {
        QPainter q(&copied);
        q.setRenderHints(painter->renderHints());
        q.drawImage(sprite.offset - area.topLeft(), sprite.image);
    }
    return direct == copied;
}

void TextSpriteCache::draw(QPainter *p, int fontSlot, const QPointF &baseline, const ShapedWordCache::Line &line,
                           int glyphs)
{
    const QGlyphRun &run = line.run;
    const int all = run.glyphIndexes().size();
    const int count = glyphs < 0 ? all : qMin(glyphs, all);
    if (count <= 0)
        return;
    // Glyphs drawn as they are, in order with the pictures.
    int pendingFrom = 0, pendingCount = 0;
    auto flush = [&] {
        // When the whole line is pending, its own run is drawn and no part has to be copied out.
        if (pendingCount == all)
            p->drawGlyphRun(baseline, run);
        else if (pendingCount > 0)
            p->drawGlyphRun(baseline, spanRun(run, pendingFrom, pendingCount, 0));
        pendingCount = 0;
    };
    auto direct = [&](int from, int n) {
        if (pendingCount == 0)
            pendingFrom = from;
        // With glyphs 0 to 3 pending and a space at 4 skipped, adding 2 glyphs from 5 gives 5 + 2
        // - 0 = 7, still one run.
        pendingCount = from + n - pendingFrom; // with the spaces skipped in between
    };

    QPaintEngine *engine = p->paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    const QTransform t = p->deviceTransform();
    const QPen pen = p->pen();
    // The image check also makes the cast to QImage below valid. A scaled, rotated or fractionally
    // moved painter would not put a picture's pixels onto whole target pixels.
    const bool eligible = engine && engine->type() == QPaintEngine::Raster && device
                          && device->devType() == QInternal::Image && t.type() <= QTransform::TxTranslate
                          && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy()) && p->opacity() == 1.0
                          && p->compositionMode() == QPainter::CompositionMode_SourceOver
                          && pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern;
    if (!eligible) {
        direct(0, count);
        flush();
        return;
    }
    // Cleared only here, before the loop: inside it, the sprite reference and the known iterator
    // would be left dangling. One line may therefore pass the limits.
    if (bytes > maxBytes || sprites.size() > maxSprites)
        clear();
    const QImage::Format format = static_cast<QImage *>(device)->format();
    const quint32 colour = pen.color().rgba();
    // The slot sits from bit 56, the format from 48, the hints from 32 and the colour in the low
    // 32 bits.
    const quint64 checkKey = (quint64(quint32(fontSlot)) << 56) ^ (quint64(format) << 48)
                             ^ (quint64(quint32(p->renderHints())) << 32) ^ colour;
    auto known = checked.constFind(checkKey);
    if (known != checked.constEnd() && !*known) {
        direct(0, count);
        flush();
        return;
    }
    // Device position in 64ths of a pixel; the shift rounds down, so the rest stays within 0 to
    // 63. A y of 10.5 is 672, whole part 10 and rest 32; -0.25 is -16, whole part -1 and rest 48.
    const qint64 ys = qRound64((baseline.y() + t.dy()) * 64);
    const qint64 iy = ys >> 6;
    for (const ShapedWordCache::Span &span : line.spans) {
        if (span.glyph >= count)
            break;
        // The count ends inside this piece, and a picture cannot be drawn in part, so its leading
        // glyphs are drawn directly.
        if (span.glyph + span.glyphs > count) {
            direct(span.glyph, count - span.glyph);
            break;
        }
        if (span.inkless)
            continue;
        const qint64 xs = qRound64((baseline.x() + span.x + t.dx()) * 64);
        const qint64 ix = xs >> 6;
        Key key;
        key.text = span.text;
        key.colour = colour;
        key.fontSlot = fontSlot;
        // The x rest takes the low six bits and the y rest the next six: 16 and 32 give 16 + 32 *
        // 64 = 2064.
        key.place = int(xs - ix * 64) | int(ys - iy * 64) << 6;
        key.format = int(format);
        Sprite &sprite = sprites[key];
        if (!sprite.made) {
            // The first ask makes uses 1 and draws the glyphs; the second makes it 2 and goes on
            // to the picture.
            if (++sprite.uses < 2) {
                direct(span.glyph, span.glyphs);
                continue;
            }
            const QPointF origin((xs - ix * 64) / 64.0, (ys - iy * 64) / 64.0);
            const QGlyphRun part = spanRun(run, span.glyph, span.glyphs, span.x);
            makeSprite(sprite, p, part, origin);
            bytes += sprite.image.sizeInBytes();
            // A picture without ink would prove nothing, so the comparison waits for one with ink.
            // Its result goes into known, so later pieces of this line do not repeat it.
            if (sprite.usable && !sprite.image.isNull() && known == checked.constEnd()) {
                const bool same = sameAsGlyphs(p, part, sprite, origin, format);
                known = checked.insert(checkKey, same);
                // The new picture is not drawn; this piece and the rest of the line go out as
                // glyphs.
                if (!same) {
                    direct(span.glyph, count - span.glyph);
                    break;
                }
            }
        }
        if (!sprite.usable) {
            direct(span.glyph, span.glyphs);
            continue;
        }
        // Glyphs gathered so far belong to the left of this picture and must reach the target
        // first.
        flush();
        // ix and iy are device pixels, and the painter adds its translation again, so it is taken
        // off: 130 with a translation of 100 and an offset of -1 is drawn at 29.
        if (!sprite.image.isNull())
            p->drawImage(QPoint(int(ix - qRound64(t.dx())) + sprite.offset.x(), int(iy - qRound64(t.dy())) + sprite.offset.y()),
                         sprite.image);
    }
    flush();
}

// The verdicts are tied to slot numbers, so a caller that gives a slot another font has to clear
// first.
void TextSpriteCache::clear()
{
    sprites.clear();
    checked.clear();
    bytes = 0;
}
