#pragma once

#include <QString>
#include <QStringList>

// What a backup or a restore leaves behind when the program ends in the
// middle of it (killed, power cut), and its removal at a later start.
//
// A restore unpacks into a folder of its own beside the data directory
// ("<data>_bk", more "_bk" while taken) and marks it as unfinished until
// the last record is written; a folder still marked was cut off and holds
// only part of the backup. A backup's copy of the SQLite database lies in a
// folder of its own under the data directory's "tmpimages"; one found
// while no backup runs was left by a backup that did not end.
class JobLeftovers
{
public:
    // The hidden file in a restore folder that marks its unpacking as
    // unfinished.
    static QString unpackMarkerName();
    // The QTemporaryDir template for a backup's database copy in dataDir.
    static QString snapshotTemplate(const QString &dataDir);
    // Removes the database copies of backups that did not end; the number
    // of folders removed.
    static int removeSnapshots(const QString &dataDir);
    // Removes the restore folders beside dataDir whose unpacking did not
    // end; the folders removed.
    static QStringList removeUnfinishedRestores(const QString &dataDir);
};
