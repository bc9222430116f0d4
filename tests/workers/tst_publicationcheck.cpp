#include "EbayKlFixture.h"
#include "ListerFixture.h"
#include "ListerPlatformFake.h"
#include "ListerRelayAd.h"
#include "UnreadableFile.h"

#include "FakeHttpServer.h"

#include "common/Clock.h"
#include "workers/publishing/PublicationClaim.h"
#include "workers/publishing/PublicationJournal.h"

#include <QScopeGuard>
#include <QtTest>

#include <memory>

// The check of a publication whose answer was lost: the worker reads the
// account's listing through the real adapters against their fakes, and
// links the listing the publication made, holds the ad, or says why it
// cannot check.
class TestPublicationCheck : public QObject
{
    Q_OBJECT

    // The relay makes the ad, and answers after the upload time-out: the
    // ad waits as being checked.
    void relayAnswerLost(ListerFixture &f, EbayKlFixture &relay, int ad)
    {
        const QString upload = QStringLiteral("ebaykl.upload");
        const int uploadMs = ServiceEndpoints::instance().timeoutMs(upload, 60000);
        const auto restore = qScopeGuard([&] {
            ServiceEndpoints::instance().setTimeoutMs(upload, uploadMs);
            relay.relay.setDelay(QStringLiteral("/listad.php"), 0);
        });
        ServiceEndpoints::instance().setTimeoutMs(upload, 300);
        relay.relay.setDelay(QStringLiteral("/listad.php"), 1500);
        f.worker.publishAd(QString::number(ad));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
    }

    // markt.de, Shpock or willhaben make the ad, and the answer to the
    // request that makes it (markt.de: the activation, willhaben: "pay and
    // publish") comes after the time-out: the ad waits as being checked.
    void platformAnswerLost(ListerFixture &f, PlatformFake &fake)
    {
        bool publishing = false;
        if (fake.shpock)
            fake.shpock->onOperation = [&](const QString &operation) {
                publishing = operation.startsWith(QLatin1String("ListItem"));
            };
        FakeHttpServer &server = fake.marktDe ? fake.marktDe->server()
            : fake.shpock                     ? fake.shpock->server()
                                              : fake.willhaben->server();
        ServiceEndpoints::instance().setTimeoutMs(fake.marktDe ? QStringLiteral("marktde.api")
                                                  : fake.shpock ? QStringLiteral("shpock.api")
                                                                : QStringLiteral("api"),
                                                  500);
        server.lateAnswerMs = [&](const FakeHttpServer::Request &request) {
            const bool late = fake.marktDe ? request.path.endsWith(QLatin1String("activateAdvert"))
                : fake.shpock              ? publishing
                                           : request.body.contains("_eventId_payAndPublish");
            publishing = false;
            return late ? 1500 : 0;
        };
        f.worker.publishAd(QString::number(fake.ad));
        server.lateAnswerMs = nullptr;
        if (fake.shpock)
            fake.shpock->onOperation = nullptr;
        // The endpoints' own time-outs again (the late answers have come by the check).
        ServiceEndpoints::instance().reload();
        fake.marktDe ? fake.marktDe->install() : fake.shpock ? fake.shpock->install() : fake.willhaben->install();
        QCOMPARE(f.value(fake.ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
    }

    // How many listings the fake holds.
    int listed(const PlatformFake &fake)
    {
        return fake.marktDe ? fake.marktDe->adIds().size()
            : fake.shpock   ? fake.shpock->items.size()
                            : fake.willhaben->ads.size();
    }

    // The rows of the ad and its copies that carry the marketplace id.
    int rowsWithId(ListerFixture &f, const PlatformFake &fake, const QString &id)
    {
        if (fake.marktDe)
            return f.db->countRows(QStringLiteral("SELECT id FROM items WHERE marktdeid = '%1'").arg(id));
        return f.db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_itemid = '%1'").arg(id));
    }

    // The ad and its copies (the split of a published template).
    QStringList relayIdsOf(ListerFixture &f, int ad)
    {
        QStringList ids;
        for (const DbRow &row : f.db->selectRows(
                 QStringLiteral("SELECT itemid FROM items WHERE id = %1 OR parentad = %1").arg(ad)))
            ids << row.value(QStringLiteral("itemid")).toString();
        return ids;
    }

private slots:
    // The log-in of the account, or the relay's list, is refused during the
    // check: a refusal on every platform, as markt.de's. The ad is held as
    // refused with the platform and the marketplace's reason, told once, and
    // nothing is sent again.
    void refusedDuringTheCheck_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("shpock log-in refused") << QStringLiteral("shpock");
        QTest::newRow("willhaben log-in refused") << QStringLiteral("willhaben.at");
        QTest::newRow("relay list answers with an error") << QStringLiteral("eBay Kleinanzeigen");
    }
    void refusedDuringTheCheck()
    {
        QFETCH(QString, platform);
        ListerFixture f;
        std::unique_ptr<PlatformFake> fake;
        std::unique_ptr<EbayKlFixture> relay;
        int ad = 0;
        QString reason;
        if (platform == QLatin1String("eBay Kleinanzeigen")) {
            relay = std::make_unique<EbayKlFixture>();
            ad = relayAd(f, saveRelayAccount(f, *relay));
            relayAnswerLost(f, *relay, ad);
            FakeHttpServer::Reply down;
            down.status = 503;
            down.body = "Service Unavailable";
            relay->relay.overrideScript(QStringLiteral("/ads.php"), down);
            reason = QStringLiteral("503");
        } else {
            fake = std::make_unique<PlatformFake>(f, platform);
            ad = fake->ad;
            platformAnswerLost(f, *fake);
            if (fake->shpock) {
                // A business account whose log-in the marketplace now refuses.
                QVERIFY(f.db->execSql(QStringLiteral("UPDATE accounts SET iscompany = 1 WHERE id = %1").arg(fake->account)));
                fake->shpock->overrideReply(QStringLiteral("Login"),
                                            "{\"data\":{\"login\":null},\"errors\":[{\"message\":\"Passwort falsch\"}]}");
                reason = QStringLiteral("Passwort falsch");
            } else {
                // The browser session has ended.
                fake->willhaben->session = QStringLiteral("abgelaufen");
                reason = QStringLiteral("willhaben");
            }
        }
        const int sentBefore = relay ? relay->relay.requests(QStringLiteral("/listad.php")).size() : listed(*fake);

        EbayKl_Lister fresh;
        QSignalSpy errors(&fresh, &EbayKl_Lister::SendError);
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
        const QString text = f.value(ad, "lasterror");
        QVERIFY2(text.contains(platform) && text.section(platform, 1).contains(reason), qPrintable(text));
        QCOMPARE(errors.size(), 1);
        fresh.runPass();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
        QCOMPARE(relay ? relay->relay.requests(QStringLiteral("/listad.php")).size() : listed(*fake), sentBefore);
    }

    // The workstation's clock runs 10 minutes ahead of the marketplace's:
    // the listing the publication made still starts after its claim as the
    // marketplace tells time (markt.de names it in its answers; Shpock and
    // willhaben do not, so their clocks may differ by tens of minutes). It
    // is linked; the marketplace lists the ad once.
    void clockAheadOfTheMarketplace_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("markt.de") << QStringLiteral("markt.de");
        QTest::newRow("shpock") << QStringLiteral("shpock");
        QTest::newRow("willhaben") << QStringLiteral("willhaben.at");
    }
    void clockAheadOfTheMarketplace()
    {
        QFETCH(QString, platform);
        ListerFixture f;
        PlatformFake fake(f, platform);
        const auto clock = qScopeGuard([] { Clock::reset(); });
        Clock::setFixed(QDateTime::currentDateTime().addSecs(600));
        platformAnswerLost(f, fake);
        QCOMPARE(listed(fake), 1);

        f.worker.runPass();
        QCOMPARE(listed(fake), 1);
        QCOMPARE(rowsWithId(f, fake, fake.marketplaceId()), 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -2")), 0);
    }

    // Two outbox ads of one title, price and text, both published with the
    // answer lost; the marketplace shows the first one's listing later than
    // the second's. Which listing is whose cannot be told from the texts:
    // neither ad takes the other's id, both stay held, nothing is sent again.
    void twoClaimsOfOneTitleAndPrice()
    {
        ListerFixture f;
        EbayKlFixture relay;
        const int account = saveRelayAccount(f, relay);
        const int first = relayAd(f, account);
        const int second = relayAd(f, account);
        relayAnswerLost(f, relay, first);
        relayAnswerLost(f, relay, second);
        QCOMPARE(relay.relay.adCount(), 2);
        const QString firstListing = QStringLiteral("3000000001");
        const QString secondListing = QStringLiteral("3000000002");
        FakeRelay::Ad later = relay.relay.ad(firstListing);
        QVERIFY(!later.id.isEmpty());
        later.start = relay.relay.ad(secondListing).start.addSecs(30);
        relay.relay.addAd(later);

        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();
        QVERIFY2(!relayIdsOf(f, first).contains(secondListing), qPrintable(relayIdsOf(f, first).join(',')));
        QVERIFY2(!relayIdsOf(f, second).contains(firstListing), qPrintable(relayIdsOf(f, second).join(',')));
        QCOMPARE(f.value(first, "is_edit"), QString::number(ListerSql::kBeingChecked));
        QCOMPARE(f.value(second, "is_edit"), QString::number(ListerSql::kBeingChecked));
        QCOMPARE(relay.relay.adCount(), 2);
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 2);
    }

    // The journal cannot be read for a while (another program holds it)
    // just as the run of a second ad ends: the claim of the ad held for its
    // check is not lost with it. Once the journal reads again, the check
    // links that ad's listing; nothing is published twice.
    void unreadableJournalLosesNoClaim()
    {
        ListerFixture f;
        EbayKlFixture relay;
        const int account = saveRelayAccount(f, relay);
        const int held = relayAd(f, account);
        relayAnswerLost(f, relay, held);
        const QString path = f.db->dataPath() + PublicationJournal::fileName();

        // The second ad: the marketplace refuses it, and while it answers
        // the journal becomes unreadable.
        const int other = relayAd(f, account, QStringLiteral("Tisch"));
        relay.relay.freeAdsLeft = 0;
        UnreadableFile unreadable(path);
        relay.relay.onRequest = [&](const QString &script) {
            if (script == QLatin1String("/listad.php"))
                unreadable.lock();
        };
        f.worker.publishAd(QString::number(other));
        relay.relay.onRequest = nullptr;
        unreadable.unlock();
        relay.relay.freeAdsLeft = -1;
        QCOMPARE(f.value(other, "is_edit"), QStringLiteral("1"));

        bool claimKept = false;
        for (const QJsonObject &entry : PublicationJournal(path).entries(QStringLiteral("claim"))) {
            PublicationClaim claim;
            claimKept = claimKept || (PublicationClaim::fromJson(entry, &claim) && claim.itemId == held);
        }
        QVERIFY(claimKept);

        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();
        QVERIFY2(relayIdsOf(f, held).contains(QStringLiteral("3000000001")), qPrintable(f.value(held, "lasterror")));
        QCOMPARE(relay.relay.adCount(), 1);
    }

    // willhaben names the new ad's id before "pay and publish", whose answer
    // is lost; the listing shows the ad under a title willhaben changed. The
    // check asks for the ad by the kept id and links it: listed once.
    void willhabenKeptIdSettlesTheLostAnswer()
    {
        ListerFixture f;
        PlatformFake fake(f, QStringLiteral("willhaben.at"));
        platformAnswerLost(f, fake);
        QCOMPARE(fake.willhaben->ads.size(), 1);
        FakeWillhaben::Ad &made = fake.willhaben->ads.first();
        const QByteArray oldTitle = made.title.toUtf8();
        made.title = QStringLiteral("Sofa, drei Sitze");
        made.detail.replace(oldTitle, made.title.toUtf8());

        f.worker.runPass();
        QCOMPARE(fake.willhaben->ads.size(), 1);
        QCOMPARE(rowsWithId(f, fake, fake.willhaben->newAdId), 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -2")), 0);
    }
};

QTEST_MAIN(TestPublicationCheck)
#include "tst_publicationcheck.moc"
