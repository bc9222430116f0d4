#pragma once

#include "common/NewsItem.h"

#include <QObject>
#include <QString>

// Imports categories as folders and articles as ads from every active shop
// interface on a fixed cycle. Runs on a thread of its own; it has no
// finished() signal.
class Shopware : public QObject
{
    Q_OBJECT

public:
    explicit Shopware(QObject *mainWindow = nullptr);
    ~Shopware() override;

public slots:
    void ExecuteAll();
    void DoShopwareNow();

signals:
    void getStatus(QString text, int total, int done);
    void ChangeFolderCount(int folder, int change, bool setCount);
    void sendaddNewsItem(NewsItem item);
    void CheckAndAddInterfaceFolder();
    void CheckAndAddInterfaceApi(int id, QString externalId, QString name, QString type);
    void CheckAndAddInterfaceFolderItem(int id, QString externalId, QString parentExternalId, QString name);
    void removeFolderWithExternalId(QString externalId);
    void setIsInSyncState(bool running);

private:
    bool m_wake = false;
};
