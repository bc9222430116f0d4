#pragma once

#include <QSet>

class Dbfunc;

// Derives the special folder (-9 active, -7 paused, -8 ended) of every item
// in those folders from its per-platform states, counts down the grace marks
// ("ACTIVE_3") of the platforms just refreshed, marks the states of removed
// accounts as deleted and clears the online mark of templates without an
// online copy. A folder is written only where the item still lies in the
// folder it was read from, so a move made meanwhile (the window, the CSV
// import, another workstation) stands. Runs on the caller's connection.
// With platformRowAccounts given, a platform row's grace mark counts down
// only when the row belongs to one of those accounts (the ones whose ad
// list was just read completely).
void reconcileItemStates(Dbfunc *db, bool ebayKlRefreshed, bool marktDeRefreshed, bool platformRowsRefreshed,
                         bool quokaRefreshed, const QSet<int> *platformRowAccounts = nullptr);
