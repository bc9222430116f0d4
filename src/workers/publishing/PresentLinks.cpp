#include "PresentLinks.h"

#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/PresentAds.h"

#include <QDebug>
#include <QSet>

namespace {

// The present's value as it is written: NULL stays NULL.
QVariant written(const QVariant &value)
{
    return value.isNull() ? QVariant() : value;
}

// The present had listed or ended the ad somewhere, or taken it out of the
// outbox and plan.
bool publishedThere(const DbRow &item, const QHash<QString, DbRow> &platformRows)
{
    const int folder = item.value(QStringLiteral("folder")).toInt();
    if (folder != -2 && folder != -3)
        return true;
    for (const char *column : { "itemid", "state", "marktdeid", "marktdestate" })
        if (!item.value(QLatin1String(column)).toString().isEmpty())
            return true;
    for (const DbRow &row : platformRows)
        if (!row.value(QStringLiteral("ip_itemid")).toString().isEmpty()
            || !row.value(QStringLiteral("ip_state")).toString().isEmpty())
            return true;
    return false;
}

PresentLinks::Outcome failed(Dbfunc *db, const QString &error)
{
    if (db->inTransaction())
        db->rollbackTransaction();
    PresentLinks::Outcome outcome;
    outcome.ok = false;
    outcome.error = error;
    return outcome;
}

} // namespace

PresentLinks::Outcome PresentLinks::carry(Dbfunc *db, const DbRows &rows, const PresentAds &present)
{
    Outcome outcome;
    if (!present.known)
        return outcome;
    QList<qint64> ids;
    QSet<qint64> seen;
    QList<const DbRow *> heldHere;
    for (const DbRow &row : rows) {
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        if (!present.knows(id) || seen.contains(id))
            continue;
        if (AdHold::kindOf(present.items.value(id).value(QStringLiteral("is_edit")).toInt()) != AdHold::Kind::None)
            continue;
        seen.insert(id);
        ids << id;
        if (AdHold::kindOf(row.value(QStringLiteral("is_edit")).toInt()) != AdHold::Kind::None)
            heldHere << &row;
    }
    if (ids.isEmpty())
        return outcome;

    const QStringList columns = PresentAds::itemColumns();
    QList<QVariantList> values;
    for (qint64 id : qAsConst(ids)) {
        const DbRow known = present.items.value(id);
        QVariantList row;
        for (const QString &column : columns)
            row << written(known.value(column));
        values << row;
    }
    if (!db->beginTransaction())
        return failed(db, db->lastError);
    // A hold the backup brought (a run in flight then) ends first: what the
    // present knows replaces it.
    for (const DbRow *row : qAsConst(heldHere)) {
        if (AdHold::settle(db, row->value(QStringLiteral("id")).toLongLong(), row->value(QStringLiteral("pcname")).toString(),
                           false, QString())
            < 0)
            return failed(db, db->lastError);
    }
    AdWrites writes(db);
    const AdWriteResult items = writes.writeEach(AdWrites::Gate::Queue, ids, columns, values);
    if (!items.ok())
        return failed(db, items.error);
    for (qint64 id : qAsConst(items.changed)) {
        const QHash<QString, DbRow> rowsOf = present.platformRows.value(id);
        for (auto it = rowsOf.constBegin(); it != rowsOf.constEnd(); ++it) {
            AdValues platform;
            for (const QString &column : PresentAds::platformRowColumns())
                platform << qMakePair(column, written(it.value().value(column)));
            const AdWriteResult rowWritten = writes.setStates(
                AdSelection::one(id).wherePlatformRows(QStringLiteral("ip_platformtype = ?"), { it.key() }), {}, platform);
            if (!rowWritten.ok())
                return failed(db, rowWritten.error);
        }
    }
    if (!db->commitTransaction())
        return failed(db, db->lastError);
    outcome.linked = items.changed;
    for (qint64 id : qAsConst(outcome.linked))
        outcome.published += publishedThere(present.items.value(id), present.platformRows.value(id)) ? 1 : 0;
    qInfo() << "restored ads linked by what the replaced database knew:" << outcome.linked.size() << "of" << ids.size();
    return outcome;
}
