#pragma once

#include <QString>

// Writes the 160 x 100 thumbnail of a picture (turned upright by its EXIF
// orientation) into thumbFolder (ending in "/") as "thumb_" + file name and
// returns that name. Returns the picture path unchanged when the picture is
// missing, cannot be decoded or the thumbnail cannot be written.
QString loadImageWithThumbnail(const QString &picturePath, const QString &thumbFolder);
