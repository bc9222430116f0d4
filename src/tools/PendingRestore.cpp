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

bool PendingRestore::record(Dbfunc &db, const QString &folder)
{
    return db.setOption(optionName(db), folder);
}

bool PendingRestore::clear(Dbfunc &db)
{
    return db.setOption(optionName(db), QString());
}
