#pragma once

#include "common/NewsItem.h"

#include <QString>
#include <QWidget>

class Dbfunc;

// One conversation in a floating window, with the reply and conversation
// actions and the actions on its ad.
class ConversationPopUp : public QWidget
{
    Q_OBJECT

public:
    ConversationPopUp(Dbfunc *db, const QString &conversationId, QWidget *parent = nullptr);
    ~ConversationPopUp() override;

    QString conversationId() const { return m_conversationId; }
    // Re-reads the conversation and shows it again.
    void reload();
    // Puts the keyboard focus into the reply field.
    void focusReply();

public slots:
    void messageSendDone(bool success, QString errorText, QString conversationId);

signals:
    void sendNotification(QString text);
    void DoMessagesNow(bool what);
    void UpdateAMessage(QString conversationId);
    void RemoveAMessage(QString conversationId);
    void sendaddNewsItem(NewsItem item);

private:
    Dbfunc *m_db;
    QString m_conversationId;
};

// Shows the window of a conversation, reusing one that is already open,
// else creating it in a floating dock window titled "Konversation".
// mainWindow receives its signals (sendNotification, SlotForDoMessageNow,
// doUpdateAMessage, doRemoveAMessage, addNewsItem).
void openConversationPopUp(Dbfunc *db, QWidget *mainWindow, const QString &id);
// When a window of that conversation is open: shows, raises and reloads it.
void refreshConversationPopUp(Dbfunc *db, QWidget *mainWindow, const QString &id);
