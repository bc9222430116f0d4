#include "PeerWait.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace PeerWait {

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
    dialog->hide();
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

} // namespace PeerWait
