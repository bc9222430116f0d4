#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QMultiHash>
#include <QStringList>

class AdWriteResult;
class Dbfunc;
class FolderTreeItem;
class QListWidget;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

// The model of the main window's folder tree. Built once from folder
// description lines (FolderTreeBuilder writes them), changed later only by
// its slots (counts, interface folders, search agents), by drops and by the
// folder actions. Indexes always carry their node; look-ups by id or
// external id go through hashes, never through the display texts.
class FolderModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    FolderModel(const QString &description, Dbfunc *dbfunc, QTreeWidget *adList, QObject *parent,
                QTreeView *treeView);
    ~FolderModel() override;

    // --- QAbstractItemModel ---------------------------------------------
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // --- Look-ups -------------------------------------------------------------
    FolderTreeItem *root() const { return rootItem; }
    FolderTreeItem *findFolder(int id) const;
    // Search restricted to the descendants of node; result left unchanged
    // when nothing is found.
    void findFolderBelow(int id, FolderTreeItem *node, FolderTreeItem *&result) const;
    FolderTreeItem *findFolderByExternalId(const QString &externalId) const;
    void collectChildFolderIds(FolderTreeItem *node, QStringList &list) const;
    bool folderContains(int outerId, int innerId) const;
    bool subtreeContainsFolder(int id, FolderTreeItem *node) const;
    FolderTreeItem *nodeFromIndex(const QModelIndex &index) const;
    QModelIndex indexForNode(FolderTreeItem *node) const;

    // --- View helpers ---------------------------------------------------------
    void selectFolder(int id);
    void expandStoredFolders();
    QList<FolderTreeItem *> expandedFolders() const { return expandedNodes; }

    void setConversationList(QListWidget *list) { conversationList = list; }
    QListWidget *conversations() const { return conversationList; }
    void setAdList(QTreeWidget *list) { adList = list; }

    // --- Changing the tree ----------------------------------------------------
    void attachFolderNode(FolderTreeItem *parent, FolderTreeItem *node);
    void addSearchAgentFolder(const QString &name, int id, int parentFolderId);
    void addUserFolder(const QString &name, int id, const QModelIndex &parent, int kind, bool sort);
    // Announces that the name of the node at index changed.
    void renameFolderNode(const QModelIndex &index = QModelIndex());
    // Takes the node at index (with its subtree) out of the tree; false for
    // the root.
    bool removeFolderRow(const QModelIndex &index);
    // Moves a node (with its subtree, counts and state) below a new parent.
    void moveFolderNode(FolderTreeItem *node, FolderTreeItem *newParent);
    // Announces a change of the node's own data (name, icon, presets).
    void nodeChanged(FolderTreeItem *node);

    // The resource path the decoration role shows for a node (empty: none).
    static QString decorationPath(const FolderTreeItem *node);

    // Builds the whole tree anew from a description, in place (a model
    // reset): views, workers' connections and everyone holding the model
    // keep working with it.
    void rebuild(const QString &description);

    // Builds the tree below rootItem from description lines.
    void parseFolderLines(const QStringList &lines, FolderTreeItem *parent);

public slots:
    void ChangeFolderCount(int folder, int changevalue, bool setcount, bool fromSyncOnly);
    void ChangeFolderCount(int folder, int changevalue, bool setcount);
    void ChangeFolderCount(int folder, int changevalue);
    void SetSearchAgentBlockMode(int folder, int blocked);
    void CheckAndAddInterfaceFolder();
    void CheckAndAddInterfaceApi(int id, QString externalId, QString name, QString type);
    void CheckAndAddInterfaceFolderItem(int id, QString externalId, QString parentExternalId, QString name);
    void removeFolderWithExternalId(QString extId);
    void renameFolderWithExternalId(QString extId, QString newName);

signals:
    void getStatus(QString text, int totalStat, int detailStat);
    void showEndWindowForDeleted(QString internalId, int targetFolder);

private:
    void registerNode(FolderTreeItem *node);
    void unregisterSubtree(FolderTreeItem *node);
    void resumParents(FolderTreeItem *node);
    void publishCountNotice(int folder, int count);
    bool removeNode(FolderTreeItem *node);
    void expandNode(FolderTreeItem *node);
    void insertSorted(FolderTreeItem *parent, FolderTreeItem *node);

    // Drop branches (FolderModelDrops.cpp)
    bool dropAdsOnActiveSubfolder(const QByteArray &payload, FolderTreeItem *target);
    bool dropAdsOnActive(const QByteArray &payload);
    bool dropAdsOnTemplateOrSale(const QByteArray &payload, FolderTreeItem *target);
    bool dropConversations(const QByteArray &payload, FolderTreeItem *target);
    bool dropFolder(const QByteArray &payload, FolderTreeItem *target, bool messages);
    void indexAdRows();
    bool hasAdRow(const QString &adId) const;
    void takeAdRows(const QStringList &adIds);
    // Takes ads seen in seenFolder off their marketplaces' records and into
    // targetFolder (a sale stage, a copy made a template), through AdWrites.
    AdWriteResult resetAds(const QList<qlonglong> &ids, int seenFolder, int targetFolder);
    // Tells the seller that a drop of ads was undone, and why.
    void reportFailedDrop(const QString &reason);
    // After a drop whose COMMIT got no answer: keeps in moved the ads that
    // stand as the drop left them (column = value) and returns true when
    // any does; false (after telling the seller) when none does or the
    // reread failed.
    bool settleLostDrop(const QString &reason, QStringList *moved, const QString &column, int value);
    // Names the ads a drop left alone (held, moved meanwhile, gone).
    void tellLeftAlone(const AdWriteResult &result);

    FolderTreeItem *searchAgentRoot = nullptr;
    QListWidget *conversationList = nullptr;
    QList<FolderTreeItem *> expandedNodes;
    FolderTreeItem *rootItem = nullptr;
    Dbfunc *dbfunc = nullptr;
    QTreeWidget *adList = nullptr;
    QTreeView *treeView = nullptr;

    QMultiHash<int, FolderTreeItem *> nodesById;
    QMultiHash<QString, FolderTreeItem *> nodesByExternalId;
    // Ad id -> top-level row of the ad list, built once per drop.
    QHash<QString, QTreeWidgetItem *> adRowsById;
    mutable QHash<QString, QIcon> iconCache;
};
