/*
 * Holds each flag twice: in an atomic that any thread can load, and as a dynamic property of the
 * application object. The setters store the atomic first, so the flag counts even while no
 * application object exists and the property is skipped.
 */
#include "AppFlags.h"

#include <QCoreApplication>

#include <atomic>

namespace {

std::atomic<bool> transferFlag{ false };
std::atomic<int> syncStationFlag{ int(AppFlags::SyncStation::Single) };

} // namespace

namespace AppFlags {

void setDataTransfer(bool running)
{
    transferFlag.store(running);
    if (auto *app = QCoreApplication::instance())
        app->setProperty("datatransfer", running ? QVariant(1) : QVariant());
}

bool dataTransfer()
{
    return transferFlag.load();
}

void setSyncWorkstation(const QVariant &value)
{
    // Invalid and false differ: an invalid value gives Single, QVariant(0) gives Other.
    const SyncStation station = !value.isValid() ? SyncStation::Single
        : value.toBool()                         ? SyncStation::Synchronising
                                                 : SyncStation::Other;
    syncStationFlag.store(int(station));
    if (auto *app = QCoreApplication::instance())
        app->setProperty("mysqlsyncworkstation", value.isValid() ? QVariant(value.toBool()) : QVariant());
}

SyncStation syncStation()
{
    return SyncStation(syncStationFlag.load());
}

} // namespace AppFlags
