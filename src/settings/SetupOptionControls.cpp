// The option controls that do more than hold a value: sounds, own browser,
// folders, the settings lock and the community profile.
#include "Setup.h"

#include "ui_Setup.h"

#include "SettingsPassword.h"

#include "common/BrowserOpener.h"
#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "common/SoundFiles.h"
#include "common/TextBetween.h"
#include "community/Community.h"
#include "db/BrowserPath.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QProgressDialog>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace {

// A remembered folder may have been removed since; an empty result lets the file dialog choose its
// own starting place.
QString existingDirOrEmpty(const QString &dir)
{
    return !dir.isEmpty() && QDir(dir).exists() ? dir : QString();
}

// Builds an address below the "makerweb" endpoint, used for the browser test, the picture upload
// and the database offer.
QString makerPage(const QString &path)
{
    return FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("makerweb")), path);
}

} // namespace

// --- Sounds ------------------------------------------------------------------

void Setup::chooseSound(const char *resultSlot)
{
    // Opens the file dialog and returns at once. The chosen file arrives later in resultSlot, a
    // name made with SLOT() whose method must take one QString. The dialog is on the heap and
    // deletes itself on closing, because it outlives this call.
    const QString dir = existingDirOrEmpty(m_db->getOption(QStringLiteral("lastSoundDir")));
    auto *dialog = new QFileDialog(this, tr("Wähle einen Sound aus"), dir);
    dialog->setNameFilters({ tr("Alle Soundformate") + QStringLiteral(" (*.wav)"), QStringLiteral("WAV (*.wav)") });
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open(this, resultSlot);
}

void Setup::on_SelectSoundOption_clicked()
{
    // The two sound buttons differ only in the receiving slot, which decides whose field and
    // buttons takeSound() changes.
    chooseSound(SLOT(handleFileSaveAsBeforeCloseSelected(QString)));
}

void Setup::on_SelectMessageSound_clicked()
{
    chooseSound(SLOT(handleFileSaveAsBeforeCloseSelectedMessage(QString)));
}

// Imports the chosen file through SoundFiles and puts the name it returns into the field, not the
// path the user picked. playSound() relies on this when it prefixes the name with the data path.
void Setup::takeSound(const QString &fileName, QLineEdit *field, QAbstractButton *play, QAbstractButton *remove)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    QString error;
    const QString name = SoundFiles::importWav(fileName, m_db->dataPath(), &error);
    // A null name signals a failed import. The field, the buttons and the remembered folder then
    // stay unchanged.
    if (name.isNull()) {
        showMessage(this, tr("Der Ton konnte nicht übernommen werden: %1").arg(error), 1);
        return;
    }
    // The folder is remembered only after a successful import, so a file that was refused does not
    // change where the next dialog starts.
    m_db->setOption(QStringLiteral("lastSoundDir"), QFileInfo(fileName).absolutePath());
    field->setText(name);
    play->setEnabled(true);
    remove->setEnabled(true);
}

void Setup::handleFileSaveAsBeforeCloseSelected(const QString &fileName)
{
    takeSound(fileName, ui->SearchAgentSound, ui->PlayAgentSound, ui->DeleteSound);
}

void Setup::handleFileSaveAsBeforeCloseSelectedMessage(const QString &fileName)
{
    takeSound(fileName, ui->MessageSound, ui->PlayMessageSound, ui->DeleteMessageSound);
}

void Setup::playSound(QLineEdit *field)
{
    // The notification is one string with three parts split by "§§§": heading, text and sound
    // file. The file part is the data path followed directly by the field's content, so "ding.wav"
    // is looked up there.
    emit sendNotification(tr("Testsignal") + QStringLiteral("§§§") + tr("Dies ist eine Testnachricht mit Ton")
                          + QStringLiteral("§§§") + m_db->dataPath() + field->text());
}

void Setup::on_PlayAgentSound_clicked()
{
    playSound(ui->SearchAgentSound);
}

void Setup::on_PlayMessageSound_clicked()
{
    playSound(ui->MessageSound);
}

void Setup::on_DeleteSound_clicked()
{
    // Without a sound there is nothing to play or remove, so both buttons go off with the field.
    // The imported file itself is not deleted here.
    ui->PlayAgentSound->setEnabled(false);
    ui->DeleteSound->setEnabled(false);
    ui->SearchAgentSound->clear();
}

void Setup::on_DeleteMessageSound_clicked()
{
    ui->PlayMessageSound->setEnabled(false);
    ui->DeleteMessageSound->setEnabled(false);
    ui->MessageSound->clear();
}

void Setup::on_EmailNotify_toggled(bool checked)
{
    // The address can be edited only while e-mail notification is on; its content is kept when it
    // is switched off.
    ui->EmailTarget->setEnabled(checked);
}

void Setup::on_PopUpConversations_toggled(bool checked)
{
    ui->PopUpConversationsOld->setEnabled(checked);
}

// --- Own browser -------------------------------------------------------------

void Setup::on_OwnBrowserSelect_clicked()
{
    const QString dir = existingDirOrEmpty(m_db->getOption(QStringLiteral("lastBrowserSelectDir")));
    auto *dialog = new QFileDialog(this, tr("Wähle Deinen Browser aus"), dir);
#ifdef Q_OS_WIN
    // Programs are recognised by their extension on Windows. Elsewhere they usually have none, so
    // the other branch filters by the executable permission and keeps folders visible for
    // navigation.
    dialog->setNameFilter(tr("Alle Programme") + QStringLiteral(" (*.exe)"));
#else
    dialog->setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
#endif
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // The result comes later through handleBrowserSelect(); this slot does not wait for it.
    dialog->open(this, SLOT(handleBrowserSelect(QString)));
}

void Setup::handleBrowserSelect(const QString &fileName)
{
    const QFileInfo program(fileName);
    // A cancelled choice, seen as an empty name, ends silently. A folder or a file that cannot be
    // executed gets a message, and the former path stays.
    if (fileName.isEmpty() || !program.isFile() || !program.isExecutable()) {
        if (!fileName.isEmpty())
            showMessage(this, tr("Die gewählte Datei ist kein ausführbares Programm"), 1);
        return;
    }
    m_db->setOption(QStringLiteral("lastBrowserSelectDir"), program.absolutePath());
    ui->OwnBrowserPath->setText(program.absoluteFilePath());
    // setText() resets the field's modified flag, so it must be set after the text. The
    // textChanged slot cannot be relied on for this, as it does not run when the same path is
    // chosen again.
    ui->OwnBrowserPath->setModified(true);
    ui->UseDefaultBrowser->setEnabled(true);
    ui->OwnBrowserTest->setEnabled(true);
}

// Runs for typing as well as for setText() and clear(), which keeps both buttons tied to whether a
// path is present.
void Setup::on_OwnBrowserPath_textChanged(const QString &text)
{
    ui->OwnBrowserPath->setModified(true);
    ui->UseDefaultBrowser->setEnabled(!text.isEmpty());
    ui->OwnBrowserTest->setEnabled(!text.isEmpty());
}

void Setup::on_UseDefaultBrowser_clicked()
{
    // An empty path stands for the default browser, so clearing the field is all the choice needs.
    ui->OwnBrowserPath->clear();
    ui->UseDefaultBrowser->setEnabled(false);
    ui->OwnBrowserTest->setEnabled(false);
}

void Setup::on_OwnBrowserTest_clicked()
{
    const QString address = makerPage(QString());
    const QString program = ui->OwnBrowserPath->text();
    // The command is shown before the checks, so the user sees what was attempted even if the
    // program is then refused.
    showMessage(this, tr("Ich führe folgenden Befehl aus:") + QLatin1Char('\n') + program + QStringLiteral(" \"")
                          + address + QLatin1Char('"'),
                0);
    const QFileInfo info(program);
    // An empty path passes unchecked, as it means the default browser. Any other entry must be the
    // absolute path of an executable file; a bare program name is refused even if the system could
    // find it.
    if (!program.isEmpty() && (!info.isAbsolute() || !info.isFile() || !info.isExecutable())) {
        showMessage(this, tr("Die gewählte Datei ist kein ausführbares Programm"), 1);
        return;
    }
    openUrlInBrowser(address, program);
}

// --- Folders -------------------------------------------------------------------

void Setup::on_BackupPathButton_clicked()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Zielverzeichnis für Datensicherungen auswählen"),
                                                          ui->ModDataFolder->text(),
                                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Cancelling returns an empty string, which leaves the former target in place.
    if (!dir.isEmpty())
        ui->BackupPath->setText(dir);
}

void Setup::on_ModDataFolderButton_clicked()
{
    // The notice comes before the folder dialog because nothing is copied here; the data must
    // already be at the new place.
    showMessage(this,
                tr("Vor der Änderung des Pfades sollten alle Daten bereits am Zielort vorhanden sein, falls nicht, "
                   "breche ab und klicke auf Hilfe - Datenverzeichnis öffnen. Kopiere den Inhalt zuvor an den "
                   "gewünschten Ort"),
                0);
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Datenpfad öffnen"), ui->ModDataFolder->text(),
                                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (dir.isEmpty())
        return;
    // A folder is accepted only if it already holds a file with the database's name. Otherwise the
    // former path and its mark stay, so a mistyped choice cannot point the settings to an empty
    // folder.
    if (QFileInfo(QDir::toNativeSeparators(dir) + QDir::separator() + Dbfunc::databaseFileName()).isFile()) {
        ui->ModDataFolder->setText(dir);
        ui->ModDataFolder->setAccessibleDescription(QStringLiteral("modified"));
    } else {
        showMessage(this, tr("Die Daten konnten im ausgewählten Verzeichnis nicht gefunden werden"), 1);
    }
}

// --- Settings lock -------------------------------------------------------------

void Setup::on_ProtectWithPassword_stateChanged(int state)
{
    // Changes before m_loaded is set are ignored, so ticking the box from code while the dialog is
    // being filled does not ask for a password.
    if (!m_loaded)
        return;
    if (state == Qt::Unchecked) {
        // Unticking drops the digest held on the check box, which is where
        // on_UnlockButton_clicked() reads it.
        ui->ProtectWithPassword->setProperty("password", QString());
        return;
    }
    // The dialog does not delete itself on closing, because password() is still read after exec().
    // Only the digest of the entry is kept on the check box, not the typed text.
    auto *input = new InputDialog(this, tr("Passworteingabe"), tr("Bitte Passwort eingeben"), QString(), 50, true);
    input->setWindowModality(Qt::WindowModal);
    if (input->exec() == QDialog::Accepted)
        ui->ProtectWithPassword->setProperty("password", SettingsPassword::digest(input->password()));
    input->deleteLater();
}

void Setup::on_UnlockButton_clicked()
{
    const QString stored = ui->ProtectWithPassword->property("password").toString();
    const QString typed = ui->UnlockPassword->text();
    // A wrong password closes the whole settings dialog as rejected instead of offering another
    // try.
    if (!SettingsPassword::matches(typed, stored)) {
        showMessage(this, tr("Das eingegegebene Passwort war leider nicht richtig"), 1);
        done(QDialog::Rejected);
        return;
    }
    // An older unsalted digest is stored in the new form at the next OK.
    if (SettingsPassword::isLegacy(stored))
        ui->ProtectWithPassword->setProperty("password", SettingsPassword::digest(typed));
    // The typed password is removed from the field once it has served. The frame is enabled again
    // because the Return key path disables it, then hidden, and only now do the pages and the
    // button row become usable.
    ui->UnlockPassword->clear();
    ui->PasswordFrame->setEnabled(true);
    ui->PasswordFrame->hide();
    ui->tabWidget->setEnabled(true);
    ui->buttonBox->setEnabled(true);
}

void Setup::on_UnlockPassword_returnPressed()
{
    // The frame is disabled for the half second until the check runs, so a second Return cannot
    // start another one. A correct password enables it again in the unlock slot; a wrong one
    // closes the dialog.
    ui->PasswordFrame->setEnabled(false);
    QTimer::singleShot(500, this, &Setup::on_UnlockButton_clicked);
}

void Setup::on_UnlockCancelButton_clicked()
{
    done(QDialog::Rejected);
}

// --- Community -----------------------------------------------------------------

void Setup::on_ProfilBild_clicked()
{
    auto *dialog = new QFileDialog(this, tr("Wähle ein Bild aus"), QString());
    dialog->setNameFilters({ tr("Alle Bildformate") + QStringLiteral(" (*.jpg *.jpeg *.png)"),
                             QStringLiteral("JPEG (*.jpg *.jpeg)"), QStringLiteral("PNG (*.png)") });
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // The choice is delivered to the slot below, which checks the size and shows the preview.
    dialog->open(this, SLOT(handleFileSaveAsBeforeCloseSelectedProfile(QString)));
}

void Setup::handleFileSaveAsBeforeCloseSelectedProfile(const QString &fileName)
{
    // Puts back the neutral hint first, so a red refusal from an earlier choice does not remain
    // beside a new picture.
    ui->ProfilInfoLabel->setStyleSheet(QStringLiteral("color: gray"));
    ui->ProfilInfoLabel->setText(tr("Optimale Auflösung: 128x128, die Bildgröße darf 100kb nicht übersteigen."));
    const QFileInfo file(fileName);
    if (fileName.isEmpty() || !file.isFile())
        return;
    // The limit is exclusive and counted in bytes: 99999 is accepted, 100000 is refused. A refused
    // file leaves the earlier picture in place.
    if (file.size() >= 100000) {
        ui->ProfilInfoLabel->setText(tr("Das Bild ist größer als 100kb, wähle ein anderes aus"));
        ui->ProfilInfoLabel->setStyleSheet(QStringLiteral("color: red"));
        return;
    }
    ui->ProfilBild->setText(file.fileName());
    // The label shows just the file name, while the full path is kept in the accessible name.
    // finishCommunityConnect() reads it there for the upload, so the two must be set together.
    ui->ProfilBild->setAccessibleName(file.absoluteFilePath());
    QImageReader reader(fileName);
    // The format is taken from the content, so a PNG named .jpg still gets a preview. An
    // unreadable picture leaves the old preview standing.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (!picture.isNull())
        ui->ProfilImage->setPixmap(QPixmap::fromImage(picture));
}

void Setup::on_ConnectCommunityUser_clicked()
{
    if (!m_community)
        return;
    // The pages stay disabled over the whole check. Each way out, be it success, failure or
    // cancelling, has to enable them again.
    ui->tabWidget->setEnabled(false);
    const QString name = ui->communityUsername->text();
    const QString password = ui->communityPassword->text();
    // The relay may take its time: the dialog says that it waits, and the
    // seller may stop the wait.
    QProgressDialog *wait = showPeerWait(tr("Das Chat-Konto wird geprüft..."));
    m_community->startAccountCheck(name, password, osName());
    // The handler must be able to remove its own connection, which exists only after connect()
    // returns. The shared holder is captured first and filled afterwards; without the disconnect,
    // a second check would also run the handler of the first with its old name and password.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(m_community, &Community::accountChecked, this, [this, once, wait, name, password](bool ok) {
        disconnect(*once);
        wait->deleteLater();
        finishCommunityConnect(ok, name, password);
    });
    connect(wait, &QProgressDialog::canceled, this, [this, once, wait] {
        // Disconnecting comes before the cancelling, so a result reported by the cancelled check
        // no longer reaches the handler. The wait dialog is the sender of this signal and
        // therefore goes by deleteLater() instead of being deleted directly.
        disconnect(*once);
        m_community->cancelAccountCheck();
        wait->deleteLater();
        ui->tabWidget->setEnabled(true);
    });
}

QProgressDialog *Setup::showPeerWait(const QString &text)
{
    return PeerWait::showDialog(this, text);
}

// Second half of connecting: stores the account, then uploads the picture if one was chosen, and
// finally closes the settings through accept().
void Setup::finishCommunityConnect(bool ok, const QString &name, const QString &password)
{
    // An error text counts as failure even when ok is true. Nothing has been stored at this point.
    if (!ok || !m_community->errorText().isEmpty()) {
        showMessage(this, m_community->errorText(), 1);
        ui->tabWidget->setEnabled(true);
        return;
    }
    CredentialCipher cipher(CredentialCipher::Kind::Settings);
    const QString enciphered = cipher.encryptText(password);
    // The name is written first, and a failure there skips the password. An empty cipher result
    // also counts as a failed write, so an unencrypted or blank password never replaces the stored
    // one.
    if (!written(m_db->setOption(QStringLiteral("CommunityName"), name), QStringLiteral("CommunityName"))
        || !written(!enciphered.isEmpty() && m_db->setOption(QStringLiteral("CommunityPassword"), enciphered),
                    QStringLiteral("CommunityPassword"))) {
        ui->tabWidget->setEnabled(true);
        return;
    }

    // The path is null when no picture was chosen in this dialog; the account is then stored
    // without an upload.
    const QString picture = ui->ProfilBild->accessibleName();
    QFile file(picture);
    const QString url = makerPage(QStringLiteral("kalvento_v2/v2_setuserimage.php"));
    // The token goes to the maker's server only over https.
    if (picture.isNull() || !file.open(QIODevice::ReadOnly) || !isHttpsOrLoopback(QUrl(url))) {
        if (!picture.isNull() && file.isOpen())
            showPictureRefusal(QString());
        ui->tabWidget->setEnabled(true);
        accept();
        return;
    }
    // The file is read completely before the request starts, so the upload does not depend on the
    // file staying available.
    const QByteArray bytes = file.readAll();
    file.close();
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("userid"), qApp->property("socketUserid").toString());
    form.addQueryItem(QStringLiteral("token"), qApp->property("communityToken").toString());
    // Base64 turns three bytes into four characters, so a picture of 99999 bytes is sent as 133332
    // characters.
    form.addQueryItem(QStringLiteral("image"), QString::fromLatin1(bytes.toBase64()));
    QProgressDialog *wait = showPeerWait(tr("Das Profilbild wird hochgeladen..."));
    // The request gets copies of the address and the form and does not touch the dialog.
    // Everything that changes the dialog or the database is left to the reply handler.
    PeerCall *upload = PeerCall::start<QString>(
        this, [url, form] { return httpRequest(url, form, 100); },
        [this, wait, picture](const QString &reply) {
            wait->deleteLater();
            // Only the exact reply "SUCCESS" counts; any other reply, an empty one included, is
            // reported as a refusal. The settings are accepted in both cases.
            if (reply == QLatin1String("SUCCESS")) {
                const QString target = m_db->dataPath() + QStringLiteral("comimage");
                // QFile::copy() does not overwrite an existing file, so the former local copy has
                // to be removed first.
                QFile::remove(target);
                QFile::copy(picture, target);
            } else {
                showPictureRefusal(reply);
            }
            ui->tabWidget->setEnabled(true);
            // The other tabs' edits are stored too, as by OK.
            accept();
        });
    // Cancelling the upload does not call accept(), so the dialog stays open and the edits on the
    // other pages are still unsaved.
    connect(wait, &QProgressDialog::canceled, this, [this, wait, upload] {
        // The account is stored; only the picture stays as it was.
        upload->cancel();
        wait->deleteLater();
        ui->tabWidget->setEnabled(true);
    });
}

// Shows the server's reason, cut from its reply between "message":" and the next quote followed by
// a comma. A reply of {"message":"too big","code":1} gives: too big.
void Setup::showPictureRefusal(const QString &reply)
{
    showMessage(this,
                tr("Das Bild konnte nicht hochgeladen werden: %1")
                    .arg(textBetween(reply, QStringLiteral("\"message\":\""), QStringLiteral("\","))),
                0);
}

void Setup::on_privateChat_toggled(bool checked)
{
    // Written at once rather than at OK, so the choice remains even if the settings are cancelled
    // afterwards.
    m_db->setOption(QStringLiteral("private_accepted"), checked ? QStringLiteral("1") : QStringLiteral("0"));
}

void Setup::on_CommunityPics_toggled(bool checked)
{
    // Takes effect immediately as well, independent of OK and Cancel.
    m_db->setOption(QStringLiteral("CommunityPics"), checked ? QStringLiteral("1") : QStringLiteral("0"));
}

void Setup::on_BookMySql_clicked()
{
    // The page is opened in the system's browser, not the one chosen in the settings, and only if
    // the built address passes as a web address.
    const QString url = makerPage(QStringLiteral("mysql-datenbank-mieten/"));
    if (isWebUrl(QUrl(url)))
        QDesktopServices::openUrl(QUrl(url));
}
