#pragma once

#include <QString>

class Dbfunc;

// The user's own browser program (option "ownbrowserpath"); empty for the
// system's default browser. Passed on to openUrlInBrowser.
QString ownBrowserPath(Dbfunc *db);
