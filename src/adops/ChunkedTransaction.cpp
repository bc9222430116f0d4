#include "ChunkedTransaction.h"

#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/SqliteWaiters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

// A chunk ends after its ads or after kChunkMs. Between two chunks a
// writer of the program that waits for the SQLite file (a worker) is let
// in: it polls every few milliseconds, and the next chunk waits for it up
// to kBreakMs.
constexpr int kChunkMs = 150;
constexpr int kBreakMs = 120;

} // namespace

ChunkedTransaction::ChunkedTransaction(Dbfunc *db, std::function<void()> committed, int chunkSize)
    : m_db(db)
    , m_committed(std::move(committed))
    , m_size(qMax(1, chunkSize))
{
}

ChunkedTransaction::~ChunkedTransaction()
{
    delete m_transaction;
}

bool ChunkedTransaction::begin()
{
    delete m_transaction;
    m_transaction = new FolderTransaction(m_db, FolderTransaction::Lock::Immediate);
    m_inChunk = 0;
    m_chunkTime.start();
    if (m_transaction->isOpen())
        return true;
    m_error = m_transaction->error();
    delete m_transaction;
    m_transaction = nullptr;
    return false;
}

int ChunkedTransaction::slice() const
{
    m_sliceLeft = sliceSize();
    return m_sliceLeft;
}

int ChunkedTransaction::sliceSize() const
{
    const int left = qMax(1, m_size - m_inChunk);
    // On MySQL no other writer waits for a file: a slice is a whole batch of
    // the door's, whose statements cost about the same for a few ads as for
    // a full batch (each batch is looked at, written and recounted).
    if (m_db->isMySql)
        return qMin(left, AdWrites::kBatch);
    const qint64 ads = m_timedAds + m_inChunk;
    const qint64 ns = m_timedNs + (m_chunkTime.isValid() ? m_chunkTime.nsecsElapsed() : 0);
    if (ads < kSliceSize || ns <= 0)
        return qMin(left, kSliceSize);
    const qint64 leftNs = qMax<qint64>(0, qint64(kChunkMs) * 1000000 - m_chunkTime.nsecsElapsed());
    return int(qBound<qint64>(1, leftNs * ads / ns, left));
}

bool ChunkedTransaction::next()
{
    if (!m_transaction)
        return false;
    // A slice was written whole in this chunk: the chunk ends with it, so
    // that the next slice starts a chunk and the slices stay whole batches.
    if (m_sliceLeft > 0)
        --m_sliceLeft;
    if (++m_inChunk < m_size && (m_sliceLeft > 0 || m_chunkTime.elapsed() < kChunkMs))
        return true;
    m_timedAds += m_inChunk;
    m_timedNs += m_chunkTime.nsecsElapsed();
    if (!commitChunk())
        return false;
    letOthersIn();
    return begin();
}

bool ChunkedTransaction::finish()
{
    return m_transaction && commitChunk();
}

bool ChunkedTransaction::commitChunk()
{
    const bool ok = m_transaction->commit();
    if (!ok)
        m_error = m_transaction->error();
    delete m_transaction;
    m_transaction = nullptr;
    if (ok && m_committed)
        m_committed();
    return ok;
}

void ChunkedTransaction::letOthersIn()
{
    QCoreApplication::processEvents();
    if (m_db->isMySql)
        return;
    QElapsedTimer waited;
    waited.start();
    // No transaction is open here: the waiting writer takes the file within
    // its next step, and the window is served meanwhile.
    while (SqliteWaiters::waiting() > 0 && waited.elapsed() < kBreakMs) {
        QThread::msleep(2);
        QCoreApplication::processEvents();
    }
}
