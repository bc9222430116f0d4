#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class Dbfunc;
class ImageCleaner;

// The picture jobs of ImageCleaner: cleanUp() (mode 0) moves the pictures,
// thumbnails and log files that no row refers to into "Kalvento_Trash" on
// the desktop (QStandardPaths' desktop folder); markMissing() (mode 1) gives
// the yellow marker to online, paused and ended ads whose first picture
// file is missing.
//
// The clean-up moves nothing when the picture names cannot be read (a
// failed read is not an empty table) and never replaces a file in the trash
// folder. Right before a file is moved, the database is asked again whether
// a row names it (a picture copied in while the job runs keeps the time of
// its source on some systems, so its time tells nothing); a file written
// since the job began stays as well.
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
    // Those of names the database refers to now; false when a read failed.
    static bool referencedNow(Dbfunc &db, const QStringList &names, QSet<QString> &referenced);

    // Tests: called with the names about to be checked and moved.
    using BeforeMove = std::function<void(const QStringList &names)>;
    static void setBeforeMove(BeforeMove hook);

private:
    ImageCleaner &m_worker;
};
