/*
 * Paints one row of an ad list in a tree view and answers the mouse on the marketplace badges in
 * it. Painting goes from background and thumbnail through badges, title and status line to price,
 * counters and bottom line; the width of the badge band and later that of the price limit the
 * texts that follow. Fonts, metrics and width tables are built once per view font and shared by
 * the text helpers, which try cached or shortened layouts first and fall back to Qt's own drawing.
 * The mouse code does not use what painting stored: it lays the badges out again, then opens a web
 * page or emits askReinsert.
 */
#include "ItemListDelegate.h"

#include "ItemListRole.h"
#include "ItemPictureCache.h"
#include "MarkerColors.h"
#include "common/BrowserOpener.h"
#include "common/PriceHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "StoredDateTime.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QRawFont>
#include <QScrollBar>
#include <QTextLayout>
#include <QTreeView>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

QPixmap cachedIcon(const QString &path, const QString &key)
{
    QPixmap pixmap;
    // QPixmapCache is shared by the whole application and may drop entries when it is full, so a
    // miss is normal and loads the image again. Two images under one key would show the wrong
    // picture.
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

bool darkPalette()
{
    // The theme is judged by contrast, not by a setting: a window lightness of 50 with text of 230
    // counts as dark, equal values count as light.
    const QPalette p = QGuiApplication::palette();
    return p.color(QPalette::Current, QPalette::Window).lightness()
           < p.color(QPalette::Current, QPalette::WindowText).lightness();
}

QString webBase(const char *endpoint)
{
    QString base = ServiceEndpoints::instance().url(QLatin1String(endpoint));
    // The callers append paths that begin with a slash, so slashes at the end of the configured
    // address are dropped to keep the joined address from having two in a row.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// The row's own address when it is an https page on the domain.
QString checkedRowUrl(const QString &seoUrl, const QString &domain)
{
    const QString address = seoUrl.contains(QLatin1String("||")) ? seoUrl.section(QStringLiteral("||"), 0, 0) : seoUrl;
    // Strict parsing turns a malformed address into an invalid QUrl with an empty scheme, which
    // the https test below then rejects.
    const QUrl url(address, QUrl::StrictMode);
    const QString host = url.host().toLower();
    if (url.scheme() != QLatin1String("https") || (host != domain && !host.endsWith(QLatin1Char('.') + domain)))
        return QString();
    return address;
}

void drawIcon(QPainter *p, const QString &resource, const QRect &square)
{
    const QPixmap icon = ItemPictureCache::resource(resource, square.size(), ItemPictureCache::AlwaysFit);
    if (!icon.isNull())
        p->drawPixmap(square.topLeft(), icon);
}

// The icon scaled into size (aspect ratio kept, smooth), made once per size.
QPixmap scaledIcon(const QPixmap &icon, const QSize &size)
{
    // The pixmap's cacheKey is part of the key, so different icons of one size do not share an
    // entry, and an icon scaled to 20x20 is kept apart from the same icon at 24x24.
    const QString key = QStringLiteral("adlist-icon|%1|%2x%3").arg(icon.cacheKey()).arg(size.width()).arg(size.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = icon.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

// One switch for the whole process, not per delegate. When it is off, plainLatin and
// plainLatinOrEuro reject every text, which sends the text helpers down Qt's general routes; the
// thumbnail frame is then drawn directly too.
bool textShortcuts = true;

// Text that one font covers, without tabs or breaks (ShapedTextCache).
bool plainLatin(const QString &text)
{
    return textShortcuts && ShapedTextCache::isPlainLatin(text);
}

// The same, with the euro sign of prices allowed.
bool plainLatinOrEuro(const QString &text)
{
    return textShortcuts && ShapedTextCache::isPlainLatin(text, true);
}

using LatinWidths = std::array<int, 256>;

// Advance widths indexed by character code from 0 to 255. The lookups in surelyFits and
// elisionHead have no bounds check, so a text has to pass plainLatin before it reaches them.
LatinWidths latinWidths(const QFontMetrics &fm)
{
    LatinWidths widths;
    for (int c = 0; c < 256; ++c)
        widths[c] = fm.horizontalAdvance(QChar(c));
    return widths;
}

// True when the plain Latin text surely fits width: its advances with a
// pixel of room per character for kerning and rounding.
bool surelyFits(const LatinWidths &widths, const QString &text, int width)
{
    // The estimate errs on the wide side. Three characters of 10 pixels count as 4 + 3 * 11 = 37,
    // so the text is accepted at a width of 37 but not at 36, although its plain advances add up
    // to 30.
    int sum = 4;
    for (const QChar c : text)
        sum += widths[c.unicode()] + 1;
    return sum <= width;
}

// The text elided at the right to width on one line. A Latin text that
// surely fits comes back as it is without being laid out, as elidedText
// would return it.
// Only the characters up to the cut matter for eliding a plain Latin text
// that does not surely fit: it is laid out only as far as a head that
// surely no longer fits, which elides to the same result.
QString elisionHead(const LatinWidths &widths, const QString &text, int width)
{
    // This estimate errs on the narrow side, the opposite of surelyFits. With characters of 10
    // pixels and a width of 80, the sum first exceeds 80 at the eleventh character (-4 + 11 * 8 =
    // 84), so a text of 40 characters is cut to 18. Those still measure about 180 pixels, and
    // elision finds the same place to cut.
    int sum = -4;
    for (int n = 0; n < text.size(); ++n) {
        sum += widths[text.at(n).unicode()] - 2;
        // The eight characters beyond the crossing point are a reserve for kerning and shaping.
        // When fewer than that would be saved, the whole text is returned.
        if (sum > width && n + 8 < text.size())
            return text.left(n + 8);
    }
    return text;
}

QString elided(const QFontMetrics &fm, const LatinWidths &widths, const QString &text, int width)
{
    // Other scripts may need several fonts or join characters, so the width tables say nothing
    // reliable about them and Qt measures the complete text.
    if (!plainLatin(text))
        return fm.elidedText(text, Qt::ElideRight, width);
    if (surelyFits(widths, text, width))
        return text;
    return fm.elidedText(elisionHead(widths, text, width), Qt::ElideRight, width);
}

// drawText(rect, Qt::AlignLeft | Qt::AlignTop, text) for one line that fits
// the rect: a plain Latin text goes straight to its baseline (where the
// rect form would put it) without the rect form's line layout.
void drawTopLine(QPainter *p, const QFontMetricsF &fm, const QRect &rect, const QString &text)
{
    // Both branches draw with the painter's current font. The caller must have set the font that
    // fm belongs to, otherwise the baseline and the glyphs do not match.
    if (!plainLatin(text))
        p->drawText(rect, Qt::AlignLeft | Qt::AlignTop, text);
    else
        p->drawText(QPointF(rect.left(), rect.top() + fm.ascent()), text);
}

QString trimmedRole(const QModelIndex &i, int role)
{
    return i.data(role).toString().trimmed();
}

// Whether the colour's name starts with "#fff" (a white-ish text colour).
bool whiteishText(const QColor &colour)
{
    // In "#rrggbb" the first two digits are red and the third is the high half of green. So 255,
    // 240, 0 passes as "#fff000" and 255, 239, 255 fails as "#ffefff"; blue plays no part.
    return colour.red() == 255 && (colour.green() >> 4) == 0xf;
}

// Recurring texts are short; longer ones are seldom drawn twice.
constexpr int recurringLength = 64;

} // namespace

// The delegate gets no QObject parent, so its creator has to delete it. The view is used without a
// null check here and in later calls and must therefore outlive the delegate.
ItemListDelegate::ItemListDelegate(QTreeView *view) : QAbstractItemDelegate(nullptr), view(view)
{
    charHeight = QFontMetrics(view->font()).boundingRect(QStringLiteral("A")).height();
    viewsIcon = cachedIcon(QStringLiteral(":/image32/images32/Eye.png"), QStringLiteral(":/image32/images32/Eye.png__img"));
    watchersIcon = cachedIcon(QStringLiteral(":/smallimages/images32/Star.png"),
                              QStringLiteral(":/smallimages/images32/Star.png__img"));
    messagesIcon = cachedIcon(QStringLiteral(":/smallimages/images/paper-plane.png"),
                              QStringLiteral(":/smallimages/images/paper-plane.png__img"));
    quantityIcon = cachedIcon(QStringLiteral(":/image32/images32/price-tag-2.png"),
                              QStringLiteral(":/image32/images32/price-tag-2.png"));
    planningIcon = cachedIcon(QStringLiteral(":/image32/images32/Schedule.png"),
                              QStringLiteral(":/image32/images32/Schedule.png_24_img"));
}

ItemListDelegate::~ItemListDelegate() = default;

// Acts on every delegate in the process because it sets the shared switch. It does not trigger a
// repaint, so rows change when they are next painted.
void ItemListDelegate::setTextShortcuts(bool on)
{
    textShortcuts = on;
}

QSize ItemListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The height drives the whole row layout, since paint derives the thumbnail width from it: a
    // letter height of 10 gives a row of 80 and a thumbnail width of 110.
    return QSize(400, 8 * charHeight);
}

const ItemListDelegate::Fonts &ItemListDelegate::fonts() const
{
    const QFont base = view->font();
    // The set is rebuilt when the view's font no longer equals the one it was made from. A
    // reference handed out earlier dies with the old set, so callers should fetch it for each
    // paint and not store it.
    if (rowFonts && rowFonts->base == base)
        return *rowFonts;
    // The sizes follow the view's point size: 9 gives 9 for normal and bold, 11 for the two big
    // fonts and 8 for the small one, while the note font stays at 10. This needs a font set in
    // points, as pointSize() returns -1 for one set in pixels.
    const int P = base.pointSize();
    auto f = std::make_unique<Fonts>();
    f->base = base;
    f->normal = QFont(base.family(), P, QFont::Normal);
    f->bold = QFont(base.family(), P, QFont::Bold);
    f->bigBold = QFont(base.family(), P + 2, QFont::Bold);
    f->bigNormal = QFont(base.family(), P + 2, QFont::Normal);
    f->small = QFont(base.family(), P - 1);
    f->note = QFont(base.family(), 10, QFont::Bold, true);
    f->baseFm = QFontMetrics(f->base);
    f->normalFm = QFontMetrics(f->normal);
    f->boldFm = QFontMetrics(f->bold);
    f->bigBoldFm = QFontMetrics(f->bigBold);
    f->bigNormalFm = QFontMetrics(f->bigNormal);
    f->smallFm = QFontMetrics(f->small);
    f->noteFm = QFontMetrics(f->note);
    f->normalF = QFontMetricsF(f->normal);
    f->boldF = QFontMetricsF(f->bold);
    f->bigBoldF = QFontMetricsF(f->bigBold);
    f->smallF = QFontMetricsF(f->small);
    f->noteF = QFontMetricsF(f->note);
    // Width tables are made for the fonts that go through drawElided. The big normal font has none
    // because it draws just the price, which is not elided.
    f->normalW = latinWidths(f->normalFm);
    f->boldW = latinWidths(f->boldFm);
    f->bigBoldW = latinWidths(f->bigBoldFm);
    f->smallW = latinWidths(f->smallFm);
    f->noteW = latinWidths(f->noteFm);
    static quint64 fontSets = 0;
    // The counter is static, so font sets of different delegates get different ids as well. paint
    // hands the id to MarketplaceBadges::paint to tell the font sets apart.
    f->id = ++fontSets;
    // The slots keep their numbers when the fonts behind them change. Texts, words and sprites
    // shaped with the old fonts would be found again under the same slot, so the three caches are
    // emptied before the new set is used.
    recurringTexts.clear();
    shapedWords.clear();
    textSprites.clear();
    f->smallD = f->smallFm.boundingRect(QStringLiteral("D")).height();
    f->normalD = f->normalFm.boundingRect(QStringLiteral("D")).height();
    f->normalCap = f->normalFm.capHeight();
    // paint passes this measured width to the badge layout, which spares a font measurement per
    // row.
    f->badgeUnit = f->bigBoldFm.boundingRect(QStringLiteral("XX")).width();
    rowFonts = std::move(f);
    return *rowFonts;
}

// Serves the mouse code through badgesFor, while paint uses bigBold and badgeUnit from fonts().
// Both have to describe the same font: if one gets another size or weight, clicks are tested
// against badge areas that differ from the drawn ones.
QFont ItemListDelegate::bigBoldFont() const
{
    QFont font = view->font();
    font.setPointSize(font.pointSize() + 2);
    font.setWeight(QFont::Bold);
    return font;
}

// Draws one line cut to width, trying the cheapest route first: a line put together from words
// already shaped, then a text that needs no cut, then one layout of the head with the cut made by
// drawCut, and at last fm.elidedText. The painter must already have font set, since the fallbacks
// draw with its current font.
void ItemListDelegate::drawElided(QPainter *p, FontSlot slot, const QFont &font, const QFontMetrics &fm,
                                  const LatinWidths &widths, const QFontMetricsF &fmF, const QRect &rect,
                                  const QString &text, int width, Qt::Alignment vertical) const
{
    const bool centred = vertical == Qt::AlignVCenter;
    const bool latin = plainLatin(text);
    auto drawShown = [&](const QString &shown) {
        if (centred)
            drawRecurring(p, slot, font, rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
        else
            drawTopLine(p, fmF, rect, shown);
    };
    QPointF baseline(rect.left(), rect.top() + fmF.ascent());
    if (centred) {
        // Where drawText(rect) puts the line; a line taller than rect is
        // clipped by it, so Qt draws that one.
        const ShapedTextCache::Shaped &space = recurringTexts.shaped(slot, font, QStringLiteral(" "));
        const qreal yoff = -qRound(-(rect.height() - space.height) / 2);
        if (!latin || yoff < 0 || yoff + space.height > rect.height()) {
            drawShown(elided(fm, widths, text, width));
            return;
        }
        baseline.setY(rect.top() + yoff + space.ascent);
    }
    // A text of words already shaped is put together from them.
    ShapedWordCache::Line composed;
    if (latin && shapedWords.compose(slot, font, text, width + 1, composed)) {
        // A complete line whose last cursor position is within width needs no ellipsis, so its
        // sprites are drawn as they are.
        if (composed.complete && composed.cursor.last() <= width) {
            textSprites.draw(p, slot, baseline, composed);
            return;
        }
        // drawCut counts in characters while sprites are drawn per glyph, so the two numbers have
        // to agree. If they do not, or if drawCut declines, the routes below take over with
        // nothing drawn yet.
        if (composed.oneGlyphPerChar
            && drawCut(p, slot, font, baseline, text, composed.run.rawFont(), composed.characters(),
                       [&](int k) { return composed.cursor.at(k); },
                       [&](int cut) { textSprites.draw(p, slot, baseline, composed, cut); },
                       width))
            return;
    }
    // A centred line of more than one font is as high as its fonts make it:
    // Qt places that one.
    if (!latin || surelyFits(widths, text, width) || centred) {
        drawShown(elided(fm, widths, text, width));
        return;
    }
    // One layout of the head both finds the cut, as elidedText finds it,
    // and gives the glyphs before it; only the ellipsis is placed anew.
    const QString head = elisionHead(widths, text, width);
    QTextLayout layout(head, font);
    const QTextLine line = ShapedTextCache::layOutOneLine(layout);
    const QList<QGlyphRun> runs = line.isValid() ? layout.glyphRuns() : QList<QGlyphRun>();
    // Used for the whole head as well as for the part before the cut. The runs are moved onto the
    // baseline computed above, so both land at the same height as drawTopLine would put them.
    auto drawRuns = [&](const QList<QGlyphRun> &part) {
        for (const QGlyphRun &run : ShapedTextCache::onBaseline(part, line))
            p->drawGlyphRun(baseline, run);
    };
    const int n = head.size();
    // A shortened head is chosen to be wider than width, so a head that fits is the entire text
    // and gets no ellipsis.
    if (line.isValid() && line.cursorToX(n) <= width) {
        drawRuns(runs);
        return;
    }
    // A text with ligatures or a second font takes Qt's own elision.
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != n
        || !drawCut(p, slot, font, baseline, head, runs.first().rawFont(), n,
                    [&](int k) { return line.cursorToX(k); },
                    [&](int cut) { drawRuns(layout.glyphRuns(0, cut)); }, width))
        drawShown(fm.elidedText(head, Qt::ElideRight, width));
}

// Draws the first characters through drawFirst and an ellipsis after them. cursorAt(k) is the x
// position after k characters and must not decrease with k, as it is searched by halving. False
// means nothing was drawn and the caller has to elide in another way; true means the line is
// finished, even if it stayed empty.
bool ItemListDelegate::drawCut(QPainter *p, FontSlot slot, const QFont &font, const QPointF &baseline,
                               const QString &text, const QRawFont &rawFont, int n,
                               const std::function<qreal(int)> &cursorAt, const std::function<void(int)> &drawFirst,
                               int width) const
{
    const QVector<quint32> ellipsis = rawFont.glyphIndexesForString(QString(QChar(0x2026)));
    // Glyph index 0 is the font's "missing" glyph. Such a font would take the ellipsis from
    // another one, which is left to Qt.
    if (ellipsis.size() != 1 || ellipsis.first() == 0)
        return false;
    const qreal available = width - rawFont.advancesForGlyphIndexes(ellipsis).first().x();
    // Not even the ellipsis fits. The empty result is final, so true keeps the caller from trying
    // its fallback.
    if (available < 0)
        return true;
    // The first character that reaches the available width is cut, with
    // everything after it; at least the last character is.
    int lo = 1, hi = n;
    // Finds the smallest k whose cursor reaches available. With characters of 10 pixels, a width
    // of 55 and an ellipsis of 12, available is 43, k becomes 5 and the cut is 4: the text ends at
    // 40 and the ellipsis at 52. If no position reaches it, k ends at n and one character still
    // goes.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (cursorAt(mid) >= available)
            hi = mid;
        else
            lo = mid + 1;
    }
    const int cut = lo - 1;
    drawFirst(cut);
    // The last kept character advances as it does before an ellipsis.
    const QString ellipsisText(QChar(0x2026));
    // This reference is still read after the next shaped() call, so recurringTexts must not move
    // or drop the entry while another one is added.
    const ShapedTextCache::Shaped &alone = recurringTexts.shaped(slot, font, ellipsisText);
    qreal x = 0;
    // The last kept character is measured together with the ellipsis to include their kerning. If
    // it starts at 30, the pair is 21 wide and the ellipsis alone 12, the ellipsis goes to 30 + 21
    // - 12 = 39 instead of 40. With a cut of 0 it stands at the left edge.
    if (cut > 0)
        x = cursorAt(cut - 1) + recurringTexts.shaped(slot, font, text.at(cut - 1) + ellipsisText).width - alone.width;
    ShapedTextCache::drawAt(p, baseline + QPointF(x, 0), alone);
    return true;
}

void ItemListDelegate::drawRecurring(QPainter *p, FontSlot slot, const QFont &font, const QRect &rect, int flags,
                                     const QString &text) const
{
    // The order of the tests matters: a text that is too long or not plain is refused before
    // shaped() can add it to the cache. drawIn may still decline, and then drawText uses the
    // painter's current font, which must equal font.
    if (!plainLatinOrEuro(text) || text.size() > recurringLength
        || !ShapedTextCache::drawIn(p, rect, flags, recurringTexts.shaped(slot, font, text)))
        p->drawText(rect, flags, text);
}

BadgeBand ItemListDelegate::badgesFor(const QRect &rowRect, const QModelIndex &index) const
{
    // Computed from the model on each call. The rectangles stored by paint belong to whichever row
    // was painted last and cannot be used for the row under the mouse.
    return MarketplaceBadges::layout(rowRect, index, bigBoldFont());
}

// The order of the sections is part of the layout: the badge width must be known before title,
// subtitle and tags, and the price width before counters and bottom line. The pen set after the
// background serves the whole row, so sections that change it save and restore the painter.
void ItemListDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Cleared before the validity check, so an invalid index does not leave the areas and ids of
    // the row painted before.
    ebayRect = marktRect = quokaRect = shpockRect = gLetterRect = willhabenRect = QRect();
    shpockIds.clear();
    willhabenIds.clear();
    if (!index.isValid() || !index.model())
        return;
    // The row's data is read from column 0, whichever column the view asks to paint.
    const QModelIndex i = index.sibling(index.row(), 0);
    const QRect R = option.rect;
    const int L = R.left(), T = R.top(), Rr = R.right(), Rb = R.bottom(), W = R.width(), H = R.height();
    const Fonts &f = fonts();
    const QFont &normal = f.normal, &bold = f.bold, &bigBold = f.bigBold, &bigNormal = f.bigNormal, &small = f.small,
                &note = f.note;
    // A row 80 high gets a thumbnail 110 wide, and its texts start 130 pixels from the left. The
    // status line sits below two lines of the base font: with a font height of 15 it starts 48
    // pixels down.
    const int Wt = H + 30;
    const int x0 = Wt + 20;
    const int y3 = 2 * f.baseFm.height() + 18;
    const bool selected = option.state & QStyle::State_Selected;
    const bool dark = darkPalette();
    const QPalette appPalette = QGuiApplication::palette();

    p->setRenderHint(QPainter::Antialiasing, true);
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p->setFont(normal);
    const QColor gridColour = dark ? appPalette.color(QPalette::Current, QPalette::Window).lighter(150) : QColor(211, 211, 211);
    const QPen gridPen(gridColour, 1);
    const QPen framePen(dark ? gridColour : QColor(Qt::white));
    const QString state = trimmedRole(i, StateRole);
    QPen textPen(appPalette.color(QPalette::Current, QPalette::Text));
    // Grey is the weakest choice of text colour. A coloured band replaces it below, and a
    // selection replaces both, so these assignments have to stay in this order.
    if (!trimmedRole(i, QuestionInfoRole).isEmpty()
        || (state == QLatin1String("DELETEDAGENT") && trimmedRole(i, AccountRole) == QLatin1String("0")
            && i.data(ExtraPlatformStatesRole).toString().isEmpty()))
        textPen = QPen(QColor(140, 140, 140));

    // Background band.
    const QString lastError = trimmedRole(i, LastErrorRole);
    // The last-error field also carries job states. These three words mark work that is queued or
    // running, so such a row gets no red band.
    const bool pendingWord = lastError.contains(QLatin1String("WILLSEND")) || lastError.contains(QLatin1String("WILLUPDATE"))
                             || lastError.contains(QLatin1String("PROGRESS"));
    QColor top, bottom;
    bool band = false, markerBand = false;
    QPen bandPen(Qt::black);
    // The first match wins: unread messages hide an error band, and an error hides the user's
    // marker. Values that are absent read as 0 through toInt().
    if (i.data(MessageUnreadRole).toInt() >= 1) {
        top = QColor(160, 213, 243);
        bottom = QColor(134, 201, 240);
        if (dark) {
            top = top.darker(120);
            bottom = bottom.darker(120);
        }
        band = true;
    } else if (!lastError.isEmpty() && !pendingWord) {
        top = QColor(255, 164, 164);
        bottom = QColor(255, 125, 125);
        band = true;
    } else if (MarkerColors::band(i.data(MarkerRole).toInt(), top, bottom)) {
        band = markerBand = true;
        // The text colour follows the brightness of the band's upper colour: 129 gives white text,
        // 130 gives black.
        bandPen = QPen(MarkerColors::brightness(top) < 130 ? QColor(Qt::white) : QColor(Qt::black));
    }
    if (band)
        textPen = bandPen;
    const QColor highlight = option.palette.color(QPalette::Current, QPalette::Highlight);
    if (selected)
        textPen = QPen(option.palette.color(QPalette::Current, QPalette::HighlightedText));

    // Frame, band and selection look the same in every row of that state:
    // drawn once, then copied.
    ItemPictureCache::PieceKey backgroundKey(ItemPictureCache::PieceKey::RowBackground);
    // The key has to name every colour and state the drawing code below depends on, or a row would
    // be given the piece of another state. Colours that are not used count as 0, so leftover
    // values in top and bottom do not create extra entries.
    backgroundKey << quint64(dark) << gridColour.rgba() << framePen.color().rgba() << (band ? top.rgba() : 0u)
                  << (band ? bottom.rgba() : 0u) << quint64(markerBand) << quint64(selected)
                  << (selected ? highlight.rgba() : 0u);
    // A band or selection of opaque colours leaves the inside opaque.
    const bool opaqueFill = (!band || (top.alpha() == 255 && bottom.alpha() == 255))
                            && (!selected || highlight.alpha() == 255) && framePen.color().alpha() == 255
                            && gridColour.alpha() == 255;
    // The outline of R reaches past its edges, so the area is a pixel larger on each side. The
    // last argument says how much of it was touched: a row without band and selection has just its
    // outline drawn, which allows EdgesOnly.
    ItemPictureCache::drawCached(
        p, backgroundKey, R.adjusted(-1, -1, 1, 1),
        [&](QPainter &q) {
            q.setPen(framePen);
            q.setBrush(Qt::NoBrush);
            q.drawRect(R);
            if (!dark) {
                q.setPen(gridPen);
                q.drawLine(L, Rb, Rr, Rb);
            }
            if (band) {
                QLinearGradient gradient(L, T, L, Rb + 1);
                gradient.setColorAt(0, top);
                gradient.setColorAt(1, bottom);
                q.fillRect(R, gradient);
                q.setPen(framePen);
                q.drawRect(R);
                q.setPen(gridPen);
                q.drawLine(L, Rb, Rr, Rb);
            }
            if (selected) {
                QRect area = R;
                // A strip of 6 pixels at the right stays uncovered, so the marker colour of a
                // selected row can still be seen.
                if (markerBand)
                    area.setRight(area.right() - 6);
                q.fillRect(area, highlight);
                q.setPen(framePen);
                q.drawRect(area);
                q.setPen(highlight);
                q.drawLine(L, Rb, Rr, Rb);
            }
        },
        !band && !selected ? ItemPictureCache::EdgesOnly
        : opaqueFill       ? ItemPictureCache::OpaqueInside
                           : ItemPictureCache::WholeArea);
    p->setPen(textPen);

    // Thumbnail.
    const QRect box(QPoint(L + 5, T + 5), QPoint(L + 5 + Wt, Rb - 5));
    // Pictures are fitted into this size and then centred in the box. In a row 80 high that is 110
    // by 70.
    const QSize fit(Wt, H - 10);
    QString picturePath = i.data(Qt::DecorationRole).toString();
    if (picturePath.isEmpty())
        picturePath = i.data(AltPictureRole).toString();
    QPixmap picture;
    if (picturePath.isEmpty()) {
        picture = ItemPictureCache::resource(QStringLiteral(":/image32/images/no_photo.png"), fit, ItemPictureCache::AlwaysFit);
    } else {
        picture = ItemPictureCache::picture(picturePath, fit, ItemPictureCache::ShrinkOnly);
        // A row that names a picture which cannot be had gets a different placeholder from a row
        // without a picture path.
        if (picture.isNull())
            picture = ItemPictureCache::resource(QStringLiteral(":/image32/images32/no_photo_found.png"), fit,
                                                 ItemPictureCache::ShrinkOnly);
    }
    if (!picture.isNull()) {
        p->save();
        // The opacity covers background, picture and frame of the thumbnail and ends with the
        // restore() below. Selected rows stay at full strength.
        if (state == QLatin1String("DELETEDAGENT") && !selected)
            p->setOpacity(0.4);
        if (whiteishText(appPalette.color(QPalette::Current, QPalette::Text))) {
            p->setPen(Qt::white);
            p->setBrush(Qt::transparent);
            p->drawRect(box);
        } else {
            p->fillRect(box, Qt::white);
        }
        p->drawPixmap(box.width() / 2 + box.left() - picture.width() / 2,
                      box.height() / 2 + box.top() - picture.height() / 2, picture);
        p->setBrush(Qt::transparent);
        const QColor frame = selected || markerBand ? QColor(Qt::white) : gridColour;
        // The key holds just the colour, not the opacity, so the frame of a faded thumbnail is
        // drawn directly.
        if (textShortcuts && qFuzzyCompare(p->opacity(), 1.0)) {
            ItemPictureCache::PieceKey frameKey(ItemPictureCache::PieceKey::PictureFrame);
            frameKey << frame.rgba();
            ItemPictureCache::drawCached(
                p, frameKey, box.adjusted(-1, -1, 1, 1),
                [&](QPainter &q) {
                    q.setPen(frame);
                    q.setBrush(Qt::transparent);
                    q.drawRect(box);
                },
                ItemPictureCache::EdgesOnly);
        } else {
            p->setPen(frame);
            p->drawRect(box);
        }
        p->restore();
    }

    // Paid-feature strip.
    const QString features = i.data(FeaturesRole).toString().toUpper();
    if (!features.isEmpty()) {
        struct Strip { const char *word; QColor colour; const char *label; };
        const Strip strips[] = {{"TOPAD", QColor(1, 110, 210), "Top Ad"},
                                {"GALLERY", QColor(221, 181, 22), "Galerie"},
                                {"HIGHLIGHT", QColor(235, 115, 40), "Highlight"},
                                {"AD_MULTI_BUMP_UP", QColor(134, 184, 23), "Hochschieben"}};
        // One strip at most is shown, and the order of the table is its priority: a row with both
        // "GALLERY" and "TOPAD" is labelled "Top Ad", whatever their order in the data.
        for (const Strip &strip : strips) {
            if (!features.contains(QLatin1String(strip.word)))
                continue;
            p->save();
            const QRect area(box.left(), box.bottom() - 25, Wt, 25);
            p->setBrush(strip.colour);
            p->setPen(Qt::white);
            p->drawRect(area);
            p->setFont(normal);
            drawRecurring(p, NormalSlot, normal, QRect(QPoint(box.left(), area.top()), QPoint(box.right() - 1, area.bottom())),
                          Qt::AlignCenter, tr(strip.label));
            p->restore();
            break;
        }
    }

    // Badges.
    const BadgeBand badges = MarketplaceBadges::layout(R, i, f.badgeUnit);
    // The counts are drawn through this callback so that they use the row's normal font and its
    // text cache. The badge areas come from the layout above, which also gives the width reserved
    // at the right.
    MarketplaceBadges::paint(p, badges, bigBold, f.id, [&](QPainter *q, const QRect &rect, const QString &count) {
        drawRecurring(q, NormalSlot, normal, rect, Qt::AlignCenter, count);
    });
    // Keeps the areas and ids of this row. If a platform has several badges, its rectangle ends up
    // as that of the last one, while the ad ids of Shpock and Willhaben are added up.
    for (const MarketplaceBadge &badge : badges.badges) {
        switch (badge.platform) {
        case MarketplaceBadge::Ebay: ebayRect = badge.rect; break;
        case MarketplaceBadge::Markt: marktRect = badge.rect; break;
        case MarketplaceBadge::Quoka: quokaRect = badge.rect; break;
        case MarketplaceBadge::Shpock: shpockRect = badge.rect; shpockIds += badge.adId; break;
        case MarketplaceBadge::GLetter: gLetterRect = badge.rect; break;
        case MarketplaceBadge::Willhaben: willhabenRect = badge.rect; willhabenIds += badge.adId; break;
        case MarketplaceBadge::None: break;
        }
    }
    const int Bw = badges.width;

    // Title and subtitle.
    p->setFont(bigBold);
    // In a row 600 wide and 80 high with a badge band of 60, the title gets 600 - 130 - 80 = 390
    // pixels and is cut at 389.
    const QRect titleRect = R.adjusted(x0, 5, -20 - Bw, -40);
    drawElided(p, BigBoldSlot, bigBold, f.bigBoldFm, f.bigBoldW, f.bigBoldF, titleRect, i.data(Qt::DisplayRole).toString(),
               titleRect.width() - 1);
    p->setFont(normal);
    const QRect subRect = R.adjusted(x0, f.bigBoldFm.height() + 8, -20 - Bw, -40);
    QString subtitle = i.data(DescExcerptRole).toString();
    const QString sku = i.data(SkuRole).toString();
    // A value of "0" counts as no SKU. Otherwise "A7" and "Blue chair" become "A7: Blue chair".
    if (!sku.isEmpty() && sku != QLatin1String("0"))
        subtitle = sku + QStringLiteral(": ") + subtitle;
    drawElided(p, NormalSlot, normal, f.normalFm, f.normalW, f.normalF, subRect, subtitle, subRect.width());

    // Status line.
    const QString soldOn = i.data(SaleOnRole).toString();
    const int folder = i.data(FolderRole).toInt();
    const QRect statusRect = R.adjusted(x0, y3, -20, -11);
    auto statusIcon = [&](int s, const QString &resource) { drawIcon(p, resource, QRect(L + x0, T + y3, s, s)); };
    // One message at most appears in the status line, and the first matching branch takes it:
    // error or job, question, possible extension, notes, deleted ad. A row with a sale skips the
    // first three.
    if (!lastError.isEmpty() && soldOn.isEmpty()) {
        const int s = f.normalFm.height() + 4;
        const bool update = lastError.contains(QLatin1String("WILLUPDATE")) || lastError.contains(QLatin1String("WILLSEND"));
        const bool progress = lastError.contains(QLatin1String("PROGRESS"));
        QString text = lastError;
        text.remove(QStringLiteral("WILLSEND"));
        text.remove(QStringLiteral("WILLUPDATE"));
        text.remove(QStringLiteral("PROGRESS"));
        // A queued job is written out in folder -2 alone. Elsewhere it still takes this branch, so
        // no later message appears in its place.
        if (!update || folder == -2) {
            p->save();
            p->setFont(bold);
            // A real error is yellow to stand out. Job texts and selected rows keep the row's pen.
            if (!update && !progress && !selected)
                p->setPen(QColor(255, 255, 0));
            const QRect area = statusRect.adjusted(s + 8, 0, 0, 0);
            statusIcon(s, update ? QStringLiteral(":/image32/images32/Order.png")
                                 : progress ? QStringLiteral(":/smallimages/images/Clock.png")
                                            : QStringLiteral(":/image32/images32/Warning.png"));
            drawElided(p, BoldSlot, bold, f.boldFm, f.boldW, f.boldF, area, text, area.width());
            p->restore();
        }
    } else if (!trimmedRole(i, QuestionInfoRole).isEmpty() && state != QLatin1String("DELETEDAGENT") && soldOn.isEmpty()) {
        p->save();
        p->setFont(bold);
        const int s = f.boldFm.height() + 4;
        statusIcon(s, QStringLiteral(":/smallimages/images/paper-plane.png"));
        drawRecurring(p, BoldSlot, bold, statusRect.adjusted(s + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      trimmedRole(i, QuestionInfoRole));
        p->restore();
    } else if (i.data(CanExtendRole).toInt() == 1 && (folder == -9 || folder == -7) && soldOn.isEmpty()) {
        p->save();
        p->setFont(bigBold);
        const int s = f.bigBoldFm.height() + 4;
        statusIcon(s, QStringLiteral(":/image32/images32/Go-into.png"));
        drawRecurring(p, BigBoldSlot, bigBold, statusRect.adjusted(s + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      tr("Anzeige kann verlängert werden").trimmed());
        p->restore();
    } else if (!trimmedRole(i, NotesRole).isEmpty()) {
        p->save();
        p->setFont(note);
        if (!selected)
            p->setPen(QColor(155, 22, 179));
        drawElided(p, NoteSlot, note, f.noteFm, f.noteW, f.noteF, statusRect, trimmedRole(i, NotesRole),
                   statusRect.width() - 16);
        p->restore();
    } else if (state == QLatin1String("DELETEDAGENT")) {
        p->save();
        p->setFont(bigBold);
        const int s = f.bigBoldFm.height() + 2;
        statusIcon(s, QStringLiteral(":/image32/images32/Warning.png"));
        drawRecurring(p, BigBoldSlot, bigBold, statusRect.adjusted(s + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      tr("Anzeige nicht mehr verfügbar"));
        p->restore();
    }

    // Account tags.
    const QString tags = i.data(AccountTagsRole).toString();
    if (!tags.isEmpty()) {
        // The small font stays set after this block, which is why the price section sets its own
        // font first.
        p->setFont(small);
        const QRect area = R.adjusted(x0, y3 + f.smallD + 12, -20 - Bw, -11);
        drawElided(p, SmallSlot, small, f.smallFm, f.smallW, f.smallF, area, tags, area.width());
    }

    // Price.
    p->setFont(bigNormal);
    const QFontMetrics &pfm = f.bigNormalFm;
    QRect priceRect = R.adjusted(0, 0, -20, 0);
    // setTop moves the upper edge and setHeight then the lower one, so the order counts. With a
    // font height of 18 the price reaches from Rb - 28 to Rb - 11.
    priceRect.setTop(Rb - pfm.height() - 10);
    priceRect.setHeight(pfm.height());
    // Lower case is for the comparison alone. An unknown currency is read again from the model and
    // shown with its own spelling, and an empty one counts as euro.
    QString currency = i.data(CurrencyRole).toString().toLower();
    if (currency.isEmpty() || currency == QLatin1String("eur"))
        currency = QStringLiteral("€");
    else if (currency == QLatin1String("usd"))
        currency = QStringLiteral("$");
    else if (currency == QLatin1String("gbp"))
        currency = QStringLiteral("£");
    else
        currency = i.data(CurrencyRole).toString();
    QString priceText = priceTypeSuffix(i.data(PriceTypeRole).toString(), i.data(PriceRole).toString());
    priceText.replace(QStringLiteral("€"), currency);
    // A sale price above 0 replaces the asking price together with its price type. It is read as a
    // whole number.
    if (i.data(SalePriceRole).toInt() > 0)
        priceText = (QString::number(i.data(SalePriceRole).toInt()) + QLatin1Char(' ') + currency).trimmed();
    int pw = 0;
    if (plainLatinOrEuro(priceText) && priceText.size() <= recurringLength) {
        const ShapedTextCache::Shaped &price = recurringTexts.shaped(BigNormalSlot, bigNormal, priceText);
        if (!ShapedTextCache::drawIn(p, priceRect, Qt::AlignRight | Qt::AlignVCenter, price))
            p->drawText(priceRect, Qt::AlignRight | Qt::AlignVCenter, priceText);
        // A negative width means "not measured yet". The result is stored in the cached entry, so
        // a price that recurs is measured once. The counters and the bottom line use this width to
        // stay clear of the price.
        if (price.boundingWidth < 0)
            price.boundingWidth = pfm.boundingRect(priceText).width();
        pw = price.boundingWidth;
    } else {
        p->drawText(priceRect, Qt::AlignRight | Qt::AlignVCenter, priceText);
        pw = pfm.boundingRect(priceText).width();
    }

    // Counters.
    p->setFont(normal);
    const QFontMetrics &nfm = f.normalFm;
    const int d = f.normalD;
    // The distance from one counter to the next. With d and the cap height both 9, it is 9 + 15 +
    // 45 = 69; the icon takes 21 and the gap 4, which leaves 44 for the number.
    const int step = d + 15 + 5 * f.normalCap;
    const int s = d + 12;
    const QString planning = i.data(PlanningRole).toString();
    const int squareTop = Rb - d - 20;
    bool counterDrawn = false;
    // A counter that would reach into the price (a narrow row, a long
    // price type such as "Zu verschenken") is left out, and so are those
    // after it.
    const int countersEnd = priceRect.right() - pw - 8;
    bool countersFit = true;
    auto counter = [&](int offset, const QPixmap &icon, const QString &text) {
        const QRect square(L + x0 + offset, squareTop, s, s);
        // The flag stays false once a counter fails, so calls must run from left to right. In a
        // row from 0 to 399 with texts at 130 and a price 60 wide, the limit is 379 - 60 - 8 =
        // 311. Counters with numbers 20 wide end at 175, 244 and 313, so the third is left out.
        countersFit = countersFit && square.left() + s + 4 + nfm.horizontalAdvance(text) <= countersEnd;
        if (!countersFit)
            return;
        if (!icon.isNull())
            p->drawPixmap(square, scaledIcon(icon, square.size()));
        drawRecurring(p, NormalSlot, normal, square.adjusted(s + 4, 0, 60, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        counterDrawn = true;
    };
    if (soldOn.isEmpty()) {
        // A planned row shows its schedule in the place of the first counters, so views, watchers
        // and messages are left out.
        if (planning.isEmpty()) {
            if (i.data(TotalViewCountRole).toInt() >= 1)
                counter(0, viewsIcon, i.data(TotalViewCountRole).toString());
            if (i.data(TotalWatchCountRole).toInt() >= 1)
                counter(step, watchersIcon, i.data(TotalWatchCountRole).toString());
            if (i.data(MessageCountRole).toInt() >= 1)
                counter(2 * step, messagesIcon, i.data(MessageCountRole).toString());
        }
        // The quantity goes into the fourth place, or behind the planning text when there is one,
        // so its offset then grows with the width of that text.
        if (!i.data(ExternalIdRole).toString().isEmpty())
            counter(planning.isEmpty() ? 3 * step : nfm.horizontalAdvance(planning) + step, quantityIcon,
                    i.data(QuantityRole).toString());
    }

    // Bottom line.
    p->setFont(normal);
    // Planning comes before the other texts. Without it, a row with an error or job leaves the
    // bottom line empty.
    if (!planning.trimmed().isEmpty()) {
        const QRect square(L + x0, squareTop, s, s);
        if (!planningIcon.isNull())
            p->drawPixmap(square, scaledIcon(planningIcon, square.size()));
        drawRecurring(p, NormalSlot, normal, QRect(QPoint(square.left() + s + 4, square.top()), QPoint(W - 28, square.bottom())),
                      Qt::AlignLeft | Qt::AlignVCenter, planning);
    } else if (lastError.isEmpty()) {
        // One drawn counter is enough to move the text behind all four places, 276 pixels further
        // with a step of 69. Without counters it starts at the left.
        const QRect square(counterDrawn ? L + x0 + 4 * step : L + x0, squareTop, s, s);
        QString text = i.data(LocationDatesRole).toString();
        bool online = false;
        const int times = i.data(HasOnlineRole).toInt();
        if (times >= 1 && (folder > 0 || folder == -10)) {
            text = tr("Online seit %1").arg(i.data(HasOnlineSinceRole).toString());
            if (times > 1)
                text += QStringLiteral(" (") + QString::number(times) + QStringLiteral("x)");
            online = true;
        }
        const int salePrice = i.data(SalePriceRole).toInt();
        if (salePrice > 0) {
            // A valid sale date replaces the text so far, while payment and shipping dates are
            // appended to it. Stored values that do not parse are passed over.
            const QDate sold = StoredDateTime::parseDate(i.data(SaleDateTimeRole).toString());
            if (sold.isValid())
                text = StoredDateTime::dayMonthYear(sold);
            const QDate paid = StoredDateTime::parseDate(i.data(SalePayDateTimeRole).toString());
            if (paid.isValid())
                text += tr(", bezahlt am ") + StoredDateTime::dayMonthYear(paid);
            const QDate shipped = StoredDateTime::parseDate(i.data(SaleShipDateTimeRole).toString());
            if (shipped.isValid())
                text += tr(", versendet am ") + StoredDateTime::dayMonthYear(shipped);
        }
        // The limit counts from x 0 with W as the right edge, so it relies on rows that start
        // there. With W at 400 and a price of 60, the icon must end before 296, or the line is
        // dropped.
        if (!text.isEmpty() && square.right() < W - pw - 44) {
            QString icon;
            if (online)
                icon = QStringLiteral(":/smallimages/images/Flag1-green.png");
            else if (salePrice > 0)
                icon = QStringLiteral(":/smallimages/images/sale.png");
            else if (!i.data(LocationRole).toString().isEmpty())
                icon = QStringLiteral(":/image32/images32/Home.png");
            QRect area;
            if (!icon.isEmpty()) {
                drawIcon(p, icon, square);
                area = QRect(QPoint(square.left() + s + 4, square.top()), QPoint(W - 28, square.bottom()));
            } else {
                area = QRect(QPoint(square.left(), square.top()), QPoint(W + s - 24, square.bottom()));
            }
            // The price width is taken off here because the area runs on beneath the price. This
            // text is centred, which sends it down the centred routes of drawElided.
            drawElided(p, NormalSlot, normal, nfm, f.normalW, f.normalF, area, text, area.width() - pw, Qt::AlignVCenter);
        }
    }
}

// Returns false even after a click on a badge, so the view goes on with its own handling of the
// event. Moves without a pressed button arrive only if the view has mouse tracking on.
bool ItemListDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    if (!index.isValid() || !index.model())
        return false;
    if (event->type() == QEvent::MouseMove) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        bool overBadge = false;
        for (const MarketplaceBadge &badge : badgesFor(option.rect, index).badges)
            overBadge = overBadge || (badge.platform != MarketplaceBadge::None && badge.rect.contains(mouse->pos()));
        view->setCursor(overBadge ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        clickBadge(option.rect, index, static_cast<QMouseEvent *>(event)->pos());
    }
    return false;
}

// The first badge that contains the point decides the outcome. True means that opening a page
// succeeded or that askReinsert was emitted.
bool ItemListDelegate::clickBadge(const QRect &rowRect, const QModelIndex &index, const QPoint &pos)
{
    if (!index.isValid() || !index.model())
        return false;
    const QModelIndex i = index.sibling(index.row(), 0);
    const BadgeBand band = badgesFor(rowRect, i);
    for (const MarketplaceBadge &badge : band.badges) {
        if (badge.platform == MarketplaceBadge::None || !badge.rect.contains(pos))
            continue;
        const bool activeFolder = i.data(FolderRole).toInt() == -9;
        // Shared by the three platforms that keep an id and a state in the row itself. A row
        // without an id does nothing, and a prefix such as in "S_123" is removed, so the address
        // and the signal carry "123".
        auto ownPlatform = [&](int idRole, int stateRole, const char *endpoint, const QString &pathBefore,
                               const QString &pathAfter, const QString &platform) {
            const QVariant idValue = i.data(idRole);
            const QString id = idValue.toString().remove(QStringLiteral("S_"));
            const QString state = i.data(stateRole).toString();
            if (!idValue.isValid() || idValue.toString().isEmpty())
                return false;
            if (state.contains(QLatin1String("ACTIVE")))
                return openUrlInBrowser(webBase(endpoint) + pathBefore + id + pathAfter);
            // An ad that is not active leads to a question instead of a page, but just in folder
            // -9 and not while it is paused. The signal also carries the row's own id, so the
            // receiver can find the row.
            if (activeFolder && !state.contains(QLatin1String("PAUSED"))) {
                emit askReinsert(id, platform, i.data(IdRole).toString());
                return true;
            }
            return false;
        };
        switch (badge.platform) {
        case MarketplaceBadge::Ebay:
            return ownPlatform(ItemIdRole, StateRole, "ebayklweb", QStringLiteral("/s-anzeige/adId/"), QString(),
                               QStringLiteral("eBay Kleinanzeigen"));
        case MarketplaceBadge::Markt:
            return ownPlatform(MarktdeIdRole, MarktdeStateRole, "marktdeweb", QStringLiteral("/x/x/a/"),
                               QStringLiteral("/"), QStringLiteral("markt.de"));
        case MarketplaceBadge::Quoka:
            return ownPlatform(QuokaIdRole, QuokaStateRole, "quokaweb", QStringLiteral("/a/a/c0a"),
                               QStringLiteral("/seite.html"), QStringLiteral("Quoka"));
        case MarketplaceBadge::Shpock: {
            const QString seo = i.data(SeoUrlRole).toString();
            // Without an address of its own on the domain, the page is built from the badge's id.
            // It is percent-encoded to stay one part of the path: "a/b" becomes "a%2Fb".
            if (!seo.contains(MarketplaceBadges::shpockDomain())) {
                if (badge.adId.isEmpty())
                    return false;
                return openUrlInBrowser(webBase("shpockweb") + QStringLiteral("/i/")
                                        + QString::fromUtf8(QUrl::toPercentEncoding(badge.adId)));
            }
            // The contains test above finds the domain anywhere in the text; this one checks
            // scheme and host. An address that fails here opens nothing, and the badge's id is not
            // tried instead.
            const QString own = checkedRowUrl(seo, MarketplaceBadges::shpockDomain());
            return !own.isEmpty() && openUrlInBrowser(own);
        }
        case MarketplaceBadge::Willhaben: {
            if (badge.adId.isEmpty()) {
                // A search result keeps its own address before the first "||".
                const QString own = checkedRowUrl(i.data(SeoUrlRole).toString(), MarketplaceBadges::willhabenDomain());
                return !own.isEmpty() && openUrlInBrowser(own);
            }
            QUrl url(webBase("willhabenweb") + QStringLiteral("/iad/object"));
            QUrlQuery query;
            // The id goes in as a query item, so 42 gives a path ending in "/iad/object?adId=42".
            query.addQueryItem(QStringLiteral("adId"), badge.adId);
            url.setQuery(query);
            return openUrlInBrowser(url.toString());
        }
        default:
            return false;
        }
    }
    return false;
}
