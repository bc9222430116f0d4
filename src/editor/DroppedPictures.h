#pragma once

#include <QImage>
#include <QString>

class Dbfunc;

// The pictures dropped into one ad editor as image data (a picture dragged
// from a web browser has no file). Each is written as a PNG into a folder of
// this editor's own below "droppedimages" in the data directory, where no
// cleaner of temporary files looks, so it stays until the editor is done
// with it: a save copies it into the ad-picture folder like any other
// outside file, and the editor removes the folder when it closes (saved or
// cancelled). A save that failed keeps it, since the window stays open.
class DroppedPictures
{
public:
    explicit DroppedPictures(Dbfunc *db);
    ~DroppedPictures();
    DroppedPictures(const DroppedPictures &) = delete;
    DroppedPictures &operator=(const DroppedPictures &) = delete;

    // Writes the picture (temporary file, then rename); its path, or an
    // empty text when it could not be written.
    QString store(const QImage &image);
    // The editor's folder, ending in "/"; empty until the first store().
    QString folder() const { return m_folder; }
    // Removes the editor's folder with the pictures in it.
    void removeAll();

    // Folders left behind by editors of a run that did not end normally;
    // called at start-up, before any editor is open.
    static void removeLeftovers(Dbfunc *db);

private:
    static void removeFolder(const QString &folder);

    Dbfunc *m_db;
    QString m_folder;
};
