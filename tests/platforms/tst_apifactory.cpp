/*
 * Exercises adapter creation by platform name and the cut-off of HTTP replies that hang. In the
 * first half a ScriptedApiFactory on the stack changes what ApiFactory::create gives for as long
 * as it lives, so the place of its declaration decides which calls get scripted adapters. Outcomes
 * go into its script before the adapter call that uses them, and the script then serves as a log
 * of those calls. The second half works without adapters: a FakeHttpServer answers or withholds
 * replies, and ReplyTimeout::attach is called on each reply before the event loop runs.
 */
#include "platforms/ApiFactory.h"
#include "platforms/ReplyTimeout.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

#include "FakeHttpServer.h"
#include "ScriptedApi.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QtTest>

#include <algorithm>

// The adapter factory, the scripted adapters tests hand in through it, and
// the reply guard every adapter puts on its replies.
class TestApiFactory : public QObject
{
    Q_OBJECT
private slots:
    // Failure shows in two ways, a null pointer and a text that names the platform as the account
    // spells it. hasAdapter has to agree with create.
    void unknownPlatformGivesNoAdapterAndAText()
    {
        AccountItem account;
        account.platform = QStringLiteral("Kijiji.it");
        QString error;
        QVERIFY(!ApiFactory::create(account, nullptr, &error));
        QVERIFY(error.contains(QStringLiteral("Kijiji.it")));
        QVERIFY(!ApiFactory::hasAdapter(account.platform));
    }

    void platformKeyIgnoresCaseAndBlanks()
    {
        // Blanks go only at the ends: " eBay Kleinanzeigen " keeps its inner blank and becomes
        // "ebay kleinanzeigen". The call log below prints platforms in the same form.
        QCOMPARE(ApiFactory::platformKey(QStringLiteral(" eBay Kleinanzeigen ")),
                 QStringLiteral("ebay kleinanzeigen"));
        QCOMPARE(ApiFactory::platformKey(QStringLiteral("Quoka")), QStringLiteral("quoka"));
    }

    void scriptedAdaptersAnswerAndLog()
    {
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        // The last argument limits the failure to one platform: pauseAd fails on the markt.de
        // adapter below while the same call on the eBay one succeeds.
        script.fail(QStringLiteral("pauseAd"), QStringLiteral("Anzeige nicht gefunden"), QStringLiteral("markt.de"));
        script.succeed(QStringLiteral("extendAd"), QStringLiteral("2024-03-31 10:00:00"));
        ApiScript::Outcome login;
        login.out = QStringLiteral("{\"accountType\":\"COMMERCIAL\"}");
        login.commercial = true;
        // A queued outcome serves a single call. The second checkLogin below no longer finds it
        // and gets the default answer.
        script.queueOutcome(QStringLiteral("checkLogin"), login);

        AccountItem ebay;
        ebay.id = 3;
        ebay.platform = QStringLiteral("eBay Kleinanzeigen");
        AccountItem markt;
        markt.id = 4;
        markt.platform = QStringLiteral("markt.de");

        {
            // Both adapters live only in this block, so the alive count can drop from 2 to 0 at
            // its end while the created count stays at 2.
            std::unique_ptr<IApi> a = ApiFactory::create(ebay);
            std::unique_ptr<IApi> b = ApiFactory::create(markt);
            QVERIFY(a && b);
            QCOMPARE(script.adaptersAlive(), 2);
            QVERIFY(a->pauseAd(QStringLiteral("11")));
            QVERIFY(a->lastError().isEmpty());
            QVERIFY(!b->pauseAd(QStringLiteral("12")));
            QCOMPARE(b->lastError(), QStringLiteral("Anzeige nicht gefunden"));
            // The start value matters: the log line "extendAd(12, unchanged)" shows that the
            // argument is recorded as it came in, before the scripted date overwrites it.
            QString end = QStringLiteral("unchanged");
            QVERIFY(b->extendAd(QStringLiteral("12"), end));
            QCOMPARE(end, QStringLiteral("2024-03-31 10:00:00"));
            QString reply;
            bool commercial = false;
            QVERIFY(a->checkLogin(reply, commercial, true));
            QVERIFY(commercial);
            QVERIFY(a->checkLogin(reply, commercial));   // queue used up: plain success
            // commercial was true after the first login, so this shows that a plain success also
            // overwrites the out parameters instead of leaving old values in them.
            QVERIFY(reply.isEmpty() && !commercial);
            QVERIFY(a->sendMessage(QStringLiteral("c1"), QStringLiteral("c1-long"), QStringLiteral("Hallo"),
                                   { QStringLiteral("/a.jpg"), QStringLiteral("/b.jpg") }));
            QString id;
            // No outcome is scripted for postAd. The default success must still supply an id, and
            // postedAdId must repeat it. This has to stay the last logged call, because the title
            // check below reads calls().last().
            QVERIFY(a->postAd({ { QStringLiteral("title"), QStringLiteral("Sofa") } }, id, QStringLiteral("77")));
            QVERIFY(!id.isEmpty());
            QCOMPARE(a->postedAdId(), id);
        }
        QCOMPARE(script.adaptersAlive(), 0);
        QCOMPARE(script.adaptersCreated(), 2);
        // Both adapters write to one log, in call order. lastError leaves no entry, so the indexes
        // are 0 and 1 for pauseAd, 2 for extendAd, 3 and 4 for checkLogin and 5 for sendMessage.
        const QStringList lines = script.callLines();
        QCOMPARE(lines.at(0), QStringLiteral("ebay kleinanzeigen#3 pauseAd(11)"));
        QCOMPARE(lines.at(1), QStringLiteral("markt.de#4 pauseAd(12)"));
        QCOMPARE(lines.at(2), QStringLiteral("markt.de#4 extendAd(12, unchanged)"));
        QCOMPARE(lines.at(3), QStringLiteral("ebay kleinanzeigen#3 checkLogin(1)"));
        QCOMPARE(lines.at(5), QStringLiteral("ebay kleinanzeigen#3 sendMessage(c1, c1-long, Hallo, /a.jpg|/b.jpg)"));
        QCOMPARE(script.calls().last().item.value(QStringLiteral("title")).toString(), QStringLiteral("Sofa"));
        QCOMPARE(script.count(QStringLiteral("checkLogin")), 2);
    }

    void unsupportedOperationIsNeverDone()
    {
        ScriptedApiFactory factory;
        // Given as "quoka" while the account says "Quoka": the mark has to match regardless of
        // case, and must leave markt.de untouched.
        factory.script().setUnsupported(ApiOperation::Pause, QStringLiteral("quoka"));
        AccountItem quoka;
        quoka.platform = QStringLiteral("Quoka");
        AccountItem markt;
        markt.platform = QStringLiteral("markt.de");
        std::unique_ptr<IApi> q = ApiFactory::create(quoka);
        std::unique_ptr<IApi> m = ApiFactory::create(markt);
        QVERIFY(!q->supports(ApiOperation::Pause));
        QVERIFY(q->supports(ApiOperation::Resume));
        QVERIFY(m->supports(ApiOperation::Pause));
        // No failure is scripted for pauseAd, so the refusal and its text can only come from the
        // unsupported mark.
        QVERIFY(!q->pauseAd(QStringLiteral("5")));
        QCOMPARE(q->lastError(), IApi::notSupportedText(ApiOperation::Pause));
        QVERIFY(!q->lastError().isEmpty());
        QVERIFY(m->pauseAd(QStringLiteral("5")));
    }

    void platformAdapterOrAText()
    {
        AccountItem account;
        account.platform = QStringLiteral("eBay Kleinanzeigen");
        QString error;
        // Runs before the scripted factory exists, so it gets the platform's own adapter class.
        QVERIFY(ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(account, nullptr, &error));
        ScriptedApiFactory factory;
        // A scripted adapter is not an Api_Ebay_Kleinanzeigen, so createAs must return null with a
        // text. The alive count of 0 below shows that no adapter of the wrong type is left behind.
        QVERIFY(!ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(account, nullptr, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(factory.script().adaptersAlive(), 0);
    }

    void overrideEndsWithItsScope()
    {
        AccountItem account;
        account.platform = QStringLiteral("shpock");
        {
            ScriptedApiFactory factory;
            // Refusal is per platform and ignores case: "shpock" gets nothing, while willhaben.at
            // still gets an adapter from the same factory.
            factory.script().refusePlatform(QStringLiteral("Shpock"));
            QVERIFY(!ApiFactory::create(account));
            account.platform = QStringLiteral("willhaben.at");
            QVERIFY(ApiFactory::create(account));
        }
        // With the scripted factory gone the ordinary lookup applies again, and that has no
        // adapter for this platform.
        account.platform = QStringLiteral("Kijiji.it");
        QVERIFY(!ApiFactory::create(account));
    }

    void scriptedAdaptersWorkOnOtherThreads()
    {
        ScriptedApiFactory factory;
        factory.script().fail(QStringLiteral("endAd"), QStringLiteral("Fehler"));
        // Starts as true so that the check for false below fails if the thread never reaches
        // endAd.
        bool result = true;
        QString error;
        // The adapter is created, used and destroyed on the worker thread. The lambda writes to
        // locals of this test by reference, so they must not be read before wait() has reported
        // the thread as finished.
        QThread *thread = QThread::create([&] {
            AccountItem account;
            account.platform = QStringLiteral("Quoka");
            std::unique_ptr<IApi> api = ApiFactory::create(account);
            result = api->endAd(QStringLiteral("5"));
            error = api->lastError();
        });
        thread->start();
        QVERIFY(thread->wait(5000));
        delete thread;
        QVERIFY(!result);
        QCOMPARE(error, QStringLiteral("Fehler"));
    }

    void guardClosesAStalledReplyOnce()
    {
        FakeHttpServer server;
        FakeHttpServer::Reply stall;
        // The server never completes this reply, so only the guard can end it.
        stall.neverFinish = true;
        server.on("GET", "/stall", stall);
        QNetworkAccessManager nam;
        QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(server.url("/stall"))));
        ReplyTimeout::attach(reply, 300);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QElapsedTimer clock;
        clock.start();
        // Has to be set before the warning appears. QtTest also fails the test if an announced
        // message does not arrive, so this checks the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Timeout! Reply hangs, kill call"));
        QVERIFY(finished.wait(5000));
        // Leaves 50 ms of slack below the 300 ms limit, because the clock starts after attach and
        // a timer may fire slightly early.
        QVERIFY(clock.elapsed() >= 250);
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(ReplyTimeout::timedOut(reply));
        // Waits longer than the 300 ms limit once more, so that a guard firing twice would raise
        // the count above 1.
        QTest::qWait(400);
        QCOMPARE(finished.count(), 1);
        delete reply;
    }

    // A timed-out request gives its connection back: with every connection
    // Qt keeps to one host taken by a stalled request, the next request to
    // that host is answered at once, not after the stalled ones.
    void stalledRequestsFreeTheirConnections()
    {
        FakeHttpServer server;
        FakeHttpServer::Reply stall;
        stall.neverFinish = true;
        server.on("GET", "/stall", stall);
        server.on("GET", "/ok", 200, "fine");
        QNetworkAccessManager nam;
        // Qt's limit of parallel HTTP connections to one host and port. With fewer stalled
        // requests a free connection would be left and the last request would prove nothing.
        constexpr int kConnectionsPerHost = 6;
        QList<QNetworkReply *> stalled;
        for (int i = 0; i < kConnectionsPerHost; ++i) {
            QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(server.url(QStringLiteral("/stall?n=%1").arg(i)))));
            ReplyTimeout::attach(reply, 300);
            stalled << reply;
        }
        // Each call covers one message, and each of the stalled replies logs its own.
        for (int i = 0; i < kConnectionsPerHost; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Timeout! Reply hangs, kill call"));
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(stalled.cbegin(), stalled.cend(),
                                             [](const QNetworkReply *reply) { return reply->isFinished(); }),
                                 5000);
        for (QNetworkReply *reply : qAsConst(stalled))
            QVERIFY(ReplyTimeout::timedOut(reply));

        // The stalled replies are deliberately not deleted yet: the connections must come free
        // through the timeout, not through destroying the replies.
        QNetworkReply *next = nam.get(QNetworkRequest(QUrl(server.url("/ok"))));
        QSignalSpy finished(next, &QNetworkReply::finished);
        QVERIFY(finished.wait(2000));
        QCOMPARE(next->error(), QNetworkReply::NoError);
        QCOMPARE(next->readAll(), QByteArray("fine"));
        delete next;
        qDeleteAll(stalled);
    }

    void guardLeavesAFinishedReplyAlone()
    {
        FakeHttpServer server;
        server.on("GET", "/ok", 200, "fine");
        QNetworkAccessManager nam;
        QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(server.url("/ok"))));
        ReplyTimeout::attach(reply, 200);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        // Together with the time already spent this passes the 200 ms limit, so a guard that
        // ignored the finish would have struck by now.
        QTest::qWait(300);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(!ReplyTimeout::timedOut(reply));
        QCOMPARE(reply->readAll(), QByteArray("fine"));
        ReplyTimeout::attach(reply, 10);   // finished: no guard
        ReplyTimeout::attach(nullptr, 10);
        // Counts the guard from the first attach only: neither the finished reply nor the null
        // pointer may add one. Being a child of the reply, the guard is deleted with it.
        QCOMPARE(reply->findChildren<ReplyTimeout *>().size(), 1);
        delete reply;
    }
};

QTEST_GUILESS_MAIN(TestApiFactory)
#include "tst_apifactory.moc"
