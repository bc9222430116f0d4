/*
 * Mirrors a shop's category tree into rows of the folders table and matches them by external id,
 * so a repeated import finds its earlier folders again. ensureRoot() has to come first, because a
 * walk from parent 0 looks up its parent folder under the root's external id. The walks scan the
 * whole list for the children of one parent, write a child's folder and then descend into it, so a
 * parent is written before its children ask for its row id. They share m_handled, which is not
 * emptied between walks: a second walk on the same object skips the ids it already took.
 */
#include "InterfaceFolders.h"

#include "common/HtmlEntities.h"
#include "common/JsonNumbers.h"
#include "db/Dbfunc.h"

#include <QDebug>
#include <QJsonObject>
#include <QVariantMap>

InterfaceFolders::InterfaceFolders(Dbfunc &db, const QString &uid, AnnounceFolder announce)
    : m_db(db)
    , m_uid(uid)
    , m_announce(std::move(announce))
{
}

QString InterfaceFolders::folderIdOf(Dbfunc &db, const QString &externalId)
{
    // The order makes the lowest row id win when several folders carry the same external id: of
    // rows 12 and 40 it is 12.
    return db.selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid=? ORDER BY id"), { externalId });
}

QString InterfaceFolders::folderIdOf(const QString &externalId)
{
    return folderIdOf(m_db, externalId);
}

// An empty parentFolderId, as the lookup gives for an unknown parent, is stored as 0 by toInt().
// Callers treat only a result above 0 as a stored folder.
int InterfaceFolders::insertFolder(const QString &name, const QString &externalId, const QString &parentFolderId,
                                   const QString &platform)
{
    QVariantMap record;
    record.insert(QStringLiteral("foldername"), name);
    record.insert(QStringLiteral("modul"), -33);
    record.insert(QStringLiteral("externalid"), externalId);
    record.insert(QStringLiteral("folderparentid"), parentFolderId.toInt());
    record.insert(QStringLiteral("platform"), platform);
    return m_db.insertRecord(record, QStringLiteral("folders"));
}

int InterfaceFolders::ensureRoot(const QString &name, const QString &platform, const AnnounceRoot &announceRoot)
{
    const QString externalId = rootExternalId(m_uid);
    const DbRows rows = m_db.selectRows(QStringLiteral("SELECT id, foldername FROM folders WHERE externalid=?"), { externalId });
    int id = 0;
    if (rows.isEmpty()) {
        id = insertFolder(name, externalId, QStringLiteral("-33"), platform);
    } else {
        id = rows.first().value(QStringLiteral("id")).toInt();
        if (rows.first().value(QStringLiteral("foldername")).toString() != name)
            m_db.updateRecord({ { QStringLiteral("foldername"), name } }, QStringLiteral("folders"),
                              QStringLiteral("id=?"), { id });
    }
    // Runs for an unchanged root too, not just after an insert or a rename.
    if (id > 0 && announceRoot)
        announceRoot(id, externalId, name, platform);
    return id;
}

bool InterfaceFolders::takeOnce(qint64 id, qint64 parentId, const QString &name)
{
    // Id 0 would get the external id of the root folder itself, and a category that is its own
    // parent would turn up again among its own children.
    if (id == 0 || id == parentId) {
        qWarning().noquote() << "Shop category skipped (id" << id << ", parent" << parentId << "):" << name;
        return false;
    }
    if (m_handled.contains(id)) {
        qWarning().noquote() << "Shop category" << id << name << "met twice, the category list has a loop";
        return false;
    }
    // Marked before the caller descends, so a repeat further down is refused. With 5 below 0, 7
    // below 5 and 5 again below 7, a walk from 0 takes 5, then 7, and stops at the second 5.
    m_handled.insert(id);
    return true;
}

void InterfaceFolders::buildWoo(const QJsonArray &categories, qint64 parentId)
{
    for (const QJsonValue &value : categories) {
        const QJsonObject category = value.toObject();
        qint64 parent = 0, id = 0;
        // A category whose parent cannot be read as a whole number is left out, not moved to the
        // top.
        if (!JsonNumbers::exactWhole(category.value(QStringLiteral("parent")), &parent) || parent != parentId)
            continue;
        if (!JsonNumbers::exactWhole(category.value(QStringLiteral("id")), &id))
            continue;
        const QString name = htmlUnescape(category.value(QStringLiteral("name")).toString());
        if (!takeOnce(id, parent, name))
            continue;
        // With uid 3 and parentId 0 this is 3_0, the root's external id, so top categories land in
        // the root folder.
        const QString parentExternal = m_uid + QLatin1Char('_') + QString::number(parentId);
        const QString parentFolder = folderIdOf(parentExternal);
        const QString externalId = m_uid + QLatin1Char('_') + QString::number(id);
        const DbRows rows = m_db.selectRows(
            QStringLiteral("SELECT id,foldername, folderparentid FROM folders WHERE externalid=?"), { externalId });
        if (rows.isEmpty()) {
            const int newId = insertFolder(name, externalId, parentFolder, QStringLiteral("woocommerceFolder"));
            if (m_announce && newId > 0)
                m_announce(newId, externalId, parentExternal, name);
        } else {
            const DbRow &row = rows.first();
            // Comparing the parent's row id as well catches a category that was moved but kept its
            // name.
            const bool changed = row.value(QStringLiteral("foldername")).toString() != name
                || row.value(QStringLiteral("folderparentid")).toString() != parentFolder;
            if (changed) {
                qInfo().noquote() << "korrigiere Ordner" << name;
                const int rowId = row.value(QStringLiteral("id")).toInt();
                m_db.updateRecord({ { QStringLiteral("folderparentid"), parentFolder.toInt() },
                                    { QStringLiteral("foldername"), name } },
                                  QStringLiteral("folders"), QStringLiteral("id=?"), { rowId });
                if (m_announce)
                    m_announce(rowId, externalId, parentExternal, name);
            }
        }
        // Descends below an unchanged folder too, since a change may sit deeper.
        buildWoo(categories, id);
    }
}

void InterfaceFolders::buildPlenty(const QList<ShopCategory> &categories, qint64 parentId)
{
    buildRecords(categories, parentId, QStringLiteral("PlentyFolder"));
}

void InterfaceFolders::buildRecords(const QList<ShopCategory> &categories, qint64 parentId, const QString &platform)
{
    for (const ShopCategory &category : categories) {
        if (category.parentId != parentId)
            continue;
        if (!takeOnce(category.id, category.parentId, category.name))
            continue;
        const QString parentExternal = m_uid + QLatin1Char('_') + QString::number(category.parentId);
        const QString parentFolder = folderIdOf(parentExternal);
        const QString externalId = m_uid + QLatin1Char('_') + QString::number(category.id);
        QString folderId = folderIdOf(externalId);
        if (!folderId.isEmpty()) {
            // Writes the name alone; folderparentid keeps its stored value, and parentFolder is
            // used for new folders only.
            m_db.updateRecord({ { QStringLiteral("foldername"), category.name } }, QStringLiteral("folders"),
                              QStringLiteral("id=?"), { folderId.toInt() });
        } else {
            folderId = QString::number(insertFolder(category.name, externalId, parentFolder, platform));
        }
        if (m_announce && folderId.toInt() > 0)
            m_announce(folderId.toInt(), externalId, parentExternal, category.name);
        buildRecords(categories, category.id, platform);
    }
}
