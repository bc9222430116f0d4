#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QString>

class Dbfunc;
class ImageCleaner;

// The picture jobs of ImageCleaner: cleanUp() (mode 0) moves the pictures,
// thumbnails and log files that no row refers to into "Kalvento_Trash" on
// the desktop (QStandardPaths' desktop folder); markMissing() (mode 1) gives
// the yellow marker to online, paused and ended ads whose first picture
// file is missing.
//
// The clean-up moves nothing when the picture names cannot be read (a
// failed read is not an empty table), leaves files written since the job
// began (a picture saved meanwhile is not yet in the database) and never
// replaces a file in the trash folder.
class PictureCleanupJobs
{
    Q_DECLARE_TR_FUNCTIONS(ImageCleaner)

public:
    explicit PictureCleanupJobs(ImageCleaner &worker);

    void cleanUp();
    void markMissing();

    static QString trashFolder();
    // The names the database refers to; false when a read failed.
    static bool usedNames(Dbfunc &db, QSet<QString> &names);

private:
    ImageCleaner &m_worker;
};
