#pragma once

#include "FakeRelay.h"

#include "common/AccountItem.h"
#include "common/CredentialCipher.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

#include <memory>

// A fake relay with one known account, installed as "kvapiurl", and the
// account record as AccountDatabase would give it (password enciphered, the
// token text holding the relay's userIdToken).
struct EbayKlFixture
{
    explicit EbayKlFixture(bool tls = true)
        : relay(tls)
    {
        relay.install();
        FakeRelay::Account a;
        a.userName = QStringLiteral("seller@example.org");
        a.password = QStringLiteral("Geheim+1 &x");
        relay.addAccount(a);
        account.id = 7;
        account.platform = QStringLiteral("eBay Kleinanzeigen");
        account.username = a.userName;
        account.password = encipher(a.password);
        account.token = QStringLiteral("{\n  \"userIdToken\" : \"uit-1\",\n  \"accountType\" : \"PRIVATE\"\n}");
    }

    static QString encipher(const QString &plain)
    {
        return CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(plain);
    }

    // The adapter the factory builds for the account.
    std::unique_ptr<Api_Ebay_Kleinanzeigen> adapter()
    {
        return ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(account);
    }

    FakeRelay relay;
    AccountItem account;
};
