#include "ActionProgress.h"

#include "common/MidActionEvents.h"

#include <QtGlobal>

ActionProgress::ActionProgress(QWidget *parent, const QString &label, int total)
    : m_dialog(label, tr("Abbrechen"), 0, qMax(1, total), parent)
{
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.setMinimumDuration(1000);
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
