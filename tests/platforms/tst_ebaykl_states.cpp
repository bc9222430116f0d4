/*
 * Drives the state-changing calls and the account check through the adapter and compares its
 * verdict with the fake relay's own record of the ad. Some tests let the relay act on ads added to
 * it; others override one script with a canned reply, to see how the adapter judges status,
 * encoding and body. State changes succeed on one exact answer, whereas the account check reads
 * the body for an account type or a message. Whatever fails must leave a text in lastError.
 */
#include "EbayKlFixture.h"

#include "common/Clock.h"
#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"

#include <QtTest>

// Pause, resume, end, extend and the account check against the fake relay.
class TestEbayKlStates : public QObject
{
    Q_OBJECT
private slots:
    // One test here fixes the clock and another points the adapter at a dead port; either would
    // spoil the tests that follow.
    void cleanup()
    {
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    void stateChangesReachTheRelay()
    {
        EbayKlFixture f;
        f.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });
        auto api = f.adapter();
        QVERIFY2(api->pauseAd(QStringLiteral("100")), qPrintable(api->lastError()));
        QCOMPARE(f.relay.ad("100").state, QStringLiteral("PAUSED"));
        QVERIFY(api->resumeAd(QStringLiteral("100")));
        QCOMPARE(f.relay.ad("100").state, QStringLiteral("ACTIVE"));
        QVERIFY(api->endAd(QStringLiteral("100")));
        // An ended ad stays in the relay's list as DELETED, yet the relay answers the next pause
        // as if it did not exist.
        QCOMPARE(f.relay.ad("100").state, QStringLiteral("DELETED"));
        // The relay's own wording comes back whole, so callers can search it.
        QVERIFY(!api->pauseAd(QStringLiteral("100")));
        QCOMPARE(api->lastError(), QStringLiteral("<api-base-error><message>Ad not found</message></api-base-error>"));
    }

    void extendSetsTheNewEndSixtyDaysOn()
    {
        Clock::setFixed(QDateTime(QDate(2024, 1, 31), QTime(10, 0, 0)));
        EbayKlFixture f;
        // The relay must share the fixed clock: the adapter stamps its challenge with January
        // 2024, which a relay on real time would refuse as stale.
        f.relay.setClock(&Clock::now);
        FakeRelay::Ad ad{ QStringLiteral("200"), QStringLiteral("Tisch") };
        ad.extendable = true;
        f.relay.addAd(ad);
        auto api = f.adapter();
        QString newEnd = QStringLiteral("before");
        QVERIFY2(api->extendAd(QStringLiteral("200"), newEnd), qPrintable(api->lastError()));
        // Sixty days from 31 January 2024: 29 days lead to 29 February, as it is a leap year, and
        // 31 more to 31 March. The time of day is kept.
        QCOMPARE(newEnd, QStringLiteral("2024-03-31 10:00:00"));
        newEnd = QStringLiteral("before");
        QVERIFY(!api->extendAd(QStringLiteral("200"), newEnd));   // no longer extendable
        // A failed extension leaves the caller's string untouched, so an end date already held
        // there is not lost.
        QCOMPARE(newEnd, QStringLiteral("before"));
        QVERIFY(api->lastError().contains(QLatin1String("can not be extended")));
    }

    void idIsOneEncodedValue()
    {
        EbayKlFixture f;
        // Unencoded, this id would split into two parameters, id=7 and id=8. Ad 8 exists only to
        // show whether the pause hit the wrong ad.
        f.relay.addAd({ QStringLiteral("7&id=8"), QStringLiteral("Lampe") });
        f.relay.addAd({ QStringLiteral("8"), QStringLiteral("Stuhl") });
        auto api = f.adapter();
        QVERIFY(api->pauseAd(QStringLiteral("7&id=8")));
        const auto req = f.relay.requests("/ad_pause.php").last();
        QCOMPARE(req.query.queryItems().size(), 1);
        // The ampersand has to travel as %26 and the equals sign as %3D, so that the relay reads
        // back one value.
        QVERIFY(req.raw.startsWith("GET /v2/ad_pause.php?id=7%26id%3D8 HTTP"));
        QCOMPARE(f.relay.ad("8").state, QStringLiteral("ACTIVE"));
    }

    // Only the exact "OK" is success; every other answer is a failure with a text.
    void badRepliesToAStateChange_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<QString>("error");   // empty: any non-empty text
        QTest::newRow("lower case") << 200 << QByteArray("ok") << false << "ok";
        QTest::newRow("line feed") << 200 << QByteArray("OK\n") << false << "OK\n";
        QTest::newRow("blank") << 200 << QByteArray("OK ") << false << "OK ";
        QTest::newRow("empty") << 200 << QByteArray() << false << QString();
        QTest::newRow("html") << 200 << QByteArray("<!DOCTYPE html><html><body>Wartung</body></html>") << false << QString();
        // The body alone would count as success; the status outranks it.
        QTest::newRow("server error") << 500 << QByteArray("OK") << false << QString();
        QTest::newRow("not found") << 404 << QByteArray() << false << QString();
        // "success" in the error column is a marker, not a text: it names the one row that must
        // succeed, to show that a packed "OK" is unpacked before it is compared.
        QTest::newRow("gzip OK") << 200 << QByteArray("OK") << true << "success";
        // The body opens with the two gzip signature bytes, but no valid deflate data follows.
        QTest::newRow("broken gzip") << 200 << QByteArray("\x1f\x8b garbage that is not deflate") << false << QString();
        // Shifting by 20 turns the byte limit into whole MiB, and one more goes past it. The zeros
        // pack into a small body, so the limit must hold for the unpacked size.
        QTest::newRow("gzip past the limit") << 200 << FakeHttpServer::gzipOfZeros(int(kMaxReplyBytes >> 20) + 1) << false
                                             << QString();
        QTest::newRow("truncated") << 200 << QByteArray("O") << false << QString();
        // Blanks alone count as an empty answer, although the text of a failure such as "OK "
        // comes back untrimmed.
        QTest::newRow("only blanks") << 200 << QByteArray(" \r\n") << false
                                     << "eBay Kleinanzeigen hat eine leere Antwort geschickt";
    }
    void badRepliesToAStateChange()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, gzip);
        QFETCH(QString, error);
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        reply.gzip = gzip;
        const QByteArray tag = QTest::currentDataTag();
        // These two bodies are sent exactly as given and only labelled as gzip; setting reply.gzip
        // is for a body that still has to be packed.
        if (tag == "broken gzip" || tag == "gzip past the limit")
            reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        reply.truncate = QByteArray(QTest::currentDataTag()) == "truncated";
        f.relay.overrideScript("/ad_resume.php", reply);
        auto api = f.adapter();
        const bool ok = api->resumeAd(QStringLiteral("1"));
        if (error == QLatin1String("success")) {
            QVERIFY2(ok, qPrintable(api->lastError()));
            return;
        }
        QVERIFY(!ok);
        QVERIFY(!api->lastError().isEmpty());
        // The limit text names the host, and it may stand inside a longer message, hence
        // contains() and not equality.
        if (tag == "gzip past the limit")
            QVERIFY2(api->lastError().contains(ReplyBody::tooLargeText(QStringLiteral("127.0.0.1"))), qPrintable(api->lastError()));
        else if (!error.isEmpty())
            QCOMPARE(api->lastError(), error);
        // Also holds where HTTP went well and only the body was bad: httpStatus then stays 200
        // although the call failed.
        QCOMPARE(api->httpStatus, status);
    }

    void checkLoginReadsTheValidation_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("commercial");
        QTest::addColumn<QString>("error");
        QTest::newRow("commercial") << QByteArray("{ \"accountType\" : \"COMMERCIAL\" }") << true << true << QString();
        // The word "Terminated" turns the check into a failure even under an unrelated key, while
        // the account type beside it is still read, so commercial stays true.
        QTest::newRow("terminated") << QByteArray("{ \"accountType\" : \"COMMERCIAL\", \"x\" : \"Terminated\" }")
                                    << false << true
                                    << QString::fromUtf8("Die Zugangsdaten können gerade nicht geprüft werden, bitte versuche es später noch einmal.");
        QTest::newRow("unknown user") << QByteArray("<error><message>Unknown user</message></error>") << false << false
                                      << "Unknown user";
        QTest::newRow("no account data") << QByteArray("{\"status\":\"fine\"}") << false << false << QString();
        QTest::newRow("empty") << QByteArray() << false << false << QString();
        // The last byte is not valid UTF-8; the caller still gets the body, decoded the same way
        // as QString::fromUtf8 does it.
        QTest::newRow("garbled") << QByteArray("\x01\x02\xff") << false << false << QString();
        // A message that is blank once trimmed is no usable text, so the adapter's own wording
        // replaces it.
        QTest::newRow("blank message") << QByteArray("<message> \n </message>") << false << false
                                       << "Die Antwort von eBay Kleinanzeigen enthält keine Kontodaten";
    }
    void checkLoginReadsTheValidation()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, result);
        QFETCH(bool, commercial);
        QFETCH(QString, error);
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        reply.body = body;
        f.relay.overrideScript("/validate_account.php", reply);
        auto api = f.adapter();
        QString out;
        // Set to the opposite of the expected value, so a call that leaves the flag alone fails in
        // every row.
        bool isCommercial = !commercial;
        QCOMPARE(api->checkLogin(out, isCommercial), result);
        QCOMPARE(isCommercial, commercial);
        // The reply is handed out whole even when the check fails.
        QCOMPARE(out, QString::fromUtf8(body));
        if (result)
            QVERIFY(api->lastError().isEmpty());
        else
            QVERIFY(!api->lastError().isEmpty());
        if (!error.isEmpty())
            QCOMPARE(api->lastError(), error);
    }

    void checkLoginFromSetupAsksForTheContactData()
    {
        EbayKlFixture f;
        auto api = f.adapter();
        QString reply;
        bool commercial = false;
        // The third argument adds fromSetup=1, and only then is contactName expected in the
        // answer.
        QVERIFY(api->checkLogin(reply, commercial, true));
        QVERIFY(reply.contains(QLatin1String("contactName")));
        QVERIFY(f.relay.server().requests().last().raw.startsWith("GET /v2/validate_account.php?fromSetup=1 HTTP"));
        QVERIFY(api->checkLogin(reply, commercial, false));
        // False leaves the parameter out altogether instead of sending fromSetup=0.
        QVERIFY(f.relay.server().requests().last().raw.startsWith("GET /v2/validate_account.php HTTP"));
    }

    void transportFailureLeavesAText()
    {
        EbayKlFixture f;
        // Nothing is expected to listen on port 9, so the connection fails before any HTTP status
        // exists.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), QStringLiteral("https://127.0.0.1:9/v2/"));
        auto api = f.adapter();
        // Both outputs start with stale values. Unlike extendAd, which leaves its string alone on
        // failure, checkLogin must clear the reply and reset the flag.
        QString reply = QStringLiteral("x");
        bool commercial = true;
        QVERIFY(!api->checkLogin(reply, commercial));
        QVERIFY(reply.isEmpty());
        QVERIFY(!commercial);
        QVERIFY(api->lastError().startsWith(QStringLiteral("Keine Verbindung")));
    }
};

// Gives this test class a main() of its own, again without a GUI.
QTEST_GUILESS_MAIN(TestEbayKlStates)
#include "tst_ebaykl_states.moc"
