/*
 * Makes a small preview file of a picture. The file is read into memory once; those bytes serve
 * first the EXIF orientation, then the decoder. The scaled and turned image is written through a
 * save file, so a failed attempt leaves an existing thumbnail alone.
 */
#include "Thumbnails.h"

#include "FileReplace.h"

#include "ExifReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QTransform>

namespace {

const QSize kThumbSize(160, 100);

bool saveAtomically(const QImage &image, const QString &path, const char *format, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, format, quality)) {
        file.cancelWriting();
        return false;
    }
    return finishFile(file);
}

} // namespace

QString loadImageWithThumbnail(const QString &picturePath, const QString &thumbFolder)
{
    if (!QFileInfo::exists(picturePath))
        return picturePath;

    QFile file(picturePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Can't load Image " << picturePath;
        return picturePath;
    }
    // One read for both uses: the EXIF parser and the decoder see the same bytes.
    const QByteArray bytes = file.readAll();
    file.close();

    ExifInfo exif;
    const int orientation =
        exif.parseJpeg(reinterpret_cast<const unsigned char *>(bytes.constData()), unsigned(bytes.size()))
            == ExifInfo::Success
        ? exif.orientation
        : 0;
    const bool quarterTurn = orientation == 6 || orientation == 8;

    // Scale while decoding (JPEG decodes at a fraction of its size), then
    // turn the small picture: the same result as turning first, at a
    // fraction of the memory.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The turning is done below; with the automatic one on, the picture could be turned twice.
    reader.setAutoTransform(false);
    const QSize full = reader.size();
    if (full.isValid()) {
        // The box is turned for pictures lying on their side: 4000 x 3000 with orientation 6 is
        // decoded as 100 x 75 and ends as 75 x 100.
        const QSize box = quarterTurn ? kThumbSize.transposed() : kThumbSize;
        // A very flat picture would round to height 0: 4000 x 10 gives 160 x 0, raised here to 160
        // x 1.
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning() << "Can't load Image " << picturePath;
        return picturePath;
    }
    // Without a size known beforehand the picture was decoded in full and is scaled only now.
    if (!full.isValid()) {
        const QSize box = quarterTurn ? kThumbSize.transposed() : kThumbSize;
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    const int degrees = exifRotationDegrees(orientation);
    if (degrees)
        image = image.transformed(QTransform().rotate(degrees));

    const QString name = QStringLiteral("thumb_") + QFileInfo(picturePath).fileName();
    const QString target = thumbFolder + name;
    const QByteArray suffix = QFileInfo(name).suffix().toLower().toLatin1();
    if (saveAtomically(image, target, suffix.isEmpty() ? nullptr : suffix.constData(), -1))
        return name;
    // If writing in the format of the suffix fails, JPEG data goes under the same name.
    if (saveAtomically(image, target, "JPEG", 80))
        return name;
    qWarning() << "Can't write thumbnail " << target;
    return picturePath;
}
