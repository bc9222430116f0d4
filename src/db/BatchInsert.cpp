#include "BatchInsert.h"

#include <QSqlDriver>
#include <QSqlError>

namespace {

// The rows of a statement are sized by the bytes of their values: enough
// that the round trip per statement stops counting, yet small, as the
// server's time per value grows with the values of a statement (64 KB
// copied about half again as fast as 512 KB); well below the smallest
// max_allowed_packet in use (4 MB).
constexpr qint64 kTargetBytesPerStatement = 64 * 1024;
constexpr qint64 kMaxBytesPerStatement = 512 * 1024;
// The rows that decide the size of the statement.
constexpr int kSampleRows = 32;

// A deadlock (1213) or a lock wait time-out (1205) has rolled back the
// statement or the whole transaction, and a lost connection (2006, 2013)
// took it with it: rows repeated now would run outside the transaction.
bool endsTheTransaction(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("1213") || code == QLatin1String("1205") || code == QLatin1String("2006")
        || code == QLatin1String("2013");
}

} // namespace

qint64 BatchInsert::boundSize(const QVariant &value)
{
    if (value.type() == QVariant::ByteArray)
        return value.toByteArray().size();
    if (value.type() == QVariant::String)
        return value.toString().size() + 4;
    return 8;
}

BatchInsert::BatchInsert(QSqlDatabase connection, const QString &quotedTable, const QStringList &quotedColumns,
                         int maxPlaceholders, RowFailed rowFailed)
    : m_connection(std::move(connection))
    , m_columns(quotedColumns.size())
    , m_rowFailed(std::move(rowFailed))
{
    m_prefix = QLatin1String("INSERT INTO ") + quotedTable + QLatin1String(" (") + quotedColumns.join(QLatin1String(", "))
        + QLatin1String(") VALUES ");
    QStringList marks;
    for (int i = 0; i < m_columns; ++i)
        marks << QStringLiteral("?");
    m_rowPlaceholders = QLatin1Char('(') + marks.join(QLatin1String(", ")) + QLatin1Char(')');
    m_maxRows = qMax(1, maxPlaceholders / qMax(1, m_columns));
}

int BatchInsert::placeholderLimit(const QSqlDatabase &connection)
{
    // SQLite before 3.32 takes 999 values per statement; MySQL 65535.
    return connection.driverName() == QLatin1String("QMYSQL") ? 60000 : 999;
}

QSqlQuery *BatchInsert::statement(int rows)
{
    auto &slot = m_statements[rows];
    if (slot)
        return slot.get();
    QString text = m_prefix;
    text.reserve(m_prefix.size() + rows * (m_rowPlaceholders.size() + 2));
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            text += QLatin1String(", ");
        text += m_rowPlaceholders;
    }
    auto query = std::make_unique<QSqlQuery>(m_connection);
    if (!query->prepare(text)) {
        m_lastError = query->lastError().text();
        return nullptr;
    }
    slot = std::move(query);
    return slot.get();
}

bool BatchInsert::add(const QVector<QVariant> &values)
{
    for (const QVariant &value : values) {
        m_queued << value;
        m_queuedBytes += boundSize(value);
    }
    ++m_queuedRows;
    if (m_rowsPerStatement == 0) {
        // Decided once from the first rows, so that every full statement
        // of this table and column set is the same prepared one.
        if (m_queuedRows < kSampleRows && m_queuedRows < m_maxRows && m_queuedBytes < kTargetBytesPerStatement)
            return true;
        const qint64 perRow = qMax<qint64>(1, m_queuedBytes / m_queuedRows);
        m_rowsPerStatement = int(qBound<qint64>(1, kTargetBytesPerStatement / perRow, m_maxRows));
    }
    if (m_queuedRows < m_rowsPerStatement && m_queuedBytes < kMaxBytesPerStatement)
        return true;
    return runQueued();
}

bool BatchInsert::flush()
{
    return m_queuedRows == 0 || runQueued();
}

bool BatchInsert::runQueued()
{
    const int rows = m_queuedRows;
    QVector<QVariant> values;
    values.swap(m_queued);
    m_queued.reserve(values.size());
    m_queuedRows = 0;
    m_queuedBytes = 0;

    bool transactionGone = false;
    const auto bindAndRun = [this, &transactionGone](QSqlQuery *query, const QVector<QVariant> &all, int from,
                                                     int count) {
        for (int i = 0; i < count; ++i) {
            const QVariant &value = all.at(from + i);
            query->bindValue(i, value.isNull() ? QVariant(QVariant::String) : value);
        }
        if (query->exec())
            return true;
        m_lastError = query->lastError().text();
        transactionGone = endsTheTransaction(query->lastError());
        return false;
    };
    if (rows > 1) {
        QSqlQuery *all = statement(rows);
        if (all && bindAndRun(all, values, 0, values.size())) {
            m_inserted += rows;
            return true;
        }
        if (transactionGone)
            return false;
    }
    // One at a time: which rows does the database refuse?
    QSqlQuery *single = statement(1);
    for (int r = 0; r < rows; ++r) {
        if (single && bindAndRun(single, values, r * m_columns, m_columns)) {
            ++m_inserted;
            continue;
        }
        if (transactionGone || !m_rowFailed || !m_rowFailed(m_lastError))
            return false;
    }
    return true;
}
