#include "DatabaseConnectDialog.h"

#include "widgets/MessageBoxes.h"
#include "widgets/PlainText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

DatabaseConnectDialog::DatabaseConnectDialog(const QString &setupFile, const QString &driverText, QWidget *parent)
    : QDialog(parent)
    , m_file(setupFile)
    , m_settings(MySqlSettings::read(setupFile))
{
    setWindowTitle(tr("Keine Verbindung zur Datenbank"));
    auto *layout = new QVBoxLayout(this);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    setPlainText(m_message, unreachableText(m_settings));
    layout->addWidget(m_message);
    // The driver's own words, below ours and never in their place.
    m_driver = new QLabel(this);
    m_driver->setWordWrap(true);
    m_driver->setObjectName(QStringLiteral("driverText"));
    setPlainText(m_driver, driverText.trimmed());
    m_driver->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_driver);

    auto *form = new QFormLayout;
    m_active = new QCheckBox(tr("MySQL-Datenbank verwenden (ausgeschaltet: die lokale Datenbank dieses Rechners)"), this);
    m_active->setChecked(m_settings.active);
    form->addRow(m_active);
    m_host = new QLineEdit(m_settings.hostName, this);
    form->addRow(tr("Server"), m_host);
    m_port = new QSpinBox(this);
    m_port->setRange(1, 65535);
    m_port->setValue(m_settings.port);
    form->addRow(tr("Port"), m_port);
    m_database = new QLineEdit(m_settings.databaseName, this);
    form->addRow(tr("Datenbank"), m_database);
    m_user = new QLineEdit(m_settings.userName, this);
    form->addRow(tr("Benutzer"), m_user);
    m_password = new QLineEdit(m_settings.password, this);
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Passwort"), m_password);
    layout->addLayout(form);
    for (QWidget *field : std::initializer_list<QWidget *>{ m_host, m_port, m_database, m_user, m_password })
        connect(m_active, &QCheckBox::toggled, field, &QWidget::setEnabled);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *retryButton = buttons->addButton(tr("Erneut versuchen"), QDialogButtonBox::AcceptRole);
    retryButton->setObjectName(QStringLiteral("retry"));
    buttons->addButton(tr("Beenden"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &DatabaseConnectDialog::retry);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString DatabaseConnectDialog::unreachableText(const MySqlSettings &settings)
{
    return tr("Der Datenbankserver %1 (Port %2) ist nicht erreichbar oder antwortet nicht. Prüfe, ob der Server "
              "läuft und dieser Rechner ihn im Netz erreicht, und versuche es erneut. Die Daten auf dem Server "
              "bleiben, wie sie sind. Du kannst unten die Verbindung ändern oder MySQL ausschalten und mit der "
              "lokalen Datenbank dieses Rechners starten.")
        .arg(settings.hostName)
        .arg(settings.port);
}

MySqlSettings DatabaseConnectDialog::settings() const
{
    MySqlSettings s = m_settings;
    s.active = m_active->isChecked();
    s.hostName = m_host->text().trimmed();
    s.port = m_port->value();
    s.databaseName = m_database->text().trimmed();
    s.userName = m_user->text().trimmed();
    s.password = m_password->text();
    return s;
}

bool DatabaseConnectDialog::saveSettings(QString *error) const
{
    if (settings().write(m_file))
        return true;
    if (error)
        *error = tr("Die MySQL-Einstellungen konnten nicht gespeichert werden: %1").arg(m_file);
    return false;
}

QString DatabaseConnectDialog::messageText() const
{
    return m_message->text();
}

QString DatabaseConnectDialog::driverText() const
{
    return m_driver->text();
}

void DatabaseConnectDialog::retry()
{
    QString error;
    if (!saveSettings(&error)) {
        showMessage(this, error, 2);
        return;
    }
    accept();
}
