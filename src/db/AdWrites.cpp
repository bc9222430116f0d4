#include "AdWrites.h"

#include "AdWriteScope.h"
#include "AdHold.h"
#include "DbErrorText.h"
#include "DbSchema.h"
#include "DeferredItemCounts.h"
#include "Dbfunc.h"
#include "FolderSql.h"
#include "TitleKey.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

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

// True when every value is one of the counters, or a column set to
// itself (it changes nothing; the update triggers recount the ad).
bool onlyCounters(const AdValues &values)
{
    const QStringList counters = AdWrites::counterColumns();
    for (const auto &value : values) {
        const QString column = value.first.toLower();
        if (counters.contains(column))
            continue;
        if (value.second.userType() == qMetaTypeId<AdColumnValue>()) {
            const AdColumnValue from = value.second.value<AdColumnValue>();
            if (!from.add && from.column.compare(column, Qt::CaseInsensitive) == 0)
                continue;
        }
        return false;
    }
    return true;
}

} // namespace

AdWriteResult AdWrites::moveToFolder(const AdSelection &ads, int folder, const AdValues &more)
{
    AdValues values{ { QStringLiteral("folder"), folder } };
    values += more;
    return write(Gate::Queue, ads, values);
}

AdWriteResult AdWrites::queue(const AdSelection &ads, const AdValues &more, const AdValues &platformRows)
{
    AdValues values{ { QStringLiteral("folder"), -2 }, { QStringLiteral("is_edit"), 0 } };
    values += more;
    return write(Gate::Queue, ads, values, platformRows);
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

AdWriteResult AdWrites::writeTitleKeys(const QList<qlonglong> &ids, const QList<QVariantList> &keys)
{
    return writeEach(Gate::Counters, ids, { QStringLiteral("titlekey") }, keys);
}

AdWriteResult AdWrites::writeOwnRun(const AdSelection &ads, const AdValues &items, const AdValues &platformRows)
{
    return write(Gate::OwnRun, ads, items, platformRows);
}

QStringList AdWrites::counterColumns()
{
    return { QStringLiteral("viewcount"),        QStringLiteral("watchcount"),      QStringLiteral("marktdeviewcount"),
             QStringLiteral("quokaviewcount"),   QStringLiteral("quokawatchcount"), QStringLiteral("kalaydoviewcount"),
             QStringLiteral("totalviewcount"),   QStringLiteral("totalwatchcount"), QStringLiteral("messagecount"),
             QStringLiteral("messageunread"),    QStringLiteral("hasonline"),       QStringLiteral("hasonlinesince"),
             QStringLiteral("quantity"),         QStringLiteral("external_change"), QStringLiteral("ip_viewcount"),
             QStringLiteral("ip_watchcount"),    QStringLiteral("titlekey") };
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

// The platform rows a write changes: "UPDATE ip_items_platforms SET ..."
// or "DELETE FROM ip_items_platforms" with its bound values; empty when
// it changes none.
struct PlatformStatement
{
    QString head;
    QVariantList bound;
    // It changes a column whose change makes the platform rows' trigger
    // mark the row's ad for an update (DbSchema::platformColumnsMarkingTheAd).
    bool marksAds = false;
};

// Columns of the ads a removal deleted, as the look read them, for the
// caller that needs them afterwards (pictures, counts).
struct KeptRows
{
    QStringList columns;
    QHash<qlonglong, QVariantMap> *rows = nullptr;
};

// One batch of a write: which of its ids the gate, the seen folders and the
// caller's condition let through, and the statements that write them.
class AdWriteBatch
{
public:
    // Writes the items rows of the ads given (those the gate let through),
    // with the condition appended; "" for a write of platform rows only. A
    // statement that checks the caller's condition itself (a join on the
    // ads' own values) gives that check in *callerCheck, which then stands
    // in the write for the caller's condition.
    using ItemsStatement = std::function<QString(const QList<qlonglong> &, QVariantList *, QString *callerCheck)>;

    AdWriteBatch(Dbfunc *db, AdWrites::Gate gate, const AdSelection &ads, const KeptRows &kept = {})
        : m_db(db)
        , m_gate(gate)
        , m_ads(ads)
        , m_kept(kept)
    {
    }

    // Looks at the rows, writes the platform rows and then the items rows of
    // those the gate lets through, and sorts the ids into part. The look
    // locks the rows until the transaction ends (MySQL: FOR UPDATE; SQLite:
    // the write's transaction), and each statement on items carries the
    // gate itself, on SQLite the platform rows' too (a condition on their
    // ad's row): a claim between the look and the write waits for it, or
    // the write leaves the ad alone. False when a statement failed. The ads
    // whose items rows the statements may have written go to *touched: those
    // the items statement took, and every ad let through when the platform
    // rows' trigger may mark them.
    bool run(const QList<qlonglong> &chunk, const ItemsStatement &items, const PlatformStatement &platform,
             bool removing, AdWriteResult *part, QList<qlonglong> *touched = nullptr) const
    {
        // On SQLite the write's transaction holds the file from its start
        // and every statement carries the gate and the conditions itself:
        // the items statement names the rows it took, and only the others
        // are looked at, for why they were left alone.
        if (!m_kept.rows && FolderSql::returnsWrittenRows(m_db)) {
            ItemsWrite write;
            write.head = items(chunk, &write.bound, &write.callerCheck);
            if (!write.head.isEmpty())
                return writeThenLook(chunk, write, platform, removing, part, touched);
        }
        QList<qlonglong> candidates;
        QHash<qlonglong, QVariantMap> looked;
        if (!classify(chunk, &candidates, part, Look::Before, m_kept.rows ? &looked : nullptr))
            return false;
        if (candidates.isEmpty())
            return true;
        const bool written = write(candidates, items, platform, removing, part, touched);
        if (written && m_kept.rows) {
            for (qlonglong id : qAsConst(part->changed)) {
                const auto row = looked.constFind(id);
                if (row != looked.constEnd())
                    m_kept.rows->insert(id, row.value());
            }
        }
        return written;
    }

private:
    enum class Look { Before, After };

    // An items statement of a batch: its head ("UPDATE items SET …"), its
    // bound values and the check that stands for the caller's condition.
    struct ItemsWrite
    {
        QString head;
        QVariantList bound;
        QString callerCheck;
    };

    // " WHERE id IN (…) AND …" of the ids with the condition.
    static QString whereWith(const QList<qlonglong> &ids, const QString &condition)
    {
        // The ids are the door's own integers, written as digits.
        return QStringLiteral(" WHERE id IN (") + FolderSql::idList(ids) + QLatin1Char(')')
            + (condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition);
    }

    // The WHERE of an items statement with its bound values appended.
    QString itemsWhere(const QList<qlonglong> &ids, const ItemsWrite &write, QVariantList *bound) const
    {
        if (write.callerCheck.isEmpty())
            return whereWith(ids, condition(bound, true));
        // The statement's own check stands for the caller's condition.
        const QString gate = condition(bound, false);
        return whereWith(ids, gate.isEmpty() ? write.callerCheck : gate + QStringLiteral(" AND ") + write.callerCheck);
    }

    // The platform rows of the ads given that meet the condition.
    bool writePlatformRows(const QList<qlonglong> &ids, const PlatformStatement &platform, bool removing) const
    {
        if (platform.head.isEmpty())
            return true;
        QVariantList whereBound;
        const QString where = whereWith(ids, condition(&whereBound, true));
        // On MySQL the look's lock keeps the rows until the transaction
        // ends (a statement on ip_items_platforms must not read items
        // there: its triggers write items, error 1442).
        QString statement = platform.head
            + (m_db->isMySql ? QStringLiteral(" WHERE ip_parentid IN (") + FolderSql::idList(ids) + QLatin1Char(')')
                             : QStringLiteral(" WHERE ip_parentid IN (SELECT id FROM items") + where + QLatin1Char(')'));
        QVariantList bound = platform.bound + (m_db->isMySql ? QVariantList() : whereBound);
        if (!removing && !m_ads.platformCondition.isEmpty()) {
            statement += QStringLiteral(" AND (") + m_ads.platformCondition + QLatin1Char(')');
            bound += m_ads.platformConditionValues;
        }
        return FolderSql::execCounted(m_db, statement, bound) >= 0;
    }

    // run() on SQLite: the statements first, over every ad of the batch,
    // then a look at the ads the items statement did not name.
    bool writeThenLook(const QList<qlonglong> &chunk, const ItemsWrite &write, const PlatformStatement &platform,
                       bool removing, AdWriteResult *part, QList<qlonglong> *touched) const
    {
        const bool marked = !platform.head.isEmpty() && platform.marksAds;
        if (touched && marked)
            *touched = chunk;
        if (!writePlatformRows(chunk, platform, removing))
            return false;
        QVariantList whereBound;
        const QString where = itemsWhere(chunk, write, &whereBound);
        QList<qlonglong> taken;
        if (!FolderSql::execReturningIds(m_db, write.head + where + QStringLiteral(" RETURNING id"),
                                         write.bound + whereBound, &taken))
            return false;
        part->changed += taken;
        if (touched && !marked)
            *touched = taken;
        if (taken.size() >= chunk.size())
            return true;
        const QSet<qlonglong> took(taken.cbegin(), taken.cend());
        QList<qlonglong> rest;
        for (qlonglong id : chunk) {
            if (!took.contains(id))
                rest << id;
        }
        // Untouched by the write, each row is as the write found it. One
        // that meets every condition and still was not taken stands against
        // the statement's own check: left alone as not matching.
        QList<qlonglong> passed;
        if (!classify(rest, &passed, part, Look::Before))
            return false;
        part->unmatched += passed;
        return true;
    }

    // The statements of run() for the candidates the look let through.
    bool write(const QList<qlonglong> &candidates, const ItemsStatement &items, const PlatformStatement &platform,
               bool removing, AdWriteResult *part, QList<qlonglong> *touched) const
    {
        // Set before the statements: a failed one ends the write unrecounted.
        const bool marked = !platform.head.isEmpty() && platform.marksAds;
        if (touched && marked)
            *touched = candidates;
        if (!writePlatformRows(candidates, platform, removing))
            return false;
        ItemsWrite write;
        write.head = items(candidates, &write.bound, &write.callerCheck);
        if (write.head.isEmpty()) {
            part->changed += candidates;
            return true;
        }
        QVariantList whereBound;
        const QString where = itemsWhere(candidates, write, &whereBound);
        const int affected = FolderSql::execCounted(m_db, write.head + where, write.bound + whereBound);
        if (affected < 0)
            return false;
        bool ok = true;
        if (affected >= candidates.size())
            part->changed += candidates;
        else
            ok = lookAgain(candidates, removing, part);
        // The items statement took the rows it changed.
        if (ok && touched && !marked)
            *touched = part->changed;
        return ok;
    }

    // The condition a row must meet, with its bound values appended; the
    // caller's own part only withCaller.
    QString condition(QVariantList *bound, bool withCaller) const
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
        if (withCaller && !m_ads.condition.isEmpty()) {
            parts << QLatin1Char('(') + m_ads.condition + QLatin1Char(')');
            *bound += m_ads.conditionValues;
        }
        return parts.join(QStringLiteral(" AND "));
    }

    // Whether the gate keeps a row. After the write, a run's own write may
    // have ended its claim (4 -> 1): that row is still its own.
    bool held(int isEdit, const QString &pcname, Look look) const
    {
        switch (m_gate) {
        case AdWrites::Gate::Queue:
            return AdHold::kindOf(isEdit) != AdHold::Kind::None;
        case AdWrites::Gate::Texts:
            return AdHold::kindOf(isEdit) != AdHold::Kind::None && isEdit != AdHold::kIdNotStored;
        case AdWrites::Gate::Counters:
            return false;
        case AdWrites::Gate::OwnRun:
            if (look == Look::After && AdHold::kindOf(isEdit) == AdHold::Kind::None)
                return false;
            return isEdit != AdHold::kPublishing || pcname != m_db->workstationName();
        }
        return true;
    }

    // Sorts ids into those the write may take and those left alone; false
    // when the rows could not be read. The look before the write locks the
    // rows on MySQL.
    bool classify(const QList<qlonglong> &ids, QList<qlonglong> *candidates, AdWriteResult *result, Look look,
                  QHash<qlonglong, QVariantMap> *looked = nullptr) const
    {
        const QString callerCond = m_ads.condition.isEmpty() ? QStringLiteral("1 = 1") : m_ads.condition;
        constexpr int kOwnColumns = 5;
        QString kept;
        if (looked) {
            for (const QString &column : m_kept.columns)
                kept += QStringLiteral(", `") + column + QLatin1Char('`');
        }
        QSqlQuery query(m_db->database);
        query.setForwardOnly(true);
        if (!FolderSql::execBound(
                m_db, query,
                QStringLiteral("SELECT id, folder, is_edit, pcname, CASE WHEN (%1) THEN 1 ELSE 0 END AS kv_match%2 "
                               "FROM items WHERE id IN (%3)")
                        .arg(callerCond, kept, FolderSql::idList(ids))
                    + (m_db->isMySql && look == Look::Before ? QStringLiteral(" FOR UPDATE") : QString()),
                m_ads.conditionValues))
            return false;
        // Read by position: a batch is up to 500 rows, and the look runs
        // for every batch of every write.
        struct Looked
        {
            int folder = 0;
            int isEdit = 0;
            QString pcname;
            bool match = false;
        };
        QHash<qlonglong, Looked> byId;
        byId.reserve(ids.size());
        while (query.next()) {
            const qlonglong id = query.value(0).toLongLong();
            byId.insert(id, { query.value(1).toInt(), query.value(2).toInt(), query.value(3).toString(),
                              query.value(4).toInt() == 1 });
            if (looked) {
                QVariantMap &row = (*looked)[id];
                for (int c = 0; c < m_kept.columns.size(); ++c)
                    row.insert(m_kept.columns.at(c), query.value(kOwnColumns + c));
            }
        }
        query.finish();
        for (qlonglong id : ids) {
            const auto found = byId.constFind(id);
            if (found == byId.constEnd()) {
                result->gone << id;
                continue;
            }
            const Looked &row = found.value();
            if (held(row.isEdit, row.pcname, look))
                result->held << id;
            else if (!m_ads.seenFolders.isEmpty() && !m_ads.seenFolders.contains(row.folder))
                result->moved << id;
            else if (!row.match)
                result->unmatched << id;
            else
                *candidates << id;
        }
        return true;
    }

    // The write counted fewer rows than it was given. The rows were locked
    // since the look, so this is MySQL counting only rows whose values
    // changed, or (a delete) rows gone meanwhile: look again. A row this
    // write moved out of the folder the caller saw, or out of the caller's
    // condition, was changed by it.
    bool lookAgain(const QList<qlonglong> &candidates, bool removing, AdWriteResult *part) const
    {
        QList<qlonglong> still;
        AdWriteResult again;
        if (!classify(candidates, &still, &again, Look::After))
            return false;
        part->held += again.held;
        if (removing) {
            part->changed += again.gone;
            part->moved += again.moved;
            part->unmatched += again.unmatched + still;
        } else {
            part->changed += still + again.moved + again.unmatched;
            part->gone += again.gone;
        }
        return true;
    }

    Dbfunc *m_db;
    AdWrites::Gate m_gate;
    const AdSelection &m_ads;
    KeptRows m_kept;
};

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

// Runs the batches of a write inside one transaction (the caller's, or one
// of its own taking the write lock at once).
AdWriteResult runBatches(Dbfunc *db, AdWrites::Gate gate, const AdSelection &ads, const QList<qlonglong> &givenIds,
                         int perStatement, const AdWriteBatch::ItemsStatement &items,
                         const PlatformStatement &platform, bool removing, const KeptRows &kept = {})
{
    AdWriteResult result;
    const bool ownTransaction = !db->inTransaction();
    if (ownTransaction && !db->beginTransaction(true)) {
        result.error = DbErrorText::withDriverText(AdWrites::tr("Die Anzeigen konnten nicht gespeichert werden."),
                                                   db->lastError);
        return result;
    }
    const AdWriteBatch batch(db, gate, ads, kept);
    const QList<qlonglong> ids = AdWrites::inWriteOrder(givenIds);
    for (int start = 0; start < ids.size() && result.ok(); start += perStatement) {
        AdWriteResult part;
        // MySQL's update trigger recounts each row written; the batch's
        // rows are recounted together after its statements (a removal
        // fires no update trigger).
        std::optional<DeferredItemCounts> counts;
        if (!removing)
            counts.emplace(db);
        QList<qlonglong> touched;
        if (!batch.run(ids.mid(start, perStatement), items, platform, removing, &part, &touched)
            || (counts && !counts->recount(touched))) {
            noteFailure(db, &result);
            break;
        }
        result.add(part);
    }
    if (ownTransaction)
        endOwnTransaction(db, &result);
    // Every write names in the log what it left alone, whatever its caller
    // tells the seller.
    if (result.leftAlone() > 0)
        qInfo() << "AdWrites: left alone, held" << result.held << "moved meanwhile" << result.moved << "gone"
                << result.gone;
    return result;
}

// A title goes with its key (TitleKey), unless the caller names the key.
AdValues withTitleKey(const AdValues &items)
{
    const auto named = [&](const char *column) {
        for (const auto &value : items)
            if (value.first.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
                return &value;
        return static_cast<const QPair<QString, QVariant> *>(nullptr);
    };
    const auto *title = named("title");
    if (!title || named("titlekey") || title->second.userType() == qMetaTypeId<AdColumnValue>())
        return items;
    AdValues keyed = items;
    keyed << qMakePair(QStringLiteral("titlekey"), TitleKey::forWrite(title->second));
    return keyed;
}

} // namespace

QList<qlonglong> AdWrites::inWriteOrder(QList<qlonglong> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

AdWriteResult AdWrites::write(Gate gate, const AdSelection &ads, const AdValues &items, const AdValues &platformRows)
{
    if (items.isEmpty() && platformRows.isEmpty()) {
        AdWriteResult nothing;
        nothing.error = tr("Die Anzeigen konnten nicht gespeichert werden: die Änderung ist nicht zulässig.");
        return nothing;
    }
    return apply(gate, ads, withTitleKey(items), platformRows, Removal::None);
}

AdWriteResult AdWrites::writeEach(Gate gate, const QList<qlonglong> &ids, const QStringList &columns,
                                  const QList<QVariantList> &values)
{
    return writeEach(gate, ids, columns, values, QString(), {});
}

namespace {

// A whole number goes into the statement as its digits, anything else is
// bound as write() binds it.
QString valueMark(const QVariant &value, QVariantList *bound)
{
    return FolderSql::valueMark(AdWrites::boundValue(value), bound);
}

// "CASE id WHEN 3 THEN … END" over the ids, each arm's value from then()
// (which binds what it marks, in the order of the arms). Both engines try a
// CASE's arms one after the other for every row: a batch of 500 ads would
// cost some 250 tries a row. The arms go in order of the id, in ranges of
// about the square root of their number, a range picked by its last id
// first, so a row costs some 2 * sqrt(n) tries. An id that is no arm's
// gets NULL, as from a single CASE.
QString caseOnId(QList<qlonglong> ids, const std::function<QString(qlonglong)> &then,
                 const QString &idColumn = QStringLiteral("id"))
{
    std::sort(ids.begin(), ids.end());
    const int perRange = ids.size() < 32 ? int(ids.size()) : int(std::ceil(std::sqrt(double(ids.size()))));
    const auto arms = [&](int from, int to) {
        QString sql = QStringLiteral("CASE ") + idColumn;
        for (int i = from; i < to; ++i)
            sql += QStringLiteral(" WHEN ") + QString::number(ids.at(i)) + QStringLiteral(" THEN ") + then(ids.at(i));
        return sql + QStringLiteral(" END");
    };
    if (perRange >= ids.size())
        return arms(0, int(ids.size()));
    QString sql = QStringLiteral("CASE");
    for (int from = 0; from < ids.size(); from += perRange) {
        const int to = qMin(int(ids.size()), from + perRange);
        sql += QStringLiteral(" WHEN ") + idColumn + QStringLiteral(" <= ") + QString::number(ids.at(to - 1))
            + QStringLiteral(" THEN ") + arms(from, to);
    }
    return sql + QStringLiteral(" END");
}

// A write of values for each ad that the door refuses.
AdWriteResult refusedEach(const char *what, int columns, int ads)
{
    qWarning() << "AdWrites: refused a write of" << columns << what << "for each of" << ads << "ads";
    AdWriteResult result;
    result.error = AdWrites::tr("Die Anzeigen konnten nicht gespeichert werden: die Änderung ist nicht zulässig.");
    return result;
}

// Row i of a write's values, by ids.at(i).
QHash<qlonglong, int> rowsById(const QList<qlonglong> &ids)
{
    QHash<qlonglong, int> rowOf;
    for (int i = 0; i < ids.size(); ++i)
        rowOf.insert(ids.at(i), i);
    return rowOf;
}

} // namespace

AdWriteResult AdWrites::writeEach(Gate gate, const QList<qlonglong> &ids, const QStringList &columns,
                                  const QList<QVariantList> &values, const QString &guardColumn,
                                  const QVariantList &guardValues)
{
    // Each title goes with its key (TitleKey), unless the caller names the key.
    const int title = columns.indexOf(QRegularExpression(QStringLiteral("^title$"),
                                                         QRegularExpression::CaseInsensitiveOption));
    if (title >= 0 && !columns.contains(QStringLiteral("titlekey"), Qt::CaseInsensitive)) {
        QList<QVariantList> keyed;
        for (QVariantList row : values) {
            if (row.size() > title)
                row << TitleKey::forWrite(row.at(title));
            keyed << row;
        }
        return writeEach(gate, ids, QStringList(columns) << QStringLiteral("titlekey"), keyed, guardColumn,
                         guardValues);
    }
    const AdWriteScope door;
    AdWriteResult result;
    const bool guarded = !guardColumn.isEmpty();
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
    fits = fits && (!guarded || (isPlainColumn(guardColumn) && guardValues.size() == ids.size()));
    if (!fits || setsHold(asWritten) || (gate == Gate::Counters && !onlyCounters(asWritten)))
        return refusedEach("columns", columns.size(), ids.size());
    if (ids.isEmpty())
        return result;

    const QHash<qlonglong, int> rowOf = rowsById(ids);
    const bool mySql = m_db->isMySql;
    const auto items = [&](const QList<qlonglong> &candidates, QVariantList *bound, QString *callerCheck) {
        // A column with one value for all the batch's ads is set to it. On
        // SQLite the others, and the guard, come from a table of the ads'
        // own values joined by id (a CASE over the ids would be read through
        // for every row); MariaDB plans a join on such a table slower than
        // it reads the CASE, and the guard stays in the condition there.
        QVector<bool> own(columns.size(), false);
        bool anyOwn = false;
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant &first = values.at(rowOf.value(candidates.first())).at(c);
            for (qlonglong id : candidates) {
                const QVariant &value = values.at(rowOf.value(id)).at(c);
                if (value.userType() != first.userType() || value != first) {
                    own[c] = anyOwn = true;
                    break;
                }
            }
        }
        QStringList sets;
        QVariantList setBound;
        for (int c = 0; c < columns.size(); ++c) {
            // Quoted: a column may be a word of SQL ("desc").
            const QString column = QLatin1Char('`') + columns.at(c) + QStringLiteral("` = ");
            if (!own.at(c)) {
                sets << column + valueMark(values.at(rowOf.value(candidates.first())).at(c), &setBound);
            } else if (mySql) {
                sets << column
                        + caseOnId(candidates, [&](qlonglong id) { return valueMark(values.at(rowOf.value(id)).at(c), &setBound); });
            }
        }
        if (mySql || (!anyOwn && !guarded)) {
            *bound = setBound;
            return QStringLiteral("UPDATE items SET ") + sets.join(QStringLiteral(", "));
        }
        // The table's columns: the id, the values, the guard.
        const auto name = [](int k) { return QStringLiteral("kv_rows.column%1").arg(k + 1); };
        QStringList tableRows;
        QVariantList tableBound;
        for (qlonglong id : candidates) {
            const QVariantList &row = values.at(rowOf.value(id));
            QStringList cells{ QString::number(id) };
            for (int c = 0; c < columns.size(); ++c) {
                if (own.at(c))
                    cells << valueMark(row.at(c), &tableBound);
            }
            if (guarded)
                cells << valueMark(guardValues.at(rowOf.value(id)), &tableBound);
            tableRows << cells.join(QStringLiteral(", "));
        }
        int k = 1;
        for (int c = 0; c < columns.size(); ++c) {
            if (own.at(c))
                sets << QLatin1Char('`') + columns.at(c) + QStringLiteral("` = ") + name(k++);
        }
        *callerCheck = name(0) + QStringLiteral(" = items.id");
        if (guarded)
            *callerCheck += QStringLiteral(" AND COALESCE(items.`%1`, 0) = %2").arg(guardColumn, name(k));
        *bound = setBound + tableBound;
        return QStringLiteral("UPDATE items SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" FROM (VALUES (")
            + tableRows.join(QStringLiteral("), (")) + QStringLiteral(")) AS kv_rows");
    };
    // Ads per statement: as many as the bound values allow (a value that is
    // no whole number is bound; a guard's twice, in the look and in the
    // write). SQLite's statements carry at most 500: the cost of reading
    // one grows with the square of its bound values.
    const auto binds = [](const QVariant &value) { return FolderSql::isWholeNumber(value) ? 0 : 1; };
    int boundPerAd = 0;
    for (int i = 0; i < ids.size(); ++i) {
        int n = guarded ? 2 * binds(guardValues.at(i)) : 0;
        for (const QVariant &value : values.at(i))
            n += binds(value);
        boundPerAd = qMax(boundPerAd, n);
    }
    const int perStatement =
        boundPerAd == 0 ? kBatch : qBound(1, (m_db->isMySql ? boundPerStatement(true) : 500) / boundPerAd, kBatch);
    if (!guarded)
        return runBatches(m_db, gate, AdSelection::of(ids), ids, perStatement, items, {}, false);
    // The guard names each batch's own values: one selection per batch, all
    // of them in one transaction.
    const bool ownTransaction = !m_db->inTransaction();
    if (ownTransaction && !m_db->beginTransaction(true)) {
        result.error = DbErrorText::withDriverText(tr("Die Anzeigen konnten nicht gespeichert werden."), m_db->lastError);
        return result;
    }
    const QList<qlonglong> ordered = inWriteOrder(ids);
    for (int start = 0; start < ordered.size() && result.ok(); start += perStatement) {
        const QList<qlonglong> batch = ordered.mid(start, perStatement);
        QVariantList bound;
        const QString cases = QStringLiteral("COALESCE(`%1`, 0) = ").arg(guardColumn)
            + caseOnId(batch, [&](qlonglong id) { return valueMark(guardValues.at(rowOf.value(id)), &bound); });
        AdSelection selection = AdSelection::of(batch);
        selection.where(cases, bound);
        result.add(runBatches(m_db, gate, selection, batch, perStatement, items, {}, false));
    }
    if (ownTransaction)
        endOwnTransaction(m_db, &result);
    return result;
}

AdWriteResult AdWrites::writeEachPlatformRow(const QString &platformType, const QList<qlonglong> &ids,
                                             const QStringList &columns, const QList<QVariantList> &values)
{
    const AdWriteScope door;
    AdWriteResult result;
    // The row's own keys stay what they are.
    static const QStringList keys{ QStringLiteral("ip_id"), QStringLiteral("ip_parentid"),
                                   QStringLiteral("ip_platformtype") };
    bool fits = m_db && !platformType.isEmpty() && !columns.isEmpty() && values.size() == ids.size()
        && QSet<qlonglong>(ids.cbegin(), ids.cend()).size() == ids.size();
    for (const QString &column : columns)
        fits = fits && isPlainColumn(column) && column.startsWith(QLatin1String("ip_"), Qt::CaseInsensitive)
            && !keys.contains(column, Qt::CaseInsensitive);
    for (const QVariantList &row : values) {
        fits = fits && row.size() == columns.size();
        for (const QVariant &value : row)
            fits = fits && value.userType() != qMetaTypeId<AdColumnValue>();
    }
    if (!fits)
        return refusedEach("platform row columns", columns.size(), ids.size());
    if (ids.isEmpty())
        return result;

    const QHash<qlonglong, int> rowOf = rowsById(ids);
    const QStringList marking = DbSchema::platformColumnsMarkingTheAd();
    bool marksAds = false;
    for (const QString &column : columns)
        marksAds = marksAds || marking.contains(column);
    // Ads per statement as writeEach has them, one bound value kept for
    // the marketplace's name.
    const auto binds = [](const QVariant &value) { return FolderSql::isWholeNumber(value) ? 0 : 1; };
    int boundPerAd = 0;
    for (const QVariantList &row : values) {
        int n = 0;
        for (const QVariant &value : row)
            n += binds(AdWrites::boundValue(value));
        boundPerAd = qMax(boundPerAd, n);
    }
    const int perStatement =
        boundPerAd == 0 ? kBatch
                        : qBound(1, ((m_db->isMySql ? boundPerStatement(true) : 500) - 1) / boundPerAd, kBatch);
    const bool ownTransaction = !m_db->inTransaction();
    if (ownTransaction && !m_db->beginTransaction(true)) {
        result.error = DbErrorText::withDriverText(tr("Die Anzeigen konnten nicht gespeichert werden."), m_db->lastError);
        return result;
    }
    const auto noItems = [](const QList<qlonglong> &, QVariantList *, QString *) { return QString(); };
    const QList<qlonglong> ordered = inWriteOrder(ids);
    for (int start = 0; start < ordered.size() && result.ok(); start += perStatement) {
        const QList<qlonglong> batch = ordered.mid(start, perStatement);
        PlatformStatement platform;
        platform.marksAds = marksAds;
        QStringList sets;
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant &first = values.at(rowOf.value(batch.first())).at(c);
            bool same = true;
            for (qlonglong id : batch) {
                const QVariant &value = values.at(rowOf.value(id)).at(c);
                same = same && value.userType() == first.userType() && value == first;
            }
            // Quoted as write() quotes them.
            const QString column = QLatin1Char('`') + columns.at(c) + QStringLiteral("` = ");
            sets << column
                    + (same ? valueMark(first, &platform.bound)
                            : caseOnId(
                                  batch,
                                  [&](qlonglong id) { return valueMark(values.at(rowOf.value(id)).at(c), &platform.bound); },
                                  QStringLiteral("ip_parentid")));
        }
        platform.head = QStringLiteral("UPDATE ip_items_platforms SET ") + sets.join(QStringLiteral(", "));
        AdSelection selection = AdSelection::of(batch);
        selection.wherePlatformRows(QStringLiteral("ip_platformtype = ?"), { platformType });
        result.add(runBatches(m_db, Gate::Queue, selection, batch, perStatement, noItems, platform, false));
    }
    if (ownTransaction)
        endOwnTransaction(m_db, &result);
    return result;
}

AdWriteResult AdWrites::remove(const AdSelection &ads)
{
    return apply(Gate::Queue, ads, {}, {}, Removal::Ads);
}

AdWriteResult AdWrites::remove(const AdSelection &ads, const QStringList &columns, QHash<qlonglong, QVariantMap> *rows)
{
    for (const QString &column : columns) {
        if (!isPlainColumn(column)) {
            qWarning() << "AdWrites: refused to read the column" << column;
            AdWriteResult result;
            result.error = tr("Die Anzeigen konnten nicht gespeichert werden: die Änderung ist nicht zulässig.");
            return result;
        }
    }
    return apply(Gate::Queue, ads, {}, {}, Removal::Ads, columns, rows);
}

AdWriteResult AdWrites::removePlatformRows(const AdSelection &ads)
{
    return apply(Gate::Queue, ads, {}, {}, Removal::PlatformRows);
}

AdWriteResult AdWrites::apply(Gate gate, const AdSelection &ads, const AdValues &items, const AdValues &platformRows,
                              Removal removal, const QStringList &keptColumns, QHash<qlonglong, QVariantMap> *keptRows)
{
    const AdWriteScope door;
    const bool removing = removal == Removal::Ads;
    AdWriteResult result;
    QString itemSql;
    QVariantList itemBound;
    PlatformStatement platform;
    const bool refused = (!items.isEmpty() && !assignments(items, &itemSql, &itemBound))
        || (!platformRows.isEmpty() && !assignments(platformRows, &platform.head, &platform.bound))
        || setsHold(items) || (gate == Gate::Counters && (!onlyCounters(items) || !onlyCounters(platformRows)))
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
    // The platform rows of a removed ad go with it (the trigger items_remove),
    // those of an ad left alone stay.
    if (removal == Removal::PlatformRows)
        platform.head = QStringLiteral("DELETE FROM ip_items_platforms");
    else if (!platformRows.isEmpty())
        platform.head = QStringLiteral("UPDATE ip_items_platforms SET ") + platform.head;
    const QStringList marking = DbSchema::platformColumnsMarkingTheAd();
    for (const auto &value : platformRows)
        platform.marksAds = platform.marksAds || marking.contains(value.first);
    const auto itemsStatement = [&](const QList<qlonglong> &, QVariantList *bound, QString *) {
        if (removing)
            return QStringLiteral("DELETE FROM items");
        if (items.isEmpty())
            return QString();
        *bound = itemBound;
        return QStringLiteral("UPDATE items SET ") + itemSql;
    };
    return runBatches(m_db, gate, ads, ids, kBatch, itemsStatement, platform, removing, KeptRows{ keptColumns, keptRows });
}
