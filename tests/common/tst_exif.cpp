/*
 * Checks the EXIF reader on JPEG data built in memory, and the thumbnails that are turned by the
 * orientation it finds. Most error cases start from one valid picture and change single bytes at
 * fixed places. parseJpeg takes the whole file, parseJpegHead reads a device and stops after the
 * EXIF block. Both give 0 on success and otherwise 1982 for missing JPEG markers, 1983 for no EXIF
 * block, 1984 for an unknown byte order and 1985 for damaged lengths or offsets.
 */
#include "JpegFixture.h"
#include "TestDataDir.h"

#include "common/ExifReader.h"
#include "common/Thumbnails.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtTest>

namespace {

int parse(const QByteArray &bytes, ExifInfo *out = nullptr)
{
    ExifInfo info;
    const int result = info.parseJpeg(reinterpret_cast<const unsigned char *>(bytes.constData()), unsigned(bytes.size()));
    // Copied on failure too, so that a test can check what a rejected file leaves in the fields.
    if (out)
        *out = info;
    return result;
}

QImage smallImage(int w = 40, int h = 30)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

// Closing happens when f goes out of scope, so the picture is complete on disk when the caller
// loads it.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class TestExif : public QObject
{
    Q_OBJECT
private slots:
    void resultCodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("orientation");
        // The fixture puts the EXIF segment right after the two start bytes: marker at 2, length
        // at 4, "Exif" and two zero bytes at 6, and the TIFF header at 12. The offsets below are
        // counted from that.
        const QByteArray ok6 = jpegWithOrientation(smallImage(), 6);
        QTest::newRow("intel 6") << ok6 << 0 << 6;
        QTest::newRow("motorola 6") << jpegWithOrientation(smallImage(), 6, false) << 0 << 6;
        QTest::newRow("trailing bytes") << ok6 + QByteArray("trailing junk") << 0 << 6;
        QTest::newRow("not a jpeg") << QByteArray("GIF89a") + ok6 << 1982 << 0;
        // The sizes are given because the literals contain zero bytes, at which a plain conversion
        // would stop.
        QTest::newRow("no end marker") << QByteArray("\xFF\xD8\x00\x00\x00", 5) << 1982 << 0;
        QTest::newRow("null-ish") << QByteArray("\xFF\xD8", 2) << 1982 << 0;
        QTest::newRow("no app1") << jpegWithExif(smallImage(), QByteArray()) << 1983 << 0;

        QByteArray shortSegment = ok6;
        shortSegment[4] = 0;
        // The length counts its own two bytes and the six of the identifier. 15 leaves seven bytes
        // for a TIFF header that needs eight.
        shortSegment[5] = 15;
        QTest::newRow("segment length 15") << shortSegment << 1985 << 0;
        QByteArray longSegment = ok6;
        longSegment[4] = char(0xFF);
        // 0xFFF0 claims 65520 bytes, far more than this small picture has.
        longSegment[5] = char(0xF0);
        QTest::newRow("segment past the end") << longSegment << 1985 << 0;

        QByteArray order = ok6;
        // Byte 12, the first letter of the byte order mark.
        order[4 + 2 + 6] = 'X';
        QTest::newRow("byte order") << order << 1984 << 0;
        QByteArray magic = ok6;
        // Byte 14, the low byte of the number 42 in the little-endian header.
        magic[4 + 2 + 8] = 43;
        QTest::newRow("not 42") << magic << 1985 << 0;
        QByteArray ifd = ok6;
        // Bytes 16 and 17 are the low half of the offset of the first directory, which now points
        // 61680 bytes into the block.
        ifd[4 + 2 + 10] = char(0xF0);
        ifd[4 + 2 + 11] = char(0xF0);
        QTest::newRow("ifd outside") << ifd << 1985 << 0;

        ExifBuilder asLong;
        // Orientation is defined as a SHORT. With another type the entry is ignored and the file
        // still counts as readable, so the result is 0 and the orientation stays 0.
        asLong.add(ExifBuilder::Main, 274, ExifBuilder::Long, 1, asLong.u32(6));
        QTest::newRow("orientation as LONG") << jpegWithExif(smallImage(), asLong.block()) << 0 << 0;
    }
    void resultCodes()
    {
        QFETCH(QByteArray, bytes);
        ExifInfo info;
        // QTEST compares with the named column of the current row, so the expected values need no
        // QFETCH.
        QTEST(parse(bytes, &info), "result");
        QTEST(int(info.orientation), "orientation");
    }

    // The head reader walks the segments up to the EXIF block and needs
    // nothing after it: a file cut off after the block still gives its
    // orientation, which the whole-file reader cannot (no end marker).
    void headReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("orientation");
        const QByteArray ok6 = jpegWithOrientation(smallImage(), 6);
        // The length field stands at byte 4 and counts itself, so 4 plus its value is the first
        // byte after the segment. A length of 34 would give 38.
        const int app1End = 4 + ((uchar(ok6.at(4)) << 8) | uchar(ok6.at(5)));
        QTest::newRow("whole file") << ok6 << 0 << 6;
        QTest::newRow("motorola") << jpegWithOrientation(smallImage(), 8, false) << 0 << 8;
        QTest::newRow("cut after the block") << ok6.left(app1End) << 0 << 6;
        QTest::newRow("cut inside the block") << ok6.left(app1End - 4) << 1985 << 0;

        // JFIF, padding and an XMP block come first.
        const QByteArray jfif("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
        // This is an APP1 segment like the EXIF one but with another identifier, so the reader has
        // to compare the identifier and move on. Its length of 10 covers two length bytes and
        // eight letters.
        const QByteArray xmp = QByteArray("\xFF\xE1\x00\x0Ahttp://x", 12);
        QTest::newRow("after JFIF and XMP")
            << ok6.left(2) + jfif + QByteArray("\xFF\xFF", 2) + xmp + ok6.mid(2) << 0 << 6;

        QTest::newRow("no exif") << jpegWithExif(smallImage(), QByteArray()) << 1983 << 0;
        QTest::newRow("not a jpeg") << QByteArray("GIF89a") + ok6 << 1982 << 0;
        QTest::newRow("empty") << QByteArray() << 1982 << 0;
        QTest::newRow("junk after start") << QByteArray("\xFF\xD8junk", 6) << 1983 << 0;
        QByteArray shortSegment = ok6;
        shortSegment[4] = 0;
        shortSegment[5] = 15;
        QTest::newRow("segment length 15") << shortSegment << 1985 << 0;
        QByteArray zeroLength = ok6;
        zeroLength[4] = 0;
        // A length below 2 does not even cover the length field, so it cannot be used to step to
        // the next segment.
        zeroLength[5] = 1;
        QTest::newRow("segment length 1") << zeroLength << 1985 << 0;
        QByteArray order = ok6;
        order[4 + 2 + 6] = 'X';
        QTest::newRow("byte order") << order << 1984 << 0;
    }
    void headReader()
    {
        QFETCH(QByteArray, bytes);
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        ExifInfo info;
        QTEST(info.parseJpegHead(device), "result");
        QTEST(int(info.orientation), "orientation");
    }

    void fieldsOfAllIfds()
    {
        // The same fields are written in both byte orders and must give the same values.
        for (bool intel : { true, false }) {
            ExifBuilder b(intel);
            // Three letters and the closing zero fill the four value bytes of an entry exactly;
            // the 13 bytes of the next text do not fit, so its entry holds an offset.
            b.addAscii(ExifBuilder::Main, 271, "Abc");          // 4 bytes: inside the entry
            b.addAscii(ExifBuilder::Main, 272, "Telefon X200");  // from the data area
            b.addAscii(ExifBuilder::Exif, 36867, "2023:05:04 10:20:30");
            // Width is stored as SHORT and height as LONG, since the reader must take both types.
            b.addShort(ExifBuilder::Exif, 40962, 4000);
            b.add(ExifBuilder::Exif, 40963, ExifBuilder::Long, 1, b.u32(3000));
            b.addRationals(ExifBuilder::Exif, 33437, { { 28, 10 } });
            // A denominator of zero must give 0.0 and not a division by zero.
            b.addRationals(ExifBuilder::Exif, 33434, { { 1, 0 } });
            // 0x19 is binary 11001: the lowest bit says fired, and bits 3 and 4 give mode 3.
            b.addShort(ExifBuilder::Exif, 37385, 0x19); // fired, mode 3
            b.add(ExifBuilder::Gps, 1, ExifBuilder::Ascii, 2, "S\0");
            b.addRationals(ExifBuilder::Gps, 2, { { 52, 1 }, { 30, 1 }, { 36, 1 } });
            b.addRationals(ExifBuilder::Gps, 4, { { 13, 1 }, { 24, 1 }, { 0, 1 } });
            // The sign can be applied only once the whole directory is read, because the direction
            // may follow the degrees.
            b.add(ExifBuilder::Gps, 3, ExifBuilder::Ascii, 2, "W\0"); // after its coordinate
            ExifInfo info;
            QCOMPARE(parse(jpegWithExif(smallImage(), b.block()), &info), 0);
            QCOMPARE(int(info.byteAlign), intel ? 1 : 0);
            QCOMPARE(info.make, QStringLiteral("Abc"));
            QCOMPARE(info.model, QStringLiteral("Telefon X200"));
            QCOMPARE(info.dateTimeOriginal, QStringLiteral("2023:05:04 10:20:30"));
            QCOMPARE(info.imageWidth, 4000u);
            QCOMPARE(info.imageHeight, 3000u);
            QCOMPARE(info.fNumber, 2.8);
            QCOMPARE(info.exposureTime, 0.0);
            QCOMPARE(int(info.flashFired), 1);
            QCOMPARE(int(info.flashMode), 3);
            QCOMPARE(info.latitudeDirection, 'S');
            // South and west are negative: 52 degrees, 30 minutes and 36 seconds south become
            // -52.51.
            QCOMPARE(info.latitude, -(52 + 30 / 60.0 + 36 / 3600.0));
            QCOMPARE(info.longitude, -(13 + 24 / 60.0));
            QCOMPARE(info.longitudeDirection, 'W');
        }
    }

    void clearResetsEverything()
    {
        ExifInfo info;
        QCOMPARE(parse(jpegWithOrientation(smallImage(), 8), &info), 0);
        info.make = "x";
        info.clear();
        QCOMPARE(int(info.orientation), 0);
        QVERIFY(info.make.isEmpty());
        // The question mark stands for an unknown direction, so clearing must not leave a zero
        // character.
        QCOMPARE(info.latitudeDirection, '?');
        QCOMPARE(info.longitudeDirection, '?');
    }

    void thumbnailSizes_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        // The height becomes 100: 4000 x 3000 gives 133 x 100, and turned by a quarter, 3000 x
        // 4000 gives 75 x 100.
        QTest::newRow("upright") << 1 << QSize(133, 100);
        QTest::newRow("turned 90") << 6 << QSize(75, 100);
        QTest::newRow("turned 270") << 8 << QSize(75, 100);
        QTest::newRow("turned 180") << 3 << QSize(133, 100);
    }
    void thumbnailSizes()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        TestDataDir dir;
        // A red top-left corner shows which way the picture was turned.
        QImage image(4000, 3000, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The painter is a temporary and ends with this statement, so image is free again before
        // it is encoded.
        QPainter(&image).fillRect(0, 0, 800, 600, Qt::red);
        const QString picture = dir.filePath("foto.jpg");
        writeFile(picture, jpegWithOrientation(image, orientation));

        QCOMPARE(loadImageWithThumbnail(picture, dir.path()), QStringLiteral("thumb_foto.jpg"));
        const QImage thumb(dir.filePath("thumb_foto.jpg"));
        QCOMPARE(thumb.size(), size);
        // Orientation 6 moves the top-left corner to the top right, 8 to the bottom left and 3 to
        // the bottom right. The point lies two pixels inside the edge.
        const QPoint corner = orientation == 6 ? QPoint(thumb.width() - 3, 2)
            : orientation == 8                 ? QPoint(2, thumb.height() - 3)
            : orientation == 3                 ? QPoint(thumb.width() - 3, thumb.height() - 3)
                                               : QPoint(2, 2);
        // JPEG does not keep colours exactly, so the pixel needs to be clearly red, not equal to
        // Qt::red.
        QVERIFY2(qRed(thumb.pixel(corner)) > 200 && qBlue(thumb.pixel(corner)) < 80, "red corner not where expected");
    }

    void thumbnailFailuresKeepThePath()
    {
        TestDataDir dir;
        // On failure the path comes back as given, while success returns the bare name of the
        // thumbnail.
        QCOMPARE(loadImageWithThumbnail(dir.filePath("fehlt.jpg"), dir.path()), dir.filePath("fehlt.jpg"));

        const QString broken = dir.filePath("kaputt.jpg");
        writeFile(broken, "das ist kein Bild");
        QCOMPARE(loadImageWithThumbnail(broken, dir.path()), broken);
        QVERIFY(!QFile::exists(dir.filePath("thumb_kaputt.jpg")));

        const QString good = dir.filePath("gut.png");
        QVERIFY(smallImage(320, 200).save(good));
        // The folder does not exist and is not created, so the thumbnail cannot be saved.
        QCOMPARE(loadImageWithThumbnail(good, dir.filePath("kein/ordner/")), good);
        QCOMPARE(loadImageWithThumbnail(good, dir.path()), QStringLiteral("thumb_gut.png"));
        QCOMPARE(QImageReader(dir.filePath("thumb_gut.png")).format(), QByteArray("png"));
    }
};

// QImage and painting on it work without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestExif)
#include "tst_exif.moc"
