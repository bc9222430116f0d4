/*
 * Compares lines that ShapedWordCache puts together from kept word pieces with the same text laid
 * out as a whole by QTextLayout. layOut supplies the expected glyphs, positions and cursor, and
 * the tests cover full lines, lines stopped at a width and refused texts. compose returns false
 * for a text it does not take, so the line is read only after that result has been checked.
 */
#include "adlist/ShapedTextCache.h"
#include "adlist/ShapedWordCache.h"

#include <QGuiApplication>
#include <QTextLayout>
#include <QtTest>

// Texts put together from shaped pieces must give exactly the glyphs,
// positions and cursor of the whole text laid out by Qt.
class TstShapedWords : public QObject
{
    Q_OBJECT

    struct Laid
    {
        QVector<quint32> glyphs;
        QVector<QPointF> positions;
        QVector<qreal> cursor;
    };

    static Laid layOut(const QFont &font, const QString &text)
    {
        QTextLayout layout(text, font);
        const QTextLine line = ShapedTextCache::layOutOneLine(layout);
        Laid laid;
        // Qt may split a line into several glyph runs, while a composed line has a single one, so
        // the runs are joined in order.
        for (const QGlyphRun &run : ShapedTextCache::onBaseline(layout.glyphRuns(), line)) {
            laid.glyphs += run.glyphIndexes();
            laid.positions += run.positions();
        }
        // A text of n characters has n + 1 cursor places; the last one is the end of the line.
        for (int k = 0; k <= text.size(); ++k)
            laid.cursor.append(line.cursorToX(k));
        return laid;
    }

    static QList<QFont> fonts()
    {
        // The sizes and styles are built on the application's own font, so no particular family
        // has to be installed.
        const QFont base = QGuiApplication::font();
        QFont bold(base.family(), base.pointSize() + 2, QFont::Bold);
        QFont small(base.family(), base.pointSize() - 1);
        QFont italic(base.family(), 10, QFont::Bold, true);
        return {base, bold, small, italic};
    }

private slots:
    void sameAsWholeLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << QStringLiteral("Anzeige Nummer 27 Sofa Lampe Tisch");
        // Pairs many fonts kern or join: around punctuation, quotes and
        // spaces, and ligatures inside words.
        QTest::newRow("kerning at punctuation")
            << QStringLiteral("T. Y, V. r. F. P. L' \"AV\" 7, 1/2 (To) W. y. f. Tee, Wa. \"Ja\" - LT 11.");
        QTest::newRow("ligatures") << QStringLiteral("Schiff offen, Kaffee fließt auf Stoff; fi fl ffi");
        QTest::newRow("spaces at the ends and doubled") << QStringLiteral("  Zwei  Leer  zeichen ");
        QTest::newRow("Latin-1 letters and signs") << QStringLiteral("Größe ÄÖÜ äöüß: 50 % Rabatt! ¿Qué? «Zoll» © 2024");
        QTest::newRow("tags") << QStringLiteral("eK: Shop (2000000027), sh: Privat, w: Privat");
    }
    void sameAsWholeLayout()
    {
        QFETCH(QString, text);
        ShapedWordCache cache;
        // The fonts get slots 0 to 3 in one shared cache, so pieces of one font must not turn up
        // in another.
        int slot = 0;
        for (const QFont &font : fonts()) {
            const Laid expected = layOut(font, text);
            // Twice: the second time from the pieces kept.
            for (int pass = 0; pass < 2; ++pass) {
                ShapedWordCache::Line line;
                // The limit lies far beyond the width of these texts, so nothing is cut off.
                QVERIFY(cache.compose(slot, font, text, 1e9, line));
                QVERIFY(line.complete);
                QCOMPARE(line.run.glyphIndexes(), expected.glyphs);
                QCOMPARE(line.run.positions(), expected.positions);
                QCOMPARE(line.cursor, expected.cursor);
            }
            ++slot;
        }
    }

    void stopsAtTheLimit()
    {
        const QFont font = QGuiApplication::font();
        const QString text = QStringLiteral("eins zwei drei vier fünf sechs sieben acht");
        const Laid whole = layOut(font, text);
        ShapedWordCache cache;
        ShapedWordCache::Line line;
        // Place 12 lies inside the third word, between "dr" and "ei", so the line has to stop in
        // the middle of the text.
        const qreal limit = whole.cursor.at(12);
        QVERIFY(cache.compose(0, font, text, limit, line));
        QVERIFY(!line.complete);
        // Laid out at least to the limit, and the same as far as it goes.
        QVERIFY(line.cursor.last() >= limit);
        QVERIFY(line.characters() < text.size());
        // Stopping early must not move anything: the shorter line has to be the beginning of the
        // whole one.
        QCOMPARE(line.cursor, whole.cursor.mid(0, line.cursor.size()));
        QCOMPARE(line.run.glyphIndexes(), whole.glyphs.mid(0, line.run.glyphIndexes().size()));
    }

    void refusesOtherTexts()
    {
        ShapedWordCache cache;
        ShapedWordCache::Line line;
        QVERIFY(!cache.compose(0, QGuiApplication::font(), QString(), 100, line));
        // The euro sign lies outside Latin-1, and a single such character makes compose refuse the
        // whole text.
        QVERIFY(!cache.compose(0, QGuiApplication::font(), QStringLiteral("Preis 20 € fast neu"), 100, line));
        // The text alone would be accepted; it is slot 16 that is refused.
        QVERIFY(!cache.compose(16, QGuiApplication::font(), QStringLiteral("Sofa"), 100, line));
    }
};

QTEST_MAIN(TstShapedWords)
#include "tst_shapedwords.moc"
