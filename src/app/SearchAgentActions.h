#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class FolderTreeItem;
class MainWindow;
class PeerCall;

// The main window's search-agent actions on the folder tree's current node
// and on the ad list's selected results: create, edit, open, switch, mark
// read and empty agents, watch a seller, the global settings, and the
// start-up clean-up of old results. A child of the window; the window's
// slots call it. GUI thread only.
class SearchAgentActions : public QObject
{
    Q_OBJECT

public:
    explicit SearchAgentActions(MainWindow *window);

    // The one instance of the window (made on first use).
    static SearchAgentActions *of(MainWindow *window);

    void newAgent();
    void editAgent();
    void openInBrowser();
    void toggleAgent();
    void setFolderAgents(bool active);
    void markRead();
    void clearAll();
    void watchSeller();
    void openSettings();
    void cleanUpOld();

    bool clearing() const { return m_clearing; }

private:
    // The searchquery row of an agent's node; empty when the node is none.
    QVariantMap agentOf(const FolderTreeItem *node) const;
    FolderTreeItem *currentNode() const;
    void markNodeRead(FolderTreeItem *node);
    void clearUnreadRows();
    void tray(const QString &title, const QString &text, int ms);
    // The seller's listing page of an ad page on the eBay Kleinanzeigen
    // site; empty unless it stays on that host with one of the two listing
    // paths.
    static QString listingAddress(const QString &key, bool commercial);
    // After the ad pages were read: an agent for each seller they name.
    void watchSellersOf(const QStringList &pages);

    MainWindow *w;
    bool m_clearing = false;
    QPointer<PeerCall> m_pagesCall;   // the ad pages' read while it runs
};
