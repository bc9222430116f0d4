#pragma once

#include <QTextEdit>

// A text edit that sends on Return; Shift+Return starts a new paragraph.
class ResizeTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ResizeTextEdit(QWidget *parent = nullptr);

signals:
    void sendEnterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
