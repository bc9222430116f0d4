#pragma once

#include "common/PeerCall.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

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

// A wait the dialog's code reads as one step, for a dialog that takes no
// input meanwhile (a shop's connection test): run() returns once the call has
// ended, with its result, or with nothing when the seller cancelled it
// (Abbrechen, Escape, or cancel() from the dialog) or the program is going
// down. The window serves its events while it waits.
class Awaited
{
public:
    explicit Awaited(QWidget *parent)
        : m_parent(parent)
    {
    }
    Awaited(const Awaited &) = delete;
    Awaited &operator=(const Awaited &) = delete;

    template <typename Result, typename Work>
    std::optional<Result> run(const QString &text, Work work)
    {
        auto result = std::make_shared<std::optional<Result>>();
        auto answered = std::make_shared<bool>(false);
        QProgressDialog *busy = showDialog(m_parent, text);
        PeerCall *call = PeerCall::start<Result>(busy, std::move(work), [result, answered](const Result &answer) {
            *result = answer;
            *answered = true;
        });
        bind(busy, call, {});
        serve(busy, call, *answered);
        return *result;
    }
    bool isRunning() const { return !m_call.isNull(); }
    // Ends a running wait as "Abbrechen" does; false when none runs.
    bool cancel();

private:
    void serve(QProgressDialog *busy, PeerCall *call, const bool &answered);

    QWidget *m_parent;
    QPointer<PeerCall> m_call;
    QPointer<QProgressDialog> m_busy;
};

// What a wait does once stopAsked() said so (the call is cancelled then)
// or a quit ended every event loop.
enum class AfterCancel {
    // Returns at once; the call's thread ends by itself.
    Return,
    // Serves on until the call is gone, which is once its thread has ended
    // (a cancel from elsewhere too), so that the work never outlives what it
    // reads of the caller (the caller keeps the call's receiver meanwhile).
    AwaitThread,
};

// Serves the window's events until call has ended or gone, or until
// stopAsked() says nobody waits for it any longer (then the call is
// cancelled). The one event loop in which a window waits for a request
// (Awaited and PeerBatch wait here too).
void serveUntilEnded(PeerCall *call, const std::function<bool()> &stopAsked = {},
                     AfterCancel afterCancel = AfterCancel::Return);

} // namespace PeerWait
