#pragma once

#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Dbfunc;
class QTemporaryDir;

// The backup and restore job, one per run, on a thread of its own
// (JobThread). work() packs a folder (the data directory) into a ".backup"
// archive; workdecomp() unpacks an archive into a new folder. Every file is
// streamed through in chunks (BackupArchiveWriter/Reader).
//
// Backup: the database is saved first, before any picture is packed, so
// the archive never holds an ad whose pictures came too late: with SQLite a
// copy made by "VACUUM INTO" on the job's own connection (never the live
// file nor its journal), with MySQL the tables as XML under "mysqldump"
// (MySqlTableDump); the shared MySQL picture folder is packed under
// "/sharedimages". The time the copy began goes in as "/snapshot-time"
// (BackupSnapshotTime). The archive is written under a temporary name and takes
// its own name only once complete, closed by the end record; a failed or
// interrupted backup leaves no archive. A file that cannot be read, at any
// depth, fails the job.
//
// Restore: the archive must be complete (its end record) before anything is
// unpacked; an archive without one (older versions) only when allowed.
// Every record path is checked (BackupArchiveReader::isSafePath) and its
// target must lie inside the restore folder; a damaged record, an empty
// archive or one without the database (with MySQL: without table dumps that
// read back completely, one for every table of the schema) fails the
// restore and removes what it unpacked into a restore folder of its own.
// The folder holds the marker of an unfinished restore (JobLeftovers) from
// before the first record until the caller has recorded the restore for
// the next start, so that a restore cut off by the program's end is found
// and removed at the next start. A backup leaves a note naming its archive
// while it writes it (JobLeftovers::backupStarted).
class FolderCompressor : public QObject
{
    Q_OBJECT
public:
    FolderCompressor(QString firstPath, QString secondPath);
    ~FolderCompressor() override;

    // The restore expects the table dumps of a MySQL setup instead of the
    // SQLite database file.
    void setExpectTableDumps(bool mysql) { m_expectDumps = mysql; }
    // The restore takes an archive without an end record (the user agreed).
    void setAcceptWithoutEndRecord(bool accept) { m_acceptWithoutEnd = accept; }

    // The record folder of the shared MySQL picture folder.
    static QString sharedPicturesRecordFolder() { return QStringLiteral("sharedimages"); }
    // The folders of the shared picture folder that are packed.
    static QStringList sharedPictureFolders();
    // Whether a backup packs a record of this path (relative to the data
    // folder, "/" between its parts, none of them empty, "." or ".."). The
    // restore unpacks nothing else: a record the backup never writes (the
    // notes and copies of running jobs under tmpimages, logs, backups, a
    // live journal, a step out of the folder) came from elsewhere.
    static bool isPackedPath(const QString &relative);

    bool packFolder(const QString &folder, const QString &prefix);
    bool unpackArchive(const QString &archiveFile, const QString &targetFolder);

signals:
    void getStatus(QString progressText, int step, int total);
    void sendNotification(QString noti);
    // The job's outcome, just before finished(); why says what failed.
    void jobDone(bool ok, QString why);
    // The end of a backup: the archive and its size, or why it failed.
    void backupDone(bool ok, QString archive, qint64 bytes, QString why);
    void finished();

public slots:
    void work();
    void workdecomp();

private:
    bool runBackup();
    bool takeDatabaseSnapshot();
    bool packSharedPictures();
    // The time of the database copy (BackupSnapshotTime), as a record.
    bool packSnapshotTime();
    bool packFile(const QString &filePath, const QString &recordPath);
    bool fail(const QString &why);

    QString m_first;
    QString m_second;
    QFile m_archive;
    QIODevice *m_out = nullptr;
    int m_records = 0;
    QString m_snapshot;   // the SQLite copy to pack in place of the live file
    QDateTime m_snapshotTime;   // when the database copy began
    QString m_why;
    bool m_expectDumps = false;
    bool m_acceptWithoutEnd = false;
    std::unique_ptr<Dbfunc> m_db;
    std::unique_ptr<QTemporaryDir> m_scratch;
};
