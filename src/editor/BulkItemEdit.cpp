#include "BulkItemEdit.h"

#include "EditorSql.h"
#include "ItemChangeLog.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QMap>
#include <QSet>

#include <algorithm>

BulkItemEdit::BulkItemEdit(Dbfunc *db)
    : m_db(db)
{
}

void BulkItemEdit::setPrice(const QString &column, const PriceFormula &formula)
{
    m_priceColumn = column;
    m_price = formula;
}

void BulkItemEdit::setPlatformChanges(const PlatformRowStore::Changes &shpock,
                                      const PlatformRowStore::Changes &willhaben)
{
    m_shpock = shpock;
    m_willhaben = willhaben;
}

namespace {

// The history note every edited ad gets; its row marks an edit whose
// COMMIT got no answer.
QString editNote()
{
    return QCoreApplication::translate("AddItem", "wurde gebündelt geändert");
}

} // namespace

struct BulkItemEdit::Batch
{
    QList<qint64> ids;
    QList<qint64> vanished;
    QList<qint64> held;
};

BulkItemEdit::Result BulkItemEdit::run(const QList<qint64> &ids)
{
    Result result;
    if (!m_db)
        return result;

    if (!m_priceColumn.isEmpty() && !m_price.isValid()) {
        result.error = QCoreApplication::translate("AddItem", "Der Preis ist kein voller Betrag");
        return result;
    }

    // An ad selected twice is still edited once; the batches go in the
    // door's order.
    QList<qint64> unique;
    QSet<qint64> seen;
    for (qint64 id : ids) {
        if (!seen.contains(id)) {
            seen << id;
            unique << id;
        }
    }
    unique = AdWrites::inWriteOrder(unique);

    m_lastEdited = 0;
    FolderTransaction transaction(m_db);
    if (!transaction.isOpen()) {
        // Without it every batch would stand on its own: nothing is written.
        result.error = transaction.reason();
        return result;
    }
    int done = 0;
    for (int first = 0; first < unique.size(); first += m_batchSize) {
        Batch batch;
        batch.ids = unique.mid(first, m_batchSize);
        bool ok = savepoint("SAVEPOINT bulk_edit_batch") && editBatch(batch);
        QString error = m_db->lastError;
        int errorCode = m_db->lastErrorCode();
        // A single ad's own statement failed, not the batch or the session.
        bool isolated = !ok && batch.ids.size() == 1;
        // Undone to its start, the batch is edited again ad by ad, which
        // finds the ad it failed on.
        if (!ok && batch.ids.size() > 1 && savepoint("ROLLBACK TO SAVEPOINT bulk_edit_batch")) {
            const QList<qint64> all = batch.ids;
            Batch one;
            ok = true;
            for (qint64 id : all) {
                one.ids = { id };
                if (!editBatch(one)) {
                    ok = false;
                    error = m_db->lastError;
                    errorCode = m_db->lastErrorCode();
                    isolated = true;
                    batch = one;
                    break;
                }
            }
            if (ok) {
                batch.vanished = one.vanished;
                batch.held = one.held;
            }
        }
        if (ok && !savepoint("RELEASE SAVEPOINT bulk_edit_batch")) {
            ok = false;
            error = m_db->lastError;
        }
        if (!ok) {
            transaction.rollback();
            result.error = error;
            // A lost session is no fault of the ad it was writing.
            if (isolated && !DbErrorText::isConnectionLoss(errorCode, error)) {
                result.failedId = batch.ids.first();
                const QList<QVariantMap> rows = EditorSql::select(
                    m_db, QStringLiteral("SELECT title FROM items WHERE id = ?"), { result.failedId });
                if (!rows.isEmpty())
                    result.failedTitle = rows.first().value(QStringLiteral("title")).toString();
            }
            return result;
        }
        result.vanished << batch.vanished;
        result.held << batch.held;
        for (int i = 0; i < batch.ids.size(); ++i) {
            ++done;
            if (m_progress && !m_progress(done, unique.size())) {
                transaction.rollback();
                result.cancelled = true;
                result.vanished.clear();
                result.held.clear();
                return result;
            }
        }
    }
    if (m_lastEdited != 0) {
        // The newest note of the last ad is this edit's: written in this
        // transaction, it stands exactly when the edit does.
        bool read = false;
        const QList<QVariantMap> rows = EditorSql::select(
            m_db, QStringLiteral("SELECT MAX(id) AS id FROM whatwedo WHERE dbid = ? AND infotext = ?"),
            { m_lastEdited, editNote() }, &read);
        const qint64 noted = rows.value(0).value(QStringLiteral("id")).toLongLong();
        if (!read || noted <= 0) {
            const QString error = m_db->lastError;
            transaction.rollback();
            result.error = error.isEmpty() ? transaction.reason() : error;
            result.vanished.clear();
            result.held.clear();
            return result;
        }
        result.mark = { noted, m_lastEdited, editNote() };
    }
    if (!transaction.commit()) {
        result.error = transaction.reason();
        result.answerLost = transaction.answerLost();
        if (!result.answerLost) {
            result.vanished.clear();
            result.held.clear();
        }
        return result;
    }
    result.saved = true;
    return result;
}

BulkItemEdit::Found BulkItemEdit::lookUp(Dbfunc *db, const Mark &mark)
{
    if (mark.historyId == 0)
        return Found::Stored;   // nothing was written
    if (!db)
        return Found::Unknown;
    bool ok = false;
    const QList<QVariantMap> rows = EditorSql::select(
        db, QStringLiteral("SELECT id FROM whatwedo WHERE id = ? AND dbid = ? AND infotext = ?") + FolderSql::settledRead(db),
        { mark.historyId, mark.itemId, mark.text }, &ok);
    if (!ok)
        return Found::Unknown;
    return rows.isEmpty() ? Found::NotStored : Found::Stored;
}

bool BulkItemEdit::savepoint(const char *statement)
{
    QSqlQuery query(m_db->database);
    if (query.exec(QLatin1String(statement)))
        return true;
    m_db->lastError = query.lastError().text();
    qWarning() << "SQL Error: " << m_db->lastError << " from query: " << statement;
    return false;
}

// The columns of the history of the edit: those it writes that the history
// compares (the others are the same before and after), those that decide
// the update marks, and the title; with withHold also whether the ad is
// held for the publishing worker ("kv_held").
bool BulkItemEdit::readItems(const QList<qint64> &ids, QHash<qint64, QVariantMap> *rows, bool withHold)
{
    QStringList columns = { QStringLiteral("id"), QStringLiteral("title") };
    columns << ItemChangeLog::markColumns();
    const QStringList compared = ItemChangeLog::itemUpdateColumns(m_pictures);
    for (const QString &column : compared) {
        for (const Assignment &assignment : qAsConst(m_assignments)) {
            if (assignment.first.compare(column, Qt::CaseInsensitive) == 0)
                columns << column;
        }
    }
    if (!m_priceColumn.isEmpty())
        columns << m_priceColumn;   // a change of the price counts from it
    columns.removeDuplicates();
    const QString hold = withHold ? QStringLiteral(", CASE WHEN %1 THEN 0 ELSE 1 END AS kv_held")
                                        .arg(AdHold::freeCondition(QString(), AdHold::Change::Texts))
                                  : QString();
    QVariantList bound;
    for (qint64 id : ids)
        bound << id;
    bool ok = false;
    const QList<QVariantMap> found = EditorSql::selectRows(
        m_db,
        QStringLiteral("SELECT `%1`%2 FROM items WHERE id IN (%3)")
            .arg(columns.join(QStringLiteral("`, `")), hold, QStringLiteral("%1")),
        {}, QStringLiteral("?"), bound, &ok);
    for (const QVariantMap &row : found)
        rows->insert(row.value(QStringLiteral("id")).toLongLong(), row);
    return ok;
}

// Whether the rows after the write are the rows read before with the
// written values in them: true when every value the history compares is a
// whole number (stored as it is given on both engines) and the price is
// worked out here; text is read again as the engine stored it.
bool BulkItemEdit::knowsWrittenValues() const
{
    const QStringList compared = ItemChangeLog::itemUpdateColumns(m_pictures);
    for (const Assignment &assignment : m_assignments) {
        const int type = assignment.second.userType();
        const bool whole = type == QMetaType::Int || type == QMetaType::LongLong;
        if (!whole && compared.contains(assignment.first, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool BulkItemEdit::editBatch(Batch &batch)
{
    QHash<qint64, QVariantMap> before, after;
    // Ads held for the publishing worker are left as they are; the gate
    // stands in the update too.
    if (!readItems(batch.ids, &before, true))
        return false;
    QSet<qint64> held;
    for (auto row = before.cbegin(); row != before.cend(); ++row) {
        if (row.value().value(QStringLiteral("kv_held")).toInt() != 0)
            held << row.key();
    }
    QList<qint64> present;
    for (qint64 id : qAsConst(batch.ids)) {
        if (held.contains(id)) {
            batch.held << id;
        } else if (before.contains(id)) {
            present << id;
        } else {
            batch.vanished << id;
        }
    }
    if (present.isEmpty())
        return true;
    const bool wrote = !m_assignments.isEmpty() || !m_priceColumn.isEmpty();
    // When the rows after the write are known ahead (the rows read with the
    // written values in them), so are each ad's history and update marks:
    // the marks go into the statement of the values. Otherwise the rows are
    // read again after the write and the marks written then.
    const bool ahead = wrote && knowsWrittenValues();
    QHash<qint64, ItemChangeLog::ItemUpdate> updates;
    // The ads that take the same update marks, written together.
    QMap<QStringList, QList<qlonglong>> marks;
    const auto describe = [&](qint64 id) {
        const ItemChangeLog::ItemUpdate update =
            ItemChangeLog::describeItemUpdate(before.value(id), after.value(id), true, m_pictures, true);
        QStringList set = update.marks;
        set.sort();
        set.removeDuplicates();
        marks[set] << id;
        updates.insert(id, update);
    };
    if (ahead) {
        for (qint64 id : qAsConst(present)) {
            QVariantMap row = before.value(id);
            for (const Assignment &assignment : qAsConst(m_assignments))
                row.insert(assignment.first, assignment.second);
            if (!m_priceColumn.isEmpty()) {
                qint64 price = 0;
                m_price.applyTo(m_price.isRelative() ? row.value(m_priceColumn).toLongLong() : 0, &price);
                row.insert(m_priceColumn, price);
            }
            after.insert(id, row);
            describe(id);
        }
    } else {
        marks.insert(QStringList(), QList<qlonglong>(present.cbegin(), present.cend()));
    }
    if (wrote) {
        // A change of the price counts from each ad's price as read.
        QHash<qlonglong, qint64> prices;
        for (qint64 id : qAsConst(present))
            prices.insert(id, before.value(id).value(m_priceColumn).toLongLong());
        QSet<qlonglong> leftAlone;
        for (auto m = marks.cbegin(); m != marks.cend(); ++m) {
            AdValues values = m_assignments;
            for (const QString &mark : m.key())
                values << qMakePair(mark, QVariant(1));
            const AdWriteResult written = EditorSql::writeTexts(m_db, m.value(), values, m_priceColumn,
                                                                m_priceColumn.isEmpty() ? nullptr : &m_price, prices);
            if (!written.ok()) {
                if (m_db->lastError.isEmpty())
                    m_db->lastError = written.error;
                return false;
            }
            if (!written.unmatched.isEmpty()) {
                m_db->lastError = QCoreApplication::translate("AddItem", "Der Preis der Anzeige wurde eben an anderer "
                                                                         "Stelle geändert");
                return false;
            }
            // Held or removed since they were read: left as they are.
            batch.held << written.held;
            batch.vanished << written.gone;
            leftAlone.unite(QSet<qlonglong>(written.held.cbegin(), written.held.cend()));
            leftAlone.unite(QSet<qlonglong>(written.gone.cbegin(), written.gone.cend()));
        }
        present.erase(std::remove_if(present.begin(), present.end(), [&](qint64 id) { return leftAlone.contains(id); }),
                      present.end());
    }
    if (!ahead) {
        marks.clear();
        if (!readItems(present, &after))
            return false;
    }

    // Every ad's history in order: the changes of its items row, the note
    // of the edit, then its further platforms.
    QList<qint64> edited;
    QHash<qint64, QStringList> history;
    QSet<qint64> contentChanged;
    for (qint64 id : qAsConst(present)) {
        if (!after.contains(id)) { // removed meanwhile
            batch.vanished << id;
            continue;
        }
        edited << id;
        if (!ahead)
            describe(id);
        const ItemChangeLog::ItemUpdate &update = updates[id];
        history[id] = update.texts;
        history[id] << editNote();
        if (update.generalChanged)
            contentChanged << id;
    }
    for (auto m = marks.cbegin(); m != marks.cend() && !ahead; ++m) {
        if (m.key().isEmpty())
            continue;
        AdValues values;
        for (const QString &mark : m.key())
            values << qMakePair(mark, QVariant(1));
        // The update marks go with the contents they follow.
        if (!EditorSql::writeTexts(m_db, m.value(), values).ok())
            return false;
    }
    ItemChangeLog log(m_db);
    PlatformRowStore platforms(m_db, log);
    if (!platforms.saveBulk(QStringLiteral("shpock"), edited, m_shpock, contentChanged, &history)
        || !platforms.saveBulk(QStringLiteral("willhaben.at"), edited, m_willhaben, contentChanged, &history))
        return false;
    QList<QPair<qint64, QString>> entries;
    for (qint64 id : qAsConst(edited)) {
        for (const QString &text : history.value(id))
            entries << qMakePair(id, text);
    }
    if (!log.addAll(entries))
        return false;
    if (!edited.isEmpty())
        m_lastEdited = edited.last();
    return true;
}
