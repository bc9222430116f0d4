#pragma once

#include "db/DbRow.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// The client side of the maker's feed server ("feedserver" in
// ServiceEndpoints), one script "/feedcloud/check.php" for the picture
// check, the picture upload and the feed upload. A feed is known there by
// its key, the MD5 of its name; its pictures are stored as key + "_" + the
// local file name and published below "/feedcloud/images/".
//
// The server asks for no credentials: whoever knows a key can replace that
// feed. The key is only as secret as the feed name (see
// DataFeedExport::installationId).
//
// Forms are sent by httpRequest, fully encoded with "+" as it is (the
// script reads base64 text so).
class FeedUpload
{
public:
    // confirmed: the pictures the server has for this key, remembered for
    // the run (the caller keeps one set per key).
    FeedUpload(const QString &feedName, QSet<QString> &confirmed);

    QString key() const { return m_key; }
    QString remoteName(const QString &fileName) const;
    QString publicAddress(const QString &fileName) const;

    // Whether the feed may name the picture: the server has it (after an
    // upload when it lacked it). A check without a clear answer (failure,
    // time-out, empty reply) or a refused upload leaves it out of this feed.
    bool publishPicture(const QString &fileName, const QString &path);

    // The PICTURE elements of an ad: of image, image2 … image12, every one
    // that names a file in the pictures folder and that the server has.
    QString pictureElements(const DbRow &row, const QString &imagesPath);

    // Sends the feed text (UTF-8 bytes); true only for a 2xx reply, else
    // false with a German reason.
    bool uploadFeed(const QByteArray &utf8, QString *error);

private:
    QString script() const;

    QString m_key;
    QSet<QString> &m_confirmed;
};
