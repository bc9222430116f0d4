#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

// Builds JPEG files with hand-made EXIF data for the picture tests and
// benchmarks.
class ExifBuilder
{
public:
    enum Ifd { Main, Exif, Gps };
    enum Format { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5 };

    explicit ExifBuilder(bool intel = true) : m_intel(intel) {}

    // value: the entry's raw value bytes in the file's byte order (use the
    // encoders below); values over 4 bytes go to the data area.
    void add(Ifd ifd, quint16 tag, quint16 format, quint32 count, const QByteArray &value);
    void addShort(Ifd ifd, quint16 tag, quint16 v) { add(ifd, tag, Short, 1, u16(v)); }
    void addAscii(Ifd ifd, quint16 tag, const QByteArray &text) { add(ifd, tag, Ascii, quint32(text.size() + 1), text + '\0'); }
    void addRationals(Ifd ifd, quint16 tag, const QList<QPair<quint32, quint32>> &values);

    QByteArray u16(quint16 v) const;
    QByteArray u32(quint32 v) const;

    // The APP1 payload: "Exif\0\0" and the TIFF structure.
    QByteArray block() const;

private:
    struct Entry { Ifd ifd; quint16 tag; quint16 format; quint32 count; QByteArray value; };
    bool m_intel;
    QList<Entry> m_entries;
};

// The image as JPEG with an APP1 segment holding the payload right after the
// start marker (no segment when the payload is empty).
QByteArray jpegWithExif(const QImage &image, const QByteArray &app1Payload, int quality = 90);
// A JPEG of one colour, without EXIF data.
QByteArray plainJpeg(int width, int height, const QColor &colour, int quality = 90);
// A JPEG of the image with only an orientation entry.
QByteArray jpegWithOrientation(const QImage &image, int orientation, bool intel = true);
