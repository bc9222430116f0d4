#include "WriteFailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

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
    const auto *file = qobject_cast<const QFileDevice *>(device);
    if (!file)
        return false;
    switch (file->error()) {
    case QFileDevice::ResourceError:
        // Qt's word for "no space left" on a write that wrote nothing.
        return true;
    case QFileDevice::NoError:
        // The write failed, yet Qt saw no error: the system took part of
        // the bytes and refused the rest.
        return file->isOpen() && file->isWritable();
    case QFileDevice::WriteError:
        break;
    default:
        return false;
    }
    // Qt keeps the system's text, not its number.
    const QString reason = file->errorString();
    const int codes[] = {
        ENOSPC, EFBIG,
#ifdef EDQUOT
        EDQUOT,
#endif
    };
    for (const int code : codes) {
        if (reason == qt_error_string(code))
            return true;
    }
    // A write cut short part-way: Qt has no reason of the system's to keep.
    // (Qt's own text, in whatever language Qt's catalogue gives.)
    static const char *const qtContext = "QIODevice";
    static const char *const qtUnknown = "Unknown error";
    return reason.isEmpty() || reason == QCoreApplication::translate(qtContext, qtUnknown);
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
