#pragma once

#include <functional>

class Dbfunc;

// Runs work in one transaction of the program's database: committed when
// work returns true, rolled back otherwise (or when the commit fails).
// Returns whether the work was committed.
bool inItemTransaction(Dbfunc &db, const std::function<bool()> &work);
