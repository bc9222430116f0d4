#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class QModelIndex;
class QPainter;

// The round marketplace badges at the top right of a compact ad row. One
// layout function serves both the painting and the clicks, so a click is
// always judged on the clicked row's own badges.
struct MarketplaceBadge
{
    enum Platform { None, Ebay, Markt, Quoka, Shpock, GLetter, Willhaben };
    QRect rect;
    QString letter;
    QColor disc;
    QColor letterColour;
    QString viewCount;       // drawn below the badge when not empty
    Platform platform = None; // the clickable platform behind the badge
    QString adId;            // Shpock / willhaben ad id of an active entry
};

struct BadgeBand
{
    QVector<MarketplaceBadge> badges;
    int width = 0; // taken from the row's right edge
};

namespace MarketplaceBadges {

extern const QColor ebayGreen;
extern const QColor ebayLetterGreen;
extern const QColor marktOrange;
extern const QColor quokaBlue;
extern const QColor inactiveGrey;

// Domain names by which addresses are told apart.
QString quokaDomain();
QString shpockDomain();
QString willhabenDomain();

// Folders whose rows are search results (one badge for the result's source).
bool searchResultStyle(int folder);

// Lays out the badges of the row in rowRect from the row's roles (column 0
// of index's row); font is the big bold font of the row.
BadgeBand layout(const QRect &rowRect, const QModelIndex &index, const QFont &bigBold);
// The same with the width of "XX" in that font given (painting keeps it).
BadgeBand layout(const QRect &rowRect, const QModelIndex &index, int unitWidth);

// Draws a view count centred in rect, as drawText(rect, Qt::AlignCenter).
using CountDrawer = std::function<void(QPainter *, const QRect &, const QString &)>;

// Draws the discs and letters (the painter's state is kept); the view counts
// are drawn afterwards by drawCount, in the painter's font and pen of that
// moment. fontId tells the fonts of bigBold apart (painting keeps one per
// font).
void paint(QPainter *painter, const BadgeBand &band, const QFont &bigBold, quint64 fontId,
           const CountDrawer &drawCount);

} // namespace MarketplaceBadges
