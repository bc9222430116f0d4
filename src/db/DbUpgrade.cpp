#include "DbUpgrade.h"

#include "AccountDatabase.h"
#include "AdHold.h"
#include "DbMigrations.h"
#include "DbSchema.h"
#include "Dbfunc.h"
#include "FolderSql.h"
#include "SearchAgentIds.h"
#include "ShopInterface.h"
#include "StockEnd.h"
#include "TitleKey.h"
#include "UpgradeStepScope.h"
#include "common/Clock.h"
#include "common/CredentialCipher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// Web hosts of eBay Kleinanzeigen in stored search addresses.
const QString kFormerWebHost = QStringLiteral("ebay-kleinanzeigen.de");
const QString kCurrentWebHost = QStringLiteral("kleinanzeigen.de");

void addNotice(Dbfunc &db, const QString &notice)
{
    if (!db.notices.contains(notice))
        db.notices << notice;
}

// --- Statements that follow a column just added ---------------------------

void afterColumnAdded(Dbfunc &db, const QString &table, const QString &column)
{
    if (table == QLatin1String("accounts") && column == QLatin1String("iscompany")) {
        if (db.countRows(QStringLiteral("SELECT id FROM accounts WHERE platform LIKE 'quoka'")) > 0)
            addNotice(db, QCoreApplication::translate("Dbfunc",
                              "Wenn Du Gewerblich bist, ändere in den Einstellungen bei Quoka Konten die "
                                     "Nutzungsart auf Gewerblich!"));
    } else if (table == QLatin1String("accounts") && column == QLatin1String("currency")) {
        db.execSql(QStringLiteral("UPDATE accounts SET currency = 'eur'"));
    } else if (table == QLatin1String("extapis") && column == QLatin1String("extapis_active")) {
        db.execSql(QStringLiteral("UPDATE extapis SET extapis_active=1"));
    } else if (table == QLatin1String("marker") && column == QLatin1String("markermodul")) {
        db.execSql(QStringLiteral("UPDATE marker SET markermodul = 0"));
    } else if (table == QLatin1String("items") && column == QLatin1String("readin")) {
        const QVariantMap record{ { QStringLiteral("readin"),
                                    Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) } };
        if (db.updateRecord(record, QStringLiteral("items"), QStringLiteral("folderold = -5")))
            qInfo() << "Suchagent aktualisiert";
    }
}

// --- Data fixes of every start ----------------------------------------------

void fixAccounts(Dbfunc &db)
{
    db.execSql(QStringLiteral("UPDATE accounts SET hasshop=50 WHERE hasshop=0"));
    db.execSql(QStringLiteral("UPDATE accounts SET accountname=username WHERE accountname IS NULL OR accountname=''"));
    db.execSql(QStringLiteral("UPDATE accounts SET platform='eBay Kleinanzeigen' WHERE platform IS NULL OR platform=''"));
    db.execSql(QStringLiteral("UPDATE accounts SET platform='markt.de' WHERE platform='Markt.de'"));
}

void fixSearchAgents(Dbfunc &db)
{
    db.execSql(QStringLiteral("UPDATE searchquery SET lastexecute='2001-01-01 00:00:00' "
                              "WHERE lastexecute IS NULL OR lastexecute = ''"));
    db.execSql(QStringLiteral("UPDATE searchquery SET ownurl = REPLACE(ownurl, ?, ?) WHERE ownurl LIKE ? ESCAPE '!'"),
               { QStringLiteral("www.") + kFormerWebHost, QStringLiteral("www.") + kCurrentWebHost,
                 QStringLiteral("%") + FolderSql::likeEscaped(kFormerWebHost) + QStringLiteral("%") });
    db.execSql(QStringLiteral("UPDATE searchquery SET ownurl = REPLACE(ownurl, ?, ?) WHERE ownurl LIKE ? ESCAPE '!'"),
               { QStringLiteral("https://") + kCurrentWebHost, QStringLiteral("https://www.") + kCurrentWebHost,
                 QStringLiteral("%") + FolderSql::likeEscaped(kCurrentWebHost) + QStringLiteral("%") });
}

// Without a configured key for account credentials nothing may be
// enciphered: the result would be an empty text in place of the secret.
bool accountKeyConfigured()
{
    CredentialCipher cipher(CredentialCipher::Kind::Accounts);
    cipher.encryptText(QString());
    if (cipher.lastError() == CredentialCipher::ErrorNone)
        return true;
    qWarning() << "No cipher key for marketplace accounts, account credentials left as stored";
    return false;
}

// Enciphers the plain passwords. A value that already deciphers is left
// alone, and each UPDATE only applies while the row still holds the value
// read, so a second run (a restart, another workstation starting at the
// same moment) never enciphers twice.
bool encipherPasswords(Dbfunc &db)
{
    if (!accountKeyConfigured())
        return false;
    const DbRows rows = db.selectRows(QStringLiteral("SELECT id, password FROM accounts"));
    if (!db.lastError.isEmpty())
        return false;
    CredentialCipher cipher(CredentialCipher::Kind::Accounts);
    bool ok = true;
    for (const DbRow &row : rows) {
        const QString stored = row.value(QStringLiteral("password")).toString();
        if (stored.isEmpty() || AccountDatabase::isEnciphered(stored))
            continue;
        const QString enciphered = cipher.encryptText(stored);
        if (cipher.lastError() != CredentialCipher::ErrorNone || enciphered.isEmpty()) {
            ok = false;
            continue;
        }
        ok = db.execSql(QStringLiteral("UPDATE accounts SET password = ? WHERE id = ? AND password = ?"),
                        { enciphered, row.value(QStringLiteral("id")).toInt(), stored })
            && ok;
    }
    return ok;
}

// --- Versioned steps ----------------------------------------------------------

bool retireAccounts(Dbfunc &db, const QString &platform, const QString &categoryFile, bool withPlatformRows)
{
    const DbRows accounts = db.selectRows(
        QStringLiteral("SELECT id, accountname FROM accounts WHERE platform LIKE ?"), { platform });
    if (!db.lastError.isEmpty())
        return false;
    for (const DbRow &account : accounts) {
        const int id = account.value(QStringLiteral("id")).toInt();
        qInfo() << QStringLiteral("enferne %1 Konto").arg(platform) << account.value(QStringLiteral("accountname")).toString();
        // Conversations first, the account last: a stop in between leaves
        // the account to be found again at the next start.
        if (!db.execSql(QStringLiteral("UPDATE conversationsx SET archiv = 1, account = 0 WHERE account = ?"), { id }))
            return false;
        if (withPlatformRows
            && !db.execSql(QStringLiteral("DELETE FROM ip_items_platforms WHERE ip_account = ? AND ip_platformtype LIKE ?"),
                           { id, platform }))
            return false;
        if (!db.execSql(QStringLiteral("DELETE FROM accounts WHERE id = ?"), { id }))
            return false;
        const QString file = db.dataPath() + categoryFile;
        if (QFile::exists(file))
            QFile::remove(file);
    }
    if (withPlatformRows)
        return db.execSql(QStringLiteral("DELETE FROM ip_items_platforms WHERE ip_platformtype LIKE ?"), { platform });
    return true;
}

bool mySqlOnly(Dbfunc &db, const QStringList &statements)
{
    if (!db.isMySql)
        return true;
    for (const QString &statement : statements) {
        if (!db.execSql(statement))
            return false;
    }
    return true;
}

// An index made once under its name; one that is there is left alone.
bool addIndex(Dbfunc &db, const QString &name, const QString &table, const QString &columns)
{
    const int found = db.isMySql
        ? db.countRows(QStringLiteral("SELECT INDEX_NAME FROM INFORMATION_SCHEMA.STATISTICS WHERE "
                                      "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND INDEX_NAME = ?"),
                       { table, name })
        : db.countRows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = ?"), { name });
    if (!db.lastError.isEmpty())
        return false;
    if (found > 0)
        return true;
    return db.execSql(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(name, table, columns));
}

// The trash look-up of the search agents (by result number and folder).
bool addTrashIndex(Dbfunc &db)
{
    return addIndex(db, QStringLiteral("items_trash_itemidx"), QStringLiteral("items_trash"), QStringLiteral("itemid, folder"));
}

// The conversation list, newest first (date, then id): one index leads with
// the folder (a message folder, the counts), one with the archive flag and
// the date (the inbox, which is two folder numbers; the folder is read from
// the index). SQLite orders by datetime(receiveddate) and keeps that
// expression in the index; MySQL's STR_TO_DATE cannot be indexed, so there
// the stored text is.
bool addConversationListIndexes(Dbfunc &db)
{
    const QString date = db.isMySql ? QStringLiteral("receiveddate") : QStringLiteral("datetime(receiveddate)");
    const QString table = QStringLiteral("conversationsx");
    return addIndex(db, QStringLiteral("conversationsx_folderidx"), table, QStringLiteral("folder, archiv, ") + date + QStringLiteral(", id"))
        && addIndex(db, QStringLiteral("conversationsx_dateidx"), table, QStringLiteral("archiv, ") + date + QStringLiteral(", id, folder"));
}

// The stock action's look-up of an entry it already wrote for an ad (by
// the item id in platform and the kind); textinfo is text, which MySQL
// indexes only by a prefix, and the two lead far enough.
bool addHistoryIndex(Dbfunc &db)
{
    return addIndex(db, QStringLiteral("itemshistory_platformidx"), QStringLiteral("itemshistory"),
                    QStringLiteral("platform, infotype"));
}

// Holds of the outbox in their earlier form, is_edit 1 told apart by the
// text: a cut-off publication waiting for its check (the worker's German
// text, or its translation of then) becomes AdHold::kBeingChecked, a run
// claimed without an error AdHold::kPublishing; the journal's claims then
// find their ads held as the recovery expects.
bool storeOutboxHolds(Dbfunc &db)
{
    const char *const checking = "Veröffentlichung unterbrochen, wird geprüft";
    const QString german = QString::fromUtf8(checking);
    const QString shown = QCoreApplication::translate("EbayKl_Lister", checking);
    return FolderSql::execCounted(&db,
                                  QStringLiteral("UPDATE items SET is_edit = ? WHERE folder = -2 AND is_edit = 1 AND "
                                                 "lasterror IN (?, ?)"),
                                  { AdHold::kBeingChecked, german, shown })
        >= 0
        && FolderSql::execCounted(&db,
                                  QStringLiteral("UPDATE items SET is_edit = ? WHERE folder = -2 AND is_edit = 1 AND "
                                                 "(lasterror IS NULL OR lasterror = '')"),
                                  { AdHold::kPublishing })
        >= 0;
}

// The duplicate guard reads the title keys (TitleKey) by their index: the
// stored ads get theirs, and the index by the title alone goes.
bool keyStoredTitles(Dbfunc &db)
{
    const bool had = db.isMySql
        ? db.countRows(QStringLiteral("SHOW INDEX FROM items WHERE Key_name = 'items_twinidx'")) > 0
        : db.countRows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = 'items_twinidx'")) > 0;
    if (!db.lastError.isEmpty())
        return false;
    if (had && !db.execSql(db.isMySql ? QStringLiteral("DROP INDEX items_twinidx ON items")
                                      : QStringLiteral("DROP INDEX items_twinidx")))
        return false;
    return addIndex(db, QStringLiteral("items_titlekeyidx"), QStringLiteral("items"), QStringLiteral("titlekey, price"))
        && TitleKey::fillMissing(&db);
}

// Who ended a listing was read from the activity list, whose entries of
// earlier days go at every start: the stock's ends and relistings the list
// still names become the stored fact beside each platform's state
// (StockEnd); the entry's text names the account's platform.
bool storeStockEnds(Dbfunc &db)
{
    struct Source
    {
        const char *table, *row, *account, *id, *state, *endDate;
    };
    const Source sources[] = {
        { "items", "items.id", "items.account", "itemid", "state", "enddate" },
        { "items", "items.id", "items.account_marktde", "marktdeid", "marktdestate", "marktdeenddate" },
        { "items", "items.id", "items.account_quoka", "quokaid", "quokastate", "quokaenddate" },
        { "items", "items.id", "items.account_kalaydo", "kalaydoid", "kalaydostate", "kalaydoenddate" },
        { "ip_items_platforms", "ip_items_platforms.ip_parentid", "ip_items_platforms.ip_account", "ip_itemid",
          "ip_state", "ip_enddate" },
    };
    const QString text = db.isMySql ? QStringLiteral("CHAR") : QStringLiteral("TEXT");
    for (const Source &s : sources) {
        const QString column = StockEnd::columnBeside(QLatin1String(s.state));
        const QString entry = QStringLiteral(
            "EXISTS (SELECT 1 FROM itemshistory h, accounts a WHERE a.id = %1 AND h.platform = CAST(%2 AS %3) AND "
            "h.infotype = ? AND h.textinfo IN (REPLACE(?, ?, a.platform), REPLACE(?, ?, a.platform)) AND "
            "h.indate >= %4.%5)")
                                  .arg(QLatin1String(s.account), QLatin1String(s.row), text, QLatin1String(s.table),
                                       QLatin1String(s.endDate));
        const QString noId = QStringLiteral("(%1 IS NULL OR %1 = '')").arg(QLatin1String(s.id));
        const QString update = QStringLiteral("UPDATE %1 SET %2 = ? WHERE ").arg(QLatin1String(s.table), column);
        const auto values = [](const QVariantList &set, const char *kind, const char *source) {
            const QString german = QString::fromUtf8(source);
            const QString shown = QCoreApplication::translate(StockEnd::kTextContext, source);
            return set + QVariantList{ QLatin1String(kind), german, QStringLiteral("%1"), shown, QStringLiteral("%1") };
        };
        if (FolderSql::execCounted(&db, update + QStringLiteral("%1 = ? AND %2 AND ").arg(QLatin1String(s.state), noId) + entry,
                                   values({ StockEnd::byStock(), QStringLiteral("DELETED") }, "end", StockEnd::kEndedText))
                < 0
            || FolderSql::execCounted(&db,
                                      update + QStringLiteral("(%1 IS NULL OR %1 = '') AND %2 AND %3 <> '' AND ")
                                                   .arg(QLatin1String(s.state), noId, QLatin1String(s.endDate))
                                          + entry,
                                      values({ StockEnd::relisting() }, "resume", StockEnd::kRelistedText))
                < 0)
            return false;
    }
    return true;
}

struct Step
{
    int number;
    bool (*run)(Dbfunc &db);
};

const Step kSteps[] = {
    { 2, [](Dbfunc &db) {
          return db.execSql(QStringLiteral(
              "UPDATE items SET messagecount = (SELECT COUNT(*) FROM conversationsx c WHERE "
              "(items.itemid <> '' AND c.adid = items.itemid) OR (items.marktdeid <> '' AND c.adid = items.marktdeid) "
              "OR (items.kalaydoid <> '' AND c.adid = items.kalaydoid) "
              "OR (items.quokaid <> '' AND c.adid = items.quokaid)) WHERE folder = -9 OR folder = -7"));
      } },
    { 3, [](Dbfunc &db) {
          return db.execSql(QStringLiteral("UPDATE items SET kalaydoid = '', marktdeid = '', quokaid = '', "
                                           "quokaidmod = '', itemid = '' WHERE folder = -8"));
      } },
    // Steps 4 and 21 fire the copies' count on every template: they run
    // after the schema pass, which has made that trigger in its current
    // form (reading the copies by parentad).
    { 4, [](Dbfunc &db) { return db.execSql(QStringLiteral("UPDATE items SET hasonline=0 WHERE folder = -10 OR folder > 0")); } },
    { 5, [](Dbfunc &db) {
          return mySqlOnly(db, { QStringLiteral("ALTER TABLE `extapis` CHANGE COLUMN `extapis_field1` `extapis_field1` "
                                                "TEXT NULL DEFAULT NULL;") });
      } },
    { 6, [](Dbfunc &db) {
          return mySqlOnly(db, { QStringLiteral("ALTER TABLE folders MODIFY COLUMN foldername varchar(255) NOT NULL DEFAULT ''") });
      } },
    { 7, [](Dbfunc &db) { return db.execSql(QStringLiteral("UPDATE accounts SET iscompany = 0 WHERE platform='shpock'")); } },
    { 12, [](Dbfunc &db) {
          return db.execSql(QStringLiteral("UPDATE items SET totalviewcount=1 WHERE folder = -9 OR folder = -8 OR folder = -7"));
      } },
    { 13, [](Dbfunc &db) { return db.execSql(QStringLiteral("UPDATE extapis SET extapis_active = 1")); } },
    { 14, [](Dbfunc &db) { return db.execSql(QStringLiteral("UPDATE items SET folderactive=0 WHERE folderactive IS NULL")); } },
    { 15, [](Dbfunc &db) { return db.execSql(QStringLiteral("UPDATE searchquery SET folder=0 WHERE folder IS NULL")); } },
    { 16, [](Dbfunc &db) {
          return mySqlOnly(db, {
              QStringLiteral("ALTER TABLE `items` CHANGE COLUMN `keywords` `keywords` VARCHAR(200) NULL DEFAULT NULL"),
              QStringLiteral("ALTER TABLE `items` CHANGE COLUMN `lasterror` `lasterror` VARCHAR(255) NULL DEFAULT NULL"),
              QStringLiteral("ALTER TABLE `items` CHANGE COLUMN `quokacatattr` `quokacatattr` VARCHAR(255) NULL DEFAULT NULL"),
          });
      } },
    { 17, [](Dbfunc &db) {
          return db.execSql(QStringLiteral("UPDATE extapis SET extapis_field5='1' WHERE extapis_type LIKE 'woocommerce'"));
      } },
    { 19, [](Dbfunc &db) { return retireAccounts(db, QStringLiteral("gebraucht.de"), QStringLiteral("gebrauchtcats.json"), true); } },
    { 21, [](Dbfunc &db) {
          // The copies are read through a derived table: MySQL refuses a
          // subquery on the table being updated.
          return db.execSql(QStringLiteral(
              "UPDATE items SET hasonline = 0 WHERE folder > 0 AND hasonline > 0 AND id NOT IN "
              "(SELECT parentad FROM (SELECT DISTINCT parentad FROM items WHERE folder = -9 OR folder = -7) AS copies)"));
      } },
    { 22, [](Dbfunc &db) { return db.execSql(QStringLiteral("UPDATE items SET folder = -6 WHERE sale_price > 0 AND folder = -8")); } },
    { 24, encipherPasswords },
    { 25, [](Dbfunc &db) { return db.execSql(QStringLiteral("UPDATE accounts SET currency = 'p' WHERE platform LIKE 'Quoka'")); } },
    { 26, [](Dbfunc &db) { return retireAccounts(db, QStringLiteral("kalaydo"), QStringLiteral("kalaydocats.json"), false); } },
    { 27, [](Dbfunc &db) { return SearchAgentIds::renumberHighAgents(db); } },
    { 28, addTrashIndex },
    // Enciphered credentials and long tokens do not fit 100 characters.
    // SQLite keeps any length in a varchar column; MySQL needs text.
    { 29, [](Dbfunc &db) {
          return mySqlOnly(db, {
              QStringLiteral("ALTER TABLE `extapis` MODIFY COLUMN `extapis_field1` TEXT NULL DEFAULT NULL"),
              QStringLiteral("ALTER TABLE `extapis` MODIFY COLUMN `extapis_field2` TEXT NULL DEFAULT NULL"),
              QStringLiteral("ALTER TABLE `extapis` MODIFY COLUMN `extapis_field3` TEXT NULL DEFAULT NULL"),
          });
      } },
    { 30, addConversationListIndexes },
    { 31, addHistoryIndex },
    { 32, storeOutboxHolds },
    // The texts of the holds name listings and reasons, longer than 255
    // characters; SQLite's varchar column keeps any length already.
    { 33, [](Dbfunc &db) {
          return mySqlOnly(db, { QStringLiteral("ALTER TABLE `items` MODIFY COLUMN `lasterror` TEXT NULL DEFAULT NULL") });
      } },
    { 34, keyStoredTitles },
    { 35, storeStockEnds },
    { 39, [](Dbfunc &db) { return TitleKey::keyPlaceholderTitles(&db); } },
};

void logEngineVersion(Dbfunc &db)
{
    if (db.isMySql)
        qInfo() << "Using MySQL Version" << db.selectValue(QStringLiteral("SELECT VERSION()"));
    else
        qInfo() << "Using Sqlite Version " << db.selectValue(QStringLiteral("SELECT sqlite_version()"));
}

// Runs one step and stores its number in the same transaction, so the
// version never stands for a step that did not happen.
bool runStep(Dbfunc &db, const Step &step)
{
    if (step.number != 24)
        qInfo() << "Upgrade database to version " << step.number;
    // Through the connection's own transaction: a session lost inside the
    // step fails the step (and is not reopened for the rest of it).
    const bool transaction = db.beginTransaction();
    db.lastError.clear();
    // A step rewrites whole tables at start-up, before any worker or window
    // runs; the step's number marks its statements, so that only the steps
    // meant to write ads may.
    bool ok = false;
    {
        const UpgradeStepScope upgrade(step.number);
        ok = step.run(db);
    }
    if (ok) {
        db.setOption(QStringLiteral("DatabaseVersion"), QString::number(step.number));
        ok = db.getOption(QStringLiteral("DatabaseVersion")) == QString::number(step.number);
    }
    if (transaction) {
        if (ok && !db.commitTransaction()) {
            qWarning() << "Upgrade step" << step.number << "could not be committed:" << db.lastError;
            ok = false;
        }
        if (!ok)
            db.rollbackTransaction();
    }
    return ok;
}

} // namespace

bool DbUpgrade::run(Dbfunc &db)
{
    if (!db.isOpen())
        return false;
    logEngineVersion(db);

    fixAccounts(db);
    fixSearchAgents(db);
    // Session tokens are stored enciphered like the passwords; plain ones
    // of older versions are enciphered once.
    if (accountKeyConfigured())
        AccountDatabase::encipherPlainTokens(db);
    // Shop credentials of older versions likewise; the record skips a value
    // whose key is not configured.
    ShopInterface::encipherPlainCredentials(db);

    const QString text = db.getOption(QStringLiteral("DatabaseVersion"), QStringLiteral("1")).trimmed();
    bool numeric = false;
    const int version = text.toInt(&numeric);
    if (!numeric) {
        qWarning() << "Unreadable database version" << text << "- no upgrade step runs";
        addNotice(db, QCoreApplication::translate("Dbfunc",
                          "Die gespeicherte Datenbankversion „%1“ ist unlesbar. Die Datenbank wurde deshalb "
                                 "nicht aktualisiert; bitte wende Dich an den Support.").arg(text));
        return false;
    }

    if (version > currentVersion) {
        qWarning() << "Database version" << version << "is newer than" << currentVersion << "- left as it is";
        return false;
    }
    for (const Step &step : kSteps) {
        if (version >= step.number)
            continue;
        if (!runStep(db, step)) {
            qWarning() << "Upgrade step" << step.number << "failed:" << db.lastError;
            addNotice(db, QCoreApplication::translate("Dbfunc",
                              "Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen: %2\n"
                                     "Sie wird beim nächsten Start wiederholt.").arg(step.number).arg(db.lastError));
            return false;
        }
    }
    db.setOption(QStringLiteral("DatabaseVersion"), QString::number(currentVersion));
    return true;
}

int DbUpgrade::newerStoredVersion(Dbfunc &db)
{
    // A fresh database has no options yet. Only reads: no table, index or
    // option is created for the check.
    if (!db.isOpen() || !db.database.tables().contains(QStringLiteral("options"), Qt::CaseInsensitive))
        return 0;
    const DbRows rows = db.selectRows(
        QStringLiteral("SELECT optionvalue FROM options WHERE optionname = 'DatabaseVersion'"));
    db.lastError.clear();
    bool numeric = false;
    const int version = rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("optionvalue")).toString().trimmed().toInt(&numeric);
    return numeric && version > currentVersion ? version : 0;
}

QString DbUpgrade::newerVersionText(int storedVersion)
{
    return QCoreApplication::translate("Dbfunc",
                                       "Die Datenbank wurde von einer neueren Kalvento-Version geschrieben "
                                       "(Datenbankversion %1, dieses Programm kennt bis Version %2). Damit nichts "
                                       "verloren geht, öffnet Kalvento sie nicht und ändert nichts daran. Bitte "
                                       "installiere die neueste Kalvento-Version.")
        .arg(storedVersion)
        .arg(currentVersion);
}

QStringList DbUpgrade::columnsOf(Dbfunc &db, const QString &table)
{
    QStringList columns;
    if (db.isMySql) {
        for (const DbRow &row : db.selectRows(QStringLiteral("SHOW COLUMNS FROM ") + table))
            columns << row.value(QStringLiteral("Field")).toString();
    } else {
        for (const DbRow &row : db.selectRows(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')')))
            columns << row.value(QStringLiteral("name")).toString();
    }
    return columns;
}

bool DbUpgrade::hasColumn(Dbfunc &db, const QString &table, const QString &column)
{
    return columnsOf(db, table).contains(column, Qt::CaseSensitive);
}

void DbUpgrade::addMissingColumns(Dbfunc &db, const QString &table)
{
    const QList<ColumnMigration> migrations = DbMigrations::forTable(table, db.isMySql);
    if (migrations.isEmpty())
        return;
    const QStringList existing = columnsOf(db, table);
    for (const ColumnMigration &m : migrations) {
        if (existing.contains(m.column, Qt::CaseSensitive))
            continue;
        QSqlQuery query(db.database);
        const QString statement = QStringLiteral("ALTER TABLE %1 ADD COLUMN `%2` %3").arg(table, m.column, m.definition);
        if (!query.exec(statement)) {
            qDebug() << "Column migration failed:" << query.lastError().text() << "from query:" << statement;
            continue;
        }
        afterColumnAdded(db, table, m.column);
    }
}

QList<int> DbUpgrade::stepNumbers()
{
    QList<int> numbers;
    for (const Step &step : kSteps)
        numbers << step.number;
    return numbers;
}

QHash<QString, QStringList> DbUpgrade::columnsUpgradesCannotAdd()
{
    // The schema's own columns, as SQLite reads its statements: built in a
    // database of its own in memory.
    QHash<QString, QStringList> required;
    const QString name = QStringLiteral("schemacolumns-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase scratch = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        scratch.setDatabaseName(QStringLiteral(":memory:"));
        if (scratch.open()) {
            QSqlQuery query(scratch);
            for (const QString &table : DbSchema::tableNames()) {
                if (!query.exec(DbSchema::createTableStatement(table, false))
                    || !query.exec(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'))) {
                    qWarning() << "Schema columns of" << table << "not read:" << query.lastError().text();
                    continue;
                }
                QStringList added;
                for (const ColumnMigration &m : DbMigrations::forTable(table, false))
                    added << m.column;
                QStringList columns;
                while (query.next()) {
                    const QString column = query.value(1).toString();
                    if (!added.contains(column, Qt::CaseInsensitive))
                        columns << column;
                }
                required.insert(table, columns);
            }
        }
        scratch.close();
    }
    QSqlDatabase::removeDatabase(name);
    return required;
}
