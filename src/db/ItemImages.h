#pragma once

#include <QStringList>
#include <QVariantMap>

class Dbfunc;

// The picture columns of "items": "image", "image2" ... "image40" and
// "image_thumb".
QStringList itemPictureColumns();

// Removes the picture files of an item row that is being deleted (column
// name to value, with its "id"). Copies and templates share picture files,
// so a file is deleted only when no other item still refers to it; when that
// cannot be checked the file is kept. Search-agent results ("S_" in the
// itemid) keep their pictures in the search-agent folder.
void deleteItemImages(const QVariantMap &item, Dbfunc *db);
