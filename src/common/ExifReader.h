#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// One 12-byte IFD entry, read in the file's byte order.
struct ExifIfdEntry
{
    quint16 tag = 0;
    quint16 format = 0;
    quint32 count = 0;
    quint32 data = 0;
};

// The program's own EXIF reader. Callers use the orientation of a successful
// parse; the other fields are filled from the common EXIF and GPS tags. Never
// reads outside the buffer it is given.
struct ExifInfo
{
    enum Result {
        Success = 0,
        NotJpeg = 1982,
        NoExif = 1983,
        UnknownByteOrder = 1984,
        CorruptData = 1985,
    };

    // Every text empty, every number 0, both directions "?".
    void clear();

    int parseJpeg(const unsigned char *data, unsigned length);
    int parseExifBlock(const unsigned char *data, unsigned length);
    // Reads only the head of a JPEG: walks its marker segments from the
    // start to the first APP1 segment holding "Exif" and parses that
    // segment alone (result codes as parseJpeg). Neither the picture data
    // nor the end-of-image marker is needed, so a photo without an embedded
    // thumbnail is read from its first few kilobytes.
    int parseJpegHead(QIODevice &device);

    quint8 byteAlign = 0;
    QString imageDescription;
    QString make;
    QString model;
    quint16 orientation = 0;
    quint16 bitsPerSample = 0;
    QString software;
    QString dateTime;
    QString dateTimeOriginal;
    QString dateTimeDigitized;
    QString subSecTimeOriginal;
    QString copyright;
    double exposureTime = 0;
    double fNumber = 0;
    quint16 exposureProgram = 0;
    quint16 isoSpeedRatings = 0;
    double shutterSpeedValue = 0;
    double exposureBiasValue = 0;
    double subjectDistance = 0;
    double focalLength = 0;
    quint16 focalLengthIn35mm = 0;
    quint8 flashFired = 0;
    quint16 flashReturnedLight = 0;
    quint16 flashMode = 0;
    quint16 meteringMode = 0;
    quint32 imageWidth = 0;
    quint32 imageHeight = 0;
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    quint8 altitudeRef = 0;
    double dop = 0;
    double latitudeDegrees = 0;
    double latitudeMinutes = 0;
    double latitudeSeconds = 0;
    char latitudeDirection = '?';
    double longitudeDegrees = 0;
    double longitudeMinutes = 0;
    double longitudeSeconds = 0;
    char longitudeDirection = '?';
    double fStopMin = 0;
    double fStopMax = 0;
    double focalLengthMin = 0;
    double focalLengthMax = 0;
    double focalPlaneXResolution = 0;
    double focalPlaneYResolution = 0;
    quint16 focalPlaneResolutionUnit = 0;
    QString lensMake;
    QString lensModel;
};

// The EXIF orientation of a picture file, 0 when it has none or cannot be read.
int exifOrientation(const QString &path);

// Clockwise turn in degrees that shows a picture of this EXIF orientation
// upright: 6 -> 90, 8 -> 270, 3 -> 180, anything else 0.
int exifRotationDegrees(int orientation);
