#include "PeerBatch.h"

#include "PeerWait.h"

#include <QProgressDialog>

PeerBatch::PeerBatch(QWidget *parent)
    : m_parent(parent)
{
}

PeerBatch::~PeerBatch()
{
    PeerWait::closeDialog(m_dialog);
}

void PeerBatch::setProgress(int done, int total)
{
    m_done = done;
    m_total = total;
    if (m_dialog) {
        m_dialog->setMaximum(qMax(0, total));
        m_dialog->setValue(qBound(0, done, qMax(0, total)));
    }
}

void PeerBatch::showDialog(const QString &text)
{
    if (m_dialog) {
        m_dialog->setLabelText(text);
        return;
    }
    m_dialog = PeerWait::showDialog(m_parent, text);
    setProgress(m_done, m_total);
    QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog, [this] { cancel(); });
    // Escape rejects the dialog: that is a cancel too.
    QObject::connect(m_dialog, &QDialog::rejected, m_dialog, [this] { cancel(); });
}

void PeerBatch::cancel()
{
    m_stopped = true;
    if (m_call)
        m_call->cancel();
    PeerWait::closeDialog(m_dialog);
}

bool PeerBatch::await(const QString &text, std::function<void()> work)
{
    showDialog(text);
    // The call belongs to this step: the walk goes on only once its thread
    // has ended, also after a cancel, so that work never outlives what it
    // reads of the caller.
    QObject step;
    auto answered = std::make_shared<bool>(false);
    PeerCall *call = PeerCall::start<bool>(
        &step,
        [work] {
            work();
            return true;
        },
        [answered](bool) { *answered = true; });
    if (call->isCancelled()) {
        // Not sent: the program is going down.
        m_stopped = true;
        PeerWait::closeDialog(m_dialog);
        return false;
    }
    m_call = call;
    PeerWait::serveUntilEnded(call, {}, PeerWait::AfterCancel::AwaitThread);
    if (!*answered) {
        // Cancelled in flight, by the seller or by the quit.
        m_stopped = true;
        m_cutOff = true;
        PeerWait::closeDialog(m_dialog);
    }
    return *answered;
}
