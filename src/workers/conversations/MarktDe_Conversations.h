#pragma once

#include "common/NewsItem.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class Dbfunc;

// Fetches the buyer conversations of all active accounts of every platform
// into the conversation table, answers new ones with the autoresponder,
// files spam, writes activity entries and reports each account's log-in
// state. Runs on a thread of its own (WorkerThreads); reports only through
// signals. One round calls the refreshers (eBay Kleinanzeigen, willhaben,
// markt.de, Shpock), then recounts the messages of the ads that received
// one, raises one notification and publishes the inbox's unread count.
class MarktDe_Conversations : public QObject
{
    Q_OBJECT

public:
    explicit MarktDe_Conversations(QObject *mainWindow = nullptr);
    ~MarktDe_Conversations() override;

    // One round with the given connection, without the wait that follows
    // (the loop's step; tests call it directly).
    void runRound(Dbfunc *db);
    // The wait after a round at the given hour (0-23): 300 s from 23 to 07,
    // else 60 s.
    static int waitAfterRound(int hour);
    // The spam phrases of the option text: one per line, trimmed, empty
    // lines dropped.
    static QStringList parseSpamPhrases(const QString &option);
    // The "receivedDate" of the first conversation of a list reply, as it
    // came; "none" when there is none or the reply is not JSON.
    static QString firstReceivedDate(const QString &reply);

    // State shared by the refreshers (lives as long as the worker).
    QStringList spamPhrases;
    QHash<int, QString> lastListReplies;
    QSet<int> fullyReadAccounts;
    QHash<int, QString> shpockFailedAccounts;
    QStringList roundNotifications;
    QStringList roundAdIds;
    QHash<QString, QString> newestReceivedDates;

public slots:
    void CallRefreshConv();
    void DoMessagesNow(bool doit);
    void doWork();
    void RefreshConverations(Dbfunc *_db);
    void RefreshConversationsWillhabenAt(Dbfunc *_db);
    void RefreshConverationsQuoka(Dbfunc *_db);
    void RefreshConverationsEbay(Dbfunc *_db);
    void RefreshShpockStream(Dbfunc *_db);

signals:
    void getStatus(QString text, int totalStat, int detailStat);
    void sendaddNewsItem(NewsItem data);
    void sendNotification(QString what);
    void syncComplete(int active, int pause, int deleted, int outgoing);
    void ChangeFolderCount(int folder, int value, bool setcount);
    void MessageRefresh(QString id);
    void SendAccountStatus(int account, int stat, QString message);
    void finished();

private:
    void finishRound(Dbfunc *db);

    bool wakeRequested = false;
};
