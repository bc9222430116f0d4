#include "AdOpsFixture.h"
#include "EbayKlFixture.h"

#include "adops/ExtendAction.h"
#include "adops/PauseAction.h"
#include "common/Clock.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"

#include <QtTest>

// The whole road with the program's own eBay Kleinanzeigen adapter: the
// account as stored, the factory, the relay (a local fake) and back into
// the ad's row.
class TstEbayKlRoad : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    void pauseAndExtendThroughTheRelay()
    {
        Clock::setFixed(QDateTime(QDate(2024, 1, 31), QTime(10, 0, 0)));
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        EbayKlFixture relay;
        relay.relay.setClock(&Clock::now);
        FakeRelay::Ad ad{ QStringLiteral("100"), QStringLiteral("Sofa") };
        ad.extendable = true;
        relay.relay.addAd(ad);
        const int account = f.db->insertRecord({ { "platform", "eBay Kleinanzeigen" },
                                                 { "username", relay.account.username },
                                                 { "password", relay.account.password }, { "active", 1 } },
                                               QStringLiteral("accounts"));
        QVERIFY(AccountDatabase::storeToken(*f.db, account, relay.account.token));
        const int paused = f.ad({ { "folder", -9 }, { "account", account }, { "ebay_active", 1 }, { "itemid", "100" },
                                  { "state", "ACTIVE" }, { "enddate", "2024-02-03 10:00:00" } });
        const int unknown = f.ad({ { "folder", -9 }, { "account", account }, { "ebay_active", 1 }, { "itemid", "404" },
                                   { "state", "ACTIVE" } });

        f.show(-9, { paused });
        ExtendAction(f.host).run();
        QCOMPARE(f.value(paused, "enddate"), QStringLiteral("2024-03-31 10:00:00"));

        f.show(-9, { paused, unknown });
        PauseAction(f.host).run();
        QCOMPARE(relay.relay.ad("100").state, QStringLiteral("PAUSED"));
        QCOMPARE(f.value(paused, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(paused, "folder"), QStringLiteral("-7"));
        // The relay does not know the other ad: its refusal reaches the seller, nothing changes.
        QCOMPARE(f.value(unknown, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(unknown, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.newsKinds(), (QStringList{ "extend", "pause", "pausefail" }));
        QVERIFY(f.news.last().message.startsWith(QStringLiteral("Reservieren auf eBay Kleinanzeigen fehlgeschlagen: ")));
        QVERIFY(f.news.last().message.contains(QStringLiteral("Ad not found")));
    }
};

QTEST_MAIN(TstEbayKlRoad)
#include "tst_ebaykl_road.moc"
