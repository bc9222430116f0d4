#include "PresentLinks.h"

#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/PresentAds.h"

#include <QDebug>
#include <QMap>
#include <QPair>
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

// The template as the present would hold it, had it kept it once its copy
// was made: back in its template folder, its marketplace ids with the copy.
DbRow keptTemplate(const DbRow &restored)
{
    QVariantMap row = restored.toMap();
    const int folderOld = row.value(QStringLiteral("folderold")).toInt();
    row.insert(QStringLiteral("folder"), folderOld > 0 || folderOld == -10 ? folderOld : -10);
    row.insert(QStringLiteral("is_edit"), 0);
    row.insert(QStringLiteral("lasterror"), QStringLiteral(""));
    for (const char *column : { "itemid", "state", "enddate", "starttime", "marktdeid", "marktdestate", "marktdeenddate",
                                "marktdestarttime" })
        row.insert(QString::fromLatin1(column), QStringLiteral(""));
    return DbRow(row);
}

// Of the restored ads the present does not hold, those it deleted once it
// had made a copy of them (their template is gone there, the copy names it
// as its parentad): listed by that copy. A copy counts only when the
// present did not hold it for a check of its own and the backup does not
// hold it too (one made before the backup says nothing of the ad's
// publication since). *error when the backup's rows could not be read.
QSet<qint64> listedByCopies(Dbfunc *db, const DbRows &rows, const PresentAds &present, QString *error)
{
    QHash<qint64, qint64> templateOf;   // copy -> template
    for (const DbRow &row : rows) {
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        if (present.knows(id))
            continue;
        for (const DbRow &copy : present.copiesOfGoneTemplates.value(id)) {
            if (AdHold::kindOf(copy.value(QStringLiteral("is_edit")).toInt()) == AdHold::Kind::None)
                templateOf.insert(copy.value(QStringLiteral("id")).toLongLong(), id);
        }
    }
    const QList<qint64> copies = templateOf.keys();
    QSet<qint64> listed;
    QSet<qint64> inBackup;
    for (int from = 0; from < copies.size(); from += AdWrites::kBatch) {
        db->lastError.clear();
        const DbRows restored = db->selectRows(QStringLiteral("SELECT id, parentad FROM items WHERE id IN (%1)")
                                                   .arg(FolderSql::idList(copies.mid(from, AdWrites::kBatch))));
        if (!db->lastError.isEmpty()) {
            *error = db->lastError;
            return {};
        }
        for (const DbRow &row : restored) {
            const qint64 id = row.value(QStringLiteral("id")).toLongLong();
            if (row.value(QStringLiteral("parentad")).toLongLong() == templateOf.value(id))
                inBackup.insert(id);
        }
    }
    for (auto it = templateOf.constBegin(); it != templateOf.constEnd(); ++it) {
        if (!inBackup.contains(it.key()))
            listed.insert(it.value());
    }
    return listed;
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
    QString error;
    const QSet<qint64> templates = listedByCopies(db, rows, present, &error);
    if (!error.isEmpty())
        return failed(db, error);
    // What each ad takes over, by id: the present's row, or for a template
    // the present deleted once its copy was made, the template as it would
    // have kept it.
    QList<qint64> ids;
    QHash<qint64, DbRow> taken;
    QList<const DbRow *> heldHere;
    for (const DbRow &row : rows) {
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        if (taken.contains(id))
            continue;
        if (present.knows(id)) {
            if (AdHold::kindOf(present.items.value(id).value(QStringLiteral("is_edit")).toInt()) != AdHold::Kind::None)
                continue;
            taken.insert(id, present.items.value(id));
        } else if (templates.contains(id)) {
            taken.insert(id, keptTemplate(row));
        } else {
            continue;
        }
        ids << id;
        if (AdHold::kindOf(row.value(QStringLiteral("is_edit")).toInt()) != AdHold::Kind::None)
            heldHere << &row;
    }
    if (ids.isEmpty())
        return outcome;

    const QStringList columns = PresentAds::itemColumns();
    QList<QVariantList> values;
    for (qint64 id : qAsConst(ids)) {
        const DbRow known = taken.value(id);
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
    // The platform rows, one write of all the ads' rows per marketplace; a
    // deleted template's ids went with its copy.
    const QStringList platformColumns = PresentAds::platformRowColumns();
    QMap<QString, QPair<QList<qlonglong>, QList<QVariantList>>> byPlatform;
    QList<qlonglong> templatesTaken;
    for (qint64 id : qAsConst(items.changed)) {
        if (!present.knows(id)) {
            templatesTaken << id;
            continue;
        }
        const QHash<QString, DbRow> rowsOf = present.platformRows.value(id);
        for (auto it = rowsOf.constBegin(); it != rowsOf.constEnd(); ++it) {
            QVariantList row;
            for (const QString &column : platformColumns)
                row << written(it.value().value(column));
            auto &platform = byPlatform[it.key()];
            platform.first << id;
            platform.second << row;
        }
    }
    for (auto it = byPlatform.constBegin(); it != byPlatform.constEnd(); ++it) {
        const AdWriteResult rowsWritten =
            writes.writeEachPlatformRow(it.key(), it.value().first, platformColumns, it.value().second);
        if (!rowsWritten.ok())
            return failed(db, rowsWritten.error);
    }
    if (!templatesTaken.isEmpty()) {
        AdValues cleared;
        for (const char *column : { "ip_itemid", "ip_state", "ip_starttime", "ip_enddate" })
            cleared << qMakePair(QString::fromLatin1(column), QVariant(QStringLiteral("")));
        const AdWriteResult rowsCleared = writes.clearIds(AdSelection::of(templatesTaken), {}, cleared);
        if (!rowsCleared.ok())
            return failed(db, rowsCleared.error);
    }
    if (!db->commitTransaction())
        return failed(db, db->lastError);
    outcome.linked = items.changed;
    for (qint64 id : qAsConst(outcome.linked))
        outcome.published += publishedThere(taken.value(id), present.platformRows.value(id)) ? 1 : 0;
    qInfo() << "restored ads linked by what the replaced database knew:" << outcome.linked.size() << "of" << ids.size()
            << "(" << templatesTaken.size() << "templates deleted there once their copy was made)";
    return outcome;
}
