#pragma once

#include <QDialog>

#include <memory>

class Dbfunc;

namespace Ui {
class Support;
}

// The support request: a reply address, the user's description above a
// block of facts about the installation, optionally the latest log file
// (credentials taken out), sent as one ticket to the support server.
class Support : public QDialog
{
    Q_OBJECT

public:
    explicit Support(QWidget *parent);
    ~Support() override;

public slots:
    void accept() override;

private:
    void setInputEnabled(bool enabled);
    // The ticket's JSON text, with the cleaned log when it is to go along.
    QByteArray buildTicket(const QString &email);

    Ui::Support *ui;
    std::unique_ptr<Dbfunc> m_db;
};
