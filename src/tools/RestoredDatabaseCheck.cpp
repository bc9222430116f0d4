#include "RestoredDatabaseCheck.h"

#include "db/DbUpgrade.h"

#include <QDir>
#include <QFileInfo>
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

// What every version of the program has had since its first: the tables
// and the columns of items that the upgrades never add.
const char *const kOwnTables[] = { "items", "folders", "accounts" };
const char *const kOwnItemColumns[] = { "id", "title", "folder" };

// The program's own tables and columns the database lacks, as names
// ("items.folder" for a column); empty when it has all of them.
QStringList missingOwnParts(QSqlDatabase &db, QString *problem)
{
    QStringList missing;
    QSqlQuery query(db);
    QStringList tables;
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        *problem = query.lastError().text();
        return missing;
    }
    while (query.next())
        tables << query.value(0).toString().toLower();
    for (const char *table : kOwnTables) {
        if (!tables.contains(QLatin1String(table)))
            missing << QLatin1String(table);
    }
    if (!missing.isEmpty())
        return missing;
    QStringList columns;
    if (!query.exec(QStringLiteral("PRAGMA table_info(items)"))) {
        *problem = query.lastError().text();
        return missing;
    }
    while (query.next())
        columns << query.value(1).toString().toLower();
    for (const char *column : kOwnItemColumns) {
        if (!columns.contains(QLatin1String(column)))
            missing << QStringLiteral("items.") + QLatin1String(column);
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
    QString problem;
    int version = 0;
    bool numeric = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open()) {
            problem = db.lastError().text();
        } else {
            QSqlQuery query(db);
            QStringList missing;
            if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) || !query.next())
                problem = query.lastError().text();
            else if (query.value(0).toInt() == 0)
                problem = tr("sie enthält keine Tabellen");
            else if (!(missing = missingOwnParts(db, &problem)).isEmpty())
                problem = tr("sie ist keine Datenbank von Kalvento, es fehlt: %1").arg(missing.join(QStringLiteral(", ")));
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
        return refuse(why, tr("Die Datenbank der Sicherung (%1) lässt sich nicht verwenden: %2").arg(shown, problem));
    if (numeric && version > DbUpgrade::currentVersion)
        return refuse(why, tr("Die Sicherung stammt von einer neueren Kalvento-Version: ihre Datenbank hat die Version "
                              "%1, dieses Programm kennt bis Version %2. Bitte installiere zuerst die neueste "
                              "Kalvento-Version und stelle die Sicherung dann wieder her.")
                               .arg(version)
                               .arg(DbUpgrade::currentVersion));
    return true;
}
