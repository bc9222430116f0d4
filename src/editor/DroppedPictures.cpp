/*
 * Turns image data into PNG files inside one folder that belongs to the object and has a random
 * UUID as its name. The first store() creates the folder, later calls reuse it, and the destructor
 * deletes it through removeAll(). After removeAll() the path is empty again, so another store()
 * would begin a new folder.
 */
#include "DroppedPictures.h"

#include "common/FileReplace.h"

#include "db/Dbfunc.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

DroppedPictures::DroppedPictures(Dbfunc *db)
    : m_db(db)
{
}

DroppedPictures::~DroppedPictures()
{
    removeAll();
}

QString DroppedPictures::store(const QImage &image)
{
    if (image.isNull() || !m_db)
        return QString();
    if (m_folder.isEmpty()) {
        bool ok = false;
        const QString base = m_db->droppedImagesPath(&ok);
        // The base path is joined without a separator, so it has to end in "/" itself.
        const QString folder = base + QUuid::createUuid().toString(QUuid::Id128) + QLatin1Char('/');
        if (!ok || !QDir().mkdir(folder)) {
            qWarning() << "Cannot create folder" << folder;
            return QString();
        }
        // Set only after mkdir succeeded: a failure leaves it empty and the next store() tries
        // again.
        m_folder = folder;
    }
    const QString path =
        m_folder + QStringLiteral("drop_") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".png");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !finishFile(file))
        return QString();
    return path;
}

void DroppedPictures::removeAll()
{
    if (m_folder.isEmpty())
        return;
    removeFolder(m_folder);
    m_folder.clear();
}

void DroppedPictures::removeLeftovers(Dbfunc *db)
{
    if (!db)
        return;
    bool ok = false;
    const QString base = db->droppedImagesPath(&ok);
    if (!ok)
        return;
    const QStringList folders = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : folders)
        removeFolder(base + name + QLatin1Char('/'));
}

// Only the files directly inside, then the folder itself: nothing a link
// points to is followed.
void DroppedPictures::removeFolder(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(name));
    // rmdir removes only an empty directory, so a subfolder keeps the folder in place.
    if (!QDir().rmdir(folder))
        qInfo() << "Folder of dropped pictures not removed" << folder;
}
