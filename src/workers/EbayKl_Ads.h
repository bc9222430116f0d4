#pragma once

#include "common/NewsItem.h"

#include <QObject>
#include <QString>

// Keeps the user's ads in step with the marketplaces: reads them back,
// reconciles states and folders, refreshes statistics and extends ads.
// Runs on a thread of its own; reports only through signals.
class EbayKl_Ads : public QObject
{
    Q_OBJECT

public:
    explicit EbayKl_Ads(QObject *mainWindow = nullptr);
    ~EbayKl_Ads() override;

public slots:
    void doWork();
    void DoAdsNow(bool what);

signals:
    void getStatus(QString text, int total, int done);
    void showEbayLoginPopUp(QString username, QString password);
    void SendAccountStatus(int account, int stat, QString message);
    void sendaddNewsItem(NewsItem item);
    void sendNotification(QString text);
    void MessageRefresh(QString conversationId);
    void syncComplete(int active, int paused, int deleted, int outgoing);
    void syncStatus(bool running);
    void finished();

private:
    bool m_wake = false;
};
