#pragma once

#include "db/MySqlSettings.h"

#include <QDialog>
#include <QString>

namespace Ui {
class DatabaseConnectDialog;
}

// Shown at start when the MySQL server cannot be reached or does not
// answer: our own words naming the server, the driver's text below them,
// the MySQL settings of "mysql.setup" to correct (or MySQL switched off for
// the local database), "Erneut versuchen" and "Beenden".
class DatabaseConnectDialog : public QDialog
{
    Q_OBJECT

public:
    DatabaseConnectDialog(const QString &setupFile, const QString &driverText, QWidget *parent = nullptr);
    ~DatabaseConnectDialog() override;

    // The settings as the seller left them in the form.
    MySqlSettings settings() const;
    // Writes them to the settings file; false (German text in error) when
    // the file could not be written.
    bool saveSettings(QString *error) const;
    QString messageText() const;
    QString driverText() const;

    // The German lead of the message, naming the server.
    static QString unreachableText(const MySqlSettings &settings);
    // What the seller may do about it (the end of each message).
    static QString choicesText();

private:
    void retry();

    QString m_file;
    MySqlSettings m_settings;
    Ui::DatabaseConnectDialog *ui;
};
