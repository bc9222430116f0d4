#include "DbTestEngine.h"
#include "QueryPlan.h"
#include "SellerShape.h"

#include "adlist/ItemListQueryBuilder.h"
#include "db/AdWrites.h"
#include "db/DbSchema.h"
#include "db/DeferredItemCounts.h"
#include "db/FolderSql.h"
#include "db/SqliteSession.h"
#include "folders/AdListState.h"
#include "folders/FolderTreeBuilder.h"
#include "adlist/ItemListFilter.h"
#include "workers/SyncSql.h"
#include "workers/conversations/ConversationRound.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <memory>

// The plans the engines choose for the triggers and the hot statements at
// the program's size (50 000 ads: 5 000 templates, 45 000 copies): each
// reads the rows it is asked for through an index that leads with what it
// asks by, never a whole table, never a folder's rows to find one ad.
namespace {

// One statement to explain, the indexes it may read through (the primary
// key always), and on MySQL the most rows an access may estimate (0: the
// rows of a folder, as many as it holds).
struct Probe
{
    QString sql;
    QVariantList values;
    QStringList indexes;
    int mostRows = 0;
    // MySQL reads a folder that holds most of the table ("Aktiv") whole
    // rather than through its index, and rightly so: the rows asked for
    // are most of the table.
    bool mostOfTable = false;
    // A count over the ads reads an index alone, never the table's rows;
    // one that counts every ad may walk the whole index (one entry per
    // ad, the least a count without a table of counts can read).
    bool indexOnly = false;
    bool everyEntry = false;
    // Tables of a few rows (the search agents) that may be read whole.
    QStringList wholeTables;
};

const QStringList kByParent = { QStringLiteral("items_parentadidx"), QStringLiteral("items_copiesidx"),
                                 QStringLiteral("ip_items_platforms_idx") };
// The folder list may come through any index that leads with the folder.
const QStringList kByFolder = { QStringLiteral("items_startidx"), QStringLiteral("items_idindex4"),
                                QStringLiteral("items_folderactiveidx"), QStringLiteral("ip_items_platforms_idx") };
// The counts of the folder tree read by folder or by unseen results.
const QStringList kCounts = { QStringLiteral("items_folderactiveidx"), QStringLiteral("items_unreadidx") };
constexpr int kFew = 200; // rows of one ad, its copies or its id

struct Fixture
{
    QString engine;
    std::unique_ptr<DbTestEngine> env;
    std::unique_ptr<Dbfunc> db;
    SellerShape::Counts counts;
    QString error;
};

std::unique_ptr<Fixture> &current()
{
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

// A trigger's statement as the database keeps it (on MySQL its body, what
// follows FOR EACH ROW).
QString storedTrigger(Dbfunc &db, const QString &name)
{
    return db.selectValue(db.isMySql ? QStringLiteral("SELECT ACTION_STATEMENT FROM INFORMATION_SCHEMA.TRIGGERS WHERE "
                                                      "TRIGGER_SCHEMA = DATABASE() AND TRIGGER_NAME = '%1'")
                                           .arg(name)
                                     : QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = '%1'")
                                           .arg(name));
}

QString bodyOf(const QString &statement)
{
    return statement.mid(statement.indexOf(QLatin1String("FOR EACH ROW ")) + 13);
}

// Every trigger as an older version of the program left it (another body;
// on SQLite the copies read through the folder index as they once were),
// then the start's schema pass on a new connection: the plans read below
// are those of the triggers it made again in a stored database.
QString makeTriggersAgain(Fixture &f)
{
    const bool mysql = f.db->isMySql;
    for (const QString &name : DbSchema::triggerNames(mysql)) {
        const QString wanted = DbSchema::triggerStatement(name, mysql);
        QString older = wanted.left(wanted.size() - bodyOf(wanted).size());
        QString body = bodyOf(wanted);
        if (mysql) {
            older += body.startsWith(QLatin1String("BEGIN "))
                ? QStringLiteral("BEGIN DECLARE kv_older INT DEFAULT 0; ") + body.mid(6)
                : QStringLiteral("BEGIN ") + body + QStringLiteral("; END");
        } else {
            body.replace(QStringLiteral("+c.folder"), QStringLiteral("c.folder"));
            older += body.replace(QStringLiteral(" BEGIN "), QStringLiteral(" BEGIN SELECT 1; "));
        }
        if (!f.db->execSql(QStringLiteral("DROP TRIGGER ") + name) || !f.db->execSql(older))
            return name + QStringLiteral(": ") + f.db->lastError;
    }
    f.db.reset();
    Dbfunc::removeAllConnections();
    f.db = f.env->openMain();
    for (const QString &name : DbSchema::triggerNames(mysql)) {
        const QString wanted = DbSchema::triggerStatement(name, mysql);
        if (storedTrigger(*f.db, name).simplified() != (mysql ? bodyOf(wanted) : wanted).simplified())
            return name + QStringLiteral(" was not made again");
    }
    return QString();
}

// The filled database of the engine, kept for the rows that follow; the
// start's connection has one name on both engines, so one at a time.
Fixture &fixture(const QString &engine)
{
    std::unique_ptr<Fixture> &f = current();
    if (f && f->engine == engine)
        return *f;
    f.reset();
    Dbfunc::removeAllConnections();
    f = std::make_unique<Fixture>();
    f->engine = engine;
    f->env = std::make_unique<DbTestEngine>(engine);
    if (!f->env->isValid()) {
        f->error = QStringLiteral("no test database");
        return *f;
    }
    f->db = f->env->openMain();
    if (!f->db->lastError.isEmpty())
        f->error = f->db->lastError;
    else if (SellerShape::fill(*f->db, f->counts, &f->error))
        f->error = makeTriggersAgain(*f);
    return *f;
}

// A master with copies, one of its copies, a platform row of that copy.
constexpr int kMaster = 777;
int copyOfMaster(Dbfunc &db)
{
    return db.selectValue(QStringLiteral("SELECT MIN(id) FROM items WHERE parentad = %1").arg(kMaster)).toInt();
}

ItemListQuery adList(Dbfunc &db, int folder, int kind, const QString &search = QString())
{
    AdListState state;
    state.currentFolder = folder;
    state.currentFolderKind = kind;
    state.currentActiveFolder = folder == -9 ? 0 : folder;
    ItemListFilter filter;
    filter.searchText = search;
    return ItemListQueryBuilder::build(state, filter, db, FolderIdLookup());
}

// The SELECT, UPDATE and DELETE statements of a MySQL trigger's body as
// the server keeps it, the row's values (new.x, old.x) replaced by id and a
// SELECT … INTO by the SELECT alone.
QStringList mySqlTriggerReads(Dbfunc &db, const QString &trigger, int id)
{
    QString body = storedTrigger(db, trigger);
    body.replace(QRegularExpression(QStringLiteral("\\b(new|old)\\.\\w+")), QString::number(id));
    QStringList reads;
    const QRegularExpression statement(QStringLiteral("(SELECT .+? FROM .+?|UPDATE \\w+ SET .+? WHERE .+?|DELETE FROM .+?)"
                                                      "(?=;| END IF|$)"));
    for (auto it = statement.globalMatch(body); it.hasNext();) {
        QString read = it.next().captured(1);
        read.replace(QRegularExpression(QStringLiteral(" INTO [\\w, ]+ FROM ")), QStringLiteral(" FROM "));
        reads << read;
    }
    return reads;
}

QString sqlLiteral(const QVariant &value)
{
    if (value.userType() != QMetaType::QString)
        return value.toString();
    return QLatin1Char('\'') + value.toString().replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// The statement with its bound values written in (EXPLAIN takes no values
// on MySQL's text protocol).
QString withValues(const Probe &probe)
{
    QString sql;
    int next = 0;
    for (const QChar c : probe.sql) {
        if (c == QLatin1Char('?') && next < probe.values.size())
            sql += sqlLiteral(probe.values.at(next++));
        else
            sql += c;
    }
    return sql;
}

QString checkSqlite(Dbfunc &db, const Probe &probe, QStringList *triggersSeen)
{
    QString error;
    const QStringList plan = QueryPlan::sqlite(db.database, withValues(probe), &error);
    if (plan.isEmpty())
        return QStringLiteral("no plan: ") + error;
    static const QRegularExpression index(QStringLiteral("USING (?:COVERING )?INDEX (\\w+)"));
    static const QRegularExpression access(QStringLiteral("^(SCAN|SEARCH) (\\w+)"));
    for (const QString &line : plan) {
        if (line.startsWith(QLatin1String("-- TRIGGER ")))
            *triggersSeen << line.mid(11);
        const QRegularExpressionMatch read = access.match(line);
        if (read.hasMatch() && probe.wholeTables.contains(read.captured(2)))
            continue;
        const bool covering = line.contains(QLatin1String(" USING COVERING INDEX "));
        if (read.hasMatch() && probe.indexOnly && !covering)
            return QStringLiteral("reads the table's rows: ") + line;
        if (line.startsWith(QLatin1String("SCAN ")) && !line.startsWith(QLatin1String("SCAN CONSTANT"))
            && !(probe.everyEntry && covering))
            return QStringLiteral("full scan: ") + line;
        const QRegularExpressionMatch used = index.match(line);
        if (used.hasMatch() && !probe.indexes.contains(used.captured(1)))
            return QStringLiteral("reads through %1: %2").arg(used.captured(1), line);
    }
    return QString();
}

QString checkMySql(Dbfunc &db, const Probe &probe)
{
    const DbRows rows = db.selectRows(QStringLiteral("EXPLAIN ") + withValues(probe));
    if (rows.isEmpty())
        return QStringLiteral("no plan: ") + db.lastError;
    for (const DbRow &row : rows) {
        const QString table = row.value(QStringLiteral("table")).toString();
        const QString type = row.value(QStringLiteral("type")).toString();
        const QString key = row.value(QStringLiteral("key")).toString();
        const int estimate = row.value(QStringLiteral("rows")).toInt();
        const QString extra = row.value(QStringLiteral("Extra")).toString();
        const QString shown = QStringLiteral("%1 %2 %3 rows %4 (%5)").arg(table, type, key).arg(estimate).arg(extra);
        if (table.isEmpty() || table.startsWith(QLatin1Char('<')) || probe.wholeTables.contains(table))
            continue; // a derived table, no table at all or one of a few rows
        static const QRegularExpression coveringNote(QStringLiteral("Using index(?! condition)"));
        const bool covering = coveringNote.match(extra).hasMatch();
        if (probe.indexOnly && !covering)
            return QStringLiteral("reads the table's rows: ") + shown;
        if ((type == QLatin1String("ALL") && !probe.mostOfTable)
            || (type == QLatin1String("index") && !(probe.everyEntry && covering)))
            return QStringLiteral("full scan: ") + shown;
        for (const QString &part : key.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (part != QLatin1String("PRIMARY") && !probe.indexes.contains(part))
                return QStringLiteral("reads through %1: %2").arg(part, shown);
        }
        if (probe.mostRows > 0 && estimate > probe.mostRows)
            return QStringLiteral("reads more rows than asked for: ") + shown;
    }
    return QString();
}

// The triggers: on SQLite by a statement that fires each of them, on MySQL
// by the reads of their bodies.
QList<Probe> triggerProbes(Dbfunc &db)
{
    const int copy = copyOfMaster(db);
    QList<Probe> probes;
    if (!db.isMySql) {
        for (const QString &fire : {
                 QStringLiteral("UPDATE items SET price = price + 1 WHERE id = %1").arg(kMaster),
                 QStringLiteral("UPDATE items SET price = price + 1 WHERE id = %1").arg(copy),
                 QStringLiteral("UPDATE ip_items_platforms SET ip_catid = 'x' WHERE ip_parentid = %1").arg(copy),
                 QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_account, ip_active) "
                                "VALUES (%1, 2, 1)").arg(copy),
                 QStringLiteral("DELETE FROM items WHERE id = %1").arg(copy) })
            probes << Probe{ fire, {}, kByParent, kFew };
        return probes;
    }
    for (const QString &trigger : DbSchema::triggerNames(true)) {
        const int id = trigger == QLatin1String("items_bf_update_3") ? kMaster : copy;
        for (const QString &read : mySqlTriggerReads(db, trigger, id))
            probes << Probe{ read, {}, kByParent, kFew };
    }
    // The bulk writes' recount of what the update trigger set aside: of one
    // master and a copy, and of a batch of masters (as many rows as their
    // copies, through the same indexes).
    probes << Probe{ DeferredItemCounts::recountStatement({ kMaster, copy }), {}, kByParent, kFew };
    QList<qlonglong> masters;
    for (const DbRow &row : db.selectRows(QStringLiteral("SELECT id FROM items WHERE folder > 0 ORDER BY id LIMIT %1")
                                              .arg(AdWrites::kBatch)))
        masters << row.value(QStringLiteral("id")).toLongLong();
    probes << Probe{ DeferredItemCounts::recountStatement(masters), {}, kByParent, 0 };
    return probes;
}

using ProbeMaker = std::function<QList<Probe>(Dbfunc &db)>;

} // namespace

Q_DECLARE_METATYPE(ProbeMaker)

class TestPlans : public QObject
{
    Q_OBJECT

private slots:
    // Every SQLite connection of the program keeps the whole data file in
    // its cache and memory map: the one of the start and those of the
    // workers' threads.
    void sqliteConnectionsHoldTheFile()
    {
        Fixture &f = fixture(QStringLiteral("sqlite"));
        QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
        const qint64 size = QFileInfo(f.db->database.databaseName()).size();
        QVERIFY(size > 10 * 1024 * 1024);
        QVERIFY(SqliteSession::cacheKib(size) * 1024 > size);
        QCOMPARE(SqliteSession::cacheKib(qint64(1) << 40) * 1024, qint64(128) * 1024 * 1024);
        QVERIFY(SqliteSession::mapBytes(size) > size);
        QCOMPARE(SqliteSession::mapBytes(qint64(1) << 40), qint64(512) * 1024 * 1024);
        // The start's connection opens the file as it stands.
        f.db.reset();
        Dbfunc::removeAllConnections();
        f.db = f.env->openMain();
        auto worker = f.env->open(QStringLiteral("plans_worker"));
        for (Dbfunc *db : { f.db.get(), worker.get() }) {
            QCOMPARE(db->selectValue(QStringLiteral("PRAGMA cache_size")).toLongLong(), -SqliteSession::cacheKib(size));
            QVERIFY(db->selectValue(QStringLiteral("PRAGMA mmap_size")).toLongLong() > size);
        }
    }

    void plans_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<ProbeMaker>("make");
        const std::pair<const char *, ProbeMaker> cases[] = {
            { "triggers", triggerProbes },
            // The ad list of "Aktiv" and of a user folder in the default
            // order (newest start first), and the search over a folder.
            { "ad list", [](Dbfunc &db) {
                  const ItemListQuery active = adList(db, -9, -9);
                  const ItemListQuery folder = adList(db, SellerShape::firstUserFolder + 3, 0);
                  const ItemListQuery search = adList(db, SellerShape::firstUserFolder + 3, 0, QStringLiteral("Fahrrad 1234"));
                  return QList<Probe>{ { active.sql, active.values, kByFolder, 0, true },
                                       { folder.sql, folder.values, kByFolder, 0 },
                                       { search.sql, search.values, kByFolder, 0 } };
              } },
            // The sync's look-ups of an ad by its marketplace id.
            { "sync look-ups", [](Dbfunc &db) {
                  const QStringList byId = { QStringLiteral("items_ebayidx"), QStringLiteral("items_idindex"),
                                             QStringLiteral("items_marktidx") };
                  const QString ebay = SellerShape::copyId(0);
                  const QString markt = SellerShape::copyId(3);
                  // The refreshes' look-ups of one ad as EbayKlAdRefresh and
                  // MarktDeAdRefresh write them, and the vanished ads' look-up
                  // as SyncSql::itemIdsOf builds it (EbayKlAdRefresh::markVanished).
                  QList<Probe> probes{
                      { QStringLiteral("SELECT * FROM items WHERE itemid=? AND account=1"), { ebay }, byId, kFew },
                      { QStringLiteral("SELECT * FROM items WHERE account_marktde=1 AND marktdeid=?"), { markt }, byId, kFew },
                  };
                  SyncSql sql(&db);
                  sql.itemIdsOf(QStringLiteral("itemid"), { ebay, SellerShape::copyId(6) }, QStringLiteral("account=1"));
                  probes << Probe{ sql.lastStatement(), { ebay, SellerShape::copyId(6) }, byId, kFew };
                  return probes;
              } },
            // The platform rows' look-up by their marketplace id
            // (PlatformRowRefresh).
            { "platform row look-up", [](Dbfunc &) {
                  return QList<Probe>{
                      { QStringLiteral("SELECT * FROM items LEFT JOIN ip_items_platforms ON items.id=ip_items_platforms.ip_parentid "
                                       "WHERE ip_itemid=? AND (folder=-9 OR folder=-7 OR folder=-2 OR folder=-8) AND ip_account=2 "
                                       "AND ip_platformtype='shpock'"),
                        { QStringLiteral("p") + SellerShape::copyId(10) },
                        { QStringLiteral("ip_items_platforms_itemidx") }, kFew },
                  };
              } },
            // The publishing worker's pick from its outbox, as
            // ListerRound::pickOutbox writes it.
            { "outbox pick", [](Dbfunc &) {
                  return QList<Probe>{
                      { QStringLiteral("SELECT * FROM items WHERE folder = -2 AND is_edit = 0 AND pcname = '' "
                                       "ORDER BY marker ASC, account DESC, itemid DESC LIMIT 2"),
                        {}, kByFolder, kFew },
                  };
              } },
            // The message count's look-up of an own ad by any of its ids.
            { "message count", [](Dbfunc &) {
                  QList<Probe> probes;
                  const QStringList byIds = { QStringLiteral("items_ebayidx"), QStringLiteral("items_idindex"),
                                              QStringLiteral("items_marktidx"), QStringLiteral("items_kalaydoidx"),
                                              QStringLiteral("items_quokaidx") };
                  for (int copy : { 0, 3, 4, 5 }) {
                      const QString id = SellerShape::copyId(copy);
                      probes << Probe{ ConversationRound::ownAdsStatement(), { id, id, id, id }, byIds, kFew };
                  }
                  return probes;
              } },
            // The folder tree's counts at start, as FolderTreeBuilder
            // writes them.
            { "folder counts", [](Dbfunc &) {
                  QList<Probe> probes;
                  for (const FolderTreeBuilder::AdCount count : FolderTreeBuilder::adCounts()) {
                      Probe probe{ FolderTreeBuilder::adCountStatement(count), {}, kCounts };
                      probe.indexOnly = true;
                      probe.everyEntry = count == FolderTreeBuilder::AdCount::PerFolder;
                      probe.wholeTables = QStringList{ QStringLiteral("searchquery") };
                      probes << probe;
                  }
                  return probes;
              } },
            // A batch of the door's, as many ads as one statement takes:
            // their platform rows written and removed, their recount after
            // a bulk write, each through the index by the ad.
            { "door batches", [](Dbfunc &db) {
                  QList<qlonglong> copies;
                  for (const DbRow &row : db.selectRows(QStringLiteral("SELECT id FROM items WHERE folder = -9 ORDER BY id LIMIT %1")
                                                            .arg(AdWrites::kBatch)))
                      copies << row.value(QStringLiteral("id")).toLongLong();
                  const QString ids = FolderSql::idList(copies);
                  const int rows = 4 * AdWrites::kBatch; // an ad's rows of a few marketplaces
                  QList<Probe> probes{
                      { QStringLiteral("UPDATE ip_items_platforms SET ip_do_update = 1 WHERE ip_parentid IN (%1)").arg(ids), {},
                        kByParent, rows },
                      { QStringLiteral("DELETE FROM ip_items_platforms WHERE ip_parentid IN (%1)").arg(ids), {}, kByParent, rows },
                  };
                  if (db.isMySql)
                      probes << Probe{ DeferredItemCounts::recountStatement(copies), {}, kByParent, rows };
                  return probes;
              } },
            // The same once the engine has statistics of the tables (the
            // program never asks SQLite for them, a seller might): the
            // triggers' plans do not depend on them. Last, as it changes the
            // plans of what follows.
            { "triggers with statistics", [](Dbfunc &db) {
                  db.execSql(db.isMySql ? QStringLiteral("ANALYZE TABLE items, ip_items_platforms")
                                        : QStringLiteral("ANALYZE"));
                  return triggerProbes(db);
              } },
        };
        for (const char *engine : { "sqlite", "mysql" }) {
            for (const auto &c : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(engine), QLatin1String(c.first))))
                    << QString::fromLatin1(engine) << c.second;
        }
    }
    void plans()
    {
        QFETCH(QString, engine);
        QFETCH(ProbeMaker, make);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        Fixture &f = fixture(engine);
        QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
        Dbfunc &db = *f.db;
        QStringList triggersSeen;
        const QList<Probe> probes = make(db);
        QVERIFY(!probes.isEmpty());
        for (const Probe &probe : probes) {
            const QString fault = db.isMySql ? checkMySql(db, probe) : checkSqlite(db, probe, &triggersSeen);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\nin ") + withValues(probe)));
        }
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("sqlite-triggers"))) {
            triggersSeen.removeDuplicates();
            for (const QString &trigger : DbSchema::triggerNames(false))
                QVERIFY2(triggersSeen.contains(trigger), qPrintable(trigger + QStringLiteral(" not fired")));
        }
    }

    void cleanupTestCase()
    {
        current().reset();
        Dbfunc::removeAllConnections();
    }
};

QTEST_GUILESS_MAIN(TestPlans)
#include "tst_plans.moc"
