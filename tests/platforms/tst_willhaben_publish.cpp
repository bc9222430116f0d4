/*
 * Drives the willhaben adapter through publishing a new ad, uploading pictures and editing an
 * online ad, all against the fake server of WillhabenFixture. postAd() takes the wizard for an
 * item without ip_itemid and the edit pages for one that has it. In the wizard the basic data go
 * first, then the pictures, then the remaining steps up to payment; the fake keeps each posted
 * body under its step name for the checks. The helpers decode those bodies and the uploaded JPEGs,
 * so tests compare values rather than bytes. Smaller tests call the form, attribute and upload
 * methods directly, without the wizard.
 */
#include "JpegFixture.h"
#include "WillhabenFixture.h"

#include "common/ServiceEndpoints.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtTest>

// Publishing through the ad-input wizard, the picture upload and the edit
// of an online ad.
class TestWillhabenPublish : public QObject
{
    Q_OBJECT
private:
    // The base item for most tests. Several values are awkward on purpose: a tab in the title, a
    // line break in the description, blanks around the phone number and a location id in brackets
    // after the postcode. It has no ip_itemid and no picture, so tests add those when they need
    // the edit path or an upload.
    static QVariantMap item()
    {
        QVariantMap m;
        m.insert(QStringLiteral("title"), QStringLiteral("Sofa\tgrau"));
        m.insert(QStringLiteral("desc"), QStringLiteral("Bequem\nwie neu"));
        m.insert(QStringLiteral("price"), QStringLiteral("120"));
        m.insert(QStringLiteral("ip_catid"), QStringLiteral("4711"));
        m.insert(QStringLiteral("ip_catattr"), QStringLiteral("2536=1|Zustand=22"));
        m.insert(QStringLiteral("accountmyname"), QStringLiteral("Eva Muster"));
        m.insert(QStringLiteral("myphone"), QStringLiteral(" 0664 1234 "));
        m.insert(QStringLiteral("username"), QStringLiteral("eva@muster.at"));
        m.insert(QStringLiteral("accountstreet"), QStringLiteral("Ring 1"));
        m.insert(QStringLiteral("accountcountry"), QStringLiteral("-141"));
        m.insert(QStringLiteral("accountpostalcode"), QStringLiteral("1010 [900]"));
        return m;
    }

    // The decoded fields of a posted Latin-1 or UTF-8 form, in order.
    static QList<QPair<QString, QString>> fields(const QByteArray &body, bool latin1)
    {
        QList<QPair<QString, QString>> out;
        // The body is split before anything is decoded, so an escaped ampersand inside a value
        // does not break the pair. fromPercentEncoding() leaves a plus sign as it is; blanks must
        // therefore arrive as %20 to compare equal.
        for (const QByteArray &pair : body.split('&')) {
            const int eq = pair.indexOf('=');
            const QByteArray name = QByteArray::fromPercentEncoding(pair.left(eq));
            const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(eq + 1));
            // The basic data and the edit form are Latin-1, the later wizard steps are read as
            // UTF-8. With the wrong flag, umlauts would decode to other characters.
            out << qMakePair(latin1 ? QString::fromLatin1(name) : QString::fromUtf8(name),
                             latin1 ? QString::fromLatin1(value) : QString::fromUtf8(value));
        }
        return out;
    }

    static QString field(const QByteArray &body, const QString &name, bool latin1 = true)
    {
        // Returns the first match only. A field that was not sent gives "<missing>", which keeps
        // it apart from one sent with an empty value; the event fields of the wizard are sent
        // exactly like that.
        for (const auto &p : fields(body, latin1))
            if (p.first == name)
                return p.second;
        return QStringLiteral("<missing>");
    }

    static QString writePicture(const QString &folder, const QString &name, const QSize &size, bool png = false)
    {
        // The folder must end with a slash, because the name is simply appended to it. A folder
        // that already exists is fine.
        QDir().mkpath(folder);
        QImage image(size, png ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(png ? Qt::transparent : Qt::blue);
        // A PNG gets a red left half and keeps a transparent right half, while a JPEG is plain
        // blue.
        if (png) {
            QPainter p(&image);
            p.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
        }
        const QString path = folder + name;
        image.save(path, png ? "PNG" : "JPG");
        return path;
    }

    static QImage uploadedImage(const QByteArray &multipart)
    {
        // Cuts the JPEG out of the multipart body, from the blank line after its part header to
        // the closing boundary. The boundary is fixed text and has to match the one in the
        // Content-Type header of the upload. Without a JPEG part the result is a null image.
        const int start = multipart.indexOf("Content-Type: image/jpeg\r\n\r\n");
        if (start < 0)
            return QImage();
        const int from = start + int(qstrlen("Content-Type: image/jpeg\r\n\r\n"));
        const int end = multipart.indexOf("\r\n--Boundary+4DA39D755048D91B--", from);
        return QImage::fromData(multipart.mid(from, end - from), "JPG");
    }

private slots:
    // One row of wizardFailures() shortens the API timeout on the shared endpoints instance, so
    // they are reloaded after every test and data row.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void publishesThroughTheWizard_data()
    {
        QTest::addColumn<bool>("delivery");
        QTest::addColumn<QStringList>("posts");
        QTest::newRow("without delivery") << false << QStringList({ "step1", "step2", "step3", "step4" });
        // An offered delivery page adds one step in the middle: the upselling moves from step3 to
        // step4 and the payment from step4 to step5.
        QTest::newRow("with delivery") << true << QStringList({ "step1", "step2", "step3", "step4", "step5" });
    }

    void publishesThroughTheWizard()
    {
        QFETCH(bool, delivery);
        QFETCH(QStringList, posts);
        WillhabenFixture f;
        f.fake.offerDelivery = delivery;
        const QString pictures = f.dir.path() + QStringLiteral("adimages/");
        writePicture(pictures, QStringLiteral("a.jpg"), QSize(300, 200));
        writePicture(pictures, QStringLiteral("c.jpg"), QSize(200, 300));
        QVariantMap m = item();
        // Four picture entries lead to two uploads. The empty image2 is passed over, the Windows
        // path in image3 is cut to c.jpg and found in the picture folder, and missing.jpg is left
        // out without failing the ad.
        m.insert(QStringLiteral("image"), QStringLiteral("a.jpg"));
        m.insert(QStringLiteral("image2"), QString());
        m.insert(QStringLiteral("image3"), QStringLiteral("C:\\Bilder\\c.jpg"));
        m.insert(QStringLiteral("image4"), QStringLiteral("missing.jpg"));
        auto api = f.adapter();
        QString adId;
        QVERIFY2(api->postAd(m, adId), qPrintable(api->lastError()));
        QCOMPARE(adId, QStringLiteral("777"));
        QCOMPARE(api->postedAdId(), QStringLiteral("777"));
        QCOMPARE(api->currentAdId(), QStringLiteral("777"));
        QCOMPARE(api->lastError(), QString());
        QCOMPARE(f.fake.picturesUploaded, 2);
        QStringList postedSteps;
        // The fake also files bodies under full paths, so only the keys of the wizard steps are
        // collected.
        for (const QString &key : f.fake.posted.keys())
            if (key.startsWith(QLatin1String("step")))
                postedSteps << key;
        QCOMPARE(postedSteps, posts);
        const auto upload = f.fake.requests(QStringLiteral("/iad/uploadimage")).first();
        // The ad id already exists while the wizard is still running, and each picture is attached
        // to it by this parameter.
        QCOMPARE(upload.query.queryItemValue(QStringLiteral("adId")), QStringLiteral("777"));
        QCOMPARE(upload.query.queryItemValue(QStringLiteral("verticalId")), QStringLiteral("5"));
        QCOMPARE(upload.header("Content-Type"), QByteArray("multipart/form-data; boundary=Boundary+4DA39D755048D91B"));
        QVERIFY(upload.body.contains("name=\"userAction\"\r\n\r\nuploadImage\r\n"));
        // Delivery is declined explicitly with "optout", whatever the item says.
        if (delivery)
            QCOMPARE(field(f.fake.posted.value(QStringLiteral("step3")), QStringLiteral("deliveryOption"), false),
                     QStringLiteral("optout"));
        // Paying is always the last step, so posts.last() fits both rows. The field has to be
        // there with an empty value; if it were absent, field() would return "<missing>".
        QCOMPARE(field(f.fake.posted.value(posts.last()), QStringLiteral("_eventId_payAndPublish"), false), QString());
        // The adapter keeps the pages it received as log files. The same four names are expected
        // in both rows, although delivery adds a fifth post.
        for (const char *log : { "willhaben_step_1_after_post.html", "willhaben_step_2_before_image_post.html",
                                 "willhaben_step_3_after.html", "willhaben_step_4_after.html" })
            QVERIFY2(QFile::exists(f.dir.path() + QStringLiteral("logs/") + QLatin1String(log)), log);
    }

    // The upselling step: whatever the page preselects, no product is booked.
    void upsellingBooksNoPaidProduct()
    {
        WillhabenFixture f;
        auto api = f.adapter();
        QString adId;
        QVERIFY2(api->postAd(item(), adId), qPrintable(api->lastError()));
        // No delivery page is offered here, so step3 is the upselling page.
        const QByteArray upselling = f.fake.posted.value(QStringLiteral("step3"));
        const auto sent = fields(upselling, false);
        QCOMPARE(sent.size(), 3);
        // A field with a leading underscore only names its product group. A booking would need the
        // same name without the underscore, which the loop below rules out for every field sent.
        QCOMPARE(sent.at(0), qMakePair(QStringLiteral("_upsellingProductGroups[0].selectedProducts"), QStringLiteral("on")));
        QCOMPARE(sent.at(1), qMakePair(QStringLiteral("_upsellingProductGroups[1].selectedProducts"), QStringLiteral("on")));
        QCOMPARE(sent.at(2), qMakePair(QStringLiteral("_eventId_proceed"), QString()));
        for (const auto &p : sent)
            QVERIFY2(!p.first.startsWith(QLatin1String("upsellingProductGroups")), qPrintable(p.first));
        QVERIFY(!f.fake.posted.value(QStringLiteral("step4")).contains("productId"));
    }

    void basicDataForm()
    {
        WillhabenFixture f;
        QVariantMap m = item();
        // Line breaks are removed from the title but blanks stay, so "Größe\r\n L" goes out as
        // "Größe L". The description, by contrast, keeps its breaks as <br>.
        m.insert(QStringLiteral("title"), QStringLiteral("Größe\r\n L"));
        // Two replacements are covered here: the word "Doveraz" becomes "Eigenschaften" only with
        // the capital D, and characters outside ASCII become entities.
        m.insert(QStringLiteral("desc"), QStringLiteral("Größe Doveraz doveraz €\nZeile"));
        m.insert(QStringLiteral("footer"), QStringLiteral("Gruß Ω"));
        auto api = f.adapter();
        QString adId;
        QVERIFY2(api->postAd(m, adId), qPrintable(api->lastError()));
        const QByteArray body = f.fake.posted.value(QStringLiteral("step1"));
        // Latin-1 form: umlauts as one byte each, nothing as UTF-8.
        QVERIFY(body.contains("heading=Gr%F6%DFe%20L&"));
        QVERIFY(!body.contains("%C3"));
        // The footer is joined on with two CR LF pairs. Only the LF of each turns into <br>, so
        // the CR stays in front of it. The Ω is sent by its number, &#937;, while ö, ß and € use
        // named entities.
        QCOMPARE(field(body, QStringLiteral("description")),
                 QStringLiteral("Gr&ouml;&szlig;e Eigenschaften doveraz &euro;<br>Zeile\r<br>\r<br>Gru&szlig; &#937;"));
        QStringList names;
        for (const auto &p : fields(body, true))
            names << p.first;
        // Names and order are compared as a whole, so a field that is added, dropped or moved in
        // the form makes this fail.
        QCOMPARE(names, QStringList({ "price", "heading", "description", "categoryTreeId", "treeAttributeIds",
                                      "contactFullName", "contactPhone", "contactPhone2", "showPhoneNumberInAd",
                                      "contactEmail", "adAddressBean.address1", "adAddressBean.countryId",
                                      "adAddressBean.addressPostcode", "adAddressBean.locationId", "address2",
                                      "showPointOfSale", "_showPointOfSale", "suggestionsCount", "suggestionTreeId",
                                      "position", "_eventId_proceed" }));
        // From "2536=1|Zustand=22" the first piece gives its name, because its value is 1, and the
        // second gives its value 22.
        QCOMPARE(field(body, QStringLiteral("treeAttributeIds")), QStringLiteral("2536,22"));
        QCOMPARE(field(body, QStringLiteral("contactFullName")), QStringLiteral("Eva Muster"));
        QCOMPARE(field(body, QStringLiteral("contactPhone")), QStringLiteral("0664 1234"));
        QCOMPARE(field(body, QStringLiteral("adAddressBean.addressPostcode")), QStringLiteral("1010"));
        QCOMPARE(field(body, QStringLiteral("adAddressBean.locationId")), QStringLiteral("900"));
        // The brackets in "1010 [900]" already hold the location id, so the postcode service is
        // not asked.
        QCOMPARE(f.fake.requests(QStringLiteral("/maker/kalvento_v2/v2_getwillhaben_zip.php")).size(), 0);
    }

    void locationIds_data()
    {
        QTest::addColumn<QString>("postcode");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("sentPostcode");
        QTest::addColumn<QString>("locationId");
        QTest::addColumn<int>("lookups");
        // A location id in brackets is used directly. Without brackets the service is asked once
        // and answers 9911. For country -142 the brackets are only cut off: no location id is sent
        // and no lookup is made.
        QTest::newRow("brackets") << "1010 [900]" << "-141" << "1010" << "900" << 0;
        QTest::newRow("lookup") << "1010" << "-141" << "1010" << "9911" << 1;
        QTest::newRow("germany") << "10115 [900]" << "-142" << "10115" << "<missing>" << 0;
        QTest::newRow("germany plain") << "10115" << "-142" << "10115" << "<missing>" << 0;
    }

    void locationIds()
    {
        QFETCH(QString, postcode);
        QFETCH(QString, country);
        QFETCH(QString, sentPostcode);
        QFETCH(QString, locationId);
        QFETCH(int, lookups);
        WillhabenFixture f;
        QVariantMap m = item();
        // The base item has "1010 [900]" under accountpostalcode. The entry postalcode takes
        // precedence over it, otherwise the lookup row would send 900 and ask nothing.
        m.insert(QStringLiteral("postalcode"), postcode);
        m.insert(QStringLiteral("accountcountry"), country);
        auto api = f.adapter();
        // The form is built without login or wizard, so the postcode lookup can be counted on its
        // own.
        const QByteArray body = api->basicDataForm(m, true).body();
        QCOMPARE(field(body, QStringLiteral("adAddressBean.addressPostcode")), sentPostcode);
        QCOMPARE(field(body, QStringLiteral("adAddressBean.locationId")), locationId);
        const auto asked = f.fake.requests(QStringLiteral("/maker/kalvento_v2/v2_getwillhaben_zip.php"));
        QCOMPARE(asked.size(), lookups);
        if (lookups)
            QCOMPARE(asked.first().query.queryItemValue(QStringLiteral("zip")), QStringLiteral("1010"));
    }

    void attributeIds_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("ids");
        // Pieces are separated by a bar. In "a=1|b=c|d|=1" the value 1 means "selected", so a=1
        // gives the name a, while b=c gives the value c. The piece d has no equals sign and is
        // dropped. In the last piece the name is empty, so its value 1 is used.
        QTest::newRow("mixed") << "a=1|b=c|d|=1" << "a,c,1";
        QTest::newRow("empty") << "" << "";
        // Nothing between two bars adds nothing, not even a comma: "x=5||y=1" becomes "5,y".
        QTest::newRow("empty pieces") << "x=5||y=1" << "5,y";
    }

    void attributeIds()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, ids);
        QCOMPARE(Api_Willhaben::treeAttributeIds(attributes), ids);
    }

    void descriptionLineBreaks_data()
    {
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain") << "a\nb" << "" << "a<br>b";
        // A description that already contains paragraph markup keeps its line breaks untouched,
        // since extra <br> tags would double the spacing.
        QTest::newRow("paragraph") << "<p>a</p>\nb" << "" << "<p>a</p>\nb";
        // The description already ends with the footer, so it is not added a second time. The row
        // below shows the other case, where the footer is missing and is appended after an empty
        // line.
        QTest::newRow("footer once") << "a\r\n\r\nGruß" << "Gruß" << "a\r<br>\r<br>Gru&szlig;";
        QTest::newRow("footer added") << "a" << "F" << "a\r<br>\r<br>F";
    }

    void descriptionLineBreaks()
    {
        QFETCH(QString, desc);
        QFETCH(QString, footer);
        QFETCH(QString, sent);
        WillhabenFixture f;
        QVariantMap m;
        m.insert(QStringLiteral("desc"), desc);
        m.insert(QStringLiteral("footer"), footer);
        QCOMPARE(f.adapter()->formDescription(m, false), sent);
    }

    void wizardFailures_data()
    {
        // Each row names one fault; the test body below sets it up in the fake server or the item.
        // The rows follow the wizard from its first page to payment, apart from the picture row at
        // the end.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("error");
        QTest::newRow("no token") << "token" << "willhaben scheint Änderungen vorgenommen zu haben, bitte Kalvento "
                                                "Support kontaktieren und prüfen lassen";
        // The wizard page reports two problems, and both texts are joined by a blank into one
        // error.
        QTest::newRow("refused") << "refused" << "Titel ist zu kurz Preis fehlt";
        QTest::newRow("refused silently") << "silent" << "Beim übermitteln der Grunddaten ist ein Fehler aufgetreten";
        QTest::newRow("no ad id") << "adid" << "Habe keine AdId erhalten";
        QTest::newRow("pay refused") << "pay" << "Unbekannter Fehler beim inserieren";
        // Only here may the ad be online although the call failed.
        QTest::newRow("pay answer after the time-out") << "pay late" << "Unbekannter Fehler beim inserieren";
        QTest::newRow("picture refused") << "picture" << "Das Bild a.jpg konnte nicht hochgeladen werden";
    }

    void wizardFailures()
    {
        QFETCH(QString, what);
        QFETCH(QString, error);
        WillhabenFixture f;
        QVariantMap m = item();
        if (what == QLatin1String("token"))
            f.fake.server().on("GET", QStringLiteral("/iad/anzeigenaufgabe/marktplatz"), 200, QByteArray("<form></form>"));
        // An empty title is enough to make the fake refuse the basic data with its own messages.
        if (what == QLatin1String("refused"))
            m.insert(QStringLiteral("title"), QString());
        if (what == QLatin1String("silent"))
            f.fake.server().on("POST", QStringLiteral("/iad/adinput/bap"), 200, QByteArray("<form>again</form>"));
        if (what == QLatin1String("adid"))
            f.fake.server().on("GET", QStringLiteral("/iad/adinput/bap"), 200, QByteArray("<div></div>"))
                .query << qMakePair(QStringLiteral("execution"), QStringLiteral("e1s2"));
        if (what == QLatin1String("pay"))
            f.fake.lastPayLocation = "/iad/adinput/bap/done?error=true";
        if (what == QLatin1String("pay late")) {
            // The client gives up after 300 ms, while the server takes 1000 ms for the payment and
            // answers everything else at once. The payment has thus arrived at the server although
            // its answer never reaches the adapter.
            ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("api"), 300);
            f.fake.server().lateAnswerMs = [](const FakeHttpServer::Request &request) {
                return request.body.contains("_eventId_payAndPublish") ? 1000 : 0;
            };
        }
        if (what == QLatin1String("picture")) {
            writePicture(f.dir.path() + QStringLiteral("adimages/"), QStringLiteral("a.jpg"), QSize(50, 50));
            m.insert(QStringLiteral("image"), QStringLiteral("a.jpg"));
            // The status is 200, but the reply has no thumbnailUrl, and that is what makes the
            // upload count as failed.
            f.fake.server().on("POST", QStringLiteral("/iad/uploadimage"), 200, QByteArray("{\"error\":\"zu gross\"}"));
        }
        auto api = f.adapter();
        // The caller's id starts with a known text to show that a failed postAd() leaves it alone.
        QString adId = QStringLiteral("before");
        QVERIFY(!api->postAd(m, adId));
        QCOMPARE(api->lastError(), error);
        QCOMPARE(adId, QStringLiteral("before"));
        // A lost answer to "pay and publish" leaves the id the picture step
        // named, for the check to ask for it.
        QCOMPARE(api->currentAdId(), what == QLatin1String("pay late") ? f.fake.newAdId : QString());
        // Only the late payment may be reported as maybe published. A caller who took it for an
        // ordinary failure and tried again could put the ad online twice.
        QCOMPARE(api->publishRefusal() == PublishRefusal::MaybePublished, what == QLatin1String("pay late"));
        if (what == QLatin1String("token"))
            QVERIFY(f.fake.posted.isEmpty());
        // The basic data have been posted by now, but a refused picture stops the wizard before
        // its second step.
        if (what == QLatin1String("picture"))
            QVERIFY(!f.fake.posted.contains(QStringLiteral("step2")));
    }

    void pictureSizes_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("sent");
        // The width is limited to 1024 and the height follows: 2000 * 1024 / 3000 = 682.7, so 683.
        // The next row is only 800 wide and stays as it is, which shows that a height of 3000 has
        // no limit of its own.
        QTest::newRow("wide") << QSize(3000, 2000) << 0 << QSize(1024, 683);
        QTest::newRow("tall and narrow") << QSize(800, 3000) << 0 << QSize(800, 3000);
        // The limit applies to the stored width, before turning: 4000 x 3000 shrinks to 1024 x 768
        // and is then turned to 768 x 1024. Turning first would give 1024 x 1365 instead.
        QTest::newRow("turned") << QSize(4000, 3000) << 6 << QSize(768, 1024);
    }

    void pictureSizes()
    {
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        QFETCH(QSize, sent);
        WillhabenFixture f;
        const QString folder = f.dir.path() + QStringLiteral("adimages/");
        QDir().mkpath(folder);
        if (orientation) {
            // The file object ends with this block, which writes out and closes the picture before
            // the upload reads it.
            QFile file(folder + QStringLiteral("p.jpg"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QImage photo(stored, QImage::Format_RGB32);
            photo.fill(Qt::green);
            file.write(jpegWithOrientation(photo, orientation));
        } else {
            writePicture(folder, QStringLiteral("p.jpg"), stored);
        }
        auto api = f.adapter();
        // uploadImage() can be called on a new adapter with a known ad id; it does not depend on a
        // wizard run before it.
        QVERIFY2(api->uploadImage(QStringLiteral("777"), { QStringLiteral("p.jpg") }), qPrintable(api->lastError()));
        const QImage image = uploadedImage(f.fake.requests(QStringLiteral("/iad/uploadimage")).first().body);
        // Scaling may round the short side either way.
        QCOMPARE(image.width(), sent.width());
        QVERIFY2(qAbs(image.height() - sent.height()) <= 1, qPrintable(QString::number(image.height())));
    }

    void transparentPngTurnsWhite()
    {
        WillhabenFixture f;
        // JPEG has no transparency, so the adapter must put a background behind the picture. Left
        // alone, transparent pixels would easily come out black.
        writePicture(f.dir.path() + QStringLiteral("adimages/"), QStringLiteral("t.png"), QSize(100, 40), true);
        auto api = f.adapter();
        QVERIFY2(api->uploadImage(QStringLiteral("777"), { QStringLiteral("t.png") }), qPrintable(api->lastError()));
        const QImage image = uploadedImage(f.fake.requests(QStringLiteral("/iad/uploadimage")).first().body);
        QVERIFY(!image.isNull());
        // The red half ends at x = 50, so the points at 90 and 10 lie well away from the edge.
        // Limits are used in place of exact colours because JPEG compression shifts them slightly.
        const QColor right = image.pixelColor(90, 20);
        QVERIFY2(right.red() > 240 && right.green() > 240 && right.blue() > 240, qPrintable(right.name()));
        QVERIFY(image.pixelColor(10, 20).red() > 200 && image.pixelColor(10, 20).green() < 60);
    }

    void pictureUploadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::newRow("accepted") << 200 << QByteArray("{\"thumbnailUrl\":\"x\"}") << true;
        QTest::newRow("no thumbnail") << 200 << QByteArray("{\"error\":1}") << false;
        QTest::newRow("html") << 200 << QByteArray("<html>Login</html>") << false;
        // A thumbnail in the body does not help when the status is an error; both have to be
        // right.
        QTest::newRow("server error") << 500 << QByteArray("{\"thumbnailUrl\":\"x\"}") << false;
    }

    void pictureUploadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        WillhabenFixture f;
        writePicture(f.dir.path() + QStringLiteral("adimages/"), QStringLiteral("a.jpg"), QSize(40, 40));
        writePicture(f.dir.path() + QStringLiteral("adimages/"), QStringLiteral("b.jpg"), QSize(40, 40));
        f.fake.server().on("POST", QStringLiteral("/iad/uploadimage"), status, body, "application/json");
        auto api = f.adapter();
        QCOMPARE(api->uploadImage(QStringLiteral("1"), { QStringLiteral("a.jpg"), QStringLiteral("b.jpg") }), ok);
        // The first refused picture ends the upload, so b.jpg is not sent after a.jpg has failed.
        QCOMPARE(f.fake.requests(QStringLiteral("/iad/uploadimage")).size(), ok ? 2 : 1);
        if (!ok) {
            QCOMPARE(api->lastError(), QStringLiteral("Das Bild a.jpg konnte nicht hochgeladen werden"));
            if (status != 200)
                QCOMPARE(api->httpStatus(), 404);
        }
    }

    void emptyPictureListSendsNothing()
    {
        WillhabenFixture f;
        auto api = f.adapter();
        QVERIFY(api->uploadImage(QStringLiteral("1"), {}));
        // A name that leads out of the picture folder is passed over like a missing picture: the
        // call succeeds and no upload is made.
        QVERIFY(api->uploadImage(QStringLiteral("1"), { QStringLiteral("../../etc/passwd") }));
        QCOMPARE(f.fake.requests(QStringLiteral("/iad/uploadimage")).size(), 0);
    }

    void onlineAdIsEdited()
    {
        WillhabenFixture f;
        QVariantMap m = item();
        // The id of the online ad switches postAd() from the wizard to the edit pages. The
        // wizard's first page is therefore never requested, and the id returned is the one passed
        // in.
        m.insert(QStringLiteral("ip_itemid"), QStringLiteral("12345"));
        m.insert(QStringLiteral("desc"), QStringLiteral("Größe"));
        auto api = f.adapter();
        QString adId;
        QVERIFY2(api->postAd(m, adId), qPrintable(api->lastError()));
        QCOMPARE(adId, QStringLiteral("12345"));
        QCOMPARE(api->currentAdId(), QStringLiteral("12345"));
        QCOMPARE(f.fake.requests(QStringLiteral("/iad/anzeigenaufgabe/marktplatz")).size(), 0);
        const auto open = f.fake.requests(QStringLiteral("/iad/adinput/bap/editText"));
        QCOMPARE(open.size(), 1);
        // Editing opens with a post that carries nothing but the ad id; the changed fields follow
        // in a second post to another path.
        QCOMPARE(open.first().body, QByteArray("adId=12345"));
        QVERIFY(open.first().header("Referer").endsWith("/iad/myprofile/editad?adId=12345&page=1"));
        const QByteArray submitted = f.fake.posted.value(QStringLiteral("/iad/adinput/bap/edit"));
        // Umlauts become entities first and are percent-escaped afterwards, so ö turns into &ouml;
        // and then into %26ouml%3B.
        QVERIFY(submitted.contains("description=Gr%26ouml%3B%26szlig%3Be&"));
        // The tab in "Sofa\tgrau" is dropped without leaving a blank, hence "Sofagrau".
        QCOMPARE(field(submitted, QStringLiteral("heading")), QStringLiteral("Sofagrau"));
        QCOMPARE(field(submitted, QStringLiteral("suggestionTreeId")), QStringLiteral("4711"));
        QCOMPARE(f.fake.requests(QStringLiteral("/iad/myprofile/myadverts")).size(), 1);
    }

    void editFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("method");
        // The first row fails when the edit is opened, the second when the changed form is
        // submitted and comes back. Both give the same general error, so the text does not tell
        // which step failed.
        QTest::newRow("no step") << "/iad/adinput/bap/editText" << QByteArray("POST");
        QTest::newRow("form shown again") << "/iad/adinput/bap/edit" << QByteArray("POST");
    }

    void editFailures()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, method);
        WillhabenFixture f;
        f.fake.server().on(method, path, 200, QByteArray("<form>Bitte korrigieren</form>"));
        QVariantMap m = item();
        m.insert(QStringLiteral("ip_itemid"), QStringLiteral("12345"));
        auto api = f.adapter();
        QString adId;
        QVERIFY(!api->postAd(m, adId));
        QCOMPARE(api->lastError(), QStringLiteral("Unbekannter Fehler"));
    }

    void editStepOnAnotherHostIsRefused()
    {
        WillhabenFixture f;
        FakeHttpServer::Reply away;
        away.status = 302;
        // The redirect leads away from the configured site. The adapter has to refuse it as the
        // next step, since the ad's contact data would be posted there.
        away.location = "https://evil.example/step";
        f.fake.server().on("POST", QStringLiteral("/iad/adinput/bap/editText"), away);
        QVariantMap m = item();
        m.insert(QStringLiteral("ip_itemid"), QStringLiteral("1"));
        auto api = f.adapter();
        QString adId;
        QVERIFY(!api->postAd(m, adId));
        QCOMPARE(api->lastError(), QStringLiteral("Unbekannter Fehler"));
    }

    void loginFailureSendsNothing()
    {
        WillhabenFixture f;
        // The session is expired from the start, so postAd() fails in its session check and never
        // opens the wizard. The network error is passed on as it is.
        f.fake.session = QStringLiteral("expired");
        auto api = f.adapter();
        QString adId;
        QVERIFY(!api->postAd(item(), adId));
        QVERIFY(api->lastError().startsWith(QLatin1String("willhaben network fail ")));
        QCOMPARE(f.fake.requests(QStringLiteral("/iad/anzeigenaufgabe/marktplatz")).size(), 0);
    }
};

// Painting into a QImage works without a window system, so a main() without a user interface is
// enough for the picture tests too.
QTEST_GUILESS_MAIN(TestWillhabenPublish)
#include "tst_willhaben_publish.moc"
