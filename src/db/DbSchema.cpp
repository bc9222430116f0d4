#include "DbSchema.h"

#include "DbSchemaTables.h"
#include "DbUpgrade.h"
#include "Dbfunc.h"

#include "common/AppFlags.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

struct IndexDef
{
    const char *name;
    const char *table;
    const char *columns; // as written inside the parentheses
    bool unique;
    bool sqliteOnly = false;   // an index on an expression MySQL cannot index
    const char *mysqlColumns = nullptr;   // MySQL's form, where it differs
};

// The indexes, grouped by the table after whose creation (and migrations)
// they are made. The first sixteen are those every database has had; the
// others serve the per-ad lookups and counts of the workers and lists.
// items(itemid, account) is items_ebayidx, and ip_items_platforms_idx
// starts with ip_parentid, so neither needs an index of its own.
const IndexDef kIndexes[] = {
    { "items_images_itemidx", "items_images", "itemid", false },
    { "platformdata_pidx", "platformdata", "parentid, platformtype", false },
    { "cat_tree_temp_idx", "cat_tree_temp", "catparentid, cattry", false },
    { "conversationsx_cidx", "conversationsx", "cid", false },
    { "conversationsx_adidx", "conversationsx", "adid", false },
    { "conversationsx_cidlongidx", "conversationsx", "cidlong", false },
    { "folders_idx", "folders", "folderparentid, modul ASC", false },
    { "folders_externalidx", "folders", "externalid", false },
    { "options_nameidx", "options", "optionname", false },
    { "itemstofolders_idx", "itemstofolders", "item_id, folder_id", false },
    { "ziplist_idx", "ziplist", "zipcode", false },
    { "items_idindex", "items", "itemid ASC", false },
    { "items_kalaydoidx", "items", "kalaydoid, account_kalaydo ASC", false },
    { "items_marktidx", "items", "marktdeid, account_marktde ASC", false },
    { "items_quokaidx", "items", "quokaid, account_quoka ASC", false },
    { "items_ebayidx", "items", "itemid, account ASC", false },
    { "items_idindex2", "items", "account, folder ASC", false },
    { "items_idindex3", "items", "folderold, starttime ASC", false },
    { "items_idindex4", "items", "folder, id ASC", false },
    // The ad list's default order (newest start first) within a folder: the
    // first rows come from the index, without sorting the folder first.
    { "items_startidx", "items", "folder, datetime(starttime) DESC", false, true },
    { "items_idindex5", "items", "externalid, folder ASC", false },
    { "items_folderactiveidx", "items", "folder, folderactive", false },
    // The unseen results per folder (the folder tree's counts) from the
    // few unseen rows alone, without reading every ad.
    { "items_unreadidx", "items", "messageunread, folder", false },
    { "items_parentadidx", "items", "parentad", false },
    // The copies' recount (the count triggers, DeferredItemCounts) takes a
    // template's copies in "Aktiv" and "Pausiert" and their start times from
    // the index alone, without reading each copy's row.
    { "items_copiesidx", "items", "parentad, folder, starttime", false },
    { "items_skuidx", "items", "sku", false },
    { "ip_items_platforms_idx", "ip_items_platforms", "ip_parentid, ip_platformtype ASC", true },
    { "ip_items_platforms_itemidx", "ip_items_platforms", "ip_itemid, ip_account", false },
    { "external_push_idx", "external_push", "account, platformid ASC", true },
    { "conversationsx_notes_parentidx", "conversationsx_notes", "parentid", false },
    { "items_saleconvidx", "items", "sale_convid", false },
    { "itemshistory_platformidx", "itemshistory", "platform, infotype", false },
    // The duplicate guard of a first publication: ads of one title key
    // (TitleKey) and price; the ads not keyed yet (NULL) as well.
    { "items_titlekeyidx", "items", "titlekey, price", false },
};

// The tables in the order of the pass.
const char *const kTableOrder[] = {
    "items_images", "accounts", "platformdata", "blacklist_conversation", "chat_friends", "cat_tree_temp",
    "extapis", "combohistory", "conversationsx", "conversationsx_text", "folders",
    "whatwedo", "itemshistory", "items_stats", "items_trash", "message_trash", "clients", "clients_info",
    "items_work", "textshortcuts", "languages", "messagetemplates", "clienttoserver", "options", "marker",
    "plugins_agent", "searchquery", "ziplist", "chat_private", "itemstofolders",
    "items",
    "ip_items_platforms", "external_push", "conversationsx_notes",
};

// Copies that ip_items_platforms marks for an update when one of its
// category columns changes, NULL included (platformColumnsMarkingTheAd()).
const char kSqliteAfu[] =
    "CREATE TRIGGER ip_items_platforms_afu AFTER UPDATE ON ip_items_platforms FOR EACH ROW "
    "WHEN old.ip_active IS NOT new.ip_active OR old.ip_catid IS NOT new.ip_catid "
    "OR old.ip_catattr IS NOT new.ip_catattr "
    "BEGIN UPDATE items SET do_update = 1 WHERE id = new.ip_parentid; END";
const char kMySqlAfu[] =
    "CREATE TRIGGER ip_items_platforms_afu AFTER UPDATE ON ip_items_platforms FOR EACH ROW BEGIN "
    "IF NOT (old.ip_active <=> new.ip_active) OR NOT (old.ip_catid <=> new.ip_catid) "
    "OR NOT (old.ip_catattr <=> new.ip_catattr) THEN "
    "UPDATE items SET do_update = 1 WHERE id = new.ip_parentid; END IF; END";

const char kSqliteItemsRemove[] =
    "CREATE TRIGGER items_remove AFTER DELETE ON items FOR EACH ROW "
    "BEGIN DELETE FROM ip_items_platforms WHERE ip_parentid = old.id; END";
const char kMySqlItemsRemove[] =
    "CREATE TRIGGER items_remove AFTER DELETE ON items FOR EACH ROW "
    "DELETE FROM ip_items_platforms WHERE ip_parentid = old.id";

// The copies are read by parentad: "+c.folder" keeps the folder out of the
// planner's choice of index, which would otherwise walk every published ad
// (the folder index) for each template written. The counts are written only
// when they differ from the row's (most writes of a template leave them).
const char kSqliteAfUpdate1[] =
    "CREATE TRIGGER items_af_update_1 AFTER UPDATE ON items FOR EACH ROW "
    "WHEN (new.folder > 0 OR new.folder = -10) AND ("
    "new.hasonline IS NOT (SELECT COUNT(*) FROM items c WHERE c.parentad = new.id AND (+c.folder = -9 OR +c.folder = -7)) "
    "OR new.hasonlinesince IS NOT (SELECT MIN(datetime(c.starttime)) FROM items c WHERE c.parentad = new.id "
    "AND (+c.folder = -9 OR +c.folder = -7))) BEGIN "
    "UPDATE items SET "
    "hasonlinesince = (SELECT MIN(datetime(c.starttime)) FROM items c WHERE c.parentad = new.id "
    "AND (+c.folder = -9 OR +c.folder = -7)), "
    "hasonline = (SELECT COUNT(*) FROM items c WHERE c.parentad = new.id AND (+c.folder = -9 OR +c.folder = -7)) "
    "WHERE id = new.id; END";
// A copy's totals are written only when they differ from the row's: most
// writes of a copy (a state, an id, a folder) leave them as they are, and a
// second write of every row would be half the cost of a bulk write.
const char kSqliteAfUpdate2[] =
    "CREATE TRIGGER items_af_update_2 AFTER UPDATE ON items FOR EACH ROW "
    "WHEN (new.folder = -9 OR new.folder = -8 OR new.folder = -7 OR new.folder = -2) AND ("
    "new.totalwatchcount IS NOT IFNULL((SELECT SUM(ip_watchcount) FROM ip_items_platforms WHERE ip_parentid = new.id), 0) "
    "+ new.watchcount + new.quokawatchcount OR "
    "new.totalviewcount IS NOT IFNULL((SELECT SUM(ip_viewcount) FROM ip_items_platforms WHERE ip_parentid = new.id), 0) "
    "+ new.viewcount + new.marktdeviewcount + new.quokaviewcount + new.kalaydoviewcount) BEGIN "
    "UPDATE items SET "
    "totalwatchcount = IFNULL((SELECT SUM(ip_watchcount) FROM ip_items_platforms WHERE ip_parentid = new.id), 0) "
    "+ watchcount + quokawatchcount, "
    "totalviewcount = IFNULL((SELECT SUM(ip_viewcount) FROM ip_items_platforms WHERE ip_parentid = new.id), 0) "
    "+ viewcount + marktdeviewcount + quokaviewcount + kalaydoviewcount "
    "WHERE id = new.id; END";
// A bulk write of the door sets the recount aside for its statements: while
// the session's @kv_counts_later is set the trigger leaves the row's counts
// alone, and the door recounts the rows its statements may have written in
// one statement before it returns (DeferredItemCounts, which computes the
// same values).
const char kMySqlBfUpdate3[] =
    "CREATE TRIGGER items_bf_update_3 BEFORE UPDATE ON items FOR EACH ROW BEGIN "
    "DECLARE copies INT DEFAULT 0; DECLARE since DATE DEFAULT NULL; "
    "DECLARE watchsum INT DEFAULT 0; DECLARE viewsum INT DEFAULT 0; "
    "IF @kv_counts_later IS NULL THEN "
    "IF new.folder > 0 OR new.folder = -10 THEN "
    "SELECT COUNT(*), MIN(STR_TO_DATE(LEFT(starttime, 10), '%Y-%m-%d')) INTO copies, since FROM items "
    "WHERE parentad = new.id AND (folder = -9 OR folder = -7); "
    "SET new.hasonline = copies; SET new.hasonlinesince = since; END IF; "
    "SELECT IFNULL(SUM(ip_watchcount), 0), IFNULL(SUM(ip_viewcount), 0) INTO watchsum, viewsum "
    "FROM ip_items_platforms WHERE ip_parentid = new.id; "
    "SET new.totalwatchcount = watchsum + new.watchcount + new.quokawatchcount; "
    "SET new.totalviewcount = viewsum + new.viewcount + new.marktdeviewcount + new.quokaviewcount "
    "+ new.kalaydoviewcount; END IF; END";

const char kSqliteAfix[] =
    "CREATE TRIGGER ip_items_platforms_afix AFTER INSERT ON ip_items_platforms FOR EACH ROW "
    "WHEN new.ip_active = 1 AND new.ip_account > 0 "
    "BEGIN UPDATE items SET do_update = 1 WHERE id = new.ip_parentid; END";
const char kMySqlAfi[] =
    "CREATE TRIGGER ip_items_platforms_afi AFTER INSERT ON ip_items_platforms FOR EACH ROW BEGIN "
    "IF new.ip_active = 1 AND new.ip_account > 0 THEN "
    "UPDATE items SET do_update = 1 WHERE id = new.ip_parentid; END IF; END";

// One run of the pass on one connection.
class SchemaPass
{
public:
    explicit SchemaPass(Dbfunc &db) : m_db(db), m_mysql(db.isMySql) {}

    void run()
    {
        readExisting();
        for (const char *table : kTableOrder) {
            const QString name = QLatin1String(table);
            createTable(name);
            DbUpgrade::addMissingColumns(m_db, name);
            if (name == QLatin1String("clienttoserver"))
                emptyRelayOnSyncWorkstation();
            createIndexesOf(name);
        }
        createTriggers();
    }

private:
    void readExisting()
    {
        m_db.existingIndexes.clear();
        m_db.existingTriggers.clear();
        m_storedTriggers.clear();
        if (m_mysql) {
            for (const DbRow &row : m_db.selectRows(QStringLiteral(
                     "SELECT DISTINCT INDEX_NAME FROM INFORMATION_SCHEMA.STATISTICS "
                     "WHERE INDEX_SCHEMA = DATABASE()")))
                m_db.existingIndexes << row.value(QStringLiteral("INDEX_NAME")).toString();
            for (const DbRow &row : m_db.selectRows(QStringLiteral("SHOW TRIGGERS")))
                m_db.existingTriggers << row.value(QStringLiteral("Trigger")).toString();
            // The bodies as stored (a trigger the user may not read has
            // none here and is kept as it is).
            for (const DbRow &row : m_db.selectRows(QStringLiteral(
                     "SELECT TRIGGER_NAME, ACTION_STATEMENT FROM INFORMATION_SCHEMA.TRIGGERS "
                     "WHERE TRIGGER_SCHEMA = DATABASE()")))
                m_storedTriggers.insert(row.value(QStringLiteral("TRIGGER_NAME")).toString(),
                                        row.value(QStringLiteral("ACTION_STATEMENT")).toString());
        } else {
            for (const DbRow &row : m_db.selectRows(QStringLiteral(
                     "select name AS Trigger, sql from sqlite_master where type = 'trigger'"))) {
                const QString name = row.value(QStringLiteral("Trigger")).toString();
                m_db.existingTriggers << name;
                m_storedTriggers.insert(name, row.value(QStringLiteral("sql")).toString());
            }
        }
    }

    bool exec(const QString &statement, QString *errorCode = nullptr)
    {
        QSqlQuery query(m_db.database);
        if (query.exec(statement))
            return true;
        qDebug() << "Schema statement failed:" << query.lastError().text() << "from query:" << statement;
        if (errorCode)
            *errorCode = query.lastError().nativeErrorCode();
        return false;
    }

    void createTable(const QString &name)
    {
        exec(DbSchema::createTableStatement(name, m_mysql));
    }

    void emptyRelayOnSyncWorkstation()
    {
        if (m_mysql && AppFlags::syncStation() == AppFlags::SyncStation::Synchronising)
            m_db.execSql(QStringLiteral("DELETE FROM clienttoserver"));
    }

    void createIndexesOf(const QString &table)
    {
        for (const IndexDef &index : kIndexes) {
            if (table != QLatin1String(index.table))
                continue;
            const QString name = QLatin1String(index.name);
            if (m_mysql && index.sqliteOnly)
                continue;
            if (m_mysql && m_db.existingIndexes.contains(name))
                continue;
            QString statement = QStringLiteral("CREATE %1INDEX %2%3 ON %4 (%5)")
                .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
                     m_mysql ? QString() : QStringLiteral("IF NOT EXISTS "), name, table,
                     QLatin1String(m_mysql && index.mysqlColumns ? index.mysqlColumns : index.columns));
            if (exec(statement) && m_mysql)
                m_db.existingIndexes << name;
        }
    }

    bool hasTrigger(const QString &name) const
    {
        return m_db.existingTriggers.contains(name);
    }

    void dropTrigger(const QString &name, bool logFailure = false)
    {
        if (!hasTrigger(name))
            return;
        QSqlQuery query(m_db.database);
        if (!query.exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + name) && logFailure)
            qDebug() << "Schema statement failed:" << query.lastError().text() << "dropping trigger" << name;
        m_db.existingTriggers.removeAll(name);
    }

    void createTrigger(const QString &name, const char *statement)
    {
        if (!m_mysql && hasTrigger(name) && !sameStatement(m_storedTriggers.value(name), statement)) {
            replaceSqliteTrigger(name, statement);
            return;
        }
        if (m_mysql && hasTrigger(name) && m_storedTriggers.contains(name)
            && !sameBody(m_storedTriggers.value(name), statement)) {
            replaceMySqlTrigger(name, statement);
            return;
        }
        if (hasTrigger(name))
            return;
        QString code;
        if (exec(QLatin1String(statement), &code)) {
            m_db.existingTriggers << name;
            return;
        }
        // 1142: TRIGGER command denied; 1419 and 1227: the definer lacks
        // SUPER while binary logging is on.
        if (m_mysql && !m_reportedMissingRight
            && (code == QLatin1String("1142") || code == QLatin1String("1419") || code == QLatin1String("1227"))) {
            m_reportedMissingRight = true;
            const QString notice = QCoreApplication::translate(
                "Dbfunc",
                "Die Datenbank-Trigger konnten nicht angelegt werden, weil dem MySQL-Benutzer das Recht "
                "TRIGGER fehlt. Zähler, Aktualisierungsmarken und veröffentlichte Kopien der Anzeigen werden "
                "dann nicht automatisch nachgeführt. Bitte gib dem Benutzer das Recht TRIGGER für diese "
                "Datenbank und starte das Programm neu.");
            qWarning() << "MySQL user lacks the TRIGGER right, triggers missing";
            if (!m_db.notices.contains(notice))
                m_db.notices << notice;
        }
    }

    static bool sameStatement(const QString &stored, const char *wanted)
    {
        return stored.simplified() == QString::fromLatin1(wanted).simplified();
    }

    // MySQL keeps a trigger's body (what follows FOR EACH ROW) as it was
    // written.
    static QString bodyOf(const QString &statement)
    {
        const QString mark = QStringLiteral("FOR EACH ROW ");
        const int at = statement.indexOf(mark);
        return at < 0 ? QString() : statement.mid(at + mark.size());
    }
    static QString headOf(const QString &statement)
    {
        return statement.left(statement.size() - bodyOf(statement).size());
    }
    static bool sameBody(const QString &stored, const char *wanted)
    {
        return stored.simplified() == bodyOf(QString::fromLatin1(wanted)).simplified();
    }

    // A stored MySQL trigger of an older version (another body) is made
    // again in its current form: MariaDB replaces it in one statement;
    // MySQL, which cannot, drops it and makes the old one again when the
    // new one is refused. A user without the TRIGGER right keeps the old.
    void replaceMySqlTrigger(const QString &name, const char *statement)
    {
        const QString wanted = QString::fromLatin1(statement);
        const QString stored = m_storedTriggers.value(name);
        const bool mariaDb = m_db.selectValue(QStringLiteral("SELECT VERSION()")).contains(QLatin1String("MariaDB"));
        bool made = false;
        const QString create = QStringLiteral("CREATE TRIGGER ");
        if (mariaDb && wanted.startsWith(create)) {
            made = exec(QStringLiteral("CREATE OR REPLACE TRIGGER ") + wanted.mid(create.size()));
        } else if (exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + name)) {
            made = exec(wanted);
            if (!made && !exec(headOf(wanted) + stored)) {
                m_db.existingTriggers.removeAll(name);
                qWarning() << "Trigger" << name << "could not be made again";
            }
        }
        if (made)
            m_storedTriggers.insert(name, bodyOf(wanted));
        else
            qWarning() << "Trigger" << name << "of an older version kept";
    }

    // SQLite keeps a trigger's statement as it was made: one of an older
    // version (another body, another plan) is made again in its current
    // form. Both steps or neither: a refused CREATE keeps the old trigger.
    void replaceSqliteTrigger(const QString &name, const char *statement)
    {
        if (!exec(QStringLiteral("SAVEPOINT kv_trigger")))
            return;
        if (exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + name) && exec(QLatin1String(statement))) {
            exec(QStringLiteral("RELEASE kv_trigger"));
            m_storedTriggers.insert(name, QLatin1String(statement));
            return;
        }
        exec(QStringLiteral("ROLLBACK TO kv_trigger"));
        exec(QStringLiteral("RELEASE kv_trigger"));
    }

    void createTriggers()
    {
        createTrigger(QStringLiteral("items_remove"), m_mysql ? kMySqlItemsRemove : kSqliteItemsRemove);
        createTrigger(QStringLiteral("ip_items_platforms_afu"), m_mysql ? kMySqlAfu : kSqliteAfu);
        if (m_mysql) {
            dropTrigger(QStringLiteral("items_bf_update"));
            dropTrigger(QStringLiteral("items_bf_update_2"));
            createTrigger(QStringLiteral("items_bf_update_3"), kMySqlBfUpdate3);
            createTrigger(QStringLiteral("ip_items_platforms_afi"), kMySqlAfi);
        } else {
            dropTrigger(QStringLiteral("items_af_update"));
            createTrigger(QStringLiteral("items_af_update_1"), kSqliteAfUpdate1);
            createTrigger(QStringLiteral("items_af_update_2"), kSqliteAfUpdate2);
            dropTrigger(QStringLiteral("ip_items_platforms_afi"), true);
            createTrigger(QStringLiteral("ip_items_platforms_afix"), kSqliteAfix);
        }
    }

    Dbfunc &m_db;
    const bool m_mysql;
    bool m_reportedMissingRight = false;
    QHash<QString, QString> m_storedTriggers; // name -> as stored: SQLite's statement, MySQL's body
};

} // namespace

bool DbSchema::create(Dbfunc &db)
{
    if (!db.isOpen()) {
        qWarning() << "Schema pass skipped, the database is not open:" << db.lastError;
        return false;
    }
    // On SQLite one transaction spares a disk sync per statement; a failed
    // statement inside it fails alone, the others still commit.
    const bool transaction = !db.isMySql && db.beginTransaction();
    SchemaPass(db).run();
    if (transaction && !db.commitTransaction()) {
        qWarning() << "Schema pass could not be committed:" << db.lastError;
        return false;
    }
    return true;
}

QString DbSchema::createTableStatement(const QString &table, bool mysql)
{
    QString columns = DbSchemaTables::itemTableColumns(table);
    if (columns.isEmpty())
        columns = DbSchemaTables::accountTableColumns(table);
    if (columns.isEmpty())
        return QString();
    QString statement = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, columns);
    if (mysql) {
        statement.replace(QLatin1String("AUTOINCREMENT"), QLatin1String("AUTO_INCREMENT"));
        // InnoDB whatever the server's default engine: a restore or transfer
        // rolls back only on a transactional table.
        statement += QLatin1String(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");
    }
    return statement;
}

QStringList DbSchema::tableNames()
{
    QStringList names;
    for (const char *table : kTableOrder)
        names << QLatin1String(table);
    return names;
}

QStringList DbSchema::indexNames(bool mysql)
{
    QStringList names;
    for (const IndexDef &index : kIndexes) {
        if (!mysql || !index.sqliteOnly)
            names << QLatin1String(index.name);
    }
    return names;
}

namespace {

struct TriggerDef
{
    const char *name;
    const char *sqlite; // null: not on SQLite
    const char *mysql;  // null: not on MySQL
};

const TriggerDef kTriggers[] = {
    { "items_remove", kSqliteItemsRemove, kMySqlItemsRemove },
    { "ip_items_platforms_afu", kSqliteAfu, kMySqlAfu },
    { "items_bf_update_3", nullptr, kMySqlBfUpdate3 },
    { "ip_items_platforms_afi", nullptr, kMySqlAfi },
    { "items_af_update_1", kSqliteAfUpdate1, nullptr },
    { "items_af_update_2", kSqliteAfUpdate2, nullptr },
    { "ip_items_platforms_afix", kSqliteAfix, nullptr },
};

} // namespace

QStringList DbSchema::triggerNames(bool mysql)
{
    QStringList names;
    for (const TriggerDef &trigger : kTriggers) {
        if (mysql ? trigger.mysql : trigger.sqlite)
            names << QLatin1String(trigger.name);
    }
    return names;
}

QStringList DbSchema::platformColumnsMarkingTheAd()
{
    return { QStringLiteral("ip_active"), QStringLiteral("ip_catid"), QStringLiteral("ip_catattr") };
}

QString DbSchema::triggerStatement(const QString &name, bool mysql)
{
    for (const TriggerDef &trigger : kTriggers) {
        if (name == QLatin1String(trigger.name))
            return QLatin1String(mysql ? trigger.mysql : trigger.sqlite);
    }
    return QString();
}
