/*
 * Loops in waitSeconds until that call sets the down flag, then emits finished; DoAdsNow raises
 * the wake flag handed to each wait.
 */
#include "EbayKl_Ads.h"

#include "common/WorkerWait.h"

EbayKl_Ads::EbayKl_Ads(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
}

EbayKl_Ads::~EbayKl_Ads() = default;

void EbayKl_Ads::doWork()
{
    bool down = false;
    while (!down)
        waitSeconds(60, down, m_wake);
    emit finished();
}

void EbayKl_Ads::DoAdsNow(bool what)
{
    Q_UNUSED(what)
    m_wake = true;
}
