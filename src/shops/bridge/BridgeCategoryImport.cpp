/*
 * Mirrors the category tree of a bridge shop as folders below the interface's root folder. run()
 * makes sure of the root, drops the existing folders first if "catreset" is set, then fetches and
 * parses the list, and inserts or corrects one folder per category. Folders whose category is no
 * longer listed go last, through removeFolder(), which hands their items and subfolders to the
 * root. Folders and categories are matched by the external id, made of the interface uid, "_" and
 * the category id. removeFolder() relies on m_root, so run() sets it before the first removal.
 */
#include "BridgeCategoryImport.h"

#include "BridgeReplies.h"

#include "shops/InterfaceFolders.h"
#include "shops/ShopRequest.h"
#include "shops/Shopware.h"

#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QSet>
#include <QUrl>

BridgeCategoryImport::BridgeCategoryImport(Shopware &worker, Dbfunc &db, const BridgeAccess &access)
    : m_worker(worker)
    , m_db(db)
    , m_access(access)
{
}

QString BridgeCategoryImport::folderIdOf(const QString &externalId)
{
    return InterfaceFolders::folderIdOf(m_db, externalId);
}

void BridgeCategoryImport::removeFolder(const QString &externalId)
{
    emit m_worker.removeFolderWithExternalId(externalId);
    const QList<QVariantMap> folders =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { externalId });
    for (const QVariantMap &folder : folders) {
        const int id = folder.value(QStringLiteral("id")).toInt();
        if (id < 1 || m_root < 1)
            continue;
        // The items of the folder are not lost with it: the root folder
        // takes them.
        QList<qlonglong> filed;
        for (const QVariantMap &row :
             FolderSql::selectBound(&m_db, QStringLiteral("SELECT id FROM items WHERE folder=? ORDER BY id"), { id }))
            filed << row.value(QStringLiteral("id")).toLongLong();
        // Only items reported as moved are counted: if 4 of 5 moved, the folder's count falls by 4
        // and the root's rises by 4.
        const int moved =
            filed.isEmpty() ? 0 : int(AdWrites(&m_db).moveToFolder(AdSelection::seenIn(filed, id), m_root).changed.size());
        if (moved > 0) {
            emit m_worker.ChangeFolderCount(id, -moved, false);
            emit m_worker.ChangeFolderCount(m_root, moved, false);
        }
        // Subfolders are attached to the root, or they would point to a parent id that is about to
        // be deleted.
        FolderSql::execCounted(&m_db, QStringLiteral("UPDATE folders SET folderparentid=? WHERE folderparentid=?"),
                               { m_root, id });
    }
    // folder_id holds the external id of the category, not the numeric folder id, so the link rows
    // are deleted by the same key as the folder.
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE folder_id=?"), { externalId });
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM folders WHERE externalid=?"), { externalId });
}

bool BridgeCategoryImport::run()
{
    m_worker.lastError.clear();
    const QString uid = m_worker.current.interfaceUid;
    const QString prefix = uid + QLatin1Char('_');
    const QString rootExternal = prefix + QLatin1Char('0');
    // Checked before any folder is touched: without a uid the prefix would be a bare "_" and the
    // LIKE pattern a bare "%", which no longer tell one interface from another.
    if (uid.isEmpty()) {
        m_worker.lastError = tr("Die Schnittstelle hat keine Kennung.");
        return false;
    }
    m_root = m_worker.ensureRootFolder(m_db, QStringLiteral("individual"));
    QSet<QString> seen{ rootExternal };

    // The interface's folders: prefix compared here, "_" is a wildcard of
    // LIKE.
    auto ownFolders = [&]() {
        // Reads the table anew on each call and returns a finished list, so the callers can delete
        // folders while they walk through it. For the uid "ab" the pattern "ab%" also finds
        // "abc_3"; the test for "ab_" drops it. The root is left out and so is never removed here.
        QStringList out;
        const QList<QVariantMap> rows = FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT externalid FROM folders WHERE externalid LIKE ? ORDER BY id"),
            { QString(uid).replace(QLatin1Char('%'), QString()) + QLatin1Char('%') });
        for (const QVariantMap &row : rows) {
            const QString externalId = row.value(QStringLiteral("externalid")).toString();
            if (externalId.startsWith(prefix) && externalId != rootExternal && !out.contains(externalId))
                out << externalId;
        }
        return out;
    };

    if (m_db.getOption(QStringLiteral("catreset")) == QLatin1String("1")) {
        for (const QString &externalId : ownFolders())
            removeFolder(externalId);
    }

    if (!m_worker.networkManager)
        m_worker.networkManager = new QNetworkAccessManager(&m_worker);
    const BridgeRequest::Call call = BridgeRequest::build(m_access, BridgeRequest::Modul::Categories);
    const BridgeRequest::Result reply = BridgeRequest::send(*m_worker.networkManager, call);
    // Parsed before reply.ok is looked at, so that an error reported by the bridge itself in the
    // body takes precedence over the general message of a failed request.
    const BridgeReplies::CategoryList list = BridgeReplies::parseCategories(reply.body);
    if (list.bridgeError) {
        qWarning().noquote() << "error call api" << ShopRequest::addressForLog(QUrl(m_access.address))
                             << QString::fromUtf8(reply.body.left(2000));
        m_worker.lastError = list.error;
        return false;
    }
    if (!reply.ok) {
        m_worker.lastError = tr("Die Kategorien konnten nicht gelesen werden: %1").arg(reply.error);
        return false;
    }
    if (!list.ok) {
        qWarning().noquote() << list.error;
        m_worker.lastError = list.error;
        return false;
    }

    QStringList skipped;
    // Parents have to come before their children: the loop looks up the parent's folder in the
    // database, and a parent not stored yet would not be found.
    const QList<BridgeReplies::Category> categories = BridgeReplies::treeOrder(list.categories, &skipped);
    for (const QString &line : qAsConst(skipped))
        qWarning().noquote() << "Shop category skipped:" << line;
    for (const BridgeReplies::Category &category : categories) {
        // A category with parentId 0 gets the external id of the root as its parent: for the uid
        // "ab" that is "ab_0".
        const QString parentExternal = prefix + QString::number(category.parentId);
        const QString parentFolder = folderIdOf(parentExternal);
        const QString externalId = prefix + QString::number(category.id);
        // Marked as listed whether or not the writes below succeed, so a failed insert or update
        // does not get the folder removed at the end.
        seen.insert(externalId);
        const QList<QVariantMap> rows = FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT id, foldername, folderparentid FROM folders WHERE externalid=? ORDER BY id"),
            { externalId });
        if (rows.isEmpty()) {
            const int id = m_db.insertRecord({ { QStringLiteral("foldername"), category.name },
                                               { QStringLiteral("modul"), -33 },
                                               { QStringLiteral("externalid"), externalId },
                                               { QStringLiteral("folderparentid"), parentFolder.toInt() },
                                               { QStringLiteral("platform"), QStringLiteral("individualFolder") } },
                                             QStringLiteral("folders"));
            // The folder is announced only once it has a row, as the signal carries its id.
            if (id > 0)
                emit m_worker.CheckAndAddInterfaceFolderItem(id, externalId, parentExternal, category.name);
            continue;
        }
        // If several folders share the external id, only the one with the lowest id is compared
        // and corrected.
        const QVariantMap &row = rows.first();
        const QString storedParent = row.value(QStringLiteral("folderparentid")).toString();
        // A parent that was not found is written as 0, since toInt() of an empty string gives 0.
        // Stored "0" and an empty lookup therefore count as equal; otherwise such a folder would
        // be rewritten on every run.
        const bool sameParent = storedParent == parentFolder || (parentFolder.isEmpty() && storedParent == QLatin1String("0"));
        if (row.value(QStringLiteral("foldername")).toString() == category.name && sameParent)
            continue;
        qInfo().noquote() << "korrigiere Ordner" << category.name;
        const int id = row.value(QStringLiteral("id")).toInt();
        FolderSql::execCounted(&m_db, QStringLiteral("UPDATE folders SET folderparentid=?, foldername=? WHERE id=?"),
                               { parentFolder.toInt(), category.name, id });
        emit m_worker.CheckAndAddInterfaceFolderItem(id, externalId, parentExternal, category.name);
    }

    // A list without one record removes nothing: a shop that lists no
    // category is more likely broken than empty, and a removed folder
    // takes the marketplace category presets of its items with it.
    if (categories.isEmpty()) {
        qWarning().noquote() << "The shop listed no category; no folder removed";
        return true;
    }
    // Runs after the loop, when listed categories have already been filed under their present
    // parents; a subfolder moved away from a vanished category is thus not pulled to the root with
    // the rest.
    for (const QString &externalId : ownFolders()) {
        if (!seen.contains(externalId))
            removeFolder(externalId);
    }
    return true;
}
