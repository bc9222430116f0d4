#include "PickerFixture.h"

#include "categories/CategoryTreeText.h"

#include <QJsonObject>

using namespace PickerFixture;

namespace {

QByteArray marktLevel(const QList<QPair<QString, bool>> &categories)
{
    QJsonArray list;
    for (const auto &c : categories)
        list.append(QJsonObject{{"categoryId", c.first}, {"categoryLabel", "L" + c.first}, {"isLeaf", c.second}});
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"categoryPickerLevel", QJsonObject{{"categories", list}}}}}})
        .toJson();
}

QJsonArray readTree(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QJsonArray top;
    CategoryTreeText::parse(QString::fromUtf8(f.readAll()), &top);
    return top;
}

QString shape(const QJsonArray &list)
{
    QStringList parts;
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        QString part = o.value("id").toString();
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

    void level(const QString &key, const QString &value, const QByteArray &body)
    {
        FakeHttpServer::Route &r = site->on("GET", "/markt/inserieren.htm", 200, body, "application/json");
        r.query = {{"ajaxCall", "categories"}, {key, value}};
    }

private slots:
    void init()
    {
        site = new FakeHttpServer(this);
        ServiceEndpoints::instance().setUrl("marktdeweb", site->url("/markt/"));
        ServiceEndpoints::instance().setUrl("quokaweb", site->url("/quoka/"));
        ServiceEndpoints::instance().setUrl("cloudfiles", site->url("/cloud/"));
    }
    void cleanup() { delete site; }

    void marktDeWalksEachLevelOnce()
    {
        Setup setup;
        Categories picker(setup.db.get(), "", "", "markt.de", nullptr);
        level("categoryLevel", "root", marktLevel({{"1", false}, {"2", true}, {"3", false}}));
        // 1 lists itself and a child that points back to 1.
        level("categoryLevel", "1", marktLevel({{"1", false}, {"11", false}, {"12", true}}));
        level("categoryLevel", "11", marktLevel({{"1", false}, {"111", true}}));
        level("categoryLevel", "3", marktLevel({}));
        picker.loadCatsMarktDe();
        QCOMPARE(shape(readTree(setup.db->dataPath() + "marktdecats.json")), QStringLiteral("1(11(1 111) 12) 2 3()"));
        QCOMPARE(header(picker), QStringLiteral("Done"));
        QCOMPARE(site->requests().size(), 4);

        // A level that cannot be read keeps the file of the last good crawl.
        site->clearRoutes();
        level("categoryLevel", "root", marktLevel({{"5", false}}));
        picker.loadCatsMarktDe();
        QCOMPARE(shape(readTree(setup.db->dataPath() + "marktdecats.json")), QStringLiteral("1(11(1 111) 12) 2 3()"));
        QCOMPARE(header(picker), QStringLiteral("Kategorien konnten nicht vollständig gelesen werden"));
    }

    void quokaSkipsTheRequestedCategory()
    {
        Setup setup;
        Categories picker(setup.db.get(), "", "", "Quoka", nullptr);
        auto quoka = [this](const QString &id, const QByteArray &body) {
            FakeHttpServer::Route &r = site->on("GET", "/quoka/index.php", 200, body, "application/json");
            r.query = {{"catid", id}, {"testidentifier", "114"}};
        };
        quoka("0", R"([{"strAdPlacePathNo":"a","strAdPlacePrintName":"A"},{"strAdPlacePathNo":"b","strAdPlacePrintName":"B"}])");
        quoka("a", R"([{"strAdPlacePathNo":"a","strAdPlacePrintName":"A"},{"strAdPlacePathNo":"a1","strAdPlacePrintName":"A1"}])");
        quoka("a1", R"([])");
        quoka("b", R"({"kein":"Array"})");
        picker.loadCatsQuoka();
        QCOMPARE(shape(readTree(setup.db->dataPath() + "quokacats.json")), QStringLiteral("a(a1()) b()"));
    }

    void shpockBuildsTheTreeFromTheFlatList()
    {
        Setup setup;
        Categories picker(setup.db.get(), "", "", "shpock", nullptr);
        site->on("GET", "/cloud/shpock_plain.json", 200, R"({"data":{"categories":[
            {"id":"a","label":"A"},{"id":"a_b","label":"B"},{"id":"a_b_c","label":"C"},{"id":"d","label":"D"},
            {"id":"ab","label":"kein Kind von a"}]}})",
                 "application/json");
        picker.loadCatsShpock();
        const QJsonArray top = readTree(setup.db->dataPath() + "shpock.json");
        QCOMPARE(shape(top), QStringLiteral("a(a_b(a_b_c())) d() ab()"));
        QCOMPARE(top.at(0).toObject().value("localized-name").toObject().value("value").toString(), QStringLiteral("A"));

        // A list that is no array: the good file stays.
        site->clearRoutes();
        site->on("GET", "/cloud/shpock_plain.json", 200, R"({"data":{"categories":{}}})", "application/json");
        picker.loadCatsShpock();
        QCOMPARE(shape(readTree(setup.db->dataPath() + "shpock.json")), QStringLiteral("a(a_b(a_b_c())) d() ab()"));
    }
};

QTEST_MAIN(TestCrawlers)
#include "tst_crawlers.moc"
