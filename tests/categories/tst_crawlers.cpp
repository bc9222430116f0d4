/*
 * Runs the category crawls for markt.de, Quoka and shpock against a local HTTP server and checks
 * the tree files they leave in the data folder. init() points the service endpoints at a new
 * server before each test; a test then registers its routes, starts a loader through crawl(),
 * which waits until no PeerCall runs, and reads the file back. readTree() and shape() turn that
 * file into one short string of ids and brackets, so a whole tree is compared in one line. The
 * routes have to stand before the crawl starts. The cancel test points the endpoints at a socket
 * that gives no answer.
 */
#include "BusyWait.h"
#include "PickerFixture.h"

#include "categories/CategoryTreeText.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTcpServer>

#include "common/PeerCall.h"

using namespace PickerFixture;

namespace {

// Builds the answer for one level from pairs of id and leaf flag; the label is derived from the
// id. {"2", true} becomes categoryId "2", categoryLabel "L2", isLeaf true. An empty list still
// gives a well-formed answer with an empty categories array.
QByteArray marktLevel(const QList<QPair<QString, bool>> &categories)
{
    QJsonArray list;
    for (const auto &c : categories)
        list.append(QJsonObject{{"categoryId", c.first}, {"categoryLabel", "L" + c.first}, {"isLeaf", c.second}});
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"categoryPickerLevel", QJsonObject{{"categories", list}}}}}})
        .toJson();
}

// A file that cannot be opened gives an empty array, and the result of parse() is not looked at. A
// missing file therefore shows up as an empty shape() in the comparison.
QJsonArray readTree(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QJsonArray top;
    CategoryTreeText::parse(QString::fromUtf8(f.readAll()), &top);
    return top;
}

// Recursive: an entry's children follow its id in brackets. An entry 1 with the children 11 and 12
// gives "1(11 12)".
QString shape(const QJsonArray &list)
{
    QStringList parts;
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        QString part = o.value("id").toString();
        // Asks for the key, not for children: an entry with an empty list prints "3()", one
        // without the key prints "2". The tests use this to tell a level that was asked for from a
        // leaf.
        if (o.contains("category"))
            part += "(" + shape(o.value("category").toArray()) + ")";
        parts << part;
    }
    return parts.join(' ');
}

} // namespace

class TestCrawlers : public QObject
{
    Q_OBJECT

    FakeHttpServer *site = nullptr;

    // The levels share one path and differ by their query alone, so the query is set on the route
    // that on() hands back.
    void level(const QString &key, const QString &value, const QByteArray &body)
    {
        FakeHttpServer::Route &r = site->on("GET", "/markt/inserieren.htm", 200, body, "application/json");
        r.query = {{"ajaxCall", "categories"}, {key, value}};
    }

    // Starts the crawl and waits for its end.
    static void crawl(Categories &picker, void (Categories::*start)())
    {
        (picker.*start)();
        // Polling keeps the event loop turning, which the network answers need. The macro leaves
        // the function with a plain return on failure, so this helper has to return void.
        QTRY_COMPARE_WITH_TIMEOUT(PeerCall::running(), 0, 10000);
    }

private slots:
    void init()
    {
        // Runs before each test function and each data row. The endpoints are shared by the whole
        // process and silentSiteCancelled() redirects them, so they are set again here each time.
        site = new FakeHttpServer(this);
        ServiceEndpoints::instance().setUrl("marktdeweb", site->url("/markt/"));
        ServiceEndpoints::instance().setUrl("quokaweb", site->url("/quoka/"));
        ServiceEndpoints::instance().setUrl("cloudfiles", site->url("/cloud/"));
    }
    void cleanup() { delete site; }

    void marktDeWalksEachLevelOnce()
    {
        // Root names 1, 2 and 3. Below 1 the entry for 1 itself is dropped; below 11 the entry 1
        // stays but is not opened again, which would otherwise loop.
        Setup setup;
        Categories picker(setup.db.get(), "", "", "markt.de", nullptr);
        level("categoryLevel", "root", marktLevel({{"1", false}, {"2", true}, {"3", false}}));
        // 1 lists itself and a child that points back to 1.
        level("categoryLevel", "1", marktLevel({{"1", false}, {"11", false}, {"12", true}}));
        level("categoryLevel", "11", marktLevel({{"1", false}, {"111", true}}));
        level("categoryLevel", "3", marktLevel({}));
        crawl(picker, &Categories::loadCatsMarktDe);
        QCOMPARE(shape(readTree(setup.db->dataPath() + "marktdecats.json")), QStringLiteral("1(11(1 111) 12) 2 3()"));
        QCOMPARE(header(picker), QStringLiteral("Done"));
        // One request each for root, 1, 11 and 3. The leaves 2, 12 and 111 and the repeated 1
        // cause none.
        QCOMPARE(site->requests().size(), 4);

        // A level that cannot be read keeps the file of the last good crawl.
        site->clearRoutes();
        // Root can be read this time, but it names 5, for which no route is left. The crawl thus
        // fails in its second level, after it already has a part of the new tree.
        level("categoryLevel", "root", marktLevel({{"5", false}}));
        crawl(picker, &Categories::loadCatsMarktDe);
        QCOMPARE(shape(readTree(setup.db->dataPath() + "marktdecats.json")), QStringLiteral("1(11(1 111) 12) 2 3()"));
        QCOMPARE(header(picker), QStringLiteral("Kategorien konnten nicht vollständig gelesen werden"));
    }

    void silentSiteCancelled_data()
    {
        // The platform is used twice: as the picker's platform and as the key into the map of
        // loaders in the test.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("waitText");
        QTest::newRow("markt.de") << "markt.de" << "marktdecats.json" << "Die Kategorien von markt.de werden gelesen...";
        QTest::newRow("shpock") << "shpock" << "shpock.json" << "Die Kategorien von shpock werden gelesen...";
        QTest::newRow("Quoka") << "Quoka" << "quokacats.json" << "Die Kategorien von Quoka werden gelesen...";
    }
    // A site that takes the request and never answers: the busy dialog
    // names the wait, the window answers, "Abbrechen" ends it, no file is
    // written and no further level is asked for.
    void silentSiteCancelled()
    {
        QFETCH(QString, platform);
        QFETCH(QString, file);
        QFETCH(QString, waitText);
        QTcpServer silent;   // connections wait in the backlog, unanswered
        // Port 0 lets the system choose a free port, so the address can be put together only after
        // listen().
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort());
        ServiceEndpoints::instance().setUrl("marktdeweb", address);
        ServiceEndpoints::instance().setUrl("cloudfiles", address);
        ServiceEndpoints::instance().setUrl("quokaweb", address);
        Setup setup;
        // Declared before the picker that gets it as its last argument, so the picker on the stack
        // is destroyed first.
        QWidget window;
        window.show();
        Categories picker(setup.db.get(), "", "", platform, &window);
        QElapsedTimer clock;
        clock.start();
        // An unknown key would give a null member pointer, so each data row needs an entry here.
        const QMap<QString, void (Categories::*)()> crawls{ { "markt.de", &Categories::loadCatsMarktDe },
                                                            { "shpock", &Categories::loadCatsShpock },
                                                            { "Quoka", &Categories::loadCatsQuoka } };
        (picker.*crawls.value(platform))();
        // The clock started before the loader was called: the call has to return without waiting
        // for the answer.
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QProgressDialog *wait = BusyWait::dialogOver(&picker);
        QVERIFY(wait && wait->isVisible());
        QCOMPARE(wait->labelText(), waitText);
        const qint64 longest = BusyWait::longestGapWithin(500);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        QVERIFY(BusyWait::clickCancel(wait));
        // Checked without polling: the click itself has to end the call. The dialog may take some
        // turns of the event loop to go.
        QCOMPARE(PeerCall::running(), 0);
        QTRY_VERIFY(!BusyWait::dialogOver(&picker));
        // Gives late work time to write the file before its absence is checked.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(setup.db->dataPath() + file));
    }

    void quokaSkipsTheRequestedCategory()
    {
        Setup setup;
        Categories picker(setup.db.get(), "", "", "Quoka", nullptr);
        auto quoka = [this](const QString &id, const QByteArray &body) {
            FakeHttpServer::Route &r = site->on("GET", "/quoka/index.php", 200, body, "application/json");
            r.query = {{"catid", id}, {"testidentifier", "114"}};
        };
        // Category a lists itself and a1, and the entry for itself is dropped. a1 has an empty
        // list. b answers with an object instead of an array and counts as a category without
        // children, so the file is still written: "a(a1()) b()".
        quoka("0", R"([{"strAdPlacePathNo":"a","strAdPlacePrintName":"A"},{"strAdPlacePathNo":"b","strAdPlacePrintName":"B"}])");
        quoka("a", R"([{"strAdPlacePathNo":"a","strAdPlacePrintName":"A"},{"strAdPlacePathNo":"a1","strAdPlacePrintName":"A1"}])");
        quoka("a1", R"([])");
        quoka("b", R"({"kein":"Array"})");
        crawl(picker, &Categories::loadCatsQuoka);
        QCOMPARE(shape(readTree(setup.db->dataPath() + "quokacats.json")), QStringLiteral("a(a1()) b()"));
    }

    void shpockBuildsTheTreeFromTheFlatList()
    {
        Setup setup;
        Categories picker(setup.db.get(), "", "", "shpock", nullptr);
        // One flat list, where the underscore in the id makes the parent: a_b_c belongs under a_b
        // and that under a. "ab" merely begins with the same letter and stays at the top.
        site->on("GET", "/cloud/shpock_plain.json", 200, R"({"data":{"categories":[
            {"id":"a","label":"A"},{"id":"a_b","label":"B"},{"id":"a_b_c","label":"C"},{"id":"d","label":"D"},
            {"id":"ab","label":"kein Kind von a"}]}})",
                 "application/json");
        crawl(picker, &Categories::loadCatsShpock);
        const QJsonArray top = readTree(setup.db->dataPath() + "shpock.json");
        // Entries without children carry an empty list as well, hence "d()" and "ab()".
        QCOMPARE(shape(top), QStringLiteral("a(a_b(a_b_c())) d() ab()"));
        QCOMPARE(top.at(0).toObject().value("localized-name").toObject().value("value").toString(), QStringLiteral("A"));

        // A list that is no array: the good file stays.
        site->clearRoutes();
        // Here categories is an object. The crawl ends without writing, so the file from the first
        // crawl has to read the same as before.
        site->on("GET", "/cloud/shpock_plain.json", 200, R"({"data":{"categories":{}}})", "application/json");
        crawl(picker, &Categories::loadCatsShpock);
        QCOMPARE(shape(readTree(setup.db->dataPath() + "shpock.json")), QStringLiteral("a(a_b(a_b_c())) d() ab()"));
    }
};

QTEST_MAIN(TestCrawlers)
#include "tst_crawlers.moc"
