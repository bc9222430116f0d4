/*
 * Runs the willhaben refresh of EbayKl_Ads on a temporary SQLite database and compares the rows,
 * history entries and news signals it leaves behind. Each test stores accounts and ads first, sets
 * what the marketplace will list, starts the worker and reads the result back with plain SQL. Most
 * tests replace the adapter with a scripted one, whose answers and failures they set and whose
 * calls they can count; two run the real adapter against a fake site. Waits and pauses are
 * switched off once for the whole run, and process-wide settings are restored after each test.
 */
#include "DbTestEngine.h"
#include "FakeHttpServer.h"
#include "ScriptedApi.h"
#include "StoredAccount.h"
#include "WillhabenFixture.h"

#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/adsync/PlatformRowRefresh.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Written into the accounts as well as the platform rows, so that the ads stored here belong to
// the platform being refreshed.
const QString kPlatform = QStringLiteral("willhaben.at");

// The id is read from the item after saving, and storeAd() needs it for ip_account. No database is
// passed in, so the tests open the environment's main database first. Accounts made here share
// their display name and differ in user name and extradata.
int saveAccount(const QString &user, const QString &extradata = QString())
{
    AccountItem account;
    account.platform = kPlatform;
    account.active = true;
    account.accountname = QStringLiteral("Mein willhaben");
    account.username = user;
    account.extradata = extradata;
    AccountDatabase(QStringLiteral("test")).saveAccount(account);
    return account.id;
}

// Stores an ad as the program knows it before a refresh: a row in items, and a platform row that
// points to it through ip_parentid. The items row has to come first because its id goes into the
// second. That id is returned, not the marketplace's adId; tests use it to read price and folder
// or to set is_edit.
int storeAd(Dbfunc &db, int account, const QString &adId, const QString &state, int price, int views,
            int ebayActive = 0)
{
    const int id = db.insertRecord({ { QStringLiteral("title"), QStringLiteral("Gespeichert ") + adId },
                                     { QStringLiteral("folder"), -9 },
                                     { QStringLiteral("price"), price },
                                     { QStringLiteral("ebay_active"), ebayActive } },
                                   QStringLiteral("items"));
    db.insertRecord({ { QStringLiteral("ip_parentid"), id },
                      { QStringLiteral("ip_platformtype"), kPlatform },
                      { QStringLiteral("ip_account"), account },
                      { QStringLiteral("ip_itemid"), adId },
                      { QStringLiteral("ip_state"), state },
                      { QStringLiteral("ip_viewcount"), views } },
                    QStringLiteral("ip_items_platforms"));
    return id;
}

// Builds an ad as the marketplace lists it. The folder carries the listed state: in these tests -9
// leads to ACTIVE, -7 to PAUSED and -8 to DELETED.
AdItem ad(const QString &id, int folder, int price, int views)
{
    AdItem a;
    a.adid = id;
    a.title = QStringLiteral("Marktplatz ") + id;
    a.folder = folder;
    a.price = price;
    a.views = views;
    return a;
}

QString value(Dbfunc &db, const QString &statement)
{
    return db.selectValue(statement);
}

// Encodes a real JPEG in memory, so the fake servers deliver picture data and not just text under
// an image type. The pixels are left unset, as no test looks at them.
QByteArray jpegBytes()
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "JPEG");
    return jpeg;
}

// Sorted by id, so a comparison with an expected list also checks the order in which the entries
// were written.
QStringList entries(Dbfunc &db, const QString &kind)
{
    QStringList out;
    for (const DbRow &r : db.selectRows(QStringLiteral("SELECT textinfo FROM itemshistory WHERE infotype='%1' ORDER BY id").arg(kind)))
        out << r.value(QStringLiteral("textinfo")).toString();
    return out;
}

} // namespace

// The willhaben ad refresh, driven through IApi by scripted adapters.
class TestWillhabenRefresh : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QSignalSpy can record the argument of sendaddNewsItem only when its type is known to the
        // meta-type system.
        qRegisterMetaType<NewsItem>();
        // Replaces real sleeping with a function that returns at once; together with the pause
        // range of 0 to 0 this keeps the refreshes from waiting.
        setWaitSleeper([](int) {});
        PlatformRowRefresh::setPauseRange(0, 0);
    }
    void cleanup()
    {
        // Qt Test calls cleanup() after each test function and each data row, also after a failed
        // one. Both settings outlive a test's local objects, so a changed value would otherwise
        // reach the next test.
        setAppDown(false);
        ServiceEndpoints::instance().reload();
    }

    void storedAds_data()
    {
        // The first four columns describe the stored ad, the next three what the marketplace lists
        // for it, and the rest what must be in the database afterwards.
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("views");
        QTest::addColumn<int>("ebayActive");
        QTest::addColumn<int>("listedFolder");
        QTest::addColumn<int>("listedPrice");
        QTest::addColumn<int>("listedViews");
        QTest::addColumn<QString>("newState");
        QTest::addColumn<int>("newPrice");
        QTest::addColumn<int>("newViews");
        QTest::addColumn<QStringList>("refreshEntries");
        QTest::addColumn<QStringList>("visitorEntries");
        QTest::newRow("unchanged") << "ACTIVE" << 10 << 5 << 0 << -9 << 10 << 5 << "ACTIVE" << 10 << 5 << QStringList()
                                   << QStringList();
        // The listed 12 replaces the stored 10, and the change leaves one "refreshad" entry.
        QTest::newRow("price taken over")
            << "ACTIVE" << 10 << 5 << 0 << -9 << 12 << 5 << "ACTIVE" << 12 << 5
            << QStringList{ QStringLiteral("Geänderter Preis von willhaben wurde übernommen") } << QStringList();
        // Same prices as in the row before, but ebay_active is 1: the stored 10 stays and nothing
        // is logged.
        QTest::newRow("price kept while on eBay Kleinanzeigen")
            << "ACTIVE" << 10 << 5 << 1 << -9 << 12 << 5 << "ACTIVE" << 10 << 5 << QStringList() << QStringList();
        // 15 listed views less 5 stored ones make the 10 visitors named in the entry.
        QTest::newRow("ten visitors") << "ACTIVE" << 10 << 5 << 0 << -9 << 10 << 15 << "ACTIVE" << 10 << 15 << QStringList()
                                      << QStringList{ QStringLiteral("Die Anzeige hat 10 neue(n) Besucher auf willhaben") };
        // A drop from 5 to 3 is stored too, but gives no entry, since there are no new visitors to
        // report.
        QTest::newRow("fewer views") << "ACTIVE" << 10 << 5 << 0 << -9 << 10 << 3 << "ACTIVE" << 10 << 3 << QStringList()
                                     << QStringList();
        QTest::newRow("paused") << "ACTIVE" << 10 << 5 << 0 << -7 << 10 << 5 << "PAUSED" << 10 << 5 << QStringList()
                                << QStringList();
        // A grace mark such as ACTIVE_3 protects an ad that is missing from the list. Here the
        // list names the ad as ended, so it becomes DELETED at once without counting down.
        QTest::newRow("ended first publication")
            << "ACTIVE_3" << 10 << 5 << 0 << -8 << 10 << 5 << "DELETED" << 10 << 5 << QStringList() << QStringList();
    }
    void storedAds()
    {
        QFETCH(QString, state);
        QFETCH(int, price);
        QFETCH(int, views);
        QFETCH(int, ebayActive);
        QFETCH(int, listedFolder);
        QFETCH(int, listedPrice);
        QFETCH(int, listedViews);
        QFETCH(QString, newState);
        QFETCH(int, newPrice);
        QFETCH(int, newViews);
        QFETCH(QStringList, refreshEntries);
        QFETCH(QStringList, visitorEntries);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        ScriptedApiFactory factory;
        const int account = saveAccount(QStringLiteral("w@example.com"));
        const int item = storeAd(*db, account, QStringLiteral("A"), state, price, views, ebayActive);
        // The stored title begins with "Gespeichert" and the listed one with "Marktplatz", so the
        // two are matched by the ad id A.
        factory.script().setAdList({ ad(QStringLiteral("A"), listedFolder, listedPrice, listedViews) });
        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.RefreshAdsWillhaben(db.get());
        QVERIFY(worker.willhabenRefreshed);
        QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='A'")), newState);
        QCOMPARE(value(*db, QStringLiteral("SELECT ip_viewcount FROM ip_items_platforms WHERE ip_itemid='A'")).toInt(),
                 newViews);
        QCOMPARE(value(*db, QStringLiteral("SELECT price FROM items WHERE id=%1").arg(item)).toInt(), newPrice);
        QCOMPARE(entries(*db, QStringLiteral("refreshad")), refreshEntries);
        QCOMPARE(entries(*db, QStringLiteral("visitors")), visitorEntries);
        // Each history entry of these two kinds is matched by one news signal, and a refresh
        // without entries must send none.
        QCOMPARE(news.size(), refreshEntries.size() + visitorEntries.size());
        // The ids of the ads already stored for the account are handed to the adapter with the
        // list call. The scripted failures further down use this to single out one account.
        QCOMPARE(factory.script().callLines().first().contains(QLatin1String("getAdList(A)")), true);
    }

    void newAdsAndVanished()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        FakeHttpServer pictures;
        pictures.on("GET", QStringLiteral("/p.jpg"), 200, jpegBytes(), "image/jpeg");
        ScriptedApiFactory factory;
        const int account = saveAccount(QStringLiteral("w@example.com"));
        // The second account differs by feed=1 in its extradata, which keeps it out of the
        // refresh. Its ad is never listed, so it would end as DELETED if the account were read
        // after all.
        const int feed = saveAccount(QStringLiteral("feed@example.com"), QStringLiteral("feed=1"));
        storeAd(*db, account, QStringLiteral("gone"), QStringLiteral("ACTIVE"), 1, 0);
        storeAd(*db, feed, QStringLiteral("feedad"), QStringLiteral("ACTIVE"), 1, 0);
        // The slash in the id is deliberate: the picture name checked below must not contain one,
        // or it would point into a subfolder. The price of 0 is expected to be stored as price
        // type 2.
        AdItem fresh = ad(QStringLiteral("N/1"), -9, 0, 7);
        // A foreign currency in the listing must not reach the database; the ad is stored in EUR.
        fresh.currency = QStringLiteral("CHF");
        fresh.attributes = QStringLiteral("farbe=rot|größe=M");
        fresh.starttime = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
        fresh.endtime = QDateTime(QDate(2027, 1, 30), QTime(10, 0));
        // One picture can be loaded, one address is empty and one is no link. Only the first may
        // fill a column, so image2 has to stay empty.
        fresh.pictures = QStringList{ pictures.url(QStringLiteral("/p.jpg")), QString(), QStringLiteral("nolink") };
        factory.script().setAdList({ fresh });
        EbayKl_Ads worker;
        worker.RefreshAdsWillhaben(db.get());
        // The platform table's columns carry the prefix ip_, so both rows of the ad can be read
        // from one joined result. Exactly one row also shows that the new ad was stored once.
        const DbRows rows = db->selectRows(QStringLiteral(
            "SELECT * FROM items JOIN ip_items_platforms ON items.id=ip_parentid WHERE ip_itemid='N/1'"));
        QCOMPARE(rows.size(), 1);
        const DbRow &r = rows.first();
        QCOMPARE(r.value(QStringLiteral("currency")).toString(), QStringLiteral("EUR"));
        // The listed end is stored twice, in the ad itself and in its platform row.
        QCOMPARE(r.value(QStringLiteral("enddate")).toString(), QStringLiteral("2027-01-30 10:00:00"));
        QCOMPARE(r.value(QStringLiteral("ip_enddate")).toString(), QStringLiteral("2027-01-30 10:00:00"));
        QCOMPARE(r.value(QStringLiteral("ip_viewcount")).toInt(), 7);
        QCOMPARE(r.value(QStringLiteral("ip_catattr")).toString(), QStringLiteral("farbe=rot|größe=M"));
        QCOMPARE(r.value(QStringLiteral("pricetype")).toInt(), 2);
        const QString picture = r.value(QStringLiteral("image")).toString();
        QVERIFY2(!picture.contains(QLatin1Char('/')), qPrintable(picture));
        // The column holds a bare file name, which is resolved against the database's picture
        // folder; the file must have been written there.
        QVERIFY(QFile::exists(db->adImagesPath() + picture));
        QVERIFY(r.value(QStringLiteral("image2")).toString().isEmpty());
        QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='gone'")),
                 QStringLiteral("DELETED"));
        // The feed account is not read at all.
        QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='feedad'")),
                 QStringLiteral("ACTIVE"));
        // Two accounts are stored, but only one list call may be made.
        QCOMPARE(factory.script().count(QStringLiteral("getAdList")), 1);
    }

    // A grace mark counts down once per cycle in which the account's list
    // was complete and ends as a vanished ad in -8; a failed list counts
    // nothing down, for the other account of the same cycle neither.
    void graceMarkCountsDownOnCompleteLists()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        ScriptedApiFactory factory;
        const int failing = saveAccount(QStringLiteral("zweit@example.com"));
        const int account = saveAccount(QStringLiteral("w@example.com"));
        const int fresh = storeAd(*db, account, QStringLiteral("E"), QStringLiteral("ACTIVE_3"), 1, 0);
        const int other = storeAd(*db, failing, QStringLiteral("H"), QStringLiteral("ACTIVE_3"), 1, 0);
        // L is in each complete list, so E is missing from a list that has content, not from an
        // empty one.
        storeAd(*db, account, QStringLiteral("L"), QStringLiteral("ACTIVE"), 1, 0);
        factory.script().setAdList({ ad(QStringLiteral("L"), -9, 1, 0) });
        // One entry per cycle, with the state and folder expected for E afterwards. The mark goes
        // from ACTIVE_3 to ACTIVE_2, ACTIVE_1 and plain ACTIVE, and only the next complete list
        // turns the ad into DELETED and moves it to -8. The two failed cycles repeat the values of
        // the cycle before.
        const struct { bool complete; const char *state; int folder; } cycles[] = {
            { true, "ACTIVE_2", -9 }, { false, "ACTIVE_2", -9 }, { true, "ACTIVE_1", -9 },
            { true, "ACTIVE", -9 },   { false, "ACTIVE", -9 },   { true, "DELETED", -8 },
        };
        ApiScript::Outcome failed;
        failed.ok = false;
        failed.error = QStringLiteral("Seite 2 fehlt");
        // The list of the account that knows H always fails.
        factory.script().setOutcome(QStringLiteral("getAdList:H"), failed);
        EbayKl_Ads worker;
        for (const auto &cycle : cycles) {
            // The queued failure is meant for the list call of E's account. If the call for H used
            // it up, E would count down in that cycle and the comparison below would fail.
            if (!cycle.complete)
                factory.script().queueOutcome(QStringLiteral("getAdList"), failed);
            // The same worker runs all six cycles, as the countdown spans several of them.
            worker.runSyncCycle(db.get());
            QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='E'")),
                     QLatin1String(cycle.state));
            QCOMPARE(value(*db, QStringLiteral("SELECT folder FROM items WHERE id=%1").arg(fresh)).toInt(), cycle.folder);
            // H is never in a list that was read completely. Its mark and folder therefore stay as
            // stored, even in cycles where the other account's list is complete.
            QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='H'")),
                     QStringLiteral("ACTIVE_3"));
            QCOMPARE(value(*db, QStringLiteral("SELECT folder FROM items WHERE id=%1").arg(other)).toInt(), -9);
        }
        // Six cycles with two accounts each: a failed list must not keep the other account from
        // being read.
        QCOMPARE(factory.script().count(QStringLiteral("getAdList")), 12);
    }

    // The real adapter against the fake site: a new ad arrives in -9 with
    // its pictures, stored ones take the state the site lists, an unlisted
    // one is marked vanished; the unchanged second round writes no entry.
    void roundTwiceThroughTheAdapter()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        WillhabenFixture f;
        // The database stays in the engine's folder; the browser session goes there too.
        env.publish();
        qApp->setProperty("currentDataPath", env.dataDir());
        f.fake.writeBrowserSession(f.account.username);
        const int accountId = storeActiveAccount(f.account, QStringLiteral("Mein willhaben"));
        // The fake site builds its picture addresses from this base, so the downloads come back to
        // the same local server, where the two files are registered next.
        f.fake.pictureBase = f.fake.server().url(QStringLiteral("/cache/"));
        for (const char *name : { "101_1.jpg", "101_2.jpg" })
            f.fake.server().on("GET", QStringLiteral("/cache/") + QLatin1String(name), 200, jpegBytes(), "image/jpeg");
        FakeWillhaben::Ad fresh{ QStringLiteral("101"), 50, QStringLiteral("Sofa") };
        fresh.pageViews = QStringList{ QStringLiteral("12") };
        // Of the four ads, 101 is listed but not stored, 102 and 103 are both, and 100 is stored
        // but not listed. The second value is the state the site reports: 50 ends as ACTIVE, 51 as
        // PAUSED and 60 as DELETED.
        f.fake.ads << fresh << FakeWillhaben::Ad{ QStringLiteral("102"), 51, QStringLiteral("Tisch") }
                   << FakeWillhaben::Ad{ QStringLiteral("103"), 60, QStringLiteral("Alt") };
        storeAd(*db, accountId, QStringLiteral("100"), QStringLiteral("ACTIVE"), 10, 0);
        storeAd(*db, accountId, QStringLiteral("102"), QStringLiteral("ACTIVE"), 10, 0);
        storeAd(*db, accountId, QStringLiteral("103"), QStringLiteral("ACTIVE"), 10, 0);

        EbayKl_Ads worker;
        // The spy stays connected for both rounds, so its count is a running total.
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.RefreshAdsWillhaben(db.get());
        const DbRows rows = db->selectRows(QStringLiteral(
            "SELECT * FROM items JOIN ip_items_platforms ON items.id=ip_parentid WHERE ip_itemid='101'"));
        QCOMPARE(rows.size(), 1);
        const DbRow &n = rows.first();
        QCOMPARE(n.value(QStringLiteral("folder")).toInt(), -9);
        QCOMPARE(n.value(QStringLiteral("ip_state")).toString(), QStringLiteral("ACTIVE"));
        QCOMPARE(n.value(QStringLiteral("ip_platformtype")).toString(), kPlatform);
        QCOMPARE(n.value(QStringLiteral("ip_account")).toInt(), accountId);
        // The site delivers the views as the text "12"; the column has to hold the number.
        QCOMPARE(n.value(QStringLiteral("ip_viewcount")).toInt(), 12);
        QCOMPARE(n.value(QStringLiteral("title")).toString(), QStringLiteral("Sofa & mehr"));
        QCOMPARE(n.value(QStringLiteral("desc")).toString(), QStringLiteral("Sehr gut erhalten"));
        for (const char *column : { "image", "image2" })
            QVERIFY(QFile::exists(db->adImagesPath() + n.value(QLatin1String(column)).toString()));
        QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='102'")),
                 QStringLiteral("PAUSED"));
        QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='103'")),
                 QStringLiteral("DELETED"));
        QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='100'")),
                 QStringLiteral("DELETED"));
        // Three stored ads changed their state in this round, yet there is one news item and one
        // "newad" entry, both for 101. Changes of state alone send no news.
        QCOMPARE(entries(*db, QStringLiteral("newad")), QStringList{ QStringLiteral("Die Anzeige wurde neu eingelesen") });
        QCOMPARE(news.size(), 1);

        // Both counts are taken between the rounds, so the second one is measured against them and
        // not against fixed numbers.
        const int history = db->countRows(QStringLiteral("SELECT * FROM itemshistory"));
        const int details = f.fake.requests(QStringLiteral("/webapi/iad/atverz/101")).size();
        worker.RefreshAdsWillhaben(db.get());
        // Still 1 in total, so the second round sent nothing.
        QCOMPARE(news.size(), 1);
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM itemshistory")), history);
        // One platform row each for 100, 101, 102 and 103: the ad read in the first round is
        // recognised by its id and not stored again.
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM ip_items_platforms")), 4);
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/iad/atverz/101")).size(), details);   // known now
        QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='102'")),
                 QStringLiteral("PAUSED"));
    }

    // Through the real adapter against the fake site: ads no longer listed
    // are marked vanished only after a complete listing, and never one a
    // hold keeps, whose rows stay the publishing worker's also when the
    // list names it in another state.
    void vanishedMarksOnlyFreeAdsAfterACompleteList_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("freeState");
        // With -1 the two listed ads count as the complete list, and the free ad 201 is marked.
        // With a total of 3 the same two ads are one short, so 201 may merely be missing from the
        // answer and has to stay ACTIVE.
        QTest::newRow("complete") << -1 << "DELETED";
        QTest::newRow("an ad short of the total") << 3 << "ACTIVE";
    }
    void vanishedMarksOnlyFreeAdsAfterACompleteList()
    {
        QFETCH(int, total);
        QFETCH(QString, freeState);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        WillhabenFixture f;
        env.publish();
        qApp->setProperty("currentDataPath", env.dataDir());
        f.fake.writeBrowserSession(f.account.username);
        const int accountId = storeActiveAccount(f.account, QStringLiteral("Mein willhaben"));
        storeAd(*db, accountId, QStringLiteral("200"), QStringLiteral("ACTIVE"), 10, 0);
        storeAd(*db, accountId, QStringLiteral("201"), QStringLiteral("ACTIVE"), 10, 0);
        QStringList held;
        // Creates the ads 212 to 215, one for each hold value from 2 to 5, and none of them is put
        // on the site. storeAd() does not set is_edit, so it is written afterwards.
        for (int hold : { 2, 3, 4, 5 }) {
            const QString id = QStringLiteral("21%1").arg(hold);
            const int item = storeAd(*db, accountId, id, QStringLiteral("ACTIVE"), 10, 0);
            QVERIFY(db->execSql(QStringLiteral("UPDATE items SET is_edit=%1 WHERE id=%2").arg(hold).arg(item)));
            held << id;
        }
        // This ad is held as well, but the site does list it, with the state that turns a free ad
        // into PAUSED. It must stay ACTIVE all the same.
        const int paused = storeAd(*db, accountId, QStringLiteral("220"), QStringLiteral("ACTIVE"), 10, 0);
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET is_edit=4 WHERE id=%1").arg(paused)));
        f.fake.ads << FakeWillhaben::Ad{ QStringLiteral("200"), 50, QStringLiteral("Sofa") }
                   << FakeWillhaben::Ad{ QStringLiteral("220"), 51, QStringLiteral("Tisch") };
        f.fake.totalOverride = total;
        EbayKl_Ads worker;
        worker.RefreshAdsWillhaben(db.get());
        // Asks the database anew at each call. The ad ids are unique within this test, so no
        // account is needed in the condition.
        auto stateOf = [&db](const QString &id) {
            return value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='%1'").arg(id));
        };
        // The only comparison that depends on the data row; the ones below hold for a complete and
        // for a short list alike.
        QCOMPARE(stateOf(QStringLiteral("201")), freeState);
        QCOMPARE(stateOf(QStringLiteral("200")), QStringLiteral("ACTIVE"));
        for (const QString &id : qAsConst(held))
            QCOMPARE(stateOf(id), QStringLiteral("ACTIVE"));
        QCOMPARE(stateOf(QStringLiteral("220")), QStringLiteral("ACTIVE"));
    }

    void failedListMarksNothing()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        ScriptedApiFactory factory;
        const int account = saveAccount(QStringLiteral("w@example.com"));
        storeAd(*db, account, QStringLiteral("A"), QStringLiteral("ACTIVE"), 1, 0);
        // The stored ad A would count as vanished if the failed call were taken for a list without
        // ads.
        factory.script().fail(QStringLiteral("getAdList"), QStringLiteral("Seite 3 fehlt"));
        EbayKl_Ads worker;
        QSignalSpy status(&worker, &EbayKl_Ads::getStatus);
        worker.RefreshAdsWillhaben(db.get());
        QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='A'")),
                 QStringLiteral("ACTIVE"));
        // The worker may send other status texts as well, so all recorded ones are searched for
        // the adapter's message.
        bool shown = false;
        for (const QList<QVariant> &s : qAsConst(status))
            shown = shown || s.first().toString() == QLatin1String("Seite 3 fehlt");
        QVERIFY(shown);
        // A platform that cannot list at all is a failure too, never an empty list.
        factory.script().setUnsupported(ApiOperation::ListAds);
        // The second run starts from the same ACTIVE row, which the failed first run must have
        // left untouched.
        worker.RefreshAdsWillhaben(db.get());
        QCOMPARE(value(*db, QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='A'")),
                 QStringLiteral("ACTIVE"));
    }
};

// Also creates the application object, which the tests with the fake site need for the
// currentDataPath property.
QTEST_MAIN(TestWillhabenRefresh)
#include "tst_willhabenrefresh.moc"
