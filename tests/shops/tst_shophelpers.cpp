/*
 * Runs the helpers shared by the shop importers against local fakes: in-process HTTP servers, a
 * temporary folder and a fixture database. Most tests come as pairs, where a _data slot fills a
 * table and the slot of the same name runs once per row, fetching inputs with QFETCH and checking
 * results with QTEST against the column named. Two pieces of state outlive a single test, the
 * ServiceEndpoints singleton and the Qt message handler. The first is reloaded after each test and
 * the second is put back inside the test that swaps it.
 */
#include "FakePagedJson.h"
#include "JpegFixture.h"
#include "ShopTestFixture.h"

#include "common/ServiceEndpoints.h"
#include "db/AdHold.h"
#include "shops/ShopOutbox.h"
#include "shops/ShopPaging.h"
#include "shops/ShopPicture.h"
#include "shops/ShopPrice.h"
#include "common/PriceHelpers.h"
#include "shops/ShopRequest.h"
#include "shops/setup/ShopSetupSupport.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

using Counts = QList<QPair<int, int>>;

namespace {

// Lives at namespace scope because a Qt message handler is a plain function pointer and cannot
// carry captured state. The test that reads it must clear it first.
QStringList g_log;

// Collects the text without passing it on, so messages logged while this handler is installed do
// not reach the test output.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

// Ids run from 1 to count, so each item is distinct and two full pages never have the same body. A
// count of 0 gives an empty array, which the shop without items needs.
QJsonArray numbered(int count)
{
    QJsonArray items;
    for (int i = 1; i <= count; ++i)
        items.append(QJsonObject { { QStringLiteral("id"), i } });
    return items;
}

// Builds a real, decodable image in memory, so the download tests need no file on disk. The second
// argument is empty because these tests have no use for EXIF data.
QByteArray picture()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    return jpegWithExif(image, QByteArray());
}

} // namespace

// What every shop importer shares: the paging rules and the request
// time-out against the paged-JSON fake, the outbox for changed online
// items, and the names and downloads of shop pictures.
class TstShopHelpers : public QObject
{
    Q_OBJECT

private slots:
    // How every setup dialog reads a failed connection test. The dialog
    // tests meet each case against a fake; a host name that does not
    // resolve needs a name server, so its row stands here.
    void setupTestFaults_data()
    {
        // Enum values travel through the table as int, which needs no metatype registration. The
        // expected fault is cast the same way before the comparison.
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("shopContent");
        QTest::addColumn<int>("fault");
        const int address = int(ShopSetup::TestFault::Address);
        const int credentials = int(ShopSetup::TestFault::Credentials);
        const int other = int(ShopSetup::TestFault::Other);
        // Status 0 stands for a connection that ended before any HTTP status arrived, so the
        // network error alone has to decide the row.
        QTest::newRow("name does not resolve") << int(QNetworkReply::HostNotFoundError) << 0 << false << address;
        QTest::newRow("connection refused") << int(QNetworkReply::ConnectionRefusedError) << 0 << false << address;
        QTest::newRow("time-out") << int(QNetworkReply::OperationCanceledError) << 0 << false << other;
        // A 200 status does not outweigh a network error. This row and the cut-off one expect
        // Other, while a clean 200 without shop content expects Address, so the error must be
        // considered before the status is taken as an answer.
        QTest::newRow("time-out after a 200") << int(QNetworkReply::OperationCanceledError) << 200 << false << other;
        QTest::newRow("200, cut off") << int(QNetworkReply::RemoteHostClosedError) << 200 << false << other;
        QTest::newRow("TLS refused") << int(QNetworkReply::SslHandshakeFailedError) << 0 << false << other;
        QTest::newRow("401") << int(QNetworkReply::AuthenticationRequiredError) << 401 << false << credentials;
        QTest::newRow("403") << int(QNetworkReply::ContentAccessDenied) << 403 << false << credentials;
        QTest::newRow("404") << int(QNetworkReply::ContentNotFoundError) << 404 << false << address;
        // This row and the next have the same error and status; shopContent alone moves the result
        // from Address to Other. A page that is not the shop's points to a wrong address, whereas
        // a refusal in the shop's own format shows that the address was right.
        QTest::newRow("200, no shop's") << int(QNetworkReply::NoError) << 200 << false << address;
        QTest::newRow("200, the shop's refusal") << int(QNetworkReply::NoError) << 200 << true << other;
        QTest::newRow("500") << int(QNetworkReply::InternalServerError) << 500 << false << other;
    }

    void setupTestFaults()
    {
        QFETCH(int, error);
        QFETCH(int, status);
        QFETCH(bool, shopContent);
        QTEST(int(ShopSetup::testFault(error, status, shopContent)), "fault");
    }

    // Whole prices and price texts keep every unit where the six-digit form
    // would take an exponent.
    void prices_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<qlonglong>("whole");
        QTest::addColumn<QString>("text");
        // The two results differ in precision: 49.99 rounds to 50 as a whole price but keeps its
        // cents as text.
        QTest::newRow("plain") << 49.99 << 50LL << "49.99";
        QTest::newRow("whole") << 120.0 << 120LL << "120";
        // The whole price rounds up to 1000000 while the text keeps the half as ".50". A six-digit
        // general format would turn this amount into 1e+06.
        QTest::newRow("just below a million") << 999999.5 << 1000000LL << "999999.50";
        // A whole amount in the millions carries ".00", unlike 120 above, which is written without
        // decimals. Code that reads these texts has to accept both forms.
        QTest::newRow("millions") << 1234567.0 << 1234567LL << "1234567.00";
    }
    void prices()
    {
        QFETCH(double, amount);
        QFETCH(qlonglong, whole);
        QFETCH(QString, text);
        QCOMPARE(ShopPrice::wholePrice(amount), qint64(whole));
        QCOMPARE(priceNumberText(amount), text);
    }

    // Qt Test calls this after each test function and each data row, also when a check failed. It
    // drops the 400 ms override set by stalledShopTimesOut, without which the default time-out
    // test would depend on the order of the slots.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void pagingEnds_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("afterLast");
        QTest::addColumn<bool>("totalHeader");
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<int>("cap");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("taken");
        QTest::addColumn<int>("requests");

        const int empty = int(FakePagedJson::AfterLast::EmptyPage);
        const int repeat = int(FakePagedJson::AfterLast::RepeatLast);
        // With 10 items a page, 25 items fill pages 1 to 3 with 10, 10 and 5. Nothing announces
        // the end, so a fourth request is needed to meet the empty page.
        QTest::newRow("end mark after the last page") << 25 << empty << false << false << 100 << true << 25 << 4;
        // The first page is already empty: that counts as a complete list of nothing after one
        // request, not as a failure.
        QTest::newRow("shop without items") << 0 << empty << false << false << 100 << true << 0 << 1;
        // Page 4 brings the body of page 3 again. The repeat has to be recognised and dropped, or
        // the last 5 items would be taken twice and the count would be 30.
        QTest::newRow("repeated last page") << 25 << repeat << false << false << 100 << true << 25 << 4;
        // The header announces 3 pages, which saves the fourth request although this shop would go
        // on repeating its last page.
        QTest::newRow("page total in a header") << 25 << repeat << true << false << 100 << true << 25 << 3;
        QTest::newRow("gzip pages") << 25 << empty << false << true << 100 << true << 25 << 4;
        // Two pages of 10 are taken and 5 items remain, so the run must report itself incomplete.
        // A caller that took it for the full list could treat the other items as gone.
        QTest::newRow("cap with pages left") << 25 << repeat << false << false << 2 << false << 20 << 2;
        // Here the cap and the announced total are both 2, so reaching the cap leaves nothing
        // behind and the run is complete.
        QTest::newRow("cap at the page total") << 20 << repeat << true << false << 2 << true << 20 << 2;
    }

    void pagingEnds()
    {
        QFETCH(int, items);
        QFETCH(int, afterLast);
        QFETCH(bool, totalHeader);
        QFETCH(bool, gzip);
        QFETCH(int, cap);

        FakePagedJson shop;
        FakePagedJson::List list;
        list.path = QStringLiteral("/wp-json/wc/v3/products");
        list.items = numbered(items);
        list.pageSize = 10;
        list.afterLast = FakePagedJson::AfterLast(afterLast);
        list.gzip = gzip;
        if (totalHeader)
            list.totalPagesHeader = "X-WP-TotalPages";
        shop.serve(list);

        QNetworkAccessManager manager;
        ShopPaging paging(cap);
        QJsonArray taken;
        // next() comes before page(), since it moves to the page to be asked for. The loop has two
        // exits: next() refuses when the total or the cap is reached, and accept() refuses a page
        // that marks the end.
        while (paging.next()) {
            const ApiReply reply = ShopRequest::get(
                manager, QUrl(shop.url(list.path) + QStringLiteral("?per_page=10&page=%1").arg(paging.page())));
            QVERIFY2(reply.ok, qPrintable(reply.errorText));
            const QJsonArray page = QJsonDocument::fromJson(reply.rawBody).array();
            // Stays 0 when the reply has no such header, and the end then has to be found from the
            // page bodies.
            int total = 0;
            for (const auto &h : reply.headers) {
                if (h.first == "X-WP-TotalPages")
                    total = h.second.toInt();
            }
            // The raw body is handed over so that a repeated page can be recognised. Breaking
            // before the append keeps a refused page out of the result, while the last page of a
            // known total is still accepted and taken.
            if (!paging.accept(reply.rawBody, page.isEmpty(), total))
                break;
            for (const QJsonValue &v : page)
                taken.append(v);
        }
        QTEST(paging.complete(), "complete");
        // Once the loop has ended, complete and failed are exact opposites, and an error text
        // exists just when the run failed.
        QCOMPARE(paging.failed(), !paging.complete());
        QCOMPARE(paging.error().isEmpty(), paging.complete());
        QTEST(int(taken.size()), "taken");
        // Counts requests at the server, which catches a superfluous request that the item count
        // alone would not show.
        QTEST(int(shop.pagesAsked(list.path).size()), "requests");
    }

    // A shop that never answers ends the request after the time-out; the
    // reason reaches the caller, and the log keeps no query (credentials).
    void stalledShopTimesOut()
    {
        FakePagedJson shop;
        FakePagedJson::List list;
        list.path = QStringLiteral("/wp-json/wc/v3/products");
        // The stalled reply is filed under page 1, the page that the request below asks for.
        FakeHttpServer::Reply stall;
        stall.neverFinish = true;
        list.pageReplies.insert(1, stall);
        shop.serve(list);
        // Has to be set before the request starts. The check after it proves that the key
        // "shoprequest" is the one ShopRequest reads; otherwise the test would wait for the
        // default.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("shoprequest"), 400);
        QCOMPARE(ShopRequest::timeoutMs(), 400);

        QNetworkAccessManager manager;
        g_log.clear();
        // The handler is swapped just around the request and restored before the first check. A
        // failing QVERIFY returns at once and would otherwise leave the capturing handler in
        // place, hiding later messages.
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        QElapsedTimer clock;
        clock.start();
        // The query carries a distinctive value that the checks below look for in both the log
        // lines and the error text.
        const ApiReply reply = ShopRequest::get(
            manager, QUrl(shop.url(list.path) + QStringLiteral("?page=1&consumer_secret=cs_geheim")));
        qInstallMessageHandler(previous);
        QVERIFY(!reply.ok);
        QVERIFY(reply.timedOut);
        QVERIFY(!reply.errorText.isEmpty());
        // The limit is loose enough for a slow machine at 400 ms, yet far below the 30000 ms
        // default, so it still proves that the override took effect.
        QVERIFY(clock.elapsed() < 5000);
        // Without this check an empty log would pass the loop below without testing a single line.
        QVERIFY(!g_log.isEmpty());
        for (const QString &line : qAsConst(g_log))
            QVERIFY2(!line.contains(QLatin1String("cs_geheim")), qPrintable(line));
        QVERIFY(!reply.errorText.contains(QLatin1String("cs_geheim")));
    }

    void defaultTimeoutIsThirtySeconds() { QCOMPARE(ShopRequest::timeoutMs(), 30000); }

    void outbox_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("folderActive");
        QTest::addColumn<int>("folderOld");
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("expectedOld");
        QTest::addColumn<Counts>("counts");

        // An item in folder -9 with a user folder is counted under that folder, so the decrease
        // goes to 5 and the increase to the outbox, -2. The old folder to remember is still -9,
        // not 5.
        QTest::newRow("active, counted in its user folder")
            << -9 << 5 << 0 << true << -9 << Counts { { 5, -1 }, { -2, 1 } };
        QTest::newRow("active without user folder") << -9 << 0 << 0 << true << -9 << Counts { { -9, -1 }, { -2, 1 } };
        // The user folder 5 is set here too but plays no part: outside folder -9 the item is
        // counted where it lies.
        QTest::newRow("just paused") << -7 << 5 << 0 << true << -7 << Counts { { -7, -1 }, { -2, 1 } };
        // An ordinary folder means the item is not online, so queueing it must not request updates
        // on the platforms.
        QTest::newRow("category folder") << 12 << 0 << 0 << false << 12 << Counts { { 12, -1 }, { -2, 1 } };
        // The item is in -2 already, so no count may change and folderold must not be overwritten
        // with -2. Whether it is online then follows from the remembered folder, -9.
        QTest::newRow("already queued") << -2 << 0 << -9 << true << -9 << Counts {};
    }

    void outbox()
    {
        QFETCH(int, folder);
        QFETCH(int, folderActive);
        QFETCH(int, folderOld);
        QFETCH(bool, online);

        ShopTestFixture f;
        QVERIFY(f.isValid());
        // The flags start at values that make a change visible: do_update and is_edit are 1, two
        // platforms are active and quoka is not.
        const int id = f.item({ { "folder", folder }, { "folderactive", folderActive }, { "folderold", folderOld },
                                { "ebay_active", 1 }, { "marktde_active", 1 }, { "quoka_active", 0 },
                                { "do_update", 1 }, { "is_edit", 1 } });
        const int active = f.platformRow(id, QStringLiteral("shpock"), 3, QStringLiteral("s-1"));
        const int off = f.platformRow(id, QStringLiteral("willhaben.at"), 4, QStringLiteral("w-1"));
        // The second platform row becomes inactive with its update flag cleared, to show that
        // queueing an online item leaves such rows alone.
        f.db->execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_active=0, ip_do_update=0 WHERE ip_id=%1").arg(off));

        Counts counts;
        // The callback records each count change in the order it arrives. The lists are compared
        // as a whole, so the decrease must come before the increase.
        QVERIFY(ShopOutbox::queueForUpdate(*f.db, id, QStringLiteral("Wird demnächst aktualisiert..."),
                                           [&counts](int folder, int change) { counts << qMakePair(folder, change); },
                                           { { QStringLiteral("price"), 120 } }));
        QCOMPARE(f.value(id, "folder"), QStringLiteral("-2"));
        QTEST(f.value(id, "folderold").toInt(), "expectedOld");
        // The state marker and the visible text share one column, with the marker in front.
        QCOMPARE(f.value(id, "lasterror"), QStringLiteral("WILLSEND") + QStringLiteral("Wird demnächst aktualisiert..."));
        QCOMPARE(f.value(id, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.value(id, "price"), QStringLiteral("120"));
        QVERIFY(!f.value(id, "pcname").isEmpty());
        // Compares two truth values, so an offline item may hold anything but "1" here, including
        // an empty value.
        QCOMPARE(f.value(id, "do_update_ebay") == QLatin1String("1"), online);
        QCOMPARE(f.value(id, "do_update_marktde") == QLatin1String("1"), online);
        QVERIFY(f.value(id, "do_update_quoka") != QLatin1String("1"));
        // For an online item the platform flags take over and the general flag is cleared; for an
        // offline one it stays at the 1 it was created with.
        QCOMPARE(f.value(id, "do_update"), online ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(f.platformValue(active, "ip_do_update") == QLatin1String("1"), online);
        QCOMPARE(f.platformValue(off, "ip_do_update"), QStringLiteral("0"));
        QTEST(counts, "counts");
    }

    // An outbox item held for the publishing worker (being published here
    // or on another workstation, being checked, online with an id not
    // stored) keeps every column and count; the caller learns why.
    void outboxLeavesHeldItemsAlone_data()
    {
        QTest::addColumn<int>("isEdit");
        QTest::newRow("being published") << int(AdHold::kPublishing);
        QTest::newRow("being checked") << int(AdHold::kBeingChecked);
        QTest::newRow("check refused") << int(AdHold::kCheckRefused);
        QTest::newRow("id not stored") << int(AdHold::kIdNotStored);
    }
    void outboxLeavesHeldItemsAlone()
    {
        QFETCH(int, isEdit);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        // Each value differs from what queueing would write, for example price 50 against the 120
        // passed below, so even a partial write shows up.
        const int id = f.item({ { "folder", -2 }, { "folderold", -9 }, { "ebay_active", 1 }, { "is_edit", isEdit },
                                { "pcname", "station-a" }, { "lasterror", "markt.de: abgelehnt" }, { "price", 50 } });
        int calls = 0;
        bool held = false;
        // A false result alone does not say why nothing was queued. The optional last argument
        // tells a held item from other failures; callers that do not need the reason leave it out.
        QVERIFY(!ShopOutbox::queueForUpdate(*f.db, id, QStringLiteral("Wird demnächst aktualisiert..."),
                                            [&calls](int, int) { ++calls; }, { { QStringLiteral("price"), 120 } }, &held));
        QVERIFY(held);
        QCOMPARE(calls, 0);
        QCOMPARE(f.value(id, "is_edit"), QString::number(isEdit));
        QCOMPARE(f.value(id, "pcname"), QStringLiteral("station-a"));
        QCOMPARE(f.value(id, "lasterror"), QStringLiteral("markt.de: abgelehnt"));
        QCOMPARE(f.value(id, "price"), QStringLiteral("50"));
    }

    // An id without a row has to end in false before the callback runs, or the folder counts would
    // drift for an item that does not exist.
    void outboxMissingItem()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        int calls = 0;
        QVERIFY(!ShopOutbox::queueForUpdate(*f.db, 4711, QString(), [&calls](int, int) { ++calls; }));
        QCOMPARE(calls, 0);
    }

    void pictureNames_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");

        // Parts are joined with underscores and the extension follows after a dot. The next rows
        // show that it is lowered, and that an unknown or empty one becomes jpg.
        QTest::newRow("plain") << QStringList { "k7", "17", "shirt-blue" } << "jpg" << "k7_17_shirt-blue.jpg";
        QTest::newRow("extension case") << QStringList { "k7", "17", "a" } << "PNG" << "k7_17_a.png";
        QTest::newRow("unknown extension") << QStringList { "k7", "17", "a" } << "php" << "k7_17_a.jpg";
        QTest::newRow("empty extension") << QStringList { "k7", "17", "a" } << "" << "k7_17_a.jpg";
        // The expected name is built with safePart itself, because the replacement is a hash. Its
        // form is checked separately in pictureHashes.
        QTest::newRow("path in a part")
            << QStringList { "k7", "17", "../../x" } << "jpg"
            << QStringLiteral("k7_17_") + ShopPicture::safePart(QStringLiteral("../../x")) + QStringLiteral(".jpg");
        QTest::newRow("dot dot part")
            << QStringList { "k7", ".." } << "jpg"
            << QStringLiteral("k7_") + ShopPicture::safePart(QStringLiteral("..")) + QStringLiteral(".jpg");
    }

    void pictureNames()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, extension);
        const QString name = ShopPicture::fileName(parts, extension);
        QTEST(name, "expected");
        // Independent of the expected column: if safePart returned its input unchanged, the two
        // path rows would still match their own expectation, and these checks would fail instead.
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(!name.contains(QLatin1String("..")));
    }

    // An unsuitable part becomes 16 lower-case hex digits. Inputs that differ in one letter must
    // give different hashes, or two pictures could claim one file name.
    void pictureHashes()
    {
        const QString hashed = ShopPicture::safePart(QStringLiteral("a/b:c"));
        QCOMPARE(hashed.size(), 16);
        QVERIFY(hashed.contains(QRegularExpression(QStringLiteral("^[0-9a-f]+$"))));
        QVERIFY(hashed != ShopPicture::safePart(QStringLiteral("a/b:d")));
    }

    void pictureExtensionOfUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        // The query is ignored and the case lowered, so "a.PNG?x=1" gives png.
        QTest::newRow("png with query") << "https://shop.example/media/a.PNG?x=1" << "png";
        QTest::newRow("no extension") << "https://shop.example/media/a" << "jpg";
        // Just the last path segment counts: "b" has no dot, so the ".png" of the folder before it
        // must not be used.
        QTest::newRow("dot in a folder") << "https://shop.example/a.png/b" << "jpg";
        QTest::newRow("script") << "https://shop.example/a.php" << "jpg";
    }

    void pictureExtensionOfUrl()
    {
        QFETCH(QString, url);
        QTEST(ShopPicture::extensionOfUrl(url), "expected");
    }

    void pictureStore_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("replaced");

        QTest::newRow("picture replaces the old file") << "/a.png" << 200 << picture() << true << true << true;
        // Keeping an existing file counts as success: the result is true, the content stays "old"
        // and the server sees no request.
        QTest::newRow("existing file kept, no request") << "/a.png" << 200 << picture() << false << true << false;
        // Status and content type both claim a picture, so the body itself has to be examined to
        // refuse this one.
        QTest::newRow("no picture") << "/a.png" << 200 << QByteArray("<html>nope</html>") << true << false << false;
        // The body is a valid picture, but the error status rules it out and the old file must
        // survive.
        QTest::newRow("error reply") << "/a.png" << 500 << picture() << true << false << false;
    }

    void pictureStore()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, overwrite);

        FakeHttpServer shop;
        shop.on("GET", path, status, body, "image/png");
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("k7_17_a.png"));
        // An earlier file stands at the target in each row, so a failed download can be shown to
        // leave it intact. It is closed before the store so that its bytes are on disk.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        QString error;
        const bool ok = ShopPicture::store(shop.url(path), dir.path(), QStringLiteral("k7_17_a.png"), overwrite, &error);
        QTEST(ok, "stored");
        QCOMPARE(error.isEmpty(), ok);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QFETCH(bool, replaced);
        // The body is never the text "old", so equality means the file was replaced and inequality
        // that it was kept.
        QCOMPARE(file.readAll() == body, replaced);
        QCOMPARE(shop.requests().size(), overwrite ? 1 : 0);
        // Hidden files are included, so a partial or temporary file left beside the target would
        // be noticed after success and failure alike.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void pictureStoreRefuses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        // The first three rows are refused for their address: a scheme other than HTTP, a local
        // file, and an HTTP address without a host. The last two have a usable address and are
        // refused for the name.
        QTest::newRow("ftp") << "ftp://127.0.0.1/a.png" << "a.png";
        QTest::newRow("file") << "file:///etc/passwd" << "a.png";
        QTest::newRow("no host") << "http:///a.png" << "a.png";
        QTest::newRow("name with a folder") << "http://127.0.0.1:9/a.png" << "../a.png";
        // A backslash is an ordinary file name character on some systems and a separator on
        // others, so it has to be refused on both.
        QTest::newRow("name with a backslash") << "http://127.0.0.1:9/a.png" << "..\\a.png";
    }

    void pictureStoreRefuses()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The target is a subfolder so that "../a.png" would land in the temporary folder above
        // it, where the last check can look.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("adimages")));
        const QString folder = dir.filePath(QStringLiteral("adimages"));
        QString error;
        QVERIFY(!ShopPicture::store(url, folder, name, true, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QDir(folder).isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("a.png"))));
    }
};

QTEST_MAIN(TstShopHelpers)
#include "tst_shophelpers.moc"
