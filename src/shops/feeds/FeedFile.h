#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QTextStream>

#include <memory>

// One feed file in the data directory, written while the feed is built:
// UTF-8 with a byte-order mark, replacing the file of the last run only
// when the whole feed was written (QSaveFile). A file that cannot be
// opened, written or committed keeps the old one and says why in German.
class FeedFile
{
public:
    explicit FeedFile(const QString &path);
    ~FeedFile();

    bool open(QString *error);
    QTextStream &out() { return *m_stream; }
    // Stores the feed; false (the last good file kept) on any failure.
    bool commit(QString *error);
    // Drops what was written; the file of the last run stays.
    void cancel();
    // The stored feed as its UTF-8 bytes, without the byte-order mark.
    QByteArray content(QString *error) const;
    QString path() const { return m_path; }

private:
    QString m_path;
    QSaveFile m_file;
    std::unique_ptr<QTextStream> m_stream;
};
