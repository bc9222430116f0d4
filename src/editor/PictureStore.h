#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

// Brings the pictures of a save into the ad-picture folder. A picture that
// lies elsewhere is copied there under a new name of its own:
// "yyyyMMddHHmmss_<cleaned name>", or with "_1", "_2", ... before the
// suffix when that name is taken. An existing file is never replaced.
//
// The copies belong to the save until keepCopies(): a save that fails
// calls discardCopies() (or lets the store go), which removes exactly the
// files this store made. One source picture is copied once per store.
class PictureStore
{
public:
    // folder: the ad-picture folder, ending in "/".
    PictureStore(const QString &folder, const QDateTime &now);
    ~PictureStore();
    PictureStore(const PictureStore &) = delete;
    PictureStore &operator=(const PictureStore &) = delete;

    // The file name without folder: every character but ASCII letters,
    // digits and dots removed; a name whose stem is left empty becomes
    // "Bild" with the suffix.
    static QString cleanName(const QString &fileName);

    // True when the file lies directly in the folder.
    bool isInFolder(const QString &path) const;

    // The name under which the picture is stored in the folder (its own
    // name when it already lies there). False when the copy failed.
    bool store(const QString &path, QString *storedName);

    // Full paths of the copies made so far.
    QStringList copies() const { return m_copies; }

    void keepCopies();
    void discardCopies();

private:
    QString m_folder;
    QString m_stamp;
    QStringList m_copies;
    QHash<QString, QString> m_done; // source path -> stored name
};
