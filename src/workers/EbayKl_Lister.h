#pragma once

#include "common/NewsItem.h"

#include <QObject>
#include <QString>

// Publishes the ads waiting in the outbox on their marketplaces and carries
// out queued state changes. Runs on a thread of its own.
class EbayKl_Lister : public QObject
{
    Q_OBJECT

public:
    explicit EbayKl_Lister(QObject *mainWindow = nullptr);
    ~EbayKl_Lister() override;

public slots:
    void doWork();
    void DoListNow(bool what);

signals:
    void sendaddNewsItem(NewsItem item);
    void SendError(QString text);
    void ChangeFolderCount(int folder, int change, bool setCount);
    void showEbayLoginPopUp(QString username, QString password);
    void finished();

private:
    bool m_wake = false;
};
