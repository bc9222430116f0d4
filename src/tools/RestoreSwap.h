#pragma once

#include <QString>
#include <QStringList>

class FileOperations;

// Puts an unpacked restore folder in place of the data directory: the data
// directory becomes "<data>_old" (more "_old" while taken), the restore
// folder becomes the data directory. When the second rename fails the first
// is undone, so the program always keeps a data directory.
//
// Before the first rename the swap writes its journal beside the data
// directory ("<data>.restoring": the restore folder and the old-data folder,
// a line each); it stays until the caller has the restore whole (finish())
// or put the old data back (undo()). A journal found at a start means the
// program ended in the middle: recover() puts the old data back in place,
// whichever of the renames had happened, so that the restore can run again.
class RestoreSwap
{
public:
    enum class Outcome {
        Swapped,          // restored data in place, old data in oldFolder; the journal stays
        RestoreMissing,   // the restore folder is gone
        NotRecorded,      // the journal could not be written: nothing changed
        DataNotRenamed,   // nothing changed
        RolledBack,       // the restore folder could not move in; old data back in place
        Stranded          // neither move in nor roll back: no data directory (the journal stays)
    };
    enum class Recovery {
        None,      // no swap was under way, or it had moved nothing
        Undone,    // the old data are back in place; the restore folder (if any) beside
        Stranded   // the old data could not be put back; the journal stays
    };

    // dataDir may end in "/".
    static Outcome swap(const QString &restoreFolder, const QString &dataDir, FileOperations &ops,
                        QString *oldFolder = nullptr);
    // The restore is whole: the journal goes.
    static bool finish(const QString &dataDir, FileOperations &ops);
    // Puts the old data of the journal's swap back in place of the data
    // directory, the restored data back into the restore folder.
    static bool undo(const QString &dataDir, FileOperations &ops);
    // At a start, before anything opens the data directory. restoreFolder
    // gets the journal's restore folder.
    static Recovery recover(const QString &dataDir, FileOperations &ops, QString *restoreFolder = nullptr);
    static QString journalPath(const QString &dataDir);
    // Puts the pictures restored into from (a folder per picture folder,
    // as the backup packed the shared MySQL picture folder) into sharedBase,
    // each file replacing the one of its name through a copy beside it, so
    // a failed copy leaves the picture there as it was. True when from does
    // not exist; the files that could not be put are listed in failed.
    static bool putSharedPictures(const QString &from, const QString &sharedBase, QStringList *failed);
    // "<base>" + suffix, with one more suffix while that path exists.
    static QString freeSibling(const QString &base, const QString &suffix, const FileOperations &ops);
};
