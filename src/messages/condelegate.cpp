/*
 * Paints the rows of a conversation list in layers: background, picture, texts, platform badge,
 * bottom line and price, a later layer lying over an earlier one. paint() reads the model's roles
 * and works out colours and rectangles, then relies on helpers that keep their results:
 * rowPicture() for pictures, fonts() for fonts and measures, elided() and drawLine() for texts.
 * Shapes are lambdas that either draw straight on the painter or go through ItemPictureCache,
 * depending on one file-wide switch. Cached texts belong to the current fonts, so paint() calls
 * fonts() before it draws text.
 */
#include "condelegate.h"

#include "ConversationListRole.h"
#include "adlist/ItemPictureCache.h"
#include "adlist/MarkerColors.h"
#include "common/MarkerColourText.h"
#include "common/PaletteHelpers.h"
#include "common/PlatformMatch.h"
#include "common/PriceHelpers.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

namespace {

using namespace ConversationListRole;

QPixmap conversationIcon(const QString &path)
{
    const QString key = path + QStringLiteral("__img");
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// Both corners belong to the rectangle, so the width is x2 - x1 + 1: from L + 5 to L + 155 it is
// 151 pixels. The layout in paint() counts in these inclusive edges.
QRect corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Only the family is taken from base; underline, stretch and the like fall away. setPointSize()
// accepts only sizes above zero, hence the lower bound of 1. On QFont's scale from 0 to 99, 75 is
// bold and 50 is normal.
QFont fontOf(const QFont &base, int pointSize, bool bold)
{
    QFont f(base.family());
    f.setPointSize(qMax(1, pointSize));
    f.setWeight(bold ? 75 : 50);
    f.setItalic(false);
    return f;
}

struct Badge
{
    QColor fill;
    QColor outline;
    QString letter;
    QColor letterColour;
};

// Returns false for an unknown platform and leaves badge as it was; paint() then draws no badge.
// Two platforms share the letter "k", but "sh" stands for one platform alone, and paint() relies
// on that.
bool badgeOf(const QString &platform, Badge &badge)
{
    using PlatformMatch::Platform;
    const QColor white(255, 255, 255);
    switch (PlatformMatch::ofConversationBadge(platform)) {
    case Platform::EbayKleinanzeigen: badge = { QColor(181, 233, 65), QColor(186, 214, 169), QStringLiteral("k"), QColor(29, 75, 0) }; return true;
    case Platform::MarktDe: badge = { QColor(255, 206, 142), QColor(255, 206, 142), QStringLiteral("m"), white }; return true;
    case Platform::Kalaydo: badge = { QColor(222, 30, 30), QColor(222, 30, 30), QStringLiteral("k"), white }; return true;
    case Platform::Quoka: badge = { QColor(124, 171, 221), QColor(124, 171, 221), QStringLiteral("Q"), white }; return true;
    case Platform::GebrauchtDe: badge = { QColor(85, 164, 157), QColor(85, 164, 157), QStringLiteral("g"), white }; return true;
    case Platform::Willhaben: badge = { QColor(0, 164, 232), QColor(0, 164, 232), QStringLiteral("w"), white }; return true;
    case Platform::Shpock: badge = { QColor(69, 184, 98), QColor(69, 184, 98), QStringLiteral("sh"), white }; return true;
    case Platform::Unknown: break;
    }
    return false;
}

// One switch for every delegate in the process. Results cached earlier stay in place when it is
// turned off and are used again once it is back on.
bool shortcuts = true;

// An icon scaled into its square as drawPixmap(rect) scales it, drawn once
// per icon and size and then copied.
void drawIcon(QPainter *painter, const QPixmap &icon, const QRect &square)
{
    auto draw = [&](QPainter &q) { q.drawPixmap(square, icon); };
    if (!shortcuts) {
        draw(*painter);
        return;
    }
    // The key names the icon by its cacheKey(), which differs for other pixmap content. The area
    // is one pixel wider on each side so that smoothed edges are not cut off.
    ItemPictureCache::PieceKey key(ItemPictureCache::PieceKey::ConversationIcon);
    key << quint64(icon.cacheKey());
    ItemPictureCache::drawCached(painter, key, square.adjusted(-1, -1, 1, 1), draw);
}

// Enough for the texts of several screens of rows; started again when full.
constexpr int kMaxElided = 4096;

} // namespace

void condelegate::setShortcuts(bool on)
{
    shortcuts = on;
}

// The list is not owned, but its font is read at each paint, so it must outlive the painting. The
// row height is six text lines plus 24 pixels, measured here once: a font height of 16 gives 6 *
// 16 + 24 = 120.
condelegate::condelegate(QWidget *list)
    : m_list(list)
    , m_rowHeight(6 * QFontMetrics(list->font()).height() + 24)
    , m_viewsIcon(conversationIcon(QStringLiteral(":/image32/images32/Eye.png")))
    , m_watchersIcon(conversationIcon(QStringLiteral(":/smallimages/images32/Star.png")))
{
}

condelegate::~condelegate() = default;

QSize condelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(200, m_rowHeight);
}

QString condelegate::cleanText(QString text)
{
    // Each replacement runs once over the text, so three blanks keep two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // The pair "\r\n" has to go first, or a Windows line end would become two blanks here instead
    // of one.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Running last, this also joins blanks that came from line breaks: "a\n\nb" is "a  b" by now
    // and becomes "a b".
    text.replace(QLatin1String("  "), QLatin1String(" "));
    return text;
}

// pointSize() is -1 for a font set in pixels, and 9 stands in for it: normal and bold then have 9
// points, the large ones 11. Initialisers run in the order of declaration, so in the class the
// fonts must stay ahead of the metrics, and the metrics ahead of the heights taken from them.
condelegate::Fonts::Fonts(const QFont &base)
    : key(base)
    , boldLarge(fontOf(base, (base.pointSize() > 0 ? base.pointSize() : 9) + 2, true))
    , normal(fontOf(base, base.pointSize() > 0 ? base.pointSize() : 9, false))
    , normalLarge(fontOf(base, (base.pointSize() > 0 ? base.pointSize() : 9) + 2, false))
    , bold(fontOf(base, base.pointSize() > 0 ? base.pointSize() : 9, true))
    , normalMetrics(normal)
    , normalLargeMetrics(normalLarge)
    , boldMetrics(bold)
    , normalHeight(normalMetrics.height())
    , normalLargeHeight(normalLargeMetrics.height())
    , letterHeight(normalMetrics.boundingRect(QLatin1Char('D')).height())
    , badgeBox(QFontMetrics(boldLarge).boundingRect(QStringLiteral("XX")))
{
    // Numbers start at 1 and are not used twice, so a badge cached with an earlier font set is not
    // found again under a new one.
    static quint64 fontSets = 0;
    id = ++fontSets;
}

const condelegate::Fonts &condelegate::fonts() const
{
    // Made once per font of the list, not on every row painted.
    const QFont base = m_list->font();
    // QFont's == leaves out the resolve mask, which records the attributes set explicitly, so the
    // mask is compared as well.
    if (!m_fonts || !(m_fonts->key == base) || m_fonts->key.resolve() != base.resolve()) {
        m_fonts.reset(new Fonts(base));
        m_texts.clear();
        // An elided text is stored under slot, width and text without the font; kept across a font
        // change, it would come back cut for the old letter widths.
        m_elided.clear();
    }
    return *m_fonts;
}

void condelegate::drawLine(QPainter *painter, FontSlot slot, const QFont &font, const QRect &rect, int flags,
                           const QString &text) const
{
    // The shaped text is used only if each condition holds; a drawIn() that returns false falls
    // back to drawText() too. drawText() uses the painter's current font, not the font parameter,
    // so callers must set the same font on the painter first.
    if (!shortcuts || text.isEmpty() || !ShapedTextCache::isPlainLatin(text, true)
        || !ShapedTextCache::drawIn(painter, rect, flags, m_texts.shaped(slot, font, text)))
        painter->drawText(rect, flags, text);
}

QString condelegate::elided(FontSlot slot, const QFontMetrics &metrics, const QString &text, int width) const
{
    if (!shortcuts)
        return metrics.elidedText(text, Qt::ElideRight, width);
    const ElideKey key { slot, width, text };
    const auto it = m_elided.constFind(key);
    if (it != m_elided.constEnd())
        return *it;
    // Emptied before inserting, so the table never holds more than 4096 texts. Results are
    // returned by value and outlast the clearing.
    if (m_elided.size() >= kMaxElided)
        m_elided.clear();
    return *m_elided.insert(key, metrics.elidedText(text, Qt::ElideRight, width));
}

// Pictures are kept by path with one size each: another box for the same path replaces the entry.
// Within two seconds the kept picture is returned without touching the disk; after that a changed
// modification time makes it load again.
QPixmap condelegate::rowPicture(const QString &path, const QSize &box) const
{
    // How long a picture is shown before its file is asked again.
    constexpr qint64 recheckMs = 2000;
    // The file's modification time, -1 when there is none.
    auto stamp = [&path] {
        const QFileInfo info(path);
        return info.isFile() ? info.lastModified().toMSecsSinceEpoch() : qint64(-1);
    };
    auto it = m_pictures.find(path);
    if (it != m_pictures.end() && it->box == box) {
        if (path.isEmpty() || it->checked.elapsed() < recheckMs)
            return it->pixmap;
        // A file that did not change keeps its picture: nothing is looked
        // up or decoded again while the rows are painted.
        if (stamp() == it->modified) {
            // Starts the two seconds anew. A missing file gets here as well, since -1 equals -1,
            // and keeps its placeholder; once the file appears the times differ and the picture is
            // loaded.
            it->checked.start();
            return it->pixmap;
        }
    }
    QPixmap picture;
    if (!path.isEmpty()) {
        picture = ItemPictureCache::picture(path, box, ItemPictureCache::ShrinkOnly);
        // The list names the file without asking the disk: a file that is
        // not there shows as a row without picture.
        if (picture.isNull())
            picture = ItemPictureCache::resource(QFileInfo::exists(path) ? QStringLiteral(":/image32/images32/no_photo_found.png")
                                                                        : QStringLiteral(":/image32/images/no_photo.png"),
                                                 box, ItemPictureCache::ShrinkOnly);
    } else {
        picture = ItemPictureCache::resource(QStringLiteral(":/image32/images/no_photo.png"), box,
                                             ItemPictureCache::ShrinkOnly);
    }
    // A screen's worth of rows share few pictures; many more are dropped.
    if (it == m_pictures.end() && m_pictures.size() >= 512)
        m_pictures.clear();
    // Looked up again instead of using the iterator from above, which clear() makes invalid.
    Picture &entry = m_pictures[path];
    entry.pixmap = picture;
    entry.box = box;
    entry.modified = path.isEmpty() ? -1 : stamp();
    entry.checked.start();
    return picture;
}

bool condelegate::markerBand(int marker, QColor &top, QColor &bottom)
{
    return MarkerColors::band(marker, top, bottom, "markerColors_1");
}

void condelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    // The early return comes before save(), so this save() meets the restore() at the end and the
    // view's painter gets back its own pen, font and hints.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);

    const QRect r = option.rect;
    const int L = r.left(), T = r.top(), Rr = r.right(), B = r.bottom(), W = r.width(), H = r.height();
    Q_UNUSED(W)
    const bool dark = isDarkPalette();
    const bool outbound = index.data(Boundness).toString() == QLatin1String("OUTBOUND");
    const bool unread = index.data(Unread).toInt() >= 1;
    const bool selected = option.state & QStyle::State_Selected;

    QPen separator(QColor(211, 211, 211));
    const QPen selectionLine(QColor(0, 90, 131));
    QPen frame(QColor(255, 255, 255));
    // The last rule that applies decides the text colour: palette, grey for outbound, blue for an
    // unread value of exactly 1, black or white on a marker band, and finally the highlighted text
    // colour for a selected row. An unread value of 2 gets the blue band but not the blue text.
    QColor text = QApplication::palette().color(QPalette::Text);
    if (outbound)
        text = QColor(Qt::gray);
    if (index.data(Unread).toInt() == 1)
        text = QColor(20, 20, 255);
    if (dark) {
        const QColor shade = QApplication::palette().color(QPalette::Window).lighter(150);
        separator = QPen(shade);
        frame = QPen(shade);
    }

    bool stripe = false;
    QColor top, bottom;
    bool filled = false;
    // Unread goes before the marker: such a row shows no marker colour. When markerBand() returns
    // false, filled stays false and the row is left plain.
    if (unread) {
        top = QColor(160, 213, 243);
        bottom = QColor(134, 201, 240);
        filled = true;
    } else if (index.data(Marker).toInt() >= 1 && markerBand(index.data(Marker).toInt(), top, bottom)) {
        filled = true;
        stripe = true;
        // Only the top colour is measured: a brightness of 129 gives white text, 130 gives black.
        text = MarkerColourText::brightness(top) < 130 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    }
    const QColor highlight = option.palette.color(QPalette::Highlight);

    // Frame, background and selection: the same in every row of that look.
    auto background = [&](QPainter &q) {
        q.setPen(frame);
        q.setBrush(Qt::NoBrush);
        // With a pen one pixel wide, drawRect() reaches one pixel past the right and bottom edges
        // of r; the cached area below is enlarged for this.
        q.drawRect(r);
        if (!dark) {
            q.setPen(separator);
            q.drawLine(L, B, Rr, B);
        }
        // A fill over the frame, closed by a line at the bottom.
        auto band = [&](const QBrush &brush, const QRect &area, const QPen &line) {
            q.save();
            q.setPen(frame);
            q.setBrush(brush);
            q.drawRect(area);
            q.setPen(line);
            q.drawLine(L, B, Rr, B);
            q.restore();
        };
        if (filled) {
            QLinearGradient gradient(L, T, L, T + H);
            gradient.setColorAt(0, top);
            gradient.setColorAt(1, bottom);
            band(gradient, r, separator);
        }
        // The highlight spans an unread row entirely, but on a marked row it stops at Rr - 6, so a
        // strip of the marker colour stays visible at the right.
        if (selected)
            band(highlight, stripe ? QRect(r.topLeft(), QPoint(Rr - 6, B)) : r, selectionLine);
    };
    if (shortcuts) {
        ItemPictureCache::PieceKey key(ItemPictureCache::PieceKey::ConversationRow);
        // The key must hold every varying value that background reads, or rows of another look
        // would get this picture. Unused colours go in as 0, so that rows which look alike share
        // one entry; selectionLine is constant and needs no place.
        key << quint64(dark) << separator.color().rgba() << frame.color().rgba() << (filled ? top.rgba() : 0u)
            << (filled ? bottom.rgba() : 0u) << quint64(stripe) << quint64(selected) << (selected ? highlight.rgba() : 0u);
        // Opaque colours leave the inside of a filled or selected row opaque.
        const bool opaque = frame.color().alpha() == 255 && separator.color().alpha() == 255
                            && (!filled || (top.alpha() == 255 && bottom.alpha() == 255))
                            && (!selected || highlight.alpha() == 255);
        // A plain row paints only its outline and bottom line, so its edges are enough. A filled
        // or selected one counts as opaque only while each colour used has alpha 255; a
        // translucent highlight needs the whole area.
        ItemPictureCache::drawCached(painter, key, r.adjusted(-1, -1, 1, 1), background,
                                     !filled && !selected ? ItemPictureCache::EdgesOnly
                                     : opaque             ? ItemPictureCache::OpaqueInside
                                                          : ItemPictureCache::WholeArea);
    } else {
        background(*painter);
    }
    if (selected)
        text = option.palette.color(QPalette::HighlightedText);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(text);

    // Picture: decoded once and kept scaled by path and modification time;
    // framed once per picture and look.
    const QSize box(150, qMax(1, H - 10));
    const QString path = index.data(PicturePath).toString();
    const QPixmap picture = rowPicture(path, box);
    if (!picture.isNull()) {
        const bool faded = outbound && !selected;
        const QRect pictureFrame = corners(L + 5, T + 5, L + 155, B - 5);
        auto framed = [&](QPainter &q) {
            if (faded)
                q.setOpacity(0.4);
            q.fillRect(pictureFrame, QColor(255, 255, 255));
            // The pixmap's size is in device pixels: 300 at a ratio of 2 is 150 here. Centring
            // works on these logical sizes, so a picture 100 wide starts 151 / 2 - 100 / 2 = 25
            // pixels inside the frame.
            const int w = picture.width() / picture.devicePixelRatio();
            const int h = picture.height() / picture.devicePixelRatio();
            q.drawPixmap(pictureFrame.left() + pictureFrame.width() / 2 - w / 2,
                         pictureFrame.top() + pictureFrame.height() / 2 - h / 2, picture);
            q.save();
            q.setPen(separator);
            q.drawLine(pictureFrame.topLeft(), pictureFrame.topRight());
            q.drawLine(pictureFrame.topRight(), pictureFrame.bottomRight());
            q.drawLine(pictureFrame.bottomLeft(), pictureFrame.bottomRight());
            q.drawLine(pictureFrame.topLeft(), pictureFrame.bottomLeft());
            q.restore();
            if (faded)
                q.setOpacity(1);
        };
        // The key does not hold the painter's opacity, so a painter that is not fully opaque draws
        // the picture directly.
        if (shortcuts && qFuzzyCompare(painter->opacity(), 1.0)) {
            ItemPictureCache::PieceKey key(ItemPictureCache::PieceKey::ConversationPicture);
            key << quint64(picture.cacheKey()) << quint64(faded) << separator.color().rgba();
            ItemPictureCache::drawCached(painter, key, pictureFrame.adjusted(-1, -1, 1, 1), framed,
                                         faded ? ItemPictureCache::WholeArea : ItemPictureCache::OpaqueInside);
        } else {
            framed(*painter);
        }
    }

    // Fetched before the first text: a changed font empties the text caches in this call, and
    // drawLine() and elided() below depend on it.
    const Fonts &f = fonts();
    const QFont &boldLarge = f.boldLarge;
    const QFont &normal = f.normal;
    const QFont &normalLarge = f.normalLarge;
    const QFont &bold = f.bold;

    const QString message = cleanText(index.data(TextShort).toString());
    QString bottomText = cleanText(index.data(FixedNote).toString());
    // Sending replaces the note, and a failure, tested last, replaces both. The colours of the
    // bottom line follow the same order.
    const bool sending = !index.data(Sending).toString().isEmpty();
    const bool failed = !index.data(LastError).toString().isEmpty();
    if (sending)
        bottomText = QCoreApplication::translate("condelegate", "Antwort wird gerade gesendet...");
    if (failed)
        bottomText = QCoreApplication::translate("condelegate", "Senden fehlgeschlagen: %1")
                         .arg(index.data(LastError).toString());

    // Partner, date, title, message.
    const QString partner = index.data(OwnRole).toString().toLower() == QLatin1String("seller")
        ? index.data(BuyerName).toString()
        : index.data(SellerName).toString();
    painter->setFont(boldLarge);
    drawLine(painter, BoldLargeSlot, boldLarge, corners(L + 170, T + 5, Rr, B - 39), Qt::AlignLeft | Qt::AlignTop, partner);
    painter->setFont(normal);
    drawLine(painter, NormalSlot, normal, corners(L + 170, T + 5, Rr - 20, B - 79), Qt::AlignRight | Qt::AlignTop,
             index.data(DateText).toString());
    const int h1 = f.normalHeight;
    const QRect titleRect = corners(L + 170, T + h1 + 8, Rr - 50, B - 39);
    painter->setFont(normalLarge);
    drawLine(painter, NormalLargeSlot, normalLarge, titleRect, Qt::AlignLeft | Qt::AlignTop,
             elided(NormalLargeSlot, f.normalLargeMetrics, index.data(Title).toString(), titleRect.width()));
    const int h2 = f.normalLargeHeight;
    const QRect messageRect = corners(L + 170, T + 2 * h2 + 16, Rr - 50, B - 20);
    painter->setFont(normal);
    // The message wraps, so it goes to drawText() directly and not to drawLine(), which is for one
    // line. Eliding at 1.75 times the width fills about two lines and leaves a quarter line for
    // the space lost where words wrap: 400 pixels of width allow 700 pixels of text.
    painter->drawText(messageRect, Qt::AlignLeft | Qt::TextWordWrap,
                      elided(NormalSlot, f.normalMetrics, message, static_cast<int>(1.75 * messageRect.width())));

    // Platform badge.
    Badge badge;
    if (badgeOf(index.data(Platform).toString(), badge)) {
        painter->save();
        painter->setFont(boldLarge);
        const QRect xx = f.badgeBox;
        // The side is one and a half times the width of "XX": 20 pixels give a square of 30, from
        // Rr - 40 to Rr - 11.
        const int s = static_cast<int>(1.5 * xx.width());
        const QRect square(Rr - 2 * xx.width(), T + xx.height() + 10, s, s);
        if (outbound) {
            badge.fill = badge.outline = QColor(216, 214, 214);
            badge.letterColour = QColor(255, 255, 255);
        }
        auto disc = [&](QPainter &q) {
            q.setFont(boldLarge);
            q.setPen(badge.outline);
            q.setBrush(badge.fill);
            q.drawEllipse(square);
            q.setPen(badge.letterColour);
            q.drawText(square, Qt::AlignCenter, badge.letter);
        };
        if (shortcuts) {
            ItemPictureCache::PieceKey key(ItemPictureCache::PieceKey::ConversationBadge);
            // The letter is drawn in boldLarge, so the number of the font set belongs to the key.
            key << badge.fill.rgba() << badge.outline.rgba() << badge.letterColour.rgba() << f.id;
            key.text = badge.letter;
            ItemPictureCache::drawCached(painter, key, square.adjusted(-1, -1, 1, 1), disc);
        } else {
            disc(*painter);
        }
        // The badge letter serves as the test for the platform. The picture of 24 pixels is
        // centred under the disc: with s = 30 it starts 30 / 2 - 12 = 3 pixels in.
        if (badge.letter == QLatin1String("sh") && index.data(Cid).toString() == QLatin1String("OFFER")) {
            const QPixmap offer = ItemPictureCache::resource(QStringLiteral(":/smallimages/images/notes.png"),
                                                             QSize(24, 24), ItemPictureCache::AlwaysFit);
            painter->drawPixmap(square.left() + s / 2 - 12, square.top() + s + 5, offer);
        }
        painter->restore();
    }

    // Bottom line.
    painter->setFont(normal);
    // The band is 20 pixels high, both edges included, which is the height of the icons: with B =
    // 119 and a letter height of 10 it runs from 93 to 112.
    const int hD = f.letterHeight;
    const int bandTop = B - hD - 16;
    const int bandBottom = bandTop + 19;
    if (!bottomText.isEmpty()) {
        painter->save();
        if (!selected) {
            QColor colour(155, 22, 179);
            if (sending)
                colour = QColor(68, 142, 225);
            if (failed)
                colour = QColor(255, 0, 0);
            painter->setPen(colour);
        }
        painter->setFont(bold);
        const QRect line = corners(L + 170, bandTop, Rr - 80, bandBottom);
        drawLine(painter, BoldSlot, bold, line, Qt::AlignLeft | Qt::AlignTop,
                 elided(BoldSlot, f.boldMetrics, bottomText, line.width()));
        // Brings back the normal font along with the pen; the price drawn further down relies on
        // both.
        painter->restore();
    } else {
        bool isNumber = false;
        // Text that is not a number, an empty one and values below 1 show neither icon nor count.
        const int views = index.data(ViewCount).toString().toInt(&isNumber);
        if (isNumber && views >= 1) {
            drawIcon(painter, m_viewsIcon, QRect(L + 170, bandTop, 20, 20));
            drawLine(painter, NormalSlot, normal, corners(L + 196, bandTop, L + 229, bandBottom),
                     Qt::AlignLeft | Qt::AlignVCenter, index.data(ViewCount).toString());
        }
        const QString watchers = index.data(WatchCount).toString();
        if (watchers != QLatin1String("0")) {
            drawIcon(painter, m_watchersIcon, QRect(L + 230, bandTop, 20, 20));
            drawLine(painter, NormalSlot, normal, corners(L + 256, bandTop, L + 289, bandBottom),
                     Qt::AlignLeft | Qt::AlignVCenter, watchers);
        }
        const QString account = index.data(AccountLabel).toString();
        if (!account.isEmpty()) {
            // The rectangle runs to the right edge, where the price stands too, so the account is
            // cut 60 pixels earlier.
            const QRect line = corners(L + 290, bandTop, Rr, bandBottom);
            drawLine(painter, NormalSlot, normal, line, Qt::AlignLeft | Qt::AlignVCenter,
                     elided(NormalSlot, f.normalMetrics, account, line.width() - 60));
        }
    }

    // Price.
    QRect price = corners(L, T, Rr - 20, B);
    price.setLeft(price.width() - 120);
    price.setTop(bandTop);
    price.setBottom(bandBottom);
    drawLine(painter, NormalSlot, normal, price, Qt::AlignRight | Qt::AlignVCenter,
             priceTypeSuffix(index.data(PriceType).toString(), index.data(Price).toString()));
    painter->restore();
}
