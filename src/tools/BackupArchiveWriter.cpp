/*
 * Turns one input device into one archive record on a shared output. addFile writes the path,
 * reserves eight bytes for the two counts, streams the content through zlib and then goes back to
 * fill the counts in. writeRaw and patchCount do the output and keep the text of the first failure
 * for error(). After a failure the bytes already written stay in the output, so the caller has to
 * discard it.
 */
#include "BackupArchiveWriter.h"

#include "common/WriteFailure.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <zlib.h>

namespace {

// Most significant byte first, the order QDataStream uses by default: 104 becomes 00 00 00 68.
QByteArray bigEndian32(quint32 v)
{
    QByteArray b(4, '\0');
    b[0] = char(v >> 24);
    b[1] = char(v >> 16);
    b[2] = char(v >> 8);
    b[3] = char(v);
    return b;
}

} // namespace

BackupArchiveWriter::BackupArchiveWriter(QIODevice *out)
    : m_out(out)
{
}

bool BackupArchiveWriter::writeRaw(const char *data, qint64 size)
{
    if (m_out->write(data, size) != size) {
        // The first failure: a file that failed once may only say "unknown
        // error" afterwards.
        if (m_error.isEmpty())
            m_error = WriteFailure::describe(m_out);
        return false;
    }
    return true;
}

bool BackupArchiveWriter::patchCount(qint64 at, quint32 value)
{
    // The position is put back afterwards, since the next record is appended wherever the device
    // stands.
    const qint64 end = m_out->pos();
    const QByteArray bytes = bigEndian32(value);
    if (!m_out->seek(at) || !writeRaw(bytes.constData(), 4) || !m_out->seek(end)) {
        if (m_error.isEmpty())
            m_error = WriteFailure::describe(m_out);
        return false;
    }
    return true;
}

bool BackupArchiveWriter::addFile(const QString &path, QIODevice &in)
{
    m_error.clear();
    {
        QByteArray header;
        QDataStream ds(&header, QIODevice::WriteOnly);
        ds << path;
        if (!writeRaw(header.constData(), header.size()))
            return false;
    }
    QByteArray input(int(kChunk), Qt::Uninitialized);
    qint64 got = in.read(input.data(), kChunk);
    if (got < 0) {
        m_error = in.errorString();
        return false;
    }
    if (got == 0) {
        // qCompress stores an empty file as four zero bytes.
        return writeRaw("\0\0\0\4\0\0\0\0", 8);
    }
    const qint64 countAt = m_out->pos();
    // Byte count of the content and the uncompressed size: filled in below.
    if (!writeRaw("\0\0\0\0\0\0\0\0", 8))
        return false;

    z_stream zs{};
    if (deflateInit(&zs, Z_DEFAULT_COMPRESSION) != Z_OK) {
        m_error = tr("Der Packer (zlib) konnte nicht gestartet werden");
        return false;
    }
    QByteArray output(int(kChunk), Qt::Uninitialized);
    qint64 total = 0;
    qint64 compressed = 0;
    bool ok = true;
    for (;;) {
        total += got;
        if (total > kMaxFileSize) {
            m_error = tr("Die Datei ist zu groß für die Sicherung");
            ok = false;
            break;
        }
        // A device that does not report its end yet gives one more read of 0 bytes; that pass
        // carries no input and only finishes the stream.
        const bool last = got == 0 || in.atEnd();
        zs.next_in = reinterpret_cast<Bytef *>(input.data());
        zs.avail_in = uInt(got);
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        int rc = Z_OK;
        // A full output buffer means zlib may hold more, so the loop goes on with the buffer
        // emptied; when finishing, it runs until Z_STREAM_END.
        do {
            zs.next_out = reinterpret_cast<Bytef *>(output.data());
            zs.avail_out = uInt(output.size());
            rc = deflate(&zs, flush);
            const qint64 produced = output.size() - qint64(zs.avail_out);
            if (rc == Z_STREAM_ERROR || !writeRaw(output.constData(), produced)) {
                ok = false;
                break;
            }
            compressed += produced;
        } while (ok && (zs.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END)));
        if (!ok || last)
            break;
        got = in.read(input.data(), kChunk);
        if (got < 0) {
            m_error = in.errorString();
            ok = false;
            break;
        }
    }
    // The loop is left by break, not by return, so that zlib's state is freed on a failure too.
    deflateEnd(&zs);
    if (!ok)
        return false;
    if (compressed + 4 > 0xffffffffLL) {
        m_error = tr("Die Datei ist zu groß für die Sicherung");
        return false;
    }
    // The first count covers the size field as well: 300 bytes packed to 100 give 104 at countAt
    // and 300 at countAt + 4.
    return patchCount(countAt, quint32(compressed + 4)) && patchCount(countAt + 4, quint32(total));
}
