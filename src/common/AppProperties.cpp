/*
 * Keeps copies of selected application properties in a hash behind a read-write lock. At
 * application start a watcher is installed and the values already set are copied; after that each
 * change event of a mirrored name re-reads the property and updates or drops its entry. Lookups
 * use the hash alone and do not touch the application object.
 */
#include "AppProperties.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

namespace {

struct Mirror
{
    QReadWriteLock lock;
    QHash<QByteArray, QVariant> values;
};

Mirror &mirror()
{
    // Built on first use, so it exists whenever the startup function or an early reader asks for
    // it.
    static Mirror instance;
    return instance;
}

void copyFromApplication(const QByteArray &name)
{
    const QVariant current = QCoreApplication::instance()->property(name.constData());
    QWriteLocker locker(&mirror().lock);
    // Removing the entry lets value() return an invalid QVariant again, so "not set" stays
    // distinct from an empty value.
    if (current.isValid())
        mirror().values.insert(name, current);
    else
        mirror().values.remove(name);
}

// Lives on the application thread; an application-wide filter sees the
// change events of the application object itself.
class PropertyWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange && watched == QCoreApplication::instance()) {
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
            if (AppProperties::isMirrored(name))
                copyFromApplication(name);
        }
        // False passes the event on, so the watcher observes without swallowing anything.
        return false;
    }
};

void installWatcher()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new PropertyWatcher(app));
    // What was set before the watcher came.
    for (const QByteArray &name : app->dynamicPropertyNames()) {
        if (AppProperties::isMirrored(name))
            copyFromApplication(name);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatcher)

namespace AppProperties {

bool isMirrored(const QByteArray &name)
{
    // The "mysql" prefix also covers "mysqlsyncworkstation", which AppFlags sets.
    return name == "browseragent" || name == "currentDataPath" || name == "datadir" || name == "appUID"
        || name == "ebaymaxlegth" || name == "shpockdata" || name.startsWith("shpock_") || name.startsWith("mysql");
}

QVariant value(const char *name)
{
    QReadLocker locker(&mirror().lock);
    return mirror().values.value(QByteArray(name));
}

QString shpockDefinition(const QString &operation)
{
    return value((QByteArrayLiteral("shpock_") + operation.toUtf8()).constData()).toString();
}

} // namespace AppProperties
