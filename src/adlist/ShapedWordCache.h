#pragma once

#include <QByteArray>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPair>
#include <QRawFont>
#include <QString>
#include <QVector>

// One-line texts (titles, excerpts, tags) put together from pieces shaped
// once per font, so a row does not lay the whole text out again. A text is
// cut into words of letters and single other characters, but only between
// two characters that shaped together give what they give apart (no
// kerning, no ligature between them). The result is the glyphs and
// positions a one-line QTextLayout gives the text; a text with a piece in a
// second font is refused, and the caller lays it out whole.
class ShapedWordCache
{
public:
    // A piece of a line: a word of letters or one other character.
    struct Span
    {
        QString text;
        int glyph = 0;  // its first glyph in the line's run
        int glyphs = 0;
        qreal x = 0;    // where it starts on the baseline
        bool inkless = false; // spaces: nothing to draw
    };
    struct Line
    {
        QGlyphRun run;         // positions relative to the left end of the baseline
        QVector<Span> spans;
        QVector<qreal> cursor; // QTextLine::cursorToX of each character laid out; cursor[0] == 0
        bool oneGlyphPerChar = true; // false when a piece has a ligature
        bool complete = true;        // false when composing stopped at the limit
        int characters() const { return cursor.size() - 1; }
    };

    // Composes text in font; stops after the first piece that ends at or
    // beyond limit. fontSlot (0 to 15) tells the caller's fonts apart; the
    // cache does not compare fonts. False for a text this cannot compose.
    bool compose(int fontSlot, const QFont &font, const QString &text, qreal limit, Line &line);
    void clear();

private:
    struct Piece
    {
        QVector<quint32> glyphs;
        QVector<QPointF> positions; // on the baseline, from the piece's left end
        QVector<qreal> cursor;      // size() + 1 entries
        QRawFont font;
        bool valid = false;
        bool inkless = false;
    };
    struct Slot
    {
        QVector<Piece> characters;       // Latin-1 characters alone
        QVector<QString> characterTexts; // null until the character is shaped
        QVector<quint8> pairs;                      // per pair of Latin-1 characters: 0 unknown, 1 apart, 2 together
        QHash<QString, Piece> words;
    };
    static Piece shape(const QFont &font, const QString &text);
    const Piece &character(Slot &slot, const QFont &font, QChar c);
    bool apart(Slot &slot, const QFont &font, QChar before, QChar after);

    QVector<Slot> fontSlots;
};
