/*
 * Checks the HTTP request, download, unpacking and JSON helpers by running them against one fake
 * local server. A test registers routes, calls a helper, then compares what came back with the
 * requests the server recorded or the files left on disk. The server object is shared by the whole
 * run, while its routes and recorded requests are wiped before each test and each data row.
 * Time-outs and the shutdown flag are global settings that outlive a test, so a test that changes
 * one sets it back itself.
 */
#include "AddressSpaceLimit.h"
#include "FakeHttpServer.h"
#include "TestDataDir.h"

#include "common/FileDownloads.h"
#include "common/HttpHelpers.h"
#include "common/MyNetworkAccessManager.h"
#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTcpServer>
#include <QTimer>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// Fills only status, body and redirect target. The other fields, such as gzip, neverFinish,
// delayMs, chunked and headers, keep their defaults until a test sets them on the returned object.
FakeHttpServer::Reply reply(int status, const QByteArray &body, const QByteArray &location = QByteArray())
{
    FakeHttpServer::Reply r;
    r.status = status;
    r.body = body;
    r.location = location;
    return r;
}

// A file that cannot be opened gives the marker text instead of an empty array, so a comparison
// can tell a missing file from an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The file is closed when f goes out of scope, so the data is on disk when the caller goes on. A
// failed QVERIFY marks the test as failed but by default leaves only this function, not the
// calling test.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A port nobody listens on.
quint16 closedPort()
{
    // Without a port number, listen() lets the system pick a free one. The probe closes when the
    // function returns, after the number has been read, so a later connection to that port finds
    // no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row and reads its values with QFETCH.
class TestHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The Referer check in requestHeadersAndBody expects exactly this address, so the two must
        // be changed together.
        ServiceEndpoints::instance().setUrl("ebayklweb", "https://www.example-market.test/");
        // One server for the whole run; destroyed at the end with
        // connections still open (the fake detaches them first).
        m_server = new FakeHttpServer;
    }
    void cleanupTestCase()
    {
        delete m_server;
        m_server = nullptr;
    }

    // Qt Test calls this before each test function and again before each data row. Therefore
    // requests().at(0) is the first request of the current row, and a test has to register its own
    // routes.
    void init()
    {
        m_server->clearRoutes();
        m_server->clearRequests();
    }

    // The overload without a form sends a GET, the one with a form a POST. The packed route also
    // shows that the caller gets plain text: the server sends gzip and the helper returns
    // "gepackt".
    void requestHeadersAndBody()
    {
        FakeHttpServer &server = *m_server;
        server.on("GET", "/get", 200, "antwort äöü");
        FakeHttpServer::Reply zipped = reply(200, "gepackt");
        zipped.gzip = true;
        server.on("POST", "/post", zipped);

        QCOMPARE(httpRequest(server.url("/get")), QStringLiteral("antwort äöü"));
        QUrlQuery form;
        // The space, "&", "=" and umlaut would split or damage the field if they were sent as they
        // are. The check at the end decodes the recorded body and must get the same value back.
        form.addQueryItem("name", "a b&c=ü");
        QCOMPARE(httpRequest(server.url("/post"), form), QStringLiteral("gepackt"));

        // Requests are recorded in order of arrival, so index 0 is the GET and index 1 the POST.
        // Note that the GET is expected to carry the form content type too, although it has no
        // body.
        const auto &get = server.requests().at(0);
        QCOMPARE(get.method, QByteArray("GET"));
        QCOMPARE(get.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(get.header("Accept-Encoding"), QByteArray("gzip, deflate"));
        QVERIFY(get.header("User-Agent").startsWith("Mozilla/5.0 (Windows; U; Windows NT 6.1"));
        QCOMPARE(get.header("Referer"), QByteArray("https://www.example-market.test/"));
        const auto &post = server.requests().at(1);
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(QUrlQuery(QString::fromUtf8(post.body)).queryItemValue("name", QUrl::FullyDecoded),
                 QStringLiteral("a b&c=ü"));
    }

    // A form travels fully encoded with "+" as it is; the status of the
    // answer reaches the caller, 0 when none came.
    void formPlusAndStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("server");
        QTest::newRow("created") << 201 << true;
        QTest::newRow("server error") << 500 << true;
        // The call passes false for following redirects, so the 302 itself is the status the
        // caller must see.
        QTest::newRow("redirect not followed") << 302 << true;
        QTest::newRow("no server") << 0 << false;
    }
    void formPlusAndStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, server);
        FakeHttpServer &fake = *m_server;
        fake.on("POST", "/form", reply(status, "ok"));
        QUrlQuery form;
        form.addQueryItem("content", "a+b/c==");
        form.addQueryItem("key", "x y");
        // Starts at a value that no row expects. In the "no server" row the 0 must therefore have
        // been written by the helper and cannot be left over from here.
        int got = -1;
        httpRequest(server ? fake.url("/form") : QString("http://127.0.0.1:%1/").arg(closedPort()), form, 30, false,
                    &got);
        QCOMPARE(got, status);
        // In "a+b/c==" the "+" and "/" stay and each "=" becomes %3D, while the space in "x y"
        // becomes %20. The row without a server recorded no request, so index 0 may not be read
        // there.
        if (server)
            QCOMPARE(fake.requests().at(0).body, QByteArray("content=a+b/c%3D%3D&key=x%20y"));
    }

    // The server's host is the same in all rows, so the names can match only through the path. A
    // request whose address contains one of the four names must go out without a Referer, and
    // upper-case "MARKT.DE" does not count as a match.
    void refererOnlyOutsideOtherMarketplaces_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("referer");
        QTest::newRow("plain") << "/x" << true;
        QTest::newRow("markt.de") << "/markt.de/x" << false;
        QTest::newRow("willhaben") << "/willhaben/x" << false;
        QTest::newRow("quoka.de") << "/quoka.de" << false;
        QTest::newRow("kalaydo") << "/kalaydo.de" << false;
        QTest::newRow("case-sensitive") << "/MARKT.DE" << true;
    }
    void refererOnlyOutsideOtherMarketplaces()
    {
        QFETCH(QString, path);
        QFETCH(bool, referer);
        FakeHttpServer &server = *m_server;
        server.on("GET", path, 200, "ok");
        QCOMPARE(httpRequest(server.url(path)), QStringLiteral("ok"));
        QCOMPARE(!server.requests().at(0).header("Referer").isEmpty(), referer);
    }

    void failuresGiveEmptyText_data()
    {
        QTest::addColumn<QString>("url");
        // A path starting with "/" is completed to an address on the fake server, and the other
        // rows are used as they stand. "/missing" has no route, because init() cleared them all
        // and this test adds none.
        QTest::newRow("http error") << "/missing";
        QTest::newRow("no server") << QString("http://127.0.0.1:%1/").arg(closedPort());
        QTest::newRow("file scheme") << "file:///etc/passwd";
        QTest::newRow("ftp scheme") << "ftp://127.0.0.1/x";
        QTest::newRow("no host") << "http:///x";
        QTest::newRow("option-like") << "-o /tmp/x";
    }
    void failuresGiveEmptyText()
    {
        QFETCH(QString, url);
        FakeHttpServer &server = *m_server;
        const QString target = url.startsWith('/') ? server.url(url) : url;
        QVERIFY(httpRequest(target).isEmpty());
        // The JSON helper hands on the body of an error reply, as jsonRequest shows for status
        // 400. The "/missing" row may therefore return text here, while the other rows must give
        // none.
        QVERIFY(httpJsonRequest(target, QString()).isEmpty() || url == "/missing");
        // The temporary TestDataDir lives until the end of this statement, so it exists during the
        // whole download call.
        QVERIFY(!downloadToFile(target, TestDataDir().filePath("f")));
    }

    void timeouts()
    {
        FakeHttpServer &server = *m_server;
        // The server sends "part" and then leaves the reply open. The helpers must drop this
        // partial text and return an empty string when their time-out ends the request.
        FakeHttpServer::Reply stalled = reply(200, "part");
        stalled.neverFinish = true;
        server.on("GET", "/stall", stalled);
        FakeHttpServer::Reply slow = reply(200, "langsam");
        slow.delayMs = 1200;
        server.on("GET", "/slow", slow);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(httpRequest(server.url("/stall"), 1).isEmpty());
        QVERIFY(httpJsonRequest(server.url("/stall"), QString(), {}, 1).isEmpty());
        QVERIFY(clock.elapsed() < 5000);

        // No time-out: a slow reply is waited for ...
        QCOMPARE(httpRequest(server.url("/slow"), -1), QStringLiteral("langsam"));
        // ... but a transfer that stalls still ends.
        ServiceEndpoints::instance().setTimeoutMs("httpstall", 500);
        // Restarted so that the 1200 ms spent on the slow reply do not count. The stall limit of
        // 500 ms should end this request far below the 5000 ms allowed.
        clock.restart();
        QVERIFY(httpRequest(server.url("/stall"), -1).isEmpty());
        QVERIFY(clock.elapsed() < 5000);
        // The stall limit is shared by later tests, so the long value goes back in.
        ServiceEndpoints::instance().setTimeoutMs("httpstall", 300000);
    }

    void redirects()
    {
        FakeHttpServer &server = *m_server;
        server.on("GET", "/from", reply(302, "moved", "/to"));
        server.on("GET", "/to", 200, "target");
        // A good status that carries a Location pointing at itself. The helper must take the 200
        // as the final answer even with following switched on, which the request count of 1
        // confirms.
        server.on("GET", "/self", reply(200, "self", server.url("/self").toUtf8()));
        server.on("GET", "/loopa", reply(302, "a", "/loopb"));
        server.on("GET", "/loopb", reply(302, "b", "/loopa"));

        // Without the follow flag the body of the 302 is returned. With it, the relative "/to" is
        // resolved against the server's address and its body comes back instead.
        QCOMPARE(httpRequest(server.url("/from")), QStringLiteral("moved"));
        QCOMPARE(httpRequest(server.url("/from"), 30, true), QStringLiteral("target"));
        QCOMPARE(httpRequest(server.url("/self"), 30, true), QStringLiteral("self"));
        QCOMPARE(server.requestCount("/self"), 1);

        // Drops the requests made above so that the count below covers the loop alone.
        server.clearRequests();
        QVERIFY(httpRequest(server.url("/loopa"), 30, true).isEmpty());
        // The first request is not a redirect, so a loop makes one request more than the allowed
        // number of redirects before it gives up with empty text.
        QCOMPARE(server.requests().size(), kMaxRedirects + 1);

        // The JSON helper never follows.
        QMap<QString, QString> headers;
        QCOMPARE(httpJsonRequest(server.url("/from"), QString(), {}, 30, &headers), QStringLiteral("moved"));
        QCOMPARE(headers.value("Location"), QStringLiteral("/to"));
    }

    // An empty body text makes httpJsonRequest send a GET and a non-empty one a POST. That is why
    // one path can have two routes here and give two different answers.
    void jsonRequest()
    {
        FakeHttpServer &server = *m_server;
        FakeHttpServer::Reply ok = reply(200, "{\"a\":1}");
        // The blanks around the value must be gone when the caller reads it from the map: "  wert
        // " arrives as "wert".
        ok.headers.append(qMakePair(QByteArray("X-Extra"), QByteArray("  wert ")));
        server.on("GET", "/j", ok);
        server.on("POST", "/j", 201, "{\"posted\":true}");
        server.on("POST", "/bad", 400, "{\"error\":\"kaputt\"}");

        // The map is filled beforehand to show that the call empties it, so a caller can reuse one
        // map without mixing the headers of two replies.
        QMap<QString, QString> replyHeaders{ { "stale", "x" } };
        QCOMPARE(httpJsonRequest(server.url("/j"), QString(), { { "b-second", "2" }, { "a-first", "1" } }, 30,
                                 &replyHeaders),
                 QStringLiteral("{\"a\":1}"));
        QVERIFY(!replyHeaders.contains("stale"));
        QCOMPARE(replyHeaders.value("X-Extra"), QStringLiteral("wert"));

        QCOMPARE(httpJsonRequest(server.url("/j"), "{}"), QStringLiteral("{\"posted\":true}"));
        // Unlike httpRequest, the JSON helper returns the body of an error reply, so the caller
        // can read the service's error message.
        QCOMPARE(httpJsonRequest(server.url("/bad"), "{}"), QStringLiteral("{\"error\":\"kaputt\"}"));

        const auto &get = server.requests().at(0);
        QCOMPARE(get.method, QByteArray("GET"));
        QCOMPARE(get.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(get.header("User-Agent"), QByteArray("Kalvento"));
        QVERIFY(get.header("Referer").isEmpty());
        // The extra headers were passed as b-second, a-first but must be sent sorted by name. With
        // -1 for "not found", the check first >= 0 && first < second also proves that the second
        // header was there.
        int first = -1, second = -1;
        for (int i = 0; i < get.headers.size(); ++i) {
            if (get.headers.at(i).first == "a-first") first = i;
            if (get.headers.at(i).first == "b-second") second = i;
        }
        QVERIFY(first >= 0 && first < second);
        QCOMPARE(server.requests().at(1).body, QByteArray("{}"));
    }

    // A post from a device sends what it holds, byte for byte and with its
    // length, as a JSON request; a device that cannot be read sends nothing.
    void jsonPostFromDevice()
    {
        TestDataDir dir;
        const QString path = dir.filePath("export.json");
        QByteArray body = "{\"ads\": [";
        // The 20000 entries give a body of more than 600 KB. The umlauts take several bytes each,
        // so a length counted in characters would not match the Content-Length checked below.
        for (int i = 0; i < 20000; ++i)
            body += "{\"title\": \"Fahrrad \u00e4\u00f6\u00fc " + QByteArray::number(i) + "\"},";
        // Each entry above ends with a comma, so an empty object closes the list and keeps the
        // text valid JSON.
        body += "{}]}";
        writeFile(path, body);
        FakeHttpServer &server = *m_server;
        server.on("POST", "/in", 201, "{\"ok\":1}");
        server.on("POST", "/bad", 400, "{\"error\":\"kaputt\"}");

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        int status = 0;
        QCOMPARE(httpJsonPost(server.url("/in"), &file, 30, &status), QStringLiteral("{\"ok\":1}"));
        QCOMPARE(status, 201);
        const auto &post = server.requests().last();
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(post.header("Content-Length"), QByteArray::number(body.size()));
        QVERIFY(post.body == body);

        // The first post has read the device to its end. Without going back to the start, the
        // second one would have nothing left to send.
        QVERIFY(file.seek(0));
        QCOMPARE(httpJsonPost(server.url("/bad"), &file, 30, &status), QStringLiteral("{\"error\":\"kaputt\"}"));
        QCOMPARE(status, 400);

        const int before = server.requests().size();
        // This QFile is never opened. The call must overwrite the 400 left in status with 0 and
        // return before anything reaches the server, so the request count stays the same.
        QFile closed(path);
        QVERIFY(httpJsonPost(server.url("/in"), &closed, 30, &status).isEmpty());
        QCOMPARE(status, 0);
        QCOMPARE(server.requests().size(), before);
    }

    // The target starts with "ALT" and has to keep it through an error reply and a stalled one.
    // Only a complete good reply may put new content in its place.
    void downloadReplacesOnlyAfterGoodReply()
    {
        TestDataDir dir;
        const QString target = dir.filePath("bild.jpg");
        FakeHttpServer &server = *m_server;
        server.on("GET", "/pic", 200, "NEU", "image/jpeg");
        server.on("GET", "/moved", reply(301, "", "/pic"));
        server.on("GET", "/error", 404, "<html>Fehlerseite</html>");
        FakeHttpServer::Reply stalled = reply(200, "halb");
        stalled.neverFinish = true;
        server.on("GET", "/stall", stalled);
        FakeHttpServer::Reply zipped = reply(200, "GEPACKT");
        zipped.gzip = true;
        server.on("GET", "/zipped", zipped);

        writeFile(target, "ALT");
        QVERIFY(!downloadToFile(server.url("/error"), target));
        QCOMPARE(readFile(target), QByteArray("ALT"));

        // The stalled reply would otherwise hold the download for as long as the total limit
        // allows. 700 ms ends it quickly, and the long limit is set again right after the call.
        ServiceEndpoints::instance().setTimeoutMs("downloadtotal", 700);
        QVERIFY(!downloadToFile(server.url("/stall"), target));
        ServiceEndpoints::instance().setTimeoutMs("downloadtotal", 600000);
        QCOMPARE(readFile(target), QByteArray("ALT"));

        server.clearRequests();
        // With false as the third argument an existing target counts as done: the call reports
        // success without sending a request and leaves the old content alone.
        QVERIFY(downloadToFile(server.url("/pic"), target, false));
        QCOMPARE(server.requests().size(), 0);
        QCOMPARE(readFile(target), QByteArray("ALT"));

        // Downloads follow redirects without being asked to: "/moved" answers 301 and the content
        // of "/pic" ends up in the file. The Referer given by the caller is checked on the first
        // of the two requests.
        QVERIFY(downloadToFile(server.url("/moved"), target, true, "https://referer.test/"));
        QCOMPARE(readFile(target), QByteArray("NEU"));
        QCOMPARE(server.requests().at(0).header("Referer"), QByteArray("https://referer.test/"));

        QVERIFY(downloadToFile(server.url("/zipped"), target));
        QCOMPARE(readFile(target), QByteArray("GEPACKT"));
        // The target is the only file listed after failed and successful downloads alike, so none
        // of them may leave a partial file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ "bild.jpg" });
    }

    // A good status without a file is a failed download: the target keeps
    // what it held and the job goes on with its next address.
    void downloadRefusesReplyWithoutFile_data()
    {
        QTest::addColumn<QByteArray>("body");   // as sent
        QTest::addColumn<bool>("gzip");
        QTest::newRow("empty body") << QByteArray() << false;
        // This is a well-formed gzip stream that unpacks to zero bytes. The body as sent is not
        // empty, so the emptiness shows only after unpacking.
        QTest::newRow("gzip of nothing") << FakeHttpServer::gzipCompress(QByteArray()) << true;
        // The size is given in MiB. The cap is converted to whole MiB and one is added, which
        // gives the smallest whole number above it.
        QTest::newRow("gzip past the cap")
            << FakeHttpServer::gzipOfZeros(int(kMaxInflatedDownloadBytes / (1024 * 1024)) + 1) << true;
    }
    void downloadRefusesReplyWithoutFile()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, gzip);
        TestDataDir dir;
        FakeHttpServer &server = *m_server;
        FakeHttpServer::Reply bad = reply(200, body);
        // The body of these rows is already packed, so only the header is added. Setting the gzip
        // flag of the reply would make the server pack it a second time.
        if (gzip)
            bad.headers << qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip"));
        server.on("GET", "/ohne", bad);
        server.on("GET", "/gut", 200, "GUT", "image/jpeg");
        const QString target = dir.filePath("bild.jpg");
        writeFile(target, "ALT");
        QVERIFY(!downloadToFile(server.url("/ohne"), target));
        QCOMPARE(readFile(target), QByteArray("ALT"));
        // The first job gets past the bad address and takes the file from its second one. The
        // second job has no other address, so it reports false and must not create its target.
        // Results stand in the order of the jobs.
        const QVector<bool> written = downloadFiles({ FileDownload{ { server.url("/ohne"), server.url("/gut") }, target },
                                                      FileDownload{ { server.url("/ohne") }, dir.filePath("neu.jpg") } },
                                                    2);
        QCOMPARE(written, (QVector<bool>{ true, false }));
        QCOMPARE(readFile(target), QByteArray("GUT"));
        QVERIFY(!QFileInfo::exists(dir.filePath("neu.jpg")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ "bild.jpg" });
    }

    // Downloads through one session: a cookie the first reply set is
    // neither kept nor sent with the second.
    void downloadSessionKeepsNoCookies()
    {
        TestDataDir dir;
        FakeHttpServer &server = *m_server;
        FakeHttpServer::Reply first = reply(200, "EINS");
        // Path=/ makes the cookie valid for "/zwei" as well. If the session kept it, it would show
        // up both in the second request and in the jar's answer for that address.
        first.headers << qMakePair(QByteArray("Set-Cookie"), QByteArray("sitzung=geheim; Path=/"));
        server.on("GET", "/eins", first);
        server.on("GET", "/zwei", 200, "ZWEI", "image/jpeg");
        server.clearRequests();
        MyNetworkAccessManager session;
        QVERIFY(downloadToFile(server.url("/eins"), dir.filePath("eins.jpg"), true, QString(), &session));
        QVERIFY(downloadToFile(server.url("/zwei"), dir.filePath("zwei.jpg"), true, QString(), &session));
        QCOMPARE(readFile(dir.filePath("zwei.jpg")), QByteArray("ZWEI"));
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(server.requests().at(1).header("Cookie").isEmpty());
        QVERIFY(session.cookieJar()->cookiesForUrl(QUrl(server.url("/zwei"))).isEmpty());
    }

    // Several files at once, each from the first of its addresses that
    // answers well; a target whose addresses all fail keeps what it held.
    // Four lanes: four requests are out before the first answer comes.
    void downloadFilesSideBySide()
    {
        TestDataDir dir;
        FakeHttpServer &server = *m_server;
        const int delay = 500;
        QElapsedTimer clock;
        clock.start();
        QList<qint64> arrivals;
        for (int i = 0; i < 8; ++i) {
            const QByteArray body = "BILD" + QByteArray::number(i);
            // The handler notes the time before the delayed answer goes out. It holds references
            // to two locals of this test, and the route stays registered until the next init(), so
            // no request may reach it after the test returns.
            server.on("GET", QStringLiteral("/bild%1").arg(i), [&arrivals, &clock, body, delay](const FakeHttpServer::Request &) {
                arrivals << clock.elapsed();
                FakeHttpServer::Reply r = reply(200, body);
                r.delayMs = delay;
                return r;
            });
        }
        server.on("GET", "/fehlt", 404, "nicht da");
        server.on("GET", "/kaputt", 500, "Fehler");
        writeFile(dir.filePath("alt.jpg"), "ALT");
        QList<FileDownload> jobs;
        for (int i = 0; i < 8; ++i)
            jobs << FileDownload{ { server.url(QStringLiteral("/bild%1").arg(i)) }, dir.filePath(QStringLiteral("b%1.jpg").arg(i)) };
        jobs << FileDownload{ { server.url("/fehlt"), server.url("/bild3") }, dir.filePath("zweite.jpg") };
        // All three addresses fail in different ways: a 404, a 500 and a scheme that is not
        // allowed. The job must try them all, then report false and leave the old file.
        jobs << FileDownload{ { server.url("/fehlt"), server.url("/kaputt"), QStringLiteral("file:///etc/hostname") },
                              dir.filePath("alt.jpg") };
        // A job without addresses is accepted, but it counts as failed and creates no file.
        jobs << FileDownload{ {}, dir.filePath("leer.jpg") };

        const QVector<bool> written = downloadFiles(jobs, 4);
        QCOMPARE(written, (QVector<bool>{ true, true, true, true, true, true, true, true, true, false, false }));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(readFile(dir.filePath(QStringLiteral("b%1.jpg").arg(i))), "BILD" + QByteArray::number(i));
        QCOMPARE(readFile(dir.filePath("zweite.jpg")), QByteArray("BILD3"));
        QCOMPARE(readFile(dir.filePath("alt.jpg")), QByteArray("ALT"));
        QVERIFY(!QFileInfo::exists(dir.filePath("leer.jpg")));
        // The eight picture jobs and the fallback to "/bild3" make nine. The two error routes have
        // no handler that records a time.
        QCOMPARE(arrivals.size(), 9);
        std::sort(arrivals.begin(), arrivals.end());
        // With one lane the fourth request could start only after three answers, at least 1500 ms
        // after the first. Even with three lanes it would have to wait one full delay of 500 ms.
        QVERIFY2(arrivals.at(3) - arrivals.at(0) < delay,
                 qPrintable(QStringLiteral("fourth request %1 ms after the first").arg(arrivals.at(3) - arrivals.at(0))));
    }

    // Shutdown aborts the lanes' requests to a stalled host at once (the
    // thread waiting for them is not held until the stall guard gives up),
    // starts no further download and replaces no file.
    void downloadFilesStopAtShutdown_data()
    {
        QTest::addColumn<int>("parallel");
        QTest::newRow("four lanes") << 4;
        QTest::newRow("one lane on the calling thread") << 1;
    }
    void downloadFilesStopAtShutdown()
    {
        QFETCH(int, parallel);
        TestDataDir dir;
        FakeHttpServer &server = *m_server;
        // The server sends 64 KiB and then stays silent, so shutdown meets transfers that have
        // begun but cannot end on their own.
        FakeHttpServer::Reply stalled = reply(200, QByteArray(64 * 1024, 'S'));
        stalled.neverFinish = true;
        server.on("GET", "/haengt", stalled);
        server.on("GET", "/gut", 200, "GUT");
        // Far longer than the 3000 ms allowed below. A run that ends in time must have been ended
        // by the shutdown and not by the stall limit.
        ServiceEndpoints::instance().setTimeoutMs("httpstall", 8000);
        writeFile(dir.filePath("alt.jpg"), "ALT");
        QList<FileDownload> jobs;
        // One stalled job per lane keeps all lanes busy, so the extra job added after the loop is
        // still waiting when shutdown comes. Each stalled job also names a good second address,
        // which an aborted request must not fall back to.
        for (int i = 0; i < parallel; ++i)
            jobs << FileDownload{ { server.url("/haengt"), server.url("/gut") },
                                  i == 0 ? dir.filePath("alt.jpg") : dir.filePath(QStringLiteral("h%1.jpg").arg(i)) };
        jobs << FileDownload{ { server.url("/gut") }, dir.filePath("danach.jpg") };
        // The timer belongs to the calling thread, so it fires only if downloadFiles lets that
        // thread's event loop run while it waits.
        QTimer::singleShot(300, [] { setAppDown(true); });
        QElapsedTimer clock;
        clock.start();
        const QVector<bool> written = downloadFiles(jobs, parallel);
        const qint64 took = clock.elapsed();
        // The flag and the time-out are reset before the first check, because a failing check
        // leaves the function at once and later tests would then run in the shutdown state.
        setAppDown(false);
        ServiceEndpoints::instance().setTimeoutMs("httpstall", 300000);
        QVERIFY2(took < 3000, qPrintable(QStringLiteral("downloads ended %1 ms after the start").arg(took)));
        QCOMPARE(written, QVector<bool>(jobs.size(), false));
        QCOMPARE(readFile(dir.filePath("alt.jpg")), QByteArray("ALT"));
        QVERIFY(!QFileInfo::exists(dir.filePath("danach.jpg")));
        // Zero shows that neither a fallback address nor the waiting job was requested. The count
        // for the stalled route shows one request per lane and no repeat.
        QCOMPARE(server.requestCount("/gut"), 0);
        QCOMPARE(server.requestCount("/haengt"), parallel);
    }

    void gunzipStreams_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        // Holds 3 * 1024 = 3072 bytes of varied content, so the unpacked size is an exact multiple
        // of 1024 and the data does not shrink to almost nothing.
        QByteArray exact;
        for (int i = 0; i < 3 * 1024; ++i)
            exact.append(char((i * 7919) % 251));
        const QByteArray text("Hallo Welt, hallo Welt, hallo Welt!");
        QTest::newRow("gzip") << FakeHttpServer::gzipCompress(text) << text;
        // qCompress puts a four-byte length in front of its output. Cutting it off leaves a bare
        // zlib stream, which gunzip must accept just like gzip.
        QTest::newRow("zlib") << qCompress(text).mid(4) << text;
        QTest::newRow("multiple of 1024") << FakeHttpServer::gzipCompress(exact) << exact;
        // The length is given explicitly because the last byte is zero and would otherwise end the
        // string after three bytes.
        QTest::newRow("four bytes") << QByteArray("\x1f\x8b\x08\x00", 4) << QByteArray();
        QTest::newRow("garbage") << QByteArray("das ist kein gzip") << QByteArray();
        const QByteArray zippedExact = FakeHttpServer::gzipCompress(exact);
        QTest::newRow("cut off in the data") << zippedExact.left(zippedExact.size() / 2) << QByteArray();
        // A gzip stream ends with eight bytes holding the checksum and the length. Here all the
        // packed data is present, but without that trailer the result must still be empty.
        QTest::newRow("cut off before the trailer") << zippedExact.left(zippedExact.size() - 8) << QByteArray();
    }
    void gunzipStreams()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(gunzip(input), expected);
    }

    // A reply past the limit, packed (a few MB that unpack to gigabytes)
    // or as it travels, is a failed reply with a German reason: no text,
    // no crash, and the next request is answered as usual.
    void oversizedRepliesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("noDownload");   // past the download's own limit too
        // The limit in whole MiB, which is 64 going by the refusal text checked below. The first
        // row therefore unpacks to 65 MiB.
        const int limitMiB = int(kMaxReplyBytes / (1024 * 1024));
        QTest::newRow("gzip just past the limit") << FakeHttpServer::gzipOfZeros(limitMiB + 1) << true << false << false;
        QTest::newRow("gzip of 2 GB") << FakeHttpServer::gzipOfZeros(2048) << true << false << true;
        QTest::newRow("8 MB of gzip to 8 GB") << FakeHttpServer::gzipOfZeros(8192) << true << false << true;
        QTest::newRow("8 MB of gzip to 8 GB, chunked") << FakeHttpServer::gzipOfZeros(8192) << true << true << true;
        QTest::newRow("plain past the limit") << QByteArray(int(kMaxReplyBytes) + 1, 'x') << false << false << false;
        QTest::newRow("plain past the limit, chunked")
            << QByteArray(int(kMaxReplyBytes) + 1, 'x') << false << true << false;
    }
    void oversizedRepliesAreRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, gzip);
        QFETCH(bool, chunked);
        QFETCH(bool, noDownload);
        FakeHttpServer &server = *m_server;
        FakeHttpServer::Reply bomb = reply(200, body);
        bomb.chunked = chunked;
        // The rows marked gzip hold data that is already packed, so the reply needs only the
        // header that says so.
        if (gzip)
            bomb.headers << qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip"));
        // No gigabyte to spare: whatever inflates must stop at its limit.
        const AddressSpaceLimit memory(qint64(1024) * 1024 * 1024);
        server.on("GET", "/bomb", bomb);
        server.on("POST", "/bomb", bomb);
        server.on("GET", "/fine", 200, "fein");
        // The text names the host without its port, and all three request helpers below must
        // report exactly this sentence.
        const QString refusal = ReplyBody::tooLargeText(QStringLiteral("127.0.0.1"));
        QVERIFY(refusal.startsWith(QStringLiteral("Die Antwort von 127.0.0.1 ist zu groß (mehr als 64 MB)")));

        int status = -1;
        QCOMPARE(httpRequest(server.url("/bomb"), 30, false, &status), QString());
        // The server sent a 200, but a refused reply counts as no answer, so the status must be 0.
        QCOMPARE(status, 0);
        QCOMPARE(lastReplyRefusal(), refusal);
        QCOMPARE(httpRequest(server.url("/fine")), QStringLiteral("fein"));
        // lastReplyRefusal describes the latest request only: the good reply in between must clear
        // it, or a caller would see an old reason.
        QCOMPARE(lastReplyRefusal(), QString());

        status = -1;
        QCOMPARE(httpJsonRequest(server.url("/bomb"), QStringLiteral("{}"), {}, 30, nullptr, &status), QString());
        QCOMPARE(status, 0);
        QCOMPARE(lastReplyRefusal(), refusal);

        QBuffer upload;
        upload.setData("{}");
        QVERIFY(upload.open(QIODevice::ReadOnly));
        QCOMPARE(httpJsonPost(server.url("/bomb"), &upload, 30, &status), QString());
        QCOMPARE(lastReplyRefusal(), refusal);

        // A download has a larger limit of its own, so the rows just past the reply limit are left
        // out here. For the others the download must fail without creating the target.
        if (noDownload) {
            // A download may unpack to more, never past its own limit.
            TestDataDir dir;
            const QString target = dir.filePath(QStringLiteral("bomb.bin"));
            QVERIFY(!downloadToFile(server.url("/bomb"), target));
            QVERIFY(!QFile::exists(target));
        }
    }

    // A reply to a request sent without naming its encodings is Qt's to
    // inflate, past any limit: it is refused before anything is taken in.
    void replyToRequestWithoutEncodingsIsRefused()
    {
        m_server->on("GET", "/plain", 200, "fein");
        MyNetworkAccessManager manager;
        // Sent directly through the manager and not through ReplyBody::send, so Qt adds its own
        // Accept-Encoding and takes over the unpacking. The local name hides the helper function
        // reply() for the rest of this method.
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(m_server->url("/plain"))));
        ReplyBody body(reply);
        // Both ReplyBody and the spy are attached before the event loop runs, so neither can miss
        // data or the finished signal.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        QVERIFY(body.tooLarge());
        QCOMPARE(body.take(), QByteArray());
        delete reply;

        // The same address asked through the helper is the counterpart: the request names its
        // encodings, so the body can be taken.
        QNetworkReply *asked = ReplyBody::send(manager, QNetworkRequest(QUrl(m_server->url("/plain"))), "GET");
        ReplyBody taken(asked);
        QSignalSpy done(asked, &QNetworkReply::finished);
        QVERIFY(done.wait(5000));
        QCOMPARE(taken.take(), QByteArray("fein"));
        delete asked;
    }

    // A request sent through the helper names the encodings the program
    // unpacks, on every verb: Qt hands its packed reply on as it came
    // (only ReplyBody::unpack inflates, within its limit), and a request
    // that names its own keeps them.
    void helperAsksForOwnEncodings_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QByteArray>("own");   // the caller's Accept-Encoding, if any
        QTest::newRow("GET") << QByteArray("GET") << QByteArray();
        QTest::newRow("POST") << QByteArray("POST") << QByteArray();
        QTest::newRow("PUT") << QByteArray("PUT") << QByteArray();
        QTest::newRow("DELETE") << QByteArray("DELETE") << QByteArray();
        QTest::newRow("PATCH") << QByteArray("PATCH") << QByteArray();
        QTest::newRow("own encodings kept") << QByteArray("GET") << QByteArray("gzip");
    }
    void helperAsksForOwnEncodings()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QByteArray, own);
        FakeHttpServer::Reply packed = reply(200, "fein");
        packed.gzip = true;
        // The empty method lets this one route answer all the verbs in the table.
        m_server->on(QByteArray(), "/packed", packed);
        MyNetworkAccessManager manager;
        QNetworkRequest request(QUrl(m_server->url("/packed")));
        if (!own.isEmpty())
            request.setRawHeader("Accept-Encoding", own);
        const QByteArray body("x");
        // DELETE goes out with a null body pointer. The other verbs, GET included, pass the
        // one-byte body.
        QNetworkReply *sent = ReplyBody::send(manager, request, verb, verb == "DELETE" ? nullptr : &body);
        ReplyBody taken(sent);
        QSignalSpy done(sent, &QNetworkReply::finished);
        QVERIFY(done.wait(5000));
        QCOMPARE(sent->request().rawHeader("Accept-Encoding"), own.isEmpty() ? QByteArray(ReplyBody::ownEncodings) : own);
        QCOMPARE(m_server->requests().last().method, verb);
        QByteArray bytes = taken.take();
        // A gzip stream starts with these two bytes. If they are missing, Qt has already unpacked
        // the reply and no limit of the program applied to it.
        QVERIFY2(bytes.startsWith("\x1f\x8b"), "Qt inflated the reply itself");
        // decode works on the array it is given: bytes holds the packed data before the call and
        // the plain text after it.
        QCOMPARE(ReplyBody::decode(bytes, sent->rawHeader("Content-Encoding")), ReplyBody::Unpack::Done);
        QCOMPARE(bytes, QByteArray("fein"));
        delete sent;
    }

    // With a limit the inflating stops one byte past it, however much the
    // stream would give.
    void gunzipStopsPastTheLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        // The one extra byte is how a caller tells "too large" from "just fits". With a limit of
        // 4000, an input of 4001 bytes gives 4001 and one of 4000 gives 4000.
        QTest::newRow("far larger") << 64 * 1024 * 1024 << 4 * 1024 * 1024 << 4 * 1024 * 1024 + 1;
        QTest::newRow("one byte over") << 4001 << 4000 << 4001;
        QTest::newRow("exactly the limit") << 4000 << 4000 << 4000;
        // A limit of -1 switches the cap off, so all 5000 bytes come out.
        QTest::newRow("no limit") << 5000 << -1 << 5000;
    }
    void gunzipStopsPastTheLimit()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(int, expected);
        const QByteArray packed = FakeHttpServer::gzipCompress(QByteArray(size, 'z'));
        const QByteArray out = gunzip(packed, limit);
        QCOMPARE(out.size(), expected);
        QCOMPARE(out, QByteArray(expected, 'z'));
    }

    void parseJson_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("error");
        QTest::newRow("object") << "{\"a\":1,\"b\":2}" << QStringList{ "a", "b" } << false;
        // The parser always returns an object, so a top-level array is placed under the key
        // "data". A bare null, empty text and broken JSON give an object without keys and an error
        // text.
        QTest::newRow("array") << "[1,2]" << QStringList{ "data" } << false;
        QTest::newRow("null") << "null" << QStringList() << true;
        QTest::newRow("empty") << "" << QStringList() << true;
        QTest::newRow("broken") << "{\"a\":" << QStringList() << true;
    }
    void parseJson()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, keys);
        QFETCH(bool, error);
        QString errorText;
        const QJsonObject obj = parseJsonReply(reply, &errorText);
        QCOMPARE(obj.keys(), keys);
        QCOMPARE(!errorText.isEmpty(), error);
        // The key alone would not show that the array survived, so its two elements are counted as
        // well.
        if (keys == QStringList{ "data" })
            QCOMPARE(obj.value("data").toArray().size(), 2);
    }

    void smallHelpers()
    {
        QCOMPARE(md5Hex(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        // The digest depends on how the umlaut is turned into bytes, so this value pins the text
        // encoding used for hashing.
        QCOMPARE(md5Hex("ä"), QStringLiteral("8419b71c87a225a2c70b50486fbee545"));
        QCOMPARE(osName(), QStringLiteral("windows"));
        QVERIFY(!localHostName().isEmpty());
    }

private:
    // Owned by this class: created in initTestCase and deleted in cleanupTestCase. The tests use
    // it without a null check because they run between the two.
    FakeHttpServer *m_server = nullptr;
};

// Starts the tests with a QCoreApplication, which gives the network code its event loop without
// needing a display. The .moc include has to follow because a class with Q_OBJECT is defined in
// this source file.
QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
