#pragma once

#include <QString>
#include <QStringList>

class FileOperations;

// Puts an unpacked restore folder in place of the data directory: the data
// directory becomes "<data>_old" (more "_old" while taken), the restore
// folder becomes the data directory. When the second rename fails the first
// is undone, so the program always keeps a data directory.
class RestoreSwap
{
public:
    enum class Outcome {
        Swapped,          // restored data in place, old data in oldFolder
        RestoreMissing,   // the restore folder is gone
        DataNotRenamed,   // nothing changed
        RolledBack,       // the restore folder could not move in; old data back in place
        Stranded          // neither move in nor roll back: no data directory
    };

    // dataDir may end in "/".
    static Outcome swap(const QString &restoreFolder, const QString &dataDir, FileOperations &ops,
                        QString *oldFolder = nullptr);
    // Puts the pictures restored into from (a folder per picture folder,
    // as the backup packed the shared MySQL picture folder) into sharedBase,
    // each file replacing the one of its name through a copy beside it, so
    // a failed copy leaves the picture there as it was. True when from does
    // not exist; the files that could not be put are listed in failed.
    static bool putSharedPictures(const QString &from, const QString &sharedBase, QStringList *failed);
    // "<base>" + suffix, with one more suffix while that path exists.
    static QString freeSibling(const QString &base, const QString &suffix, const FileOperations &ops);
};
