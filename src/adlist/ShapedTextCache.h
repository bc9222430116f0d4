#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QPainter;

// Short texts that recur from row to row (counters, prices, view counts,
// places and dates) are shaped once per font and kept as glyph runs, so a
// row draws them without laying them out again. The runs are the glyphs and
// positions Qt's own layout gives the text; drawing them gives the pixels
// drawText gives.
class ShapedTextCache
{
public:
    struct Shaped
    {
        QList<QGlyphRun> runs; // positions relative to the left end of the baseline
        qreal width = 0;       // natural width, trailing spaces included
        qreal advance = 0;     // where a following text would start
        qreal height = 0;      // line height as a one-line layout has it
        qreal ascent = 0;
        qreal centredHeight = 0; // ascent and descent, not rounded up: what drawText centres
        mutable int boundingWidth = -1; // QFontMetrics::boundingRect(text).width(), once a caller asks
    };

    // The shaped text; fontSlot tells the caller's fonts apart (the cache
    // does not compare fonts).
    const Shaped &shaped(int fontSlot, const QFont &font, const QString &text);
    void clear();

    // Lays the whole text of layout out on one line as drawText(rect) does
    // (no wrapping, trailing spaces counted); an invalid line for no text.
    static QTextLine layOutOneLine(QTextLayout &layout);
    // The runs with their positions moved from the top of line to its
    // baseline.
    static QList<QGlyphRun> onBaseline(QList<QGlyphRun> runs, const QTextLine &line);

    // drawText(QPointF(baseline), text) with the painter's pen.
    static void drawAt(QPainter *painter, const QPointF &baseline, const Shaped &text);
    // drawText(rect, flags, text) for a one-line text without mnemonics;
    // flags of Qt::AlignLeft, AlignRight, AlignHCenter, AlignTop, AlignVCenter.
    // False, without drawing, for a text that drawText would clip to rect.
    static bool drawIn(QPainter *painter, const QRect &rect, int flags, const Shaped &text);

    // Text made only of printable Latin-1 characters (with the euro sign of
    // prices when euro is set): one font covers it, it has no tabs or
    // breaks, and it is laid out left to right.
    static bool isPlainLatin(const QString &text, bool euro = false);

private:
    QHash<QPair<int, QString>, Shaped> entries;
};
