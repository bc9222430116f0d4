#pragma once

#include "common/PeerCall.h"

#include <QPointer>
#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;

// A request the seller started and waits for: it runs through PeerCall
// while a window-modal busy dialog over parent names what it waits for.
// "Abbrechen" (or closing the dialog) cancels the call, so done never runs,
// and then runs cancelled. The dialog goes when the call ends.
namespace PeerWait {

// The busy dialog alone (object name "peerWait"), shown at once, with
// "Abbrechen"; for a wait that is not one PeerCall.
QProgressDialog *showDialog(QWidget *parent, const QString &text);
// Takes the dialog away without a cancel.
void closeDialog(QProgressDialog *dialog);
// Ties the dialog to the call: "Abbrechen" cancels it and runs cancelled.
void bind(QProgressDialog *dialog, PeerCall *call, std::function<void()> cancelled);

template <typename Result, typename Work, typename Done>
PeerCall *start(QWidget *parent, const QString &text, Work work, Done done,
                std::function<void()> cancelled = {})
{
    QProgressDialog *dialog = showDialog(parent, text);
    const QPointer<QProgressDialog> shown(dialog);
    PeerCall *call = PeerCall::start<Result>(parent, std::move(work), [shown, done](const Result &result) {
        closeDialog(shown);
        done(result);
    });
    bind(dialog, call, std::move(cancelled));
    return call;
}

} // namespace PeerWait
