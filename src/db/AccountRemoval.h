#pragma once

#include <QString>

#include <functional>

class AdWriteResult;
class Dbfunc;

// Deletes a marketplace account and detaches its ads, in one transaction:
// the account row, its ads' platform columns (live ads become "DELETED"),
// ads that are live nowhere any more go to the ended folder (-8), and the
// shop interfaces forget the account. On any failure everything is rolled
// back and error holds the database's text. Conversations and options of
// the account stay. The ads go through AdWrites: an ad a publishing run
// holds keeps its columns and is named in written (when given), which is
// filled once the commit goes out, whatever its answer.
namespace AccountRemoval {

struct Counts
{
    int active = 0;   // folder -9
    int paused = 0;   // folder -7
    int ended = 0;    // folder -8
    bool read = false;   // false: a count could not be read, none is known
};

// A look into a removal that runs on a thread of its own.
struct Watch
{
    // Asked before each batch of the ads' writes and before the commit, with
    // the ads written so far and those known to be written in all: false
    // stops the removal, which is rolled back whole.
    std::function<bool(int written, int total)> proceed;
    // proceed stopped it: nothing was deleted.
    bool stopped = false;
    // The commit went out: a failure after it may have deleted all the same.
    bool commitSent = false;
};

// platform and userName of the deleted row are returned for the caller's
// clean-up (cookie files).
bool remove(Dbfunc &db, int accountId, QString *platform, QString *userName, QString *error,
            AdWriteResult *written = nullptr, Watch *watch = nullptr);

// COUNT(*) of folders -9, -7 and -8; read tells whether all three came.
Counts liveFolderCounts(Dbfunc &db);

} // namespace AccountRemoval
