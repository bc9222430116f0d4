#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The guard of the ads' door that no shape of source text can pass: in the
// test build, SQLite's hooks on every connection the program opens (Dbfunc,
// through DbConnectionHook) refuse a write of rows of items or
// ip_items_platforms (UPDATE, DELETE, an upsert's update, and the rows a
// REPLACE or INSERT OR REPLACE overwrites) unless it is
// - a statement of the door or of the hold's transitions (AdWriteScope),
// - a test's own code (its set-up, or a handler it gave the program: the
//   innermost function of the call stack that is no query helper, read from
//   the executable's symbol table), or
// - made by one of the listed exceptions (exceptions()): each tied to its
//   source file and its function, and an upgrade step's to its number.
// A trigger's write passes only when the trigger is one of the schema's
// own (knownTriggers()) and was made by the schema pass or a test; one the
// program made anywhere else may write no ads.
// An UPDATE or DELETE is refused when SQLite prepares it ("not
// authorized"); a REPLACE's overwrite when it happens: its transaction is
// rolled back at the commit. Each refusal is logged once per writer with
// the function, source file and line that made it, so a run of the tests
// names every writer outside the door. Inserts of new rows are not judged: a
// new row holds no state a write could break (the structure test treats them
// alike).
//
// KV_DOOR_GUARD=log names such writes without refusing them; =off installs
// nothing. The test runner installs the guard before any test.
class AdWriteGuard
{
public:
    static void install();
    // "table action: writer at file:line" of every write refused (or,
    // logging, named) so far in this process.
    static QStringList found();
    static void clearFound();

    struct Exception
    {
        QString file;       // the source file, from the checkout's root
        QString function;   // as the call stack names it, parameters included;
                            // kStepFunction: the step written in the table of steps
        int step = 0;       // only while this upgrade step runs (0: any time)
        QString reason;
    };
    static const QString kStepFunction;
    static QList<Exception> exceptions();
    // Whether a write of ads by that function (its source file as the debug
    // information names it) while that upgrade step runs is an exception.
    static bool isException(const QString &file, const QString &function, int step);
    static bool isStepLambda(const QString &function);

    struct KnownTrigger
    {
        QString name;
        QString reason;
    };
    // The schema's triggers that write items or ip_items_platforms.
    static QList<KnownTrigger> knownTriggers();
};
