#pragma once

#include <QCoreApplication>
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
    Q_DECLARE_TR_FUNCTIONS(BackupArchiveReader)

public:
    enum class Next { Record, End, Damaged };

    explicit BackupArchiveReader(QIODevice *in);

    // The header of the next record: its path and the size it states.
    Next next();
    QString path() const { return m_path; }
    quint32 statedSize() const { return m_statedSize; }
    // Inflates the current record's content into out (null: skip it).
    bool extract(QIODevice *out);
    // Passes over the current record's content without inflating it.
    bool skip();
    QString error() const { return m_error; }

    // The last record of an archive: the number of records before it and
    // the archive offset it begins at, so a restore can tell a complete
    // archive from one that ended early. Archives of older versions have
    // none. Its name is hidden, so no packed file can carry it.
    static QString endRecordPath();
    static QByteArray endRecordContent(int records, qint64 offset);

    enum class Completeness { Complete, WithoutEndRecord, Damaged };
    // Walks the record headers of in from its start (contents are passed
    // over, not inflated) and leaves in at its start again. Complete: the
    // last record is the end record and its counts match; WithoutEndRecord:
    // well-formed records up to the end of the file, but no end record (an
    // older archive, or one cut off between two records); Damaged (with a
    // text in why): anything else.
    static Completeness completeness(QIODevice *in, QString *why = nullptr);
    static Completeness completenessOf(const QString &archiveFile, QString *why = nullptr);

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
