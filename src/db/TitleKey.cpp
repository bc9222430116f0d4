#include "TitleKey.h"

#include "AdWrites.h"
#include "Dbfunc.h"
#include "FolderSql.h"


QString TitleKey::of(const QString &title)
{
    return title.simplified().toCaseFolded();
}

QString TitleKey::stored(const QString &sentTitle)
{
    QString key = of(sentTitle).left(kStored);
    if (!key.isEmpty() && key.at(key.size() - 1).isHighSurrogate())
        key.chop(1);
    return key;
}

QString TitleKey::placeholderKey()
{
    return QStringLiteral("$");
}

QVariant TitleKey::forWrite(const QVariant &title)
{
    const QString text = title.toString();
    return text.contains(QLatin1Char('$')) ? placeholderKey() : stored(text);
}

bool TitleKey::fillMissing(Dbfunc *db)
{
    constexpr int kRows = 2000;
    for (;;) {
        // By the key's index: no rows read when every ad is keyed.
        db->lastError.clear();
        const DbRows rows =
            db->selectRows(QStringLiteral("SELECT id, title FROM items WHERE titlekey IS NULL LIMIT ?"), { kRows });
        if (!db->lastError.isEmpty())
            return false;
        if (rows.isEmpty())
            return true;
        QList<qlonglong> ids;
        QList<QVariantList> keys;
        for (const DbRow &row : rows) {
            ids << row.value(QStringLiteral("id")).toLongLong();
            keys << QVariantList{ forWrite(row.value(QStringLiteral("title"))) };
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

bool TitleKey::keyPlaceholderTitles(Dbfunc *db)
{
    // Once, at the upgrade: keys stored expanded before follow no change
    // of the row or the shortcuts since.
    bool read = false;
    const QList<QVariantMap> rows = FolderSql::selectBound(
        db, QStringLiteral("SELECT id FROM items WHERE title LIKE ? AND (titlekey IS NULL OR titlekey <> ?)"),
        { QStringLiteral("%$%"), placeholderKey() }, &read);
    if (!read)
        return false;
    QList<qlonglong> ids;
    QList<QVariantList> keys;
    for (const QVariantMap &row : rows) {
        ids << row.value(QStringLiteral("id")).toLongLong();
        keys << QVariantList{ placeholderKey() };
    }
    if (ids.isEmpty())
        return true;
    const AdWriteResult written = AdWrites(db).writeTitleKeys(ids, keys);
    if (!written.ok())
        db->lastError = written.error;
    return written.ok();
}
