/*
 * Shapes a short text once per font slot and then draws the kept glyph runs wherever the text
 * recurs. shaped() lays the text out on one line at the first ask, moves its runs to the baseline
 * and stores them with the line's measures; drawAt() and drawIn() only place what it returned. The
 * static helpers keep no state, and ShapedWordCache lays out its pieces with the same two.
 */
#include "ShapedTextCache.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace {

// Enough for the recurring texts of several screens of rows; the cache
// starts again when it is full.
constexpr int maxEntries = 8192;

} // namespace

// The reference points into the hash, and a later call may empty the hash when it is full, so it
// must not be kept across calls.
const ShapedTextCache::Shaped &ShapedTextCache::shaped(int fontSlot, const QFont &font, const QString &text)
{
    const QPair<int, QString> key(fontSlot, text);
    auto it = entries.constFind(key);
    if (it != entries.constEnd())
        return *it;
    if (entries.size() >= maxEntries)
        entries.clear();

    Shaped s;
    QTextLayout layout(text, font);
    const QTextLine line = layOutOneLine(layout);
    if (line.isValid()) {
        s.width = line.naturalTextWidth();
        s.advance = line.horizontalAdvance();
        s.height = line.height();
        s.ascent = line.ascent();
        s.centredHeight = line.ascent() + line.descent();
        s.runs = onBaseline(layout.glyphRuns(), line);
    }
    return *entries.insert(key, s);
}

QTextLine ShapedTextCache::layOutOneLine(QTextLayout &layout)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // Setting the width is what breaks the line; 16777216 pixels leave a short text whole on
        // it.
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    return line;
}

QList<QGlyphRun> ShapedTextCache::onBaseline(QList<QGlyphRun> runs, const QTextLine &line)
{
    for (QGlyphRun &run : runs) {
        QVector<QPointF> positions = run.positions();
        // With an ascent of 12, a glyph at y 12 moves to 0, so a run can be drawn with the
        // baseline itself as its origin.
        for (QPointF &p : positions)
            p.ry() -= line.ascent();
        run.setPositions(positions);
    }
    return runs;
}

void ShapedTextCache::clear()
{
    entries.clear();
}

void ShapedTextCache::drawAt(QPainter *painter, const QPointF &baseline, const Shaped &text)
{
    for (const QGlyphRun &run : text.runs)
        painter->drawGlyphRun(baseline, run);
}

bool ShapedTextCache::drawIn(QPainter *painter, const QRect &rect, int flags, const Shaped &text)
{
    const QRectF r(rect);
    // Where drawText(rect) puts a single line: centred on the line's
    // ascent and descent as they are, the glyphs then placed on whole pixels
    // as for drawText; the horizontal offset rounded only to judge the clip.
    qreal yoff = 0;
    // A rect 20 high and a centredHeight of 15 give 2.5, kept as a fraction.
    if (flags & Qt::AlignVCenter)
        yoff = (r.height() - text.centredHeight) / 2;
    qreal xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = r.width() - text.width;
    else if (flags & Qt::AlignHCenter)
        xoff = qRound((r.width() - text.width) / 2);
    // A text wider than rect fails here for each alignment: right and centre give a negative
    // offset, left runs past the right edge.
    if (!r.contains(QRectF(r.x() + xoff, r.y() + yoff, text.width, text.height)))
        return false;
    xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = r.width() - text.advance;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - text.advance) / 2;
    drawAt(painter, QPointF(r.x() + xoff, r.y() + yoff + text.ascent), text);
    return true;
}

bool ShapedTextCache::isPlainLatin(const QString &text, bool euro)
{
    return std::all_of(text.cbegin(), text.cend(), [euro](QChar c) {
        // The soft hyphen (0xad) is refused although it lies in the range. An empty text passes.
        return (c.unicode() < 0x100 && c.unicode() >= 0x20 && c.unicode() != 0xad) || (euro && c.unicode() == 0x20ac);
    });
}
