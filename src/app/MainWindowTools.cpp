// Backup and restore, statistics and the maintenance jobs of the main window.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "common/AppProperties.h"
#include "common/Clock.h"
#include "db/DbErrorText.h"
#include "db/TableReplaceGuard.h"
#include "db/Dbfunc.h"
#include "db/PresentAds.h"
#include "tools/BackupArchiveReader.h"
#include "tools/BackupSnapshotTime.h"
#include "tools/BackupTarget.h"
#include "tools/FileOperations.h"
#include "tools/FolderCompressor.h"
#include "tools/ImageCleaner.h"
#include "tools/JobLeftovers.h"
#include "tools/JobThread.h"
#include "tools/MySqlRestoreJob.h"
#include "tools/MySqlTableRestore.h"
#include "tools/PendingRestore.h"
#include "tools/RestoredDatabaseCheck.h"
#include "tools/RestoreSwap.h"
#include "tools/Statistics.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"
#include "widgets/PlainText.h"
#include "workers/publishing/RestoredPublications.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QThread>

#include <memory>

// --- Backup and restore -------------------------------------------------------

void MainWindow::on_actionDatenbank_sichern_triggered()
{
    // The backup runs in three steps: find a free archive name in the folder of today, hand the
    // data directory to a job in the background, and report from its backupDone signal. The slot
    // itself returns as soon as the job has started.
    if (!db)
        return;
    const QString folder = BackupTarget::dayFolder(BackupTarget::backupPath(*db), Clock::today());
    if (!QDir().mkpath(folder)) {
        showMessage(this, tr("Der Backuppfad \"%1\" konnte nicht angelegt werden").arg(folder), 2);
        return;
    }
    // Chosen after the folder exists and before the job starts. The name is not reserved by this,
    // which is why the action stays held until backupDone arrives.
    const QString archive = BackupTarget::freeArchiveName(folder);
    showMessage(this, tr("Das Backup wird im Hintergrund erstellt, Du erhältst eine Nachricht, sobald der Vorgang "
                         "abgeschlossen wurde."),
                0);
    // One backup at a time: a second one would choose the same free name.
    holdAction(ui->actionDatenbank_sichern);
    ui->StatusFrame->hide();
    auto *job = new FolderCompressor(db->dataPath(), archive);
    connect(job, &FolderCompressor::sendNotification, this, &MainWindow::sendNotification);
    connect(job, &FolderCompressor::getStatus, this, &MainWindow::updateStatusBar);
    // Success and failure both end in the three calls at the bottom, so the menu entry comes back
    // whatever the outcome was. A new early return in this handler would leave it disabled.
    connect(job, &FolderCompressor::backupDone, this,
            [this](bool ok, const QString &file, qint64 bytes, const QString &why) {
                // Also without a tray: the activity list keeps the outcome. A
                // failure is shown in a window as well, and so is the outcome
                // that the activity list could not keep (a full disk).
                if (ok) {
                    const QString text =
                        tr("Das Backup wurde hier erstellt: %1 (%2)").arg(file, Dbfunc::formatFileSize(bytes));
                    // The return value tells whether the activity list kept the entry. On success
                    // the window appears only if it did not; on failure the window appears in
                    // either case, so the value is not looked at there.
                    if (!AddFullNews(QStringLiteral("backup"), tr("Backup wurde erstellt"), text, QString()))
                        showMessage(this, text, 0);
                } else {
                    const QString text = tr("Das Backup konnte nicht erstellt werden: %1").arg(why);
                    AddFullNews(QStringLiteral("backupfail"), tr("Backup fehlgeschlagen"), text, QString());
                    showMessage(this, text, 2);
                }
                ui->StatusFrame->hide();
                releaseAction(ui->actionDatenbank_sichern);
                showItemTotals();
            });
    JobThread::start(job, SLOT(work()));
}

// Returns the verdict on an unpacked SQLite file and, if why is given, the reason for a refusal.
// The caller is blocked until the check ends, but events are still handled meanwhile, so other
// slots of the window can run during this call.
bool MainWindow::restoredDatabaseUsable(const QString &file, QString *why)
{
    // Every page of the database is read: seconds for a large one. On a
    // thread of its own, while the window paints and shows that it works.
    updateStatusBar(tr("Prüfe die Datenbank der Sicherung ..."), 0, 0);
    ui->StatusFrame->show();
    bool usable = false;
    QString refusal;
    QEventLoop loop;
    // The thread writes to usable and refusal on this stack. That holds because the method does
    // not go on before the loop has ended and wait() has returned; both must stay ahead of the
    // reads below.
    QThread *check = QThread::create([file, &usable, &refusal] { usable = RestoredDatabaseCheck::usable(file, &refusal); });
    // The signal comes from the other thread and is therefore queued. A check that finishes before
    // exec() is reached still ends the loop, since the queued quit is handled there.
    connect(check, &QThread::finished, &loop, &QEventLoop::quit);
    check->start();
    loop.exec();
    check->wait();
    delete check;
    ui->StatusFrame->hide();
    ui->StatusInfoLabel->hide();
    if (why)
        *why = refusal;
    return usable;
}

// Only prepares the restore. The archive is unpacked into a folder of its own, checked, and
// recorded in the current store; then the program ends. The data directory is exchanged at the
// next start by completePendingRestore(), before which the old data stay in use.
void MainWindow::on_actionDatenbank_wiederherstellen_triggered()
{
    if (!db)
        return;
    const QString archive = BackupTarget::chooseArchive(this, BackupTarget::backupPath(*db));
    if (archive.isEmpty())
        return;
    // The answer is used twice: for the question to the seller and for the job, which is told to
    // accept a missing end record only if the seller has agreed to exactly that.
    const bool withoutEnd =
        BackupArchiveReader::completenessOf(archive) == BackupArchiveReader::Completeness::WithoutEndRecord;
    if (withoutEnd
        && !askQuestion(this, tr("Wiederherstellung"),
                        tr("Diese Sicherung hat keinen Abschlussvermerk: sie stammt von einer älteren Version oder "
                           "wurde nicht zu Ende geschrieben. Ob sie vollständig ist, lässt sich nicht prüfen; was ihr "
                           "fehlt, ist nach der Wiederherstellung verloren. Nur wiederherstellen, wenn Du sicher bist, "
                           "dass das Backup damals erfolgreich abgeschlossen wurde. Trotzdem wiederherstellen?")))
        return;
    const QString target = BackupTarget::restoreFolder(db->dataPath());
    auto *job = new FolderCompressor(archive, target);
    // With MySQL the archive must bring table dumps, while SQLite brings its database as a file.
    // The job has to know which of the two makes the backup complete.
    job->setExpectTableDumps(db->isMySql);
    job->setAcceptWithoutEndRecord(withoutEnd);
    QEventLoop loop;
    bool restored = false;
    QString why;
    connect(job, &FolderCompressor::sendNotification, this, &MainWindow::sendNotification);
    connect(job, &FolderCompressor::getStatus, this, &MainWindow::updateStatusBar);
    // The handler writes to locals by reference, so the loop below must outlast the job. Until
    // jobDone reports success, restored stays false and the restore counts as failed.
    connect(job, &FolderCompressor::jobDone, this, [&restored, &why](bool ok, const QString &text) {
        restored = ok;
        why = text;
    });
    connect(job, &FolderCompressor::finished, &loop, &QEventLoop::quit);
    JobThread::start(job, SLOT(workdecomp()));
    loop.exec();
    const QString unchanged = tr("Es wurde nichts verändert, es geht mit den bisherigen Daten weiter.");
    if (!restored) {
        showMessage(this, tr("Die Wiederherstellung ist fehlgeschlagen: %1").arg(why) + QStringLiteral("\n\n") + unchanged,
                    2);
        return;
    }
    // A database the next start would refuse never takes the place of the
    // data: the seller would be left without them.
    QString refusal;
    // The file check applies to SQLite alone. With MySQL the dumps are read back at the next
    // start, just before the swap. The order of the operands matters, as the check shows progress
    // and takes time.
    if (!db->isMySql && !restoredDatabaseUsable(target + QLatin1Char('/') + Dbfunc::databaseFileName(), &refusal)) {
        QDir(target).removeRecursively();
        showMessage(this, tr("Die Wiederherstellung ist fehlgeschlagen: %1").arg(refusal) + QStringLiteral("\n\n") + unchanged,
                    2);
        return;
    }
    // The restore ends with the program: editors holding the seller's
    // changes are asked first (once the restore can go ahead, so that a yes
    // is followed by the restart); a no keeps the program and its data, and
    // nothing waits for a restart.
    if (!openEditorsMayClose()) {
        QDir(target).removeRecursively();
        showMessage(this, tr("Die Wiederherstellung wurde abgebrochen.") + QStringLiteral("\n\n") + unchanged, 1);
        return;
    }
    // The record goes into the store in use now, which is also the one the next start opens and
    // asks for a pending restore. If it cannot be written, the folder would wait for nothing, so
    // it is removed.
    if (!PendingRestore::record(*db, target)) {
        const QString error = db->lastError;
        QDir(target).removeRecursively();
        showMessage(this, tr("Die Wiederherstellung konnte nicht für den nächsten Start vorgemerkt werden: %1").arg(error)
                              + QStringLiteral("\n\n") + unchanged,
                    2);
        return;
    }
    // Recorded: from here the folder waits for the next start. Should the
    // mark stay, the record still tells it from a leftover.
    if (!JobLeftovers::clearUnpackMarker(target))
        qWarning() << "Restore: the mark of the unfinished restore stays in" << target;
    showMessage(this, tr("Die Daten wurden temporär wiederhergestellt, bitte starte %1 neu.")
                          .arg(QCoreApplication::applicationName()),
                0);
    // The editors have already been asked above, so this way of ending does not ask a second time.
    endProgramWithEditorsAsked();
}

// Replaces the db object, so pointers to the old one are invalid afterwards, and its lastError is
// gone. Callers that still need the old error text copy it first. Whether the new store is usable
// shows in its lastError, startRefusal and isOpen(), not in a return value.
void MainWindow::reopenMainConnection(const QString &dataPath)
{
    Dbfunc::removeAllConnections();
    // db may already be null here, as after undoSwap() or the swap at the start; deleting a null
    // pointer does nothing.
    delete db;
    // As at a normal start: the schema is brought up to date, portable mode
    // and the MySQL setup are decided afresh.
    db = new Dbfunc(dataPath, nullptr);
}

// Puts the old data directory back after a swap. The result tells whether that worked, but the
// connection is opened again in both cases, so db is not null when the caller builds its message
// or clears the record.
bool MainWindow::undoSwap(const QString &dataPath)
{
    // Nothing may hold a file of the data directory open while it moves.
    Dbfunc::removeAllConnections();
    delete db;
    // Null while the folders move, so that db does not point to the deleted object until the new
    // one is made.
    db = nullptr;
    const bool undone = RestoreSwap::undo(dataPath, FileOperations::instance());
    reopenMainConnection(dataPath);
    return undone;
}

// Looks at one data directory for a swap that did not reach its end. True lets the start go on,
// with nothing to do or with the old data back in place; false means the old data could not be put
// back.
bool MainWindow::recoverInterruptedRestore(const QString &dataPath)
{
    QString restoreFolder;
    switch (RestoreSwap::recover(dataPath, FileOperations::instance(), &restoreFolder)) {
    case RestoreSwap::Recovery::None:
        return true;
    case RestoreSwap::Recovery::Undone:
        // The message names this folder as the place of the unpacked backup, so it is marked as
        // kept before the seller reads about it.
        JobLeftovers::markKept(restoreFolder);
        m_undoneRestoreFolder = restoreFolder;
        showMessage(nullptr,
                    tr("Die letzte Wiederherstellung wurde nicht abgeschlossen, das Programm endete mittendrin. Die "
                       "bisherigen Daten sind wieder an ihrem Platz; die entpackte Sicherung liegt in %1.")
                        .arg(restoreFolder),
                    1);
        return true;
    case RestoreSwap::Recovery::Stranded:
        break;
    }
    showMessage(nullptr,
                tr("Die letzte Wiederherstellung wurde nicht abgeschlossen, und die bisherigen Daten konnten nicht an "
                   "ihren Platz %1 zurückgelegt werden. Bitte prüfe manuell, was zu tun ist; welche Ordner getauscht "
                   "wurden, steht in %2.")
                    .arg(dataPath, RestoreSwap::journalPath(dataPath)),
                2);
    return false;
}

// Cleans up after jobs that ended with the program. Backup leftovers come first and need just the
// data path; restore leftovers come second and need an open store, because the record of the
// pending restore is read from it.
void MainWindow::removeJobLeftovers()
{
    const QString dataPath = db->dataPath();
    const int snapshots = JobLeftovers::removeSnapshots(dataPath);
    const QStringList archives = JobLeftovers::removeUnfinishedBackups(dataPath);
    // One message at most about a backup. With one unfinished archive and two snapshots, both
    // kinds are removed, but the seller reads only the text that names the archive.
    if (!archives.isEmpty())
        showMessage(nullptr,
                    tr("Ein Backup wurde nicht zu Ende geschrieben, das Programm endete mittendrin. Das unvollständige "
                       "Archiv %1 wurde entfernt; Deine Daten und frühere Backups sind unverändert. Bitte erstelle das "
                       "Backup erneut.")
                        .arg(archives.join(QStringLiteral(", "))),
                    1);
    else if (snapshots > 0)
        showMessage(nullptr,
                    tr("Ein Backup wurde nicht zu Ende geschrieben, das Programm endete mittendrin. Was es angefangen "
                       "hatte, wurde entfernt; Deine Daten und frühere Backups sind unverändert. Bitte erstelle das "
                       "Backup erneut."),
                    1);
    // Which folder a restore waits for must be known before any folder
    // counts as left over.
    bool known = false;
    const QString recorded = PendingRestore::folder(*db, &known);
    if (!known) {
        qWarning() << "Restore leftovers not looked at, the pending restore cannot be read:" << db->lastError;
        return;
    }
    // The recorded folder is passed in so that it can be told from leftovers. The result has two
    // lists: folders that were removed, and folders without the mark, which stay and are merely
    // reported.
    const JobLeftovers::RestoreLeftovers restores = JobLeftovers::removeUnfinishedRestores(dataPath, recorded);
    if (!restores.unmarked.isEmpty())
        showMessage(nullptr,
                    tr("Neben Deinem Datenordner liegt der Ordner %1. Er ist keine unterbrochene Wiederherstellung "
                       "dieses Programms und bleibt deshalb unverändert liegen. Brauchst Du ihn nicht mehr, kannst "
                       "Du ihn selbst löschen.")
                        .arg(restores.unmarked.join(QStringLiteral(", "))),
                    1);
    // The unmarked folders have been reported by now, so this return skips just the message about
    // removed ones.
    if (restores.removed.isEmpty())
        return;
    showMessage(nullptr,
                tr("Eine Wiederherstellung wurde unterbrochen, bevor sie für den nächsten Start vorgemerkt war, das "
                   "Programm endete mittendrin. Der entpackte Ordner %1 wurde entfernt; an Deinen Daten wurde nichts "
                   "verändert. Bitte wiederhole die Wiederherstellung.")
                    .arg(restores.removed.join(QStringLiteral(", "))),
                1);
}

// Takes back a swap whose restored database cannot be used. True means the program goes on with
// the old data, false that they could not be put back. The reason is taken from db->lastError, so
// a caller with its own reason must store it there first.
bool MainWindow::undoRefusedRestore(const QString &dataPath, const QString &restoreFolder)
{
    // Copied first: undoSwap() replaces db, and the new object carries the errors of the old data,
    // not the reason for the refusal.
    const QString why = db->lastError;
    if (!undoSwap(dataPath)) {
        showMessage(nullptr,
                    tr("Die wiederhergestellte Datenbank kann nicht verwendet werden (%1), und die bisherigen Daten "
                       "konnten nicht zurückgelegt werden. Bitte prüfe manuell, was zu tun ist.")
                        .arg(why),
                    2);
        return false;
    }
    // The folder is named in the message below and stays for the seller. The record is cleared
    // after the undo, because db is by then open on the old data again; left in place, it would
    // offer the same refused backup at the next start.
    JobLeftovers::markKept(restoreFolder);
    PendingRestore::clear(*db);
    showMessage(nullptr,
                tr("Die wiederhergestellte Datenbank kann nicht verwendet werden: %1\n\nEs wurde nichts verändert, es "
                   "geht mit den bisherigen Daten weiter. Die entpackte Sicherung liegt in %2.")
                    .arg(why, restoreFolder),
                2);
    return true;
}

// Must run before the store is opened, since a directory that was moved halfway has to be put
// right first. A failure at the portable location ends the search, and the standard location is
// then not looked at.
bool MainWindow::recoverInterruptedRestores()
{
    // The data directory is not chosen yet: the portable one and the
    // standard one.
    const QString portable = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    if (!recoverInterruptedRestore(portable))
        return false;
    return recoverInterruptedRestore(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

// Second half of a MySQL restore, called when the data directory is already swapped and db is open
// on it. There are three ways on: an unknown outcome ends the program, unchanged tables undo the
// swap, and replaced tables complete it. The result tells whether the start may go on.
bool MainWindow::restoreMySqlTables(const QString &dataPath, const QString &restoreFolder, const QString &oldFolder)
{
    // dataPath ends with a separator, restoreFolder and oldFolder do not. So "/d/" gives
    // "/d/mysqldump" here, while paths below the other two are joined with a slash of their own.
    const QString dumps = dataPath + QStringLiteral("mysqldump");
    QString why;
    bool tablesOk = false;
    bool outcomeUnknown = false;
    // What the tables knew of their ads before the restore replaced them.
    const auto present = std::make_shared<PresentAds>();
    {
        // On a thread of its own, the progress in a window meanwhile.
        QProgressDialog progress(tr("Stelle die Tabellen der MySQL Datenbank wieder her..."), QString(), 0, 1);
        progress.setObjectName(QStringLiteral("restoreProgress"));
        progress.setWindowTitle(tr("Wiederherstellung"));
        auto *label = new QLabel(&progress);
        // Status texts come from the job and may contain characters that a label would take for
        // markup.
        makePlainTextLabel(label);
        progress.setLabel(label);
        // Set again because setLabel() replaced the label that held the text from the constructor.
        progress.setLabelText(tr("Stelle die Tabellen der MySQL Datenbank wieder her..."));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        // Otherwise the dialog would reset and hide itself as soon as a value reaches the maximum,
        // although the job may go on with another total.
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        progress.setValue(0);
        progress.show();
        auto *job = new MySqlRestoreJob(dumps, present);
        QEventLoop loop;
        connect(job, &MySqlRestoreJob::getStatus, &progress, [&progress](const QString &text, int total, int value) {
            progress.setLabelText(text);
            progress.setMaximum(total);
            progress.setValue(value);
        });
        // The results reach these locals while the loop runs, and finished ends it. The block
        // closes afterwards, so the progress window is gone before a message about the outcome
        // appears.
        connect(job, &MySqlRestoreJob::done, &loop, [&](bool ok, const QString &text, bool unknown) {
            tablesOk = ok;
            why = text;
            outcomeUnknown = unknown;
        });
        connect(job, &MySqlRestoreJob::finished, &loop, &QEventLoop::quit);
        JobThread::start(job, SLOT(work()));
        loop.exec();
    }
    // This case has to be split off before the plain failure. Undoing the swap here could pair the
    // old data directory with tables that are already those of the backup.
    if (!tablesOk && outcomeUnknown) {
        // The tables may be the backup's or the old ones: neither is put
        // back. The swap stays unfinished, so the next start puts the old
        // data directory back and offers the restore again, which makes the
        // tables the backup's whatever this one did.
        const bool recorded = PendingRestore::record(*db, restoreFolder);
        QString text = tr("Ob die Tabellen der MySQL Datenbank wiederhergestellt wurden, ist nicht bekannt: %1\n\nDie "
                          "Tabellen haben jetzt den Inhalt der Sicherung oder ihren bisherigen. Das Programm wird "
                          "beendet; beim nächsten Start wird die Wiederherstellung erneut angeboten, bitte führe sie "
                          "dann aus. Die bisherigen Daten des Datenordners liegen bis dahin in %2.")
                           .arg(why, oldFolder);
        if (!recorded)
            text += QStringLiteral("\n\n")
                + tr("Die Wiederherstellung konnte nicht erneut vorgemerkt werden (%1): stelle die Sicherung dann "
                     "erneut wieder her.")
                      .arg(db->lastError);
        showMessage(nullptr, text, 2);
        return false;
    }
    if (!tablesOk) {
        // Nothing of the tables changed: the old data directory goes back too,
        // so that nothing runs on a mix of two dates.
        if (!undoSwap(dataPath)) {
            showMessage(nullptr,
                        tr("Die Tabellen der MySQL Datenbank wurden nicht wiederhergestellt (%1), und die bisherigen "
                           "Daten konnten nicht aus %2 zurückgelegt werden. Bitte prüfe manuell, was zu tun ist.")
                            .arg(why, oldFolder),
                        2);
            return false;
        }
        // As in undoRefusedRestore(): after the undo, db is open on the old data directory, the
        // unpacked folder is kept for another try, and the record goes so that the next start does
        // not ask again.
        JobLeftovers::markKept(restoreFolder);
        PendingRestore::clear(*db);
        showMessage(nullptr,
                    tr("Die Tabellen der MySQL Datenbank wurden nicht wiederhergestellt: %1\n\nEs wurde nichts "
                       "verändert, alle Tabellen und der Datenordner haben ihren bisherigen Inhalt behalten. Die "
                       "entpackte Sicherung liegt in %2. Bitte behebe die Ursache und wiederhole dann die "
                       "Wiederherstellung, oder wende Dich an den Support.")
                        .arg(why, restoreFolder),
                    2);
        return true;
    }
    // From here on the tables belong to the backup, so the old data directory must not come back.
    // The journal is therefore ended before the clean-up and the upgrades, which could be
    // interrupted.
    if (!RestoreSwap::finish(dataPath, FileOperations::instance()))
        qWarning() << "Restore: the swap journal could not be removed" << RestoreSwap::journalPath(dataPath);
    // The dumps came into the data directory with the swap and have been loaded into the tables,
    // so the copy is no longer needed.
    QDir(dumps).removeRecursively();
    QStringList pictureFailures;
    const QString pictures = dataPath + FolderCompressor::sharedPicturesRecordFolder();
    const bool picturesOk = RestoreSwap::putSharedPictures(pictures, AppProperties::text("mysqlimagepath"),
                                                          &pictureFailures);
    // The folder goes only when the pictures are back in the shared folder. After a failure it may
    // hold the sole copy at hand, and the last message names it as the place to look.
    if (picturesOk)
        QDir(pictures).removeRecursively();
    // The restored rows get the upgrades of this version.
    reopenMainConnection(dataPath);
    // Runs after the upgrades, on the reopened connection, and before the method lets the start go
    // on. At this point the restore can no longer be undone, so a failure is reported but does not
    // take the tables back.
    const QString held = holdRestoredPublications(*present);
    PendingRestore::clear(*db);
    // Null stands for a failed hold, about which the seller has just been told. A success gives a
    // string that is not null, even if there is nothing to note.
    if (held.isNull())
        return true;
    if (picturesOk) {
        showMessage(nullptr, tr("Die Wiederherstellung war erfolgreich. Die bisherigen Daten wurden nach %1 verschoben")
                                     .arg(oldFolder)
                                 + held,
                    0);
        return true;
    }
    // At most ten of the pictures are named: with 37 failures the text shows the first 10, and the
    // folder at its end holds the files.
    showMessage(nullptr,
                tr("Die Tabellen der MySQL Datenbank wurden wiederhergestellt. Diese Bilder konnten nicht in den "
                   "gemeinsamen Bilderordner %1 zurückgelegt werden: %2. Sie liegen in %3.")
                        .arg(AppProperties::text("mysqlimagepath"), pictureFailures.mid(0, 10).join(QStringLiteral(", ")),
                             pictures)
                    + QStringLiteral("\n\n")
                    + tr("Die bisherigen Daten des Datenordners liegen in %1.").arg(oldFolder) + held,
                2);
    return true;
}

// Tells what the replaced database knew of its ads. Called after the swap, when the old data lie
// in oldFolder and no longer in the data directory.
PresentAds MainWindow::readReplacedAds(const QString &oldFolder)
{
    // Off the window's thread: the data of 50 000 ads take seconds. A read
    // that failed or was cancelled knows nothing, and every restored ad
    // waits for the check.
    const QString file = oldFolder + QLatin1Char('/') + Dbfunc::databaseFileName();
    PeerWait::Awaited wait(this);
    // The file name is captured by value, because the function runs on another thread. The empty
    // result of a failed read has the same type as a full one, so the caller needs no case of its
    // own for it.
    const std::optional<PresentAds> present = wait.run<PresentAds>(
        tr("Die bisherigen Daten werden gelesen, damit die wiederhergestellten Anzeigen ihren Stand übernehmen..."),
        [file] { return PresentAds::readFile(file); });
    return present.value_or(PresentAds());
}

// Holds restored ads that may have gone online since the backup, and returns the text to append to
// the success message. The time of the backup comes from the data directory, so db must already be
// open on the restored one.
QString MainWindow::holdRestoredPublications(const PresentAds &present)
{
    const RestoredPublications::Held held =
        RestoredPublications::hold(db, BackupSnapshotTime::read(db->dataPath()), present);
    if (!held.ok) {
        showMessage(nullptr,
                    tr("Die Tabellen der MySQL Datenbank wurden wiederhergestellt, aber die Anzeigen der Sicherung, "
                       "die seitdem veröffentlicht worden sein können, konnten nicht zur Prüfung zurückgehalten werden: "
                       "%1\n\nBitte prüfe im Postausgang und bei den geplanten Anzeigen, ob sie schon online sind, "
                       "bevor sie gesendet werden.")
                        .arg(held.error),
                    2);
        return QString();
    }
    return restoredPublicationsNote(held.checked, held.forSeller, held.linked);
}

// Builds the paragraphs about held ads, in a fixed order and only for counts above zero. Each
// begins with an empty line, so that the result can follow a finished sentence. With checked 2,
// forSeller 0 and linked 1 it gives two paragraphs, the linked ad first.
QString MainWindow::restoredPublicationsNote(int checked, int forSeller, int linked)
{
    QString note = QStringLiteral("");
    if (linked > 0)
        note += QStringLiteral("\n\n")
            + tr("%n Anzeige(n) der Sicherung waren noch nicht veröffentlicht; seitdem sind sie online gegangen, "
                 "beendet oder verschoben worden. Sie haben ihre Nummern und ihren Stand aus den bisherigen Daten "
                 "übernommen und werden nicht erneut gesendet.",
                 nullptr, linked);
    if (checked > 0)
        note += QStringLiteral("\n\n")
            + tr("%n Anzeige(n) der Sicherung waren noch nicht veröffentlicht und sind vielleicht seitdem online "
                 "gegangen. Zuerst werden die Marktplätze geprüft: hat das Konto dort Anzeigen, die keiner Anzeige "
                 "hier gehören, warten sie auf Deine Entscheidung, außer eine passt genau zu einer von ihnen und "
                 "keiner anderen; gesendet werden sie nur, wenn dort keine solche ist.",
                 nullptr, checked);
    if (forSeller > 0)
        note += QStringLiteral("\n\n")
            + tr("%n Anzeige(n) der Sicherung sind vielleicht schon online gegangen und warten auf Deine Freigabe: "
                 "prüfe das auf dem Marktplatz und gib sie dann mit \"Erneut probieren\" oder \"Inserieren "
                 "abbrechen\" frei.",
                 nullptr, forSeller);
    return note;
}

// Carries out the restore recorded before the last end of the program. False means that the start
// cannot go on; true says only that there is data to work with, be it restored or old. The checks
// come first and leave the data directory alone; from the swap on, each failure needs its own way
// back.
bool MainWindow::completePendingRestore()
{
    // Read before the question: the server may be gone once it is answered.
    bool known = false;
    const QString restoreFolder = PendingRestore::folder(*db, &known);
    // The record is left as it is, because what it says is not known; the next start can try to
    // read it again.
    if (!known) {
        showMessage(nullptr, DbErrorText::withDriverText(
                                 tr("Die vorgemerkte Wiederherstellung kann nicht gelesen werden, es wurde nichts "
                                    "wiederhergestellt. Sie wird beim nächsten Start erneut angeboten."),
                                 db->lastError),
                    2);
        return true;
    }
    if (!askQuestion(nullptr, tr("Wiederherstellung"), tr("Ich stelle nun die Daten wieder her, kann ich beginnen?"))) {
        // A no is final for this record, though not for the files: the unpacked folder stays, but
        // the next start does not ask again.
        JobLeftovers::markKept(restoreFolder);
        PendingRestore::clear(*db);
        return true;
    }
    // The record stays until the restore is whole or refused: a start after
    // an end in the middle finds it again (RestoreSwap::recover).
    const QString dataPath = db->dataPath();
    // The operands go from cheap to costly: the server is asked only if the folder exists and the
    // store is MySQL. A failed query does not return "1", so it counts as unreachable.
    if (!restoreFolder.isEmpty() && FileOperations::instance().exists(restoreFolder) && db->isMySql
        && db->selectValue(QStringLiteral("SELECT 1")) != QLatin1String("1")) {
        // The tables go back only through the server: nothing is swapped
        // while it cannot be reached.
        JobLeftovers::markKept(restoreFolder);
        showMessage(nullptr, DbErrorText::withDriverText(
                                 tr("Der Datenbankserver ist nicht erreichbar, die Wiederherstellung wurde nicht "
                                    "durchgeführt. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. "
                                    "Die entpackte Sicherung liegt in %1; bitte stelle die Sicherung erneut wieder her, "
                                    "sobald der Server erreichbar ist.")
                                     .arg(QDir::toNativeSeparators(restoreFolder)),
                                 db->lastError),
                    2);
        return true;
    }
    // The folder may have been deleted or moved since it was recorded. Without it the record has
    // no use and would bring up the same question at the next start.
    if (!FileOperations::instance().exists(restoreFolder)) {
        PendingRestore::clear(*db);
        showMessage(nullptr, tr("Die Wiederherstellung scheint nicht mehr vorhanden zu sein, ich arbeite normal weiter, "
                                "wiederhole die Rücksicherung"),
                    2);
        return true;
    }
    // With MySQL every table dump must read back completely before anything
    // is touched.
    const bool mysql = db->isMySql;
    if (mysql) {
        QString why;
        // A failed check clears the record, since the same incomplete dumps would fail again at
        // the next start. The unpacked folder stays and is named in the message.
        if (!MySqlTableRestore::check(restoreFolder + QStringLiteral("/mysqldump"), MySqlTableRestore::expectedTables(),
                                      nullptr, &why)) {
            JobLeftovers::markKept(restoreFolder);
            PendingRestore::clear(*db);
            showMessage(nullptr, tr("Die Sicherung der MySQL Datenbank ist unvollständig (%1). Es wurde nichts "
                                    "wiederhergestellt, es geht mit den bisherigen Daten weiter. Bitte stelle eine "
                                    "vollständige Sicherung wieder her; die entpackte Sicherung liegt in %2.")
                                     .arg(why, restoreFolder),
                        2);
            return true;
        }
        // The tables are replaced under every workstation: one that runs
        // would go on publishing from rows that are no longer there. (At the
        // start no run of this workstation holds a claim; one left by a
        // crash is replaced with the rest.)
        const TableReplaceGuard::State guard = TableReplaceGuard::read(*db);
        const bool known = guard.known;
        const QStringList &others = guard.others;
        // An unreadable state blocks the restore just like a running workstation. Unlike the
        // refusals above, this one does not clear the record: the obstacle can pass, and the same
        // backup is offered again at the next start. With "Lager" and "Büro" running, the message
        // names "Lager, Büro".
        if (!known || !others.isEmpty()) {
            JobLeftovers::markKept(restoreFolder);
            const QString text = known
                ? tr("Die Wiederherstellung wurde nicht durchgeführt: an %1 läuft das Programm gerade und kann "
                     "Anzeigen inserieren, die Wiederherstellung würde ihm die Tabellen der MySQL Datenbank unter den "
                     "Händen ersetzen. Es wurde nichts verändert, es geht mit den bisherigen Daten weiter. Bitte "
                     "beende das Programm dort und starte es hier neu: die Wiederherstellung wird beim nächsten Start "
                     "erneut angeboten.")
                      .arg(others.join(QStringLiteral(", ")))
                : DbErrorText::withDriverText(
                      tr("Die Wiederherstellung wurde nicht durchgeführt: ob an anderen Arbeitsplätzen das Programm "
                         "läuft, ließ sich nicht lesen. Es wurde nichts verändert, es geht mit den bisherigen Daten "
                         "weiter; die Wiederherstellung wird beim nächsten Start erneut angeboten."),
                      guard.error);
            showMessage(nullptr, text, 2);
            return true;
        }
    }
    // Nothing of the restore's own marks goes into the data directory.
    JobLeftovers::clearUnpackMarker(restoreFolder);
    // Open files can keep a directory from being renamed, so the connections and the object go
    // before the swap. Between here and the new object below, nothing may use db.
    Dbfunc::removeAllConnections();
    delete db;
    db = nullptr;
    QString oldFolder;
    const RestoreSwap::Outcome outcome =
        RestoreSwap::swap(restoreFolder, dataPath, FileOperations::instance(), &oldFolder);
    // Has to come before the connection is reopened. The placeholder keeps db from staying null,
    // and the record is not touched, because the store that holds it is not in its place.
    if (outcome == RestoreSwap::Outcome::Stranded) {
        // No data directory to open; the next start puts the old data back.
        db = new Dbfunc(QStringLiteral("MainWindow"));
        showMessage(nullptr, tr("Es gab ein Problem beim umbenennen des Ordners %1 in %2, bitte prüfe manuell, was zu "
                                "tun ist")
                                 .arg(restoreFolder, dataPath),
                    2);
        return false;
    }
    reopenMainConnection(dataPath);
    // Refused as a start would refuse it: the old data go back.
    if (outcome == RestoreSwap::Outcome::Swapped
        && (db->startRefusal != Dbfunc::StartRefusal::None || !db->isOpen()))
        return undoRefusedRestore(dataPath, restoreFolder);
    switch (outcome) {
    case RestoreSwap::Outcome::Swapped:
    {
        // Returns directly, so the MySQL path clears the record itself where that is right and
        // does not reach the end of this method.
        if (mysql)
            return restoreMySqlTables(dataPath, restoreFolder, oldFolder);
        // Before any worker runs: the restored ads that may have been
        // published since the backup are held for the check. When that
        // cannot be written, the restore does not stand.
        const RestoredPublications::Held held =
            RestoredPublications::hold(db, BackupSnapshotTime::read(dataPath), readReplacedAds(oldFolder));
        if (!held.ok) {
            // undoRefusedRestore() takes its reason from db->lastError, so the text is placed
            // there before the call.
            db->lastError = tr("Die Anzeigen der Sicherung, die seitdem veröffentlicht worden sein können, konnten "
                               "nicht zur Prüfung zurückgehalten werden: %1")
                                .arg(held.error);
            return undoRefusedRestore(dataPath, restoreFolder);
        }
        // Ends the chance to undo. From here the restored data count as the valid ones, and the
        // old ones remain in oldFolder for the seller.
        if (!RestoreSwap::finish(dataPath, FileOperations::instance()))
            qWarning() << "Restore: the swap journal could not be removed" << RestoreSwap::journalPath(dataPath);
        showMessage(nullptr, tr("Die Wiederherstellung war erfolgreich. Die bisherigen Daten wurden nach %1 verschoben")
                                     .arg(oldFolder)
                                 + restoredPublicationsNote(held.checked, held.forSeller, held.linked),
                    0);
        break;
    }
    case RestoreSwap::Outcome::RestoreMissing:
    case RestoreSwap::Outcome::NotRecorded:
    case RestoreSwap::Outcome::DataNotRenamed:
    // Has already returned above and does not get here; it is listed with the others that share
    // this message.
    case RestoreSwap::Outcome::Stranded:
        showMessage(nullptr, tr("Konnte aktuelles Verzeichnis nicht umbenennen, Wiederherstellung wird abgebrochen"), 2);
        break;
    case RestoreSwap::Outcome::RolledBack:
        // The unpacked data are whole but not in use. The folder is kept, since the message points
        // the seller to it.
        JobLeftovers::markKept(restoreFolder);
        showMessage(nullptr, tr("Die wiederhergestellten Daten konnten nicht an ihren Platz gebracht werden, es geht mit "
                                "den bisherigen Daten weiter. Die Wiederherstellung liegt weiter in %1")
                                 .arg(restoreFolder),
                    2);
        break;
    }
    // Reached after a successful SQLite restore and after a swap that did not take place. In both
    // cases the matter is settled, and db is open on the data that now apply.
    PendingRestore::clear(*db);
    return true;
}

// --- Statistics -----------------------------------------------------------------

void MainWindow::on_actionStatistik_triggered()
{
    const QList<QTreeWidgetItem *> selected = ui->itemlist->selectedItems();
    if (selected.isEmpty())
        return;
    // With several rows selected, the statistics cover the first one. The key is read from IdRole,
    // not from ItemIdRole, which the check of ads uses.
    auto *dialog = new Statistics(selected.first()->data(0, IdRole).toString(), this);
    dialog->setWindowModality(Qt::WindowModal);
    // The dialog is deleted when it closes, so the pointer must not be used after the next call.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    execWindowModal(dialog);
}

// --- Maintenance jobs -------------------------------------------------------------

void MainWindow::holdAction(QAction *action)
{
    // The set remembers which actions are off because of a running job, apart from their enabled
    // state, which other code may recompute. Holds are not counted: a single release ends them.
    m_heldActions.insert(action);
    action->setEnabled(false);
}

void MainWindow::releaseAction(QAction *action)
{
    m_heldActions.remove(action);
    action->setEnabled(true);
    // Called after the action has left the set, so that the general rules for the buttons see it
    // as free. They may switch it off again if the present selection does not allow it.
    UpdateButtons();
}

void MainWindow::startMaintenanceJob(ImageCleaner *job)
{
    // Connected before the start, so that no early message of the job is lost. Signals that matter
    // to one kind of job are connected by its own slot before it calls this method.
    connect(job, &ImageCleaner::sendNotification, this, &MainWindow::sendNotification);
    connect(job, &ImageCleaner::getStatus, this, &MainWindow::updateStatusBar);
    JobThread::start(job, SLOT(work()));
}

void MainWindow::on_actionNicht_mehr_genutzte_Bilder_aufr_umen_triggered()
{
    // Held before the message appears, so the entry cannot be chosen again while the window with
    // the text is open.
    holdAction(ui->actionNicht_mehr_genutzte_Bilder_aufr_umen);
    showMessage(this, tr("Die nicht mehr genutzten Bilder werden im Hintergrund aufgeräumt. Vermeide es solange, neue "
                         "Anzeigen anzulegen oder zu importieren."));
    startMaintenanceJob(new ImageCleaner(ImageCleaner::CleanUpPictures, QString()));
}

void MainWindow::on_actionAnzeigen_mit_fehlenden_Bildern_markieren_triggered()
{
    holdAction(ui->actionAnzeigen_mit_fehlenden_Bildern_markieren);
    showMessage(this, tr("Anzeigen mit fehlenden Bildern werden im Hintergrund markiert. Vermeide es solange, neue "
                         "Anzeigen anzulegen oder zu importieren."));
    startMaintenanceJob(new ImageCleaner(ImageCleaner::MarkMissingPictures, QString()));
}

void MainWindow::on_actionSKU_Verbindungen_herstellen_triggered()
{
    holdAction(ui->actionSKU_Verbindungen_herstellen);
    showMessage(this, tr("Die SKU Verbindungen werden nun hergestellt. Vermeide es solange, neue Anzeigen anzulegen "
                         "oder zu importieren."));
    // The kind of work is chosen by the first argument. This kind needs no list of ads, hence the
    // empty second one.
    auto *job = new ImageCleaner(ImageCleaner::LinkSkus, QString());
    // The end of the job gives the menu entry back through reenableMenuItemsAfterFinish(), which
    // releases this one action and no other.
    connect(job, &ImageCleaner::finished, this, &MainWindow::reenableMenuItemsAfterFinish);
    startMaintenanceJob(job);
}

void MainWindow::on_actionDubletten_Finder_triggered()
{
    holdAction(ui->actionDubletten_Finder);
    showMessage(this, tr("Es wird im Hintergrund nach möglichen Dubletten gesucht, nach Abschluss des Vorgangs kann über "
                         "Filtern - Mögliche Dubletten das Ergebnis geprüft werden"));
    startMaintenanceJob(new ImageCleaner(ImageCleaner::FindDuplicates, QString()));
}

void MainWindow::on_actionPlattformkategorien_der_Vorlagen_bernehmen_triggered()
{
    // This job changes many ads at once and queues them for revision, so it asks first. The action
    // is held after the yes; a no leaves the menu as it was.
    if (!askQuestion(this, tr("Plattformkategorien"),
                     tr("Bei dieser Aktion werden für alle aktiven und reservierten Anzeigen die Kategorien und Merkmale "
                        "der Vorlagen übernommen. Die Anzeigen werden daraufhin in den Ausgang zur Überarbeitung gelegt. "
                        "Fortfahren?")))
        return;
    holdAction(ui->actionPlattformkategorien_der_Vorlagen_bernehmen);
    startMaintenanceJob(new ImageCleaner(ImageCleaner::CopyTemplateCategories, QString()));
}

void MainWindow::on_actionAnzeige_auf_Aktualit_t_pr_fen_triggered()
{
    holdAction(ui->actionAnzeige_auf_Aktualit_t_pr_fen);
    QStringList entries;
    // Each selected row becomes its id and its first column, joined by three bars, and the rows
    // are joined by three section signs. Ids 17 and 23 with "Lampe" and "Stuhl" give
    // "17|||Lampe§§§23|||Stuhl". Whoever splits the text must use the same marks.
    for (const QTreeWidgetItem *row : ui->itemlist->selectedItems())
        entries << row->data(0, ItemIdRole).toString() + QStringLiteral("|||") + row->text(0);
    auto *job = new ImageCleaner(ImageCleaner::CheckAdsOnline, entries.join(QStringLiteral("§§§")));
    // The job answers in two ways: setAdIsOk brings the result for one ad, and setCanCheckAds
    // gives the menu entry back.
    connect(job, &ImageCleaner::setCanCheckAds, this, &MainWindow::setCanCheckAds);
    connect(job, &ImageCleaner::setAdIsOk, this, &MainWindow::setAdIsOk);
    startMaintenanceJob(job);
}

void MainWindow::setCanCheckAds()
{
    releaseAction(ui->actionAnzeige_auf_Aktualit_t_pr_fen);
}

void MainWindow::reenableMenuItemsAfterFinish()
{
    releaseAction(ui->actionSKU_Verbindungen_herstellen);
}

// Enters the result of the online check for one ad into its row of the list. It changes the data
// of the row and writes nothing to the database here. An id that is no longer listed, for instance
// after a new filter, is passed over silently.
void MainWindow::setAdIsOk(bool good, QString itemid, QString aPrice)
{
    for (int i = 0; i < ui->itemlist->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = ui->itemlist->topLevelItem(i);
        if (row->data(0, ItemIdRole).toString() != itemid)
            continue;
        row->setData(0, StateRole, good ? QStringLiteral("ACTIVE") : QStringLiteral("DELETEDAGENT"));
        // An empty price means that the check brought none, and the row keeps the one it has.
        if (!aPrice.isEmpty())
            row->setData(0, PriceRole, aPrice);
        // The first row with the id is taken and the search ends, so a second row with the same id
        // would stay unchanged.
        return;
    }
}
