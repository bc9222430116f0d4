/*
 * Drives the kalaydo adapter against a local fake of the service and checks what the caller gets
 * back: the return value, the output arguments and lastError(). Tests take a fixture, change the
 * fake's replies or the endpoint addresses where needed, and only then create the adapter and call
 * it. Output arguments start with marker values, so that a failed call which writes to them is
 * noticed. Endpoints and the server time are shared by the whole process and have to be put back
 * between tests.
 */
#include "MarktDeFixture.h"

#include "common/ServiceEndpoints.h"

#include <QTranslator>
#include <QtTest>

// The kalaydo adapter: its own service and key, and the account check
// where it differs from markt.de.
class TestKalaydo : public QObject
{
    Q_OBJECT
private slots:
    // setUrl() changes an instance that outlives the test; without the reload the next test would
    // inherit a dead or foreign address.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void factoryHandsOutTheAdapter()
    {
        MarktDeFixture f(FakeMarktDe::Site::Kalaydo);
        std::unique_ptr<IApi> api = ApiFactory::create(f.account);
        QVERIFY(dynamic_cast<Api_Kalaydo *>(api.get()));
        QVERIFY(!api->supports(ApiOperation::Publish));
        QVERIFY(api->supports(ApiOperation::Pause));
        // An unsupported operation must end before the network: the id keeps its marker, the error
        // is the common "not supported" text and the fake has counted no request.
        QString adId = QStringLiteral("kept");
        QVERIFY(!api->postAd({}, adId));
        QCOMPARE(adId, QStringLiteral("kept"));
        QCOMPARE(api->lastError(), IApi::notSupportedText(ApiOperation::Publish));
        QCOMPARE(f.fake.server().requests().size(), 0);
    }

    void accountCheck()
    {
        MarktDeFixture f(FakeMarktDe::Site::Kalaydo);
        auto api = f.kalaydo();
        QString reply;
        // Starts as the opposite of the expected value, so the false checked below can only come
        // from the reply.
        bool commercial = true;
        QVERIFY2(api->checkLogin(reply, commercial), qPrintable(api->lastError()));
        QVERIFY(!commercial);   // "isCommercial": false is read as a value
        QVERIFY(reply.contains(QLatin1String("userId")));
        const auto form = f.fake.lastForm(QStringLiteral("validateLogin"));
        // The form keeps the order of sending; entry 3, counted from 0, is the account's mail
        // address, and its "+" must not have become a space.
        QCOMPARE(form.at(3).second, QStringLiteral("seller+1@example.org"));
        QCOMPARE(f.fake.server().requests().last().path, QStringLiteral("/kalaydo/webservice/rest/v3/json/validateLogin"));
    }

    void badAccountCheckReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("error");   // "*": any text
        // The userId decides: with it the check passes even beside a fault, whose text is still
        // left in lastError(). Without it the check fails, although "no user" does carry an
        // isCommercial value.
        QTest::newRow("user and fault") << QByteArray(R"({"result": {"userId": 3, "isCommercial": true}, "fault": {"systemMessage": "Hinweis"}})")
                                        << true << "Hinweis";
        QTest::newRow("no user") << QByteArray(R"({"result": {"isCommercial": true}})") << false << "*";
        QTest::newRow("not json") << QByteArray("<html>") << false << "Die Zugangsdaten zu kalaydo konnten nicht geprüft werden";
        QTest::newRow("array") << QByteArray("[]") << false << "Die Zugangsdaten zu kalaydo konnten nicht geprüft wertden";
    }
    void badAccountCheckReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, passed);
        QFETCH(QString, error);
        MarktDeFixture f(FakeMarktDe::Site::Kalaydo);
        FakeHttpServer::Reply r;
        r.body = body;
        f.fake.overrideAction(QStringLiteral("validateLogin"), r);
        auto api = f.kalaydo();
        QString reply = QStringLiteral("kept");
        bool commercial = false;
        QCOMPARE(api->checkLogin(reply, commercial), passed);
        // Comparing with passed works because the flag starts false and the one passing row sends
        // isCommercial true. In the "no user" row the true in the body must not reach the caller.
        QCOMPARE(commercial, passed);   // untouched on failure
        QCOMPARE(reply == QLatin1String("kept"), !passed);
        if (error == QLatin1String("*"))
            QVERIFY(!api->lastError().isEmpty());
        else
            QCOMPARE(api->lastError(), error);
    }

    void unreachableServiceFails()
    {
        MarktDeFixture f(FakeMarktDe::Site::Kalaydo);
        // Set after the fixture and before the adapter is created. The test relies on nothing
        // listening on port 9 of this machine. For kalaydo an unreachable service fails the check,
        // whereas the markt.de adapter lets it pass.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kalaydoapi"), QStringLiteral("http://127.0.0.1:9/kalaydo/"));
        auto api = f.kalaydo();
        QString reply = QStringLiteral("kept");
        bool commercial = true;
        QVERIFY(!api->checkLogin(reply, commercial));
        QCOMPARE(reply, QStringLiteral("kept"));
        QVERIFY(commercial);
        QVERIFY(!api->lastError().isEmpty());
    }

    void ownKeyAndService()
    {
        // A markt.de fake does not take kalaydo's digest.
        MarktDeFixture markt;
        MarktDeFixture f(FakeMarktDe::Site::Kalaydo);
        // Both the API and the time script now lead to the markt.de fake, while the account and
        // the adapter stay kalaydo's. Only the digest is then foreign, which is what the expected
        // "Invalid authToken" is about.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kalaydoapi"), markt.fake.server().url(QStringLiteral("/marktde/")));
        ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), markt.fake.server().url(QStringLiteral("/maker/")));
        // The server time is kept across adapters; dropping it makes this one ask the markt.de
        // fake, so that a time from elsewhere is not the reason for the refusal.
        MarktDeServerTime::reset();
        auto api = f.kalaydo();
        QString reply;
        bool commercial = false;
        QVERIFY(!api->checkLogin(reply, commercial));
        QCOMPARE(api->lastError(), QStringLiteral("Invalid authToken"));
    }

    // kalaydo's messages are translated in its own context, also those the
    // markt.de protocol code makes for it; markt.de keeps its context.
    void textsInTheAdaptersContext_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<QString>("context");
        QTest::newRow("kalaydo") << int(FakeMarktDe::Site::Kalaydo) << QStringLiteral("Api_Kalaydo");
        QTest::newRow("markt.de") << int(FakeMarktDe::Site::MarktDe) << QStringLiteral("Api_MarktDe");
    }
    void textsInTheAdaptersContext()
    {
        QFETCH(int, site);
        QFETCH(QString, context);
        // Marks every text with the context it was looked up in.
        class ContextTranslator : public QTranslator
        {
        public:
            // QTranslator counts as empty while no file is loaded; this one answers without a file
            // and has to say otherwise.
            bool isEmpty() const override { return false; }
            QString translate(const char *ctx, const char *source, const char *, int) const override
            {
                // For kalaydo a text comes out as "Api_Kalaydo:" followed by the source text, so
                // the checks below see context and wording at once.
                return QString::fromLatin1(ctx) + QLatin1Char(':') + QString::fromUtf8(source);
            }
        } translator;
        QCoreApplication::installTranslator(&translator);
        MarktDeFixture f{ FakeMarktDe::Site(site) };
        FakeHttpServer::Reply garbled;
        garbled.body = "{}";
        f.fake.overrideAction(QStringLiteral("changeMyAdverts"), garbled);
        FakeHttpServer::Reply silentFault;
        // A fault whose message is empty gives the adapter nothing to pass on, so it has to use a
        // text of its own, which is then translated.
        silentFault.body = "{\"fault\": {\"systemMessage\": \"\"}}";
        f.fake.overrideAction(QStringLiteral("executeMailboxThreadAction"), silentFault);
        std::unique_ptr<IApi> api = ApiFactory::create(f.account);
        const bool paused = api->pauseAd(QStringLiteral("1"));
        const QString stateText = api->lastError();
        // The action is called on the concrete class; the cast holds because the factory chose the
        // adapter from the same site.
        const bool archived = site == int(FakeMarktDe::Site::Kalaydo)
            ? static_cast<Api_Kalaydo *>(api.get())->executeMailboxThreadAction(QStringLiteral("5"), QStringLiteral("TRASH"))
            : static_cast<Api_MarktDe *>(api.get())->executeMailboxThreadAction(QStringLiteral("5"), QStringLiteral("TRASH"));
        const QString threadText = api->lastError();
        // Removed before the first check: a failing QVERIFY leaves the function at once, and the
        // translator is a local object. For the same reason results and error texts were copied
        // beforehand, the first text also because the second call replaces it.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(!paused);
        QCOMPARE(stateText, context + QStringLiteral(":Aktion konnte nicht gesetzt werden, Antwort ungültig"));
        QVERIFY(!archived);
        QCOMPARE(threadText, context + QStringLiteral(":Der Webservice hat die Anfrage ohne Begründung abgelehnt"));
    }
};

QTEST_MAIN(TestKalaydo)
#include "tst_kalaydo.moc"
