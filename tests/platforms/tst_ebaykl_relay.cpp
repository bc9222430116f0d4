/*
 * Checks the HTTP call beneath the adapter's account and ad operations, against a fake relay on
 * loopback. Each test builds its own fixture, spoils or replaces one thing (the account, an
 * endpoint, the clock or one script's reply) and takes an adapter from it. Results are read from
 * two sides: what the adapter reports through its return values, lastError and httpStatus, and
 * what the relay received as headers, query and raw request line. The clock and the endpoint table
 * are shared by the whole process, so they are put back after each test.
 */
#include "EbayKlFixture.h"

#include "common/Clock.h"
#include "common/RedirectWalk.h"
#include "common/ServiceEndpoints.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {
// Kept at file scope because a Qt message handler is a plain function and cannot reach a test's
// locals.
QStringList g_log;
// Takes messages of every type and passes none on, so nothing is printed while it is installed.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}
} // namespace

// The relay call: account headers, time challenge, addresses, and the rules
// for where the credentials may go.
class TestEbayKlRelay : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this after each data row as well, and after a failed one, so a fixed clock or a
    // rewritten address cannot leak into the next row.
    void cleanup()
    {
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    void headersCarryTheAccount()
    {
        EbayKlFixture f;
        // The surrounding blanks and the line end must be gone from USERNAME below; a CR LF inside
        // a header value would end that header early.
        f.account.username = QStringLiteral("  seller@example.org \r\n");
        auto api = f.adapter();
        QVERIFY(api);
        QString reply;
        // Starts as the opposite of the expected result, which proves that checkLogin wrote it.
        bool commercial = true;
        QVERIFY2(api->checkLogin(reply, commercial), qPrintable(api->lastError()));
        QVERIFY(!commercial);
        QVERIFY(reply.contains(QLatin1String("\"userIdToken\" : \"uit-1\"")));
        const auto req = f.relay.requests("/validate_account.php").value(0);
        QCOMPARE(req.header("USERNAME"), QByteArray("seller@example.org"));
        QCOMPARE(req.header("TOKEN"), QByteArray("uit-1"));
        // PASSWORD carries the Base64 form of the SHA-1 digest, PASSWORD2 the deciphered password
        // with its plus, blank and ampersand unescaped.
        QCOMPARE(req.header("PASSWORD"),
                 QCryptographicHash::hash("Geheim+1 &x", QCryptographicHash::Sha1).toBase64());
        QCOMPARE(req.header("PASSWORD2"), QByteArray("Geheim+1 &x"));
        // 32 characters are the hex form of a 16-byte MD5 digest; 28 are what Base64 makes of 20
        // bytes.
        QCOMPARE(req.header("CHALPI").size(), 32);
        QCOMPARE(req.header("CHALPO").size(), 28);
        QCOMPARE(req.header("Accept-Encoding"), QByteArray("gzip, deflate"));
        QCOMPARE(req.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QVERIFY(req.query.isEmpty());
        QCOMPARE(api->httpStatus, 200);
    }

    void challengeFollowsTheSecond()
    {
        EbayKlFixture f;
        auto api = f.adapter();
        const QUrl url(QStringLiteral("https://127.0.0.1/x"));
        // The clock is fixed by hand so that a and b share a second whatever the machine's speed,
        // and c falls exactly one second later.
        Clock::setFixed(QDateTime(QDate(2024, 1, 31), QTime(10, 0, 0)));
        const QNetworkRequest a = api->createRelayRequest(url);
        const QNetworkRequest b = api->createRelayRequest(url);
        Clock::setFixed(QDateTime(QDate(2024, 1, 31), QTime(10, 0, 1)));
        const QNetworkRequest c = api->createRelayRequest(url);
        QCOMPARE(a.rawHeader("CHALPI"), b.rawHeader("CHALPI"));
        QCOMPARE(a.rawHeader("CHALPO"), b.rawHeader("CHALPO"));
        QVERIFY(a.rawHeader("CHALPI") != c.rawHeader("CHALPI"));
        QVERIFY(a.rawHeader("CHALPO") != c.rawHeader("CHALPO"));
        // CHALPI is the hex MD5 of the clock's local time written without separators: 31 January
        // 2024, 10:00:00 becomes 20240131100000.
        QCOMPARE(a.rawHeader("CHALPI"), QCryptographicHash::hash("20240131100000", QCryptographicHash::Md5).toHex());
    }

    void refusalsOfThePeer_data()
    {
        // Each fault spoils one thing only. Name and password faults share one text, and so do the
        // two challenge faults, so the message does not tell the members of a pair apart.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << 0 << "Unknown user";
        QTest::newRow("unknown user") << 1 << "Unknown user";
        QTest::newRow("wrong challenge word") << 2 << "Security Violation";
        QTest::newRow("stale challenge") << 3 << "Security Violation";
    }
    void refusalsOfThePeer()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        EbayKlFixture f;
        if (fault == 0)
            f.account.password = EbayKlFixture::encipher(QStringLiteral("falsch"));
        if (fault == 1)
            f.account.username = QStringLiteral("other@example.org");
        if (fault == 2)
            ServiceEndpoints::instance().setSecret(QStringLiteral("ebaykl.challengeword"), QStringLiteral("xx"));
        // Puts the challenge one hour back. The relay is not given this clock, so to it the
        // challenge is 3600 seconds old.
        if (fault == 3)
            Clock::setFixed(QDateTime::currentDateTime().addSecs(-3600));
        auto api = f.adapter();
        QString reply;
        bool commercial = false;
        QVERIFY(!api->checkLogin(reply, commercial));
        // checkLogin picks the message out of the answer, while pauseAd hands on the answer as it
        // came, so there the text is only contained.
        QCOMPARE(api->lastError(), message);
        QVERIFY(!api->pauseAd(QStringLiteral("1")));
        QVERIFY(api->lastError().contains(message));
        // Both calls reached the relay and each was refused once: a refusal is not retried, and
        // the first one does not stop the second call from asking.
        QCOMPARE(f.relay.refusals(), 2);
    }

    void scriptPathJoinsWithOneSlash_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("base with slash") << "/v2/";
        QTest::newRow("base without slash") << "/v2";
        QTest::newRow("base with two slashes") << "/v2//";
    }
    void scriptPathJoinsWithOneSlash()
    {
        QFETCH(QString, suffix);
        EbayKlFixture f;
        f.relay.addAd({ QStringLiteral("5"), QStringLiteral("Sofa") });
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), f.relay.server().url(suffix));
        auto api = f.adapter();
        QVERIFY2(api->pauseAd(QStringLiteral("5")), qPrintable(api->lastError()));
        // All three suffixes must give this same line; careless joining would ask for
        // /v2ad_pause.php or /v2//ad_pause.php.
        QVERIFY(f.relay.server().requests().last().raw.startsWith("GET /v2/ad_pause.php?id=5 HTTP/1.1"));
    }

    void credentialsOnlyOverHttpsOrLoopback()
    {
        EbayKlFixture f;
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), QStringLiteral("http://relay.example.org/v2/"));
        auto api = f.adapter();
        QVERIFY(!api->pauseAd(QStringLiteral("5")));
        // The text must name https, which tells the adapter's own refusal from a mere failure to
        // connect.
        QVERIFY(api->lastError().contains(QLatin1String("https")));
        QString reply;
        bool commercial = false;
        QVERIFY(!api->checkLogin(reply, commercial));
        QVERIFY(reply.isEmpty());

        // Same scheme as above but another host, and the call passes: the rule weighs scheme and
        // host together.
        EbayKlFixture plain(false);   // plain http on loopback: tests only
        plain.relay.addAd({ QStringLiteral("5"), QStringLiteral("Sofa") });
        auto local = plain.adapter();
        QVERIFY2(local->pauseAd(QStringLiteral("5")), qPrintable(local->lastError()));
    }

    void redirectsAreNotFollowed()
    {
        EbayKlFixture f;
        // This server speaks TLS like the relay, so a downgrade to plain http cannot be the reason
        // why the redirect is not followed.
        FakeHttpServer elsewhere;
        elsewhere.enableTls();
        elsewhere.on("GET", "/steal", 200, "OK");
        FakeHttpServer::Reply moved;
        moved.status = 302;
        moved.location = elsewhere.url("/steal").toUtf8();
        f.relay.overrideScript("/ad_pause.php", moved);
        auto api = f.adapter();
        QVERIFY(!api->pauseAd(QStringLiteral("5")));
        QVERIFY(api->lastError().contains(QLatin1String("302")));
        QCOMPARE(api->httpStatus, 302);
        // The 302 ends the call as a failure; the other server must not have seen even a request
        // without credentials.
        QVERIFY(elsewhere.requests().isEmpty());
    }

    // Should a relay or mobile API request ever follow a redirect, the
    // account's headers stay on their origin: a hop to another one carries
    // none of them, a hop on the same origin all.
    void accountHeadersStayOnTheirOrigin()
    {
        EbayKlFixture f;
        auto api = f.adapter();
        const QList<QByteArray> secrets = { "TOKEN", "USERNAME", "PASSWORD", "PASSWORD2", "CHALPO",
                                            "x-ecg-authorization-user", "Authorization" };
        const QUrl from(QStringLiteral("https://127.0.0.1:4431/v2/ad_pause.php"));
        for (const QNetworkRequest &first : { api->createRelayRequest(from), api->createRequest(from) }) {
            // The walk is stepped by hand, without a network: next() takes a status and a Location
            // and prepares the following request.
            RedirectWalk away(first, nullptr, RedirectRule());
            QCOMPARE(int(away.next(302, "https://elsewhere.example.org/x")), int(RedirectWalk::Step::Follow));
            RedirectWalk home(first, nullptr, RedirectRule());
            QCOMPARE(int(home.next(302, "/v2/other.php")), int(RedirectWalk::Step::Follow));
            int carried = 0;
            for (const QByteArray &name : secrets) {
                QVERIFY2(!away.request().hasRawHeader(name), name.constData());
                if (first.hasRawHeader(name)) {
                    ++carried;
                    QCOMPARE(home.request().rawHeader(name), first.rawHeader(name));
                }
            }
            // Names the first request lacks are passed over, so without this minimum the loop
            // would also pass for a request with no account headers.
            QVERIFY(carried >= 2);
        }
    }

    void stalledReplyEndsAfterItsTimeout()
    {
        EbayKlFixture f;
        FakeHttpServer::Reply stall;
        // Half of "OK" arrives and then nothing more, so only the timeout can end the call.
        stall.neverFinish = true;
        stall.body = "O";
        f.relay.overrideScript("/ad_end.php", stall);
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("ebaykl.relay"), 300);
        auto api = f.adapter();
        // Has to be announced before the call; QtTest fails the test if the warning does not
        // appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Timeout! Reply hangs, kill call"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!api->endAd(QStringLiteral("5")));
        // The timeout is 300 ms; the wide bound leaves room for a slow machine and still catches a
        // call that hangs.
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(api->lastError().startsWith(QStringLiteral("Zeitüberschreitung")));
    }

    void passwordNeverReachesTheLog()
    {
        EbayKlFixture f;
        // A 500 forces the failure path, where an adapter has most reason to write to the log.
        f.relay.overrideScript("/ad_pause.php", FakeHttpServer::Reply{ 500, {}, "kaputt" });
        g_log.clear();
        QtMessageHandler previous = qInstallMessageHandler(captureLog);
        {
            // The inner block destroys the adapter while the capture is still installed, so
            // messages from its destructor are caught too. It holds no QVERIFY, because an early
            // return would leave the handler in place.
            auto api = f.adapter();
            api->pauseAd(QStringLiteral("5"));
            QString reply;
            bool commercial;
            api->checkLogin(reply, commercial);
        }
        qInstallMessageHandler(previous);
        // With an empty log the loop below would check nothing and still pass.
        QVERIFY(!g_log.isEmpty());
        for (const QString &line : g_log)
            QVERIFY2(!line.contains(QLatin1String("Geheim")), qPrintable(line));
    }

    void adapterGoesThroughItsInterface()
    {
        EbayKlFixture f;
        std::unique_ptr<IApi> api = ApiFactory::create(f.account);
        // A cross-cast from the interface: it yields null unless the object behind it is a QObject
        // as well.
        QVERIFY(dynamic_cast<QObject *>(api.get()));
        QVERIFY(api->lastError().isEmpty());
        QVERIFY(api->postedAdId().isEmpty());
    }
};

// Runs the slots under a QCoreApplication, which gives the network classes their event loop
// without needing a display. The moc output is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestEbayKlRelay)
#include "tst_ebaykl_relay.moc"
