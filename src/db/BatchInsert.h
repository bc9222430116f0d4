#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <map>
#include <memory>

// Inserts rows of one column set into one table with many rows per
// statement, its values bound. The rows per statement follow from the bytes
// of the first rows (about 64 KB a statement, within the engine's bound of
// values), so the statement is prepared once; a run of unusually large rows
// is sent earlier, at most about 512 KB. A statement that fails is
// repeated row by row, so the caller hears of each row that the database
// refused and decides whether to go on; not after a deadlock, a lock wait
// time-out or a lost connection, which leave no transaction to repeat the
// rows in: the batch fails at once.
class BatchInsert
{
public:
    // A row was refused with the driver's text: true goes on with the next.
    using RowFailed = std::function<bool(const QString &error)>;

    // quotedTable and columns as they go into the statement (quoted);
    // maxPlaceholders is the engine's bound of values per statement.
    BatchInsert(QSqlDatabase connection, const QString &quotedTable, const QStringList &quotedColumns,
                int maxPlaceholders, RowFailed rowFailed);

    // Queues one row (values in column order; a null value goes in as
    // NULL) and runs the statement once the batch is full. False once a row
    // failed and the caller chose to stop; lastError then holds its text.
    bool add(const QVector<QVariant> &values);
    // Runs what is queued.
    bool flush();

    int inserted() const { return m_inserted; }
    QString lastError() const { return m_lastError; }

    // The bounds of values per statement the two engines take.
    static int placeholderLimit(const QSqlDatabase &connection);
    // About the bytes a value takes in a statement.
    static qint64 boundSize(const QVariant &value);

private:
    QSqlQuery *statement(int rows);
    bool runQueued();

    QSqlDatabase m_connection;
    QString m_prefix;
    QString m_rowPlaceholders;
    int m_columns = 0;
    int m_maxRows = 1;
    int m_rowsPerStatement = 0;   // 0 until the first rows decided it
    RowFailed m_rowFailed;
    QVector<QVariant> m_queued;
    int m_queuedRows = 0;
    qint64 m_queuedBytes = 0;
    int m_inserted = 0;
    QString m_lastError;
    std::map<int, std::unique_ptr<QSqlQuery>> m_statements;
};
