#include "Ebay.h"

#include "common/WorkerWait.h"

Ebay::Ebay(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
}

Ebay::~Ebay() = default;

void Ebay::ExecuteAll()
{
    bool down = false;
    while (!down)
        waitSeconds(60, down, m_wake);
}

void Ebay::DoEbayNow()
{
    m_wake = true;
}
