#pragma once

#include "common/NewsItem.h"

#include <QObject>
#include <QString>

// Fetches the buyer conversations of all active accounts into the
// conversation tables and reports each account's log-in state.
// Runs on a thread of its own.
class MarktDe_Conversations : public QObject
{
    Q_OBJECT

public:
    explicit MarktDe_Conversations(QObject *mainWindow = nullptr);
    ~MarktDe_Conversations() override;

public slots:
    void doWork();
    void DoMessagesNow(bool what);

signals:
    void SendAccountStatus(int account, int stat, QString message);
    void sendaddNewsItem(NewsItem item);
    void sendNotification(QString text);
    void syncComplete(int active, int paused, int deleted, int outgoing);
    void MessageRefresh(QString conversationId);
    void ChangeFolderCount(int folder, int change, bool setCount);
    void finished();

private:
    bool m_wake = false;
};
