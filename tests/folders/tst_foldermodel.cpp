/*
 * Checks how FolderModel turns space-indented, tab-separated text into a tree, and how that tree
 * holds up when folders are counted, added, renamed or removed. A test builds its own model from
 * text, mostly from one shared sample tree, so no state passes from one test to the next. Nodes
 * are looked up by id or external id and turned into indexes with indexForNode(), which lets the
 * tests question data(), flags() and mimeData() as a view would. Expected numbers are derived from
 * the sample lines, so editing one of those lines can upset several tests.
 */
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"

#include <QAbstractItemModelTester>
#include <QDataStream>
#include <QFont>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// The count of leading spaces is the depth; the fields after it start with icon, name, id, kind
// and count. Depth 1 with "Continue", "Aktiv", "-9", "-100", "4" gives one space and then those
// five texts with tabs between them.
QString line(int depth, const QStringList &fields)
{
    return QString(depth, QLatin1Char(' ')) + fields.join(QLatin1Char('\t'));
}

// A tree as the start-up writes it, small.
QString sampleTree()
{
    // Structure comes from order and indent alone, so moving a row can give it another parent. The
    // kind in the fourth field need not match the parent's id: Golf has kind -5 but sits below
    // folder 14. Autos claims a count of 9 while its agents hold 2 and 3, which lets a test tell a
    // summed count from a copied one. The 77 in the ninth field of Moebel is the preset that
    // displayFontAndDecoration() relies on.
    return QStringList{
        line(0, {"nappicon", "Kleinanzeigen", "0", "-100", "0"}),
        line(1, {"Continue", "Aktiv", "-9", "-100", "4"}),
        line(2, {"folder_green", "Kisten", "11", "-9", "2", "", "1", "", "", "", "", "", "", ""}),
        line(1, {"Pause", "Reserviert", "-7", "-100", "0"}),
        line(1, {"sale", "Verkauft", "-20", "-100", "0"}),
        line(2, {"help-file", "Auf Zahlung warten", "-6", "-20", "0"}),
        line(1, {"Open-folder-add", "Anzeigenausgang", "-2", "-100", "3"}),
        line(1, {"Mailbox", "Nachrichten", "-4", "-4", "1"}),
        line(2, {"Flag-red", "Spam", "-50", "-4", "0"}),
        line(2, {"Open-folder-full_blue", "Kunden", "12", "-4", "0", "", "0"}),
        line(1, {"Open-folder-full", "Vorlagen", "-10", "-10", "0"}),
        line(2, {"Open-folder-full", "Moebel", "13", "-10", "0", "", "0", "", "77"}),
        line(1, {"Search-Flat-196.png", "Suchagent", "-5", "-1", "0"}),
        line(2, {"Open-folder-full", "Autos", "14", "-1", "9"}),
        line(3, {"Analysis", "Golf", "-990", "-5", "2"}),
        line(3, {"Analysis", "Polo (Inaktiv)", "-991", "-5", "3"}),
        line(2, {"Analysis", "Fahrrad", "-980", "-5", "1"}),
    }.join('\n');
}

} // namespace

class TestFolderModel : public QObject
{
    Q_OBJECT

private:
    // The tester is a child of the model, so it lives exactly as long and needs no owner here. In
    // QtTest mode it fails the running test when the model breaks a rule of QAbstractItemModel,
    // for example a parent() that disagrees with index(), even if no comparison in the test looks
    // at that.
    std::unique_ptr<FolderModel> makeModel(const QString &description)
    {
        auto model = std::make_unique<FolderModel>(description, nullptr, nullptr, nullptr, nullptr);
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     model.get());
        return model;
    }

private slots:
    void parsesDepths_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shape");   // parent id of each node in order, "r" for the root
        // Both lines have two spaces, yet B is expected below A: equal indents at the very start
        // do not make siblings.
        QTest::newRow("indented first line, then same depth")
            << line(2, {"§", "A", "1", "-10"}) + "\n" + line(2, {"§", "B", "2", "-10"}) << "r,1";
        // C has depth 1, which is more than A's 0, but it follows a line of depth 3. Coming back
        // from 3, it lands on A's level and so gets the root as parent, not A.
        QTest::newRow("depths 0, 3, 1") << line(0, {"§", "A", "1", "-10"}) + "\n" + line(3, {"§", "B", "2", "-10"})
                                                 + "\n" + line(1, {"§", "C", "3", "-10"})
                                        << "r,1,r";
        // Three fields are one too few for a node. The line leaves no gap in the structure either:
        // C still finds A as its parent.
        QTest::newRow("short line skipped")
            << line(0, {"§", "A", "1", "-10"}) + "\n" + line(1, {"§", "broken", "2"}) + "\n"
                   + line(1, {"§", "C", "3", "-10"})
            << "r,1";
        // Besides the tab that belongs to the indent, the second line has just X, Y and 5. That is
        // again too few fields, so A remains the sole node.
        QTest::newRow("leading tab shifts fields")
            << line(0, {"§", "A", "1", "-10"}) + "\n  \tX\tY\t5" << "r";
    }

    void parsesDepths()
    {
        QFETCH(QString, description);
        QFETCH(QString, shape);
        auto model = makeModel(description);
        QStringList parents;
        // It has to be a std::function because the lambda calls itself by name, which an auto
        // variable does not allow inside its own initializer. The parent is noted before
        // descending, so the list follows the order of the text lines.
        std::function<void(FolderTreeItem *)> walk = [&](FolderTreeItem *n) {
            for (FolderTreeItem *c : n->children) {
                parents << (n == model->root() ? QStringLiteral("r") : QString::number(n->id));
                walk(c);
            }
        };
        walk(model->root());
        QCOMPARE(parents.join(','), shape);
    }

    void displayFontAndDecoration()
    {
        auto model = makeModel(sampleTree());
        auto idx = [&](int id) { return model->indexForNode(model->findFolder(id)); };
        // A count above zero is appended in brackets; Reserviert below has 0 and shows its bare
        // name.
        QCOMPARE(model->data(idx(-9)).toString(), QStringLiteral("Aktiv (4)"));
        QCOMPARE(model->data(idx(-7)).toString(), QStringLiteral("Reserviert"));
        QCOMPARE(model->data(idx(-9), Qt::UserRole), QVariant(QStringLiteral("-9")));
        // Bold: outbox with ads, message folder with unread, agents; not the active folder.
        QVERIFY(model->data(idx(-2), Qt::FontRole).value<QFont>().bold());
        QVERIFY(model->data(idx(-4), Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model->data(idx(-9), Qt::FontRole).value<QFont>().bold());
        // Inactive agent: marker removed, struck out, italic, the "off" icon.
        FolderTreeItem *polo = model->findFolder(-991);
        // Cutting "(Inaktiv)" leaves the blank before it in the name, so the expected text ends
        // with a space.
        QCOMPARE(polo->name, QStringLiteral("Polo "));
        QVERIFY(!polo->active);
        const QFont font = model->data(idx(-991), Qt::FontRole).value<QFont>();
        QVERIFY(font.strikeOut() && font.italic());
        QCOMPARE(FolderModel::decorationPath(polo), QStringLiteral(":/smallimages/images/delete-file.png"));
        // A preset wins over the own icon; "help-file" is an .ico picture.
        QCOMPARE(FolderModel::decorationPath(model->findFolder(13)),
                 QStringLiteral(":/smallimages/images/Open-folder-info.png"));
        QCOMPARE(FolderModel::decorationPath(model->findFolder(-6)), QStringLiteral(":/smallimages/images/help-file.ico"));
        // A search-agent folder's count is the sum of its agents.
        QCOMPARE(model->findFolder(14)->count, 5);
        // Expanded user folders are only remembered once they have children.
        QVERIFY(model->expandedFolders().isEmpty());
    }

    // The rows pair nodes that look alike but differ in one flag. Spam (-50) and Kunden (12) both
    // have kind -4, yet just the user folder can be dragged; Kisten (11) is a user folder as well,
    // but below Aktiv it stays put.
    void flags_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<bool>("drag");
        QTest::addColumn<bool>("drop");
        QTest::newRow("group node") << 0 << false << false << false;
        QTest::newRow("Verkauft") << -20 << false << false << false;
        QTest::newRow("Aktiv") << -9 << true << false << true;
        QTest::newRow("user folder below Aktiv") << 11 << true << false << true;
        // An agent is the reverse of the fixed folders: it can be dragged into a folder, but
        // nothing can be dropped on it.
        QTest::newRow("search agent") << -990 << true << true << false;
        QTest::newRow("Suchagent") << -5 << true << false << true;
        QTest::newRow("Spam is fixed") << -50 << true << false << true;
        QTest::newRow("sale stage is fixed") << -6 << true << false << true;
        QTest::newRow("message user folder") << 12 << true << true << true;
        QTest::newRow("template user folder") << 13 << true << true << true;
        QTest::newRow("Reserviert") << -7 << true << false << false;
    }

    void flags()
    {
        QFETCH(int, id);
        QFETCH(bool, selectable);
        QFETCH(bool, drag);
        QFETCH(bool, drop);
        auto model = makeModel(sampleTree());
        const Qt::ItemFlags f = model->flags(model->indexForNode(model->findFolder(id)));
        QCOMPARE(bool(f & Qt::ItemIsSelectable), selectable);
        QCOMPARE(bool(f & Qt::ItemIsDragEnabled), drag);
        QCOMPARE(bool(f & Qt::ItemIsDropEnabled), drop);
    }

    void lookups()
    {
        auto model = makeModel(sampleTree());
        // Golf is two levels below Suchagent, so the search has to go deeper than the direct
        // children. The node itself does not count as its own content, and an unknown id gives
        // false.
        QVERIFY(model->folderContains(-5, -990));
        QVERIFY(!model->folderContains(-5, -5));
        QVERIFY(!model->folderContains(-5, 4711));
        QVERIFY(model->subtreeContainsFolder(-991, model->findFolder(14)));
        QVERIFY(!model->subtreeContainsFolder(14, model->findFolder(14)));
        QStringList ids;
        model->collectChildFolderIds(model->findFolder(-5), ids);
        // Depth first: folder 14 is followed by its own agents before its sibling -980 comes.
        QCOMPARE(ids, QStringList({"14", "-990", "-991", "-980"}));
        FolderTreeItem *below = nullptr;
        model->findFolderBelow(-9, model->findFolder(-5), below);
        // A miss leaves the result pointer as it was, so the caller has to start it at null to
        // recognise one.
        QVERIFY(!below);
        model->findFolderBelow(-990, model->findFolder(-5), below);
        QCOMPARE(below, model->findFolder(-990));
    }

    void changeFolderCount()
    {
        auto model = makeModel(sampleTree());
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        // A change by 0 must not emit dataChanged, which would make views repaint for nothing.
        model->ChangeFolderCount(-9, 0, false, false);
        QCOMPARE(changed.count(), 0);
        // Without the third argument the number is added: 4 - 10 would be -6, but a count stops at
        // 0. With true, as further down, the number replaces the count.
        model->ChangeFolderCount(-9, -10);
        QCOMPARE(model->findFolder(-9)->count, 0);
        model->ChangeFolderCount(-9, 2);
        QCOMPARE(model->findFolder(-9)->count, 2);
        model->ChangeFolderCount(-9, 0, true);
        QCOMPARE(model->findFolder(-9)->count, 0);
        // An agent in a folder re-sums the folder and "Suchagent".
        model->ChangeFolderCount(-990, 10, true);
        // 10 for Golf plus 3 for Polo gives 13; Suchagent then adds Fahrrad's 1 and reaches 14.
        QCOMPARE(model->findFolder(14)->count, 13);
        QCOMPARE(model->findFolder(-5)->count, 13 + 1);
        // An agent directly below "Suchagent" re-sums it.
        model->ChangeFolderCount(-980, 4);
        // Fahrrad goes from 1 to 1 + 4 = 5, while folder 14 keeps its 13.
        QCOMPARE(model->findFolder(-5)->count, 13 + 5);
        model->ChangeFolderCount(4711, 3);   // unknown: nothing
    }

    void interfaceFolders()
    {
        auto model = makeModel(sampleTree());
        model->CheckAndAddInterfaceApi(0, "uid1_0", "Shop", "Shopware");   // no -33 yet: nothing
        QVERIFY(!model->findFolderByExternalId("uid1_0"));
        model->CheckAndAddInterfaceFolder();
        model->CheckAndAddInterfaceFolder();
        // The group node plus one interface folder: the second call finds -33 in place and adds
        // nothing.
        QCOMPARE(model->rowCount(), 2);
        model->CheckAndAddInterfaceApi(0, "uid1_0", "Shop", "woocommerce");
        FolderTreeItem *shop = model->findFolderByExternalId("uid1_0");
        QVERIFY(shop);
        QCOMPARE(shop->icon, QStringLiteral("woocommerce.png"));
        QVERIFY(model->expandedFolders().contains(model->findFolder(-33)));
        // The interface node carries id 0 like the group node: the group node
        // stays the one found by id, and the interface is found by its external id.
        QCOMPARE(model->findFolder(0)->kind, -100);
        // A known external id is updated in place. The node object stays the same, which is why
        // the shop pointer can show the new name.
        model->CheckAndAddInterfaceApi(0, "uid1_0", "Shop neu", "woocommerce");
        QCOMPARE(shop->name, QStringLiteral("Shop neu"));

        // The expected warning has to be announced before the call that prints it; if it never
        // came, the test would fail.
        QTest::ignoreMessage(QtWarningMsg, "Parentfolder nope for Kategorie not found");
        model->CheckAndAddInterfaceFolderItem(501, "uid1_7", "nope", "Kategorie");
        QVERIFY(!model->findFolder(501));
        model->CheckAndAddInterfaceFolderItem(501, "uid1_7", "uid1_0", "Kategorie");
        // Parents are named by external id, so the category has to exist before its subcategory.
        // Sending 501 once more renames it and leaves one child below the shop.
        model->CheckAndAddInterfaceFolderItem(502, "uid1_8", "uid1_7", "Unterkategorie");
        model->CheckAndAddInterfaceFolderItem(501, "uid1_7", "uid1_0", "Kategorie 2");
        QCOMPARE(model->findFolder(501)->name, QStringLiteral("Kategorie 2"));
        QCOMPARE(shop->childCount(), 1);

        model->renameFolderWithExternalId("uid1_0", "Shop (Inaktiv)");
        QCOMPARE(shop->name, QStringLiteral("Shop"));
        QVERIFY(!shop->active);
        QVERIFY(model->data(model->indexForNode(shop), Qt::FontRole).value<QFont>().strikeOut());

        // Removing by the interface uid removes the interface node and its
        // categories, not the group node that shares its id.
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved);
        // No node has "uid1" itself as external id; it is the part that "uid1_0", "uid1_7" and
        // "uid1_8" share.
        model->removeFolderWithExternalId("uid1");
        // One removal is signalled though three nodes go, since the categories leave along with
        // the shop above them. The signal's first argument is the parent index, here the interface
        // folder -33, which remains.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(0).value<QModelIndex>(), model->indexForNode(model->findFolder(-33)));
        QVERIFY(!model->findFolderByExternalId("uid1_0"));
        QVERIFY(!model->findFolder(501));
        QVERIFY(!model->findFolder(502));
        QCOMPARE(model->findFolder(0)->name, QStringLiteral("Kleinanzeigen"));
    }

    void searchAgentsAndUserFolders()
    {
        auto model = makeModel(sampleTree());
        // Folder id 0 means no folder, so the agent goes directly below Suchagent.
        model->addSearchAgentFolder("Bus", -970, 0);
        model->addSearchAgentFolder("Auto", -969, 14);
        model->addSearchAgentFolder("Lost", -968, 4711);   // unknown folder: below "Suchagent"
        QCOMPARE(model->findFolder(-970)->parent, model->findFolder(-5));
        QCOMPARE(model->findFolder(-968)->parent, model->findFolder(-5));
        FolderTreeItem *autos = model->findFolder(14);
        // Auto was added last but stands before Golf, so new agents are sorted in by name.
        QCOMPARE(autos->child(0)->name, QStringLiteral("Auto"));
        model->SetSearchAgentBlockMode(-990, 1);
        QCOMPARE(FolderModel::decorationPath(model->findFolder(-990)), QStringLiteral(":/image32/images32/Prohibit.png"));
        model->SetSearchAgentBlockMode(-990, 0);
        QCOMPARE(model->findFolder(-990)->icon, QStringLiteral(":/smallimages/images/Analysis.png"));

        const QModelIndex templates = model->indexForNode(model->findFolder(-10));
        // The templates index can be used twice because rows are inserted below that node, which
        // does not move it. Aaa sorts before Moebel and Zzz after it, hence positions 0 and 2.
        model->addUserFolder("Aaa", 20, templates, -10, true);
        model->addUserFolder("Zzz", 21, templates, -10, true);
        QCOMPARE(model->findFolder(-10)->child(0)->id, 20);
        QCOMPARE(model->findFolder(-10)->child(2)->id, 21);
        QCOMPARE(model->findFolder(20)->icon, QStringLiteral("Open-folder-full"));

        QVERIFY(!model->removeFolderRow(model->index(0, 0)));   // top level
        QVERIFY(model->removeFolderRow(model->indexForNode(model->findFolder(14))));
        QVERIFY(!model->findFolder(-990));
        // Fahrrad's 1 is left, with Bus and Lost at 0; Golf, Polo and Auto went with their folder.
        QCOMPARE(model->findFolder(-5)->count, 1 + 0);   // only the agents directly below remain
    }

    void collidingSearchAgent()
    {
        // Agent 1011 has its results in folder 12, a user message folder.
        auto model = makeModel(sampleTree() + "\n" + line(2, {"Analysis", "Kollision", "12", "-5", "0"}));
        QCOMPARE(model->findFolder(12)->kind, -4);   // the user folder keeps its id
        // The agent has to be taken from the child list, because findFolder(12) returns the user
        // folder. It is the last child since its line was appended at depth 2 to the end of the
        // sample.
        FolderTreeItem *agent = model->findFolder(-5)->children.last();
        QVERIFY(agent->isCollidingSearchAgent());
        QVERIFY(!(model->flags(model->indexForNode(agent)) & Qt::ItemIsDragEnabled));
        QVERIFY(!model->data(model->indexForNode(agent), Qt::ToolTipRole).toString().isEmpty());
    }

    void mimeData()
    {
        auto model = makeModel(sampleTree());
        // The caller owns what mimeData() returns, so the pointer holds it until the test ends.
        std::unique_ptr<QMimeData> data(model->mimeData({model->indexForNode(model->findFolder(12))}));
        QVERIFY(data->hasFormat("FolderModel/DataMessages"));
        QDataStream stream(data->data("FolderModel/DataMessages"));
        stream.setVersion(QDataStream::Qt_5_15);
        // The type fixes how many bytes are read: the id has to be read as the 32-bit number that
        // opens the stream.
        qint32 id = 0;
        stream >> id;
        QCOMPARE(id, 12);
        std::unique_ptr<QMimeData> agent(model->mimeData({model->indexForNode(model->findFolder(-990))}));
        QVERIFY(agent->hasFormat("FolderModel/Data"));
        QCOMPARE(model->mimeTypes().first(), QStringLiteral("FolderModel/Data"));
    }
};

// The moc include has to follow because a Q_OBJECT class declared in a .cpp file gets its meta
// code from there.
QTEST_MAIN(TestFolderModel)
#include "tst_foldermodel.moc"
