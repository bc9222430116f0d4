#include "RestoreSwap.h"

#include "FileOperations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QString withoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

QString RestoreSwap::freeSibling(const QString &base, const QString &suffix, const FileOperations &ops)
{
    QString name = withoutSlash(base) + suffix;
    while (ops.exists(name))
        name += suffix;
    return name;
}

RestoreSwap::Outcome RestoreSwap::swap(const QString &restoreFolder, const QString &dataDir, FileOperations &ops,
                                       QString *oldFolder)
{
    if (!ops.exists(restoreFolder))
        return Outcome::RestoreMissing;
    const QString data = withoutSlash(dataDir);
    const QString old = freeSibling(data, QStringLiteral("_old"), ops);
    if (oldFolder)
        *oldFolder = old;
    if (!ops.rename(data, old))
        return Outcome::DataNotRenamed;
    if (ops.rename(restoreFolder, data))
        return Outcome::Swapped;
    return ops.rename(old, data) ? Outcome::RolledBack : Outcome::Stranded;
}

bool RestoreSwap::putSharedPictures(const QString &from, const QString &sharedBase, QStringList *failed)
{
    if (!QFileInfo(from).isDir())
        return true;
    const QString base = withoutSlash(sharedBase);
    if (base.isEmpty() || !QFileInfo(base).isDir()) {
        if (failed)
            *failed << from;
        return false;
    }
    const QDir source(from);
    bool ok = true;
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = base + QLatin1Char('/') + source.relativeFilePath(file);
        const QString beside = target + QStringLiteral(".restoring");
        QFile::remove(beside);
        const bool copied = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(file, beside);
        const bool put =
            copied && (!QFileInfo::exists(target) || QFile::remove(target)) && QFile::rename(beside, target);
        if (!put) {
            if (!copied)
                QFile::remove(beside);
            ok = false;
            if (failed)
                *failed << source.relativeFilePath(file);
        }
    }
    return ok;
}
