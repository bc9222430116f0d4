/*
 * Drives the markt.de adapter against a fake HTTP service: an item map goes through postAd,
 * advertForm or activateAdvert, and the checks cover both what the fake received and what the
 * caller gets back. Every test function and data row gets a fresh data directory and database from
 * init, dropped again in cleanup, while fake and adapter are made inside the test. Picture files
 * must lie in the database's picture directory before postAd runs, since the item holds only their
 * names. Failures are switched on in the fake, and a repeated postAd then shows whether an ad left
 * over from the first attempt is taken over or a second one is created.
 */
#include "JpegFixture.h"
#include "MarktDeFixture.h"
#include "TestDataDir.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "platforms/marktde/MarktDePrebookedAdverts.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QtTest>

// Lets a data table hold a whole Reply in a column and QFETCH take it out again, as badReplies
// does. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FakeHttpServer::Reply)

namespace {

// The marker tells a field that was not sent from one sent empty, and the price table uses it as
// an expected value. With a repeated key only the first value is seen.
QString formValue(const QList<QPair<QString, QString>> &form, const QString &key)
{
    for (const auto &pair : form)
        if (pair.first == key)
            return pair.second;
    return QStringLiteral("<missing>");
}

// A file that cannot be opened and content that is not a JSON object both give an empty object, so
// an empty result alone does not prove that the file exists.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Keeps sending order and repeated names, so comparing the result with a list checks completeness
// and order at once.
QStringList keys(const QList<QPair<QString, QString>> &form)
{
    QStringList out;
    for (const auto &pair : form)
        out << pair.first;
    return out;
}

} // namespace

// Publishing and updating markt.de ads with their pictures.
class TestMarktDePublish : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> dir;
    // Works inside the directory held by dir. Members are destroyed in reverse order, so the
    // database also goes first when cleanup has not run.
    std::unique_ptr<Dbfunc> db;

    // A private offer at a fixed price. The empty marktdeid makes postAd create an ad instead of
    // editing one. Own and account values differ on purpose, so a test can tell which was taken:
    // the item's postal code and phone win, while the empty street falls back to the account's.
    QVariantMap baseItem() const
    {
        return { { "id", 17 }, { "title", "Sofa $farbe$" }, { "farbe", "blau" }, { "desc", "Gut erhalten" },
                 { "footer", "" }, { "adtype", 0 }, { "token", "" }, { "marktdecatid", "1101030000" },
                 { "pricetype", 0 }, { "price", 50 }, { "postalcode", "10115" }, { "accountpostalcode", "80331" },
                 { "street", "" }, { "accountstreet", " Hauptstr. 1 " }, { "myphone", " 0301 " },
                 { "accountmyphone", "0999" }, { "marktdecatattr", "" }, { "marktdeid", "" } };
    }
    // Stores the file first and then enters its bare name under the key. If saving fails, QVERIFY
    // marks the test as failed and leaves only this helper, so the item stays without that
    // picture.
    void addPicture(QVariantMap &item, const QString &key, const QString &name, const QImage &image,
                    const char *format = "JPEG")
    {
        QVERIFY(image.save(db->adImagesPath() + name, format));
        item.insert(key, name);
    }
    // The fill is needed because a new QImage holds uninitialised pixels. RGB32 has no
    // transparency, which leaves that case to the PNG in picturesArePrepared.
    static QImage filled(QSize size, QColor color = Qt::blue)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }
    // Skips the five fields that precede the action's own, so the tests compare only what belongs
    // to the ad. It looks at the last request of that action; earlier ones are not seen here.
    QList<QPair<QString, QString>> sent(MarktDeFixture &f, const QString &action = QStringLiteral("createAdvert"))
    {
        return f.fake.lastForm(action).mid(5);
    }

private slots:
    void init()
    {
        // The directory comes first because both the application property and the database take
        // its path.
        dir = std::make_unique<TestDataDir>();
        qApp->setProperty("datadir", dir->path());
        db = std::make_unique<Dbfunc>(dir->path(), nullptr);
    }
    void cleanup()
    {
        // Closes the database before its directory goes away. The endpoints are shared by the
        // whole process, so they are reloaded to keep one test's settings out of the next.
        db.reset();
        dir.reset();
        ServiceEndpoints::instance().reload();
    }

    void newAdIsCreatedWithPicturesAndActivated()
    {
        MarktDeFixture f;
        auto api = f.marktDe(db.get());
        QVariantMap item = baseItem();
        addPicture(item, "image", "a.jpg", filled(QSize(40, 30)));
        // The key image2 is left out on purpose: a gap between the picture keys must neither end
        // the search nor cost the later picture.
        addPicture(item, "image3", "b.jpg", filled(QSize(30, 40), Qt::red));
        // Starts with a value the fake would not give out, so the comparison below proves that
        // postAd wrote the new id.
        QString adId = QStringLiteral("given");
        QVERIFY2(api->postAd(item, adId), qPrintable(api->lastError()));
        QCOMPARE(f.fake.adCount(), 1);
        const QString id = f.fake.adIds().first();
        QCOMPARE(adId, id);
        QCOMPARE(api->postedAdId(), id);
        const FakeMarktDe::Ad ad = f.fake.ad(id);
        QCOMPARE(ad.status, QStringLiteral("ACTIVE"));
        QCOMPARE(ad.imageIds.size(), 2);
        // The second picture is the upright one, so its size shows that the pictures were assigned
        // in key order.
        QCOMPARE(f.fake.picture(ad.imageIds.at(1)).image.size(), QSize(30, 40));

        const auto form = sent(f);
        // The complete list is compared, so a field that is added, dropped or moved fails here
        // even when its value is checked nowhere else.
        QCOMPARE(keys(form), QStringList({ "subject", "body", "advertType", "categoryId", "price", "priceType",
                                           "zipcode", "street", "phone", "email", "activation",
                                           "omitActivationCheck" }));
        // The placeholder $farbe$ in the title is replaced by the item's value under the key
        // farbe.
        QCOMPARE(formValue(form, "subject"), QStringLiteral("Sofa blau"));
        QCOMPARE(formValue(form, "advertType"), QStringLiteral("P"));
        QCOMPARE(formValue(form, "price"), QStringLiteral("50"));
        QCOMPARE(formValue(form, "priceType"), QStringLiteral("EXT"));
        QCOMPARE(formValue(form, "zipcode"), QStringLiteral("10115"));
        // Comes from accountstreet, as the item's own street is empty, and loses its outer blanks.
        // The phone below is the item's own, trimmed from " 0301 ".
        QCOMPARE(formValue(form, "street"), QStringLiteral("Hauptstr. 1"));
        QCOMPARE(formValue(form, "phone"), QStringLiteral("0301"));
        QCOMPARE(formValue(form, "email"), QStringLiteral("seller+1@example.org"));
        QCOMPARE(formValue(form, "activation"), QStringLiteral("prebooked"));
        QCOMPARE(formValue(form, "omitActivationCheck"), QStringLiteral("false"));

        // The multipart parts carry the plain "+"; prepared files are gone afterwards.
        const FakeMarktDe::Picture picture = f.fake.picture(ad.imageIds.first());
        QCOMPARE(picture.contentType, QByteArray("image/jpeg"));
        QCOMPARE(picture.fields.value("authUserEmail"), QStringLiteral("seller+1@example.org"));
        QCOMPARE(picture.fields.value("authUserPassword"), QStringLiteral("Geheim+1 &x%2B"));
        QCOMPARE(picture.fields.value("authId"), QStringLiteral("kalvento"));
        const auto &uploads = f.fake.server().requests();
        // The header is searched for in all requests. One hit is enough, and |= keeps it when
        // later requests do not match.
        bool sawBoundary = false;
        for (const auto &r : uploads)
            sawBoundary |= r.header("Content-Type") == "multipart/form-data; boundary=Boundary+4DA39D755048D91B";
        QVERIFY(sawBoundary);
        QCOMPARE(QDir(db->tmpImagesPath()).entryList(QDir::Files).size(), 0);
    }

    // A filled marktdeid leads postAd to editAdvert with that id as the first field. The ad keeps
    // its id, and neither a creation nor an activation may reach the service, as it is already
    // published.
    void updateSendsTheIdAndIsNotActivatedAgain()
    {
        MarktDeFixture f;
        FakeMarktDe::Ad ad;
        ad.id = QStringLiteral("900");
        f.fake.addAd(ad);
        auto api = f.marktDe(db.get());
        QVariantMap item = baseItem();
        item.insert("marktdeid", "900");
        QString adId;
        QVERIFY2(api->postAd(item, adId), qPrintable(api->lastError()));
        QCOMPARE(adId, QStringLiteral("900"));
        QCOMPARE(sent(f, "editAdvert").first(), qMakePair(QStringLiteral("advertId"), QStringLiteral("900")));
        QCOMPARE(f.fake.actionCount("activateAdvert"), 0);
        QCOMPARE(f.fake.actionCount("createAdvert"), 0);
    }

    // When the service refuses the edit but the ad can still be read, postAd reports success with
    // the known id and leaves the pictures alone. The second half makes getAdvert fail too, and
    // the same call must then return false with a message.
    void refusedEditOfAnAdThatReadsBackIsDone()
    {
        MarktDeFixture f;
        FakeMarktDe::Ad ad;
        ad.id = QStringLiteral("901");
        ad.editable = false;
        f.fake.addAd(ad);
        auto api = f.marktDe(db.get());
        QVariantMap item = baseItem();
        item.insert("marktdeid", "901");
        addPicture(item, "image", "a.jpg", filled(QSize(40, 30)));
        QString adId;
        QVERIFY2(api->postAd(item, adId), qPrintable(api->lastError()));
        QCOMPARE(adId, QStringLiteral("901"));
        QCOMPARE(f.fake.actionCount("createTemporaryAdvertImage"), 0);
        // An ad that no longer reads back is a failure.
        f.fake.overrideAction("getAdvert", FakeMarktDe::fault("Advert not found"));
        QVERIFY(!api->postAd(item, adId));
        QVERIFY(!api->lastError().isEmpty());
    }

    void descriptions_data()
    {
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QString>("body");
        // A single tag such as br is enough for the text to be converted, and the tag becomes a
        // line feed.
        QTest::newRow("br is html") << "Guter<br>Zustand" << "" << "Guter\nZustand";
        // Square bracket markers and a lone "<" do not count as HTML, so this text must pass
        // unchanged.
        QTest::newRow("plain markers stay") << "[ul][li]eins[/li][/ul] 1 < 2" << "" << "[ul][li]eins[/li][/ul] 1 < 2";
        QTest::newRow("list") << "<p>A</p><ul><li>x</li></ul>" << "" << "A\n\n\n\nx\n\n\n";
        // The link's text is dropped and its address takes its place, with &amp; decoded to &.
        QTest::newRow("link") << "<p>Mehr: <a href=\"https://example.org/a?b=1&amp;c=2\">hier klicken</a></p>" << ""
                              << "Mehr: https://example.org/a?b=1&c=2";
        // The footer follows after an empty line written as \r\n\r\n, with its placeholders
        // filled. In the next row the description already contains the footer text, so it is not
        // added a second time.
        QTest::newRow("footer") << "Text" << "Gruß $farbe$" << "Text\r\n\r\nGruß blau";
        QTest::newRow("footer present") << "Text Gruß" << "Gruß" << "Text Gruß";
    }
    // Calls advertForm directly, so the text is checked without creating an ad.
    void descriptions()
    {
        QFETCH(QString, desc);
        QFETCH(QString, footer);
        QFETCH(QString, body);
        MarktDeFixture f;
        auto api = f.marktDe(db.get());
        QVariantMap item = baseItem();
        item.insert("desc", desc);
        item.insert("footer", footer);
        QCOMPARE(formValue(api->advertForm(item, false), "body"), body);
    }

    // 300 characters go in and exactly 255 must come out: a long title is cut, not refused.
    void titleIsCutTo255()
    {
        MarktDeFixture f;
        auto api = f.marktDe(db.get());
        QVariantMap item = baseItem();
        item.insert("title", QString(300, QLatin1Char('x')));
        QCOMPARE(formValue(api->advertForm(item, false), "subject").size(), 255);
    }

    void prices_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("priceType");
        QTest::addColumn<QVariant>("price");
        QTest::addColumn<QString>("sentPrice");
        QTest::addColumn<QString>("sentType");
        QTest::newRow("fixed") << "1101030000" << "" << 0 << QVariant(50) << "50" << "EXT";
        // A price of zero is left out while the type is still sent, so the ad does not show a
        // price of 0.
        QTest::newRow("negotiable zero") << "1101030000" << "" << 1 << QVariant(0) << "<missing>" << "VB";
        QTest::newRow("negotiable") << "1101030000" << "" << 1 << QVariant(20) << "20" << "VB";
        // Types 2, 3 and 4 send no price even though the item carries 20; only the type code goes
        // out.
        QTest::newRow("give away") << "1101030000" << "" << 2 << QVariant(20) << "<missing>" << "ZV";
        QTest::newRow("swap") << "1101030000" << "" << 3 << QVariant(20) << "<missing>" << "TA";
        QTest::newRow("best offer") << "1101030000" << "" << 4 << QVariant(20) << "<missing>" << "BA";
        QTest::newRow("standard") << "1101030000" << "" << 5 << QVariant(20) << "20" << "STD";
        // A type outside 0 to 5 is treated like type 0, the fixed price.
        QTest::newRow("unknown type") << "1101030000" << "" << 9 << QVariant(20) << "20" << "EXT";
        // The comma is read as the decimal separator and the result is rounded to a whole number:
        // 12,60 becomes 13.
        QTest::newRow("whole number") << "1101030000" << "" << 0 << QVariant("12,60") << "13" << "EXT";
        // In a category without prices both fields disappear, not only the amount.
        QTest::newRow("no price category") << "1801000000" << "" << 0 << QVariant(20) << "<missing>" << "<missing>";
        // Here the category does allow a price, as the rows above show, but a room or floor
        // attribute suppresses price and type all the same.
        QTest::newRow("rooms") << "1101030000" << "numberOfrooms=3" << 0 << QVariant(20) << "<missing>" << "<missing>";
        QTest::newRow("floor") << "1101030000" << "attr_floor=2" << 0 << QVariant(20) << "<missing>" << "<missing>";
    }
    void prices()
    {
        QFETCH(QString, category);
        QFETCH(QString, attributes);
        QFETCH(int, priceType);
        QFETCH(QVariant, price);
        QFETCH(QString, sentPrice);
        QFETCH(QString, sentType);
        MarktDeFixture f;
        auto api = f.marktDe(db.get());
        QVariantMap item = baseItem();
        item.insert("marktdecatid", category);
        item.insert("marktdecatattr", attributes);
        item.insert("pricetype", priceType);
        item.insert("price", price);
        const auto form = api->advertForm(item, false);
        QCOMPARE(formValue(form, "price"), sentPrice);
        QCOMPARE(formValue(form, "priceType"), sentType);
    }

    void advertTypes_data()
    {
        QTest::addColumn<int>("adType");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("code");
        // Type 1 gives G whatever the token says. The commercial flag inside the token's JSON
        // matters for type 0 only, where an empty token, as in baseItem, counts as private.
        QTest::newRow("wanted") << 1 << "" << "G";
        QTest::newRow("commercial offer") << 0 << "{\"isCommercial\": true}" << "GW";
        QTest::newRow("private offer") << 0 << "{\"isCommercial\": false}" << "P";
        // Types other than 0 and 1 end up as P even when the token says commercial.
        QTest::newRow("other") << 3 << "{\"isCommercial\": true}" << "P";
    }
    void advertTypes()
    {
        QFETCH(int, adType);
        QFETCH(QString, token);
        QFETCH(QString, code);
        MarktDeFixture f;
        auto api = f.marktDe(db.get());
        QVariantMap item = baseItem();
        item.insert("adtype", adType);
        item.insert("token", token);
        QCOMPARE(formValue(api->advertForm(item, false), "advertType"), code);
    }

    // Entries are separated by "|". Health entries set to 1 are merged into one attr_health field
    // behind the others, here "dog,bird"; the cat with 0 is left out. From "a=b=c" only "b" is
    // kept as the value. The malformed and the empty entry must not stop the entries after them
    // from being read.
    void attributesAndPlace()
    {
        MarktDeFixture f;
        auto api = f.marktDe(db.get());
        QVariantMap item = baseItem();
        item.insert("marktdecatattr",
                    "attr_health_dog=1|attr_color=rot|attr_health_cat=0|broken||attr_health_bird=1|a=b=c");
        item.insert("postalcode", "");
        // With the item's postal code empty the account's is used. The number in brackets is split
        // off as locationId, which is sent ahead of the zipcode.
        item.insert("accountpostalcode", "80331 [12345]");
        const auto form = api->advertForm(item, false);
        QCOMPARE(formValue(form, "attr_color"), QStringLiteral("rot"));
        QCOMPARE(formValue(form, "a"), QStringLiteral("b"));
        QCOMPARE(formValue(form, "attr_health"), QStringLiteral("dog,bird"));
        QCOMPARE(formValue(form, "attr_health_cat"), QStringLiteral("<missing>"));
        QCOMPARE(formValue(form, "locationId"), QStringLiteral("12345"));
        QCOMPARE(formValue(form, "zipcode"), QStringLiteral("80331"));
        const QStringList order = keys(form);
        QVERIFY(order.indexOf("locationId") < order.indexOf("zipcode"));
        QVERIFY(order.indexOf("attr_health") > order.indexOf("a"));
    }

    void picturesArePrepared()
    {
        MarktDeFixture f;
        auto api = f.marktDe(db.get());
        QVariantMap item = baseItem();
        // A fully transparent picture has to arrive white, because JPEG has no transparency and
        // the area could otherwise turn black.
        QImage transparent(QSize(20, 10), QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        addPicture(item, "image", "t.png", transparent, "PNG");
        // One pixel over the limit: a width of 1501 is reduced to 1500. The tall picture keeps its
        // 3000 pixels of height, so only the width is limited.
        QImage wide = filled(QSize(1501, 500));
        addPicture(item, "image2", "wide.jpg", wide);
        addPicture(item, "image3", "tall.jpg", filled(QSize(1000, 3000)));
        // The black band covers the left 10 of 60 columns. Orientation 6 asks for a quarter turn
        // clockwise, which makes the picture 20 by 60 and moves the left edge to the top, where
        // row 2 is dark and row 50 is light.
        QImage marked = filled(QSize(60, 20), Qt::white);
        { QPainter p(&marked); p.fillRect(0, 0, 10, 20, Qt::black); }
        // Written as raw bytes, since saving through QImage as addPicture does would not store the
        // orientation mark.
        QFile rotated(db->adImagesPath() + "r.jpg");
        QVERIFY(rotated.open(QIODevice::WriteOnly));
        rotated.write(jpegWithOrientation(marked, 6));
        rotated.close();
        item.insert("image4", "r.jpg");
        // This key lies beyond the picture keys that are read, so four pictures arrive, not five.
        addPicture(item, "image13", "never.jpg", filled(QSize(10, 10)));
        QString adId;
        QVERIFY2(api->postAd(item, adId), qPrintable(api->lastError()));
        const QStringList ids = f.fake.ad(adId).imageIds;
        QCOMPARE(ids.size(), 4);
        const QImage white = f.fake.picture(ids.at(0)).image;
        QCOMPARE(white.size(), QSize(20, 10));
        // The limits leave room for JPEG loss; exact colours would not survive the compression.
        QVERIFY(qRed(white.pixel(5, 5)) > 240 && qGreen(white.pixel(5, 5)) > 240);
        QCOMPARE(f.fake.picture(ids.at(1)).image.width(), 1500);
        QCOMPARE(f.fake.picture(ids.at(2)).image.size(), QSize(1000, 3000));
        const QImage upright = f.fake.picture(ids.at(3)).image;
        QCOMPARE(upright.size(), QSize(20, 60));
        QVERIFY(qRed(upright.pixel(10, 2)) < 60);    // the black band is now at the top
        QVERIFY(qRed(upright.pixel(10, 50)) > 200);
    }

    void pictureFailuresStopThePublication_data()
    {
        // failing is the number of uploads the fake refuses, undecodable puts a file with plain
        // text in place of the first picture, and refuseAssignment lets the uploads pass but
        // rejects attaching them to the ad.
        QTest::addColumn<int>("failing");
        QTest::addColumn<bool>("undecodable");
        QTest::addColumn<bool>("refuseAssignment");
        QTest::newRow("upload refused") << 1 << false << false;
        QTest::newRow("not a picture") << 0 << true << false;
        QTest::newRow("assignment refused") << 0 << false << true;
    }
    void pictureFailuresStopThePublication()
    {
        QFETCH(int, failing);
        QFETCH(bool, undecodable);
        QFETCH(bool, refuseAssignment);
        MarktDeFixture f;
        f.fake.failingUploads = failing;
        if (refuseAssignment)
            f.fake.overrideAction("setAdvertImages", FakeMarktDe::fault("Bilder gesperrt"));
        auto api = f.marktDe(db.get());
        QVariantMap item = baseItem();
        if (undecodable) {
            QFile bad(db->adImagesPath() + "bad.jpg");
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("not a picture at all");
            bad.close();
            item.insert("image", "bad.jpg");
        } else {
            addPicture(item, "image", "a.jpg", filled(QSize(40, 30)));
        }
        addPicture(item, "image2", "b.jpg", filled(QSize(40, 30)));
        QString adId = QStringLiteral("kept");
        QVERIFY(!api->postAd(item, adId));
        // A failed postAd must leave the caller's id untouched, although an ad has already been
        // created on the service by then.
        QCOMPARE(adId, QStringLiteral("kept"));
        QVERIFY2(api->lastError().startsWith(QLatin1String("Bilder konnten nicht hochgeladen werden: ")),
                 qPrintable(api->lastError()));
        // The fixed prefix has 41 characters, so an actual reason of at least two characters must
        // follow it.
        QVERIFY(api->lastError().size() > 42);
        QCOMPARE(f.fake.actionCount("activateAdvert"), 0);
        // Preparation stops at the first failure. A refused upload gives one request, an
        // unreadable file none, and a refused assignment two, since both pictures were uploaded
        // before it.
        QCOMPARE(f.fake.actionCount("createTemporaryAdvertImage"), refuseAssignment ? 2 : failing);

        // The retry takes the prebooked ad over: one ad, now active.
        f.fake.clearOverrides();
        // The unreadable file has to leave the item, or the retry would fail at the same place.
        if (undecodable)
            item.remove("image");
        QVERIFY2(api->postAd(item, adId), qPrintable(api->lastError()));
        QCOMPARE(f.fake.adCount(), 1);
        // Counts both attempts together: the creation from the failed run is the only one.
        QCOMPARE(f.fake.actionCount("createAdvert"), 1);
        QCOMPARE(f.fake.ad(adId).status, QStringLiteral("ACTIVE"));
    }

    void retryAfterAFailedActivationPublishesOnce()
    {
        MarktDeFixture f;
        // Only the first activation fails; the second call needs no change in the fake to succeed.
        f.fake.failingActivations = 1;
        QVariantMap item = baseItem();
        QString adId;
        {
            auto api = f.marktDe(db.get());
            QVERIFY(!api->postAd(item, adId));
            QVERIFY(!api->lastError().isEmpty());
        }
        auto again = f.marktDe(db.get());   // a new adapter, as the worker makes one per round
        QVERIFY2(again->postAd(item, adId), qPrintable(again->lastError()));
        QCOMPARE(f.fake.adCount(), 1);
        QCOMPARE(f.fake.ad(adId).status, QStringLiteral("ACTIVE"));
        // Another item is a new ad.
        item.insert("id", 18);
        QString second;
        QVERIFY(again->postAd(item, second));
        QCOMPARE(f.fake.adCount(), 2);
        QVERIFY(second != adId);
    }

    // The prebooked ad outlives the program: after a restart (a new
    // database handle, a new adapter, nothing of the first run in memory)
    // the retry activates it instead of creating a second ad.
    void retryAfterARestartTakesOverThePrebookedAd()
    {
        MarktDeFixture f;
        f.fake.failingActivations = 1;
        const QVariantMap item = baseItem();
        QString adId = QStringLiteral("kept");
        {
            auto api = f.marktDe(db.get());
            QVERIFY(!api->postAd(item, adId));
            QVERIFY(!api->lastError().isEmpty());
        }
        QCOMPARE(adId, QStringLiteral("kept"));
        QCOMPARE(f.fake.adCount(), 1);
        const QString prebooked = f.fake.adIds().first();
        QCOMPARE(f.fake.ad(prebooked).status, QStringLiteral("PREBOOKED"));
        const QString file = dir->path() + MarktDePrebookedAdverts::fileName();
        // Searches all values of the file, so the check does not depend on how its keys are
        // formed.
        QVERIFY(readJson(file).toVariantMap().values().contains(prebooked));

        // The old handle is closed first. Assigning directly would open the new database while the
        // old one was still open on the same directory.
        db.reset();
        db = std::make_unique<Dbfunc>(dir->path(), nullptr);
        auto again = f.marktDe(db.get());
        QVERIFY2(again->postAd(item, adId), qPrintable(again->lastError()));
        QCOMPARE(adId, prebooked);
        QCOMPARE(f.fake.adCount(), 1);
        QCOMPARE(f.fake.actionCount("createAdvert"), 1);
        // The take-over runs as exactly one edit of the prebooked ad, followed by the activation
        // that failed before.
        QCOMPARE(f.fake.actionCount("editAdvert"), 1);
        QCOMPARE(f.fake.ad(adId).status, QStringLiteral("ACTIVE"));
        // Once the ad is active its entry must be gone; a leftover could lead a later run to edit
        // the wrong ad.
        QVERIFY(readJson(file).isEmpty());
        // The mask keeps only the read bits of group and others, and neither may be set. The
        // owner's rights are not judged here.
        QCOMPARE(QFile::permissions(file) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    }

    // A refused take-over edit forgets the prebooked ad only when the
    // service no longer knows it; any other refusal keeps it, so the next
    // attempt still edits that ad instead of leaving it behind.
    void refusedTakeOverKeepsAKnownPrebookedAd_data()
    {
        QTest::addColumn<bool>("serviceForgot");
        QTest::newRow("refused, ad still there") << false;
        QTest::newRow("ad gone on the service") << true;
    }
    void refusedTakeOverKeepsAKnownPrebookedAd()
    {
        QFETCH(bool, serviceForgot);
        MarktDeFixture f;
        f.fake.failingActivations = 1;
        const QVariantMap item = baseItem();
        QString adId = QStringLiteral("kept");
        auto api = f.marktDe(db.get());
        QVERIFY(!api->postAd(item, adId));
        const QString prebooked = f.fake.adIds().first();
        const QString file = dir->path() + MarktDePrebookedAdverts::fileName();
        QVERIFY(readJson(file).toVariantMap().values().contains(prebooked));

        if (serviceForgot) {
            f.fake.removeAd(prebooked);
        } else {
            // The ad still exists in the fake, but every edit is answered with a fault. Its user
            // message must show up in lastError further down.
            f.fake.overrideAction(QStringLiteral("editAdvert"),
                                  FakeMarktDe::json(QJsonObject{
                                      { "fault", QJsonObject{ { "errors", QJsonArray{ QJsonObject{ { "userMessage", "Wartung" } } } } } } }));
        }
        // With the ad gone, this one call notices the failed edit, drops the entry, creates a new
        // ad and succeeds, giving two creations in all. With the ad still there it fails and the
        // count stays at one.
        const bool ok = api->postAd(item, adId);
        QCOMPARE(ok, serviceForgot);
        QCOMPARE(f.fake.actionCount("createAdvert"), serviceForgot ? 2 : 1);
        if (serviceForgot) {
            QVERIFY(adId != prebooked);
            QCOMPARE(f.fake.ad(adId).status, QStringLiteral("ACTIVE"));
            QVERIFY(!readJson(file).toVariantMap().values().contains(prebooked));
        } else {
            QCOMPARE(adId, QStringLiteral("kept"));
            QVERIFY2(api->lastError().contains(QLatin1String("Wartung")), qPrintable(api->lastError()));
            QVERIFY(readJson(file).toVariantMap().values().contains(prebooked));
            // The next attempt, without the refusal, takes the same ad over.
            f.fake.clearOverrides();
            QVERIFY2(api->postAd(item, adId), qPrintable(api->lastError()));
            QCOMPARE(adId, prebooked);
            QCOMPARE(f.fake.adCount(), 1);
        }
    }

    // The creation's answers: a fault is a refusal, any other failure
    // leaves open whether the ad was made (MaybePublished).
    void badReplies_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("maybePublished");
        auto raw = [](const QByteArray &body, int status = 200) {
            FakeHttpServer::Reply r;
            r.status = status;
            r.body = body;
            return r;
        };
        QTest::newRow("not json") << raw("OK") << "Anzeige konnte nicht gesendet werden, Antwort ungültig" << true;
        QTest::newRow("array") << raw("[{}]") << "Anzeige konnte nicht gesendet werden, Antwort ungültig" << true;
        QTest::newRow("no id") << raw(R"({"result": {}})") << "Keine Anzeinummer" << true;
        // The id must come as text. A number is treated like a missing id, and the ad may still
        // exist.
        QTest::newRow("id as number") << raw(R"({"result": {"advertId": 5}})") << "Keine Anzeigennummer gefunden" << true;
        QTest::newRow("fault") << FakeMarktDe::fault("Intern") << "Fehler" << false;
        // The user messages are put one after the other, followed by a dot and the systemMessage.
        QTest::newRow("fault errors")
            << FakeMarktDe::json(QJsonObject{ { "systemMessage", "Validation" },
                                              { "fault", QJsonObject{ { "errors", QJsonArray{ QJsonObject{ { "userMessage", "Titel fehlt" } },
                                                                                              QJsonObject{ { "userMessage", " Preis fehlt" } } } } } } })
            << "Titel fehlt Preis fehlt.Validation" << false;
        // A status of 500 outweighs the body: even with an id in it the call fails and the outcome
        // stays open. Status 400 in the next row is a clear refusal.
        QTest::newRow("server error") << raw(R"({"result": {"advertId": "5"}})", 500) << "*" << true;
        QTest::newRow("refused, HTTP 400") << raw("Bad Request", 400) << "*" << false;
    }
    void badReplies()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, error);
        QFETCH(bool, maybePublished);
        MarktDeFixture f;
        f.fake.overrideAction("createAdvert", reply);
        auto api = f.marktDe(db.get());
        QString adId = QStringLiteral("kept");
        QVERIFY(!api->postAd(baseItem(), adId));
        QCOMPARE(adId, QStringLiteral("kept"));
        QVERIFY(!api->lastError().isEmpty());
        // This table entry stands for the full message compared below, and "*" only asks for a
        // message that is not empty.
        if (error == QLatin1String("Keine Anzeinummer"))
            QCOMPARE(api->lastError(), QStringLiteral("Keine Anzeigennummer gefunden"));
        else if (error != QLatin1String("*"))
            QCOMPARE(api->lastError(), error);
        QCOMPARE(f.fake.actionCount("activateAdvert"), 0);
        QCOMPARE(api->publishRefusal() == PublishRefusal::MaybePublished, maybePublished);
    }

    // Only a fault says the activation did not happen.
    void activationReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("maybePublished");
        // The presence of the result key decides, not its value, so null counts as success.
        QTest::newRow("result null") << QByteArray(R"({"result": null})") << 200 << true << false;
        // A fault of null is not a refusal. Without a result key the outcome stays open, unlike
        // the row with a real fault object.
        QTest::newRow("no result") << QByteArray(R"({"fault": null})") << 200 << false << true;
        QTest::newRow("not json") << QByteArray("x") << 200 << false << true;
        QTest::newRow("fault") << QByteArray(R"({"fault": {"systemMessage": "Nein"}})") << 200 << false << false;
        QTest::newRow("HTTP 503") << QByteArray("x") << 503 << false << true;
        // A 4xx status is a refusal as well, whereas 503 leaves open whether the activation took
        // effect.
        QTest::newRow("HTTP 403") << QByteArray("x") << 403 << false << false;
    }
    void activationReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, ok);
        QFETCH(bool, maybePublished);
        MarktDeFixture f;
        FakeHttpServer::Reply r;
        r.status = status;
        r.body = body;
        f.fake.overrideAction("activateAdvert", r);
        auto api = f.marktDe(db.get());
        FakeMarktDe::Ad ad;
        ad.id = QStringLiteral("3");
        f.fake.addAd(ad);
        QCOMPARE(api->activateAdvert(QStringLiteral("3")), ok);
        if (!ok)
            QVERIFY(!api->lastError().isEmpty() || body == R"({"fault": null})");
        QCOMPARE(api->publishRefusal() == PublishRefusal::MaybePublished, maybePublished);
    }
};

// Supplies main with the application object that init needs for qApp. The .moc include has to
// follow because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMarktDePublish)
#include "tst_marktde_publish.moc"
