/*
 * Exchanges the data directory for a restore folder by two renames and can take the exchange back
 * after a failure or an interrupted run. swap() records both folders in a journal first; undo()
 * and recover() read it to learn where things belong, and it is removed only once the directories
 * are in a settled state. Folder and journal steps go through FileOperations, while
 * putSharedPictures() works on the file system directly and uses no journal.
 */
#include "RestoreSwap.h"

#include "FileOperations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// "/x/data//" becomes "/x/data"; a lone "/" stays.
QString withoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

// With "data_old" taken, the next try is "data_old_old".
QString RestoreSwap::freeSibling(const QString &base, const QString &suffix, const FileOperations &ops)
{
    QString name = withoutSlash(base) + suffix;
    while (ops.exists(name))
        name += suffix;
    return name;
}

// Without the trimming, "/x/data/" would give a journal inside the data directory, which the first
// rename would carry away.
QString RestoreSwap::journalPath(const QString &dataDir)
{
    return withoutSlash(dataDir) + QStringLiteral(".restoring");
}

namespace {

struct Journal
{
    QString restore;
    QString old;
};

bool readJournal(const QString &dataDir, const FileOperations &ops, Journal *journal)
{
    QByteArray content;
    if (!ops.readFile(RestoreSwap::journalPath(dataDir), &content))
        return false;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    // A journal that ends after its first line splits into that line and an empty one, hence the
    // test for empty lines.
    if (lines.size() < 2 || lines.at(0).isEmpty() || lines.at(1).isEmpty())
        return false;
    journal->restore = lines.at(0);
    journal->old = lines.at(1);
    return true;
}

} // namespace

RestoreSwap::Outcome RestoreSwap::swap(const QString &restoreFolder, const QString &dataDir, FileOperations &ops,
                                       QString *oldFolder)
{
    if (!ops.exists(restoreFolder))
        return Outcome::RestoreMissing;
    const QString data = withoutSlash(dataDir);
    // Chosen before the journal is written, because the journal has to name it.
    const QString old = freeSibling(data, QStringLiteral("_old"), ops);
    if (oldFolder)
        *oldFolder = old;
    const QString journal = journalPath(data);
    if (!ops.writeFile(journal, (restoreFolder + QLatin1Char('\n') + old + QLatin1Char('\n')).toUtf8()))
        return Outcome::NotRecorded;
    if (!ops.rename(data, old)) {
        ops.removeFile(journal);
        return Outcome::DataNotRenamed;
    }
    if (ops.rename(restoreFolder, data))
        return Outcome::Swapped;
    if (!ops.rename(old, data))
        return Outcome::Stranded;
    ops.removeFile(journal);
    return Outcome::RolledBack;
}

bool RestoreSwap::finish(const QString &dataDir, FileOperations &ops)
{
    const QString journal = journalPath(dataDir);
    // A journal already gone counts as success, so a second call does no harm.
    return !ops.exists(journal) || ops.removeFile(journal);
}

bool RestoreSwap::undo(const QString &dataDir, FileOperations &ops)
{
    Journal journal;
    if (!readJournal(dataDir, ops, &journal))
        return false;
    const QString data = withoutSlash(dataDir);
    // After a stop between the renames there is no data directory to move aside, only the old one
    // to bring back.
    if (ops.exists(data) && !ops.rename(data, journal.restore))
        return false;
    if (!ops.rename(journal.old, data))
        return false;
    // Removed last: if a rename above fails, the journal is still there for another attempt.
    ops.removeFile(journalPath(data));
    return true;
}

RestoreSwap::Recovery RestoreSwap::recover(const QString &dataDir, FileOperations &ops, QString *restoreFolder)
{
    const QString data = withoutSlash(dataDir);
    const QString path = journalPath(data);
    if (!ops.exists(path))
        return Recovery::None;
    Journal journal;
    if (!readJournal(data, ops, &journal))
        return ops.exists(data) && ops.removeFile(path) ? Recovery::None : Recovery::Stranded;
    if (restoreFolder)
        *restoreFolder = journal.restore;
    // Data and restore folder both there: the second rename never ran. Data and old there, restore
    // folder gone: both ran. Only old there: stopped in between.
    const bool dataThere = ops.exists(data);
    const bool oldThere = ops.exists(journal.old);
    // Ended before the first rename: nothing moved.
    if (dataThere && (!oldThere || ops.exists(journal.restore)))
        return ops.removeFile(path) ? Recovery::None : Recovery::Stranded;
    // Reached only without a data directory, so neither copy is where the journal says.
    if (!oldThere)
        return Recovery::Stranded;
    // Between the renames (no data directory) or after both: the old data
    // go back, the restored data into the restore folder again.
    return undo(data, ops) ? Recovery::Undone : Recovery::Stranded;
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
        // QFile::copy() does not overwrite, so a leftover of an earlier run would make the copy
        // fail.
        QFile::remove(beside);
        const bool copied = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(file, beside);
        // QFile::rename() needs the target gone; it is removed only once the new copy is complete.
        const bool put =
            copied && (!QFileInfo::exists(target) || QFile::remove(target)) && QFile::rename(beside, target);
        if (!put) {
            // After a failed rename the copy stays, as the target may already be removed.
            if (!copied)
                QFile::remove(beside);
            ok = false;
            if (failed)
                *failed << source.relativeFilePath(file);
        }
    }
    return ok;
}
