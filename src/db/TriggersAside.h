#pragma once

#include <QSqlDatabase>
#include <QStringList>

// The target's triggers would rewrite rows that are copied in whole (a
// platform row marks its ad for an update and recounts it, an emptied ad
// table takes the new platform rows with it). For the lifetime of this
// object they are dropped; the destructor makes them again from their own
// definitions, whatever way the copy ended; those its connection could no
// longer make (lost on the way) are made by the next connection that opens
// (PendingTriggers). A start-up also makes any trigger of the schema that
// is missing.
//
// A trigger that could not be set aside (its definition not readable or its
// DROP refused, as for a MySQL user without the TRIGGER right, or one of the
// schema's that the user may not even see) is named in kept(); a caller that
// needs the rows unchanged refuses to go on then.
class TriggersAside
{
public:
    explicit TriggersAside(QSqlDatabase target);
    ~TriggersAside();
    TriggersAside(const TriggersAside &) = delete;
    TriggersAside &operator=(const TriggersAside &) = delete;

    // The triggers that may still fire, by name.
    QStringList kept() const { return m_kept; }

private:
    QSqlDatabase m_target;
    QStringList m_dropped;
    QStringList m_kept;
};
