/*
 * Composes a one-line text from pieces shaped once per font slot. compose() walks the text from
 * the left, lets apart() decide where it may be cut, takes each piece from character() or from the
 * slot's words, and appends its glyphs, positions and cursor moved by the running x. shape() makes
 * the pieces with ShapedTextCache's layout helpers. All lasting state sits in fontSlots, so a slot
 * number must stand for the same font until clear().
 */
#include "ShapedWordCache.h"

#include "ShapedTextCache.h"

#include <QTextLayout>

#include <algorithm>

namespace {

// Words of several screens of rows; a font's words start again when full.
constexpr int maxWords = 16384;

bool latin1(QChar c)
{
    return c.unicode() < 0x100;
}

} // namespace

// The piece stays invalid unless the layout gives exactly one left-to-right run. Invalid pieces
// are kept like the others, so a text that cannot be used is not shaped again.
ShapedWordCache::Piece ShapedWordCache::shape(const QFont &font, const QString &text)
{
    Piece piece;
    QTextLayout layout(text, font);
    const QTextLine line = ShapedTextCache::layOutOneLine(layout);
    const QList<QGlyphRun> runs = line.isValid() ? layout.glyphRuns() : QList<QGlyphRun>();
    if (runs.size() != 1 || runs.first().isRightToLeft())
        return piece;
    const QGlyphRun run = ShapedTextCache::onBaseline(runs, line).first();
    piece.glyphs = run.glyphIndexes();
    piece.positions = run.positions();
    piece.font = run.rawFont();
    piece.cursor.reserve(text.size() + 1);
    // One entry more than there are characters: the first is the left end, the last is the width,
    // where the next piece starts.
    for (int k = 0; k <= text.size(); ++k)
        piece.cursor.append(line.cursorToX(k));
    piece.valid = piece.glyphs.size() == piece.positions.size() && !piece.glyphs.isEmpty();
    piece.inkless = std::all_of(piece.glyphs.cbegin(), piece.glyphs.cend(),
                                [&](quint32 glyph) { return piece.font.boundingRect(glyph).isEmpty(); });
    return piece;
}

// The character must be below 0x100, because it indexes vectors of 256 entries; compose() checks
// this first. Those vectors are not resized once set up, so apart() can hold the references of two
// calls at once.
const ShapedWordCache::Piece &ShapedWordCache::character(Slot &slot, const QFont &font, QChar c)
{
    const int u = c.unicode();
    if (slot.characterTexts.at(u).isNull()) {
        slot.characterTexts[u] = QString(c);
        slot.characters[u] = shape(font, slot.characterTexts.at(u));
    }
    return slot.characters.at(u);
}

// Whether the two characters shaped together give the glyphs, positions
// and cursor they give apart.
bool ShapedWordCache::apart(Slot &slot, const QFont &font, QChar before, QChar after)
{
    // One byte for each ordered pair: "AB" is at 65 * 256 + 66 = 16706, and "BA" has its own
    // entry.
    quint8 &known = slot.pairs[before.unicode() * 256 + after.unicode()];
    if (known == 0) {
        const Piece &a = character(slot, font, before);
        const Piece &b = character(slot, font, after);
        const Piece both = shape(font, QString(before) + after);
        const qreal x = a.valid ? a.cursor.last() : 0;
        // The comparison is exact. If the first character is 7 wide, the second glyph must sit 7
        // further right than it does alone; kerning to 6.5 fails, and so does a ligature, which
        // leaves one glyph instead of two.
        const bool same = a.valid && b.valid && both.valid && a.glyphs.size() == 1 && b.glyphs.size() == 1
                          && both.glyphs.size() == 2 && a.font == both.font && b.font == both.font
                          && both.glyphs.at(0) == a.glyphs.first() && both.glyphs.at(1) == b.glyphs.first()
                          && both.positions.at(0) == a.positions.first()
                          && both.positions.at(1) == b.positions.first() + QPointF(x, 0) && both.cursor.at(1) == x
                          && both.cursor.at(2) == x + b.cursor.last();
        known = same ? 1 : 2;
    }
    return known == 1;
}

// After false, line may already hold spans and cursor entries of the pieces before the refused
// one, while its run is not set, so it is of use only after true.
bool ShapedWordCache::compose(int fontSlot, const QFont &font, const QString &text, qreal limit, Line &line)
{
    line = Line();
    if (fontSlot < 0 || fontSlot > 15 || text.isEmpty())
        return false;
    if (fontSlots.size() <= fontSlot)
        fontSlots.resize(fontSlot + 1);
    Slot &slot = fontSlots[fontSlot];
    // An empty pair table marks a slot not used yet; its tables get their full size here, before
    // character() and apart() index them.
    if (slot.pairs.isEmpty()) {
        slot.characters.resize(256);
        slot.characterTexts.resize(256);
        slot.pairs.fill(0, 256 * 256);
    }
    // Checked once per text and before the walk, so no piece in use is cleared away; a single text
    // may take the count past the limit.
    if (slot.words.size() >= maxWords)
        slot.words.clear();

    QVector<quint32> glyphs;
    QVector<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    line.cursor.reserve(text.size() + 1);
    line.cursor.append(0);
    line.spans.reserve(text.size());
    QRawFont rawFont;
    qreal x = 0;
    int start = 0;
    const int n = text.size();
    while (start < n) {
        if (!latin1(text.at(start)))
            return false;
        // A word of letters stays whole; any other character stands alone
        // where it shapes the same apart from its neighbour.
        int end = start + 1;
        while (end < n) {
            const QChar before = text.at(end - 1), after = text.at(end);
            if (!latin1(after))
                return false;
            // "ab 12" becomes "ab", " ", "1" and "2" when those neighbours shape the same apart. A
            // pair that kerns, or two letters, keeps the piece growing.
            if (!(before.isLetter() && after.isLetter()) && apart(slot, font, before, after))
                break;
            ++end;
        }
        const Piece *piece = nullptr;
        Span span;
        if (end - start == 1) {
            piece = &character(slot, font, text.at(start));
            span.text = slot.characterTexts.at(text.at(start).unicode());
        } else {
            span.text = text.mid(start, end - start);
            auto it = slot.words.constFind(span.text);
            if (it == slot.words.constEnd())
                it = slot.words.insert(span.text, shape(font, span.text));
            piece = &*it;
        }
        if (!piece->valid)
            return false;
        // A glyph run holds a single raw font, so the first piece sets it and a later piece in
        // another font refuses the text.
        if (start == 0)
            rawFont = piece->font;
        else if (!(piece->font == rawFont))
            return false;
        line.oneGlyphPerChar = line.oneGlyphPerChar && piece->glyphs.size() == end - start;
        span.glyph = glyphs.size();
        span.glyphs = piece->glyphs.size();
        span.x = x;
        span.inkless = piece->inkless;
        line.spans.append(span);
        glyphs += piece->glyphs;
        for (const QPointF &p : piece->positions)
            positions.append(p + QPointF(x, 0));
        // Entry 0 is skipped because the piece before already ended at that place: a cursor of 0,
        // 6, 13 at x 20 adds 26 and 33.
        for (int k = 1; k < piece->cursor.size(); ++k)
            line.cursor.append(x + piece->cursor.at(k));
        x += piece->cursor.last();
        start = end;
        // A last piece that reaches the limit leaves complete true, since no text remains after
        // it.
        if (x >= limit && start < n) {
            line.complete = false;
            break;
        }
    }
    line.run.setRawFont(rawFont);
    line.run.setGlyphIndexes(glyphs);
    line.run.setPositions(positions);
    return true;
}

void ShapedWordCache::clear()
{
    fontSlots.clear();
}
