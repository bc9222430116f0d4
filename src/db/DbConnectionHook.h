#pragma once

class QSqlDatabase;

// A function run on every connection Dbfunc opens, right after the open.
// The program sets none; the test build installs the guard of the ads'
// door on every SQLite connection through it (tests/support/AdWriteGuard).
class DbConnectionHook
{
public:
    using Hook = void (*)(QSqlDatabase &connection);
    static void set(Hook hook);
    static void opened(QSqlDatabase &connection);
};
