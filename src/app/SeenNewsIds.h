#pragma once

#include <QQueue>
#include <QSet>

// The ids of the activity entries already handled, so an entry delivered twice
// (replayed at start and forwarded again by the sync workstation) is handled
// once. Only stored history rows (id > 0) are remembered: entries without a
// row of their own all carry 0 and are always handled. The oldest ids are
// forgotten beyond the capacity, so the set stays bounded over weeks.
class SeenNewsIds
{
public:
    explicit SeenNewsIds(int capacity = 50000)
        : m_capacity(qMax(1, capacity))
    {
    }

    // True when the id is new (and remembers it); false when seen before.
    bool markHandled(qint32 id)
    {
        if (id <= 0)
            return true;
        if (m_ids.contains(id))
            return false;
        m_ids.insert(id);
        m_order.enqueue(id);
        while (m_order.size() > m_capacity)
            m_ids.remove(m_order.dequeue());
        return true;
    }

    bool contains(qint32 id) const { return m_ids.contains(id); }
    int size() const { return m_ids.size(); }

private:
    int m_capacity;
    QSet<qint32> m_ids;
    QQueue<qint32> m_order;
};
