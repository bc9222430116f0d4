#pragma once

#include <memory>

#include "AdActionHost.h"

#include <QObject>
#include <QPointer>

class EndAd;

// The main window's immediate ad actions: pause and resume, extend, end and
// sale, browser pages and links. The window keeps its slots thin and calls
// these; a second action does not start while one runs (menu shortcuts
// included), whatever the window's enabled state says.
class AdOperations : public QObject
{
    Q_OBJECT

public:
    AdOperations(const AdActionHost &host, QObject *parent = nullptr);
    ~AdOperations() override;

    bool adActionRunning() const { return h.running && *h.running; }
    AdActionHost &host() { return h; }

public slots:
    void pauseOrResume();
    void extend();
    void end();
    void openInBrowser();
    void copyLinks();

    // Queued and local operations.
    void upload();
    void reinsert(const QString &platformId, const QString &platform, const QString &itemId);
    void resetPlatform(int platform);   // PlatformReset::Platform
    void remove();
    void reread(const QString &question);
    void cut();
    void copy();
    void paste();
    void planStartTime();
    void searchAndReplace();
    void merge();
    void showConversations();
    void markSeen();
    void syncOverInterface();
    void resetChangeDates();
    void takeOverDescriptions();
    void edit();
    void editAd(const QString &itemId);
    void makeTemplates();
    void newAdSaved(int id, int folder);

    // The end window for one ad (folder tree): opened without blocking; on
    // acceptance the ad is ended with the answers and a sold ad filed in
    // targetFolder when that is a sale folder.
    void showEndWindowForDeleted(QString internalId, int targetFolder);
    void showEndWindowForDeletedAccepted();
    void showEndWindowForDeletedCanceled();

private:
    int runDialog(QDialog *dialog);
    QStringList selectedIds() const;
    // The rows of ids read again, behind a progress with "Abbrechen" (the
    // list is then loaded anew); lastedMs: how long the action wrote before.
    void refillRows(const QStringList &ids, qint64 lastedMs = 0);

    AdActionHost h;
    bool m_running = false;
    QPointer<EndAd> m_endWindow;
    std::unique_ptr<class ConversationAdRunner> m_conversationRunner;
};
