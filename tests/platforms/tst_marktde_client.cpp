/*
 * Tests the markt.de client at the level of single requests: which form fields and headers reach
 * the fake service, how the server time is fetched, kept and hashed into the token, and how the
 * account check reacts to good, broken, oversized and missing answers. A test sets up the fake
 * first, then creates an adapter and compares its results with what the fake recorded. The server
 * time and the endpoints are process-wide, so cleanup() resets both. A message handler collects
 * log output for the test that looks for leaked secrets.
 */
#include "AddressSpaceLimit.h"
#include "MarktDeFixture.h"

#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"
#include "platforms/marktde/MarktDeConnection.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QtTest>

namespace {

QStringList g_log;
// Qt may call a message handler from any thread that logs, so appending to the list is guarded.
QMutex g_logMutex;

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&g_logMutex);
    g_log << message;
}

// Gives the first value under the key. The marker for an absent key keeps it apart from a field
// that was sent empty.
QString formValue(const QList<QPair<QString, QString>> &form, const QString &key)
{
    for (const auto &pair : form)
        if (pair.first == key)
            return pair.second;
    return QStringLiteral("<missing>");
}

} // namespace

// The web service client: authentication, the request, the account check.
class TestMarktDeClient : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row as well as after each plain test. A time left over would spoil the
    // tests that count fetches, and an address left over would send the next adapter to the wrong
    // place.
    void cleanup()
    {
        ServiceEndpoints::instance().reload();
        MarktDeServerTime::reset();
    }

    void authenticationReachesTheService()
    {
        MarktDeFixture f;
        auto api = f.marktDe();
        QCOMPARE(f.fake.server().requests().size(), 0);   // construction sends nothing
        QString reply = QStringLiteral("before");
        // The reverse of the expected result, so a flag that is never written would be noticed.
        bool commercial = true;
        QVERIFY2(api->checkLogin(reply, commercial), qPrintable(api->lastError()));
        QVERIFY(reply.contains(QLatin1String("\"userId\"")));
        QVERIFY(!commercial);

        const auto form = f.fake.lastForm(QStringLiteral("validateLogin"));
        QStringList keys;
        for (const auto &pair : form)
            keys << pair.first;
        QCOMPARE(keys, QStringList({ "authId", "authToken", "authTimestamp", "authUserEmail", "authUserPassword",
                                     "email", "password" }));
        // Lower case, without the line break; the "+" arrives as "+".
        QCOMPARE(formValue(form, "authUserEmail"), QStringLiteral("seller+1@example.org"));
        // The password itself contains the characters "%2B". They survive only if the client
        // encodes the percent sign and the value is decoded once; a second decoding would turn
        // them into "+".
        QCOMPARE(formValue(form, "authUserPassword"), QStringLiteral("Geheim+1 &x%2B"));
        // The timestamp must be the one the fake gave out, not the clock of this machine.
        QCOMPARE(formValue(form, "authTimestamp"), QString::number(f.fake.lastIssuedTime()));

        const FakeHttpServer::Request &request = f.fake.server().requests().last();
        QCOMPARE(request.header("User-Agent"), QByteArray("Kalvento"));
        QCOMPARE(request.header("Accept-Language"), QByteArray("de-de"));
        QCOMPARE(request.header("Accept"), QByteArray("*/*"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        // Looks at the raw body: in a form a bare "+" would be read as a space, so it has to
        // travel as %2B, and "@" as %40.
        QVERIFY(request.body.contains("authUserEmail=seller%2B1%40example.org"));
    }

    void timeIsAskedOncePerRun()
    {
        MarktDeFixture f;
        QString reply;
        bool commercial = false;
        // Three separate adapters and three checks cause one request to the time script, because
        // the time is kept outside the adapter. It is counted on both sides, by the client and by
        // the fake.
        for (int i = 0; i < 3; ++i) {
            auto api = f.marktDe();
            QVERIFY(api->checkLogin(reply, commercial));
        }
        QCOMPARE(MarktDeServerTime::fetchCount(), 1);
        QCOMPARE(f.fake.server().requestCount(QStringLiteral("/maker/kalvento_v2/v2_gettime.php")), 1);
    }

    void timeWithoutNumberGivesZero()
    {
        MarktDeFixture f;
        f.fake.acceptAnyTime = true;
        FakeHttpServer::Reply garbled;
        garbled.body = "<html>Wartung</html>";
        f.fake.setTimeReply(garbled);
        auto api = f.marktDe();
        QCOMPARE(api->connection().serverTime(), QStringLiteral("0"));
        // The token is the SHA-1 of the partner key with the time text appended, here "0", written
        // in hex: 20 bytes make 40 characters.
        const QString expected = QString::fromLatin1(
            QCryptographicHash::hash((FakeMarktDe::partnerKey(FakeMarktDe::Site::MarktDe) + "0").toUtf8(),
                                     QCryptographicHash::Sha1).toHex());
        QCOMPARE(api->connection().authToken(), expected);
        QCOMPARE(expected.size(), 40);
        // A failed answer is not kept: the next adapter asks again.
        auto second = f.marktDe();
        second->connection().serverTime();
        QCOMPARE(MarktDeServerTime::fetchCount(), 2);
    }

    void timeIsAskedWithoutBlockingTheWindow()
    {
        MarktDeFixture f;
        f.fake.server().clearRequests();
        // The time script answers slowly; the GUI thread keeps serving timers meanwhile.
        FakeHttpServer::Reply slow;
        slow.body = "1700000001";
        slow.delayMs = 400;
        f.fake.acceptAnyTime = true;
        f.fake.setTimeReply(slow);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        // serverTime() returns its value directly, so it has to run an event loop while waiting.
        // In 400 ms a 20 ms timer could fire about 20 times; asking for 5 leaves room for a busy
        // machine, while a blocking wait would give hardly any.
        timer.start(20);
        auto api = f.marktDe();
        QCOMPARE(api->connection().serverTime(), QStringLiteral("1700000001"));
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }

    // A service that cannot be reached says nothing about the credentials, so the check passes and
    // leaves both output arguments alone. A caller can still tell this case from a confirmed login
    // by the text in lastError().
    void unreachableServiceCountsAsPassed()
    {
        MarktDeFixture f;
        ServiceEndpoints::instance().setUrl(QStringLiteral("marktdeapi"), QStringLiteral("http://127.0.0.1:9/marktde/"));
        auto api = f.marktDe();
        QString reply = QStringLiteral("kept");
        bool commercial = true;
        QVERIFY(api->checkLogin(reply, commercial));
        QCOMPARE(reply, QStringLiteral("kept"));
        QVERIFY(commercial);
        QVERIFY(!api->lastError().isEmpty());
    }

    void commercialAccountAndFaultBesideResult()
    {
        MarktDeFixture f;
        FakeMarktDe::Account c;
        c.email = QStringLiteral("firma@example.org");
        c.password = QStringLiteral("pw");
        c.commercial = true;
        f.fake.addAccount(c);
        AccountItem account = f.account;
        account.username = c.email;
        // The account item holds the password enciphered, while the fake compares the plain one;
        // storing it plain here would make the login fail.
        account.password = MarktDeFixture::encipher(c.password);
        auto api = ApiFactory::createAs<Api_MarktDe>(account);
        QString reply;
        bool commercial = false;
        QVERIFY(api->checkLogin(reply, commercial));
        QVERIFY(reply.contains(QLatin1String("isCommercial\": true")));
        QVERIFY(commercial);

        // A user beside a fault still passes, and the fault's message is handed on through
        // lastError() as a hint.
        f.fake.overrideAction(QStringLiteral("validateLogin"),
                              FakeMarktDe::json(QJsonObject{ { "result", QJsonObject{ { "userId", "u-9" } } },
                                                             { "fault", QJsonObject{ { "systemMessage", "Bitte AGB bestätigen" } } } }));
        QVERIFY(api->checkLogin(reply, commercial));
        QCOMPARE(api->lastError(), QStringLiteral("Bitte AGB bestätigen"));
    }

    void badLoginReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");   // empty: any text
        QTest::newRow("not json") << 200 << QByteArray("<html>") << "Die Zugangsdaten zu markt.de konnten nicht geprüft werden";
        QTest::newRow("array") << 200 << QByteArray("[1,2]") << "Die Zugangsdaten zu markt.de konnten nicht geprüft wertden";
        // A readable object without a userId is a refusal, whether the result is empty, null or
        // absent. These rows leave the wording open; a fault with a message must return exactly
        // that message.
        QTest::newRow("result without user") << 200 << QByteArray(R"({"result": {}, "fault": null})") << QString();
        QTest::newRow("result null") << 200 << QByteArray(R"({"result": null})") << QString();
        QTest::newRow("fault") << 200 << QByteArray(R"({"result": null, "fault": {"systemMessage": "Login failed"}})")
                               << "Login failed";
        QTest::newRow("fault without text") << 200 << QByteArray(R"({"fault": {}})") << QString();
        QTest::newRow("server error") << 500 << QByteArray("Internal Server Error")
                                      << "Die Zugangsdaten zu markt.de konnten nicht geprüft werden";
        QTest::newRow("empty") << 200 << QByteArray() << "Die Zugangsdaten zu markt.de konnten nicht geprüft werden";
    }
    void badLoginReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        MarktDeFixture f;
        FakeHttpServer::Reply r;
        r.status = status;
        r.body = body;
        // Plants a recognisable cookie in the reply. Together with the password in the request it
        // is searched for in the log below.
        r.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("session=secretcookie123; Path=/")));
        f.fake.overrideAction(QStringLiteral("validateLogin"), r);
        auto api = f.marktDe();
        QString reply = QStringLiteral("kept");
        bool commercial = false;
        g_log.clear();
        // The handler is in place for this one call and is put back before the checks: a failing
        // check returns at once and would otherwise leave later messages going into g_log.
        QtMessageHandler previous = qInstallMessageHandler(collect);
        const bool ok = api->checkLogin(reply, commercial);
        qInstallMessageHandler(previous);
        QVERIFY(!ok);
        Q_UNUSED(status);
        QCOMPARE(reply, QStringLiteral("kept"));
        QVERIFY(!api->lastError().isEmpty());
        if (!error.isEmpty())
            QCOMPARE(api->lastError(), error);
        const QString log = g_log.join(QLatin1Char('\n'));
        // Requiring this line proves that something was logged; with an empty log the two checks
        // after it would mean nothing.
        QVERIFY(log.contains(QLatin1String("Possible problem with marktde")));
        QVERIFY(!log.contains(QLatin1String("secretcookie123")));
        QVERIFY(!log.contains(QLatin1String("Geheim")));
    }

    // 8 MB of gzip that inflate to 8 GB, announced or chunked, as the
    // answer to the account check: refused while no gigabyte more can be
    // mapped, the reply left as it was.
    void inflatingLoginReplyRefused_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("announced") << false;
        QTest::newRow("chunked") << true;
    }
    void inflatingLoginReplyRefused()
    {
        QFETCH(bool, chunked);
        MarktDeFixture f;
        // The size is given in megabytes: 8192 of them are the 8 GB.
        f.fake.overrideAction(QStringLiteral("validateLogin"), FakeHttpServer::inflatingReply(8192, chunked));
        auto api = f.marktDe();
        QString reply = QStringLiteral("kept");
        bool commercial = false;
        // 1024 * 1024 * 1024 bytes are 1 GB. The limit is set after the fake has its reply and the
        // adapter exists, and it holds to the end of the function.
        const AddressSpaceLimit memory(qint64(1024) * 1024 * 1024);
        QVERIFY(!api->checkLogin(reply, commercial));
        QCOMPARE(reply, QStringLiteral("kept"));
        QCOMPARE(api->lastError(), ReplyBody::tooLargeText(QStringLiteral("127.0.0.1")));
    }

    void credentialsNeverGoToAPlainAddress()
    {
        MarktDeFixture f;
        ServiceEndpoints::instance().setUrl(QStringLiteral("marktdeapi"), QStringLiteral("http://api.example.org/"));
        auto api = f.marktDe();
        QVERIFY(!api->pauseAd(QStringLiteral("1")));
        QVERIFY(api->lastError().contains(QLatin1String("https")));
        QString reply;
        bool commercial = false;
        QVERIFY(!api->checkLogin(reply, commercial));
        QVERIFY(!api->lastError().isEmpty());
    }
};

QTEST_MAIN(TestMarktDeClient)
#include "tst_marktde_client.moc"
