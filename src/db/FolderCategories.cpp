/*
 * Fills the category and attributes of ads placed in a folder from the presets kept on folder
 * rows, one target platform at a time. Both entry points end in applyPresets, which sorts the ads
 * by the folder that counts for them, finds each ad's preset and hands groups with the same preset
 * to writePreset. A preset comes from the folder itself, else from another shop category of the
 * ad's article, else from the nearest ancestor. PresetSource caches these reads for one call and
 * remembers a failed one; errors and ads kept back by a hold are gathered in one AdWriteResult.
 */
#include "FolderCategories.h"

#include "AdHold.h"
#include "AdWrites.h"
#include "FolderSql.h"
#include "DbErrorText.h"
#include "db/Dbfunc.h"

#include <QDebug>
#include <QHash>
#include <QMap>

#include <QSet>

namespace {

// Ties two preset columns of folders to the place the values go to. Either itemCategory and
// itemAttribute are set and the ad's own row is written, or both are null and platform names the
// row to write; writePreset tells the cases apart by itemCategory.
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

// Brings an id to plain digits, so equal ids compare equal as text: 007 becomes 7, and empty or
// unreadable text becomes 0.
QString number(const QString &text)
{
    return QString::number(text.trimmed().toLongLong());
}

// Ads a statement names by their digits.
constexpr int kAdsPerStatement = AdWrites::kBatch;
// Shop article numbers a statement binds (below SQLite's oldest limit).
constexpr int kBoundPerStatement = 400;

QString failedText(Dbfunc *db)
{
    return DbErrorText::withDriverText(AdWrites::tr("Die Anzeigen konnten nicht gespeichert werden."), db->lastError);
}

// The folders and shop links a placement reads, each once.
class PresetSource
{
public:
    explicit PresetSource(Dbfunc *db) : db(db) {}

    bool ok() const { return m_ok; }

    // The folder's row; empty when it is gone.
    QVariantMap folder(qlonglong id)
    {
        auto it = folders.find(id);
        if (it == folders.end()) {
            // A folder that is gone and a read that failed both end up in the cache as an empty
            // row; ok() tells them apart.
            const QList<QVariantMap> rows = select(QStringLiteral("SELECT * FROM folders WHERE id = ?"), { id });
            it = folders.insert(id, rows.value(0));
        }
        return it.value();
    }

    // The ads still stored, and for each the folders of the other shop
    // categories of its article, in the order they are stored.
    const QHash<qlonglong, QList<QVariantMap>> &linked(const QList<qlonglong> &ids)
    {
        // The result belongs to the ids of the first call, and later calls get it whatever they
        // pass. The caller therefore has to hand in the full list of ads, not just one group.
        if (linksRead)
            return links;
        linksRead = true;
        QHash<QString, QList<qlonglong>> byArticle;
        for (int begin = 0; m_ok && begin < ids.size(); begin += kAdsPerStatement) {
            for (const QVariantMap &row : select(QStringLiteral("SELECT id, externalid FROM items WHERE id IN (%1)")
                                                     .arg(FolderSql::idList(ids.mid(begin, kAdsPerStatement))),
                                                 {})) {
                const qlonglong id = row.value(QStringLiteral("id")).toLongLong();
                // The empty entry marks the ad as still stored, even if it has no article or no
                // link; applyPresets takes a missing entry as gone.
                links.insert(id, {});
                const QString article = row.value(QStringLiteral("externalid")).toString();
                if (!article.isEmpty())
                    byArticle[article] << id;
            }
        }
        const QStringList articles = byArticle.keys();
        QList<QPair<QString, QString>> articleFolders;   // article, shop category
        for (int begin = 0; m_ok && begin < articles.size(); begin += kBoundPerStatement) {
            const QStringList part = articles.mid(begin, kBoundPerStatement);
            for (const QVariantMap &row :
                 select(QStringLiteral("SELECT item_id, folder_id FROM itemstofolders WHERE item_id IN (%1)")
                            .arg(FolderSql::bindMarks(int(part.size()))),
                        QVariantList(part.cbegin(), part.cend())))
                articleFolders << qMakePair(row.value(QStringLiteral("item_id")).toString(),
                                            row.value(QStringLiteral("folder_id")).toString());
        }
        QStringList categories;
        for (const auto &link : qAsConst(articleFolders)) {
            if (!categories.contains(link.second))
                categories << link.second;
        }
        QHash<QString, QVariantMap> byExternalId;
        for (int begin = 0; m_ok && begin < categories.size(); begin += kBoundPerStatement) {
            const QStringList part = categories.mid(begin, kBoundPerStatement);
            for (const QVariantMap &row : select(QStringLiteral("SELECT * FROM folders WHERE externalid IN (%1)")
                                                     .arg(FolderSql::bindMarks(int(part.size()))),
                                                 QVariantList(part.cbegin(), part.cend()))) {
                const QString external = row.value(QStringLiteral("externalid")).toString();
                // If several folders carry the same externalid, the first one read counts.
                if (!byExternalId.contains(external))
                    byExternalId.insert(external, row);
            }
        }
        for (const auto &link : qAsConst(articleFolders)) {
            const auto folder = byExternalId.constFind(link.second);
            if (folder == byExternalId.cend())
                continue;
            // Ads that share an article all get the folder: with ads 5 and 8 on one article linked
            // to two known categories, both lists end up with two rows.
            for (qlonglong id : byArticle.value(link.first))
                links[id] << folder.value();
        }
        return links;
    }

private:
    QList<QVariantMap> select(const QString &sql, const QVariantList &values)
    {
        bool read = false;
        const QList<QVariantMap> rows = FolderSql::selectBound(db, sql, values, &read);
        // Stays false after the first failure, so a caller can do several reads and test ok() once
        // at the end.
        m_ok = m_ok && read;
        return rows;
    }

    Dbfunc *db;
    bool m_ok = true;
    QHash<qlonglong, QVariantMap> folders;
    bool linksRead = false;
    QHash<qlonglong, QList<QVariantMap>> links;
};

using Preset = QPair<QString, QString>;   // category, attributes

// The preset of the folder's row or of its nearest ancestor with one; the
// parent links may loop when two workstations moved folders at once.
Preset fromChain(PresetSource &source, const QVariantMap &row, const PresetTarget &target)
{
    Preset preset{ row.value(QLatin1String(target.category)).toString(),
                   row.value(QLatin1String(target.attribute)).toString() };
    QString parentId = row.value(QStringLiteral("folderparentid")).toString();
    // The start folder counts as visited, so a folder that is its own parent ends the walk at
    // once.
    QSet<QString> visited{ row.value(QStringLiteral("id")).toString() };
    // Only an empty category moves the walk on; attributes alone are no preset. If folders 30 and
    // 20 have none and their ancestor 10 has one, the result is 10's; the loop 30, 20, 30 stops at
    // the second 30 with an empty category.
    while (preset.first.isEmpty() && source.ok()) {
        const QString next = number(parentId);
        if (visited.contains(next)) {
            qWarning() << "Folder parents loop at folder" << next << "- no category preset taken";
            break;
        }
        visited.insert(next);
        const QVariantMap parent = source.folder(next.toLongLong());
        if (parent.isEmpty())
            break;
        // Both values come from the same folder, so a category is never paired with another
        // level's attributes.
        preset = { parent.value(QLatin1String(target.category)).toString(),
                   parent.value(QLatin1String(target.attribute)).toString() };
        parentId = parent.value(QStringLiteral("folderparentid")).toString();
    }
    return preset;
}

// One preset into its ads. The publishing run that claimed an ad on this
// workstation asks for the preset of the folder the ad came from.
void writePreset(Dbfunc *db, int folderId, const PresetTarget &target, const Preset &preset, const QList<qlonglong> &ads,
                 AdWriteResult &result)
{
    AdWriteResult written;
    AdWriteResult retried;
    if (target.itemCategory) {
        const AdValues values{ { QLatin1String(target.itemCategory), preset.first },
                               { QLatin1String(target.itemAttribute), preset.second } };
        AdWrites writes(db);
        written = writes.writeTexts(AdSelection::of(ads), values);
        // Ads held back get a second try as this workstation's own run, limited to those in folder
        // -2 whose folderold is the folder of the placement: for folder 30, an ad with folderold
        // 12 does not match.
        if (written.ok() && !written.held.isEmpty())
            retried = writes.writeOwnRun(
                AdSelection::of(written.held).where(QStringLiteral("folder = -2 AND folderold = ?"), { folderId }), values);
    } else {
        const QString platform = QLatin1String(target.platform);
        written = FolderSql::setPlatformCategories(db, ads, platform, preset.first, preset.second);
        if (written.ok() && !written.held.isEmpty())
            retried = FolderSql::setPlatformCategories(db, written.held, platform, preset.first, preset.second, nullptr,
                                                      AdWrites::Gate::OwnRun);
    }
    // Held are those a hold kept from both writes: the own run's retry
    // wrote the ones it holds itself, and the ones gone or moved meanwhile
    // are no held ones.
    QList<qlonglong> held;
    // Worked out before add() merges the retry into written. If 5, 6 and 7 were held and the retry
    // changed 5 and found 6 moved, only 7 stays held.
    for (qlonglong id : qAsConst(written.held)) {
        if (!retried.changed.contains(id) && !retried.gone.contains(id) && !retried.moved.contains(id))
            held << id;
    }
    written.add(retried);
    if (!written.ok() && result.ok())
        result.error = written.error;
    result.changed << written.changed;
    for (qlonglong id : qAsConst(held)) {
        if (!result.held.contains(id))
            result.held << id;   // once, whichever preset it missed
    }
}

// The presets of the targets for ads placed in the folder (see the header).
AdWriteResult applyPresets(Dbfunc *db, int folderId, const QList<qlonglong> &ids, const QList<const PresetTarget *> &targets)
{
    AdWriteResult result;
    if (!db || ids.isEmpty() || targets.isEmpty())
        return result;
    PresetSource source(db);
    // An online or paused copy of a template takes the template's folder.
    QMap<qlonglong, QList<qlonglong>> byFolder;
    if (folderId == -9 || folderId == -7) {
        QHash<qlonglong, qlonglong> templateFolder;
        for (int begin = 0; begin < ids.size(); begin += kAdsPerStatement) {
            bool read = false;
            for (const QVariantMap &row : FolderSql::selectBound(
                     db,
                     QStringLiteral("SELECT c.id, p.folder FROM items c JOIN items p ON p.id = c.parentad WHERE c.id IN (%1)")
                         .arg(FolderSql::idList(ids.mid(begin, kAdsPerStatement))),
                     {}, &read))
                templateFolder.insert(row.value(QStringLiteral("id")).toLongLong(),
                                      row.value(QStringLiteral("folder")).toLongLong());
            if (!read) {
                result.error = failedText(db);
                return result;
            }
        }
        // The join yields no row for a copy whose template is missing, and such an ad falls back
        // to folderId. Placed in -9, ad 101 with its template in folder 12 goes under 12, ad 102
        // without one under -9.
        for (qlonglong id : ids)
            byFolder[templateFolder.value(id, folderId)] << id;
    } else {
        byFolder.insert(folderId, ids);
    }
    for (auto it = byFolder.cbegin(); result.ok() && it != byFolder.cend(); ++it) {
        const QVariantMap row = source.folder(it.key());
        if (row.isEmpty())
            continue;
        for (const PresetTarget *target : targets) {
            QMap<Preset, QList<qlonglong>> groups;
            if (!row.value(QLatin1String(target->category)).toString().isEmpty()) {
                // The folder's own preset serves all its ads, so neither parents nor links are
                // read.
                groups.insert(fromChain(source, row, *target), it.value());
            } else {
                // Another shop category of the same article, else the
                // nearest ancestor.
                const Preset chain = fromChain(source, row, *target);
                const QHash<qlonglong, QList<QVariantMap>> &linked = source.linked(ids);
                for (qlonglong id : it.value()) {
                    const auto ad = linked.constFind(id);
                    if (ad == linked.cend())
                        continue;   // gone
                    Preset preset = chain;
                    for (const QVariantMap &folder : ad.value()) {
                        if (!folder.value(QLatin1String(target->category)).toString().isEmpty()) {
                            preset = { folder.value(QLatin1String(target->category)).toString(),
                                       folder.value(QLatin1String(target->attribute)).toString() };
                            break;
                        }
                    }
                    // Without a preset anywhere the ad keeps the category it has instead of having
                    // it emptied.
                    if (!preset.first.isEmpty())
                        groups[preset] << id;
                }
            }
            // Tested before the write: after a failed read an ad could otherwise get an ancestor's
            // preset where a linked one belongs.
            if (!source.ok()) {
                result.error = failedText(db);
                break;
            }
            // Passes the folder of the placement, not the template's, since writePreset compares
            // it with folderold.
            for (auto group = groups.cbegin(); result.ok() && group != groups.cend(); ++group)
                writePreset(db, folderId, *target, group.key(), group.value(), result);
        }
    }
    // Catches a failed folder read, which gave an empty row and was skipped above like a missing
    // folder.
    if (!source.ok() && result.ok())
        result.error = failedText(db);
    return result;
}

} // namespace

// Handles one ad and one target, with the ids as text. The outcome is not returned, so a caller
// that must know of held ads or errors needs applyFolderPresets.
void applyFolderCategories(const QString &categoryColumn, const QString &attributeColumn,
                           const QString &folderId, Dbfunc *db, const QString &itemId)
{
    const PresetTarget *target = targetFor(categoryColumn, attributeColumn);
    if (!target)
        return;   // the column names enter the statements, so only known ones are used
    applyPresets(db, int(number(folderId).toLongLong()), { number(itemId).toLongLong() }, { target });
}

// Applies the seven targets in table order, or six when withGebraucht is false. The pointers lead
// into the static kTargets and stay valid.
AdWriteResult applyFolderPresets(Dbfunc *db, int folderId, const QList<qlonglong> &ids, bool withGebraucht)
{
    QList<const PresetTarget *> targets;
    for (const PresetTarget &t : kTargets) {
        if (withGebraucht || qstrcmp(t.category, "cat_gebraucht") != 0)
            targets << &t;
    }
    return applyPresets(db, folderId, ids, targets);
}
