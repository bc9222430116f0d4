/*
 * Paints the cells of a list row: a background band, the text or, in column 5, the marketplace
 * marks, and a second line with the status text under column 0. The row's state is read from
 * column 0 whichever cell is painted, so the cells of a row agree. paint settles the colours
 * first, unread before error before marker, and selection then overrides the text colour. sizeHint
 * doubles the height under the same status test that makes paint split the cell, so the two must
 * change together. Backgrounds and marks are drawn through ItemPictureCache under keys describing
 * their look.
 */
#include "ItemDetailDelegate.h"

#include "ItemListRole.h"
#include "MarkerColors.h"
#include "ItemPictureCache.h"
#include "MarketplaceBadges.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTreeView>

namespace {

bool hasStatusText(const QModelIndex &c0)
{
    const QVariant status = c0.data(LastErrorRole);
    return !status.isNull() && !status.toString().isEmpty();
}

bool liveState(const QString &state)
{
    return state.contains(QLatin1String("ACTIVE")) || state == QLatin1String("PAUSED");
}

// ring gives the mark a white centre and stands for a state that is not live; square selects the
// shape.
struct Mark
{
    QColor colour;
    bool ring = false;
    bool square = false;
};

// The marketplace marks of a row, left to right.
QVector<Mark> rowMarks(const QModelIndex &c0)
{
    auto role = [&](int r) { return c0.data(r).toString(); };
    QVector<Mark> marks;
    // Rows in these folders get at most one mark: the first matching case wins, with the address
    // tested before the active flags.
    if (c0.data(FolderRole).toInt() <= -11) {
        const QString seo = role(SeoUrlRole);
        if (seo.contains(QLatin1String("||"))) {
            const QStringList parts = seo.split(QStringLiteral("||"));
            // The third part is the colour: "a||b||#ff0000" gives red, while "a||b" has just two
            // parts and falls back to blue.
            marks.append({parts.size() < 3 ? MarketplaceBadges::quokaBlue : QColor(parts.at(2))});
        } else if (seo.contains(MarketplaceBadges::quokaDomain())) {
            marks.append({MarketplaceBadges::quokaBlue});
        } else if (seo.contains(QLatin1String("markt.de"))) {
            marks.append({MarketplaceBadges::marktOrange});
        } else if (role(EbayActiveRole) == QLatin1String("1")) {
            marks.append({role(StateRole).toUpper() == QLatin1String("DELETEDAGENT") ? MarketplaceBadges::inactiveGrey
                                                                                   : QColor(186, 214, 169)});
        } else if (role(MarktdeActiveRole) == QLatin1String("1")) {
            marks.append({MarketplaceBadges::marktOrange});
        }
        return marks;
    }
    if (role(EbayActiveRole) == QLatin1String("1"))
        marks.append({QColor(186, 214, 169), !liveState(role(StateRole).toUpper())});
    if (role(MarktdeActiveRole) == QLatin1String("1"))
        marks.append({MarketplaceBadges::marktOrange, !liveState(role(MarktdeStateRole).toUpper())});
    if (role(QuokaActiveRole) == QLatin1String("1"))
        marks.append({MarketplaceBadges::quokaBlue, !liveState(role(QuokaStateRole).toUpper())});
    // Entries are split at "|" and their fields at "=", with the colour second and the state
    // third. An empty role still yields one empty entry, which the size test drops.
    for (const QString &entry : role(ExtraPlatformStatesRole).split(QLatin1Char('|'))) {
        const QStringList fields = entry.split(QLatin1Char('='));
        if (fields.size() < 3)
            continue;
        const QString state = fields.at(2);
        // "ACTIVE_1" gives a square, while "ACTIVE_3" and "ACTIVE" stay round.
        const bool square = state.contains(QLatin1Char('_')) && !state.contains(QLatin1String("_3"));
        marks.append({QColor(fields.at(1)), !liveState(state), square});
    }
    return marks;
}

// centre is the middle of a circle but the top left corner of a square. A ring is a filled circle
// with a smaller white shape laid over it; at r = 8 a white circle has radius 5.
void drawMark(QPainter &p, const Mark &mark, const QPoint &centre, int r)
{
    p.setPen(mark.colour);
    p.setBrush(mark.colour);
    if (mark.square && !mark.ring)
        p.drawRect(QRect(centre, QSize(r, r)));
    else
        p.drawEllipse(centre, r, r);
    if (mark.ring) {
        p.setPen(Qt::white);
        p.setBrush(Qt::white);
        if (mark.square)
            p.drawRect(QRect(centre, QSize(r - 3, r - 3)));
        else
            p.drawEllipse(centre, r - 3, r - 3);
    }
}

// Marks of one look are drawn once per cell size and then copied.
void paintMarks(QPainter *p, const QRect &R, const QModelIndex &c0)
{
    // A cell 24 pixels high gives r = 8; at 9 pixels or less nothing is left to draw. In rows with
    // a status text, R is already the upper half.
    const int r = R.height() / 2 - 4;
    if (r <= 0)
        return;
    const QVector<Mark> marks = rowMarks(c0);
    if (marks.isEmpty())
        return;
    ItemPictureCache::PieceKey key(ItemPictureCache::PieceKey::DetailMarks);
    for (const Mark &mark : marks)
        key << mark.colour.rgba() << quint64(mark.ring) << quint64(mark.square);
    // With r = 8 the centres lie 20, 39 and 58 pixels from the left edge, a step of 19 that leaves
    // 3 pixels between circles. For three marks reach is 4 + 16 + 57 + 10 = 87, beyond the last
    // circle's edge at 66.
    const QPoint first(R.left() + 4 + 2 * r, R.center().y());
    // The marks may reach past the cell on the right; the copy covers them.
    const int reach = 4 + 2 * r + marks.size() * (2 * r + 3) + r + 2;
    const QRect area(R.left() - 1, R.top() - 1, qMax(R.width() + 2, reach), R.height() + 2);
    ItemPictureCache::drawCached(p, key, area, [&](QPainter &q) {
        QPoint centre = first;
        for (const Mark &mark : marks) {
            drawMark(q, mark, centre, r);
            centre.rx() += 2 * r + 3;
        }
    });
}

} // namespace

ItemDetailDelegate::ItemDetailDelegate(QTreeView *view) : QStyledItemDelegate(view) {}

ItemDetailDelegate::~ItemDetailDelegate() = default;

void ItemDetailDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return;
    p->setRenderHint(QPainter::Antialiasing, true);
    const QModelIndex c0 = index.sibling(index.row(), 0);
    const bool status = hasStatusText(c0);
    QRect R = option.rect;
    const QPen gridPen(QColor(211, 211, 211), 1);
    QPen textPen(QGuiApplication::palette().color(QPalette::Current, QPalette::Text));
    // Grey is only the starting choice; a band or the selection below replaces it.
    if (!c0.data(QuestionInfoRole).toString().trimmed().isEmpty()
        || (c0.data(StateRole).toString().trimmed() == QLatin1String("DELETED")
            && c0.data(AccountRole).toString().trimmed() == QLatin1String("0")))
        textPen = QPen(QColor(140, 140, 140));
    p->setPen(textPen);

    const QString statusText = c0.data(LastErrorRole).toString();
    // These words mark pending work rather than an error: such a text gets no red band, and its
    // second line is grey instead of yellow.
    const bool keyword = statusText.contains(QLatin1String("WILLSEND")) || statusText.contains(QLatin1String("PROGRESS"))
                         || statusText.contains(QLatin1String("WILLUPDATE"));
    enum Band { NoBand, Unread, Error, Marker } bandKind = NoBand;
    QColor top, bottom;
    if (c0.data(MessageUnreadRole).toInt() >= 1) {
        bandKind = Unread;
        top = QColor(160, 213, 243);
        bottom = QColor(134, 201, 240);
        textPen = QPen(Qt::black);
    } else if (!statusText.isEmpty() && !keyword) {
        bandKind = Error;
        top = QColor(255, 164, 164);
        bottom = QColor(255, 125, 125);
        textPen = QPen(Qt::black);
    } else if (MarkerColors::band(c0.data(MarkerRole).toInt(), top, bottom)) {
        bandKind = Marker;
        // Keeps the text readable on the marker: a brightness of 129 gives white text, 130 gives
        // black.
        textPen = QPen(MarkerColors::brightness(top) < 130 ? QColor(255, 255, 255) : QColor(Qt::black));
    }
    const bool marked = bandKind == Marker;
    const bool selected = option.state & QStyle::State_Selected;
    const QColor highlight = option.palette.color(QPalette::Current, QPalette::Highlight);
    if (selected)
        textPen = QPen(option.palette.color(QPalette::Current, QPalette::HighlightedText));
    // A selected row keeps the first 5 pixels of column 0 free of the highlight, so its marker
    // colour stays visible.
    const bool stripLeft = selected && index.column() == 0 && marked;
    if (bandKind != NoBand || selected) {
        // The cell's background looks the same in every row of that state:
        // drawn once per cell size, then copied.
        ItemPictureCache::PieceKey key(ItemPictureCache::PieceKey::DetailCell);
        // The key has to carry each value that changes the drawing below. If a new one is left
        // out, a cell can be copied with the look of another state.
        key << quint64(bandKind) << top.rgba() << bottom.rgba() << (selected ? highlight.rgba() : 0u)
            << quint64(stripLeft);
        // drawRect with a one-pixel pen reaches a pixel past R on the right and bottom, so the
        // area is enlarged by one on each side.
        ItemPictureCache::drawCached(p, key, R.adjusted(-1, -1, 1, 1), [&](QPainter &q) {
            if (bandKind != NoBand) {
                QLinearGradient gradient(R.x(), R.top(), R.x(), R.bottom() + 1);
                gradient.setColorAt(0, top);
                gradient.setColorAt(1, bottom);
                q.setPen(bandKind == Marker ? QPen(top) : QPen(Qt::white));
                q.setBrush(gradient);
                q.drawRect(R);
                if (bandKind != Marker) {
                    q.setPen(gridPen);
                    q.drawLine(R.bottomLeft(), R.bottomRight());
                }
            }
            if (selected) {
                q.setPen(highlight);
                q.setBrush(highlight);
                QRect area = R;
                if (stripLeft)
                    area.setLeft(area.left() + 5);
                q.drawRect(area);
                q.drawLine(R.bottomLeft(), R.bottomRight());
                q.drawLine(R.topLeft(), R.topRight());
            }
        });
    }
    // Set again because the band or the selection may have changed textPen since the first call.
    p->setPen(textPen);

    // With a status text the cell is split. A cell with top 100 and height 40 gets bottom 119, as
    // QRect counts its bottom row in, and the upper half is 20 high.
    R = option.rect;
    if (status)
        R.setBottom(R.top() + R.height() / 2 - 1);
    if (index.column() == 5) {
        paintMarks(p, R, c0);
    } else {
        const Qt::Alignment align = (index.column() >= 2 && index.column() <= 4) ? Qt::AlignRight | Qt::AlignVCenter
                                                                                  : Qt::AlignLeft | Qt::AlignVCenter;
        p->drawText(R.adjusted(7, 0, -7, 0), int(align), index.data(Qt::DisplayRole).toString());
    }
    if (index.column() == 0 && status) {
        // The keywords only steer the colours, so they are cut from the text the user reads.
        QString text = statusText.trimmed();
        text.remove(QStringLiteral("WILLSEND"));
        text.remove(QStringLiteral("WILLUPDATE"));
        text.remove(QStringLiteral("PROGRESS"));
        p->save();
        // R is the upper half here, so the second line starts at R.bottom() + 1 with the same
        // height, 120 to 139 in the example above. Only the left edge and width of lower are used.
        const QRect lower = R.translated(0, R.height() / 2 + R.height() / 2);
        if (!selected)
            p->setPen(keyword ? QColor(111, 111, 111) : QColor(255, 255, 0));
        p->drawText(QRect(lower.left(), R.bottom() + 1, lower.width(), R.height()).adjusted(7, 0, -7, 0),
                    Qt::AlignLeft | Qt::AlignVCenter, text);
        p->restore();
    }
}

QSize ItemDetailDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The index is its own column 0 here, so the status can be read from it directly. Doubling
    // this one cell is enough, because a tree view takes the row's height from its tallest cell.
    if (index.isValid() && index.column() == 0 && hasStatusText(index)) {
        size.setHeight(size.height() * 2);
        // With a cell width of 80 and a status text 150 wide, this gives 157, and the margin below
        // makes it 167.
        size.setWidth(qMax(size.width(), option.fontMetrics.horizontalAdvance(index.data(LastErrorRole).toString()) + 7));
    }
    size.setWidth(size.width() + 10);
    return size;
}
