#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>

class Dbfunc;
class PlentySetupSession;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The category tree of the plentymarkets dialog: the shop's item
// categories page by page (50 a page) into the scratch table cat_tree_temp
// under a load key of this pass alone (a UUID, so two workstations on one
// database never touch each other's rows), then the tree from there, top
// level first, each subtree in full, siblings by name. The shop's call
// limits pause the load and it goes on with the next page; the pauses keep
// the window alive and end on Cancel. Each page is asked for off the
// window's thread (PeerCall) while the dialog serves its events; Cancel
// ends the wait for it at once. The pass's rows are removed when it ends,
// however it ends.
class PlentySetupCategories
{
    Q_DECLARE_TR_FUNCTIONS(SetupPlentymarkets)

public:
    PlentySetupCategories(QWidget *dialog, Dbfunc &db, PlentySetupSession &session, QTreeWidget *tree,
                          QProgressBar *progress);

    // The whole load for the client (store id; 0 none). Returns when the
    // tree is built, or at once after *cancelled turned true.
    void load(int clientId, const bool &cancelled);

    // The categories of one answer page with a German name, into
    // cat_tree_temp under the key. False when a row could not be stored.
    bool storeCategoryPage(const QJsonObject &page, const QString &key);
    // The children of parentId below item, depth first; each category id
    // is followed once (a list whose parents loop ends).
    void addCategoryChildren(QTreeWidgetItem *item, qint64 parentId, const QString &key);

    QString lastKey() const { return m_key; }
    int pagesRead() const { return m_pages; }

    static constexpr int kPageSize = 50;

private:
    void buildTree(const bool &cancelled);
    void keepAlive();
    void writeLog(int page, QString reply) const;
    // The GET of one page through a session of a call's own thread; the
    // body, empty after a failure or once the load was cancelled.
    QString fetch(const QString &pathAndQuery, QMap<QString, QString> *headers);

    QWidget *m_dialog;
    Dbfunc &m_db;
    PlentySetupSession &m_session;
    QTreeWidget *m_tree;
    QProgressBar *m_progress;
    QString m_key;
    QSet<qint64> m_seen;
    int m_pages = 0;
    const bool *m_cancelled = nullptr;
    qint64 m_lastEvents = 0;
};
