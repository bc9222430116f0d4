// The Shopware category import of the shop import worker: the shop's
// category tree as the interface's folders.

#include "shops/Shopware.h"

#include "shops/ShopJson.h"

#include "common/JsonNumbers.h"
#include "common/TextFiles.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariantMap>

#include <stdexcept>

namespace {

// The value kept for each external id in the import's map; the name is the one read at the start
// or written on insert, and a later rename does not refresh it.
struct MappedFolder
{
    int id = 0;
    QString name;
};

// Hands back what insertRecord returns; the callers take a value below 1 as a failed insert and
// keep such a folder out of their map.
int insertCategoryFolder(Dbfunc &db, const QString &name, const QString &externalId, int parent, const QString &platform)
{
    QVariantMap record;
    record.insert(QStringLiteral("foldername"), name);
    record.insert(QStringLiteral("modul"), -33);
    record.insert(QStringLiteral("externalid"), externalId);
    record.insert(QStringLiteral("folderparentid"), parent);
    record.insert(QStringLiteral("platform"), platform);
    return db.insertRecord(record, QStringLiteral("folders"));
}

void renameCategoryFolder(Dbfunc &db, int folderId, const QString &name)
{
    db.updateRecord({ { QStringLiteral("foldername"), name } }, QStringLiteral("folders"),
                    QStringLiteral("id=?"), { folderId });
}

} // namespace

// Brings the folders in line in one pass over the sorted categories: a known external id is at
// most renamed, an unknown one gets a new folder under its parent's. It neither deletes folders
// nor moves them, so a category that is gone or has a new parent in the shop leaves its row where
// it was.
bool Shopware::importShopwareCategories(Dbfunc &db)
{
    // Cleared first because the check after the request reads lastError to tell whether
    // shopwareGet failed.
    lastError.clear();
    const QString reply = shopwareGet(QStringLiteral("categories?limit=10000"));
    const QString logs = db.logsPath();
    if (!logs.isEmpty() && QDir(logs).mkpath(QStringLiteral("shopware")))
        writeTextFile(logs + QStringLiteral("shopware/categories.json"), reply);
    if (!lastError.isEmpty() || reply.isEmpty())
        return false;

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        lastError = tr("Die Rückgabe konnte nicht gelesen werden");
        return false;
    }
    if (!document.isObject()) {
        lastError = tr("Die Rückgabe ist kein gültiges Objekt");
        return false;
    }
    const QJsonObject object = document.object();
    const QJsonValue success = object.value(QStringLiteral("success"));
    if (success.isUndefined() || success.isNull()) {
        lastError = tr("Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden");
        return false;
    }
    if (!success.isBool() || !success.toBool())
        return false;

    // The interface's folders by external id. The pattern's "_" is a
    // wildcard, so the prefix is checked once more: another interface's
    // folders are never touched.
    const QString uid = current.interfaceUid;
    // With the uid "7" the prefix is "7_", and category 12 gets the external id "7_12".
    const QString prefix = uid + QLatin1Char('_');
    QHash<QString, MappedFolder> map;
    const DbRows rows = db.selectRows(
        QStringLiteral("SELECT id, foldername, externalid FROM folders WHERE externalid LIKE ? ESCAPE '!'"),
        { FolderSql::likeEscaped(prefix) + QStringLiteral("%") });
    for (const DbRow &row : rows) {
        const QString externalId = row.value(QStringLiteral("externalid")).toString();
        // An external id made of the prefix alone names no category and is left out.
        if (externalId.startsWith(prefix) && externalId.size() > prefix.size())
            map.insert(externalId, { row.value(QStringLiteral("id")).toInt(),
                                     row.value(QStringLiteral("foldername")).toString() });
    }

    // Used for the progress signal only; the loop runs over the entries that really came.
    const int total = JsonNumbers::wholeInt(object.value(QStringLiteral("total")), 0);
    QJsonArray categories = object.value(QStringLiteral("data")).toArray();
    // The loop looks each parent up in the map, so a parent has to come before its children for
    // new folders to find their place.
    ShopJson::sortByParentId(categories);

    int rootId = 0;
    int count = 0;
    for (const QJsonValue &value : qAsConst(categories)) {
        const QJsonObject category = value.toObject();
        const qint64 id = JsonNumbers::toInt64(category.value(QStringLiteral("id")));
        const QString externalId = prefix + QString::number(id);
        ++count;
        emit getStatus(tr("Lese shopware Kategorien (%1/%2)").arg(count).arg(total), total, count);

        const QJsonValue parentValue = category.value(QStringLiteral("parentId"));
        // Only an explicit null marks the root; a missing parentId is undefined in Qt and takes
        // the path for child categories.
        if (parentValue.isNull()) {
            const auto found = map.constFind(externalId);
            if (found != map.constEnd()) {
                rootId = found->id;
                // The root folder carries the interface's name, not the category's, and is written
                // on every run without comparing.
                renameCategoryFolder(db, rootId, current.interfaceName);
            } else {
                rootId = insertCategoryFolder(db, current.interfaceName, externalId, -33, QStringLiteral("Shopware"));
                if (rootId > 0)
                    map.insert(externalId, { rootId, current.interfaceName });
            }
            emit CheckAndAddInterfaceApi(rootId, externalId, current.interfaceName, QStringLiteral("Shopware"));
            continue;
        }

        // Reached when no root came before this category or its insert failed; the exception
        // leaves the function, so the caller has to catch it.
        if (rootId < 1)
            throw std::invalid_argument(tr("Rootkategorie konnte weder gefunden noch angelegt werden").toStdString());
        const QString parentExternal = prefix + QString::number(JsonNumbers::toInt64(parentValue));
        const auto parent = map.constFind(parentExternal);
        // Without a parent folder the category is skipped; if it has no folder yet it stays
        // unmapped, and its own children are skipped the same way.
        if (parent == map.constEnd()) {
            qInfo().noquote() << "Kategorie " << parentExternal << "nicht gefunden";
            continue;
        }
        const QString name = category.value(QStringLiteral("name")).toString();
        const auto own = map.constFind(externalId);
        if (own != map.constEnd()) {
            // An unchanged name causes neither a write nor a signal.
            if (own->name != name) {
                renameCategoryFolder(db, own->id, name);
                emit CheckAndAddInterfaceFolderItem(own->id, externalId, parentExternal, name);
            }
            continue;
        }
        // If parent "7_3" is folder 40, category 12 becomes a row with external id "7_12" and
        // folderparentid 40. The parent iterator is read before the insert into the map below,
        // which may invalidate it.
        const int folderId = insertCategoryFolder(db, name, externalId, parent->id, QStringLiteral("ShopwareFolder"));
        if (folderId < 1)
            continue;
        // Makes the new folder available as a parent to later categories of the same run.
        map.insert(externalId, { folderId, name });
        emit CheckAndAddInterfaceFolderItem(folderId, externalId, parentExternal, name);
    }
    // Also true when single categories were skipped.
    return true;
}
