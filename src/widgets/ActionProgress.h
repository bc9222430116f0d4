#pragma once

#include <QCoreApplication>
#include <QProgressDialog>
#include <QString>

class QWidget;

// The progress of a long action over many ads with its "Abbrechen", shown
// once the action lasts longer than a second; one progress may go on over
// the parts of one action (goOn). Application-modal: the
// events run only when the action tells its progress, between its steps;
// what a queued signal writes meanwhile waits for the action's transaction
// to end (MidActionEvents, Dbfunc::writeApart). The dialog closes when the
// object goes, so it covers everything the action does until then.
class ActionProgress
{
    Q_DECLARE_TR_FUNCTIONS(ActionProgress)

public:
    // total steps; the label says what the action does. lastedMs: how long
    // the action's earlier part lasted (a write in a window of its own);
    // the dialog then shows as soon as the whole lasts a second.
    ActionProgress(QWidget *parent, const QString &label, int total, qint64 lastedMs = 0);
    ActionProgress(const ActionProgress &) = delete;
    ActionProgress &operator=(const ActionProgress &) = delete;

    // count more steps done (never past the total); false once the seller
    // pressed "Abbrechen".
    bool advance(int count);
    // On to step (never back), where a part done sooner than it counted
    // hands on to the next.
    bool advanceTo(int step);
    bool cancelled() const { return m_dialog.wasCanceled(); }
    // The action's next part, done elsewhere (the edit action after its
    // editor's save): more steps, told in the label. The one dialog goes
    // on, shown once the whole action has lasted a second, with the one
    // "Abbrechen".
    void goOn(const QString &label, int moreSteps);
    // The action's next part, told in the label: bringing the list up to
    // date after its write.
    void showRefresh();
    static QString refreshText();

private:
    QProgressDialog m_dialog;
    int m_done = 0;
};
