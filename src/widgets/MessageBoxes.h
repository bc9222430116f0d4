#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// A message with an OK button; kind 0 information, 1 warning, 2 error.
void showMessage(QWidget *parent, const QString &text, int kind = 0);
// A question with Yes and No; true when the user chose Yes.
bool askQuestion(QWidget *parent, const QString &title, const QString &text);

// Tells the user that a link was refused by openUrlInBrowser; the main
// window installs it once at start-up.
void installUrlRefusalMessage();

// Seam for tests: when a handler is set, showMessage and askQuestion hand it
// what they would show instead of running a dialog; its result is the answer
// (ignored for messages). An empty function restores the dialogs.
struct MessageBoxRequest
{
    enum Type { Message, Question };
    Type type = Message;
    QPointer<QWidget> parent;
    QString title;
    QString text;
    int kind = 0;
};
using MessageBoxHandler = std::function<bool(const MessageBoxRequest &)>;
void setMessageBoxHandler(MessageBoxHandler handler);
