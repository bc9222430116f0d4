/*
 * Takes a backup archive apart record by record from a QIODevice. A record is a big-endian byte
 * count and a UTF-16 path, then a second count covering a four-byte stated size and a zlib stream.
 * next() checks the header and stops at the stream; extract() or skip() then moves past it, and a
 * further next() inflates whatever was left unread. The device position is the shared state, with
 * m_contentLeft and m_pending saying what of the current record is still ahead.
 */
#include "BackupArchiveReader.h"

#include "common/WriteFailure.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>

#include <zlib.h>

BackupArchiveReader::BackupArchiveReader(QIODevice *in)
    : m_in(in)
{
}

// Clears m_pending so that no content of a broken record can be asked for, and returns the value
// so callers can report and leave in one statement.
BackupArchiveReader::Next BackupArchiveReader::damaged(const QString &why)
{
    m_error = why;
    m_pending = false;
    return Next::Damaged;
}

// Most significant byte first: 00 00 01 02 gives 258. On a short read the target keeps its old
// value.
bool BackupArchiveReader::readCount(quint32 *value)
{
    unsigned char b[4];
    if (m_in->read(reinterpret_cast<char *>(b), 4) != 4)
        return false;
    *value = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    return true;
}

BackupArchiveReader::Next BackupArchiveReader::next()
{
    // Content the caller did not fetch is inflated without output, which checks it and brings the
    // device to the next header.
    if (m_pending && !extract(nullptr))
        return Next::Damaged;
    m_path.clear();
    m_statedSize = 0;
    // The only place where the data may end properly. One to three bytes left over count as a
    // damaged record.
    if (m_in->atEnd())
        return Next::End;
    quint32 pathBytes = 0;
    if (!readCount(&pathBytes))
        return damaged(tr("Ein Eintrag endet mitten in seinem Pfad"));
    // Tested before the read, so a wild count never leads to a large allocation. A count of 0
    // passes and gives an empty path, which isSafePath() refuses.
    if (pathBytes == 0xffffffffu || pathBytes % 2 != 0 || pathBytes > kMaxPathBytes
        || pathBytes > quint64(m_in->bytesAvailable()))
        return damaged(tr("Die Länge eines Pfads ist ungültig"));
    const QByteArray raw = m_in->read(pathBytes);
    if (raw.size() != int(pathBytes))
        return damaged(tr("Ein Eintrag endet mitten in seinem Pfad"));
    QString path(int(pathBytes / 2), Qt::Uninitialized);
    // Two bytes make one UTF-16 unit, high byte first. The uchar casts keep bytes from 0x80 up
    // from being sign-extended into the other half.
    for (int i = 0; i < path.size(); ++i)
        path[i] = QChar(ushort((uchar(raw[2 * i]) << 8) | uchar(raw[2 * i + 1])));
    quint32 contentBytes = 0;
    if (!readCount(&contentBytes))
        return damaged(tr("Ein Eintrag endet vor seinem Inhalt"));
    // The count includes the four bytes of the stated size, so less than 4 is impossible.
    if (contentBytes < 4 || contentBytes > quint64(m_in->bytesAvailable()))
        return damaged(tr("Die Länge eines Inhalts reicht über das Ende der Sicherung hinaus"));
    if (!readCount(&m_statedSize))
        return damaged(tr("Ein Eintrag endet mitten in seinem Inhalt"));
    if (contentBytes == 4 && m_statedSize != 0)
        return damaged(tr("Ein Inhalt hat keine Daten"));
    if (m_statedSize > 0x7fffffffu)
        return damaged(tr("Die angegebene Größe eines Inhalts ist zu groß"));
    // Set only after every check, so a damaged header leaves path() empty. A content count of 100
    // leaves 96 compressed bytes to read.
    m_path = path;
    m_contentLeft = qint64(contentBytes) - 4;
    m_pending = true;
    return Next::Record;
}

// Works once per record, as m_pending is cleared before the first byte is read. After a failure
// the device may stand in the middle of the content, so the caller must stop reading.
bool BackupArchiveReader::extract(QIODevice *out)
{
    if (!m_pending) {
        m_error = tr("Kein Eintrag gelesen");
        return false;
    }
    m_pending = false;
    // Empty content may come without a zlib stream. If there is one, it is still inflated and must
    // yield nothing.
    if (m_statedSize == 0 && m_contentLeft == 0)
        return true;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        m_error = tr("Der Entpacker (zlib) konnte nicht gestartet werden");
        return false;
    }
    QByteArray input(int(qMin<qint64>(kChunk, qMax<qint64>(m_contentLeft, 1))), Qt::Uninitialized);
    QByteArray output(int(kChunk), Qt::Uninitialized);
    qint64 produced = 0;
    int rc = Z_OK;
    bool ok = true;
    while (ok && rc != Z_STREAM_END) {
        // All compressed bytes are used up, but zlib has not seen the end of its stream.
        if (m_contentLeft == 0) {
            ok = false;
            m_error = tr("Ein Inhalt lässt sich nicht entpacken");
            break;
        }
        const qint64 want = qMin<qint64>(input.size(), m_contentLeft);
        const qint64 got = m_in->read(input.data(), want);
        if (got != want) {
            ok = false;
            m_error = tr("Ein Eintrag endet mitten in seinem Inhalt");
            break;
        }
        m_contentLeft -= got;
        zs.next_in = reinterpret_cast<Bytef *>(input.data());
        zs.avail_in = uInt(got);
        // A full output buffer may mean that more is waiting, so inflate runs again before new
        // input is read. If nothing was waiting it returns Z_BUF_ERROR, which is therefore no
        // failure here.
        do {
            zs.next_out = reinterpret_cast<Bytef *>(output.data());
            zs.avail_out = uInt(output.size());
            rc = inflate(&zs, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
                ok = false;
                m_error = tr("Ein Inhalt lässt sich nicht entpacken");
                break;
            }
            const qint64 n = output.size() - qint64(zs.avail_out);
            produced += n;
            // Checked before the write, so out never receives more than the stated size, and a
            // stream that swells is stopped within one chunk beyond it.
            if (produced > qint64(m_statedSize)) {
                ok = false;
                m_error = tr("Ein Inhalt ist größer als angegeben");
                break;
            }
            if (out && n > 0 && out->write(output.constData(), n) != n) {
                ok = false;
                m_error = WriteFailure::describe(out);
                break;
            }
        } while (rc != Z_STREAM_END && zs.avail_out == 0);
        // Surplus bytes can sit in the input buffer or still be unread in the device, so both are
        // checked.
        if (ok && rc == Z_STREAM_END && (zs.avail_in != 0 || m_contentLeft != 0)) {
            ok = false;
            m_error = tr("Hinter einem gepackten Inhalt stehen weitere Bytes");
        }
    }
    // Errors leave the loops by break and not by return, so zlib's memory is released on every
    // path.
    inflateEnd(&zs);
    if (ok && produced != qint64(m_statedSize)) {
        ok = false;
        m_error = tr("Ein Inhalt ist kleiner als angegeben");
    }
    return ok;
}

bool BackupArchiveReader::skip()
{
    if (!m_pending) {
        m_error = tr("Kein Eintrag gelesen");
        return false;
    }
    m_pending = false;
    if (m_contentLeft == 0)
        return true;
    // A sequential device cannot seek. On others the target lies within the data, since next()
    // compared the count with the bytes available.
    if (m_in->isSequential() || !m_in->seek(m_in->pos() + m_contentLeft)) {
        m_error = tr("Ein Eintrag endet mitten in seinem Inhalt");
        return false;
    }
    return true;
}

QString BackupArchiveReader::endRecordPath()
{
    return QStringLiteral("/.kalvento-backup-end");
}

// Compared byte for byte in completeness(), so any change here makes existing end records
// mismatch. For 3 records and offset 4096 the lines are "records=3" and "offset=4096", each closed
// by a line feed.
QByteArray BackupArchiveReader::endRecordContent(int records, qint64 offset)
{
    return QByteArray("records=") + QByteArray::number(records) + "\noffset=" + QByteArray::number(offset) + '\n';
}

BackupArchiveReader::Completeness BackupArchiveReader::completeness(QIODevice *in, QString *why)
{
    const auto result = [&](Completeness c, const QString &text) {
        if (why)
            *why = text;
        in->seek(0);
        return c;
    };
    if (!in->seek(0))
        return result(Completeness::Damaged, tr("Die Sicherung lässt sich nicht lesen"));
    BackupArchiveReader reader(in);
    int records = 0;
    for (;;) {
        // Taken before the header is read, because the end record states where it begins itself.
        const qint64 offset = in->pos();
        const Next next = reader.next();
        if (next == Next::End)
            return result(Completeness::WithoutEndRecord, QString());
        if (next == Next::Damaged)
            return result(Completeness::Damaged, reader.error());
        // A record of this name that states more than 256 bytes is passed over like any other,
        // which keeps the buffer small.
        if (reader.path() == endRecordPath() && reader.statedSize() <= 256) {
            QByteArray content;
            QBuffer buffer(&content);
            buffer.open(QIODevice::WriteOnly);
            if (!reader.extract(&buffer))
                return result(Completeness::Damaged, reader.error());
            // Only a record with nothing behind it is judged as the end record. Otherwise it
            // counts as an ordinary one and the walk goes on.
            if (in->atEnd()) {
                if (content == endRecordContent(records, offset))
                    return result(Completeness::Complete, QString());
                return result(Completeness::Damaged, tr("Der Abschlussvermerk passt nicht zur Sicherung"));
            }
        } else if (!reader.skip()) {
            return result(Completeness::Damaged, reader.error());
        }
        // Raised after the test above, so the end record is not part of its own number: after two
        // records it must say 2.
        ++records;
    }
}

// A file that cannot be opened is reported as Damaged too, with the system's text in why.
BackupArchiveReader::Completeness BackupArchiveReader::completenessOf(const QString &archiveFile, QString *why)
{
    QFile file(archiveFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = file.errorString();
        return Completeness::Damaged;
    }
    return completeness(&file, why);
}

bool BackupArchiveReader::isSafePath(const QString &path)
{
    if (path.size() < 2 || path.at(0) != QLatin1Char('/'))
        return false;
    if (path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("/\\"))
        || path.contains(QLatin1Char(':')))
        return false;
    for (const QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    // Split by hand: a regular expression matches nothing in text that is
    // not valid UTF-16 (a lone surrogate), which would pass "/../" whole.
    QString part;
    // The added slash closes the last part, so it is tested like the others: "/a/.." is split into
    // "a" and "..", and "/a/" is refused for its empty last part.
    const QString rest = path.mid(1) + QLatin1Char('/');
    for (const QChar c : rest) {
        if (c != QLatin1Char('/') && c != QLatin1Char('\\')) {
            part += c;
            continue;
        }
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        part.clear();
    }
    return true;
}
