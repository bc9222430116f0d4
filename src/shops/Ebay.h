#pragma once

#include "common/NewsItem.h"

#include <QObject>
#include <QString>

// Imports the seller's eBay listings as ads and keeps their quantities and
// states in step. Runs on a thread of its own; no finished() signal.
class Ebay : public QObject
{
    Q_OBJECT

public:
    explicit Ebay(QObject *mainWindow = nullptr);
    ~Ebay() override;

public slots:
    void ExecuteAll();
    void DoEbayNow();

signals:
    void getStatus(QString text, int total, int done);
    void ChangeFolderCount(int folder, int change, bool setCount);
    void sendaddNewsItem(NewsItem item);
    void CheckAndAddInterfaceFolder();
    void CheckAndAddInterfaceApi(int id, QString externalId, QString name, QString type);
    void CheckAndAddInterfaceFolderItem(int id, QString externalId, QString parentExternalId, QString name);

private:
    bool m_wake = false;
};
