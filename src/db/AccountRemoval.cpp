#include "AccountRemoval.h"

#include "Dbfunc.h"

#include <QSqlError>
#include <QStringList>

namespace AccountRemoval {

namespace {

QString deadState(const QString &column)
{
    return QStringLiteral("(%1='DELETED' OR %1 IS NULL OR %1='')").arg(column);
}

// The live ads no other platform holds any more go to the ended folder.
QString movedWhenDeadElsewhere(const QStringList &otherStates)
{
    QString condition = QStringLiteral("folder IN (-9,-7)");
    for (const QString &column : otherStates)
        condition += QStringLiteral(" AND ") + deadState(column);
    return condition + QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM ip_items_platforms p WHERE p.ip_parentid=items.id "
        "AND p.ip_active=1 AND (p.ip_state LIKE 'ACTIVE%' OR p.ip_state LIKE 'PAUSED' "
        "OR p.ip_state='' OR p.ip_state IS NULL) AND p.ip_itemid<>'' AND p.ip_itemid IS NOT NULL)");
}

// The account's live ads are detached and, when live nowhere else, moved in
// the same statement: each ad row is written once (its triggers run once).
// The folder comes first, as MySQL reads later assignments' new values.
QString detachLive(const QString &assignments, const QString &accountColumn, const QStringList &otherStates,
                   const QString &n)
{
    return QStringLiteral("UPDATE items SET folder = CASE WHEN ") + movedWhenDeadElsewhere(otherStates)
        + QStringLiteral(" THEN -8 ELSE folder END, ") + assignments + QStringLiteral(" WHERE ") + accountColumn
        + QLatin1Char('=') + n + QStringLiteral(" AND folder IN (-9,-7,-8)");
}

QStringList detachStatements(const QString &platform, const QString &n)
{
    const QString other = QStringLiteral(" AND folder NOT IN (-9,-7,-8)");
    const QString p = platform.toLower();
    if (p == QLatin1String("ebay kleinanzeigen")) {
        return { detachLive(QStringLiteral("state='DELETED', itemid='', account=0, ebay_active=0"), QStringLiteral("account"),
                            { QStringLiteral("marktdestate"), QStringLiteral("quokastate") }, n),
                 QStringLiteral("UPDATE items SET account=0, ebay_active=0 WHERE account=") + n + other };
    }
    if (p == QLatin1String("markt.de")) {
        return { detachLive(QStringLiteral("marktdestate='DELETED', marktdeid='', account_marktde=0, marktde_active=0"),
                            QStringLiteral("account_marktde"), { QStringLiteral("state"), QStringLiteral("quokastate") }, n),
                 QStringLiteral("UPDATE items SET account_marktde=0, marktde_active=0 WHERE account_marktde=") + n
                     + other };
    }
    if (p == QLatin1String("quoka")) {
        return { detachLive(QStringLiteral("quokastate='DELETED', quokaid='', quokaidmod='', account_quoka=0, quoka_active=0"),
                            QStringLiteral("account_quoka"), { QStringLiteral("state"), QStringLiteral("marktdestate") }, n),
                 QStringLiteral("UPDATE items SET account_quoka=0, quoka_active=0 WHERE account_quoka=") + n
                     + other };
    }
    if (p == QLatin1String("gebraucht.de") || p == QLatin1String("shpock") || p == QLatin1String("willhaben.at")) {
        return { QStringLiteral("UPDATE ip_items_platforms SET ip_state='DELETED', ip_itemid='', ip_itemid_modid='', "
                                "ip_account=0, ip_active=0 WHERE ip_account=")
                 + n };
    }
    return {};
}

} // namespace

bool remove(Dbfunc &db, int accountId, QString *platform, QString *userName, QString *error)
{
    const QString n = QString::number(accountId);
    const DbRows rows = db.selectRows(QStringLiteral("SELECT platform, username FROM accounts WHERE id=") + n);
    if (rows.isEmpty()) {
        if (error)
            *error = db.lastError;
        return false;
    }
    const QString storedPlatform = rows.first().value(QStringLiteral("platform")).toString();
    if (platform)
        *platform = storedPlatform;
    if (userName)
        *userName = rows.first().value(QStringLiteral("username")).toString();

    QStringList statements { QStringLiteral("DELETE FROM accounts WHERE id=") + n };
    statements += detachStatements(storedPlatform, n);
    statements << QStringLiteral("UPDATE items SET folder=-8 WHERE ")
                      + movedWhenDeadElsewhere({ QStringLiteral("state"), QStringLiteral("marktdestate"),
                                                 QStringLiteral("quokastate") });
    const char *columns[] = { "extapis_account_ebay",        "extapis_account_marktde", "extapis_account_quoka",
                              "extapis_account_gebrauchtde", "extapis_account_shpock",  "extapis_account_willhabenat" };
    for (const char *column : columns)
        statements << QStringLiteral("UPDATE extapis SET %1=0 WHERE %1=").arg(QLatin1String(column)) + n;

    if (!db.beginTransaction()) {
        if (error)
            *error = db.lastError;
        return false;
    }
    for (const QString &statement : qAsConst(statements)) {
        if (!db.execSql(statement)) {
            const QString text = db.lastError;
            db.rollbackTransaction();
            if (error)
                *error = text;
            return false;
        }
    }
    if (!db.commitTransaction()) {
        if (error)
            *error = db.lastError;
        return false;
    }
    return true;
}

Counts liveFolderCounts(Dbfunc &db)
{
    Counts counts;
    counts.active = db.selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE folder=-9")).toInt();
    counts.paused = db.selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE folder=-7")).toInt();
    counts.ended = db.selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE folder=-8")).toInt();
    return counts;
}

} // namespace AccountRemoval
