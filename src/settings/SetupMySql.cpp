// The settings' MySQL page: connection values, test and both transfers.
#include "Setup.h"

#include "ui_Setup.h"

#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "db/MySqlTransfer.h"
#include "widgets/MessageBoxes.h"

#include <QFileDialog>

void Setup::applyMySqlEnabling()
{
    // The switch governs the connection fields directly, while some controls need a second
    // condition. The image folder also requires UseNet, and both transfers require that m_db
    // already runs on MySQL, so ticking the box alone does not enable them.
    const bool active = ui->MySQLActive->isChecked();
    QWidget *fields[] = { ui->UseNet,        ui->MySQLSyncWorkstation, ui->MySQLDatabaseName, ui->MySQLPort,
                          ui->MySQLUsername, ui->MySQLPassword,        ui->MySQLHostName,     ui->MySQLTest };
    for (QWidget *field : fields)
        field->setEnabled(active);
    ui->MySQLImagePathSelect->setEnabled(active && ui->UseNet->isChecked());
    ui->MySQLUploadLocalData->setEnabled(active && m_db->isMySql);
    ui->MySQLDownloadToLocal->setEnabled(active && m_db->isMySql);
}

void Setup::on_MySQLActive_stateChanged(int)
{
    applyMySqlEnabling();
}

void Setup::on_MySQLImagePathSelect_clicked()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Bildpfad auswählen"), ui->MySQLImagePath->text(),
                                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled folder dialog returns an empty string; the path and its "modified" mark then
    // stay as they were.
    if (dir.isEmpty())
        return;
    ui->MySQLImagePath->setText(dir);
    ui->MySQLImagePath->setAccessibleDescription(QStringLiteral("modified"));
}

// Tests the values as they stand in the fields, saved or not, and stores nothing itself. On
// failure the reason is left in error for the caller to show.
bool Setup::testMySqlConnection(QString &error)
{
    MySqlSettings settings;
    settings.hostName = ui->MySQLHostName->text();
    settings.port = ui->MySQLPort->value();
    settings.databaseName = ui->MySQLDatabaseName->text();
    settings.userName = ui->MySQLUsername->text();
    settings.password = ui->MySQLPassword->text();
    // TLS as stored: the dialog does not show it.
    const MySqlSettings stored = MySqlSettings::read(m_db->dataPath() + QStringLiteral("mysql.setup"));
    settings.tls = stored.tls;
    settings.tlsCaFile = stored.tlsCaFile;
    settings.serverPublicKeyFile = stored.serverPublicKeyFile;
    // The test may change settings.hostName, so the field is refilled from it afterwards, whether
    // or not the connection succeeded.
    const bool ok = MySqlTransfer::testConnection(settings, error);
    // A former address of the hosted service shows (and is saved) as the current one.
    ui->MySQLHostName->setText(settings.hostName);
    return ok;
}

void Setup::on_MySQLTest_clicked()
{
    // Success is shown with message kind 0, a failure with kind 1 and the text from the test.
    QString error;
    if (testMySqlConnection(error))
        showMessage(this, tr("Die Verbindung wurde erfolgreich hergestellt"), 0);
    else
        showMessage(this, error, 1);
}

// Runs one transfer in the given direction after a confirmation. The button that started it
// doubles as the status display.
void Setup::runTransfer(bool upload, QPushButton *button)
{
    const MySqlTransfer::Direction direction = upload ? MySqlTransfer::Direction::Upload
                                                      : MySqlTransfer::Direction::Download;
    if (!askQuestion(this, tr("Datenübertragung"), MySqlTransfer::warningText(direction)))
        return;
    // The caption is saved before the run because the progress callback overwrites the button's
    // text.
    const QString caption = button->text();
    button->setAccessibleDescription(caption);
    // The flag and the disabled controls cover the whole run, so neither the pages nor the OK and
    // Cancel row can be used meanwhile. Everything set here is reversed after run() returns; a new
    // early return in between would leave the dialog locked.
    m_transferRunning = true;
    ui->tabWidget->setEnabled(false);
    ui->buttonBox->setEnabled(false);
    ui->progressBar->setValue(0);
    ui->progressBar->show();

    MySqlTransfer::Progress progress;
    // The maximum is set before the value, because a progress bar ignores values outside its
    // range.
    progress.progress = [this](int value, int maximum) {
        ui->progressBar->setMaximum(maximum);
        ui->progressBar->setValue(value);
    };
    progress.caption = [button](const QString &text) { button->setText(text); };
    MySqlTransfer transfer(*m_db);
    const MySqlTransfer::Result result = transfer.run(direction, progress);

    ui->progressBar->hide();
    ui->tabWidget->setEnabled(true);
    ui->buttonBox->setEnabled(true);
    button->setText(caption);
    m_transferRunning = false;
    // The result is shown only after the controls are usable again; an empty message means there
    // is nothing to report.
    if (!result.message.isEmpty())
        showMessage(this, result.message, result.messageKind);
}

void Setup::on_MySQLUploadLocalData_clicked()
{
    // The flag selects the direction: true uploads the local data, false in the slot below
    // downloads it.
    runTransfer(true, ui->MySQLUploadLocalData);
}

void Setup::on_MySQLDownloadToLocal_clicked()
{
    runTransfer(false, ui->MySQLDownloadToLocal);
}
