/*
 * Repeats waitSeconds until that call sets down, and only then emits finished; DoMessagesNow
 * raises m_wake, which is passed to each wait.
 */
#include "MarktDe_Conversations.h"

#include "common/WorkerWait.h"

MarktDe_Conversations::MarktDe_Conversations(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
}

MarktDe_Conversations::~MarktDe_Conversations() = default;

void MarktDe_Conversations::doWork()
{
    bool down = false;
    while (!down)
        waitSeconds(60, down, m_wake);
    emit finished();
}

void MarktDe_Conversations::DoMessagesNow(bool what)
{
    Q_UNUSED(what)
    m_wake = true;
}
