// The help menu, its maintenance submenu, the update check and the beta
// channel of the main window.

#include "MainWindow.h"

#include "NotificationText.h"
#include "PrivacyDialog.h"
#include "ui_MainWindow.h"

#include "common/BrowserOpener.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/BrowserPath.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "settings/SettingsLock.h"
#include "tools/BetaDialog.h"
#include "tools/Support.h"
#include "tools/SupportAct.h"
#include "common/PeerCall.h"
#include "tools/UpdateCheck.h"
#include "tools/UpdateInstaller.h"
#include "widgets/InputTextDialog.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QTimer>

UpdateCheck *MainWindow::updateChecker()
{
    if (m_updateCheck)
        return m_updateCheck;
    m_updateCheck = new UpdateCheck(db, this);
    m_updateCheck->setInstallerOffer(
        [this](const QString &version, UpdateCheck::OfferDone done) { offerUpdate(version, std::move(done)); });
    connect(m_updateCheck, &UpdateCheck::releaseAnnounced, this, [this](const QString &title, const QString &text) {
        NotificationText::show(trayIcon, title, text, 10000);
    });
    connect(m_updateCheck, &UpdateCheck::newsItemAdded, this,
            [this](const NewsItem &item) { addNewsItem(item, QString()); });
    connect(m_updateCheck, &UpdateCheck::betaDialogWanted, this, &MainWindow::on_actionAuf_Update_berpr_fen_triggered);
    connect(m_updateCheck, &UpdateCheck::quitForInstaller, this, &MainWindow::quitForInstaller);
    return m_updateCheck;
}

void MainWindow::InitUpdater()
{
    if (isAppDown())
        return;
    updateChecker()->run();
}

void MainWindow::quitForInstaller()
{
    // The normal end: "AppDown", the workers stopped and joined, the layout
    // saved; then the event loop ends. An editor whose changes the seller
    // keeps keeps the program running.
    if (!close())
        return;
    QCoreApplication::quit();
}

void MainWindow::offerUpdate(const QString &version, std::function<void(bool)> done)
{
    // The installer is fetched beside the window; only a complete, verified
    // one is offered, and a failed download asks nothing.
    PeerCall::start<QString>(
        this, [] { return UpdateInstaller::downloadRelease(); },
        [this, version, done](const QString &folder) {
            if (folder.isEmpty()) {
                done(false);
                return;
            }
            const QString app = QCoreApplication::applicationName();
            done(askQuestion(nullptr, tr("Update verfügbar"),
                             tr("Der %1 %2 ist verfügbar, soll ich den %1 %3 beenden und das Update starten?")
                                 .arg(app, version, QCoreApplication::applicationVersion()))
                 && runUpdateInstaller(folder));
        });
}

bool MainWindow::runUpdateInstaller(const QString &folder)
{
    return UpdateInstaller::run(folder, db && db->isPortable, QCoreApplication::applicationDirPath());
}

void MainWindow::on_actionAuf_Update_berpr_fen_triggered()
{
    if (qApp->property("windowIsOpen").toInt() == 1 || isAppDown())
        return;
    auto *dialog = new BetaDialog(this, db);
    // The dialog is deleted on close: its folder is taken as it finishes.
    QString folder;
    connect(dialog, &QDialog::finished, this, [&folder, dialog] { folder = dialog->downloadFolder(); });
    const bool downloaded = execWindowModal(dialog) == QDialog::Accepted;
    if (!downloaded)
        return;
    ui->actionAuf_Update_berpr_fen->setEnabled(false);
    if (runUpdateInstaller(folder)) {
        quitForInstaller();
        return;
    }
    ui->actionAuf_Update_berpr_fen->setEnabled(true);
}

void MainWindow::on_actionSupport_triggered()
{
    execWindowModal(new Support(this));
}

void MainWindow::on_actionSupportanweisung_triggered()
{
    // It writes any option past the settings lock.
    if (!SettingsLock::unlock(this, db))
        return;
    auto *dialog = new SupportAct(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
}

void MainWindow::on_actionSQL_Befehl_ausf_hren_triggered()
{
    // It runs any statement past the settings lock.
    if (!SettingsLock::unlock(this, db))
        return;
    // The dialog runs the statement on a connection of its own and stays
    // open with the error when it fails.
    execWindowModal(new InputTextDialog(this, QString(), false, false));
}

void MainWindow::on_actionHilfe_zum_Kalvento_triggered()
{
    openUrlInBrowser(FolderSql::joinUrl(qApp->property("helpurl").toString(), QStringLiteral("/help")),
                     ownBrowserPath(db));
}

void MainWindow::on_actionWebseite_triggered()
{
    openUrlInBrowser(ServiceEndpoints::instance().url(QStringLiteral("website")), ownBrowserPath(db));
}

void MainWindow::on_actionForum_triggered()
{
    openUrlInBrowser(ServiceEndpoints::instance().url(QStringLiteral("forum")), ownBrowserPath(db));
}

void MainWindow::on_actionDatenschutz_triggered()
{
    const bool accepted = db && db->getOption(QStringLiteral("acceptpriv"), QStringLiteral("0")) == QLatin1String("1");
    execWindowModal(new PrivacyDialog(this, accepted));
}

void MainWindow::on_actionDatenverzeichnis_ffnen_triggered()
{
    if (db)
        openLocalFile(db->dataPath());
}

void MainWindow::on_actionDatenbank_aufr_umen_triggered()
{
    if (db)
        db->cleanUpDatabase();
}
