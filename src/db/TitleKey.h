#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class Dbfunc;

// The key two titles are told apart by as twins: the title trimmed, its
// inner blanks folded to one and its letters case folded by Unicode's rules
// (QString::toCaseFolded), the same on both engines. items.titlekey keeps
// the first kStored characters of the key of the title with its text
// shortcuts expanded: the index of the duplicate guard, which finds the
// candidates by it and then compares each title as its marketplace receives
// it (expanded and cut to the marketplace's length). The door writes the
// key with every title it writes; a title with a placeholder, and a row
// inserted by its writer, get NULL, and fillMissing() keys them from their
// rows.
class TitleKey
{
public:
    static constexpr int kStored = 24;

    // The key of a title as it is sent.
    static QString of(const QString &title);
    // The stored key of an expanded title.
    static QString stored(const QString &expandedTitle);
    // The stored key the door writes with a title: NULL (to be keyed from
    // the row) when the title holds a placeholder.
    static QVariant forWrite(const QVariant &title);
    // The stored key of an ad's row (items.*).
    static QString ofRow(Dbfunc *db, const QVariantMap &row);

    // Keys every ad whose key is NULL, a batch of rows at a time, through
    // the door; false when a read or write failed (db->lastError).
    static bool fillMissing(Dbfunc *db);
};
