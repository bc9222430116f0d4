#pragma once

#include <QColor>
#include <QToolBar>
#include <QWidget>

// A bar background in the tool bar's window colour with a darker bottom line.
class GradientWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GradientWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolBar m_paletteSource;   // never shown; supplies the tool bar palette
    QColor m_color;
};
