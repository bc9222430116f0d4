#include "DeferredItemCounts.h"

#include "Dbfunc.h"
#include "FolderSql.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>

namespace {

// Ads per recount statement (a batch of the door's): the ids stand in it
// three times as digits, and MariaDB turns an IN list of more than 1 000
// values into a join of its own.
constexpr int kPerStatement = 500;

} // namespace

DeferredItemCounts::DeferredItemCounts(Dbfunc *db)
    : m_db(db)
{
    if (m_db && m_db->isMySql)
        m_set = m_db->execSql(QStringLiteral("SET ") + variable() + QStringLiteral(" = ''"));
}

DeferredItemCounts::~DeferredItemCounts()
{
    if (!m_set)
        return;
    // A session that lost its connection took the variable with it: the
    // connection that replaces it starts without one.
    if (!m_db->execSql(QStringLiteral("SET ") + variable() + QStringLiteral(" = NULL")))
        qWarning() << "Deferred item counts not cleared:" << m_db->lastError;
}

QString DeferredItemCounts::recountStatement(const QList<qlonglong> &ids)
{
    const QString list = FolderSql::idList(ids);
    const QString userFolder = QStringLiteral("i.folder > 0 OR i.folder = -10");
    const QString hasOnline = QStringLiteral("CASE WHEN %1 THEN IFNULL(c.copies, 0) ELSE i.hasonline END").arg(userFolder);
    const QString since = QStringLiteral("CAST(CASE WHEN %1 THEN c.since ELSE i.hasonlinesince END AS CHAR)").arg(userFolder);
    const QString watchers = QStringLiteral("IFNULL(p.watchsum, 0) + i.watchcount + i.quokawatchcount");
    const QString views =
        QStringLiteral("IFNULL(p.viewsum, 0) + i.viewcount + i.marktdeviewcount + i.quokaviewcount + i.kalaydoviewcount");
    // The same values as the trigger: the copies in "Aktiv" and "Pausiert"
    // for an ad in a user folder or the templates (the others keep theirs),
    // the platform rows' sums for every ad; a row that has them already is
    // left alone. IGNORE: MySQL's strict mode would refuse a start time that
    // is no date inside a write, where the trigger's SELECT reads it as the
    // server reads it anywhere else.
    return QStringLiteral("UPDATE IGNORE items i "
                          "LEFT JOIN (SELECT parentad AS ad, COUNT(*) AS copies, "
                          "MIN(STR_TO_DATE(LEFT(starttime, 10), '%Y-%m-%d')) AS since FROM items WHERE parentad IN (")
        + list
        + QStringLiteral(") AND (folder = -9 OR folder = -7) GROUP BY parentad) c ON c.ad = i.id "
                         "LEFT JOIN (SELECT ip_parentid AS ad, SUM(ip_watchcount) AS watchsum, "
                         "SUM(ip_viewcount) AS viewsum FROM ip_items_platforms WHERE ip_parentid IN (")
        + list + QStringLiteral(") GROUP BY ip_parentid) p ON p.ad = i.id SET i.hasonline = ") + hasOnline
        + QStringLiteral(", i.hasonlinesince = ") + since + QStringLiteral(", i.totalwatchcount = ") + watchers
        + QStringLiteral(", i.totalviewcount = ") + views + QStringLiteral(" WHERE i.id IN (") + list
        + QStringLiteral(") AND NOT (i.hasonline <=> ") + hasOnline + QStringLiteral(" AND i.hasonlinesince <=> ") + since
        + QStringLiteral(" AND i.totalwatchcount <=> ") + watchers + QStringLiteral(" AND i.totalviewcount <=> ") + views
        + QLatin1Char(')');
}

bool DeferredItemCounts::recount(const QList<qlonglong> &given)
{
    if (!m_set)
        return true;
    QList<qlonglong> ids = given;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (int start = 0; start < ids.size(); start += kPerStatement) {
        if (!m_db->execSql(recountStatement(ids.mid(start, kPerStatement))))
            return false;
    }
    return true;
}
