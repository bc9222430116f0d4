#include "EbayKlFixture.h"
#include "ListerFixture.h"
#include "ListerPlatformFake.h"
#include "ListerRelayAd.h"
#include "UnreadableFile.h"

#include "FakeHttpServer.h"

#include "common/Clock.h"
#include "workers/publishing/PublicationClaim.h"
#include "workers/publishing/PublicationJournal.h"
#include "workers/publishing/TwinGuard.h"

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

    // How often the ad was sent (markt.de: activated; a later attempt
    // sends the advert it kept).
    int sent(const PlatformFake &fake)
    {
        if (fake.shpock)
            return fake.shpock->operations(QStringLiteral("ListItemNEW")).size()
                + fake.shpock->operations(QStringLiteral("ListItem_Plus")).size();
        if (fake.willhaben)
            return fake.willhaben->requests(QStringLiteral("/iad/anzeigenaufgabe/marktplatz")).size();
        int activations = 0;
        for (const FakeHttpServer::Request &request : fake.marktDe->server().requests())
            activations += request.path.endsWith(QLatin1String("activateAdvert")) ? 1 : 0;
        return activations;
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
    // nothing is sent again. The relay refuses with an error status, or
    // with status 200 and its own error document (the token it no longer
    // takes), whose message the seller reads.
    void refusedDuringTheCheck_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("relayRefusal");   // "status", "document", "whole document"
        QTest::newRow("shpock log-in refused") << QStringLiteral("shpock") << QString();
        QTest::newRow("willhaben log-in refused") << QStringLiteral("willhaben.at") << QString();
        QTest::newRow("relay list answers with an error")
            << QStringLiteral("eBay Kleinanzeigen") << QStringLiteral("status");
        QTest::newRow("relay list answers with its error document")
            << QStringLiteral("eBay Kleinanzeigen") << QStringLiteral("document");
        QTest::newRow("relay list answers with its whole error document")
            << QStringLiteral("eBay Kleinanzeigen") << QStringLiteral("whole document");
    }
    void refusedDuringTheCheck()
    {
        QFETCH(QString, platform);
        QFETCH(QString, relayRefusal);
        ListerFixture f;
        std::unique_ptr<PlatformFake> fake;
        std::unique_ptr<EbayKlFixture> relay;
        int ad = 0;
        QString reason;
        if (platform == QLatin1String("eBay Kleinanzeigen")) {
            relay = std::make_unique<EbayKlFixture>();
            ad = relayAd(f, saveRelayAccount(f, *relay));
            relayAnswerLost(f, *relay, ad);
            if (relayRefusal == QLatin1String("status")) {
                FakeHttpServer::Reply down;
                down.status = 503;
                down.body = "Service Unavailable";
                relay->relay.overrideScript(QStringLiteral("/ads.php"), down);
                reason = QStringLiteral("503");
            } else {
                // The relay gave the account a new token since.
                FakeRelay::Account renewed;
                renewed.userName = relay->account.username;
                renewed.password = QStringLiteral("Geheim+1 &x");
                renewed.userIdToken = QStringLiteral("uit-2");
                relay->relay.addAccount(renewed);
                relay->relay.checksToken = true;
                relay->relay.nestedErrorDocument = relayRefusal == QLatin1String("whole document");
                reason = relay->relay.nestedErrorDocument ? QStringLiteral("(Invalid token (401))")
                                                          : QStringLiteral("(Invalid token)");
            }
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
        const int sentBefore = relay ? relay->relay.requests(QStringLiteral("/listad.php")).size() : sent(*fake);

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
        QCOMPARE(relay ? relay->relay.requests(QStringLiteral("/listad.php")).size() : sent(*fake), sentBefore);
    }

    // The workstation's clock runs 10 minutes ahead of the marketplace's:
    // the listing the publication made still starts after its claim as the
    // marketplace tells time (markt.de names it in its answers; Shpock does
    // not, so the clocks may differ by tens of minutes). It is linked; the
    // marketplace lists the ad once.
    void clockAheadOfTheMarketplace_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("markt.de") << QStringLiteral("markt.de");
        QTest::newRow("shpock") << QStringLiteral("shpock");
    }
    void clockAheadOfTheMarketplace()
    {
        QFETCH(QString, platform);
        ListerFixture f;
        PlatformFake fake(f, platform);
        const auto clock = qScopeGuard([] { Clock::reset(); });
        const QDateTime ahead = QDateTime::currentDateTime().addSecs(600);
        Clock::setFixed(ahead);
        platformAnswerLost(f, fake);
        QCOMPARE(listed(fake), 1);

        // The worker's next look, after its first back-off.
        Clock::setFixed(Clock::now().addSecs(InterruptedPublications::backOffSeconds(0)));
        f.worker.runPass();
        QCOMPARE(listed(fake), 1);
        QCOMPARE(sent(fake), 1);
        QCOMPARE(rowsWithId(f, fake, fake.marketplaceId()), 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -2")), 0);
    }

    // Two outbox ads of one title, price and text, both published with the
    // answer lost; the marketplace shows the first one's listing later than
    // the second's, or made only the second. Which listing is whose cannot
    // be told from the texts: neither ad takes the other's id, both stay
    // held saying so, nothing is sent again.
    void twoClaimsOfOneTitleAndPrice_data()
    {
        QTest::addColumn<bool>("firstMade");
        QTest::newRow("both made, the first shown later") << true;
        QTest::newRow("only the second made") << false;
    }
    void twoClaimsOfOneTitleAndPrice()
    {
        QFETCH(bool, firstMade);
        ListerFixture f;
        EbayKlFixture relay;
        const int account = saveRelayAccount(f, relay);
        const int first = relayAd(f, account);
        const int second = relayAd(f, account);
        relayAnswerLost(f, relay, first);
        // Sent as a worker that did not see the first one held yet would.
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = 1 WHERE id = %1").arg(first)));
        relayAnswerLost(f, relay, second);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1 WHERE id = %2")
                                  .arg(ListerSql::kBeingChecked)
                                  .arg(first)));
        QCOMPARE(relay.relay.adCount(), 2);
        const QString firstListing = QStringLiteral("3000000001");
        const QString secondListing = QStringLiteral("3000000002");
        FakeRelay::Ad later = relay.relay.ad(firstListing);
        QVERIFY(!later.id.isEmpty());
        later.start = relay.relay.ad(secondListing).start.addSecs(30);
        relay.relay.addAd(later);
        if (!firstMade)
            relay.relay.removeAd(firstListing);

        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();
        QVERIFY2(!relayIdsOf(f, first).contains(secondListing), qPrintable(relayIdsOf(f, first).join(',')));
        QVERIFY2(!relayIdsOf(f, second).contains(firstListing), qPrintable(relayIdsOf(f, second).join(',')));
        QCOMPARE(f.value(first, "is_edit"), QString::number(ListerSql::kBeingChecked));
        QCOMPARE(f.value(second, "is_edit"), QString::number(ListerSql::kBeingChecked));
        // The hold says why: the listings it cannot tell apart.
        const QString why = f.value(first, "lasterror");
        QVERIFY2(why.contains(QLatin1String("AnzNr: ")) && why.contains(secondListing), qPrintable(why));
        QCOMPARE(relay.relay.adCount(), firstMade ? 2 : 1);
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 2);
    }

    // An ad online on eBay Kleinanzeigen, and another of the account at the
    // same price queued after it: it is a twin when the marketplace would
    // receive the same title (expanded, cut to 65 characters, blanks and
    // letter case by Unicode's rules aside) at the same postal code, and is
    // refused: one listing. Another title, or another postal code, is sent.
    void twinIsJudgedByWhatIsSent_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("twinTitle");
        QTest::addColumn<QString>("twinPostalCode");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("since");   // changed after the first ad went online
        const QString cut = QStringLiteral("Massive Kommode aus Kiefer, blau lackiert, vier Schubladen, sehr gut");
        const QString here = QStringLiteral("10115 [3331]");
        QTest::newRow("trailing blank") << "Kommode Kiefer blau" << "Kommode Kiefer blau " << here << false << "";
        QTest::newRow("inner blanks") << "Kommode Kiefer blau" << "Kommode  Kiefer\tblau" << here << false << "";
        QTest::newRow("umlaut in capitals") << "Grüne Kommode Kiefer" << "GRÜNE KOMMODE KIEFER" << here << false << "";
        QTest::newRow("equal after the cut") << cut + QStringLiteral(" erhalten, Abholung") << cut + QStringLiteral(
                                                       " erhalten, Versand möglich")
                                             << here << false << "";
        QTest::newRow("postal code without its location") << "Grüne Kommode" << "Grüne Kommode" << "10115" << false << "";
        QTest::newRow("plain letter for the umlaut") << "Grüne Kommode Kiefer" << "Grune Kommode Kiefer" << here << true << "";
        QTest::newRow("other postal code") << "Grüne Kommode" << "Grüne Kommode" << "80331" << true << "";
        // The first title names a column or a shortcut, changed since
        // without the title: the twin is judged by what it sends now.
        QTest::newRow("placeholder of a column changed since")
            << "Kommode $free_01$" << "Kommode rot" << here << false << "column";
        QTest::newRow("shortcut changed since") << "Kommode $farbe$" << "Kommode rot" << here << false << "shortcut";
    }
    void twinIsJudgedByWhatIsSent()
    {
        QFETCH(QString, title);
        QFETCH(QString, twinTitle);
        QFETCH(QString, twinPostalCode);
        QFETCH(bool, sent);
        QFETCH(QString, since);
        ListerFixture f;
        EbayKlFixture relay;
        const int account = saveRelayAccount(f, relay);
        const int one = relayAd(f, account, title);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET free_01 = 'blau' WHERE id = ?"), { one }));
        QVERIFY(f.db->execSql(QStringLiteral("INSERT INTO textshortcuts (shortcut, mtext) VALUES ('farbe', 'blau')")));
        f.worker.publishAd(QString::number(one));
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
        QCOMPARE(relay.relay.adCount(), 1);
        if (since == QLatin1String("column"))
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET free_01 = 'rot' WHERE id = ? OR parentad = ?"),
                                  { one, one }));
        else if (since == QLatin1String("shortcut"))
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE textshortcuts SET mtext = 'rot'")));
        const int twin = relayAd(f, account, twinTitle);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET postalcode = ? WHERE id = ?"), { twinPostalCode, twin }));

        f.worker.runPass();
        const QString why = f.value(twin, "lasterror");
        QVERIFY2(relay.relay.requests(QStringLiteral("/listad.php")).size() == (sent ? 2 : 1), qPrintable(why));
        QCOMPARE(relay.relay.adCount(), sent ? 2 : 1);
        if (!sent)
            QVERIFY2(why.contains(TwinGuard::onlineText()), qPrintable(why));
    }

    // A publication whose answer was lost is held for its check, in the
    // outbox or moved elsewhere meanwhile, or the ad is online and its
    // update waits in the outbox (it failed); the seller queues a twin
    // (same account, title and price). The twin is refused, saying why, and
    // not sent while the check runs; the check then links the first one's
    // listing. One listing. A twin at another price is no twin: it is sent.
    void heldTwinIsNotSent_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("first");   // "held", "online in the outbox"
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<bool>("otherPrice");
        const QString ebay = QStringLiteral("eBay Kleinanzeigen");
        QTest::newRow("eBay Kleinanzeigen") << ebay << "held" << false << false;
        QTest::newRow("eBay Kleinanzeigen, held ad moved to a folder") << ebay << "held" << true << false;
        QTest::newRow("markt.de") << QStringLiteral("markt.de") << "held" << false << false;
        QTest::newRow("shpock") << QStringLiteral("shpock") << "held" << false << false;
        QTest::newRow("online twin waiting in the outbox") << ebay << "online in the outbox" << false << false;
        QTest::newRow("online twin waiting in the outbox, markt.de")
            << QStringLiteral("markt.de") << "online in the outbox" << false << false;
        QTest::newRow("same title, other price") << ebay << "held" << false << true;
    }
    void heldTwinIsNotSent()
    {
        QFETCH(QString, platform);
        QFETCH(QString, first);
        QFETCH(bool, heldElsewhere);
        QFETCH(bool, otherPrice);
        const bool held = first == QLatin1String("held");
        ListerFixture f;
        std::unique_ptr<PlatformFake> fake;
        std::unique_ptr<EbayKlFixture> relay;
        int one = 0;
        int twin = 0;
        if (platform == QLatin1String("eBay Kleinanzeigen")) {
            relay = std::make_unique<EbayKlFixture>();
            relay->relay.setClock([] { return Clock::now(); });
            const int account = saveRelayAccount(f, *relay);
            one = relayAd(f, account);
            if (held)
                relayAnswerLost(f, *relay, one);
            else
                f.worker.publishAd(QString::number(one));
            twin = relayAd(f, account);
        } else {
            fake = std::make_unique<PlatformFake>(f, platform);
            one = fake->ad;
            if (held)
                platformAnswerLost(f, *fake);
            else
                f.worker.publishAd(QString::number(one));
            if (fake->marktDe) {
                twin = f.outboxItem({ { "folderold", 5 }, { "account_marktde", fake->account }, { "marktde_active", 1 },
                                      { "marktdecatid", "1101030000" }, { "desc", "Gut erhalten" },
                                      { "postalcode", "10115" } });
            } else {
                twin = f.outboxItem({ { "folderold", 5 }, { "desc", "Gut erhalten" }, { "image", "p1.jpg" } });
                f.platformRow(twin, platform, fake->account, { { "ip_catid", "cat-7" } });
            }
        }
        if (!held) {
            // Its copy in "Aktiv" is online; its update is back in the
            // outbox, where it failed.
            const QString copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1 AND "
                                                                  "folder = -9").arg(one));
            QVERIFY(!copy.isEmpty());
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET folder = -2, folderold = -9, is_edit = 1, "
                                                 "do_update_ebay = 1, do_update_marktde = 1, lasterror = 'Zeitüberschreitung' "
                                                 "WHERE id = %1")
                                      .arg(copy)));
        }
        if (heldElsewhere)
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET folder = 5 WHERE id = %1").arg(one)));
        if (otherPrice)
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET price = price + 70 WHERE id = %1").arg(twin)));
        const auto sends = [&] { return relay ? relay->relay.requests(QStringLiteral("/listad.php")).size() : sent(*fake); };
        const auto listings = [&] { return relay ? relay->relay.adCount() : listed(*fake); };
        QCOMPARE(sends(), 1);

        f.worker.runPass();
        if (otherPrice) {
            QVERIFY2(sends() == 2, qPrintable(f.value(twin, "lasterror")));
            QCOMPARE(listings(), 2);
            return;
        }
        QCOMPARE(sends(), 1);
        QCOMPARE(f.value(twin, "is_edit"), QStringLiteral("1"));
        const QString why = f.value(twin, "lasterror");
        QVERIFY2(why.contains(QLatin1String("identischem Titel und Preis"))
                     && why.contains(held ? QStringLiteral("geprüft") : QStringLiteral("bereits")),
                 qPrintable(why));
        QVERIFY(f.history().contains(QStringLiteral("newaderror:") + why));

        // The check runs its course; the twin still waits for the seller.
        const auto clock = qScopeGuard([] { Clock::reset(); });
        ListerFixture::passesOverHalfAnHour(f.worker);
        QCOMPARE(AdHold::kindOf(f.value(one, "is_edit").toInt()), AdHold::Kind::None);
        QCOMPARE(f.value(twin, "is_edit"), QStringLiteral("1"));
        QCOMPARE(sends(), 1);
        QCOMPARE(listings(), 1);
    }

    // The deciding second look comes half an hour after the lost answer at
    // the earliest: a listing the marketplace shows 25 minutes late (a
    // review) is linked, never made twice; a post that did fail goes out
    // again right after the half hour.
    void decidingLookAfterHalfAnHour_data()
    {
        QTest::addColumn<bool>("made");
        QTest::newRow("listing shown 25 minutes late") << true;
        QTest::newRow("nothing made") << false;
    }
    void decidingLookAfterHalfAnHour()
    {
        QFETCH(bool, made);
        ListerFixture f;
        EbayKlFixture relay;
        const auto clock = qScopeGuard([] { Clock::reset(); });
        const QDateTime start = QDateTime::currentDateTime();
        Clock::setFixed(start);
        relay.relay.setClock([] { return Clock::now(); });
        relay.relay.listedAfterSeconds = 25 * 60;
        const int ad = relayAd(f, saveRelayAccount(f, relay));
        if (made) {
            relayAnswerLost(f, relay, ad);
        } else {
            FakeHttpServer::Reply noId;
            noId.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            noId.body = "{\"ad\":{\"value\":{}}}";
            relay.relay.overrideScript(QStringLiteral("/listad.php"), noId);
            f.worker.publishAd(QString::number(ad));
            relay.relay.clearOverrides();
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        }
        QCOMPARE(relay.relay.adCount(), made ? 1 : 0);
        for (int minutes : { 2, 7, 22, 29 }) {
            Clock::setFixed(start.addSecs(minutes * 60));
            f.worker.runPass();
            QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        }
        Clock::setFixed(start.addSecs(30 * 60 + 1));
        f.worker.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), made ? 1 : 2);
        QCOMPARE(relay.relay.adCount(), 1);
        QVERIFY2(relayIdsOf(f, ad).contains(QStringLiteral("3000000001")), qPrintable(f.value(ad, "lasterror")));
    }

    // The relay made the ad, but the marketplace took it down at once: a
    // listing of the same text that is not on offer is not the
    // publication, the ad is not linked to it.
    void listingNotOnOfferIsNotTaken()
    {
        ListerFixture f;
        EbayKlFixture relay;
        const int ad = relayAd(f, saveRelayAccount(f, relay));
        relayAnswerLost(f, relay, ad);
        FakeRelay::Ad removed = relay.relay.ad(QStringLiteral("3000000001"));
        QVERIFY(!removed.id.isEmpty());
        removed.state = QStringLiteral("DELETED");
        relay.relay.addAd(removed);

        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        QCOMPARE(relayIdsOf(f, ad), QStringList{ QString() });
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
        // A start meanwhile: the claims are unknown, the held ad stays held.
        {
            EbayKl_Lister restarted;
            restarted.setDatabase(f.db.get());
            restarted.recoverInterruptedAds();
            QCOMPARE(f.value(held, "is_edit"), QString::number(ListerSql::kBeingChecked));
        }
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

        // The worker's next look, after its first back-off.
        const auto clock = qScopeGuard([] { Clock::reset(); });
        Clock::setFixed(QDateTime::currentDateTime().addSecs(InterruptedPublications::backOffSeconds(0)));
        f.worker.runPass();
        QCOMPARE(fake.willhaben->ads.size(), 1);
        QCOMPARE(sent(fake), 1);
        QCOMPARE(rowsWithId(f, fake, fake.willhaben->newAdId), 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -2")), 0);
    }
};

QTEST_MAIN(TestPublicationCheck)
#include "tst_publicationcheck.moc"
