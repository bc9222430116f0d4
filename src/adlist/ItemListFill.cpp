#include "ItemListFill.h"

#include "ItemListReader.h"
#include "db/Dbfunc.h"

#include <QMutexLocker>
#include <QSqlDatabase>

namespace {
// Records handed over at once; the queue lock is taken once per batch.
constexpr int kHandOver = 100;
} // namespace

ItemListFill::ItemListFill(const ItemListQuery &query)
{
    m_thread = std::thread([this, query] { read(query); });
}

ItemListFill::~ItemListFill()
{
    m_stop = true;
    waitForReader();
}

void ItemListFill::waitForReader()
{
    if (m_thread.joinable())
        m_thread.join();
}

void ItemListFill::read(const ItemListQuery &query)
{
    QString connection;
    {
        // The per-thread connection to the database the program opened.
        Dbfunc reader(QStringLiteral("itemlistfill"));
        connection = reader.connectionName;
        if (!reader.lastError.isEmpty() || !reader.isOpen()) {
            m_opened = false;
        } else {
            std::unique_ptr<ItemRowFiller::Columns> columns;
            QVector<ItemRowFiller::Record> batch;
            batch.reserve(kHandOver);
            const auto handOver = [&] {
                QMutexLocker lock(&m_mutex);
                m_records += batch;
                batch.clear();
            };
            ItemListReader::run(
                reader, query, [&](const QSqlRecord &record) { columns.reset(new ItemRowFiller::Columns(record)); },
                [&](const QSqlQuery &q) {
                    batch.append(ItemRowFiller::readRecord(q, *columns));
                    if (batch.size() >= kHandOver)
                        handOver();
                },
                &m_stop);
            handOver();
            QMutexLocker lock(&m_mutex);
            m_error = reader.lastError;
        }
    }
    // The name stays in Qt's list after the Dbfunc closed it; each fill
    // runs on a new thread, so it is removed here.
    if (!connection.isEmpty())
        QSqlDatabase::removeDatabase(connection);
    m_ended = true;
}

QVector<ItemRowFiller::Record> ItemListFill::take(int max)
{
    QMutexLocker lock(&m_mutex);
    const int count = qMin(max, m_records.size() - m_taken);
    QVector<ItemRowFiller::Record> out = m_records.mid(m_taken, count);
    m_taken += count;
    if (m_taken > 4096 && m_taken * 2 > m_records.size()) {
        m_records.remove(0, m_taken);
        m_taken = 0;
    }
    return out;
}

bool ItemListFill::done()
{
    if (!m_ended)
        return false;
    QMutexLocker lock(&m_mutex);
    return m_taken >= m_records.size();
}

QString ItemListFill::error()
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}
