#pragma once

#include "common/PeerCall.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QProgressDialog;
class QWidget;

// A walk over several targets that waits for one request per target, one
// after another, each awaited as a step of the walk while the window serves
// its events: one busy dialog over parent (object name "peerWait") names the
// request in flight and shows how far the walk is. "Abbrechen" (or Escape)
// ends the request in flight at once and no further one is sent: that
// request may have reached its peer (cutOff()), the later ones did not.
class PeerBatch
{
public:
    explicit PeerBatch(QWidget *parent);
    ~PeerBatch();
    PeerBatch(const PeerBatch &) = delete;
    PeerBatch &operator=(const PeerBatch &) = delete;

    // The result of work, run on a thread of its own; nothing when the
    // seller cancelled (now or before: then work never ran) or the program
    // is going down. Returns once work has returned, never earlier.
    template <typename Result, typename Work>
    std::optional<Result> run(const QString &text, Work work)
    {
        if (m_stopped)
            return std::nullopt;
        auto result = std::make_shared<std::optional<Result>>();
        if (!await(text, [result, work]() mutable { *result = work(); }))
            return std::nullopt;
        return *result;
    }

    // How far the walk is: done of total targets.
    void setProgress(int done, int total);
    // The seller cancelled, or the program is going down: nothing more is sent.
    bool stopped() const { return m_stopped; }
    // The request cancelled in flight may have reached its peer.
    bool cutOff() const { return m_cutOff; }
    // Ends the walk as "Abbrechen" does.
    void cancel();

private:
    // False when the step was cancelled or never sent.
    bool await(const QString &text, std::function<void()> work);
    void showDialog(const QString &text);

    QWidget *m_parent;
    QPointer<QProgressDialog> m_dialog;
    QPointer<PeerCall> m_call;
    int m_done = 0;
    int m_total = 0;
    bool m_stopped = false;
    bool m_cutOff = false;
};
