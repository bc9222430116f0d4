/*
 * Sends real requests to local fake servers and checks what the redirect walk lets a hop carry,
 * where it lets it go and when it ends. Each test scripts the answers by path, drives the walk
 * through walkWith or httpRequest, then compares the outcome with the requests the servers
 * recorded. walkWith is the loop in between: it takes request and body from the walk, sends them,
 * hands status and Location back, and goes round again while the walk says Follow.
 */
#include "FakeHttpServer.h"
#include "TestTls.h"

#include "common/HttpHelpers.h"
#include "common/RedirectWalk.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The fixed body marks an answer as the redirect itself: a test that ends with "moved" was given
// the redirect, not the page behind it.
FakeHttpServer::Reply hop(int status, const QByteArray &location)
{
    FakeHttpServer::Reply r;
    r.status = status;
    r.location = location;
    r.body = "moved";
    return r;
}

// What a caller of the walk does: send each hop (POST when the walk hands a
// body, else GET) and give the walk the status and Location of the answer.
struct WalkResult
{
    // The default is never seen by a caller, since walkWith sets the step in its first round
    // before it can return.
    RedirectWalk::Step step = RedirectWalk::Step::Done;
    int hops = 0;
    QByteArray body;
};

// A null body makes the first request a GET; after that walk.body() alone decides the verb of each
// hop. The result holds the body of the last answer only. The manager is local, so no connection
// or cookie passes from one walk to the next.
WalkResult walkWith(const QNetworkRequest &first, const QByteArray *body, const RedirectRule &rule)
{
    QNetworkAccessManager manager;
    RedirectWalk walk(first, body, rule);
    WalkResult result;
    for (;;) {
        QNetworkRequest request = walk.request();
        // Qt must hand back the redirect answer itself. If it followed on its own, the walk would
        // see only the final status and none of its rules would be tested. It is set in each round
        // because each round takes its request from the walk.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = walk.body() ? manager.post(request, *walk.body()) : manager.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Limits each hop to five seconds, so a server that does not answer cannot hang the test.
        // With the loop as context, the timer does nothing once the loop is gone.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        // For a reply that has already finished, the finished signal will not come again, and the
        // loop would sit until the timer ends it.
        if (reply->isRunning())
            loop.exec();
        result.body = reply->readAll();
        // Status and Location have to be read before the reply is deleted below. Without an answer
        // the status attribute is invalid and toInt() gives 0.
        result.step = walk.next(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                reply->rawHeader("Location"));
        // Read after next(), so a hop that was turned down is not in the count: refusedTargets
        // expects 0.
        result.hops = walk.hops();
        // The loop has returned and no slot of the reply is running, so it can be deleted at once
        // rather than through deleteLater.
        delete reply;
        if (result.step != RedirectWalk::Step::Follow)
            return result;
    }
}

// The headers fall under two rules: Authorization and Cookie depend on the origin, Content-Type
// goes along with the body it describes. A same-origin 302 therefore keeps the first two and loses
// the third.
QNetworkRequest credentialRequest(const QString &url)
{
    QNetworkRequest request{ QUrl(url) };
    request.setRawHeader("Authorization", "Bearer secret");
    request.setRawHeader("Cookie", "session=1");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    return request;
}

} // namespace

// The one redirect walk of the program, against local servers that redirect:
// each rule of a hop (web addresses only, never down to http, a cap, nothing
// secret and no body across origins) and the per-hop callback.
class TestRedirectWalk : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the other slots, so the test CA is set up before a test connects to
    // a TLS server.
    void initTestCase() { TestTls::trustTestCa(); }

    // Method, body and credentials of the hop after a redirect, by status
    // and by whether the target lies on the first origin.
    void hopCarriesWhatItMay_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("crossOrigin");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("body");
        QTest::addColumn<bool>("credentials");
        // 302 and 303 turn the POST into a GET without a body, but the origin is unchanged, so the
        // credentials stay.
        QTest::newRow("302 same origin") << 302 << false << QByteArray("GET") << false << true;
        QTest::newRow("303 same origin") << 303 << false << QByteArray("GET") << false << true;
        // 307 and 308 ask for the same request again, so on the same origin verb, body and
        // credentials all go along.
        QTest::newRow("307 same origin") << 307 << false << QByteArray("POST") << true << true;
        QTest::newRow("308 same origin") << 308 << false << QByteArray("POST") << true << true;
        QTest::newRow("302 cross origin") << 302 << true << QByteArray("GET") << false << false;
        // Across origins even 307 and 308 lose the body, and the hop becomes a GET rather than a
        // POST with nothing in it.
        QTest::newRow("307 cross origin") << 307 << true << QByteArray("GET") << false << false;
        QTest::newRow("308 cross origin") << 308 << true << QByteArray("GET") << false << false;
    }
    void hopCarriesWhatItMay()
    {
        QFETCH(int, status);
        QFETCH(bool, crossOrigin);
        QFETCH(QByteArray, method);
        QFETCH(bool, body);
        QFETCH(bool, credentials);
        FakeHttpServer first;
        FakeHttpServer other;   // another port: another origin
        FakeHttpServer &target = crossOrigin ? other : first;
        first.on("POST", QStringLiteral("/start"), hop(status, target.url(QStringLiteral("/end")).toUtf8()));
        // This one route serves the GET rows and the POST rows alike; the verb is checked on the
        // recorded request below.
        target.on("", QStringLiteral("/end"), 200, "done");

        const QByteArray form = "secret=1&a=2";
        const WalkResult result = walkWith(credentialRequest(first.url(QStringLiteral("/start"))), &form, RedirectRule());
        QCOMPARE(int(result.step), int(RedirectWalk::Step::Done));
        QCOMPARE(result.hops, 1);
        QCOMPARE(result.body, QByteArray("done"));
        // On the same origin the target has recorded /start as well, so the hop under test is the
        // last request, not the first.
        const FakeHttpServer::Request &second = target.requests().last();
        QCOMPARE(second.path, QStringLiteral("/end"));
        QCOMPARE(second.method, method);
        QCOMPARE(second.body, body ? form : QByteArray());
        QCOMPARE(second.header("Content-Type").isEmpty(), !body);
        QCOMPARE(second.header("Authorization").isEmpty(), !credentials);
        QCOMPARE(second.header("Cookie").isEmpty(), !credentials);
    }

    // Once the walk has left the first origin, coming back does not bring
    // the credentials or the body back.
    void leftOriginStaysLeft()
    {
        FakeHttpServer first;
        FakeHttpServer other;
        // Both redirects are 307, which on one origin would keep verb, body and credentials. Their
        // loss on the way back can only come from having left.
        first.on("POST", QStringLiteral("/start"), hop(307, other.url(QStringLiteral("/away")).toUtf8()));
        other.on("", QStringLiteral("/away"), hop(307, first.url(QStringLiteral("/back")).toUtf8()));
        first.on("", QStringLiteral("/back"), 200, "home");
        const QByteArray form = "secret=1";
        const WalkResult result = walkWith(credentialRequest(first.url(QStringLiteral("/start"))), &form, RedirectRule());
        QCOMPARE(result.body, QByteArray("home"));
        QCOMPARE(result.hops, 2);
        const FakeHttpServer::Request &back = first.requests().last();
        QCOMPARE(back.path, QStringLiteral("/back"));
        QCOMPARE(back.method, QByteArray("GET"));
        QVERIFY(back.body.isEmpty());
        QVERIFY(back.header("Authorization").isEmpty());
    }

    // Targets no hop may go to: the walk stops before sending anything there.
    void refusedTargets_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<bool>("tls");
        QTest::newRow("file") << QByteArray("file:///etc/passwd") << false;
        QTest::newRow("ftp") << QByteArray("ftp://127.0.0.1/x") << false;
        QTest::newRow("no host") << QByteArray("http:///x") << false;
        // The tls flag is what makes this row a refusal: from a plain http page, another http
        // address is an allowed target.
        QTest::newRow("https down to http") << QByteArray("http://127.0.0.1:9/plain") << true;
    }
    void refusedTargets()
    {
        QFETCH(QByteArray, location);
        QFETCH(bool, tls);
        FakeHttpServer server;
        if (tls)
            server.enableTls();
        server.on("GET", QStringLiteral("/start"), hop(302, location));
        const WalkResult result = walkWith(QNetworkRequest(QUrl(server.url(QStringLiteral("/start")))), nullptr,
                                           RedirectRule());
        QCOMPARE(int(result.step), int(RedirectWalk::Step::BadTarget));
        // The refused hop is not counted, and the one recorded request is the start page.
        QCOMPARE(result.hops, 0);
        QCOMPARE(server.requests().size(), 1);
    }

    // http up to https is a fine step; a relative Location is read against
    // the address that sent it.
    void upToHttpsAndRelativeTargets()
    {
        FakeHttpServer plain;
        FakeHttpServer secure;
        secure.enableTls();
        // Read against /dir/start, "next" becomes /dir/next. Read against the root it would be
        // /next, for which no answer is set up.
        plain.on("GET", QStringLiteral("/dir/start"), hop(301, "next"));
        plain.on("GET", QStringLiteral("/dir/next"), hop(302, secure.url(QStringLiteral("/end")).toUtf8()));
        secure.on("GET", QStringLiteral("/end"), 200, "secure");
        const WalkResult result = walkWith(QNetworkRequest(QUrl(plain.url(QStringLiteral("/dir/start")))), nullptr,
                                           RedirectRule());
        QCOMPARE(result.body, QByteArray("secure"));
        QCOMPARE(result.hops, 2);
    }

    // The cap counts redirects followed, not requests sent. With a cap of 4 the walk requests /a,
    // /b, /a, /b, /a, and the redirect in the fifth answer is the one too many.
    void capAndSelf()
    {
        FakeHttpServer server;
        server.on("GET", QStringLiteral("/a"), hop(302, "/b"));
        server.on("GET", QStringLiteral("/b"), hop(302, "/a"));
        RedirectRule rule;
        rule.maxRedirects = 4;
        WalkResult result = walkWith(QNetworkRequest(QUrl(server.url(QStringLiteral("/a")))), nullptr, rule);
        QCOMPARE(int(result.step), int(RedirectWalk::Step::TooMany));
        QCOMPARE(server.requests().size(), 5);

        // A redirect to itself is followed like any other unless the rule
        // takes it as the answer.
        server.on("GET", QStringLiteral("/self"), hop(302, "/self"));
        // The recorded requests add up over walks, so each walk on this server needs a cleared
        // list for its count.
        server.clearRequests();
        result = walkWith(QNetworkRequest(QUrl(server.url(QStringLiteral("/self")))), nullptr, rule);
        QCOMPARE(int(result.step), int(RedirectWalk::Step::TooMany));
        QCOMPARE(server.requests().size(), 5);
        // Now the self-redirect is itself the answer: one request, Done, and the body "moved".
        rule.stopAtSelf = true;
        server.clearRequests();
        result = walkWith(QNetworkRequest(QUrl(server.url(QStringLiteral("/self")))), nullptr, rule);
        QCOMPARE(int(result.step), int(RedirectWalk::Step::Done));
        QCOMPARE(result.body, QByteArray("moved"));
        QCOMPARE(server.requests().size(), 1);
    }

    // The per-hop callback: it sets what differs per hop, or ends the walk
    // with the redirect as the answer, or refuses the hop.
    void perHopCallback_data()
    {
        // Decision and step travel as int because a test column needs a type known to the
        // meta-type system; the slot casts the decision back.
        QTest::addColumn<int>("decision");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("requests");
        QTest::newRow("follow") << int(RedirectRule::Decision::Follow) << int(RedirectWalk::Step::Done) << 3;
        QTest::newRow("stop") << int(RedirectRule::Decision::Stop) << int(RedirectWalk::Step::Done) << 1;
        QTest::newRow("refuse") << int(RedirectRule::Decision::Refuse) << int(RedirectWalk::Step::Refused) << 1;
    }
    void perHopCallback()
    {
        QFETCH(int, decision);
        QFETCH(int, step);
        QFETCH(int, requests);
        FakeHttpServer server;
        server.on("GET", QStringLiteral("/one"), hop(302, "/two"));
        server.on("GET", QStringLiteral("/two"), hop(302, "/three"));
        server.on("GET", QStringLiteral("/three"), 200, "end");
        QList<int> numbers;
        RedirectRule rule;
        // Runs before the next request is sent, so a header set here is on that request. The
        // captured locals outlive the walk, which ends inside walkWith.
        rule.onHop = [&](RedirectHop &h) {
            numbers << h.number;
            h.request->setRawHeader("Referer", h.from.toString().toUtf8());
            return RedirectRule::Decision(decision);
        };
        const WalkResult result = walkWith(QNetworkRequest(QUrl(server.url(QStringLiteral("/one")))), nullptr, rule);
        QCOMPARE(int(result.step), step);
        QCOMPARE(server.requests().size(), requests);
        // Three requests mean two hops: the callback is not asked about the first request, so its
        // numbers 1 and 2 match the recorded requests at 1 and 2.
        if (requests == 3) {
            QCOMPARE(numbers, (QList<int>{ 1, 2 }));
            QCOMPARE(server.requests().at(1).header("Referer"), server.url(QStringLiteral("/one")).toUtf8());
            QCOMPARE(server.requests().at(2).header("Referer"), server.url(QStringLiteral("/two")).toUtf8());
            QCOMPARE(result.body, QByteArray("end"));
        } else {
            // Stop and Refuse both end the walk at the first question and send nothing more; only
            // the step tells them apart.
            QCOMPARE(numbers, QList<int>{ 1 });
        }
    }

    // The blocking helpers walk the same way: a form POST sent on with 307
    // to another origin arrives there without its body.
    void helpersUseTheWalk()
    {
        FakeHttpServer first;
        FakeHttpServer other;
        first.on("POST", QStringLiteral("/form"), hop(307, other.url(QStringLiteral("/elsewhere")).toUtf8()));
        other.on("", QStringLiteral("/elsewhere"), 200, "there");
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("password"), QStringLiteral("geheim"));
        // The returned text is that of the second server, which shows that the redirect was
        // followed and not merely reported.
        QCOMPARE(httpRequest(first.url(QStringLiteral("/form")), form, 5, true), QStringLiteral("there"));
        QCOMPARE(other.requests().size(), 1);
        QCOMPARE(other.requests().first().method, QByteArray("GET"));
        QVERIFY(!other.requests().first().raw.contains("geheim"));
    }
};

// The network classes and event loops need only a QCoreApplication, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TestRedirectWalk)
#include "tst_redirectwalk.moc"
