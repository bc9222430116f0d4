/*
 * Keeps the folder of a waiting restore in a database option, with every access going through
 * optionName() so that reading, recording and clearing meet the same entry.
 */
#include "PendingRestore.h"

#include "db/Dbfunc.h"

QString PendingRestore::optionName(Dbfunc &db)
{
    if (!db.isMySql)
        return QStringLiteral("RESTOREMODE");
    return QStringLiteral("RESTOREMODE_") + db.workstationName();
}

QString PendingRestore::folder(Dbfunc &db)
{
    return db.getOption(optionName(db), QString());
}

QString PendingRestore::folder(Dbfunc &db, bool *ok)
{
    // Queried directly so that a missing option, which is fine, can be told from a failed read,
    // which leaves lastError set.
    const DbRows rows = db.selectRows(QStringLiteral("SELECT optionvalue FROM options WHERE optionname = ?"),
                                      { optionName(db) });
    *ok = !rows.isEmpty() || db.lastError.isEmpty();
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("optionvalue")).toString();
}

bool PendingRestore::record(Dbfunc &db, const QString &folder)
{
    return db.setOption(optionName(db), folder);
}

bool PendingRestore::clear(Dbfunc &db)
{
    return db.setOption(optionName(db), QString());
}
