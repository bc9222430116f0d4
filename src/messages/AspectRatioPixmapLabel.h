#pragma once

#include <QLabel>
#include <QPixmap>

// A label that shows its picture scaled to its size, keeping the aspect
// ratio.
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

private:
    QPixmap scaled() const;

    QPixmap m_pixmap;
};
