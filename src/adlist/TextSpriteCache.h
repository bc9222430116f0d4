#pragma once

#include "ShapedWordCache.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>

class QPainter;

// Pieces of text that recur from row to row (words, digits, signs) drawn
// once into a small picture and then copied. Qt blends every glyph pixel by
// pixel; a copy of the picture blends the same pixels in one pass, with the
// same arithmetic, so the result is the same as drawing the glyphs:
// - a picture is made only of a piece where no two glyphs share a pixel,
//   and only for a piece asked for a second time at the same sub-pixel
//   place and colour;
// - for each font, colour and kind of target, a sample is drawn both ways
//   once; if the pixels differ (sub-pixel or gamma-corrected text), that
//   font draws its glyphs as before;
// - only on a raster target moved by whole pixels, drawn at full opacity.
class TextSpriteCache
{
public:
    // Draws the first glyphs glyphs (all when negative) of line with its
    // baseline at baseline, as QPainter::drawGlyphRun(baseline, run) would.
    void draw(QPainter *painter, int fontSlot, const QPointF &baseline, const ShapedWordCache::Line &line,
              int glyphs = -1);
    void clear();

private:
    struct Key
    {
        QString text;
        quint32 colour = 0;
        int fontSlot = 0;
        int place = 0; // sub-pixel place, in 64ths of a pixel, of x and y
        int format = 0;
        bool operator==(const Key &o) const
        {
            return text == o.text && colour == o.colour && fontSlot == o.fontSlot && place == o.place
                   && format == o.format;
        }
    };
    friend uint qHash(const Key &key, uint seed) noexcept
    {
        return qHash(key.text, seed) ^ key.colour ^ uint(key.fontSlot << 24) ^ uint(key.place << 8) ^ uint(key.format);
    }
    struct Sprite
    {
        int uses = 0;       // asks before it was made
        bool made = false;  // image made, or found not to be drawable as one
        bool usable = false;
        QImage image;       // null for a piece without ink
        QPoint offset;      // from the baseline's whole-pixel point to the image's top left
    };

    static bool sameAsGlyphs(QPainter *painter, const QGlyphRun &run, const Sprite &sprite, const QPointF &origin,
                             QImage::Format format);
    static void makeSprite(Sprite &sprite, QPainter *painter, const QGlyphRun &run, const QPointF &origin);

    QHash<Key, Sprite> sprites;
    QHash<quint64, bool> checked; // font slot, colour, format and render hints -> both ways agree
    qint64 bytes = 0;
};
