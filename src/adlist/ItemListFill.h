#pragma once

#include "ItemListQuery.h"
#include "ItemRowFiller.h"

#include <QMutex>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <thread>

// Reads the result of one ad list statement on a thread and connection of
// its own, so that the list can show its first rows while the rest is still
// being read and the window keeps answering. The records wait in a queue
// until the list takes them, in result order.
class ItemListFill
{
public:
    explicit ItemListFill(const ItemListQuery &query);
    // Asks the reader to stop and waits for it.
    ~ItemListFill();
    ItemListFill(const ItemListFill &) = delete;
    ItemListFill &operator=(const ItemListFill &) = delete;

    // Up to max records that have arrived, in result order.
    QVector<ItemRowFiller::Record> take(int max);
    // True once every record was read (or the read failed) and taken.
    bool done();
    // True once the reader has ended (successfully or not).
    bool readerEnded() const { return m_ended; }
    // Waits until the reader has ended.
    void waitForReader();
    // Stops the reading at the next row.
    void stop() { m_stop = true; }

    // After the reader ended: false when the connection could not be
    // opened (nothing was read; the caller reads on its own connection).
    bool opened() const { return m_opened; }
    // The driver's text of a failed read, empty after a good one.
    QString error();

private:
    void read(const ItemListQuery &query);

    QMutex m_mutex;
    QVector<ItemRowFiller::Record> m_records;
    int m_taken = 0;
    QString m_error;
    std::atomic_bool m_stop{false};
    std::atomic_bool m_ended{false};
    std::atomic_bool m_opened{true};
    std::thread m_thread;
};
