#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Disables a dialog's inputs while a connection test runs on the GUI
// thread and gives them back as they were when it ends, however it ends.
class BlockedInputs
{
public:
    explicit BlockedInputs(QWidget *dialog);
    ~BlockedInputs();

    BlockedInputs(const BlockedInputs &) = delete;
    BlockedInputs &operator=(const BlockedInputs &) = delete;

private:
    QList<QPointer<QWidget>> m_disabled;
};
