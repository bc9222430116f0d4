#include "ConnectionName.h"

#include <QSqlDatabase>
#include <QThread>

namespace {

// Whether this thread's connection of that base name is open (Dbfunc ends
// a connection's name with its thread's id).
bool inUse(const QString &base)
{
    const QString name = base + QLatin1Char('_') + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    return QSqlDatabase::contains(name) && QSqlDatabase::database(name, false).isOpen();
}

} // namespace

QString freeConnectionName(const QString &base)
{
    for (int n = 1;; ++n) {
        const QString name = base + QLatin1Char('#') + QString::number(n);
        if (!inUse(name))
            return name;
    }
}
