#pragma once

#include <QSqlDatabase>
#include <QStringList>

// The target's triggers would rewrite rows that are copied in whole (a
// platform row marks its ad for an update and recounts it, an emptied ad
// table takes the new platform rows with it). For the lifetime of this
// object they are dropped; the destructor makes them again from their own
// definitions, whatever way the copy ended. A start-up also makes any
// trigger of the schema that is missing.
class TriggersAside
{
public:
    explicit TriggersAside(QSqlDatabase target);
    ~TriggersAside();
    TriggersAside(const TriggersAside &) = delete;
    TriggersAside &operator=(const TriggersAside &) = delete;

private:
    QSqlDatabase m_target;
    QStringList m_dropped;
};
