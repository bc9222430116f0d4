#pragma once

#include "common/PeerCall.h"
#include "widgets/PeerWait.h"

#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <memory>
#include <optional>

// The connection test of a shop interface dialog: its requests run off the
// window's thread (PeerCall) while the busy dialog every peer wait uses
// sits over the setup dialog with "Abbrechen". The dialog's code reads on
// as one step: run() returns once the test is over, with its result, or
// with nothing when the seller cancelled it (Abbrechen, or closing the
// setup dialog through cancel()) or the program is going down. Meanwhile
// the window serves its events; the setup dialog takes no input.
class ShopTestWait
{
public:
    explicit ShopTestWait(QWidget *dialog)
        : m_dialog(dialog)
    {
    }
    ShopTestWait(const ShopTestWait &) = delete;
    ShopTestWait &operator=(const ShopTestWait &) = delete;

    template <typename Result, typename Work>
    std::optional<Result> run(const QString &text, Work work)
    {
        auto result = std::make_shared<std::optional<Result>>();
        auto loop = std::make_shared<QEventLoop>();
        QProgressDialog *busy = PeerWait::showDialog(m_dialog, text);
        PeerCall *call = PeerCall::start<Result>(busy, std::move(work), [result, loop](const Result &answer) {
            *result = answer;
            loop->quit();
        });
        PeerWait::bind(busy, call, {});
        wait(busy, call, *loop);
        return *result;
    }

    bool isRunning() const { return !m_call.isNull(); }
    // Ends a running test as "Abbrechen" does; false when none runs.
    bool cancel();

private:
    void wait(QProgressDialog *busy, PeerCall *call, QEventLoop &loop);

    QWidget *m_dialog;
    QPointer<PeerCall> m_call;
    QPointer<QProgressDialog> m_busy;
};
