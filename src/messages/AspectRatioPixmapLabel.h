#pragma once

#include <QLabel>
#include <QPixmap>

// A label that shows its picture scaled to its size, keeping the aspect
// ratio; smoothly scaled once it is painted at a size.
class AspectRatioPixmapLabel : public QLabel
{
    Q_OBJECT

public:
    explicit AspectRatioPixmapLabel(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

public slots:
    void setPixmap(const QPixmap &pixmap);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showScaled();

    QPixmap m_pixmap;
    QPixmap m_smooth; // what paintEvent shows, made for the current size

};
