/*
 * Keeps the notes and marker files by which a later start recognises what an interrupted backup or
 * restore left behind, and removes it. A backup is bracketed by backupStarted() and backupEnded();
 * a note still there afterwards leads removeUnfinishedBackups() to the partial archive. A restore
 * folder carries one of two markers, unfinished or kept, which removeUnfinishedRestores() reads to
 * choose between deleting it and leaving it. The state lives on disk alone, so it survives the end
 * of the program.
 */
#include "JobLeftovers.h"

#include "BackupTarget.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString withoutSlash(QString path)
{
    // Stops at one character, so the root "/" stays as it is.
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

// The name is the first 16 hex digits of the SHA-1 of the absolute path. The same archive thus
// always maps to the same note, which lets backupEnded() find it without searching.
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

// The kept marker is written before the unpack marker goes. If writing it fails, the unpack marker
// stays and the folder still counts as unfinished.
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
    // A marker that is already gone counts as success, so the call can be repeated.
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
        // Counts a folder only when it was removed completely.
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
    // Comparing the written length catches a short write, and flush() brings a full disk to light
    // here instead of at close().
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
        // A note that cannot be opened yields an empty path and so fails the test below.
        const QString archive = note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.readAll()) : QString();
        note.close();
        // Stays true for a note that is not ours, so such a note is deleted at the end as well.
        bool all = true;
        const QFileInfo info(archive);
        // Only a note this program wrote, for an archive it named: the
        // note's own name follows from the archive's path.
        const bool ours = !archive.isEmpty() && info.isAbsolute() && QDir::cleanPath(archive) == archive
                       && BackupTarget::isArchiveName(info.fileName()) && noteOf(dataDir, archive) == notePath;
        if (!ours)
            qWarning() << "Backup leftovers: a note names no archive of this program" << notePath;
        if (ours) {
            // The archive under its temporary name (QSaveFile's: its own name,
            // a dot and six letters or digits), written after the note. The
            // archive itself, if it was finished, stays.
            const QDateTime noted = QFileInfo(notePath).lastModified().addSecs(-2);
            const QRegularExpression partial(QRegularExpression::anchoredPattern(
                QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
            const QDir beside = info.absoluteDir();
            bool any = false;
            for (const QString &file : beside.entryList({ info.fileName() + QStringLiteral(".*") },
                                                        QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
                const QString path = beside.filePath(file);
                // Files last changed more than two seconds before the note are spared: with a note
                // of 12:00:10, one of 12:00:07 stays and one of 12:00:08 goes.
                if (!partial.match(file).hasMatch() || QFileInfo(path).lastModified() < noted)
                    continue;
                // remove() stands first so that it still runs after an earlier file has failed.
                all = QFile::remove(path) && all;
                any = true;
            }
            if (any)
                removed << QDir::toNativeSeparators(archive);
        }
        // When a partial file could not be removed, the note stays and the next call tries again.
        if (all)
            QFile::remove(notePath);
    }
    return removed;
}

JobLeftovers::RestoreLeftovers JobLeftovers::removeUnfinishedRestores(const QString &dataDir,
                                                                      const QString &recorded)
{
    // The names a restore chooses, in the order it chooses them.
    RestoreLeftovers found;
    // Walks "data_bk", "data_bk_bk" and so on, and ends at the first name that is not a folder.
    for (QString folder = withoutSlash(dataDir) + QStringLiteral("_bk"); QFileInfo(folder).isDir();
         folder += QStringLiteral("_bk")) {
        // The recorded restore is skipped whatever markers it holds, so it is never deleted here.
        if (sameFolder(folder, recorded))
            continue;
        // Tested before the kept marker, so a folder holding both is treated as unfinished.
        if (QFileInfo::exists(folder + QLatin1Char('/') + unpackMarkerName())) {
            if (QDir(folder).removeRecursively())
                found.removed << folder;
            continue;
        }
        if (QFileInfo::exists(folder + QLatin1Char('/') + keptMarkerName()))
            continue;
        // Without either marker its origin is unknown, so it is reported rather than deleted.
        // Marking it as kept makes later calls pass over it; if that fails, it is reported again.
        found.unmarked << folder;
        if (!markKept(folder))
            qWarning() << "Restore leftovers: cannot mark the folder as seen" << folder;
    }
    return found;
}
