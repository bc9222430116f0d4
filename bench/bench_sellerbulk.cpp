#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"

#include "adlist/ItemListQueryBuilder.h"
#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "adops/AdActionHost.h"
#include "adops/ClipboardAction.h"
#include "adops/DeleteAction.h"
#include "adops/SearchAndReplace.h"
#include "db/AccountRemoval.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/SqliteSession.h"
#include "editor/BulkItemEdit.h"
#include "editor/PriceFormula.h"
#include "folders/AdListState.h"
#include "tools/ImageCleaner.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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
    if (!db.execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid) VALUES (%1, 'Fahrräder', 0), "
                                   "(%2, 'Archiv', 0)")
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

// Times work: ms.
double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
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
    if (db.isMySql)
        return run(db.database, false);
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
void reportBounded(const QString &name, double programMs, double rawMs, double factor, double slackMs)
{
    BenchRegistry::report(name, programMs, QStringLiteral("ms"));
    BenchRegistry::report(name + QStringLiteral(", raw statements"), rawMs, QStringLiteral("ms"));
    const double bound = factor * rawMs + slackMs;
    if (programMs > bound)
        BenchRegistry::report(name + QStringLiteral(" BOUND EXCEEDED (%1 x raw + %2 ms)").arg(factor).arg(slackMs),
                              bound, QStringLiteral("ms"));
}

QString history(const QString &text, int folder)
{
    return QStringLiteral("INSERT INTO whatwedo (dbid, infotext, indate) SELECT id, '%1', '2026-12-01 10:00:00' FROM items "
                          "WHERE folder = %2")
        .arg(text)
        .arg(folder);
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

void sellerBulk(const QString &engine)
{
    const bool mysql = engine == QLatin1String("mysql");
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
    MessageBoxRecorder boxes;
    boxes.defaultAnswer = true;
    const double factor = 3;
    const double slack = qEnvironmentVariable("CI") == QLatin1String("true") ? 250 : 100;

    // "+20 %" in the bulk editor.
    {
        // The same work: the prices, the update marks, each ad's rows of
        // the further platforms made and marked, the history.
        const QString platformRows = QStringLiteral("INSERT INTO ip_items_platforms (ip_do_update, ip_active, ip_platformtype, "
                                                    "ip_parentid) SELECT 1, 0, '%1', id FROM items WHERE folder = %2");
        const double rawMs = raw(*db, { QStringLiteral("UPDATE items SET price = ROUND(price * 1.2), do_update_ebay = 1, "
                                                       "do_update_marktde = 1, do_update_quoka = 1 WHERE folder = %1")
                                            .arg(kUserFolder),
                                        platformRows.arg(QStringLiteral("shpock")).arg(kUserFolder),
                                        platformRows.arg(QStringLiteral("willhaben.at")).arg(kUserFolder),
                                        history(QStringLiteral("Preis wurde geändert"), kUserFolder),
                                        history(QStringLiteral("wurde gebündelt geändert"), kUserFolder) });
        BulkItemEdit edit(db.get());
        edit.setPrice(QStringLiteral("price"), PriceFormula::parse(QStringLiteral("+20%")));
        BulkItemEdit::Result result;
        const double ms = timed([&] { result = edit.run(ids); });
        reportBounded(QStringLiteral("seller bulk +20 % on %1").arg(shape), ms, rawMs, factor, slack);
        if (!result.saved)
            BenchRegistry::report(QStringLiteral("seller bulk +20 % UNEXPECTED not saved: %1").arg(result.error), 1, "");
    }

    // Search and replace over the masters' titles.
    {
        // The same work: the titles, the update marks of the ads and of
        // their platform rows (a title goes to every marketplace), the
        // history.
        const double rawMs = raw(*db, { QStringLiteral("UPDATE items SET title = REPLACE(title, 'Rotes', 'Blaues'), "
                                                       "do_update_ebay = 1, do_update_marktde = 1, do_update_quoka = 1, "
                                                       "do_update_kalaydo = 1 WHERE folder = %1")
                                            .arg(kUserFolder),
                                        QStringLiteral("UPDATE ip_items_platforms SET ip_do_update = 1 WHERE ip_parentid IN "
                                                       "(SELECT id FROM items WHERE folder = %1)")
                                            .arg(kUserFolder),
                                        history(QStringLiteral("wurde per Suchen und Ersetzen geändert, Feld title"), kUserFolder) });
        QStringList texts;
        for (qlonglong id : ids)
            texts << QString::number(id);
        QSettings().setValue(QStringLiteral("SearchAndReplace/lastsel"), QStringList{ QStringLiteral("Titel") });
        SearchAndReplace dialog(texts, db.get());
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("SearchTextField"))->setPlainText(QStringLiteral("Rotes"));
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("ReplaceTextField"))->setPlainText(QStringLiteral("Blaues"));
        dialog.findChild<QCheckBox *>(QStringLiteral("IgnoreCaseCheckBox"))->setChecked(false);
        const double ms = timed([&] { dialog.accept(); });
        reportBounded(QStringLiteral("seller search and replace on %1").arg(shape), ms, rawMs, factor, slack);
        if (dialog.changedIds().size() != masters)
            BenchRegistry::report(QStringLiteral("seller search and replace UNEXPECTED changed ads"), dialog.changedIds().size(), "ads");
    }

    // Moving them into another folder (the drop's write).
    {
        const double rawMs = raw(*db, { QStringLiteral("UPDATE items SET folder = %1 WHERE folder = %2").arg(kOtherFolder).arg(kUserFolder) });
        AdWriteResult result;
        const double ms = timed([&] { result = AdWrites(db.get()).moveToFolder(AdSelection::seenIn(ids, kUserFolder), kOtherFolder); });
        reportBounded(QStringLiteral("seller move to another folder on %1").arg(shape), ms, rawMs, factor, slack);
        if (result.changed.size() != masters)
            BenchRegistry::report(QStringLiteral("seller move UNEXPECTED moved ads"), result.changed.size(), "ads");
    }

    // Cut in the other folder and pasted back into the first.
    {
        // The same work: the move, and the pasted ads read as the list
        // reads its rows, each with its platform rows.
        const double rawMs =
            raw(*db, { QStringLiteral("UPDATE items SET folder = %1 WHERE folder = %2").arg(kUserFolder).arg(kOtherFolder),
                       QStringLiteral("SELECT %1, ip_items_platforms.* FROM items LEFT JOIN ip_items_platforms ON items.id = "
                                      "ip_items_platforms.ip_parentid WHERE items.folder = %2")
                           .arg(ItemListQueryBuilder::itemListColumns(mysql, false))
                           .arg(kUserFolder) });
        ListWindow window(db.get(), kUserFolder, -10);
        QStringList copied, cut;
        for (qlonglong id : ids)
            cut << QString::number(id);
        int cutFolder = kOtherFolder;
        window.host.copiedItems = &copied;
        window.host.cutItems = &cut;
        window.host.cutSourceFolder = &cutFolder;
        const double ms = timed([&] { ClipboardAction(window.host).paste(); });
        reportBounded(QStringLiteral("seller cut and paste into another folder on %1").arg(shape), ms, rawMs, factor, slack);
        if (db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(kUserFolder)) != masters)
            BenchRegistry::report(QStringLiteral("seller cut and paste UNEXPECTED ads not moved"), 1, "");
    }

    // Deleting them from the list.
    {
        // The same work: the ads' picture rows, on MySQL the note for the
        // other workstations of each removed ad, the ads.
        QStringList statements{ QStringLiteral("DELETE FROM items_images WHERE itemid IN (SELECT id FROM items WHERE folder = %1)")
                                    .arg(kUserFolder) };
        if (mysql)
            statements << QStringLiteral("INSERT INTO itemshistory (price, pricetype, indate, textinfo, title, platform, "
                                         "infotype, itemid) SELECT 0, 0, '2026-12-01 10:00:00', CONCAT('Anzeige wurde zur "
                                         "Neueinlesung gelöscht (%1,', id, ')'), 'Gelöscht', '', 'removeitem', '0' FROM items "
                                         "WHERE folder = %1")
                              .arg(kUserFolder)
                       << QStringLiteral("INSERT INTO clienttoserver (newsid) SELECT id FROM itemshistory WHERE infotype = "
                                         "'removeitem' AND textinfo LIKE 'Anzeige wurde zur Neueinlesung gelöscht (%1,%'")
                              .arg(kUserFolder);
        statements << QStringLiteral("DELETE FROM items WHERE folder = %1").arg(kUserFolder);
        const double rawMs = raw(*db, statements);
        ListWindow window(db.get(), kUserFolder, -100);
        for (qlonglong id : ids) {
            auto *row = new QTreeWidgetItem(QStringList{ QString::number(id) });
            row->setData(0, IdRole, QString::number(id));
            row->setData(0, FolderRole, QString::number(kUserFolder));
            window.list.addTopLevelItem(row);
        }
        window.list.selectAll();
        const double ms = timed([&] { DeleteAction(window.host).run(); });
        reportBounded(QStringLiteral("seller delete on %1").arg(shape), ms, rawMs, factor, slack);
        if (db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(kUserFolder)) != 0)
            BenchRegistry::report(QStringLiteral("seller delete UNEXPECTED ads left"), 1, "");
    }
}

// The same shape once more for the jobs over all ads: the masters shop
// items with a SKU each (their copies carry it), then linked by SKU, then
// the account of all of them removed.
void sellerJobs(const QString &engine)
{
    const bool mysql = engine == QLatin1String("mysql");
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
    const int all = masters * (kCopiesPerMaster + 1);
    const QString shape = QStringLiteral("%1 ads, %2").arg(all).arg(on);
    const double slack = qEnvironmentVariable("CI") == QLatin1String("true") ? 250 : 100;
    // The same work as statements: each copy its shop item's values, the
    // shop items marked online.
    const QString join = mysql
        ? QStringLiteral("UPDATE items c JOIN items s ON s.sku = c.sku AND s.folder > 0 AND s.externalid <> '' SET "
                         "c.externalid = s.externalid, c.parentad = s.id, c.quantity = s.quantity WHERE c.folder IN (-9, -7, -8)")
        : QStringLiteral("UPDATE items AS c SET externalid = s.externalid, parentad = s.id, quantity = s.quantity FROM items "
                         "AS s WHERE s.sku = c.sku AND s.folder > 0 AND s.externalid <> '' AND c.folder IN (-9, -7, -8)");
    const double linkRaw = raw(*db, { join, QStringLiteral("UPDATE items SET hasonline = 1 WHERE folder = %1").arg(kUserFolder) });
    const double linkMs = timed([] { ImageCleaner(ImageCleaner::LinkSkus, QString()).work(); });
    reportBounded(QStringLiteral("seller SKU linking, %1").arg(shape), linkMs, linkRaw, 3, slack);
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
    const double ms = timed([&] { removed = AccountRemoval::remove(*db, account, nullptr, nullptr, &error, nullptr); });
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
