#include "RestoreSwap.h"

#include "FileOperations.h"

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
