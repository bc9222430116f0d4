#pragma once

#include <QString>

// Which marketplace a stored platform text names. The conversation actions
// compare "eBay Kleinanzeigen" exactly and the other platforms after
// lower-casing the stored text; the conversation row badges compare every
// platform exactly but kalaydo. Each call site names the rule it follows.
namespace PlatformMatch {

enum class Platform {
    Unknown,
    EbayKleinanzeigen,
    MarktDe,
    Kalaydo,
    Quoka,
    GebrauchtDe,
    Willhaben,
    Shpock,
};

// The rule of the conversation actions.
Platform ofConversation(const QString &stored);
// The rule of the conversation row badges.
Platform ofConversationBadge(const QString &stored);

} // namespace PlatformMatch
