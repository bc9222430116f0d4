#include "ShopTestWait.h"

void ShopTestWait::wait(QProgressDialog *busy, PeerCall *call, QEventLoop &loop)
{
    m_call = call;
    m_busy = busy;
    // A cancel ends the call without its answer: the loop ends when the
    // call (or the busy dialog that owns it) goes.
    QObject::connect(call, &QObject::destroyed, &loop, &QEventLoop::quit);
    QObject::connect(busy, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Escape on the busy dialog rejects it: that is a cancel too.
    QObject::connect(busy, &QDialog::rejected, &loop, [this] { cancel(); });
    if (!call->isCancelled())
        loop.exec();
    PeerWait::closeDialog(m_busy);
    m_call.clear();
    m_busy.clear();
}

bool ShopTestWait::cancel()
{
    if (!m_call)
        return false;
    m_call->cancel();
    PeerWait::closeDialog(m_busy);
    return true;
}
