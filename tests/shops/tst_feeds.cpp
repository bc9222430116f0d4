/*
 * Runs the feed exports of the shop worker from end to end: a test fills a fixture database with
 * ads, accounts and picture files, calls an export or a whole cycle, then compares the XML on
 * disk, the requests the fake servers recorded and the news entries. The fakes have to be
 * registered as service endpoints before an export starts, and the clock is pinned because
 * timestamps are part of the expected output. Feeds and pictures are stored on the fake server
 * under the MD5 of a feed name, so a test computes the same key to find them again.
 */
#include "FakeFeedServer.h"
#include "FakeWillhabenCategoryTree.h"
#include "ShopTestFixture.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "shops/feeds/DataFeedExport.h"
#include "shops/feeds/WillhabenFeedExport.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

// The data feeds and the willhaben feeds against the fake feed server and
// the fake willhaben category path service, alone and at the end of a cycle.
class TstFeeds : public QObject
{
    Q_OBJECT

    FakeFeedServer *feeds = nullptr;
    // Both fakes live for one test function or one data row: init() creates them and cleanup()
    // deletes them, so upload counters, stored feeds and scripted replies start afresh each time.
    FakeWillhabenCategoryTree *tree = nullptr;

    // Puts a picture where the export looks for the files named in an ad's image columns. The name
    // is appended without a separator, so adImagesPath() has to end with one. The QFile destructor
    // closes the file on return, so the bytes are on disk before an export reads them.
    static QString picture(ShopTestFixture &f, const QString &name, const QByteArray &bytes)
    {
        QFile file(f.db->adImagesPath() + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return name;
    }

    // A file that cannot be opened yields an empty array instead of an error, so a feed that was
    // never written shows up as a failed comparison in the calling test.
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Flattens the news of one infotype to "title: text" in the order they arrived, so one
    // comparison checks number, order and wording together.
    QStringList entries(const ShopTestFixture &f, const QString &kind) const
    {
        QStringList out;
        for (const NewsItem &n : f.news)
            if (n.infotype == kind)
                out << n.title + QStringLiteral(": ") + n.textinfo;
        return out;
    }

    // Asking for the id before the export is fine: the first call creates and stores it, and the
    // export then uses the same one. Several tests depend on this to prepare server pictures or
    // files under the right name.
    static QString dataFeedId(ShopTestFixture &f) { return DataFeedExport::installationId(*f.db); }

    // A willhaben marketplace-shop account with its contact data.
    static int shopAccount(ShopTestFixture &f, const QString &feedName)
    {
        // The feed name is what makes the account a feed account; the MD5 of that name becomes
        // both the file name and the key on the server.
        const int id = f.account(QStringLiteral("willhaben.at"), QStringLiteral("shop@example.at"),
                                 QStringLiteral("geheim"), QString(), feedName);
        // The values are picked for the conversions they go through: "Laden & Co" must survive as
        // CDATA, "1010 [Wien]" comes out as "1010 " and country "-141" as "Österreich" in
        // willhabenFeed().
        f.db->updateRecord({ { "myname", "Laden & Co" }, { "myphone", "0664" }, { "street", "Gasse 1" },
                             { "postalcode", "1010 [Wien]" }, { "country", "-141" }, { "footer", "" } },
                           QStringLiteral("accounts"), QStringLiteral("id=%1").arg(id));
        return id;
    }

    static int willhabenAd(ShopTestFixture &f, int account, const QVariantMap &columns, const QString &category,
                           const QString &attributes, int active = 1)
    {
        // An ad takes two rows: the item itself, and a platform row pointing to it through
        // ip_parentid that holds account, category and attributes. The item's id is returned,
        // since that is what the feed and f.value() work with.
        const int item = f.item(columns);
        f.db->insertRecord({ { "ip_parentid", item }, { "ip_platformtype", "willhaben.at" }, { "ip_account", account },
                             { "ip_active", active }, { "ip_catid", category }, { "ip_catattr", attributes } },
                           QStringLiteral("ip_items_platforms"));
        return item;
    }

    // The reader's complaint about the feed, empty when it is well-formed
    // XML; *attributes gets the elements below ATTRIBUTES as name=text.
    static QString readFeed(const QByteArray &file, QStringList *attributes = nullptr)
    {
        QXmlStreamReader reader(file);
        // Above zero while the reader is between the start and end tag of ATTRIBUTES; only there
        // are elements collected as name=text.
        int depthInAttributes = 0;
        // A syntax error also makes atEnd() true, so the loop ends on malformed input and the
        // error is picked up after it. readElementText() consumes the child's end tag as well, so
        // the end branch never sees the children that were collected.
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                if (depthInAttributes > 0 && attributes)
                    *attributes << reader.name().toString() + QLatin1Char('=') + reader.readElementText();
                else if (reader.name() == QLatin1String("ATTRIBUTES"))
                    ++depthInAttributes;
            } else if (reader.isEndElement() && reader.name() == QLatin1String("ATTRIBUTES")) {
                --depthInAttributes;
            }
        }
        return reader.hasError() ? reader.errorString() : QString();
    }

private slots:
    void init()
    {
        // QtTest calls init() before each test function and each data row. The endpoints are
        // redirected here, before a test builds its fixture, so the exports talk to the fakes.
        feeds = new FakeFeedServer(this);
        tree = new FakeWillhabenCategoryTree(this);
        ServiceEndpoints::instance().setUrl(QStringLiteral("feedserver"), feeds->address());
        ServiceEndpoints::instance().setUrl(QStringLiteral("willhabenweb"), tree->address());
        // The moment is given in UTC and converted to local time, so the expected
        // "2024-05-01T11:30:00Z" holds in whatever time zone the machine runs.
        Clock::setFixed(QDateTime(QDate(2024, 5, 1), QTime(11, 30), Qt::UTC).toLocalTime());
    }
    void cleanup()
    {
        // cleanup() also runs after a failed check, which returns from the test early. Whatever a
        // test changed process-wide therefore has to be undone here and not at the end of the
        // test.
        delete feeds;
        delete tree;
        // appDownStopsAtTheNextItem() raises this flag; left set, it would stop the exports of the
        // tests that follow.
        setAppDown(false);
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    void installationIdIsRandomAndKept()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        const QString id = dataFeedId(f);
        // The id is 32 lower-case hex digits. It has to stay the same between calls, because file
        // name and server key derive from it and a new id would move the feed to another address.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch());
        QCOMPARE(dataFeedId(f), id);
        QCOMPARE(f.db->getOption(QStringLiteral("feedinstallationid")), id);
        // A second fixture has its own database, so an id that came out equal would not be random
        // per installation.
        ShopTestFixture other;
        QVERIFY(dataFeedId(other) != id);
    }

    // The whole feed of one folder, its pictures and its upload.
    void dataFeed()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        const QByteArray plus("\xfb\xff\xfe\xfb", 4); // base64 "+//++w==": "+" and "/" in the form
        picture(f, QStringLiteral("a.jpg"), plus);
        picture(f, QStringLiteral("b.jpg"), "BBB");
        const QString id = dataFeedId(f);
        const QString key = md5Hex(id);
        // b.jpg is already on the server under key, underscore and file name, so its check
        // succeeds and a.jpg is left as the one picture to upload.
        feeds->pictures.insert(key + QStringLiteral("_b.jpg"), "BBB");
        // One ad gathers the edge cases: an empty sku makes the item id the ID, "]]>" has to be
        // split over two CDATA sections, the line break becomes <br/>, and the postal code ends
        // before the bracket. fehlt.jpg does not exist and is dropped. image13 adds no entry
        // either, although repeated pictures are not filtered, as
        // sharedPictureCheckedOncePerFeed() shows.
        const int first = f.item({ { "title", "Sofa <rot>" }, { "folder", -9 }, { "sku", "" }, { "price", 120 },
                                   { "pricetype", 1 }, { "desc", "Zeile 1\r\nZeile 2 ]]> Ende" },
                                   { "postalcode", "12345 [Berlin]" }, { "externalid", "s_1" }, { "image", "a.jpg" },
                                   { "image2", "fehlt.jpg" }, { "image3", "b.jpg" }, { "image13", "b.jpg" },
                                   { "free_01", "F1" } });
        // Shares externalid "s_1" with the ad before it, so it is left out as a duplicate.
        f.item({ { "title", "Doppelt" }, { "folder", -9 }, { "externalid", "s_1" } });
        // With a sku, that becomes the ID instead of the item id. The picture name leads out of
        // the image folder and must not cause a check on the server, and the preset
        // external_change has to survive the export.
        f.item({ { "title", "Tisch" }, { "folder", -9 }, { "sku", "T-1" }, { "external_change", "2020-01-01" },
                   { "image", "../b.jpg" } });
        // Folder 5 is not exported here: with no folder list set, the feed covers folder -9.
        f.item({ { "title", "Anderswo" }, { "folder", 5 } });
        QList<int> positions;
        // Records the position of each status report, to be compared after the run.
        connect(&f.worker, &Shopware::getStatus, this, [&](const QString &, int, int at) { positions << at; });

        f.worker.exportDataFeeds(*f.db);

        const QString base = feeds->address() + QStringLiteral("feedcloud/images/") + key;
        // The expected text stops inside the second item. The end of the file, the item count and
        // the XML reader cover the rest below.
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<FEED>\n"
            "\t<ITEM>\n\t\t<ID><![CDATA[" + QByteArray::number(first) + "]]></ID>\n"
            "\t\t<TITLE><![CDATA[Sofa <rot>]]></TITLE>\n\t\t<CATEGORY><![CDATA[]]></CATEGORY>\n"
            "\t\t<CATEGORYID><![CDATA[]]></CATEGORYID>\n"
            "\t\t<DESCRIPTION><![CDATA[Zeile 1<br/>Zeile 2 ]]]]><![CDATA[> Ende]]></DESCRIPTION>\n"
            "\t\t<PRICE><![CDATA[120]]></PRICE>\n\t\t<PRICETYPE><![CDATA[1]]></PRICETYPE>\n"
            "\t\t<REFERENCE><![CDATA[]]></REFERENCE>\n\t\t<FREE01><![CDATA[F1]]></FREE01>\n"
            "\t\t<FREE02><![CDATA[]]></FREE02>\n\t\t<FREE03><![CDATA[]]></FREE03>\n"
            "\t\t<FREE04><![CDATA[]]></FREE04>\n\t\t<FREE05><![CDATA[]]></FREE05>\n"
            "\t\t<PICTURES>\n"
            "\t\t\t<PICTURE>\n\t\t\t\t<PICTUREURL>" + base.toUtf8() + "_a.jpg</PICTUREURL>\n\t\t\t</PICTURE>\n"
            "\t\t\t<PICTURE>\n\t\t\t\t<PICTUREURL>" + base.toUtf8() + "_b.jpg</PICTUREURL>\n\t\t\t</PICTURE>\n"
            "\t\t</PICTURES>\n"
            "\t\t<CONTACTNAME><![CDATA[]]></CONTACTNAME>\n\t\t<CONTACTPHONE1><![CDATA[]]></CONTACTPHONE1>\n"
            "\t\t<CONTACTSTREET><![CDATA[]]></CONTACTSTREET>\n\t\t<CONTACTZIP><![CDATA[12345 ]]></CONTACTZIP>\n"
            "\t</ITEM>\n"
            "\t<ITEM>\n\t\t<ID><![CDATA[T-1]]></ID>\n";
        // The file on disk starts with a three-byte UTF-8 byte order mark that the upload does not
        // carry, hence mid(3) wherever the two are compared.
        const QByteArray file = fileBytes(f.db->dataPath() + id + QStringLiteral(".xml"));
        QVERIFY(file.startsWith("\xEF\xBB\xBF"));
        QVERIFY2(file.mid(3).startsWith(expected), file.constData());
        QVERIFY(file.endsWith("\t</ITEM>\n</FEED>"));
        QCOMPARE(readFeed(file), QString());
        QCOMPARE(file.count("<ITEM>"), 2);
        QCOMPARE(feeds->feeds.value(key), file.mid(3));
        // Only the missing picture was uploaded, "+" travelling raw.
        QCOMPARE(feeds->pictureUploads, 1);
        // Comparing the decoded bytes proves that "+" was not turned into a blank on the way; the
        // request body below shows that "=" is escaped while "+" and "/" are not.
        QCOMPARE(feeds->pictures.value(key + QStringLiteral("_a.jpg")), plus);
        QVERIFY(feeds->pictureBodies.first().startsWith("image=+//++w%3D%3D&filename=" + key.toUtf8() + "_a.jpg"));
        QVERIFY(!feeds->feedBodies.first().contains("%2B"));
        // Two checks, for a.jpg and b.jpg. The missing file and the name with a path never reach
        // the server.
        QCOMPARE(feeds->checks, 2);
        // The run reports 0 at its start, 1 and 2 for the two exported ads and 0 at the end; the
        // duplicate and the ad in the other folder take no step.
        QCOMPARE(positions, (QList<int>{ 0, 1, 2, 0 }));
        QCOMPARE(entries(f, QStringLiteral("info")),
                 QStringList{ "Datenfeed: Ein neuer Datenfeed wurde erstellt und steht online zum Abruf bereit" });
        // The ad without a date is stamped with the fixed clock, while the one that already had a
        // date keeps it.
        QCOMPARE(f.value(first, "external_change"), QStringLiteral("2024-05-01T11:30:00Z"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT external_change FROM items WHERE sku='T-1'")),
                 QStringLiteral("2020-01-01"));

        // The next run finds every picture on the server: checks only.
        f.worker.exportDataFeeds(*f.db);
        QCOMPARE(feeds->pictureUploads, 1);
        QCOMPARE(feeds->checks, 4);
        QCOMPARE(f.value(first, "external_change"), QStringLiteral("2024-05-01T11:30:00Z"));
    }

    // A picture several ads share is checked once per feed and run; a
    // second feed checks (and uploads) it under its own key.
    void sharedPictureCheckedOncePerFeed()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        picture(f, QStringLiteral("s.jpg"), "SSS");
        // Two folders give two feeds, each with its folder number as suffix and so with its own
        // key on the server.
        f.db->setOption(QStringLiteral("createfeed_folder"), QStringLiteral("-9,12"));
        for (int folder : { -9, -9, -9, 12 })
            f.item({ { "folder", folder }, { "image", "s.jpg" }, { "image2", "s.jpg" } });
        f.worker.exportDataFeeds(*f.db);
        // Three ads in -9 and one in 12 name the picture twice each, eight mentions in all, but
        // there is one check and one upload per feed.
        QCOMPARE(feeds->checks, 2);
        QCOMPARE(feeds->pictureUploads, 2);
        const QByteArray file = fileBytes(f.db->dataPath() + dataFeedId(f) + QStringLiteral("_-9.xml"));
        // Three ads with two picture columns each: saving requests must not remove entries from
        // the feed, even where an ad names the same picture twice.
        QCOMPARE(file.count("<PICTUREURL>"), 6);
    }

    // Feed names and files by the folder list.
    void folderList_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("suffixes");
        // A null QString means the option is never written, which is not the same as an empty
        // list; the result is one feed without a suffix.
        QTest::newRow("not set") << QString() << QStringList{ "" };
        QTest::newRow("two folders") << "-9,12" << QStringList{ "_-9", "_12" };
        // The comma alone decides on the suffix: "-9," names a single folder, yet its file ends in
        // "_-9".
        QTest::newRow("trailing comma") << "-9," << QStringList{ "_-9" };
        // Without a comma the value is taken as one folder, and since "12;x" is not a number no
        // feed is made at all.
        QTest::newRow("no number") << "12;x" << QStringList();
        // An entry that is not a number is skipped while the rest of the list still counts.
        // Suffixes become part of a file name, so a path must not get through.
        QTest::newRow("path in list") << "-9,../../x" << QStringList{ "_-9" };
    }
    void folderList()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, suffixes);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        if (!option.isNull())
            f.db->setOption(QStringLiteral("createfeed_folder"), option);
        f.item({ { "folder", -9 } });
        f.item({ { "folder", 12 } });
        f.worker.exportDataFeeds(*f.db);
        const QString id = dataFeedId(f);
        QStringList keys;
        for (const QString &suffix : suffixes) {
            keys << md5Hex(id + suffix);
            QVERIFY(QFile::exists(f.db->dataPath() + id + suffix + QStringLiteral(".xml")));
        }
        // Both lists are sorted because only the set of keys matters. Comparing whole lists also
        // catches a feed that should not have been uploaded.
        QStringList stored = feeds->feeds.keys();
        stored.sort();
        keys.sort();
        QCOMPARE(stored, keys);
        // Counts the files too, so a surplus feed that was written but not uploaded would be
        // noticed.
        QCOMPARE(QDir(f.db->dataPath()).entryList({ "*.xml" }).size(), suffixes.size());
    }

    // Failures of the exchange: what is left out and which entry follows.
    void failures_data()
    {
        QTest::addColumn<int>("checkStatus");
        QTest::addColumn<QByteArray>("uploadReply");
        QTest::addColumn<int>("feedStatus");
        QTest::addColumn<QByteArray>("feedReply");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QString>("entry");
        const QString online = QStringLiteral("info Ein neuer Datenfeed wurde erstellt und steht online zum Abruf bereit");
        const QByteArray none;
        // If a picture's check or upload fails, that picture is missing from the feed, but the
        // feed itself still goes online and is reported as a success.
        QTest::newRow("check fails") << 500 << none << 200 << none << 0 << online;
        // An upload counts by its reply text and not by the status alone: here the status is 200,
        // but a trailing line end or capitals are enough to leave the picture out.
        QTest::newRow("upload answers done with line end") << 200 << QByteArray("done\n") << 200 << none << 0 << online;
        QTest::newRow("upload answers DONE") << 200 << QByteArray("DONE") << 200 << none << 0 << online;
        // From here on the picture succeeds and the feed upload fails. The file is written before
        // the upload, so it still holds its one picture.
        QTest::newRow("feed refused")
            << 200 << none << 500 << none << 1
            << "xfail Der Datenfeed konnte nicht hochgeladen werden: Der Feed-Server hat den Feed abgelehnt (HTTP 500).";
        // A redirect is not followed to a success; it is reported as a refusal with its status.
        QTest::newRow("feed answered 302")
            << 200 << none << 302 << none << 1
            << "xfail Der Datenfeed konnte nicht hochgeladen werden: Der Feed-Server hat den Feed abgelehnt (HTTP 302).";
        // One byte over the limit: even with status 200, a reply that is too large makes the
        // upload fail, with the text that names the host.
        QTest::newRow("feed answer past the reply limit")
            << 200 << none << 200 << QByteArray(int(kMaxReplyBytes) + 1, ' ') << 1
            << "xfail Der Datenfeed konnte nicht hochgeladen werden: "
                   + ReplyBody::tooLargeText(QStringLiteral("127.0.0.1"));
    }
    void failures()
    {
        QFETCH(int, checkStatus);
        QFETCH(QByteArray, uploadReply);
        QFETCH(int, feedStatus);
        QFETCH(QByteArray, feedReply);
        QFETCH(int, pictures);
        QFETCH(QString, entry);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        picture(f, QStringLiteral("a.jpg"), "AAA");
        f.item({ { "folder", -9 }, { "image", "a.jpg" } });
        // The server is given a pointer to this local, so the export has to finish within this
        // function. Rows with status 200 leave the pointer unset and use the fake's own check
        // logic.
        FakeHttpServer::Reply check;
        check.status = checkStatus;
        check.body = "FALSE";
        if (checkStatus != 200)
            feeds->checkReply = &check;
        feeds->uploadReply = uploadReply;
        feeds->feedStatus = feedStatus;
        feeds->feedReply = feedReply;
        f.worker.exportDataFeeds(*f.db);
        const QByteArray file = fileBytes(f.db->dataPath() + dataFeedId(f) + QStringLiteral(".xml"));
        QCOMPARE(file.count("<PICTURE>"), pictures);
        // One upload attempt and one news entry in each row: a failed feed is not retried within
        // the run, and a failed picture gets no entry of its own.
        QCOMPARE(feeds->feedUploads, 1);
        QCOMPARE(f.news.size(), 1);
        QCOMPARE(f.news.first().infotype + QLatin1Char(' ') + f.news.first().textinfo, entry);
        QCOMPARE(f.news.first().title, QStringLiteral("Datenfeed"));
    }

    // The upload depends on the file: if it cannot be written, nothing is sent and a single xfail
    // entry names the file.
    void unwritableFileUploadsNothing()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        f.item({ { "folder", -9 } });
        // A folder where the feed file should go: it can be neither opened nor replaced.
        QVERIFY(QDir().mkpath(f.db->dataPath() + dataFeedId(f) + QStringLiteral(".xml/x")));
        f.worker.exportDataFeeds(*f.db);
        QCOMPARE(feeds->feedUploads, 0);
        QCOMPARE(f.news.size(), 1);
        QCOMPARE(f.news.first().infotype, QStringLiteral("xfail"));
        QVERIFY(f.news.first().textinfo.startsWith(QStringLiteral("Die Feed-Datei ")));
    }

    // An interrupted run has to leave no trace: no upload, no entry, no stamped ad, and the
    // previous feed still complete on disk. Writing straight into the old file would break the
    // last point.
    void appDownStopsAtTheNextItem()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        for (int i = 0; i < 3; ++i)
            f.item({ { "folder", -9 } });
        const QString path = f.db->dataPath() + dataFeedId(f) + QStringLiteral(".xml");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("letzter Feed");
        old.close();
        // The flag is raised from within the export, at the report for the first ad, so the stop
        // comes in mid-run with ads still to go.
        connect(&f.worker, &Shopware::getStatus, this, [](const QString &, int, int at) {
            if (at == 1)
                setAppDown(true);
        });
        f.worker.exportDataFeeds(*f.db);
        QCOMPARE(feeds->feedUploads, 0);
        QVERIFY(f.news.isEmpty());
        QCOMPARE(fileBytes(path), QByteArray("letzter Feed"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE external_change<>''")),
                 QStringLiteral("0"));
    }

    // One willhaben feed: which ads, in which order, in which form.
    void willhabenFeed()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        // The category names come from this file in the data folder; category 31 turns into the
        // CATEGORYTEXT1 "Sofas".
        QFile categories(f.db->dataPath() + QStringLiteral("willhaben.json"));
        QVERIFY(categories.open(QIODevice::WriteOnly));
        categories.write("{\"category\": {\"value\": [{\"id\": \"31\", \"localized-name\": {\"value\": \"Sofas\"}, "
                         "\"category\": []}]}}");
        categories.close();
        // The path service supplies the readable labels: the ad stores "Zustand=22", and the value
        // with treeId 22 puts "Gebraucht" into CONDITION.
        tree->setPath(QStringLiteral("31"),
                      R"([{"treeId": 31, "treeAttributes": [{"name": "Zustand", "possibleValues": [
                          {"treeId": 22, "code": "used", "label": "Gebraucht"}]}]}])");
        picture(f, QStringLiteral("p.jpg"), "PPP");
        const int account = shopAccount(f, QStringLiteral("mein-shop"));
        const QString key = md5Hex(QStringLiteral("mein-shop"));
        // This shop ad is the first of the two expected items. Its sku "A&1" shows both kinds of
        // escaping: "A&amp;1" as plain text in ID and unchanged inside the CDATA of REFERENCE.
        const int user = willhabenAd(f, account,
                                     { { "title", "Sofa" }, { "folder", 7 }, { "externalid", "s_1" }, { "quantity", 2 },
                                       { "sku", "A&1" }, { "price", 90 }, { "desc", "Gut" }, { "image", "p.jpg" },
                                       { "shopurl", "https://laden.example/sofa" } },
                                     QStringLiteral("31"), QStringLiteral("Zustand=22|2537=1"));
        // The ads up to "Ohne Kategorie" must each be left out for a different reason: externalid
        // already used, folder -8, a shop ad with quantity 0, an inactive platform row, and no
        // category.
        willhabenAd(f, account, { { "title", "Sofa aktiv" }, { "folder", -9 }, { "externalid", "s_1" }, { "quantity", 2 } },
                    QStringLiteral("31"), QString());
        willhabenAd(f, account, { { "title", "Beendet" }, { "folder", -8 } }, QStringLiteral("31"), QString());
        willhabenAd(f, account, { { "title", "Ausverkauft" }, { "folder", -9 }, { "externalid", "s_2" }, { "quantity", 0 } },
                    QStringLiteral("31"), QString());
        willhabenAd(f, account, { { "title", "Aus" }, { "folder", -9 } }, QStringLiteral("31"), QString(), 0);
        willhabenAd(f, account, { { "title", "Ohne Kategorie" }, { "folder", -9 } }, QString(), QString());
        // No externalid and no quantity, yet it is exported, so the stock rule does not reach an
        // ad like this. Its ID is the item id, and its notes fill XYZFELD, which is an empty
        // element for the first ad.
        const int own = willhabenAd(f, account, { { "title", "Eigene" }, { "folder", -9 }, { "notes", "n" } },
                                    QStringLiteral("31"), QString());

        f.worker.exportWillhabenFeeds(*f.db);

        const QByteArray file = fileBytes(f.db->dataPath() + key + QStringLiteral(".xml"));
        const QByteArray first =
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<SHOP>\n"
            "\t<ITEM>\n\t\t<ID>A&amp;1</ID>\n\t\t<TITLE><![CDATA[Sofa]]></TITLE>\n"
            "\t\t<CATEGORYTEXT1><![CDATA[Sofas]]></CATEGORYTEXT1>\n\t\t<DESCRIPTION><![CDATA[Gut]]></DESCRIPTION>\n"
            "\t\t<PRICE><![CDATA[90]]></PRICE>\n\t\t<SHOPLINK><![CDATA[https://laden.example/sofa]]></SHOPLINK>\n"
            "\t\t<SHOPLINKCAPTION><![CDATA[Hier geht es zur Anzeige im Shop]]></SHOPLINKCAPTION>\n"
            "\t\t<REFERENCE><![CDATA[A&1]]></REFERENCE>\n"
            "\t\t<PICTURES>\n\t\t\t<PICTURE>\n\t\t\t\t<PICTUREURL>" + feeds->address().toUtf8() + "feedcloud/images/"
            + key.toUtf8() + "_p.jpg</PICTUREURL>\n\t\t\t</PICTURE>\n\t\t</PICTURES>\n"
            "\t\t<DELIVERY>Versand</DELIVERY>\n\t\t<CONDITION>Gebraucht</CONDITION>\n"
            "\t\t<ATTRIBUTES>\r\n\t\t</ATTRIBUTES>\n"
            "\t\t<CONTACTNAME><![CDATA[Laden & Co]]></CONTACTNAME>\n"
            "\t\t<CONTACTEMAIL><![CDATA[shop@example.at]]></CONTACTEMAIL>\n"
            "\t\t<CONTACTPHONE1><![CDATA[0664]]></CONTACTPHONE1>\n\t\t<CONTACTSTREET><![CDATA[Gasse 1]]></CONTACTSTREET>\n"
            "\t\t<CONTACTZIP><![CDATA[1010 ]]></CONTACTZIP>\n\t\t<CONTACTCOUNTRY><![CDATA[Österreich]]></CONTACTCOUNTRY>\n"
            "\t\t<ADMIN>\n\t\t\t<PUBLISHALSOONMARKETPLACE>YES</PUBLISHALSOONMARKETPLACE>\n"
            "\t\t\t<CHANGETIMESTAMPDATE><![CDATA[2024-05-01T11:30:00Z]]></CHANGETIMESTAMPDATE>\n"
            "\t\t\t<CHANGETIMESTAMPPICTURES><![CDATA[2024-05-01T11:30:00Z]]></CHANGETIMESTAMPPICTURES>\n"
            "\t\t</ADMIN>\n\t\t<XYZFELD/>\n\t</ITEM>\n\t<ITEM>\n\t\t<ID>" + QByteArray::number(own) + "</ID>\n";
        QVERIFY2(file.startsWith(first), file.constData());
        QVERIFY(file.endsWith("\t\t<XYZFELD><![CDATA[n]]></XYZFELD>\n\t</ITEM>\n</SHOP>"));
        QCOMPARE(readFeed(file), QString());
        QCOMPARE(file.count("<ITEM>"), 2);
        QCOMPARE(feeds->feeds.value(key), file.mid(3));
        // Both exported ads use category 31, but its path is fetched once.
        QCOMPARE(tree->requests(QStringLiteral("31")), 1);
        QCOMPARE(f.value(user, "external_change"), QStringLiteral("2024-05-01T11:30:00Z"));
        QCOMPARE(entries(f, QStringLiteral("info")),
                 QStringList{ "Datenfeed willhaben: Ein neuer Datenfeed wurde erstellt und steht online zum Abruf bereit" });
    }

    // Every attribute of an ad becomes an element with a valid XML name, or
    // none: one bad name would make the whole account's feed unreadable.
    void willhabenAttributeElementNames_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QStringList>("elements");
        QTest::newRow("blanks") << "Art des Angebots=Verkauf" << QStringList{ "ART_DES_ANGEBOTS=Verkauf" };
        // Letters are upper-cased, "ö" becomes OE and "ß" SS, a blank becomes an underscore and
        // brackets vanish: "Größe (cm)" ends as GROESSE_CM.
        QTest::newRow("umlaut and brackets") << "Größe (cm)=80" << QStringList{ "GROESSE_CM=80" };
        QTest::newRow("plain") << "Marke=Ikea" << QStringList{ "MARKE=Ikea" };
        // XML names must not start with a digit or a hyphen. Such an attribute is dropped on its
        // own, and the ones after it are still written.
        QTest::newRow("leading digit") << "2 Sitzer=ja|Farbe=rot" << QStringList{ "FARBE=rot" };
        QTest::newRow("leading hyphen") << "-Rabatt=5" << QStringList();
        QTest::newRow("nothing left") << "(?)=x" << QStringList();
    }

    // Checks the names by parsing the feed, not by comparing text: a single invalid name would
    // make readFeed() return an error.
    void willhabenAttributeElementNames()
    {
        QFETCH(QString, attributes);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        // Names from the service can be unusable as well. The "5=1" appended to each row matches
        // the value with treeId 5, whose attribute has a blank in both name and code; it must add
        // no element and not break the file.
        tree->setPath(QStringLiteral("31"), R"([{"treeId": 31, "treeAttributes": [
                          {"name": "x y", "code": "bad code", "possibleValues": [{"treeId": 5, "code": "v"}]}]}])");
        const int account = shopAccount(f, QStringLiteral("namen"));
        willhabenAd(f, account, { { "title", "Sofa" }, { "folder", -9 } }, QStringLiteral("31"),
                    attributes + QStringLiteral("|5=1"));
        f.worker.exportWillhabenFeeds(*f.db);
        const QByteArray file = fileBytes(f.db->dataPath() + md5Hex(QStringLiteral("namen")) + QStringLiteral(".xml"));
        // Makes sure the ad was exported at all; otherwise the rows that expect no elements would
        // pass on an empty feed.
        QVERIFY(file.contains("<ITEM>"));
        QStringList found;
        QCOMPARE(readFeed(file, &found), QString());
        QTEST(found, "elements");
        QCOMPARE(feeds->feeds.value(md5Hex(QStringLiteral("namen"))), file.mid(3));
    }

    // Where the category comes from: the first linked shop folder with a
    // preset, else the ad's folder, else the platform row.
    void willhabenCategoryPrecedence()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        const int account = shopAccount(f, QStringLiteral("feed"));
        // Creates a shop folder with a category preset and returns its row id, which ads use as
        // their folder. The externalid is what itemstofolders links to.
        auto folder = [&](const QString &ext, const QString &cat, const QString &text) {
            return f.db->insertRecord({ { "foldername", ext }, { "externalid", ext }, { "cat_willhaben", cat },
                                        { "cat_text_willhaben", text }, { "attr_willhaben", "" } },
                                      QStringLiteral("folders"));
        };
        // Linked first but without a category, so it has to be passed over even though it has a
        // text.
        folder(QStringLiteral("u_1"), QString(), QStringLiteral("leer"));
        folder(QStringLiteral("u_2"), QStringLiteral("50"), QStringLiteral("Zweiter"));
        folder(QStringLiteral("u_3"), QStringLiteral("60"), QStringLiteral("Dritter"));
        const int own = folder(QStringLiteral("u_own"), QStringLiteral("70"), QStringLiteral("Eigener"));
        for (const char *link : { "u_1", "u_2", "u_3" })
            f.db->insertRecord({ { "item_id", "s_9" }, { "folder_id", link } }, QStringLiteral("itemstofolders"));
        // Three ads, one per source. The first is linked to u_1, u_2 and u_3 and also lies in the
        // own folder: u_2 wins with 50. The second has no links and takes 70 from its folder. The
        // third has neither and falls back to 31 from the platform row.
        willhabenAd(f, account, { { "folder", own }, { "externalid", "s_9" }, { "quantity", 1 } }, "31", QString());
        willhabenAd(f, account, { { "folder", own } }, "31", QString());
        willhabenAd(f, account, { { "folder", -9 } }, "31", QString());
        f.worker.exportWillhabenFeeds(*f.db);
        const QByteArray file = fileBytes(f.db->dataPath() + md5Hex(QStringLiteral("feed")) + QStringLiteral(".xml"));
        QStringList texts;
        for (const QByteArray &line : file.split('\n'))
            if (line.contains("CATEGORYTEXT1"))
                texts << QString::fromUtf8(line.trimmed());
        // The last text is empty because the number comes from the platform row and this test
        // writes no willhaben.json to name it.
        QCOMPARE(texts, (QStringList{ "<CATEGORYTEXT1><![CDATA[Zweiter]]></CATEGORYTEXT1>",
                                      "<CATEGORYTEXT1><![CDATA[Eigener]]></CATEGORYTEXT1>",
                                      "<CATEGORYTEXT1><![CDATA[]]></CATEGORYTEXT1>" }));
        // One path request per category and feed: 50, 70 and 31.
        QCOMPARE(tree->requestCount(), 3);
    }

    // Of four accounts just one gets a feed. No ads, an inactive account or a missing feed name
    // each mean that nothing is uploaded, and the single news entry shows that those accounts are
    // skipped silently.
    void willhabenAccountsWithoutFeed()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        const int noAds = shopAccount(f, QStringLiteral("leer"));
        Q_UNUSED(noAds)
        const int inactive = shopAccount(f, QStringLiteral("aus"));
        f.db->execSql(QStringLiteral("UPDATE accounts SET active=0 WHERE id=%1").arg(inactive));
        willhabenAd(f, inactive, { { "folder", -9 } }, "31", QString());
        const int plain = f.account(QStringLiteral("willhaben.at"), QStringLiteral("p"), QStringLiteral("x"));
        willhabenAd(f, plain, { { "folder", -9 } }, "31", QString());
        // Ads without any category still give a feed (with no ITEM).
        const int uncategorised = shopAccount(f, QStringLiteral("ohne"));
        willhabenAd(f, uncategorised, { { "folder", -9 } }, QString(), QString());
        f.worker.exportWillhabenFeeds(*f.db);
        QCOMPARE(feeds->feeds.keys(), QStringList{ md5Hex(QStringLiteral("ohne")) });
        // begin() can be used here because the comparison above leaves the test unless exactly one
        // feed was stored.
        QVERIFY(!feeds->feeds.begin().value().contains("<ITEM>"));
        QCOMPARE(f.news.size(), 1);
    }

    // A cycle ends with its feeds: willhaben always, data feeds on request.
    void cycleEndsWithFeeds()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        const int account = shopAccount(f, QStringLiteral("zyklus"));
        willhabenAd(f, account, { { "folder", -9 } }, "31", QString());
        // The option createfeed is not set yet, so the first cycle uploads the willhaben feed
        // alone.
        f.worker.runCycle(*f.db);
        QCOMPARE(feeds->feeds.keys(), QStringList{ md5Hex(QStringLiteral("zyklus")) });
        f.db->setOption(QStringLiteral("createfeed"), QStringLiteral("1"));
        f.worker.runCycle(*f.db);
        // One upload from the first cycle and two from the second, which adds the data feed to the
        // willhaben one.
        QCOMPARE(feeds->feedUploads, 3);
        QVERIFY(feeds->feeds.contains(md5Hex(dataFeedId(f))));
        // Each cycle switches the sync state on and off once, and the feeds add no further
        // changes.
        QCOMPARE(f.syncStates, (QList<bool>{ true, false, true, false }));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it;
// without it the test slots would not be found and linking would fail.
QTEST_MAIN(TstFeeds)
#include "tst_feeds.moc"
