#pragma once

#include <QList>
#include <QString>

// One node of the folder tree: a special folder, a user folder, a shop
// interface or category folder, or a search agent. A node owns its
// children; the parent link is not owned. The shop category readers use the
// same node for their category trees (kind 0, every text but the name empty).
class FolderTreeItem
{
public:
    FolderTreeItem(int id, int kind, const QString &name, const QString &icon,
                   const QString &catEbay = QString(), const QString &catMarkt = QString(),
                   const QString &catQuoka = QString(), const QString &catKalaydo = QString(),
                   const QString &catGebraucht = QString(), const QString &catShpock = QString(),
                   const QString &catWillhaben = QString(), FolderTreeItem *parent = nullptr);
    ~FolderTreeItem();

    FolderTreeItem(const FolderTreeItem &) = delete;
    FolderTreeItem &operator=(const FolderTreeItem &) = delete;

    // Appends the child and takes ownership; with sort the children are
    // ordered by name afterwards (UTF-16 code units, case-sensitive).
    void appendChild(FolderTreeItem *child, bool sort = false);
    // Inserts the child at a row (clamped) and takes ownership.
    void insertChild(int row, FolderTreeItem *child);
    // The row that appendChild(child, true) would give the child.
    int sortedInsertRow(const QString &name) const;
    // Takes the first occurrence out of the children; does not delete it.
    void removeChild(FolderTreeItem *child);

    FolderTreeItem *child(int row) const;
    int childCount() const { return children.size(); }
    FolderTreeItem *parentItem() const { return parent; }
    // Position in the parent's children; 0 without parent, -1 when the parent
    // does not list it.
    int row() const;

    // The seven category presets in column order cat_ebay .. cat_willhaben.
    QStringList presets() const;
    void setPresets(const QStringList &values);
    bool hasPreset() const;

    // A search agent whose result folder (agent id - 999) falls on the range
    // of the special or user folders.
    bool isCollidingSearchAgent() const;

    QString icon;
    QString name;
    int id = 0;
    int kind = 0;
    int count = 0;
    QString externalId;
    QString cat_ebay;
    QString cat_markt;
    QString cat_quoka;
    QString cat_kalaydo;
    QString cat_gebraucht;
    QString cat_shpock;
    QString cat_willhaben;
    bool expanded = false;
    bool active = true;
    QList<FolderTreeItem *> children;
    FolderTreeItem *parent = nullptr;
};
