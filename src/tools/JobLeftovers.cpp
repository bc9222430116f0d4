#include "JobLeftovers.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString withoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

const QLatin1String SnapshotPrefix("backup-snapshot-");

} // namespace

QString JobLeftovers::unpackMarkerName()
{
    return QStringLiteral(".kalvento-unpacking");
}

QString JobLeftovers::snapshotTemplate(const QString &dataDir)
{
    return withSlash(dataDir) + QStringLiteral("tmpimages/") + SnapshotPrefix + QStringLiteral("XXXXXX");
}

int JobLeftovers::removeSnapshots(const QString &dataDir)
{
    const QString folder = withSlash(dataDir) + QStringLiteral("tmpimages");
    int removed = 0;
    for (const QString &name : QDir(folder).entryList({ SnapshotPrefix + QLatin1Char('*') },
                                                      QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (QDir(folder + QLatin1Char('/') + name).removeRecursively())
            ++removed;
    }
    return removed;
}

QStringList JobLeftovers::removeUnfinishedRestores(const QString &dataDir)
{
    // The names a restore chooses, in the order it chooses them.
    QStringList removed;
    for (QString folder = withoutSlash(dataDir) + QStringLiteral("_bk"); QFileInfo(folder).isDir();
         folder += QStringLiteral("_bk")) {
        if (!QFileInfo::exists(folder + QLatin1Char('/') + unpackMarkerName()))
            continue;
        if (QDir(folder).removeRecursively())
            removed << folder;
    }
    return removed;
}
