/*
 * Turns picture data held in database rows into files in one folder and lists their names on the
 * article. addPictures() reads the rows, has fileName() derive a repeatable name for each and
 * storePictureBytes() write the file. A name joins the article's list if its file exists
 * afterwards, whether written now or in an earlier run.
 */
#include "JtlPictures.h"

#include "common/FileReplace.h"

#include "JtlDatabase.h"

#include "common/HttpHelpers.h"

#include <QDebug>
#include <QDir>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

bool storePictureBytes(const QString &folder, const QString &name, const QByteArray &bytes)
{
    // A separator in the name could lead out of the folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    // Only a picture that decodes is written; a file of that name from an
    // earlier good run stays.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (bytes.isEmpty() || reader.read().isNull())
        return false;
    QSaveFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        // Cancelling leaves a file already stored under that name untouched.
        file.cancelWriting();
        return false;
    }
    return finishFile(file);
}

JtlPictures::JtlPictures(JtlDatabase &db, QString pictureFolder)
    : m_db(db)
    , m_folder(std::move(pictureFolder))
{
}

// Depends on nothing but its arguments, so a repeated import meets the same file again. Prefix "a
// b/" with article 42 and a ".png" source gives "ab42_", the hash and "..png".
QString JtlPictures::fileName(const QString &prefix, int articleId, int pictureId, const QString &source)
{
    QString safe;
    for (const QChar c : prefix)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-'))
            safe += c;
    const QString lower = source.toLower();
    QString extension = QStringLiteral(".jpg");
    // The ending is searched anywhere in the source; .jpg is used when both kinds occur or neither
    // does.
    if (!lower.contains(QLatin1String(".jpg")) && !lower.contains(QLatin1String(".jpeg"))
        && lower.contains(QLatin1String(".png")))
        extension = QStringLiteral(".png");
    return safe + QString::number(articleId) + QLatin1Char('_') + md5Hex(QString::number(pictureId)) + QLatin1Char('.')
        + extension;
}

bool JtlPictures::addPictures(int articleId, JtlArticle &article, const QString &prefix, int platform, int account)
{
    QString statement = QStringLiteral(
        "SELECT tBild.kBild AS kBild, tBild.cQuelle AS cQuelle, tBild.bBild AS bBild FROM tBild, tArtikelbildPlattform "
        "WHERE tBild.kBild = tArtikelbildPlattform.kBild AND tArtikelbildPlattform.kArtikel = ? AND "
        "tArtikelbildPlattform.kPlattform = ?");
    QVariantList values{ articleId, platform };
    // Other platforms are read without an account filter, even when account is set.
    if (account > 0 && platform == 30) {
        statement += QStringLiteral(" AND tArtikelbildPlattform.kEbayUser = ?");
        values << account;
    } else if (account > 0 && platform == 2) {
        statement += QStringLiteral(" AND tArtikelbildPlattform.kShop = ?");
        values << account;
    }
    statement += QStringLiteral(" ORDER BY tArtikelbildPlattform.nNr ASC");
    const JtlResult r = m_db.select(statement, values);
    if (!r.ok) {
        qWarning().noquote() << "JTL pictures of article" << articleId << "could not be read:" << r.error;
        return false;
    }
    for (const DbRow &row : r.rows) {
        // Names the article had before this call count too, so the limit spans several calls. Rows
        // come in nNr order, so the last ones drop out.
        if (article.pictureFiles.size() >= 19)
            break;
        const QString name = fileName(prefix, articleId, row.value(QStringLiteral("kBild")).toInt(),
                                      row.value(QStringLiteral("cQuelle")).toString());
        if (article.pictureFiles.contains(name))
            continue;
        // The result is not needed: the check below also accepts the file of an earlier run when
        // the bytes do not decode this time.
        storePictureBytes(m_folder, name, row.value(QStringLiteral("bBild")).toByteArray());
        if (QFileInfo::exists(QDir(m_folder).filePath(name)))
            article.pictureFiles << name;
        else
            qInfo().noquote() << QDir(m_folder).filePath(name) << "does not exists, ignore...";
    }
    return true;
}
