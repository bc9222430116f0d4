#pragma once

#include <QString>
#include <QStringList>

// The Shpock operation texts, fetched once per run from the relay service
// ("/shpock_tags.txt" under "kvapiurl") and published as application
// properties "shpockdata" and "shpock_<name>". The texts are later sent with
// the user's session, so they are only taken over https (plain http only to
// a loopback host), without redirects, within a size cap, and only when every
// block is present and looks like an operation; otherwise all stay empty.
class ShpockDefinitions
{
public:
    static QStringList operationNames();
    // Downloads and publishes unless "shpockdata" is already set.
    static void ensureLoaded();
    // Checks a body; fills blocks (same order as operationNames) when good.
    static bool parse(const QString &body, QStringList *blocks);

    static constexpr qint64 maxBytes = 512 * 1024;
};
