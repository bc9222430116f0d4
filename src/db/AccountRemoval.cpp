#include "AccountRemoval.h"

#include "Dbfunc.h"

#include <QSqlError>
#include <QStringList>

namespace AccountRemoval {

namespace {

QStringList detachStatements(const QString &platform, const QString &n)
{
    const QString live = QStringLiteral(" AND folder IN (-9,-7,-8)");
    const QString other = QStringLiteral(" AND folder NOT IN (-9,-7,-8)");
    const QString p = platform.toLower();
    if (p == QLatin1String("ebay kleinanzeigen")) {
        return { QStringLiteral("UPDATE items SET state='DELETED', itemid='', account=0, ebay_active=0 WHERE account=")
                     + n + live,
                 QStringLiteral("UPDATE items SET account=0, ebay_active=0 WHERE account=") + n + other };
    }
    if (p == QLatin1String("markt.de")) {
        return { QStringLiteral("UPDATE items SET marktdestate='DELETED', marktdeid='', account_marktde=0, "
                                "marktde_active=0 WHERE account_marktde=")
                     + n + live,
                 QStringLiteral("UPDATE items SET account_marktde=0, marktde_active=0 WHERE account_marktde=") + n
                     + other };
    }
    if (p == QLatin1String("quoka")) {
        return { QStringLiteral("UPDATE items SET quokastate='DELETED', quokaid='', quokaidmod='', account_quoka=0, "
                                "quoka_active=0 WHERE account_quoka=")
                     + n + live,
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

QString deadState(const QString &column)
{
    return QStringLiteral("(%1='DELETED' OR %1 IS NULL OR %1='')").arg(column);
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
    statements << QStringLiteral("UPDATE items SET folder=-8 WHERE folder IN (-9,-7) AND ") + deadState(QStringLiteral("state"))
                      + QStringLiteral(" AND ") + deadState(QStringLiteral("marktdestate")) + QStringLiteral(" AND ")
                      + deadState(QStringLiteral("quokastate"))
                      + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ip_items_platforms p WHERE p.ip_parentid=items.id "
                                       "AND p.ip_active=1 AND (p.ip_state LIKE 'ACTIVE%' OR p.ip_state LIKE 'PAUSED' "
                                       "OR p.ip_state='' OR p.ip_state IS NULL) AND p.ip_itemid<>'' AND p.ip_itemid IS NOT NULL)");
    const char *columns[] = { "extapis_account_ebay",        "extapis_account_marktde", "extapis_account_quoka",
                              "extapis_account_gebrauchtde", "extapis_account_shpock",  "extapis_account_willhabenat" };
    for (const char *column : columns)
        statements << QStringLiteral("UPDATE extapis SET %1=0 WHERE %1=").arg(QLatin1String(column)) + n;

    if (!db.database.transaction()) {
        if (error)
            *error = db.database.lastError().text();
        return false;
    }
    for (const QString &statement : qAsConst(statements)) {
        if (!db.execSql(statement)) {
            const QString text = db.lastError;
            db.database.rollback();
            if (error)
                *error = text;
            return false;
        }
    }
    if (!db.database.commit()) {
        const QString text = db.database.lastError().text();
        db.database.rollback();
        if (error)
            *error = text;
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
