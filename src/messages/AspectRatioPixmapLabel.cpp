#include "AspectRatioPixmapLabel.h"

#include <QPainter>
#include <QStyle>

AspectRatioPixmapLabel::AspectRatioPixmapLabel(QWidget *parent)
    : QLabel(parent)
{
    setMinimumSize(1, 1);
    setScaledContents(false);
}

void AspectRatioPixmapLabel::setPixmap(const QPixmap &pixmap)
{
    // A picture of the same size as the one before (the one that held its
    // place) changes nothing in the layout: it is only painted.
    const bool sameSize = !m_pixmap.isNull() && pixmap.size() == m_pixmap.size();
    m_pixmap = pixmap;
    m_smooth = QPixmap();
    if (sameSize) {
        update();
        return;
    }
    showScaled();
}

int AspectRatioPixmapLabel::heightForWidth(int width) const
{
    if (m_pixmap.isNull() || m_pixmap.width() == 0)
        return height();
    return static_cast<int>(static_cast<double>(m_pixmap.height()) * width / m_pixmap.width());
}

QSize AspectRatioPixmapLabel::sizeHint() const
{
    return QSize(width(), heightForWidth(width()));
}

// The label's own pixmap gives the layout its size; it is scaled fast. What
// is seen is the smooth copy that paintEvent makes once per size, so labels
// outside the view never pay for smooth scaling.
void AspectRatioPixmapLabel::showScaled()
{
    m_smooth = QPixmap();
    QLabel::setPixmap(m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void AspectRatioPixmapLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (!m_pixmap.isNull())
        showScaled();
}

void AspectRatioPixmapLabel::paintEvent(QPaintEvent *event)
{
    if (m_pixmap.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QRect area = contentsRect();
    area.adjust(margin(), margin(), -margin(), -margin());
    if (area.isEmpty())
        return;
    const QSize wanted = hasScaledContents() ? area.size() : m_pixmap.size().scaled(size(), Qt::KeepAspectRatio);
    if (m_smooth.isNull() || m_smooth.size() != wanted) {
        const QPixmap fitted = m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_smooth = hasScaledContents() ? fitted.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : fitted;
    }
    QPainter painter(this);
    style()->drawItemPixmap(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), m_smooth);
}
