/*
 * Stays in a waiting loop until waitSeconds sets down, then emits finished; DoListNow raises
 * m_wake, which each wait is given.
 */
#include "EbayKl_Lister.h"

#include "common/WorkerWait.h"

EbayKl_Lister::EbayKl_Lister(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
}

EbayKl_Lister::~EbayKl_Lister() = default;

void EbayKl_Lister::doWork()
{
    bool down = false;
    while (!down)
        waitSeconds(60, down, m_wake);
    emit finished();
}

void EbayKl_Lister::DoListNow(bool what)
{
    Q_UNUSED(what)
    m_wake = true;
}
