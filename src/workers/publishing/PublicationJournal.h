#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// A small file in the data directory that keeps what a marketplace answered
// the publishing worker before the database has stored it, so that an ad
// the marketplace took is never lost (and so never published twice) when the
// database refuses the write or the program ends in between.
//
// One JSON object per line with a "kind" member ("id": the marketplace id of
// a first publication, see PublishedIdStore). Each line is flushed to disk
// before the caller writes the database; the file is readable by its owner
// only. Readers take the kinds they know and leave the others alone. A line
// that is no such object (a write cut short) is skipped with a log line and,
// at the next rewrite, moved to the side file "<name>.damaged", so no other
// entry is lost because of it.
class PublicationJournal
{
public:
    explicit PublicationJournal(const QString &filePath);

    // The journal's file name inside the data directory.
    static QString fileName();
    QString filePath() const { return m_path; }

    // Appends one entry as a line and syncs it to disk; false (logged) when
    // the file cannot be written.
    bool append(const QJsonObject &entry);
    // The entries of one kind, in the order written. damaged receives the
    // number of damaged lines of the whole file (each one logged). unreadable
    // is set when the file is there but could not be read (logged): its
    // entries are unknown then, not none.
    QList<QJsonObject> entries(const QString &kind, int *damaged = nullptr, bool *unreadable = nullptr) const;
    // Rewrites the journal without the given entries (every equal line goes)
    // and moves damaged lines to the side file; false (logged) when the file
    // could not be rewritten, which leaves it as it was. A file that cannot
    // be read is never rewritten: what it holds would be lost.
    bool remove(const QList<QJsonObject> &gone);
    // Rewrites the journal with the entry before replaced by after (after
    // appended when before is not there), in one step: the file holds the
    // one or the other, never both or neither. False (logged) as remove.
    bool replace(const QJsonObject &before, const QJsonObject &after);
    // Rewrites the journal without gone and with added at its end, in one
    // step as replace(); false (logged) as remove.
    bool replaceAll(const QList<QJsonObject> &gone, const QList<QJsonObject> &added);

private:
    struct Lines
    {
        QList<QJsonObject> entries;
        QList<QByteArray> damaged;
        bool failed = false;   // the file is there but could not be read
    };
    // Damaged lines are logged unless quiet.
    Lines read(bool quiet = false) const;
    // Rewrites the journal without gone, after standing in for the first
    // of them (or appended) when given, and added at its end.
    bool rewrite(const QList<QJsonObject> &gone, const QJsonObject *after, const QList<QJsonObject> &added);

    QString m_path;
};
