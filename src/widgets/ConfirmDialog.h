#pragma once

#include <QDialog>
#include <QString>

namespace Ui { class ConfirmDialog; }

// The program's one message and question dialog. Kind 0 information,
// 1 warning, 2 error; any other kind shows the title as heading.
class ConfirmDialog : public QDialog
{
    Q_OBJECT
public:
    ConfirmDialog(QWidget *parent, const QString &title, const QString &text, bool okOnly,
                  int kind, bool retryAbort = false);
    ~ConfirmDialog() override;

    QString headingText() const;
    QString messageText() const;
    // Resource path of the icon shown.
    QString iconPath() const { return m_iconPath; }

private:
    void setIcon(const QString &path);

    Ui::ConfirmDialog *ui;
    QString m_iconPath;
};
