#pragma once

#include <QCoreApplication>
#include <QString>

// Whether the MySQL server answers, as every thread's connection last found
// it. The seller reads once that the server cannot be reached (and what is
// kept meanwhile), and once that it is back; the messages go through
// Dbfunc::postMessage, always posted to the GUI thread's event loop, so no
// database helper waits on a dialog.
class ServerReachability
{
    Q_DECLARE_TR_FUNCTIONS(ServerReachability)

public:
    // A reopen of a connection to host failed with driverText.
    static void reportAway(const QString &host, const QString &driverText);
    // A connection to the server was made again.
    static void reportBack(const QString &host);
    static bool isAway();
};
