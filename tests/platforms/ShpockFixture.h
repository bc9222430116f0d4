/*
 * Puts up the surroundings a Shpock adapter runs in and takes them down again. The constructor
 * names the data directory to the application, opens the database there, installs the fake and
 * enciphers both passwords. An adapter made here and the picture folder both use that one
 * database.
 */
#pragma once

#include "FakeShpock.h"
#include "TestDataDir.h"

#include "common/AccountItem.h"
#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "platforms/ApiFactory.h"
#include "platforms/shpock/Api_Shpock.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

// A data directory with its database, the Shpock fake installed with its
// definitions published, and the account records of a private and a
// business account as AccountDatabase gives them.
struct ShpockFixture
{
    ShpockFixture()
    {
        qApp->setProperty("datadir", dir.path());
        qApp->setProperty("currentDataPath", dir.path());
        db = std::make_unique<Dbfunc>(dir.path(), nullptr);
        fake.install();
        FakeShpock::publishDefinitions();
        privateAccount.id = 3;
        privateAccount.platform = QStringLiteral("shpock");
        privateAccount.username = QStringLiteral("privat@example.com");
        privateAccount.password = encipher(QStringLiteral("pw"));
        // The business record starts as a copy, so only the fields that differ are set below.
        business = privateAccount;
        business.id = 4;
        business.username = fake.businessUser;
        business.password = encipher(fake.businessPassword);
        business.iscompany = true;
    }
    ~ShpockFixture()
    {
        FakeShpock::clearDefinitions();
        db.reset();
        ServiceEndpoints::instance().reload();
    }

    static QString encipher(const QString &plain)
    {
        return CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(plain);
    }

    // The adapter gets a bare pointer to the database, so it must not outlive the fixture.
    std::unique_ptr<Api_Shpock> adapter(const AccountItem &account)
    {
        return ApiFactory::createAs<Api_Shpock>(account, db.get());
    }

    // A picture in the ad picture folder.
    QString addPicture(const QString &name, const QByteArray &bytes)
    {
        // The name is appended as it is, so the folder path has to end in a separator.
        QFile file(db->adImagesPath() + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return name;
    }

    // Declared first and therefore destroyed last, after the database that lives in it.
    TestDataDir dir;
    std::unique_ptr<Dbfunc> db;
    FakeShpock fake;
    AccountItem privateAccount;
    AccountItem business;
};
