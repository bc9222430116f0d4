#include "AdWrites.h"

#include "AdHold.h"
#include "DbErrorText.h"
#include "Dbfunc.h"
#include "FolderSql.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

// A value that is not bound but taken from the row itself.
struct AdColumnValue
{
    QString column;
    qlonglong amount = 0;
    bool add = false;
};
Q_DECLARE_METATYPE(AdColumnValue)

namespace {

bool isPlainColumn(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// "?,?,?" for an IN list of the ids, which are bound after it.
QString idMarks(const QList<qlonglong> &ids)
{
    QStringList marks;
    marks.reserve(ids.size());
    for (int i = 0; i < ids.size(); ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

QVariantList idValues(const QList<qlonglong> &ids)
{
    QVariantList values;
    values.reserve(ids.size());
    for (qlonglong id : ids)
        values << id;
    return values;
}

// "other = other + 2, col = ?" with the bound values in order; false on a
// column that is no plain name. The values read from the row come first:
// MySQL reads a column assigned earlier in the same statement with its new
// value ("folder = -2, folderold = folder" would copy -2), SQLite never does.
bool assignments(const AdValues &values, QString *sql, QVariantList *bound)
{
    QStringList copies;
    QStringList parts;
    for (const auto &value : values) {
        if (!isPlainColumn(value.first))
            return false;
        if (value.second.userType() == qMetaTypeId<AdColumnValue>()) {
            const AdColumnValue from = value.second.value<AdColumnValue>();
            if (!isPlainColumn(from.column))
                return false;
            // Quoted: some columns are SQL words ("desc").
            copies << (from.add ? QStringLiteral("`%1` = COALESCE(`%2`, 0) + %3").arg(value.first, from.column).arg(from.amount)
                                : QStringLiteral("`%1` = `%2`").arg(value.first, from.column));
        } else {
            parts << QLatin1Char('`') + value.first + QStringLiteral("` = ?");
            *bound << AdWrites::boundValue(value.second);
        }
    }
    *sql = (copies + parts).join(QStringLiteral(", "));
    return !sql->isEmpty();
}

bool setsHold(const AdValues &values)
{
    for (const auto &value : values) {
        if (value.first.compare(QLatin1String("is_edit"), Qt::CaseInsensitive) != 0)
            continue;
        if (value.second.userType() == qMetaTypeId<AdColumnValue>())
            return true;
        if (!value.second.isNull()) {
            const int state = value.second.toInt();
            if (state != 0 && state != 1)
                return true;
        }
    }
    return false;
}

bool touches(const AdValues &values, const QStringList &columns)
{
    for (const auto &value : values) {
        if (columns.contains(value.first.toLower()))
            return true;
    }
    return false;
}

} // namespace

AdWriteResult AdWrites::moveToFolder(const AdSelection &ads, int folder, const AdValues &more)
{
    AdValues values{ { QStringLiteral("folder"), folder } };
    values += more;
    return write(Gate::Queue, ads, values);
}

AdWriteResult AdWrites::queue(const AdSelection &ads, const AdValues &more)
{
    AdValues values{ { QStringLiteral("folder"), -2 }, { QStringLiteral("is_edit"), 0 } };
    values += more;
    return write(Gate::Queue, ads, values);
}

AdWriteResult AdWrites::setStates(const AdSelection &ads, const AdValues &items, const AdValues &platformRows)
{
    return write(Gate::Queue, ads, items, platformRows);
}

AdWriteResult AdWrites::clearIds(const AdSelection &ads, const AdValues &items, const AdValues &platformRows)
{
    return write(Gate::Queue, ads, items, platformRows);
}

AdWriteResult AdWrites::setError(const AdSelection &ads, const QString &text)
{
    return write(Gate::Queue, ads, { { QStringLiteral("lasterror"), text } });
}

AdWriteResult AdWrites::writeTexts(const AdSelection &ads, const AdValues &items)
{
    return write(Gate::Texts, ads, items);
}

AdWriteResult AdWrites::writeCounters(const AdSelection &ads, const AdValues &items)
{
    return write(Gate::Counters, ads, items);
}

AdWriteResult AdWrites::writeOwnRun(const AdSelection &ads, const AdValues &items, const AdValues &platformRows)
{
    return write(Gate::OwnRun, ads, items, platformRows);
}

QVariant AdWrites::boundValue(const QVariant &value)
{
    const bool emptyText = value.userType() == QMetaType::QString && value.toString().isNull();
    return emptyText ? QVariant(QStringLiteral("")) : value;
}

QVariant AdWrites::fromColumn(const QString &column)
{
    return QVariant::fromValue(AdColumnValue{ column, 0, false });
}

QVariant AdWrites::addTo(const QString &column, qlonglong amount)
{
    return QVariant::fromValue(AdColumnValue{ column, amount, true });
}

namespace {

// One batch of a write: which of its ids the gate, the seen folders and the
// caller's condition let through, and the statement that writes them.
class AdWriteBatch
{
public:
    AdWriteBatch(Dbfunc *db, AdWrites::Gate gate, const AdSelection &ads) : m_db(db), m_gate(gate), m_ads(ads) {}

    // The condition a row must meet, with its bound values appended.
    QString condition(QVariantList *bound) const
    {
        QStringList parts;
        switch (m_gate) {
        case AdWrites::Gate::Queue:
            parts << AdHold::freeCondition(QString(), AdHold::Change::Queue);
            break;
        case AdWrites::Gate::Texts:
            parts << AdHold::freeCondition(QString(), AdHold::Change::Texts);
            break;
        case AdWrites::Gate::Counters:
            break;
        case AdWrites::Gate::OwnRun:
            parts << QStringLiteral("(is_edit = %1 AND pcname = ?)").arg(AdHold::kPublishing);
            *bound << m_db->workstationName();
            break;
        }
        if (!m_ads.seenFolders.isEmpty()) {
            QStringList folders;
            for (int folder : m_ads.seenFolders)
                folders << QString::number(folder);
            parts << QStringLiteral("folder IN (%1)").arg(folders.join(QLatin1Char(',')));
        }
        if (!m_ads.condition.isEmpty()) {
            parts << QLatin1Char('(') + m_ads.condition + QLatin1Char(')');
            *bound += m_ads.conditionValues;
        }
        return parts.join(QStringLiteral(" AND "));
    }

    // Sorts ids into those the write may take and those left alone; false
    // when the rows could not be read.
    bool classify(const QList<qlonglong> &ids, QList<qlonglong> *candidates, AdWriteResult *result) const
    {
        QVariantList callerBound = m_ads.conditionValues;
        const QString callerCond = m_ads.condition.isEmpty() ? QStringLiteral("1 = 1") : m_ads.condition;
        bool ok = false;
        const QList<QVariantMap> rows = FolderSql::selectBound(
            m_db,
            QStringLiteral("SELECT id, folder, is_edit, pcname, CASE WHEN (%1) THEN 1 ELSE 0 END AS kv_match "
                           "FROM items WHERE id IN (%2)")
                .arg(callerCond, idMarks(ids)),
            callerBound + idValues(ids), &ok);
        if (!ok)
            return false;
        QHash<qlonglong, QVariantMap> byId;
        for (const QVariantMap &row : rows)
            byId.insert(row.value(QStringLiteral("id")).toLongLong(), row);
        const QString me = m_db->workstationName();
        for (qlonglong id : ids) {
            const auto found = byId.constFind(id);
            if (found == byId.constEnd()) {
                result->gone << id;
                continue;
            }
            const QVariantMap &row = found.value();
            const int isEdit = row.value(QStringLiteral("is_edit")).toInt();
            bool held = false;
            switch (m_gate) {
            case AdWrites::Gate::Queue:
                held = AdHold::kindOf(isEdit) != AdHold::Kind::None;
                break;
            case AdWrites::Gate::Texts:
                held = AdHold::kindOf(isEdit) != AdHold::Kind::None && isEdit != AdHold::kIdNotStored;
                break;
            case AdWrites::Gate::Counters:
                break;
            case AdWrites::Gate::OwnRun:
                held = isEdit != AdHold::kPublishing || row.value(QStringLiteral("pcname")).toString() != me;
                break;
            }
            if (held)
                result->held << id;
            else if (!m_ads.seenFolders.isEmpty()
                     && !m_ads.seenFolders.contains(row.value(QStringLiteral("folder")).toInt()))
                result->moved << id;
            else if (row.value(QStringLiteral("kv_match")).toInt() != 1)
                result->unmatched << id;
            else
                *candidates << id;
        }
        return true;
    }

private:
    Dbfunc *m_db;
    AdWrites::Gate m_gate;
    const AdSelection &m_ads;
};

} // namespace

namespace {

// The failed statement's text in the result (or that its answer was lost).
void noteFailure(Dbfunc *db, AdWriteResult *result)
{
    if (DbErrorText::isAnswerLost(db->lastErrorCode(), db->lastError)) {
        result->answerLost = true;
        result->error = DbErrorText::answerLost();
    } else {
        result->error = DbErrorText::withDriverText(AdWrites::tr("Die Anzeigen konnten nicht gespeichert werden."),
                                                    db->lastError);
    }
}

// Ends a write's own transaction: all of it, or nothing changed.
void endOwnTransaction(Dbfunc *db, AdWriteResult *result)
{
    if (!result->ok()) {
        db->rollbackTransaction();
        if (!result->answerLost)
            result->changed.clear();
    } else if (!db->commitTransaction()) {
        noteFailure(db, result);
        if (!result->answerLost)
            result->changed.clear();
    }
}

} // namespace

AdWriteResult AdWrites::write(Gate gate, const AdSelection &ads, const AdValues &items, const AdValues &platformRows)
{
    if (items.isEmpty() && platformRows.isEmpty()) {
        AdWriteResult nothing;
        nothing.error = tr("Die Anzeigen konnten nicht gespeichert werden: die Änderung ist nicht zulässig.");
        return nothing;
    }
    return apply(gate, ads, items, platformRows, false);
}

AdWriteResult AdWrites::writeEach(Gate gate, const QList<qlonglong> &ids, const QStringList &columns,
                                  const QList<QVariantList> &values)
{
    AdWriteResult result;
    // Every value as write() would get it, to be refused as write() refuses.
    AdValues asWritten;
    bool fits = !columns.isEmpty() && values.size() == ids.size() && m_db
        && QSet<qlonglong>(ids.cbegin(), ids.cend()).size() == ids.size();
    for (const QString &column : columns) {
        fits = fits && isPlainColumn(column);
        asWritten << qMakePair(column, QVariant(0));
    }
    for (const QVariantList &row : values) {
        fits = fits && row.size() == columns.size();
        for (int c = 0; fits && c < row.size(); ++c) {
            fits = row.at(c).userType() != qMetaTypeId<AdColumnValue>();
            asWritten << qMakePair(columns.at(c), row.at(c));
        }
    }
    if (!fits || setsHold(asWritten)
        || (gate == Gate::Counters
            && touches(asWritten, { QStringLiteral("folder"), QStringLiteral("is_edit"), QStringLiteral("pcname") }))) {
        qWarning() << "AdWrites: refused a write of" << columns.size() << "columns for each of" << ids.size() << "ads";
        result.error = tr("Die Anzeigen konnten nicht gespeichert werden: die Änderung ist nicht zulässig.");
        return result;
    }
    if (ids.isEmpty())
        return result;

    // Ads per statement: a pair of bound values per column and one id each.
    const int perStatement = qBound(1, boundPerStatement(m_db->isMySql) / (2 * int(columns.size()) + 1), kBatch);
    const bool ownTransaction = !m_db->inTransaction() && ids.size() > perStatement;
    if (ownTransaction && !m_db->beginTransaction()) {
        result.error = DbErrorText::withDriverText(tr("Die Anzeigen konnten nicht gespeichert werden."), m_db->lastError);
        return result;
    }
    QHash<qlonglong, int> rowOf;
    for (int i = 0; i < ids.size(); ++i)
        rowOf.insert(ids.at(i), i);
    const AdSelection all = AdSelection::of(ids);
    const AdWriteBatch batch(m_db, gate, all);
    auto fail = [&]() { noteFailure(m_db, &result); };
    for (int start = 0; start < ids.size() && result.ok(); start += perStatement) {
        const QList<qlonglong> chunk = ids.mid(start, perStatement);
        QList<qlonglong> candidates;
        AdWriteResult part;
        if (!batch.classify(chunk, &candidates, &part)) {
            fail();
            break;
        }
        if (!candidates.isEmpty()) {
            QStringList sets;
            QVariantList bound;
            for (int c = 0; c < columns.size(); ++c) {
                // Quoted: a column may be a word of SQL ("desc").
                QString cases = QLatin1Char('`') + columns.at(c) + QStringLiteral("` = CASE id");
                for (qlonglong id : candidates) {
                    cases += QStringLiteral(" WHEN ? THEN ?");
                    bound << id << boundValue(values.at(rowOf.value(id)).at(c));
                }
                sets << cases + QStringLiteral(" END");
            }
            QVariantList condBound;
            const QString cond = batch.condition(&condBound);
            bound += idValues(candidates) + condBound;
            const QString statement = QStringLiteral("UPDATE items SET ") + sets.join(QStringLiteral(", "))
                + QStringLiteral(" WHERE id IN (%1)").arg(idMarks(candidates))
                + (cond.isEmpty() ? QString() : QStringLiteral(" AND ") + cond);
            const int affected = FolderSql::execCounted(m_db, statement, bound);
            if (affected < 0) {
                fail();
                break;
            }
            if (affected < candidates.size()) {
                // Changed between the look and the write, or MySQL counted
                // only rows whose values changed: look again.
                QList<qlonglong> still;
                AdWriteResult again;
                if (!batch.classify(candidates, &still, &again)) {
                    fail();
                    break;
                }
                part.changed += still;
                part.held += again.held;
                part.moved += again.moved;
                part.gone += again.gone;
                part.unmatched += again.unmatched;
            } else {
                part.changed += candidates;
            }
        }
        result.add(part);
    }
    if (ownTransaction)
        endOwnTransaction(m_db, &result);
    return result;
}

AdWriteResult AdWrites::remove(const AdSelection &ads)
{
    return apply(Gate::Queue, ads, {}, {}, true);
}

AdWriteResult AdWrites::apply(Gate gate, const AdSelection &ads, const AdValues &items, const AdValues &platformRows,
                              bool removing)
{
    AdWriteResult result;
    QString itemSql;
    QVariantList itemBound;
    QString platformSql;
    QVariantList platformBound;
    const bool refused = (!items.isEmpty() && !assignments(items, &itemSql, &itemBound))
        || (!platformRows.isEmpty() && !assignments(platformRows, &platformSql, &platformBound)) || setsHold(items)
        || (gate == Gate::Counters
            && touches(items, { QStringLiteral("folder"), QStringLiteral("is_edit"), QStringLiteral("pcname") }))
        || !m_db;
    if (refused) {
        qWarning() << "AdWrites: refused a write of" << items.size() << "columns";
        result.error = tr("Die Anzeigen konnten nicht gespeichert werden: die Änderung ist nicht zulässig.");
        return result;
    }
    if (ads.ids.isEmpty())
        return result;

    QList<qlonglong> ids;
    {
        QSet<qlonglong> seen;
        for (qlonglong id : ads.ids) {
            if (!seen.contains(id)) {
                seen.insert(id);
                ids << id;
            }
        }
    }
    const bool ownTransaction = !m_db->inTransaction() && (ids.size() > kBatch || !platformRows.isEmpty() || removing);
    if (ownTransaction && !m_db->beginTransaction()) {
        result.error = DbErrorText::withDriverText(tr("Die Anzeigen konnten nicht gespeichert werden."), m_db->lastError);
        return result;
    }

    const AdWriteBatch batch(m_db, gate, ads);
    auto fail = [&]() { noteFailure(m_db, &result); };
    for (int start = 0; start < ids.size() && result.ok(); start += kBatch) {
        const QList<qlonglong> chunk = ids.mid(start, kBatch);
        QList<qlonglong> candidates;
        AdWriteResult part;
        if (!batch.classify(chunk, &candidates, &part)) {
            fail();
            break;
        }
        if (!candidates.isEmpty()) {
            QVariantList condBound;
            const QString cond = batch.condition(&condBound);
            const QVariantList bound = (removing ? QVariantList() : itemBound) + idValues(candidates) + condBound;
            const QString where = QStringLiteral(" WHERE id IN (%1)").arg(idMarks(candidates))
                + (cond.isEmpty() ? QString() : QStringLiteral(" AND ") + cond);
            const int affected = removing
                ? FolderSql::execCounted(m_db, QStringLiteral("DELETE FROM items") + where, bound)
                : (items.isEmpty() ? int(candidates.size())
                                   : FolderSql::execCounted(m_db, QStringLiteral("UPDATE items SET ") + itemSql + where,
                                                            bound));
            if (affected < 0) {
                fail();
                break;
            }
            if (affected < candidates.size()) {
                // Something changed between the look and the write (or MySQL
                // counted only rows whose values changed): look again.
                QList<qlonglong> still;
                AdWriteResult again;
                if (!batch.classify(candidates, &still, &again)) {
                    fail();
                    break;
                }
                if (removing) {
                    part.changed += again.gone;
                    part.held += again.held;
                    part.moved += again.moved;
                    part.unmatched += again.unmatched + still;
                } else {
                    part.changed += still;
                    part.held += again.held;
                    part.moved += again.moved;
                    part.gone += again.gone;
                    part.unmatched += again.unmatched;
                }
            } else {
                part.changed += candidates;
            }
        }
        if (!part.changed.isEmpty() && (removing || !platformRows.isEmpty())) {
            QVariantList rowsBound = (removing ? QVariantList() : platformBound) + idValues(part.changed);
            QString statement = (removing ? QStringLiteral("DELETE FROM ip_items_platforms")
                                          : QStringLiteral("UPDATE ip_items_platforms SET ") + platformSql)
                + QStringLiteral(" WHERE ip_parentid IN (%1)").arg(idMarks(part.changed));
            if (!removing && !ads.platformCondition.isEmpty()) {
                statement += QStringLiteral(" AND (") + ads.platformCondition + QLatin1Char(')');
                rowsBound += ads.platformConditionValues;
            }
            if (FolderSql::execCounted(m_db, statement, rowsBound) < 0) {
                fail();
                break;
            }
        }
        result.add(part);
    }

    if (ownTransaction)
        endOwnTransaction(m_db, &result);
    return result;
}
