// Draws the program's own simple pictures (marketplace and shop marks as a
// coloured disc with a letter, flags, clock, eye, star, price tag, the
// "no photo" placeholder, the chat users' platforms). Run through
// scripts/pictures/draw-pictures.sh.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// A new QImage holds uninitialised pixels, so the fill is needed even for a transparent canvas.
QImage canvas(int size, const QColor &fill = Qt::transparent)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// The suffix of the name decides the file format, as save() gets none. JPEG has no alpha channel,
// so it is written from RGB32 at quality 90; the others keep their transparency. A failed write
// ends the program, and so does a null image, which cannot be saved.
void save(const QImage &image, const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    if (!image.convertToFormat(jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32).save(path, nullptr, jpeg ? 90 : -1))
        qFatal("cannot write %s", qPrintable(path));
}

// A disc in colour with one or two white letters.
QImage mark(const QString &letters, const QColor &colour, bool opaque = false)
{
    // Transparent corners would turn black in a JPEG, hence the white ground for opaque marks.
    QImage image = canvas(32, opaque ? QColor(Qt::white) : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(130), 1.5));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Two letters need the smaller size to fit the disc. The euro sign is one QChar and so gets
    // the large one.
    font.setPixelSize(letters.size() > 1 ? 13 : 18);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, letters);
    return image;
}

QImage flag(const QColor &colour)
{
    QImage image = canvas(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 80, 80), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 4), QPointF(7, 29));
    QPainterPath cloth;
    cloth.moveTo(8, 5);
    // The lower edge repeats this curve 11 pixels further down and in the opposite direction,
    // which keeps the waving cloth equally high all along.
    cloth.cubicTo(14, 2, 19, 9, 27, 6);
    cloth.lineTo(27, 17);
    cloth.cubicTo(19, 20, 14, 13, 8, 16);
    cloth.closeSubpath();
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawPath(cloth);
    return image;
}

QImage clockFace()
{
    QImage image = canvas(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    for (int h = 0; h < 12; ++h) {
        // The angle runs clockwise from twelve; y grows downwards, so the cosine is subtracted.
        // Hour 3 gives a tick from (27, 16) to (29, 16), ending at the inner edge of the rim.
        const qreal a = h * M_PI / 6;
        p.drawLine(QPointF(16 + 11 * qSin(a), 16 - 11 * qCos(a)), QPointF(16 + 13 * qSin(a), 16 - 13 * qCos(a)));
    }
    p.setPen(QPen(QColor(40, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(16, 7));
    // The shorter hand points to about four, the longer one above it straight to twelve.
    p.drawLine(QPointF(16, 16), QPointF(22, 19));
    return image;
}

QImage eye()
{
    QImage image = canvas(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath lid;
    lid.moveTo(2, 16);
    // A quadratic curve goes only half way towards its control point: the lid peaks at y = 9, not
    // 2, and the lower one ends at 23. The iris, from 9.5 to 22.5, just fits between them.
    lid.quadTo(16, 2, 30, 16);
    lid.quadTo(16, 30, 2, 16);
    p.setPen(QPen(QColor(50, 50, 70), 2));
    p.setBrush(Qt::white);
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 101, 164));
    // Iris, pupil and highlight cover one another, so they must be drawn in this order.
    p.drawEllipse(QPointF(16, 16), 6.5, 6.5);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(16, 16), 3, 3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(14, 14), 1.3, 1.3);
    return image;
}

QImage star()
{
    QImage image = canvas(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Even points are the tips, odd ones the notches, 36 degrees apart. Point 0 is (16, 3),
        // point 1 about (19.8, 11.7). The centre lies at y = 17 because the lower tips reach down
        // less far than the top one reaches up.
        const qreal r = i % 2 ? 6.5 : 14;
        const qreal a = i * M_PI / 5;
        points << QPointF(16 + r * qSin(a), 17 - r * qCos(a));
    }
    p.setPen(QPen(QColor(196, 160, 0), 1.5));
    p.setBrush(QColor(252, 233, 79));
    p.drawPolygon(points);
    return image;
}

QImage priceTag()
{
    QImage image = canvas(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tag;
    tag.moveTo(3, 16);
    tag.lineTo(12, 6);
    tag.lineTo(29, 6);
    tag.lineTo(29, 26);
    tag.lineTo(12, 26);
    tag.closeSubpath();
    p.setPen(QPen(QColor(143, 89, 2), 1.5));
    p.setBrush(QColor(233, 185, 110));
    p.drawPath(tag);
    p.setBrush(Qt::white);
    // The hole is a white dot, not a transparent one, and still gets the brown outline of the tag.
    p.drawEllipse(QPointF(11, 16), 2.2, 2.2);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QColor(90, 55, 0));
    // The text area starts at x = 14, just right of the hole, so the euro sign is centred on the
    // rest of the tag.
    p.drawText(QRect(14, 6, 15, 20), Qt::AlignCenter, QString(QChar(0x20AC)));
    return image;
}

QImage noPhoto()
{
    // Unlike the 32 pixel pictures this one has an opaque ground, so it looks the same on every
    // background.
    QImage image = canvas(96, QColor(238, 238, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(186, 189, 182), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(14, 22, 68, 52), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(186, 189, 182));
    p.drawEllipse(QPointF(62, 38), 6, 6);
    QPolygonF hills;
    // The first and last points share y = 70, which gives the hills a flat base inside the frame.
    hills << QPointF(18, 70) << QPointF(38, 46) << QPointF(52, 62) << QPointF(60, 54) << QPointF(78, 70);
    p.drawPolygon(hills);
    return image;
}

// The platforms a chat user runs on: small pictures of our own.
QImage windowsPanes()
{
    QImage image = canvas(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = { QColor(204, 0, 0), QColor(78, 154, 6), QColor(52, 101, 164), QColor(237, 212, 0) };
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column, the whole division the row: pane 2 starts at (4, 17). A
        // step of 13 for panes of 11 leaves a gap of 2, and the margin is 4 on each side.
        const QRectF pane(4 + (i % 2) * 13, 4 + (i / 2) * 13, 11, 11);
        p.fillRect(pane, colours[i]);
    }
    return image;
}

QImage appleShape(const QColor &colour)
{
    QImage image = canvas(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The two ellipses overlap between x = 15 and 17 and so form one body.
    p.drawEllipse(QRectF(5, 9, 12, 19));
    p.drawEllipse(QRectF(15, 9, 12, 19));
    // The bite and the leaf.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    // Clear mode erases to transparent whatever the brush colour is, so the bite shows the
    // background through.
    p.drawEllipse(QRectF(23, 13, 8, 8));
    // Without the return to normal drawing the leaf would be erased as well.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawEllipse(QRectF(16, 2, 6, 7));
    return image;
}

QImage phone(const QColor &body, const QColor &screen, bool homeButton)
{
    QImage image = canvas(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(body.darker(140), 1));
    p.setBrush(body);
    // With a pen of width 1 the half coordinates put the straight edges on whole pixels, which
    // keeps them sharp.
    p.drawRoundedRect(QRectF(8.5, 2.5, 15, 27), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(10.5, 6, 11, 18));
    p.setBrush(screen.lighter(130));
    if (homeButton)
        p.drawEllipse(QRectF(14.5, 25, 3, 3));
    else
        p.drawRect(QRectF(13, 26, 6, 1.5));
    return image;
}

QImage penguin()
{
    QImage image = canvas(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 52, 54));
    // Everything after the body lies on top of it, so the body has to come first.
    p.drawEllipse(QRectF(8, 3, 16, 26));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(11, 12, 10, 15));
    p.drawEllipse(QRectF(12, 6, 3, 3));
    p.drawEllipse(QRectF(17, 6, 3, 3));
    p.setBrush(QColor(237, 212, 0));
    p.drawEllipse(QRectF(14, 9.5, 4, 2.5));
    p.drawEllipse(QRectF(7, 26, 8, 4));
    p.drawEllipse(QRectF(17, 26, 8, 4));
    return image;
}

QImage tinted(const QString &source, const QColor &colour)
{
    QImage image(source);
    // A file that cannot be loaded gives a null image; stopping here names the missing source.
    if (image.isNull())
        qFatal("missing %s", qPrintable(source));
    // The conversion gives a format with alpha that QPainter can draw on, whatever the file held.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    // SourceAtop paints only where the picture already has pixels and keeps their alpha, so the
    // outline stays. At 0.55 a channel of 200 under a colour value of 78 becomes about 133.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.setOpacity(0.55);
    p.fillRect(image.rect(), colour);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text needs the font system, which is there only once the application object exists.
    QGuiApplication app(argc, argv);
    if (argc < 3)
        qFatal("usage: draw-pictures <output folder> <tango 32x32 folder>");
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString tango = QString::fromLocal8Bit(argv[2]);
    // Creates missing parent folders too and does nothing if the folder is already there.
    QDir().mkpath(out);

    // Marketplace and shop marks: our own discs, no maker's logo.
    struct Mark { const char *file; const char *letters; const char *colour; };
    const Mark marks[] = {
        {"favicon_ebaykl.png", "K", "#4e9a06"},   {"favicon_markt32.png", "M", "#a40000"},
        {"shpock.png", "S", "#3465a4"},           {"willhaben_logo.png", "W", "#204a87"},
        {"gebraucht_logo.png", "G", "#75507b"},   {"kijiji.png", "Ki", "#5c3566"},
        {"jtl.png", "J", "#06989a"},              {"woocommerce.png", "Wo", "#ad7fa8"},
        {"magento-logo-png.png", "Ma", "#ce5c00"}, {"plentymarkets_logo_400x400.png", "P", "#cc0000"},
        {"sw-icon_blue32.png", "Sw", "#729fcf"},  {"ebaybag.png", "e", "#c4a000"},
        {"AB_okay.png", "A", "#8f5902"},          {"sale.png", "\u20AC", "#f57900"},
    };
    // The letters are decoded as UTF-8, which the euro sign in the last row needs.
    for (const Mark &m : marks)
        save(mark(QString::fromUtf8(m.letters), QColor(QLatin1String(m.colour))), out, QLatin1String(m.file));
    // The only mark saved as a JPEG, so it asks for the opaque ground.
    save(mark(QStringLiteral("Q"), QColor(QStringLiteral("#e9b96e")).darker(120), true), out, QStringLiteral("quoka_icon.jpg"));
    save(mark(QStringLiteral("L"), QColor(QStringLiteral("#555753"))), out, QStringLiteral("locanto.ico"));

    save(flag(QColor(204, 0, 0)), out, QStringLiteral("Flag-red.png"));
    save(flag(QColor(78, 154, 6)), out, QStringLiteral("Flag1-green.png"));
    save(flag(QColor(245, 121, 0)), out, QStringLiteral("Flag1-orange.png"));
    save(clockFace(), out, QStringLiteral("Clock.png"));
    save(eye(), out, QStringLiteral("Eye.png"));
    save(star(), out, QStringLiteral("Star.png"));
    save(priceTag(), out, QStringLiteral("price-tag-2.png"));
    save(noPhoto(), out, QStringLiteral("no_photo.png"));
    save(windowsPanes(), out, QStringLiteral("platform_windows.png"));
    save(appleShape(QColor(46, 52, 54)), out, QStringLiteral("platform_apple.png"));
    save(appleShape(QColor(238, 238, 236)), out, QStringLiteral("platform_apple_white.png"));
    save(phone(QColor(85, 87, 83), QColor(114, 159, 207), true), out, QStringLiteral("platform_iphone.png"));
    save(phone(QColor(78, 154, 6), QColor(211, 215, 207), false), out, QStringLiteral("platform_mobile.png"));
    save(penguin(), out, QStringLiteral("platform_linux.png"));
    save(tinted(tango + QStringLiteral("/places/folder.png"), QColor(78, 154, 6)), out, QStringLiteral("folder_green.png"));
    // If this source is missing, the null image is caught in save(), and the message names the
    // output file, not the source.
    save(QImage(tango + QStringLiteral("/apps/help-browser.png")), out, QStringLiteral("help-file.ico"));
    return 0;
}
