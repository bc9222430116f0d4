#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class Dbfunc;

// Writes the folder description lines of the whole tree from the database:
// special folders with their counts, the user folders of each module, the
// shop interfaces and the search agents. FolderModel is built from them.
class FolderTreeBuilder
{
public:
    using CountRows = QList<QVariantMap>;

    // The tree's counts over the ads: the ads of each folder (those of
    // "Aktiv" that sit in one of its user folders counted there), the ads
    // of "Aktiv" per user folder, the unseen results per search agent's
    // folder, and their total.
    enum class AdCount { PerFolder, ActivePerUserFolder, UnseenPerFolder, UnseenTotal };
    static const QList<AdCount> &adCounts();
    static QString adCountStatement(AdCount count);

    explicit FolderTreeBuilder(Dbfunc *db);

    QStringList buildLines();

    // Appends the user folders of a module below parentId, each followed by
    // its own sub-folders. Rows whose parent links loop are logged and left out.
    void appendUserFolders(QStringList &lines, int parentId, int depth, int module,
                           const CountRows &counts);
    static int countForFolder(int folder, const CountRows &counts);
    // Total of unseen results of all search agents.
    int unseenSearchResults();

    // The icon of a shop system's folder; fallback for any other platform.
    static QString iconForPlatform(const QString &platform,
                                   const QString &fallback = QStringLiteral("Open-folder-full"));

private:
    void appendUserFoldersRec(QStringList &lines, int parentId, int depth, int module,
                              const CountRows &counts, QList<int> &path);
    void appendSearchAgents(QStringList &lines, const CountRows &unseen);
    static QString cleanName(QString name);
    static QString systemLine(int depth, const QString &icon, const QString &name, int id, int kind,
                              int count);

    QList<QVariantMap> childRows(int module, int parentId);
    int countLookup(int folder, const CountRows &counts);

    Dbfunc *db;
    QHash<int, QHash<int, QList<QVariantMap>>> folderRows;
    QHash<const CountRows *, QHash<int, int>> countIndex;
};
