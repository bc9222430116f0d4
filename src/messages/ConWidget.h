#pragma once

#include <QWidget>

// A drop target of the reply: reports every file dropped on it.
class ConWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ConWidget(QWidget *parent = nullptr);

signals:
    void hasADrop(QString fileName);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
