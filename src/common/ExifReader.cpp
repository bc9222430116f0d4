/*
 * Extracts EXIF data from a JPEG, held in memory or read from a device, into the fields of
 * ExifInfo. Both entry points locate the APP1 segment and hand its content to parseExifBlock(),
 * which settles the byte order, reads the first directory and then follows its pointers to the
 * EXIF and GPS directories. Reader does the number access with bounds checks, and readEntry()
 * works out where the values of an entry lie. Fields without a matching entry keep their cleared
 * values.
 */
#include "ExifReader.h"

#include <QFile>
#include <QIODevice>

namespace {

enum Format : quint16 { FormatByte = 1, FormatAscii = 2, FormatShort = 3, FormatLong = 4,
                        FormatRational = 5, FormatSRational = 10 };

// Reads numbers of a buffer in the file's byte order, never past its end.
class Reader
{
public:
    Reader(const unsigned char *data, unsigned length, bool intel)
        : m_data(data), m_length(length), m_intel(intel) {}

    unsigned length() const { return m_length; }
    // The 64-bit parameters keep the sum from wrapping: in 32 bits, offset 0xFFFFFFFF plus 4 would
    // be 3 and seem to fit.
    bool fits(quint64 offset, quint64 size) const { return offset + size <= m_length; }

    // The bytes 2A 00 are 42 in Intel order, 00 2A in the other. Outside the buffer the result is
    // 0, just like a stored 0, so a caller that must tell them apart asks fits() first.
    quint16 u16(unsigned at) const
    {
        if (!fits(at, 2))
            return 0;
        return m_intel ? quint16(m_data[at] | (m_data[at + 1] << 8))
                       : quint16((m_data[at] << 8) | m_data[at + 1]);
    }
    quint32 u32(unsigned at) const
    {
        if (!fits(at, 4))
            return 0;
        // Widened to unsigned before shifting, since a byte of 0x80 or more shifted by 24 would
        // overflow a signed int.
        const quint32 a = m_data[at], b = m_data[at + 1], c = m_data[at + 2], d = m_data[at + 3];
        return m_intel ? (a | (b << 8) | (c << 16) | (d << 24)) : ((a << 24) | (b << 16) | (c << 8) | d);
    }
    // Does no bounds check: the offset must come from an entry that is marked usable.
    const unsigned char *at(unsigned offset) const { return m_data + offset; }

private:
    const unsigned char *m_data;
    unsigned m_length;
    bool m_intel;
};

// Size in bytes of one value. 0 stands for a format not handled here, and readEntry() then leaves
// the entry unusable.
unsigned formatSize(quint16 format)
{
    switch (format) {
    case FormatByte:
    case FormatAscii: return 1;
    case FormatShort: return 2;
    case FormatLong: return 4;
    case FormatRational:
    case FormatSRational: return 8;
    }
    return 0;
}

// One IFD entry with its values resolved. The TIFF header starts at `base`
// inside the reader's buffer; offsets are counted from there.
struct Entry
{
    ExifIfdEntry raw;
    bool usable = false;        // known format and values inside the buffer
    unsigned valueOffset = 0;   // where the values start in the buffer

    QString text(const Reader &r) const
    {
        if (!usable || raw.format != FormatAscii)
            return QString();
        // The count includes the closing NUL: "Sony" is stored with count 5, and the NUL is cut
        // off. A text without one is taken whole.
        QByteArray bytes(reinterpret_cast<const char *>(r.at(valueOffset)), int(raw.count));
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        return QString::fromLatin1(bytes);
    }
    // shortValue() and longValue() do not look at usable or the format; the caller checks both
    // beforehand.
    quint16 shortValue(const Reader &r) const { return r.u16(valueOffset); }
    quint32 longValue(const Reader &r) const { return r.u32(valueOffset); }
    double rational(const Reader &r, unsigned index = 0) const
    {
        if (!usable || (raw.format != FormatRational && raw.format != FormatSRational) || index >= raw.count)
            return 0;
        // A rational takes eight bytes, numerator then denominator, so the value at index 2 starts
        // 16 bytes in. 1 and 250 give 0.004; a denominator of 0 gives 0 instead of a division by
        // zero.
        const unsigned at = valueOffset + index * 8;
        const quint32 den = r.u32(at + 4);
        if (den == 0)
            return 0;
        if (raw.format == FormatSRational)
            return double(qint32(r.u32(at))) / double(qint32(den));
        return double(r.u32(at)) / double(den);
    }
    quint8 firstByte(const Reader &r) const { return usable ? *r.at(valueOffset) : 0; }
};

// An entry has 12 bytes: tag (2), format (2), count (4) and a data field (4) that holds either the
// values or their offset.
Entry readEntry(const Reader &r, unsigned at, unsigned base)
{
    Entry e;
    e.raw.tag = r.u16(at);
    e.raw.format = r.u16(at + 2);
    e.raw.count = r.u32(at + 4);
    e.raw.data = r.u32(at + 8);
    const unsigned size = formatSize(e.raw.format);
    if (size == 0)
        return e;
    // Multiplied in 64 bits: eight-byte values with a count of 0x20000000 would come to 0 in 32
    // bits and pass as inline.
    const quint64 total = quint64(size) * e.raw.count;
    // Up to four bytes sit in the data field itself, as with one short; a single rational needs
    // eight and is found through the offset. Inline values are read at their position, not from
    // raw.data, because a big-endian short occupies the first two bytes of the field.
    if (total <= 4) {
        e.valueOffset = at + 8;
        e.usable = true;
    } else if (r.fits(quint64(base) + e.raw.data, total)) {
        e.valueOffset = base + e.raw.data;
        e.usable = true;
    }
    return e;
}

// The entries of the IFD at `offset` (from the TIFF header), or false when
// they do not fit into the buffer.
bool readIfd(const Reader &r, unsigned base, quint32 offset, QList<Entry> &entries)
{
    const quint64 start = quint64(base) + offset;
    if (!r.fits(start, 2))
        return false;
    const quint16 count = r.u16(unsigned(start));
    // Besides 12 bytes per entry, the four bytes of the link to the next directory must be there,
    // though the link is not followed. Two entries need 2 + 24 + 4 = 30 bytes.
    if (!r.fits(start + 2, quint64(count) * 12 + 4))
        return false;
    // Entries that are not usable are added too, so callers have to test the flag.
    for (unsigned i = 0; i < count; ++i)
        entries.append(readEntry(r, unsigned(start + 2 + i * 12), base));
    return true;
}

} // namespace

void ExifInfo::clear()
{
    *this = ExifInfo();
}

int ExifInfo::parseJpeg(const unsigned char *data, unsigned length)
{
    if (!data || length <= 3 || data[0] != 0xFF || data[1] != 0xD8)
        return NotJpeg;
    // Drops whatever follows the last end marker FF D9. If there is none, length shrinks to 2 and
    // the data counts as no JPEG.
    while (length > 2 && !(data[length - 2] == 0xFF && data[length - 1] == 0xD9))
        --length;
    if (length <= 2)
        return NotJpeg;
    // Clearing comes after the checks above, so a NotJpeg result leaves the earlier contents in
    // place.
    clear();

    unsigned pos = 0;
    for (; pos + 1 < length; ++pos) {
        if (data[pos] == 0xFF && data[pos + 1] == 0xE1)
            break;
    }
    if (pos + 1 >= length || length - pos < 4)
        return NoExif;
    // JPEG lengths are big-endian whatever the order inside the EXIF block, and they include their
    // own two bytes. The minimum of 16 is these two, six for "Exif" with two NULs and eight for
    // the TIFF header.
    const unsigned sectionLength = (unsigned(data[pos + 2]) << 8) | data[pos + 3];
    if (sectionLength < 16 || pos + 2 + sectionLength > length)
        return CorruptData;
    return parseExifBlock(data + pos + 4, length - pos - 4);
}

// Walks from segment to segment and stops at the EXIF block or where the picture data starts, so
// the picture itself is not read. The device must stand at the start of the JPEG, and it is not
// moved back afterwards.
int ExifInfo::parseJpegHead(QIODevice &device)
{
    const QByteArray start = device.read(2);
    if (start.size() < 2 || uchar(start.at(0)) != 0xFF || uchar(start.at(1)) != 0xD8)
        return NotJpeg;
    clear();
    // The size is given explicitly, since the text contains NULs and would otherwise end after
    // "Exif".
    const QByteArray exifHeader("Exif\0\0", 6);
    char c = 0;
    for (;;) {
        // A marker: 0xFF, any fill bytes 0xFF, its code.
        if (!device.getChar(&c) || uchar(c) != 0xFF)
            return NoExif;
        do {
            if (!device.getChar(&c))
                return NoExif;
        } while (uchar(c) == 0xFF);
        const uchar marker = uchar(c);
        // The picture data (or the end) begins: no EXIF block before it.
        if (marker == 0xDA || marker == 0xD9)
            return NoExif;
        // These codes stand alone; reading a length here would consume the start of the next
        // marker.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a length
        const QByteArray lengthBytes = device.read(2);
        if (lengthBytes.size() < 2)
            return NoExif;
        const qint64 length = (qint64(uchar(lengthBytes.at(0))) << 8) | uchar(lengthBytes.at(1));
        // The length counts its own two bytes, so less than 2 is impossible and would make the
        // read size below negative.
        if (length < 2)
            return CorruptData;
        if (marker == 0xE1) {
            const QByteArray payload = device.read(length - 2);
            if (payload.size() != length - 2)
                return CorruptData;
            if (payload.startsWith(exifHeader)) {
                if (length < 16)
                    return CorruptData;
                return parseExifBlock(reinterpret_cast<const unsigned char *>(payload.constData()),
                                      unsigned(payload.size()));
            }
            continue; // an APP1 of another kind (XMP)
        }
        // A stream that ends inside a skipped segment counts as having no EXIF data, not as
        // corrupt.
        if (device.skip(length - 2) != length - 2)
            return NoExif;
    }
}

int ExifInfo::parseExifBlock(const unsigned char *data, unsigned length)
{
    // A missing signature means another kind of block (NoExif); with the signature present, a
    // block too short for the TIFF header is CorruptData.
    if (!data || length < 6 || data[0] != 'E' || data[1] != 'x' || data[2] != 'i' || data[3] != 'f'
        || data[4] != 0 || data[5] != 0)
        return NoExif;
    if (length < 14)
        return CorruptData;

    bool intel;
    if (data[6] == 'I' && data[7] == 'I')
        intel = true;
    else if (data[6] == 'M' && data[7] == 'M')
        intel = false;
    else
        return UnknownByteOrder;
    byteAlign = intel ? 1 : 0;

    const Reader r(data, length, intel);
    // Offsets in the block count from the TIFF header, which follows the six signature bytes. The
    // check number 42 is thus at 8 and the first directory's offset at 10; an offset of 8 leads to
    // position 14.
    const unsigned base = 6;
    if (r.u16(8) != 42)
        return CorruptData;

    QList<Entry> ifd0;
    if (!readIfd(r, base, r.u32(10), ifd0))
        return CorruptData;

    // 0 means that the first directory has no pointer to this sub-directory. The pointers are only
    // collected in the loop and followed after it.
    quint32 exifOffset = 0;
    quint32 gpsOffset = 0;
    for (const Entry &e : ifd0) {
        const quint16 f = e.raw.format;
        switch (e.raw.tag) {
        case 270: if (f == FormatAscii) imageDescription = e.text(r); break;
        case 271: if (f == FormatAscii) make = e.text(r); break;
        case 272: if (f == FormatAscii) model = e.text(r); break;
        // This loop does not skip unusable entries, so numbers need the check here; text() does
        // its own.
        case 274: if (f == FormatShort && e.usable) orientation = e.shortValue(r); break;
        case 258: if (f == FormatShort && e.usable) bitsPerSample = e.shortValue(r); break;
        case 305: if (f == FormatAscii) software = e.text(r); break;
        case 306: if (f == FormatAscii) dateTime = e.text(r); break;
        case 33432: if (f == FormatAscii) copyright = e.text(r); break;
        // The data field is taken as it stands, because the value of this entry is itself an
        // offset from the TIFF header.
        case 34665: exifOffset = e.raw.data; break;
        case 34853: gpsOffset = e.raw.data; break;
        default: break;
        }
    }

    // A pointer that is 0 or leads outside the buffer is ignored, but a directory that starts
    // inside and does not fit gives CorruptData. Fields filled up to then keep their values.
    if (exifOffset && r.fits(quint64(base) + exifOffset, 4)) {
        QList<Entry> exif;
        if (!readIfd(r, base, exifOffset, exif))
            return CorruptData;
        for (const Entry &e : exif) {
            if (!e.usable)
                continue;
            const quint16 f = e.raw.format;
            const bool isShort = f == FormatShort;
            const bool isRational = f == FormatRational;
            const bool isAscii = f == FormatAscii;
            switch (e.raw.tag) {
            case 36867: if (isAscii) dateTimeOriginal = e.text(r); break;
            case 36868: if (isAscii) dateTimeDigitized = e.text(r); break;
            case 37521: if (isAscii) subSecTimeOriginal = e.text(r); break;
            case 33434: if (isRational) exposureTime = e.rational(r); break;
            case 33437: if (isRational) fNumber = e.rational(r); break;
            case 34850: if (isShort) exposureProgram = e.shortValue(r); break;
            case 34855: if (isShort) isoSpeedRatings = e.shortValue(r); break;
            case 37377: if (isRational) shutterSpeedValue = e.rational(r); break;
            case 37380: if (isRational) exposureBiasValue = e.rational(r); break;
            case 37382: if (isRational) subjectDistance = e.rational(r); break;
            case 37386: if (isRational) focalLength = e.rational(r); break;
            case 41989: if (isShort) focalLengthIn35mm = e.shortValue(r); break;
            case 37385:
                if (isShort) {
                    const quint16 flash = e.shortValue(r);
                    // Bit 0 tells whether the flash fired, bits 1 and 2 the returned light, bits 3
                    // and 4 the mode. The value 25 (binary 11001) gives fired 1, returned light 0
                    // and mode 3.
                    flashFired = flash & 1;
                    flashReturnedLight = (flash >> 1) & 3;
                    flashMode = (flash >> 3) & 3;
                }
                break;
            case 37383: if (isShort) meteringMode = e.shortValue(r); break;
            case 40962:
                // Width and height may be stored as long or short. The read must match the format,
                // as a big-endian short read as a long would come out shifted by 16 bits.
                if (f == FormatLong) imageWidth = e.longValue(r);
                else if (isShort) imageWidth = e.shortValue(r);
                break;
            case 40963:
                if (f == FormatLong) imageHeight = e.longValue(r);
                else if (isShort) imageHeight = e.shortValue(r);
                break;
            case 42034:
                // All four values are needed, in the order shortest and longest focal length, then
                // the smallest f-number at each.
                if (isRational && e.raw.count >= 4) {
                    focalLengthMin = e.rational(r, 0);
                    focalLengthMax = e.rational(r, 1);
                    fStopMin = e.rational(r, 2);
                    fStopMax = e.rational(r, 3);
                }
                break;
            case 41486: if (isRational) focalPlaneXResolution = e.rational(r); break;
            case 41487: if (isRational) focalPlaneYResolution = e.rational(r); break;
            case 41488: if (isShort) focalPlaneResolutionUnit = e.shortValue(r); break;
            case 42035: if (isAscii) lensMake = e.text(r); break;
            case 42036: if (isAscii) lensModel = e.text(r); break;
            default: break;
            }
        }
    }

    if (gpsOffset && r.fits(quint64(base) + gpsOffset, 4)) {
        QList<Entry> gps;
        if (!readIfd(r, base, gpsOffset, gps))
            return CorruptData;
        for (const Entry &e : gps) {
            if (!e.usable)
                continue;
            const bool rational = e.raw.format == FormatRational || e.raw.format == FormatSRational;
            switch (e.raw.tag) {
            case 1: {
                const quint8 c = e.firstByte(r);
                latitudeDirection = c ? char(c) : '?';
                // The direction may come before or after the coordinate. If the latitude is
                // already there it is negated here, otherwise case 2 does it; the test for > 0
                // prevents a second change of sign. Longitude with 'W' works alike.
                if (latitudeDirection == 'S' && latitude > 0)
                    latitude = -latitude;
                break;
            }
            case 3: {
                const quint8 c = e.firstByte(r);
                longitudeDirection = c ? char(c) : '?';
                if (longitudeDirection == 'W' && longitude > 0)
                    longitude = -longitude;
                break;
            }
            case 2:
                if (rational && e.raw.count == 3) {
                    latitudeDegrees = e.rational(r, 0);
                    latitudeMinutes = e.rational(r, 1);
                    latitudeSeconds = e.rational(r, 2);
                    // Degrees, minutes and seconds become decimal degrees: 48, 51, 30 give 48 +
                    // 0.85 + 0.00833 = 48.85833, or the negative of it when 'S' was read before.
                    latitude = latitudeDegrees + latitudeMinutes / 60 + latitudeSeconds / 3600;
                    if (latitudeDirection == 'S')
                        latitude = -latitude;
                }
                break;
            case 4:
                if (rational && e.raw.count == 3) {
                    longitudeDegrees = e.rational(r, 0);
                    longitudeMinutes = e.rational(r, 1);
                    longitudeSeconds = e.rational(r, 2);
                    longitude = longitudeDegrees + longitudeMinutes / 60 + longitudeSeconds / 3600;
                    if (longitudeDirection == 'W')
                        longitude = -longitude;
                }
                break;
            case 5:
                altitudeRef = e.firstByte(r);
                // Reference 1 means below sea level. As with the coordinates, the sign is applied
                // by whichever of the two entries comes second.
                if (altitudeRef == 1 && altitude > 0)
                    altitude = -altitude;
                break;
            case 6:
                if (rational) {
                    altitude = e.rational(r);
                    if (altitudeRef == 1)
                        altitude = -altitude;
                }
                break;
            case 11:
                if (rational)
                    dop = e.rational(r);
                break;
            default: break;
            }
        }
    }
    // Success means the structure could be read, even if no known tag was in it.
    return Success;
}

// Loads the whole file and returns 0 if it cannot be opened or parsed; exifRotationDegrees() turns
// that 0 into no rotation.
int exifOrientation(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    ExifInfo info;
    if (info.parseJpeg(reinterpret_cast<const unsigned char *>(bytes.constData()), unsigned(bytes.size()))
        != ExifInfo::Success)
        return 0;
    return info.orientation;
}

// Clockwise turn that sets the picture upright. The mirrored orientations 2, 4, 5 and 7 fall under
// the default and give 0.
int exifRotationDegrees(int orientation)
{
    switch (orientation) {
    case 6: return 90;
    case 8: return 270;
    case 3: return 180;
    default: return 0;
    }
}
