#pragma once

#include "common/NewsItem.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Runs the saved marketplace searches and files new results as ads in one
// folder per agent. Runs on a thread of its own.
class EbaySearchAgent : public QObject
{
    Q_OBJECT

public:
    explicit EbaySearchAgent(QObject *mainWindow = nullptr);
    ~EbaySearchAgent() override;

public slots:
    void doWork();
    void DoSearchNow(bool what);
    void addFileToDelete(QString filename);
    void doSetReaded(QString id, int fromFolder);

signals:
    void sendaddNewsItem(NewsItem item, QString folder);
    void ChangeFolderCount(int folder, int change, bool setCount);
    void SetSearchAgentBlockMode(int folder, int blocked);
    void sendNotification(QString text);
    void finished();

private:
    void removeQueuedFiles();

    bool m_wake = false;
    QStringList m_filesToDelete;
};
