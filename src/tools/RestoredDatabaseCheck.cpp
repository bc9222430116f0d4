#include "RestoredDatabaseCheck.h"

#include "db/DbErrorText.h"
#include "db/DbSchema.h"
#include "db/DbUpgrade.h"
#include "db/SqliteSession.h"
#include "db/StoreProblem.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

namespace {

bool refuse(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

// What every version of the program has had since its first: a database
// without one of them is another program's.
const char *const kOwnTables[] = { "items", "folders", "accounts" };

QStringList tablesOf(QSqlDatabase &db, QString *problem)
{
    QStringList tables;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        *problem = query.lastError().text();
        return tables;
    }
    while (query.next())
        tables << query.value(0).toString().toLower();
    return tables;
}

// The program's own tables the database lacks; empty when it has them.
QStringList missingOwnTables(const QStringList &tables)
{
    QStringList missing;
    for (const char *table : kOwnTables) {
        if (!tables.contains(QLatin1String(table)))
            missing << QLatin1String(table);
    }
    return missing;
}

// The columns of the current schema that the database's tables lack and
// no upgrade adds, as "table.column"; a table it lacks as a whole the
// start creates.
QStringList missingColumns(QSqlDatabase &db, const QStringList &tables, QString *problem)
{
    QStringList missing;
    const QHash<QString, QStringList> required = DbUpgrade::columnsUpgradesCannotAdd();
    QSqlQuery query(db);
    for (const QString &table : DbSchema::tableNames()) {
        if (!tables.contains(table.toLower()))
            continue;
        if (!query.exec(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'))) {
            *problem = query.lastError().text();
            return missing;
        }
        QStringList columns;
        while (query.next())
            columns << query.value(1).toString();
        for (const QString &column : required.value(table)) {
            if (!columns.contains(column, Qt::CaseInsensitive))
                missing << table + QLatin1Char('.') + column;
        }
    }
    return missing;
}

} // namespace

bool RestoredDatabaseCheck::usable(const QString &file, QString *why)
{
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo info(file);
    if (!info.isFile())
        return refuse(why, tr("Die Sicherung enthält keine Datenbank"));
    if (info.size() == 0)
        return refuse(why, tr("Die Datenbank der Sicherung ist leer (0 Byte): %1").arg(shown));
    const QString name = QStringLiteral("restorecheck-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // What is wrong in German, and the engine's own words for it (shown
    // after them).
    QString problem;
    QString engineWords;
    int version = 0;
    bool numeric = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open()) {
            engineWords = db.lastError().text();
            problem = tr("sie lässt sich nicht öffnen.");
        } else {
            SqliteSession::prepare(db);
            QSqlQuery query(db);
            // Every page read before anything else: a damaged file would
            // be found only by the start on it, with the data swapped.
            const QStringList damage = StoreProblem::quickCheck(db);
            QString unreadable;
            const QStringList tables = damage.isEmpty() ? tablesOf(db, &unreadable) : QStringList();
            QStringList missing;
            if (!damage.isEmpty()) {
                problem = tr("die Prüfung ihrer Seiten hat Fehler gefunden.");
                engineWords = damage.join(QStringLiteral("; "));
            } else if (!unreadable.isEmpty()) {
                problem = tr("ihre Tabellen lassen sich nicht lesen.");
                engineWords = unreadable;
            } else if (tables.isEmpty()) {
                problem = tr("sie enthält keine Tabellen");
            } else if (!(missing = missingOwnTables(tables)).isEmpty()) {
                problem = tr("sie ist keine Datenbank von Kalvento, es fehlt: %1").arg(missing.join(QStringLiteral(", ")));
            } else if (!(missing = missingColumns(db, tables, &unreadable)).isEmpty()) {
                problem = tr("ihr fehlen Spalten, die dieses Programm braucht und nicht ergänzen kann: %1")
                              .arg(missing.join(QStringLiteral(", ")));
            } else if (!unreadable.isEmpty()) {
                problem = tr("ihre Tabellen lassen sich nicht lesen.");
                engineWords = unreadable;
            }
            if (problem.isEmpty()
                && query.exec(QStringLiteral("SELECT optionvalue FROM options WHERE optionname = 'DatabaseVersion'"))
                && query.next())
                version = query.value(0).toString().trimmed().toInt(&numeric);
            // A database without options is an old one: the upgrades build them.
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!problem.isEmpty())
        return refuse(why, DbErrorText::withDriverText(
                               tr("Die Datenbank der Sicherung (%1) lässt sich nicht verwenden: %2").arg(shown, problem),
                               engineWords));
    if (numeric && version > DbUpgrade::currentVersion)
        return refuse(why, tr("Die Sicherung stammt von einer neueren Kalvento-Version: ihre Datenbank hat die Version "
                              "%1, dieses Programm kennt bis Version %2. Bitte installiere zuerst die neueste "
                              "Kalvento-Version und stelle die Sicherung dann wieder her.")
                               .arg(version)
                               .arg(DbUpgrade::currentVersion));
    return true;
}
