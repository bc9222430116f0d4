/*
 * Reads a category tree from a JTL-Wawi database and turns it into folders of the shop database.
 * JtlFixture fills the source tables, JtlTestDb opens the connection to them, JtlCategoryTree
 * reads the named categories from a start category down, and JtlCategoryImport writes, moves and
 * removes the folders. Later changes go through the same JtlFixture, so a second read or import
 * sees them. The tests keep apart a tree that is empty and one that could not be read, because
 * only the first may cost folders.
 */
#include "JtlFixture.h"
#include "JtlTestDb.h"
#include "ShopTestFixture.h"

#include "shops/jtl/JtlCategoryImport.h"
#include "shops/jtl/JtlCategoryTree.h"

#include <QtTest>

// The JTL-Wawi category tree and its folders.
class TstJtlCategories : public QObject
{
    Q_OBJECT

    static QStringList names(const QList<ShopCategory> &tree)
    {
        QStringList out;
        // An entry reads id<parent:name, so 3<2:Kombi is category 3 below category 2. The order of
        // the list is kept and therefore compared too.
        for (const ShopCategory &c : tree)
            out << QStringLiteral("%1<%2:%3").arg(c.id).arg(c.parentId).arg(c.name);
        return out;
    }

    // Below the top stand 1 with child 4, and 2 with children 3 and 5, and 6 hangs below 5. Autos
    // has the higher number but the earlier name, so a result in plain id order would not match
    // what tree() expects.
    static void fillTree(JtlFixture &f)
    {
        f.category(1, 0, QStringLiteral("Zubehör"));
        f.category(2, 0, QStringLiteral("Autos"));
        f.category(3, 2, QStringLiteral("Kombi"));
        f.category(4, 1, QStringLiteral("Reifen"));
        f.category(5, 2, QString()); // no name in the standard language
        f.category(6, 5, QStringLiteral("Unter Namenlos"));
        // Category 5 has a name for shop 3 and none of its own. The reader must not take the
        // shop's name in its place.
        f.insert(QStringLiteral("tKategorieSprache"), { { "kKategorie", 5 }, { "kSprache", 1 }, { "kShop", 3 }, { "cName", "Shopname" } });
    }

    // Gives the column as text, and an empty string when there is no such folder; the tests use
    // that to see that a folder is gone.
    static QString folderOf(ShopTestFixture &s, const QString &externalId, const char *column = "id")
    {
        return s.db->selectValue(QStringLiteral("SELECT %1 FROM folders WHERE externalid='%2'").arg(QLatin1String(column), externalId));
    }

private slots:
    void tree_data() { JtlTestDb::addDrivers(); }
    void tree()
    {
        QFETCH(bool, odbc);
        TestDataDir dir;
        JtlFixture f(dir.path());
        fillTree(f);
        JtlTestDb db(f, odbc);
        QStringList all;
        const QList<ShopCategory> whole = JtlCategoryTree(*db.jtl).read(0, all);
        // Category 5 has no name and is left out, and 6 is cut off with it, since a walk from 0
        // reaches it through 5 alone. The second list still holds both numbers, so it tells which
        // categories exist, not which get a folder.
        QCOMPARE(names(whole), (QStringList{ "2<0:Autos", "3<2:Kombi", "1<0:Zubehör", "4<1:Reifen" }));
        QCOMPARE(all, (QStringList{ "1", "2", "3", "4", "5", "6" }));
        all.clear();
        QCOMPARE(names(JtlCategoryTree(*db.jtl).read(2, all)), (QStringList{ "2<0:Autos", "3<2:Kombi" }));
        all.clear();
        // A start category without a name: its children still come.
        QCOMPARE(names(JtlCategoryTree(*db.jtl).read(5, all)), (QStringList{ "6<5:Unter Namenlos" }));
    }

    void emptyAndLoopingTrees()
    {
        TestDataDir dir;
        JtlFixture f(dir.path());
        JtlTestDb db(f, false);
        QStringList all;
        bool failed = false;
        // No categories and a failed read both give an empty tree. The flag is what tells them
        // apart: false here, true after the table is dropped below.
        QVERIFY(JtlCategoryTree(*db.jtl).read(0, all, &failed).isEmpty());
        QVERIFY(all.isEmpty());
        QVERIFY(!failed);
        f.category(1, 0, QStringLiteral("Oben"));
        // Categories 2 and 3 are each other's parent. Read from 2, the start is reported with
        // parent 0 instead of its stored parent 3, so the result has a top and 3 hangs below it.
        f.category(2, 3, QStringLiteral("A"));
        f.category(3, 2, QStringLiteral("B"));
        f.exec(QStringLiteral("INSERT INTO tkategorie VALUES (1, 1)"));
        // A loop below the start ends with each category once.
        QCOMPARE(names(JtlCategoryTree(*db.jtl).read(2, all)), (QStringList{ "2<0:A", "3<2:B" }));
        f.exec(QStringLiteral("DROP TABLE tkategorie"));
        all.clear();
        QVERIFY(JtlCategoryTree(*db.jtl).read(0, all, &failed).isEmpty());
        QVERIFY(failed);
    }

    void folders()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        fillTree(f);
        JtlTestDb db(f, true);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.interfaceName = QStringLiteral("Wawi");
        QVERIFY(JtlCategoryImport(s.worker, *s.db, *db.jtl).run());
        // The import creates the root folder itself, so nothing has to be prepared beyond the uid
        // and name in worker.current.
        const QString root = folderOf(s, QStringLiteral("uj_0"));
        QVERIFY(!root.isEmpty());
        QCOMPARE(folderOf(s, QStringLiteral("uj_0"), "platform"), QStringLiteral("JTL"));
        QCOMPARE(folderOf(s, QStringLiteral("uj_2"), "folderparentid"), root);
        QCOMPARE(folderOf(s, QStringLiteral("uj_3"), "folderparentid"), folderOf(s, QStringLiteral("uj_2")));
        QCOMPARE(folderOf(s, QStringLiteral("uj_3"), "platform"), QStringLiteral("JTLFolder"));
        QCOMPARE(folderOf(s, QStringLiteral("uj_3"), "modul"), QStringLiteral("-33"));
        // Categories 1 to 4 are announced; 5 has no name, and 6 lies below it.
        QCOMPARE(s.folders.size(), 4);
        const QString kombi = folderOf(s, QStringLiteral("uj_3"));

        // Renamed, moved and deleted in JTL-Wawi; an item in the deleted
        // category's folder goes to the root folder.
        const QString reifen = folderOf(s, QStringLiteral("uj_4"));
        // An item points to its folder by row id, while itemstofolders links by external id. A
        // deleted category has to be cleared from both places.
        const int item = s.item({ { "folder", reifen.toInt() }, { "externalid", "uj_77" } });
        s.db->execSql(QStringLiteral("INSERT INTO itemstofolders (folder_id,item_id) VALUES ('uj_4','uj_78')"));
        f.exec(QStringLiteral("UPDATE tKategorieSprache SET cName='Kombis' WHERE kKategorie=3"));
        f.exec(QStringLiteral("UPDATE tkategorie SET kOberKategorie=1 WHERE kKategorie=3"));
        f.exec(QStringLiteral("DELETE FROM tkategorie WHERE kKategorie=4"));
        QSignalSpy removed(&s.worker, &Shopware::removeFolderWithExternalId);
        QVERIFY(JtlCategoryImport(s.worker, *s.db, *db.jtl).run());
        // The same row id after the rename and the move means the folder was updated in place, so
        // items that point to it keep their folder.
        QCOMPARE(folderOf(s, QStringLiteral("uj_3")), kombi);
        QCOMPARE(folderOf(s, QStringLiteral("uj_3"), "foldername"), QStringLiteral("Kombis"));
        QCOMPARE(folderOf(s, QStringLiteral("uj_3"), "folderparentid"), folderOf(s, QStringLiteral("uj_1")));
        QVERIFY(folderOf(s, QStringLiteral("uj_4")).isEmpty());
        QCOMPARE(s.value(item, "folder"), root);
        QCOMPARE(s.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders WHERE folder_id='uj_4'")), QStringLiteral("0"));
        // The signal does not mean that the row is gone: uj_4 was deleted, but uj_3 only changed
        // its parent and is still in the table.
        QCOMPARE(removed.size(), 2);
        QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("uj_4"));
        QCOMPARE(removed.at(1).at(0).toString(), QStringLiteral("uj_3"));
    }

    // A category table that cannot be read removes nothing.
    void failedReadKeepsFolders()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        fillTree(f);
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.interfaceName = QStringLiteral("Wawi");
        QVERIFY(JtlCategoryImport(s.worker, *s.db, *db.jtl).run());
        const QString autos = folderOf(s, QStringLiteral("uj_2"));
        const int item = s.item({ { "folder", autos.toInt() }, { "externalid", "uj_77" } });
        // Without the table the read fails. Taken for an empty tree, it would delete the folders
        // and send the item in Autos to the root folder.
        f.exec(QStringLiteral("DROP TABLE tkategorie"));
        QVERIFY(!JtlCategoryImport(s.worker, *s.db, *db.jtl).run());
        QVERIFY(s.worker.lastError.startsWith(QStringLiteral("Die Kategorien konnten nicht aus JTL-Wawi gelesen werden: ")));
        QCOMPARE(folderOf(s, QStringLiteral("uj_2")), autos);
        QCOMPARE(s.value(item, "folder"), autos);
    }
};

QTEST_MAIN(TstJtlCategories)
#include "tst_jtlcategories.moc"
