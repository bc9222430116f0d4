#include "CsvImportRun.h"

#include "CsvColumns.h"
#include "HtmlCell.h"

#include "common/CsvWriter.h"
#include "common/HttpHelpers.h"
#include "common/PriceHelpers.h"
#include "common/TextBetween.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QDebug>
#include <QTextDocument>

#include <algorithm>

namespace {

int indexOfField(const QStringList &names, const QString &name)
{
    return names.indexOf(name);
}

QString quotedColumn(const QString &column)
{
    return QLatin1Char('`') + column + QLatin1Char('`');
}

// Removes every attribute of the given opening (' style="'), up to 100 kinds.
QString removeAttributes(QString text, const QString &opening)
{
    for (int i = 0; i < 100 && text.contains(opening); ++i) {
        const QString inner = textBetween(text, opening, QStringLiteral("\""));
        const QString whole = opening + inner + QLatin1Char('"');
        if (!text.contains(whole))
            break;
        text.remove(whole);
    }
    return text;
}

// Picture slots worth a look after the commit.
bool namesPictures(const QVariantMap &record)
{
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        if (it.key().startsWith(QLatin1String("image")) && it.key() != QLatin1String("image_thumb")
            && !it.value().toString().isEmpty())
            return true;
    }
    return false;
}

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

// All keys of a batch in one read.
constexpr int kKeysPerRead = CsvImportRun::kBatchRows;
static_assert(kKeysPerRead <= 500, "SQLite takes at most 500 selects in one compound statement");

} // namespace

CsvImportRun::CsvImportRun(Dbfunc *db, CsvImportSettings settings, Hooks hooks)
    : m_db(db)
    , m_settings(std::move(settings))
    , m_hooks(std::move(hooks))
{
}

CsvImportRun::~CsvImportRun() = default;

QStringList CsvImportRun::itemColumns(Dbfunc *db)
{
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

QString CsvImportRun::cleanDescription(QString text, bool stripAttributes, bool removeHtml)
{
    QTextDocument document;
    return cleanDescription(std::move(text), stripAttributes, removeHtml, document);
}

QString CsvImportRun::cleanDescription(QString text, bool stripAttributes, bool removeHtml, QTextDocument &document)
{
    text.remove(QStringLiteral("%0d%0a"));
    if (stripAttributes) {
        text = removeAttributes(text, QStringLiteral(" style=\""));
        text = removeAttributes(text, QStringLiteral(" class=\""));
    }
    if (removeHtml && HtmlCell::holdsMarkup(text))
        text = HtmlCell::toPlainText(text, document);
    return text;
}

QString CsvImportRun::cleanRowDescription(const QString &text, bool stripAttributes)
{
    if (!m_document) {
        // One document for every row: building one costs as much as the
        // conversion of a short text.
        m_document = std::make_unique<QTextDocument>();
        m_document->setUndoRedoEnabled(false);
    }
    return cleanDescription(text, stripAttributes, m_settings.removeHtml, *m_document);
}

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

bool CsvImportRun::begin()
{
    m_rowsInBatch = 0;
    m_transaction = std::make_unique<FolderTransaction>(m_db, FolderTransaction::Lock::Immediate);
    if (!m_transaction->isOpen())
        m_transaction.reset();   // rows then go in one by one
    return true;
}

// Makes the batch final: only committed rows count, get their pictures and
// move folder counts. No transaction is open afterwards.
bool CsvImportRun::commit()
{
    bool ok = true;
    if (m_transaction) {
        ok = m_transaction->commit();
        m_transaction.reset();
    }
    Batch batch = std::move(m_batch);
    m_batch = Batch();
    m_rowsInBatch = 0;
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

bool CsvImportRun::stopAfter(int rowCounter, const QString &rowError)
{
    if (!commit())
        return m_hooks.stopAfterFailure && m_hooks.stopAfterFailure(rowCounter, m_db->lastError);
    return m_hooks.stopAfterFailure && m_hooks.stopAfterFailure(rowCounter, rowError);
}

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

QString CsvImportRun::keyColumnSql() const
{
    return quotedColumn(m_settings.keyColumn);
}

namespace {
const char *const kOutboxColumns[] = { "title", "desc", "price", "folder", "folderactive", "itemid", "state", "ebay_active" };
constexpr int kOutboxColumnCount = int(sizeof kOutboxColumns / sizeof *kOutboxColumns);
}

QString CsvImportRun::keySelect(const QString &lead) const
{
    QStringList columns;
    for (const char *column : kOutboxColumns)
        columns << quotedColumn(QLatin1String(column));
    return QStringLiteral("SELECT ") + lead + QStringLiteral("id, ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(" FROM items WHERE ") + keyColumnSql() + QStringLiteral(" = ?");
}

CsvImportRun::KeyedItem CsvImportRun::keyedItem(const QSqlQuery &query, int first)
{
    KeyedItem item;
    item.id = query.value(first).toInt();
    for (int c = 0; c < kOutboxColumnCount; ++c)
        item.row.insert(QLatin1String(kOutboxColumns[c]), query.value(first + 1 + c));
    item.row.insert(QStringLiteral("id"), item.id);
    return item;
}

bool CsvImportRun::lookUpKeys(const QStringList &keys)
{
    for (int from = 0; from < keys.size(); from += kKeysPerRead) {
        const QStringList part = keys.mid(from, kKeysPerRead);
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
        QVariantList values;
        values.reserve(part.size());
        for (const QString &key : part)
            values << key;
        if (!execPrepared(query, values))
            return false;
        QHash<QString, QList<KeyedItem>> found;
        while (query->next()) {
            const int n = query->value(0).toInt();
            if (n >= 0 && n < part.size())
                found[part.at(n)] << keyedItem(*query, 1);
        }
        const bool read = !query->lastError().isValid();
        if (!read)
            m_db->lastError = query->lastError().text();
        query->finish();
        if (!read)
            return false;   // a failed fetch is no "not found"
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

void CsvImportRun::readAgain(const QString &value)
{
    for (const QString &key : m_foldIndex.value(foldedKey(value)))
        m_lookedUp.remove(key);
}

void CsvImportRun::forgetKeys()
{
    m_keyed.clear();
    m_lookedUp.clear();
    m_foldIndex.clear();
}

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

void CsvImportRun::markLookedUp(const QString &key)
{
    if (m_lookedUp.contains(key))
        return;
    m_lookedUp.insert(key);
    m_foldIndex[foldedKey(key)] << key;
}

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
    dropHeld(key, items);
    m_keyed.insert(key, items);
    markLookedUp(key);
    *matches = !items.isEmpty();
    return true;
}

CsvImportRun::Outcome CsvImportRun::run(const QList<QStringList> &rows)
{
    const QSet<QString> known(m_settings.itemColumns.cbegin(), m_settings.itemColumns.cend());
    QList<QPair<int, QString>> assignments;
    for (const auto &assignment : m_settings.assignments) {
        if (known.contains(assignment.second))
            assignments << assignment;   // only columns the table has
    }
    const bool byKey = m_settings.mode == 1 || m_settings.mode == 2;
    int keyCell = -1;
    for (const auto &assignment : assignments) {
        if (assignment.second == m_settings.keyColumn) {
            keyCell = assignment.first;
            break;
        }
    }
    const int headerCount = rows.isEmpty() ? 0 : rows.first().size();
    int rowCounter = 0;
    int at = 0;
    if (m_settings.firstHeaders && !rows.isEmpty()) {
        if (m_hooks.rowStarted)
            m_hooks.rowStarted();
        at = 1;
    }
    if (byKey && at < rows.size() && (keyCell < 0 || !known.contains(m_settings.keyColumn))) {
        if (m_hooks.fatal)
            m_hooks.fatal(tr("Das zu aktualisierende Feld wurde nicht gefunden"));
        return Outcome::Stopped;
    }

    while (at < rows.size()) {
        if (m_hooks.cancelRequested && m_hooks.cancelRequested())
            return Outcome::Cancelled;
        const int batchEnd = qMin(rows.size(), at + kBatchRows);
        begin();
        forgetKeys();
        if (byKey) {
            QStringList keys;
            QSet<QString> seen;
            for (int r = at; r < batchEnd; ++r) {
                const QStringList &row = rows.at(r);
                if (keyCell >= row.size())
                    continue;
                const QString key = CsvWriter::unguardFormula(row.at(keyCell));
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
            QStringList names;
            QStringList values;
            for (const auto &assignment : assignments) {
                if (assignment.first > row.size() - 1) {
                    commit();
                    if (m_hooks.fatal) {
                        m_hooks.fatal(tr("Schwerer Fehler! Die Spaltenanzahl der Zeile %1 stimmen nicht mit der Kopfzeile überein.")
                                          .arg(rowCounter)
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
                key = values.at(names.indexOf(m_settings.keyColumn));
                if (!key.trimmed().isEmpty())
                    keyRead = keyMatches(key, &matches);
            }
            const int itemIdField = indexOfField(names, QStringLiteral("itemid"));
            if (itemIdField >= 0) {
                names.removeAt(itemIdField);
                values.removeAt(itemIdField);
            }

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
                const QString error = m_db->lastError;
                if (stopAfter(rowCounter, error))
                    return Outcome::Finished;
                ++m_skipped;
                begin();
            } else if (!wrote) {
                ++m_skipped;
            }
            ++rowCounter;
            ++m_rowsInBatch;
        }
        if (!commit() && m_hooks.stopAfterFailure && m_hooks.stopAfterFailure(rowCounter, m_db->lastError))
            return Outcome::Finished;
        // Between batches, with no transaction open.
        if (at < rows.size() && m_hooks.processEvents)
            m_hooks.processEvents();
    }
    return Outcome::Finished;
}

bool CsvImportRun::insertRow(QStringList names, QStringList values, const QString &key)
{
    const bool chosenAccount = m_settings.accountId != QLatin1String("0") && !m_settings.accountId.isEmpty();
    names << QStringLiteral("folder");
    values << QString::number(m_settings.targetFolder);
    for (int i = 0; i < names.size(); ++i) {
        if (chosenAccount && names.at(i) == QLatin1String("account"))
            values[i] = m_settings.accountId;
        if (names.at(i) == QLatin1String("categoryid"))
            values[i].remove(QStringLiteral("categoryId="), Qt::CaseInsensitive);
    }
    if (chosenAccount && !names.contains(QStringLiteral("account"))) {
        names << QStringLiteral("account");
        values << m_settings.accountId;
    }
    const int idField = names.indexOf(QStringLiteral("id"));
    if (idField >= 0) {
        names.removeAt(idField);
        values.removeAt(idField);
    }
    const int priceField = names.indexOf(QStringLiteral("price"));
    if (priceField >= 0)
        values[priceField] = parsePriceText(values.at(priceField), true, false);

    QVariantMap record;
    for (int i = 0; i < names.size(); ++i)
        record.insert(names.at(i), values.at(i));
    if (record.contains(QStringLiteral("desc"))) {
        record.insert(QStringLiteral("desc"), cleanRowDescription(record.value(QStringLiteral("desc")).toString(), true));
    }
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

    QVariantList bound;
    bound.reserve(record.size());
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        bound << boundText(it.value());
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
    if (!execPrepared(query, bound))
        return false;
    const QVariant newId = query->numRowsAffected() == 0 ? QVariant() : query->lastInsertId();
    query->finish();
    const int id = newId.isNull() ? 0 : newId.toInt();
    if (id <= 0)
        return false;
    if (namesPictures(record))
        m_batch.pictures << qMakePair(id, record);
    if (record.value(QStringLiteral("planning")).toString().isEmpty())
        ++m_batch.imported;
    else
        ++m_batch.planned;
    if (!key.trimmed().isEmpty()) {
        // Another spelling of what the new ad holds in the key column may
        // name it (a case-insensitive engine): those keys are read again.
        const QString written = record.value(m_settings.keyColumn).toString();
        readAgain(written);
        if (written == key) {
            // A later row of this batch may name the new ad.
            KeyedItem item;
            item.id = id;
            item.row = record;
            item.row.insert(QStringLiteral("id"), id);
            m_keyed[key] << item;
            markLookedUp(key);
        }
    }
    return true;
}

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
    if (!record.isEmpty()) {
        // The items the key's read found, by their ids: in this transaction
        // the ones "key = ?" finds, at a third of its time on MySQL.
        QVariantList bound;
        bound.reserve(record.size() + items.size());
        for (auto it = record.constBegin(); it != record.constEnd(); ++it)
            bound << boundText(it.value());
        for (const KeyedItem &item : items)
            bound << item.id;
        QStringList shape = record.keys();
        shape << QString::number(items.size());
        QSqlQuery *query = m_updateStatement.of(shape, [this](QStringList names) {
            const int ids = names.takeLast().toInt();
            QStringList assignments;
            for (const QString &name : names)
                assignments << quotedColumn(name) + QStringLiteral(" = ?");
            QStringList marks;
            for (int i = 0; i < ids; ++i)
                marks << QStringLiteral("?");
            return prepared(QStringLiteral("UPDATE items SET ") + assignments.join(QStringLiteral(", "))
                            + QStringLiteral(" WHERE id IN (") + marks.join(QStringLiteral(", ")) + QStringLiteral(") AND ")
                            + AdHold::freeCondition());
        });
        if (!execPrepared(query, bound))
            return false;
        const int updatedRows = query->numRowsAffected();
        query->finish();
        // Ads held for the publishing worker keep every column (fewer rows
        // written; MySQL also counts rows whose values stayed as none).
        if (updatedRows < items.size()) {
            QVariantList ids;
            for (const KeyedItem &item : items)
                ids << item.id;
            QStringList marks;
            for (int i = 0; i < ids.size(); ++i)
                marks << QStringLiteral("?");
            QSet<int> held;
            QSqlQuery check(m_db->database);
            if (!FolderSql::execBound(m_db, check,
                                      QStringLiteral("SELECT id FROM items WHERE id IN (") + marks.join(QStringLiteral(", "))
                                          + QStringLiteral(") AND ") + AdHold::heldCondition(),
                                      ids))
                return false;
            while (check.next())
                held << check.value(0).toInt();
            check.finish();
            // Held for the rest of the file, whatever the worker does meanwhile.
            m_heldIds.unite(held);
            dropHeld(key, items);
            if (items.isEmpty())
                return true;
        }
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
    for (const char *column : { "folder", "itemid", "state", "ebay_active" })
        touchesRule = touchesRule || record.contains(QLatin1String(column));
    for (KeyedItem &item : items) {
        const int id = item.id;
        if (namesPictures(record))
            m_batch.pictures << qMakePair(id, record);
        if (isCommand)
            m_batch.commands << QString::number(id);
        const QVariantMap was = item.row;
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
        for (auto it = item.row.begin(); it != item.row.end(); ++it)
            it.value() = now.value(it.key());
        bool changed = false;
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

bool CsvImportRun::outboxCandidate(const QVariantMap &row) const
{
    const QString folder = row.value(QStringLiteral("folder")).toString();
    const QString state = row.value(QStringLiteral("state")).toString();
    return (folder == QLatin1String("-9") || folder == QLatin1String("-7"))
        && !row.value(QStringLiteral("itemid")).toString().isEmpty()
        && (state.contains(QLatin1String("ACTIVE")) || state.contains(QLatin1String("PAUSED")))
        && row.value(QStringLiteral("ebay_active")).toString() == QLatin1String("1");
}

bool CsvImportRun::moveToOutbox(const QVariantMap &row, Batch &batch)
{
    const int folder = row.value(QStringLiteral("folder")).toInt();
    const int id = row.value(QStringLiteral("id")).toInt();
    const int moved = FolderSql::execCounted(m_db,
                                             QStringLiteral("UPDATE items SET folder = -2, pcname = ?, folderold = ?, "
                                                            "do_update_ebay = 1, is_edit = 0 WHERE id = ? AND ")
                                                 + AdHold::freeCondition(),
                                             { m_db->workstationName(), folder, id });
    if (moved < 0)
        return false;
    if (moved == 0) {
        m_heldIds.insert(id);   // held meanwhile: stays where it is
        return true;
    }
    const int active = row.value(QStringLiteral("folderactive")).toInt();
    batch.folderMoves << qMakePair(-2, 1);
    batch.folderMoves << qMakePair((active != 0 && folder == -9) ? active : folder, -1);
    return true;
}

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
