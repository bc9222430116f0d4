/*
 * Builds the shortened, case-folded title key and fills it in for ads that have none. stored()
 * does the shortening for every path. forWrite() leaves a title containing "$" at NULL, because
 * its placeholders need the whole row to expand; ofRow() and fillMissing() have that row and
 * expand the title before keying it.
 */
#include "TitleKey.h"

#include "AdWrites.h"
#include "Dbfunc.h"
#include "FolderSql.h"
#include "ItemHelpers.h"

#include <QHash>
#include <QStringList>

QString TitleKey::of(const QString &title)
{
    return title.simplified().toCaseFolded();
}

QString TitleKey::stored(const QString &expandedTitle)
{
    // left() counts UTF-16 units, so the cut can fall inside a surrogate pair. If unit 24 is the
    // first half of one, it is dropped and the key has 23 units instead of ending in a broken
    // character.
    QString key = of(expandedTitle).left(kStored);
    if (!key.isEmpty() && key.at(key.size() - 1).isHighSurrogate())
        key.chop(1);
    return key;
}

QVariant TitleKey::forWrite(const QVariant &title)
{
    const QString text = title.toString();
    if (text.contains(QLatin1Char('$')))
        return QVariant();
    return stored(text);
}

QString TitleKey::ofRow(Dbfunc *db, const QVariantMap &row)
{
    QString title = row.value(QStringLiteral("title")).toString();
    expandTextShortcuts(row, title, db);
    return stored(title);
}

bool TitleKey::fillMissing(Dbfunc *db)
{
    constexpr int kRows = 2000;
    DbRows shortcuts;
    bool shortcutsRead = false;
    // Each pass keys up to 2000 rows, which then no longer match the NULL condition, so the same
    // query finds the next ones: 4500 rows take passes of 2000, 2000 and 500. A pass that changed
    // nothing also ends the loop, as it would otherwise read the same rows again.
    for (;;) {
        // By the key's index: no rows read when every ad is keyed.
        db->lastError.clear();
        const DbRows rows =
            db->selectRows(QStringLiteral("SELECT id, title FROM items WHERE titlekey IS NULL LIMIT ?"), { kRows });
        if (!db->lastError.isEmpty())
            return false;
        if (rows.isEmpty())
            return true;
        // ids and keys run in parallel, and placeholders maps an ad's id to its position in both,
        // so that an expanded title can replace the provisional key further down.
        QList<qlonglong> ids;
        QList<QVariantList> keys;
        QHash<qlonglong, int> placeholders;
        for (const DbRow &row : rows) {
            const qlonglong id = row.value(QStringLiteral("id")).toLongLong();
            const QString title = row.value(QStringLiteral("title")).toString();
            if (title.contains(QLatin1Char('$')))
                placeholders.insert(id, int(ids.size()));
            ids << id;
            keys << QVariantList{ stored(title) };
        }
        // A title with a placeholder: expanded from its whole row.
        if (!placeholders.isEmpty()) {
            // Read at the first placeholder title and kept for all later batches.
            if (!shortcutsRead) {
                shortcuts = textShortcutRows(*db);
                shortcutsRead = true;
            }
            const DbRows full = db->selectRows(
                QStringLiteral("SELECT * FROM items WHERE id IN (%1)").arg(FolderSql::idList(placeholders.keys())));
            if (!db->lastError.isEmpty())
                return false;
            for (const DbRow &row : full) {
                const QVariantMap item = row.toMap();
                QString title = item.value(QStringLiteral("title")).toString();
                expandTextShortcuts(item, title, shortcuts);
                keys[placeholders.value(item.value(QStringLiteral("id")).toLongLong())] = QVariantList{ stored(title) };
            }
        }
        const AdWriteResult written = AdWrites(db).writeTitleKeys(ids, keys);
        if (!written.ok()) {
            db->lastError = written.error;
            return false;
        }
        // Every row read is keyed now, or gone meanwhile.
        if (rows.size() < kRows || written.changed.isEmpty())
            return true;
    }
}
