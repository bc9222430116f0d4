#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"

#include "adlist/ItemListQueryBuilder.h"
#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "adops/AdActionHost.h"
#include "adops/AdOperations.h"
#include "adops/ClipboardAction.h"
#include "adops/DeleteAction.h"
#include "adops/EditAction.h"
#include "adops/SearchAndReplace.h"
#include "db/AccountRemoval.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/DeferredItemCounts.h"
#include "db/SqliteSession.h"
#include "editor/BulkItemEdit.h"
#include "editor/PriceFormula.h"
#include "folders/AdListState.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeController.h"
#include "tools/ImageCleaner.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeView>

#include <QSqlDriver>

#include <sqlite3.h>

#include <functional>

// The bulk work of a seller at the program's scale: 5 000 master ads in a
// user folder and 45 000 published copies in "Aktiv", each copy's parentad
// a master and its start time its own. Each operation on the masters runs
// as the program does it, and the raw statements of the same work run
// beside it in the same run (see raw()). A figure past its bound prints
// "BOUND EXCEEDED", which fails the CTest entry of this benchmark (a tenth
// of the size there; KV_BENCH_SELLER_MASTERS sets the masters).
namespace {

constexpr int kUserFolder = 7;
constexpr int kOtherFolder = 8;
constexpr int kCopiesPerMaster = 9;

int masterCount()
{
    if (qEnvironmentVariableIsSet("KV_BENCH_SELLER_MASTERS"))
        return qMax(10, qEnvironmentVariableIntValue("KV_BENCH_SELLER_MASTERS"));
    return qEnvironmentVariable("CI") == QLatin1String("true") ? 500 : 5000;
}

bool exec(QSqlDatabase &connection, const QString &sql, const QVariantList &bound = {})
{
    QSqlQuery query(connection);
    query.prepare(sql);
    for (const QVariant &value : bound)
        query.addBindValue(value);
    if (query.exec()) {
        // A read takes its rows, every value of them.
        const int columns = query.isSelect() ? query.record().count() : 0;
        while (columns > 0 && query.next()) {
            for (int c = 0; c < columns; ++c)
                query.value(c);
        }
        return true;
    }
    BenchRegistry::report(QStringLiteral("seller bulk: statement failed (error: %1)").arg(query.lastError().text()), 1, "");
    return false;
}

bool exec(Dbfunc &db, const QString &sql, const QVariantList &bound = {})
{
    return exec(db.database, sql, bound);
}

// Rows inserted many per statement, in one transaction.
bool insertRows(Dbfunc &db, const QString &columns, int perRow, const QList<QVariantList> &rows)
{
    const int perStatement = 100;
    const QString marks = QStringLiteral("(") + QStringList(QVector<QString>(perRow, QStringLiteral("?")).toList()).join(',')
        + QStringLiteral(")");
    for (int start = 0; start < rows.size(); start += perStatement) {
        const QList<QVariantList> part = rows.mid(start, perStatement);
        QStringList all;
        QVariantList bound;
        for (const QVariantList &row : part) {
            all << marks;
            bound += row;
        }
        if (!exec(db, QStringLiteral("INSERT INTO items (%1) VALUES %2").arg(columns, all.join(',')), bound))
            return false;
    }
    return true;
}

// The masters' ids, in order.
QList<qlonglong> fillSellerShape(Dbfunc &db, int masters)
{
    QList<qlonglong> ids;
    if (!db.execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid, modul) VALUES (%1, 'Fahrräder', "
                                   "-10, -10), (%2, 'Archiv', -10, -10)")
                        .arg(kUserFolder)
                        .arg(kOtherFolder)))
        return ids;
    db.database.transaction();
    QList<QVariantList> rows;
    for (int i = 0; i < masters; ++i)
        rows << QVariantList{ QStringLiteral("Rotes Fahrrad Nummer %1").arg(i), kUserFolder, 0, 100 + i % 400,
                              QStringLiteral("Ein rotes Fahrrad, gut erhalten.") };
    bool ok = insertRows(db, QStringLiteral("title, folder, folderactive, price, `desc`"), 5, rows);
    for (const DbRow &row : db.selectRows(QStringLiteral("SELECT id FROM items WHERE folder = %1 ORDER BY id").arg(kUserFolder)))
        ids << row.value(QStringLiteral("id")).toLongLong();
    rows.clear();
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
    for (int c = 0; c < masters * kCopiesPerMaster; ++c) {
        const qlonglong master = ids.value(c % qMax(1, int(ids.size())));
        // Start times spread over the year, not in the masters' order.
        const QString start = first.addSecs(qint64((c * 7919LL) % (340LL * 86400))).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        rows << QVariantList{ QStringLiteral("Rotes Fahrrad Nummer %1").arg(c % masters), -9, 0, 100, master, start,
                              QString::number(2000000000LL + c), QStringLiteral("ACTIVE"), 1 };
    }
    ok = ok
        && insertRows(db, QStringLiteral("title, folder, folderactive, price, parentad, starttime, itemid, state, account"),
                      9, rows);
    db.database.commit();
    if (!ok)
        ids.clear();
    return ids;
}

// What a figure may take beside its bound of times the raw statements:
// the fixed costs of a run (KV_BENCH_SELLER_SLACK_MS, 250 in the test
// command).
double slackMs()
{
    if (qEnvironmentVariableIsSet("KV_BENCH_SELLER_SLACK_MS"))
        return qEnvironmentVariableIntValue("KV_BENCH_SELLER_SLACK_MS");
    return qEnvironmentVariable("CI") == QLatin1String("true") ? 250 : 100;
}

// Times work: ms.
double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

// A planted slowdown of the program's own statements, to see the bounds
// catch it: with KV_BENCH_SELLER_SLOWER=n each statement on the program's
// SQLite connection takes n times as long (the raw statements' copy runs as
// it is). Nothing on MySQL.
void plantSlowdown(QSqlDatabase &connection)
{
    static qint64 extra = 0;
    extra = qEnvironmentVariableIntValue("KV_BENCH_SELLER_SLOWER") - 1;
    const QVariant handle = connection.driver()->handle();
    if (extra < 1 || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3 *sqlite = *static_cast<sqlite3 *const *>(handle.data());
    sqlite3_trace_v2(
        sqlite, SQLITE_TRACE_PROFILE,
        [](unsigned, void *, void *, void *elapsed) {
            const qint64 ns = *static_cast<sqlite3_int64 *>(elapsed) * extra;
            QElapsedTimer wait;
            wait.start();
            while (wait.nsecsElapsed() < ns) {
            }
            return 0;
        },
        nullptr);
    BenchRegistry::report(QStringLiteral("seller bulk: the program's statements made %1 x slower").arg(extra + 1), 0, "");
}

// The raw statements of the same work, done as the program must do it:
// committed. On SQLite the commit is most of a bulk write's cost beside the
// statements (the journal and the file written and synced), so they run on
// a copy of the data file, in a connection prepared as the program's, its
// cache filled by a first pass that is rolled back; the copy goes
// afterwards. On MySQL they run in the program's database and are rolled
// back: InnoDB's commit only writes its log.
double raw(Dbfunc &db, const QStringList &statements)
{
    const auto run = [&statements](QSqlDatabase &connection, bool commit) {
        connection.transaction();
        const double ms = timed([&] {
            for (const QString &sql : statements)
                exec(connection, sql);
            if (commit)
                connection.commit();
        });
        if (!commit)
            connection.rollback();
        return ms;
    };
    if (db.isMySql) {
        // As the door writes: the update trigger leaves the counts alone.
        exec(db.database, QStringLiteral("SET %1 = 1").arg(DeferredItemCounts::variable()));
        const double ms = run(db.database, false);
        exec(db.database, QStringLiteral("SET %1 = NULL").arg(DeferredItemCounts::variable()));
        return ms;
    }
    const QString copy = db.database.databaseName() + QStringLiteral(".raw");
    QFile::remove(copy);
    if (!QFile::copy(db.database.databaseName(), copy)) {
        BenchRegistry::report(QStringLiteral("seller bulk: could not copy the data file (error)"), 1, "");
        return 0;
    }
    double ms = 0;
    const QString name = QStringLiteral("kv_bench_raw");
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        connection.setDatabaseName(copy);
        if (connection.open() && SqliteSession::prepare(connection)) {
            run(connection, false);
            ms = run(connection, true);
        } else {
            BenchRegistry::report(QStringLiteral("seller bulk: could not open the copy (error)"), 1, "");
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
    QFile::remove(copy);
    return ms;
}

// The figure with its raw engine beside it; past factor times the raw
// statements (and slackMs, which the small run's fixed costs need) the
// bound is exceeded.
// MariaDB's figures at full size swing with the machine's load more than
// its bounds allow (a shared server, the other tests beside it): there an
// excess is reported without failing the entry; SQLite's fail it.
bool boundsFail = true;

void reportBounded(const QString &name, double programMs, double rawMs, double factor, double slackMs)
{
    BenchRegistry::report(name, programMs, QStringLiteral("ms"));
    BenchRegistry::report(name + QStringLiteral(", raw statements"), rawMs, QStringLiteral("ms"));
    const double bound = factor * rawMs + slackMs;
    if (programMs > bound)
        BenchRegistry::report(name + (boundsFail ? QStringLiteral(" BOUND EXCEEDED (%1 x raw + %2 ms)")
                                                 : QStringLiteral(" over its bound, reported only (%1 x raw + %2 ms)"))
                                         .arg(factor)
                                         .arg(slackMs),
                              bound, QStringLiteral("ms"));
}

QString history(const QString &text, int folder)
{
    return QStringLiteral("INSERT INTO whatwedo (dbid, infotext, indate) SELECT id, '%1', '2026-12-01 10:00:00' FROM items "
                          "WHERE folder = %2")
        .arg(text)
        .arg(folder);
}

// MySQL's notes for the other workstations of the rows a list lost, one per
// ad now in folder (the texts name it), handed on to the sync workstation.
QStringList removedNotes(int folder)
{
    return { QStringLiteral("INSERT INTO itemshistory (price, pricetype, indate, textinfo, title, platform, infotype, "
                            "itemid) SELECT 0, 0, '2026-12-01 10:00:00', CONCAT('Anzeige wurde zur Neueinlesung gelöscht "
                            "(%1,', id, ')'), 'Gelöscht', '', 'removeitem', '0' FROM items WHERE folder = %1")
                 .arg(folder),
             QStringLiteral("INSERT INTO clienttoserver (newsid) SELECT id FROM itemshistory WHERE infotype = 'removeitem' "
                            "AND indate = '2026-12-01 10:00:00'") };
}

// The ad list of a folder and what an ad action takes of the window.
struct ListWindow
{
    ListWindow(Dbfunc *db, int folder, int kind)
    {
        state.currentFolder = folder;
        state.currentFolderKind = kind;
        list.setDatabase(db);
        list.setState(&state);
        host.db = db;
        host.list = &list;
        host.state = &state;
        host.running = &running;
    }
    AdListState state;
    ItemListWidget list;
    bool running = false;
    AdActionHost host;
};

// The list a seller looks at: the folder's rows as a reload reads them, all
// selected (the seller's selection before the action).
void showAll(ListWindow &window)
{
    window.list.reloadData();
    window.list.selectAll();
}

// The rows of a folder read as the list reads them, each with its platform
// rows: what settling the list costs at least.
QString listRead(bool mysql, int folder)
{
    return QStringLiteral("SELECT %1, ip_items_platforms.* FROM items LEFT JOIN ip_items_platforms ON items.id = "
                          "ip_items_platforms.ip_parentid WHERE items.folder = %2")
        .arg(ItemListQueryBuilder::itemListColumns(mysql, false))
        .arg(folder);
}

void sellerBulk(const QString &engine)
{
    const bool mysql = engine == QLatin1String("mysql");
    boundsFail = !mysql;
    const QString on = mysql ? QStringLiteral("MariaDB") : QStringLiteral("SQLite");
    if (mysql && !MariaDbFixture::fromEnvironment().available()) {
        BenchRegistry::report(QStringLiteral("seller bulk on MariaDB skipped: no MariaDB server (KV_MYSQL_*)"), 0, "");
        return;
    }
    DbTestEngine env(engine);
    auto db = env.openMain();
    if (!env.isValid() || !db) {
        BenchRegistry::report(QStringLiteral("seller bulk: could not create the database (error)"), 1, "");
        return;
    }
    qApp->setProperty("datadir", env.dataDir());
    const int masters = masterCount();
    const QList<qlonglong> ids = fillSellerShape(*db, masters);
    if (ids.size() != masters) {
        BenchRegistry::report(QStringLiteral("seller bulk: could not fill the database (error)"), 1, "");
        return;
    }
    const QString shape = QStringLiteral("%1 masters, %2 copies online, %3").arg(masters).arg(masters * kCopiesPerMaster).arg(on);
    plantSlowdown(db->database);
    MessageBoxRecorder boxes;
    boxes.defaultAnswer = true;
    const double factor = 3;
    const double slack = slackMs();
    // Each figure runs from the seller's OK to the list settled, through the
    // window's own paths; the list shows the folder with the ads selected.

    // "+20 %" in the bulk editor, then what the edit action does after the
    // save.
    {
        // The same work: the prices, the update marks, each ad's rows of
        // the further platforms made and marked, the history, the rows read
        // again.
        const QString platformRows = QStringLiteral("INSERT INTO ip_items_platforms (ip_do_update, ip_active, ip_platformtype, "
                                                    "ip_parentid) SELECT 1, 0, '%1', id FROM items WHERE folder = %2");
        const double rawMs = raw(*db, { QStringLiteral("UPDATE items SET price = ROUND(price * 1.2), do_update_ebay = 1, "
                                                       "do_update_marktde = 1, do_update_quoka = 1 WHERE folder = %1")
                                            .arg(kUserFolder),
                                        platformRows.arg(QStringLiteral("shpock")).arg(kUserFolder),
                                        platformRows.arg(QStringLiteral("willhaben.at")).arg(kUserFolder),
                                        history(QStringLiteral("Preis wurde geändert"), kUserFolder),
                                        history(QStringLiteral("wurde gebündelt geändert"), kUserFolder),
                                        listRead(mysql, kUserFolder) });
        ListWindow window(db.get(), kUserFolder, -10);
        showAll(window);
        BulkItemEdit::Result result;
        double editorMs = 0;
        // The editor's OK: its bulk save of every selected ad.
        window.host.runEditor = [&](const QStringList &texts) {
            QList<qint64> numeric;
            for (const QString &text : texts)
                numeric << text.toLongLong();
            BulkItemEdit edit(db.get());
            edit.setPrice(QStringLiteral("price"), PriceFormula::parse(QStringLiteral("+20%")));
            editorMs = timed([&] { result = edit.run(numeric); });
            return result.saved;
        };
        const double ms = timed([&] { EditAction(window.host).run(); });
        const QString name = QStringLiteral("seller bulk +20 % on %1").arg(shape);
        // MariaDB: the editor's own save alone comes near the bound of the
        // whole work; the whole is reported, its settling after the save
        // bounded.
        if (mysql) {
            BenchRegistry::report(name, ms, QStringLiteral("ms"));
            BenchRegistry::report(name + QStringLiteral(", raw statements"), rawMs, QStringLiteral("ms"));
        } else {
            reportBounded(name, ms, rawMs, factor, slack);
        }
        BenchRegistry::report(name + QStringLiteral(", of it the editor's save"), editorMs, QStringLiteral("ms"));
        reportBounded(name + QStringLiteral(", the list settled after the save"), ms - editorMs,
                      raw(*db, { listRead(mysql, kUserFolder) }), factor, slack);
        const QTreeWidgetItem *first = window.list.topLevelItem(0);
        if (!result.saved)
            BenchRegistry::report(QStringLiteral("seller bulk +20 % UNEXPECTED not saved: %1").arg(result.error), 1, "");
        else if (!first || first->data(0, PriceRole).toString()
                               != db->selectValue(QStringLiteral("SELECT price FROM items WHERE id = %1")
                                                      .arg(first->data(0, IdRole).toString())))
            BenchRegistry::report(QStringLiteral("seller bulk +20 % UNEXPECTED list not settled"), 1, "");
    }

    // Search and replace over the masters' titles, the rows read again.
    {
        // The same work: the titles, the update marks of the ads and of
        // their platform rows (a title goes to every marketplace), the
        // history, the rows read again.
        const double rawMs = raw(*db, { QStringLiteral("UPDATE items SET title = REPLACE(title, 'Rotes', 'Blaues'), "
                                                       "do_update_ebay = 1, do_update_marktde = 1, do_update_quoka = 1, "
                                                       "do_update_kalaydo = 1 WHERE folder = %1")
                                            .arg(kUserFolder),
                                        QStringLiteral("UPDATE ip_items_platforms SET ip_do_update = 1 WHERE ip_parentid IN "
                                                       "(SELECT id FROM items WHERE folder = %1)")
                                            .arg(kUserFolder),
                                        history(QStringLiteral("wurde per Suchen und Ersetzen geändert, Feld title"), kUserFolder),
                                        listRead(mysql, kUserFolder) });
        QSettings().setValue(QStringLiteral("SearchAndReplace/lastsel"), QStringList{ QStringLiteral("Titel") });
        ListWindow window(db.get(), kUserFolder, -10);
        showAll(window);
        int changed = 0;
        // The dialog filled in and its OK pressed.
        window.host.runDialog = [&changed](QDialog *dialog) {
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("SearchTextField"))->setPlainText(QStringLiteral("Rotes"));
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("ReplaceTextField"))->setPlainText(QStringLiteral("Blaues"));
            dialog->findChild<QCheckBox *>(QStringLiteral("IgnoreCaseCheckBox"))->setChecked(false);
            dialog->accept();
            changed = int(qobject_cast<SearchAndReplace *>(dialog)->changedIds().size());
            return dialog->result();
        };
        AdOperations operations(window.host);
        const double ms = timed([&] { operations.searchAndReplace(); });
        reportBounded(QStringLiteral("seller search and replace on %1").arg(shape), ms, rawMs, factor, slack);
        const QTreeWidgetItem *first = window.list.topLevelItem(0);
        if (changed != masters)
            BenchRegistry::report(QStringLiteral("seller search and replace UNEXPECTED changed ads"), changed, "ads");
        else if (!first || !first->text(0).startsWith(QStringLiteral("Blaues")))
            BenchRegistry::report(QStringLiteral("seller search and replace UNEXPECTED list not settled"), 1, "");
    }

    // Dragged onto another template folder (without presets).
    {
        // The same work: the move, on MySQL the note for the other
        // workstations of each row the list lost.
        QStringList statements{ QStringLiteral("UPDATE items SET folder = %1 WHERE folder = %2").arg(kOtherFolder).arg(kUserFolder) };
        if (mysql)
            statements << removedNotes(kOtherFolder);
        const double rawMs = raw(*db, statements);
        ListWindow window(db.get(), kUserFolder, -10);
        showAll(window);
        QTreeView view;
        FolderTreeController tree(db.get(), &view, &window.list, &window.state, nullptr);
        tree.loadFolderStructure();
        FolderModel *model = tree.model();
        QStringList entries;
        for (qlonglong id : ids)
            entries << QStringLiteral("%1|%2").arg(id).arg(kUserFolder);
        QMimeData data;
        data.setData(QStringLiteral("application/x-itemlist"), entries.join(QLatin1Char(',')).toUtf8());
        bool dropped = false;
        const double ms = timed([&] {
            dropped = model->dropMimeData(&data, Qt::MoveAction, -1, -1, model->indexForNode(model->findFolder(kOtherFolder)));
        });
        reportBounded(QStringLiteral("seller drag onto another template folder on %1").arg(shape), ms, rawMs, factor, slack);
        if (!dropped || window.list.topLevelItemCount() != 0
            || db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(kOtherFolder)) != masters)
            BenchRegistry::report(QStringLiteral("seller drag UNEXPECTED ads not moved"), 1, "");
    }

    // Cut in the other folder and pasted back into the first.
    {
        // The same work: the move, and the pasted ads read as the list
        // reads its rows, each with its platform rows.
        const double rawMs =
            raw(*db, { QStringLiteral("UPDATE items SET folder = %1 WHERE folder = %2").arg(kUserFolder).arg(kOtherFolder),
                       listRead(mysql, kUserFolder) });
        ListWindow window(db.get(), kUserFolder, -10);
        showAll(window);
        QStringList copied, cut;
        for (qlonglong id : ids)
            cut << QString::number(id);
        int cutFolder = kOtherFolder;
        window.host.copiedItems = &copied;
        window.host.cutItems = &cut;
        window.host.cutSourceFolder = &cutFolder;
        const double ms = timed([&] { ClipboardAction(window.host).paste(); });
        reportBounded(QStringLiteral("seller cut and paste into another folder on %1").arg(shape), ms, rawMs, factor, slack);
        if (db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(kUserFolder)) != masters
            || window.list.topLevelItemCount() != masters)
            BenchRegistry::report(QStringLiteral("seller cut and paste UNEXPECTED ads not moved"), 1, "");
    }

    // Deleting them from the list.
    {
        // The same work: the ads' picture rows, on MySQL the note for the
        // other workstations of each removed ad, the ads.
        QStringList statements{ QStringLiteral("DELETE FROM items_images WHERE itemid IN (SELECT id FROM items WHERE folder = %1)")
                                    .arg(kUserFolder) };
        if (mysql)
            statements << removedNotes(kUserFolder);
        statements << QStringLiteral("DELETE FROM items WHERE folder = %1").arg(kUserFolder);
        const double rawMs = raw(*db, statements);
        ListWindow window(db.get(), kUserFolder, -10);
        showAll(window);
        const double ms = timed([&] { DeleteAction(window.host).run(); });
        reportBounded(QStringLiteral("seller delete on %1").arg(shape), ms, rawMs, factor, slack);
        if (db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(kUserFolder)) != 0
            || window.list.topLevelItemCount() != 0)
            BenchRegistry::report(QStringLiteral("seller delete UNEXPECTED ads left"), 1, "");
    }
}

// The same shape once more for the jobs over all ads: the masters shop
// items with a SKU each (their copies carry it), then linked by SKU, then
// the account of all of them removed.
void sellerJobs(const QString &engine)
{
    const bool mysql = engine == QLatin1String("mysql");
    boundsFail = !mysql;
    const QString on = mysql ? QStringLiteral("MariaDB") : QStringLiteral("SQLite");
    if (mysql && !MariaDbFixture::fromEnvironment().available())
        return;
    DbTestEngine env(engine);
    auto db = env.openMain();
    if (!env.isValid() || !db) {
        BenchRegistry::report(QStringLiteral("seller jobs: could not create the database (error)"), 1, "");
        return;
    }
    qApp->setProperty("datadir", env.dataDir());
    const int masters = masterCount();
    const QList<qlonglong> ids = fillSellerShape(*db, masters);
    const int account = db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", "verkaeufer" } },
                                         QStringLiteral("accounts"));
    const auto glued = [mysql](const QString &text, const QString &column) {
        return mysql ? QStringLiteral("CONCAT('%1', %2)").arg(text, column) : QStringLiteral("('%1' || %2)").arg(text, column);
    };
    if (ids.size() != masters || account <= 0
        || !exec(*db, QStringLiteral("UPDATE items SET sku = %1, account = %2 WHERE folder = -9")
                          .arg(glued(QStringLiteral("SKU-"), QStringLiteral("parentad")))
                          .arg(account))
        || !exec(*db, QStringLiteral("UPDATE items SET sku = %1, externalid = %2, quantity = 3, account = %3 WHERE folder = %4")
                          .arg(glued(QStringLiteral("SKU-"), QStringLiteral("id")), glued(QStringLiteral("1_"), QStringLiteral("id")))
                          .arg(account)
                          .arg(kUserFolder))) {
        BenchRegistry::report(QStringLiteral("seller jobs: could not fill the database (error)"), 1, "");
        return;
    }
    plantSlowdown(db->database);
    const int all = masters * (kCopiesPerMaster + 1);
    const QString shape = QStringLiteral("%1 ads, %2").arg(all).arg(on);
    const double slack = slackMs();
    // On MariaDB the linking's own statements are most of its work (the
    // writes of 45 000 rows and their index): within twice the raw ones.
    const double linkFactor = mysql ? 2 : 3;
    // The same work as statements: each copy its shop item's values, the
    // shop items marked online.
    const QString join = mysql
        ? QStringLiteral("UPDATE items c JOIN items s ON s.sku = c.sku AND s.folder > 0 AND s.externalid <> '' SET "
                         "c.externalid = s.externalid, c.parentad = s.id, c.quantity = s.quantity WHERE c.folder IN (-9, -7, -8)")
        : QStringLiteral("UPDATE items AS c SET externalid = s.externalid, parentad = s.id, quantity = s.quantity FROM items "
                         "AS s WHERE s.sku = c.sku AND s.folder > 0 AND s.externalid <> '' AND c.folder IN (-9, -7, -8)");
    const double linkRaw = raw(*db, { join, QStringLiteral("UPDATE items SET hasonline = 1 WHERE folder = %1").arg(kUserFolder) });
    const double linkMs = timed([] { ImageCleaner(ImageCleaner::LinkSkus, QString()).work(); });
    reportBounded(QStringLiteral("seller SKU linking, %1").arg(shape), linkMs, linkRaw, linkFactor, slack);
    const int linked = db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -9 AND parentad > 0 AND externalid <> ''"));
    if (linked != masters * kCopiesPerMaster)
        BenchRegistry::report(QStringLiteral("seller SKU linking UNEXPECTED linked ads"), linked, "ads");

    const double rawMs = raw(*db, { QStringLiteral("DELETE FROM accounts WHERE id = %1").arg(account),
                                    QStringLiteral("UPDATE items SET state = 'DELETED', itemid = '', account = 0, ebay_active = 0, "
                                                   "folder = -8 WHERE account = %1 AND folder IN (-9, -7)")
                                        .arg(account),
                                    QStringLiteral("UPDATE items SET account = 0, ebay_active = 0 WHERE account = %1").arg(account) });
    QString error;
    bool removed = false;
    // The settings' steps after the seller's "Ja": the removal, then the
    // folders' counts read again.
    const double ms = timed([&] {
        removed = AccountRemoval::remove(*db, account, nullptr, nullptr, &error, nullptr);
        AccountRemoval::liveFolderCounts(*db);
    });
    reportBounded(QStringLiteral("seller account removal, %1").arg(shape), ms, rawMs, 3, slack);
    if (!removed || db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -9")) != 0)
        BenchRegistry::report(QStringLiteral("seller account removal UNEXPECTED: %1").arg(error), 1, "");
}

} // namespace

// KV_BENCH_SELLER_ENGINE=sqlite or mysql runs one engine only.
KV_BENCH("seller-bulk")
{
    const QString only = qEnvironmentVariable("KV_BENCH_SELLER_ENGINE");
    for (const QString engine : { QStringLiteral("sqlite"), QStringLiteral("mysql") }) {
        if (only.isEmpty() || only == engine) {
            sellerBulk(engine);
            sellerJobs(engine);
        }
    }
}
