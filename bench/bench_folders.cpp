/*
 * Times the folder tree under three loads: building and expanding it from text, adding folders
 * from a worker thread, and dropping many ads onto a folder. The first two take their text from
 * folderLines, while the drop writes its own, since it needs the id of a folder it has just
 * inserted. Each view is declared before its model and so is destroyed after it.
 */
#include "BenchRegistry.h"

#include "DbTestEngine.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"

#include <QElapsedTimer>
#include <QMimeData>
#include <QThread>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Builds the tab-separated text that FolderModel is made from, with one more leading space for
// each level and the id in the third field. The ids do not meet: user folders start at 1, the shop
// is 100000 and its categories start at 200000. folderLines(0, 0) still gives the five fixed
// lines.
QString folderLines(int userFolders, int shopFolders)
{
    QStringList lines{"nappicon\tKleinanzeigen\t0\t-100\t0", " Continue\tAktiv\t-9\t-100\t0"};
    for (int i = 0; i < userFolders; ++i)
        lines << QString("  folder_green\tOrdner %1\t%2\t-9\t%3\t\t0\t\t\t\t\t\t\t").arg(i).arg(i + 1).arg(i % 7);
    lines << " :/image32/images32/price-tag-2.png\tSchnittstellen\t-33\t-33\t0"
          << "  sw-icon_blue32\tShop\t100000\t-33\t0\tuid_0\t0\t\t\t\t\t\t\t";
    // The uids start at uid_1 because uid_0 belongs to the shop line above.
    for (int i = 0; i < shopFolders; ++i)
        lines << QString("   Open-folder-full\tKategorie %1\t%2\t-33\t1\tuid_%3\t0\t\t\t\t\t\t\t")
                     .arg(i).arg(200000 + i).arg(i + 1);
    lines << " Search-Flat-196.png\tSuchagent\t-5\t-1\t0";
    return lines.join('\n');
}

} // namespace

KV_BENCH("folders: start-up tree, 2000 user and 5000 shop folders")
{
    QTreeView view;
    QElapsedTimer t;
    // Started before folderLines is called, so the time includes making the text.
    t.start();
    FolderModel model(folderLines(2000, 5000), nullptr, nullptr, nullptr, &view);
    view.setModel(&model);
    view.expandAll();
    BenchRegistry::report("tree build and expand", t.elapsed(), "ms");
}

KV_BENCH("folders: 5000 interface folders from a worker")
{
    QTreeView view;
    FolderModel model(folderLines(0, 0), nullptr, nullptr, nullptr, &view);
    view.setModel(&model);
    view.expandAll();
    QThread worker;
    QObject sender;
    worker.start();
    QElapsedTimer t;
    t.start();
    QObject *ctx = new QObject;
    // A functor invoked on an object runs in that object's thread, so moving ctx makes the lambda
    // below run in the worker.
    ctx->moveToThread(&worker);
    QMetaObject::invokeMethod(ctx, [&model]() {
        // The worker waits here until the main thread has run the slot, so the time includes one
        // thread round trip for every call.
        QMetaObject::invokeMethod(&model, "CheckAndAddInterfaceApi", Qt::BlockingQueuedConnection, Q_ARG(int, 0),
                                  Q_ARG(QString, "uid2_0"), Q_ARG(QString, "Shop 2"), Q_ARG(QString, "Shopware"));
        // Every tenth folder hangs under the shop and the next nine under it: i = 20 is uid2_21
        // below uid2_0, and i = 23 is uid2_24 below uid2_21. A parent is thus sent before its
        // children.
        for (int i = 0; i < 5000; ++i)
            QMetaObject::invokeMethod(&model, "CheckAndAddInterfaceFolderItem", Qt::BlockingQueuedConnection,
                                      Q_ARG(int, 300000 + i), Q_ARG(QString, QString("uid2_%1").arg(i + 1)),
                                      Q_ARG(QString, i % 10 == 0 ? QString("uid2_0") : QString("uid2_%1").arg(i / 10 * 10 + 1)),
                                      Q_ARG(QString, QString("Kategorie %1").arg(i)));
        QThread::currentThread()->quit();
    });
    // The blocking calls are delivered by this thread's event loop; waiting for the worker without
    // processing events would deadlock.
    while (worker.isRunning())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.wait();
    // Deleted only once its thread has ended.
    delete ctx;
    BenchRegistry::report("5000 interface folders added", t.elapsed(), "ms");
}

KV_BENCH("folders: drop 10000 of 50000 ads onto a folder")
{
    DbTestEngine env(QStringLiteral("sqlite"));
    auto db = env.openMain();
    const int target = db->insertRecord({{"foldername", "Ziel"}, {"folderparentid", -9}, {"modul", -9}}, "folders");
    db->database.transaction();
    for (int i = 0; i < 50000; ++i)
        db->execSql(QStringLiteral("INSERT INTO items (title, folder, folderactive) VALUES ('A', -9, 0)"));
    db->database.commit();
    QTreeWidget list;
    QStringList payload;
    const DbRows rows = db->selectRows("SELECT id FROM items ORDER BY id");
    QList<QTreeWidgetItem *> items;
    for (const QVariantMap &row : rows) {
        auto *item = new QTreeWidgetItem;
        item->setData(0, 269, row.value("id").toString());
        items << item;
        // Takes every fifth ad, so the 10 000 are spread over the whole list: 50 000 / 5 = 10 000.
        // Each entry is the id and the folder the ad lies in.
        if (payload.size() < 10000 && items.size() % 5 == 0)
            payload << row.value("id").toString() + "|-9";
    }
    list.addTopLevelItems(items);
    QTreeView view;
    const QString lines = QStringList{"nappicon\tKleinanzeigen\t0\t-100\t0", " Continue\tAktiv\t-9\t-100\t50000",
                                      QString("  folder_green\tZiel\t%1\t-9\t0").arg(target)}
                              .join('\n');
    FolderModel model(lines, db.get(), &list, nullptr, &view);
    QMimeData data;
    data.setData("application/x-itemlist", payload.join(',').toUtf8());
    QElapsedTimer t;
    t.start();
    // Row and column -1 mean a drop onto the folder itself, not between its children.
    model.dropMimeData(&data, Qt::MoveAction, -1, -1, model.indexForNode(model.findFolder(target)));
    BenchRegistry::report("drop of 10000 ads", t.elapsed(), "ms");
    // 40 000 rows are left if every dropped ad leaves the list.
    BenchRegistry::report("rows left in the list", list.topLevelItemCount(), "rows");
}
