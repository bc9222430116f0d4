/*
 * Keeps known ads in two parts: m_order holds each id once in row order, m_left loses the taken
 * ones, and left() filters the first by the second.
 */
#include "KnownAdIds.h"

void KnownAdIds::fill(const DbRows &rows, const QString &column)
{
    clear();
    for (const DbRow &row : rows) {
        const QString id = row.value(column).toString();
        if (!id.isEmpty() && !m_left.contains(id)) {
            m_left.insert(id);
            m_order << id;
        }
    }
}

void KnownAdIds::clear()
{
    m_order.clear();
    m_left.clear();
}

QStringList KnownAdIds::left() const
{
    QStringList ids;
    for (const QString &id : m_order) {
        if (m_left.contains(id))
            ids << id;
    }
    return ids;
}
