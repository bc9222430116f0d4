#pragma once

#include <QDialog>

#include <memory>

class Dbfunc;

namespace Ui {
class Support;
}

// The support request: a reply address, the user's description above a
// block of facts about the installation, optionally the latest log file
// (credentials taken out), sent as one ticket to the support server off the
// window's thread, in a busy dialog that can be cancelled.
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
    // The end of a send: thanks and closed when the server took it, else
    // the warning with the support address and the form kept.
    void finishSend(const QString &answer, const QString &refusal, const QString &email);

    Ui::Support *ui;
    std::unique_ptr<Dbfunc> m_db;
    bool m_sending = false;
};
