#pragma once

#include <QString>
#include <QStringList>

class Dbfunc;

// Which workstations sharing a MySQL database are running: those whose
// heartbeat (Dbfunc::touchWorkstation, the clients row) is less than a
// minute old by the server's clock. On SQLite there are no others.
class ActiveWorkstations
{
public:
    // The condition on clients rows of running workstations.
    static QString runningCondition();
    // The running workstations but this one, by name; *known false
    // (db.lastError says why) when that could not be read.
    static QStringList others(Dbfunc &db, bool *known);
};
