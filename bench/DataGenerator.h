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
    };

    // Into the database of db, whose schema must exist. False with the
    // driver's text in error when a statement failed (nothing is kept then).
    static bool fill(Dbfunc &db, const Counts &counts, QString *error = nullptr);

    // Creates the SQLite database of the data directory (schema included,
    // as the program's start does) and fills it.
    static bool fillDataDir(const QString &dataDir, const Counts &counts, QString *error = nullptr);

    // Share of the ads that are templates (one in templateEvery).
    static constexpr int templateEvery = 5;
};
