#pragma once

#include <QSplitter>
#include <QSplitterHandle>
#include <QToolBar>

// A slim splitter handle drawn in the tool bar's colours.
class MacSplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    MacSplitterHandle(Qt::Orientation orientation, QSplitter *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolBar m_paletteSource;   // never shown; supplies the tool bar palette
};

class MacSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit MacSplitter(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    QSplitterHandle *createHandle() override;
};
