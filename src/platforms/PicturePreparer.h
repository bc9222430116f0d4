#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QTemporaryFile;

// How a picture is prepared before an adapter sends it.
struct PictureOptions
{
    // A picture wider than this (after turning) is scaled into box,
    // keeping its aspect ratio; a narrower one keeps its size, however tall.
    int maxWidth = 1200;
    QSize box = QSize(1200, 1200);
    // JPEG quality of the prepared file (-1: the encoder's default).
    int quality = 95;
    // Turn the picture upright by its EXIF orientation (3, 6, 8).
    bool turnUpright = true;
    // Paint transparent parts white (JPEG has no transparency).
    bool flatten = true;
};

// One prepared picture: a JPEG file with a unique name in the temporary
// folder, removed when the object goes.
class PreparedPicture
{
public:
    explicit PreparedPicture(std::unique_ptr<QTemporaryFile> file, QSize size);
    ~PreparedPicture();
    PreparedPicture(const PreparedPicture &) = delete;
    PreparedPicture &operator=(const PreparedPicture &) = delete;

    QString path() const;
    QSize size() const { return m_size; }
    // The file's bytes; empty (with a German text in errorText) when it
    // cannot be read back.
    QByteArray bytes(QString *errorText = nullptr) const;

private:
    std::unique_ptr<QTemporaryFile> m_file;
    QSize m_size;
};

// Re-encodes picture files as JPEG for the adapters' uploads: decodes with
// the format taken from the content, already scaled while decoding (a JPEG
// is decoded at a fraction of its size when a smaller one is sent), turns it
// upright and flattens it, and writes it under a unique name in the
// temporary folder. A picture that cannot be read, decoded, turned or saved
// is a failure with a German text, never an empty file.
class PicturePreparer
{
    Q_DECLARE_TR_FUNCTIONS(PicturePreparer)

public:
    explicit PicturePreparer(QString temporaryFolder, PictureOptions options = PictureOptions());

    // The prepared file of sourcePath; its name starts with stem (a hash
    // the caller chooses, never text from a peer) and ends in a random part
    // and ".jpg". Null, with lastError(), on failure.
    std::unique_ptr<PreparedPicture> prepare(const QString &sourcePath, const QString &stem);
    QString lastError() const { return m_error; }

    // The decoded, turned and flattened picture at its final size; null
    // with a German text in errorText on failure.
    static QImage load(const QString &sourcePath, const PictureOptions &options, QString *errorText = nullptr);
    // The size a picture of size full with that EXIF orientation is sent at.
    static QSize finalSize(const QSize &full, int orientation, const PictureOptions &options);
    // The EXIF orientation of JPEG bytes; 0 when there is none.
    static int orientationOf(const QByteArray &bytes);

private:
    QString m_folder;
    PictureOptions m_options;
    QString m_error;
};
