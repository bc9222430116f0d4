#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

class Dbfunc;
class FolderTransaction;

// A long run of writes over many ads split into transactions of a fraction
// of a second (and at most kChunkSize ads), so that the workers'
// connections, which wait about a second for the SQLite file, are never
// locked out for long. Each chunk is whole: committed or rolled back
// together. Events are served only between chunks, never inside a write
// transaction; on SQLite a writer of the program that waits for the file
// (SqliteWaiters) gets its turn before the next chunk.
class ChunkedTransaction
{
public:
    static constexpr int kChunkSize = 1000;
    // Ads a run writes together at first, before the time of its writes
    // is known.
    static constexpr int kSliceSize = 25;

    // committed runs after every chunk that was committed (the caller moves
    // that chunk's work to what is done).
    ChunkedTransaction(Dbfunc *db, std::function<void()> committed, int chunkSize = kChunkSize);
    ~ChunkedTransaction();   // rolls back an open chunk
    ChunkedTransaction(const ChunkedTransaction &) = delete;
    ChunkedTransaction &operator=(const ChunkedTransaction &) = delete;

    // Opens the first chunk. False when no transaction could be opened: the
    // caller writes nothing (error() says why).
    bool begin();
    // One ad of the current chunk is written; a full chunk (by ads or by
    // time) is committed and the next one opened. False when that failed:
    // the run stops, the chunks committed before stay.
    bool next();
    // Commits the last chunk.
    bool finish();
    QString error() const { return m_error; }
    // Ads the run writes together (a few statements for them) before its
    // next calls of next(): what is left of the chunk, as many as the time
    // the run's writes took so far lets into the chunk's time, and
    // kSliceSize before any was timed; on MySQL a batch of the door's
    // (AdWrites::kBatch).
    int slice() const;

private:
    int sliceSize() const;
    bool commitChunk();
    void letOthersIn();

    Dbfunc *m_db;
    std::function<void()> m_committed;
    int m_size;
    int m_inChunk = 0;
    // Calls of next() left in the slice slice() gave last.
    mutable int m_sliceLeft = 0;
    FolderTransaction *m_transaction = nullptr;
    QElapsedTimer m_chunkTime;
    QString m_error;
    // The ads written and the time their chunks took, for slice().
    qint64 m_timedAds = 0;
    qint64 m_timedNs = 0;
};
