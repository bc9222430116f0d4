#pragma once

#include "DbTestEngine.h"
#include "FakeWillhaben.h"
#include "TestDataDir.h"

#include "common/AccountItem.h"
#include "common/CredentialCipher.h"
#include "platforms/ApiFactory.h"
#include "platforms/willhaben/Api_Willhaben.h"

#include <QCoreApplication>

#include <memory>

// A data directory, the willhaben fake installed, and a private account
// whose browser log-in left a valid session in its cookie file.
struct WillhabenFixture
{
    WillhabenFixture()
    {
        DbTestEngine::ensureCipherKeys();
        qApp->setProperty("currentDataPath", dir.path());
        qApp->setProperty("datadir", dir.path());
        fake.install();
        account.id = 3;
        account.platform = QStringLiteral("willhaben.at");
        account.username = QStringLiteral("eva.muster");
        account.password = encipher(QStringLiteral("Pass+1 &x"));
        fake.writeBrowserSession(account.username);
    }

    static QString encipher(const QString &plain)
    {
        return CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(plain);
    }

    // The adapter the factory builds for the account.
    std::unique_ptr<Api_Willhaben> adapter(Dbfunc *db = nullptr)
    {
        return ApiFactory::createAs<Api_Willhaben>(account, db);
    }

    // Turns the account into a company account known to the fake.
    void makeCompany()
    {
        account.extradata = QStringLiteral("Muster GmbH");
        account.username = QStringLiteral("chef+1@muster.at");
        fake.addCompany(account.extradata, account.username, QStringLiteral("Pass+1 &x"));
    }

    TestDataDir dir;
    FakeWillhaben fake;
    AccountItem account;
};
