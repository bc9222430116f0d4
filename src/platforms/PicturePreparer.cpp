/*
 * Turns a picture file into an upright, size-limited JPEG in a temporary folder. prepare() lets
 * load() do the picture work in memory and writes a file only once that has succeeded. load()
 * reads the orientation first, because the target size depends on it, then scales, flattens and
 * turns. The PreparedPicture that comes out owns the open temporary file, so its path is good only
 * as long as that object lives.
 */
#include "PicturePreparer.h"

#include "common/ExifReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryFile>
#include <QTransform>

namespace {

// These two orientations swap width and height, so sizes must be transposed between the stored and
// the upright picture.
bool isQuarterTurn(int orientation)
{
    return orientation == 6 || orientation == 8;
}

// Clockwise degrees that bring the stored picture upright. Other values, among them 1 and the 0
// used for missing EXIF data, mean no turn.
int degreesFor(int orientation)
{
    switch (orientation) {
    case 6:
        return 90;
    case 8:
        return 270;
    case 3:
        return 180;
    default:
        return 0;
    }
}

} // namespace

PreparedPicture::PreparedPicture(std::unique_ptr<QTemporaryFile> file, QSize size)
    : m_file(std::move(file))
    , m_size(size)
{
}

PreparedPicture::~PreparedPicture() = default;   // QTemporaryFile removes the file

QString PreparedPicture::path() const
{
    return m_file ? m_file->fileName() : QString();
}

QByteArray PreparedPicture::bytes(QString *errorText) const
{
    QByteArray data;
    // The file is still open from writing, with its position at the end, so reading has to start
    // from the beginning again.
    if (m_file && m_file->seek(0))
        data = m_file->readAll();
    if (data.isEmpty() && errorText)
        *errorText = PicturePreparer::tr("Das vorbereitete Bild %1 kann nicht gelesen werden").arg(path());
    return data;
}

PicturePreparer::PicturePreparer(QString temporaryFolder, PictureOptions options)
    : m_folder(std::move(temporaryFolder))
    , m_options(options)
{
}

int PicturePreparer::orientationOf(const QByteArray &bytes)
{
    ExifInfo exif;
    exif.clear();
    const int result =
        exif.parseJpeg(reinterpret_cast<const unsigned char *>(bytes.constData()), unsigned(bytes.size()));
    return result == ExifInfo::Success ? exif.orientation : 0;
}

QSize PicturePreparer::finalSize(const QSize &full, int orientation, const PictureOptions &options)
{
    // With the default options, 4000x3000 at orientation 6 is 3000x4000 upright, wider than 1200,
    // and becomes 900x1200. An upright 1000x5000 stays as it is, since only the width is tested.
    const QSize upright = isQuarterTurn(orientation) ? full.transposed() : full;
    if (upright.width() <= options.maxWidth)
        return upright;
    // A very flat picture such as 3000x1 would scale to a height of 0; the lower bound keeps one
    // pixel.
    return upright.scaled(options.box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage PicturePreparer::load(const QString &sourcePath, const PictureOptions &options, QString *errorText)
{
    auto fail = [errorText](const QString &text) {
        if (errorText)
            *errorText = text;
        return QImage();
    };
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(tr("Das Bild %1 kann nicht geöffnet werden: %2").arg(sourcePath, file.errorString()));
    const QByteArray bytes = file.readAll();
    file.close();
    // Orientation 0 switches off both the size swap and the turn below, so turnUpright needs no
    // further test.
    const int orientation = options.turnUpright ? orientationOf(bytes) : 0;

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);   // the format comes from the content
    // The turn is made by hand at the end; a reader that also applied it would turn the picture
    // twice.
    reader.setAutoTransform(false);
    reader.setQuality(95);          // smooth scaling inside the decoder
    const QSize full = reader.size();
    QSize target;
    if (full.isValid()) {
        target = finalSize(full, orientation, options);
        // Scaling comes before turning, so the target is swapped back to the stored layout: for an
        // upright 900x1200 the decoder is asked for 1200x900.
        const QSize decoded = isQuarterTurn(orientation) ? target.transposed() : target;
        if (decoded != full)
            reader.setScaledSize(decoded);
    }
    QImage image = reader.read();
    if (image.isNull())
        return fail(tr("Das Bild %1 kann nicht gelesen werden (%2)").arg(sourcePath, reader.errorString()));
    if (!full.isValid()) {
        // A format that tells its size only after decoding.
        target = finalSize(image.size(), orientation, options);
        const QSize decoded = isQuarterTurn(orientation) ? target.transposed() : target;
        if (decoded != image.size())
            image = image.scaled(decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    if (options.flatten && image.hasAlphaChannel()) {
        QImage white(image.size(), QImage::Format_ARGB32);
        if (white.isNull())
            return fail(tr("Das Bild %1 ist zu groß").arg(sourcePath));
        white.fill(Qt::white);
        QPainter painter(&white);
        painter.drawImage(0, 0, image);
        // Painting must end before image takes over the canvas, as the painter still holds it
        // until then.
        painter.end();
        image = white;
    }
    if (const int degrees = degreesFor(orientation)) {
        // Turns by 90, 180 or 270 degrees move whole pixels, so the fast mode loses nothing.
        image = image.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
        if (image.isNull())
            return fail(tr("Das Bild %1 kann nicht gedreht werden").arg(sourcePath));
    }
    return image;
}

std::unique_ptr<PreparedPicture> PicturePreparer::prepare(const QString &sourcePath, const QString &stem)
{
    m_error.clear();
    const QImage image = load(sourcePath, m_options, &m_error);
    if (image.isNull())
        return nullptr;
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir()) {
        m_error = tr("Der Ordner für temporäre Bilder %1 ist nicht vorhanden").arg(m_folder);
        return nullptr;
    }
    // QTemporaryFile replaces the XXXXXX with random characters, which keeps two pictures with the
    // same stem apart.
    auto file = std::make_unique<QTemporaryFile>(QDir(m_folder).filePath(stem + QStringLiteral("_XXXXXX.jpg")));
    if (!file->open()) {
        m_error = tr("Das Bild %1 kann nicht zwischengespeichert werden: %2").arg(sourcePath, file->errorString());
        return nullptr;
    }
    // Flushing brings late write errors to light here and lets others who open the path see all
    // the bytes. On failure the file object goes out of scope and removes the partial file.
    if (!image.save(file.get(), "JPEG", m_options.quality) || !file->flush() || file->size() == 0) {
        m_error = tr("Das Bild %1 kann nicht als JPEG gespeichert werden: %2").arg(sourcePath, file->errorString());
        return nullptr;
    }
    return std::make_unique<PreparedPicture>(std::move(file), image.size());
}
