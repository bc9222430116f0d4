/*
 * Wraps a callback's database changes in one transaction; if none can be opened the work still
 * runs, and its own result becomes the return value.
 */
#include "JtlTransaction.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>

bool inItemTransaction(Dbfunc &db, const std::function<bool()> &work)
{
    FolderTransaction transaction(&db);
    if (!transaction.isOpen())
        qWarning() << "No transaction for an item change; changing without one";
    if (!work()) {
        transaction.rollback();
        return false;
    }
    return !transaction.isOpen() || transaction.commit();
}
