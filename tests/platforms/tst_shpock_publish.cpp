/*
 * Checks how the Shpock adapter publishes, edits and delists items, and what it does to pictures
 * before uploading them. item() builds the field map postAd() expects and places real JPEG files
 * in the fixture; a test then changes single fields and inspects the operations the fake recorded.
 * Private accounts send the first picture with the new item and the others one by one, whereas
 * business accounts send them together in one request. An ip_itemid in the map turns publishing
 * into an edit. Failure tests replace a reply before the call and check the error text and whether
 * the item may exist anyway.
 */
#include "JpegFixture.h"
#include "ShpockFixture.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// Publishing, editing and delisting on Shpock with the picture uploads.
class TestShpockPublish : public QObject
{
    Q_OBJECT

    static QByteArray jpeg(QSize size, int orientation = 0)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // Orientation 0 means a picture without an orientation entry. Other values are written
        // into the file's metadata, while the pixels stay as created.
        return orientation ? jpegWithOrientation(image, orientation) : jpegWithExif(image, QByteArray());
    }

    static QVariantMap item(ShpockFixture &f, int pictures)
    {
        // The values are chosen to need conversion: 12.6 has to be rounded, and citylong packs
        // latitude, longitude and a place name into one text separated by a comma and a bar.
        QVariantMap m{ { QStringLiteral("title"), QStringLiteral("Fahrrad") },
                       { QStringLiteral("desc"), QStringLiteral("Gut erhalten") },
                       { QStringLiteral("footer"), QStringLiteral("Abholung") },
                       { QStringLiteral("price"), 12.6 },
                       { QStringLiteral("ip_catid"), QStringLiteral("cat-7") },
                       { QStringLiteral("accountcurrency"), QStringLiteral("EUR") },
                       { QStringLiteral("citylong"), QStringLiteral("48.1, 11.5|München") } };
        for (int n = 1; n <= pictures; ++n) {
            // The first key has no number: image, image2, image3 and so on, while the files start
            // at p1.jpg. The files are created through f, so the map belongs with an adapter from
            // the same fixture.
            const QString key = n == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n);
            m.insert(key, f.addPicture(QStringLiteral("p%1.jpg").arg(n), jpeg(QSize(200, 100))));
        }
        return m;
    }

private slots:
    void newPrivateItem()
    {
        ShpockFixture f;
        auto api = f.adapter(f.privateAccount);
        QVariantMap m = item(f, 3);
        // 60 characters exceed what is sent; the request must carry the first 45.
        m.insert(QStringLiteral("title"), QString(60, QLatin1Char('T')));
        m.insert(QStringLiteral("ip_catattr"), QStringLiteral("colour=red|size="));
        QString adId;
        QVERIFY2(api->postAd(m, adId), qPrintable(api->lastError()));
        // The id comes from the fake's reply and has to arrive both in the output argument and in
        // postedAdId().
        QCOMPARE(adId, f.fake.nextItemId);
        QCOMPARE(api->postedAdId(), f.fake.nextItemId);

        const QList<FakeShpock::Operation> list = f.fake.operations(QStringLiteral("ListItemNEW"));
        QCOMPARE(list.size(), 1);
        const FakeShpock::Operation &op = list.first();
        QCOMPARE(op.endpoint, QStringLiteral("/graphql"));
        QVERIFY(op.documentKnown);
        QCOMPARE(op.variables.value(QStringLiteral("title")).toString(), QString(45, QLatin1Char('T')));
        // 12.6 becomes 13, so the price is rounded and not cut to 12.
        QCOMPARE(op.variables.value(QStringLiteral("price")).toInt(), 13);
        QCOMPARE(op.variables.value(QStringLiteral("description")).toString(),
                 QStringLiteral("Gut erhalten\r\n\r\nAbholung"));
        // The count covers all three pictures although this request carries only the first. The
        // other two follow as AddItemImage.
        QCOMPARE(op.variables.value(QStringLiteral("photoCount")).toInt(), 3);
        QVERIFY(op.variables.contains(QStringLiteral("upload")));
        // The location travels as JSON text inside a variable, with the coordinates as strings and
        // the blank after the comma removed.
        QCOMPARE(op.variables.value(QStringLiteral("location")).toString(),
                 QStringLiteral("{\"lat\":\"48.1\",\"lon\":\"11.5\",\"display_name\":\"München\"}"));
        // The properties are JSON text within the JSON request, so they have to be parsed a second
        // time. "size=" keeps its entry with an empty value, which makes two.
        const QJsonArray properties =
            QJsonDocument::fromJson(op.variables.value(QStringLiteral("serializedProperties")).toString().toUtf8()).array();
        QCOMPARE(properties.size(), 2);
        QCOMPARE(properties.at(1).toObject().value(QStringLiteral("value")).toString(), QString());
        // In a GraphQL multipart request the map ties a file part to the variable it fills: part
        // "1" goes into upload here and into imageInput.file for the further pictures.
        QCOMPARE(op.map, QByteArray("{\"1\": [\"variables.upload\"]}"));
        QCOMPARE(op.files.size(), 1);
        QCOMPARE(op.files.first().first, QByteArray("1"));

        const QList<FakeShpock::Operation> further = f.fake.operations(QStringLiteral("AddItemImage"));
        QCOMPARE(further.size(), 2);
        // A further picture needs the id returned for the new item, so these uploads can only
        // follow a successful ListItemNEW.
        QCOMPARE(further.at(0).variables.value(QStringLiteral("imageInput")).toObject().value(QStringLiteral("itemId")).toString(),
                 f.fake.nextItemId);
        QCOMPARE(further.at(1).map, QByteArray("{\"1\": [\"variables.imageInput.file\"]}"));
        QVERIFY(QFile::exists(f.db->logsPath() + QStringLiteral("shpock_call_result_image_1.log")));
        QVERIFY(QFile::exists(f.db->logsPath() + QStringLiteral("shpock_call_result_image_2.log")));
    }

    void editOnPrivateAccountSendsNoPictures()
    {
        ShpockFixture f;
        auto api = f.adapter(f.privateAccount);
        QVariantMap m = item(f, 2);
        // The item id makes postAd() send EditItemEDIT, and the same id comes back in adId.
        m.insert(QStringLiteral("ip_itemid"), QStringLiteral("it-9"));
        // This title takes precedence over the general one from item().
        m.insert(QStringLiteral("ip_title"), QStringLiteral("Eigener Titel"));
        // The text already contains the footer "Abholung", so the footer must not be appended
        // again.
        m.insert(QStringLiteral("desc"), QStringLiteral("Text mit Abholung"));
        QString adId;
        QVERIFY2(api->postAd(m, adId), qPrintable(api->lastError()));
        QCOMPARE(adId, QStringLiteral("it-9"));
        const FakeShpock::Operation op = f.fake.operations(QStringLiteral("EditItemEDIT")).first();
        QVERIFY(op.files.isEmpty());
        QCOMPARE(op.variables.value(QStringLiteral("title")).toString(), QStringLiteral("Eigener Titel"));
        QCOMPARE(op.variables.value(QStringLiteral("description")).toString(), QStringLiteral("Text mit Abholung"));
        // Without attributes the request carries an empty JSON list, although
        // serializedProperties() itself returns empty text for empty input, as its last row shows.
        QCOMPARE(op.variables.value(QStringLiteral("serializedProperties")).toString(), QStringLiteral("[]"));
        QVERIFY(f.fake.operations(QStringLiteral("AddItemImage")).isEmpty());
    }

    void businessItems()
    {
        ShpockFixture f;
        auto api = f.adapter(f.business);
        // Twelve pictures are offered and ten are sent, all in the one ListItem_Plus request.
        QVariantMap m = item(f, 12);
        m.insert(QStringLiteral("iscompany"), 1);
        QString adId;
        QVERIFY2(api->postAd(m, adId), qPrintable(api->lastError()));
        FakeShpock::Operation op = f.fake.operations(QStringLiteral("ListItem_Plus")).first();
        QCOMPARE(op.endpoint, QStringLiteral("/bizgraphql"));
        QCOMPARE(op.files.size(), 10);
        QCOMPARE(op.variables.value(QStringLiteral("files")).toArray().size(), 10);
        QCOMPARE(op.map, Api_Shpock::filesMap(10));
        // Part names count from 1 and the array positions they point to count from 0, so part "2"
        // belongs to files.1. With no files the map is still a valid empty object.
        QCOMPARE(Api_Shpock::filesMap(2), QByteArray("{\"1\": [\"variables.files.0\"],\"2\": [\"variables.files.1\"]}"));
        QCOMPARE(Api_Shpock::filesMap(0), QByteArray("{}"));

        // Reusing the map with an item id turns the second postAd() into an edit.
        m.insert(QStringLiteral("ip_itemid"), QStringLiteral("biz-1"));
        QVERIFY2(api->postAd(m, adId), qPrintable(api->lastError()));
        QCOMPARE(f.fake.operations(QStringLiteral("GetItem")).first().variables.value(QStringLiteral("id")).toString(),
                 QStringLiteral("biz-1"));
        op = f.fake.operations(QStringLiteral("EditItem_Plus")).first();
        // The edit reads the item first through GetItem and passes on the pictures it already has,
        // in their order.
        QCOMPARE(op.variables.value(QStringLiteral("existingImages")).toArray(),
                 (QJsonArray{ QStringLiteral("img-1"), QStringLiteral("img-2") }));
        // Delisting goes to the main endpoint for business accounts too.
        QVERIFY(api->endAd(QStringLiteral("biz-1")));
        QCOMPARE(f.fake.operations(QStringLiteral("DelistItem")).first().endpoint, QStringLiteral("/graphql"));
    }

    void pictureChoice()
    {
        ShpockFixture f;
        auto api = f.adapter(f.privateAccount);
        QVariantMap m = item(f, 7);
        // Neither of the two names was added to the fixture. Such entries are skipped without
        // failing the publish, which leaves p2, p4, p5, p6 and p7, hence a photoCount of 5.
        m.insert(QStringLiteral("image"), QStringLiteral("missing.jpg"));
        m.insert(QStringLiteral("image3"), QStringLiteral("../outside.jpg"));
        QString adId;
        QVERIFY2(api->postAd(m, adId), qPrintable(api->lastError()));
        const FakeShpock::Operation op = f.fake.operations(QStringLiteral("ListItemNEW")).first();
        QCOMPARE(op.variables.value(QStringLiteral("photoCount")).toInt(), 5);
        QCOMPARE(f.fake.operations(QStringLiteral("AddItemImage")).size(), 4);
        // p2 moves up as the picture sent with the item, so the first of the four further uploads
        // is p4. Sending by key number instead of by the filtered list would break this.
        QCOMPARE(f.fake.operations(QStringLiteral("AddItemImage"))
                     .first()
                     .variables.value(QStringLiteral("imageInput"))
                     .toObject()
                     .value(QStringLiteral("fileName"))
                     .toString(),
                 QStringLiteral("p4.jpg"));
    }

    void uploadSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("sent");
        QTest::newRow("1000 wide") << QSize(1000, 800) << 0 << QSize(1000, 800);
        // One pixel over the limit is enough to scale. The height would be 500 * 1000 / 1001 =
        // 499.5 and is cut to 499.
        QTest::newRow("1001 wide") << QSize(1001, 500) << 0 << QSize(1000, 499);
        // The result fits a box of 1000 by 1000, so the height decides here: 2400 becomes 1000 and
        // 1200 becomes 500.
        QTest::newRow("1200x2400") << QSize(1200, 2400) << 0 << QSize(500, 1000);
        // Only a width above 1000 starts the scaling; a height of 3000 alone leaves the picture as
        // it is.
        QTest::newRow("900x3000") << QSize(900, 3000) << 0 << QSize(900, 3000);
        // Orientation 6 stands for a quarter turn. The turn is applied to the pixels, so width and
        // height change places.
        QTest::newRow("turned") << QSize(300, 200) << 6 << QSize(200, 300);
    }
    void uploadSizes()
    {
        QFETCH(QSize, size);
        QFETCH(int, orientation);
        QFETCH(QSize, sent);
        ShpockFixture f;
        auto api = f.adapter(f.privateAccount);
        const QString name = f.addPicture(QStringLiteral("big.jpg"), jpeg(size, orientation));
        QVERIFY(!api->uploadFile(f.fake.url(QStringLiteral("/graphql")), "{}", { name }).isEmpty());
        // last() is the request just made, so this check has to stay between the two uploads.
        QCOMPARE(QImage::fromData(f.fake.operations().last().fileBodies.first()).size(), sent);
        QVERIFY(!api->uploadItemImage(f.fake.url(QStringLiteral("/graphql")), "{}", name).isEmpty());
        // uploadItemImage() turns the picture but does not scale it: the 1200x2400 picture goes
        // out at full size, and only the turned row swaps its sides.
        const QSize unscaled = orientation == 6 ? size.transposed() : size;
        QCOMPARE(QImage::fromData(f.fake.operations().last().fileBodies.first()).size(), unscaled);
    }

    void uploadFailures()
    {
        ShpockFixture f;
        auto api = f.adapter(f.business);
        // With the record emptied here, the later check for no operations speaks only of the
        // uploads below.
        f.fake.clearOperations();
        const QString good = f.addPicture(QStringLiteral("a.jpg"), jpeg(QSize(20, 20)));
        const QString bad = f.addPicture(QStringLiteral("b.jpg"), "no picture");
        // The number in the error text is the picture's position counted from 1, so the missing
        // second file is reported as Bild(2).
        QVERIFY(api->uploadImages(f.fake.url(QStringLiteral("/bizgraphql")), "{}", { good, QStringLiteral("gone.jpg") })
                    .isEmpty());
        QCOMPARE(api->lastError(),
                 QStringLiteral("Das Bild(2) %1 konnte nicht gelesen werden").arg(f.db->adImagesPath() + "gone.jpg"));
        // This file exists but holds no image. That gives a different text, which names the file
        // without its folder.
        QVERIFY(api->uploadImages(f.fake.url(QStringLiteral("/bizgraphql")), "{}", { good, bad }).isEmpty());
        QVERIFY(api->lastError().startsWith(QStringLiteral("Das Bild(2) b.jpg konnte nicht geladen werden")));
        // The first picture was good in both calls, yet nothing was sent: one unusable picture
        // stops the whole upload before the request.
        QVERIFY(f.fake.operations().isEmpty());
        QVERIFY(api->uploadImages(QStringLiteral("http://127.0.0.1:9/graphql"), "{}", { good }).isEmpty());
        QVERIFY(api->lastError().startsWith(QStringLiteral("Netzwerkfehler - 404")));
        // An empty picture list is not an error for uploadFile(): the request still goes out,
        // without file parts.
        QVERIFY(!api->uploadFile(f.fake.url(QStringLiteral("/graphql")), "{}", {}).isEmpty());
        QVERIFY(f.fake.operations().last().files.isEmpty());
    }

    // Refusals, and the answers that leave open whether the item was made
    // (a garbled or id-less success, a server error): MaybePublished.
    void publishRefusals_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("maybePublished");
        QTest::newRow("server error page") << "ListItemNEW" << QByteArray("Unexpected server error") << 200
                                           << QStringLiteral("Ein uns unbekannter Fehler ist aufgetreten. Bitte den Support kontaktieren")
                                           << true;
        QTest::newRow("no json") << "ListItemNEW" << QByteArray("<html>") << 200 << QStringLiteral("<html>") << true;
        // The same unreadable body is judged by its status: 503 leaves open whether the item was
        // created, while 400 in the next row counts as a definite refusal.
        QTest::newRow("no json, HTTP 503") << "ListItemNEW" << QByteArray("<html>") << 503 << QStringLiteral("<html>") << true;
        QTest::newRow("no json, HTTP 400") << "ListItemNEW" << QByteArray("<html>") << 400 << QStringLiteral("<html>") << false;
        // Several messages are joined with a blank here, and an explicit error list means that the
        // item was not created.
        QTest::newRow("errors") << "ListItemNEW" << QByteArray("{\"errors\":[{\"message\":\"A\"},{\"message\":\"B\"}]}")
                                << 200 << QStringLiteral("A B") << false;
        QTest::newRow("not successful")
            << "ListItemNEW"
            << QByteArray("{\"data\":{\"listItem\":{\"success\":false,\"errors\":[{\"message\":\"Titel fehlt\"}]}}}")
            << 200 << QStringLiteral("Titel fehlt") << false;
        // The service reports success but gives no id. The item may exist without the caller
        // knowing it, so this failure must not be treated like a plain refusal.
        QTest::newRow("no id") << "ListItemNEW" << QByteArray("{\"data\":{\"listItem\":{\"success\":true}}}") << 200
                               << QStringLiteral("Unbekannter Fehler! Frag mal den Support :)") << true;
        // Publishing also depends on an address lookup; an empty result is a definite refusal.
        QTest::newRow("no address found") << "LocationSearch" << QByteArray("{\"data\":{\"locationSearch\":[]}}") << 200
                                          << QStringLiteral("Adresse nicht gefunden, bitte Kontoeinstellungen prüfen")
                                          << false;
    }
    void publishRefusals()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(bool, maybePublished);
        ShpockFixture f;
        f.fake.overrideReply(operation, reply, -1, status);
        auto api = f.adapter(f.privateAccount);
        // The preset value shows that a failed postAd() leaves the caller's id untouched.
        QString adId = QStringLiteral("before");
        QVERIFY(!api->postAd(item(f, 1), adId));
        QCOMPARE(api->lastError(), error);
        QCOMPARE(adId, QStringLiteral("before"));
        // Only MaybePublished is told apart from the rest; a row with false does not say which
        // other value was set.
        QCOMPARE(api->publishRefusal() == PublishRefusal::MaybePublished, maybePublished);
    }

    void publishPreconditions()
    {
        ShpockFixture f;
        auto api = f.adapter(f.privateAccount);
        QVariantMap m = item(f, 1);
        m.remove(QStringLiteral("citylong"));
        QString adId;
        QVERIFY(!api->postAd(m, adId));
        QCOMPARE(api->lastError(), QStringLiteral("Hinterlege Deine Adresse in den Kontoeinstellungen"));
        // The adapter already exists when the property on the application object changes, so the
        // definitions are looked up at the time of the call. A single picture would need no
        // AddItemImage request, but its missing definition still refuses the publish at the start.
        qApp->setProperty("shpockdata", QString::fromUtf8(FakeShpock::definitionsText()).remove(QStringLiteral("<AddItemImage>")));
        QVERIFY(!api->postAd(item(f, 1), adId));
        QCOMPARE(api->lastError(),
                 QStringLiteral("Die Inseratsinformationen konnten nicht geladen werden, versuche es später noch mal"));
        QVERIFY(f.fake.operations().isEmpty());
    }

    void serializedProperties_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("json");
        QTest::newRow("two") << "colour=red|size=" << "[{\"name\":\"colour\",\"value\":\"red\"},{\"name\":\"size\",\"value\":\"\"}]";
        // An attribute with a second equals sign is left out as a whole; it is not shortened to
        // a=b.
        QTest::newRow("extra equals sign dropped") << "colour=red|a=b=c" << "[{\"name\":\"colour\",\"value\":\"red\"}]";
        QTest::newRow("quote in value") << "n=\"x\"" << "[{\"name\":\"n\",\"value\":\"\\\"x\\\"\"}]";
        // Empty input gives empty text and not "[]".
        QTest::newRow("empty") << "" << "";
    }
    void serializedProperties()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, json);
        QCOMPARE(Api_Shpock::serializedProperties(attributes), json);
    }

    void descriptionLimit()
    {
        ShpockFixture f;
        auto api = f.adapter(f.privateAccount);
        // 995 characters, the four of the two line breaks and one letter of the footer make 1000.
        // The limit therefore applies to the joined text and may cut the footer.
        QVariantMap m{ { QStringLiteral("desc"), QString(995, QLatin1Char('x')) },
                       { QStringLiteral("footer"), QStringLiteral("Fußzeile") } };
        const QString text = api->preparedDescription(m);
        QCOMPARE(text.size(), 1000);
        QVERIFY(text.endsWith(QStringLiteral("\r\n\r\nF")));
    }

    void delisting_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::newRow("done") << QByteArray() << true << QString();
        // The service's own message "no" is not passed on; a fixed text takes its place. A reply
        // that is no JSON is reported as it came, as the last row shows.
        QTest::newRow("refused") << QByteArray("{\"errors\":[{\"message\":\"no\"}]}") << false
                                 << QStringLiteral("Anzeige konnte auf shpock nicht beendet werden");
        QTest::newRow("no success") << QByteArray("{\"data\":{\"delistItem\":{\"success\":false}}}") << false
                                    << QStringLiteral("Unbekannter Fehler beim beenden auf shpock");
        QTest::newRow("no json") << QByteArray("busy") << false << QStringLiteral("busy");
    }
    void delisting()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        ShpockFixture f;
        if (!reply.isEmpty())
            f.fake.overrideReply(QStringLiteral("DelistItem"), reply);
        auto api = f.adapter(f.privateAccount);
        // The quote in the id must survive JSON encoding; the itemId received by the fake is
        // compared with it below.
        QCOMPARE(api->endAd(QStringLiteral("it\"1")), ok);
        QCOMPARE(api->lastError(), error);
        // The request is recorded in the failing rows too, since there only the answer differs.
        const FakeShpock::Operation op = f.fake.operations(QStringLiteral("DelistItem")).first();
        QVERIFY(op.documentKnown);
        QCOMPARE(op.variables.value(QStringLiteral("itemId")).toString(), QStringLiteral("it\"1"));
        QCOMPARE(op.variables.value(QStringLiteral("reason")).toString(), QStringLiteral("Other"));
    }
};

// QTEST_MAIN creates the application object on which publishPreconditions() sets its property.
QTEST_MAIN(TestShpockPublish)
#include "tst_shpock_publish.moc"
