#pragma once

#include <QVariant>

// Application-wide flags that the worker threads read. Qt's dynamic
// properties may only be touched on the application's thread, so each
// setter writes the application property of the same name (for readers that
// look there) and a mirror that any thread may read. Set them only through
// these functions.
namespace AppFlags {

// "datatransfer": a database transfer is under way (property 1, else absent).
void setDataTransfer(bool running);
bool dataTransfer();

// "mysqlsyncworkstation": absent on a database of its own, true on the
// workstation that synchronises a shared database, false on the others.
enum class SyncStation { Single, Synchronising, Other };
// An invalid value removes the property (Single).
void setSyncWorkstation(const QVariant &value);
SyncStation syncStation();
// Single or Synchronising: the steps that run once per database run here.
inline bool runsDatabaseWide() { return syncStation() != SyncStation::Other; }

} // namespace AppFlags
