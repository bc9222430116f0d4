/*
 * Checks how category files are judged, kept and renewed. CategoryTreeText decides whether a text
 * has the shape of a category tree, and CategoryFileStore serves a file from its directory or
 * fetches it from the server set as "kvapiurl". The tests steer the store by giving files a chosen
 * modification time and by letting a fake server answer well, badly or not at all. They then
 * compare the returned text, the file on disk and the requests made.
 */
#include "FakeHttpServer.h"
#include "TestDataDir.h"

#include "categories/CategoryFileStore.h"
#include "categories/CategoryTreeText.h"
#include "common/Clock.h"
#include "common/ServiceEndpoints.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTest>

namespace {

// One top-level category with a nested one. It counts as 1 entry in the shape test, since only the
// top level is counted.
const QByteArray kGoodTree = R"({"category":{"value":{"category":[
    {"id":"1","localized-name":{"value":"Auto"},"category":[{"id":"11","localized-name":{"value":"Reifen"}}]}]}}})";
const QByteArray kOtherTree = R"({"category":{"value":{"category":[{"id":"2","localized-name":{"value":"Haus"}}]}}})";

// A failed QVERIFY leaves only this helper, not the test that called it; the test is still marked
// as failed.
void writeFile(const QString &path, const QByteArray &content, const QDateTime &modified)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    // The time is set after the content has been written and closed, as writing would update it
    // again. ReadWrite keeps the content, whereas opening with WriteOnly a second time would
    // truncate the file.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// A file that cannot be opened gives the same empty result as an empty one, so tests that care
// about existence ask QFile::exists().
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestCategoryFiles : public QObject
{
    Q_OBJECT

    FakeHttpServer *server = nullptr;

private slots:
    void init()
    {
        server = new FakeHttpServer(this);
        // The endpoints are a shared instance that outlives a single test, so the address is set
        // again for each new server. This also undoes the one set by the unreachable server test.
        ServiceEndpoints::instance().setUrl("kvapiurl", server->url("/v2/"));
    }
    void cleanup()
    {
        delete server;
        Clock::reset();
    }

    void readsTheShapeOfATree_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("entries");
        QTest::newRow("good") << kGoodTree << true << 1;
        // An empty list is a valid shape for the parser, although the store refuses it as a
        // download, as the "no categories" row below shows.
        QTest::newRow("empty top level") << QByteArray(R"({"category":{"value":{"category":[]}}})") << true << 0;
        QTest::newRow("truncated") << kGoodTree.left(kGoodTree.size() / 2) << false << 0;
        QTest::newRow("not json") << QByteArray("<html>Fehler 500</html>") << false << 0;
        QTest::newRow("array root") << QByteArray("[1,2]") << false << 0;
        QTest::newRow("no category") << QByteArray(R"({"value":1})") << false << 0;
        QTest::newRow("category not a list") << QByteArray(R"({"category":{"value":{"category":{}}}})") << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
    }
    void readsTheShapeOfATree()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, entries);
        QJsonArray top;
        QString error;
        QCOMPARE(CategoryTreeText::parse(QString::fromUtf8(text), &top, &error), ok);
        QCOMPARE(top.size(), entries);
        // An error text is expected exactly when parsing fails.
        QCOMPARE(error.isEmpty(), ok);
        QJsonArray again;
        // A parsed tree must survive being composed and parsed again. For bad input the second
        // parse is skipped, so "again" stays empty and the expected size is 0.
        QVERIFY(!ok || CategoryTreeText::parse(CategoryTreeText::compose(top), &again));
        QCOMPARE(again.size(), ok ? entries : 0);
    }

    void aFileOfTodayIsReadWithoutRequest()
    {
        TestDataDir dir;
        writeFile(dir.filePath("marktdecats.json"), kGoodTree, QDateTime::currentDateTime());
        CategoryFileStore store(dir.path());
        QString text;
        QVERIFY(store.load("marktdecats.json", "Download markt.de Categories", &text, nullptr));
        QCOMPARE(text.toUtf8(), kGoodTree);
        QCOMPARE(server->requests().size(), 0);
    }

    void aFileOfYesterdayIsRenewed()
    {
        TestDataDir dir;
        writeFile(dir.filePath("quokacats.json"), kGoodTree, QDateTime::currentDateTime().addDays(-1));
        // The server offers a different tree from the one on disk, so the text shows which of the
        // two was used.
        server->on("GET", "/v2/quokacats.json", 200, kOtherTree, "application/json");
        CategoryFileStore store(dir.path());
        QString text;
        QVERIFY(store.load("quokacats.json", "Download Quoka Categories", &text, nullptr));
        QCOMPARE(text.toUtf8(), kOtherTree);
        QCOMPARE(readFile(dir.filePath("quokacats.json")), kOtherTree);
        QCOMPARE(server->requestCount("/v2/quokacats.json"), 1);
        QCOMPARE(QDir(dir.path()).entryList({"quokacats.json.download*"}), QStringList());
    }

    void aBadDownloadKeepsTheLastGoodFile_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The body is a valid tree, so only the status can be the reason to reject it.
        QTest::newRow("server error") << 500 << kOtherTree;
        QTest::newRow("error page") << 200 << QByteArray("<html>Wartung</html>");
        QTest::newRow("truncated") << 200 << kOtherTree.left(30);
        QTest::newRow("wrong shape") << 200 << QByteArray(R"({"categories":[]})");
        // This one parses without error but holds no entries; accepting it would replace a usable
        // file with an empty tree.
        QTest::newRow("no categories") << 200 << QByteArray(R"({"category":{"value":{"category":[]}}})");
    }
    void aBadDownloadKeepsTheLastGoodFile()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        TestDataDir dir;
        writeFile(dir.filePath("willhaben.json"), kGoodTree, QDateTime::currentDateTime().addDays(-3));
        server->on("GET", "/v2/willhaben.json", status, body, "application/json");
        CategoryFileStore store(dir.path());
        QString text;
        // The load succeeds despite the failed download because the three-day-old file is returned
        // instead, and that file must stay unchanged on disk.
        QVERIFY(store.load("willhaben.json", "Download willhaben Categories", &text, nullptr));
        QCOMPARE(text.toUtf8(), kGoodTree);
        QCOMPARE(readFile(dir.filePath("willhaben.json")), kGoodTree);
        QCOMPARE(QDir(dir.path()).entryList({"willhaben.json.download*"}), QStringList());

        // Without a file there is nothing to fall back on.
        TestDataDir fresh;
        // The same bad answer now meets an empty directory: the load fails, gives an error text
        // and must not leave the rejected body behind as a file.
        CategoryFileStore empty(fresh.path());
        QString error;
        QVERIFY(!empty.load("willhaben.json", "Download willhaben Categories", &text, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(fresh.filePath("willhaben.json")));
    }

    void unreachableServerLeavesNoFile()
    {
        TestDataDir dir;
        // Nothing is expected to listen on this local port, so the connection itself fails and
        // there is no HTTP status to judge.
        ServiceEndpoints::instance().setUrl("kvapiurl", "http://127.0.0.1:9/v2/");
        CategoryFileStore store(dir.path());
        QString text;
        QString error;
        QVERIFY(!store.load("shpock.json", "Download shpock plus categories", &text, &error));
        QCOMPARE(error, QStringLiteral("Die Kategoriedatei konnte nicht heruntergeladen werden."));
        QVERIFY(!QFile::exists(dir.filePath("shpock.json")));
    }
};

QTEST_MAIN(TestCategoryFiles)
#include "tst_categoryfiles.moc"
