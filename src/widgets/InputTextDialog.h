#pragma once

#include <QDialog>

namespace Ui {
class InputTextDialog;
}

// Edits a multi-line text. In text mode it only returns the text; otherwise
// the text is one SQL statement that runs on a connection of its own when
// the user confirms, and the dialog stays open when it fails.
class InputTextDialog : public QDialog
{
    Q_OBJECT

public:
    InputTextDialog(QWidget *parent, const QString &text, bool textMode, bool showRemove);
    ~InputTextDialog() override;

    QString text() const;
    bool isRemoveChecked() const;

public slots:
    void accept() override;

private slots:
    void on_RemoveCheckBox_toggled(bool checked);

private:
    Ui::InputTextDialog *ui;
    bool m_textMode;
};
