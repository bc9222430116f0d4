/*
 * Feeds category lists to the shop worker and checks the rows it leaves in the folders table and
 * the folders it announces. Each test makes its own fixture and has prepare() create the root
 * folder abc_0 first, because top categories are hung below that row. The worker then goes down
 * the list from parent 0. f.roots and f.folders collect the announcements over several runs, so
 * f.folders has to be empty before a further run is counted.
 */
#include "ShopTestFixture.h"

#include <QJsonDocument>
#include <QtTest>

// The folders of a shop interface: root folder and category trees.
class TstInterfaceFolders : public QObject
{
    Q_OBJECT

    static QJsonArray categories(const char *json) { return QJsonDocument::fromJson(json).array(); }

    // The return type has to be void, since QVERIFY leaves the function with a plain return when
    // it fails. The uid becomes the front part of the external ids: category 10 is stored as
    // abc_10, the root as abc_0.
    static void prepare(ShopTestFixture &f)
    {
        f.worker.current.interfaceUid = QStringLiteral("abc");
        f.worker.current.interfaceName = QStringLiteral("Mein Shop");
        QVERIFY(f.worker.ensureRootFolder(*f.db, QStringLiteral("woocommerce")) > 0);
    }

private slots:
    // The root folder is announced with its row id, so the node lists the
    // same ads before and after a restart; a second call finds it again.
    void rootFolderAnnouncedWithItsRowId()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        prepare(f);
        const int id = f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='abc_0'")).toInt();
        QVERIFY(id > 0);
        // The whole list is compared, so a second announcement or a wrong row id fails as well.
        QCOMPARE(f.roots, (QList<QPair<int, QString>>{ { id, QStringLiteral("abc_0") } }));
        f.worker.current.interfaceName = QStringLiteral("Neuer Name");
        QCOMPARE(f.worker.ensureRootFolder(*f.db, QStringLiteral("woocommerce")), id);
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE id=") + QString::number(id)),
                 QStringLiteral("Neuer Name"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE externalid='abc_0'")),
                 QStringLiteral("1"));
    }

    void wooTreeOnceThenRepaired()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        prepare(f);
        // A child listed before its parent, an entity in a name.
        const QJsonArray tree = categories(R"([{"id":11,"parent":10,"name":"Sessel"},
                                               {"id":10,"parent":0,"name":"Tische &amp; St\u00fchle"}])");
        // The child comes first in the list, yet its row needs the parent's row id. The worker
        // therefore has to create 10 before 11, whatever the order of the input.
        QVERIFY(f.worker.buildWooFolderTree(*f.db, tree, 0));
        QCOMPARE(f.folders.size(), 2);
        QVERIFY(f.folders.first().endsWith(QStringLiteral(" abc_10 Tische & Stühle")));
        const QString parent = f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='abc_10'"));
        // folderparentid holds the row id of the parent's folder, not the shop's category number
        // 10.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT folderparentid FROM folders WHERE externalid='abc_11'")), parent);
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT modul FROM folders WHERE externalid='abc_11'")),
                 QStringLiteral("-33"));

        f.folders.clear();
        QVERIFY(f.worker.buildWooFolderTree(*f.db, tree, 0));
        // An unchanged tree is announced to nobody, which is how a caller can tell a real change.
        QVERIFY(f.folders.isEmpty());

        // Renamed and moved to the top.
        QVERIFY(f.worker.buildWooFolderTree(
            *f.db, categories(R"([{"id":10,"parent":0,"name":"Tische"},{"id":11,"parent":0,"name":"Sessel"}])"), 0));
        // Category 10 counts for its new name, category 11 for its new parent alone, as its name
        // stays Sessel.
        QCOMPARE(f.folders.size(), 2);
        const QString root = f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='abc_0'"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT folderparentid FROM folders WHERE externalid='abc_11'")), root);
    }

    // Broken category lists end, and every good category gets its folder.
    void brokenTreesEnd_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("folders");
        // Category 5 hangs below itself and cannot be reached from parent 0, so b alone gets a
        // folder.
        QTest::newRow("own parent") << QByteArray(R"([{"id":5,"parent":5,"name":"a"},{"id":6,"parent":0,"name":"b"}])") << 1;
        // The last entry lists 2 a second time, below 1, which makes the loop reachable: 1, then
        // 2, then 3, then 2 again, where the walk has to stop. That leaves three folders.
        QTest::newRow("loop below the top")
            << QByteArray(R"([{"id":1,"parent":0,"name":"a"},{"id":2,"parent":3,"name":"b"},{"id":3,"parent":2,"name":"c"},)"
                          R"({"id":2,"parent":1,"name":"b again"}])")
            << 3;
        // Id 0 would give the external id of the root folder, and as its own parent it would start
        // the walk over again.
        QTest::newRow("id 0") << QByteArray(R"([{"id":0,"parent":0,"name":"null"},{"id":7,"parent":0,"name":"x"}])") << 1;
        QTest::newRow("id twice") << QByteArray(R"([{"id":1,"parent":0,"name":"a"},{"id":1,"parent":0,"name":"a2"}])") << 1;
    }
    void brokenTreesEnd()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, folders);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        prepare(f);
        QVERIFY(f.worker.buildWooFolderTree(*f.db, QJsonDocument::fromJson(json).array(), 0));
        QCOMPARE(f.folders.size(), folders);
        // The root folder carries modul -33 too, hence one row more than there are announced
        // categories.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE modul=-33")).toInt(), folders + 1);
    }

    // Unlike the WooCommerce tree, this one announces its three folders again on an unchanged
    // second run. The rows are still found by their external id, so their number stays at 3.
    void plentyTreeRenamesEveryFolder()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        prepare(f);
        const QList<ShopCategory> tree{ { 1, QStringLiteral("A"), 0 }, { 2, QStringLiteral("B"), 1 },
                                        { 3, QStringLiteral("C & D"), 2 } };
        f.worker.buildPlentyFolderTree(tree, 0, *f.db);
        QCOMPARE(f.folders.size(), 3);
        f.folders.clear();
        f.worker.buildPlentyFolderTree(tree, 0, *f.db);
        QCOMPARE(f.folders.size(), 3);
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE platform='PlentyFolder'")),
                 QStringLiteral("3"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE externalid='abc_3'")),
                 QStringLiteral("C & D"));
    }
};

QTEST_MAIN(TstInterfaceFolders)
#include "tst_interfacefolders.moc"
