#include "EbayKlFixture.h"
#include "ListerFixture.h"
#include "ListerPlatformFake.h"
#include "ListerRelayAd.h"

#include "FakeHttpServer.h"
#include "SqliteStatementCount.h"

#include "common/Clock.h"
#include "db/AccountDatabase.h"
#include "db/AdHold.h"
#include "db/PresentAds.h"
#include "db/StockEnd.h"
#include "platforms/marktde/MarktDePrebookedAdverts.h"
#include "workers/PublicationMatch.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/publishing/PublicationClaim.h"
#include "workers/publishing/PublicationJournal.h"
#include "workers/publishing/RestoredPublications.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The program ended hard (power cut, kill) at one moment: snapshot() keeps
// the database file and the journal as they lie on disk then, restore()
// puts them back and opens the database again; what the worker wrote after
// the snapshot is lost, as it would be.
struct HardEnd
{
    explicit HardEnd(ListerFixture &f)
        : f(f)
        , folder(f.db->dataPath())
    {
    }

    QStringList files() const
    {
        return QDir(folder).entryList({ QStringLiteral("kalventov2.sqlite*"), PublicationJournal::fileName() + QLatin1Char('*'),
                                        MarktDePrebookedAdverts::fileName() + QLatin1Char('*') },
                                      QDir::Files);
    }
    void snapshot()
    {
        if (taken)
            return;
        taken = true;
        for (const QString &name : files())
            QVERIFY(QFile::copy(QDir(folder).filePath(name), QDir(saved.path()).filePath(name)));
    }
    void restore()
    {
        QVERIFY(taken);
        f.db.reset();
        for (const QString &name : files())
            QVERIFY(QFile::remove(QDir(folder).filePath(name)));
        for (const QString &name : QDir(saved.path()).entryList(QDir::Files))
            QVERIFY(QFile::copy(QDir(saved.path()).filePath(name), QDir(folder).filePath(name)));
        f.db = f.env.openMain();
        f.db->setWorkstationName(QStringLiteral("ws1"));
    }

    ListerFixture &f;
    QString folder;
    QTemporaryDir saved;
    bool taken = false;
};

const QString kOlderId = QStringLiteral("2999000001");

} // namespace

class TestInterruptedPublication : public QObject
{
    Q_OBJECT

    // Publishes the ad and ends the program hard while the relay takes
    // the listing: the files on disk are as they were at that request.
    void endWhileListing(ListerFixture &f, EbayKlFixture &relay, int ad)
    {
        HardEnd end(f);
        relay.relay.onRequest = [&](const QString &script) {
            if (script == QLatin1String("/listad.php"))
                end.snapshot();
        };
        f.worker.publishAd(QString::number(ad));
        relay.relay.onRequest = nullptr;
        end.restore();
    }

    // The relay ad of the account, claimed by a run cut off five seconds
    // ago (its claim in the journal); 0 when the claim could not be noted.
    int cutOffRelayAd(ListerFixture &f, int account)
    {
        const int ad = relayAd(f, account);
        PublicationClaim claim;
        claim.itemId = ad;
        claim.at = QDateTime::currentDateTime().addSecs(-5).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        claim.targets << PublicationClaim::Target{ QStringLiteral("eBay Kleinanzeigen"), account };
        const bool claimed = f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1, lasterror = '' WHERE id = %2")
                                               .arg(ListerSql::kPublishing)
                                               .arg(ad));
        return claimed && f.worker.noteClaim(claim.toJson()) ? ad : 0;
    }

    // A listing of the relay ad's texts, started at start.
    static FakeRelay::Ad lampListed(const QString &id, const QDateTime &start)
    {
        FakeRelay::Ad listed;
        listed.id = id;
        listed.title = QStringLiteral("Lampe");
        listed.price = 25;
        listed.description = QStringLiteral("Messing, 40 cm");
        listed.start = start;
        return listed;
    }

    // The ad, given the relay ad's texts; 0 when they could not be written.
    static int lampTexts(ListerFixture &f, int ad)
    {
        return f.db->execSql(QStringLiteral("UPDATE items SET title = 'Lampe', price = 25, `desc` = 'Messing, 40 cm' "
                                            "WHERE id = %1")
                                 .arg(ad))
            ? ad
            : 0;
    }

    int rowsWithId(ListerFixture &f, const QString &adId)
    {
        return f.db->countRows(QStringLiteral("SELECT id FROM items WHERE itemid = '%1'").arg(adId));
    }

    // The activity entries of the publication: once "inserted" on the
    // platform, never "nothing to change".
    void reportedPublishedOnce(ListerFixture &f, const QString &platform)
    {
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'newad' AND textinfo = "
                                                "'Die Anzeige wurde erfolgreich auf %1 inseriert'")
                                     .arg(platform)),
                 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'isokfolder'")), 0);
    }

private slots:
    void cleanup() { Clock::reset(); }

    // The relay takes the ad (or refuses it) and the program ends before the
    // answer arrives. The synchronisation that runs first leaves the new
    // listing alone; the fresh worker then asks the marketplace: a listing
    // made since the claim becomes the ad's publication, else the ad is
    // published once more. Either way one listing of the ad, one local ad
    // with its id; an older listing of the same text is never taken.
    // The title goes out cut to 65 characters: the listing is matched by
    // what was sent. An older listing whose start the relay names in
    // another zone is older still. "Zu verschenken" goes out without the
    // ad's amount, and a footer changed after the claim is not the one that
    // went out: the claim keeps what was sent. A footer changed between the
    // claim and the post (while markt.de, first, took the ad) is the one
    // that went out: the claim records it right before the post.
    // The run that moves the linked ad out of the outbox reports it as
    // published.
    // The program may also keep running: the relay's answer comes after the
    // upload time-out (the ad made), or names no id (nothing made). The ad
    // waits as being checked with its claim, and the worker's next passes
    // settle it in the same way, without the seller. A listing without the
    // ad counts as "not made" only when two complete reads, minutes apart
    // and the first some minutes after the lost answer, miss it.
    void relayPublicationCutOff_data()
    {
        QTest::addColumn<QString>("answer");   // "": hard end; "late", "no id": the program runs on
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("olderTwin");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("olderZoneHours");   // 0: two days ago, local time
        QTest::addColumn<QString>("change");       // "", "zu verschenken", "footer changed", "footer changed before the post"
        // markt.de, published first, refused the ad before eBay Kleinanzeigen
        // was sent: the run still holds it, whatever its error text.
        QTest::addColumn<bool>("earlierError");
        const QString lampe = QStringLiteral("Lampe");
        QTest::newRow("listing made, answer lost") << QString() << false << false << lampe << 0 << QString() << false;
        QTest::newRow("listing refused") << QString() << true << false << lampe << 0 << QString() << false;
        QTest::newRow("refused, older listing of the same text") << QString() << true << true << lampe << 0 << QString() << false;
        QTest::newRow("made, older listing of the same text") << QString() << false << true << lampe << 0 << QString() << false;
        QTest::newRow("made, title longer than sent")
            << QString() << false << false << QStringLiteral("Stehlampe aus Messing mit Schirm aus Leinen, 160 cm hoch, dimmbar, sehr gut")
            << 0 << QString() << false;
        QTest::newRow("refused, older listing named at +14:00") << QString() << true << true << lampe << 14 << QString() << false;
        QTest::newRow("refused, older listing named at -11:00") << QString() << true << true << lampe << -11 << QString() << false;
        QTest::newRow("made, zu verschenken") << QString() << false << false << lampe << 0 << QStringLiteral("zu verschenken") << false;
        QTest::newRow("made, footer changed since") << QString() << false << false << lampe << 0 << QStringLiteral("footer changed") << false;
        QTest::newRow("made, footer changed before the post")
            << QString() << false << false << lampe << 0 << QStringLiteral("footer changed before the post") << false;
        QTest::newRow("made after an error on markt.de") << QString() << false << false << lampe << 0 << QString() << true;
        QTest::newRow("refused after an error on markt.de") << QString() << true << false << lampe << 0 << QString() << true;
        QTest::newRow("made, answer after the time-out, program runs on")
            << QStringLiteral("late") << false << false << lampe << 0 << QString() << false;
        QTest::newRow("answer without an id, nothing made, program runs on")
            << QStringLiteral("no id") << false << false << lampe << 0 << QString() << false;
    }

    void relayPublicationCutOff()
    {
        QFETCH(QString, answer);
        QFETCH(bool, refused);
        QFETCH(bool, olderTwin);
        QFETCH(QString, title);
        QFETCH(int, olderZoneHours);
        QFETCH(QString, change);
        QFETCH(bool, earlierError);
        ListerFixture f;
        EbayKlFixture relay;
        relay.relay.setClock([] { return Clock::now(); });
        const int ebay = saveRelayAccount(f, relay);
        const int ad = relayAd(f, ebay);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET title = '%1' WHERE id = %2").arg(title).arg(ad)));
        if (change == QLatin1String("zu verschenken"))
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET pricetype = 2 WHERE id = %1").arg(ad)));
        const bool changedBeforePost = change == QLatin1String("footer changed before the post");
        if (change == QLatin1String("footer changed") || changedBeforePost)
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE accounts SET footer = 'Viele Grüße' WHERE id = %1").arg(ebay)));
        std::unique_ptr<PlatformFake> marktDeFake;
        if (changedBeforePost) {
            // markt.de goes first and takes the ad; meanwhile the eBay
            // Kleinanzeigen account gets another footer.
            marktDeFake = std::make_unique<PlatformFake>(f, QStringLiteral("markt.de"));
            QVERIFY(f.db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(marktDeFake->ad)));
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET marktde_active = 1, account_marktde = %1, "
                                                 "marktdecatid = '1101030000' WHERE id = %2")
                                      .arg(marktDeFake->account)
                                      .arg(ad)));
            marktDeFake->marktDe->onAction = [&f, ebay](const QString &action) {
                if (action == QLatin1String("createAdvert"))
                    f.db->execSql(QStringLiteral("UPDATE accounts SET footer = 'Beste Grüße, Eva' WHERE id = %1").arg(ebay));
            };
        }
        if (earlierError) {
            // The same title and price online on the markt.de account already
            // (the fake serves the account's list to the recovery).
            marktDeFake = std::make_unique<PlatformFake>(f, QStringLiteral("markt.de"));
            QVERIFY(f.db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(marktDeFake->ad)));
            const int marktDe = marktDeFake->account;
            f.item({ { "folder", -9 }, { "title", title }, { "price", 25 }, { "account_marktde", marktDe },
                     { "marktde_active", 1 }, { "marktdestate", "ACTIVE" }, { "marktdeid", "555" }, { "ebay_active", 0 } });
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET marktde_active = 1, account_marktde = %1 WHERE id = %2")
                                      .arg(marktDe)
                                      .arg(ad)));
        }
        const int before = f.db->countRows(QStringLiteral("SELECT id FROM items"));
        if (olderTwin) {
            FakeRelay::Ad older;
            older.id = kOlderId;
            older.title = title;
            older.price = 25;
            older.description = QStringLiteral("Messing, 40 cm");
            // Three hours before the claim, written in a zone far off.
            older.start = olderZoneHours == 0
                ? QDateTime::currentDateTime().addDays(-2)
                : QDateTime::currentDateTime().addSecs(-3 * 3600).toOffsetFromUtc(olderZoneHours * 3600);
            relay.relay.addAd(older);
        }
        if (refused)
            relay.relay.freeAdsLeft = 0;

        const QString made = QStringLiteral("3000000001");
        if (answer.isEmpty()) {
            endWhileListing(f, relay, ad);
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kPublishing));
        } else {
            const QString upload = QStringLiteral("ebaykl.upload");
            const int uploadMs = ServiceEndpoints::instance().timeoutMs(upload, 60000);
            const auto restore = qScopeGuard([&] { ServiceEndpoints::instance().setTimeoutMs(upload, uploadMs); });
            ServiceEndpoints::instance().setTimeoutMs(upload, 300);
            if (answer == QLatin1String("late")) {
                relay.relay.setDelay(QStringLiteral("/listad.php"), 1500);
            } else {
                FakeHttpServer::Reply noId;
                noId.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
                noId.body = "{\"ad\":{\"value\":{}}}";
                relay.relay.overrideScript(QStringLiteral("/listad.php"), noId);
            }
            f.worker.publishAd(QString::number(ad));
            relay.relay.setDelay(QStringLiteral("/listad.php"), 0);
            relay.relay.clearOverrides();
            QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
            QVERIFY2(f.value(ad, "lasterror").startsWith(QLatin1String("eBay Kl: ")), qPrintable(f.value(ad, "lasterror")));
            QFile journal(f.db->dataPath() + PublicationJournal::fileName());
            QVERIFY(journal.open(QIODevice::ReadOnly));
            QVERIFY(journal.readAll().contains("\"claim\""));
        }
        relay.relay.freeAdsLeft = -1;
        if (changedBeforePost) {
            marktDeFake->marktDe->onAction = nullptr;
            QVERIFY(relay.relay.listings().last().description.contains(QStringLiteral("Beste Grüße, Eva")));
        }
        QCOMPARE(f.value(ad, "itemid"), QString());
        if (change == QLatin1String("footer changed"))
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE accounts SET footer = 'Beste Grüße, Eva' WHERE id = %1").arg(ebay)));
        QCOMPARE(f.value(ad, "lasterror").startsWith(QLatin1String("markt.de: ")), earlierError);

        {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
        }
        QCOMPARE(rowsWithId(f, made), 0);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items")), before);

        if (answer.isEmpty()) {
            EbayKl_Lister fresh;
            fresh.setDatabase(f.db.get());
            fresh.recoverInterruptedAds();
            ListerFixture::passesOverHalfAnHour(fresh);
        } else {
            // The same worker, its next passes.
            ListerFixture::passesOverHalfAnHour(f.worker);
        }

        QCOMPARE(relay.relay.adCount(), olderTwin ? 2 : 1);
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(),
                 refused || answer == QLatin1String("no id") ? 2 : 1);
        QCOMPARE(relay.relay.ad(made).title, title.left(65));
        QCOMPARE(rowsWithId(f, made), 1);
        if (earlierError) {
            // markt.de refuses it again: the ad waits in the outbox with the
            // eBay Kleinanzeigen id, so no later run lists it there twice.
            QCOMPARE(f.db->selectValue(QStringLiteral("SELECT folder FROM items WHERE itemid = '%1'").arg(made)),
                     QStringLiteral("-2"));
            return;
        }
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(ad)).toInt();
        QVERIFY(copy > 0);
        QCOMPARE(f.value(copy, "itemid"), made);
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("5"));
        QVERIFY(!QFile::exists(f.db->dataPath() + PublicationJournal::fileName()));
        reportedPublishedOnce(f, QStringLiteral("eBay Kleinanzeigen"));

        // The next synchronisation knows the listing; only the older one is new.
        {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
        }
        QCOMPARE(rowsWithId(f, made), 1);
        QCOMPARE(rowsWithId(f, kOlderId), olderTwin ? 1 : 0);
    }

    // markt.de, Shpock and willhaben through their adapters: the program
    // ends while the marketplace answers the publication (it made the
    // listing, or refused it). The synchronisation leaves the listing alone;
    // the fresh worker links the listing it finds, or publishes once when
    // there is none. One listing, one local ad carrying its id.
    //
    // Shpock sends the platform title when one is set, and at most 1 000
    // characters of the description: the listing is matched by what was
    // sent. The end may also come while the counter call after the answer
    // waits (up to 30 s): the id is stored by then.
    // Or the program runs on while the answer to the publishing request
    // (markt.de: the activation) comes after the time-out: the ad waits as
    // being checked, and the worker's next passes link the listing (a
    // refused one is sent again after two reads without it, minutes apart).
    void platformPublicationCutOff_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("texts");   // "", "platform title", "long description"
        QTest::addColumn<bool>("atCounter");
        QTest::addColumn<bool>("answerLate");
        for (const char *p : { "markt.de", "shpock", "willhaben.at" }) {
            const QString name = QString::fromLatin1(p);
            QTest::newRow(qPrintable(name + QStringLiteral(" listing made"))) << name << false << QString() << false << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" listing refused"))) << name << true << QString() << false << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" ended at the counter call")))
                << name << false << QString() << true << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" answer after the time-out, program runs on")))
                << name << false << QString() << false << true;
        }
        QTest::newRow("shpock listing made, platform title")
            << QStringLiteral("shpock") << false << QStringLiteral("platform title") << false << false;
        QTest::newRow("shpock listing made, long description")
            << QStringLiteral("shpock") << false << QStringLiteral("long description") << false << false;
        // markt.de sends an amount only with the price types that take one.
        QTest::newRow("markt.de listing made, zu verschenken")
            << QStringLiteral("markt.de") << false << QStringLiteral("zu verschenken") << false << false;
        // The list names the start with its offset: west of here it is no
        // older than the claim.
        QTest::newRow("willhaben.at listing made, start named at -03:00")
            << QStringLiteral("willhaben.at") << false << QStringLiteral("start at -03:00") << false << false;
    }
    void platformPublicationCutOff()
    {
        QFETCH(QString, platform);
        QFETCH(bool, refused);
        QFETCH(QString, texts);
        QFETCH(bool, atCounter);
        QFETCH(bool, answerLate);
        ListerFixture f;
        PlatformFake fake(f, platform);
        if (refused)
            fake.refuse();
        if (texts == QLatin1String("platform title"))
            QVERIFY(f.db->execSql(
                QStringLiteral("UPDATE ip_items_platforms SET ip_title = 'Kurzer Titel' WHERE ip_parentid = %1").arg(fake.ad)));
        if (texts == QLatin1String("long description"))
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET desc = '%1' WHERE id = %2")
                                      .arg(QStringLiteral("Gut erhalten, wenig benutzt. ").repeated(50))
                                      .arg(fake.ad)));
        if (texts == QLatin1String("zu verschenken"))
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET pricetype = 2 WHERE id = %1").arg(fake.ad)));
        if (texts == QLatin1String("start at -03:00"))
            fake.willhaben->startOffsetSeconds = -3 * 3600;
        HardEnd end(f);
        FakeHttpServer counter;
        const QString counterUrl = ServiceEndpoints::instance().url(QStringLiteral("kvapiurl"));
        if (atCounter) {
            counter.on("GET", QStringLiteral("/v2/peek.php"), [&](const FakeHttpServer::Request &) {
                end.snapshot();
                return FakeHttpServer::Reply{};
            });
            ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), counter.url(QStringLiteral("/v2/")));
        }
        // The files on disk stay as they are from the first request of the
        // publication to its answer: the snapshot is the hard end.
        const bool hardEnd = !atCounter && !answerLate;
        int created = 0;
        if (fake.marktDe)
            fake.marktDe->onAction = [&](const QString &action) {
                if (action != QLatin1String("createAdvert"))
                    return;
                ++created;
                if (hardEnd)
                    end.snapshot();
            };
        // The publishing request is carried out, its answer comes too late.
        bool publishing = false;
        if (fake.shpock)
            fake.shpock->onOperation = [&](const QString &operation) {
                publishing = operation.startsWith(QLatin1String("ListItem"));
                if (publishing && hardEnd)
                    end.snapshot();
            };
        if (fake.willhaben)
            fake.willhaben->onRequest = [&](const FakeHttpServer::Request &request) {
                if (request.path.startsWith(QLatin1String("/iad/anzeigenaufgabe")) && hardEnd)
                    end.snapshot();
            };
        FakeHttpServer &server = fake.marktDe ? fake.marktDe->server()
            : fake.shpock                     ? fake.shpock->server()
                                              : fake.willhaben->server();
        const QString timeout = fake.marktDe ? QStringLiteral("marktde.api")
            : fake.shpock                    ? QStringLiteral("shpock.api")
                                             : QStringLiteral("api");
        if (answerLate) {
            ServiceEndpoints::instance().setTimeoutMs(timeout, 500);
            server.lateAnswerMs = [&](const FakeHttpServer::Request &request) {
                const bool late = fake.marktDe ? request.path.endsWith(QLatin1String("activateAdvert"))
                    : fake.shpock              ? publishing
                                               : request.body.contains("_eventId_payAndPublish");
                publishing = false;
                return late ? 1500 : 0;
            };
        }
        f.worker.publishAd(QString::number(fake.ad));
        server.lateAnswerMs = nullptr;
        if (fake.marktDe)
            fake.marktDe->clearOverrides();
        if (fake.shpock) {
            fake.shpock->onOperation = nullptr;
            fake.shpock->clearOverrides();
        }
        if (fake.willhaben) {
            fake.willhaben->onRequest = nullptr;
            fake.willhaben->lastPayLocation = "/iad/adinput/bap/done?error=false";
        }
        if (answerLate) {
            QCOMPARE(f.value(fake.ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
            QVERIFY2(f.value(fake.ad, "lasterror").startsWith(fake.marktDe ? QStringLiteral("markt.de: ")
                                                                  : fake.shpock ? QStringLiteral("shpock: ")
                                                                                : QStringLiteral("willhaben: ")),
                     qPrintable(f.value(fake.ad, "lasterror")));
        } else {
            end.restore();
            QCOMPARE(f.value(fake.ad, "is_edit"), QString::number(ListerSql::kPublishing));
        }
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), counterUrl);
        // At the counter call the id is in the ad's row already.
        QCOMPARE(fake.stored(fake.ad).section(QLatin1Char('/'), 0, 0), atCounter ? fake.marketplaceId() : QString());
        const int rows = f.db->countRows(QStringLiteral("SELECT id FROM items"));

        EbayKl_Ads sync;
        if (fake.marktDe)
            sync.RefreshAdsMarktDe(f.db.get());
        else if (fake.shpock)
            sync.RefreshAdsShpock(f.db.get());
        else
            sync.RefreshAdsWillhaben(f.db.get());
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items")), rows);

        if (answerLate) {
            // The same worker, its next passes.
            ListerFixture::passesOverHalfAnHour(f.worker);
        } else {
            EbayKl_Lister fresh;
            fresh.setDatabase(f.db.get());
            fresh.recoverInterruptedAds();
            ListerFixture::passesOverHalfAnHour(fresh);
        }

        int listed = 0;
        int sent = 0;
        if (fake.marktDe) {
            listed = fake.marktDe->adIds().size();
            sent = created;
        } else if (fake.shpock) {
            listed = fake.shpock->items.size();
            sent = fake.shpock->operations(QStringLiteral("ListItemNEW")).size()
                + fake.shpock->operations(QStringLiteral("ListItem_Plus")).size();
        } else {
            listed = fake.willhaben->ads.size();
            sent = fake.willhaben->requests(QStringLiteral("/iad/anzeigenaufgabe/marktplatz")).size();
        }
        QCOMPARE(listed, 1);
        QCOMPARE(sent, refused ? 2 : 1);
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(fake.ad)).toInt();
        QVERIFY2(copy > 0, qPrintable(f.value(fake.ad, "lasterror")));
        QCOMPARE(fake.stored(copy).section(QLatin1Char('/'), 0, 0), fake.marketplaceId());
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-9"));
        reportedPublishedOnce(f, platform);
    }

    // willhaben goes first and takes the ad; meanwhile the text shortcut in
    // its title changes, and the program ends while markt.de answers. The
    // claim holds the title markt.de was sent, so the recovery finds that
    // listing: markt.de lists the ad once.
    void platformTextChangedBeforeItsPost()
    {
        ListerFixture f;
        // markt.de's fake installs last: it serves the shared server time.
        PlatformFake willhaben(f, QStringLiteral("willhaben.at"));
        PlatformFake marktDe(f, QStringLiteral("markt.de"));
        const int ad = marktDe.ad;
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_parentid = %1 WHERE ip_parentid = %2")
                                  .arg(ad)
                                  .arg(willhaben.ad)));
        QVERIFY(f.db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(willhaben.ad)));
        QVERIFY(f.db->execSql(QStringLiteral("INSERT INTO textshortcuts (shortcut, mtext) VALUES ('rahmen', 'Rahmen 52')")));
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET title = 'Fahrrad $rahmen$' WHERE id = %1").arg(ad)));
        willhaben.willhaben->onRequest = [&f](const FakeHttpServer::Request &request) {
            if (request.path.startsWith(QLatin1String("/iad/anzeigenaufgabe")))
                f.db->execSql(QStringLiteral("UPDATE textshortcuts SET mtext = 'Rahmen 56' WHERE shortcut = 'rahmen'"));
        };
        HardEnd end(f);
        int created = 0;
        marktDe.marktDe->onAction = [&](const QString &action) {
            if (action != QLatin1String("createAdvert"))
                return;
            ++created;
            end.snapshot();
        };
        f.worker.publishAd(QString::number(ad));
        marktDe.marktDe->onAction = [&](const QString &action) {
            if (action == QLatin1String("createAdvert"))
                ++created;
        };
        willhaben.willhaben->onRequest = nullptr;
        end.restore();
        QCOMPARE(created, 1);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kPublishing));
        QCOMPARE(f.value(ad, "marktdeid"), QString());

        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();

        QCOMPARE(created, 1);
        QCOMPARE(marktDe.marktDe->adIds().size(), 1);
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(ad)).toInt();
        QVERIFY2(copy > 0, qPrintable(f.value(ad, "lasterror")));
        QCOMPARE(f.value(copy, "marktdeid"), marktDe.marketplaceId());
        QCOMPARE(willhaben.willhaben->ads.size(), 1);
    }

    // Shpock and willhaben through their adapters: the program ends while
    // the marketplace makes the listing, and the list then reports one ad
    // more than its pages hold. Read so, it is not whole: the
    // synchronisation marks no stored ad of the account vanished, and the
    // recovery neither sends the ad again nor decides but holds it. The
    // next whole read links the listing and lets the synchronisation mark
    // the stored ad that is really gone.
    void platformListingNotAddingUpHoldsTheAd_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("shpock") << QStringLiteral("shpock");
        QTest::newRow("willhaben.at") << QStringLiteral("willhaben.at");
    }
    void platformListingNotAddingUpHoldsTheAd()
    {
        QFETCH(QString, platform);
        ListerFixture f;
        PlatformFake fake(f, platform);
        const int gone = f.item({ { "folder", -9 }, { "title", "Verkauft" } });
        f.platformRow(gone, platform, fake.account, { { "ip_itemid", "weg1" }, { "ip_state", "ACTIVE" } });
        HardEnd end(f);
        if (fake.shpock)
            fake.shpock->onOperation = [&](const QString &operation) {
                if (operation.startsWith(QLatin1String("ListItem")))
                    end.snapshot();
            };
        else
            fake.willhaben->onRequest = [&](const FakeHttpServer::Request &request) {
                if (request.path.startsWith(QLatin1String("/iad/anzeigenaufgabe")))
                    end.snapshot();
            };
        f.worker.publishAd(QString::number(fake.ad));
        if (fake.shpock)
            fake.shpock->onOperation = nullptr;
        else
            fake.willhaben->onRequest = nullptr;
        end.restore();
        const auto setTotalOff = [&](int more) {
            if (fake.shpock)
                fake.shpock->reportedTotal = more == 0 ? -1 : fake.shpock->items.size() + more;
            else
                fake.willhaben->totalOverride = more == 0 ? -1 : fake.willhaben->ads.size() + more;
        };
        const auto sent = [&] {
            return fake.shpock ? fake.shpock->operations(QStringLiteral("ListItemNEW")).size()
                                     + fake.shpock->operations(QStringLiteral("ListItem_Plus")).size()
                               : fake.willhaben->requests(QStringLiteral("/iad/anzeigenaufgabe/marktplatz")).size();
        };
        const auto synchronise = [&] {
            EbayKl_Ads sync;
            if (fake.shpock)
                sync.RefreshAdsShpock(f.db.get());
            else
                sync.RefreshAdsWillhaben(f.db.get());
        };

        setTotalOff(1);
        synchronise();
        QCOMPARE(f.value(gone, "folder"), QStringLiteral("-9"));
        QCOMPARE(fake.stored(gone), QStringLiteral("weg1/ACTIVE"));
        {
            EbayKl_Lister fresh;
            fresh.setDatabase(f.db.get());
            fresh.recoverInterruptedAds();
            fresh.runPass();
        }
        QCOMPARE(f.value(fake.ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(fake.ad)), 0);
        QCOMPARE(sent(), 1);

        setTotalOff(0);
        {
            EbayKl_Lister fresh;
            fresh.setDatabase(f.db.get());
            fresh.recoverInterruptedAds();
            fresh.runPass();
        }
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(fake.ad)).toInt();
        QVERIFY2(copy > 0, qPrintable(f.value(fake.ad, "lasterror")));
        QCOMPARE(fake.stored(copy).section(QLatin1Char('/'), 0, 0), fake.marketplaceId());
        QCOMPARE(sent(), 1);
        synchronise();
        QCOMPARE(fake.stored(gone), QStringLiteral("weg1/DELETED"));
    }

    // While an ad of the account waits claimed without an id, the
    // synchronisation holds back only the listing that matches it, also
    // when the relay gives its text with numeric entities, other blanks or
    // cut short; the seller's other new listings are read in as always.
    // While the ad is held for the seller (a restore, a refused check), no
    // look of the worker links that listing: the seller is told of it,
    // with its number, title, price and start and the ad, once, and it is
    // read in once the seller released the ad.
    void syncHoldsBackOnlyTheMatchingListing_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("hold");
        QTest::newRow("as sent") << "sqlite" << "Messing, 40 cm" << int(ListerSql::kPublishing);
        QTest::newRow("numeric entities, other blanks")
            << "sqlite" << "Messing,&#10;&#10;40&#160;cm" << int(ListerSql::kPublishing);
        QTest::newRow("cut short") << "sqlite" << "Messing, 4&hellip;" << int(ListerSql::kPublishing);
        QTest::newRow("held for the seller") << "sqlite" << "Messing, 40 cm" << int(ListerSql::kCheckRefused);
        QTest::newRow("held for the seller on MariaDB") << "mysql" << "Messing, 40 cm" << int(ListerSql::kCheckRefused);
    }
    void syncHoldsBackOnlyTheMatchingListing()
    {
        QFETCH(QString, engine);
        QFETCH(QString, description);
        QFETCH(int, hold);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        ListerFixture f(engine);
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = relayAd(f, ebay);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1, lasterror = '', folder = %2 WHERE id = %3")
                                  .arg(hold)
                                  .arg(hold == ListerSql::kCheckRefused ? -3 : -2)
                                  .arg(ad)));
        const QDateTime start = QDateTime::currentDateTime();
        for (const char *title : { "Lampe", "Stuhl" }) {
            FakeRelay::Ad listed;
            listed.id = QLatin1String(title) == QLatin1String("Lampe") ? QStringLiteral("41") : QStringLiteral("42");
            listed.title = QLatin1String(title);
            listed.price = 25;
            listed.description = description;
            listed.start = start;
            relay.relay.addAd(listed);
        }
        const QString told = QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'warning' AND textinfo LIKE "
                                            "'%AnzNr 41 (\"Lampe\", 25 €, ")
            + start.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral(")%\"Lampe\"%'");
        const bool forSeller = hold == ListerSql::kCheckRefused;
        for (int round = 0; round < 2; ++round) {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
            QCOMPARE(rowsWithId(f, QStringLiteral("41")), 0);
            QCOMPARE(rowsWithId(f, QStringLiteral("42")), 1);
            QCOMPARE(f.db->countRows(told), forSeller ? 1 : 0);
        }
        if (!forSeller)
            return;
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = 0 WHERE id = %1").arg(ad)));
        EbayKl_Ads sync;
        sync.RefreshAds(f.db.get());
        QCOMPARE(rowsWithId(f, QStringLiteral("41")), 1);
    }

    // Two workstations published one ad (the seller released the other's
    // claim and queued the ad again): the check linked the listing it
    // found, the other workstation's, and the ad's own listing shows only
    // later. The synchronisation reads it in as a new ad and tells the
    // seller with both numbers when the marketplace received its title
    // (trimmed, blanks folded, letter case ignored) and price as the live
    // ad's; a listing of another price is read in without a word.
    void secondListingOfALiveAdIsTold_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("price");
        QTest::addColumn<bool>("told");
        QTest::newRow("same title and price") << "sqlite" << "Lampe" << 25 << true;
        QTest::newRow("title in capitals, trailing blank") << "sqlite" << "LAMPE " << 25 << true;
        QTest::newRow("other price") << "sqlite" << "Lampe" << 30 << false;
        QTest::newRow("same title and price on MariaDB") << "mysql" << "Lampe" << 25 << true;
    }
    void secondListingOfALiveAdIsTold()
    {
        QFETCH(QString, engine);
        QFETCH(QString, title);
        QFETCH(int, price);
        QFETCH(bool, told);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        ListerFixture f(engine);
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = cutOffRelayAd(f, ebay);
        QVERIFY(ad > 0);
        const FakeRelay::Ad other = lampListed(QStringLiteral("41"), QDateTime::currentDateTime());
        relay.relay.addAd(other);
        f.worker.recoverInterruptedAds();
        QCOMPARE(rowsWithId(f, QStringLiteral("41")), 1);
        QCOMPARE(f.value(ad, "itemid"), QStringLiteral("41"));

        FakeRelay::Ad own = other;
        own.id = QStringLiteral("42");
        own.title = title;
        own.price = price;
        relay.relay.addAd(own);
        EbayKl_Ads sync;
        sync.RefreshAds(f.db.get());
        QCOMPARE(rowsWithId(f, QStringLiteral("42")), 1);
        const QString entry = QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'warning' AND textinfo LIKE "
                                             "'%AnzNr 42 (%25 €%AnzNr 41%'");
        QCOMPARE(f.db->countRows(entry), told ? 1 : 0);
    }

    // A run cut off on eBay Kleinanzeigen, and the ad holds an id there by
    // now: the cut-off run's own, or another workstation's listing (the
    // seller released that workstation's claim and queued the ad here). A
    // stored listing that started before this claim is not the claim's:
    // the claim's own listing beside it holds the ad with both numbers
    // instead of being left to the synchronisation as a new ad. One that
    // started since is the claim's own: the check ends as before.
    void claimBesideAnotherStoredIdIsKept_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("storedStartedMinutes");   // the stored listing's start, from now
        QTest::addColumn<bool>("held");
        QTest::newRow("stored listing older than the claim") << "sqlite" << -60 << true;
        QTest::newRow("stored listing made by the claim's run") << "sqlite" << 0 << false;
        QTest::newRow("stored listing older than the claim on MariaDB") << "mysql" << -60 << true;
    }
    void claimBesideAnotherStoredIdIsKept()
    {
        QFETCH(QString, engine);
        QFETCH(int, storedStartedMinutes);
        QFETCH(bool, held);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        ListerFixture f(engine);
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = cutOffRelayAd(f, ebay);
        QVERIFY(ad > 0);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET itemid = '41', state = 'ACTIVE' WHERE id = %1").arg(ad)));
        relay.relay.addAd(lampListed(QStringLiteral("41"), QDateTime::currentDateTime().addSecs(storedStartedMinutes * 60)));
        if (held)
            relay.relay.addAd(lampListed(QStringLiteral("42"), QDateTime::currentDateTime()));
        f.worker.recoverInterruptedAds();
        QCOMPARE(f.value(ad, "itemid"), QStringLiteral("41"));
        const QString text = f.value(ad, "lasterror");
        if (held) {
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
            QVERIFY2(text.contains(QLatin1String("Nummer 42")) && text.contains(QLatin1String("Nummer 41")),
                     qPrintable(text));
        } else {
            QVERIFY(f.value(ad, "is_edit") != QString::number(ListerSql::kIdNotStored));
            QCOMPARE(PublicationJournal(f.db->dataPath() + PublicationJournal::fileName())
                         .entries(QStringLiteral("claim"))
                         .size(),
                     0);
        }
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
    }

    // Two workstations on one MariaDB, each with its data folder: "wsA"
    // claims the lamp and sends it, and its answer is lost (the relay
    // answers after the upload time-out). The seller here ("ws1") answers
    // the question about wsA's unfinished claim with "Ja" ("Inserieren
    // abbrechen": back into its folder) and queues the ad again; this
    // run's answer is lost too (the ad made, or no id). The check of this
    // claim goes back to wsA's claim and what it sent: wsA's listing alone
    // is the ad's listing and is linked, nothing sent again; wsA's listing
    // beside this run's holds the ad for the seller with both numbers, and
    // so does wsA's listing while its run may still send (released less
    // than its time-out ago, here ten minutes).
    void claimTakenOverFromAnotherWorkstation_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("otherMinutes");   // wsA's claim, post and release, from this claim
        QTest::addColumn<bool>("ownMade");       // this run's post made a listing
        QTest::addColumn<bool>("forSeller");     // else wsA's listing is linked
        for (const char *p : { "eBay Kleinanzeigen", "markt.de", "shpock", "willhaben.at" }) {
            const QString name = QString::fromLatin1(p);
            // eBay Kleinanzeigen's rows carry no prefix.
            const QString prefix = name == QLatin1String("eBay Kleinanzeigen") ? QString() : name + QLatin1Char(' ');
            QTest::newRow(qPrintable(prefix + QStringLiteral("other workstation's listing only")))
                << name << -45 << false << false;
            QTest::newRow(qPrintable(prefix + QStringLiteral("both listings"))) << name << -45 << true << true;
            QTest::newRow(qPrintable(prefix + QStringLiteral("other workstation still within its time")))
                << name << 0 << false << true;
        }
    }
    void claimTakenOverFromAnotherWorkstation()
    {
        QFETCH(QString, platform);
        QFETCH(int, otherMinutes);
        QFETCH(bool, ownMade);
        QFETCH(bool, forSeller);
        KV_REQUIRE_MARIADB();
        ListerFixture f(QStringLiteral("mysql"));
        EbayKlFixture relay;
        relay.relay.setClock([] { return Clock::now(); });
        const bool ebay = platform == QLatin1String("eBay Kleinanzeigen");
        std::unique_ptr<PlatformFake> fake = ebay ? nullptr : std::make_unique<PlatformFake>(f, platform);
        const int ad = ebay ? relayAd(f, saveRelayAccount(f, relay))
                            : lampTexts(f, fake->ad);
        const auto listings = [&] { return ebay ? relay.relay.adCount() : fake->listed().size(); };
        const auto sent = [&] { return ebay ? relay.relay.requests(QStringLiteral("/listad.php")).size() : fake->sent(); };
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET pcname = 'wsA' WHERE id = %1").arg(ad)));
        QTemporaryDir otherFolder;
        std::unique_ptr<Dbfunc> otherDb = f.env.open(QStringLiteral("wsA"), otherFolder.path());
        otherDb->setWorkstationName(QStringLiteral("wsA"));
        EbayKl_Lister other;
        other.setDatabase(otherDb.get());

        // The post's answer comes after its time-out.
        const QString upload = ebay ? QStringLiteral("ebaykl.upload") : fake->postTimeoutKey();
        const int uploadMs = ServiceEndpoints::instance().timeoutMs(upload, 60000);
        const auto restore = qScopeGuard([&] { ServiceEndpoints::instance().setTimeoutMs(upload, uploadMs); });
        ServiceEndpoints::instance().setTimeoutMs(upload, 300);
        const auto answerLate = [&](bool late) {
            if (ebay)
                relay.relay.setDelay(QStringLiteral("/listad.php"), late ? 1500 : 0);
            else
                fake->answerPostLate(late ? 1500 : 0);
        };
        const QDateTime now = QDateTime::currentDateTime();
        Clock::setFixed(now.addSecs(otherMinutes * 60));
        answerLate(true);
        other.publishAd(QString::number(ad));
        QCOMPARE(otherDb->selectValue(QStringLiteral("SELECT is_edit FROM items WHERE id = %1").arg(ad)),
                 QString::number(ListerSql::kBeingChecked));
        QCOMPARE(listings(), 1);
        const QString othersId = ebay ? relay.relay.listings().last().id : fake->listed().last();
        if (fake)
            fake->nextListingId();

        // The seller's "Ja" here: wsA's claim released, the ad queued again.
        QCOMPARE(AdHold::releaseBySeller(f.db.get(), ad, -2,
                                         { ListerSql::kPublishing, ListerSql::kBeingChecked, ListerSql::kCheckRefused },
                                         QStringLiteral("wsA"),
                                         { QStringLiteral("planning"), QStringLiteral("lasterror"), QStringLiteral("folder") },
                                         { QString(), QString(), 5 }),
                 1);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET folder = -2, pcname = 'ws1', lasterror = '%1' WHERE id = %2")
                                  .arg(ListerSql::queuedText())
                                  .arg(ad)));
        Clock::setFixed(now);
        if (!ownMade) {
            answerLate(false);
            if (ebay) {
                FakeHttpServer::Reply noId;
                noId.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
                noId.body = "{\"ad\":{\"value\":{}}}";
                relay.relay.overrideScript(QStringLiteral("/listad.php"), noId);
            } else {
                fake->answerPostWithoutId();
            }
        }
        f.worker.publishAd(QString::number(ad));
        answerLate(false);
        relay.relay.clearOverrides();
        if (fake)
            fake->clearOverrides();
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        QCOMPARE(listings(), ownMade ? 2 : 1);
        const QString ownId = !ownMade ? QString() : ebay ? relay.relay.listings().last().id : fake->listed().last();

        // The passes of the half hour; wsA's post was released just now and
        // may land within ten minutes.
        if (otherMinutes == 0)
            ServiceEndpoints::instance().setTimeoutMs(upload, 10 * 60 * 1000);
        // The adapter's picture uploads give up within a second: the post's
        // own time-out is the one that counts.
        const QString pictures = fake ? fake->pictureTimeoutKey() : QString();
        const int picturesMs = ServiceEndpoints::instance().timeoutMs(pictures, 120000);
        const auto picturesBack = qScopeGuard([&] {
            if (!pictures.isEmpty())
                ServiceEndpoints::instance().setTimeoutMs(pictures, picturesMs);
        });
        if (!pictures.isEmpty())
            ServiceEndpoints::instance().setTimeoutMs(pictures, 1000);
        ListerFixture::passesOverHalfAnHour(f.worker);

        QCOMPARE(sent(), 2);
        QCOMPARE(listings(), ownMade ? 2 : 1);
        const QString withId = ebay ? QStringLiteral("SELECT id FROM items WHERE itemid = '%1'") : fake->rowsWithIdSql();
        if (!forSeller) {
            // The ad (or the copy its run made of it) carries wsA's listing.
            QCOMPARE(f.db->countRows(withId.arg(othersId)), 1);
            QCOMPARE(f.db->countRows(withId.arg(othersId) + QStringLiteral(" AND (items.id = %1 OR items.parentad = %1)").arg(ad)),
                     1);
            return;
        }
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
        QCOMPARE(ebay ? f.value(ad, "itemid") : fake->stored(ad).section(QLatin1Char('/'), 0, 0), QString());
        const QString text = f.value(ad, "lasterror");
        QVERIFY2(text.contains(QStringLiteral("\"wsA\"")) && text.contains(QStringLiteral("AnzNr ") + othersId + QStringLiteral(": \"Lampe\", 25 €"))
                     && (ownId.isEmpty() || text.contains(QStringLiteral("AnzNr ") + ownId)),
                 qPrintable(text));
        QVERIFY(f.history().contains(QStringLiteral("newaderror:") + text));
    }

    // A listing that cannot be read decides nothing: the ad is held with the
    // German text and checked again at the next pass, which takes the
    // listing once it can be read.
    void unreadableListingHoldsTheAd()
    {
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = relayAd(f, ebay);
        endWhileListing(f, relay, ad);

        FakeHttpServer::Reply broken;
        broken.body = "{\"ads\":";
        relay.relay.overrideScript(QStringLiteral("/ads.php"), broken);
        EbayKl_Lister fresh;
        QSignalSpy errors(&fresh, &EbayKl_Lister::SendError);
        fresh.setDatabase(f.db.get());
        QCOMPARE(fresh.recoverInterruptedAds(), 0);
        // The text says why: the listing could not be read.
        QVERIFY2(f.value(ad, "lasterror").startsWith(PublicationMatch::checkingText())
                     && f.value(ad, "lasterror").contains(QLatin1String("konnte nicht gelesen werden")),
                 qPrintable(f.value(ad, "lasterror")));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        const int reads = relay.relay.requests(QStringLiteral("/ads.php")).size();
        QVERIFY(reads > 0);
        QCOMPARE(fresh.runPass(), 30);   // still held, nothing sent
        QCOMPARE(errors.size(), 1);
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
        // The listing is read again only after a minute, then after 5 more.
        QCOMPARE(relay.relay.requests(QStringLiteral("/ads.php")).size(), reads);
        auto clock = qScopeGuard([] { Clock::reset(); });
        relay.relay.setClock([] { return Clock::now(); });
        const QDateTime start = QDateTime::currentDateTime();
        Clock::setFixed(start.addSecs(61));
        fresh.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/ads.php")).size(), 2 * reads);
        Clock::setFixed(start.addSecs(61 + 4 * 60));
        fresh.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/ads.php")).size(), 2 * reads);
        QCOMPARE(errors.size(), 1);

        relay.relay.clearOverrides();
        Clock::setFixed(start.addSecs(61 + 5 * 60 + 1));
        fresh.runPass();
        QCOMPARE(relay.relay.adCount(), 1);
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(ad)).toInt();
        QCOMPARE(f.value(copy, "itemid"), QStringLiteral("3000000001"));
    }

    // The ad is held by a state of its own, not by its text: a language
    // change or another text leaves the hold as it is, and neither a retry
    // statement of the outbox nor the plain recovery takes the ad.
    void heldAdStaysHeldWhateverItsText()
    {
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = relayAd(f, ebay);
        endWhileListing(f, relay, ad);
        FakeHttpServer::Reply broken;
        broken.body = "{}";
        relay.relay.overrideScript(QStringLiteral("/ads.php"), broken);
        {
            EbayKl_Lister fresh;
            fresh.setDatabase(f.db.get());
            fresh.recoverInterruptedAds();
        }
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        // Shown in another language now.
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET lasterror = 'Publication interrupted, being checked' "
                                             "WHERE id = %1").arg(ad)));
        {
            EbayKl_Lister fresh;
            fresh.setDatabase(f.db.get());
            QCOMPARE(fresh.recoverInterruptedAds(), 0);
            QCOMPARE(fresh.runPass(), 30);
        }
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
        // While held, the synchronisation leaves its listing alone.
        {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
        }
        relay.relay.clearOverrides();
        {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
        }
        QCOMPARE(rowsWithId(f, QStringLiteral("3000000001")), 0);
        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();
        QCOMPARE(relay.relay.adCount(), 1);
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
        QCOMPARE(rowsWithId(f, QStringLiteral("3000000001")), 1);
    }

    // markt.de lists 200 ads a page: the new listing of an account with 200
    // ads is on page 2. A page without its count (a whole number) is no
    // end of the list; the ad is held until the list can be read whole.
    void marktDeListingOnTheSecondPage()
    {
        ListerFixture f;
        PlatformFake fake(f, QStringLiteral("markt.de"));
        fake.marktDe->addAds(200, 1000);
        for (int i = 0; i < 200; ++i)
            f.item({ { "folder", -9 }, { "title", QStringLiteral("Anzeige %1").arg(1000 + i) },
                     { "marktdeid", QString::number(1000 + i) }, { "account_marktde", fake.account },
                     { "marktde_active", 1 }, { "marktdestate", "ACTIVE" } });
        HardEnd end(f);
        int created = 0;
        fake.marktDe->onAction = [&](const QString &action) {
            if (action == QLatin1String("createAdvert")) {
                ++created;
                end.snapshot();
            }
        };
        f.worker.publishAd(QString::number(fake.ad));
        end.restore();
        QCOMPARE(created, 1);
        QCOMPARE(fake.marktDe->adCount(), 201);

        for (const QByteArray &count : { QByteArray(), QByteArray("\"200\""), QByteArray("200.5") }) {
            FakeHttpServer::Reply page;
            page.headers = { { "Content-Type", "application/json" } };
            page.body = "{\"result\":{\"myAdverts\":[]" + (count.isEmpty() ? QByteArray() : ",\"totalResultsCount\":" + count)
                + "},\"fault\":null}";
            fake.marktDe->overrideAction(QStringLiteral("getMyAdverts"), page);
            EbayKl_Lister fresh;
            fresh.setDatabase(f.db.get());
            fresh.recoverInterruptedAds();
            fresh.runPass();
            QCOMPARE(f.value(fake.ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
            QCOMPARE(created, 1);
        }
        fake.marktDe->clearOverrides();
        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();
        QCOMPARE(created, 1);
        QCOMPARE(fake.marktDe->adCount(), 201);
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(fake.ad)).toInt();
        QVERIFY2(copy > 0, qPrintable(f.value(fake.ad, "lasterror")));
        QCOMPARE(f.value(copy, "marktdeid"), fake.marktDe->adIds().last());
    }

    // An ad that ends between two page reads moves the later pages up by
    // one: a listing is skipped. Read so, the listing is not whole: the
    // synchronisation marks none of the stored ads vanished, and the
    // recovery neither sends the ad again nor decides; the next steady read
    // links the listing. The recovery's read skips the new listing, the
    // synchronisation's a stored ad on the page boundary.
    void listingShiftedWhileRead_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("storedOnBoundary");   // the synchronisation's read shifts, else the recovery's
        for (const char *p : { "markt.de", "eBay Kleinanzeigen" }) {
            const QString name = QString::fromLatin1(p);
            QTest::newRow(qPrintable(name + QStringLiteral(", recovery skips the new listing"))) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", synchronisation skips a stored ad"))) << name << true;
        }
    }
    void listingShiftedWhileRead()
    {
        QFETCH(QString, platform);
        QFETCH(bool, storedOnBoundary);
        const bool marktDe = platform == QLatin1String("markt.de");
        ListerFixture f;
        EbayKlFixture relay;
        std::unique_ptr<PlatformFake> fake;
        int ad = 0;
        int account = 0;
        // One page of stored ads (markt.de: 200, the relay: 5 here), one
        // more when a stored ad stands on the boundary; the new listing last.
        const int stored = (marktDe ? 200 : 5) + (storedOnBoundary ? 1 : 0);
        QStringList storedIds;
        if (marktDe) {
            fake = std::make_unique<PlatformFake>(f, platform);
            ad = fake->ad;
            account = fake->account;
            fake->marktDe->addAds(stored, 1000);
        } else {
            account = saveRelayAccount(f, relay);
            ad = relayAd(f, account);
            relay.relay.setPageSize(5);
        }
        for (int i = 0; i < stored; ++i) {
            const QString id = marktDe ? QString::number(1000 + i) : QString::number(2000000100 + i);
            storedIds << id;
            if (!marktDe) {
                FakeRelay::Ad listed;
                listed.id = id;
                listed.title = QStringLiteral("Anzeige %1").arg(i);
                listed.start = QDateTime::currentDateTime().addDays(-3);
                relay.relay.addAd(listed);
            }
            f.item(marktDe ? QVariantMap{ { "folder", -9 }, { "title", QStringLiteral("Anzeige %1").arg(i) },
                                          { "marktdeid", id }, { "account_marktde", account }, { "marktde_active", 1 },
                                          { "marktdestate", "ACTIVE" } }
                           : QVariantMap{ { "folder", -9 }, { "title", QStringLiteral("Anzeige %1").arg(i) },
                                          { "itemid", id }, { "account", account }, { "ebay_active", 1 },
                                          { "state", "ACTIVE" } });
        }
        int sent = 0;
        if (marktDe) {
            HardEnd end(f);
            fake->marktDe->onAction = [&](const QString &action) {
                if (action == QLatin1String("createAdvert")) {
                    ++sent;
                    end.snapshot();
                }
            };
            f.worker.publishAd(QString::number(ad));
            fake->marktDe->onAction = nullptr;
            end.restore();
        } else {
            endWhileListing(f, relay, ad);
        }
        QCOMPARE(f.value(ad, "itemid") + f.value(ad, "marktdeid"), QString());

        // The first stored ad ends while the second page is asked for.
        int reads = 0;
        QStringList ended;
        auto shiftOnce = [&](const QString &request) {
            if (request != QLatin1String(marktDe ? "getMyAdverts" : "/ads.php") || ++reads != 2)
                return;
            const QString victim = storedIds.takeFirst();
            ended << victim;
            if (marktDe)
                fake->marktDe->removeAd(victim);
            else
                relay.relay.removeAd(victim);
        };
        auto armShift = [&] {
            reads = 0;
            if (marktDe)
                fake->marktDe->onAction = [&](const QString &action) {
                    if (action == QLatin1String("createAdvert"))
                        ++sent;
                    shiftOnce(action);
                };
            else
                relay.relay.onRequest = shiftOnce;
        };
        const QString state = marktDe ? QStringLiteral("marktdestate") : QStringLiteral("state");
        armShift();
        if (storedOnBoundary) {
            EbayKl_Ads sync;
            if (marktDe)
                sync.RefreshAdsMarktDe(f.db.get());
            else
                sync.RefreshAds(f.db.get());
            QCOMPARE(ended.size(), 1);
            QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE %1 = 'DELETED'").arg(state)), 0);
            QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items")), stored + 1);
        } else {
            EbayKl_Lister fresh;
            fresh.setDatabase(f.db.get());
            fresh.recoverInterruptedAds();
            fresh.runPass();
            QCOMPARE(ended.size(), 1);
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        }
        const int listings = marktDe ? fake->marktDe->adIds().size() : relay.relay.adCount();
        QCOMPARE(listings, stored - 1 + 1);
        if (!marktDe)
            sent = relay.relay.requests(QStringLiteral("/listad.php")).size();
        QCOMPARE(sent, 1);

        // Read steady: the listing is the ad's, sent once.
        if (marktDe)
            fake->marktDe->onAction = nullptr;
        else
            relay.relay.onRequest = nullptr;
        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(ad)).toInt();
        QVERIFY2(copy > 0, qPrintable(f.value(ad, "lasterror")));
        QVERIFY(!(f.value(copy, "itemid") + f.value(copy, "marktdeid")).isEmpty());
        QCOMPARE(marktDe ? fake->marktDe->adIds().size() : relay.relay.adCount(), listings);
        QCOMPARE(marktDe ? sent : relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE %1 = 'DELETED'").arg(state)), 0);
    }

    // The program ends while markt.de activates the ad it created: the
    // adapter kept the ad for a retry. Once the recovery takes the listing
    // as the publication, a later publication of the same template makes a
    // listing of its own instead of editing that one.
    void foundMarktDeListingIsNotTakenOverLater()
    {
        ListerFixture f;
        PlatformFake fake(f, QStringLiteral("markt.de"));
        HardEnd end(f);
        fake.marktDe->onAction = [&](const QString &action) {
            if (action == QLatin1String("activateAdvert"))
                end.snapshot();
        };
        f.worker.publishAd(QString::number(fake.ad));
        fake.marktDe->onAction = nullptr;
        end.restore();
        const QString first = fake.marketplaceId();
        {
            EbayKl_Lister fresh;
            fresh.setDatabase(f.db.get());
            fresh.recoverInterruptedAds();
            fresh.runPass();
        }
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(fake.ad)).toInt();
        QVERIFY2(copy > 0, qPrintable(f.value(fake.ad, "lasterror")));
        QCOMPARE(f.value(copy, "marktdeid"), first);
        QCOMPARE(f.value(fake.ad, "folder"), QStringLiteral("5"));

        // The template, changed, once more into the outbox as a new listing.
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET folder = -2, is_edit = 0, pcname = 'ws1', folderold = 5, "
                                             "title = 'Fahrrad, 28 Zoll', lasterror = '%1' WHERE id = %2")
                                  .arg(ListerSql::queuedText())
                                  .arg(fake.ad)));
        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.runPass();
        QCOMPARE(fake.marktDe->adIds().size(), 2);
        QCOMPARE(fake.marktDe->ad(first).status, QStringLiteral("ACTIVE"));
        QCOMPARE(fake.marktDe->ad(first).subject, QStringLiteral("Fahrrad"));
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE marktdeid = '%1'").arg(first)), 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE marktdeid <> ''")), 2);
    }

    // A Shpock listing whose page names no start cannot be told from an
    // older one of the same text: it is not taken as the publication, the
    // ad is held and not sent again.
    void shpockListingWithoutStartIsNotTaken()
    {
        ListerFixture f;
        PlatformFake fake(f, QStringLiteral("shpock"));
        FakeShpock::Item older;
        older.id = QStringLiteral("older-1");
        older.title = QStringLiteral("Fahrrad");
        older.description = QStringLiteral("Gut erhalten");
        older.price = 50;
        older.startMs = -1;
        fake.shpock->items.append(older);
        fake.refuse();
        HardEnd end(f);
        fake.shpock->onOperation = [&](const QString &operation) {
            if (operation.startsWith(QLatin1String("ListItem")))
                end.snapshot();
        };
        f.worker.publishAd(QString::number(fake.ad));
        fake.shpock->onOperation = nullptr;
        fake.shpock->clearOverrides();
        end.restore();

        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();
        QCOMPARE(fake.stored(fake.ad).section(QLatin1Char('/'), 0, 0), QString());
        QCOMPARE(f.value(fake.ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        QCOMPARE(fake.shpock->operations(QStringLiteral("ListItemNEW")).size(), 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_itemid = 'older-1'")), 0);
    }

    // A hold stored in the earlier form (is_edit 1 with the German text)
    // is the check's own state after the upgrade: the recovery keeps its
    // claim and links the listing instead of reading it in as a new ad.
    void earlierFormHoldKeepsItsClaim()
    {
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = relayAd(f, ebay);
        endWhileListing(f, relay, ad);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = 1, lasterror = '%1' WHERE id = %2")
                                  .arg(QStringLiteral("Veröffentlichung unterbrochen, wird geprüft"))
                                  .arg(ad)));
        f.db->setOption(QStringLiteral("DatabaseVersion"), QStringLiteral("30"));
        f.db.reset();
        f.db = f.env.openMain();
        f.db->setWorkstationName(QStringLiteral("ws1"));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
        }
        QCOMPARE(rowsWithId(f, QStringLiteral("3000000001")), 0);
        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
        QCOMPARE(rowsWithId(f, QStringLiteral("3000000001")), 1);
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(ad)).toInt();
        QCOMPARE(f.value(copy, "itemid"), QStringLiteral("3000000001"));
    }

    // The marketplace refuses the check for good (the account is no longer
    // signed in): the hold says so, naming the platform, in the ad and once
    // in the activity list, and nothing is sent.
    void refusedCheckSaysWhy()
    {
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = relayAd(f, ebay);
        endWhileListing(f, relay, ad);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE accounts SET token = '%1' WHERE id = %2")
                                  .arg(AccountDatabase::encipherToken(QStringLiteral("abgelaufen")))
                                  .arg(ebay)));
        EbayKl_Lister fresh;
        QSignalSpy errors(&fresh, &EbayKl_Lister::SendError);
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
        const QString text = f.value(ad, "lasterror");
        QVERIFY2(text.contains(QLatin1String("eBay Kleinanzeigen")) && text.contains(QLatin1String("nicht angemeldet")),
                 qPrintable(text));
        QCOMPARE(errors.size(), 1);
        QVERIFY(f.history().contains(QStringLiteral("newaderror:") + text));
        auto clock = qScopeGuard([] { Clock::reset(); });
        Clock::setFixed(QDateTime::currentDateTime().addSecs(3600));
        fresh.runPass();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
    }

    // A hold whose claim is gone (the database came back from a backup, the
    // data folder was replaced, the claim line is damaged): an ad held for
    // the check, or claimed with a first publication still to make, may be
    // online already, so it is held as refused with a text saying why, for
    // the seller to release after the question; nothing is sent. One that
    // only updates is queued again. At start, and for a claimed ad at every
    // pass too.
    void holdWithoutItsClaim_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("damagedLine");   // else no journal at all
        QTest::addColumn<bool>("updateOnly");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("folder");
        const int checked = ListerSql::kBeingChecked;
        const int claimed = ListerSql::kPublishing;
        const int refused = ListerSql::kCheckRefused;
        QTest::newRow("held for the check, journal gone") << checked << false << false << true << refused << "-2";
        QTest::newRow("held for the check, claim line damaged") << checked << true << false << true << refused << "-2";
        QTest::newRow("claimed, journal gone") << claimed << false << false << true << refused << "-2";
        QTest::newRow("claimed, claim line damaged, at a pass") << claimed << true << false << false << refused << "-2";
        // Queued and, in the same pass, updated and back online.
        QTest::newRow("claimed for an update, at a pass") << claimed << false << true << false << 1 << "-9";
    }
    void holdWithoutItsClaim()
    {
        QFETCH(int, state);
        QFETCH(bool, damagedLine);
        QFETCH(bool, updateOnly);
        QFETCH(bool, atStart);
        QFETCH(int, expected);
        QFETCH(QString, folder);
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = relayAd(f, ebay);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1, lasterror = '%2' WHERE id = %3")
                                  .arg(state)
                                  .arg(state == ListerSql::kBeingChecked ? PublicationMatch::checkingText() : QString())
                                  .arg(ad)));
        if (updateOnly)
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET itemid = '3000000077', state = 'ACTIVE', folderold = -9, "
                                                 "do_update_ebay = 0 WHERE id = %1")
                                      .arg(ad)));
        if (damagedLine) {
            QFile journal(f.db->dataPath() + PublicationJournal::fileName());
            QVERIFY(journal.open(QIODevice::WriteOnly));
            journal.write(QStringLiteral("{\"kind\":\"claim\",\"item\":\"%1\"}\n").arg(ad).toUtf8());
        }
        // Another workstation's claimed ad is its own worker's.
        const int elsewhere = relayAd(f, ebay);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1, lasterror = '', pcname = 'ws2' WHERE id = %2")
                                  .arg(ListerSql::kPublishing)
                                  .arg(elsewhere)));
        if (atStart)
            f.worker.recoverInterruptedAds();
        else
            f.worker.runPass();

        QCOMPARE(f.value(ad, "is_edit"), QString::number(expected));
        QCOMPARE(f.value(ad, "folder"), folder);
        QCOMPARE(f.value(elsewhere, "is_edit"), QString::number(ListerSql::kPublishing));
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
        if (expected != ListerSql::kCheckRefused) {
            QVERIFY(f.errors.isEmpty());
            return;
        }
        const QString text = f.value(ad, "lasterror");
        QVERIFY2(text.contains(QLatin1String("eBay Kleinanzeigen")) && text.contains(QLatin1String("keine Vormerkung")),
                 qPrintable(text));
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(f.history().contains(QStringLiteral("newaderror:") + text));
        // Told once: the next pass leaves it as it is.
        f.worker.runPass();
        QCOMPARE(f.errors.size(), 1);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
    }

    // Another workstation's seller releases the ad while this run posts it
    // on markt.de (its program seemed gone): the run sends it to no
    // further platform.
    void releasedAdGoesToNoFurtherPlatform()
    {
        ListerFixture f;
        PlatformFake fake(f, QStringLiteral("markt.de"));
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET account = %1, ebay_active = 1, categoryid = '161', "
                                             "postalcode = '10115 [3331]' WHERE id = %2")
                                  .arg(ebay)
                                  .arg(fake.ad)));
        fake.marktDe->onAction = [&](const QString &action) {
            if (action == QLatin1String("createAdvert"))
                QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET folder = 5, is_edit = 0, lasterror = '' WHERE id = %1")
                                          .arg(fake.ad)));
        };
        f.worker.publishAd(QString::number(fake.ad));
        fake.marktDe->onAction = nullptr;
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
        QCOMPARE(f.value(fake.ad, "folder"), QStringLiteral("5"));
        QCOMPARE(f.value(fake.ad, "is_edit"), QStringLiteral("0"));
    }

    // A restore held an ad of the backup without an id (its claim
    // restored, at the backup's time). A listing of the account holds it
    // for the seller whatever its text, unless an ad of the backup holds
    // that listing; one that an ad made since the restore holds (the
    // synchronisation importing the very listing) still counts, and so does
    // one older than the backup: that time is a workstation's clock. The
    // one listing that matches the ad as it was sent and no other ad is
    // linked, where its start does not lie before the backup. The ad may
    // have moved to the seller's other account since: that account's
    // listings count as well, its one exact match is linked there (the ad
    // takes that account), and while its listing cannot be read nothing
    // is decided and nothing sent.
    void restoredClaimMeetsListingsSinceTheBackup_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("holder");   // "none", "backup ad", "later ad", "twin" (another ad of its title)
        QTest::addColumn<int>("startedMinutes");   // the listing's start from the backup
        QTest::addColumn<bool>("asSent");          // the listing has the ad's title, price and text
        // "seller", "check" (held for the check still), "linked"
        QTest::addColumn<QString>("outcome");
        // The seller's hold cannot be written at the first look.
        QTest::addColumn<bool>("holdFails");
        // The seller's other account there: "" (none), "listed" (the
        // listing is that account's), "unreadable" (it refuses the log-in;
        // on Shpock a business account's), "unreadable session" (Shpock: a
        // private account, its browser session refused).
        QTest::addColumn<QString>("otherAccount");
        const QString kl = QStringLiteral("eBay Kleinanzeigen");
        QTest::newRow("nobody's listing since") << kl << "none" << 5 << false << "seller" << false << "";
        QTest::newRow("held by an ad made since the restore") << kl << "later ad" << 5 << false << "seller" << false << "";
        QTest::newRow("held by an ad of the backup") << kl << "backup ad" << 5 << false << "check" << false << "";
        QTest::newRow("nobody's listing, older than the backup") << kl << "none" << -120 << false << "seller" << false << "";
        QTest::newRow("seller's hold not written") << kl << "none" << 5 << false << "seller" << true << "";
        QTest::newRow("exact one-to-one match linked") << kl << "none" << 5 << true << "linked" << false << "";
        QTest::newRow("exact match, another ad of its title") << kl << "twin" << 5 << true << "seller" << false << "";
        QTest::newRow("exact match started before the backup") << kl << "none" << -120 << true << "seller" << false << "";
        QTest::newRow("never known, moved to the other account") << kl << "none" << 5 << true << "linked" << false << "listed";
        QTest::newRow("other account's listing unreadable") << kl << "none" << 5 << true << "check" << false << "unreadable";
        QTest::newRow("other account's listing, not as sent") << kl << "none" << 5 << false << "seller" << false << "listed";
        // The other marketplaces through their adapters: the list of each
        // account's own ads.
        for (const char *p : { "markt.de", "shpock", "willhaben.at" }) {
            const QString name = QString::fromLatin1(p);
            QTest::newRow(qPrintable(name + QStringLiteral(" nobody's listing since"))) << name << "none" << 5 << false << "seller" << false << "";
            QTest::newRow(qPrintable(name + QStringLiteral(" exact one-to-one match linked"))) << name << "none" << 5 << true << "linked" << false << "";
            QTest::newRow(qPrintable(name + QStringLiteral(" never known, moved to the other account")))
                << name << "none" << 5 << true << "linked" << false << "listed";
            QTest::newRow(qPrintable(name + QStringLiteral(" other account's listing unreadable")))
                << name << "none" << 5 << true << "check" << false << "unreadable";
            QTest::newRow(qPrintable(name + QStringLiteral(" other account's listing, not as sent")))
                << name << "none" << 5 << false << "seller" << false << "listed";
        }
        QTest::newRow("shpock other private account's session refused")
            << QStringLiteral("shpock") << "none" << 5 << true << "check" << false << "unreadable session";
    }
    void restoredClaimMeetsListingsSinceTheBackup()
    {
        QFETCH(QString, platform);
        QFETCH(QString, holder);
        QFETCH(int, startedMinutes);
        QFETCH(bool, asSent);
        QFETCH(QString, outcome);
        QFETCH(bool, holdFails);
        QFETCH(QString, otherAccount);
        const bool forSeller = outcome == QLatin1String("seller");
        ListerFixture f;
        EbayKlFixture relay;
        relay.relay.setClock([] { return Clock::now(); });
        const bool ebay = platform == QLatin1String("eBay Kleinanzeigen");
        std::unique_ptr<PlatformFake> fake = ebay ? nullptr : std::make_unique<PlatformFake>(f, platform);
        const int account = ebay ? saveRelayAccount(f, relay) : fake->account;
        FakeRelay::Account second;
        second.userName = QStringLiteral("zweites@example.org");
        second.password = QStringLiteral("Anderes+2");
        second.userIdToken = QStringLiteral("uit-2");
        relay.relay.addAccount(second);
        const bool unreadable = otherAccount.startsWith(QLatin1String("unreadable"));
        const QString secondPassword = unreadable ? QStringLiteral("falsch") : second.password;
        const int secondAccount = otherAccount.isEmpty() ? 0
            : !ebay ? fake->secondAccount(second.userName, second.password, secondPassword,
                                          otherAccount != QLatin1String("unreadable session"))
            : f.account(QStringLiteral("eBay Kleinanzeigen"),
                        { { "username", second.userName },
                          { "password", EbayKlFixture::encipher(secondPassword) },
                          { "token", AccountDatabase::encipherToken(QStringLiteral(
                                         "{\"userIdToken\" : \"uit-2\", \"accountType\" : \"PRIVATE\"}")) } });
        const int other = ebay ? relayAd(f, account, QStringLiteral("Sessel")) : 0;
        const int ad = ebay ? relayAd(f, account) : lampTexts(f, fake->ad);
        if (ebay)
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET folder = 5, is_edit = 0 WHERE id = %1").arg(other)));
        if (holder == QLatin1String("twin"))
            QVERIFY(f.item({ { "folder", 5 }, { "account", account }, { "ebay_active", 1 }, { "title", "Lampe" },
                             { "price", 25 } })
                    > 0);
        const QDateTime backup = QDateTime::currentDateTime().addSecs(-3600);
        FakeRelay::Ad listing;
        listing.id = QStringLiteral("3100000001");
        listing.title = asSent ? QStringLiteral("Lampe") : QStringLiteral("Ganz anders");
        listing.price = asSent ? 25 : 99;
        listing.description = asSent ? QStringLiteral("Messing, 40 cm") : QString();
        listing.start = backup.addSecs(startedMinutes * 60);
        listing.owner = otherAccount == QLatin1String("listed") ? second.userName : QString();
        if (ebay) {
            if (listing.owner.isEmpty())
                listing.owner = relay.account.username;
            relay.relay.addAd(listing);
        } else {
            fake->list(listing.id, listing.title, listing.price, listing.description, listing.start, listing.owner);
        }
        if (holder == QLatin1String("backup ad"))
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET itemid = '%1', state = 'ACTIVE' WHERE id = %2")
                                      .arg(listing.id)
                                      .arg(other)));
        PublicationClaim claim;
        claim.itemId = ad;
        claim.at = backup.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        claim.targets = PublicationClaim::firstPublications(
            f.db.get(), f.db->selectRows(QStringLiteral("SELECT * FROM items WHERE id = ?"), { ad }).first().toMap());
        claim.restored = true;
        claim.newestAd = ad;
        QVERIFY(PublicationJournal(f.db->dataPath() + PublicationJournal::fileName()).append(claim.toJson()));
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1, pcname = 'ws1' WHERE id = %2")
                                  .arg(ListerSql::kBeingChecked)
                                  .arg(ad)));
        if (holder == QLatin1String("later ad"))
            f.item({ { "folder", -9 }, { "account", account }, { "ebay_active", 1 }, { "itemid", listing.id },
                     { "state", "ACTIVE" }, { "title", listing.title } });

        if (holdFails) {
            // The write of the hold fails (a full disk, a lost connection):
            // the claim stays, the ad stays held for the check, and the
            // next look holds it for the seller.
            QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER test_hold_fails BEFORE UPDATE OF is_edit ON items "
                                                 "WHEN new.is_edit = %1 BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END")
                                      .arg(ListerSql::kCheckRefused)));
            f.worker.recoverInterruptedAds();
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
            QCOMPARE(PublicationJournal(f.db->dataPath() + PublicationJournal::fileName())
                         .entries(QStringLiteral("claim"))
                         .size(),
                     1);
            QVERIFY(f.db->execSql(QStringLiteral("DROP TRIGGER test_hold_fails")));
            Clock::setFixed(QDateTime::currentDateTime().addSecs(120));
        }
        f.worker.recoverInterruptedAds();
        if (unreadable) {
            // Own account without it, the other one unread: the passes of
            // the half hour send nothing.
            if (ebay)
                relay.relay.removeAd(listing.id);
            else
                fake->unlist(listing.id);
            ListerFixture::passesOverHalfAnHour(f.worker);
            QVERIFY2(f.value(ad, "lasterror").contains(second.userName), qPrintable(f.value(ad, "lasterror")));
        }
        const QString why = f.value(ad, "lasterror");
        QCOMPARE(ebay ? relay.relay.requests(QStringLiteral("/listad.php")).size() : fake->sent(), 0);
        if (outcome == QLatin1String("linked")) {
            // Without the seller: its id stored under the account it is
            // listed on, waiting in the outbox for the run that reports it
            // as published.
            QCOMPARE(ebay ? f.value(ad, "itemid") : fake->stored(ad).section(QLatin1Char('/'), 0, 0), listing.id);
            QCOMPARE(ebay ? f.value(ad, "account").toInt() : fake->storedAccount(ad),
                     otherAccount.isEmpty() ? account : secondAccount);
            QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
            QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
            return;
        }
        QCOMPARE(ebay ? f.value(ad, "itemid") : fake->stored(ad).section(QLatin1Char('/'), 0, 0), QString());
        QCOMPARE(f.value(ad, "is_edit"),
                 QString::number(forSeller ? ListerSql::kCheckRefused : ListerSql::kBeingChecked));
        QVERIFY2(why.contains(listing.id) == forSeller, qPrintable(why));
        // The listing named so that the seller can compare it.
        if (forSeller)
            QVERIFY2(why.contains(QStringLiteral("AnzNr %1: \"%2\", %3 €, %4")
                                      .arg(listing.id, listing.title, QString::number(listing.price),
                                           listing.start.toString(QStringLiteral("dd.MM.yyyy HH:mm")))),
                     qPrintable(why));
        if (forSeller && otherAccount == QLatin1String("listed"))
            QVERIFY2(why.contains(QStringLiteral("auf dem Konto %1: AnzNr %2").arg(second.userName, listing.id)),
                     qPrintable(why));
    }

    // The restore holds an ad of the backup's outbox by the earliest time
    // it may have gone online: a run in flight since before the backup
    // (its claim in the backup's journal) may have listed it then, and
    // that listing, as it was sent, is linked to it; a backup's time ahead
    // of now is unknown, and the seller decides at once.
    void restoreHoldsByTheEarliestKnownTime_data()
    {
        QTest::addColumn<int>("claimedMinutes");   // the backup's claim, from the backup; 0: none
        QTest::addColumn<int>("snapshotMinutes");  // the backup's time, from now
        QTest::newRow("in flight since before the backup") << -120 << -60;
        QTest::newRow("snapshot ahead") << 0 << 120;
    }
    void restoreHoldsByTheEarliestKnownTime()
    {
        QFETCH(int, claimedMinutes);
        QFETCH(int, snapshotMinutes);
        ListerFixture f;
        EbayKlFixture relay;
        const int account = saveRelayAccount(f, relay);
        const int ad = relayAd(f, account);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET pcname = ? WHERE id = ?"), { f.db->workstationName(), ad }));
        const QDateTime snapshot = QDateTime::currentDateTime().addSecs(snapshotMinutes * 60);
        PublicationJournal journal(f.db->dataPath() + PublicationJournal::fileName());
        FakeRelay::Ad listing;
        if (claimedMinutes != 0) {
            // The run's claim, and the listing it made then, before the backup.
            PublicationClaim claim;
            claim.itemId = ad;
            claim.at = snapshot.addSecs(claimedMinutes * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            claim.targets = PublicationClaim::firstPublications(
                f.db.get(), f.db->selectRows(QStringLiteral("SELECT * FROM items WHERE id = ?"), { ad }).first().toMap());
            QVERIFY(journal.append(claim.toJson()));
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = ? WHERE id = ?"), { ListerSql::kPublishing, ad }));
            listing.id = QStringLiteral("3200000001");
            listing.title = QStringLiteral("Lampe");
            listing.price = 25;
            listing.start = snapshot.addSecs((claimedMinutes + 1) * 60);
            relay.relay.addAd(listing);
        }

        const RestoredPublications::Held held = RestoredPublications::hold(f.db.get(), snapshot, PresentAds());
        QVERIFY2(held.ok, qPrintable(held.error));
        if (claimedMinutes == 0) {
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
            QCOMPARE(f.value(ad, "lasterror"), RestoredPublications::sellerText(QStringLiteral("eBay Kleinanzeigen")));
            QVERIFY(journal.entries(QStringLiteral("claim")).isEmpty());
        } else {
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
            f.worker.recoverInterruptedAds();
            // The listing the run made then is the one that matches it: linked.
            QCOMPARE(f.value(ad, "itemid"), listing.id);
            QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
        }
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
    }

    // A restored outbox ad that the replaced database knew, listed on its
    // platform since (and moved out of the outbox there), takes over that
    // record: its id, account and state on the platform, in its item row or
    // its platform row, and its folder. The worker then sends nothing.
    void restoreTakesOverWhatThePresentKnew_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("eBay Kleinanzeigen") << "eBay Kleinanzeigen";
        QTest::newRow("markt.de") << "markt.de";
        QTest::newRow("shpock") << "shpock";
        QTest::newRow("willhaben.at") << "willhaben.at";
    }
    void restoreTakesOverWhatThePresentKnew()
    {
        QFETCH(QString, platform);
        ListerFixture f;
        EbayKlFixture relay;
        std::unique_ptr<PlatformFake> fake;
        int ad = 0;
        int sent = 0;
        if (platform == QLatin1String("eBay Kleinanzeigen")) {
            ad = relayAd(f, saveRelayAccount(f, relay));
        } else {
            fake = std::make_unique<PlatformFake>(f, platform);
            ad = fake->ad;
            if (fake->marktDe)
                fake->marktDe->onAction = [&](const QString &action) { sent += action == QLatin1String("createAdvert"); };
            if (fake->shpock)
                fake->shpock->onOperation = [&](const QString &op) { sent += op.startsWith(QLatin1String("ListItem")); };
            if (fake->willhaben)
                fake->willhaben->onRequest = [&](const FakeHttpServer::Request &request) {
                    sent += request.path.startsWith(QLatin1String("/iad/anzeigenaufgabe"));
                };
        }
        // The present: the same ad, listed since under that id.
        const QString listed = QStringLiteral("4400000001");
        QVariantMap item = f.db->selectRows(QStringLiteral("SELECT * FROM items WHERE id = ?"), { ad }).first().toMap();
        item.insert(QStringLiteral("folder"), 5);
        item.insert(QStringLiteral("is_edit"), 1);
        item.insert(QStringLiteral("lasterror"), QString());
        PresentAds present;
        present.known = true;
        const bool platformRow = platform == QLatin1String("shpock") || platform == QLatin1String("willhaben.at");
        if (platform == QLatin1String("eBay Kleinanzeigen")) {
            item.insert(QStringLiteral("itemid"), listed);
            item.insert(QStringLiteral("state"), QStringLiteral("ACTIVE"));
        } else if (platform == QLatin1String("markt.de")) {
            item.insert(QStringLiteral("marktdeid"), listed);
            item.insert(QStringLiteral("marktdestate"), QStringLiteral("ACTIVE"));
        } else {
            QVariantMap row = f.db->selectRows(QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_parentid = ?"), { ad })
                                  .first()
                                  .toMap();
            row.insert(QStringLiteral("ip_itemid"), listed);
            row.insert(QStringLiteral("ip_state"), QStringLiteral("ACTIVE"));
            present.platformRows[ad].insert(platform, DbRow(row));
        }
        present.items.insert(ad, DbRow(item));

        const RestoredPublications::Held held =
            RestoredPublications::hold(f.db.get(), QDateTime::currentDateTime().addSecs(-3600), present);
        QVERIFY2(held.ok, qPrintable(held.error));
        QCOMPARE(held.linked, 1);
        QCOMPARE(held.checked + held.forSeller, 0);
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("5"));
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
        const QString stored = platformRow
            ? f.db->selectValue(QStringLiteral("SELECT ip_itemid FROM ip_items_platforms WHERE ip_parentid = %1").arg(ad))
            : f.value(ad, platform == QLatin1String("markt.de") ? QStringLiteral("marktdeid") : QStringLiteral("itemid"));
        QCOMPARE(stored, listed);
        f.worker.recoverInterruptedAds();
        f.worker.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
        QCOMPARE(sent, 0);
    }

    // A template the replaced data deleted once its copy was made (the
    // option to delete templates after publishing) is listed by the copy
    // that names it: it goes back to its template folder, nothing is sent.
    // A copy the backup holds too was made before it, and one held there
    // for a check is no record: the ad is held for the check.
    void restoredTemplateListedByItsCopy_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<bool>("linked");
        QTest::newRow("copy made since") << "since" << true;
        QTest::newRow("copy from before the backup") << "before" << false;
        QTest::newRow("copy held there") << "held" << false;
    }
    void restoredTemplateListedByItsCopy()
    {
        QFETCH(QString, copy);
        QFETCH(bool, linked);
        ListerFixture f;
        EbayKlFixture relay;
        const int ad = relayAd(f, saveRelayAccount(f, relay));
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET folderold = 5 WHERE id = ?"), { ad }));
        qint64 copyId = f.db->selectValue(QStringLiteral("SELECT MAX(id) FROM items")).toLongLong() + 1;
        if (copy == QLatin1String("before"))
            copyId = f.item({ { "folder", -9 }, { "parentad", ad }, { "itemid", "4400000001" }, { "state", "ACTIVE" } });
        PresentAds present;
        present.known = true;
        present.copiesOfGoneTemplates[ad] << DbRow(QVariantMap{
            { "id", copyId }, { "parentad", ad }, { "is_edit", copy == QLatin1String("held") ? int(ListerSql::kCheckRefused) : 1 } });

        const RestoredPublications::Held held =
            RestoredPublications::hold(f.db.get(), QDateTime::currentDateTime().addSecs(-3600), present);
        QVERIFY2(held.ok, qPrintable(held.error));
        QCOMPARE(held.linked, linked ? 1 : 0);
        QCOMPARE(held.checked, linked ? 0 : 1);
        QCOMPARE(f.value(ad, "folder"), linked ? QStringLiteral("5") : QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "is_edit"), linked ? QStringLiteral("0") : QString::number(ListerSql::kBeingChecked));
        f.worker.recoverInterruptedAds();
        f.worker.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
    }

    // A restore of many ads with Shpock and willhaben rows takes over every
    // row as the replaced database knew it, in a few statements for all of
    // them, not some per ad; an ad the present held keeps the backup's rows.
    void restoreCarriesManyPlatformRows_data() { DbTestEngine::addRows(); }
    void restoreCarriesManyPlatformRows()
    {
        QFETCH(QString, engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        ListerFixture f(engine);
        const int shpock = f.account(QStringLiteral("shpock"));
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        const int moved = f.account(QStringLiteral("willhaben.at"), { { "username", "zweites@example.org" } });
        constexpr int kAds = 5000;
        // The backup's outbox: every ad waits for both marketplaces.
        QVERIFY(f.db->beginTransaction());
        for (int from = 0; from < kAds; from += 500) {
            QStringList rows;
            for (int i = from; i < qMin(kAds, from + 500); ++i)
                rows << QStringLiteral("(-2, 0, 'ws1', 5, 'Regal %1', 25)").arg(i);
            QVERIFY(f.db->execSql(QStringLiteral("INSERT INTO items (folder, is_edit, pcname, folderold, title, price) VALUES ")
                                  + rows.join(QStringLiteral(", "))));
        }
        QList<qint64> ids;
        for (const DbRow &row : f.db->selectRows(QStringLiteral("SELECT id FROM items ORDER BY id")))
            ids << row.value(QStringLiteral("id")).toLongLong();
        QCOMPARE(ids.size(), kAds);
        for (const auto &[platform, account] : { qMakePair(QStringLiteral("shpock"), shpock),
                                                 qMakePair(QStringLiteral("willhaben.at"), willhaben) }) {
            for (int from = 0; from < kAds; from += 500) {
                QStringList rows;
                for (int i = from; i < qMin(kAds, from + 500); ++i)
                    rows << QStringLiteral("(%1, '%2', %3, 1, 'c1')").arg(ids.at(i)).arg(platform).arg(account);
                QVERIFY(f.db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, "
                                                     "ip_account, ip_active, ip_catid) VALUES ")
                                      + rows.join(QStringLiteral(", "))));
            }
        }
        QVERIFY(f.db->commitTransaction());

        // The present: each ad listed since on both, under ids, accounts,
        // states and dates of its own; one held there for a check.
        PresentAds present;
        present.known = true;
        const qint64 heldThere = ids.at(kAds / 2);
        const QDateTime since = QDateTime::currentDateTime().addDays(-3);
        const auto stamp = [](const QDateTime &at) { return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
        const auto listed = [&](qint64 id, const QString &platform) {
            const bool shpockRow = platform == QLatin1String("shpock");
            const bool ended = id % 7 == 0;
            QVariantMap row{ { "ip_active", 1 },
                             { "ip_account", shpockRow ? shpock : (id % 3 == 0 ? moved : willhaben) },
                             { "ip_itemid", QStringLiteral("%1%2").arg(shpockRow ? "sp" : "wh").arg(id) },
                             { "ip_itemid_modid", shpockRow ? QStringLiteral("") : QStringLiteral("m%1").arg(id) },
                             { "ip_state", ended ? QStringLiteral("DELETED") : QStringLiteral("ACTIVE") },
                             { "ip_enddate", ended ? QVariant(stamp(since.addSecs(id))) : QVariant() },
                             { "ip_starttime", stamp(since.addSecs(id % 600)) },
                             { "ip_stockend", ended ? StockEnd::byStock() : QStringLiteral("") } };
            return row;
        };
        for (const DbRow &row : f.db->selectRows(QStringLiteral("SELECT * FROM items"))) {
            const qint64 id = row.value(QStringLiteral("id")).toLongLong();
            QVariantMap item = row.toMap();
            item.insert(QStringLiteral("folder"), 5);
            item.insert(QStringLiteral("is_edit"), id == heldThere ? int(ListerSql::kCheckRefused) : 1);
            item.insert(QStringLiteral("lasterror"), QString());
            present.items.insert(id, DbRow(item));
            for (const QString &platform : { QStringLiteral("shpock"), QStringLiteral("willhaben.at") })
                present.platformRows[id].insert(platform, DbRow(listed(id, platform)));
        }

        RestoredPublications::Held held;
        {
            SqliteStatementCount statements(f.db->database);
            QElapsedTimer clock;
            clock.start();
            held = RestoredPublications::hold(f.db.get(), QDateTime::currentDateTime().addSecs(-3600), present);
            qInfo() << "restore of" << kAds << "ads with two platform rows each:" << clock.elapsed() << "ms,"
                    << statements.count() << "statements";
            // A few statements a batch of ads: one a row would be ten
            // thousand for the platform rows alone.
            if (statements.counting())
                QVERIFY2(statements.count() < kAds / 5, qPrintable(QString::number(statements.count())));
        }
        QVERIFY2(held.ok, qPrintable(held.error));
        QCOMPARE(held.linked, kAds - 1);

        const QStringList columns = PresentAds::platformRowColumns();
        int compared = 0;
        for (const DbRow &row : f.db->selectRows(QStringLiteral("SELECT ip_parentid, ip_platformtype, %1 FROM "
                                                                "ip_items_platforms")
                                                     .arg(columns.join(QStringLiteral(", "))))) {
            const qint64 id = row.value(QStringLiteral("ip_parentid")).toLongLong();
            const QString platform = row.value(QStringLiteral("ip_platformtype")).toString();
            const QVariantMap expected = id == heldThere
                ? QVariantMap{ { "ip_active", 1 }, { "ip_account", platform == QLatin1String("shpock") ? shpock : willhaben } }
                : listed(id, platform);
            for (const QString &column : columns) {
                const QString stored = row.value(column).toString();
                QVERIFY2(stored == expected.value(column).toString(),
                         qPrintable(QStringLiteral("%1 %2 %3: %4").arg(id).arg(platform, column, stored)));
            }
            ++compared;
        }
        QCOMPARE(compared, 2 * kAds);
        QCOMPARE(f.value(int(heldThere), "folder"), QStringLiteral("-2"));
    }

    // A restore whose backup held a long outbox holds every ad in a few
    // statements and one rewrite of the journal, not some of each per ad:
    // claims the backup brought give way to the restored ones, and the
    // seller's holds stand before those claims go.
    void manyRestoredAdsAreHeldInFewSteps_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("snapshot");   // else no backup time: the seller decides
        for (const QString &engine : { QStringLiteral("sqlite"), QStringLiteral("mysql") }) {
            QTest::newRow(qPrintable(engine + QStringLiteral(", for the check"))) << engine << true;
            QTest::newRow(qPrintable(engine + QStringLiteral(", for the seller"))) << engine << false;
        }
    }
    void manyRestoredAdsAreHeldInFewSteps()
    {
        QFETCH(QString, engine);
        QFETCH(bool, snapshot);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        ListerFixture f(engine);
        const int account = f.account(QStringLiteral("eBay Kleinanzeigen"));
        constexpr int kAds = 5000;
        const QString workstation = f.db->workstationName();
        QVERIFY(f.db->beginTransaction());
        for (int from = 0; from < kAds; from += 500) {
            QStringList rows;
            QVariantList owners;
            for (int i = from; i < qMin(kAds, from + 500); ++i) {
                rows << QStringLiteral("(-2, 0, ?, 5, 1, %1, 'Regal %2', 25)").arg(account).arg(i);
                owners << workstation;
            }
            QVERIFY(f.db->execSql(QStringLiteral("INSERT INTO items (folder, is_edit, pcname, folderold, ebay_active, "
                                                 "account, title, price) VALUES ")
                                      + rows.join(QStringLiteral(", ")),
                                  owners));
        }
        QVERIFY(f.db->commitTransaction());
        // A run in flight at the backup's time had claimed every tenth ad.
        PublicationJournal journal(f.db->dataPath() + PublicationJournal::fileName());
        const QDateTime backupTime = QDateTime::currentDateTime().addSecs(-3600);
        int claimedThen = 0;
        for (const DbRow &row : f.db->selectRows(QStringLiteral("SELECT * FROM items WHERE id % 10 = 0"))) {
            PublicationClaim claim;
            claim.itemId = row.value(QStringLiteral("id")).toLongLong();
            claim.at = backupTime.addSecs(-60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            claim.targets = PublicationClaim::firstPublications(f.db.get(), row.toMap());
            QVERIFY(journal.append(claim.toJson()));
            ++claimedThen;
        }
        QVERIFY(claimedThen > 0);

        RestoredPublications::Held held;
        {
            SqliteStatementCount statements(f.db->database);
            QElapsedTimer clock;
            clock.start();
            held = RestoredPublications::hold(f.db.get(), snapshot ? backupTime : QDateTime(), PresentAds());
            qInfo() << "holding" << kAds << "restored outbox ads:" << clock.elapsed() << "ms,"
                    << statements.count() << "statements";
            if (statements.counting())
                QVERIFY2(statements.count() < kAds / 5, qPrintable(QString::number(statements.count())));
            // One fsync and one rewrite of the journal an ad took minutes here.
            QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        }
        QVERIFY2(held.ok, qPrintable(held.error));
        QCOMPARE(snapshot ? held.checked : held.forSeller, kAds);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE is_edit = ?"),
                                 { snapshot ? ListerSql::kBeingChecked : ListerSql::kCheckRefused }),
                 kAds);
        const QList<QJsonObject> claims = journal.entries(QStringLiteral("claim"));
        if (!snapshot) {
            QVERIFY(claims.isEmpty());
            return;
        }
        // One restored claim an ad, the earlier claims gone.
        QCOMPARE(claims.size(), kAds);
        QSet<qint64> claimed;
        for (const QJsonObject &entry : claims) {
            PublicationClaim claim;
            QVERIFY(PublicationClaim::fromJson(entry, &claim));
            QVERIFY(claim.restored);
            claimed.insert(claim.itemId);
            // The earlier claim's time counts for the ads it named.
            if (claim.itemId % 10 == 0)
                QCOMPARE(claim.at, backupTime.addSecs(-60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
        QCOMPARE(claimed.size(), kAds);
    }

    // eBay Kleinanzeigen's limit holds back the waiting first publications
    // of the account on this workstation only: another workstation's ads,
    // waiting or being published there, keep their state.
    void limitHoldsBackOnlyThisWorkstationsWaitingAds()
    {
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = relayAd(f, ebay);
        const int waitingHere = relayAd(f, ebay);
        const int waitingThere = relayAd(f, ebay);
        // Another ad: a twin being published would keep the ad from going out.
        const int publishingThere = relayAd(f, ebay, QStringLiteral("Tisch"));
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET pcname = 'ws2' WHERE id IN (%1, %2)")
                                  .arg(waitingThere)
                                  .arg(publishingThere)));
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1, lasterror = '' WHERE id = %2")
                                  .arg(ListerSql::kPublishing)
                                  .arg(publishingThere)));
        relay.relay.freeAdsLeft = 0;
        relay.relay.limitRefusedByRelay = true;
        f.worker.publishAd(QString::number(ad));
        QVERIFY2(f.value(ad, "lasterror").startsWith(QLatin1String("Limit erreicht")), qPrintable(f.value(ad, "lasterror")));
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
        QCOMPARE(f.value(waitingHere, "is_edit"), QStringLiteral("1"));
        QCOMPARE(f.value(waitingThere, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.value(waitingThere, "lasterror"), ListerSql::queuedText());
        QCOMPARE(f.value(publishingThere, "is_edit"), QString::number(ListerSql::kPublishing));
        QCOMPARE(f.value(publishingThere, "lasterror"), QString());
    }
};

QTEST_MAIN(TestInterruptedPublication)
#include "tst_interruptedpublication.moc"
