/*
 * Runs two picture jobs for an ImageCleaner and reports progress and the closing text through that
 * worker's signals. cleanUp() walks four folders, passes over files whose names usedNames() found
 * in the database, gathers the rest in small groups and has referencedNow() check each group just
 * before its files are renamed into the trash folder. Both name queries take their columns from
 * pictureColumns(), so a further picture column of items is covered as long as its name fits the
 * pattern there. markMissing() goes the other way, from rows to files, and changes only rows.
 */
#include "PictureCleanupJobs.h"

#include "ImageCleaner.h"

#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

namespace {


// A file this much older than the job's start counts as written before it
// (file times are coarse on some file systems).
constexpr int kTimeSlackSeconds = 2;
// Names checked by one query right before their moves (placeholders: this
// times the picture columns, below SQLite's oldest bound of 999).
constexpr int kNamesPerCheck = 20;

// One hook for the whole process, handed out by reference so that setBeforeMove() can assign to
// it. It starts as an empty std::function, which tests false, and cleanUp() then skips the call.
PictureCleanupJobs::BeforeMove &beforeMoveHook()
{
    static PictureCleanupJobs::BeforeMove hook;
    return hook;
}

QStringList pictureColumns(Dbfunc &db)
{
    // Matches image, image2, image10 and image_thumb, but not images or image_2. Only letters,
    // digits and an underscore can pass, so the names can be put into SQL text unquoted.
    static const QRegularExpression pictureColumn(QStringLiteral("^image(\\d+|_thumb)?$"));
    QStringList columns;
    // A table that cannot be read gives an empty record and so an empty list; both callers take
    // that as a failed read.
    const QSqlRecord record = db.database.record(QStringLiteral("items"));
    for (int i = 0; i < record.count(); ++i)
        if (pictureColumn.match(record.fieldName(i)).hasMatch())
            columns << record.fieldName(i);
    return columns;
}

} // namespace

PictureCleanupJobs::PictureCleanupJobs(ImageCleaner &worker)
    : m_worker(worker)
{
}

// Returned without a slash at the end; whoever appends a file name adds one.
QString PictureCleanupJobs::trashFolder()
{
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    desktop.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!desktop.endsWith(QLatin1Char('/')))
        desktop += QLatin1Char('/');
    return desktop + QStringLiteral("Kalvento_Trash");
}

void PictureCleanupJobs::setBeforeMove(BeforeMove hook)
{
    beforeMoveHook() = std::move(hook);
}

// Adds to referenced and never clears it. When the second query fails, the set may already hold
// names from the first, so it counts only if the result is true.
bool PictureCleanupJobs::referencedNow(Dbfunc &db, const QStringList &names, QSet<QString> &referenced)
{
    const QStringList columns = pictureColumns(db);
    if (columns.isEmpty())
        return false;
    if (names.isEmpty())
        return true;
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    const QString list = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    QStringList conditions;
    // Every column gets its own copy of the list: two columns and three names give "image IN
    // (?,?,?) OR image_thumb IN (?,?,?)", six placeholders.
    for (const QString &column : columns)
        conditions << column + QStringLiteral(" IN ") + list;
    const auto run = [&](const QString &statement, const QStringList &read, int lists) {
        QSqlQuery query(db.database);
        if (!query.prepare(statement))
            return false;
        // Placeholders are bound by position, so the whole name list is bound once for each IN
        // list of the statement: lists must equal the number of those, columns.size() for items
        // and 1 for conversationsx.
        for (int l = 0; l < lists; ++l)
            for (const QString &name : names)
                query.addBindValue(name);
        if (!query.exec())
            return false;
        // A row found through one column also brings the values of its other picture columns,
        // which may be names nobody asked about; only those in names are taken over.
        while (query.next())
            for (int i = 0; i < read.size(); ++i) {
                const QString value = query.value(i).toString();
                if (names.contains(value))
                    referenced.insert(value);
            }
        return true;
    };
    return run(QStringLiteral("SELECT ") + columns.join(QLatin1String(", ")) + QStringLiteral(" FROM items WHERE ")
                   + conditions.join(QStringLiteral(" OR ")),
               columns, columns.size())
        && run(QStringLiteral("SELECT adimage FROM conversationsx WHERE adimage IN ") + list,
               { QStringLiteral("adimage") }, 1);
}

// Collects the names as they are stored; cleanUp() compares them with bare file names. On false
// the set may be half filled and must not be used.
bool PictureCleanupJobs::usedNames(Dbfunc &db, QSet<QString> &names)
{
    const QStringList columns = pictureColumns(db);
    if (columns.isEmpty())
        return false;
    const DbRows items = db.selectRows(QStringLiteral("SELECT ") + columns.join(QLatin1String(", "))
                                       + QStringLiteral(" FROM items"));
    if (!db.lastError.isEmpty())
        return false;
    for (const DbRow &row : items)
        for (const QString &column : columns) {
            const QString name = row.value(column).toString();
            if (!name.isEmpty())
                names.insert(name);
        }
    const DbRows conversations = db.selectRows(QStringLiteral("SELECT adimage FROM conversationsx"));
    if (!db.lastError.isEmpty())
        return false;
    for (const DbRow &row : conversations) {
        const QString name = row.value(QStringLiteral("adimage")).toString();
        if (!name.isEmpty())
            names.insert(name);
    }
    return true;
}

void PictureCleanupJobs::cleanUp()
{
    // File times are real time, whatever Clock says.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-kTimeSlackSeconds);
    const QString trash = trashFolder();
    if (!QDir().mkpath(trash)) {
        emit m_worker.sendNotification(tr("Aufräumen") + QStringLiteral("§§§")
                                       + tr("Der Ordner Kalvento_Trash auf Deinem Desktop kann nicht angelegt werden"));
        return;
    }
    emit m_worker.getStatus(tr("Räume auf..."), 100, 0);
    Dbfunc db(QStringLiteral("ImageCleaner"));
    const QStringList pictures{ QStringLiteral("*.png"), QStringLiteral("*.jpg") };
    const QStringList logs{ QStringLiteral("*.log"), QStringLiteral("*.html"), QStringLiteral("*.htm"),
                            QStringLiteral("*.json"), QStringLiteral("*.txt") };
    struct Folder
    {
        QString path;
        bool ok;
        QStringList patterns;
    };
    QList<Folder> folders;
    // Rounds 0 to 2 are picture folders, round 3 is the log folder with its own patterns. ok is
    // declared inside the loop so that no round inherits the result of the one before.
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const QString path = i == 0 ? db.adImagesPath(&ok)
                           : i == 1 ? db.agentImagesPath(&ok)
                           : i == 2 ? db.thumbnailsPath(&ok)
                                    : db.logsPath(&ok);
        folders.append({ path, ok, i == 3 ? logs : pictures });
    }
    // Today's log is kept by name, whatever its file time says.
    const QString todaysLog = QStringLiteral("Kalvento_") + Clock::today().toString(QStringLiteral("yyyy_MM_dd"))
                            + QStringLiteral(".log");
    int moved = 0;
    for (const Folder &folder : folders) {
        // The empty path has to be caught here, because QDir takes an empty path as the working
        // directory, whose pictures would then be candidates. One unusable folder ends the whole
        // job; files moved from earlier folders stay in the trash.
        if (folder.path.isEmpty() || !folder.ok || !QFileInfo(folder.path).isDir()) {
            emit m_worker.getStatus(tr("Aufräumen beendet"), 100, 100);
            emit m_worker.sendNotification(tr("Aufräumen") + QStringLiteral("§§§")
                                           + tr("Das Verzeichnis konnte nicht gefunden werden"));
            return;
        }
        // A listing of this folder alone, without subfolders, taken once: files that arrive later
        // are not looked at.
        const QFileInfoList files = QDir(folder.path).entryInfoList(folder.patterns, QDir::Files, QDir::Name);
        emit m_worker.getStatus(tr("Räume auf..."), files.size(), 0);
        // Read again for every folder, so rows written while an earlier folder was handled count
        // for the next.
        QSet<QString> used;
        if (!usedNames(db, used)) {
            qWarning() << "Clean-up: picture names not readable, nothing moved" << db.lastError;
            emit m_worker.getStatus(tr("Aufräumen beendet"), 100, 100);
            emit m_worker.sendNotification(
                tr("Aufräumen") + QStringLiteral("§§§")
                + tr("Die Bildnamen konnten nicht aus der Datenbank gelesen werden, es wurde nichts verschoben"));
            return;
        }
        // Candidates go in small groups: each group is asked about again
        // right before its files move.
        QStringList candidates;
        // Empties candidates on every way out, so a group whose check failed stays in place and is
        // not tried again with the next one.
        const auto moveCandidates = [&]() {
            if (candidates.isEmpty())
                return;
            // Runs before the query, so a row the hook adds for one of the names still keeps that
            // file.
            if (beforeMoveHook())
                beforeMoveHook()(candidates);
            QSet<QString> referenced;
            if (!referencedNow(db, candidates, referenced)) {
                qWarning() << "Clean-up: picture names not readable, kept" << candidates.size() << db.lastError;
                candidates.clear();
                return;
            }
            for (const QString &name : qAsConst(candidates)) {
                if (referenced.contains(name))
                    continue;
                // folder.path is joined directly to the name and therefore has to end in a slash.
                // QFile::rename() does not overwrite: if the trash already holds that name, the
                // file stays where it is and only the warning is written.
                if (QFile::rename(folder.path + name, trash + QLatin1Char('/') + name))
                    ++moved;
                else
                    qWarning() << "Can't move unused image" << folder.path + name;
            }
            candidates.clear();
        };
        for (int i = 0; i < files.size(); ++i) {
            // Leaves the file loop only. As long as isAppDown() stays true, the remaining folders
            // are listed but nothing in them is moved.
            if (isAppDown())
                break;
            const QFileInfo &file = files.at(i);
            const QString name = file.fileName();
            // The time is asked of a new QFileInfo, not of the listed one, which may hold a value
            // cached when the folder was read.
            const bool keep = used.contains(name) || name.contains(todaysLog)
                           || QFileInfo(file.absoluteFilePath()).lastModified() >= started;
            if (!keep)
                candidates << name;
            // With 45 unused files, two groups of 20 move inside the loop and the last 5 after it.
            if (candidates.size() >= kNamesPerCheck)
                moveCandidates();
            emit m_worker.getStatus(tr("Prüfe %1...").arg(name), files.size(), i);
        }
        // On shutdown the files gathered but not yet checked stay where they are.
        if (!isAppDown())
            moveCandidates();
    }
    emit m_worker.getStatus(tr("Aufräumen beendet"), 100, 100);
    emit m_worker.sendNotification(tr("Aufräumen") + QStringLiteral("§§§")
                                   + tr("%1 unnötige Daten wurden in Kalvento_Trash auf Deinem Desktop verschoben")
                                         .arg(moved));
}

void PictureCleanupJobs::markMissing()
{
    emit m_worker.getStatus(tr("Räume auf..."), 100, 0);
    Dbfunc db(QStringLiteral("ImageCleaner"));
    const DbRows ads = db.selectRows(QStringLiteral("SELECT id, image FROM items WHERE folder IN (-9, -8, -7)"));
    bool folderOk = false;
    const QString folder = db.adImagesPath(&folderOk);
    QList<qlonglong> missing;
    // When the program goes down in the middle, the ads found so far are still marked below.
    for (int i = 0; i < ads.size() && !isAppDown(); ++i) {
        emit m_worker.getStatus(tr("Suche Dateien..."), ads.size(), i);
        const QString image = ads.at(i).value(QStringLiteral("image")).toString();
        // Without a usable folder every picture would seem to be missing and every ad would be
        // marked, so none counts then. An ad with no picture name has nothing that could be
        // missing.
        if (image.isEmpty() || !folderOk || QFileInfo::exists(folder + image))
            continue;
        missing << ads.at(i).value(QStringLiteral("id")).toLongLong();
    }
    const AdWriteResult written = AdWrites(&db).setStates(AdSelection::of(missing), { { QStringLiteral("marker"), 5 } });
    emit m_worker.getStatus(tr("Suche beendet"), 100, 100);
    // The number shown is what the write reports as changed, not the number of ads found.
    const QString text = written.ok()
        ? tr("%1 Anzeigen mit fehlenden Bildern wurden \"GELB\" markiert").arg(written.changed.size())
        : written.error;
    emit m_worker.sendNotification(tr("Anzeigenmarkierung") + QStringLiteral("§§§")
                                   + ImageCleaner::withLeftAlone(text, written));
}
