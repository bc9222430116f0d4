#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "MariaDbFixture.h"
#include "SlowerRelay.h"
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
#include "db/DbConnectionHook.h"
#include "db/DeferredItemCounts.h"
#include "db/SqliteSession.h"
#include "db/TitleKey.h"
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

#include <cstdio>
#include <functional>
#include <memory>

// The bulk work of a seller at the program's scale: 5 000 master ads in a
// user folder and 45 000 published copies in "Aktiv", each copy's parentad
// a master and its start time its own. Each operation on the masters runs
// as the program does it, and the raw statements of the same work run
// beside it in the same run (see raw()). A figure past its bound in the
// best of its tries (judged()) prints "BOUND EXCEEDED", which fails the
// CTest entry of this benchmark (KV_BENCH_SELLER_MASTERS sets the masters).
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

// Masters in the user folder, each a bicycle of its own; their ids, in
// order.
QList<qlonglong> insertMasters(Dbfunc &db, int masters)
{
    QList<qlonglong> ids;
    QList<QVariantList> rows;
    // Each title with its key, as the program keeps them.
    for (int i = 0; i < masters; ++i) {
        const QString title = QStringLiteral("Rotes Fahrrad Nummer %1").arg(i);
        rows << QVariantList{ title, TitleKey::of(title), kUserFolder, 0, 100 + i % 400,
                              QStringLiteral("Ein rotes Fahrrad, gut erhalten.") };
    }
    db.database.transaction();
    const bool ok = insertRows(db, QStringLiteral("title, titlekey, folder, folderactive, price, `desc`"), 6, rows);
    db.database.commit();
    for (const DbRow &row : db.selectRows(QStringLiteral("SELECT id FROM items WHERE folder = %1 ORDER BY id").arg(kUserFolder)))
        ids << row.value(QStringLiteral("id")).toLongLong();
    if (!ok)
        ids.clear();
    return ids;
}

// The masters' ids, in order.
QList<qlonglong> fillSellerShape(Dbfunc &db, int masters)
{
    if (!db.execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid, modul) VALUES (%1, 'Fahrräder', "
                                   "-10, -10), (%2, 'Archiv', -10, -10)")
                        .arg(kUserFolder)
                        .arg(kOtherFolder)))
        return {};
    QList<qlonglong> ids = insertMasters(db, masters);
    QList<QVariantList> rows;
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
    for (int c = 0; c < masters * kCopiesPerMaster; ++c) {
        const qlonglong master = ids.value(c % qMax(1, int(ids.size())));
        // Start times spread over the year, not in the masters' order.
        const QString start = first.addSecs(qint64((c * 7919LL) % (340LL * 86400))).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString title = QStringLiteral("Rotes Fahrrad Nummer %1").arg(c % masters);
        rows << QVariantList{ title, TitleKey::of(title), -9, 0, 100, master, start, QString::number(2000000000LL + c),
                              QStringLiteral("ACTIVE"), 1 };
    }
    db.database.transaction();
    const bool ok = !ids.isEmpty()
        && insertRows(db,
                      QStringLiteral("title, titlekey, folder, folderactive, price, parentad, starttime, itemid, state, account"),
                      10, rows);
    db.database.commit();
    // The masters' counts of their copies online, as the program keeps
    // them: the inserts left them at 0, and the first write of each master
    // would count them (the update triggers), a cost no seller's data has.
    if (!ok || !exec(db, QStringLiteral("UPDATE items SET hasonline = hasonline WHERE folder = %1").arg(kUserFolder)))
        ids.clear();
    return ids;
}

// What a figure may take beside its bound of times the raw statements:
// the fixed costs of a run (KV_BENCH_SELLER_SLACK_MS; in the test command
// 250 on MariaDB, whose raw statements swing by some hundred ms from run to
// run, 100 on SQLite, where the raw statements of a bulk action are 100 to
// 250 ms and a larger slack would let a program three times slower pass).
double slackMs(bool mysql)
{
    if (qEnvironmentVariableIsSet("KV_BENCH_SELLER_SLACK_MS"))
        return qEnvironmentVariableIntValue("KV_BENCH_SELLER_SLACK_MS");
    return qEnvironmentVariable("CI") == QLatin1String("true") && mysql ? 250 : 100;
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
// catch it: with KV_BENCH_SELLER_SLOWER=n each statement of the program
// takes n times as long, on every connection it opens (the window's, a
// worker's); the raw statements beside them run as they are. On SQLite each
// statement's own time is spent again n - 1 times; on MySQL the program
// reaches the server through a relay that passes its answers on n times as
// late (SlowerRelay), the raw statements go to the server directly.
int slowerFactor()
{
    return qEnvironmentVariableIntValue("KV_BENCH_SELLER_SLOWER");
}

// With KV_BENCH_SELLER_PROFILE=n the program's SQLite statements are
// summed by their first n characters and the costliest printed after each
// work (profiled()).
QHash<QString, QPair<double, int>> &statementTimes()
{
    static QHash<QString, QPair<double, int>> times;
    return times;
}

void profiled(const QString &work)
{
    QList<QPair<double, QString>> all;
    for (auto it = statementTimes().cbegin(); it != statementTimes().cend(); ++it)
        all << qMakePair(it.value().first, QStringLiteral("%1 x %2").arg(it.value().second).arg(it.key()));
    statementTimes().clear();
    if (all.isEmpty())
        return;
    std::sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::fprintf(stderr, "statements of %s\n", qPrintable(work));
    for (int i = 0; i < qMin(12, int(all.size())); ++i)
        std::fprintf(stderr, "%8.1f ms %s\n", all.at(i).first, qPrintable(all.at(i).second));
}

void slowSqlite(QSqlDatabase &connection)
{
    const QVariant handle = connection.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3 *sqlite = *static_cast<sqlite3 *const *>(handle.data());
    sqlite3_trace_v2(
        sqlite, SQLITE_TRACE_PROFILE,
        [](unsigned, void *, void *statement, void *elapsed) {
            const qint64 spent = *static_cast<sqlite3_int64 *>(elapsed);
            if (const int chars = qEnvironmentVariableIntValue("KV_BENCH_SELLER_PROFILE")) {
                auto &sum = statementTimes()[QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))).left(chars)];
                sum.first += spent / 1e6;
                ++sum.second;
            }
            const qint64 ns = spent * qMax(0, slowerFactor() - 1);
            QElapsedTimer wait;
            wait.start();
            while (wait.nsecsElapsed() < ns) {
            }
            return 0;
        },
        nullptr);
}

// The program's connection while it lives: the one the data were filled
// through, or with a planted slowdown one of its own (MySQL: through the
// relay), and every connection the program opens meanwhile likewise.
class ProgramConnection
{
public:
    explicit ProgramConnection(Dbfunc &filled)
        : m_db(&filled)
    {
        const bool slower = slowerFactor() > 1;
        if (!filled.isMySql && (slower || qEnvironmentVariableIsSet("KV_BENCH_SELLER_PROFILE"))) {
            DbConnectionHook::set(slowSqlite);
            slowSqlite(filled.database);
        }
        if (!slower)
            return;
        BenchRegistry::report(QStringLiteral("seller bulk: the program's statements made %1 x slower").arg(slowerFactor()),
                              0, "");
        if (!filled.isMySql)
            return;
        m_relay = std::make_unique<SlowerRelay>(MariaDbFixture::fromEnvironment().port, slowerFactor());
        qApp->setProperty("mysqlhostname", QStringLiteral("127.0.0.1"));
        qApp->setProperty("mysqlport", m_relay->port());
        m_own = std::make_unique<Dbfunc>(QStringLiteral("kv_bench_program"));
        m_db = m_own.get();
    }
    ~ProgramConnection()
    {
        DbConnectionHook::set(nullptr);
        m_own.reset();
        m_relay.reset();
    }
    ProgramConnection(const ProgramConnection &) = delete;
    ProgramConnection &operator=(const ProgramConnection &) = delete;

    Dbfunc *db() const { return m_db; }
    bool isOpen() const { return m_db->isOpen(); }

private:
    Dbfunc *m_db;
    std::unique_ptr<SlowerRelay> m_relay;
    std::unique_ptr<Dbfunc> m_own;
};

// The raw statements of the same work, done as the program must do it:
// committed. On SQLite the commit is most of a bulk write's cost beside the
// statements (the journal and the file written and synced), so they run on
// a copy of the data file, in a connection prepared as the program's, its
// cache filled by a first pass that is rolled back; the copy goes
// afterwards. On MySQL they run on a connection of their own to the
// program's database, straight to the server, and are rolled back:
// InnoDB's commit only writes its log.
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
    const QString name = QStringLiteral("kv_bench_raw");
    double ms = 0;
    if (db.isMySql) {
        {
            const MariaDbFixture server = MariaDbFixture::fromEnvironment();
            QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
            connection.setHostName(server.host);
            connection.setPort(server.port);
            connection.setUserName(server.user);
            connection.setPassword(server.password);
            connection.setDatabaseName(db.database.databaseName());
            if (connection.open()) {
                // As the door writes: the update trigger leaves the counts alone.
                exec(connection, QStringLiteral("SET %1 = 1").arg(DeferredItemCounts::variable()));
                ms = run(connection, false);
            } else {
                BenchRegistry::report(QStringLiteral("seller bulk: could not open the raw connection (error)"), 1, "");
            }
            connection.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ms;
    }
    const QString copy = db.database.databaseName() + QStringLiteral(".raw");
    QFile::remove(copy);
    if (!QFile::copy(db.database.databaseName(), copy)) {
        BenchRegistry::report(QStringLiteral("seller bulk: could not copy the data file (error)"), 1, "");
        return 0;
    }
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

// A figure of one try with its raw statements beside it: past factor times
// the raw statements (and slackMs, the fixed costs of a run) its bound is
// exceeded.
struct Figure
{
    QString name;
    double programMs = 0;
    double rawMs = 0;
    double factor = 3;
    // Only reported, not bounded.
    bool reportedOnly = false;
    // The figure's own slack, when it is not the run's.
    double ownSlackMs = -1;

    double bound(double slackMs) const { return factor * rawMs + (ownSlackMs >= 0 ? ownSlackMs : slackMs); }
};

// How far a try's worst figure went past its bound: 1 at the bound.
double worstShare(const QList<Figure> &figures, double slackMs)
{
    double worst = 0;
    for (const Figure &figure : figures) {
        if (!figure.reportedOnly)
            worst = qMax(worst, figure.programMs / figure.bound(slackMs));
    }
    return worst;
}

// Tries of a bounded work (KV_BENCH_SELLER_TRIES, 3 unless told): the
// figures swing with a shared machine's load, and the raw statements
// measured in the same try share it. Each try after the first brings the
// data back to where the work starts (attempt > 0); the first try within
// every bound ends them. The try nearest its bounds is reported: a figure
// past its bound there prints "BOUND EXCEEDED", which fails the test
// entry, as a program some times slower than its bounds allow does in
// every try.
void judged(double slackMs, const std::function<QList<Figure>(int attempt)> &once)
{
    const int tries = qEnvironmentVariableIsSet("KV_BENCH_SELLER_TRIES")
        ? qMax(1, qEnvironmentVariableIntValue("KV_BENCH_SELLER_TRIES"))
        : 3;
    QList<Figure> best;
    double bestShare = 0;
    int made = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const QList<Figure> figures = once(attempt);
        profiled(figures.isEmpty() ? QString() : figures.first().name);
        // A try that could not start has said why.
        if (figures.isEmpty())
            break;
        ++made;
        const double share = worstShare(figures, slackMs);
        if (best.isEmpty() || share < bestShare) {
            best = figures;
            bestShare = share;
        }
        if (share <= 1)
            break;
    }
    if (best.isEmpty())
        return;
    for (const Figure &figure : qAsConst(best)) {
        BenchRegistry::report(figure.name, figure.programMs, QStringLiteral("ms"));
        BenchRegistry::report(figure.name + QStringLiteral(", raw statements"), figure.rawMs, QStringLiteral("ms"));
        const double bound = figure.bound(slackMs);
        if (!figure.reportedOnly && figure.programMs > bound)
            BenchRegistry::report(figure.name + QStringLiteral(" BOUND EXCEEDED (%1 x raw + %2 ms, %3 tries)")
                                                    .arg(figure.factor)
                                                    .arg(bound - figure.factor * figure.rawMs)
                                                    .arg(made),
                                  bound, QStringLiteral("ms"));
    }
    if (made > 1)
        BenchRegistry::report(best.first().name + QStringLiteral(", tries"), made, "");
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
    const QString on = mysql ? QStringLiteral("MariaDB") : QStringLiteral("SQLite");
    if (mysql && !MariaDbFixture::fromEnvironment().available()) {
        BenchRegistry::report(QStringLiteral("seller bulk on MariaDB skipped: no MariaDB server (KV_MYSQL_*)"), 0, "");
        return;
    }
    DbTestEngine env(engine);
    auto filled = env.openMain();
    if (!env.isValid() || !filled) {
        BenchRegistry::report(QStringLiteral("seller bulk: could not create the database (error)"), 1, "");
        return;
    }
    qApp->setProperty("datadir", env.dataDir());
    const int masters = masterCount();
    const QList<qlonglong> ids = fillSellerShape(*filled, masters);
    if (ids.size() != masters) {
        BenchRegistry::report(QStringLiteral("seller bulk: could not fill the database (error)"), 1, "");
        return;
    }
    const QString shape = QStringLiteral("%1 masters, %2 copies online, %3").arg(masters).arg(masters * kCopiesPerMaster).arg(on);
    // The data are checked and brought back through the connection they
    // were filled through; the program works on its own.
    Dbfunc &data = *filled;
    const ProgramConnection connection(data);
    Dbfunc *const db = connection.db();
    if (!connection.isOpen()) {
        BenchRegistry::report(QStringLiteral("seller bulk: could not open the program's connection (error)"), 1, "");
        return;
    }
    MessageBoxRecorder boxes;
    boxes.defaultAnswer = true;
    const double factor = 3;
    const double slack = slackMs(mysql);
    // Each figure runs from the seller's OK to the list settled, through the
    // window's own paths; the list shows the folder with the ads selected.

    // "+20 %" in the bulk editor, then what the edit action does after the
    // save.
    judged(slack, [&](int attempt) {
        // Another try starts from ads without platform rows and marks.
        if (attempt > 0
            && (!exec(data, QStringLiteral("DELETE FROM ip_items_platforms WHERE ip_parentid IN (SELECT id FROM items "
                                           "WHERE folder = %1)")
                                .arg(kUserFolder))
                || !exec(data, QStringLiteral("UPDATE items SET do_update_ebay = 0, do_update_marktde = 0, "
                                              "do_update_quoka = 0 WHERE folder = %1")
                                   .arg(kUserFolder))))
            return QList<Figure>();
        // The same work: the prices, the update marks, each ad's rows of
        // the further platforms made and marked, the history, the rows read
        // again.
        const QString platformRows = QStringLiteral("INSERT INTO ip_items_platforms (ip_do_update, ip_active, ip_platformtype, "
                                                    "ip_parentid) SELECT 1, 0, '%1', id FROM items WHERE folder = %2");
        const double rawMs = raw(data, { QStringLiteral("UPDATE items SET price = ROUND(price * 1.2), do_update_ebay = 1, "
                                                        "do_update_marktde = 1, do_update_quoka = 1 WHERE folder = %1")
                                             .arg(kUserFolder),
                                         platformRows.arg(QStringLiteral("shpock")).arg(kUserFolder),
                                         platformRows.arg(QStringLiteral("willhaben.at")).arg(kUserFolder),
                                         history(QStringLiteral("Preis wurde geändert"), kUserFolder),
                                         history(QStringLiteral("wurde gebündelt geändert"), kUserFolder),
                                         listRead(mysql, kUserFolder) });
        ListWindow window(db, kUserFolder, -10);
        showAll(window);
        BulkItemEdit::Result result;
        double editorMs = 0;
        QElapsedTimer sinceOk;
        // The editor's OK: its bulk save of every selected ad.
        window.host.runEditor = [&](const QStringList &texts, std::unique_ptr<ActionProgress> *) {
            QList<qint64> numeric;
            for (const QString &text : texts)
                numeric << text.toLongLong();
            BulkItemEdit edit(db);
            edit.setPrice(QStringLiteral("price"), PriceFormula::parse(QStringLiteral("+20%")));
            sinceOk.start();
            editorMs = timed([&] { result = edit.run(numeric); });
            return result.saved;
        };
        EditAction(window.host).run();
        const double ms = sinceOk.nsecsElapsed() / 1e6;
        // The list's own read of the rows as the save left them, each ad
        // with the platform rows it made.
        const double settleRaw = raw(data, { listRead(mysql, kUserFolder) });
        const QTreeWidgetItem *first = window.list.topLevelItem(0);
        if (!result.saved)
            BenchRegistry::report(QStringLiteral("seller bulk +20 % UNEXPECTED not saved: %1").arg(result.error), 1, "");
        else if (!first || first->data(0, PriceRole).toString()
                               != data.selectValue(QStringLiteral("SELECT price FROM items WHERE id = %1")
                                                       .arg(first->data(0, IdRole).toString())))
            BenchRegistry::report(QStringLiteral("seller bulk +20 % UNEXPECTED list not settled"), 1, "");
        // The whole is bounded. Of it the list's settling after the save is
        // bounded on SQLite; on MariaDB the client's reading of the rows
        // into the list is most of it, several times the server's
        // statements: reported there.
        const QString name = QStringLiteral("seller bulk +20 % on %1").arg(shape);
        return QList<Figure>{ { name, ms, rawMs, factor },
                              { name + QStringLiteral(", of it the editor's save"), editorMs, rawMs, factor, true },
                              { name + QStringLiteral(", the list settled after the save"), ms - editorMs, settleRaw, factor,
                                mysql } };
    });

    // Search and replace over the masters' titles, the rows read again.
    QSettings().setValue(QStringLiteral("SearchAndReplace/lastsel"), QStringList{ QStringLiteral("Titel") });
    judged(slack, [&](int attempt) {
        if (attempt > 0
            && !exec(data, QStringLiteral("UPDATE items SET title = REPLACE(title, 'Blaues', 'Rotes'), titlekey = "
                                          "LOWER(REPLACE(title, 'Blaues', 'Rotes')) WHERE folder = %1")
                               .arg(kUserFolder)))
            return QList<Figure>();
        // The same work: the titles and their keys, the update marks of the
        // ads and of their platform rows (a title goes to every
        // marketplace), the history, the rows read again.
        const double rawMs = raw(data, { QStringLiteral("UPDATE items SET title = REPLACE(title, 'Rotes', 'Blaues'), "
                                                        "titlekey = LOWER(REPLACE(title, 'Rotes', 'Blaues')), "
                                                        "do_update_ebay = 1, do_update_marktde = 1, do_update_quoka = 1, "
                                                        "do_update_kalaydo = 1 WHERE folder = %1")
                                             .arg(kUserFolder),
                                         QStringLiteral("UPDATE ip_items_platforms SET ip_do_update = 1 WHERE ip_parentid IN "
                                                        "(SELECT id FROM items WHERE folder = %1)")
                                             .arg(kUserFolder),
                                         history(QStringLiteral("wurde per Suchen und Ersetzen geändert, Feld title"), kUserFolder),
                                         listRead(mysql, kUserFolder) });
        ListWindow window(db, kUserFolder, -10);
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
        const QTreeWidgetItem *first = window.list.topLevelItem(0);
        if (changed != masters)
            BenchRegistry::report(QStringLiteral("seller search and replace UNEXPECTED changed ads"), changed, "ads");
        else if (!first || !first->text(0).startsWith(QStringLiteral("Blaues")))
            BenchRegistry::report(QStringLiteral("seller search and replace UNEXPECTED list not settled"), 1, "");
        // On SQLite the program's own reading of the ads and the list's
        // settling stay as they are under a slowdown of its statements: a
        // program three times slower still passed three times the raw
        // statements, two and a half times them it does not.
        return QList<Figure>{ { QStringLiteral("seller search and replace on %1").arg(shape), ms, rawMs,
                                mysql ? factor : 2.5 } };
    });

    // Dragged onto another template folder (without presets).
    judged(slack, [&](int attempt) {
        if (attempt > 0
            && !exec(data, QStringLiteral("UPDATE items SET folder = %1 WHERE folder = %2").arg(kUserFolder).arg(kOtherFolder)))
            return QList<Figure>();
        // The same work: the move, on MySQL the note for the other
        // workstations of each row the list lost.
        QStringList statements{ QStringLiteral("UPDATE items SET folder = %1 WHERE folder = %2").arg(kOtherFolder).arg(kUserFolder) };
        if (mysql)
            statements << removedNotes(kOtherFolder);
        const double rawMs = raw(data, statements);
        ListWindow window(db, kUserFolder, -10);
        showAll(window);
        QTreeView view;
        FolderTreeController tree(db, &view, &window.list, &window.state, nullptr);
        tree.loadFolderStructure();
        FolderModel *model = tree.model();
        QStringList entries;
        for (qlonglong id : ids)
            entries << QStringLiteral("%1|%2").arg(id).arg(kUserFolder);
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-itemlist"), entries.join(QLatin1Char(',')).toUtf8());
        bool dropped = false;
        const double ms = timed([&] {
            dropped = model->dropMimeData(&mime, Qt::MoveAction, -1, -1, model->indexForNode(model->findFolder(kOtherFolder)));
        });
        if (!dropped || window.list.topLevelItemCount() != 0
            || data.countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(kOtherFolder)) != masters)
            BenchRegistry::report(QStringLiteral("seller drag UNEXPECTED ads not moved"), 1, "");
        // On SQLite the move takes about as long as its raw statements, a
        // few hundred ms, and the slack would be most of its bound: a bound
        // of three times them and the slack would let a program three
        // times slower pass, twice them without the slack does not.
        Figure figure{ QStringLiteral("seller drag onto another template folder on %1").arg(shape), ms, rawMs, factor };
        if (!mysql) {
            figure.factor = 2;
            figure.ownSlackMs = 0;
        }
        return QList<Figure>{ figure };
    });

    // Cut in the other folder and pasted back into the first.
    judged(slack, [&](int attempt) {
        if (attempt > 0
            && !exec(data, QStringLiteral("UPDATE items SET folder = %1 WHERE folder = %2").arg(kOtherFolder).arg(kUserFolder)))
            return QList<Figure>();
        // The same work: the move, and the pasted ads read as the list
        // reads its rows, each with its platform rows.
        const double rawMs =
            raw(data, { QStringLiteral("UPDATE items SET folder = %1 WHERE folder = %2").arg(kUserFolder).arg(kOtherFolder),
                        listRead(mysql, kUserFolder) });
        ListWindow window(db, kUserFolder, -10);
        showAll(window);
        QStringList copied, cut;
        for (qlonglong id : ids)
            cut << QString::number(id);
        int cutFolder = kOtherFolder;
        window.host.copiedItems = &copied;
        window.host.cutItems = &cut;
        window.host.cutSourceFolder = &cutFolder;
        const double ms = timed([&] { ClipboardAction(window.host).paste(); });
        if (data.countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(kUserFolder)) != masters
            || window.list.topLevelItemCount() != masters)
            BenchRegistry::report(QStringLiteral("seller cut and paste UNEXPECTED ads not moved"), 1, "");
        // On SQLite the paste takes less than twice its raw statements,
        // and a program three times slower passed three times them: twice
        // them it does not.
        return QList<Figure>{ { QStringLiteral("seller cut and paste into another folder on %1").arg(shape), ms, rawMs,
                                mysql ? factor : 2 } };
    });

    // Deleting them from the list.
    judged(slack, [&](int attempt) {
        // Another try gets masters again.
        if (attempt > 0 && insertMasters(data, masters).size() != masters)
            return QList<Figure>();
        // The same work: the ads' picture rows, on MySQL the note for the
        // other workstations of each removed ad, the ads.
        QStringList statements{ QStringLiteral("DELETE FROM items_images WHERE itemid IN (SELECT id FROM items WHERE folder = %1)")
                                    .arg(kUserFolder) };
        if (mysql)
            statements << removedNotes(kUserFolder);
        statements << QStringLiteral("DELETE FROM items WHERE folder = %1").arg(kUserFolder);
        const double rawMs = raw(data, statements);
        ListWindow window(db, kUserFolder, -10);
        showAll(window);
        const double ms = timed([&] { DeleteAction(window.host).run(); });
        if (data.countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(kUserFolder)) != 0
            || window.list.topLevelItemCount() != 0)
            BenchRegistry::report(QStringLiteral("seller delete UNEXPECTED ads left"), 1, "");
        return QList<Figure>{ { QStringLiteral("seller delete on %1").arg(shape), ms, rawMs, factor } };
    });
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
    auto filled = env.openMain();
    if (!env.isValid() || !filled) {
        BenchRegistry::report(QStringLiteral("seller jobs: could not create the database (error)"), 1, "");
        return;
    }
    qApp->setProperty("datadir", env.dataDir());
    Dbfunc &data = *filled;
    const int masters = masterCount();
    const QList<qlonglong> ids = fillSellerShape(data, masters);
    const auto glued = [mysql](const QString &text, const QString &column) {
        return mysql ? QStringLiteral("CONCAT('%1', %2)").arg(text, column) : QStringLiteral("('%1' || %2)").arg(text, column);
    };
    // An account for every ad, the masters' and their copies', the copies
    // online under it (again after a removal).
    const auto newAccount = [&] {
        const int account = data.insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", "verkaeufer" } },
                                              QStringLiteral("accounts"));
        const bool ok = account > 0
            && exec(data, QStringLiteral("UPDATE items SET account = %1, folder = -9, state = 'ACTIVE', itemid = %2 "
                                         "WHERE folder IN (-9, -8)")
                              .arg(account)
                              .arg(glued(QStringLiteral("2"), QStringLiteral("id"))))
            && exec(data, QStringLiteral("UPDATE items SET account = %1 WHERE folder = %2").arg(account).arg(kUserFolder));
        return ok ? account : 0;
    };
    const int account = ids.size() == masters ? newAccount() : 0;
    if (account <= 0
        || !exec(data, QStringLiteral("UPDATE items SET sku = %1 WHERE folder = -9")
                           .arg(glued(QStringLiteral("SKU-"), QStringLiteral("parentad"))))
        || !exec(data, QStringLiteral("UPDATE items SET sku = %1, externalid = %2, quantity = 3 WHERE folder = %3")
                           .arg(glued(QStringLiteral("SKU-"), QStringLiteral("id")), glued(QStringLiteral("1_"), QStringLiteral("id")))
                           .arg(kUserFolder))) {
        BenchRegistry::report(QStringLiteral("seller jobs: could not fill the database (error)"), 1, "");
        return;
    }
    const ProgramConnection connection(data);
    if (!connection.isOpen()) {
        BenchRegistry::report(QStringLiteral("seller jobs: could not open the program's connection (error)"), 1, "");
        return;
    }
    const int all = masters * (kCopiesPerMaster + 1);
    const QString shape = QStringLiteral("%1 ads, %2").arg(all).arg(on);
    const double slack = slackMs(mysql);
    // The linking's own statements are most of its work (the writes of
    // 45 000 rows and their index): within twice the raw ones, which a
    // program three times slower is not.
    const double linkFactor = 2;
    // The same work as statements: each copy its shop item's values, the
    // shop items marked online. MariaDB without statistics of its own may
    // plan the join as a scan of the shop items for every copy: the copies
    // are read first and the shop item by its SKU's index.
    const QString join = mysql
        ? QStringLiteral("UPDATE items c STRAIGHT_JOIN items s FORCE INDEX (items_skuidx) ON s.sku = c.sku AND s.folder > 0 "
                         "AND s.externalid <> '' SET "
                         "c.externalid = s.externalid, c.parentad = s.id, c.quantity = s.quantity WHERE c.folder IN (-9, -7, -8)")
        : QStringLiteral("UPDATE items AS c SET externalid = s.externalid, parentad = s.id, quantity = s.quantity FROM items "
                         "AS s WHERE s.sku = c.sku AND s.folder > 0 AND s.externalid <> '' AND c.folder IN (-9, -7, -8)");
    judged(slack, [&](int attempt) {
        // Another try starts from copies that carry nothing of their shop
        // item yet.
        if (attempt > 0 && !exec(data, QStringLiteral("UPDATE items SET externalid = '', quantity = 0 WHERE folder = -9")))
            return QList<Figure>();
        const double linkRaw =
            raw(data, { join, QStringLiteral("UPDATE items SET hasonline = 1 WHERE folder = %1").arg(kUserFolder) });
        // The job on a worker's connection of its own, as the program runs it.
        const double linkMs = timed([] { ImageCleaner(ImageCleaner::LinkSkus, QString()).work(); });
        const int linked =
            data.countRows(QStringLiteral("SELECT id FROM items WHERE folder = -9 AND parentad > 0 AND externalid <> ''"));
        if (linked != masters * kCopiesPerMaster)
            BenchRegistry::report(QStringLiteral("seller SKU linking UNEXPECTED linked ads"), linked, "ads");
        return QList<Figure>{ { QStringLiteral("seller SKU linking, %1").arg(shape), linkMs, linkRaw, linkFactor } };
    });

    int removing = account;
    judged(slack, [&](int attempt) {
        // Another try: an account again, its ads online under it.
        if (attempt > 0 && (removing = newAccount()) <= 0)
            return QList<Figure>();
        const double rawMs = raw(data, { QStringLiteral("DELETE FROM accounts WHERE id = %1").arg(removing),
                                         QStringLiteral("UPDATE items SET state = 'DELETED', itemid = '', account = 0, "
                                                        "ebay_active = 0, folder = -8 WHERE account = %1 AND folder IN (-9, -7)")
                                             .arg(removing),
                                         QStringLiteral("UPDATE items SET account = 0, ebay_active = 0 WHERE account = %1")
                                             .arg(removing) });
        QString error;
        bool removed = false;
        // The settings' steps after the seller's "Ja": the removal, then the
        // folders' counts read again.
        Dbfunc &db = *connection.db();
        const double ms = timed([&] {
            removed = AccountRemoval::remove(db, removing, nullptr, nullptr, &error, nullptr);
            AccountRemoval::liveFolderCounts(db);
        });
        if (!removed || data.countRows(QStringLiteral("SELECT id FROM items WHERE folder = -9")) != 0)
            BenchRegistry::report(QStringLiteral("seller account removal UNEXPECTED: %1").arg(error), 1, "");
        // On MariaDB within twice its raw statements, as the linking.
        return QList<Figure>{ { QStringLiteral("seller account removal, %1").arg(shape), ms, rawMs, mysql ? linkFactor : 3 } };
    });
}

} // namespace

// KV_BENCH_SELLER_ENGINE=sqlite or mysql runs one engine only,
// KV_BENCH_SELLER_PART=bulk or jobs one of the two parts.
KV_BENCH("seller-bulk")
{
    const QString only = qEnvironmentVariable("KV_BENCH_SELLER_ENGINE");
    const QString part = qEnvironmentVariable("KV_BENCH_SELLER_PART");
    for (const QString engine : { QStringLiteral("sqlite"), QStringLiteral("mysql") }) {
        if (!only.isEmpty() && only != engine)
            continue;
        if (part.isEmpty() || part == QLatin1String("bulk"))
            sellerBulk(engine);
        if (part.isEmpty() || part == QLatin1String("jobs"))
            sellerJobs(engine);
    }
}
