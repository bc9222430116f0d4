/*
 * Routes each message or question first to handOver, which passes it to an installed handler, and
 * runs a modal ConfirmDialog only when there is none. Both paths block the caller until the answer
 * is there. The handler is shared by the whole program and guarded by a mutex.
 */
#include "MessageBoxes.h"

#include "ConfirmDialog.h"
#include "common/BrowserOpener.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &handlerMutex()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static QMutex mutex;
    return mutex;
}

MessageBoxHandler &handlerSeam()
{
    static MessageBoxHandler fn;
    return fn;
}

// Hands the request to the test handler when one is set.
bool handOver(MessageBoxRequest::Type type, QWidget *parent, const QString &title, const QString &text,
              int kind, bool *answer)
{
    // Works on a copy so that the lock is released before the call: a handler that itself shows a
    // message or sets another handler would otherwise deadlock on the non-recursive mutex.
    MessageBoxHandler handler;
    {
        QMutexLocker lock(&handlerMutex());
        handler = handlerSeam();
    }
    if (!handler)
        return false;
    MessageBoxRequest request;
    request.type = type;
    request.parent = parent;
    request.title = title;
    request.text = text;
    request.kind = kind;
    *answer = handler(request);
    return true;
}

} // namespace

void showMessage(QWidget *parent, const QString &text, int kind)
{
    bool answer = false;
    if (handOver(MessageBoxRequest::Message, parent, QString(), text, kind, &answer))
        return;
    // With WA_DeleteOnClose the dialog is gone once exec() returns, so the pointer must not be
    // used after it.
    auto *dialog = new ConfirmDialog(parent, QString(), text, true, kind, false);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

bool askQuestion(QWidget *parent, const QString &title, const QString &text)
{
    bool answer = false;
    if (handOver(MessageBoxRequest::Question, parent, title, text, -1, &answer))
        return answer;
    auto *dialog = new ConfirmDialog(parent, title, text, false, -1, false);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Uses the value exec() returns, not the deleted dialog. Leaving with Escape gives Rejected
    // and so counts as No.
    return dialog->exec() == QDialog::Accepted;
}

void installUrlRefusalMessage()
{
    setUrlRefusalHandler([](const QString &url) { showMessage(nullptr, urlRefusedText(url), 1); });
}

void setMessageBoxHandler(MessageBoxHandler handler)
{
    QMutexLocker lock(&handlerMutex());
    handlerSeam() = std::move(handler);
}
