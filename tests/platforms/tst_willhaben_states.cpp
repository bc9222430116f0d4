/*
 * Checks the requests the willhaben client sends to pause, resume or end an ad, and how it judges
 * the answers. Each test builds a fixture with a fake server and calls an adapter made from it;
 * some let the fake keep the state of an ad, others replace its answer for the path of the change.
 * In the tests of refused answers the returned bool and lastError() are checked together. Timeouts
 * are set in the shared ServiceEndpoints singleton, and one test also limits the memory of the
 * whole process while its call runs.
 */
#include "AddressSpaceLimit.h"
#include "WillhabenFixture.h"

#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Pausing, resuming and ending willhaben ads: success only when willhaben
// confirmed the change.
class TestWillhabenStates : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row too, so the short timeout of a stall row in
    // pauseAndResumeNeedAConfirmation() is not left in the singleton for the next one.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    // The calls build on each other: the fake's ad goes from 50 to 51 by the pause, back to 50 by
    // the resume, and is then listed as deleted. The recorded requests are compared after that.
    void requestsOfTheThreeChanges()
    {
        WillhabenFixture f;
        f.fake.ads << FakeWillhaben::Ad{ QStringLiteral("123"), 50, QStringLiteral("Sofa") };
        auto api = f.adapter();
        QVERIFY2(api->pauseAd(QStringLiteral("123")), qPrintable(api->lastError()));
        QCOMPARE(f.fake.states.value(QStringLiteral("123")), 51);
        QVERIFY2(api->resumeAd(QStringLiteral("123")), qPrintable(api->lastError()));
        QCOMPARE(f.fake.states.value(QStringLiteral("123")), 50);
        QVERIFY2(api->endAd(QStringLiteral("123")), qPrintable(api->lastError()));
        QCOMPARE(f.fake.deleted, QStringList{ QStringLiteral("123") });

        const auto pause = f.fake.requests(QStringLiteral("/webapi/iad/bap/deactivate/123"));
        QCOMPARE(pause.size(), 1);
        QCOMPARE(pause.first().method, QByteArray("PUT"));
        // The pause names the ad in its path and sends no body, whereas resume and end name it in
        // a JSON list.
        QCOMPARE(pause.first().body, QByteArray());
        const auto resume = f.fake.requests(QStringLiteral("/webapi/iad/bulkchange/activate"));
        QCOMPARE(resume.first().body, QByteArray("{\"bulkChangeAdIds\":[\"123\"]}"));
        const auto end = f.fake.requests(QStringLiteral("/webapi/iad/bulkchange"));
        QCOMPARE(end.first().method, QByteArray("DELETE"));
        // This body has a blank after the colon and the one of the resume has none. Both are
        // compared byte for byte, so building them in one shared way would fail one of the checks.
        QCOMPARE(end.first().body, QByteArray("{\"bulkChangeAdIds\": [\"123\"]}"));
        for (const auto &r : { pause.first(), resume.first(), end.first() }) {
            QCOMPARE(r.header("x-bbx-csrf-token"), QByteArray("csrf-9"));
            QCOMPARE(r.header("Accept"), QByteArray("application/json"));
            QVERIFY(r.header("Referer").endsWith("/iad/myprofile/myadverts"));
            QCOMPARE(r.header("x-wh-platform"), QByteArray());
        }
    }

    void idIsOneJsonStringAndOnePathSegment()
    {
        WillhabenFixture f;
        // Pasted unescaped into the body, this id would close the string, the list and the object
        // early. Parsing the body back must give one entry with exactly these characters.
        f.fake.ads << FakeWillhaben::Ad{ QStringLiteral("1\"]}"), 50, QStringLiteral("Sofa") };
        auto api = f.adapter();
        api->endAd(QStringLiteral("1\"]}"));
        const QByteArray body = f.fake.requests(QStringLiteral("/webapi/iad/bulkchange")).first().body;
        const QJsonArray ids = QJsonDocument::fromJson(body).object().value(QStringLiteral("bulkChangeAdIds")).toArray();
        QCOMPARE(ids.size(), 1);
        QCOMPARE(ids.first().toString(), QStringLiteral("1\"]}"));
        api->pauseAd(QStringLiteral("9/../../x?y"));
        // The slashes and the question mark must be escaped, or the id would climb to another path
        // and start a query. The raw request line is compared because it shows the escapes as they
        // were sent.
        QVERIFY(f.fake.server().requests().last().raw.startsWith("PUT /webapi/iad/bap/deactivate/9%2F..%2F..%2Fx%3Fy "));
    }

    void missingCsrfCookieSendsAnEmptyHeader()
    {
        WillhabenFixture f;
        f.fake.csrf.clear();
        // The fixture wrote the cookie file when it was built, with the token still in it. It has
        // to be written again after the token is cleared and before the adapter is made.
        f.fake.writeBrowserSession(f.account.username);
        f.fake.ads << FakeWillhaben::Ad{ QStringLiteral("5"), 50, QStringLiteral("Sofa") };
        auto api = f.adapter();
        QVERIFY(api->pauseAd(QStringLiteral("5")));
        const auto pause = f.fake.requests(QStringLiteral("/webapi/iad/bap/deactivate/5")).first();
        // The header must be sent even though it is empty, so the raw text is searched. HTTP
        // allows a blank after the colon or none, hence the two forms.
        QVERIFY(pause.raw.contains("x-bbx-csrf-token: \r\n") || pause.raw.contains("x-bbx-csrf-token:\r\n"));
    }

    // The delete answers with the ids it could not delete; the id counts only
    // as a whole value, and only an answer that can be read counts at all.
    void endJudgesTheAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty array") << 200 << QByteArray("[]") << true;
        QTest::newRow("no body") << 200 << QByteArray() << true;
        QTest::newRow("204") << 204 << QByteArray() << true;
        // 41234 contains 123, so a plain text search would wrongly report a failure. In the next
        // row the id is only part of a sentence, which does not count either.
        QTest::newRow("longer id") << 200 << QByteArray("[\"41234\"]") << true;
        QTest::newRow("id in a text") << 200 << QByteArray("{\"message\":\"ad 123 gone\"}") << true;
        QTest::newRow("id listed") << 200 << QByteArray("[\"123\"]") << false;
        // The id also counts as a bare number and inside a nested list, so the search has to go
        // through the whole document and compare more than strings.
        QTest::newRow("id as number") << 200 << QByteArray("{\"failed\":[123]}") << false;
        QTest::newRow("html") << 200 << QByteArray("<html>Wartung</html>") << false;
        // A 200 is not enough when the body cannot be parsed: the cut-off list might have named
        // the ad, so the deletion is not confirmed.
        QTest::newRow("truncated json") << 200 << QByteArray("[\"12") << false;
        // The same body as in the first row, but the status alone makes it a failure.
        QTest::newRow("server error") << 500 << QByteArray("[]") << false;
        QTest::newRow("refused") << 403 << QByteArray() << false;
    }

    void endJudgesTheAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        WillhabenFixture f;
        f.fake.server().on("DELETE", QStringLiteral("/webapi/iad/bulkchange"), status, body, "application/json");
        auto api = f.adapter();
        QCOMPARE(api->endAd(QStringLiteral("123")), ok);
        // The error text must be empty exactly when the call succeeded, so a failure without a
        // message fails the test too.
        QCOMPARE(api->lastError().isEmpty(), ok);
    }

    // Pause and resume: only a 2xx answer that arrived is a confirmation.
    void pauseAndResumeNeedAConfirmation_data()
    {
        QTest::addColumn<bool>("pause");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<bool>("ok");
        for (bool pause : { true, false }) {
            // Both changes get the same seven answers, with row names such as "pause 204". The
            // temporary QByteArray behind constData() lives until the end of its statement, long
            // enough for newRow().
            const char *name = pause ? "pause " : "resume ";
            QTest::newRow(QByteArray(name).append("200").constData()) << pause << 200 << false << true;
            QTest::newRow(QByteArray(name).append("204").constData()) << pause << 204 << false << true;
            QTest::newRow(QByteArray(name).append("302").constData()) << pause << 302 << false << false;
            QTest::newRow(QByteArray(name).append("401").constData()) << pause << 401 << false << false;
            QTest::newRow(QByteArray(name).append("404").constData()) << pause << 404 << false << false;
            QTest::newRow(QByteArray(name).append("500").constData()) << pause << 500 << false << false;
            // The status is 200 but the answer never ends, so a client that looked at the status
            // alone would wrongly report success.
            QTest::newRow(QByteArray(name).append("stall").constData()) << pause << 200 << true << false;
        }
    }

    void pauseAndResumeNeedAConfirmation()
    {
        QFETCH(bool, pause);
        QFETCH(int, status);
        QFETCH(bool, stall);
        QFETCH(bool, ok);
        WillhabenFixture f;
        // A stalled call can end only by its timeout, so 1500 ms bounds that row. The others keep
        // 30 s, so a slow machine does not turn a good answer into a failure.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("api"), stall ? 1500 : 30000);
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = "{}";
        reply.neverFinish = stall;
        f.fake.server().on("PUT", pause ? QStringLiteral("/webapi/iad/bap/deactivate/77")
                                        : QStringLiteral("/webapi/iad/bulkchange/activate"),
                           reply);
        auto api = f.adapter();
        const bool result = pause ? api->pauseAd(QStringLiteral("77")) : api->resumeAd(QStringLiteral("77"));
        QCOMPARE(result, ok);
        QCOMPARE(api->lastError().isEmpty(), ok);
    }

    // 8 MB of gzip that inflate to 8 GB, announced or chunked, as the
    // answer to each change: no confirmation, the German text, while no
    // gigabyte more can be mapped.
    void inflatingAnswerRefused_data()
    {
        QTest::addColumn<int>("change");   // 0 pause, 1 resume, 2 end
        QTest::addColumn<bool>("chunked");
        for (const bool chunked : { false, true }) {
            const char *how = chunked ? ", chunked" : ", announced";
            QTest::newRow(QByteArray("pause").append(how).constData()) << 0 << chunked;
            QTest::newRow(QByteArray("resume").append(how).constData()) << 1 << chunked;
            QTest::newRow(QByteArray("end").append(how).constData()) << 2 << chunked;
        }
    }
    void inflatingAnswerRefused()
    {
        QFETCH(int, change);
        QFETCH(bool, chunked);
        WillhabenFixture f;
        // The size is given in megabytes after inflating: 8192 MB are the 8 GB named above.
        const FakeHttpServer::Reply bomb = FakeHttpServer::inflatingReply(8192, chunked);
        f.fake.server().on("PUT", QStringLiteral("/webapi/iad/bap/deactivate/77"), bomb);
        f.fake.server().on("PUT", QStringLiteral("/webapi/iad/bulkchange/activate"), bomb);
        f.fake.server().on("DELETE", QStringLiteral("/webapi/iad/bulkchange"), bomb);
        auto api = f.adapter();
        // 1024 * 1024 * 1024 bytes are 1 GB. The limit is set after the reply and the adapter
        // exist, so it bears on the call itself. It needs a name, since a temporary would be gone
        // before the call.
        const AddressSpaceLimit memory(qint64(1024) * 1024 * 1024);
        const bool done = change == 0 ? api->pauseAd(QStringLiteral("77"))
            : change == 1             ? api->resumeAd(QStringLiteral("77"))
                                      : api->endAd(QStringLiteral("77"));
        QVERIFY(!done);
        // The text names the host, here the fake's 127.0.0.1. Checking it tells this refusal from
        // any other failure, such as a timeout.
        QVERIFY2(api->lastError().contains(ReplyBody::tooLargeText(QStringLiteral("127.0.0.1"))),
                 qPrintable(api->lastError()));
    }

    void extendIsNotOffered()
    {
        WillhabenFixture f;
        auto api = f.adapter();
        QVERIFY(!api->supports(ApiOperation::Extend));
        QVERIFY(api->supports(ApiOperation::Pause));
        // extendAd() takes the end date by reference. It must come back unchanged, or a caller
        // could store a date willhaben never granted.
        QString end = QStringLiteral("2024-01-01 00:00:00");
        QVERIFY(!api->extendAd(QStringLiteral("1"), end));
        QCOMPARE(end, QStringLiteral("2024-01-01 00:00:00"));
        QCOMPARE(api->lastError(), IApi::notSupportedText(ApiOperation::Extend));
        // The refusal comes before any network traffic, so not even the session check is sent.
        QCOMPARE(f.fake.server().requests().size(), 0);
    }

    void companyLogsInBeforeEachChange()
    {
        WillhabenFixture f;
        f.makeCompany();
        f.fake.ads << FakeWillhaben::Ad{ QStringLiteral("8"), 50, QStringLiteral("Sofa") };
        auto api = f.adapter();
        QVERIFY(api->pauseAd(QStringLiteral("8")));
        QVERIFY(api->endAd(QStringLiteral("8")));
        QStringList order;
        for (const auto &r : f.fake.server().requests())
            order << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
        // The whole log is compared, so one extra request anywhere fails. Each change takes four:
        // three for the log-in and one for the change itself, 2 * 4 = 8 in all.
        QCOMPARE(order, QStringList({ "GET /iad/admin", "POST /iad/admin", "GET /iad/admin",
                                      "PUT /webapi/iad/bap/deactivate/8", "GET /iad/admin", "POST /iad/admin",
                                      "GET /iad/admin", "DELETE /webapi/iad/bulkchange" }));
    }
};

// Defines main(), as the session tests do in their own file, so the two have to be built as
// separate programs.
QTEST_GUILESS_MAIN(TestWillhabenStates)
#include "tst_willhaben_states.moc"
