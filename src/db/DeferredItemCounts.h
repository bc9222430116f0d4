#pragma once

#include <QList>
#include <QString>

class Dbfunc;

// MySQL's update trigger of items (items_bf_update_3) recounts every row it
// writes: a template's published copies and an ad's platform rows' watchers
// and views, two reads per row. A bulk write of the door sets that recount
// aside on its connection while this object lives: the trigger then leaves
// the counts of every row it fires for alone (nested writes of the platform
// rows' triggers included), and recount() computes the same values for the
// rows the write's statements may have written in one statement, inside the
// write's transaction. The door knows those rows itself, so the trigger
// keeps no list of them. The destructor clears the variable whatever way
// the write ended; a new session never has it, and every other writer gets
// the trigger's own recount. Nothing on SQLite, whose triggers stay as they
// are.
class DeferredItemCounts
{
public:
    explicit DeferredItemCounts(Dbfunc *db);
    ~DeferredItemCounts();
    DeferredItemCounts(const DeferredItemCounts &) = delete;
    DeferredItemCounts &operator=(const DeferredItemCounts &) = delete;

    // Recounts the ads given, as the trigger computes them; false when a
    // statement failed (the driver's text in the connection's lastError).
    // Nothing to do when the variable could not be set: the trigger counted
    // each row itself then. A row that has the values already is not
    // written.
    bool recount(const QList<qlonglong> &ids);

    // The trigger's test: the recount is set aside while this is not NULL.
    static QString variable() { return QStringLiteral("@kv_counts_later"); }
    // The recount of the ads given (ids written as digits).
    static QString recountStatement(const QList<qlonglong> &ids);

private:
    Dbfunc *m_db;
    bool m_set = false;
};
