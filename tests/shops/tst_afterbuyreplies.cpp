/*
 * Checks both directions of the Afterbuy exchange on fixed strings: shop credentials become
 * request documents, and reply texts become an error text, a success flag, catalog lists and
 * product pages. The item helpers then derive price, description and picture file name from a
 * product. The tests share no state, so their order does not matter. A slot with a _data partner
 * runs once per row and fetches its columns by name, so a renamed column has to change in both
 * places.
 */
#include "shops/CurrentShopInterface.h"
#include "shops/afterbuy/AfterbuyNewItem.h"
#include "shops/afterbuy/AfterbuyReplies.h"
#include "shops/afterbuy/AfterbuyRequest.h"

#include <QXmlStreamReader>
#include <QtTest>

// The Afterbuy request documents and the readers of Afterbuy's replies.
class TstAfterbuyReplies : public QObject
{
    Q_OBJECT

    static QString product(const QString &inner)
    {
        // Wraps product fields in a successful reply holding one Product. It carries no page
        // count, which is why productRecord expects totalPages to be -1.
        return QStringLiteral("<Afterbuy><CallStatus>Success</CallStatus><Result><Products><Product>") + inner
            + QStringLiteral("</Product></Products></Result></Afterbuy>");
    }

private slots:
    // Plain values give the document byte for byte as Afterbuy's examples;
    // the user password keeps its blanks, the other values are trimmed.
    void documentOfPlainValues()
    {
        CurrentShopInterface shop;
        // Every value has a blank on each side, so one document shows which are trimmed and which
        // are not.
        shop.partnerId = QStringLiteral(" 1234 ");
        shop.apiExtra = QStringLiteral(" pp ");
        shop.apiUser = QStringLiteral(" user ");
        shop.apiSecret = QStringLiteral(" up ");
        const AfterbuyRequest::Credentials c = AfterbuyRequest::credentialsOf(shop);
        // The call name %1 is the single part of the head that differs between the two documents.
        // The blanks between the elements are compared too, so a changed indent fails the test.
        const QString head = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><Request>  <AfterbuyGlobal>    <PartnerID>1234</PartnerID>"
            "    <PartnerPassword><![CDATA[pp]]></PartnerPassword>    <UserID><![CDATA[user]]></UserID>"
            "    <UserPassword><![CDATA[ up ]]></UserPassword>    <CallName>%1</CallName>    <DetailLevel>0</DetailLevel>"
            "    <ErrorLanguage>DE</ErrorLanguage>  </AfterbuyGlobal>");
        QCOMPARE(AfterbuyRequest::catalogsDocument(c),
                 head.arg(QStringLiteral("GetShopCatalogs")) + QStringLiteral("  <MaxCatalogs>200</MaxCatalogs> </Request>"));
        QCOMPARE(AfterbuyRequest::productsDocument(c, 3),
                 head.arg(QStringLiteral("GetShopProducts"))
                     + QStringLiteral("  <PaginationEnabled>1</PaginationEnabled>  <MaxShopItems>100</MaxShopItems>"
                                      "  <PageNumber>3</PageNumber></Request>"));
    }

    // Markup in any credential stays a value: the document is well-formed
    // and reads back the values as they were.
    void documentOfMarkup_data()
    {
        QTest::addColumn<QString>("value");
        // Written as it is, the CDATA end inside the value would close the section early, and the
        // rest of the value would be read as markup.
        QTest::newRow("CDATA end") << QStringLiteral("a]]>b");
        QTest::newRow("tag and ampersand") << QStringLiteral("<x>&amp;&");
        QTest::newRow("two CDATA ends") << QStringLiteral("]]>]]>");
    }

    void documentOfMarkup()
    {
        QFETCH(QString, value);
        // The same text stands in all four credentials, so each place has to protect its own
        // value, including PartnerID, which is written without CDATA for plain values.
        AfterbuyRequest::Credentials c{ value, value, value, value };
        QXmlStreamReader reader(AfterbuyRequest::productsDocument(c, 1));
        QStringList read;
        while (!reader.atEnd() && !reader.hasError()) {
            reader.readNext();
            const QString name = reader.name().toString();
            // Picks PartnerID, PartnerPassword, UserID and UserPassword in document order.
            // readElementText moves on to the end tag and raises an error if part of the value had
            // turned into a child element.
            if (reader.isStartElement() && (name == QLatin1String("PartnerID") || name.endsWith(QLatin1String("Password"))
                                            || name == QLatin1String("UserID")))
                read << reader.readElementText();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(read, (QStringList{ value, value, value, value }));
    }

    void errorText_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("success");
        // Descriptions are found at both depths and joined with a carriage return, not a line
        // feed.
        QTest::newRow("two errors") << QStringLiteral("<A><CallStatus>Error</CallStatus><ErrorLongDescription>Eins</ErrorLongDescription>"
                                                      "<E><ErrorLongDescription>Zwei</ErrorLongDescription></E></A>")
                                    << QStringLiteral("Eins\rZwei") << false;
        QTest::newRow("no description") << QStringLiteral("<A><CallStatus>Error</CallStatus></A>") << QString() << false;
        QTest::newRow("empty") << QString() << QString() << false;
        QTest::newRow("no XML") << QStringLiteral("Service Unavailable") << QString() << false;
        // The child element stops the collecting for good: "Vor" is kept, while "nach" and the
        // later description "X" are dropped.
        QTest::newRow("nested element ends the reading")
            << QStringLiteral("<A><ErrorLongDescription>Vor<b/>nach</ErrorLongDescription><ErrorLongDescription>X</ErrorLongDescription></A>")
            << QStringLiteral("Vor") << false;
        // Status and text are independent: a successful reply may still carry a description, so a
        // text alone does not mean failure.
        QTest::newRow("success with errors") << QStringLiteral("<A><CallStatus>Success</CallStatus><ErrorLongDescription>Hinweis</ErrorLongDescription></A>")
                                             << QStringLiteral("Hinweis") << true;
    }

    void errorText()
    {
        QFETCH(QString, reply);
        QTEST(AfterbuyReplies::afterbuyErrorText(reply), "text");
        QTEST(AfterbuyReplies::succeeded(reply), "success");
    }

    void catalogs()
    {
        bool complete = false;
        // CatalogID 9 lies outside a Catalog and starts no entry. The parent "x" is no number and
        // becomes 0. Of the names A and B the later one wins. Catalog 7 lacks its end tag when the
        // text stops, so it is not listed and the list counts as incomplete.
        const QList<AfterbuyCatalog> list = AfterbuyReplies::readCatalogs(
            QStringLiteral("<R><CatalogID>9</CatalogID><Catalogs><Catalog><CatalogID>5</CatalogID><Name>Möbel</Name>"
                           "<ParentID>x</ParentID></Catalog><Catalog><CatalogID>6</CatalogID><Name>A</Name><Name>B</Name>"
                           "<ParentID>5</ParentID></Catalog><Catalog><CatalogID>7</CatalogID>"),
            &complete);
        QVERIFY(!complete);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).id, QStringLiteral("5"));
        QCOMPARE(list.at(0).parentId, 0);
        QCOMPARE(list.at(1).name, QStringLiteral("B"));
        QCOMPARE(list.at(1).parentId, 5);
    }

    // The fields of a product and the rules of the record.
    void productRecord()
    {
        QString pictures;
        for (int i = 1; i <= 24; ++i)
            pictures += QStringLiteral("<ImageLargeURL>http://p.de/%1.jpg</ImageLargeURL>").arg(i);
        // The last argument names the element that supplies the stock: with AuctionQuantity the
        // result is 9, and the Quantity of 3 is passed over.
        const AfterbuyProductPage page = AfterbuyReplies::readProducts(
            product(QStringLiteral("<ProductID>77</ProductID><Name>Erster</Name><Name>Zweiter</Name>"
                                   "<ModDate>05.11.2026 14:03:09</ModDate><Quantity>3</Quantity><AuctionQuantity>9</AuctionQuantity>"
                                   "<SellingPrice>1.234,56</SellingPrice><DealerPrice>12,05</DealerPrice>"
                                   "<Catalogs><CatalogID>0</CatalogID><CatalogID>4</CatalogID><CrossCatalogID>4</CrossCatalogID>"
                                   "<CrossCatalogID>8</CrossCatalogID></Catalogs>"
                                   "<ImageLargeURL>http://x.channeladvisor.com/a.jpg</ImageLargeURL>"
                                   "<FreeValue3>HTTP://BILD.DE/A.PNG</FreeValue3><CustomLabel>http://seite.de/info</CustomLabel>"
                                   "<ProductPictures><ProductPicture><Url>http://p.de/u.jpg</Url><Childs><ProductPicture>"
                                   "<Url>http://p.de/c.jpg</Url></ProductPicture></Childs><Url>http://p.de/after.jpg</Url>"
                                   "</ProductPicture></ProductPictures><Url>http://p.de/outside.jpg</Url>")
                    + pictures),
            QStringLiteral("AuctionQuantity"));
        QVERIFY(page.complete);
        QCOMPARE(page.totalPages, -1);
        QCOMPARE(page.products.size(), 1);
        const AfterbuyProduct &p = page.products.first();
        QCOMPARE(p.productId, QStringLiteral("77"));
        // For a product the first Name counts; for a catalog it is the last.
        QCOMPARE(p.name, QStringLiteral("Erster"));
        QCOMPARE(p.modified, QStringLiteral("2026-11-05 14:03:09"));
        QCOMPARE(p.stock, QStringLiteral("9"));
        // The point separates thousands and the comma decimals: 1.234,56 is 1234.56 and rounds to
        // 1235.
        QCOMPARE(p.sellingPrice, QStringLiteral("1235"));
        QCOMPARE(p.dealerPrice, QStringLiteral("12"));
        // 0 is no catalog and is left out, and 4 is listed once although it comes as CatalogID and
        // as CrossCatalogID.
        QCOMPARE(p.catalogs, (QStringList{ "4", "8" }));
        // Four addresses precede the numbered ones, so pictures 1 to 16 fill the remaining places
        // and 17 to 24 are dropped.
        QCOMPARE(p.pictures.size(), 20);
        // FreeValue3 counts because it ends like a picture file, in capitals too; the page address
        // in CustomLabel does not. Within ProductPictures the nested Url and the one after it are
        // both taken, while the Url outside is not.
        QCOMPARE(p.pictures.mid(0, 5), (QStringList{ "HTTP://BILD.DE/A.PNG", "http://p.de/u.jpg", "http://p.de/c.jpg",
                                                     "http://p.de/after.jpg", "http://p.de/1.jpg" }));
    }

    void prices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("price");
        QTest::newRow("first decimal") << "12,50" << "13";
        QTest::newRow("second decimal only") << "12,05" << "12";
        QTest::newRow("thousands") << "1.234,56" << "1235";
        // From seven digits on, Qt's default format for a double turns to an exponent,
        // 1.23457e+06, which would be useless as a price.
        QTest::newRow("a million, fixed notation") << "1.234.567,80" << "1234568";
        QTest::newRow("empty") << "" << "0";
    }

    void prices()
    {
        QFETCH(QString, text);
        QTEST(AfterbuyReplies::roundedPrice(text), "price");
    }

    void priceSource()
    {
        AfterbuyProduct p;
        p.sellingPrice = QStringLiteral("20");
        p.dealerPrice = QStringLiteral("0");
        p.buyerPrice = QStringLiteral("15");
        // The second argument chooses the source: 0 gives the selling price, 1 falls back to it
        // here because the dealer price is 0, and 2 gives the buyer price.
        QCOMPARE(AfterbuyNewItem::priceOf(p, 0), QStringLiteral("20"));
        QCOMPARE(AfterbuyNewItem::priceOf(p, 1), QStringLiteral("20"));
        QCOMPARE(AfterbuyNewItem::priceOf(p, 2), QStringLiteral("15"));
        // An unknown selling price stays unknown where it decides.
        p.sellingPrice.clear();
        QCOMPARE(AfterbuyNewItem::priceOf(p, 0), QString());
        QCOMPARE(AfterbuyNewItem::priceOf(p, 1), QString());
        QCOMPARE(AfterbuyNewItem::priceOf(p, 2), QStringLiteral("15"));
    }

    void description()
    {
        AfterbuyProduct p;
        p.shortDescription = QStringLiteral("<b>kurz</b>");
        p.description = QStringLiteral("<p>Eins</p><p>Zwei</p>");
        // At -10 the short description comes back with its markup. At -9 the long one is used
        // without tags; simplified() folds the white space, so the kind of break between the
        // paragraphs stays open.
        QCOMPARE(AfterbuyNewItem::descriptionOf(p, -10), QStringLiteral("<b>kurz</b>"));
        QCOMPARE(AfterbuyNewItem::descriptionOf(p, -9).simplified(), QStringLiteral("Eins Zwei"));
    }

    // File names: uid, the ProductID and the address's hash, the extension
    // after the last dot; a ProductID or extension with other characters
    // cannot leave the picture folder.
    void pictureNames_data()
    {
        QTest::addColumn<QString>("productId");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("extension");
        QTest::newRow("query cut") << "77" << "http://p.de/a/b.PNG?x=1" << "png";
        // The last dot of this address belongs to the host and would give "de/bild" as extension;
        // without a dot in the path the name ends in jpg.
        QTest::newRow("dot in the host only") << "77" << "http://bilder.de/bild" << "jpg";
        QTest::newRow("path in the id") << "../../x" << "http://p.de/a.gif" << "gif";
    }

    void pictureNames()
    {
        QFETCH(QString, productId);
        QFETCH(QString, address);
        const QString name = AfterbuyNewItem::pictureName(QStringLiteral("u1"), productId, address);
        QVERIFY2(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1String("..")), qPrintable(name));
        QVERIFY(name.startsWith(QLatin1String("u1_")));
        // The hash covers the whole address with its query, so addresses that differ only behind
        // the question mark get different files.
        QVERIFY(name.contains(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Md5).toHex()));
        QFETCH(QString, extension);
        QVERIFY2(name.endsWith(QLatin1Char('.') + extension), qPrintable(name));
        if (productId == QLatin1String("77"))
            QVERIFY(name.startsWith(QLatin1String("u1_77_")));
    }

    // A page that breaks off keeps the products before the break.
    void brokenPage()
    {
        // The text stops inside the closing ProductID tag of the second product. Its value 2 has
        // been seen by then, but a product without its end tag is not kept.
        const AfterbuyProductPage page = AfterbuyReplies::readProducts(
            QStringLiteral("<A><Products><Product><ProductID>1</ProductID></Product><Product><ProductID>2</Produ"),
            QStringLiteral("Quantity"));
        QVERIFY(!page.complete);
        QCOMPARE(page.products.size(), 1);
        QCOMPARE(page.totalPages, -1);
    }
};

QTEST_MAIN(TstAfterbuyReplies)
#include "tst_afterbuyreplies.moc"
