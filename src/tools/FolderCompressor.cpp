/*
 * Packs the data folder into one archive and unpacks such an archive again. work() runs a backup:
 * the database is copied first, then packFolder writes one record per file into a QSaveFile, and
 * the snapshot time and an end record with record count and offset close it. workdecomp() runs a
 * restore through unpackArchive, which writes into a folder of its own. packedPath repeats
 * packFolder's choice of names, so both directions have to change together. The first reason
 * handed to fail() stays in m_why and is reported with jobDone.
 */
#include "FolderCompressor.h"

#include "common/FileReplace.h"

#include "BackupArchiveReader.h"
#include "BackupArchiveWriter.h"
#include "BackupSnapshotTime.h"
#include "JobLeftovers.h"
#include "MySqlTableDump.h"

#include "MySqlTableRestore.h"

#include "common/AppProperties.h"
#include "common/WorkerWait.h"
#include "common/WriteFailure.h"
#include "db/Dbfunc.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The names in a folder, by name ignoring case. Names only: a folder of a
// quarter million pictures would cost a QFileInfo each (some 150 MB).
QStringList entriesOf(const QString &folder, QDir::Filters kind)
{
    QStringList names;
    QDirIterator it(folder, kind | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names << it.fileName();
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // Names that differ only in case are ordered by their exact text, "A.jpg" before "a.jpg",
        // which keeps the order the same on every run.
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

bool isSkippedFolder(const QString &name)
{
    // Applies at every depth. The three names must match as a whole, in any case; ".zip" may stand
    // anywhere in the name but only in lower case, so "old.zip.d" is skipped and "old.ZIP" is not.
    const QString lower = name.toLower();
    return lower == QLatin1String("backup") || lower == QLatin1String("tmpimages") || lower == QLatin1String("logs")
        || name.contains(QLatin1String(".zip"));
}

// The live SQLite file's companions: packed never, the snapshot replaces them.
bool isSqliteCompanion(const QString &name)
{
    const QString db = Dbfunc::databaseFileName();
    return name == db + QLatin1String("-journal") || name == db + QLatin1String("-wal")
        || name == db + QLatin1String("-shm");
}

// The program's own marks in a folder (an unpack under way, a folder kept
// on purpose): never a part of the seller's data.
bool isOwnMark(const QString &name)
{
    return name == JobLeftovers::unpackMarkerName() || name == JobLeftovers::keptMarkerName();
}

// A part of a path that names no folder of its own: "." and "..".
bool isStep(const QString &part)
{
    return part == QLatin1String(".") || part == QLatin1String("..");
}

// See FolderCompressor::isPackedPath.
bool packedPath(const QString &relative)
{
    // "adimages/1.jpg" passes; "logs/a.txt" fails for its folder, "a//b" for the empty part and
    // "a/../b" for the step.
    const QStringList parts = relative.split(QLatin1Char('/'));
    if (parts.isEmpty() || parts.last().isEmpty() || isStep(parts.last()))
        return false;
    // Looks at the folders only, without the last part: a file may be called "logs", a folder may
    // not.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        if (parts.at(i).isEmpty() || isStep(parts.at(i)) || isSkippedFolder(parts.at(i)))
            return false;
    }
    const QString &name = parts.last();
    // The SQLite companions are refused only at the top, just as packFolder leaves them out only
    // there.
    return !isOwnMark(name) && !(parts.size() == 1 && isSqliteCompanion(name));
}

int clamp32(qint64 v)
{
    // getStatus carries int values, so sizes are capped: 3000000000 becomes 2147483647 instead of
    // a negative number.
    return int(qBound<qint64>(0, v, 0x7fffffff));
}

} // namespace

bool FolderCompressor::isPackedPath(const QString &relative)
{
    return packedPath(relative);
}

FolderCompressor::FolderCompressor(QString firstPath, QString secondPath)
    : m_first(std::move(firstPath))
    , m_second(std::move(secondPath))
{
}

FolderCompressor::~FolderCompressor() = default;

void FolderCompressor::work()
{
    m_why.clear();
    // Where the drive has no unnamed temporary files the archive is written
    // under a name of its own until it is whole: the note names it for the
    // next start, should this backup not end.
    const bool noted = QFileInfo(m_first).isDir() && JobLeftovers::backupStarted(m_first, m_second);
    if (!noted)
        qWarning() << "Backup: no note of the running backup in" << m_first;
    const bool ok = runBackup();
    // Called after a failed backup as well: the note is only for one that was cut off before it
    // got here.
    if (noted)
        JobLeftovers::backupEnded(m_first, m_second);
    // Asked only now, because the archive gets its final name at the end of runBackup.
    const qint64 bytes = ok ? QFileInfo(m_second).size() : 0;
    // Needs m_db, so it comes before the reset. It also catches dumps left by a backup that failed
    // before packFolder could remove them.
    if (m_db && m_db->isMySql)   // the table dumps live only in the archive
        QDir(QDir(m_first).filePath(QStringLiteral("mysqldump"))).removeRecursively();
    m_db.reset();
    // Deletes the temporary folder and the database copy in it; until here packFolder may still
    // read from it.
    m_scratch.reset();
    QString title = tr("Backup wurde erstellt");
    QString body = tr("Das Backup wurde hier erstellt: %1 (%2)").arg(m_second, Dbfunc::formatFileSize(bytes));
    if (!ok) {
        title = tr("Backup fehlgeschlagen");
        body = tr("Das Backup konnte nicht erstellt werden: %1").arg(m_why);
    }
    emit sendNotification(title + QStringLiteral("§§§") + body);
    emit getStatus(tr("Backup beendet"), 100, 100);
    // The results go out before finished(), so a receiver that ends the job on that signal has
    // already been sent them.
    emit backupDone(ok, m_second, bytes, m_why);
    emit jobDone(ok, m_why);
    emit finished();
}

bool FolderCompressor::fail(const QString &why)
{
    // The innermost cause is reported first and stays; a more general text from a caller further
    // up does not replace it. The constant false lets callers write "return fail(...)" or put it
    // behind "||".
    if (m_why.isEmpty())
        m_why = why;
    return false;
}

bool FolderCompressor::runBackup()
{
    if (!QFileInfo(m_first).isDir())
        return fail(tr("Der Datenordner %1 ist nicht vorhanden").arg(m_first));
    emit getStatus(tr("Beginne Backup..."), 0, 100);
    // The database before any picture: an ad saved while the pictures are
    // packed is then missing as a whole, never restored without its pictures.
    if (!takeDatabaseSnapshot())
        return false;
    QSaveFile archive(m_second);
    if (!archive.open(QIODevice::WriteOnly))
        return fail(tr("Die Datei %1 kann nicht angelegt werden: %2").arg(m_second, archive.errorString()));
    // Points to a local object, so it is valid only during the packing and is cleared below before
    // the archive goes out of scope.
    m_out = &archive;
    m_records = 0;
    // The chain stops at the first failure. m_records has to be final before the end record is
    // built, so every other record is packed in this line.
    bool ok = packFolder(m_first, QString()) && packSharedPictures() && packSnapshotTime();
    if (ok) {
        // The position right after the last counted record. The end record is not part of its own
        // count: 12 files and the snapshot time make 13.
        const qint64 offset = archive.pos();
        QByteArray content = BackupArchiveReader::endRecordContent(m_records, offset);
        QBuffer end(&content);
        end.open(QIODevice::ReadOnly);
        BackupArchiveWriter writer(&archive);
        ok = writer.addFile(BackupArchiveReader::endRecordPath(), end)
          || fail(tr("Das Archiv konnte nicht geschrieben werden: %1").arg(writer.error()));
    }
    m_out = nullptr;
    if (!ok) {
        // Without this the partial archive could still be committed; cancelled, it leaves a file
        // already standing under that name untouched.
        archive.cancelWriting();
        return false;
    }
    QString why;
    // Writes still in the buffer can fail here, for instance on a full disk, so the backup counts
    // as done only after this step.
    if (!finishFile(archive, &why))
        return fail(tr("Das Archiv konnte nicht geschrieben werden: %1").arg(why));
    return true;
}

bool FolderCompressor::packSnapshotTime()
{
    QByteArray content = BackupSnapshotTime::content(m_snapshotTime);
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    BackupArchiveWriter writer(m_out);
    if (!writer.addFile(QLatin1Char('/') + BackupSnapshotTime::fileName(), buffer))
        return fail(tr("Das Archiv konnte nicht geschrieben werden: %1").arg(writer.error()));
    // Counted like a file, since the end record names the number of all records before it.
    ++m_records;
    return true;
}

bool FolderCompressor::takeDatabaseSnapshot()
{
    // Before the copy starts: whatever the copy lacks happened after it.
    m_snapshotTime = QDateTime::currentDateTimeUtc();
    m_db = std::make_unique<Dbfunc>(QStringLiteral("backup"));
    if (!m_db->isOpen())
        return fail(tr("Die Datenbank ist nicht erreichbar: %1").arg(m_db->lastError));
    if (m_db->isMySql) {
        // The tables are written into the data folder itself, where packFolder finds them as
        // ordinary files under "/mysqldump"; they are removed again after packing.
        MySqlTableDump dump(*m_db, QDir(m_first).filePath(QStringLiteral("mysqldump")),
                            [this](const QString &t, int a, int b) { emit getStatus(t, a, b); });
        if (!dump.writeAll())
            return fail(dump.error().isEmpty()
                            ? tr("Die Tabellen der MySQL Datenbank konnten nicht vollständig gelesen werden")
                            : dump.error());
        return true;
    }
    // Beside the data, where a backup that did not end leaves nothing for
    // good: the next backup or start removes it.
    JobLeftovers::removeSnapshots(m_first);
    const QString pattern = JobLeftovers::snapshotTemplate(m_first);
    // QTemporaryDir creates only its own folder, so the one above it has to exist.
    QDir().mkpath(QFileInfo(pattern).absolutePath());
    // Kept as a member because the copy has to outlive this method until packFolder has read it.
    m_scratch = std::make_unique<QTemporaryDir>(pattern);
    if (!m_scratch->isValid())
        return fail(tr("Für die Kopie der Datenbank fehlt ein temporärer Ordner"));
    m_snapshot = m_scratch->filePath(Dbfunc::databaseFileName());
    // VACUUM INTO writes a consistent copy in one step, with what the write-ahead log holds
    // included, so the "-wal" and "-shm" files are not needed. SQLite refuses a target that
    // already has content; the new temporary folder rules that out.
    if (!m_db->execSql(QStringLiteral("VACUUM INTO ?"), { m_snapshot })) {
        qWarning() << "Backup: no consistent copy of the database" << m_db->lastError;
        // SQLite's own words for a full disk.
        if (m_db->lastError.contains(QLatin1String("disk is full"), Qt::CaseInsensitive))
            return fail(tr("Die Datenbank konnte nicht kopiert werden: %1").arg(WriteFailure::diskFullText(m_snapshot)));
        return fail(tr("Die Datenbank konnte nicht kopiert werden: %1").arg(m_db->lastError));
    }
    return true;
}

bool FolderCompressor::packFolder(const QString &folder, const QString &prefix)
{
    emit getStatus(tr("Beginne Backup..."), 0, 100);
    if (!QFileInfo(folder).isDir())
        return fail(tr("Der Ordner %1 ist nicht vorhanden").arg(folder));
    // An empty prefix marks the data folder itself, where the database, its companions and the
    // snapshot time get special treatment. Subfolders and the shared pictures come with a prefix
    // and are packed without those rules.
    const bool top = prefix.isEmpty();
    emit getStatus(tr("Beginne Backup..."), 0, 100);
    const QStringList folders = entriesOf(folder, QDir::Dirs);
    emit getStatus(tr("Beginne Backup..."), folders.size(), 0);
    bool ok = true;
    // Goes down into the subfolders before the files of this folder. For a file 1.jpg in adimages
    // the prefix grows to "/adimages" and the record becomes "/adimages/1.jpg".
    for (int i = 0; i < folders.size() && ok; ++i) {
        const QString &name = folders.at(i);
        if (!isSkippedFolder(name))
            ok = packFolder(folder + QLatin1Char('/') + name, prefix + QLatin1Char('/') + name);
        emit getStatus(tr("Sichere %1...").arg(name), folders.size(), i);
    }
    const QStringList files = entriesOf(folder, QDir::Files);
    emit getStatus(tr("Beginne Backup..."), files.size(), 0);
    const bool mysql = m_db && m_db->isMySql;
    for (int i = 0; i < files.size() && ok; ++i) {
        // The order of the cases matters. With MySQL anything named after the SQLite file is left
        // out, at any depth. Otherwise the database at the top is replaced by its snapshot,
        // because the live file may change while it is read. Marks and companions are passed over,
        // and the rest is packed as it is.
        const QString &name = files.at(i);
        const QString recordPath = prefix + QLatin1Char('/') + name;
        if (isAppDown())
            ok = fail(tr("Das Programm wurde beendet"));
        else if (mysql && name.contains(QLatin1String("kalventov2.sqlite")))
            ;
        else if (top && !mysql && name == Dbfunc::databaseFileName())
            ok = !m_snapshot.isEmpty() ? packFile(m_snapshot, recordPath)
                                       : fail(tr("Die Datenbank konnte nicht kopiert werden: %1").arg(name));
        else if ((top && !mysql && isSqliteCompanion(name)) || isOwnMark(name)
                 || (top && name == BackupSnapshotTime::fileName()))
            ;   // the snapshot's time is this backup's own, packed at the end
        else
            ok = packFile(QFileInfo(folder + QLatin1Char('/') + name).absoluteFilePath(), recordPath);
        emit getStatus(tr("Sichere %1...").arg(name), files.size(), i);
    }
    // Only the outermost call does this, after its subfolders are packed, and also when packing
    // failed.
    if (top)
        QDir(QDir(folder).filePath(QStringLiteral("mysqldump"))).removeRecursively();
    return ok;
}

bool FolderCompressor::packSharedPictures()
{
    if (!m_db || !m_db->isMySql)
        return true;
    const QString shared = AppProperties::text("mysqlimagepath");
    const QString base = QFileInfo(shared).canonicalFilePath();
    // No shared folder, a missing one, or the data folder itself is no failure: there is just
    // nothing to add. The canonical paths see through links and different spellings, so pictures
    // already packed with the data folder are not packed twice.
    if (shared.isEmpty() || base.isEmpty() || !QFileInfo(base).isDir()
        || base == QFileInfo(m_first).canonicalFilePath())
        return true;
    // A folder of their own inside the archive keeps the shared pictures apart from the data
    // folder's own "adimages".
    const QString prefix = QLatin1Char('/') + sharedPicturesRecordFolder();
    for (const QString &name : sharedPictureFolders()) {
        const QString folder = base + QLatin1Char('/') + name;
        // A shared folder need not have all of the subfolders; a missing one is passed over.
        if (QFileInfo(folder).isDir() && !packFolder(folder, prefix + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

QStringList FolderCompressor::sharedPictureFolders()
{
    return { QStringLiteral("adimages"), QStringLiteral("agentimages"), QStringLiteral("messagesimages") };
}

bool FolderCompressor::packFile(const QString &filePath, const QString &recordPath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Backup: cannot read" << filePath << file.errorString();
        return fail(tr("%1 konnte nicht gelesen werden: %2").arg(filePath, file.errorString()));
    }
    // A new writer for each file is enough: addFile leaves the output at its end, so the next
    // record follows on.
    BackupArchiveWriter writer(m_out);
    if (!writer.addFile(recordPath, file)) {
        qWarning() << "Backup: cannot pack" << filePath << writer.error();
        return fail(tr("%1 konnte nicht gesichert werden: %2").arg(filePath, writer.error()));
    }
    // Counted only once the record is complete; a failure ends the whole backup, so the count
    // cannot differ from the archive.
    ++m_records;
    return true;
}

void FolderCompressor::workdecomp()
{
    m_why.clear();
    QString title = tr("Wiederherstellung");
    // A restore unpacks into a folder of its own: what it made of it goes
    // again when it fails.
    const bool made = !QFileInfo::exists(m_second);
    // Has to be asked before unpackArchive, which creates the folder.
    const bool ok = unpackArchive(m_first, m_second);
    // Only a folder this restore created is removed with all its content. One that was there
    // before loses just the unfinished mark, so that the next start does not take it for an
    // abandoned restore.
    if (!ok && made)
        QDir(m_second).removeRecursively();
    else if (!ok)
        QFile::remove(m_second + QLatin1Char('/') + JobLeftovers::unpackMarkerName());
    QString body = tr("Die Wiederherstellung wurde temporär durchgeführt");
    if (!ok) {
        body = tr("Die Wiederherstellung ist fehlgeschlagen");
        title = tr("Wiederherstellung fehlgeschlagen");
    }
    emit sendNotification(title + QStringLiteral("§§§") + body);
    emit getStatus(tr("Wiederherstellung beendet"), 100, 100);
    emit jobDone(ok, m_why);
    emit finished();
}

bool FolderCompressor::unpackArchive(const QString &archiveFile, const QString &targetFolder)
{
    if (!QFileInfo(archiveFile).isFile())
        return fail(tr("Die Sicherung %1 ist nicht vorhanden").arg(archiveFile));
    if (!QDir().mkpath(targetFolder))
        return fail(tr("Der Ordner %1 kann nicht angelegt werden").arg(targetFolder));
    // Resolved after mkpath, as canonicalFilePath gives an empty text for a folder that does not
    // exist. The check of each record's folder below compares with this path.
    const QString root = QFileInfo(targetFolder).canonicalFilePath();
    m_archive.setFileName(archiveFile);
    if (root.isEmpty() || !m_archive.open(QIODevice::ReadOnly))
        return fail(tr("Die Sicherung %1 ist nicht lesbar: %2").arg(archiveFile, m_archive.errorString()));
    // Marked unfinished until the restore is recorded for the next start: a
    // restore cut off before (the program killed) is removed at the next
    // start.
    const QString marker = root + QLatin1Char('/') + JobLeftovers::unpackMarkerName();
    {
        // In a block of its own, so the mark is written and closed before the first record is
        // unpacked.
        QFile mark(marker);
        if (!mark.open(QIODevice::WriteOnly) || !mark.flush()) {
            m_archive.close();
            return fail(tr("%1 kann nicht angelegt werden: %2").arg(marker, WriteFailure::describe(&mark, marker)));
        }
    }
    const qint64 size = m_archive.size();
    emit getStatus(tr("Wiederherstellung..."), 0, clamp32(size));
    // Nothing is unpacked from an archive that ended early.
    QString why;
    // Damage always ends the restore here, before a record is written. An archive that merely
    // lacks the end record goes on if m_acceptWithoutEnd is set.
    const BackupArchiveReader::Completeness complete = BackupArchiveReader::completeness(&m_archive, &why);
    if (complete == BackupArchiveReader::Completeness::Damaged
        || (complete == BackupArchiveReader::Completeness::WithoutEndRecord && !m_acceptWithoutEnd)) {
        qWarning() << "Restore: incomplete archive" << archiveFile << why;
        m_archive.close();
        return fail(tr("Die Sicherung ist unvollständig oder beschädigt: %1").arg(why));
    }
    BackupArchiveReader reader(&m_archive);
    bool ok = true;
    bool haveDatabase = false;
    bool haveDumps = false;
    int records = 0;
    // Failures leave the loop by break, so the archive is closed in one place behind it.
    for (;;) {
        const BackupArchiveReader::Next next = reader.next();
        if (next == BackupArchiveReader::Next::End)
            break;
        // The shutdown is looked at once per record, so a restore stops between two files, and its
        // text takes precedence over a damage message.
        if (next == BackupArchiveReader::Next::Damaged || isAppDown()) {
            qWarning() << "Restore: damaged archive" << archiveFile << reader.error();
            ok = isAppDown() ? fail(tr("Das Programm wurde beendet"))
                             : fail(tr("Die Sicherung ist beschädigt: %1").arg(reader.error()));
            break;
        }
        const QString path = reader.path();
        if (!BackupArchiveReader::isSafePath(path)) {
            qWarning() << "Restore: refused record path" << path;
            ok = fail(tr("Die Sicherung enthält einen unzulässigen Pfad: %1").arg(path));
            break;
        }
        // The end record is bookkeeping and becomes no file. Its content is still skipped, so that
        // the reader stands where the next record or the end is expected.
        if (path == BackupArchiveReader::endRecordPath()) {
            if (!reader.skip()) {
                ok = fail(tr("Die Sicherung ist beschädigt: %1").arg(reader.error()));
                break;
            }
            continue;
        }
        // Record paths start with a slash that is dropped here: "/adimages/1.jpg" becomes
        // "adimages/1.jpg". Backslashes are turned first, so the tests below see one kind of
        // separator.
        const QString relative = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).mid(1);
        // Unlike an unsafe path, a name that no backup packs does not end the restore; the record
        // is passed over and not counted.
        if (!isPackedPath(relative)) {
            qWarning() << "Restore: skipped a record no backup writes" << path;
            if (!reader.skip()) {
                ok = fail(tr("Die Sicherung ist beschädigt: %1").arg(reader.error()));
                break;
            }
            continue;
        }
        const QString target = root + QLatin1Char('/') + relative;
        const QString parent = QFileInfo(target).absolutePath();
        // Created before the check, because only an existing folder has a canonical path.
        QDir().mkpath(parent);
        const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
        // Links are resolved by now, so this sees where the file would really land. The slash
        // behind root matters: for root "/x/data_bk" a folder "/x/data_bk2" would pass a plain
        // prefix comparison.
        if (canonicalParent.isEmpty()
            || (canonicalParent != root && !canonicalParent.startsWith(root + QLatin1Char('/')))) {
            qWarning() << "Restore: record outside the restore folder" << path;
            ok = fail(tr("Die Sicherung enthält einen unzulässigen Pfad: %1").arg(path));
            break;
        }
        QFile out(target);
        // Truncate lets a later record for the same path replace the earlier one completely.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            ok = fail(tr("%1 kann nicht angelegt werden: %2").arg(target, WriteFailure::describe(&out, target)));
            break;
        }
        if (!reader.extract(&out)) {
            qWarning() << "Restore: damaged record" << path << reader.error();
            // A file that was only partly written is removed, as a target folder that existed
            // before is not cleared as a whole by workdecomp.
            out.close();
            out.remove();
            ok = fail(tr("%1 konnte nicht entpackt werden: %2").arg(path, reader.error()));
            break;
        }
        // The last bytes reach the disk only here; a full disk shows here.
        if (!out.flush()) {
            qWarning() << "Restore: cannot write" << target << out.errorString();
            const QString why = WriteFailure::describe(&out, target);
            out.close();
            out.remove();
            ok = fail(tr("%1 konnte nicht entpackt werden: %2").arg(path, why));
            break;
        }
        out.close();
        ++records;
        // Compared with the whole relative path, so only a database at the top counts, not a file
        // of that name in a subfolder.
        if (relative == Dbfunc::databaseFileName())
            haveDatabase = true;
        if (relative.startsWith(QLatin1String("mysqldump/")) && relative.endsWith(QLatin1String(".xml")))
            haveDumps = true;
        emit getStatus(tr("Wiederherstellung..."), clamp32(size), clamp32(m_archive.pos()));
    }
    m_archive.close();
    // What an archive must contain depends on the database in use: at least one table dump when
    // m_expectDumps is set, otherwise the SQLite file. Pictures alone are no restorable backup.
    if (ok && (records == 0 || (m_expectDumps ? !haveDumps : !haveDatabase))) {
        qWarning() << "Restore: the archive holds no database" << archiveFile;
        ok = fail(m_expectDumps ? tr("Die Sicherung enthält keine Tabellen der MySQL Datenbank")
                                : tr("Die Sicherung enthält keine Datenbank"));
    }
    // The dumps are checked while only the target folder has been written, so a bad one makes the
    // restore fail before the result is reported as usable.
    if (ok && m_expectDumps) {
        QString dumpError;
        if (!MySqlTableRestore::check(root + QStringLiteral("/mysqldump"), MySqlTableRestore::expectedTables(), nullptr,
                                      &dumpError)) {
            qWarning() << "Restore: the table dumps do not read back" << dumpError;
            ok = fail(dumpError);
        }
    }
    // The marker stays: the folder is whole only once the restore is
    // recorded for the next start (JobLeftovers::clearUnpackMarker).
    return ok;
}
