/*
 * Downloads shop pictures into a folder under file names built from shop data. fileName() cleans
 * each part and the extension; store() checks the name again, loads into a temporary file, tests
 * that the bytes decode as an image and only then writes the target. Failures go through
 * pictureFail, which logs the reason and returns false for the caller to pass on.
 */
#include "ShopPicture.h"

#include "common/FileReplace.h"

#include "ShopRequest.h"

#include "common/HttpHelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace {

const char *const kPictureTypes[] = { "jpg", "jpeg", "png", "gif", "webp", "bmp" };

bool pictureFail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    qWarning().noquote() << "Shop picture:" << reason;
    return false;
}

} // namespace

QString ShopPicture::safePart(const QString &part)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // "." and ".." consist of allowed characters but name directories, so they are excluded by
    // hand. An empty part fails the pattern and is hashed too.
    if (allowed.match(part).hasMatch() && part != QLatin1String(".") && part != QLatin1String(".."))
        return part;
    // The hash depends on the part alone, so the same part gets the same name on every run, and
    // store() can find a picture it already has.
    return md5Hex(part).left(16);
}

QString ShopPicture::safeExtension(const QString &extension)
{
    const QString lower = extension.trimmed().toLower();
    for (const char *type : kPictureTypes) {
        if (lower == QLatin1String(type))
            return lower;
    }
    return QStringLiteral("jpg");
}

QString ShopPicture::extensionOfUrl(const QString &url)
{
    // Taking only the URL's path drops the query: "/img/a.PNG?w=200" gives "a.PNG" and then "png".
    // A name without a dot, or with an unlisted ending, becomes "jpg".
    const QString name = QFileInfo(QUrl(url).path()).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return safeExtension(dot < 0 ? QString() : name.mid(dot + 1));
}

QString ShopPicture::fileName(const QStringList &parts, const QString &extension)
{
    QStringList safe;
    for (const QString &part : parts)
        safe << safePart(part);
    return safe.join(QLatin1Char('_')) + QLatin1Char('.') + safeExtension(extension);
}

bool ShopPicture::store(const QString &url, const QString &folder, const QString &fileName, bool overwrite,
                        QString *error)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString target = QDir::cleanPath(QDir(root).absoluteFilePath(fileName));
    // Both paths are absolute and cleaned, so comparing them as text shows whether the target lies
    // directly in root. A name such as ".." has no slash but fails this comparison.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || QFileInfo(target).absolutePath() != root)
        return pictureFail(error, QCoreApplication::translate("Shopware", "Ungültiger Bildname: %1").arg(fileName));
    // An existing file counts as stored by its presence alone; neither the address nor its
    // contents are looked at.
    if (!overwrite && QFileInfo::exists(target))
        return true;
    const QUrl address(url);
    const QString shown = ShopRequest::addressForLog(address);
    if (!isWebUrl(address))
        return pictureFail(error, QCoreApplication::translate("Shopware", "Bildadresse abgelehnt (nur http und https): %1").arg(shown));

    // Into a temporary file beside the target, which only a picture leaves.
    const QString part = QDir(root).filePath(QStringLiteral(".") + fileName + QStringLiteral(".part"));
    if (!downloadToFile(url, part, true)) {
        QFile::remove(part);
        return pictureFail(error, QCoreApplication::translate("Shopware", "Bild konnte nicht geladen werden: %1").arg(shown));
    }
    QFile downloaded(part);
    // A file that cannot be opened gives empty data, which the image test below turns down, so it
    // needs no branch of its own.
    const QByteArray data = downloaded.open(QIODevice::ReadOnly) ? downloaded.readAll() : QByteArray();
    downloaded.close();
    // Removed before the checks, so that no later return leaves it behind. It is closed first
    // because Windows does not delete an open file.
    QFile::remove(part);
    // Decoding serves only as a test; the downloaded bytes are stored unchanged, not encoded anew.
    if (QImage::fromData(data).isNull())
        return pictureFail(error, QCoreApplication::translate("Shopware", "Die Datei unter %1 ist kein Bild").arg(shown));
    // QSaveFile replaces the target only on commit, so a failed open or write leaves an earlier
    // picture in place.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !finishFile(file))
        return pictureFail(error, QCoreApplication::translate("Shopware", "Bild konnte nicht gespeichert werden: %1").arg(fileName));
    return true;
}
