/*
 * Checks the shared request, form and multipart helpers, mostly by sending real requests through a
 * QNetworkAccessManager to a FakeHttpServer on the loopback address. A test registers routes with
 * on(), sends through ApiRequest, and then compares the ApiReply with what server.requests() says
 * arrived. ApiRequest::outcomeUnknown() is tried on the same replies where it matters whether a
 * failed request may have been carried out. Servers and managers are local to their test, so tests
 * share no routes and no recorded requests. The form and multipart tests need no server.
 */
#include "AddressSpaceLimit.h"
#include "ClosedPort.h"
#include "FakeHttpServer.h"

#include "common/ReplyBody.h"
#include "platforms/ApiRequest.h"
#include "platforms/FormEncoder.h"
#include "platforms/MultipartBuilder.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QtTest>

// The protocol pieces every adapter shares: form bodies, redirects, JSON
// bodies and the multipart boundary.
class TestProtocolHelpers : public QObject
{
    Q_OBJECT

private slots:
    void formValues_data()
    {
        QTest::addColumn<int>("charset");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("encoded");
        const int utf8 = int(FormEncoder::Charset::Utf8);
        const int latin1 = int(FormEncoder::Charset::Latin1);
        // A bare plus would be read as a space by a form decoder, so it has to go out as %2B.
        QTest::newRow("plus stays a plus") << utf8 << QStringLiteral("a+b") << QByteArray("a%2Bb");
        QTest::newRow("pair breakers") << utf8 << QStringLiteral("x&y=z") << QByteArray("x%26y%3Dz");
        // Input that already looks escaped is treated as plain text: its percent sign becomes %25,
        // giving 100%2525, so the receiver gets back what was typed.
        QTest::newRow("escape is literal") << utf8 << QStringLiteral("100%25") << QByteArray("100%2525");
        QTest::newRow("utf-8 umlaut") << utf8 << QStringLiteral("ä €") << QByteArray("%C3%A4%20%E2%82%AC");
        QTest::newRow("latin-1 umlaut") << latin1 << QStringLiteral("ä") << QByteArray("%E4");
        // Latin-1 has no euro sign. The encoder writes a numeric character reference, 8364 for
        // U+20AC, and then escapes the punctuation around the number like other text.
        QTest::newRow("latin-1 euro as reference") << latin1 << QStringLiteral("5 €") << QByteArray("5%20%26%238364%3B");
        // The four UTF-8 bytes are U+1F600, which QString stores as two surrogates. They must be
        // joined into one reference, 128512, not written as two.
        QTest::newRow("latin-1 astral as one reference")
            << latin1 << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("%26%23128512%3B");
        // Half a pair names no character, so it turns into the replacement character U+FFFD, which
        // is 65533.
        QTest::newRow("lone surrogate") << latin1 << QString(QChar(0xD800)) << QByteArray("%26%2365533%3B");
    }

    void formValues()
    {
        QFETCH(int, charset);
        QFETCH(QString, value);
        QFETCH(QByteArray, encoded);
        QCOMPARE(FormEncoder::encode(value, FormEncoder::Charset(charset)), encoded);
    }

    void formBodyKeepsOrderAndRepeats()
    {
        FormEncoder form;
        // A repeated name is kept twice in the order added, as a map would not do, and a null
        // value still sends its name with an empty value.
        form.add(QStringLiteral("s"), QStringLiteral("A")).add(QStringLiteral("s"), QStringLiteral("B"))
            .add(QStringLiteral("k y"), QString());
        QCOMPARE(form.body(), QByteArray("s=A&s=B&k%20y="));
    }

    void redirects_data()
    {
        QTest::addColumn<QString>("targetHost");
        QTest::addColumn<bool>("keepsCredentials");
        QTest::newRow("same host") << QStringLiteral("127.0.0.1") << true;
        // Both names reach the same fake server, so one server can play two hosts. The rule must
        // therefore compare host names as written, not where they lead.
        QTest::newRow("other host") << QStringLiteral("localhost") << false;
    }

    // A POST redirected with 302 becomes a GET; credentials follow only on
    // the same host.
    void redirects()
    {
        QFETCH(QString, targetHost);
        QFETCH(bool, keepsCredentials);
        FakeHttpServer server;
        FakeHttpServer::Reply hop;
        hop.status = 302;
        hop.location = QStringLiteral("http://%1:%2/end").arg(targetHost).arg(server.port()).toUtf8();
        // /start is registered for POST and /end for GET alone, so a hop repeated as POST would
        // miss its route.
        server.on("POST", QStringLiteral("/start"), hop);
        server.on("GET", QStringLiteral("/end"), 200, "done");
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(server.url(QStringLiteral("/start"))));
        request.setRawHeader("Authorization", "Bearer secret");
        const ApiReply reply = ApiRequest::post(manager, request, "a=1", 5000, RedirectRule());
        QVERIFY2(reply.ok, qPrintable(reply.errorText));
        QCOMPARE(reply.body, QStringLiteral("done"));
        QCOMPARE(reply.redirects, 1);
        QCOMPARE(server.requests().size(), 2);
        const FakeHttpServer::Request &second = server.requests().at(1);
        QCOMPARE(second.method, QByteArray("GET"));
        QVERIFY(second.body.isEmpty());
        QCOMPARE(second.header("Authorization").isEmpty(), !keepsCredentials);
    }

    void redirectLimitsAndDefaults()
    {
        FakeHttpServer server;
        FakeHttpServer::Reply loop;
        loop.status = 307;
        loop.location = "/loop";
        server.on("GET", QStringLiteral("/loop"), loop);
        QNetworkAccessManager manager;
        const QNetworkRequest request(QUrl(server.url(QStringLiteral("/loop"))));
        RedirectRule rule;
        // Three hops are followed after the first request, which makes the four requests counted
        // below; the redirect in the fourth answer is the one refused.
        rule.maxRedirects = 3;
        ApiReply reply = ApiRequest::get(manager, request, 5000, rule);
        QVERIFY(!reply.ok);
        QVERIFY(reply.errorText.contains(QStringLiteral("zu oft")));
        QCOMPARE(server.requests().size(), 4);

        // Without a rule a redirect is a failure and is not followed.
        server.clearRequests();
        reply = ApiRequest::get(manager, request, 5000);
        QVERIFY(!reply.ok);
        QVERIFY(!reply.errorText.isEmpty());
        QCOMPARE(server.requests().size(), 1);
    }

    void redirectToOtherSchemeRefused()
    {
        FakeHttpServer server;
        FakeHttpServer::Reply hop;
        hop.status = 301;
        // QNetworkAccessManager can also open file addresses, so without a check of the scheme a
        // redirect could return a local file as the reply body. The request count of 1 shows that
        // nothing further reached the server.
        hop.location = "file:///etc/passwd";
        server.on("GET", QStringLiteral("/start"), hop);
        QNetworkAccessManager manager;
        const ApiReply reply = ApiRequest::get(manager, QNetworkRequest(QUrl(server.url(QStringLiteral("/start")))),
                                               5000, RedirectRule());
        QVERIFY(!reply.ok);
        QVERIFY(reply.errorText.contains(QStringLiteral("unzulässige")));
        QCOMPARE(server.requests().size(), 1);
    }

    void gzipBodiesWithAndWithoutOwnAcceptEncoding()
    {
        // With or without an Accept-Encoding of the caller's own, the body
        // is unpacked here and the caller reads the plain text.
        FakeHttpServer server;
        FakeHttpServer::Reply packed;
        packed.body = QByteArray("{\"result\":\"ok\"}");
        packed.gzip = true;
        server.on("GET", QStringLiteral("/packed"), packed);
        QNetworkAccessManager manager;
        // Qt unpacks a reply by itself unless the request carries its own Accept-Encoding, in
        // which case the bytes arrive packed. Both rounds must end in the same text.
        for (const bool own : { false, true }) {
            QNetworkRequest request(QUrl(server.url(QStringLiteral("/packed"))));
            if (own)
                request.setRawHeader("Accept-Encoding", "gzip, deflate");
            const ApiReply reply = ApiRequest::get(manager, request, 5000);
            QVERIFY2(reply.ok, qPrintable(reply.errorText));
            QCOMPARE(reply.body, QStringLiteral("{\"result\":\"ok\"}"));
        }
    }

    // A gzip body that unpacks past the limit, whether Qt unpacks it (no
    // Accept-Encoding of our own) or we do, is a failure with a German
    // text and no body; its outcome counts as unknown.
    void gzipPastTheLimitIsRefused()
    {
        FakeHttpServer server;
        FakeHttpServer::Reply bomb;
        bomb.body = FakeHttpServer::gzipOfZeros(2048);
        // The body is packed already, so the header is added by hand instead of setting gzip,
        // which would ask the fake to pack it.
        bomb.headers << qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip"));
        server.on("POST", QStringLiteral("/bomb"), bomb);
        QNetworkAccessManager manager;
        for (const bool own : { false, true }) {
            QNetworkRequest request(QUrl(server.url(QStringLiteral("/bomb"))));
            if (own)
                request.setRawHeader("Accept-Encoding", "gzip, deflate");
            const ApiReply reply = ApiRequest::post(manager, request, "x", 30000);
            QVERIFY(!reply.ok);
            QVERIFY(reply.tooLarge);
            QCOMPARE(reply.errorText, ReplyBody::tooLargeText(QStringLiteral("127.0.0.1")));
            QVERIFY(reply.rawBody.isEmpty());
            QVERIFY(reply.body.isEmpty());
            // The peer answered, so it has seen the POST and may have acted on it even though the
            // answer cannot be read. Sending it again could do the work twice.
            QVERIFY(ApiRequest::outcomeUnknown(reply));
        }
    }

    // 8 MB that inflate to 8 GB, announced or chunked, to each way a request
    // is sent, the request naming no Accept-Encoding of its own: refused
    // with the German text while no gigabyte more can be mapped, and a
    // packed answer of the same ways is read.
    void inflatingRepliesRefusedOnEveryVerb_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<bool>("chunked");
        for (const char *verb : { "GET", "POST", "PUT", "DELETE", "PATCH" }) {
            for (const bool chunked : { false, true }) {
                const QByteArray name = QByteArray(verb) + (chunked ? ", chunked" : ", announced");
                QTest::newRow(name.constData()) << QByteArray(verb) << chunked;
            }
        }
    }
    void inflatingRepliesRefusedOnEveryVerb()
    {
        QFETCH(QByteArray, verb);
        QFETCH(bool, chunked);
        FakeHttpServer server;
        // An empty method makes the route answer for all five verbs.
        server.on(QByteArray(), QStringLiteral("/bomb"), FakeHttpServer::inflatingReply(8192, chunked));
        FakeHttpServer::Reply packed;
        packed.body = QByteArray("{\"result\":\"ok\"}");
        packed.gzip = true;
        packed.chunked = chunked;
        server.on(QByteArray(), QStringLiteral("/packed"), packed);
        QNetworkAccessManager manager;
        const QByteArray body("x");
        // GET and POST have entry points of their own; the other three share send(). DELETE passes
        // no body pointer, PUT and PATCH pass the one-byte body.
        const auto send = [&](const QString &path) {
            const QNetworkRequest request(QUrl(server.url(path)));
            if (verb == "GET")
                return ApiRequest::get(manager, request, 30000);
            if (verb == "POST")
                return ApiRequest::post(manager, request, body, 30000);
            return ApiRequest::send(manager, request, verb, verb == "DELETE" ? nullptr : &body, 30000);
        };
        // The limit covers the rest of the test and is 1 GiB, so collecting the 8 GB before
        // measuring them would run out of memory. It is still in force for the small packed reply,
        // which must work after the refusal on the same manager.
        const AddressSpaceLimit memory(qint64(1024) * 1024 * 1024);
        const ApiReply reply = send(QStringLiteral("/bomb"));
        QVERIFY(!reply.ok);
        QVERIFY(reply.tooLarge);
        QCOMPARE(reply.errorText, ReplyBody::tooLargeText(QStringLiteral("127.0.0.1")));
        QVERIFY(reply.rawBody.isEmpty());
        const ApiReply read = send(QStringLiteral("/packed"));
        QVERIFY2(read.ok, qPrintable(read.errorText));
        QCOMPARE(read.body, QStringLiteral("{\"result\":\"ok\"}"));
        // The requests built here set no Accept-Encoding, so the value that arrives must have been
        // put in by ApiRequest.
        for (const FakeHttpServer::Request &sent : server.requests())
            QCOMPARE(sent.header("Accept-Encoding"), QByteArray(ReplyBody::ownEncodings));
    }

    // A body in an encoding never asked for cannot be read: a failure, not
    // the packed bytes as text; a deflate body is unpacked.
    void encodingsOfTheReply_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        const QByteArray text("{\"result\":\"ok\"}");
        // HTTP deflate means a zlib stream. qCompress() makes one but puts a four-byte length in
        // front, which a peer would not send.
        QByteArray zlib = qCompress(text);
        zlib.remove(0, 4);   // Qt's own length in front of the zlib stream
        QTest::newRow("none") << QByteArray() << text << true;
        QTest::newRow("identity") << QByteArray("identity") << text << true;
        QTest::newRow("gzip") << QByteArray("gzip") << FakeHttpServer::gzipCompress(text) << true;
        QTest::newRow("x-gzip") << QByteArray("x-gzip") << FakeHttpServer::gzipCompress(text) << true;
        QTest::newRow("deflate") << QByteArray("deflate") << zlib << true;
        // Neither of the last two rows can be unpacked: one names an encoding the helper does not
        // read, the other claims gzip over plain text. Both must give the damaged-reply message,
        // even though readable text is in the body.
        QTest::newRow("brotli") << QByteArray("br") << QByteArray("\x0b\x07\x80") + text << false;
        QTest::newRow("gzip that is none") << QByteArray("gzip") << text << false;
    }
    void encodingsOfTheReply()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        FakeHttpServer server;
        FakeHttpServer::Reply answer;
        answer.body = body;
        if (!encoding.isEmpty())
            answer.headers << qMakePair(QByteArray("Content-Encoding"), encoding);
        server.on("GET", QStringLiteral("/r"), answer);
        QNetworkAccessManager manager;
        const ApiReply reply = ApiRequest::get(manager, QNetworkRequest(QUrl(server.url(QStringLiteral("/r")))), 5000);
        QCOMPARE(reply.ok, ok);
        if (ok)
            QCOMPARE(reply.body, QStringLiteral("{\"result\":\"ok\"}"));
        else
            QCOMPARE(reply.errorText, QStringLiteral("Die komprimierte Antwort von 127.0.0.1 ist beschädigt"));
    }

    // Whether a failed request may have been carried out, for the replies a
    // peer gives: only a refusal before it was sent or the peer's own
    // refusal is known not to have happened.
    void outcomeOfFailedReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("unknown");
        QTest::newRow("success") << 200 << false << false << false;
        // A 200 that breaks off is a failure, yet the peer had accepted the request, so the
        // outcome is open. A 404 is the peer saying no, and a 503 may come after part of the work
        // was done.
        QTest::newRow("success cut off in its body") << 200 << true << false << true;
        QTest::newRow("not found") << 404 << false << false << false;
        QTest::newRow("peer failed on its side") << 503 << false << false << true;
        QTest::newRow("connection refused") << 0 << false << true << false;
    }
    void outcomeOfFailedReplies()
    {
        QFETCH(int, status);
        QFETCH(bool, cut);
        QFETCH(bool, refused);
        QFETCH(bool, unknown);
        FakeHttpServer server;
        FakeHttpServer::Reply answer{ status, {}, QByteArray(4096, 'x') };
        answer.truncate = cut;
        server.on("POST", QStringLiteral("/send"), answer);
        QNetworkAccessManager manager;
        // In the refused row the route above goes unused: the request aims at a port where nothing
        // listens, so it cannot have been carried out.
        const QString address = refused ? QStringLiteral("http://127.0.0.1:%1/send").arg(closedPort())
                                        : server.url(QStringLiteral("/send"));
        const ApiReply reply = ApiRequest::post(manager, QNetworkRequest(QUrl(address)), "x", 5000);
        QCOMPARE(reply.ok, status == 200 && !cut);
        QCOMPARE(ApiRequest::outcomeUnknown(reply), unknown);
    }

    void jsonBodies()
    {
        FakeHttpServer server;
        // The handler sends back the content type and the body in one string, so a single
        // comparison below covers both.
        server.on("POST", QStringLiteral("/json"), [](const FakeHttpServer::Request &r) {
            FakeHttpServer::Reply reply;
            reply.body = r.header("Content-Type") + ' ' + r.body;
            return reply;
        });
        server.on("GET", QStringLiteral("/array"), 200, "[1]");
        QNetworkAccessManager manager;
        const QJsonObject object { { QStringLiteral("text"), QStringLiteral("a\"b\n") } };
        const ApiReply reply = ApiRequest::postJson(manager, QNetworkRequest(QUrl(server.url(QStringLiteral("/json")))),
                                                    QJsonDocument(object), 5000);
        QCOMPARE(reply.body, QStringLiteral("application/json {\"text\":\"a\\\"b\\n\"}"));

        QString error;
        // An array is valid JSON and the server answers 200; it is jsonObject() that turns it
        // down, with an empty object and an error text.
        const ApiReply array = ApiRequest::get(manager, QNetworkRequest(QUrl(server.url(QStringLiteral("/array")))), 5000);
        QVERIFY(ApiRequest::jsonObject(array, &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void fixedBoundaryUnlessAPartHoldsIt()
    {
        MultipartBuilder parts;
        parts.setBoundary("Boundary+4DA39D755048D91B");
        parts.addField(QStringLiteral("a"), QStringLiteral("1"));
        QByteArray body = parts.body();
        QCOMPARE(parts.boundary(), QByteArray("Boundary+4DA39D755048D91B"));
        QVERIFY(body.endsWith("--Boundary+4DA39D755048D91B--\r\n"));

        MultipartBuilder clash;
        clash.setBoundary("Boundary+4DA39D755048D91B");
        // The file data contains the delimiter, which a receiver would take for the end of the
        // part. body() must therefore use another boundary, and a caller has to take the value for
        // its Content-Type header from boundary(), not from what it set.
        clash.addFile(QStringLiteral("f"), QStringLiteral("x.jpg"), "image/jpeg", "..--Boundary+4DA39D755048D91B..");
        body = clash.body();
        QVERIFY(clash.boundary() != QByteArray("Boundary+4DA39D755048D91B"));
        QVERIFY(body.endsWith("--" + clash.boundary() + "--\r\n"));
    }
};

QTEST_MAIN(TestProtocolHelpers)
#include "tst_protocolhelpers.moc"
