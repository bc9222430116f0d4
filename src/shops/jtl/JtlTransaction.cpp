#include "JtlTransaction.h"

#include "db/Dbfunc.h"

#include <QDebug>

bool inItemTransaction(Dbfunc &db, const std::function<bool()> &work)
{
    const bool open = db.database.transaction();
    if (!open)
        qWarning() << "No transaction for an item change; changing without one";
    const bool ok = work();
    if (!open)
        return ok;
    if (ok && db.database.commit())
        return true;
    db.database.rollback();
    return false;
}
