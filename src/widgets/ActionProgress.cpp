#include "ActionProgress.h"

#include "common/MidActionEvents.h"

#include <QWidget>
#include <QtGlobal>

namespace {

constexpr int kShowAfterMs = 1000;

} // namespace

ActionProgress::ActionProgress(QWidget *parent, const QString &label, int total, qint64 lastedMs)
    // Over the parent's window: an action disables the list and the main
    // widgets while it runs, and a dialog of a disabled widget takes no
    // click, its "Abbrechen" included.
    : m_dialog(label, tr("Abbrechen"), 0, qMax(1, total), parent ? parent->window() : nullptr)
{
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.setMinimumDuration(int(qBound<qint64>(0, kShowAfterMs - lastedMs, kShowAfterMs)));
    // Reaching the total leaves the dialog up until the action ends.
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.setValue(0);
}

bool ActionProgress::advance(int count)
{
    m_done = qMin(m_done + qMax(0, count), m_dialog.maximum());
    // Once shown, the dialog serves the window's events here.
    const MidActionEvents::Scope between;
    m_dialog.setValue(m_done);
    return !m_dialog.wasCanceled();
}

bool ActionProgress::advanceTo(int step)
{
    return advance(step - m_done);
}

void ActionProgress::goOn(const QString &label, int moreSteps)
{
    m_dialog.setMaximum(m_dialog.maximum() + qMax(0, moreSteps));
    m_dialog.setLabelText(label);
}

void ActionProgress::showRefresh()
{
    m_dialog.setLabelText(refreshText());
}

QString ActionProgress::refreshText()
{
    return tr("Die Liste wird aktualisiert...");
}
