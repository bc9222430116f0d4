/*
 * Delays the single click until a double click is ruled out: the first release starts a 300 ms
 * timer, a second release within it emits doubleClicked, and the timer running out emits clicked.
 */
#include "ClickLabel.h"

#include <QMouseEvent>
#include <QTimerEvent>

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(nullptr)
{
    Q_UNUSED(parent)
}

ClickLabel::~ClickLabel()
{
    m_timer.stop();
}

void ClickLabel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats until stopped; left running, it would emit clicked again every 300 ms.
    m_timer.stop();
    emit clicked(property("myid").toString());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_timer.isActive()) {
        m_timer.stop();
        emit doubleClicked(property("myid").toString());
    } else {
        m_timer.start(DoubleClickWindowMs, this);
    }
    QLabel::mouseReleaseEvent(event);
}
