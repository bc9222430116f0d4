#pragma once

#include <QCoreApplication>
#include <QProgressDialog>
#include <QString>

class QWidget;

// The progress of a long action over many ads with its "Abbrechen", shown
// once the action lasts longer than a second. Application-modal: the
// events run only when the action tells its progress, between its steps;
// what a queued signal writes meanwhile waits for the action's transaction
// to end (MidActionEvents, Dbfunc::writeApart). The dialog closes when the
// object goes, so it covers everything the action does until then.
class ActionProgress
{
    Q_DECLARE_TR_FUNCTIONS(ActionProgress)

public:
    // total steps; the label says what the action does.
    ActionProgress(QWidget *parent, const QString &label, int total);
    ActionProgress(const ActionProgress &) = delete;
    ActionProgress &operator=(const ActionProgress &) = delete;

    // count more steps done (never past the total); false once the seller
    // pressed "Abbrechen".
    bool advance(int count);
    bool cancelled() const { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
    int m_done = 0;
};
