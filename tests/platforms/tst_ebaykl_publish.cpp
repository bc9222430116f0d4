/*
 * Publishes and updates ads through the adapter and checks both sides: what the fake relay parsed
 * from the document, and what the caller gets back as result, id, error text and refusal code. A
 * test usually starts from baseItem(), changes the fields it is about, calls postAd() and reads
 * the relay's last listing; the refusal tests replace the relay's answer instead. Pictures are
 * uploaded before the ad document is posted, so a failed upload leaves no listing. The application
 * property "ebaymaxlegth" and the endpoint settings are shared by the process and are set anew
 * around each run.
 */
#include "EbayKlFixture.h"
#include "TestDataDir.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"

#include <QImage>
#include <QtTest>

// Publishing and updating an ad against the fake relay: the document's
// bytes, texts with markup characters, pictures, price types, the
// marketplace's refusals.
class TestEbayKlPublish : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> dir;
    std::unique_ptr<Dbfunc> db;

    // A complete item whose empty itemid makes it a new ad. The blanks around the phone number are
    // deliberate: they must be gone in the document.
    QVariantMap baseItem() const
    {
        return { { "title", "Sofa" }, { "desc", "Gut erhalten" }, { "categoryid", "88" }, { "price", 50 },
                 { "pricetype", 0 }, { "adtype", 0 }, { "myname", "Erika" }, { "street", "Hauptstr. 1" },
                 { "myphone", " 0301 " }, { "username", "seller@example.org" }, { "password", "Geheim+1 &x" },
                 { "token", "uit-1" }, { "itemid", "" } };
    }
    // Saves a picture in the ad picture folder and stores only its file name under the key, as
    // postAd() looks it up there. A failing QVERIFY leaves just this helper, so the key would then
    // be missing while the calling test runs on.
    void addPicture(QVariantMap &item, const QString &key, const QString &name, QSize size = QSize(40, 30))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(db->adImagesPath() + name, "JPEG"));
        item.insert(key, name);
    }

private slots:
    void init()
    {
        dir = std::make_unique<TestDataDir>();
        qApp->setProperty("datadir", dir->path());
        db = std::make_unique<Dbfunc>(dir->path(), nullptr);
        // Setting an invalid QVariant removes the dynamic property, so each run starts with the
        // default limits.
        qApp->setProperty("ebaymaxlegth", QVariant());
        // Shortens the wait before an upload is tried again to 10 ms; the tests with failing
        // uploads would otherwise sit through the normal one.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("ebaykl.uploadretry"), 10);
    }
    void cleanup()
    {
        // The database object is released before the directory it works in.
        db.reset();
        dir.reset();
        ServiceEndpoints::instance().reload();
    }

    void documentBytesForPlainValues()
    {
        EbayKlFixture f;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QVariantMap item = baseItem();
        // Entries are separated by "|", and the date entry comes out as two attributes, so these
        // two entries give three elements.
        item.insert("attribute", "autos.ezdate=2015-03|farbe=rot");
        const QString xml = api->buildAdXml(item, QStringLiteral("3331"), QString());
        const QString ns = QStringLiteral("http://www.ebayclassifiedsgroup.com/schema/");
        // Compares the whole text, so element order and spacing count too. From the base item,
        // price type 0 gives SPECIFIED_AMOUNT, ad type 0 gives OFFERED, the missing imprint goes
        // with PRIVATE, and the empty itemid gives id 0. One arg() call fills all the %1 places
        // with the same prefix.
        QCOMPARE(xml,
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><ad:ad xmlns:types=\"%1types/v1\" "
                                "xmlns:cat=\"%1category/v1\" xmlns:loc=\"%1location/v1\" xmlns:ad=\"%1ad/v1\" "
                                "xmlns:attr=\"%1attribute/v1\" xmlns:pic=\"%1picture/v1\" locale=\"en_US\" id=\"0\">"
                                "<ad:title><![CDATA[Sofa]]></ad:title><ad:description><![CDATA[Gut erhalten]]></ad:description>"
                                "<ad:email><![CDATA[seller@example.org]]></ad:email><ad:contact-name><![CDATA[Erika]]></ad:contact-name>"
                                "<ad:phone><![CDATA[0301]]></ad:phone><cat:category id=\"88\"/><loc:locations><loc:location id=\"3331\"/></loc:locations>"
                                "<ad:price><types:price-type><types:value>SPECIFIED_AMOUNT</types:value></types:price-type>"
                                "<types:amount>50</types:amount></ad:price><ad:ad-type><ad:value>OFFERED</ad:value></ad:ad-type>"
                                "<ad:poster-type><ad:value>PRIVATE</ad:value></ad:poster-type><ad:user-profile>"
                                "<ad:contactName><![CDATA[Erika]]></ad:contactName><ad:locationId>3331</ad:locationId>"
                                "<ad:phone><![CDATA[0301]]></ad:phone><ad:street><![CDATA[Hauptstr. 1]]></ad:street></ad:user-profile>"
                                "<ad:ad-address><types:street><![CDATA[Hauptstr. 1]]></types:street></ad:ad-address>"
                                "<pic:pictures></pic:pictures><attr:attributes>"
                                "<attr:attribute name=\"autos.ez\"><attr:value>2015</attr:value></attr:attribute>"
                                "<attr:attribute name=\"autos.ezm\"><attr:value>03</attr:value></attr:attribute>"
                                "<attr:attribute name=\"farbe\"><attr:value>rot</attr:value></attr:attribute>"
                                "</attr:attributes></ad:ad>")
                     .arg(ns));
    }

    // Markup characters, "]]>", umlauts and emoji reach the relay unchanged
    // in a well-formed document; credential columns never fill placeholders.
    void markupTextsArriveWhole()
    {
        EbayKlFixture f;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QVariantMap item = baseItem();
        // "]]>" would end a CDATA section early, so it has to be split or escaped on the way. The
        // title also names its own placeholder.
        item.insert("title", QStringLiteral("Tür <b>&</b> ]]> 😀 $title$"));
        // The control character U+0001 is not allowed in XML 1.0 and must be dropped, or the
        // document would not parse.
        item.insert("desc", QStringLiteral("A ]]> B & <x> ä\u0001 $password$ $TOKEN$ $username$ $categoryid$"));
        item.insert("attribute", QStringLiteral("art=a<b\"c&d|leer"));
        // This value closes the attribute and opens a new element if it is written without
        // escaping.
        item.insert("categoryid", QStringLiteral("1\"/><x a=\""));
        QString id;
        QVERIFY2(api->postAd(item, id, QStringLiteral("3331")), qPrintable(api->lastError()));
        const FakeRelay::Listing l = f.relay.listings().last();
        // The placeholder is filled once and the $title$ that comes in with the value is not
        // filled again. The result is 47 UTF-16 units long, so left(65) cuts nothing here.
        QCOMPARE(l.title, QStringLiteral("Tür <b>&</b> ]]> 😀 Tür <b>&</b> ]]> 😀 $title$").left(65));
        // $categoryid$ is filled, while the password, token and user name placeholders stay as
        // literal text.
        QCOMPARE(l.description, QStringLiteral("A ]]> B & <x> ä $password$ $TOKEN$ $username$ 1\"/><x a=\""));
        // The item's password begins with this word, so finding it anywhere in the body would mean
        // that the password had been sent.
        QVERIFY(!QString::fromUtf8(f.relay.requests("/listad.php").last().body).contains(QLatin1String("Geheim")));
        QCOMPARE(l.attributes.value(0), qMakePair(QStringLiteral("art"), QStringLiteral("a<b\"c&d")));
        QCOMPARE(l.attributes.size(), 1);   // "leer" has no "="
        QCOMPARE(l.categoryId, QStringLiteral("1\"/><x a=\""));
        QCOMPARE(id, f.relay.listings().last().id);
        QCOMPARE(api->postedAdId(), id);
        // Reads the stored ad back by the returned id, which ties that id to this listing.
        QCOMPARE(f.relay.ad(id).title, l.title);
    }

    void titleLimitNeverSplitsACharacter()
    {
        EbayKlFixture f;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QVariantMap item = baseItem();
        // The emoji takes two UTF-16 units, numbers 65 and 66. A cut at 65 would leave half of it,
        // so the title ends after the 64 letters.
        item.insert("title", QString(64, QLatin1Char('x')) + QStringLiteral("😀yyyy"));
        QString id;
        QVERIFY(api->postAd(item, id, QStringLiteral("1")));
        QCOMPARE(f.relay.listings().last().title, QString(64, QLatin1Char('x')));
        // A larger value of the property lifts the title limit as well: 70 characters now pass
        // whole.
        qApp->setProperty("ebaymaxlegth", 100);
        item.insert("title", QString(70, QLatin1Char('t')));
        QVERIFY(api->postAd(item, id, QStringLiteral("1")));
        QCOMPARE(f.relay.listings().last().title.size(), 70);
    }

    void priceTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("amount");   // "-": none
        // A fixed price of 0 is still sent as an amount, whereas a negotiable 0 is left out.
        QTest::newRow("fixed 0") << 0 << 0 << "SPECIFIED_AMOUNT" << "0";
        QTest::newRow("negotiable 0") << 1 << 0 << "PLEASE_CONTACT" << "-";
        QTest::newRow("negotiable 5") << 1 << 5 << "PLEASE_CONTACT" << "5";
        QTest::newRow("free") << 2 << 5 << "FREE" << "-";
        // Swap and best price go out under the fixed price's type, but without an amount, even
        // though the item has a price of 5.
        QTest::newRow("swap") << 3 << 5 << "SPECIFIED_AMOUNT" << "-";
        QTest::newRow("best price") << 4 << 5 << "SPECIFIED_AMOUNT" << "-";
    }
    void priceTypes()
    {
        QFETCH(int, type);
        QFETCH(int, price);
        QFETCH(QString, sent);
        QFETCH(QString, amount);
        EbayKlFixture f;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QVariantMap item = baseItem();
        item.insert("pricetype", type);
        item.insert("price", price);
        QString id;
        QVERIFY(api->postAd(item, id, QStringLiteral("1")));
        const FakeRelay::Listing l = f.relay.listings().last();
        QCOMPARE(l.priceType, sent);
        // "-" stands for a missing amount element, which keeps it apart from an amount of "0".
        QCOMPARE(l.hasAmount ? l.amount : QStringLiteral("-"), amount);
    }

    void contactFallbacksAndCommercial()
    {
        EbayKlFixture f;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QVariantMap item = baseItem();
        item.insert("myname", "");
        item.insert("street", "");
        // A phone number made of blanks counts as empty, so the account's number takes its place.
        item.insert("myphone", "  ");
        // The account's values are used only where the item's own are empty, and they are trimmed
        // like those.
        item.insert("accountmyname", " Firma ");
        item.insert("accountstreet", " Weg 2 ");
        item.insert("accountmyphone", " 089 ");
        item.insert("impress", "Firma GmbH");
        item.insert("adtype", 1);
        // Placeholders are filled in the footer too; $title$ turns into "Sofa" in the bytes
        // checked below.
        item.insert("footer", "Gruß $title$");
        // The br tag becomes a CR LF pair, and the footer follows after an empty line.
        item.insert("desc", "Text<br>Zeile");
        item.insert("attribute", "zubehoer.art=pferde");
        QString id;
        QVERIFY(api->postAd(item, id, QStringLiteral("1")));
        const FakeRelay::Listing l = f.relay.listings().last();
        QCOMPARE(l.contactName, QStringLiteral("Firma"));
        QCOMPARE(l.profileStreet, QStringLiteral("Weg 2"));
        QCOMPARE(l.phone, QStringLiteral("089"));
        QCOMPARE(l.posterType, QStringLiteral("COMMERCIAL"));
        QCOMPARE(l.imprint, QStringLiteral("Firma GmbH"));
        QCOMPARE(l.adType, QStringLiteral("WANTED"));
        // (an XML reader turns the line ends into "\n"; the bytes keep them)
        QVERIFY(f.relay.requests("/listad.php").last().body.contains(QStringLiteral("Text\r\nZeile\r\n\r\nGruß Sofa").toUtf8()));
        // The single zubehoer.art entry brings two more attributes with it, a type and a shipping
        // entry, behind the one given.
        QCOMPARE(l.attributes.size(), 3);
        QCOMPARE(l.attributes.at(1), qMakePair(QStringLiteral("zubehoer.type"), QStringLiteral("zubehoer")));
        QCOMPARE(l.attributes.at(2), qMakePair(QStringLiteral("zubehoer.versand"), QStringLiteral("ja")));
        // A footer already there is not added again.
        item.insert("footer", "Danke");
        item.insert("desc", "Text Danke");
        QVERIFY(api->postAd(item, id, QStringLiteral("1")));
        QCOMPARE(f.relay.listings().last().description, QStringLiteral("Text Danke"));
        item.insert("desc", "Text DANKE");   // other letter case: appended
        QVERIFY(api->postAd(item, id, QStringLiteral("1")));
        QCOMPARE(f.relay.listings().last().description, QStringLiteral("Text DANKE\n\nDanke"));
    }

    void picturesInOrderWithLimit_data()
    {
        QTest::addColumn<QVariant>("maxLength");
        QTest::addColumn<bool>("unusable");
        QTest::addColumn<int>("sent");
        // image1 is not a column of items, but a key the map may hold: the
        // limit then stops at 20 (40) of the 21 (41) keys.
        QTest::newRow("unset") << QVariant() << false << 20;
        QTest::newRow("200") << QVariant(200) << false << 40;
        // Here 21 keys are looked at, image and image1 to image20. Two of them are unusable, so 21
        // - 2 = 19 are sent: the limit of 20 counts pictures that were sent, not keys that were
        // read.
        QTest::newRow("unset, two unusable") << QVariant() << true << 19;
        // The same sum with the larger limit: 41 keys less the two unusable ones leaves 39.
        QTest::newRow("200, two unusable") << QVariant(200) << true << 39;
    }
    void picturesInOrderWithLimit()
    {
        QFETCH(QVariant, maxLength);
        QFETCH(bool, unusable);
        QFETCH(int, sent);
        qApp->setProperty("ebaymaxlegth", maxLength);
        EbayKlFixture f;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QVariantMap item = baseItem();
        addPicture(item, "image", "p0.jpg");
        // Together with "image" this fills 41 keys, one more than the larger limit lets through.
        for (int n = 1; n <= 40; ++n)
            addPicture(item, QStringLiteral("image%1").arg(n), QStringLiteral("p%1.jpg").arg(n));
        if (unusable) {
            // A file that is not there is passed over, and the ad is still posted with the
            // remaining pictures.
            item.insert("image3", "missing.jpg");
            item.insert("image4", "../kalventov2.sqlite");   // outside the picture folder
        }
        QString id;
        QVERIFY2(api->postAd(item, id, QStringLiteral("1")), qPrintable(api->lastError()));
        const FakeRelay::Listing l = f.relay.listings().last();
        QCOMPARE(l.pictures.size(), sent);
        // As many uploads as pictures in the ad, so none is uploaded and then left out.
        QCOMPARE(f.relay.pictures().size(), sent);
        // The "&" in the link must be escaped in the document to be read back in this form. Being
        // first, it also shows that the order of the uploads is kept.
        QCOMPARE(l.pictures.first().first, QStringLiteral("https://img.example/1/thumb.jpg?a=1&b=2"));
        QCOMPARE(l.pictures.first().second, f.relay.pictures().first().canonical);
        QCOMPARE(f.relay.pictures().first().format, QByteArray("jpeg"));
        // Temporary files are gone.
        QCOMPARE(QDir(db->tmpImagesPath()).entryList(QDir::Files).size(), 0);
    }

    void uploadRetriedOnceThenGivesUp()
    {
        EbayKlFixture f;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QVariantMap item = baseItem();
        addPicture(item, "image", "a.jpg");
        // The relay turns down one upload and takes the next, so a single picture costs two
        // requests.
        f.relay.failingUploads = 1;
        QString id = QStringLiteral("before");
        QVERIFY2(api->postAd(item, id, QStringLiteral("1")), qPrintable(api->lastError()));
        QCOMPARE(f.relay.requests("/sendimage.php").size(), 2);

        // Now the first try and its one repeat both fail, and the whole post is given up.
        f.relay.failingUploads = 2;
        id = QStringLiteral("before");
        QVERIFY(!api->postAd(item, id, QStringLiteral("1")));
        QCOMPARE(api->lastError(), QStringLiteral("eBay Kl.: Upload vorübergehend nicht möglich"));
        // On failure the caller's id is left as it was.
        QCOMPARE(id, QStringLiteral("before"));
        QCOMPARE(f.relay.listings().size(), 1);   // nothing posted the second time
        // The id of the ad posted before must not remain, or a caller could take it for the result
        // of this failed call.
        QVERIFY(api->postedAdId().isEmpty());

        // A picture that cannot be decoded is an error of its own, never an empty upload.
        QFile broken(db->adImagesPath() + QStringLiteral("b.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        // Unlike a missing file, which is skipped, a file that exists but cannot be decoded makes
        // the post fail.
        item.insert("image", "b.jpg");
        const int uploads = f.relay.requests("/sendimage.php").size();
        QVERIFY(!api->postAd(item, id, QStringLiteral("1")));
        QVERIFY2(api->lastError().contains(QLatin1String("kann nicht gelesen werden")), qPrintable(api->lastError()));
        // The count is unchanged: decoding fails before anything is sent, so there is nothing to
        // repeat.
        QCOMPARE(f.relay.requests("/sendimage.php").size(), uploads);
    }

    void updates()
    {
        EbayKlFixture f;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QVariantMap item = baseItem();
        QString id;
        QVERIFY(api->postAd(item, id, QStringLiteral("1")));
        // A filled itemid turns the same call into an update of that ad.
        item.insert("itemid", id);
        item.insert("title", "Sofa neu");
        QString out;
        QVERIFY2(api->postAd(item, out, QStringLiteral("1")), qPrintable(api->lastError()));
        QCOMPARE(out, id);
        // For an update the ad's number follows the closing tag of the XML document, so the body
        // as a whole is not one XML document.
        QVERIFY(f.relay.requests("/listad.php").last().body.endsWith("</ad:ad><ITEMID>" + id.toUtf8() + "</ITEMID>"));
        QCOMPARE(f.relay.ad(id).title, QStringLiteral("Sofa neu"));
        // The relay can confirm an update in a second form, as JSON; the caller must get the same
        // id from either.
        f.relay.updateAnswersJson = true;
        QVERIFY(api->postAd(item, out, QStringLiteral("1")));
        QCOMPARE(out, id);
        // An ad the marketplace deleted.
        item.insert("itemid", "999");
        out = QStringLiteral("before");
        QVERIFY(!api->postAd(item, out, QStringLiteral("1")));
        QCOMPARE(api->lastError(), QStringLiteral("Die Anzeige wurde auf eBay Kl. gelöscht und kann nicht aktualisiert werden"));
        QCOMPARE(api->publishRefusal(), Api_Ebay_Kleinanzeigen::PublishRefusal::AdDeleted);
        QCOMPARE(out, QStringLiteral("before"));
    }

    // The refusals the relay names, and the answers that leave open whether
    // a new ad was made (a 2xx without id or reason, a 5xx): those say
    // MaybePublished, an update never does.
    void refusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("itemid");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("refusal");
        using R = Api_Ebay_Kleinanzeigen::PublishRefusal;
        // A bare "OK" carries no id. For a new ad that leaves open whether it was made, so it does
        // not count as success.
        QTest::newRow("OK for a new ad") << 200 << QByteArray("OK") << "" << "Die Antwort beim Upload scheint fehlerhaft zu sein, reply: " << int(R::MaybePublished);
        QTest::newRow("no ad") << 200 << QByteArray("{\"x\":1}") << "" << "Ad Container nicht gefunden" << int(R::MaybePublished);
        QTest::newRow("no id") << 200 << QByteArray("{\"ad\":{\"value\":{}}}") << "" << "Ad Id konnte nicht ermittelt werden" << int(R::MaybePublished);
        // Same body as the row above, but with an itemid: no second ad can come of an update, so
        // the refusal stays None.
        QTest::newRow("update, no id") << 200 << QByteArray("{\"ad\":{\"value\":{}}}") << "5" << "Ad Id konnte nicht ermittelt werden" << int(R::None);
        // The text is built as message, blank, code in brackets. Without a code the brackets stay
        // empty, which explains the "()" in later rows.
        QTest::newRow("message and code") << 200 << QByteArray("<message>T</message><code>123</code>") << "" << "T (123)" << int(R::None);
        // A debug message takes the place of the message and gets no brackets.
        QTest::newRow("debug wins") << 200 << QByteArray("<debug-message>D</debug-message><message>T</message>") << "" << "D" << int(R::None);
        // This row and the next three get their refusal code from words within the message, not
        // from a code element.
        QTest::newRow("unknown place") << 200 << QByteArray("<message>UNKNOWN_ID loc</message>") << "" << "UNKNOWN_ID loc ()" << int(R::UnknownLocation);
        QTest::newRow("shipping") << 200 << QByteArray("<message>attribute versand missing</message>") << "" << "attribute versand missing ()" << int(R::ShippingMissing);
        QTest::newRow("relay's limit") << 200 << QByteArray("<message>Limit erreicht</message>") << "" << "Limit erreicht ()" << int(R::LimitReached);
        // The relay's wording is replaced by one with numbers; 12 is the length of the base item's
        // "Gut erhalten".
        QTest::newRow("too long") << 200 << QByteArray("<message>maxlength</message>") << "" << "Anzeigentext zu lang, 12 Zeichen, 4000 erlaubt" << int(R::DescriptionTooLong);
        // The trailing blank is enough to make the confirmation of an update unreadable, so the
        // answer must be matched exactly.
        QTest::newRow("update OK with blank") << 200 << QByteArray("OK ") << "5" << "Die Antwort beim Upload scheint fehlerhaft zu sein, reply: " << int(R::None);
        // Shared text for an expired login. The relay's own message and code are put in at the
        // end, so the cause stays visible.
        const QString stale = QStringLiteral("Die Anmeldung des Kontos ist abgelaufen. Bearbeite das Konto in den "
                                             "Einstellungen und speichere es, damit es neu angemeldet wird (%1)");
        QTest::newRow("stale token") << 200 << FakeRelay::errorDocument("Invalid token", false, "INVALID_TOKEN").body << ""
                                     << stale.arg(QStringLiteral("Invalid token (INVALID_TOKEN)")) << int(R::None);
        // The code 401 leads to the same hint as INVALID_TOKEN, for an update as well as for a new
        // ad.
        QTest::newRow("stale token, update") << 200 << FakeRelay::errorDocument("Invalid token", true, "401").body << "5"
                                             << stale.arg(QStringLiteral("Invalid token (401)")) << int(R::None);
        QTest::newRow("HTTP 400 with a reason") << 400 << QByteArray("<message>Titel fehlt</message>") << "" << "Titel fehlt ()" << int(R::None);
        // The body has the same form as in the row above, but a 5xx status leaves the outcome
        // open, so the reason given does not rule out a new ad.
        QTest::newRow("HTTP 502 with a reason") << 502 << QByteArray("<message>Wartung</message>") << "" << "Wartung ()" << int(R::MaybePublished);
    }
    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, itemid);
        QFETCH(QString, error);
        QFETCH(int, refusal);
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        f.relay.overrideScript(QStringLiteral("/listad.php"), reply);
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QVariantMap item = baseItem();
        // Set for each row, since an empty or filled itemid decides between a new ad and an
        // update, and with it whether MaybePublished is possible.
        item.insert("itemid", itemid);
        QString id = QStringLiteral("before");
        QVERIFY(!api->postAd(item, id, QStringLiteral("1")));
        QCOMPARE(api->lastError(), error);
        // Compared as int because the table column holds the enum value as a number.
        QCOMPARE(int(api->publishRefusal()), refusal);
        QCOMPARE(id, QStringLiteral("before"));
    }

    // The limit refusal is one code the publishing worker can test for.
    void limitReached()
    {
        EbayKlFixture f;
        // The relay lets one more ad through, so the first post succeeds and the second meets the
        // limit.
        f.relay.freeAdsLeft = 1;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QString id;
        QVERIFY(api->postAd(baseItem(), id, QStringLiteral("1")));
        // A successful post reports None, so a caller can test the code without looking at the
        // result first.
        QCOMPARE(api->publishRefusal(), Api_Ebay_Kleinanzeigen::PublishRefusal::None);
        QVERIFY(!api->postAd(baseItem(), id, QStringLiteral("1")));
        // The same adapter is used again, which shows that the code belongs to the latest call.
        QCOMPARE(api->publishRefusal(), Api_Ebay_Kleinanzeigen::PublishRefusal::LimitReached);
        QCOMPARE(api->lastError(), Api_Ebay_Kleinanzeigen::limitReachedText());
        // The refused post has left no second ad on the relay.
        QCOMPARE(f.relay.adCount(), 1);
    }

    void transportFailure()
    {
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        // The body of an error status is still read, so the user sees the relay's reason and not
        // just a number.
        reply.status = 500;
        reply.body = "<message>Wartung</message>";
        f.relay.overrideScript(QStringLiteral("/listad.php"), reply);
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QString id;
        QVERIFY(!api->postAd(baseItem(), id, QStringLiteral("1")));
        QCOMPARE(api->lastError(), QStringLiteral("Wartung ()"));
        // The id was empty before the call, and a failed post must not fill it.
        QVERIFY(id.isEmpty());
    }
};

// The pictures are drawn and saved with QImage alone, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestEbayKlPublish)
#include "tst_ebaykl_publish.moc"
