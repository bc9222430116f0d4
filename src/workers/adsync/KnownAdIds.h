#pragma once

#include "db/DbRow.h"

#include <QSet>
#include <QStringList>

// The platform ids of the ads an account has online, paused, in the outbox
// or ended, as a refresh starts. Every ad the marketplace lists is taken
// out; what is left after a complete listing has vanished. The order of the
// stored rows is kept, so the vanished ads are marked in a stable order.
class KnownAdIds
{
public:
    // Fills the set from the rows' column; empty ids and repeats are left out.
    void fill(const DbRows &rows, const QString &column);
    void clear();
    void take(const QString &id) { m_left.remove(id); }
    bool contains(const QString &id) const { return m_left.contains(id); }
    // Every id filled in, taken or not.
    const QStringList &all() const { return m_order; }
    // The ids not taken, in row order.
    QStringList left() const;

private:
    QStringList m_order;
    QSet<QString> m_left;
};
