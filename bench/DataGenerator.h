#pragma once

#include <QString>

class Dbfunc;

// Fills a database with made-up but plausible data for benchmarks: folders,
// three accounts, ads (one in five a template in a user folder, the others
// its published, paused or ended copies) with about two platform rows each,
// and conversations about the published ads. Everything is written in one
// transaction through prepared statements.
class DataGenerator
{
public:
    struct Counts
    {
        int ads = 0;
        int conversations = 0;
        int folders = 0;
        int accounts = 3;             // the platforms in turn
        int conversationAccounts = 1; // conversations spread over the first that many
        int conversationKb = 0;       // size of a message record; 0 a short two-message one
        int archivedEvery = 0;        // one conversation in that many archived (0 none)
    };

    // A word that only the message records of one conversation in a
    // thousand hold (when conversationKb is set).
    static constexpr const char *rareWord = "Zitronenpresse";

    // Into the database of db, whose schema must exist. False with the
    // driver's text in error when a statement failed (nothing is kept then).
    static bool fill(Dbfunc &db, const Counts &counts, QString *error = nullptr);

    // Creates the SQLite database of the data directory (schema included,
    // as the program's start does) and fills it.
    static bool fillDataDir(const QString &dataDir, const Counts &counts, QString *error = nullptr);

    // Share of the ads that are templates (one in templateEvery).
    static constexpr int templateEvery = 5;
};
