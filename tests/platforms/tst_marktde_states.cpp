/*
 * Changes the state of single ads through the markt.de and kalaydo adapters and checks what comes
 * back against a fake server. Tests build a MarktDeFixture, which holds that server and an account
 * for it, get an adapter from ApiFactory or from the fixture, and then look at the return value,
 * lastError() and, for extensions, the end date passed by reference. One test lets the fake keep a
 * real ad; the others replace its changeMyAdverts answer with a canned reply. The clock and the
 * ServiceEndpoints instance are shared by the process, so cleanup() puts them back.
 */
#include "MarktDeFixture.h"

#include "common/Clock.h"
#include "common/ServiceEndpoints.h"

#include <QtTest>

// QVariant must know this type before the data tables can hold it as a column and QFETCH can read
// it back. The macro has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(FakeHttpServer::Reply)

namespace {

// Builds the nested answer with a null fault, so a row differs from a good reply just in its
// entries and HTTP status.
FakeHttpServer::Reply results(const QJsonArray &entries, int status = 200)
{
    return FakeMarktDe::json(QJsonObject{ { "result", QJsonObject{ { "changeMyAdvertsResults", entries } } },
                                          { "fault", QJsonValue() } },
                             status);
}

QJsonObject entry(const QString &status, const QString &message)
{
    return QJsonObject{ { "status", status }, { "message", message } };
}

} // namespace

// Pause, resume, end and extend of markt.de and kalaydo ads.
class TestMarktDeStates : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row too, so a clock fixed or a time-out of 300 ms set in
    // one row does not reach the next.
    void cleanup()
    {
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    void stateChangesReachTheService_data()
    {
        QTest::addColumn<int>("site");
        QTest::newRow("markt.de") << int(FakeMarktDe::Site::MarktDe);
        QTest::newRow("kalaydo") << int(FakeMarktDe::Site::Kalaydo);
    }
    void stateChangesReachTheService()
    {
        QFETCH(int, site);
        // From 10 February 2024 the expected new end, 10 April, is both 60 days and two calendar
        // months away (19 + 31 + 10 days in a leap year).
        Clock::setFixed(QDateTime(QDate(2024, 2, 10), QTime(14, 3, 5)));
        MarktDeFixture f{ FakeMarktDe::Site(site) };
        FakeMarktDe::Ad ad;
        ad.id = QStringLiteral("4711");
        ad.extendable = true;
        f.fake.addAd(ad);
        std::unique_ptr<IApi> api = ApiFactory::create(f.account);
        QVERIFY(api);
        QVERIFY2(api->pauseAd(QStringLiteral("4711")), qPrintable(api->lastError()));
        QCOMPARE(f.fake.ad("4711").status, QStringLiteral("PAUSED"));
        const auto form = f.fake.lastForm(QStringLiteral("changeMyAdverts"));
        // The first five pairs are skipped; what follows must be exactly these two, in this order.
        // Another common field in front would shift the cut and fail here.
        QCOMPARE(form.mid(5), (QList<QPair<QString, QString>>{ { "advertId", "4711" }, { "action", "PAUSE" } }));
        // Already paused: only the platform's "SUCCESS" counts.
        QVERIFY(!api->pauseAd(QStringLiteral("4711")));
        QVERIFY(api->lastError().contains(QStringLiteral("nicht möglich")));
        QVERIFY(api->resumeAd(QStringLiteral("4711")));
        QCOMPARE(f.fake.ad("4711").status, QStringLiteral("ACTIVE"));

        // A marker text shows whether extendAd() wrote to its argument. The first call replaces
        // it; the second, refused, must leave it alone.
        QString newEnd = QStringLiteral("before");
        QVERIFY(api->extendAd(QStringLiteral("4711"), newEnd));
        QCOMPARE(newEnd, QStringLiteral("2024-04-10 14:03:05"));
        newEnd = QStringLiteral("before");
        QVERIFY(!api->extendAd(QStringLiteral("4711"), newEnd));
        QCOMPARE(newEnd, QStringLiteral("before"));

        QVERIFY(api->endAd(QStringLiteral("4711")));
        QCOMPARE(f.fake.ad("4711").status, QStringLiteral("DELETED"));
        // Ending it again: "weil sie schon" counts as done on both.
        QVERIFY(api->endAd(QStringLiteral("4711")));
    }

    // The phrases that make an end succeed whatever the status.
    void endPhrases_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ended");
        const int m = int(FakeMarktDe::Site::MarktDe);
        const int k = int(FakeMarktDe::Site::Kalaydo);
        // All rows answer with status ERROR, so the message text alone decides. The match is on
        // part of the text, is case-sensitive ("Ist unbekannt" fails) and differs by site: "ist
        // unbekannt" ends the ad on markt.de but not on kalaydo.
        QTest::newRow("m paused") << m << "Die Anzeige ist abgelaufen und pausierte" << true;
        QTest::newRow("m already") << m << "nicht beendet, weil sie schon beendet ist" << true;
        QTest::newRow("m unknown") << m << "Die Anzeige 5 ist unbekannt" << true;
        QTest::newRow("m capital") << m << "Die Anzeige 5 Ist unbekannt" << false;
        QTest::newRow("m other") << m << "Zugriff verweigert" << false;
        QTest::newRow("k paused") << k << "Die Anzeige ist abgelaufen und pausierte" << true;
        QTest::newRow("k already") << k << "weil sie schon beendet ist" << true;
        QTest::newRow("k unknown") << k << "Die Anzeige 5 ist unbekannt" << false;
    }
    void endPhrases()
    {
        QFETCH(int, site);
        QFETCH(QString, message);
        QFETCH(bool, ended);
        MarktDeFixture f{ FakeMarktDe::Site(site) };
        // The override stays in place for the four calls below, so pause, resume and extend meet
        // the same words that may have ended the ad.
        f.fake.overrideAction(QStringLiteral("changeMyAdverts"), results({ entry("ERROR", message) }));
        std::unique_ptr<IApi> api = ApiFactory::create(f.account);
        QCOMPARE(api->endAd(QStringLiteral("5")), ended);
        if (!ended)
            QCOMPARE(api->lastError(), message);
        // The same answer never pauses, resumes or extends.
        QVERIFY(!api->pauseAd(QStringLiteral("5")));
        QCOMPARE(api->lastError(), message);
        QVERIFY(!api->resumeAd(QStringLiteral("5")));
        QString end = QStringLiteral("kept");
        QVERIFY(!api->extendAd(QStringLiteral("5"), end));
        QCOMPARE(end, QStringLiteral("kept"));
    }

    void badReplies_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("error");   // empty: any text
        const QString invalid = QStringLiteral("Aktion konnte nicht gesetzt werden, Antwort ungültig");
        auto raw = [](const QByteArray &body, int status = 200) {
            FakeHttpServer::Reply r;
            r.status = status;
            r.body = body;
            return r;
        };
        // The word SUCCESS as plain text, or as the value of result, does not count; the adapter
        // needs the result list inside the JSON object.
        QTest::newRow("not json") << raw("SUCCESS") << invalid;
        QTest::newRow("array") << raw("[]") << invalid;
        QTest::newRow("fault only") << FakeMarktDe::fault("Invalid session") << invalid;
        QTest::newRow("no results") << raw(R"({"result": {}})") << invalid;
        QTest::newRow("result not object") << raw(R"({"result": "SUCCESS"})") << invalid;
        QTest::newRow("empty results") << results({}) << QString();
        // One failed entry spoils the whole call even after a good one, and its message becomes
        // the error.
        QTest::newRow("last entry fails") << results({ entry("SUCCESS", ""), entry("ERROR", "Zweite Anzeige gesperrt") })
                                          << "Zweite Anzeige gesperrt";
        QTest::newRow("failure without text") << results({ entry("ERROR", "") }) << QString();
        QTest::newRow("status lower case") << results({ entry("success", "ok") }) << "ok";
        QTest::newRow("server error") << results({ entry("SUCCESS", "") }, 500) << QString();
        FakeHttpServer::Reply slow = results({ entry("SUCCESS", "") });
        // With the 300 ms time-out chosen in badReplies() the call gives up well before this
        // answer leaves.
        slow.delayMs = 2000;
        QTest::newRow("time-out") << slow << QString();
    }
    void badReplies()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, error);
        MarktDeFixture f;
        // Only the slow reply may run into the time-out: the others must be
        // judged by what they say, however busy the machine.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("marktde.api"), reply.delayMs > 0 ? 300 : 30000);
        f.fake.overrideAction(QStringLiteral("changeMyAdverts"), reply);
        auto api = f.marktDe();
        const bool ok = api->pauseAd(QStringLiteral("5"));
        if (error == QLatin1String("success")) {
            QVERIFY2(ok, qPrintable(api->lastError()));
            return;
        }
        QVERIFY(!ok);
        QVERIFY(!api->lastError().isEmpty());
        if (!error.isEmpty())
            QCOMPARE(api->lastError(), error);
    }

    // kalaydo judges the body of an extension even after an error status.
    void kalaydoExtendReadsTheBodyAfterAnError_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QString>("error");
        QTest::newRow("error status, success body") << results({ entry("SUCCESS", "") }, 500) << true << QString();
        FakeHttpServer::Reply empty;
        empty.status = 502;
        QTest::newRow("error status, empty body") << empty << false
                                                  << "Aktion konnte nicht gesetzt werden, Antwort ungültig";
        QTest::newRow("error status, refusal") << results({ entry("ERROR", "nicht verlängerbar") }, 500) << false
                                               << "nicht verlängerbar";
    }
    void kalaydoExtendReadsTheBodyAfterAnError()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(bool, extended);
        QFETCH(QString, error);
        Clock::setFixed(QDateTime(QDate(2024, 2, 10), QTime(14, 3, 5)));
        MarktDeFixture f(FakeMarktDe::Site::Kalaydo);
        f.fake.overrideAction(QStringLiteral("changeMyAdverts"), reply);
        auto api = f.kalaydo();
        QString end = QStringLiteral("kept");
        QCOMPARE(api->extendAd(QStringLiteral("5"), end), extended);
        // An error text is present even when the extension succeeded, because the HTTP status is
        // still reported. Callers must go by the return value, not by an empty lastError().
        QVERIFY(!api->lastError().isEmpty());
        if (extended) {
            QCOMPARE(end, QStringLiteral("2024-04-10 14:03:05"));
            QVERIFY(api->lastError().contains(QLatin1String("500")));
        } else {
            QCOMPARE(end, QStringLiteral("kept"));
            QCOMPARE(api->lastError(), error);
        }
        // markt.de does not.
        MarktDeFixture m;
        m.fake.overrideAction(QStringLiteral("changeMyAdverts"), results({ entry("SUCCESS", "") }, 500));
        QVERIFY(!m.marktDe()->extendAd(QStringLiteral("5"), end));
    }
};

// QTEST_MAIN supplies the application object that network calls need for their event loop. The moc
// include below it is required because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestMarktDeStates)
#include "tst_marktde_states.moc"
