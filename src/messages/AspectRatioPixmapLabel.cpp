#include "AspectRatioPixmapLabel.h"

AspectRatioPixmapLabel::AspectRatioPixmapLabel(QWidget *parent)
    : QLabel(parent)
{
    setMinimumSize(1, 1);
    setScaledContents(false);
}

void AspectRatioPixmapLabel::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    QLabel::setPixmap(scaled());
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

QPixmap AspectRatioPixmapLabel::scaled() const
{
    return m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void AspectRatioPixmapLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (!m_pixmap.isNull())
        QLabel::setPixmap(scaled());
}
