#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Application properties that worker threads read: "browseragent",
// "currentDataPath", "datadir", "appUID", "ebaymaxlegth", "shpockdata",
// "shpock_<name>" and the database settings "mysql...". Qt's dynamic properties may only be touched
// on the application's thread, so every change of one of them on the
// application object is copied into a mirror (a watcher on the application
// sees each change as it is made, whoever makes it), and readers on any
// thread read the mirror. Write them with QObject::setProperty on the
// application thread as before; read them only through these functions.
namespace AppProperties {

// True for the names the mirror keeps.
bool isMirrored(const QByteArray &name);
// The mirrored value; invalid when the property is not set. Any thread.
QVariant value(const char *name);
inline QString text(const char *name) { return value(name).toString(); }

inline QString browserAgent() { return text("browseragent"); }
inline QString currentDataPath() { return text("currentDataPath"); }
// The Shpock definitions block of an operation ("shpock_" + operation).
QString shpockDefinition(const QString &operation);

} // namespace AppProperties
