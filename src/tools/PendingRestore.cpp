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

void PendingRestore::record(Dbfunc &db, const QString &folder)
{
    db.setOption(optionName(db), folder);
}

void PendingRestore::clear(Dbfunc &db)
{
    db.setOption(optionName(db), QString());
}
