/*
 * Checks how ShpockDefinitions fetches a set of request blocks from a relay, publishes it as
 * properties of the application and keeps a copy on disk. Local servers play the relay, and the
 * "kvapiurl" endpoint is pointed at them before load() starts a fetch and waits for its end. The
 * application properties stand for one program run: clearing them starts the next run inside the
 * same process, while the kept file survives in the data directory. That is how the tests show
 * which set serves before, during and after a fetch that succeeds, fails or hangs.
 */
#include "AddressSpaceLimit.h"
#include "BusyWait.h"
#include "FakeHttpServer.h"
#include "TestDataDir.h"

#include "common/Clock.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "folders/ShpockDefinitions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTcpServer>
#include <QTimer>

#include <memory>

namespace {

// One block as the relay serves it: a request body in JSON with its query
// and a placeholder.
QByteArray block(const QByteArray &name, const QByteArray &fields = "id")
{
    return "{\"operationName\":\"" + name + "\",\"variables\":{\"id\":\"$ADID$\"},\"query\":\"query " + name
        + " { " + fields + " }\"}";
}

// The names come from operationNames(), so the body stays complete when an operation is added. The
// fields argument makes two sets that are both good but differ in content: "id" for the kept one,
// "name" for a newer one.
QByteArray goodBody(const QByteArray &fields = "id")
{
    QByteArray body;
    for (const QString &name : ShpockDefinitions::operationNames())
        body += "<" + name.toUtf8() + ">" + block(name.toUtf8(), fields) + "</" + name.toUtf8() + ">\n";
    return body;
}

// A file that cannot be opened gives empty bytes, which no comparison with a good body accepts.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts the fetch as the program does and waits for its answer.
void load()
{
    ShpockDefinitions::ensureLoaded();
    // Events are processed while waiting, which the fetch and the timers of the tests need. The
    // result is not checked: after 10 seconds without an end, the comparisons that follow show the
    // failure.
    QTest::qWaitFor([] { return !ShpockDefinitions::isFetching(); }, 10000);
}

// Setting an invalid QVariant removes a dynamic property, so isValid() is false again afterwards.
// An empty string would not do, since that is what a failed fetch leaves behind.
void clearProperties()
{
    qApp->setProperty("shpockdata", QVariant());
    for (const QString &name : ShpockDefinitions::operationNames())
        qApp->setProperty(("shpock_" + name).toUtf8().constData(), QVariant());
}

} // namespace

class TestShpockDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("all blocks") << goodBody() << true;
        // Just the opening tag is renamed; one block that cannot be found is enough to refuse the
        // whole set.
        QTest::newRow("one block missing") << QByteArray(goodBody()).replace("<ActConfirmDC>", "<X>") << false;
        QTest::newRow("block is no operation")
            << QByteArray(goodBody()).replace(block("Login"), "<script>alert(1)</script>") << false;
        // Each block must be a JSON object with a query text.
        QTest::newRow("bare GraphQL document")
            << QByteArray(goodBody()).replace(block("Login"), "query Login { id }") << false;
        QTest::newRow("JSON without query")
            << QByteArray(goodBody()).replace(block("Login"), "{\"operationName\":\"Login\",\"variables\":{}}") << false;
        QTest::newRow("query not a text")
            << QByteArray(goodBody()).replace(block("Login"), "{\"query\":{\"a\":1}}") << false;
        QTest::newRow("empty query") << QByteArray(goodBody()).replace(block("Login"), "{\"query\":\" \"}") << false;
        // The object inside the array would pass by itself, so this row shows that the outermost
        // value must be the object.
        QTest::newRow("JSON array") << QByteArray(goodBody()).replace(block("Login"), "[{\"query\":\"q\"}]") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void parse()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QStringList blocks;
        // Blocks come back in the order of operationNames(), with Login first, and without their
        // tags.
        QCOMPARE(ShpockDefinitions::parse(QString::fromUtf8(body), &blocks), accepted);
        if (accepted)
            QCOMPARE(blocks.first(), QString::fromUtf8(block("Login")));
    }

    // Qt Test calls this before each test function and each data row, so every row starts with its
    // own data directory. The path has to be set before a test asks for keptFileName() or starts a
    // fetch.
    void init()
    {
        dir = std::make_unique<TestDataDir>();
        qApp->setProperty("currentDataPath", dir->path());
        clearProperties();   // a new run
    }
    // Clock, endpoints and application properties are shared by the whole process; left as a test
    // set them, they would leak into the next one.
    void cleanup()
    {
        clearProperties();
        Clock::reset();
        ServiceEndpoints::instance().reload();
        dir.reset();
    }

    void downloadsOnceAndRefusesRedirects()
    {
        const QDateTime start(QDate(2026, 3, 2), QTime(10, 0));
        Clock::setFixed(start);
        FakeHttpServer server;
        FakeHttpServer::Reply redirect;
        redirect.status = 302;
        redirect.location = "/elsewhere";
        server.on("GET", "/shpock_tags.txt", redirect);
        // The redirect leads to a perfectly good body. Had it been followed, the set would have
        // been accepted, so empty properties and zero requests here prove the refusal.
        server.on("GET", "/elsewhere", 200, goodBody());
        ServiceEndpoints::instance().setUrl("kvapiurl", server.url());
        load();
        // After a failure the property exists but is empty, which differs from the unset state of
        // a new run.
        QVERIFY(qApp->property("shpockdata").isValid());
        QCOMPARE(qApp->property("shpockdata").toString(), QString());
        QCOMPARE(qApp->property("shpock_Login").toString(), QString());
        QCOMPARE(server.requestCount("/elsewhere"), 0);
        QVERIFY(!QFile::exists(ShpockDefinitions::keptFileName()));

        FakeHttpServer good;
        good.on("GET", "/shpock_tags.txt", 200, goodBody());
        ServiceEndpoints::instance().setUrl("kvapiurl", good.url());
        // The fixed clock tests both sides of the limit without waiting: one second short of
        // retrySeconds sends no request, exactly retrySeconds sends one.
        Clock::setFixed(start.addSecs(ShpockDefinitions::retrySeconds - 1));
        load();   // failed a moment ago: not tried again yet
        QCOMPARE(good.requestCount("/shpock_tags.txt"), 0);
        QCOMPARE(qApp->property("shpock_Login").toString(), QString());

        Clock::setFixed(start.addSecs(ShpockDefinitions::retrySeconds));
        load();
        QCOMPARE(qApp->property("shpock_Login").toString(), QString::fromUtf8(block("Login")));
        QCOMPARE(qApp->property("shpockdata").toString(), QString::fromUtf8(goodBody()));
        // The file holds the body byte for byte as it was served, tags included.
        QCOMPARE(fileBytes(ShpockDefinitions::keptFileName()), goodBody());

        // A good set is fetched once per run.
        Clock::setFixed(start.addDays(1));
        load();
        QCOMPARE(good.requestCount("/shpock_tags.txt"), 1);
    }

    // A good set from an earlier run, then a new run whose fetch brings the
    // reply of the row. The kept set serves while the fetch runs and stays
    // unless the reply is a complete good set within the size cap.
    void keptSetServesUntilAGoodFetch_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("renewed");
        QTest::addColumn<int>("packed");   // 0: as it is, 1: gzip, 2: 8 GB of gzip, 3: the same chunked
        QTest::newRow("server error") << 500 << goodBody("name") << false << 0;
        QTest::newRow("nothing") << 404 << QByteArray() << false << 0;
        // Trailing spaces leave the set complete and well formed, so size is the one reason left
        // to refuse it.
        QTest::newRow("over the size cap")
            << 200 << goodBody("name") + QByteArray(ShpockDefinitions::maxBytes, ' ') << false << 0;
        QTest::newRow("incomplete set") << 200 << QByteArray(goodBody("name")).replace("<ActChat>", "<Chat>") << false << 0;
        QTest::newRow("block is no operation")
            << 200 << QByteArray(goodBody("name")).replace(block("Login", "name"), "Login") << false << 0;
        QTest::newRow("new good set") << 200 << goodBody("name") << true << 0;
        QTest::newRow("new good set, packed") << 200 << goodBody("name") << true << 1;
        // The body column is unused in the two inflating rows, where the server helper builds the
        // reply.
        QTest::newRow("8 MB of gzip to 8 GB") << 200 << QByteArray() << false << 2;
        QTest::newRow("8 MB of gzip to 8 GB, chunked") << 200 << QByteArray() << false << 3;
    }
    void keptSetServesUntilAGoodFetch()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, renewed);
        QFETCH(int, packed);
        {
            FakeHttpServer first;
            // The first run leaves a good "id" set on disk. Its server is gone at the end of the
            // scope, so the second run can get that set from the file alone.
            first.on("GET", "/shpock_tags.txt", 200, goodBody());
            ServiceEndpoints::instance().setUrl("kvapiurl", first.url());
            load();
        }
        QCOMPARE(fileBytes(ShpockDefinitions::keptFileName()), goodBody());

        clearProperties();   // the next run
        FakeHttpServer later;
        FakeHttpServer::Reply reply = packed >= 2 ? FakeHttpServer::inflatingReply(8192, packed == 3) : FakeHttpServer::Reply();
        reply.status = status;
        // An inflating reply already has its content, which the empty body of the row must not
        // replace.
        if (packed < 2)
            reply.body = body;
        reply.gzip = packed == 1;
        reply.delayMs = 300;
        // 1024 * 1024 * 1024 bytes are 1 GiB, an eighth of what the inflating replies unpack to,
        // so a fetch that unpacked everything before checking the size could not finish. The limit
        // holds until the function ends.
        const AddressSpaceLimit memory(qint64(1024) * 1024 * 1024);
        later.on("GET", "/shpock_tags.txt", reply);
        ServiceEndpoints::instance().setUrl("kvapiurl", later.url());
        QString whileFetching;
        // The look at 100 ms falls into the 300 ms the server holds back its reply, and load()
        // keeps the events running that fire the timer. At that moment the kept block has to be
        // published already.
        QTimer::singleShot(100, [&] { whileFetching = qApp->property("shpock_Login").toString(); });
        load();
        QCOMPARE(later.requestCount("/shpock_tags.txt"), 1);
        QCOMPARE(whileFetching, QString::fromUtf8(block("Login")));

        const QByteArray expected = renewed ? body : goodBody();
        QCOMPARE(qApp->property("shpockdata").toString(), QString::fromUtf8(expected));
        // A second block is compared besides Login, so a set that was exchanged just in part would
        // be noticed.
        QCOMPARE(qApp->property("shpock_ActConfirmDC").toString(),
                 QString::fromUtf8(block("ActConfirmDC", renewed ? "name" : "id")));
        QCOMPARE(fileBytes(ShpockDefinitions::keptFileName()), expected);
    }

    void damagedKeptSetIsNotPublished()
    {
        QFile file(ShpockDefinitions::keptFileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Login's opening tag is damaged while the WatchList block stays whole. That WatchList is
        // still empty at the end shows that a kept set is taken completely or not at all.
        file.write(QByteArray(goodBody()).replace("<Login>", "<Logout>"));
        file.close();
        // The test starts no server at this address, so the fetch brings nothing that could
        // replace the damaged file.
        ServiceEndpoints::instance().setUrl("kvapiurl", QStringLiteral("http://127.0.0.1:9/"));
        load();
        QCOMPARE(qApp->property("shpockdata").toString(), QString());
        QCOMPARE(qApp->property("shpock_WatchList").toString(), QString());
    }

    // A relay that takes the request and never answers holds up nothing:
    // the call returns at once, the window answers, the kept set serves,
    // and the quit's cancel ends the fetch at once.
    void silentRelayHoldsUpNothing()
    {
        {
            FakeHttpServer first;
            first.on("GET", "/shpock_tags.txt", 200, goodBody());
            ServiceEndpoints::instance().setUrl("kvapiurl", first.url());
            load();
        }
        clearProperties();   // the next run
        QTcpServer silent;   // connections wait in the backlog, unanswered
        // Port 0 lets the system choose a free one, which serverPort() then reports.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        ServiceEndpoints::instance().setUrl("kvapiurl", QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
        QElapsedTimer clock;
        clock.start();
        ShpockDefinitions::ensureLoaded();
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(ShpockDefinitions::isFetching());
        // The kept set is there as soon as ensureLoaded() returns, before the event loop has run
        // again.
        QCOMPARE(qApp->property("shpock_Login").toString(), QString::fromUtf8(block("Login")));
        const qint64 gap = BusyWait::longestGapWithin(300);
        QVERIFY2(gap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(gap)));
        // A second call while it runs sends nothing more.
        ShpockDefinitions::ensureLoaded();
        QVERIFY(ShpockDefinitions::isFetching());
        clock.restart();
        PeerCall::cancelAll();
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        // The cancel returns before the fetch has wound up, so its end and that of its thread are
        // polled for while events are processed.
        QTRY_VERIFY(!ShpockDefinitions::isFetching());
        QTRY_COMPARE(PeerCall::liveThreads(), 0);
        QCOMPARE(qApp->property("shpockdata").toString(), QString::fromUtf8(goodBody()));
    }

private:
    // Set anew by init() and released by cleanup(), so it is valid inside a test function.
    std::unique_ptr<TestDataDir> dir;
};

// Creates the application object before the tests run; without it there would be no qApp to hold
// the properties.
QTEST_MAIN(TestShpockDefinitions)
#include "tst_shpockdefinitions.moc"
