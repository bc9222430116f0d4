#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// When a backup took its copy of the database: a small file at the top of
// the archive ("/snapshot-time", one line, ISO 8601 in UTC), written by the
// backup itself, so the restore knows from when on listings the restored
// ads do not know of may have been made. Backups of older versions have
// none: their time is unknown.
class BackupSnapshotTime
{
public:
    static QString fileName();
    static QByteArray content(const QDateTime &at);
    // The time kept in folder (an unpacked backup, a restored data
    // directory); invalid when there is none or it does not read.
    static QDateTime read(const QString &folder);

    // More than this is no such file.
    static constexpr qint64 kMaxBytes = 64;
};
