#pragma once

// Catches showMessage/askQuestion for a test: every request is recorded and
// questions get the queued answers (default: No); whileShown runs code
// while one is open. Restores the real dialogs
// on destruction. Header-only: the test executables link kv_widgets before
// kv_testsupport.

#include "widgets/MessageBoxes.h"

#include <QList>
#include <QQueue>

#include <functional>

class MessageBoxRecorder
{
public:
    MessageBoxRecorder()
    {
        setMessageBoxHandler([this](const MessageBoxRequest &request) {
            shown.append(request);
            if (whileShown)
                whileShown(request);
            return answers.isEmpty() ? defaultAnswer : answers.dequeue();
        });
    }
    ~MessageBoxRecorder() { setMessageBoxHandler({}); }
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    // The answer of the next question.
    void answerNext(bool yes) { answers.enqueue(yes); }
    const MessageBoxRequest &last() const { return shown.last(); }
    int count() const { return shown.size(); }

    QList<MessageBoxRequest> shown;
    QQueue<bool> answers;
    bool defaultAnswer = false;
    // Runs while a message or question is shown, before it is answered (as
    // the events a modal dialog serves would).
    std::function<void(const MessageBoxRequest &)> whileShown;
};
