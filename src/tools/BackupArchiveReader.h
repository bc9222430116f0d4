#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// Reads the records of a ".backup" archive (format: BackupArchiveWriter)
// without trusting them: a path or content count larger than what is left
// of the archive, an odd or null path count, a content that does not
// inflate to the size it states, or trailing bytes after the zlib stream
// end the reading as damaged. Contents are inflated chunk by chunk.
class BackupArchiveReader
{
public:
    enum class Next { Record, End, Damaged };

    explicit BackupArchiveReader(QIODevice *in);

    // The header of the next record: its path and the size it states.
    Next next();
    QString path() const { return m_path; }
    quint32 statedSize() const { return m_statedSize; }
    // Inflates the current record's content into out (null: skip it).
    bool extract(QIODevice *out);
    QString error() const { return m_error; }

    // A record path the restore may write: begins with "/", has no ".."
    // part (split on "/" and "\"), no ":" (drive letters, streams), no UNC
    // start, no empty or "." part and no control characters.
    static bool isSafePath(const QString &path);

    static constexpr quint32 kMaxPathBytes = 8192;
    static constexpr qint64 kChunk = 1 << 20;

private:
    bool readCount(quint32 *value);
    Next damaged(const QString &why);

    QIODevice *m_in;
    QString m_path;
    quint32 m_statedSize = 0;
    qint64 m_contentLeft = 0;   // compressed bytes of the current record still unread
    bool m_pending = false;
    QString m_error;
};
