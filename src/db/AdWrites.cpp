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

QString idsText(const QList<qlonglong> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (qlonglong id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

// "col = ?, other = other + 2" with the bound values in order; false on a
// column that is no plain name.
bool assignments(const AdValues &values, QString *sql, QVariantList *bound)
{
    QStringList parts;
    for (const auto &value : values) {
        if (!isPlainColumn(value.first))
            return false;
        if (value.second.userType() == qMetaTypeId<AdColumnValue>()) {
            const AdColumnValue from = value.second.value<AdColumnValue>();
            if (!isPlainColumn(from.column))
                return false;
            // Quoted: some columns are words of SQL ("desc").
            parts << (from.add ? QStringLiteral("`%1` = COALESCE(`%2`, 0) + %3").arg(value.first, from.column).arg(from.amount)
                               : QStringLiteral("`%1` = `%2`").arg(value.first, from.column));
        } else {
            parts << QLatin1Char('`') + value.first + QStringLiteral("` = ?");
            // An empty text, not NULL: the text columns take no NULL.
            const bool noText = value.second.type() == QVariant::String && value.second.isNull();
            *bound << (noText ? QVariant(QStringLiteral("")) : value.second);
        }
    }
    *sql = parts.join(QStringLiteral(", "));
    return !parts.isEmpty();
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
                .arg(callerCond, idsText(ids)),
            callerBound, &ok);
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

AdWriteResult AdWrites::write(Gate gate, const AdSelection &ads, const AdValues &items, const AdValues &platformRows)
{
    if (items.isEmpty() && platformRows.isEmpty()) {
        AdWriteResult nothing;
        nothing.error = tr("Die Anzeigen konnten nicht gespeichert werden: die Änderung ist nicht zulässig.");
        return nothing;
    }
    return apply(gate, ads, items, platformRows, false);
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
    auto fail = [&]() {
        if (DbErrorText::isAnswerLost(m_db->lastErrorCode(), m_db->lastError)) {
            result.answerLost = true;
            result.error = DbErrorText::answerLost();
        } else {
            result.error =
                DbErrorText::withDriverText(tr("Die Anzeigen konnten nicht gespeichert werden."), m_db->lastError);
        }
    };
    for (int start = 0; start < ids.size() && result.ok(); start += kBatch) {
        const QList<qlonglong> chunk = ids.mid(start, kBatch);
        QList<qlonglong> candidates;
        AdWriteResult part;
        if (!batch.classify(chunk, &candidates, &part)) {
            fail();
            break;
        }
        if (!candidates.isEmpty()) {
            QVariantList bound = removing ? QVariantList() : itemBound;
            const QString cond = batch.condition(&bound);
            const QString where = QStringLiteral(" WHERE id IN (%1)").arg(idsText(candidates))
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
            const QString statement = removing
                ? QStringLiteral("DELETE FROM ip_items_platforms WHERE ip_parentid IN (%1)").arg(idsText(part.changed))
                : QStringLiteral("UPDATE ip_items_platforms SET ") + platformSql
                    + QStringLiteral(" WHERE ip_parentid IN (%1)").arg(idsText(part.changed));
            if (FolderSql::execCounted(m_db, statement, removing ? QVariantList() : platformBound) < 0) {
                fail();
                break;
            }
        }
        result.add(part);
    }

    if (ownTransaction) {
        if (!result.ok()) {
            m_db->rollbackTransaction();
            if (!result.answerLost)
                result.changed.clear();
        } else if (!m_db->commitTransaction()) {
            fail();
            if (!result.answerLost)
                result.changed.clear();
        }
    }
    return result;
}
