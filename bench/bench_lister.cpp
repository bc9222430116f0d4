#include "BenchRegistry.h"
#include "EbayKlFixture.h"
#include "TestDataDir.h"

#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "workers/publishing/EbayKl_Lister.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// The outbox emptied by the publishing loop's passes: new ads from a user
// folder published on eBay Kleinanzeigen against the local fake relay (real
// adapter, HTTPS on 127.0.0.1, no pictures), each split into template and
// online copy. The waits the loop keeps between ads are summed and reported
// apart from the program's own time. KV_BENCH_LISTER_ADS sets the number of
// ads (default 50; the full figure is 500).
KV_BENCH("lister")
{
    const int adCount = qEnvironmentVariableIsSet("KV_BENCH_LISTER_ADS") ? qEnvironmentVariableIntValue("KV_BENCH_LISTER_ADS")
                                                                           : 50;
    for (auto kind : { CredentialCipher::Kind::Accounts, CredentialCipher::Kind::Shops, CredentialCipher::Kind::Settings }) {
        if (ServiceEndpoints::instance().secret(CredentialCipher::secretName(kind)).isEmpty())
            ServiceEndpoints::instance().setSecret(CredentialCipher::secretName(kind), QStringLiteral("1234567890123"));
    }
    TestDataDir dir;
    qApp->setProperty("datadir", dir.path());
    Dbfunc db(dir.path(), nullptr);
    db.setWorkstationName(QStringLiteral("bench"));
    EbayKlFixture relay;
    const int account = db.insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", relay.account.username },
                                          { "password", relay.account.password }, { "active", 1 },
                                          { "token", AccountDatabase::encipherToken(relay.account.token) } },
                                        QStringLiteral("accounts"));
    db.database.transaction();
    for (int i = 0; i < adCount; ++i)
        db.insertRecord({ { "title", QStringLiteral("Anzeige %1").arg(i) }, { "price", 10 + i }, { "folder", -2 },
                          { "folderold", 5 }, { "pcname", "bench" }, { "is_edit", 0 }, { "account", account },
                          { "ebay_active", 1 }, { "categoryid", "161" }, { "postalcode", "10115 [3331]" } },
                        QStringLiteral("items"));
    db.database.commit();

    EbayKl_Lister lister;
    lister.setDatabase(&db);
    qint64 waits = 0;
    int passes = 0;
    QElapsedTimer t;
    t.start();
    while (db.countRows(QStringLiteral("SELECT id FROM items WHERE folder = -2 AND is_edit = 0")) > 0
           && passes < adCount + 5) {
        waits += lister.runPass();
        ++passes;
    }
    const double seconds = t.nsecsElapsed() / 1e9;
    const int online = db.countRows(QStringLiteral("SELECT id FROM items WHERE folder = -9 AND itemid <> ''"));
    BenchRegistry::report(QStringLiteral("lister %1 outbox ads published, program time").arg(online), seconds * 1000,
                          QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("lister throughput without the loop's waits"), online / seconds * 60,
                          QStringLiteral("ads/min"));
    BenchRegistry::report(QStringLiteral("lister waits between ads (not slept here)"), double(waits), QStringLiteral("s"));
    BenchRegistry::report(QStringLiteral("lister throughput with the waits"), online / (seconds + waits) * 60,
                          QStringLiteral("ads/min"));
    if (online != adCount)
        BenchRegistry::report(QStringLiteral("lister UNEXPECTED ads not online"), adCount - online, QStringLiteral("ads"));
}
