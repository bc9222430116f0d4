#pragma once

#include <QString>

class Dbfunc;

// The user's own browser program ("ownbrowserpath"); empty for the system's
// default browser. Passed on to openUrlInBrowser.
//
// It is a setting of this workstation: it lives in "local.setup" in the data
// directory, never in a database other workstations share. A single-user
// SQLite database may still hold it as an option (older installations). A
// value that is not an absolute path to an existing executable file is
// ignored (logged) and the default browser is used.
QString ownBrowserPath(Dbfunc *db);
// Stores the path in "local.setup" (empty clears it) and clears an older
// option of a single-user database, so that the stored path is the one in
// effect; false when either could not be written.
bool setOwnBrowserPath(Dbfunc *db, const QString &path);
