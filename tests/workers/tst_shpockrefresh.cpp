/*
 * Runs the Shpock part of EbayKl_Ads against FakeShpock; the tests call RefreshAdsShpock alone,
 * except the one on the grace mark, which runs the whole sync cycle. A stored ad is an items row
 * plus a row in ip_items_platforms, and the fake's items are what the marketplace lists; how the
 * two sets meet decides which ads are read in, set active or marked vanished. The data path and
 * the definitions have to be in place before a refresh that is to reach the fake. Cleanup resets
 * what outlives a test.
 */
#include "DbTestEngine.h"
#include "FakeShpock.h"

#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "folders/ShpockDefinitions.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/adsync/PlatformRowRefresh.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The token is empty unless a test passes one; roundTwice passes "alt" and expects it to be empty
// after the refresh. The returned id goes into ip_account and ties stored ads to this account.
int saveAccount(const QString &user, const QString &token = QString())
{
    AccountItem account;
    account.platform = QStringLiteral("shpock");
    account.active = true;
    account.accountname = QStringLiteral("Mein shpock");
    account.username = user;
    account.password = CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(QStringLiteral("pw"));
    account.token = token;
    AccountDatabase(QStringLiteral("test")).saveAccount(account);
    return account.id;
}

// An item with its Shpock platform row.
int storeAd(Dbfunc &db, int account, const QString &adId, int folder, const QString &state,
            const QString &currency = QStringLiteral("EUR"))
{
    // A title like "Gespeichert B" and the price 5 differ from the "Titel B" and 0 that listed()
    // gives, so a stored ad does not look like a copy of a new listing.
    // secondListingOfALiveAdIsTold makes both equal.
    const int id = db.insertRecord({ { QStringLiteral("title"), QStringLiteral("Gespeichert ") + adId },
                                     { QStringLiteral("folder"), folder },
                                     { QStringLiteral("price"), 5 },
                                     { QStringLiteral("currency"), currency } },
                                   QStringLiteral("items"));
    // Number, state and account belong to the platform row, the folder to the items row;
    // ip_parentid ties them together.
    db.insertRecord({ { QStringLiteral("ip_parentid"), id },
                      { QStringLiteral("ip_platformtype"), QStringLiteral("shpock") },
                      { QStringLiteral("ip_account"), account },
                      { QStringLiteral("ip_itemid"), adId },
                      { QStringLiteral("ip_state"), state },
                      { QStringLiteral("ip_active"), 0 } },
                    QStringLiteral("ip_items_platforms"));
    return id;
}

QString state(Dbfunc &db, const QString &adId)
{
    return db.selectValue(QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_itemid='%1'").arg(adId));
}

// roundTwice finds these values again in the stored ad: price 0 as pricetype 2, three likes as
// ip_watchcount 3 and the category k1 as ip_catid. The owner keeps its default, so a test with two
// sellers sets it itself.
FakeShpock::Item listed(const QString &id, const QStringList &media = {})
{
    FakeShpock::Item item;
    item.id = id;
    item.title = QStringLiteral("Titel ") + id;
    item.description = QStringLiteral("Text");
    item.currency = QStringLiteral("EUR");
    item.price = 0;
    item.media = media;
    item.category = QStringList{ QStringLiteral("k1") };
    item.likes = 3;
    return item;
}

QString snapshot(Dbfunc &db)
{
    QString all;
    for (const char *table : { "items", "ip_items_platforms", "itemshistory", "items_work" })
        for (const DbRow &row : db.selectRows(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))))
            for (auto it = row.constBegin(); it != row.constEnd(); ++it)
                all += QLatin1String(table) + it.key() + QLatin1Char('=') + it.value().toString() + QLatin1Char('\n');
    return all;
}

// The fake installed with its definitions published; the adapters keep
// their sessions in the data folder of env.
struct InstalledShpock : FakeShpock
{
    explicit InstalledShpock(const DbTestEngine &env)
    {
        // The data path is set before the fake is installed, so that the set-up belongs to this
        // test's folder. Tests that start with this struct need no ensureLoaded call.
        qApp->setProperty("currentDataPath", env.dataDir());
        install();
        publishDefinitions();
    }
};

} // namespace

// The Shpock ad refresh of the synchronisation worker against the fake.
class TestShpockRefresh : public QObject
{
    Q_OBJECT
private slots:
    // Makes waiting cost nothing: the sleeper returns at once and the pause range of the row
    // refresh is 0 to 0. NewsItem is registered so that signal spies can record it.
    void initTestCase()
    {
        qRegisterMetaType<NewsItem>();
        setWaitSleeper([](int) {});
        PlatformRowRefresh::setPauseRange(0, 0);
    }
    // Definitions are held in properties of qApp, such as shpock_WatchList, and outlive a test, as
    // does the stop flag that stopsBetweenAds raises; left set, it would cut the next refresh
    // short.
    void cleanup()
    {
        FakeShpock::clearDefinitions();
        ServiceEndpoints::instance().reload();
        setAppDown(false);
    }

    void roundTwice_data() { DbTestEngine::addRows(); }
    void roundTwice()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        qApp->setProperty("currentDataPath", env.dataDir());
        FakeShpock fake;
        fake.install();
        // The definitions come from the relay service like at start-up.
        FakeShpock::clearDefinitions();
        ShpockDefinitions::ensureLoaded();
        // Loading does not finish within the call, so the check is repeated while events are
        // processed. The end of fetching alone does not tell that anything arrived, hence the look
        // at the property afterwards.
        QTRY_VERIFY(!ShpockDefinitions::isFetching());
        QVERIFY(!qApp->property("shpock_WatchList").toString().isEmpty());

        const int account = saveAccount(QStringLiteral("privat@example.com"), QStringLiteral("alt"));
        const int other = saveAccount(QStringLiteral("zweit@example.com"));
        // The stored ads meet the list in different ways: B is listed and still at ACTIVE_3
        // without a currency, C and E are not listed, D is listed but lies in the outbox folder
        // -2, F is listed but lies in folder -20, and G belongs to the second account.
        const int known = storeAd(*db, account, QStringLiteral("B"), -9, QStringLiteral("ACTIVE_3"), QString());
        storeAd(*db, account, QStringLiteral("C"), -9, QStringLiteral("ACTIVE"));
        const int outbox = storeAd(*db, account, QStringLiteral("D"), -2, QStringLiteral("ACTIVE"));
        storeAd(*db, account, QStringLiteral("E"), -7, QStringLiteral("ACTIVE_3"));
        storeAd(*db, account, QStringLiteral("F"), -20, QStringLiteral("ACTIVE"));
        storeAd(*db, other, QStringLiteral("G"), -9, QStringLiteral("ACTIVE"));
        // The second picture id contains a path. The files are still named A_0.jpg and A_1.jpg,
        // after the ad number and the picture's position, so the id does not reach the file name.
        fake.items = { listed(QStringLiteral("A"), { QStringLiteral("m1"), QStringLiteral("m/../2") }),
                       listed(QStringLiteral("B")), listed(QStringLiteral("D")), listed(QStringLiteral("F")) };
        // The second account lists nothing: its page is broken.
        fake.overrideReply(QStringLiteral("WatchList"), "{\"data\":{}}", -1, 200, 1);

        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        QSignalSpy status(&worker, &EbayKl_Ads::getStatus);
        worker.RefreshAdsShpock(db.get());
        QVERIFY(worker.shpockRefreshed);

        // A is new, with its pictures in the picture folder.
        const DbRows a = db->selectRows(QStringLiteral(
            "SELECT * FROM items JOIN ip_items_platforms ON items.id=ip_parentid WHERE ip_itemid='A'"));
        QCOMPARE(a.size(), 1);
        QCOMPARE(a.first().value(QStringLiteral("folder")).toInt(), -9);
        QCOMPARE(a.first().value(QStringLiteral("pricetype")).toInt(), 2);
        QCOMPARE(a.first().value(QStringLiteral("ip_state")).toString(), QStringLiteral("ACTIVE"));
        QCOMPARE(a.first().value(QStringLiteral("ip_watchcount")).toInt(), 3);
        QCOMPARE(a.first().value(QStringLiteral("ip_catid")).toString(), QStringLiteral("k1"));
        QCOMPARE(a.first().value(QStringLiteral("image")).toString(), QStringLiteral("A_0.jpg"));
        QCOMPARE(a.first().value(QStringLiteral("image2")).toString(), QStringLiteral("A_1.jpg"));
        QVERIFY(QFile::exists(db->adImagesPath() + QStringLiteral("A_1.jpg")));
        // B was known: set active, currency filled in.
        QCOMPARE(state(*db, QStringLiteral("B")), QStringLiteral("ACTIVE"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT currency FROM items WHERE id=%1").arg(known)), QStringLiteral("EUR"));
        // C vanished, E keeps its first publication state, D stays in the outbox.
        QCOMPARE(state(*db, QStringLiteral("C")), QStringLiteral("DELETED"));
        QCOMPARE(state(*db, QStringLiteral("E")), QStringLiteral("ACTIVE_3"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id=%1").arg(outbox)), QStringLiteral("-2"));
        // F lay in a sold folder: read in again as a new item.
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_itemid='F'")), 2);
        // The second account's broken list marks nothing.
        QCOMPARE(state(*db, QStringLiteral("G")), QStringLiteral("ACTIVE"));
        // One entry each for A and F; setting B active, marking C and the second account's broken
        // list add none.
        QCOMPARE(news.size(), 2);
        QCOMPARE(worker.pendingNotifications.size(), 2);
        QCOMPARE(AccountDatabase::readToken(*db, account), QString());
        bool errorShown = false;
        for (const QList<QVariant> &s : qAsConst(status))
            errorShown = errorShown || s.first().toString().startsWith(QStringLiteral("Die Antwort beim Artikel abrufen"));
        QVERIFY(errorShown);

        // Nothing changed on the marketplace: the second round writes nothing.
        const QString before = snapshot(*db);
        worker.RefreshAdsShpock(db.get());
        QCOMPARE(snapshot(*db), before);
        QCOMPARE(news.size(), 2);
        QCOMPARE(fake.operations(QStringLiteral("ItemPage")).size(), 2);   // A and F, once
    }

    // Each account's session lists that account's items only: a new item
    // is read in for the account that lists it, and an ad is marked
    // vanished only by its own account's complete list.
    void eachAccountReadsItsOwnItems_data() { DbTestEngine::addRows(); }
    void eachAccountReadsItsOwnItems()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        InstalledShpock fake(env);
        const int account = saveAccount(QStringLiteral("privat@example.com"));
        const int other = saveAccount(QStringLiteral("zweit@example.com"));
        // The first session lists A and B; the second, whose owner is "zweit", lists G and N. C
        // belongs to the second account and is in neither list, so that account's complete list
        // marks it.
        fake.writeBrowserSession(QStringLiteral("privat@example.com"));
        fake.writeBrowserSession(QStringLiteral("zweit@example.com"), QStringLiteral("zweit"));
        storeAd(*db, account, QStringLiteral("B"), -9, QStringLiteral("ACTIVE"));
        storeAd(*db, other, QStringLiteral("G"), -9, QStringLiteral("ACTIVE"));
        storeAd(*db, other, QStringLiteral("C"), -9, QStringLiteral("ACTIVE"));
        FakeShpock::Item g = listed(QStringLiteral("G"));
        g.owner = QStringLiteral("zweit");
        FakeShpock::Item n = listed(QStringLiteral("N"));
        n.owner = QStringLiteral("zweit");
        fake.items = { listed(QStringLiteral("A")), listed(QStringLiteral("B")), g, n };

        EbayKl_Ads worker;
        worker.RefreshAdsShpock(db.get());
        const auto accountOf = [&db](const char *adId) {
            return db->selectValue(QStringLiteral("SELECT ip_account FROM ip_items_platforms WHERE ip_itemid = ?"),
                                   { QString::fromLatin1(adId) })
                .toInt();
        };
        // Exactly two rows for A and N together: had an account also taken in the other's item,
        // there would be more, and accountOf would look at just one of them.
        QCOMPARE(db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_itemid IN ('A', 'N')")), 2);
        QCOMPARE(accountOf("A"), account);
        QCOMPARE(accountOf("N"), other);
        for (const char *id : { "A", "B", "G", "N" })
            QCOMPARE(state(*db, QLatin1String(id)), QStringLiteral("ACTIVE"));
        QCOMPARE(state(*db, QStringLiteral("C")), QStringLiteral("DELETED"));
    }

    // A new listing that carries the title and price of a live ad of the
    // account is read in, and the seller is told with both numbers.
    void secondListingOfALiveAdIsTold()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        InstalledShpock fake(env);
        const int account = saveAccount(QStringLiteral("privat@example.com"));
        const int known = storeAd(*db, account, QStringLiteral("B"), -9, QStringLiteral("ACTIVE"));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'Titel B', price = 0 WHERE id = %1").arg(known)));
        // The copy keeps the title "Titel B" and the price 0 and gets the number A, so the number
        // is all that tells the two listings apart.
        FakeShpock::Item second = listed(QStringLiteral("B"));
        second.id = QStringLiteral("A");
        fake.items = { listed(QStringLiteral("B")), second };

        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.RefreshAdsShpock(db.get());
        QCOMPARE(db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_itemid = 'A'")), 1);
        // At least two entries: A is reported as read in, and the warning comes after that, which
        // is why last() is checked.
        QVERIFY(news.size() >= 2);
        const NewsItem told = news.last().first().value<NewsItem>();
        QCOMPARE(told.infotype, QStringLiteral("warning"));
        QVERIFY2(told.textinfo.contains(QStringLiteral("AnzNr A (\"Titel B\", 0 €"))
                     && told.textinfo.contains(QStringLiteral("AnzNr B")),
                 qPrintable(told.textinfo));
    }

    // A first publication's grace mark counts down once per cycle in which
    // the account's list was read completely; at plain "ACTIVE" an ad still
    // not listed is marked vanished and ends in -8. A broken list counts
    // nothing down: the other account's mark stays all along.
    void graceMarkCountsDownOnCompleteLists_data() { DbTestEngine::addRows(); }
    void graceMarkCountsDownOnCompleteLists()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        InstalledShpock fake(env);
        const int broken = saveAccount(QStringLiteral("zweit@example.com"));   // read first; its list always breaks
        const int account = saveAccount(QStringLiteral("privat@example.com"));
        const int fresh = storeAd(*db, account, QStringLiteral("E"), -9, QStringLiteral("ACTIVE_3"));
        const int other = storeAd(*db, broken, QStringLiteral("H"), -9, QStringLiteral("ACTIVE_3"));
        storeAd(*db, account, QStringLiteral("L"), -9, QStringLiteral("ACTIVE"));
        fake.items = { listed(QStringLiteral("L")) };
        // Starting from ACTIVE_3, the four complete cycles give ACTIVE_2, ACTIVE_1, ACTIVE and
        // DELETED; the two broken ones repeat the result before them. One falls in the middle of
        // the countdown and one at plain ACTIVE, where a broken list taken for complete would
        // already mark the ad deleted.
        const struct { bool complete; const char *state; int folder; } cycles[] = {
            { true, "ACTIVE_2", -9 }, { false, "ACTIVE_2", -9 }, { true, "ACTIVE_1", -9 },
            { true, "ACTIVE", -9 },   { false, "ACTIVE", -9 },   { true, "DELETED", -8 },
        };
        EbayKl_Ads worker;
        auto folder = [&db](int id) {
            return db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id=%1").arg(id)).toInt();
        };
        for (const auto &cycle : cycles) {
            // The next WatchList call breaks (the first account's), or the next two.
            fake.clearOverrides();
            // The last argument is the number of WatchList calls made so far, so the replacement
            // starts with the next one. Breaking 1 call spoils just the account saved first;
            // breaking 2 spoils both.
            fake.overrideReply(QStringLiteral("WatchList"), "{\"data\":{}}", cycle.complete ? 1 : 2, 200,
                               fake.operations(QStringLiteral("WatchList")).size());
            // The whole cycle is run, not just the refresh: in roundTwice an unlisted ad at
            // ACTIVE_3 keeps its mark through RefreshAdsShpock.
            worker.runSyncCycle(db.get());
            QCOMPARE(state(*db, QStringLiteral("E")), QLatin1String(cycle.state));
            QCOMPARE(folder(fresh), cycle.folder);
            QCOMPARE(state(*db, QStringLiteral("L")), QStringLiteral("ACTIVE"));
            QCOMPARE(state(*db, QStringLiteral("H")), QStringLiteral("ACTIVE_3"));
            QCOMPARE(folder(other), -9);
        }
    }

    // Ads the account no longer lists are marked vanished only after a
    // complete listing, and never one a hold keeps (a run publishing it, a
    // check, an id not stored): its rows are the publishing worker's, also
    // when the listing names it in another state.
    void vanishedMarksOnlyFreeAdsAfterACompleteList_data()
    {
        QTest::addColumn<int>("reportedTotal");
        QTest::addColumn<QString>("freeState");
        QTest::newRow("complete") << -1 << "DELETED";
        // The fake lists two items, L and P. A reported total of 3 therefore means that one is
        // still missing, and the free ad has to stay ACTIVE; the -1 of the other row gives no such
        // mismatch.
        QTest::newRow("an item short of the total") << 3 << "ACTIVE";
    }
    void vanishedMarksOnlyFreeAdsAfterACompleteList()
    {
        QFETCH(int, reportedTotal);
        QFETCH(QString, freeState);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        InstalledShpock fake(env);
        const int account = saveAccount(QStringLiteral("privat@example.com"));
        storeAd(*db, account, QStringLiteral("L"), -9, QStringLiteral("ACTIVE"));
        storeAd(*db, account, QStringLiteral("free"), -9, QStringLiteral("ACTIVE"));
        QStringList held;
        // Four unlisted ads at plain ACTIVE, the same starting point as "free". They differ from
        // it in is_edit, which runs from 2 to 5, so the hold is what keeps them from being marked.
        for (int hold : { 2, 3, 4, 5 }) {
            const QString id = QStringLiteral("H%1").arg(hold);
            const int item = storeAd(*db, account, id, -9, QStringLiteral("ACTIVE"));
            QVERIFY(db->execSql(QStringLiteral("UPDATE items SET is_edit=%1 WHERE id=%2").arg(hold).arg(item)));
            held << id;
        }
        // The opposite case: P is listed, which would otherwise set it active, but with is_edit at
        // 4 it stays PAUSED.
        const int paused = storeAd(*db, account, QStringLiteral("P"), -7, QStringLiteral("PAUSED"));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET is_edit=4 WHERE id=%1").arg(paused)));
        fake.items = { listed(QStringLiteral("L")), listed(QStringLiteral("P")) };
        fake.reportedTotal = reportedTotal;
        EbayKl_Ads worker;
        worker.RefreshAdsShpock(db.get());
        QCOMPARE(state(*db, QStringLiteral("free")), freeState);
        QCOMPARE(state(*db, QStringLiteral("L")), QStringLiteral("ACTIVE"));
        for (const QString &id : qAsConst(held))
            QCOMPARE(state(*db, id), QStringLiteral("ACTIVE"));
        QCOMPARE(state(*db, QStringLiteral("P")), QStringLiteral("PAUSED"));
    }

    void noAccountNoStatus()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        qApp->setProperty("currentDataPath", env.dataDir());
        EbayKl_Ads worker;
        QSignalSpy status(&worker, &EbayKl_Ads::getStatus);
        worker.RefreshAdsShpock(db.get());
        QVERIFY(status.isEmpty());
        QVERIFY(!worker.shpockRefreshed);
    }

    void brokenPictureLeavesTheAdForLater()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        InstalledShpock fake(env);
        saveAccount(QStringLiteral("privat@example.com"));
        FakeShpock::Item item = listed(QStringLiteral("A"), { QStringLiteral("m1") });
        fake.items = { item };
        fake.server().on("GET", QStringLiteral("/img/w-i-mgi/m1"), 404, "gone");   // before the fake's own route
        EbayKl_Ads worker;
        worker.RefreshAdsShpock(db.get());
        // The ad is left out entirely rather than stored without its picture, so its number stays
        // unknown here and a later round can read it in as new.
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM items")), 0);
        QVERIFY(!QFile::exists(db->adImagesPath() + QStringLiteral("A_0.jpg")));
    }

    void stopsBetweenAds()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        InstalledShpock fake(env);
        const int account = saveAccount(QStringLiteral("privat@example.com"));
        storeAd(*db, account, QStringLiteral("old"), -9, QStringLiteral("ACTIVE"));
        fake.items = { listed(QStringLiteral("A")), listed(QStringLiteral("B")) };
        EbayKl_Ads worker;
        // The news entry for A raises the stop flag. A still ends up stored, B is not begun, and
        // because the list was not worked through, "old" stays ACTIVE although it is not listed.
        QObject::connect(&worker, &EbayKl_Ads::sendaddNewsItem, [] { setAppDown(true); });
        worker.RefreshAdsShpock(db.get());
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM items")), 2);   // old and A
        QCOMPARE(state(*db, QStringLiteral("old")), QStringLiteral("ACTIVE"));   // nothing marked
    }
};

QTEST_MAIN(TestShpockRefresh)
#include "tst_shpockrefresh.moc"
