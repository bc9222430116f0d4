/*
 * Turns the catalog list of an Afterbuy account into rows of the folders table. run() fetches the
 * list, treeRecords() cleans it without touching the database, and InterfaceFolders builds the
 * folders from the result. Folders are found again by their external id, which starts with the
 * interface's uid, so their names may change freely. The order in run() matters: the root folder
 * has to stand before the folder for products without a catalog can be put below it.
 */
#include "AfterbuyCatalogImport.h"

#include "AfterbuyRequest.h"

#include "shops/Shopware.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QHash>
#include <QSet>

AfterbuyCatalogImport::AfterbuyCatalogImport(Shopware &worker, Dbfunc &db)
    : m_worker(worker)
    , m_db(db)
{
}

QList<ShopCategory> AfterbuyCatalogImport::treeRecords(const QList<AfterbuyCatalog> &catalogs)
{
    // Maps a catalog id to its index in records, so a repeated id overwrites its record in place:
    // ids 5, 7, 5 give two records, 5 with the data sent last and then 7.
    QList<ShopCategory> records;
    QHash<qint64, int> position;
    for (const AfterbuyCatalog &catalog : catalogs) {
        bool ok = false;
        const qint64 id = catalog.id.toLongLong(&ok);
        if (!ok || id <= 0 || id == catalog.parentId) {
            qWarning().noquote() << "Afterbuy catalog skipped (id" << catalog.id << ", parent" << catalog.parentId
                                 << "):" << catalog.name;
            continue;
        }
        ShopCategory record;
        record.id = id;
        record.name = catalog.name;
        record.parentId = catalog.parentId;
        if (position.contains(id)) {
            records[position.value(id)] = record;
        } else {
            position.insert(id, records.size());
            records << record;
        }
    }
    // This needs a second pass because a child may be listed before its parent; only now are all
    // ids known. A parent skipped above counts as unlisted too. If catalog 8 names parent 3 and 3
    // is not in position, 8 gets parent 0.
    for (ShopCategory &record : records) {
        if (record.parentId != 0 && !position.contains(record.parentId)) {
            qInfo().noquote() << "Afterbuy catalog" << record.id << "names the unlisted parent" << record.parentId;
            record.parentId = 0;
        }
    }
    return records;
}

// Finds or inserts the folder by its external id. Without a root row nothing is inserted, id stays
// 0 and no signal goes out.
void AfterbuyCatalogImport::ensureNoCatalogFolder()
{
    const QString uid = m_worker.current.interfaceUid;
    const QString rootExternal = InterfaceFolders::rootExternalId(uid);
    const QString externalId = noCatalogExternalId(uid);
    const QString name = tr("@Ohne Kategorie");
    const QList<QVariantMap> root =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { rootExternal });
    const QList<QVariantMap> own =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { externalId });
    int id = 0;
    if (!own.isEmpty()) {
        id = own.first().value(QStringLiteral("id")).toInt();
        // The name is translated text, so it is written again on each run and follows the
        // program's language; the external id stays the key.
        FolderSql::execCounted(&m_db, QStringLiteral("UPDATE folders SET foldername=? WHERE id=?"), { name, id });
    } else if (!root.isEmpty()) {
        id = m_db.insertRecord({ { QStringLiteral("foldername"), name },
                                 { QStringLiteral("modul"), -33 },
                                 { QStringLiteral("externalid"), externalId },
                                 { QStringLiteral("folderparentid"), root.first().value(QStringLiteral("id")).toInt() },
                                 { QStringLiteral("platform"), QStringLiteral("AfterbuyFolder") } },
                               QStringLiteral("folders"));
    }
    if (id > 0)
        emit m_worker.CheckAndAddInterfaceFolderItem(id, externalId, rootExternal, name);
}

// Only a failed request gives false. A reply that broke off is still imported as far as it was
// read, with a warning in the log.
bool AfterbuyCatalogImport::run()
{
    m_worker.lastError.clear();
    m_worker.ensureRootFolder(m_db, QStringLiteral("afterbuy"));

    QString reply;
    if (!AfterbuyRequest::fetchCatalogs(AfterbuyRequest::credentialsOf(m_worker.current), &reply, &m_worker.lastError))
        return false;
    ensureNoCatalogFolder();

    bool complete = true;
    const QList<AfterbuyCatalog> catalogs = AfterbuyReplies::readCatalogs(reply, &complete);
    if (!complete)
        qWarning() << "Afterbuy catalog reply broke off after" << catalogs.size() << "catalogs";
    InterfaceFolders folders(m_db, m_worker.current.interfaceUid,
                             [this](int id, const QString &externalId, const QString &parent, const QString &name) {
                                 emit m_worker.CheckAndAddInterfaceFolderItem(id, externalId, parent, name);
                             });
    // The walk starts at parent 0, the value treeRecords() gives to catalogs whose parent is not
    // listed.
    folders.buildRecords(treeRecords(catalogs), 0, QStringLiteral("AfterbuyFolder"));
    return true;
}
