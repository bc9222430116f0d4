#pragma once

#include <QJsonArray>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

class Dbfunc;

// A category record of a shop whose import lists its categories itself
// (plentymarkets): the shop's id, its name and the id of its parent (0 at
// the top).
struct ShopCategory
{
    qint64 id = 0;
    QString name;
    qint64 parentId = 0;
};

// The folders of one shop interface: its root folder below the interfaces
// folder (-33) and one folder per shop category below it. Every folder has
// modul -33 and the external id uid + "_" + the shop's category id (the root:
// uid + "_0"). Each folder written is announced so the tree shows it.
//
// The category trees are walked from a parent id downwards; a category is
// handled at most once per walk, so a shop list in which a category is its
// own ancestor cannot make the walk endless. Records with id 0 or with
// themselves as parent are skipped (logged).
class InterfaceFolders
{
public:
    // (folder id, external id, name, platform) of the root folder.
    using AnnounceRoot = std::function<void(int, const QString &, const QString &, const QString &)>;
    // (folder id, external id, parent external id, name) of a category folder.
    using AnnounceFolder = std::function<void(int, const QString &, const QString &, const QString &)>;

    InterfaceFolders(Dbfunc &db, const QString &uid, AnnounceFolder announce = {});

    // Finds or creates the interface's root folder (renamed when the
    // interface's name changed) and announces it with its row id; returns
    // that id, 0 when it could not be stored.
    int ensureRoot(const QString &name, const QString &platform, const AnnounceRoot &announceRoot);
    static QString rootExternalId(const QString &uid) { return uid + QStringLiteral("_0"); }
    // The row id of the (first) folder with the external id, as text;
    // empty when there is none.
    static QString folderIdOf(Dbfunc &db, const QString &externalId);

    // WooCommerce: folders for the array's objects ("id", "parent", "name"
    // with HTML entities) below parentId, depth first; a renamed or moved
    // category is repaired, an unchanged one left alone.
    void buildWoo(const QJsonArray &categories, qint64 parentId);
    // plentymarkets: the same for category records; names are taken as they
    // come and every existing folder is renamed and announced.
    void buildPlenty(const QList<ShopCategory> &categories, qint64 parentId);
    // The same walk for any kind whose folders carry the given platform.
    void buildRecords(const QList<ShopCategory> &categories, qint64 parentId, const QString &platform);

private:
    bool takeOnce(qint64 id, qint64 parentId, const QString &name);
    QString folderIdOf(const QString &externalId);
    int insertFolder(const QString &name, const QString &externalId, const QString &parentFolderId,
                     const QString &platform);

    Dbfunc &m_db;
    QString m_uid;
    AnnounceFolder m_announce;
    QSet<qint64> m_handled;
};
