/*
 * Sends a postal code to the relay service's lookup script and hands back what httpRequest
 * returns, without interpreting it.
 */
#include "Api_Ebay_Kleinanzeigen.h"

#include "EbayKlEndpoints.h"

#include "common/HttpHelpers.h"

QString lookupZipCode(const QString &postalCode)
{
    const QString url = ApiRequest::joinUrl(EbayKlEndpoints::relayBase(), QStringLiteral("/ebay_zip.php?"))
        + ApiRequest::queryPair(QStringLiteral("zipCode"), postalCode);
    // Whole seconds, at least one: 500 ms would otherwise become 0.
    return httpRequest(url, qMax(1, EbayKlEndpoints::zipTimeoutMs() / 1000));
}
