#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

class Dbfunc;
class FolderTransaction;

// A long run of writes over many ads split into transactions of a few
// hundred ads (or a fraction of a second), so that the workers' connections, which wait about a second
// for the SQLite file, are never locked out for long. Each chunk is whole:
// committed or rolled back together. Events are served only between chunks,
// never inside a write transaction; on SQLite the file is also left free
// for a moment at least twice a second, so that a waiting writer gets its
// turn.
class ChunkedTransaction
{
public:
    static constexpr int kChunkSize = 250;
    // Ads a run writes together (one statement for them) between two calls
    // of next(): small enough that a chunk still ends on time.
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
    // time) is committed and the next one opened. False when that failed: the run stops, the
    // chunks committed before stay.
    bool next();
    // Commits the last chunk.
    bool finish();
    QString error() const { return m_error; }

private:
    bool commitChunk();
    void letOthersIn();

    Dbfunc *m_db;
    std::function<void()> m_committed;
    int m_size;
    int m_inChunk = 0;
    FolderTransaction *m_transaction = nullptr;
    QElapsedTimer m_sinceBreak;
    QElapsedTimer m_chunkTime;
    QString m_error;
};
