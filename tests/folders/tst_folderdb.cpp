#include "AnswerDropRelay.h"
#include "DbTestEngine.h"
#include "LockedSessionKiller.h"
#include "MessageBoxRecorder.h"
#include "RawBound.h"

#include "db/AdHold.h"
#include "db/MySqlSettings.h"
#include "folders/AdListState.h"
#include "db/FolderCategories.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeBuilder.h"
#include "folders/FolderTreeController.h"
#include "folders/FolderTreeItem.h"

#include <QAbstractItemModelTester>
#include <QDialog>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QTimer>
#include <QMimeData>
#include <QProgressDialog>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace {

int insertFolder(Dbfunc &db, const QString &name, int parent, int module, const QString &ext = QString())
{
    QVariantMap r{{"foldername", name}, {"folderparentid", parent}, {"modul", module}, {"externalid", ext}};
    return db.insertRecord(r, "folders");
}

int insertItem(Dbfunc &db, int folder, int folderActive = 0, const QVariantMap &extra = {})
{
    QVariantMap r{{"title", "Anzeige"}, {"folder", folder}, {"folderactive", folderActive}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        r.insert(it.key(), it.value());
    return db.insertRecord(r, "items");
}

QString value(Dbfunc &db, const QString &sql)
{
    return db.selectValue(sql);
}

QMimeData *adPayload(const QStringList &entries)
{
    auto *m = new QMimeData;
    m->setData("application/x-itemlist", entries.join(',').toUtf8());
    return m;
}

// The folder tree on a connection through an AnswerDropRelay; the test's
// own direct connection sees what the server stored.
struct RelayedTree
{
    explicit RelayedTree(DbTestEngine &env)
        : relay(env.mysqlSettings().port)
    {
        MySqlSettings relayed = env.mysqlSettings();
        relayed.port = relay.port();
        relayed.publish();
        db = std::make_unique<Dbfunc>(QStringLiteral("relayed"));
        controller = std::make_unique<FolderTreeController>(db.get(), &view, &adList, &state, nullptr);
        controller->loadFolderStructure();
    }
    bool isReady() const { return relay.port() > 0 && db->isOpen(); }
    FolderModel *model() const { return controller->model(); }
    // Drags the ads (listed as in folder from) onto the folder into.
    bool drop(const QList<int> &ids, int from, int into)
    {
        QStringList entries;
        for (int id : ids) {
            auto *row = new QTreeWidgetItem(&adList);
            row->setData(0, 269, QString::number(id));
            entries << QString("%1|%2").arg(id).arg(from);
        }
        std::unique_ptr<QMimeData> data(adPayload(entries));
        return model()->dropMimeData(data.get(), Qt::MoveAction, -1, -1, model()->indexForNode(model()->findFolder(into)));
    }

    AnswerDropRelay relay;
    std::unique_ptr<Dbfunc> db;
    QTreeView view;
    QTreeWidget adList;
    AdListState state;
    std::unique_ptr<FolderTreeController> controller;
};

// The folder tree over the test's own connection, with an ad list whose
// rows the drops take.
struct DropTree
{
    explicit DropTree(Dbfunc *db)
        : controller(db, &view, &adList, &state, nullptr)
    {
        controller.loadFolderStructure();
    }
    FolderModel *model() const { return controller.model(); }
    // The ads listed as in folder from: their rows, and the drag's entries.
    QStringList listed(const QList<int> &ids, int from)
    {
        QStringList entries;
        for (int id : ids) {
            auto *row = new QTreeWidgetItem(&adList);
            row->setData(0, 269, QString::number(id));
            entries << QString("%1|%2").arg(id).arg(from);
        }
        return entries;
    }
    bool drop(const QStringList &entries, int into)
    {
        std::unique_ptr<QMimeData> data(adPayload(entries));
        return model()->dropMimeData(data.get(), Qt::MoveAction, -1, -1, model()->indexForNode(model()->findFolder(into)));
    }

    QTreeView view;
    QTreeWidget adList;
    AdListState state;
    FolderTreeController controller;
};

} // namespace

class TestFolderDb : public QObject
{
    Q_OBJECT

private slots:
    void buildsTree_data() { DbTestEngine::addRows(); }
    void buildsTree()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY(db->lastError.isEmpty());
        const int kisten = insertFolder(*db, "Kis\tten", -9, -9);
        insertItem(*db, -9);
        insertItem(*db, -9, kisten);
        insertItem(*db, -8);
        const int agentsFolder = insertFolder(*db, "Autos", -5, -1);
        // A loop of parent links must not hang or duplicate folders.
        const int a = insertFolder(*db, "A", -10, -10);
        const int b = insertFolder(*db, "B", a, -10);
        db->execSql(QString("UPDATE folders SET folderparentid=%1 WHERE id=%2").arg(b).arg(a));
        const int t = insertFolder(*db, "Top", -10, -10);
        QVERIFY(db->insertRecord({{"title", "Golf"}, {"active", 1}, {"folder", agentsFolder}}, "searchquery") > 0);
        QVERIFY(db->insertRecord({{"title", "Bus"}, {"active", 0}, {"folder", 0}}, "searchquery") > 0);

        FolderTreeBuilder builder(db.get());
        const QStringList lines = builder.buildLines();
        const QString text = lines.join('\n');
        QVERIFY(!text.contains("Schnittstellen"));   // no interface
        QVERIFY(text.contains("\tKisten\t" + QString::number(kisten) + "\t-9\t1\t"));
        QVERIFY(text.contains("\tAktiv\t-9\t-100\t1"));
        QVERIFY(text.contains("\tBus (Inaktiv)\t"));
        QVERIFY(text.contains("\tTop\t" + QString::number(t)));
        QVERIFY(!text.contains("\tA\t" + QString::number(a)));
        // The agent follows its folder's line one level deeper.
        const int folderLine = lines.indexOf(QRegularExpression(".*\\tAutos\\t.*"));
        QVERIFY(lines.value(folderLine + 1).startsWith("   Analysis\tGolf"));

        QTreeView view;
        QTreeWidget adList;
        AdListState state;
        FolderTreeController controller(db.get(), &view, &adList, &state, nullptr);
        controller.loadFolderStructure();
        FolderModel *model = controller.model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->nodeFromIndex(view.currentIndex())->id, -9);
        QVERIFY(view.isExpanded(model->indexForNode(model->findFolder(-20))));
        QCOMPARE(model->findFolder(-9)->count, 1);
        QCOMPARE(model->findFolder(kisten)->count, 1);

        // Choosing a user folder below "Aktiv".
        view.setCurrentIndex(model->indexForNode(model->findFolder(kisten)));
        controller.on_treeView_clicked(view.currentIndex());
        QCOMPARE(state.currentFolder, -9);
        QCOMPARE(state.currentActiveFolder, kisten);

        // New folder below "Vorlagen" through the context menu's node.
        controller.dialogs().askName = [](QWidget *, const QString &, QString &name) {
            name = "O'Neil";
            return true;
        };
        view.setCurrentIndex(model->indexForNode(model->findFolder(-10)));
        controller.on_actionNeuer_Ordner_triggered();
        const int created = value(*db, "SELECT id FROM folders WHERE foldername='O''Neil'").toInt();
        QVERIFY(created > 0);
        QCOMPARE(model->findFolder(created)->parent->id, -10);

        // Context menu entries for "Spam".
        controller.prepareContextMenu(model->findFolder(-50));
        QVERIFY(controller.action("actionNeuer_Ordner")->isVisible());
        QVERIFY(!controller.action("actionNeuer_Ordner")->isEnabled());

        // Deleting a template folder with sub-folders or ads is refused.
        MessageBoxRecorder boxes;
        insertItem(*db, t);
        view.setCurrentIndex(model->indexForNode(model->findFolder(t)));
        controller.on_actionKategorieL_schen_triggered();
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains("nicht leer"));
        QVERIFY(model->findFolder(t));

        // Deleting the user folder below "Aktiv" moves its ads back.
        boxes.answerNext(true);
        view.setCurrentIndex(model->indexForNode(model->findFolder(kisten)));
        controller.on_actionKategorieL_schen_triggered();
        QVERIFY(!model->findFolder(kisten));
        QCOMPARE(model->findFolder(-9)->count, 2);
        QCOMPARE(value(*db, "SELECT count(*) FROM folders WHERE id=" + QString::number(kisten)), QString("0"));
    }

    // The tree's counts over ads of every kind: active ones in "Aktiv" or
    // one of its user folders, ended ones that came from such a folder, ads
    // marked deleted on the marketplace, templates, and the unseen and seen
    // results of the search agents.
    void countsOfTheTree_data() { DbTestEngine::addRows(); }
    void countsOfTheTree()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY(db->lastError.isEmpty());
        const int kisten = insertFolder(*db, "Kisten", -9, -9);
        const int vorlage = insertFolder(*db, "Fahrräder", -10, -10);
        const int golf = db->insertRecord({{"title", "Golf"}, {"active", 1}, {"folder", 0}}, "searchquery");
        const int bus = db->insertRecord({{"title", "Bus"}, {"active", 1}, {"folder", 0}}, "searchquery");
        QVERIFY(golf > 0 && bus > 0);
        const QVariantMap unseen{{"messageunread", 1}};
        insertItem(*db, -9);
        insertItem(*db, -9, 0, unseen);
        insertItem(*db, -9, kisten);
        insertItem(*db, -9, kisten, unseen);
        insertItem(*db, -8, kisten);
        insertItem(*db, -8, 0, {{"state", "DELETED"}});
        insertItem(*db, -10);
        insertItem(*db, vorlage, 0, unseen);
        insertItem(*db, golf - 999, 0, unseen);
        insertItem(*db, golf - 999, 0, {{"messageunread", 0}});
        insertItem(*db, golf - 999, 0, unseen);
        insertItem(*db, -2, 0, unseen);

        FolderTreeBuilder builder(db.get());
        const QStringList lines = builder.buildLines();
        const auto countOf = [&lines](int folder) {
            for (const QString &line : lines) {
                const QStringList parts = line.split('\t');
                if (parts.size() >= 5 && parts.at(2) == QString::number(folder))
                    return parts.at(4).toInt();
            }
            return -1;
        };
        const std::pair<int, int> expected[] = {
            { -9, 2 }, { kisten, 2 }, { -8, 2 }, { -10, 1 }, { vorlage, 1 }, { -2, 1 }, { -7, 0 },
            { golf - 999, 2 }, { bus - 999, 0 },
        };
        for (const auto &[folder, count] : expected)
            QVERIFY2(countOf(folder) == count, qPrintable(QString("folder %1: %2").arg(folder).arg(countOf(folder))));
        QCOMPARE(builder.unseenSearchResults(), 2);
    }

    // A deletion the database refuses (a full disk) leaves the folder, its
    // agents and ads where they were, in the database and in the tree, and
    // says so in a window.
    void refusedDeletionIsTold_data()
    {
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("refusedTable");
        QTest::newRow("folder below Aktiv") << -9 << -9 << "folders";
        QTest::newRow("template folder") << -10 << -10 << "folders";
        QTest::newRow("message folder") << -4 << -4 << "folders";
        QTest::newRow("search agent folder, its agent refused") << -5 << -1 << "searchquery";
        QTest::newRow("search agent folder, its results refused") << -5 << -1 << "items";
        QTest::newRow("search agent") << 0 << -5 << "items";
    }
    void refusedDeletionIsTold()
    {
        QFETCH(int, parent);
        QFETCH(int, module);
        QFETCH(QString, refusedTable);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        int nodeId = 0;
        if (module == -5) {
            const int agent = db->insertRecord({{"title", "Golf"}, {"active", 1}, {"folder", 0}}, "searchquery");
            nodeId = agent - 999;
            insertItem(*db, nodeId);
        } else {
            nodeId = insertFolder(*db, "Kisten", parent, module);
            if (module == -1) {
                const int agent = db->insertRecord({{"title", "Golf"}, {"active", 1}, {"folder", nodeId}}, "searchquery");
                insertItem(*db, agent - 999);
            }
        }
        QVERIFY(nodeId != 0);
        QVERIFY(db->execSql(QStringLiteral("CREATE TRIGGER full_disk BEFORE DELETE ON %1 BEGIN "
                                           "SELECT RAISE(ABORT, 'database or disk is full'); END")
                                .arg(refusedTable)));
        const QString rows = "SELECT (SELECT count(*) FROM folders) || '/' || (SELECT count(*) FROM searchquery) "
                             "|| '/' || (SELECT count(*) FROM items)";
        const QString before = value(*db, rows);

        QTreeView view;
        QTreeWidget adList;
        AdListState state;
        FolderTreeController controller(db.get(), &view, &adList, &state, nullptr);
        controller.loadFolderStructure();
        FolderModel *model = controller.model();
        QVERIFY(model->findFolder(nodeId));
        MessageBoxRecorder boxes;
        boxes.answerNext(true);
        view.setCurrentIndex(model->indexForNode(model->findFolder(nodeId)));
        controller.on_actionKategorieL_schen_triggered();

        QCOMPARE(boxes.count(), 2);   // the question, then the failure
        QCOMPARE(boxes.last().kind, 2);
        QVERIFY2(boxes.last().text.contains("konnte nicht gelöscht werden"), qPrintable(boxes.last().text));
        QVERIFY2(boxes.last().text.contains("database or disk is full"), qPrintable(boxes.last().text));
        QVERIFY(model->findFolder(nodeId));
        QCOMPARE(value(*db, rows), before);
    }

    void drops_data() { DbTestEngine::addRows(); }
    void drops()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int sub1 = insertFolder(*db, "Eins", -9, -9);
        const int sub2 = insertFolder(*db, "Zwei", -9, -9);
        const int tpl = insertFolder(*db, "Vorlage", -10, -10);
        db->execSql(QString("UPDATE folders SET cat_markt='77', attr_markt='Farbe=rot' WHERE id=%1").arg(tpl));
        const int ad1 = insertItem(*db, -9, sub1);
        const int ad2 = insertItem(*db, -9, sub1);
        const int paused = insertItem(*db, -7);
        const int ended = insertItem(*db, -8, 0, {{"itemid", "X1"}, {"viewcount", 5}});
        const int waiting = insertItem(*db, -6);

        const int tplAd = insertItem(*db, -10);
        MessageBoxRecorder boxes;
        QTreeView view;
        QTreeWidget adList;
        for (int id : {ad1, ad2, ended, waiting}) {
            auto *row = new QTreeWidgetItem(&adList);
            row->setData(0, 269, QString::number(id));
        }
        AdListState state;
        FolderTreeController controller(db.get(), &view, &adList, &state, nullptr);
        controller.loadFolderStructure();
        FolderModel *model = controller.model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto idx = [&](int id) { return model->indexForNode(model->findFolder(id)); };
        QCOMPARE(model->findFolder(sub1)->count, 2);

        // A: from one active sub-folder to another; the non-number entry is skipped.
        std::unique_ptr<QMimeData> a(adPayload({QString("%1|-9").arg(ad1), QString("%1|-9").arg(ad2), "x|-9",
                                                 QString("%1|-7").arg(paused)}));
        QVERIFY(model->dropMimeData(a.get(), Qt::MoveAction, -1, -1, idx(sub2)));
        QCOMPARE(model->findFolder(sub1)->count, 0);
        QCOMPARE(model->findFolder(sub2)->count, 2);
        QCOMPARE(value(*db, QString("SELECT folderactive FROM items WHERE id=%1").arg(ad1)).toInt(), sub2);
        QCOMPARE(value(*db, QString("SELECT folderactive FROM items WHERE id=%1").arg(paused)).toInt(), 0);
        QCOMPARE(adList.topLevelItemCount(), 2);
        // The paused ad was not filed, and the seller is told why.
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(QString::fromUtf8("Nur aktive Anzeigen")), qPrintable(boxes.last().text));
        // A template alone onto a folder below "Aktiv": refused, not reported as done.
        std::unique_ptr<QMimeData> t(adPayload({QString("%1|-10").arg(tplAd)}));
        QVERIFY(!model->dropMimeData(t.get(), Qt::MoveAction, -1, -1, idx(sub1)));
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(value(*db, QString("SELECT folderactive FROM items WHERE id=%1").arg(tplAd)).toInt(), 0);
        QCOMPARE(value(*db, QString("SELECT folder FROM items WHERE id=%1").arg(tplAd)).toInt(), -10);

        // B: back onto "Aktiv".
        std::unique_ptr<QMimeData> b(adPayload({QString("%1|-9").arg(ad1)}));
        QVERIFY(model->dropMimeData(b.get(), Qt::MoveAction, -1, -1, idx(-9)));
        QCOMPARE(value(*db, QString("SELECT folderactive FROM items WHERE id=%1").arg(ad1)).toInt(), 0);
        QCOMPARE(model->findFolder(sub2)->count, 1);

        // C: an active ad onto a template folder makes a reset copy with the presets.
        std::unique_ptr<QMimeData> c(adPayload({QString("%1|-9").arg(ad1)}));
        QVERIFY(model->dropMimeData(c.get(), Qt::CopyAction, -1, -1, idx(tpl)));
        QCOMPARE(value(*db, QString("SELECT count(*) FROM items WHERE folder=%1").arg(tpl)), QString("1"));
        QCOMPARE(value(*db, QString("SELECT marktdecatattr FROM items WHERE folder=%1").arg(tpl)), QString("Farbe=rot"));
        QCOMPARE(value(*db, QString("SELECT folder FROM items WHERE id=%1").arg(ad1)), QString("-9"));

        // An ended ad onto "Bezahlt, versenden" is reset without a pay date.
        std::unique_ptr<QMimeData> e(adPayload({QString("%1|-8").arg(ended)}));
        QVERIFY(model->dropMimeData(e.get(), Qt::MoveAction, -1, -1, idx(-21)));
        QCOMPARE(value(*db, QString("SELECT folder FROM items WHERE id=%1").arg(ended)), QString("-21"));
        QCOMPARE(value(*db, QString("SELECT itemid FROM items WHERE id=%1").arg(ended)), QString(""));
        QCOMPARE(value(*db, QString("SELECT sale_pay_datetime FROM items WHERE id=%1").arg(ended)).isEmpty(), true);
        // A waiting sale moved on to -21 gets its pay date.
        std::unique_ptr<QMimeData> w(adPayload({QString("%1|-6").arg(waiting)}));
        QVERIFY(model->dropMimeData(w.get(), Qt::MoveAction, -1, -1, idx(-21)));
        QVERIFY(!value(*db, QString("SELECT sale_pay_datetime FROM items WHERE id=%1").arg(waiting)).isEmpty());
        QCOMPARE(model->findFolder(-21)->count, 2);

        // Ads onto a message folder or "Reserviert" are refused.
        std::unique_ptr<QMimeData> r(adPayload({QString("%1|-9").arg(ad2)}));
        QVERIFY(!model->dropMimeData(r.get(), Qt::MoveAction, -1, -1, idx(-4)));
        QVERIFY(!model->dropMimeData(r.get(), Qt::MoveAction, -1, -1, idx(-7)));

        // Folder moves: only user folders; a drop that updates no row fails.
        const int tpl2 = insertFolder(*db, "Zweite", -10, -10);
        model->addUserFolder("Zweite", tpl2, idx(-10), -10, true);
        std::unique_ptr<QMimeData> moveData(model->mimeData({idx(tpl2)}));
        QVERIFY(model->dropMimeData(moveData.get(), Qt::MoveAction, -1, -1, idx(tpl)));
        QCOMPARE(model->findFolder(tpl2)->parent->id, tpl);
        QCOMPARE(value(*db, QString("SELECT folderparentid FROM folders WHERE id=%1").arg(tpl2)).toInt(), tpl);
        std::unique_ptr<QMimeData> intoChild(model->mimeData({idx(tpl)}));
        QTest::ignoreMessage(QtDebugMsg, "In mir drin");
        QVERIFY(!model->dropMimeData(intoChild.get(), Qt::MoveAction, -1, -1, idx(tpl2)));
        model->addUserFolder("Geist", 9999, idx(-10), -10, true);   // no row in the database
        std::unique_ptr<QMimeData> ghost(model->mimeData({idx(9999)}));
        QVERIFY(!model->dropMimeData(ghost.get(), Qt::MoveAction, -1, -1, idx(tpl)));
        QCOMPARE(model->findFolder(9999)->parent->id, -10);
    }

    // A move by drag whose write fails half-way (a full disk, a trigger
    // refusing; on MySQL also the session killed while it waits for a row
    // lock) is undone whole: the database, the list and the folder counts
    // keep what was stored, and the seller reads why.
    void failedDropUndoesTheWholeMove_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("target");    // "active" or "sale"
        QTest::addColumn<QString>("failure");   // "write" or "killed"
        for (const char *engine : {"sqlite", "mysql"}) {
            for (const char *target : {"active", "sale"})
                QTest::newRow(qPrintable(QString("%1 %2 write").arg(engine, target))) << engine << target << "write";
        }
        QTest::newRow("mysql active killed") << "mysql" << "active" << "killed";
        QTest::newRow("mysql sale killed") << "mysql" << "sale" << "killed";
    }
    void failedDropUndoesTheWholeMove()
    {
        QFETCH(QString, target);
        QFETCH(QString, failure);
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const bool active = target == "active";
        const int sub = insertFolder(*db, "Eins", -9, -9);
        const int from = active ? -9 : -6;
        QList<int> ads;
        for (int i = 0; i < 10; ++i)
            ads << insertItem(*db, from, active ? sub : 0);
        const int stuck = ads.at(4);
        if (failure == "write") {
            QVERIFY2(db->execSql(db->isMySql
                                     ? QString("CREATE TRIGGER fail_move BEFORE UPDATE ON items FOR EACH ROW BEGIN "
                                               "IF NEW.id = %1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                                               "'disk full'; END IF; END").arg(stuck)
                                     : QString("CREATE TRIGGER fail_move BEFORE UPDATE ON items WHEN NEW.id = %1 "
                                               "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END").arg(stuck)),
                     qPrintable(db->lastError));
        }

        QTreeView view;
        QTreeWidget adList;
        QStringList entries;
        for (int id : ads) {
            auto *row = new QTreeWidgetItem(&adList);
            row->setData(0, 269, QString::number(id));
            entries << QString("%1|%2").arg(id).arg(from);
        }
        AdListState state;
        FolderTreeController controller(db.get(), &view, &adList, &state, nullptr);
        controller.loadFolderStructure();
        FolderModel *model = controller.model();
        auto idx = [&](int id) { return model->indexForNode(model->findFolder(id)); };
        const int into = active ? -9 : -21;
        const int fromNode = active ? sub : -6;
        QCOMPARE(model->findFolder(fromNode)->count, 10);
        const int intoCount = model->findFolder(into)->count;

        // The row lock holds the drop at the fifth ad while a second
        // connection kills the drop's session.
        std::unique_ptr<LockedSessionKiller> killer;
        if (failure == "killed") {
            killer = std::make_unique<LockedSessionKiller>(
                db->database, QString("SELECT id FROM items WHERE id=%1 FOR UPDATE").arg(stuck),
                db->selectValue("SELECT CONNECTION_ID()"));
            QVERIFY(killer->isHolding());
        }

        MessageBoxRecorder boxes;
        std::unique_ptr<QMimeData> data(adPayload(entries));
        const bool dropped = model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, idx(into));
        killer.reset();
        QVERIFY(!dropped);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains("Die Anzeigen konnten nicht verschoben werden"), qPrintable(boxes.last().text));
        QCOMPARE(adList.topLevelItemCount(), 10);
        QCOMPARE(model->findFolder(fromNode)->count, 10);
        QCOMPARE(model->findFolder(into)->count, intoCount);
        const QString column = active ? "folderactive" : "folder";
        QCOMPARE(value(*db, QString("SELECT count(*) FROM items WHERE %1=%2").arg(column).arg(fromNode)), QString("10"));
    }

    // A change of the folder tree whose answer the connection lost on the
    // way back (the server stored it) is looked up before anything is told:
    // the new folder shows in the tree, once; the new name is taken.
    void lostAnswerOfAFolderChangeIsLookedUp_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("new folder") << "create";
        QTest::newRow("rename") << "rename";
    }
    void lostAnswerOfAFolderChangeIsLookedUp()
    {
        QFETCH(QString, change);
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto direct = env.openMain();
        const int old = insertFolder(*direct, "Sommerware", -10, -10);
        RelayedTree tree(env);
        QVERIFY2(tree.isReady(), qPrintable(tree.db->lastError));
        AnswerDropRelay &relay = tree.relay;
        FolderTreeController &controller = *tree.controller;
        QTreeView &view = tree.view;
        FolderModel *model = tree.model();
        QStringList told;
        controller.dialogs().message = [&](QWidget *, const QString &text, int) { told << text; };
        controller.dialogs().askName = [&](QWidget *, const QString &, QString &name) {
            name = change == "create" ? "Sommerware" : "Winterware";
            return true;
        };
        view.setCurrentIndex(model->indexForNode(model->findFolder(change == "create" ? -10 : old)));
        relay.dropNextAnswer();
        if (change == "create")
            controller.on_actionNeuer_Ordner_triggered();
        else
            controller.on_actionUmbenennen_triggered();
        QCOMPARE(relay.dropped(), 1);
        QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
        if (change == "create") {
            QCOMPARE(value(*direct, "SELECT count(*) FROM folders WHERE foldername='Sommerware'"), QString("2"));
            const int made = value(*direct, "SELECT max(id) FROM folders WHERE foldername='Sommerware'").toInt();
            QVERIFY(made != old);
            QVERIFY(model->findFolder(made));
            QCOMPARE(model->findFolder(made)->parent->id, -10);
        } else {
            QCOMPARE(value(*direct, "SELECT foldername FROM folders WHERE id=" + QString::number(old)), QString("Winterware"));
            QCOMPARE(model->findFolder(old)->name, QString("Winterware"));
        }

        // The server not reachable for the look-up: no "not stored", the
        // seller reads that it is unknown, nothing is shown that may not be.
        told.clear();
        relay.dropNextAnswer();
        relay.refuseNewClients(true);
        const int before = model->findFolder(-10)->childCount();
        view.setCurrentIndex(model->indexForNode(model->findFolder(change == "create" ? -10 : old)));
        controller.dialogs().askName = [&](QWidget *, const QString &, QString &name) {
            name = "Herbstware";
            return true;
        };
        if (change == "create")
            controller.on_actionNeuer_Ordner_triggered();
        else
            controller.on_actionUmbenennen_triggered();
        QCOMPARE(relay.dropped(), 2);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains("ist unbekannt") && !told.first().contains("nicht angelegt")
                     && !told.first().contains("nicht umbenannt"),
                 qPrintable(told.first()));
        QCOMPARE(model->findFolder(-10)->childCount(), before);
        if (change == "rename")
            QCOMPARE(model->findFolder(old)->name, QString("Winterware"));
    }

    // A deletion whose answer got lost is looked up: gone when the server
    // stored it, kept when it did not; never "not deleted" on a guess. A
    // content count that could not be read deletes nothing.
    void lostAnswerOfAFolderDeletionIsLookedUp_data()
    {
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("module");
        // commit: its answer lost; withheld: it never ran; count: the
        // emptiness check's answer lost; delete: the lone DELETE cut off
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");   // empty: as the server decided
        QTest::newRow("folder below Aktiv, stood") << -9 << -9 << "commit" << "das Löschen ist gespeichert";
        QTest::newRow("folder below Aktiv, rolled back") << -9 << -9 << "withheld" << "unverändert erhalten";
        QTest::newRow("search agent folder, stood") << -5 << -1 << "commit" << "das Löschen ist gespeichert";
        QTest::newRow("search agent, stood") << 0 << -5 << "commit" << "das Löschen ist gespeichert";
        QTest::newRow("search agent, rolled back") << 0 << -5 << "withheld" << "unverändert erhalten";
        QTest::newRow("template folder, its count lost") << -10 << -10 << "count" << "lässt sich gerade nicht lesen";
        QTest::newRow("message folder, its count lost") << -4 << -4 << "count" << "lässt sich gerade nicht lesen";
        QTest::newRow("template folder, its DELETE cut off") << -10 << -10 << "delete" << "";
    }
    void lostAnswerOfAFolderDeletionIsLookedUp()
    {
        QFETCH(int, parent);
        QFETCH(int, module);
        QFETCH(QString, fault);
        QFETCH(QString, told);
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto direct = env.openMain();
        int nodeId = 0;
        if (module == -5) {
            nodeId = direct->insertRecord({ { "title", "Golf" }, { "active", 1 }, { "folder", 0 } }, "searchquery") - 999;
            insertItem(*direct, nodeId);
        } else {
            nodeId = insertFolder(*direct, "Kisten", parent, module);
        }
        const QString stands = module == -5 ? "SELECT count(*) FROM searchquery WHERE id=" + QString::number(nodeId + 999)
                                            : "SELECT count(*) FROM folders WHERE id=" + QString::number(nodeId);
        RelayedTree tree(env);
        QVERIFY2(tree.isReady(), qPrintable(tree.db->lastError));
        FolderTreeController &controller = *tree.controller;
        QStringList messages;
        controller.dialogs().message = [&](QWidget *, const QString &text, int) { messages << text; };
        controller.dialogs().confirm = [](QWidget *, const QString &, const QString &) { return true; };
        QVERIFY(tree.model()->findFolder(nodeId));
        tree.view.setCurrentIndex(tree.model()->indexForNode(tree.model()->findFolder(nodeId)));
        if (fault == "commit")
            tree.relay.dropNextCommit();
        else if (fault == "withheld")
            tree.relay.withholdNextCommit();
        else if (fault == "count")
            tree.relay.dropNextAnswer();
        else
            tree.relay.cutOffAfterNextStatement(module == -10 ? 2 : 3);   // after the emptiness counts
        controller.on_actionKategorieL_schen_triggered();
        QCOMPARE(tree.relay.dropped(), 1);

        QTest::qWait(200);   // a statement cut off may still be running on the server
        const bool gone = value(*direct, stands) == "0";
        if (told.isEmpty())
            told = gone ? "das Löschen ist gespeichert" : "unverändert erhalten";
        QCOMPARE(gone, told == "das Löschen ist gespeichert");
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(told), qPrintable(messages.first()));
        QCOMPARE(tree.model()->findFolder(nodeId) != nullptr, !gone);
    }

    // A drag whose connection is lost in the middle of its transaction, the
    // server's side of it still open (a link that went dead without a
    // word): the server keeps that session and its row locks. The next drag
    // of the same ads ends the old session first instead of waiting behind
    // its locks and failing.
    void dragAfterASessionLostMidwayIsNotLockedOut()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto direct = env.openMain();
        const int from = insertFolder(*direct, "Alt", -10, -10);
        const int into = insertFolder(*direct, "Neu", -10, -10);
        const QList<int> ads{ insertItem(*direct, from), insertItem(*direct, from) };
        RelayedTree tree(env);
        QVERIFY2(tree.isReady(), qPrintable(tree.db->lastError));
        AnswerDropRelay &relay = tree.relay;
        QTreeWidget &adList = tree.adList;
        FolderModel *model = tree.model();
        const auto drop = [&] {
            adList.clear();
            return tree.drop(ads, from, into);
        };
        MessageBoxRecorder boxes;
        // START TRANSACTION passes; the locking read of the ads reaches the
        // server, its answer does not come back.
        relay.cutOffAfterNextStatement(1);
        QVERIFY(!drop());
        QCOMPARE(relay.dropped(), 1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(value(*direct, QString("SELECT count(*) FROM items WHERE folder=%1").arg(into)), QString("0"));

        QElapsedTimer took;
        took.start();
        QVERIFY2(drop(), qPrintable(boxes.count() > 1 ? boxes.last().text : QString()));
        QVERIFY2(took.elapsed() < 10000, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(value(*direct, QString("SELECT count(*) FROM items WHERE folder=%1").arg(into)), QString("2"));
        QCOMPARE(model->findFolder(into)->count, 2);
    }

    // A drop from a list older than what is stored (a second connection, a
    // publishing run, changed the ads since): the ad a run holds and the ad
    // moved meanwhile are left alone and named; the others move.
    void dropFromAStaleListLeavesHeldAndMovedAds_data() { DbTestEngine::addRows(); }
    void dropFromAStaleListLeavesHeldAndMovedAds()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int from = insertFolder(*db, "Alt", -10, -10);
        const int into = insertFolder(*db, "Neu", -10, -10);
        const int free = insertItem(*db, from);
        const int held = insertItem(*db, from);
        const int away = insertItem(*db, from);
        QTreeView view;
        QTreeWidget adList;
        QStringList entries;
        for (int id : {free, held, away}) {
            auto *row = new QTreeWidgetItem(&adList);
            row->setData(0, 269, QString::number(id));
            entries << QString("%1|%2").arg(id).arg(from);
        }
        AdListState state;
        FolderTreeController controller(db.get(), &view, &adList, &state, nullptr);
        controller.loadFolderStructure();
        FolderModel *model = controller.model();
        {
            auto second = env.open(QStringLiteral("second"));
            QVERIFY(second->execSql(QString("UPDATE items SET is_edit=%1, pcname='platz-2' WHERE id=%2")
                                        .arg(AdHold::kPublishing).arg(held)));
            QVERIFY(second->execSql(QString("UPDATE items SET folder=-9 WHERE id=%1").arg(away)));
        }
        MessageBoxRecorder boxes;
        std::unique_ptr<QMimeData> data(adPayload(entries));
        QVERIFY(model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, model->indexForNode(model->findFolder(into))));
        QCOMPARE(value(*db, "SELECT folder FROM items WHERE id=" + QString::number(free)), QString::number(into));
        QCOMPARE(value(*db, "SELECT folder FROM items WHERE id=" + QString::number(held)), QString::number(from));
        QCOMPARE(value(*db, "SELECT folder FROM items WHERE id=" + QString::number(away)), QString("-9"));
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains("inzwischen in einen anderen Ordner verschoben")
                     && boxes.last().text.contains(AdHold::leftAloneMessage(1)),
                 qPrintable(boxes.last().text));
        QCOMPARE(adList.topLevelItemCount(), 2);
        QCOMPARE(adList.topLevelItem(0)->data(0, 269).toString(), QString::number(held));
    }

    // An active ad dropped onto a template folder is copied; whatever holds
    // the source (a run publishing it, a check, an id not stored), the copy
    // is a new free ad without the marketplace ids, on items and on its
    // platform rows, and the source keeps all of it.
    void dropCopyOfAHeldAdIsANewFreeAd_data() { DbTestEngine::addRows(); }
    void dropCopyOfAHeldAdIsANewFreeAd()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int tpl = insertFolder(*db, "Vorlage", -10, -10);
        QList<int> sources;
        QStringList entries;
        for (int hold : {AdHold::kIdNotStored, AdHold::kBeingChecked, AdHold::kPublishing, AdHold::kCheckRefused}) {
            const int id = insertItem(*db, -9, 0,
                                      {{"is_edit", hold}, {"pcname", "platz-2"}, {"itemid", QString("E%1").arg(hold)},
                                       {"state", "ACTIVE"}, {"viewcount", 7}});
            QVERIFY(db->insertRecord({{"ip_parentid", id}, {"ip_platformtype", "shpock"}, {"ip_account", 1},
                                      {"ip_itemid", QString("S%1").arg(hold)}, {"ip_state", "ACTIVE"},
                                      {"ip_viewcount", 4}},
                                     "ip_items_platforms") > 0);
            sources << id;
            entries << QString("%1|-9").arg(id);
        }
        QTreeView view;
        QTreeWidget adList;
        AdListState state;
        FolderTreeController controller(db.get(), &view, &adList, &state, nullptr);
        controller.loadFolderStructure();
        FolderModel *model = controller.model();
        MessageBoxRecorder boxes;
        std::unique_ptr<QMimeData> data(adPayload(entries));
        QVERIFY(model->dropMimeData(data.get(), Qt::CopyAction, -1, -1, model->indexForNode(model->findFolder(tpl))));
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(model->findFolder(tpl)->count, sources.size());
        const DbRows copies = db->selectRows(QString("SELECT * FROM items WHERE folder=%1").arg(tpl));
        QCOMPARE(copies.size(), sources.size());
        for (const DbRow &copy : copies) {
            QCOMPARE(copy.value("is_edit").toInt(), 0);
            QCOMPARE(copy.value("itemid").toString(), QString());
            QCOMPARE(copy.value("state").toString(), QString());
            QCOMPARE(copy.value("viewcount").toInt(), 0);
            const DbRows rows = db->selectRows(
                QString("SELECT * FROM ip_items_platforms WHERE ip_parentid=%1").arg(copy.value("id").toInt()));
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().value("ip_itemid").toString(), QString());
            QCOMPARE(rows.first().value("ip_state").toString(), QString());
            QCOMPARE(rows.first().value("ip_viewcount").toInt(), 0);
        }
        for (int id : sources) {
            QCOMPARE(value(*db, QString("SELECT folder FROM items WHERE id=%1").arg(id)), QString("-9"));
            QVERIFY(value(*db, QString("SELECT is_edit FROM items WHERE id=%1").arg(id)).toInt() >= AdHold::kIdNotStored);
            QVERIFY(value(*db, QString("SELECT itemid FROM items WHERE id=%1").arg(id)).startsWith('E'));
            QVERIFY(value(*db, QString("SELECT ip_itemid FROM ip_items_platforms WHERE ip_parentid=%1").arg(id))
                        .startsWith('S'));
        }
    }

    // A drag whose COMMIT answer is lost (the server stored it): what is
    // stored is read again; the ads moved, and the seller never reads
    // "Es wurde nichts verschoben". When it cannot be read, the outcome is
    // told as unknown and the list is left as it was; when the COMMIT never
    // arrived, the look-up says so and nothing else.
    void lostCommitOfADragIsLookedUp()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto direct = env.openMain();
        const int from = insertFolder(*direct, "Alt", -10, -10);
        const int into = insertFolder(*direct, "Neu", -10, -10);
        QList<int> ads;
        for (int i = 0; i < 4; ++i)
            ads << insertItem(*direct, from);
        RelayedTree tree(env);
        QVERIFY2(tree.isReady(), qPrintable(tree.db->lastError));
        AnswerDropRelay &relay = tree.relay;
        QTreeWidget &adList = tree.adList;
        FolderModel *model = tree.model();
        const auto drop = [&](const QList<int> &ids) { return tree.drop(ids, from, into); };
        MessageBoxRecorder boxes;
        relay.dropNextCommit();
        QVERIFY(drop(ads.mid(0, 2)));
        QCOMPARE(relay.dropped(), 1);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(value(*direct, QString("SELECT count(*) FROM items WHERE folder=%1").arg(into)), QString("2"));
        QCOMPARE(adList.topLevelItemCount(), 0);
        QCOMPARE(model->findFolder(into)->count, 2);

        relay.dropNextCommit();
        relay.refuseNewClients(true);
        QVERIFY(!drop(ads.mid(2, 2)));
        QCOMPARE(relay.dropped(), 2);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains("ist unbekannt") && !boxes.last().text.contains("Es wurde nichts verschoben"),
                 qPrintable(boxes.last().text));
        QCOMPARE(adList.topLevelItemCount(), 2);
        QCOMPARE(model->findFolder(into)->count, 2);
        // The server may still be at the COMMIT it was handed.
        QTRY_COMPARE(value(*direct, QString("SELECT count(*) FROM items WHERE folder=%1").arg(into)), QString("4"));

        // The COMMIT never reached the server: looked up, nothing moved, and
        // the seller reads just that, not an unknown outcome as well.
        relay.refuseNewClients(false);
        // The connection is made anew once its back-off has passed.
        QTRY_COMPARE_WITH_TIMEOUT(tree.db->selectValue(QStringLiteral("SELECT 1")), QString("1"), 10000);
        adList.clear();
        const QList<int> more{ insertItem(*direct, from), insertItem(*direct, from) };
        relay.withholdNextCommit();
        QVERIFY(!drop(more));
        QCOMPARE(relay.dropped(), 3);
        QCOMPARE(boxes.count(), 2);
        QVERIFY2(boxes.last().text.contains("nachgesehen: nichts davon ist gespeichert")
                     && !boxes.last().text.contains("ist unbekannt"),
                 qPrintable(boxes.last().text));
        QCOMPARE(value(*direct, QString("SELECT count(*) FROM items WHERE folder=%1").arg(into)), QString("4"));
        QCOMPARE(value(*direct, QString("SELECT count(*) FROM items WHERE folder=%1").arg(from)), QString("2"));
        QCOMPARE(adList.topLevelItemCount(), 2);
    }

    // A message that opens while the seller holds the mouse on a folder (a
    // database time-out, say) takes the release: the folder is still
    // chosen once the message is gone, so the tree and the list agree.
    void pressTakenByAMessageStillChoosesTheFolder()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QTreeView view;
        QTreeWidget adList;
        AdListState state;
        state.currentFolder = -9;
        state.currentFolderKind = -9;
        FolderTreeController controller(db.get(), &view, &adList, &state, nullptr);
        controller.loadFolderStructure();
        FolderModel *model = controller.model();
        view.resize(400, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QModelIndex templates = model->indexForNode(model->findFolder(-10));
        view.scrollTo(templates);
        QSignalSpy changed(&controller, &FolderTreeController::currentFolderChanged);
        QTimer::singleShot(0, [] {
            QDialog message;
            message.setModal(true);
            QTimer::singleShot(300, &message, &QDialog::reject);
            message.exec();
        });
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.visualRect(templates).center());
        QCOMPARE(view.currentIndex(), templates);
        // The release went to the message: no click arrives.
        QTRY_COMPARE_WITH_TIMEOUT(state.currentFolder, -10, 3000);
        QCOMPARE(changed.count(), 1);
    }

    // A drop of many ads onto a template folder whose chain has no presets
    // costs a few statements, not a look-up per ad and marketplace.
    void dropOfManyAdsOntoAPresetlessFolder_data() { DbTestEngine::addRows(); }
    void dropOfManyAdsOntoAPresetlessFolder()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int from = insertFolder(*db, "Fahrräder", -10, -10);
        const int into = insertFolder(*db, "Archiv", -10, -10);
        constexpr int kAds = 2000;
        QList<int> ids;
        db->database.transaction();
        for (int i = 0; i < kAds; ++i)
            ids << insertItem(*db, from, 0, {{"externalid", QString("1_%1").arg(i)}});
        db->database.commit();
        DropTree tree(db.get());
        const QStringList entries = tree.listed(ids, from);

        db->database.transaction();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(QSqlQuery(db->database).exec(QString("UPDATE items SET folder = %1 WHERE folder = %2").arg(into).arg(from)));
        const double rawMs = timer.nsecsElapsed() / 1e6;
        db->database.rollback();

        timer.start();
        QVERIFY(tree.drop(entries, into));
        const double ms = timer.nsecsElapsed() / 1e6;
        QCOMPARE(value(*db, QString("SELECT count(*) FROM items WHERE folder = %1").arg(into)).toInt(), kAds);
        QCOMPARE(tree.adList.topLevelItemCount(), 0);
        QCOMPARE(tree.model()->findFolder(into)->count, kAds);
        // Nothing to write: no platform rows, no categories.
        QCOMPARE(value(*db, "SELECT count(*) FROM ip_items_platforms").toInt(), 0);
        QCOMPARE(value(*db, "SELECT count(*) FROM items WHERE marktdecatid <> '' OR categoryid <> ''").toInt(), 0);
        const double bound = RawBound::of(rawMs);
        qInfo("drop of %d ads: %.0f ms, raw %.0f ms, bound %.0f ms", kAds, ms, rawMs, bound);
        QVERIFY2(ms <= bound, qPrintable(QString("drop %1 ms, raw statement %2 ms").arg(ms).arg(rawMs)));
    }

    // "Abbrechen" of a drop that lasts longer than a second undoes the
    // whole move: ads, counts and list rows stay as they were, the seller
    // is told. Each row's move is made slow by a trigger that reads a
    // large table.
    // What a queued signal writes while the drop serves events (a count
    // notice for the other workstations) is no part of the drop: it stays.
    void abbrechenUndoesTheWholeDrop_data() { DbTestEngine::addRows(); }
    void abbrechenUndoesTheWholeDrop()
    {
        QFETCH(QString, engine);
        DbTestEngine env(engine);
        QVERIFY(env.isValid());
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        const int from = insertFolder(*db, "Fahrräder", -10, -10);
        const int into = insertFolder(*db, "Archiv", -10, -10);
        const int other = insertFolder(*db, "Lampen", -10, -10);
        QList<int> ids;
        db->database.transaction();
        for (int i = 0; i < 3000; ++i)
            ids << insertItem(*db, from);
        QSqlQuery query(db->database);
        if (db->isMySql) {
            QVERIFY(query.exec("CREATE TRIGGER slow_move BEFORE UPDATE ON items FOR EACH ROW DO SLEEP(0.001)"));
        } else {
            QVERIFY(query.exec("CREATE TABLE slow (x INTEGER)"));
            QVERIFY(query.exec("INSERT INTO slow (x) SELECT id FROM items"));
            for (int i = 0; i < 4; ++i)
                QVERIFY(query.exec("INSERT INTO slow (x) SELECT x FROM slow"));
            QVERIFY(query.exec("CREATE TRIGGER slow_move BEFORE UPDATE OF folder ON items BEGIN "
                               "SELECT count(*) FROM slow WHERE x % 7 = 3; END"));
        }
        db->database.commit();
        DropTree tree(db.get());
        const QStringList entries = tree.listed(ids, from);
        const int before = tree.model()->findFolder(from)->count;
        const QString notices = "SELECT count(*) FROM itemshistory WHERE infotype = 'sync'";
        bool offered = false;
        QTimer::singleShot(0, &tree.adList, [&] {
            if (auto *progress = tree.adList.findChild<QProgressDialog *>()) {
                offered = progress->isVisible();
                // A worker's count arrives while the drop runs.
                tree.model()->ChangeFolderCount(other, 4);
                progress->cancel();
            }
        });
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!tree.drop(entries, into));
        QVERIFY2(offered, qPrintable(QString("no progress shown in %1 ms").arg(timer.elapsed())));
        QCOMPARE(value(*db, QString("SELECT count(*) FROM items WHERE folder = %1").arg(from)).toInt(), 3000);
        QCOMPARE(tree.model()->findFolder(from)->count, before);
        QCOMPARE(tree.model()->findFolder(into)->count, 0);
        QCOMPARE(tree.model()->findFolder(other)->count, 4);
        QCOMPARE(tree.adList.topLevelItemCount(), 3000);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.startsWith("Abgebrochen"), qPrintable(boxes.last().text));
        // Only MySQL tells the other workstations.
        QCOMPARE(value(*db, notices).toInt(), db->isMySql ? 1 : 0);
    }

    // A drop of several ads gives each the preset its folder chain or its
    // shop article names, written for all of them together: the items
    // columns, and one platform row per ad (a row it had is written over).
    void dropWritesTheChainsPresetsToEveryAd_data() { DbTestEngine::addRows(); }
    void dropWritesTheChainsPresetsToEveryAd()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        const int grand = insertFolder(*db, "Oma", -10, -10);
        const int parent = insertFolder(*db, "Mama", grand, -10);
        const int child = insertFolder(*db, "Kind", parent, -10);
        const int shop = insertFolder(*db, "Shopkategorie", -10, -10, "K9");
        const int from = insertFolder(*db, "Eingang", -10, -10);
        db->execSql(QString("UPDATE folders SET cat_markt='12', attr_markt='Farbe=rot', cat_shpock='s1', attr_shpock='a=b' "
                            "WHERE id=%1").arg(grand));
        db->execSql(QString("UPDATE folders SET cat_markt='88', attr_markt='' WHERE id=%1").arg(shop));
        db->execSql("INSERT INTO itemstofolders (item_id, folder_id) VALUES ('ART-1', 'K9')");
        const int plain = insertItem(*db, from);
        const int article = insertItem(*db, from, 0, {{"externalid", "ART-1"}});
        const int withRow = insertItem(*db, from);
        const int row = db->insertRecord({{"ip_parentid", withRow}, {"ip_platformtype", "shpock"}, {"ip_catid", "alt"}},
                                         "ip_items_platforms");
        const int online = insertItem(*db, -9, 0, {{"itemid", "X5"}});
        DropTree tree(db.get());
        QVERIFY(tree.drop(tree.listed({plain, article, withRow}, from) + tree.listed({online}, -9), child));

        const int copy = value(*db, QString("SELECT id FROM items WHERE folder = %1 AND id NOT IN (%2, %3, %4)")
                                        .arg(child).arg(plain).arg(article).arg(withRow)).toInt();
        QVERIFY(copy > 0);
        for (int ad : {plain, withRow, copy}) {
            QCOMPARE(value(*db, QString("SELECT marktdecatid FROM items WHERE id=%1").arg(ad)), QString("12"));
            QCOMPARE(value(*db, QString("SELECT marktdecatattr FROM items WHERE id=%1").arg(ad)), QString("Farbe=rot"));
        }
        QCOMPARE(value(*db, QString("SELECT marktdecatid FROM items WHERE id=%1").arg(article)), QString("88"));
        QCOMPARE(value(*db, QString("SELECT marktdecatid FROM items WHERE id=%1").arg(online)), QString(""));
        for (int ad : {plain, article, withRow, copy}) {
            QCOMPARE(value(*db, QString("SELECT count(*) FROM ip_items_platforms WHERE ip_parentid=%1").arg(ad)), QString("1"));
            QCOMPARE(value(*db, QString("SELECT ip_catid FROM ip_items_platforms WHERE ip_parentid=%1").arg(ad)), QString("s1"));
            QCOMPARE(value(*db, QString("SELECT ip_catattr FROM ip_items_platforms WHERE ip_parentid=%1").arg(ad)), QString("a=b"));
        }
        QCOMPARE(value(*db, QString("SELECT ip_catid FROM ip_items_platforms WHERE ip_id=%1").arg(row)), QString("s1"));
        QCOMPARE(boxes.count(), 0);
    }

    // An ad a hold keeps (being checked) keeps its texts and is named held;
    // the free one gets the preset.
    // A held ad takes no preset of the folder it is placed in, neither in
    // its own columns nor as a platform row, made or written, and is named
    // once; the free ad takes it.
    void presetsNameHeldAds_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("preset");   // "markt.de", "shpock made" (no row yet), "shpock there"
        for (const char *engine : { "sqlite", "mysql" })
            for (const char *preset : { "markt.de", "shpock made", "shpock there" })
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(engine), QLatin1String(preset))))
                    << QString::fromLatin1(engine) << QString::fromLatin1(preset);
    }
    void presetsNameHeldAds()
    {
        QFETCH(QString, preset);
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int folder = insertFolder(*db, "Kind", -10, -10);
        db->execSql(QString("UPDATE folders SET cat_markt='12', attr_markt='Farbe=rot' WHERE id=%1").arg(folder));
        if (preset != QLatin1String("markt.de"))
            db->execSql(QString("UPDATE folders SET cat_shpock='s1', attr_shpock='a=b' WHERE id=%1").arg(folder));
        const int free = insertItem(*db, folder);
        const int held = insertItem(*db, folder);
        QVERIFY(db->execSql(QString("UPDATE items SET is_edit=%1 WHERE id=%2").arg(AdHold::kBeingChecked).arg(held)));
        if (preset == QLatin1String("shpock there")) {
            for (int ad : { free, held })
                QVERIFY(db->execSql(QString("INSERT INTO ip_items_platforms (ip_platformtype, ip_parentid, ip_catid, "
                                            "ip_active, ip_catattr) VALUES ('shpock', %1, 'old', 0, '')").arg(ad)));
        }
        const AdWriteResult result = applyFolderPresets(db.get(), folder, {free, held}, false);
        QVERIFY(result.ok());
        QVERIFY(result.changed.contains(free));
        QVERIFY(!result.changed.contains(held));
        QCOMPARE(result.held, QList<qlonglong>{held});
        QCOMPARE(value(*db, QString("SELECT marktdecatid FROM items WHERE id=%1").arg(free)), QString("12"));
        QCOMPARE(value(*db, QString("SELECT marktdecatid FROM items WHERE id=%1").arg(held)), QString(""));
        const auto shpockRow = [&](int ad) {
            return value(*db, QString("SELECT ip_catid FROM ip_items_platforms WHERE ip_parentid=%1 AND "
                                      "ip_platformtype='shpock'").arg(ad));
        };
        if (preset == QLatin1String("markt.de"))
            return;
        QCOMPARE(shpockRow(free), QString("s1"));
        QCOMPARE(shpockRow(held), preset == QLatin1String("shpock there") ? QString("old") : QString());
        QCOMPARE(value(*db, QString("SELECT COUNT(*) FROM ip_items_platforms WHERE ip_parentid=%1").arg(held)),
                 preset == QLatin1String("shpock there") ? QString("1") : QString("0"));
    }

    void presets_data() { DbTestEngine::addRows(); }
    void presets()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int grand = insertFolder(*db, "Oma", -10, -10);
        const int parent = insertFolder(*db, "Mama", grand, -10);
        const int child = insertFolder(*db, "Kind", parent, -10);
        db->execSql(QString("UPDATE folders SET cat_markt='12', attr_markt='', cat_shpock='s1', attr_shpock='a=b' "
                            "WHERE id=%1").arg(grand));
        const int ad = insertItem(*db, child, 0, {{"marktdecatid", "99"}, {"marktdecatattr", "alt=1"}});
        const QString adId = QString::number(ad);

        applyFolderCategories("cat_markt", "attr_markt", QString::number(child), db.get(), adId);
        QCOMPARE(value(*db, "SELECT marktdecatid FROM items WHERE id=" + adId), QString("12"));
        QCOMPARE(value(*db, "SELECT marktdecatattr FROM items WHERE id=" + adId), QString(""));

        // Two calls for Shpock make one platform row.
        applyFolderCategories("cat_shpock", "attr_shpock", QString::number(child), db.get(), adId);
        applyFolderCategories("cat_shpock", "attr_shpock", QString::number(child), db.get(), adId);
        QCOMPARE(value(*db, "SELECT count(*) FROM ip_items_platforms WHERE ip_parentid=" + adId), QString("1"));
        QCOMPARE(value(*db, "SELECT ip_catattr FROM ip_items_platforms WHERE ip_parentid=" + adId), QString("a=b"));

        // Unknown column pairs and special folders write nothing.
        applyFolderCategories("cat_markt; DROP TABLE items", "attr_markt", QString::number(child), db.get(), adId);
        applyFolderCategories("cat_quoka", "attr_quoka", "-2", db.get(), adId);
        QCOMPARE(value(*db, "SELECT quokacatid FROM items WHERE id=" + adId), QString(""));

        // A loop in the parent links ends the walk.
        db->execSql(QString("UPDATE folders SET folderparentid=%1, cat_markt='' WHERE id=%2").arg(child).arg(grand));
        applyFolderCategories("cat_markt", "attr_markt", QString::number(child), db.get(), adId);
        QCOMPARE(value(*db, "SELECT marktdecatid FROM items WHERE id=" + adId), QString("12"));
    }
};

QTEST_MAIN(TestFolderDb)
#include "tst_folderdb.moc"
