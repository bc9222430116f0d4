#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures of the ad list rows, read once and kept scaled in the
// application's QPixmapCache under their path, modification time and size,
// so that painting never decodes a file that has not changed.
namespace ItemPictureCache {

enum Fit {
    ShrinkOnly, // keep a picture that fits, scale down one that does not
    AlwaysFit,  // scale up or down into the box
};

// The picture at path fitted into box; a null pixmap when the file is
// missing or not a picture.
QPixmap picture(const QString &path, const QSize &box, Fit fit);
// A resource picture fitted into box (also cached).
QPixmap resource(const QString &path, const QSize &box, Fit fit);

} // namespace ItemPictureCache
