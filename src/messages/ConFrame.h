#pragma once

#include <QFrame>

// A drop target of the reply: reports every file dropped on it.
class ConFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ConFrame(QWidget *parent = nullptr);

signals:
    void hasADrop(QString fileName);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
