#include "EbayKlFixture.h"
#include "ListerFixture.h"
#include "ListerPlatformFake.h"

#include "db/AccountDatabase.h"
#include "workers/PublicationMatch.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/publishing/PublicationJournal.h"

#include <QDir>
#include <QFile>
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
        return QDir(folder).entryList({ QStringLiteral("kalventov2.sqlite*"), PublicationJournal::fileName() + QLatin1Char('*') },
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

    int saveRelayAccount(ListerFixture &f, EbayKlFixture &relay)
    {
        return f.account(QStringLiteral("eBay Kleinanzeigen"),
                         { { "username", relay.account.username }, { "password", relay.account.password },
                           { "token", AccountDatabase::encipherToken(relay.account.token) } });
    }

    // An outbox ad for the fake relay (category and place known).
    int relayAd(ListerFixture &f, int account)
    {
        return f.outboxItem({ { "folderold", 5 }, { "account", account }, { "ebay_active", 1 }, { "categoryid", "161" },
                              { "postalcode", "10115 [3331]" }, { "title", "Lampe" }, { "price", 25 },
                              { "desc", "Messing, 40 cm" } });
    }

    int rowsWithId(ListerFixture &f, const QString &adId)
    {
        return f.db->countRows(QStringLiteral("SELECT id FROM items WHERE itemid = '%1'").arg(adId));
    }

private slots:
    // The relay takes the ad (or refuses it) and the program ends before the
    // answer arrives. The synchronisation that runs first leaves the new
    // listing alone; the fresh worker then asks the marketplace: a listing
    // made since the claim becomes the ad's publication, else the ad is
    // published once more. Either way one listing of the ad, one local ad
    // with its id; an older listing of the same text is never taken.
    void relayPublicationCutOff_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("olderTwin");
        QTest::newRow("listing made, answer lost") << false << false;
        QTest::newRow("listing refused") << true << false;
        QTest::newRow("refused, older listing of the same text") << true << true;
        QTest::newRow("made, older listing of the same text") << false << true;
    }
    void relayPublicationCutOff()
    {
        QFETCH(bool, refused);
        QFETCH(bool, olderTwin);
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = relayAd(f, ebay);
        if (olderTwin) {
            FakeRelay::Ad older;
            older.id = kOlderId;
            older.title = QStringLiteral("Lampe");
            older.price = 25;
            older.description = QStringLiteral("Messing, 40 cm");
            older.start = QDateTime::currentDateTime().addDays(-2);
            relay.relay.addAd(older);
        }
        if (refused)
            relay.relay.freeAdsLeft = 0;

        HardEnd end(f);
        relay.relay.onRequest = [&](const QString &script) {
            if (script == QLatin1String("/listad.php"))
                end.snapshot();
        };
        f.worker.publishAd(QString::number(ad));
        relay.relay.onRequest = nullptr;
        relay.relay.freeAdsLeft = -1;
        end.restore();
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
        QCOMPARE(f.value(ad, "itemid"), QString());

        const QString made = QStringLiteral("3000000001");
        {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
        }
        QCOMPARE(rowsWithId(f, made), 0);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items")), 1);

        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();

        QCOMPARE(relay.relay.adCount(), olderTwin ? 2 : 1);
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), refused ? 2 : 1);
        QCOMPARE(relay.relay.ad(made).title, QStringLiteral("Lampe"));
        QCOMPARE(rowsWithId(f, made), 1);
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(ad)).toInt();
        QVERIFY(copy > 0);
        QCOMPARE(f.value(copy, "itemid"), made);
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("5"));
        QVERIFY(!QFile::exists(f.db->dataPath() + PublicationJournal::fileName()));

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
    void platformPublicationCutOff_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("refused");
        for (const char *p : { "markt.de", "shpock", "willhaben.at" }) {
            QTest::newRow(qPrintable(QLatin1String(p) + QStringLiteral(" listing made"))) << QString::fromLatin1(p) << false;
            QTest::newRow(qPrintable(QLatin1String(p) + QStringLiteral(" listing refused"))) << QString::fromLatin1(p) << true;
        }
    }
    void platformPublicationCutOff()
    {
        QFETCH(QString, platform);
        QFETCH(bool, refused);
        ListerFixture f;
        PlatformFake fake(f, platform);
        if (refused)
            fake.refuse();
        HardEnd end(f);
        // The files on disk stay as they are from the first request of the
        // publication to its answer: the snapshot is the hard end.
        int created = 0;
        if (fake.marktDe)
            fake.marktDe->onAction = [&](const QString &action) {
                if (action != QLatin1String("createAdvert"))
                    return;
                ++created;
                end.snapshot();
            };
        if (fake.shpock)
            fake.shpock->onOperation = [&](const QString &operation) {
                if (operation.startsWith(QLatin1String("ListItem")))
                    end.snapshot();
            };
        if (fake.willhaben)
            fake.willhaben->onRequest = [&](const FakeHttpServer::Request &request) {
                if (request.path.startsWith(QLatin1String("/iad/anzeigenaufgabe")))
                    end.snapshot();
            };
        f.worker.publishAd(QString::number(fake.ad));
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
        end.restore();
        QCOMPARE(f.value(fake.ad, "is_edit"), QStringLiteral("1"));
        QCOMPARE(fake.stored(fake.ad).section(QLatin1Char('/'), 0, 0), QString());
        const int rows = f.db->countRows(QStringLiteral("SELECT id FROM items"));

        EbayKl_Ads sync;
        if (fake.marktDe)
            sync.RefreshAdsMarktDe(f.db.get());
        else if (fake.shpock)
            sync.RefreshAdsShpock(f.db.get());
        else
            sync.RefreshAdsWillhaben(f.db.get());
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items")), rows);

        EbayKl_Lister fresh;
        fresh.setDatabase(f.db.get());
        fresh.recoverInterruptedAds();
        fresh.runPass();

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
    }

    // While an ad of the account waits claimed without an id, the
    // synchronisation holds back only the listing that matches it; the
    // seller's other new listings are read in as always.
    void syncHoldsBackOnlyTheMatchingListing()
    {
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = relayAd(f, ebay);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = 1, lasterror = '' WHERE id = %1").arg(ad)));
        for (const char *title : { "Lampe", "Stuhl" }) {
            FakeRelay::Ad listed;
            listed.id = QLatin1String(title) == QLatin1String("Lampe") ? QStringLiteral("41") : QStringLiteral("42");
            listed.title = QLatin1String(title);
            listed.price = 25;
            listed.description = QStringLiteral("Messing, 40 cm");
            listed.start = QDateTime::currentDateTime();
            relay.relay.addAd(listed);
        }
        EbayKl_Ads sync;
        sync.RefreshAds(f.db.get());
        QCOMPARE(rowsWithId(f, QStringLiteral("41")), 0);
        QCOMPARE(rowsWithId(f, QStringLiteral("42")), 1);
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
        HardEnd end(f);
        relay.relay.onRequest = [&](const QString &script) {
            if (script == QLatin1String("/listad.php"))
                end.snapshot();
        };
        f.worker.publishAd(QString::number(ad));
        relay.relay.onRequest = nullptr;
        end.restore();

        FakeHttpServer::Reply broken;
        broken.body = "{\"ads\":";
        relay.relay.overrideScript(QStringLiteral("/ads.php"), broken);
        EbayKl_Lister fresh;
        QSignalSpy errors(&fresh, &EbayKl_Lister::SendError);
        fresh.setDatabase(f.db.get());
        QCOMPARE(fresh.recoverInterruptedAds(), 0);
        QCOMPARE(f.value(ad, "lasterror"), QStringLiteral("Veröffentlichung unterbrochen, wird geprüft"));
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
        QCOMPARE(fresh.runPass(), 30);   // still held, nothing sent
        QCOMPARE(errors.size(), 1);
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);

        relay.relay.clearOverrides();
        fresh.runPass();
        QCOMPARE(relay.relay.adCount(), 1);
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(ad)).toInt();
        QCOMPARE(f.value(copy, "itemid"), QStringLiteral("3000000001"));
    }
};

QTEST_MAIN(TestInterruptedPublication)
#include "tst_interruptedpublication.moc"
