/*
 * Looks up the base address, time-out and partner values of the Quoka API in ServiceEndpoints on
 * every call and keeps no copy, so the key strings here must match the configured names exactly.
 */
#include "QuokaEndpoints.h"

#include "common/ServiceEndpoints.h"

QString QuokaEndpoints::apiBase()
{
    return ServiceEndpoints::instance().url(QStringLiteral("quokaapi"));
}

int QuokaEndpoints::timeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("quoka.api"), 30000);
}

QString QuokaEndpoints::partnerUserId()
{
    return ServiceEndpoints::instance().secret(QStringLiteral("quoka.partneruserid"));
}

QString QuokaEndpoints::categoryUserId()
{
    return ServiceEndpoints::instance().secret(QStringLiteral("quoka.categoryuserid"));
}

QString QuokaEndpoints::enquirySalt()
{
    return ServiceEndpoints::instance().secret(QStringLiteral("quoka.enquirysalt"));
}
