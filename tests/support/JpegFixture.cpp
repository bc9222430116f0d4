/*
 * Lays out an EXIF block byte by byte and splices it into a JPEG encoded by Qt. ExifBuilder only
 * collects entries at first; block() then sorts them into directories, works out the offsets and
 * writes the bytes. It works on copies of the entries, so it can be called again after more are
 * added. jpegWithExif wraps the payload in a segment, and the other two functions go through it.
 */
#include "JpegFixture.h"

#include <QBuffer>

QByteArray ExifBuilder::u16(quint16 v) const
{
    QByteArray b(2, '\0');
    // Intel order puts the low byte first: 0x0112 becomes 12 01, and 01 12 otherwise.
    b[m_intel ? 0 : 1] = char(v & 0xFF);
    b[m_intel ? 1 : 0] = char(v >> 8);
    return b;
}

QByteArray ExifBuilder::u32(quint32 v) const
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[m_intel ? i : 3 - i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

void ExifBuilder::add(Ifd ifd, quint16 tag, quint16 format, quint32 count, const QByteArray &value)
{
    m_entries.append({ ifd, tag, format, count, value });
}

void ExifBuilder::addRationals(Ifd ifd, quint16 tag, const QList<QPair<quint32, quint32>> &values)
{
    QByteArray bytes;
    for (const auto &v : values)
        bytes += u32(v.first) + u32(v.second);
    add(ifd, tag, Rational, quint32(values.size()), bytes);
}

QByteArray ExifBuilder::block() const
{
    QList<Entry> ifds[3];
    for (const Entry &e : m_entries)
        ifds[e.ifd].append(e);
    // Pointer entries to the sub-IFDs; their values are patched below.
    if (!ifds[Exif].isEmpty())
        ifds[Main].append({ Main, 34665, Long, 1, u32(0) });
    if (!ifds[Gps].isEmpty())
        ifds[Main].append({ Main, 34853, Long, 1, u32(0) });

    // A directory takes 2 bytes for the count, 12 for each entry and 4 for the link to the next
    // one, so 18 with one entry. The pointer entries must be in Main by now, or each would leave
    // the later offsets 12 bytes short.
    auto ifdSize = [](const QList<Entry> &entries) { return 2 + 12 * entries.size() + 4; };
    auto dataSize = [](const QList<Entry> &entries) {
        int n = 0;
        for (const Entry &e : entries)
            n += e.value.size() > 4 ? e.value.size() : 0;
        return n;
    };
    // Offsets count from the TIFF header, which is 8 bytes long. Main is laid out even when empty,
    // since the header points to it. With an orientation and one Exif entry, Main holds two
    // entries and takes 30 bytes, so Exif starts at 38.
    quint32 offsets[3];
    quint32 at = 8;
    for (int i = 0; i < 3; ++i) {
        offsets[i] = ifds[i].isEmpty() && i != Main ? 0 : at;
        if (!ifds[i].isEmpty() || i == Main)
            at += quint32(ifdSize(ifds[i]) + dataSize(ifds[i]));
    }

    QByteArray tiff = QByteArray(m_intel ? "II" : "MM") + u16(42) + u32(8);
    for (int i = 0; i < 3; ++i) {
        if (i != Main && ifds[i].isEmpty())
            continue;
        QByteArray table = u16(quint16(ifds[i].size()));
        QByteArray data;
        quint32 dataAt = offsets[i] + quint32(ifdSize(ifds[i]));
        for (const Entry &e : ifds[i]) {
            QByteArray value = e.value;
            if (e.tag == 34665 && i == Main)
                value = u32(offsets[Exif]);
            if (e.tag == 34853 && i == Main)
                value = u32(offsets[Gps]);
            table += u16(e.tag) + u16(e.format) + u32(e.count);
            // This limit must match the one in dataSize, or the offsets computed above no longer
            // fit the bytes written.
            if (value.size() > 4) {
                table += u32(dataAt);
                data += value;
                dataAt += quint32(value.size());
            } else {
                // Short values stand at the front of the four bytes in either byte order: a
                // Motorola short 6 is 00 06 00 00.
                table += value + QByteArray(4 - value.size(), '\0');
            }
        }
        table += u32(0);
        tiff += table + data;
    }
    // The length is given because the text holds zero bytes. The prefix is not counted in the
    // offsets.
    return QByteArray("Exif\0\0", 6) + tiff;
}

QByteArray jpegWithExif(const QImage &image, const QByteArray &app1Payload, int quality)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    if (app1Payload.isEmpty())
        return jpeg;
    // The segment length includes its own two bytes but not the marker: 100 payload bytes give
    // 102. It is written high byte first whatever order the EXIF data uses, and its 16 bits limit
    // the payload to 65533 bytes.
    const int length = app1Payload.size() + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += app1Payload;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray jpegWithOrientation(const QImage &image, int orientation, bool intel)
{
    ExifBuilder exif(intel);
    exif.addShort(ExifBuilder::Main, 274, quint16(orientation));
    return jpegWithExif(image, exif.block());
}

QByteArray plainJpeg(int width, int height, const QColor &colour, int quality)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return jpegWithExif(image, QByteArray(), quality);
}
