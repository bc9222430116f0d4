/*
 * Runs the category import against a fake shop and reads the result back from the folders table.
 * The tests for imports fill the fake with category records, call categories() and look folders up
 * by external id through the static helpers or the shop's own folder(). Those about removals and
 * failures need a first successful import, so that there are folders to lose, then change the list
 * or the reply and import again. treeOrder() does without a shop and hands its records straight to
 * the sorting function.
 */
#include "BridgeTestShop.h"

#include "shops/bridge/BridgeReplies.h"

#include <QJsonDocument>
#include <QtTest>

// The bridge category import: the interface's folders from the shop's list,
// and what a list that is broken or incomplete must not do.
class TstBridgeCategories : public QObject
{
    Q_OBJECT

    static QString parentOf(BridgeTestShop &s, const QString &category)
    {
        // The key is the interface's uid, an underscore and the category id, so category 7 is
        // found under uid_7 and the root folder under uid_0.
        return s.f.db->selectValue(QStringLiteral("SELECT folderparentid FROM folders WHERE externalid='%1_%2'")
                                       .arg(s.uid(), category));
    }
    static QString nameOf(BridgeTestShop &s, const QString &category)
    {
        return s.f.db->selectValue(
            QStringLiteral("SELECT foldername FROM folders WHERE externalid='%1_%2'").arg(s.uid(), category));
    }
    static int categoryFolders(BridgeTestShop &s)
    {
        // Counts across all interfaces and leaves out the root folder: impossibleRecords() expects
        // 1 although uid_0 exists as well.
        return s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE platform='individualFolder'")).toInt();
    }

private slots:
    void treeRenameAndMove()
    {
        BridgeTestShop s;
        // A child before its parent is still filed below it.
        s.fake.addCategory(9, 7, QStringLiteral("Sofas"));
        // The shop sends names with HTML entities; the folder must hold the plain "&".
        s.fake.addCategory(7, 0, QStringLiteral("Möbel &amp; Deko"));
        // The apostrophe has to survive the SQL that writes the name.
        s.fake.addCategory(8, 0, QStringLiteral("O'Reilly"));
        QVERIFY2(s.categories(), qPrintable(s.f.worker.lastError));
        const QString root = s.folder(QStringLiteral("0"));
        QCOMPARE(s.f.roots.size(), 1);
        // The reported root carries the folder's database id as a number, hence the conversion
        // before comparing it with the text from folder().
        QCOMPARE(QString::number(s.f.roots.first().first), root);
        QCOMPARE(parentOf(s, QStringLiteral("7")), root);
        QCOMPARE(parentOf(s, QStringLiteral("9")), s.folder(QStringLiteral("7")));
        QCOMPARE(nameOf(s, QStringLiteral("7")), QStringLiteral("Möbel & Deko"));
        QCOMPARE(nameOf(s, QStringLiteral("8")), QStringLiteral("O'Reilly"));
        QCOMPARE(nameOf(s, QStringLiteral("0")), QStringLiteral("Laden"));
        // One entry each for 7, 8 and 9; the root folder is reported through roots instead.
        QCOMPARE(s.f.folders.size(), 3);

        // Unchanged: nothing written. A folder renamed and moved by hand gets
        // the shop's name and parent back; a name differing in case is taken.
        s.f.folders.clear();
        QVERIFY(s.categories());
        QCOMPARE(s.f.folders, QStringList());
        // Category 9 gets a wrong name and a wrong parent at once, so the next import has to put
        // both right.
        s.f.db->execSql(QStringLiteral("UPDATE folders SET foldername='x', folderparentid=%1 WHERE externalid='%2_9'")
                            .arg(s.folder(QStringLiteral("8")), s.uid()));
        s.fake.categories = QJsonArray();
        s.fake.addCategory(7, 0, QStringLiteral("MÖBEL &amp; Deko"));
        s.fake.addCategory(9, 7, QStringLiteral("Sofas"));
        s.fake.addCategory(8, 0, QStringLiteral("O'Reilly"));
        QVERIFY(s.categories());
        // Category 7 changed the case of its name and 9 was altered by hand; 8 is as before and
        // must not be reported.
        QCOMPARE(s.f.folders.size(), 2);
        QCOMPARE(parentOf(s, QStringLiteral("9")), s.folder(QStringLiteral("7")));
        QCOMPARE(nameOf(s, QStringLiteral("9")), QStringLiteral("Sofas"));
        QCOMPARE(nameOf(s, QStringLiteral("7")), QStringLiteral("MÖBEL & Deko"));
    }

    // Records that cannot be folders of a tree make none: id 0 (the root
    // folder's own external id), a category that is its own parent, and
    // parents that lead back to the category.
    void impossibleRecords()
    {
        BridgeTestShop s;
        s.fake.addCategory(0, 0, QStringLiteral("Null"));
        s.fake.addCategory(5, 5, QStringLiteral("Selbst"));
        s.fake.addCategory(11, 12, QStringLiteral("Ring A"));
        s.fake.addCategory(12, 11, QStringLiteral("Ring B"));
        // 13 is not part of the ring itself, but its chain 13, 12, 11, 12 never reaches the root,
        // so it gets no folder either.
        s.fake.addCategory(13, 12, QStringLiteral("Am Ring"));
        s.fake.addCategory(20, 0, QStringLiteral("Gut"));
        // The id is a JSON string here, not a number, and such a record is not taken as category
        // 21.
        s.fake.categories.append(QJsonObject{ { "id", "21" }, { "parent", 0 }, { "name", "Text-Id" } });
        QVERIFY(s.categories());
        // Only category 20 is left of the seven records.
        QCOMPARE(categoryFolders(s), 1);
        QCOMPARE(nameOf(s, QStringLiteral("0")), QStringLiteral("Laden"));
        // Record 0 shares the root folder's external id, so it must neither rename the root folder
        // nor file it elsewhere.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT folderparentid FROM folders WHERE externalid='%1_0'").arg(s.uid())),
                 QStringLiteral("-33"));
    }

    void treeOrder()
    {
        QList<BridgeReplies::Category> list;
        // Pairs of id and parent, with children listed ahead of their parents, so keeping the
        // list's order would fail.
        for (const auto &c : { qMakePair(3, 2), qMakePair(2, 1), qMakePair(1, 0), qMakePair(4, 99), qMakePair(6, 7),
                               qMakePair(7, 6), qMakePair(2, 0) })
            list << BridgeReplies::Category{ c.first, c.second, QString() };
        QStringList skipped;
        QStringList order;
        for (const BridgeReplies::Category &c : BridgeReplies::treeOrder(list, &skipped))
            order << QStringLiteral("%1<%2").arg(c.id).arg(c.parentId);
        // Parents first; a parent the list does not hold ends the chain; the
        // second record of id 2 stays after the first.
        QCOMPARE(order, QStringList({ "1<0", "4<99", "2<0", "2<1", "3<2" }));
        // 6 and 7 name each other as parent, so neither can be placed before the other and both
        // are skipped.
        QCOMPARE(skipped.size(), 2);
    }

    // A vanished category's folder goes, its items to the root folder; the
    // "catreset" option removes every category folder first, and only the
    // exact "1" does.
    void removalsFileItemsUnderTheRoot_data()
    {
        QTest::addColumn<QString>("catreset");
        QTest::addColumn<bool>("listed");
        // True if category 7 has the same folder id after the second import; a folder removed and
        // made anew counts as a different one.
        QTest::addColumn<bool>("sameFolder");
        QTest::newRow("category vanished") << "" << false << false;
        QTest::newRow("category listed") << "" << true << true;
        QTest::newRow("reset") << "1" << true << false;
        QTest::newRow("reset word") << "true" << true << true;
        QTest::newRow("reset with blank") << " 1" << true << true;
    }

    void removalsFileItemsUnderTheRoot()
    {
        QFETCH(QString, catreset);
        QFETCH(bool, listed);
        QFETCH(bool, sameFolder);
        BridgeTestShop s;
        s.fake.addCategory(7, 0, QStringLiteral("Möbel"));
        s.fake.addCategory(9, 0, QStringLiteral("Lampen"));
        QVERIFY(s.categories());
        const QString old = s.folder(QStringLiteral("7"));
        const int item = s.f.item({ { "externalid", s.uid() + "_1" }, { "folder", old.toInt() } });
        // The item is tied to its folder twice: by database id in its own folder column, and by
        // external ids in this table. A removal has to deal with both.
        s.f.db->execSql(QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES ('%1_1', '%1_7')").arg(s.uid()));
        s.f.db->setOption(QStringLiteral("catreset"), catreset);
        // Index 0 is category 7. Category 9 stays in the list on purpose, because a list without
        // usable records removes nothing, as emptyListRemovesNothing() checks.
        if (!listed)
            s.fake.categories.removeAt(0);
        QVERIFY(s.categories());
        const QString now = s.folder(QStringLiteral("7"));
        // For a vanished category the new id is empty; after a reset it is the id of a new folder.
        // Both differ from the old one.
        QCOMPARE(now == old, sameFolder);
        QCOMPARE(s.f.value(item, "folder"), sameFolder ? old : s.folder(QStringLiteral("0")));
        QCOMPARE(now.isEmpty(), !listed);
        // After a reset category 7 has a folder again, yet the item's old link to it must still be
        // gone.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders")), sameFolder ? "1" : "0");
        // Category 9 is listed in every row, so it has a folder at the end even when the reset
        // removed it in between.
        QCOMPARE(s.folder(QStringLiteral("9")).isEmpty(), false);
    }

    // A list without one record keeps every folder and its items where
    // they are, so their category presets stay.
    void emptyListRemovesNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty array") << QByteArray("[]");
        // The array is not empty, but id 0 makes no folder, so it has to be treated like an empty
        // list.
        QTest::newRow("no record that makes a folder") << QByteArray("[{\"id\":0,\"parent\":0,\"name\":\"Null\"}]");
    }

    void emptyListRemovesNothing()
    {
        QFETCH(QByteArray, body);
        BridgeTestShop s;
        s.fake.addCategory(7, 0, QStringLiteral("Möbel"));
        s.fake.addCategory(9, 7, QStringLiteral("Sofas"));
        QVERIFY(s.categories());
        const QString seven = s.folder(QStringLiteral("7"));
        const QString nine = s.folder(QStringLiteral("9"));
        const int item = s.f.item({ { "externalid", s.uid() + "_1" }, { "folder", nine.toInt() } });
        // From here on the fake answers with the fixed body instead of the records added above.
        s.fake.categoryReplySet = true;
        s.fake.categoryReply.body = body;
        // An empty list is a successful import, unlike the replies in failures().
        QVERIFY2(s.categories(), qPrintable(s.f.worker.lastError));
        QCOMPARE(s.folder(QStringLiteral("7")), seven);
        QCOMPARE(s.folder(QStringLiteral("9")), nine);
        QCOMPARE(parentOf(s, QStringLiteral("9")), seven);
        QCOMPARE(s.f.value(item, "folder"), nine);
        // Comparing folders alone would miss an item that was taken out and put back; a count
        // change of -1 for folder 9 would show it.
        QVERIFY(!s.f.counts.contains(qMakePair(nine.toInt(), -1)));
    }

    // A list that could not be read removes nothing.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stall");
        // A part of the text that lastError must contain, not the whole message.
        QTest::addColumn<QString>("error");
        // The status is 200, so only the body tells of the failure, and the shop's own words must
        // reach the user.
        QTest::newRow("bridge error") << 200 << QByteArray("{\"error\":\"Shop nicht erreichbar\"}") << false
                                      << "Shop nicht erreichbar";
        QTest::newRow("object without error") << 200 << QByteArray("{\"x\":1}") << false << "JSON error: ";
        QTest::newRow("empty") << 200 << QByteArray() << false << "JSON error: ";
        QTest::newRow("garbled") << 200 << QByteArray("[{\"id\":7,") << false << "JSON error: ";
        // The body alone would pass as a valid empty list; the HTTP status has to decide.
        QTest::newRow("server error with an array") << 500 << QByteArray("[]") << false << "500";
        QTest::newRow("stall") << 200 << QByteArray("[{\"id\":7}") << true << "Zeitüberschreitung";
    }

    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, stall);
        QFETCH(QString, error);
        BridgeTestShop s;
        // Shortens the wait for the row whose reply never finishes.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("bridgerequest"), 300);
        s.fake.addCategory(7, 0, QStringLiteral("Möbel"));
        // Creates the folder that the failed import below must leave in place.
        QVERIFY(s.categories());
        s.fake.categoryReplySet = true;
        s.fake.categoryReply.status = status;
        s.fake.categoryReply.body = body;
        s.fake.categoryReply.neverFinish = stall;
        QVERIFY(!s.categories());
        QVERIFY2(s.f.worker.lastError.contains(error), qPrintable(s.f.worker.lastError));
        QVERIFY(!s.folder(QStringLiteral("7")).isEmpty());
    }
};

QTEST_MAIN(TstBridgeCategories)
#include "tst_bridgecategories.moc"
