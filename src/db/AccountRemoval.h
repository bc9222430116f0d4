#pragma once

#include <QString>

class AdWriteResult;
class Dbfunc;

// Deletes a marketplace account and detaches its ads, in one transaction:
// the account row, its ads' platform columns (live ads become "DELETED"),
// ads that are live nowhere any more go to the ended folder (-8), and the
// shop interfaces forget the account. On any failure everything is rolled
// back and error holds the database's text. Conversations and options of
// the account stay. The ads go through AdWrites: an ad a publishing run
// holds keeps its columns and is named in written (when given).
namespace AccountRemoval {

struct Counts
{
    int active = 0;   // folder -9
    int paused = 0;   // folder -7
    int ended = 0;    // folder -8
};

// platform and userName of the deleted row are returned for the caller's
// clean-up (cookie files).
bool remove(Dbfunc &db, int accountId, QString *platform, QString *userName, QString *error,
            AdWriteResult *written = nullptr);

// COUNT(*) of folders -9, -7 and -8.
Counts liveFolderCounts(Dbfunc &db);

} // namespace AccountRemoval
