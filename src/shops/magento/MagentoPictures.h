#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class Dbfunc;

// The pictures of a Magento product in the ad pictures folder. A picture's
// file name is the MD5 of the interface id and its address with a picture
// extension, so the same picture of the same interface always lands in the
// same file and is fetched only once. Every address is fetched over https
// (doubled slashes collapsed) through ShopPicture; at most 20 pictures are
// kept, the first successful one gives the thumbnail.
class MagentoPictures
{
public:
    static constexpr int kMaxPictures = 20;

    enum class Mode {
        NewItem,    // stops on shutdown; a failed download is logged
        KnownItem,  // every picture tried; failures passed over silently
    };

    // The file name of a picture address.
    static QString fileName(const QString &uid, const QString &address);
    // The address a picture is fetched from.
    static QString downloadAddress(const QString &address);

    // Fetches the pictures and, when at least one was stored, sets the
    // picture columns and image_thumb of the items the condition names
    // ("id=?" or "externalid=?" with target bound). The columns beyond the
    // stored pictures keep their values. Returns the number stored.
    static int store(Dbfunc &db, const QString &uid, const QStringList &pictures, Mode mode,
                     const QString &condition, const QVariant &target);
};
