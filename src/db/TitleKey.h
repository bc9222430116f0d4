#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class Dbfunc;

// The key two titles are told apart by as twins: the title trimmed, its
// inner blanks folded to one and its letters case folded by Unicode's rules
// (QString::toCaseFolded), the same on both engines. items.titlekey keeps
// the first kStored characters of the key of the title: the index of the
// duplicate guard, which finds the candidates by it and then compares each
// title as its marketplace receives it (expanded and cut to the
// marketplace's length). The door writes the key with every title it
// writes; a row inserted by its writer gets NULL, and fillMissing() keys
// it. A title with a placeholder ("$…$") is sent with text the key cannot
// follow (any column of the row, a shortcut changed since): it is keyed
// placeholderKey(), and the guard takes every such ad as a candidate.
class TitleKey
{
public:
    static constexpr int kStored = 24;

    // The key of a title as it is sent.
    static QString of(const QString &title);
    // The stored key of a title as it is sent (expanded).
    static QString stored(const QString &sentTitle);
    // The stored key the door writes with a title.
    static QVariant forWrite(const QVariant &title);
    // The stored key of every title with a placeholder.
    static QString placeholderKey();

    // Keys every ad whose key is NULL, a batch of rows at a time, through
    // the door; false when a read or write failed (db->lastError).
    static bool fillMissing(Dbfunc *db);
    // Keys every title with a placeholder placeholderKey() (an upgrade's
    // step); false when a read or write failed.
    static bool keyPlaceholderTitles(Dbfunc *db);
};
