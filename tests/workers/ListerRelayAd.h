#pragma once

// The fake relay's account stored for the publishing worker's tests, and an
// outbox ad for it.

#include "EbayKlFixture.h"
#include "ListerFixture.h"

#include "db/AccountDatabase.h"

// The relay's known account as a row of "accounts"; its id.
inline int saveRelayAccount(ListerFixture &f, EbayKlFixture &relay)
{
    return f.account(QStringLiteral("eBay Kleinanzeigen"),
                     { { "username", relay.account.username }, { "password", relay.account.password },
                       { "token", AccountDatabase::encipherToken(relay.account.token) } });
}

// An outbox ad for the fake relay (category and place known).
inline int relayAd(ListerFixture &f, int account, const QString &title = QStringLiteral("Lampe"))
{
    return f.outboxItem({ { "folderold", 5 }, { "account", account }, { "ebay_active", 1 }, { "categoryid", "161" },
                          { "postalcode", "10115 [3331]" }, { "title", title }, { "price", 25 },
                          { "desc", "Messing, 40 cm" } });
}
