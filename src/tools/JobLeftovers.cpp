#include "JobLeftovers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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

// The notes of running backups: one file per archive, its path inside.
QString notesFolder(const QString &dataDir)
{
    return withSlash(dataDir) + QStringLiteral("tmpimages/backups-running");
}

QString noteOf(const QString &dataDir, const QString &archive)
{
    const QByteArray key = QCryptographicHash::hash(QFileInfo(archive).absoluteFilePath().toUtf8(),
                                                    QCryptographicHash::Sha1);
    return notesFolder(dataDir) + QLatin1Char('/') + QString::fromLatin1(key.toHex().left(16));
}

bool sameFolder(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty()
        && QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

QString JobLeftovers::unpackMarkerName()
{
    return QStringLiteral(".kalvento-unpacking");
}

QString JobLeftovers::keptMarkerName()
{
    return QStringLiteral(".kalvento-kept");
}

bool JobLeftovers::markKept(const QString &restoreFolder)
{
    QFile kept(withSlash(restoreFolder) + keptMarkerName());
    const bool ok = kept.open(QIODevice::WriteOnly) && kept.flush();
    kept.close();
    return ok && clearUnpackMarker(restoreFolder);
}

bool JobLeftovers::clearUnpackMarker(const QString &restoreFolder)
{
    const QString marker = withSlash(restoreFolder) + unpackMarkerName();
    return !QFileInfo::exists(marker) || QFile::remove(marker);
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

bool JobLeftovers::backupStarted(const QString &dataDir, const QString &archive)
{
    if (!QDir().mkpath(notesFolder(dataDir)))
        return false;
    QFile note(noteOf(dataDir, archive));
    const QByteArray path = QFileInfo(archive).absoluteFilePath().toUtf8();
    const bool ok = note.open(QIODevice::WriteOnly) && note.write(path) == path.size() && note.flush();
    note.close();
    return ok;
}

void JobLeftovers::backupEnded(const QString &dataDir, const QString &archive)
{
    QFile::remove(noteOf(dataDir, archive));
}

QStringList JobLeftovers::removeUnfinishedBackups(const QString &dataDir)
{
    QStringList removed;
    const QString folder = notesFolder(dataDir);
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        const QString notePath = folder + QLatin1Char('/') + name;
        QFile note(notePath);
        const QString archive = note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.readAll()) : QString();
        note.close();
        bool all = true;
        if (!archive.isEmpty()) {
            // The archive under its temporary name: its own name and six
            // characters more (the archive itself, if it was finished, stays).
            const QFileInfo info(archive);
            const QDir beside = info.absoluteDir();
            const QStringList partial = beside.entryList({ info.fileName() + QStringLiteral(".??????") },
                                                         QDir::Files | QDir::Hidden);
            for (const QString &file : partial)
                all = QFile::remove(beside.filePath(file)) && all;
            if (!partial.isEmpty())
                removed << QDir::toNativeSeparators(archive);
        }
        if (all)
            QFile::remove(notePath);
    }
    return removed;
}

QStringList JobLeftovers::removeUnfinishedRestores(const QString &dataDir, const QString &recorded)
{
    // The names a restore chooses, in the order it chooses them.
    QStringList removed;
    for (QString folder = withoutSlash(dataDir) + QStringLiteral("_bk"); QFileInfo(folder).isDir();
         folder += QStringLiteral("_bk")) {
        if (sameFolder(folder, recorded))
            continue;
        const bool unfinished = QFileInfo::exists(folder + QLatin1Char('/') + unpackMarkerName());
        if (!unfinished && QFileInfo::exists(folder + QLatin1Char('/') + keptMarkerName()))
            continue;
        if (QDir(folder).removeRecursively())
            removed << folder;
    }
    return removed;
}
