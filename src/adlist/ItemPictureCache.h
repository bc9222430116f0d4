#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVarLengthArray>

#include <functional>

class QPainter;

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

// What a drawn piece looks like: its kind, a few numbers (colours, flags)
// and an optional short text. Cheap to make and compare, as every painted
// row makes several.
struct PieceKey
{
    enum Kind : quint64 {
        RowBackground = 1, Badge, DetailCell, DetailMarks, PictureFrame,
        // The conversation list's rows (condelegate).
        ConversationRow, ConversationPicture, ConversationBadge, ConversationIcon
    };
    explicit PieceKey(Kind kind) { values.append(kind); }
    PieceKey &operator<<(quint64 value)
    {
        values.append(value);
        return *this;
    }
    bool operator==(const PieceKey &other) const
    {
        return values.size() == other.values.size()
               && std::equal(values.cbegin(), values.cend(), other.values.cbegin()) && text == other.text;
    }
    QVarLengthArray<quint64, 12> values;
    QString text;
};
uint qHash(const PieceKey &key, uint seed = 0);

// Shapes that look the same in every row (frames, bands, badges): draw runs
// once per key and size on a transparent pixmap covering area (in the
// target's coordinates, with the target's render hints), later calls only
// copy that pixmap to area. The drawing must depend on nothing but the key
// and the position relative to area. How the copy is made:
enum Copy {
    WholeArea,    // blended over the whole area
    EdgesOnly,    // only a three-pixel border (an outline without a fill)
    OpaqueInside, // the border blended, the inside (left opaque by draw)
                  // copied without blending, which gives the same pixels
};
void drawCached(QPainter *target, const PieceKey &key, const QRect &area,
                const std::function<void(QPainter &)> &draw, Copy copy = WholeArea);
// Forgets the drawn pieces (tests start from nothing).
void clearPieces();

} // namespace ItemPictureCache
