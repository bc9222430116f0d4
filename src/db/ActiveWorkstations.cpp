/*
 * Lists the workstations with a recent heartbeat in the clients table: others() puts
 * runningCondition() into its query and leaves out this machine's own name.
 */
#include "ActiveWorkstations.h"

#include "Dbfunc.h"

QString ActiveWorkstations::runningCondition()
{
    return QStringLiteral("STR_TO_DATE(lastupdate, '%Y-%m-%d %H:%i:%s') + INTERVAL 1 MINUTE > NOW()");
}

QStringList ActiveWorkstations::others(Dbfunc &db, bool *known)
{
    *known = true;
    if (!db.isMySql)
        return {};
    // An empty result can mean none or a failure, and only the error text tells which; an old text
    // left standing would turn none into a failure.
    db.lastError.clear();
    const DbRows running = db.selectRows(QStringLiteral("SELECT pcname FROM clients WHERE ") + runningCondition()
                                             + QStringLiteral(" AND pcname <> ? ORDER BY pcname"),
                                         { db.workstationName() });
    if (running.isEmpty() && !db.lastError.isEmpty()) {
        *known = false;
        return {};
    }
    QStringList names;
    for (const DbRow &row : running)
        names << row.value(QStringLiteral("pcname")).toString();
    return names;
}
