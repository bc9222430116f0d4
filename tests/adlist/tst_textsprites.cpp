/*
 * Draws a line composed by ShapedWordCache onto a patterned picture, once as a plain glyph run and
 * once through TextSpriteCache, and requires both pictures to be equal in all pixels. The sprite
 * cache moves from glyphs to pictures over repeated calls, so the drawing is done three times with
 * the same cache. A second test uses painters with opacity or scaling, where the result must match
 * plain glyphs as well.
 */
#include "adlist/ShapedWordCache.h"
#include "adlist/TextSpriteCache.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

// Pieces copied from pictures must give the pixels of the glyphs drawn
// directly, on any background, colour and target, cut or whole.
class TstTextSprites : public QObject
{
    Q_OBJECT

    static QImage patterned(QImage::Format format)
    {
        QImage image(420, 40, format);
        // Neighbouring pixels differ in all three channels, so wrong blending cannot hide on an
        // even background. The mask wraps the values into 0 to 255: at x = 10, y = 0 red is 370 &
        // 255 = 114.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 13 + y * 29) & 255, (x * 7 + y * 53) & 255));
        return image;
    }

private slots:
    void sameAsGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("format");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<int>("cut"); // glyphs drawn; -1 for all
        QTest::addColumn<bool>("italic");
        const QString title = QStringLiteral("Anzeige Nummer 27 Sofa Lampe Tisch");
        const QString tags = QStringLiteral("eK: Shop (2000000027), sh: Privat, w: Privat");
        const int argb = QImage::Format_ARGB32_Premultiplied, rgb = QImage::Format_RGB32;
        QTest::newRow("black title") << title << QColor(Qt::black) << argb << 10.0 << -1 << false;
        // Starting at half a pixel changes the smoothed edges, so a picture made for a whole-pixel
        // start would not match.
        QTest::newRow("white tags, half-pixel start") << tags << QColor(Qt::white) << argb << 10.5 << -1 << false;
        QTest::newRow("see-through colour") << title << QColor(200, 30, 30, 128) << argb << 3.0 << -1 << false;
        QTest::newRow("opaque target") << tags << QColor(20, 90, 200) << rgb << 7.0 << -1 << false;
        // With one glyph per character, 10 glyphs end after "Nu" of "Nummer", so a word's picture
        // may be used only in part.
        QTest::newRow("cut inside a word") << title << QColor(Qt::black) << argb << 10.0 << 10 << false;
        // Four glyphs are "eK:" and the blank, so the cut falls exactly between two words.
        QTest::newRow("cut after a space") << tags << QColor(Qt::black) << argb << 10.0 << 4 << false;
        QTest::newRow("kerned and joined") << QStringLiteral("Wa. To, \"AV\" Kaffee fi ff Tee.") << QColor(Qt::black)
                                           << argb << 2.0 << -1 << false;
        // Slanted glyphs that reach into their neighbours' pixels.
        QTest::newRow("italic neighbours") << QStringLiteral("Notiz: ffi fj Wy /// AVAW gjy Tüll") << QColor(155, 22, 179)
                                           << argb << 4.0 << -1 << true;
    }
    void sameAsGlyphs()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(int, format);
        QFETCH(qreal, x);
        QFETCH(int, cut);
        QFETCH(bool, italic);
        const QFont font = italic ? QFont(QGuiApplication::font().family(), 10, QFont::Bold, true) : QGuiApplication::font();
        ShapedWordCache words;
        ShapedWordCache::Line line;
        QVERIFY(words.compose(0, font, text, 1e9, line));
        // An ascent of 14 puts the baseline at 25; an ascent of 11.5 would put it at 22.5, between
        // two pixel rows.
        const QPointF baseline(x, 25.0 + QFontMetricsF(font).ascent() - 14);
        QImage expected = patterned(QImage::Format(format));
        {
            // The surrounding block ends this painter before the picture is compared.
            QPainter painter(&expected);
            painter.setPen(colour);
            QGlyphRun run = line.run;
            if (cut >= 0) {
                // Glyph indexes and positions belong together in pairs, so both lists are cut to
                // the same length.
                run.setGlyphIndexes(run.glyphIndexes().mid(0, cut));
                run.setPositions(run.positions().mid(0, cut));
            }
            painter.drawGlyphRun(baseline, run);
        }
        TextSpriteCache sprites;
        // The first time glyphs, then pictures made, then pictures kept.
        for (int pass = 0; pass < 3; ++pass) {
            // Each pass needs a fresh background: drawn over itself, the text would get darker at
            // its smoothed edges and in see-through colours.
            QImage image = patterned(QImage::Format(format));
            QPainter painter(&image);
            painter.setPen(colour);
            sprites.draw(&painter, 0, baseline, line, cut);
            // Ended by hand because the picture is read while the painter is still in scope.
            painter.end();
            QVERIFY2(image == expected, qPrintable(QStringLiteral("pass %1").arg(pass)));
        }
    }

    // A painter at part opacity or scaled draws the glyphs themselves.
    void otherPainters()
    {
        const QFont font = QGuiApplication::font();
        ShapedWordCache words;
        ShapedWordCache::Line line;
        QVERIFY(words.compose(0, font, QStringLiteral("Sofa Lampe Tisch"), 1e9, line));
        // Shared by both painter states, so pictures kept from the first would be at hand in the
        // second.
        TextSpriteCache sprites;
        for (int state = 0; state < 2; ++state) {
            auto paint = [&](bool throughSprites) {
                QImage image = patterned(QImage::Format_ARGB32_Premultiplied);
                QPainter painter(&image);
                painter.setPen(Qt::black);
                if (state == 0)
                    painter.setOpacity(0.5);
                else
                    painter.scale(1.5, 1.5);
                // All three passes go onto the same picture, in both variants alike. At opacity
                // 0.5 a fully covered pixel reaches 50, 75 and then 87.5 percent black, so a pass
                // with different blending would show in the sum.
                for (int pass = 0; pass < 3; ++pass) {
                    if (throughSprites)
                        sprites.draw(&painter, 0, QPointF(5, 20), line);
                    else
                        painter.drawGlyphRun(QPointF(5, 20), line.run);
                }
                return image;
            };
            // The same steps run once with the cache and once without; any use of a picture that
            // changes a pixel makes the two differ.
            QVERIFY(paint(true) == paint(false));
        }
    }
};

QTEST_MAIN(TstTextSprites)
#include "tst_textsprites.moc"
