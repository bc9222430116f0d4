#pragma once

#include <QString>
#include <QStringList>

// The Shpock operation texts, fetched from the relay service
// ("/shpock_tags.txt" under "kvapiurl") and published as application
// properties "shpockdata" and "shpock_<name>". The texts are later sent with
// the user's session, so they are only taken over https (plain http only to
// a loopback host), without redirects, within a size cap, and only when every
// block is present and an operation template (ShpockTemplate::isOperation: a
// JSON object with a "query" text).
//
// The last good set is kept in "shpock_tags.txt" in the data directory
// ("currentDataPath"): it is published at the start of a run, before the
// first fetch completes, and stays when a fetch fails or brings a set that is
// refused. A failed fetch is tried again by a later call, at most once per
// retrySeconds. Called on the GUI thread; the fetch runs off it (PeerCall),
// its answer taken there when it comes.
class ShpockDefinitions
{
public:
    static QStringList operationNames();
    // Publishes the kept set when "shpockdata" is not set yet, then fetches,
    // unless this run already fetched a good set or the last failed fetch was
    // less than retrySeconds ago. Returns at once; a fetch already running
    // is not started again.
    static void ensureLoaded();
    // True while a fetch started by ensureLoaded runs.
    static bool isFetching();
    // Checks a body; fills blocks (same order as operationNames) when good.
    static bool parse(const QString &body, QStringList *blocks);

    // The file of the kept set; empty without a data directory.
    static QString keptFileName();

    static constexpr qint64 maxBytes = 512 * 1024;
    static constexpr int retrySeconds = 5 * 60;

private:
    // The fetch's answer, on the GUI thread: published and kept when good.
    static void takeFetched(const QString &body);
};
