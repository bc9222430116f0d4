#include "FolderCategories.h"

#include "AdWrites.h"
#include "FolderSql.h"
#include "db/Dbfunc.h"

#include <QSet>

namespace {

struct PresetTarget
{
    const char *category;
    const char *attribute;
    const char *itemCategory;   // column of items, or null for a platform row
    const char *itemAttribute;
    const char *platform;       // ip_platformtype of the platform row
};

const PresetTarget kTargets[] = {
    {"cat_ebay", "attr_ebay", "categoryid", "attribute", nullptr},
    {"cat_markt", "attr_markt", "marktdecatid", "marktdecatattr", nullptr},
    {"cat_quoka", "attr_quoka", "quokacatid", "quokacatattr", nullptr},
    {"cat_kalaydo", "attr_kalaydo", "kalaydocatid", "kalaydocatattr", nullptr},
    {"cat_gebraucht", "attr_gebraucht", nullptr, nullptr, "gebraucht.de"},
    {"cat_shpock", "attr_shpock", nullptr, nullptr, "shpock"},
    {"cat_willhaben", "attr_willhaben", nullptr, nullptr, "willhaben.at"},
};

const PresetTarget *targetFor(const QString &categoryColumn, const QString &attributeColumn)
{
    for (const PresetTarget &t : kTargets)
        if (categoryColumn == QLatin1String(t.category) && attributeColumn == QLatin1String(t.attribute))
            return &t;
    return nullptr;
}

QString number(const QString &text)
{
    return QString::number(text.trimmed().toLongLong());
}

} // namespace

void applyFolderCategories(const QString &categoryColumn, const QString &attributeColumn,
                           const QString &folderId, Dbfunc *db, const QString &itemId)
{
    if (!db)
        return;
    const PresetTarget *target = targetFor(categoryColumn, attributeColumn);
    if (!target)
        return;   // the column names enter the statements, so only known ones are used
    const QString item = number(itemId);

    // 1. An online or paused copy of a template takes the template's folder.
    QString effective = number(folderId);
    if (effective == QLatin1String("-9") || effective == QLatin1String("-7")) {
        const QString parentAd = db->selectValue(QStringLiteral("SELECT parentad FROM items WHERE id=") + item);
        if (!parentAd.isEmpty() && parentAd != QLatin1String("0")) {
            const QString folder =
                db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id=") + number(parentAd));
            if (!folder.isEmpty())
                effective = number(folder);
        }
    }

    // 2. The folder's own row.
    DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM folders WHERE id=") + effective);
    if (rows.isEmpty())
        return;
    QVariantMap row = rows.first();

    // 3. Another shop category of the same article.
    if (row.value(categoryColumn).toString().isEmpty()) {
        const DbRows ad = db->selectRows(QStringLiteral("SELECT externalid FROM items WHERE id=") + item);
        if (ad.isEmpty())
            return;
        const QString externalId = ad.first().value(QStringLiteral("externalid")).toString();
        if (!externalId.isEmpty()) {
            const DbRows links = db->selectRows(QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id='")
                                                + Dbfunc::escapeSql(externalId) + QLatin1Char('\''));
            for (const QVariantMap &link : links) {
                const DbRows linked = db->selectRows(
                    QStringLiteral("SELECT * FROM folders WHERE externalid='")
                    + Dbfunc::escapeSql(link.value(QStringLiteral("folder_id")).toString()) + QLatin1Char('\''));
                if (!linked.isEmpty() && !linked.first().value(categoryColumn).toString().isEmpty()) {
                    row = linked.first();
                    break;
                }
            }
        }
    }

    // 4./5. The nearest ancestor with a preset; the parent links may loop
    // when two workstations moved folders at once.
    QString category = row.value(categoryColumn).toString();
    QString attributes = row.value(attributeColumn).toString();
    QString parentId = row.value(QStringLiteral("folderparentid")).toString();
    QSet<QString> visited{row.value(QStringLiteral("id")).toString()};
    while (category.isEmpty()) {
        const QString next = number(parentId);
        if (visited.contains(next)) {
            qWarning() << "Folder parents loop at folder" << next << "- no category preset taken";
            break;
        }
        visited.insert(next);
        const DbRows parents = db->selectRows(QStringLiteral("SELECT * FROM folders WHERE id=") + next);
        if (parents.isEmpty())
            break;
        category = parents.first().value(categoryColumn).toString();
        attributes = parents.first().value(attributeColumn).toString();
        parentId = parents.first().value(QStringLiteral("folderparentid")).toString();
    }
    if (category.isEmpty())
        return;

    // 6. Writing.
    if (target->itemCategory) {
        const AdValues values{ { QLatin1String(target->itemCategory), category },
                               { QLatin1String(target->itemAttribute), attributes } };
        AdWrites writes(db);
        const AdWriteResult written = writes.writeTexts(AdSelection::one(item.toLongLong()), values);
        // The publishing run that claimed the ad on this workstation asks
        // for the preset of the folder the ad came from.
        if (!written.held.isEmpty())
            writes.writeOwnRun(AdSelection::one(item.toLongLong())
                                   .where(QStringLiteral("folder = -2 AND folderold = ?"), { folderId.toLongLong() }),
                               values);
        return;
    }
    // As above: the run that claimed the ad asks for its folder's preset.
    const AdWriteResult written =
        FolderSql::setPlatformCategory(db, item.toLongLong(), QLatin1String(target->platform), category, attributes);
    if (!written.held.isEmpty())
        FolderSql::setPlatformCategory(db, item.toLongLong(), QLatin1String(target->platform), category, attributes,
                                       nullptr, AdWrites::Gate::OwnRun);
}
