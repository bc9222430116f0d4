#include "PeerWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace PeerWait {

namespace {
// How often a wait looks whether anybody still waits: well inside the
// 100 ms a cancel may take.
constexpr int kStopLookMs = 20;
} // namespace

QProgressDialog *showDialog(QWidget *parent, const QString &text)
{
    auto *dialog = new QProgressDialog(text, QCoreApplication::translate("PeerWait", "Abbrechen"), 0, 0, parent);
    dialog->setObjectName(QStringLiteral("peerWait"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->show();
    return dialog;
}

void closeDialog(QProgressDialog *dialog)
{
    if (!dialog)
        return;
    // No cancel comes of the close.
    QObject::disconnect(dialog, &QProgressDialog::canceled, nullptr, nullptr);
    const bool active = dialog->isActiveWindow();
    dialog->hide();
    // The keys go back to the window the seller waited in (its shortcuts
    // answer only while it is the active one).
    if (active && dialog->parentWidget())
        dialog->parentWidget()->window()->activateWindow();
    dialog->deleteLater();
}

void bind(QProgressDialog *dialog, PeerCall *call, std::function<void()> cancelled)
{
    const QPointer<PeerCall> running(call);
    QObject::connect(dialog, &QProgressDialog::canceled, dialog, [dialog, running, cancelled] {
        if (running)
            running->cancel();
        closeDialog(dialog);
        if (cancelled)
            cancelled();
    });
    // A call that never went out (the program is going down) ends at once.
    if (!call || call->isCancelled())
        closeDialog(dialog);
}

void Awaited::serve(QProgressDialog *busy, PeerCall *call, const bool &answered)
{
    m_call = call;
    m_busy = busy;
    // Escape on the busy dialog rejects it: that is a cancel too.
    QObject::connect(busy, &QDialog::rejected, busy, [this] { cancel(); });
    serveUntilEnded(call, [this, &answered] { return answered || !m_call || m_call->isCancelled(); });
    closeDialog(m_busy);
    m_call.clear();
    m_busy.clear();
}

bool Awaited::cancel()
{
    if (!m_call)
        return false;
    m_call->cancel();
    closeDialog(m_busy);
    return true;
}

void serveUntilEnded(PeerCall *call, const std::function<bool()> &stopAsked, AfterCancel afterCancel)
{
    const QPointer<PeerCall> running(call);
    const bool awaitThread = afterCancel == AfterCancel::AwaitThread;
    if (!running || (running->isCancelled() && !awaitThread))
        return;
    QEventLoop loop;
    QObject::connect(call, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer watch;
    if (stopAsked) {
        QObject::connect(&watch, &QTimer::timeout, &loop, [&loop, &stopAsked] {
            if (stopAsked())
                loop.quit();
        });
        watch.start(kStopLookMs);
    }
    loop.exec();
    watch.stop();
    if (running && !running->isCancelled() && stopAsked && stopAsked())
        running->cancel();
    if (!awaitThread)
        return;
    // The call goes once its thread has ended (its finished signal, queued
    // here, wakes this wait). A quit that ends every event loop does not end
    // this wait early, nor does it spin: the events are served without exec().
    while (running)
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace PeerWait
