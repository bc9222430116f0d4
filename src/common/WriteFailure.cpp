#include "WriteFailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// The drive of a path that may not exist yet: that of its nearest folder
// that does.
QString driveOf(const QString &path)
{
    QFileInfo at(QFileInfo(path).absoluteFilePath());
    while (!at.exists() && !at.isRoot()) {
        const QString parent = at.absolutePath();
        if (parent == at.absoluteFilePath())
            break;
        at = QFileInfo(parent);
    }
    const QStorageInfo storage(at.absoluteFilePath());
    if (!storage.isValid())
        return QDir::toNativeSeparators(at.absoluteFilePath());
    const QString root = QDir::toNativeSeparators(storage.rootPath());
    const QString name = storage.displayName();
    return name.isEmpty() || QDir::toNativeSeparators(name) == root ? root
                                                                      : QStringLiteral("%1 (%2)").arg(root, name);
}

} // namespace

bool WriteFailure::isDiskFull(const QIODevice *device)
{
    // Qt reports "no space left on the device" as a resource error.
    const auto *file = qobject_cast<const QFileDevice *>(device);
    return file && file->error() == QFileDevice::ResourceError;
}

QString WriteFailure::describe(const QIODevice *device, const QString &path)
{
    if (isDiskFull(device)) {
        const auto *file = qobject_cast<const QFileDevice *>(device);
        return diskFullText(path.isEmpty() ? file->fileName() : path);
    }
    return device ? device->errorString() : QString();
}

QString WriteFailure::diskFullText(const QString &path)
{
    return tr("Der Datenträger %1 ist voll, %2 konnte nicht geschrieben werden. Bitte schaffe dort Platz und "
              "versuche es erneut.")
        .arg(driveOf(path), QDir::toNativeSeparators(path));
}
