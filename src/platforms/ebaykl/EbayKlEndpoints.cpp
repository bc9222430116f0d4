/*
 * Maps each address, waiting time and secret of the adapter to one key in the shared
 * ServiceEndpoints instance. No value is kept here: each call looks its key up again, and each
 * waiting time is asked for with a number of milliseconds beside its key.
 */
#include "EbayKlEndpoints.h"

#include "common/ServiceEndpoints.h"

namespace {
ServiceEndpoints &endpoints()
{
    return ServiceEndpoints::instance();
}
} // namespace

QString EbayKlEndpoints::relayBase()
{
    return endpoints().url(QStringLiteral("kvapiurl"));
}

QString EbayKlEndpoints::mobileApiBase()
{
    return endpoints().url(QStringLiteral("ebayklapi"));
}

QString EbayKlEndpoints::webBase()
{
    return endpoints().url(QStringLiteral("ebayklweb"));
}

int EbayKlEndpoints::relayTimeoutMs()
{
    return endpoints().timeoutMs(QStringLiteral("ebaykl.relay"), 30000);
}

int EbayKlEndpoints::uploadTimeoutMs()
{
    return endpoints().timeoutMs(QStringLiteral("ebaykl.upload"), 60000);
}

int EbayKlEndpoints::mobileTimeoutMs()
{
    return endpoints().timeoutMs(QStringLiteral("ebaykl.mobile"), 30000);
}

int EbayKlEndpoints::pagesTimeoutMs()
{
    return endpoints().timeoutMs(QStringLiteral("ebaykl.pages"), 30000);
}

// Milliseconds like the other times, but lookupZipCode divides the value by 1000 because its
// request takes seconds: 6000 becomes 6.
int EbayKlEndpoints::zipTimeoutMs()
{
    return endpoints().timeoutMs(QStringLiteral("ebaykl.zip"), 6000);
}

int EbayKlEndpoints::uploadRetryPauseMs()
{
    return endpoints().timeoutMs(QStringLiteral("ebaykl.uploadretry"), 2000);
}

QString EbayKlEndpoints::schemaBase()
{
    QString base = endpoints().url(QStringLiteral("ebayklschema"));
    // Drops every trailing slash, so a base ending in "ads//" ends in "ads" and a name can be
    // appended with exactly one separator. An empty base ends the loop at once.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString EbayKlEndpoints::clientCredential()
{
    return endpoints().secret(QStringLiteral("ebaykl.clientcredential"));
}

QString EbayKlEndpoints::challengeWord()
{
    return endpoints().secret(QStringLiteral("ebaykl.challengeword"));
}
