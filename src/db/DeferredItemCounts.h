#pragma once

#include <QList>
#include <QString>

class Dbfunc;

// MySQL's update trigger of items (items_bf_update_3) recounts every row it
// writes: a template's published copies and an ad's platform rows' watchers
// and views, two reads per row. A bulk write of the door sets that recount
// aside on its connection while this object lives: the trigger then only
// notes the id of each row it fires for (the session's variable
// @kv_counts_later, nested writes of the platform rows' triggers included),
// and recount() computes the same values for those rows in one statement,
// inside the write's transaction. The destructor clears the variable
// whatever way the write ended; a new session never has it, and every other
// writer gets the trigger's own recount. Nothing on SQLite, whose triggers
// stay as they are.
class DeferredItemCounts
{
public:
    explicit DeferredItemCounts(Dbfunc *db);
    ~DeferredItemCounts();
    DeferredItemCounts(const DeferredItemCounts &) = delete;
    DeferredItemCounts &operator=(const DeferredItemCounts &) = delete;

    // Recounts the rows the trigger set aside since the start, as the
    // trigger computes them; false when a statement failed (the driver's
    // text in the connection's lastError). Nothing to do when the variable
    // could not be set: the trigger counted each row itself then.
    bool recount();

    // The trigger's test: the recount is set aside while this is not NULL.
    static QString variable() { return QStringLiteral("@kv_counts_later"); }
    // The recount of the ads given (ids written as digits).
    static QString recountStatement(const QList<qlonglong> &ids);

private:
    Dbfunc *m_db;
    bool m_set = false;
};
