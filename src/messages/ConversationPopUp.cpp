#include "ConversationPopUp.h"

#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QDockWidget>
#include <QVBoxLayout>

static QString dockName(const QString &id)
{
    return QStringLiteral("conversationdock_") + id;
}

ConversationPopUp::ConversationPopUp(Dbfunc *db, const QString &conversationId, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_conversationId(conversationId)
{
    setLayout(new QVBoxLayout);
}

ConversationPopUp::~ConversationPopUp() = default;

void ConversationPopUp::reload()
{
}

void ConversationPopUp::focusReply()
{
    setFocus();
}

void ConversationPopUp::messageSendDone(bool success, QString errorText, QString conversationId)
{
    if (m_db)
        m_db->notifyWorkstations(QStringLiteral("convmarker:") + conversationId + QStringLiteral(":0"));
    if (!success)
        showMessage(this, tr("Die Antwort konnte nicht gesendet werden: %1").arg(errorText), 2);
}

void openConversationPopUp(Dbfunc *db, QWidget *mainWindow, const QString &id)
{
    if (auto *dock = mainWindow->findChild<QDockWidget *>(dockName(id))) {
        dock->show();
        dock->raise();
        return;
    }
    auto *dock = new QDockWidget(QCoreApplication::translate("ConversationPopUp", "Konversation"), mainWindow);
    dock->setObjectName(dockName(id));
    dock->setAttribute(Qt::WA_DeleteOnClose);
    dock->setFloating(true);
    auto *popup = new ConversationPopUp(db, id, dock);
    dock->setWidget(popup);
    QObject::connect(popup, SIGNAL(sendNotification(QString)), mainWindow, SLOT(sendNotification(QString)));
    QObject::connect(popup, SIGNAL(DoMessagesNow(bool)), mainWindow, SLOT(SlotForDoMessageNow(bool)));
    QObject::connect(popup, SIGNAL(UpdateAMessage(QString)), mainWindow, SLOT(doUpdateAMessage(QString)));
    QObject::connect(popup, SIGNAL(RemoveAMessage(QString)), mainWindow, SLOT(doRemoveAMessage(QString)));
    QObject::connect(popup, SIGNAL(sendaddNewsItem(NewsItem)), mainWindow, SLOT(addNewsItem(NewsItem)));
    dock->show();
}

void refreshConversationPopUp(Dbfunc *db, QWidget *mainWindow, const QString &id)
{
    Q_UNUSED(db)
    auto *dock = mainWindow->findChild<QDockWidget *>(dockName(id));
    if (!dock)
        return;
    auto *popup = qobject_cast<ConversationPopUp *>(dock->widget());
    if (!popup) {
        qWarning() << "error while refresh conversation";
        return;
    }
    dock->show();
    dock->activateWindow();
    dock->raise();
    popup->reload();
    popup->focusReply();
}
