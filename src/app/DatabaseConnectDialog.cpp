/*
 * Fills a form from the MySQL settings file, explains why the connection failed and writes the
 * corrected values back. The constructor sorts the driver's text into a refusal with its own
 * wording or a server that is away. On retry the form is saved first, and the dialog is accepted
 * only if that worked, so a caller that sees it accepted can read the new settings from the file.
 */
#include "DatabaseConnectDialog.h"

#include "ui_DatabaseConnectDialog.h"

#include "db/SessionTls.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PlainText.h"

#include <QPushButton>

DatabaseConnectDialog::DatabaseConnectDialog(const QString &setupFile, const QString &driverText, QWidget *parent)
    : QDialog(parent)
    , m_file(setupFile)
    , m_settings(MySqlSettings::read(setupFile))
    , ui(new Ui::DatabaseConnectDialog)
{
    ui->setupUi(this);
    // A refused TLS session or log-in is no server that is away: said as it
    // is. The driver's own words, below ours and never in their place.
    const SessionTls::Failure failure = SessionTls::failureOf(driverText);
    const QString reason = SessionTls::failureText(failure, m_settings.hostName);
    QString words = driverText;
    // An empty reason means the failure is no recognised refusal, so the general text about the
    // unreachable server is shown. Both ways end with choicesText(), which unreachableText() adds
    // itself.
    if (reason.isEmpty()) {
        setPlainText(ui->message, unreachableText(m_settings));
    } else {
        setPlainText(ui->message, reason + QLatin1Char(' ') + choicesText());
        // Without this the same sentence would stand in both labels; what is left is trimmed and
        // may be empty.
        words.remove(reason);   // a refusal of our own carries our words already
    }
    setPlainText(ui->driverText, words.trimmed());

    ui->active->setChecked(m_settings.active);
    ui->host->setText(m_settings.hostName);
    ui->port->setValue(m_settings.port);
    ui->database->setText(m_settings.databaseName);
    ui->user->setText(m_settings.userName);
    ui->password->setText(m_settings.password);
    for (QWidget *field : std::initializer_list<QWidget *>{ ui->host, ui->port, ui->database, ui->user, ui->password })
        connect(ui->active, &QCheckBox::toggled, field, &QWidget::setEnabled);

    QPushButton *retryButton = ui->buttonBox->addButton(tr("Erneut versuchen"), QDialogButtonBox::AcceptRole);
    retryButton->setObjectName(QStringLiteral("retry"));
    ui->buttonBox->addButton(tr("Beenden"), QDialogButtonBox::RejectRole);
    // The accept button leads to retry() and not straight to accept(), so a failed save can keep
    // the dialog open.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DatabaseConnectDialog::retry);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DatabaseConnectDialog::~DatabaseConnectDialog()
{
    // The Ui object is a plain struct outside Qt's parent ownership; the widgets it points to
    // belong to the dialog and go with it.
    delete ui;
}

QString DatabaseConnectDialog::unreachableText(const MySqlSettings &settings)
{
    return tr("Der Datenbankserver %1 (Port %2) ist nicht erreichbar oder antwortet nicht. Prüfe, ob der Server "
              "läuft und dieser Rechner ihn im Netz erreicht, und versuche es erneut.")
               .arg(settings.hostName)
               .arg(settings.port)
        + QLatin1Char(' ') + choicesText();
}

QString DatabaseConnectDialog::choicesText()
{
    return tr("Die Daten auf dem Server bleiben, wie sie sind. Du kannst unten die Verbindung ändern oder MySQL "
              "ausschalten und mit der lokalen Datenbank dieses Rechners starten.");
}

MySqlSettings DatabaseConnectDialog::settings() const
{
    // Starting from the settings read at the beginning keeps whatever the form has no field for.
    // Host, database and user lose stray blanks at the ends; the password is taken exactly as
    // typed, since blanks may belong to it.
    MySqlSettings s = m_settings;
    s.active = ui->active->isChecked();
    s.hostName = ui->host->text().trimmed();
    s.port = ui->port->value();
    s.databaseName = ui->database->text().trimmed();
    s.userName = ui->user->text().trimmed();
    s.password = ui->password->text();
    return s;
}

bool DatabaseConnectDialog::saveSettings(QString *error) const
{
    if (settings().write(m_file))
        return true;
    // Callers that only need the result may pass a null pointer.
    if (error)
        *error = tr("Die MySQL-Einstellungen konnten nicht gespeichert werden: %1").arg(m_file);
    return false;
}

QString DatabaseConnectDialog::messageText() const
{
    return ui->message->text();
}

QString DatabaseConnectDialog::driverText() const
{
    return ui->driverText->text();
}

void DatabaseConnectDialog::retry()
{
    QString error;
    if (!saveSettings(&error)) {
        // Returning without accept() leaves the seller's entries in the form for another try.
        showMessage(this, error, 2);
        return;
    }
    accept();
}
