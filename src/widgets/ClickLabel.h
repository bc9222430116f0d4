#pragma once

#include <QBasicTimer>
#include <QLabel>

// A label that tells a single click from a double click. The dynamic
// property "myid" names what the label stands for; both signals carry it.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);
    ~ClickLabel() override;

    static constexpr int DoubleClickWindowMs = 300;

signals:
    void clicked(QString myId);
    void doubleClicked(QString myId);

protected:
    void timerEvent(QTimerEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QBasicTimer m_timer;
};
