#pragma once

#include <QString>

class Dbfunc;

// Whether the seller was told of an outage that still lasts (a feed, a
// search page that cannot be read). Kept as an option of the database, so
// one outage is told once however often the program starts while it lasts;
// a read that gets through ends it, and the next outage is told again.
// Without a database it holds for this run only.
class OutageNote
{
public:
    // name: the option's name (at most 80 characters).
    OutageNote(Dbfunc *db, QString name);

    bool told() const;
    // Notes that the outage was told; false when that could not be stored
    // (the next failure then tells it again).
    bool noteTold();
    // The outage is over.
    void end();

private:
    Dbfunc *m_db = nullptr;
    QString m_name;
    bool m_toldHere = false;
};
