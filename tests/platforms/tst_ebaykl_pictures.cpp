/*
 * Runs the marketplace adapter's picture upload against a fake relay and checks the bytes the
 * relay received, then calls the adapter's static text helpers and the multipart builder directly,
 * with no relay. A test with a partner ending in _data runs once per table row, and QtTest calls
 * init() and cleanup() around each row, so no row sees files or endpoint settings of another. An
 * upload test writes a picture into the temporary directory, lets uploadImage() prepare and send
 * it, and compares the relay's last picture with the expected one.
 */
#include "EbayKlFixture.h"
#include "JpegFixture.h"
#include "TestDataDir.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "platforms/MultipartBuilder.h"
#include "platforms/PicturePreparer.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

// Picture preparation and upload, the attribute elements and the cleaned
// description, and the shared multipart body.
class TestEbayKlPictures : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> dir;
    std::unique_ptr<Dbfunc> db;

    // Writes the bytes just as given, so a test can pair a file name with content that does not
    // match it, such as "garbage" in t.jpg.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir->filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

private slots:
    void init()
    {
        dir = std::make_unique<TestDataDir>();
        // The path is published as an application property and also handed to Dbfunc, so both name
        // the same fresh directory.
        qApp->setProperty("datadir", dir->path());
        db = std::make_unique<Dbfunc>(dir->path(), nullptr);
    }
    void cleanup()
    {
        // The database object goes before the directory it was opened on.
        db.reset();
        dir.reset();
        // The endpoints live in one process-wide instance, so a change made by one test would
        // carry over into the next without this.
        ServiceEndpoints::instance().reload();
    }

    void preparedSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("sent");
        // Orientation 6 swaps the sides first, 3000x4000, and the longer one is then brought down
        // to 1200: a factor of 0.3 gives 900x1200.
        QTest::newRow("4000x3000 turned") << QSize(4000, 3000) << 6 << QSize(900, 1200);
        QTest::newRow("4000x3000 upright") << QSize(4000, 3000) << 1 << QSize(1200, 900);
        QTest::newRow("4000x3000 turned 270") << QSize(4000, 3000) << 8 << QSize(900, 1200);
        // Height alone does not trigger scaling: 5000 rows pass unchanged because the width is
        // under the limit.
        QTest::newRow("narrow and tall") << QSize(800, 5000) << 0 << QSize(800, 5000);
        QTest::newRow("1200 wide") << QSize(1200, 1300) << 0 << QSize(1200, 1300);
        // One pixel over the width limit shrinks the picture into a 1200 by 1200 box, so here the
        // height decides: 1201 * 1200 / 1300 = 1108.6, cut to 1108.
        QTest::newRow("1201 wide") << QSize(1201, 1300) << 0 << QSize(1108, 1200);
    }
    void preparedSizes()
    {
        QFETCH(QSize, size);
        QFETCH(int, orientation);
        QFETCH(QSize, sent);
        EbayKlFixture f;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Top-left corner marked, to see the turn.
        for (int y = 0; y < size.height() / 10; ++y)
            for (int x = 0; x < size.width() / 10; ++x)
                image.setPixel(x, y, qRgb(0, 0, 255));
        // The blank and the colon in the name have to survive the upload as well.
        const QString path = writeFile(QStringLiteral("Foto: 1.jpg"), jpegWithOrientation(image, orientation));
        QString thumb, canonical;
        QVERIFY2(api->uploadImage(path, thumb, canonical), qPrintable(api->lastError()));
        const FakeRelay::Picture p = f.relay.pictures().last();
        QCOMPARE(p.format, QByteArray("jpeg"));
        QCOMPARE(p.size, sent);
        QCOMPARE(canonical, p.canonical);
        // The returned bytes are decoded again because the turn must be in the pixels themselves.
        // The mark covers a tenth of each side, for example 120x90 in a 1200x900 result, so a
        // point two pixels from the edge lies well inside it.
        QImage got = QImage::fromData(p.bytes);
        // Orientation 6: the marked corner ends top right; 8: bottom left.
        const QPoint corner = orientation == 6 ? QPoint(sent.width() - 3, 2)
                            : orientation == 8 ? QPoint(2, sent.height() - 3) : QPoint(2, 2);
        // JPEG is lossy, so the blue value is held against a threshold and not against 255.
        QVERIFY(qBlue(got.pixel(corner)) > 200);
        // Preparing a picture may use temporary files, but none may be left once the upload has
        // returned.
        QVERIFY(QDir(db->tmpImagesPath()).entryList(QDir::Files).isEmpty());
    }

    void transparencyGifAndBadFiles()
    {
        EbayKlFixture f;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QImage png(20, 10, QImage::Format_ARGB32);
        // JPEG has no alpha channel, so transparent pixels need a colour of their own; the check
        // below expects them to come out white and not black.
        png.fill(Qt::transparent);
        const QString pngPath = dir->filePath(QStringLiteral("a.jpg"));   // a PNG under a JPEG name
        QVERIFY(png.save(pngPath, "PNG"));
        QString thumb, canonical;
        QVERIFY2(api->uploadImage(pngPath, thumb, canonical), qPrintable(api->lastError()));
        // The file is a PNG named .jpg, and the relay still gets a real JPEG: the content decides,
        // not the file name.
        QCOMPARE(f.relay.pictures().last().format, QByteArray("jpeg"));
        const QImage white = QImage::fromData(f.relay.pictures().last().bytes);
        QVERIFY(qRed(white.pixel(5, 5)) > 240 && qGreen(white.pixel(5, 5)) > 240);

        const QByteArray raw = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
        const QString gifPath = writeFile(QStringLiteral("x.GIF"), raw);
        QVERIFY(api->uploadImage(gifPath, thumb, canonical));
        // A GIF is passed on byte for byte instead of being turned into a JPEG, and the capital
        // extension changes nothing about that.
        QCOMPARE(f.relay.pictures().last().bytes, raw);

        // Counted before the two failing calls: a missing and an undecodable file must both be
        // reported without a request going out.
        const int requests = f.relay.requests("/sendimage.php").size();
        QVERIFY(!api->uploadImage(dir->filePath(QStringLiteral("none.jpg")), thumb, canonical));
        QCOMPARE(api->lastError(), QStringLiteral("Das Bild %1 existiert nicht").arg(dir->filePath("none.jpg")));
        QVERIFY(!api->uploadImage(writeFile(QStringLiteral("t.jpg"), "garbage"), thumb, canonical));
        QVERIFY(api->lastError().contains(QLatin1String("kann nicht gelesen werden")));
        QCOMPARE(f.relay.requests("/sendimage.php").size(), requests);
    }

    // Each row is a raw relay answer with the outcome expected from uploadImage(). The canonical
    // column reads "given" throughout because none of these answers holds a canonical link, and
    // the caller's preset must then stay.
    void uploadReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("canonical");
        // A thumbnail link alone is enough for success.
        QTest::newRow("only thumbnail") << QByteArray(R"({"picture":{"value":{"link":[{"rel":"thumbnail","href":"t"}]}}})")
                                        << true << "" << "given";
        QTest::newRow("errmsg") << QByteArray(R"({"errmsg":"zu groß"})") << false << "eBay Kl.: zu groß" << "given";
        QTest::newRow("no picture") << QByteArray(R"({"x":1})") << false << "thumbnailUrl not found in response" << "given";
        QTest::newRow("message") << QByteArray("<message>kaputt</message>") << false << "Bildupload fehlgeschlagen: kaputt" << "given";
        // The expected text ends right after "reply: ", so the unreadable body itself is not
        // repeated in it.
        QTest::newRow("garbage") << QByteArray("??") << false << "Die Antwort beim Bildupload scheint fehlerhaft zu sein, reply: " << "given";
    }
    void uploadReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QFETCH(QString, canonical);
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        reply.body = body;
        // The canned answer replaces the relay's own script, so the outcome depends on the body
        // alone and not on the picture sent.
        f.relay.overrideScript(QStringLiteral("/sendimage.php"), reply);
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::green);
        const QString path = dir->filePath(QStringLiteral("g.jpg"));
        image.save(path);
        // Both outputs start with a recognisable value, which tells an untouched output from an
        // emptied one.
        QString thumb = QStringLiteral("given");
        QString canon = QStringLiteral("given");
        QCOMPARE(api->uploadImage(path, thumb, canon), ok);
        QCOMPARE(api->lastError(), error);
        QCOMPARE(canon, canonical);
        if (ok)
            QCOMPARE(thumb, QStringLiteral("t"));
    }

    void attributeElements_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("xml");
        auto el = [](const QString &n, const QString &v) {
            return QStringLiteral("<attr:attribute name=\"%1\"><attr:value>%2</attr:value></attr:attribute>").arg(n, v);
        };
        // A name ending in "date" is split in two: the part before the dash goes to autos.ez, the
        // part after it to autos.ezm.
        QTest::newRow("date") << QStringList{ "autos.ezdate=2015-03" } << el("autos.ez", "2015") + el("autos.ezm", "03");
        // Without a dash neither half is used, not even the year, but both elements are still
        // written, with empty values.
        QTest::newRow("date without dash") << QStringList{ "autos.tuevdate=2015" } << el("autos.tuevy", "") + el("autos.tuevm", "");
        // The match on the name is case-sensitive, so this entry stays one ordinary attribute.
        QTest::newRow("date name in capitals") << QStringList{ "AUTOS.EZDATE=2015-03" } << el("AUTOS.EZDATE", "2015-03");
        // An entry without "=" is skipped, while "a=" counts as an attribute with an empty value.
        QTest::newRow("no = and empty") << QStringList{ "x", "", "a=" } << el("a", "");
        // The entry is split at each "=" and only the second piece is the value, so "c" is
        // dropped.
        QTest::newRow("two =") << QStringList{ "a=b=c" } << el("a", "b");
        QTest::newRow("markup") << QStringList{ "a<\"=x&y" } << el("a&lt;&quot;", "x&amp;y");
    }
    void attributeElements()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, xml);
        // The text already in the document must stay in front: the helper appends and does not
        // replace.
        QString doc = QStringLiteral("<start>");
        Api_Ebay_Kleinanzeigen::buildAttributeXml(entries, doc);
        QCOMPARE(doc, QStringLiteral("<start>") + xml);
    }

    void cleanedDescription_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // Each spelling of br becomes one line end, a closing p becomes two, and an opening p
        // vanishes without leaving a break.
        QTest::newRow("breaks") << "a<BR>b<br/>c<Br />d</P>e<p>f" << "a\r\nb\r\nc\r\nd\r\n\r\nef";
        // Only the lower-case b and the strong tags are removed; the capital B stays as it is.
        QTest::newRow("bold") << "<B>x</B><b>y</b><strong>z</strong>" << "<B>x</B>yz";
        QTest::newRow("images") << "<img src=1>a<img src=1>b<img src=2>" << "ab";
        QTest::newRow("style and class") << "<div style=\"c\" class=\"k\">t</div>" << "<div>t</div>";
        QTest::newRow("comments") << "a<!-- x -->b<!-- x -->c" << "abc";
        // An end mark standing before the start mark does not make a comment, so the text is left
        // alone.
        QTest::newRow("lone comment end first") << "a-->b<!--c" << "a-->b<!--c";
        // The first marker found goes in all its copies; a marker with another number stays.
        QTest::newRow("marker") << "[AC:1]a[AC:1]b[AC:2]" << "ab[AC:2]";
        // Only the lower-case spelling of the encoded break is removed.
        QTest::newRow("encoded break") << "a%0d%0ab%0D%0A" << "ab%0D%0A";
        // Two blanks follow each cell and a line feed ends the row, which keeps the columns apart
        // once the tags are gone.
        QTest::newRow("table") << "<table border=1><tr class=\"x\"><td>a</td><td>b</td></tr></table>" << "a  b  \n";
        QTest::newRow("entities and font") << "<font color=red>a&nbsp;b</font><span x>c</span>" << "a bc";
        QTest::newRow("Doveraz") << "Doveraz:" << "EIGENSCHAFTEN:";
    }
    void cleanedDescription()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        Api_Ebay_Kleinanzeigen::cleanDescription(in);
        QCOMPARE(in, out);
    }

    // No two tags are alike here, and the cleaning stops after a hundred: src=0 to src=99 go,
    // src=100 stays.
    void hundredAndOneImageTags()
    {
        QString text;
        for (int i = 0; i < 101; ++i)
            text += QStringLiteral("<img src=%1>").arg(i);
        Api_Ebay_Kleinanzeigen::cleanDescription(text);
        QCOMPARE(text, QStringLiteral("<img src=100>"));
    }

    void multipartBody()
    {
        MultipartBuilder parts;
        // The quote gets a backslash and CR and LF each become a blank, hence the two blanks
        // before "X: y" below. A raw line break would let the name begin a header line of its own.
        parts.addField(QStringLiteral("na\"me\r\nX: y"), QStringLiteral("wert ä"));
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end.
        parts.addFile(QStringLiteral("bild"), QStringLiteral("a\".jpg"), "image/jpeg", QByteArray("\x00\x01", 2));
        const QByteArray body = parts.body();
        QVERIFY(parts.contentType().startsWith("multipart/form-data; boundary=----kalvento"));
        QVERIFY(body.startsWith("--" + parts.boundary() + "\r\n"));
        QVERIFY(body.endsWith("--" + parts.boundary() + "--\r\n"));
        QVERIFY(body.contains("name=\"na\\\"me  X: y\"\r\n\r\nwert \xc3\xa4\r\n"));
        QVERIFY(body.contains("filename=\"a\\\".jpg\"\r\nContent-Type: image/jpeg\r\n\r\n" + QByteArray("\x00\x01", 2)));
    }
};

// QImage works without a windowing system, so a core application is enough.
QTEST_GUILESS_MAIN(TestEbayKlPictures)
#include "tst_ebaykl_pictures.moc"
