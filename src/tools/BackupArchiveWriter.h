#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class QIODevice;

// Writes the records of a ".backup" archive: each record is the archive path
// as a QDataStream QString (big-endian byte count, UTF-16BE) followed by a
// QDataStream QByteArray holding the file in qCompress form (big-endian
// uncompressed size, then a zlib stream). A file is read and compressed one
// chunk at a time, so memory stays at a chunk however large the file; the
// record's two counts are written as placeholders and filled in afterwards,
// which needs a seekable output. qUncompress reads every record.
class BackupArchiveWriter
{
    Q_DECLARE_TR_FUNCTIONS(BackupArchiveWriter)

public:
    explicit BackupArchiveWriter(QIODevice *out);

    // Adds one record for the bytes of in (read up to its end). False, with
    // a text in error(), when in cannot be read completely, the file is too
    // large for the 32-bit counts, or the archive cannot be written.
    bool addFile(const QString &path, QIODevice &in);
    QString error() const { return m_error; }

    static constexpr qint64 kChunk = 1 << 20;
    // Largest file a record can hold (qUncompress' limit).
    static constexpr qint64 kMaxFileSize = 0x7fffffffLL - 64;

private:
    bool writeRaw(const char *data, qint64 size);
    bool patchCount(qint64 at, quint32 value);

    QIODevice *m_out;
    QString m_error;
};
