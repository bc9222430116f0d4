#include "ItemDetailDelegate.h"

#include "ItemListRole.h"
#include "MarkerColors.h"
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

struct Marks
{
    QPainter *p;
    int r;
    QPoint centre;

    void shape(const QColor &colour, bool ring, bool square)
    {
        p->setPen(colour);
        p->setBrush(colour);
        if (square && !ring)
            p->drawRect(QRect(centre, QSize(r, r)));
        else
            p->drawEllipse(centre, r, r);
        if (ring) {
            p->setPen(Qt::white);
            p->setBrush(Qt::white);
            if (square)
                p->drawRect(QRect(centre, QSize(r - 3, r - 3)));
            else
                p->drawEllipse(centre, r - 3, r - 3);
        }
        centre.rx() += 2 * r + 3;
    }
};

void paintMarks(QPainter *p, const QRect &R, const QModelIndex &c0)
{
    auto role = [&](int r) { return c0.data(r).toString(); };
    Marks marks{p, R.height() / 2 - 4, QPoint()};
    marks.centre = QPoint(R.left() + 4 + 2 * marks.r, R.center().y());
    if (marks.r <= 0)
        return;
    if (c0.data(FolderRole).toInt() <= -11) {
        const QString seo = role(SeoUrlRole);
        if (seo.contains(QLatin1String("||"))) {
            const QStringList parts = seo.split(QStringLiteral("||"));
            marks.shape(parts.size() < 3 ? MarketplaceBadges::quokaBlue : QColor(parts.at(2)), false, false);
        } else if (seo.contains(MarketplaceBadges::quokaDomain())) {
            marks.shape(MarketplaceBadges::quokaBlue, false, false);
        } else if (seo.contains(QLatin1String("markt.de"))) {
            marks.shape(MarketplaceBadges::marktOrange, false, false);
        } else if (role(EbayActiveRole) == QLatin1String("1")) {
            marks.shape(role(StateRole).toUpper() == QLatin1String("DELETEDAGENT") ? MarketplaceBadges::inactiveGrey
                                                                                   : QColor(186, 214, 169),
                        false, false);
        } else if (role(MarktdeActiveRole) == QLatin1String("1")) {
            marks.shape(MarketplaceBadges::marktOrange, false, false);
        }
        return;
    }
    if (role(EbayActiveRole) == QLatin1String("1"))
        marks.shape(QColor(186, 214, 169), !liveState(role(StateRole).toUpper()), false);
    if (role(MarktdeActiveRole) == QLatin1String("1"))
        marks.shape(MarketplaceBadges::marktOrange, !liveState(role(MarktdeStateRole).toUpper()), false);
    if (role(QuokaActiveRole) == QLatin1String("1"))
        marks.shape(MarketplaceBadges::quokaBlue, !liveState(role(QuokaStateRole).toUpper()), false);
    for (const QString &entry : role(ExtraPlatformStatesRole).split(QLatin1Char('|'))) {
        const QStringList fields = entry.split(QLatin1Char('='));
        if (fields.size() < 3)
            continue;
        const QString state = fields.at(2);
        const bool square = state.contains(QLatin1Char('_')) && !state.contains(QLatin1String("_3"));
        marks.shape(QColor(fields.at(1)), !liveState(state), square);
    }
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
    if (!c0.data(QuestionInfoRole).toString().trimmed().isEmpty()
        || (c0.data(StateRole).toString().trimmed() == QLatin1String("DELETED")
            && c0.data(AccountRole).toString().trimmed() == QLatin1String("0")))
        textPen = QPen(QColor(140, 140, 140));
    p->setPen(textPen);

    const QString statusText = c0.data(LastErrorRole).toString();
    const bool keyword = statusText.contains(QLatin1String("WILLSEND")) || statusText.contains(QLatin1String("PROGRESS"))
                         || statusText.contains(QLatin1String("WILLUPDATE"));
    auto gradientBand = [&](const QColor &top, const QColor &bottom, const QPen &outline) {
        QLinearGradient gradient(R.x(), R.top(), R.x(), R.bottom() + 1);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        p->setPen(outline);
        p->setBrush(gradient);
        p->drawRect(R);
    };
    bool marked = false;
    QColor top, bottom;
    if (c0.data(MessageUnreadRole).toInt() >= 1) {
        gradientBand(QColor(160, 213, 243), QColor(134, 201, 240), QPen(Qt::white));
        p->setPen(gridPen);
        p->drawLine(R.bottomLeft(), R.bottomRight());
        textPen = QPen(Qt::black);
    } else if (!statusText.isEmpty() && !keyword) {
        gradientBand(QColor(255, 164, 164), QColor(255, 125, 125), QPen(Qt::white));
        p->setPen(gridPen);
        p->drawLine(R.bottomLeft(), R.bottomRight());
        textPen = QPen(Qt::black);
    } else if (MarkerColors::band(c0.data(MarkerRole).toInt(), top, bottom)) {
        gradientBand(top, bottom, QPen(top));
        textPen = QPen(MarkerColors::brightness(top) < 130 ? QColor(255, 255, 255) : QColor(Qt::black));
        marked = true;
    }
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        const QColor highlight = option.palette.color(QPalette::Current, QPalette::Highlight);
        p->setPen(highlight);
        p->setBrush(highlight);
        QRect area = R;
        if (index.column() == 0 && marked)
            area.setLeft(area.left() + 5);
        p->drawRect(area);
        p->drawLine(R.bottomLeft(), R.bottomRight());
        p->drawLine(R.topLeft(), R.topRight());
        textPen = QPen(option.palette.color(QPalette::Current, QPalette::HighlightedText));
    }
    p->setPen(textPen);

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
        QString text = statusText.trimmed();
        text.remove(QStringLiteral("WILLSEND"));
        text.remove(QStringLiteral("WILLUPDATE"));
        text.remove(QStringLiteral("PROGRESS"));
        p->save();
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
    if (index.isValid() && index.column() == 0 && hasStatusText(index)) {
        size.setHeight(size.height() * 2);
        size.setWidth(qMax(size.width(), option.fontMetrics.horizontalAdvance(index.data(LastErrorRole).toString()) + 7));
    }
    size.setWidth(size.width() + 10);
    return size;
}
