#pragma once

#include <QString>
#include <QStringList>

// Names and stores the picture of a shop article in the ad pictures folder;
// the marketplaces receive these files later, so only real pictures are
// kept. Every part of a file name comes from the shop and is kept to
// [A-Za-z0-9._-] (a part with anything else is replaced by its hash), the
// extension to a short list of picture types, and the path is checked to
// stay inside the folder. Only http and https addresses with a host are
// fetched (the shared download helper: redirects capped, the file replaced
// only after a good reply).
class ShopPicture
{
public:
    // The part as it stands when it holds only [A-Za-z0-9._-] and is no
    // "." or ".."; otherwise the first 16 hex digits of its MD5.
    static QString safePart(const QString &part);
    // The extension in lower case when it is a picture type ("jpg",
    // "jpeg", "png", "gif", "webp", "bmp"), else "jpg".
    static QString safeExtension(const QString &extension);
    // The extension of the file a picture address names ("…/a.PNG?x=1"
    // gives "png"), through safeExtension.
    static QString extensionOfUrl(const QString &url);
    // The parts, each through safePart, joined by "_", then "." and the
    // extension through safeExtension: ("k7", "17", "shirt-blue"), "jpg"
    // gives "k7_17_shirt-blue.jpg".
    static QString fileName(const QStringList &parts, const QString &extension);

    // Downloads url as folder/fileName. With overwrite false an existing
    // file is kept and nothing is fetched. The file is written only when
    // the reply decodes as a picture; an older file stays until then. True
    // when the file is there; false with a reason in *error (German, the
    // address without its query) otherwise.
    static bool store(const QString &url, const QString &folder, const QString &fileName, bool overwrite,
                      QString *error = nullptr);
};
