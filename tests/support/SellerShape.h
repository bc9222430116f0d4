#pragma once

#include <QString>

class Dbfunc;

// A seller's data as it stands after some years: templates ("masters") in a
// few user folders, their published copies mostly in "Aktiv" (-9), some
// paused (-7) or ended (-8), each copy's parentad its master, start times
// spread over a year, the marketplace ids filled as the sync writes them
// (eBay Kleinanzeigen in itemid, markt.de, Quoka and kalaydo in their own
// columns for some), one or two platform rows per copy, and a short outbox.
// Written set-based in a few statements per thousand rows, in one
// transaction, on either engine; the schema must exist.
namespace SellerShape {

struct Counts
{
    int masters = 5000;
    int copies = 45000;
    int userFolders = 20;
    int outbox = 50;
};

// The user folder that holds master i (1-based) and the id of master i.
int folderOf(int master, const Counts &counts);
constexpr int firstUserFolder = 1000;

// False with the engine's text in error when a statement failed.
bool fill(Dbfunc &db, const Counts &counts, QString *error = nullptr);

// The marketplace id of copy c (0-based), as fill() writes it in the
// column named by idColumn ("itemid", "marktdeid", "quokaid" or
// "kalaydoid"); the platform row's ip_itemid is "p" + that id.
QString copyId(int copy);
QString idColumn(int copy);

} // namespace SellerShape
