#pragma once

#include "JtlArticle.h"

#include <QByteArray>
#include <QString>

class JtlDatabase;

// The pictures JTL-Wawi keeps inside its database (tBild) for one article
// and one sales platform, written into the ad pictures folder.
class JtlPictures
{
public:
    JtlPictures(JtlDatabase &db, QString pictureFolder);

    // Adds the article's pictures (platform 30: of one eBay user, platform
    // 2: of one shop, when account is above 0) to article.pictureFiles, at
    // most 19, in their order; a name already in the list is not written
    // again. False when the statement failed (nothing is added).
    bool addPictures(int articleId, JtlArticle &article, const QString &prefix, int platform, int account);

    // "<prefix><article>_<md5 of the picture number>.<ext>" with the
    // extension's own dot ("..jpg"); the prefix keeps only letters, digits,
    // "_" and "-", so a name never leaves the folder.
    static QString fileName(const QString &prefix, int articleId, int pictureId, const QString &source);

private:
    JtlDatabase &m_db;
    QString m_folder;
};

// Writes bytes to folder + name through a temporary file renamed into
// place, so a failed write never leaves half a picture; false on failure.
bool storePictureBytes(const QString &folder, const QString &name, const QByteArray &bytes);
