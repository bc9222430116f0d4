/*
 * Paints the rows of the activity list and answers whether a title can be read whole. For both,
 * the title is put on one line, the width beside the icon is worked out, and titleLayout() picks
 * font, line count and text for it. paint() then stacks the body text under the height the title
 * took and sets price and time at the bottom. Row height comes from a line height measured once in
 * the constructor, while painting reads the view's font each time. The view has to outlive the
 * painting, as only a plain pointer to it is kept.
 */
#include "NewsListDelegate.h"

#include "NewsListItemModel.h"
#include "common/Clock.h"
#include "common/PaletteHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>
#include <cmath>

NewsListDelegate::NewsListDelegate(QWidget *view)
    : QAbstractItemDelegate(nullptr)
    , m_view(view)
{
    // QRect::bottom() is top + height - 1, so the 1 is added back: top -12 and bottom 2 make 15,
    // and sizeHint() then asks for 120 pixels.
    const QRect a = QFontMetrics(view->font()).boundingRect(QStringLiteral("A"));
    m_lineHeight = a.bottom() - a.top() + 1;
}

QSize NewsListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(200, 8 * m_lineHeight);
}

QSize NewsListDelegate::iconSize(int slotWidth, const QSize &pixmapSize)
{
    // The height starts as a square and shrinks only for landscape: 64 by 32 in a slot of 40 gives
    // 20, returned as 41 by 21. An empty pixmap size stays square and never reaches the division.
    int h = slotWidth;
    if (pixmapSize.width() > pixmapSize.height() && pixmapSize.width() > 0)
        h = int(std::lround(double(slotWidth) * pixmapSize.height() / pixmapSize.width()));
    return QSize(slotWidth + 1, h + 1);
}

QString NewsListDelegate::singleLineTitle(const QString &title)
{
    QString t = title;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Runs after the line breaks are replaced, so that a "\r\n" pair, by now two blanks, ends up
    // as one.
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

int NewsListDelegate::titleSpace(int rowWidth, int iconSlot)
{
    // The same margins as in paint(), where the title starts at slot + 12 and ends 8 before the
    // edge; change them together. A row of 300 with a slot of 40 leaves 240.
    return rowWidth - (iconSlot + 12) - 8;
}

QFont NewsListDelegate::fittedTitleFont(const QFont &viewFont, const QString &title, int width)
{
    // Bold, two points above the list's font; a narrow list (the chat dock
    // open) takes smaller sizes down to the list's own before it wraps.
    QFont font(viewFont.family(), viewFont.pointSize() + 2, 75, false);
    // A list font of 10 points tries 12, then 11, and stops at 10 even if the title is still too
    // wide; titleLayout() handles that case.
    while (font.pointSize() > viewFont.pointSize() && QFontMetrics(font).horizontalAdvance(title) > width)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

NewsListDelegate::TitleLayout NewsListDelegate::titleLayout(const QFont &viewFont, const QString &title, int width)
{
    TitleLayout layout;
    layout.font = fittedTitleFont(viewFont, title, width);
    const QFontMetrics metrics(layout.font);
    if (metrics.horizontalAdvance(title) <= width) {
        layout.text = title;
        return layout;
    }
    // Two lines at the list's size; what the second cannot hold is cut.
    layout.lines = 2;
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, qMax(1, width), 10000), Qt::TextWordWrap, title);
    // The height test catches a third line, the width test a single word too long to break.
    layout.whole = wrapped.height() <= metrics.lineSpacing() + metrics.height() && wrapped.width() <= width;
    // Wrapping leaves unused space at the end of the first line, so four average characters are
    // held back: a width of 240 with characters of 7 allows 480 - 28 = 452.
    layout.text = layout.whole ? title : metrics.elidedText(title, Qt::ElideRight, 2 * width - metrics.averageCharWidth() * 4);
    return layout;
}

bool NewsListDelegate::titleFits(const QAbstractItemView *view, const QString &title)
{
    const int iconSlot = QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("WWo"));
    // The part of the rows the window shows (a crowded window clips it).
    const int width = titleSpace(view->viewport()->visibleRegion().boundingRect().width(), iconSlot);
    // A view that is not visible has an empty visible region, which makes the width negative and
    // the answer false.
    return titleLayout(view->font(), singleLineTitle(title), width).whole;
}

void NewsListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    // An index from another model class, a proxy for example, fails the cast and the row stays
    // unpainted.
    const auto *model = qobject_cast<const NewsListItemModel *>(index.model());
    const NewsItem *item = model ? model->itemAt(index) : nullptr;
    if (!item)
        return;

    const QRect r = option.rect;
    const QFont viewFont = m_view->font();
    const QString family = viewFont.family();
    const int points = viewFont.pointSize();

    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->save();

    const QPalette appPalette = QApplication::palette();
    QPen framePen(Qt::white, 1);
    QPen textPen(appPalette.color(QPalette::Current, QPalette::Text), 1);
    if (isDarkPalette())
        framePen.setColor(appPalette.color(QPalette::Window).lighter(150));

    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.state & QStyle::State_HasFocus;
    const QString today = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    // Selection is tested first, so a selected new message loses its gradient. Each branch sets
    // the brush and pen for the card; textPen is kept for the texts drawn later.
    if (selected && focused) {
        painter->setBrush(option.palette.color(QPalette::Current, QPalette::Highlight));
        const QColor fg = option.palette.color(QPalette::Current, QPalette::HighlightedText);
        painter->setPen(QPen(fg, 1));
        textPen.setColor(fg);
    } else if (selected) {
        const QColor bg = option.palette.color(QPalette::Inactive, QPalette::Highlight);
        painter->setBrush(bg);
        painter->setPen(QPen(bg, 1));
        textPen.setColor(option.palette.color(QPalette::Inactive, QPalette::HighlightedText));
    } else if (item->infotype == QLatin1String("newmessage")
               && item->indate.toString(QStringLiteral("yyyy-MM-dd")) == today) {
        QLinearGradient gradient(0, r.top(), 0, r.top() + r.height());
        gradient.setColorAt(0, QColor(227, 194, 228));
        gradient.setColorAt(1, QColor(206, 146, 207));
        painter->setBrush(gradient);
        painter->setPen(framePen);
        // The gradient is light under any palette, so the text is black even in dark mode.
        textPen.setColor(QColor(0, 0, 0));
    } else {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(framePen);
    }
    painter->drawRect(r);

    // Measured before any setFont() below, while the painter still has the font it was handed.
    const int w = painter->fontMetrics().horizontalAdvance(QStringLiteral("WWo"));
    const int indent = w + 12;

    const QString iconPath = item->iconPath();
    if (!iconPath.isEmpty()) {
        const QString key = iconPath + QStringLiteral("_32_");
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap.load(iconPath);
            QPixmapCache::insert(key, pixmap);
        }
        if (!pixmap.isNull())
            painter->drawPixmap(QRect(r.topLeft() + QPoint(5, 5), iconSize(w, pixmap.size())), pixmap);
    }

    painter->setPen(textPen);
    const TitleLayout title = titleLayout(viewFont, singleLineTitle(item->title), titleSpace(r.width(), w));
    painter->setFont(title.font);
    // The text below keeps its place unless the title took two lines.
    const QFontMetrics titleMetrics(QFont(family, points + 2, 75, false));
    const int titleHeight = title.lines == 1 ? titleMetrics.height()
                                             : QFontMetrics(title.font).lineSpacing() + QFontMetrics(title.font).height();
    const QRect titleRect = r.adjusted(indent, 5, -8, 0);
    painter->drawText(QRect(titleRect.topLeft(), QSize(titleRect.width(), titleHeight)),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | (title.lines == 1 ? 0 : Qt::TextWordWrap),
                      title.text);

    QFont textFont(family, points, 50, false);
    painter->setFont(textFont);
    const QRect a = QFontMetrics(textFont).boundingRect(QStringLiteral("A"));
    const QRect textRect = r.adjusted(indent, titleHeight + 8, -20, -25);
    const int room = textRect.height() / qMax(1, a.height());
    // A body of 67 pixels with lines of 15 has room for 4, and a one-line title caps that at 3.
    // Under a two-line title the count is held between 1 and 2.
    const int lines = title.lines == 1 ? (room >= 3 ? 3 : 2) : qBound(1, room, 2);
    painter->drawText(textRect, Qt::AlignLeft | Qt::TextWordWrap,
                      QFontMetrics(textFont).elidedText(item->displayText(), Qt::ElideRight, lines * textRect.width()));

    const QRect footRect = r.adjusted(indent, 30, -20, -10);
    painter->drawText(footRect, Qt::AlignRight | Qt::AlignBottom, item->indate.toString(QStringLiteral("HH:mm")));
    painter->drawText(footRect, Qt::AlignLeft | Qt::AlignBottom, item->priceText());

    painter->restore();
}
