// Backup and restore, statistics and the maintenance jobs of the main window.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "common/AppProperties.h"
#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "tools/BackupArchiveReader.h"
#include "tools/BackupTarget.h"
#include "tools/FileOperations.h"
#include "tools/FolderCompressor.h"
#include "tools/ImageCleaner.h"
#include "tools/JobThread.h"
#include "tools/MySqlTableRestore.h"
#include "tools/PendingRestore.h"
#include "tools/RestoreSwap.h"
#include "tools/Statistics.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>

// --- Backup and restore -------------------------------------------------------

void MainWindow::on_actionDatenbank_sichern_triggered()
{
    if (!db)
        return;
    const QString folder = BackupTarget::dayFolder(BackupTarget::backupPath(*db), Clock::today());
    if (!QDir().mkpath(folder)) {
        showMessage(this, tr("Der Backuppfad \"%1\" konnte nicht angelegt werden").arg(folder), 2);
        return;
    }
    const QString archive = BackupTarget::freeArchiveName(folder);
    showMessage(this, tr("Das Backup wird im Hintergrund erstellt, Du erhälst eine Nachricht, sobald der Vorgang "
                         "abgeschlossen wurde."),
                0);
    // One backup at a time: a second one would choose the same free name.
    holdAction(ui->actionDatenbank_sichern);
    ui->StatusFrame->hide();
    auto *job = new FolderCompressor(db->dataPath(), archive);
    connect(job, &FolderCompressor::sendNotification, this, &MainWindow::sendNotification);
    connect(job, &FolderCompressor::getStatus, this, &MainWindow::updateStatusBar);
    connect(job, &FolderCompressor::backupDone, this,
            [this](bool ok, const QString &file, qint64 bytes, const QString &why) {
                // Also without a tray: the activity list keeps the outcome.
                if (ok)
                    AddFullNews(QStringLiteral("backup"), tr("Backup wurde erstellt"),
                                tr("Das Backup wurde hier erstellt: %1 (%2)").arg(file, Dbfunc::formatFileSize(bytes)),
                                QString());
                else
                    AddFullNews(QStringLiteral("backupfail"), tr("Backup fehlgeschlagen"),
                                tr("Das Backup konnte nicht erstellt werden: %1").arg(why), QString());
                ui->StatusFrame->hide();
                releaseAction(ui->actionDatenbank_sichern);
                showItemTotals();
            });
    JobThread::start(job, SLOT(work()));
}

void MainWindow::on_actionDatenbank_wiederherstellen_triggered()
{
    if (!db)
        return;
    const QString archive = BackupTarget::chooseArchive(this, BackupTarget::backupPath(*db));
    if (archive.isEmpty())
        return;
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
    job->setExpectTableDumps(db->isMySql);
    job->setAcceptWithoutEndRecord(withoutEnd);
    QEventLoop loop;
    bool restored = false;
    connect(job, &FolderCompressor::sendNotification, this, &MainWindow::sendNotification);
    connect(job, &FolderCompressor::getStatus, this, &MainWindow::updateStatusBar);
    connect(job, &FolderCompressor::jobDone, this, [&restored](bool ok) { restored = ok; });
    connect(job, &FolderCompressor::finished, &loop, &QEventLoop::quit);
    JobThread::start(job, SLOT(workdecomp()));
    loop.exec();
    if (!restored)
        return;   // the job's notification tells why; the current data stay in use
    showMessage(this, tr("Die Daten wurden temporär wieder hergestellt, bitte starte den %1 neu.")
                          .arg(QCoreApplication::applicationName()),
                0);
    PendingRestore::record(*db, target);
    // The normal way out: windows close, workers stop, then the event loop ends.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindow::reopenMainConnection(const QString &dataPath)
{
    Dbfunc::removeAllConnections();
    delete db;
    // As at a normal start: the schema is brought up to date, portable mode
    // and the MySQL setup are decided afresh.
    db = new Dbfunc(dataPath, nullptr);
}

bool MainWindow::restoreMySqlTables(const QString &dataPath, const QString &oldFolder)
{
    const QString dumps = dataPath + QStringLiteral("mysqldump");
    QList<MySqlTableRestore::Table> tables;
    QString why;
    QStringList failed;
    if (!db->isMySql)
        why = tr("die wiederhergestellten Einstellungen verbinden nicht mit MySQL");
    else if (MySqlTableRestore::check(dumps, &tables, &why))
        failed = MySqlTableRestore::restore(db->database, tables, {}, &why);
    const bool tablesOk = db->isMySql && !tables.isEmpty() && failed.isEmpty();
    QStringList pictureFailures;
    const QString pictures = dataPath + FolderCompressor::sharedPicturesRecordFolder();
    const bool picturesOk = RestoreSwap::putSharedPictures(pictures, AppProperties::text("mysqlimagepath"),
                                                          &pictureFailures);
    if (tablesOk)
        QDir(dumps).removeRecursively();
    if (picturesOk)
        QDir(pictures).removeRecursively();
    // The restored rows get the upgrades of this version.
    reopenMainConnection(dataPath);
    if (tablesOk && picturesOk)
        return true;
    QString text;
    if (!tablesOk)
        text = tr("Die Tabellen der MySQL Datenbank wurden nicht vollständig wiederhergestellt (%1). Nicht "
                  "wiederhergestellt: %2. Diese Tabellen haben ihren bisherigen Inhalt behalten; die Sicherung der "
                  "Tabellen liegt in %3. Bitte wiederhole die Wiederherstellung oder wende Dich an den Support.")
                   .arg(why, failed.isEmpty() ? tr("alle Tabellen") : failed.join(QStringLiteral(", ")), dumps);
    if (!picturesOk)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n\n"))
              + tr("Diese Bilder konnten nicht in den gemeinsamen Bilderordner %1 zurückgelegt werden: %2. Sie "
                   "liegen in %3.")
                    .arg(AppProperties::text("mysqlimagepath"), pictureFailures.mid(0, 10).join(QStringLiteral(", ")),
                         pictures);
    showMessage(nullptr, text + QStringLiteral("\n\n") + tr("Die bisherigen Daten des Datenordners liegen in %1.").arg(oldFolder),
                2);
    return false;
}

bool MainWindow::completePendingRestore()
{
    if (!askQuestion(nullptr, tr("Wiederherstellung"), tr("Ich stelle nun die Daten wieder her, kann ich beginnen?"))) {
        PendingRestore::clear(*db);
        return true;
    }
    const QString restoreFolder = PendingRestore::folder(*db);
    PendingRestore::clear(*db);
    const QString dataPath = db->dataPath();
    if (!FileOperations::instance().exists(restoreFolder)) {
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
        if (!MySqlTableRestore::check(restoreFolder + QStringLiteral("/mysqldump"), nullptr, &why)) {
            showMessage(nullptr, tr("Die Sicherung der MySQL Datenbank ist unvollständig (%1). Es wurde nichts "
                                    "wiederhergestellt, es geht mit den bisherigen Daten weiter. Bitte stelle eine "
                                    "vollständige Sicherung wieder her; die entpackte Sicherung liegt in %2.")
                                     .arg(why, restoreFolder),
                        2);
            return true;
        }
    }
    Dbfunc::removeAllConnections();
    delete db;
    db = nullptr;
    QString oldFolder;
    const RestoreSwap::Outcome outcome =
        RestoreSwap::swap(restoreFolder, dataPath, FileOperations::instance(), &oldFolder);
    if (outcome == RestoreSwap::Outcome::Stranded)
        db = new Dbfunc(QStringLiteral("MainWindow"));   // no data directory to open; the program ends
    else
        reopenMainConnection(dataPath);
    switch (outcome) {
    case RestoreSwap::Outcome::Swapped:
        if (mysql && !restoreMySqlTables(dataPath, oldFolder))
            break;
        showMessage(nullptr, tr("Die Wiederherstellung war erfolgreich. Die bisherigen Daten wurden nach %1 verschoben")
                                 .arg(oldFolder),
                    0);
        break;
    case RestoreSwap::Outcome::RestoreMissing:
    case RestoreSwap::Outcome::DataNotRenamed:
        showMessage(nullptr, tr("Konnte aktuelles Verzeichnis nicht umbenennen, Wiederherstellung wird abgebrochen"), 2);
        break;
    case RestoreSwap::Outcome::RolledBack:
        showMessage(nullptr, tr("Die wiederhergestellten Daten konnten nicht an ihren Platz gebracht werden, es geht mit "
                                "den bisherigen Daten weiter. Die Wiederherstellung liegt weiter in %1")
                                 .arg(restoreFolder),
                    2);
        break;
    case RestoreSwap::Outcome::Stranded:
        showMessage(nullptr, tr("Es gab ein Problem beim umbenennen des Ordners %1 in %2, bitte prüfe manuell, was zu "
                                "tun ist")
                                 .arg(restoreFolder, dataPath),
                    2);
        return false;
    }
    PendingRestore::clear(*db);
    return true;
}

// --- Statistics -----------------------------------------------------------------

void MainWindow::on_actionStatistik_triggered()
{
    const QList<QTreeWidgetItem *> selected = ui->itemlist->selectedItems();
    if (selected.isEmpty())
        return;
    auto *dialog = new Statistics(selected.first()->data(0, IdRole).toString(), this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    execWindowModal(dialog);
}

// --- Maintenance jobs -------------------------------------------------------------

void MainWindow::holdAction(QAction *action)
{
    m_heldActions.insert(action);
    action->setEnabled(false);
}

void MainWindow::releaseAction(QAction *action)
{
    m_heldActions.remove(action);
    action->setEnabled(true);
    UpdateButtons();
}

void MainWindow::startMaintenanceJob(ImageCleaner *job)
{
    connect(job, &ImageCleaner::sendNotification, this, &MainWindow::sendNotification);
    connect(job, &ImageCleaner::getStatus, this, &MainWindow::updateStatusBar);
    JobThread::start(job, SLOT(work()));
}

void MainWindow::on_actionNicht_mehr_genutzte_Bilder_aufr_umen_triggered()
{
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
    auto *job = new ImageCleaner(ImageCleaner::LinkSkus, QString());
    connect(job, &ImageCleaner::finished, this, &MainWindow::reenableMenuItemsAfterFinish);
    startMaintenanceJob(job);
}

void MainWindow::on_actionDubletten_Finder_triggered()
{
    holdAction(ui->actionDubletten_Finder);
    showMessage(this, tr("Es wird im Hintergrund nach möglichen Dubletten gesucht, nach Abschluß des Vorgangs kann über "
                         "Filtern - Mögliche Dubletten das Ergebnis geprüft werden"));
    startMaintenanceJob(new ImageCleaner(ImageCleaner::FindDuplicates, QString()));
}

void MainWindow::on_actionPlattformkategorien_der_Vorlagen_bernehmen_triggered()
{
    if (!askQuestion(this, tr("Plattformkategorien"),
                     tr("Bei dieser Aktion werden für alle aktiven und reservierte Anzeigen die Kategorien und Merkmale "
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
    for (const QTreeWidgetItem *row : ui->itemlist->selectedItems())
        entries << row->data(0, ItemIdRole).toString() + QStringLiteral("|||") + row->text(0);
    auto *job = new ImageCleaner(ImageCleaner::CheckAdsOnline, entries.join(QStringLiteral("§§§")));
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

void MainWindow::setAdIsOk(bool good, QString itemid, QString aPrice)
{
    for (int i = 0; i < ui->itemlist->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = ui->itemlist->topLevelItem(i);
        if (row->data(0, ItemIdRole).toString() != itemid)
            continue;
        row->setData(0, StateRole, good ? QStringLiteral("ACTIVE") : QStringLiteral("DELETEDAGENT"));
        if (!aPrice.isEmpty())
            row->setData(0, PriceRole, aPrice);
        return;
    }
}
