#include "FolderCompressor.h"

#include "BackupArchiveReader.h"
#include "BackupArchiveWriter.h"
#include "MySqlTableDump.h"

#include "common/WorkerWait.h"
#include "db/Dbfunc.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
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
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

bool isSkippedFolder(const QString &name)
{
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

int clamp32(qint64 v)
{
    return int(qBound<qint64>(0, v, 0x7fffffff));
}

} // namespace

FolderCompressor::FolderCompressor(QString firstPath, QString secondPath)
    : m_first(std::move(firstPath))
    , m_second(std::move(secondPath))
{
}

FolderCompressor::~FolderCompressor() = default;

void FolderCompressor::work()
{
    QString title = tr("Backup wurde erstellt");
    bool ok = false;
    if (QFileInfo(m_first).isDir()) {
        m_archive.setFileName(m_second);
        if (m_archive.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_stream.setDevice(&m_archive);
            ok = packFolder(m_first, QString());
            m_archive.close();
            ok = ok && m_archive.error() == QFileDevice::NoError;
        }
    }
    QString body = tr("Das Backup wurde hier erstellt: %1").arg(m_second);
    if (!ok) {
        body = tr("Das Backup konnte nicht erstellt werden");
        title = tr("Backup fehlgeschlagen");
    }
    m_db.reset();
    emit sendNotification(title + QStringLiteral("§§§") + body);
    emit getStatus(tr("Backup beendet"), 100, 100);
    emit jobDone(ok);
    emit finished();
}

bool FolderCompressor::packFolder(const QString &folder, const QString &prefix)
{
    emit getStatus(tr("Beginne Backup..."), 0, 100);
    if (!QFileInfo(folder).isDir())
        return false;
    const bool top = prefix.isEmpty();
    if (top) {
        m_db = std::make_unique<Dbfunc>(QStringLiteral("backup"));
        if (m_db->isMySql) {
            MySqlTableDump dump(*m_db, QDir(folder).filePath(QStringLiteral("mysqldump")),
                                [this](const QString &t, int a, int b) { emit getStatus(t, a, b); });
            if (!dump.writeAll())
                return false;
        }
    }
    emit getStatus(tr("Beginne Backup..."), 0, 100);
    const QStringList folders = entriesOf(folder, QDir::Dirs);
    emit getStatus(tr("Beginne Backup..."), folders.size(), 0);
    bool ok = true;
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
        const QString &name = files.at(i);
        const QString recordPath = prefix + QLatin1Char('/') + name;
        if (isAppDown())
            ok = false;
        else if (mysql && name.contains(QLatin1String("kalventov2.sqlite")))
            ;
        else if (top && !mysql && name == Dbfunc::databaseFileName())
            ok = packDatabaseSnapshot(recordPath);
        else if (top && !mysql && isSqliteCompanion(name))
            ;
        else
            ok = packFile(QFileInfo(folder + QLatin1Char('/') + name).absoluteFilePath(), recordPath);
        emit getStatus(tr("Sichere %1...").arg(name), files.size(), i);
    }
    if (top)
        QDir(QDir(folder).filePath(QStringLiteral("mysqldump"))).removeRecursively();
    return ok;
}

bool FolderCompressor::packFile(const QString &filePath, const QString &recordPath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Backup: cannot read" << filePath << file.errorString();
        return false;
    }
    BackupArchiveWriter writer(&m_archive);
    if (!writer.addFile(recordPath, file)) {
        qWarning() << "Backup: cannot pack" << filePath << writer.error();
        return false;
    }
    return true;
}

bool FolderCompressor::packDatabaseSnapshot(const QString &recordPath)
{
    QTemporaryDir scratch;
    if (!scratch.isValid() || !m_db || !m_db->isOpen())
        return false;
    const QString copy = scratch.filePath(Dbfunc::databaseFileName());
    if (!m_db->execSql(QStringLiteral("VACUUM INTO ") + Dbfunc::quoteSql(copy))) {
        qWarning() << "Backup: no consistent copy of the database" << m_db->lastError;
        return false;
    }
    return packFile(copy, recordPath);
}

void FolderCompressor::workdecomp()
{
    QString title = tr("Wiederherstellung");
    const bool ok = unpackArchive(m_first, m_second);
    QString body = tr("Die Wiederherstellung wurde temporär durchgeführt");
    if (!ok) {
        body = tr("Die Wiederherstellung ist fehlgeschlagen");
        title = tr("Wiederherstellung fehlgeschlagen");
    }
    emit sendNotification(title + QStringLiteral("§§§") + body);
    emit getStatus(tr("Wiederherstellung beendet"), 100, 100);
    emit jobDone(ok);
    emit finished();
}

bool FolderCompressor::unpackArchive(const QString &archiveFile, const QString &targetFolder)
{
    if (!QFileInfo(archiveFile).isFile())
        return false;
    if (!QDir().mkpath(targetFolder))
        return false;
    const QString root = QFileInfo(targetFolder).canonicalFilePath();
    m_archive.setFileName(archiveFile);
    if (root.isEmpty() || !m_archive.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = m_archive.size();
    emit getStatus(tr("Wiederherstellung..."), 0, clamp32(size));
    BackupArchiveReader reader(&m_archive);
    bool ok = true;
    bool haveDatabase = false;
    bool haveDumps = false;
    int records = 0;
    for (;;) {
        const BackupArchiveReader::Next next = reader.next();
        if (next == BackupArchiveReader::Next::End)
            break;
        if (next == BackupArchiveReader::Next::Damaged || isAppDown()) {
            qWarning() << "Restore: damaged archive" << archiveFile << reader.error();
            ok = false;
            break;
        }
        const QString path = reader.path();
        if (!BackupArchiveReader::isSafePath(path)) {
            qWarning() << "Restore: refused record path" << path;
            ok = false;
            break;
        }
        const QString relative = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).mid(1);
        const QString target = root + QLatin1Char('/') + relative;
        const QString parent = QFileInfo(target).absolutePath();
        QDir().mkpath(parent);
        const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
        if (canonicalParent.isEmpty()
            || (canonicalParent != root && !canonicalParent.startsWith(root + QLatin1Char('/')))) {
            qWarning() << "Restore: record outside the restore folder" << path;
            ok = false;
            break;
        }
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            ok = false;
            break;
        }
        if (!reader.extract(&out)) {
            qWarning() << "Restore: damaged record" << path << reader.error();
            out.close();
            out.remove();
            ok = false;
            break;
        }
        out.close();
        ++records;
        if (relative == Dbfunc::databaseFileName())
            haveDatabase = true;
        if (relative.startsWith(QLatin1String("mysqldump/")) && relative.endsWith(QLatin1String(".xml")))
            haveDumps = true;
        emit getStatus(tr("Wiederherstellung..."), clamp32(size), clamp32(m_archive.pos()));
    }
    m_archive.close();
    if (ok && (records == 0 || (m_expectDumps ? !haveDumps : !haveDatabase))) {
        qWarning() << "Restore: the archive holds no database" << archiveFile;
        ok = false;
    }
    return ok;
}
