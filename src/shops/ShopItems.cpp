/*
 * Finds the item rows that share one shop external id and writes stock counts to them through
 * AdWrites. Writing by external id first resolves the ids with of() and then narrows the selection
 * to rows whose quantity differs, while writing by item id goes straight to that item.
 */
#include "ShopItems.h"

#include "db/AdWrites.h"
#include "db/FolderSql.h"

#include <QVariantMap>

QList<qlonglong> ShopItems::of(Dbfunc &db, const QString &externalId)
{
    QList<qlonglong> ids;
    for (const QVariantMap &row :
         FolderSql::selectBound(&db, QStringLiteral("SELECT id FROM items WHERE externalid=? ORDER BY id"), { externalId }))
        ids << row.value(QStringLiteral("id")).toLongLong();
    return ids;
}

QList<qlonglong> ShopItems::of(Dbfunc &db, const QString &externalId, const QString &condition)
{
    QList<qlonglong> ids;
    // condition becomes part of the SQL text and is not bound, so it must be fixed text from the
    // code, not a value from a reply. The parentheses keep an OR inside it from widening the
    // externalid test.
    for (const QVariantMap &row : FolderSql::selectBound(
             &db, QStringLiteral("SELECT id FROM items WHERE externalid=? AND (%1) ORDER BY id").arg(condition), { externalId }))
        ids << row.value(QStringLiteral("id")).toLongLong();
    return ids;
}

bool ShopItems::writeQuantity(Dbfunc &db, const QString &externalId, int quantity)
{
    const QList<qlonglong> ids = of(db, externalId);
    if (ids.isEmpty())
        return true;
    // In SQL, quantity<>? is not true for NULL, so the IS NULL test is what reaches items without
    // a stock yet. For quantity 5, rows holding 3 or NULL are written and a row holding 5 is
    // passed over.
    return AdWrites(&db)
        .writeCounters(AdSelection::of(ids).where(QStringLiteral("quantity IS NULL OR quantity<>?"), { quantity }),
                       { { QStringLiteral("quantity"), quantity } })
        .ok();
}

bool ShopItems::writeQuantity(Dbfunc &db, qlonglong itemId, int quantity)
{
    return AdWrites(&db).writeCounters(AdSelection::one(itemId), { { QStringLiteral("quantity"), quantity } }).ok();
}

AdValues ShopItems::valuesOf(const QVariantMap &columns)
{
    AdValues values;
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        values << qMakePair(it.key(), it.value().isNull() ? QVariant(QStringLiteral("")) : it.value());
    return values;
}
