#pragma once

#include <QDialog>

class Dbfunc;

namespace Ui {
class SetupShortCuts;
}

// Creates (id 0) or changes one text shortcut on the caller's connection;
// stored the moment OK is pressed.
class SetupShortCuts : public QDialog
{
    Q_OBJECT

public:
    SetupShortCuts(QWidget *parent, Dbfunc *db, int id);
    ~SetupShortCuts() override;

    // OK is enabled exactly when key and text are both not empty.
    void updateOkButton();

public slots:
    void accept() override;

private slots:
    void on_ShortCutName_textChanged(const QString &text);
    void on_ShortCutText_textChanged();

private:
    int m_id = 0;
    Dbfunc *m_db = nullptr;
    Ui::SetupShortCuts *ui;
};
