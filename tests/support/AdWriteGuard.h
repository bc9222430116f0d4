#pragma once

#include <QString>
#include <QStringList>

// The guard of the ads' door that no shape of source text can pass: in the
// test build, SQLite's authorizer on every connection the program opens
// (Dbfunc, through DbConnectionHook) refuses an UPDATE or DELETE of rows of
// items or ip_items_platforms unless it is
// - a statement of the door or of the hold's transitions (AdWriteScope),
// - run by a trigger (the database's own consequence of such a write),
// - a test's own code (its set-up, or a handler it gave the program: the
//   innermost function of the call stack that is no query helper, read from
//   the executable's symbol table), or
// - made by one of the listed exceptions (exceptions()).
// A refused write fails its statement ("not authorized") and is logged once
// per writer with the function that made it, so a run of the tests names
// every writer outside the door. Inserts of new rows are not judged: a new
// row holds no state a write could break (the structure test treats them
// alike).
//
// KV_DOOR_GUARD=log names such writes without refusing them; =off installs
// nothing. The test runner installs the guard before any test.
class AdWriteGuard
{
public:
    static void install();
    // "table action: writer" of every write refused (or, logging, named)
    // so far in this process.
    static QStringList found();
    static void clearFound();

    struct Exception
    {
        QString writer;   // a function, as the call stack names it (prefix)
        QString reason;
    };
    static QList<Exception> exceptions();
};
