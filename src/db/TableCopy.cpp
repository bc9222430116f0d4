#include "TableCopy.h"

#include "BatchInsert.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace {

// How one column of the source reaches the target.
struct CopiedColumn
{
    int source = 0;        // position in the source's result
    QString quotedName;
    TableCopy::Column target;
};

// One value as the target takes it: a NULL stays NULL where the column
// allows it, else the column's own default applies (false: the value is
// left out) or, without one, an empty text or 0. SQLite keeps an empty text
// in a number column, which a strict server refuses: on upload it takes the
// column's default, else NULL or 0.
bool fitToTarget(const QVariant &value, const TableCopy::Column &column, bool upload, QVariant &out)
{
    const bool emptyNumber = upload && column.numeric && !value.isNull() && value.toString().isEmpty();
    if (!value.isNull() && !emptyNumber) {
        // Whole numbers as they are (both engines write the same digits
        // into a text column); everything else as text, as every other
        // insert binds it.
        const int type = value.userType();
        if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::UInt) {
            out = value;
            return true;
        }
        const QString text = value.toString();
        out = text.isNull() ? QString(QLatin1String("")) : text;
        return true;
    }
    if (column.nullable && !emptyNumber) {
        out = QVariant();
        return true;
    }
    if (column.hasDefault)
        return false;
    if (column.nullable)
        out = QVariant();
    else
        out = column.numeric ? QVariant(QStringLiteral("0")) : QVariant(QStringLiteral(""));
    return true;
}

// Rows as the target takes them, each with the columns it leaves out.
struct RowBlock
{
    QVector<QByteArray> omitted;
    QVector<QVector<QVariant>> values;
    qint64 bytes = 0;
};

// What the reading thread hands to the writing one.
class RowQueue
{
public:
    // The reader waits while this many blocks are not yet written.
    static constexpr int kDepth = 4;

    enum class Opened { Waiting, Yes, No };

    void opened(bool ok, const QString &error, const QVector<CopiedColumn> &columns, int rows)
    {
        std::lock_guard<std::mutex> locked(m_lock);
        m_opened = ok ? Opened::Yes : Opened::No;
        m_error = error;
        m_columns = columns;
        m_rows = rows;
        m_changed.notify_all();
    }
    Opened waitOpened(QString &error, QVector<CopiedColumn> &columns, int &rows)
    {
        std::unique_lock<std::mutex> locked(m_lock);
        m_changed.wait(locked, [this] { return m_opened != Opened::Waiting; });
        error = m_error;
        columns = m_columns;
        rows = m_rows;
        return m_opened;
    }
    // False once the writer gave up.
    bool push(RowBlock block)
    {
        std::unique_lock<std::mutex> locked(m_lock);
        m_changed.wait(locked, [this] { return m_blocks.size() < size_t(kDepth) || m_abandoned; });
        if (m_abandoned)
            return false;
        m_blocks.push_back(std::move(block));
        m_changed.notify_all();
        return true;
    }
    void finish(int rowsRead, const QString &error)
    {
        std::lock_guard<std::mutex> locked(m_lock);
        m_finished = true;
        m_rowsRead = rowsRead;
        m_readError = error;
        m_changed.notify_all();
    }
    // False once every block was taken and the reader finished.
    bool pop(RowBlock &block)
    {
        std::unique_lock<std::mutex> locked(m_lock);
        m_changed.wait(locked, [this] { return !m_blocks.empty() || m_finished; });
        if (m_blocks.empty())
            return false;
        block = std::move(m_blocks.front());
        m_blocks.pop_front();
        m_changed.notify_all();
        return true;
    }
    void abandon()
    {
        std::lock_guard<std::mutex> locked(m_lock);
        m_abandoned = true;
        m_blocks.clear();
        m_changed.notify_all();
    }
    bool abandoned()
    {
        std::lock_guard<std::mutex> locked(m_lock);
        return m_abandoned;
    }
    int rowsRead() const { return m_rowsRead; }
    QString readError() const { return m_readError; }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    Opened m_opened = Opened::Waiting;
    QString m_error;
    QVector<CopiedColumn> m_columns;
    int m_rows = 0;
    std::deque<RowBlock> m_blocks;
    bool m_finished = false;
    bool m_abandoned = false;
    int m_rowsRead = 0;
    QString m_readError;
};

// A block goes to the writer at this many rows or bytes.
constexpr int kBlockRows = 512;
constexpr qint64 kBlockBytes = 256 * 1024;

bool stopped(const TableCopy::Hooks &hooks)
{
    return hooks.stop && hooks.stop->load(std::memory_order_relaxed);
}

// Reads the table from an open source into the queue.
void readTable(QSqlDatabase &source, const QString &quotedTable, const TableCopy::Columns &targetColumns, bool upload,
               const TableCopy::Hooks &hooks, RowQueue &queue)
{
    int rows = 0;
    {
        QSqlQuery counting(source);
        if (counting.exec(QStringLiteral("SELECT COUNT(*) FROM ") + quotedTable) && counting.next())
            rows = counting.value(0).toInt();
    }
    QSqlQuery read(source);
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT * FROM ") + quotedTable)) {
        queue.opened(false, read.lastError().text(), {}, rows);
        queue.finish(0, QString());
        return;
    }
    // The source's columns the target has, by position in the result.
    QVector<CopiedColumn> columns;
    const QSqlRecord fields = read.record();
    for (int f = 0; f < fields.count(); ++f) {
        const auto column = targetColumns.constFind(fields.fieldName(f));
        if (column != targetColumns.constEnd())
            columns.append({ f, QLatin1Char('`') + fields.fieldName(f) + QLatin1Char('`'), *column });
    }
    queue.opened(true, QString(), columns, rows);

    RowBlock block;
    int rowNumber = 0;
    bool going = true;
    while (going && !stopped(hooks) && !queue.abandoned() && read.next()) {
        ++rowNumber;
        if (rowNumber % TableCopy::kRowStep == 0 && hooks.row)
            hooks.row(rowNumber, rows);
        QByteArray omitted(columns.size(), '\0');
        QVector<QVariant> values;
        values.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            QVariant value;
            if (fitToTarget(read.value(columns.at(c).source), columns.at(c).target, upload, value)) {
                block.bytes += BatchInsert::boundSize(value);
                values << value;
            } else {
                omitted[c] = '\1';
            }
        }
        block.omitted << omitted;
        block.values << values;
        if (block.values.size() >= kBlockRows || block.bytes >= kBlockBytes) {
            going = queue.push(std::move(block));
            block = RowBlock();
        }
    }
    if (going && !block.values.isEmpty())
        queue.push(std::move(block));
    const QString error = read.lastError().isValid() ? read.lastError().text() : QString();
    read.finish();
    queue.finish(rowNumber, error);
}

// The reading side, on its own thread and connection.
void readRows(const TableCopy::Opener &openSource, const QString &sourceName, const QString &quotedTable,
              const TableCopy::Columns &targetColumns, bool upload, const TableCopy::Hooks &hooks, RowQueue &queue)
{
    {
        QSqlDatabase source = openSource(sourceName);
        if (source.isOpen()) {
            readTable(source, quotedTable, targetColumns, upload, hooks, queue);
        } else {
            queue.opened(false, source.lastError().text(), {}, 0);
            queue.finish(0, QString());
        }
    }
    QSqlDatabase::removeDatabase(sourceName);
}

} // namespace

TableCopy::Result TableCopy::run(const Opener &openSource, const QString &sourceName, QSqlDatabase &target,
                                 const QString &quotedTable, const Columns &targetColumns, bool upload,
                                 const Hooks &hooks)
{
    Result result;
    const auto log = [&hooks](const QString &entry) {
        if (hooks.log)
            hooks.log(entry);
    };

    RowQueue queue;
    std::unique_ptr<QThread> reader(QThread::create(
        [&] { readRows(openSource, sourceName, quotedTable, targetColumns, upload, hooks, queue); }));
    reader->start();
    const auto endReading = [&] {
        queue.abandon();
        reader->wait();
    };

    // The source is open before the target is touched: a table that cannot
    // be read must not leave an emptied target behind.
    QVector<CopiedColumn> columns;
    // The table stays as it is: the database's text goes to the log.
    const auto skip = [&](const QString &error) {
        endReading();
        result.state = Result::Skipped;
        result.error = error;
        qInfo() << error << "skipping...";
        log(error + QLatin1String("skipping..."));
        return result;
    };
    QString openError;
    if (queue.waitOpened(openError, columns, result.rows) != RowQueue::Opened::Yes)
        return skip(openError);

    // The lane's own connection, whose statements never reconnect: without
    // its transaction the table is left alone (emptied and filled in
    // autocommit, a failure would leave it half copied).
    if (!target.transaction())
        return skip(target.lastError().text());
    const QString remove = QStringLiteral("DELETE FROM ") + quotedTable;
    if (upload)
        log(remove);
    {
        QSqlQuery removing(target);
        if (!removing.exec(remove)) {
            const QString error = removing.lastError().text();
            qWarning() << "SQL Error: " << error << " from query: " << remove;
            target.rollback();
            return skip(error);
        }
    }

    const BatchInsert::RowFailed rowFailed = [&](const QString &error) {
        qInfo() << error;
        if (!error.isEmpty())
            log(error);
        if (error.isEmpty() || error.contains(QLatin1String("Incorrect string"))) {
            ++result.failed;
            return true;
        }
        result.error = error;
        return false;
    };
    const int maxPlaceholders = BatchInsert::placeholderLimit(target);
    // Rows whose values left out the same columns share one statement.
    std::map<QByteArray, std::unique_ptr<BatchInsert>> batches;
    bool aborted = false;
    RowBlock block;
    while (!aborted && !stopped(hooks) && queue.pop(block)) {
        for (int r = 0; r < block.values.size() && !aborted; ++r) {
            const QByteArray &omitted = block.omitted.at(r);
            std::unique_ptr<BatchInsert> &batch = batches[omitted];
            if (!batch) {
                QStringList quoted;
                for (int c = 0; c < columns.size(); ++c) {
                    if (omitted.at(c) == '\0')
                        quoted << columns.at(c).quotedName;
                }
                batch = std::make_unique<BatchInsert>(target, quotedTable, quoted, maxPlaceholders, rowFailed);
            }
            if (!batch->add(block.values.at(r)))
                aborted = true;
        }
    }
    const bool stop = stopped(hooks);
    endReading();
    if (!aborted && !stop && !queue.readError().isEmpty()) {
        aborted = true;
        result.error = queue.readError();
    }
    for (auto it = batches.begin(); !aborted && !stop && it != batches.end(); ++it) {
        if (!it->second->flush())
            aborted = true;
    }
    for (const auto &batch : batches)
        result.copied += batch.second->inserted();
    result.rows = qMax(result.rows, queue.rowsRead());
    if (aborted || stop) {
        result.state = aborted ? Result::Aborted : Result::Stopped;
        target.rollback();
        return result;
    }
    if (!target.commit()) {
        result.state = Result::Aborted;
        result.error = target.lastError().text();
        target.rollback();
    }
    return result;
}
