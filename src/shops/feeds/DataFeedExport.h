#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class Dbfunc;
class Shopware;

// The XML data feeds of the folders in "createfeed_folder" (default -9),
// one per folder, published on the feed server at the end of a cycle when
// "createfeed" is "1". Feed names: the installation identifier, with "_"
// and the folder id when more than one folder is listed. Entries that are
// no whole number (an empty one too) give no feed. On "AppDown" the run
// stops at the next item and uploads nothing of the feed it was writing.
class DataFeedExport
{
public:
    DataFeedExport(Shopware &worker, Dbfunc &db);

    void run();
    // One feed; false when nothing was published (no items, a failure, a
    // stop).
    bool writeFeed(const QString &folderEntry, const QString &feedName);

    // The identifier every feed name begins with: 128 random bits in hex,
    // made on first use and kept in the option "feedinstallationid". It is
    // all that keeps the feeds of two installations apart on the server.
    static QString installationId(Dbfunc &db);
    // The feed file of a feed name in the data directory.
    static QString fileName(const QString &feedName);

private:
    Shopware &m_worker;
    Dbfunc &m_db;
    QHash<QString, QSet<QString>> m_confirmed; // pictures the server has, per feed key
};
