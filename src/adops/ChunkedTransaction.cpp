#include "ChunkedTransaction.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// A writer waiting for the SQLite file polls it about every 100 ms at last:
// a break a little longer than that reaches it. A chunk ends after its ads
// or after kChunkMs, and at most kHoldMs pass between two breaks, so a
// waiting writer is let in well within its second.
constexpr int kChunkMs = 150;
constexpr int kHoldMs = 300;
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
    if (!m_sinceBreak.isValid())
        m_sinceBreak.start();
    if (m_transaction->isOpen())
        return true;
    m_error = m_transaction->error();
    delete m_transaction;
    m_transaction = nullptr;
    return false;
}

int ChunkedTransaction::slice() const
{
    const int left = qMax(1, m_size - m_inChunk);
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
    if (++m_inChunk < m_size && m_chunkTime.elapsed() < kChunkMs)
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
    if (m_db->isMySql || m_sinceBreak.elapsed() < kHoldMs) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop wait;
    QTimer::singleShot(kBreakMs, &wait, &QEventLoop::quit);
    wait.exec();
    m_sinceBreak.restart();
}
