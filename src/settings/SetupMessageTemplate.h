#pragma once

#include <QDialog>

class Dbfunc;

namespace Ui {
class SetupMessageTemplate;
}

// Creates (id 0) or changes one reply template. The template is stored the
// moment OK is pressed, on a connection of the dialog's own.
class SetupMessageTemplate : public QDialog
{
    Q_OBJECT

public:
    SetupMessageTemplate(QWidget *parent, int id);
    ~SetupMessageTemplate() override;

public slots:
    void accept() override;

private slots:
    void on_buttonBox_helpRequested();

private:
    int m_id = 0;
    Dbfunc *m_db = nullptr;
    Ui::SetupMessageTemplate *ui;
};
