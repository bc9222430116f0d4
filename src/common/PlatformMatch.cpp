/*
 * Turns a stored platform text into a Platform value through two separate chains of comparisons
 * that share no state. A text that matches no branch comes out as Unknown from both. The two can
 * disagree on the same text: "Shpock" is Shpock for ofConversation but Unknown for
 * ofConversationBadge.
 */
#include "PlatformMatch.h"

namespace PlatformMatch {

Platform ofConversation(const QString &stored)
{
    if (stored == QLatin1String("eBay Kleinanzeigen"))
        return Platform::EbayKleinanzeigen;
    // Folded only after the eBay comparison, which keeps its case: "ebay kleinanzeigen" ends as
    // Unknown.
    const QString lower = stored.toLower();
    if (lower == QLatin1String("markt.de"))
        return Platform::MarktDe;
    if (lower == QLatin1String("willhaben.at"))
        return Platform::Willhaben;
    if (lower == QLatin1String("kalaydo"))
        return Platform::Kalaydo;
    if (lower == QLatin1String("quoka"))
        return Platform::Quoka;
    if (lower == QLatin1String("shpock"))
        return Platform::Shpock;
    if (lower == QLatin1String("gebraucht.de"))
        return Platform::GebrauchtDe;
    return Platform::Unknown;
}

Platform ofConversationBadge(const QString &stored)
{
    if (stored == QLatin1String("eBay Kleinanzeigen"))
        return Platform::EbayKleinanzeigen;
    if (stored == QLatin1String("markt.de"))
        return Platform::MarktDe;
    if (stored.toLower() == QLatin1String("kalaydo"))
        return Platform::Kalaydo;
    // The capital Q is required: "quoka" is Unknown here, though ofConversation accepts it.
    if (stored == QLatin1String("Quoka"))
        return Platform::Quoka;
    if (stored == QLatin1String("gebraucht.de"))
        return Platform::GebrauchtDe;
    if (stored == QLatin1String("willhaben.at"))
        return Platform::Willhaben;
    if (stored == QLatin1String("shpock"))
        return Platform::Shpock;
    return Platform::Unknown;
}

} // namespace PlatformMatch
