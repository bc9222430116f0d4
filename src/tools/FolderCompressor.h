#pragma once

#include <QDataStream>
#include <QFile>
#include <QObject>
#include <QString>

#include <memory>

class Dbfunc;

// The backup and restore job, one per run, on a thread of its own
// (JobThread). work() packs a folder (the data directory) into a ".backup"
// archive; workdecomp() unpacks an archive into a new folder. Every file is
// streamed through in chunks (BackupArchiveWriter/Reader).
//
// Backup: the SQLite database is packed from a copy made by "VACUUM INTO"
// on the job's own connection, never from the live file (nor its journal),
// so it is consistent while workers write; with MySQL the tables are
// written as XML under "mysqldump" first (MySqlTableDump) and no database
// file is packed. A file that cannot be read, at any depth, fails the job.
//
// Restore: every record path is checked (BackupArchiveReader::isSafePath)
// and its target must lie inside the restore folder; a damaged record, an
// empty archive or one without the database (with MySQL: without table
// dumps) fails the restore.
class FolderCompressor : public QObject
{
    Q_OBJECT
public:
    FolderCompressor(QString firstPath, QString secondPath);
    ~FolderCompressor() override;

    // The restore expects the table dumps of a MySQL setup instead of the
    // SQLite database file.
    void setExpectTableDumps(bool mysql) { m_expectDumps = mysql; }

    bool packFolder(const QString &folder, const QString &prefix);
    bool unpackArchive(const QString &archiveFile, const QString &targetFolder);

signals:
    void getStatus(QString progressText, int step, int total);
    void sendNotification(QString noti);
    // The job's outcome, just before finished().
    void jobDone(bool ok);
    void finished();

public slots:
    void work();
    void workdecomp();

private:
    bool packFile(const QString &filePath, const QString &recordPath);
    bool packDatabaseSnapshot(const QString &recordPath);

    QString m_first;
    QString m_second;
    QFile m_archive;
    QDataStream m_stream;
    bool m_expectDumps = false;
    std::unique_ptr<Dbfunc> m_db;
};
