#include "Shopware.h"

#include "common/WorkerWait.h"

Shopware::Shopware(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
}

Shopware::~Shopware() = default;

void Shopware::ExecuteAll()
{
    bool down = false;
    while (!down)
        waitSeconds(60, down, m_wake);
}

void Shopware::DoShopwareNow()
{
    m_wake = true;
}
