#pragma once

#include <QString>
#include <QStringList>

class SyncSql;

// Picture files of ads read back from a marketplace, in the ad-picture
// folder. Names are built from marketplace ids, so they are made safe here:
// an id of [A-Za-z0-9_-] (at most 64 characters) is used as it is, any
// other is replaced by its md5; the position follows after a "_". A name
// never leaves the folder.
namespace AdPictures {

QString safeStem(const QString &marketplaceId);
// "<id>_<position>.jpg" (position from 0 over the whole picture list).
QString pictureFileName(const QString &marketplaceId, int position);
// "<id>_t.jpg". Picture names end in "_" and digits, thumbnail names in
// "_t", so the thumbnail of one ad never takes the name of another ad's
// picture ("X_0" against "X" at position 0). Names stored before under the
// earlier form "<id>.jpg" stay as the rows hold them.
QString thumbnailFileName(const QString &marketplaceId);
// The "image_thumb" value of a new ad: a web address ("http") is fetched
// into thumbnailFileName(id) and gives that name; a bare file name stays as
// it is; anything else gives an empty text.
QString fetchThumbnail(const QString &address, const QString &folder, const QString &marketplaceId);
// The picture column of the n-th usable picture (n from 1): image, image2,
// ... image40; empty beyond the fortieth.
QString pictureColumn(int n);
// True when name is a bare file name (no folder part, no "..").
bool isBareFileName(const QString &name);

// Downloads url (http/https only) into folder/fileName; the file is
// replaced only after a good reply. False without a request when the name
// is not a bare file name or the url is not a web address.
bool download(const QString &url, const QString &folder, const QString &fileName);

// Makes the items_images rows of an item (platform given) match the list:
// inserts the missing addresses in list order, deletes the rows whose
// address is no longer listed. With fresh true the item is new (nothing is
// read first).
void syncImageRows(SyncSql &sql, qlonglong itemDbId, const QStringList &urls, const QString &platform, bool fresh);

} // namespace AdPictures
