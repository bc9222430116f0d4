#pragma once

#include "FakeMarktDe.h"

#include "common/AccountItem.h"
#include "common/CredentialCipher.h"
#include "platforms/ApiFactory.h"
#include "platforms/kalaydo/Api_Kalaydo.h"
#include "platforms/marktde/Api_MarktDe.h"
#include "platforms/marktde/MarktDeServerTime.h"

#include <memory>

// A fake markt.de (or kalaydo) web service with one known account,
// installed with the time script, and the account record as
// AccountDatabase gives it (password enciphered). The time kept from an
// earlier fake is forgotten.
struct MarktDeFixture
{
    explicit MarktDeFixture(FakeMarktDe::Site site = FakeMarktDe::Site::MarktDe, bool tls = true)
        : fake(site, tls)
    {
        MarktDeServerTime::reset();
        fake.install();
        FakeMarktDe::Account a;
        a.email = QStringLiteral("seller+1@example.org");
        a.password = QStringLiteral("Geheim+1 &x%2B");
        fake.addAccount(a);
        account.id = 4;
        account.platform = site == FakeMarktDe::Site::MarktDe ? QStringLiteral("markt.de") : QStringLiteral("kalaydo");
        // As typed into the account editor: capitals and a trailing line break.
        account.username = QStringLiteral("Seller+1@Example.org\n");
        account.password = encipher(a.password);
    }

    static QString encipher(const QString &plain)
    {
        return CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(plain);
    }

    std::unique_ptr<Api_MarktDe> marktDe(Dbfunc *db = nullptr)
    {
        return ApiFactory::createAs<Api_MarktDe>(account, db);
    }
    std::unique_ptr<Api_Kalaydo> kalaydo(Dbfunc *db = nullptr)
    {
        return ApiFactory::createAs<Api_Kalaydo>(account, db);
    }

    FakeMarktDe fake;
    AccountItem account;
};
