#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class Dbfunc;

// Picture files that go with removed rows. A stored name counts only by its
// bare file name and is looked for only in its own folder; a file is removed
// only when no row still names it (copies share their pictures).
class PictureFiles
{
public:
    enum class Kind {
        Thumbnail,       // thumbnails folder: "thumb_" and the ad's picture name
        AgentPicture,    // search-agent picture folder
        MessagePicture,  // conversation picture folder
    };

    explicit PictureFiles(Dbfunc *db);

    // The file name part of a stored name or path; empty when there is none
    // (blank, "." or "..").
    static QString bareName(const QString &stored);

    // Remembers the picture (the ad's or conversation's stored picture name)
    // for removal.
    void add(Kind kind, const QString &storedName);
    bool isEmpty() const;

    // Removes the remembered files no row names any more. Call after the
    // rows are gone for good (after the commit).
    void removeUnused();

private:
    QSet<QString> namesInUse(Kind kind) const;

    Dbfunc *m_db;
    QSet<QString> m_names[3];
};
