#include "CsvImportRun.h"

#include "CsvColumns.h"

#include "common/HttpHelpers.h"
#include "common/PriceHelpers.h"
#include "common/TextBetween.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextDocument>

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

QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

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
    text.remove(QStringLiteral("%0d%0a"));
    if (stripAttributes) {
        text = removeAttributes(text, QStringLiteral(" style=\""));
        text = removeAttributes(text, QStringLiteral(" class=\""));
    }
    if (removeHtml)
        text = plainText(text);
    return text;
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
// move folder counts.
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
    if (!ok)
        return false;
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

CsvImportRun::Outcome CsvImportRun::run(const QList<QStringList> &rows)
{
    const QSet<QString> known(m_settings.itemColumns.cbegin(), m_settings.itemColumns.cend());
    const int headerCount = rows.isEmpty() ? 0 : rows.first().size();
    int rowCounter = 0;
    int eventCounter = 0;
    bool first = true;
    Outcome outcome = Outcome::Finished;
    begin();
    for (const QStringList &row : rows) {
        if (m_hooks.cancelRequested && m_hooks.cancelRequested()) {
            outcome = Outcome::Cancelled;
            break;
        }
        if (eventCounter > 2) {
            if (m_transaction && m_rowsInBatch >= kBatchRows) {
                if (!commit() && m_hooks.stopAfterFailure
                    && m_hooks.stopAfterFailure(rowCounter, m_db->lastError)) {
                    outcome = Outcome::Finished;
                    return outcome;
                }
                begin();
            }
            if (m_hooks.processEvents)
                m_hooks.processEvents();
            eventCounter = 0;
        }
        ++eventCounter;
        if (m_hooks.rowStarted)
            m_hooks.rowStarted();
        if (first) {
            first = false;
            if (m_settings.firstHeaders)
                continue;
        }

        QStringList names;
        QStringList values;
        for (const auto &assignment : m_settings.assignments) {
            if (!known.contains(assignment.second))
                continue;   // only columns the table has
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
            values << row.at(assignment.first);
        }

        bool matches = false;
        QString key;
        if (m_settings.mode == 1 || m_settings.mode == 2) {
            const int keyField = indexOfField(names, m_settings.keyColumn);
            if (keyField < 0 || !known.contains(m_settings.keyColumn)) {
                commit();
                if (m_hooks.fatal)
                    m_hooks.fatal(tr("Das zu aktualisierende Feld wurde nicht gefunden"));
                return Outcome::Stopped;
            }
            key = values.at(keyField);
            if (!key.trimmed().isEmpty()) {
                matches = !selectBound(QStringLiteral("SELECT id FROM items WHERE ") + quotedColumn(m_settings.keyColumn)
                                           + QStringLiteral(" = ? LIMIT 1"),
                                       { key })
                               .isEmpty();
            }
        }
        const int itemIdField = indexOfField(names, QStringLiteral("itemid"));
        if (itemIdField >= 0) {
            names.removeAt(itemIdField);
            values.removeAt(itemIdField);
        }

        bool ok = true;
        if (m_settings.mode == 0 || (m_settings.mode == 2 && !matches))
            ok = insertRow(names, values);
        else if (matches)
            ok = updateRows(names, values, key);
        // mode 1 without a match: skipped

        if (!ok) {
            const QString error = m_db->lastError;
            if (!commit() && m_hooks.stopAfterFailure && m_hooks.stopAfterFailure(rowCounter, m_db->lastError))
                return Outcome::Finished;
            if (m_hooks.stopAfterFailure && m_hooks.stopAfterFailure(rowCounter, error))
                return Outcome::Finished;
            begin();
        }
        ++rowCounter;
        ++m_rowsInBatch;
    }
    if (!commit() && m_hooks.stopAfterFailure)
        m_hooks.stopAfterFailure(rowCounter, m_db->lastError);
    return outcome;
}

bool CsvImportRun::insertRow(QStringList names, QStringList values)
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
        record.insert(QStringLiteral("desc"), cleanDescription(record.value(QStringLiteral("desc")).toString(), true,
                                                               m_settings.removeHtml));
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

    const int id = m_db->insertRecord(record, QStringLiteral("items"));
    if (id <= 0)
        return false;
    m_batch.pictures << qMakePair(id, record);
    if (record.value(QStringLiteral("planning")).toString().isEmpty())
        ++m_batch.imported;
    else
        ++m_batch.planned;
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
            value = cleanDescription(value, false, m_settings.removeHtml);
        else if (name.compare(QLatin1String("price"), Qt::CaseInsensitive) == 0)
            value = parsePriceText(value, true, false);
        record.insert(name, value);
    }
    const QString where = QStringLiteral(" WHERE ") + quotedColumn(m_settings.keyColumn) + QStringLiteral(" = ?");
    const QList<QVariantMap> before = selectBound(QStringLiteral("SELECT * FROM items") + where, { key });
    if (before.isEmpty())
        return true;   // gone meanwhile: nothing to change
    if (!record.isEmpty()) {
        QStringList assignments;
        QVariantList bound;
        for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
            assignments << quotedColumn(it.key()) + QStringLiteral(" = ?");
            bound << it.value().toString();
        }
        bound << key;
        QSqlQuery query(m_db->database);
        if (!FolderSql::execBound(m_db, query,
                                  QStringLiteral("UPDATE items SET ") + assignments.join(QStringLiteral(", ")) + where,
                                  bound))
            return false;
    }
    ++m_batch.updated;
    const QString command = record.value(QStringLiteral("canextend")).toString();
    const bool isCommand = command == QLatin1String("10") || command == QLatin1String("11") || command == QLatin1String("55");
    QHash<QString, QVariantMap> old;
    for (const QVariantMap &row : before)
        old.insert(row.value(QStringLiteral("id")).toString(), row);
    QVariantList ids;
    for (const QVariantMap &row : before)
        ids << row.value(QStringLiteral("id"));
    for (const QVariant &idValue : ids) {
        const int id = idValue.toInt();
        m_batch.pictures << qMakePair(id, record);
        if (isCommand)
            m_batch.commands << QString::number(id);
        const QList<QVariantMap> after = selectBound(QStringLiteral("SELECT * FROM items WHERE id = ?"), { id });
        if (after.isEmpty())
            continue;
        const QVariantMap &now = after.first();
        const QVariantMap &was = old.value(idValue.toString());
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
    QSqlQuery query(m_db->database);
    if (!FolderSql::execBound(m_db, query,
                              QStringLiteral("UPDATE items SET folder = -2, pcname = ?, folderold = ?, do_update_ebay = 1, "
                                             "is_edit = 0 WHERE id = ?"),
                              { m_db->workstationName(), folder, id }))
        return false;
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
