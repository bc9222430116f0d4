#include "condelegate.h"

#include "ConversationListRole.h"
#include "adlist/ItemPictureCache.h"
#include "adlist/MarkerColors.h"
#include "common/MarkerColourText.h"
#include "common/PaletteHelpers.h"
#include "common/PlatformMatch.h"
#include "common/PriceHelpers.h"

#include <QApplication>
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

QRect corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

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

} // namespace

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
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1String("  "), QLatin1String(" "));
    return text;
}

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
}

const condelegate::Fonts &condelegate::fonts() const
{
    // Made once per font of the list, not on every row painted.
    const QFont base = m_list->font();
    if (!m_fonts || !(m_fonts->key == base) || m_fonts->key.resolve() != base.resolve())
        m_fonts.reset(new Fonts(base));
    return *m_fonts;
}

QPixmap condelegate::rowPicture(const QString &path, const QSize &box) const
{
    // How long a picture is shown before its file is asked again.
    constexpr qint64 recheckMs = 2000;
    auto it = m_pictures.find(path);
    if (it != m_pictures.end() && it->box == box && it->checked.elapsed() < recheckMs)
        return it->pixmap;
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
    Picture &entry = m_pictures[path];
    entry.pixmap = picture;
    entry.box = box;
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

    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    if (!dark) {
        painter->setPen(separator);
        painter->drawLine(L, B, Rr, B);
    }

    auto fill = [&](const QColor &top, const QColor &bottom) {
        painter->save();
        QLinearGradient gradient(L, T, L, T + H);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter->setPen(frame);
        painter->setBrush(gradient);
        painter->drawRect(r);
        painter->setPen(separator);
        painter->drawLine(L, B, Rr, B);
        painter->restore();
    };

    bool stripe = false;
    QColor top, bottom;
    if (unread) {
        fill(QColor(160, 213, 243), QColor(134, 201, 240));
    } else if (index.data(Marker).toInt() >= 1 && markerBand(index.data(Marker).toInt(), top, bottom)) {
        fill(top, bottom);
        stripe = true;
        text = MarkerColourText::brightness(top) < 130 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    }

    if (selected) {
        painter->save();
        QRect area = r;
        if (stripe)
            area.setRight(Rr - 6);
        painter->setPen(frame);
        painter->setBrush(option.palette.color(QPalette::Highlight));
        painter->drawRect(area);
        painter->setPen(selectionLine);
        painter->drawLine(L, B, Rr, B);
        painter->restore();
        text = option.palette.color(QPalette::HighlightedText);
    }
    painter->setPen(text);

    // Picture: decoded once and kept scaled by path and modification time.
    const QSize box(150, qMax(1, H - 10));
    const QString path = index.data(PicturePath).toString();
    const QPixmap picture = rowPicture(path, box);
    if (!picture.isNull()) {
        const bool faded = outbound && !selected;
        if (faded)
            painter->setOpacity(0.4);
        const QRect pictureFrame = corners(L + 5, T + 5, L + 155, B - 5);
        painter->fillRect(pictureFrame, QColor(255, 255, 255));
        const int w = picture.width() / picture.devicePixelRatio();
        const int h = picture.height() / picture.devicePixelRatio();
        painter->drawPixmap(pictureFrame.left() + pictureFrame.width() / 2 - w / 2,
                            pictureFrame.top() + pictureFrame.height() / 2 - h / 2, picture);
        painter->save();
        painter->setPen(separator);
        painter->drawLine(pictureFrame.topLeft(), pictureFrame.topRight());
        painter->drawLine(pictureFrame.topRight(), pictureFrame.bottomRight());
        painter->drawLine(pictureFrame.bottomLeft(), pictureFrame.bottomRight());
        painter->drawLine(pictureFrame.topLeft(), pictureFrame.bottomLeft());
        painter->restore();
        if (faded)
            painter->setOpacity(1);
    }

    const Fonts &f = fonts();
    const QFont &boldLarge = f.boldLarge;
    const QFont &normal = f.normal;
    const QFont &normalLarge = f.normalLarge;
    const QFont &bold = f.bold;

    const QString message = cleanText(index.data(TextShort).toString());
    QString bottomText = cleanText(index.data(FixedNote).toString());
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
    painter->drawText(corners(L + 170, T + 5, Rr, B - 39), Qt::AlignLeft | Qt::AlignTop, partner);
    painter->setFont(normal);
    painter->drawText(corners(L + 170, T + 5, Rr - 20, B - 79), Qt::AlignRight | Qt::AlignTop,
                      index.data(DateText).toString());
    const int h1 = f.normalHeight;
    const QRect titleRect = corners(L + 170, T + h1 + 8, Rr - 50, B - 39);
    painter->setFont(normalLarge);
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignTop,
                      f.normalLargeMetrics.elidedText(index.data(Title).toString(), Qt::ElideRight, titleRect.width()));
    const int h2 = f.normalLargeHeight;
    const QRect messageRect = corners(L + 170, T + 2 * h2 + 16, Rr - 50, B - 20);
    painter->setFont(normal);
    painter->drawText(messageRect, Qt::AlignLeft | Qt::TextWordWrap,
                      f.normalMetrics.elidedText(message, Qt::ElideRight, static_cast<int>(1.75 * messageRect.width())));

    // Platform badge.
    Badge badge;
    if (badgeOf(index.data(Platform).toString(), badge)) {
        painter->save();
        painter->setFont(boldLarge);
        const QRect xx = f.badgeBox;
        const int s = static_cast<int>(1.5 * xx.width());
        const QRect square(Rr - 2 * xx.width(), T + xx.height() + 10, s, s);
        if (outbound) {
            badge.fill = badge.outline = QColor(216, 214, 214);
            badge.letterColour = QColor(255, 255, 255);
        }
        painter->setPen(badge.outline);
        painter->setBrush(badge.fill);
        painter->drawEllipse(square);
        painter->setPen(badge.letterColour);
        painter->drawText(square, Qt::AlignCenter, badge.letter);
        if (badge.letter == QLatin1String("sh") && index.data(Cid).toString() == QLatin1String("OFFER")) {
            const QPixmap offer = ItemPictureCache::resource(QStringLiteral(":/smallimages/images/notes.png"),
                                                             QSize(24, 24), ItemPictureCache::AlwaysFit);
            painter->drawPixmap(square.left() + s / 2 - 12, square.top() + s + 5, offer);
        }
        painter->restore();
    }

    // Bottom line.
    painter->setFont(normal);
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
        painter->drawText(line, Qt::AlignLeft | Qt::AlignTop,
                          f.boldMetrics.elidedText(bottomText, Qt::ElideRight, line.width()));
        painter->restore();
    } else {
        bool isNumber = false;
        const int views = index.data(ViewCount).toString().toInt(&isNumber);
        if (isNumber && views >= 1) {
            painter->drawPixmap(QRect(L + 170, bandTop, 20, 20), m_viewsIcon);
            painter->drawText(corners(L + 196, bandTop, L + 229, bandBottom), Qt::AlignLeft | Qt::AlignVCenter,
                              index.data(ViewCount).toString());
        }
        if (index.data(WatchCount).toString() != QLatin1String("0")) {
            painter->drawPixmap(QRect(L + 230, bandTop, 20, 20), m_watchersIcon);
            painter->drawText(corners(L + 256, bandTop, L + 289, bandBottom), Qt::AlignLeft | Qt::AlignVCenter,
                              index.data(WatchCount).toString());
        }
        const QString account = index.data(AccountLabel).toString();
        if (!account.isEmpty()) {
            const QRect line = corners(L + 290, bandTop, Rr, bandBottom);
            painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                              f.normalMetrics.elidedText(account, Qt::ElideRight, line.width() - 60));
        }
    }

    // Price.
    QRect price = corners(L, T, Rr - 20, B);
    price.setLeft(price.width() - 120);
    price.setTop(bandTop);
    price.setBottom(bandBottom);
    painter->drawText(price, Qt::AlignRight | Qt::AlignVCenter,
                      priceTypeSuffix(index.data(PriceType).toString(), index.data(Price).toString()));
    painter->restore();
}
