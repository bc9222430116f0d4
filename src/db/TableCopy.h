#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <functional>

// Copies the rows of one table from a source into the same table of a
// target connection, replacing what the target held, inside one transaction
// on the target: a failure or a stop leaves the target table as it was.
// The source is read on a thread of its own, on a connection it opens
// there, while the calling thread (the target connection's own) writes.
// Nothing else is touched, so several tables can be copied at once.
class TableCopy
{
public:
    // What a value needs to know of the column it goes into.
    struct Column
    {
        bool nullable = true;
        bool hasDefault = false;
        bool numeric = false;
    };
    using Columns = QHash<QString, Column>;

    struct Result
    {
        enum State {
            Copied,     // replaced (rows the target refused are counted in failed)
            Skipped,    // the source could not be read or the target not emptied: untouched
            Aborted,    // a row was refused for another reason: rolled back
            Stopped     // stopped from outside: rolled back
        };
        State state = Copied;
        QString error;  // the database's text for Skipped and Aborted
        int copied = 0;
        int failed = 0;
        int rows = 0;   // rows of the source (counted, or read when more)
    };

    struct Hooks
    {
        // One line for the transfer log (called from either thread).
        std::function<void(const QString &entry)> log;
        // Every 31st row read: its number and the rows counted before
        // (called from the reading thread).
        std::function<void(int row, int rows)> row;
        // Checked at every row; true rolls the table back.
        const std::atomic<bool> *stop = nullptr;
    };

    // Opens a connection of the given name on the thread that calls it.
    using Opener = std::function<QSqlDatabase(const QString &name)>;

    // quotedTable in backticks; targetColumns are the target's columns by
    // name (a source column the target lacks is not copied). upload fits
    // SQLite's loose values to a strict server. sourceName names the
    // reading connection, removed again before run returns.
    static Result run(const Opener &openSource, const QString &sourceName, QSqlDatabase &target,
                      const QString &quotedTable, const Columns &targetColumns, bool upload, const Hooks &hooks);

    // Rows are reported in steps of this many.
    static constexpr int kRowStep = 31;
};
