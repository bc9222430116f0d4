/*
 * Copies a backup archive record by record onto itself, leaves out the snapshot time and closes it
 * with a newly built end record.
 */
#pragma once

#include "tools/BackupArchiveReader.h"
#include "tools/BackupArchiveWriter.h"
#include "tools/BackupSnapshotTime.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

// The archive as a backup of an older version wrote it: without the time
// of its database copy.
inline bool dropSnapshotTime(const QString &archive)
{
    QFile in(archive);
    // QSaveFile replaces its target only in commit(), so the old archive stays readable through in
    // while out is written, and an early return leaves it unchanged.
    QSaveFile out(archive);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    BackupArchiveReader reader(&in);
    BackupArchiveWriter writer(&out);
    int records = 0;
    for (BackupArchiveReader::Next next = reader.next(); next == BackupArchiveReader::Next::Record;
         next = reader.next()) {
        QBuffer content;
        content.open(QIODevice::ReadWrite);
        if (!reader.extract(&content))
            return false;
        if (reader.path() == BackupArchiveReader::endRecordPath()
            || reader.path() == QLatin1Char('/') + BackupSnapshotTime::fileName())
            continue;
        content.seek(0);
        if (!writer.addFile(reader.path(), content))
            return false;
        ++records;
    }
    QBuffer end;
    // Both values are taken before the end record is added, so they cover just the copied records.
    end.setData(BackupArchiveReader::endRecordContent(records, out.pos()));
    end.open(QIODevice::ReadOnly);
    return writer.addFile(BackupArchiveReader::endRecordPath(), end) && out.commit();
}
