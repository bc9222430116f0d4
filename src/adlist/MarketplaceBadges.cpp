/*
 * Works out which marketplace badges an ad row shows and paints them. The layout step reads the
 * roles of the row's column 0 and hands each badge to a builder, which places it to the left of
 * the one before. Search result rows get at most one badge; other rows get one per platform, grey
 * unless the ad is unsold and live or paused there. The paint step takes the finished band and
 * needs no access to the model.
 */
#include "MarketplaceBadges.h"

#include "ItemPictureCache.h"

#include "ItemListRole.h"

#include <QFontMetrics>
#include <QModelIndex>
#include <QPainter>
#include <QStringList>

namespace MarketplaceBadges {

const QColor ebayGreen(181, 233, 65);
const QColor ebayLetterGreen(29, 75, 0);
const QColor marktOrange(255, 206, 142);
const QColor quokaBlue(124, 171, 221);
const QColor inactiveGrey(216, 214, 214);

QString quokaDomain() { return QStringLiteral("quoka.de"); }
QString shpockDomain() { return QStringLiteral("shpock.com"); }
QString willhabenDomain() { return QStringLiteral("willhaben.at"); }

// Folders -23 to -21 and those from -10 up count as ordinary ones, and so does a row without a
// folder, since empty text converts to 0.
bool searchResultStyle(int folder)
{
    return folder <= -24 || (folder >= -20 && folder <= -11);
}

namespace {

struct Builder
{
    QRect row;
    int w = 0;
    int d = 0;
    BadgeBand band;

    MarketplaceBadge &add(const QString &letter, const QColor &disc, const QColor &letterColour,
                          MarketplaceBadge::Platform platform)
    {
        MarketplaceBadge badge;
        // Badges run from right to left, with band.width as the space already taken. With w = 20
        // the disc is 30 wide: the first starts 40 left of the row's right edge, the width grows
        // by 38, and the second starts at 78, leaving a gap of 8.
        badge.rect = QRect(row.right() - 2 * w - band.width, row.top() + 10, d, d);
        badge.letter = letter;
        badge.disc = disc;
        badge.letterColour = letterColour;
        badge.platform = platform;
        band.width += int(1.5 * w + 8);
        band.badges << badge;
        // The reference points into the list, so finish changing the badge before the next add.
        return band.badges.last();
    }
};

bool liveState(const QString &state)
{
    const QString upper = state.toUpper();
    return upper.contains(QLatin1String("ACTIVE")) || upper == QLatin1String("PAUSED");
}

// Platform names must be passed in lower case, as only soldOn is converted. An unsold ad, with
// soldOn empty, is never sold elsewhere.
bool soldElsewhere(const QString &soldOn, const char *platform)
{
    return !soldOn.isEmpty() && soldOn.toLower() != QLatin1String(platform);
}

} // namespace

BadgeBand layout(const QRect &rowRect, const QModelIndex &index, const QFont &bigBold)
{
    return layout(rowRect, index, QFontMetrics(bigBold).boundingRect(QStringLiteral("XX")).width());
}

BadgeBand layout(const QRect &rowRect, const QModelIndex &index, int unitWidth)
{
    Builder b;
    b.row = rowRect;
    b.w = unitWidth;
    b.d = int(1.5 * b.w);
    if (!index.isValid())
        return b.band;
    // The roles sit in column 0, so an index of any column in the row will do.
    const QModelIndex c0 = index.sibling(index.row(), 0);
    auto role = [&](int r) { return c0.data(r).toString(); };
    const QColor letterWhite(255, 255, 255);

    if (searchResultStyle(role(FolderRole).toInt())) {
        const QString url = role(SeoUrlRole);
        // Packed form, tested before the domains: "x||sh||#ff0000" gives the letter "sh" on a red
        // disc. The separator guarantees a second part; without a third the disc is Quoka blue.
        if (url.contains(QLatin1String("||"))) {
            const QStringList parts = url.split(QStringLiteral("||"), Qt::KeepEmptyParts);
            const QString letter = parts.value(1);
            const QColor colour = parts.size() > 2 ? QColor(parts.at(2)) : quokaBlue;
            MarketplaceBadge::Platform platform = MarketplaceBadge::None;
            if (letter == QLatin1String("sh"))
                platform = MarketplaceBadge::Shpock;
            else if (letter == QLatin1String("g"))
                platform = MarketplaceBadge::GLetter;
            else if (letter == QLatin1String("w"))
                platform = MarketplaceBadge::Willhaben;
            b.add(letter, colour, letterWhite, platform);
        } else if (url.contains(quokaDomain())) {
            b.add(QStringLiteral("Q"), quokaBlue, letterWhite, MarketplaceBadge::Quoka);
        } else if (url.contains(QLatin1String("markt.de"))) {
            b.add(QStringLiteral("m"), marktOrange, letterWhite, MarketplaceBadge::Markt);
        } else if (role(EbayActiveRole) == QLatin1String("1")) {
            const bool gone = role(StateRole).toUpper() == QLatin1String("DELETEDAGENT");
            b.add(QStringLiteral("k"), gone ? inactiveGrey : ebayGreen, gone ? letterWhite : ebayLetterGreen,
                  MarketplaceBadge::Ebay);
        } else if (role(MarktdeActiveRole) == QLatin1String("1")) {
            b.add(QStringLiteral("m"), marktOrange, letterWhite, MarketplaceBadge::Markt);
        }
        return b.band;
    }

    const QString soldOn = role(SaleOnRole);
    // View counts appear only when n exceeds 1. A platform whose role is "1" counts here even if a
    // sale elsewhere hides its badge.
    int n = 0;
    for (int r : {int(EbayActiveRole), int(MarktdeActiveRole), int(QuokaActiveRole)}) {
        if (role(r) == QLatin1String("1"))
            ++n;
    }
    const QStringList entries = role(ExtraPlatformStatesRole).split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='), Qt::KeepEmptyParts);
        // Fields are tag, colour, state, ad id and an optional view count, as in
        // "w=#00aaff=ACTIVE=123=7". Empty fields keep their place, and an empty role yields a
        // single part and is skipped here.
        if (parts.size() < 4)
            continue;
        const QString tag = parts.at(0);
        const bool isShpock = tag == QLatin1String("sh");
        const bool isWillhaben = tag == QLatin1String("w");
        const bool drawn = (isShpock && !soldElsewhere(soldOn, "shpock"))
                           || (isWillhaben && !soldElsewhere(soldOn, "willhaben.at"));
        if (!drawn)
            continue;
        const QString state = parts.at(2);
        const bool active = state.contains(QLatin1String("ACTIVE"));
        // Shpock does not raise n. Willhaben does so before its own count is tested, so eBay plus
        // willhaben already makes 2.
        if (!isShpock)
            ++n;
        // A sold ad is grey even on the platform that sold it. A paused one keeps its colour but
        // gets neither platform nor ad id.
        const bool coloured = soldOn.isEmpty() && (active || state == QLatin1String("PAUSED"));
        MarketplaceBadge &badge = b.add(tag, coloured ? QColor(parts.at(1)) : inactiveGrey, letterWhite,
                                        active ? (isShpock ? MarketplaceBadge::Shpock : MarketplaceBadge::Willhaben)
                                               : MarketplaceBadge::None);
        if (active)
            badge.adId = parts.at(3);
        if (n > 1 && parts.size() >= 5 && parts.at(4).toInt() != 0)
            badge.viewCount = parts.at(4);
    }
    // Run this only after the loop above, when n is complete.
    auto addOwn = [&](int activeRole, const char *soldName, int stateRole, const QColor &colour,
                      const QString &letter, MarketplaceBadge::Platform platform, int viewRole) {
        if (role(activeRole) != QLatin1String("1") || soldElsewhere(soldOn, soldName))
            return;
        const bool coloured = soldOn.isEmpty() && liveState(role(stateRole));
        // The dark green letter belongs to the green eBay disc; on grey it is white.
        const QColor letterColour = platform == MarketplaceBadge::Ebay && coloured ? ebayLetterGreen : letterWhite;
        MarketplaceBadge &badge = b.add(letter, coloured ? colour : inactiveGrey, letterColour, platform);
        const int views = c0.data(viewRole).toInt();
        if (n > 1 && views >= 1)
            badge.viewCount = QString::number(views);
    };
    // Call order sets position: Quoka, then markt.de, with eBay furthest left.
    addOwn(QuokaActiveRole, "quoka", QuokaStateRole, quokaBlue, QStringLiteral("Q"), MarketplaceBadge::Quoka,
           QuokaViewCountRole);
    addOwn(MarktdeActiveRole, "markt.de", MarktdeStateRole, marktOrange, QStringLiteral("m"), MarketplaceBadge::Markt,
           MarktdeViewCountRole);
    addOwn(EbayActiveRole, "ebay kleinanzeigen", StateRole, ebayGreen, QStringLiteral("k"), MarketplaceBadge::Ebay,
           ViewCountRole);
    return b.band;
}

void paint(QPainter *painter, const BadgeBand &band, const QFont &bigBold, quint64 fontId, const CountDrawer &drawCount)
{
    for (const MarketplaceBadge &badge : band.badges) {
        // Every badge of one look is drawn once and then copied.
        ItemPictureCache::PieceKey key(ItemPictureCache::PieceKey::Badge);
        // The key must hold everything that changes the look, so fontId has to differ whenever
        // bigBold does.
        key << badge.disc.rgba() << badge.letterColour.rgba() << fontId;
        key.text = badge.letter;
        // The outline reaches past the rectangle, hence the extra pixel on each side.
        ItemPictureCache::drawCached(painter, key, badge.rect.adjusted(-1, -1, 1, 1), [&](QPainter &q) {
            q.setFont(bigBold);
            q.setPen(badge.disc);
            q.setBrush(badge.disc);
            q.drawEllipse(badge.rect);
            q.setPen(badge.letterColour);
            q.drawText(badge.rect, Qt::AlignCenter, badge.letter);
        });
        // Counts vary from row to row, so they stay out of the cached picture.
        if (!badge.viewCount.isEmpty())
            drawCount(painter,
                      QRect(badge.rect.left(), badge.rect.bottom() + 5, badge.rect.width(), badge.rect.height()),
                      badge.viewCount);
    }
}

} // namespace MarketplaceBadges
