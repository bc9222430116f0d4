/*
 * Writes the rows of a parsed CSV file into the items table, batch by batch, as new ads or as
 * updates of the ads that a key column finds. Each batch opens a transaction if it can, reads the
 * keys of its rows in bulk, turns rows into queued PendingRow entries and writes the queue with as
 * few statements as possible. A queue that fails as a whole is undone to a savepoint and written
 * row by row, so one bad row costs only itself. Counts, pictures, state commands and folder
 * changes collect in m_batch and take effect only once commit() succeeds. The key cache must agree
 * with the queue: a row whose key may be touched by a queued write forces flush() first.
 */
#include "CsvImportRun.h"

#include "CsvColumns.h"
#include "HtmlCell.h"

#include "common/CsvWriter.h"
#include "common/HtmlPlainText.h"
#include "common/HttpHelpers.h"
#include "common/PriceHelpers.h"
#include "common/TextBetween.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QDebug>

#include <algorithm>

namespace {

// The first occurrence counts when two CSV columns are mapped to one name, and -1 means not
// mapped.
int indexOfField(const QStringList &names, const QString &name)
{
    return names.indexOf(name);
}

// Column names cannot be bound as values, so they go into the statement text in backticks, which
// both MySQL and SQLite accept.
QString quotedColumn(const QString &column)
{
    return QLatin1Char('`') + column + QLatin1Char('`');
}

// Removes every attribute of the given opening (' style="'), up to 100 kinds.
QString removeAttributes(QString text, const QString &opening)
{
    // Each pass removes every copy of one exact attribute value, so the limit counts different
    // values, not occurrences.
    for (int i = 0; i < 100 && text.contains(opening); ++i) {
        const QString inner = textBetween(text, opening, QStringLiteral("\""));
        const QString whole = opening + inner + QLatin1Char('"');
        // Without a closing quote nothing can be removed and the text would stay the same for all
        // remaining passes, so the loop ends here.
        if (!text.contains(whole))
            break;
        text.remove(whole);
    }
    return text;
}

// Picture slots worth a look after the commit.
bool namesPictures(const QVariantMap &record)
{
    // A single filled image column is enough; image_thumb does not count, so a row with nothing
    // but a thumbnail causes no picture work.
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        if (it.key().startsWith(QLatin1String("image")) && it.key() != QLatin1String("image_thumb")
            && !it.value().toString().isEmpty())
            return true;
    }
    return false;
}

// Qt binds a null string as SQL NULL. Turning it into an empty string makes an empty cell arrive
// in the table as empty text.
QString boundText(const QVariant &value)
{
    QString text = value.toString();
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

// Keys as loosely as a collation may compare them (MySQL's ignore case,
// accents and trailing blanks, "ß" may be "s" or "ss"): only to decide
// whether a key written in this batch may be one a later row names, which
// then asks the database again. Too loose costs a read, never a match.
QString foldedKey(const QString &key)
{
    // Decomposing first splits an accented letter into its base letter and a mark, which the loop
    // then drops. "Straße " and "STRASSE" both end as "strase", so the two count as possibly the
    // same key.
    QString folded;
    const QString decomposed = key.trimmed().normalized(QString::NormalizationForm_KD);
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    folded = folded.toCaseFolded();
    folded.replace(QChar(0x00DF), QLatin1String("s"));
    folded.replace(QLatin1String("ss"), QLatin1String("s"));
    return folded;
}

// On SQLite one key read takes up to kBatchRows keys with one select for each, so the batch size
// is bound by this limit.
static_assert(CsvImportRun::kBatchRows <= 500, "SQLite takes at most 500 selects in one compound statement");

} // namespace

CsvImportRun::CsvImportRun(Dbfunc *db, CsvImportSettings settings, Hooks hooks)
    : m_db(db)
    , m_settings(std::move(settings))
    , m_hooks(std::move(hooks))
{
}

CsvImportRun::~CsvImportRun() = default;

// With 250 keys MySQL gets three statements of 100, 100 and 50 branches, while SQLite reads a
// whole batch at once.
int CsvImportRun::keysPerRead(bool mySql)
{
    // MySQL opens the table once per branch of the statement: the first
    // read of 500 branches costs it more than five of 100 do.
    return mySql ? 100 : kBatchRows;
}

QStringList CsvImportRun::itemColumns(Dbfunc *db)
{
    // The engines report the column name under different headings: Field in MySQL, name in SQLite.
    QStringList columns;
    if (db->isMySql) {
        for (const DbRow &row : db->selectRows(QStringLiteral("SHOW COLUMNS FROM items")))
            columns << row.value(QStringLiteral("Field")).toString();
    } else {
        for (const DbRow &row : db->selectRows(QStringLiteral("PRAGMA table_info(items)")))
            columns << row.value(QStringLiteral("name")).toString();
    }
    return columns;
}

QString CsvImportRun::planningText(const QString &text)
{
    QDateTime when;
    if (text.contains(QLatin1Char('.')) && text.contains(QLatin1Char(':'))) {
        when = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        if (!when.isValid())
            when = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy HH:mm"));
    } else {
        when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// For single conversions with a document of their own; the rows of a run share one through
// cleanRowDescription().
QString CsvImportRun::cleanDescription(QString text, bool stripAttributes, bool removeHtml)
{
    HtmlPlainText document;
    return cleanDescription(std::move(text), stripAttributes, removeHtml, document);
}

QString CsvImportRun::cleanDescription(QString text, bool stripAttributes, bool removeHtml, HtmlPlainText &document)
{
    // This is the percent-encoded line break as literal text, matched in lower case only.
    text.remove(QStringLiteral("%0d%0a"));
    if (stripAttributes) {
        text = removeAttributes(text, QStringLiteral(" style=\""));
        text = removeAttributes(text, QStringLiteral(" class=\""));
    }
    // Text without markup skips the conversion and keeps its line breaks and spacing as they are.
    if (removeHtml && HtmlCell::holdsMarkup(text))
        text = HtmlCell::toPlainText(text, document);
    return text;
}

// Inserts pass true for stripAttributes and updates pass false, so an update keeps the style and
// class attributes of the text in the file unless removeHtml converts it.
QString CsvImportRun::cleanRowDescription(const QString &text, bool stripAttributes)
{
    if (!m_document) {
        // One document for every row: building one costs as much as the
        // conversion of a short text.
        m_document = std::make_unique<HtmlPlainText>();
    }
    return cleanDescription(text, stripAttributes, m_settings.removeHtml, *m_document);
}

// A failed statement gives an empty list just as no match does. The key reads therefore run their
// own queries, because for them a failure must not look like a missing ad.
QList<QVariantMap> CsvImportRun::selectBound(const QString &statement, const QVariantList &values)
{
    QList<QVariantMap> rows;
    QSqlQuery query(m_db->database);
    query.setForwardOnly(true);
    if (!FolderSql::execBound(m_db, query, statement, values))
        return rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        rows << row;
    }
    return rows;
}

// Returns true even when no transaction could be opened. A null m_transaction is the sign the
// other methods go by: run() then flushes after each row and execPrepared() waits for locks. The
// new transaction is built before the old pointer is replaced, so commit() has to come first.
bool CsvImportRun::begin()
{
    m_transaction = std::make_unique<FolderTransaction>(m_db, FolderTransaction::Lock::Immediate);
    if (!m_transaction->isOpen())
        m_transaction.reset();   // rows then go in one by one
    return true;
}

// Makes the batch final: only committed rows count, get their pictures and
// move folder counts. No transaction is open afterwards.
bool CsvImportRun::commit()
{
    // Without a transaction the rows are already in the table, so this counts as a success and the
    // collected results are passed on.
    bool ok = true;
    if (m_transaction) {
        ok = m_transaction->commit();
        m_transaction.reset();
    }
    // The results are taken out first, so the next batch starts from zero whether this commit
    // succeeds or fails.
    Batch batch = std::move(m_batch);
    m_batch = Batch();
    if (!ok) {
        // Nothing of the batch stays; what it knew of keys is gone too.
        m_skipped += batch.imported + batch.updated + batch.planned;
        forgetKeys();
        return false;
    }
    m_imported += batch.imported;
    m_updated += batch.updated;
    m_planned += batch.planned;
    m_commands += batch.commands;
    m_deferredOutbox += batch.deferred;
    // The hooks run after the transaction is closed: a folder count then never shows rows that
    // were rolled back, and picture work does not hold the write lock.
    if (m_hooks.folderCount) {
        for (const auto &move : batch.folderMoves)
            m_hooks.folderCount(move.first, move.second);
    }
    if (m_hooks.pictures) {
        for (const auto &job : batch.pictures)
            m_hooks.pictures(job.first, job.second);
    }
    return true;
}

// Commits before asking, so the rows written ahead of the failure stay and no lock is held while
// the hook waits for an answer. If that commit fails, its error is reported instead of the row's.
// True ends the run, and without a hook the import goes on. A caller that continues must call
// begin() again, as no transaction is open afterwards.
bool CsvImportRun::stopAfter(int rowCounter, const QString &rowError)
{
    if (!commit())
        return m_hooks.stopAfterFailure && m_hooks.stopAfterFailure(rowCounter, m_db->lastError);
    return m_hooks.stopAfterFailure && m_hooks.stopAfterFailure(rowCounter, rowError);
}

// Statements are kept by their text and stay owned by m_statements, so callers must not delete the
// pointer. A failed prepare returns null and is not stored; execPrepared() treats the null as a
// failed execution, with the reason already in lastError.
QSqlQuery *CsvImportRun::prepared(const QString &statement)
{
    auto it = m_statements.find(statement);
    if (it != m_statements.end())
        return it.value().get();
    auto query = std::make_shared<QSqlQuery>(m_db->database);
    query->setForwardOnly(true);
    if (!query->prepare(statement)) {
        m_db->lastError = query->lastError().text();
        qWarning() << "SQL Error: " << m_db->lastError << " from query: " << statement;
        return nullptr;
    }
    m_statements.insert(statement, query);
    return query.get();
}

// Values are bound by position, so their order must match the question marks of the statement.
bool CsvImportRun::execPrepared(QSqlQuery *query, const QVariantList &values)
{
    if (!query)
        return false;
    bool ok = false;
    // Rows outside a transaction may meet another connection's write lock.
    for (int attempt = 0; attempt < 25; ++attempt) {
        for (int i = 0; i < values.size(); ++i)
            query->bindValue(i, values.at(i));
        ok = query->exec();
        // Only a lock error outside a transaction is worth another try, 25 times with 200 ms each,
        // so about five seconds at most. Inside a transaction waiting would not help, and any
        // other error would just repeat.
        if (ok || m_transaction || !query->lastError().text().contains(QLatin1String("locked"), Qt::CaseInsensitive))
            break;
        QThread::msleep(200);
    }
    if (!ok) {
        m_db->lastError = query->lastError().text();
        qWarning() << "SQL Error: " << m_db->lastError << " from query: " << query->lastQuery();
    }
    return ok;
}

// The name is put into the statement as text; run() has checked it against the table's columns
// before any key is read.
QString CsvImportRun::keyColumnSql() const
{
    return quotedColumn(m_settings.keyColumn);
}

namespace {
// Title, desc and price show whether an ad's content changed, folder, itemid, state and
// ebay_active whether it belongs in the outbox, and folderactive which folder count drops.
// keySelect() and keyedItem() both rely on this order.
const char *const kOutboxColumns[] = { "title", "desc", "price", "folder", "folderactive", "itemid", "state", "ebay_active" };
constexpr int kOutboxColumnCount = int(sizeof kOutboxColumns / sizeof *kOutboxColumns);
}

// The lead is empty for a single key or a branch number for the bulk read. It moves id from result
// column 0 to column 1, which is the offset keyedItem() must be given.
QString CsvImportRun::keySelect(const QString &lead) const
{
    QStringList columns;
    for (const char *column : kOutboxColumns)
        columns << quotedColumn(QLatin1String(column));
    return QStringLiteral("SELECT ") + lead + QStringLiteral("id, ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(" FROM items WHERE ") + keyColumnSql() + QStringLiteral(" = ?");
}

// Reads by position: id stands at first and the outbox columns follow from first + 1 in the order
// of kOutboxColumns.
CsvImportRun::KeyedItem CsvImportRun::keyedItem(const QSqlQuery &query, int first)
{
    KeyedItem item;
    item.id = query.value(first).toInt();
    for (int c = 0; c < kOutboxColumnCount; ++c)
        item.row.insert(QLatin1String(kOutboxColumns[c]), query.value(first + 1 + c));
    item.row.insert(QStringLiteral("id"), item.id);
    return item;
}

// Fills the cache for all given keys, which must be free of duplicates and blanks as run()
// prepares them. On false some parts may already be stored, so the caller drops the cache and lets
// each row read its own key.
bool CsvImportRun::lookUpKeys(const QStringList &keys)
{
    const int perRead = keysPerRead(m_db->isMySql);
    for (int from = 0; from < keys.size(); from += perRead) {
        const QStringList part = keys.mid(from, perRead);
        // One branch per key, each the single key's own "key = ?" through
        // the column's index: what matches is exactly what a read of that
        // key alone finds (affinity, collation, trailing blanks), and the
        // branch's number pairs the items with their key. The key is never
        // read back: MySQL gives a bound value in a result column the width
        // of the prepared statement, so fetching it fails.
        QSqlQuery *query = m_keyRead.of({ QString::number(part.size()) }, [this, &part](const QStringList &) {
            QStringList selects;
            for (int n = 0; n < part.size(); ++n)
                selects << keySelect(QString::number(n) + QStringLiteral(" AS kv_n, "));
            return prepared(selects.join(QStringLiteral(" UNION ALL ")));
        });
        // One value per branch, in the order of part, so branch n answers for part.at(n).
        QVariantList values;
        values.reserve(part.size());
        for (const QString &key : part)
            values << key;
        if (!execPrepared(query, values))
            return false;
        // Several ads may share a key, so each key collects a list.
        QHash<QString, QList<KeyedItem>> found;
        while (query->next()) {
            const int n = query->value(0).toInt();
            if (n >= 0 && n < part.size())
                found[part.at(n)] << keyedItem(*query, 1);
        }
        const bool read = !query->lastError().isValid();
        if (!read)
            m_db->lastError = query->lastError().text();
        // Ends the result set so that the kept statement can be executed again for the next part.
        query->finish();
        if (!read)
            return false;   // a failed fetch is no "not found"
        // Keys without an ad are stored too, with an empty list. That records a definite "not
        // there" and spares keyMatches() a query for each new ad.
        for (const QString &key : part) {
            QList<KeyedItem> items = found.value(key);
            // In the order of their ids, as a read of the key alone gives them.
            std::sort(items.begin(), items.end(), [](const KeyedItem &a, const KeyedItem &b) { return a.id < b.id; });
            dropHeld(key, items);
            m_keyed.insert(key, items);
            markLookedUp(key);
        }
        ++m_keyReads;
    }
    return true;
}

// Takes the looked-up mark from every known spelling that folds to the same text, so the next row
// naming one of them asks the database. The old list in m_keyed may stay, because it is not
// trusted without the mark.
void CsvImportRun::readAgain(const QString &value)
{
    for (const QString &key : m_foldIndex.value(foldedKey(value)))
        m_lookedUp.remove(key);
}

// m_heldIds and m_heldKeys are left out on purpose: an ad found held stays untouched for the rest
// of the file, across batches and failed commits.
void CsvImportRun::forgetKeys()
{
    m_keyed.clear();
    m_lookedUp.clear();
    m_foldIndex.clear();
}

// Takes held ads out of a key's matches and remembers the key. Without that memory a key whose ads
// are all held would look unknown, and mode 2 would create a second ad for it. If one of two ads
// is held, the other is still updated.
void CsvImportRun::dropHeld(const QString &key, QList<KeyedItem> &items)
{
    if (m_heldIds.isEmpty())
        return;
    const auto held = std::remove_if(items.begin(), items.end(),
                                     [this](const KeyedItem &item) { return m_heldIds.contains(item.id); });
    if (held == items.end())
        return;
    items.erase(held, items.end());
    m_heldKeys.insert(key);
}

// The index by folded text is what lets readAgain() find all spellings of a key without going
// through the whole cache.
void CsvImportRun::markLookedUp(const QString &key)
{
    if (m_lookedUp.contains(key))
        return;
    m_lookedUp.insert(key);
    m_foldIndex[foldedKey(key)] << key;
}

// The return value says whether the answer is known, and matches holds the answer. False must not
// be read as "no such ad", or a failed query in mode 2 would create a duplicate.
bool CsvImportRun::keyMatches(const QString &key, bool *matches)
{
    *matches = false;
    if (m_lookedUp.contains(key)) {
        *matches = !m_keyed.value(key).isEmpty();
        return true;
    }
    // Not in the batch's read (or perhaps one written meanwhile under
    // another spelling): ask for this key alone.
    QList<KeyedItem> items;
    QSqlQuery *query = prepared(keySelect(QString()) + QStringLiteral(" ORDER BY id"));
    if (!execPrepared(query, { key }))
        return false;
    while (query->next())
        items << keyedItem(*query, 0);
    const bool read = !query->lastError().isValid();
    if (!read)
        m_db->lastError = query->lastError().text();
    query->finish();
    if (!read)
        return false;
    ++m_keyReads;
    // Held ads leave the list before it is stored, as in the bulk read, so they do not count as
    // matches.
    dropHeld(key, items);
    m_keyed.insert(key, items);
    markLookedUp(key);
    *matches = !items.isEmpty();
    return true;
}

// Finished also covers a run that the failure hook ended, Stopped means a fatal mapping or column
// error, and Cancelled is returned only between batches, when everything before it has been
// committed or rolled back.
CsvImportRun::Outcome CsvImportRun::run(const QList<QStringList> &rows)
{
    const QSet<QString> known(m_settings.itemColumns.cbegin(), m_settings.itemColumns.cend());
    QList<QPair<int, QString>> assignments;
    for (const auto &assignment : m_settings.assignments) {
        if (known.contains(assignment.second))
            assignments << assignment;   // only columns the table has
    }
    // Mode 0 inserts every row, mode 1 updates matches and skips the rest, and mode 2 updates
    // matches and inserts the rest.
    const bool byKey = m_settings.mode == 1 || m_settings.mode == 2;
    // The first column mapped to the key field counts. The key of a row is taken below by the
    // first occurrence in names, so both places read the same cell.
    int keyCell = -1;
    for (const auto &assignment : assignments) {
        if (assignment.second == m_settings.keyColumn) {
            keyCell = assignment.first;
            break;
        }
    }
    const int headerCount = rows.isEmpty() ? 0 : rows.first().size();
    m_rowCounter = 0;
    int at = 0;
    // The heading row moves the progress on but not m_rowCounter, so the first data row has number
    // 0.
    if (m_settings.firstHeaders && !rows.isEmpty()) {
        if (m_hooks.rowStarted)
            m_hooks.rowStarted();
        at = 1;
    }
    // Checked only when there are data rows: without a key cell no row could be matched, and mode
    // 2 would insert everything.
    if (byKey && at < rows.size() && (keyCell < 0 || !known.contains(m_settings.keyColumn))) {
        if (m_hooks.fatal)
            m_hooks.fatal(tr("Das zu aktualisierende Feld wurde nicht gefunden"));
        return Outcome::Stopped;
    }

    while (at < rows.size()) {
        // Tested only here, where no transaction is open and no row is queued, so a cancel leaves
        // no half-written batch.
        if (m_hooks.cancelRequested && m_hooks.cancelRequested())
            return Outcome::Cancelled;
        const int batchEnd = qMin(rows.size(), at + kBatchRows);
        begin();
        // The cache lasts for one batch. Reading the keys after begin() puts the reads and the
        // writes based on them into the same transaction.
        forgetKeys();
        if (byKey) {
            QStringList keys;
            QSet<QString> seen;
            for (int r = at; r < batchEnd; ++r) {
                // A row too short for the key cell is passed over here; the row loop below reports
                // it.
                const QStringList &row = rows.at(r);
                if (keyCell >= row.size())
                    continue;
                // The cell is converted just as the row's values are later, otherwise the cached
                // key would differ from the one the row asks for.
                const QString key = CsvWriter::unguardFormula(row.at(keyCell));
                // Blank keys are not looked up and match nothing: mode 2 inserts such a row and
                // mode 1 skips it.
                if (!key.trimmed().isEmpty() && !seen.contains(key)) {
                    seen.insert(key);
                    keys << key;
                }
            }
            // Should the batch's read fail, each row reads its key alone.
            if (!lookUpKeys(keys))
                forgetKeys();
        }
        for (; at < batchEnd; ++at) {
            const QStringList &row = rows.at(at);
            if (m_hooks.rowStarted)
                m_hooks.rowStarted();
            // The two lists run in parallel, so whatever is removed from one must be removed from
            // the other at the same place.
            QStringList names;
            QStringList values;
            for (const auto &assignment : assignments) {
                // A row with 3 cells and a mapping of index 3 ends here, as 3 is greater than 2;
                // the message then names 3 columns and an access to column 4.
                if (assignment.first > row.size() - 1) {
                    // The rows before the short one are still written and committed; then the
                    // whole run stops, since the columns no longer fit the mapping.
                    if (flush() == Flushed::Stop)
                        return Outcome::Finished;
                    commit();
                    if (m_hooks.fatal) {
                        m_hooks.fatal(tr("Schwerer Fehler! Die Spaltenanzahl der Zeile %1 stimmen nicht mit der Kopfzeile überein.")
                                          .arg(m_rowCounter)
                                      + QLatin1Char('\n')
                                      + tr("Spalten Zeile: %1, Zugriffsversuch auf Spalte: %2, Spalten Kopf: %3")
                                            .arg(row.size())
                                            .arg(assignment.first + 1)
                                            .arg(headerCount));
                    }
                    return Outcome::Stopped;
                }
                names << assignment.second;
                values << CsvWriter::unguardFormula(row.at(assignment.first));
            }

            bool matches = false;
            bool keyRead = true;
            QString key;
            if (byKey) {
                // Taken before itemid is removed from the lists below, because itemid may itself
                // be the key column.
                key = values.at(names.indexOf(m_settings.keyColumn));
                if (!key.trimmed().isEmpty()) {
                    // Earlier rows still in the queue are invisible to a key read, so those that
                    // may concern this key are written first.
                    if (mustFlushBefore(key) && flush() == Flushed::Stop)
                        return Outcome::Finished;
                    keyRead = keyMatches(key, &matches);
                }
            }
            // The itemid of the file may serve to find an ad but is not written, neither for new
            // ads nor for existing ones.
            const int itemIdField = indexOfField(names, QStringLiteral("itemid"));
            if (itemIdField >= 0) {
                names.removeAt(itemIdField);
                values.removeAt(itemIdField);
            }

            // Three results are told apart: failed (ok is false), deliberately skipped (wrote is
            // false) and handled, which here mostly means queued.
            bool ok = true;
            bool wrote = true;
            if (!keyRead)
                ok = false;   // unknown whether an ad has the key: neither written nor skipped
            else if (byKey && !matches && m_heldKeys.contains(key)) {
                // The key's ads are held: left alone, counted in held(), never made twice.
            } else if (m_settings.mode == 0 || (m_settings.mode == 2 && !matches))
                ok = insertRow(names, values, byKey ? key : QString());
            else if (matches)
                ok = updateRows(names, values, key);
            else
                wrote = false;   // mode 1 without a match: skipped

            if (!ok) {
                // Kept aside because flush() may replace lastError. insertRow() and updateRows()
                // only queue and return true, so what arrives here is a failed key read.
                const QString error = m_db->lastError;
                if (flush() == Flushed::Stop || stopAfter(m_rowCounter, error))
                    return Outcome::Finished;
                ++m_skipped;
                begin();
            } else if (!wrote) {
                ++m_skipped;
            }
            ++m_rowCounter;
            // Without a transaction each row is written at once.
            if (!m_transaction && flush() == Flushed::Stop)
                return Outcome::Finished;
        }
        // The queue has to be empty before the commit, or its rows would be written after the
        // batch they belong to.
        if (flush() == Flushed::Stop)
            return Outcome::Finished;
        // A failed commit has already moved the batch's rows to the skipped count; the hook
        // decides whether the next batch is tried.
        if (!commit() && m_hooks.stopAfterFailure && m_hooks.stopAfterFailure(m_rowCounter, m_db->lastError))
            return Outcome::Finished;
        // Between batches, with no transaction open.
        if (at < rows.size() && m_hooks.processEvents)
            m_hooks.processEvents();
    }
    return Outcome::Finished;
}

// Prepares a new ad and queues it; its id and any database error are known only after flush(). The
// key is empty in mode 0, which keeps the row out of the key cache.
bool CsvImportRun::insertRow(QStringList names, QStringList values, const QString &key)
{
    // An account id of "0" or an empty one means that none was chosen, and the account from the
    // file, if mapped, stays.
    const bool chosenAccount = m_settings.accountId != QLatin1String("0") && !m_settings.accountId.isEmpty();
    // Appended last on purpose: when the record is filled below, a later name replaces an earlier
    // one, so the target folder wins over a folder column from the file.
    names << QStringLiteral("folder");
    values << QString::number(m_settings.targetFolder);
    for (int i = 0; i < names.size(); ++i) {
        if (chosenAccount && names.at(i) == QLatin1String("account"))
            values[i] = m_settings.accountId;
        // Cells may carry the prefix of an address parameter: "categoryId=216" is stored as "216".
        if (names.at(i) == QLatin1String("categoryid"))
            values[i].remove(QStringLiteral("categoryId="), Qt::CaseInsensitive);
    }
    if (chosenAccount && !names.contains(QStringLiteral("account"))) {
        names << QStringLiteral("account");
        values << m_settings.accountId;
    }
    // An id from the file is dropped so that the database assigns a new one and an existing ad
    // cannot collide with it.
    const int idField = names.indexOf(QStringLiteral("id"));
    if (idField >= 0) {
        names.removeAt(idField);
        values.removeAt(idField);
    }
    const int priceField = names.indexOf(QStringLiteral("price"));
    if (priceField >= 0)
        values[priceField] = parsePriceText(values.at(priceField), true, false);

    // The map sorts its keys, so two rows with the same columns list them in the same order
    // whatever their order in the file. insertMany() and insertNow() build their column lists on
    // that.
    QVariantMap record;
    for (int i = 0; i < names.size(); ++i)
        record.insert(names.at(i), values.at(i));
    if (record.contains(QStringLiteral("desc"))) {
        record.insert(QStringLiteral("desc"), cleanRowDescription(record.value(QStringLiteral("desc")).toString(), true));
    }
    // A readable time sends the ad to folder -3 and keeps the real target in folderold: with
    // target 5 the row gets folder -3 and folderold 5. An unreadable time is cleared, and the ad
    // goes to the target folder and counts as imported.
    if (!record.value(QStringLiteral("planning")).toString().isEmpty()) {
        const QString planning = planningText(record.value(QStringLiteral("planning")).toString());
        record.insert(QStringLiteral("planning"), planning);
        if (!planning.isEmpty()) {
            record.insert(QStringLiteral("folder"), QStringLiteral("-3"));
            record.insert(QStringLiteral("folderold"), QString::number(m_settings.targetFolder));
        }
    }
    if (record.contains(QStringLiteral("price")))
        record.insert(QStringLiteral("price"), parsePriceText(record.value(QStringLiteral("price")).toString(), false, true));

    // rowCounter is stored with the row, because a failure may surface many rows later and must
    // still name the right one.
    PendingRow pending;
    pending.insert = true;
    pending.rowCounter = m_rowCounter;
    pending.key = key;
    pending.record = record;
    defer(std::move(pending));
    return true;
}

// Prepares one set of values for all ads with the key. Unlike an insert it sets no folder or
// account of its own, drops the columns that may not be updated and keeps style attributes. It
// relies on keyMatches() having filled m_keyed for this key.
bool CsvImportRun::updateRows(const QStringList &names, const QStringList &values, const QString &key)
{
    QVariantMap record;
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        if (CsvColumns::isNeverUpdated(name))
            continue;
        QString value = values.at(i);
        if (name.compare(QLatin1String("categoryid"), Qt::CaseInsensitive) == 0)
            value.remove(QStringLiteral("categoryId="), Qt::CaseInsensitive);
        else if (name.compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0)
            value = cleanRowDescription(value, false);
        else if (name.compare(QLatin1String("price"), Qt::CaseInsensitive) == 0)
            value = parsePriceText(value, true, false);
        record.insert(name, value);
    }
    QList<KeyedItem> &items = m_keyed[key];
    dropHeld(key, items);
    if (items.isEmpty())
        return true;   // gone meanwhile or held: nothing to change
    PendingRow pending;
    pending.rowCounter = m_rowCounter;
    pending.key = key;
    pending.record = record;
    // Every ad sharing the key is updated, while the row counts once in the summary.
    for (const KeyedItem &item : items)
        pending.ids << item.id;
    defer(std::move(pending));
    return true;
}

// Besides queuing the row, this records which keys and ids it may change. mustFlushBefore()
// decides on these sets alone, so a write that bypasses them could leave later rows with an
// outdated match.
void CsvImportRun::defer(PendingRow row)
{
    if (!row.key.trimmed().isEmpty())
        m_pendingKeys.insert(foldedKey(row.key));
    // What the row writes into the key column may be what a later key names.
    const auto written = row.record.constFind(m_settings.keyColumn);
    if (!m_settings.keyColumn.isEmpty() && written != row.record.constEnd())
        m_pendingKeys.insert(foldedKey(written.value().toString()));
    for (qlonglong id : row.ids)
        m_pendingIds.insert(id);
    m_pending << std::move(row);
}

// If a queued row inserts "A1" and the next one names "a1", both fold alike and the queue is
// written first, so the second row can find the new ad. A key that is not looked up also needs the
// flush, since keyMatches() will ask the database for it.
bool CsvImportRun::mustFlushBefore(const QString &key) const
{
    if (m_pending.isEmpty())
        return false;
    if (m_pendingKeys.contains(foldedKey(key)) || !m_lookedUp.contains(key))
        return true;
    // Different keys may still have found the same ad; its earlier update has to be finished
    // before the next one is compared with it.
    for (const KeyedItem &item : m_keyed.value(key)) {
        if (m_pendingIds.contains(item.id))
            return true;
    }
    return false;
}

// A failure to set the savepoint is no error for the import: flush() then writes the rows one at a
// time.
bool CsvImportRun::savepoint(const char *command)
{
    QSqlQuery query(m_db->database);
    if (query.exec(QLatin1String(command)))
        return true;
    m_db->lastError = query.lastError().text();
    qWarning() << "SQL Error: " << m_db->lastError << " from query: " << command;
    return false;
}

// Asked once per run: -1 means not asked yet, and 0 means ids cannot be calculated, which makes
// insertMany() insert row by row. An empty answer also leaves 0.
int CsvImportRun::insertedIdStep()
{
    if (m_idStep < 0) {
        // MySQL gives a multi-row insert consecutive ids (the first one as
        // the insert id, each next one the increment further) while its
        // auto-increment lock mode is "traditional" or "consecutive" (0, 1);
        // "interleaved" (2) may mix them with other inserts. SQLite is
        // written row by row: in this process that costs little.
        m_idStep = 0;
        if (m_db->isMySql) {
            const QList<QVariantMap> rows = selectBound(
                QStringLiteral("SELECT @@innodb_autoinc_lock_mode AS kv_mode, @@auto_increment_increment AS kv_step"), {});
            if (!rows.isEmpty()) {
                bool modeRead = false;
                const int mode = rows.first().value(QStringLiteral("kv_mode")).toInt(&modeRead);
                const int step = rows.first().value(QStringLiteral("kv_step")).toInt();
                // toInt() gives 0 for an unreadable value, which would pass as mode 0, so the
                // conversion flag is tested as well.
                if (modeRead && (mode == 0 || mode == 1) && step >= 1)
                    m_idStep = step;
            }
        }
    }
    return m_idStep;
}

// Writes everything queued and does the follow-up work of each row. Stop means the failure hook
// ended the run; the batch has then been through commit(), so callers return at once. After
// Written the queue is empty, even if single rows were skipped.
CsvImportRun::Flushed CsvImportRun::flush()
{
    if (m_pending.isEmpty())
        return Flushed::Written;
    // The queue and its sets are emptied before anything is written, so no way out of this method
    // leaves a row to be written twice.
    const QList<PendingRow> rows = std::move(m_pending);
    m_pending.clear();
    m_pendingKeys.clear();
    m_pendingIds.clear();

    // The savepoint limits the undo to this queue, and rows flushed earlier in the same
    // transaction stay. A single row gains nothing from grouping, and without a transaction there
    // is nothing to roll back to.
    if (m_transaction && rows.size() > 1 && savepoint("SAVEPOINT kv_rows")) {
        // Indexed like rows; entries of updates stay 0.
        QVector<qlonglong> newIds(rows.size(), 0);
        QSet<qlonglong> held;
        if (writeTogether(rows, &newIds, &held)) {
            // Released before the follow-up work, because stopAfter() may commit the transaction
            // in there.
            savepoint("RELEASE SAVEPOINT kv_rows");
            for (int i = 0; i < rows.size(); ++i) {
                const PendingRow &row = rows.at(i);
                if (row.insert) {
                    finishInsert(row, newIds.at(i));
                } else if (!finishUpdate(row, held)) {
                    if (stopAfter(row.rowCounter, m_db->lastError))
                        return Flushed::Stop;
                    ++m_skipped;
                    begin();
                }
            }
            return Flushed::Written;
        }
        // One statement failed: none of them stays, each row goes alone.
        savepoint("ROLLBACK TO SAVEPOINT kv_rows");
    }
    // Ids and held marks from the failed attempt are not used here. If the second of three rows is
    // at fault, the first and third are written and only the second is skipped.
    for (const PendingRow &row : rows) {
        bool ok = false;
        if (row.insert) {
            qlonglong id = 0;
            ok = insertNow(row, &id);
            if (ok)
                finishInsert(row, id);
        } else {
            QSet<qlonglong> held;
            ok = updateNow(row, &held) && finishUpdate(row, held);
        }
        // stopAfter() has committed the rows that went well, so the remaining ones need a new
        // transaction.
        if (!ok) {
            if (stopAfter(row.rowCounter, m_db->lastError))
                return Flushed::Stop;
            ++m_skipped;
            begin();
        }
    }
    return Flushed::Written;
}

// On false some statements may already have run, so the caller must roll back. Inserts go before
// updates whatever their order in the file; mustFlushBefore() has kept rows with overlapping keys
// or ads out of the same queue.
bool CsvImportRun::writeTogether(const QList<PendingRow> &rows, QVector<qlonglong> *newIds, QSet<qlonglong> *held)
{
    // Inserts: runs of rows with the same columns, in the order of the file.
    QList<int> run;
    QStringList shape;
    const auto insertRun = [&]() {
        if (run.isEmpty())
            return true;
        const bool ok = insertMany(rows, run, newIds);
        run.clear();
        return ok;
    };
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).insert)
            continue;
        const QStringList columns = rows.at(i).record.keys();
        // A change of columns closes the run: shapes A, A, B, A give three inserts with 2, 1 and 1
        // rows. Rows are not regrouped, so new ads get their ids in file order.
        if (!run.isEmpty() && columns != shape && !insertRun())
            return false;
        shape = columns;
        run << i;
    }
    // The last run has no following row to close it.
    if (!insertRun())
        return false;

    // Updates: one write through the door per set of columns.
    QMap<QStringList, QList<int>> byShape;
    for (int i = 0; i < rows.size(); ++i) {
        // An update with no columns left has nothing to write, but finishUpdate() still handles it
        // and counts the row.
        if (!rows.at(i).insert && !rows.at(i).record.isEmpty())
            byShape[rows.at(i).record.keys()] << i;
    }
    AdWrites door(m_db);
    for (auto it = byShape.constBegin(); it != byShape.constEnd(); ++it) {
        QList<qlonglong> ids;
        QList<QVariantList> values;
        for (int i : it.value()) {
            QVariantList rowValues;
            for (const QString &column : it.key())
                rowValues << boundText(rows.at(i).record.value(column));
            // writeEach() gets ids and values in pairs: a row matching ads 7 and 9 adds both ids,
            // each with the same values.
            for (qlonglong id : rows.at(i).ids) {
                ids << id;
                values << rowValues;
            }
        }
        const AdWriteResult result = door.writeEach(AdWrites::Gate::Queue, ids, it.key(), values);
        ++m_rowWrites;
        if (!result.ok())
            return false;
        // Held ads are no failure of the write; they are handed back so that finishUpdate() can
        // leave them out.
        for (qlonglong id : result.held)
            held->insert(id);
    }
    return true;
}

// All rows in which must have the columns of the first one. The new ids are put at each row's own
// index in newIds.
bool CsvImportRun::insertMany(const QList<PendingRow> &rows, const QList<int> &which, QVector<qlonglong> *newIds)
{
    const QStringList columns = rows.at(which.first()).record.keys();
    const int step = insertedIdStep();
    // When ids cannot be calculated, each row gets its own statement, and the first failure makes
    // the caller undo them all.
    if (step <= 0 || columns.isEmpty()) {
        for (int i : which) {
            if (!insertNow(rows.at(i), &(*newIds)[i]))
                return false;
        }
        return true;
    }
    QStringList quoted;
    QStringList marks;
    for (const QString &name : columns) {
        quoted << quotedColumn(name);
        marks << QStringLiteral("?");
    }
    const QString tuple = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Every row binds one value per column, so a limit of 999 values with 12 columns would allow
    // 83 rows. The lower bound of 1 keeps the loop moving even when the columns exceed the limit.
    const int perStatement = qBound(1, AdWrites::boundPerStatement(m_db->isMySql) / int(columns.size()), kBatchRows);
    for (int from = 0; from < which.size(); from += perStatement) {
        const QList<int> part = which.mid(from, perStatement);
        QStringList tuples;
        QVariantList bound;
        for (int i : part) {
            tuples << tuple;
            for (const QString &name : columns)
                bound << boundText(rows.at(i).record.value(name));
        }
        // Not kept prepared: the number of rows differs from batch to batch.
        QSqlQuery query(m_db->database);
        ++m_rowWrites;
        if (!FolderSql::execBound(m_db, query,
                                  QStringLiteral("INSERT INTO items (") + quoted.join(QStringLiteral(", "))
                                      + QStringLiteral(") VALUES ") + tuples.join(QStringLiteral(", ")),
                                  bound))
            return false;
        const qlonglong first = query.lastInsertId().toLongLong();
        // The ids below are calculated from the first one and the row count; if either is off,
        // they could point at other ads, so the statement counts as failed.
        if (first <= 0 || query.numRowsAffected() != part.size())
            return false;
        // With a first id of 100 and a step of 2, three rows get 100, 102 and 104.
        for (int n = 0; n < part.size(); ++n)
            (*newIds)[part.at(n)] = first + qlonglong(n) * step;
    }
    return true;
}

bool CsvImportRun::insertNow(const PendingRow &row, qlonglong *id)
{
    const QVariantMap &record = row.record;
    QVariantList bound;
    bound.reserve(record.size());
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        bound << boundText(it.value());
    // The statement is built from the sorted column names, and the values above were collected
    // from the same map, so names and values line up.
    QSqlQuery *query = m_insertStatement.of(record.keys(), [this](const QStringList &names) {
        QStringList columns;
        QStringList marks;
        for (const QString &name : names) {
            columns << quotedColumn(name);
            marks << QStringLiteral("?");
        }
        return prepared(QStringLiteral("INSERT INTO items (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                        + marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
    });
    ++m_rowWrites;
    if (!execPrepared(query, bound))
        return false;
    // If no row was added, the driver may still report the id of an earlier insert, so it is not
    // asked. A row without an id counts as failed, since its pictures and later matches depend on
    // it.
    const QVariant newId = query->numRowsAffected() == 0 ? QVariant() : query->lastInsertId();
    query->finish();
    *id = newId.isNull() ? 0 : newId.toLongLong();
    return *id > 0;
}

bool CsvImportRun::updateNow(const PendingRow &row, QSet<qlonglong> *held)
{
    // Nothing to set counts as done, as in writeTogether().
    if (row.record.isEmpty())
        return true;
    QVariantList rowValues;
    for (auto it = row.record.constBegin(); it != row.record.constEnd(); ++it)
        rowValues << boundText(it.value());
    QList<QVariantList> values;
    for (int i = 0; i < row.ids.size(); ++i)
        values << rowValues;
    ++m_rowWrites;
    const AdWriteResult result = AdWrites(m_db).writeEach(AdWrites::Gate::Queue, row.ids, row.record.keys(), values);
    for (qlonglong id : result.held)
        held->insert(id);
    return result.ok();
}

// Runs only after the row is in the table. It just notes the results in m_batch, so a failed
// commit drops them along with the row.
void CsvImportRun::finishInsert(const PendingRow &row, qlonglong id)
{
    const QVariantMap &record = row.record;
    if (namesPictures(record))
        m_batch.pictures << qMakePair(int(id), record);
    if (record.value(QStringLiteral("planning")).toString().isEmpty())
        ++m_batch.imported;
    else
        ++m_batch.planned;
    const QString &key = row.key;
    if (!key.trimmed().isEmpty()) {
        // Another spelling of what the new ad holds in the key column may
        // name it (a case-insensitive engine): those keys are read again.
        const QString written = record.value(m_settings.keyColumn).toString();
        readAgain(written);
        // Only when the stored text is exactly the key can the cache answer for it without another
        // read. The remembered row then holds just the imported columns.
        if (written == key) {
            // A later row of this batch may name the new ad.
            KeyedItem item;
            item.id = int(id);
            item.row = record;
            item.row.insert(QStringLiteral("id"), int(id));
            m_keyed[key] << item;
            markLookedUp(key);
        }
    }
}

// Brings the cache in line with the written row and decides which ads go to the outbox. False
// means that a move to the outbox failed, which the caller handles like a failed row.
bool CsvImportRun::finishUpdate(const PendingRow &row, const QSet<qlonglong> &held)
{
    const QString &key = row.key;
    const QVariantMap &record = row.record;
    QList<KeyedItem> &items = m_keyed[key];
    if (!record.isEmpty()) {
        // Ads held for the publishing worker kept every column; they stay
        // held for the rest of the file, whatever the worker does meanwhile.
        for (qlonglong id : row.ids) {
            if (held.contains(id))
                m_heldIds.insert(int(id));
        }
        // Afterwards items holds just the ads that were really changed; a row whose ads were all
        // held is not counted as updated.
        dropHeld(key, items);
        if (items.isEmpty())
            return true;
        // A second mapping of the key column may write another key: the
        // items now answer to that one, so both are read again.
        const auto written = record.constFind(m_settings.keyColumn);
        if (written != record.constEnd() && written.value().toString() != key) {
            readAgain(key);
            readAgain(written.value().toString());
        }
    }
    ++m_batch.updated;
    const QString command = record.value(QStringLiteral("canextend")).toString();
    const bool isCommand = command == QLatin1String("10") || command == QLatin1String("11") || command == QLatin1String("55");
    // Only columns of the outbox rule decide whether the item is read back.
    bool touchesRule = false;
    // These are the columns outboxCandidate() tests, so the two lists have to be changed together.
    for (const char *column : { "folder", "itemid", "state", "ebay_active" })
        touchesRule = touchesRule || record.contains(QLatin1String(column));
    for (KeyedItem &item : items) {
        const int id = item.id;
        if (namesPictures(record))
            m_batch.pictures << qMakePair(id, record);
        if (isCommand)
            m_batch.commands << QString::number(id);
        // A copy, because the cached row is overwritten below and the old texts are needed for the
        // comparison.
        const QVariantMap was = item.row;
        // An ad that was no candidate and whose rule columns are untouched cannot have become one.
        // The new values go straight into the cached row, which saves a read for each such ad.
        if (!touchesRule && !outboxCandidate(was)) {
            for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
                if (item.row.contains(it.key()))
                    item.row.insert(it.key(), it.value());
            }
            continue;
        }
        const QList<QVariantMap> after = selectBound(QStringLiteral("SELECT * FROM items WHERE id = ?"), { id });
        if (after.isEmpty())
            continue;
        const QVariantMap &now = after.first();
        // Only the columns already in the cached row are refreshed, now with what the database
        // holds and not the text from the file.
        for (auto it = item.row.begin(); it != item.row.end(); ++it)
            it.value() = now.value(it.key());
        bool changed = false;
        // A change of other columns alone does not send an ad to the outbox; the texts are
        // compared, so writing the same title again changes nothing.
        for (const char *column : { "title", "desc", "price" }) {
            if (now.value(QLatin1String(column)).toString() != was.value(QLatin1String(column)).toString())
                changed = true;
        }
        if (!changed || !outboxCandidate(now))
            continue;
        if (isCommand)
            m_batch.deferred << id;   // after the command, see deferredOutbox()
        else if (!moveToOutbox(now, m_batch))
            return false;
        else
            item.row.insert(QStringLiteral("folder"), -2);
    }
    return true;
}

// All four conditions must hold: folder -9 or -7, an item id, an active or paused state and
// ebay_active of 1. Values are compared as text because a cached row may come from the database or
// from the CSV file.
bool CsvImportRun::outboxCandidate(const QVariantMap &row) const
{
    const QString folder = row.value(QStringLiteral("folder")).toString();
    const QString state = row.value(QStringLiteral("state")).toString();
    return (folder == QLatin1String("-9") || folder == QLatin1String("-7"))
        && !row.value(QStringLiteral("itemid")).toString().isEmpty()
        && (state.contains(QLatin1String("ACTIVE")) || state.contains(QLatin1String("PAUSED")))
        && row.value(QStringLiteral("ebay_active")).toString() == QLatin1String("1");
}

// Puts the ad into the queue and notes the folder changes in the batch it is given, so the caller
// decides when they are reported. True also covers an ad that was held and did not move.
bool CsvImportRun::moveToOutbox(const QVariantMap &row, Batch &batch)
{
    const int folder = row.value(QStringLiteral("folder")).toInt();
    const int id = row.value(QStringLiteral("id")).toInt();
    const AdWriteResult moved = AdWrites(m_db).queue(AdSelection::one(id), { { QStringLiteral("pcname"), m_db->workstationName() },
                                                                             { QStringLiteral("folderold"), folder },
                                                                             { QStringLiteral("do_update_ebay"), 1 } });
    if (!moved.ok())
        return false;
    if (moved.changed.isEmpty()) {
        m_heldIds.insert(id);   // held meanwhile: stays where it is
        return true;
    }
    // An ad in folder -9 with folderactive 4 lowers the count of folder 4; with folderactive 0, or
    // from folder -7, the count of its own folder drops. Folder -2 gains one in each case.
    const int active = row.value(QStringLiteral("folderactive")).toInt();
    batch.folderMoves << qMakePair(-2, 1);
    batch.folderMoves << qMakePair((active != 0 && folder == -9) ? active : folder, -1);
    return true;
}

// Handles a single ad apart from a batch: it reads the row afresh and uses a Batch of its own, so
// m_batch stays untouched and the counts are reported at once. False covers an ad that is gone,
// one that does not qualify and a failed move.
bool CsvImportRun::moveToOutboxIfOnline(int id)
{
    const QList<QVariantMap> rows = selectBound(QStringLiteral("SELECT * FROM items WHERE id = ?"), { id });
    if (rows.isEmpty() || !outboxCandidate(rows.first()))
        return false;
    Batch batch;
    if (!moveToOutbox(rows.first(), batch))
        return false;
    if (m_hooks.folderCount) {
        for (const auto &move : batch.folderMoves)
            m_hooks.folderCount(move.first, move.second);
    }
    return true;
}
