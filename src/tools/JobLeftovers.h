#pragma once

#include <QString>
#include <QStringList>

// What a backup or a restore leaves behind when the program ends in the
// middle of it (killed, power cut), and its removal at a later start.
//
// A restore unpacks into a folder of its own beside the data directory
// ("<data>_bk", more "_bk" while taken) and marks it as unfinished; the
// mark stays until the restore is recorded for the next start. A folder
// no restore waits for is a leftover, unless the program kept it on
// purpose and told the seller where it lies (a declined or refused
// restore): those carry a mark of their own. A folder of that name without
// either mark is not the program's: it is named to the seller and kept. A backup's copy of the SQLite
// database lies in a folder of its own under the data directory's
// "tmpimages"; one found while no backup runs was left by a backup that
// did not end. A backup also leaves a note there naming its archive while
// it writes it: an archive written under a temporary name (on a drive
// without unnamed temporary files) is found through it.
class JobLeftovers
{
public:
    // The hidden file in a restore folder that marks it as unfinished (not
    // yet recorded for the next start).
    static QString unpackMarkerName();
    // The hidden file in a restore folder the program kept on purpose.
    static QString keptMarkerName();
    // Marks restoreFolder as kept on purpose (its unfinished mark goes).
    static bool markKept(const QString &restoreFolder);
    // Removes the unfinished mark of a recorded restore folder.
    static bool clearUnpackMarker(const QString &restoreFolder);

    // The QTemporaryDir template for a backup's database copy in dataDir.
    static QString snapshotTemplate(const QString &dataDir);
    // Removes the database copies of backups that did not end; the number
    // of folders removed.
    static int removeSnapshots(const QString &dataDir);
    // The note of a running backup that writes archive; false when it
    // could not be written. Removed again by backupEnded.
    static bool backupStarted(const QString &dataDir, const QString &archive);
    static void backupEnded(const QString &dataDir, const QString &archive);
    // The archives cut off by backups that did not end (the partial files
    // under a temporary name beside them), removed with their notes; the
    // archives' names. Only a note whose name follows from its archive's
    // path, for an archive named as BackupTarget names them, counts; and
    // only the temporary file QSaveFile makes for that archive (its name, a
    // dot, six letters or digits), written after the note, goes.
    static QStringList removeUnfinishedBackups(const QString &dataDir);

    // What removeUnfinishedRestores did: the restore folders it removed,
    // and those beside dataDir it left alone because no restore of this
    // program marked them (the seller's own copy, an older version's
    // folder). Those are marked kept, so that they are named only once.
    struct RestoreLeftovers
    {
        QStringList removed;
        QStringList unmarked;
    };
    // Removes the restore folders beside dataDir that a restore cut off in
    // its unpacking left: those still marked unfinished that no restore
    // waits for. recorded is the folder the pending restore names (empty
    // when none waits).
    static RestoreLeftovers removeUnfinishedRestores(const QString &dataDir, const QString &recorded);
};
