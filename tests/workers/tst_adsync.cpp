/*
 * Tests the marketplace synchronisation from the outside: a local fake relay serves ad lists,
 * counters and extensions, the worker runs against a fresh test database, and the tests then read
 * back rows, picture files and emitted signals. Helpers build the relay's JSON from plain values,
 * so a test states just the ad fields it cares about. A typical test opens the database, stores an
 * account, inserts known ads, scripts the relay, calls one worker step and compares columns. Relay
 * replies and options must be in place before the worker call, because a single call does the
 * whole job. The wait hook, page cap and application flags are shared by the whole process and are
 * put back after each test.
 */
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "StoredAccount.h"
#include "WindowSave.h"

#include "common/AppFlags.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "db/AdHold.h"
#include "workers/AdPictures.h"
#include "workers/adsync/EbayKlAdRefresh.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/adsync/ReconcileItemStates.h"
#include "workers/adsync/SyncRound.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// Most fields of the listing are nested as an object with a "value" member; adJson and listing
// wrap theirs here so that both build the same shape.
QJsonObject valueObject(const QJsonValue &v)
{
    return QJsonObject{ { QStringLiteral("value"), v } };
}

// Builds one ad as the list delivers it. The amount is half a unit above the price argument, so 12
// goes out as 12.5 and a test can see that the stored 13 was rounded once. Title text is inserted
// as given; a caller who wants to test entity decoding passes the entities in it.
QJsonObject adJson(const QString &id, const QString &title, const QString &status, int price,
                   const QStringList &pictures = {})
{
    QJsonArray pics;
    // Each picture gets a large and a teaser link to the same address. Picture and thumbnail
    // therefore have equal bytes, and an ad with one picture leads to two downloads. Without
    // pictures the array is present but empty.
    for (const QString &p : pictures)
        pics.append(QJsonObject{ { QStringLiteral("link"),
                                   QJsonArray{ QJsonObject{ { QStringLiteral("rel"), QStringLiteral("XXL") },
                                                            { QStringLiteral("href"), p } },
                                               QJsonObject{ { QStringLiteral("rel"), QStringLiteral("teaser") },
                                                            { QStringLiteral("href"), p } } } } });
    return QJsonObject{
        { QStringLiteral("id"), id },
        { QStringLiteral("title"), valueObject(title) },
        { QStringLiteral("ad-status"), valueObject(status) },
        { QStringLiteral("price"), QJsonObject{ { QStringLiteral("amount"), valueObject(price + 0.5) },
                                                { QStringLiteral("price-type"), valueObject(QStringLiteral("SPECIFIED_AMOUNT")) } } },
        { QStringLiteral("start-date-time"), valueObject(QStringLiteral("2026-12-01T10:00:00.000+0100")) },
        { QStringLiteral("category"), QJsonObject{ { QStringLiteral("id"), QStringLiteral("225") },
                                                   { QStringLiteral("localized-name"), valueObject(QStringLiteral("Handy &amp; Telefon")) } } },
        { QStringLiteral("pictures"), QJsonObject{ { QStringLiteral("picture"), pics } } },
    };
}

// One page of the ad list; nextPage >= 0 links the following page. total:
// the count of all pages (the page's own ads when negative).
QByteArray listing(const QJsonArray &ads, int nextPage = -1, int total = -1)
{
    // The count is a JSON number. An explicit total lets a page claim more ads than it holds,
    // which the paging tests need to simulate a list that moved.
    QJsonObject paging{ { QStringLiteral("numFound"), total < 0 ? ads.size() : total } };
    // Page 0 would be a valid link target, so the absence of a next page is expressed by a
    // negative number. Without a link the page is the last one.
    if (nextPage >= 0)
        paging.insert(QStringLiteral("link"),
                      QJsonArray{ QJsonObject{ { QStringLiteral("rel"), QStringLiteral("next") },
                                               { QStringLiteral("href"),
                                                 QStringLiteral("https://api.example/ads.json?page=%1").arg(nextPage) } } });
    const QJsonObject value{ { QStringLiteral("ad"), ads }, { QStringLiteral("paging"), paging } };
    return QJsonDocument(QJsonObject{ { QStringLiteral("ads"), valueObject(value) } }).toJson(QJsonDocument::Compact);
}

// The content type marks the body as a JPEG although the bytes are plain text; the tests compare
// the stored bytes and need no real image.
FakeHttpServer::Reply pictureReply(const QByteArray &bytes)
{
    FakeHttpServer::Reply r;
    r.body = bytes;
    r.headers << qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg"));
    return r;
}

// A file that is missing or cannot be opened gives an empty array, so a comparison with the
// expected non-empty bytes fails instead of passing unnoticed.
QByteArray fileBytes(Dbfunc &db, const QString &name)
{
    QFile file(QDir(db.adImagesPath()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The status can be set apart from the body, so a test can serve a failed request with an empty
// body through the same path as a good list.
FakeHttpServer::Reply jsonReply(const QByteArray &body, int status = 200)
{
    FakeHttpServer::Reply r;
    r.status = status;
    r.body = body;
    r.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    return r;
}

// Inserts a row into items and returns what insertRecord reports, used by the callers as the row's
// id. Columns that are not passed keep the table's defaults; a title is filled in when the caller
// gives none.
int addItem(Dbfunc &db, const QVariantMap &columns)
{
    QVariantMap r = columns;
    if (!r.contains(QStringLiteral("title")))
        r.insert(QStringLiteral("title"), QStringLiteral("Anzeige"));
    return db.insertRecord(r, QStringLiteral("items"));
}

// Reads one column of one item as text. The name goes into the SQL unquoted, so pass literal
// column names; numeric columns are compared as text or converted by the caller.
QString column(Dbfunc &db, int id, const QString &name)
{
    return db.selectValue(QStringLiteral("SELECT %1 FROM items WHERE id=%2").arg(name).arg(id));
}

// Everything the synchronisation writes, as one text.
QString snapshot(Dbfunc &db)
{
    // The rows are ordered by id and each field takes one line ending in a newline. Two snapshots
    // of equal data are thus equal strings, and a difference can be found line by line. Table and
    // column name are joined without a separator, so the state of an item reads "itemsstate=...".
    QString all;
    for (const char *table : { "items", "items_images", "items_stats", "itemshistory", "conversationsx", "items_work" })
        for (const DbRow &row : db.selectRows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table))))
            for (auto it = row.constBegin(); it != row.constEnd(); ++it)
                all += QLatin1String(table) + it.key() + QLatin1Char('=') + it.value().toString() + QLatin1Char('\n');
    return all;
}

// The returned id ties items to the account; without it in their account column the per-account
// steps of the worker would not find them.
int saveAccount(EbayKlFixture &f)
{
    return storeActiveAccount(f.account, QStringLiteral("Laden"));
}

} // namespace

// Qt Test calls each private slot as a test and runs it once per row when a slot of the same name
// ending in _data exists. Each run builds its own database and relay, so no test depends on rows
// left by another.
class TestAdSync : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests. The worker's waits go through the installed sleeper, so an empty
    // one makes them pass at once.
    void initTestCase()
    {
        // NewsItem travels as a signal argument, and QSignalSpy can record it as a QVariant only
        // if the type is known to the meta-object system.
        qRegisterMetaType<NewsItem>();
        setWaitSleeper([](int) {});
    }
    // Runs after every test and every data row, also after a failed check. Tests may therefore
    // change the global settings and return early without affecting the next one.
    void cleanup()
    {
        EbayKlAdRefresh::setMaxPages(0);
        // Some tests install a sleeper that refers to a local counter. It has to be replaced here,
        // since the counter is gone once the test function has returned.
        setWaitSleeper([](int) {});
        setAppDown(false);
        AppFlags::setDataTransfer(false);
        AppFlags::setSyncWorkstation(QVariant());
    }

    // A new ad's pictures and teaser are fetched before its transaction:
    // while a download is held open, a save of another connection goes
    // through at once.
    void downloadsHoldNoLock()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture f;
        saveAccount(f);
        // The draft belongs to no account and lies in another folder, so the refresh has no reason
        // to touch it; a changed title can come from the concurrent save alone.
        const int draft = addItem(*db, { { "folder", 5 }, { "title", "Entwurf" } });
        WindowSave save(env);
        FakeHttpServer pictures;
        // The handler saves before it returns its reply, so the worker is still waiting for the
        // picture at that moment. If the worker had already opened a write transaction, this save
        // would have to wait for it or fail.
        pictures.on("GET", QStringLiteral("/p/1.jpg"), [&](const FakeHttpServer::Request &) {
            save(draft);
            return pictureReply("JPEG-1");
        });
        QJsonArray ads;
        ads << adJson("4001", "Neu", "ACTIVE", 5, { pictures.url("/p/1.jpg") });
        f.relay.overrideScript(QStringLiteral("/ads.php"), jsonReply(listing(ads)));
        EbayKl_Ads worker;
        worker.RefreshAds(db.get());

        QCOMPARE(save.count, 2);   // the picture and the teaser
        QVERIFY(save.ok);
        // The limit is generous for a single update but well below a wait for a lock, so a slow
        // machine does not fail the test while a held lock does.
        QVERIFY2(save.slowestMs < 1000, qPrintable(QString::number(save.slowestMs)));
        QCOMPARE(column(*db, draft, "title"), QStringLiteral("Gespeichert"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT image FROM items WHERE itemid='4001'")), QStringLiteral("4001_0.jpg"));
    }

    // One ad's id can be another's id with a position ("77_0" against "77"
    // at 0): each file keeps its own ad's picture. A thumbnail stored under
    // the earlier name form stays as it is.
    void pictureNamesOfTwoAdsNeverMeet()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = saveAccount(f);
        // This ad is already stored with a thumbnail name of the form id plus ".jpg". It is listed
        // below without pictures, so the refresh gets nothing to replace the name with.
        const int stored = addItem(*db, { { "account", account }, { "itemid", "78" }, { "folder", -9 }, { "state", "ACTIVE" },
                                          { "image_thumb", "78.jpg" } });
        FakeHttpServer pictures;
        pictures.on("GET", QStringLiteral("/p/a.jpg"), pictureReply("PICTURE-A"));
        pictures.on("GET", QStringLiteral("/p/b.jpg"), pictureReply("PICTURE-B"));
        QJsonArray ads;
        // The two ids are chosen to collide: picture 0 of ad "77" is naturally "77_0.jpg", and the
        // thumbnail of ad "77_0" would be the same name if it were just the id with an extension.
        ads << adJson("77_0", "Erste", "ACTIVE", 5, { pictures.url("/p/a.jpg") })
            << adJson("77", "Zweite", "ACTIVE", 5, { pictures.url("/p/b.jpg") })
            << adJson("78", "Anzeige", "ACTIVE", 5);
        f.relay.overrideScript(QStringLiteral("/ads.php"), jsonReply(listing(ads)));
        EbayKl_Ads worker;
        worker.RefreshAds(db.get());

        QSet<QString> names;
        for (const char *id : { "77_0", "77" }) {
            // If the ad was not stored, value(0) returns an empty row and the check for a
            // non-empty name below reports the column.
            const DbRow row = db->selectRows(QStringLiteral("SELECT * FROM items WHERE itemid='%1'").arg(QLatin1String(id))).value(0);
            // Different bytes per ad show more than different names: a file overwritten by the
            // other ad would still exist but hold the wrong content.
            const QByteArray bytes = QByteArray(id) == "77" ? "PICTURE-B" : "PICTURE-A";
            for (const char *columnName : { "image", "image_thumb" }) {
                const QString name = row.value(QLatin1String(columnName)).toString();
                QVERIFY2(!name.isEmpty(), columnName);
                names.insert(name);
                QCOMPARE(fileBytes(*db, name), bytes);
            }
        }
        // The set drops duplicates, so four entries mean that the two ads times two columns share
        // no file.
        QCOMPARE(names.size(), 4);
        QCOMPARE(column(*db, stored, "image_thumb"), QStringLiteral("78.jpg"));
    }

    // A pause, resume or end request waiting in canextend stays through the
    // statistics refresh; only a row without a request becomes extendable.
    void statisticsKeepPendingRequests_data()
    {
        QTest::addColumn<int>("canextend");
        QTest::addColumn<int>("after");
        // The expected value differs from the start value in this row alone: 0 becomes 1 because
        // the relay reports the ad as extendable. The others hold a request code that a plain
        // overwrite would lose.
        QTest::newRow("no request") << 0 << 1;
        QTest::newRow("pause request") << 10 << 10;
        QTest::newRow("resume request") << 11 << 11;
        QTest::newRow("end request") << 55 << 55;
    }
    void statisticsKeepPendingRequests()
    {
        QFETCH(int, canextend);
        QFETCH(int, after);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = saveAccount(f);
        FakeRelay::Ad ad{ QStringLiteral("5001"), QStringLiteral("Lampe") };
        // The relay offers the extension in every row, so each row puts the same pressure on
        // canextend and just the stored value decides the outcome.
        ad.extendable = true;
        ad.views = 3;
        f.relay.addAd(ad);
        const int id = addItem(*db, { { "account", account }, { "itemid", "5001" }, { "folder", -9 }, { "state", "ACTIVE" },
                                      { "ebay_active", 1 }, { "canextend", canextend } });
        EbayKl_Ads worker;
        worker.RefreshStats(db.get());
        QCOMPARE(column(*db, id, "viewcount").toInt(), 3);   // the refresh reached the ad
        QCOMPARE(column(*db, id, "canextend").toInt(), after);
    }

    // An ad moved (here by a trigger, between the reconciliation's read and
    // its folder writes) stays where it was moved.
    void reconciliationKeepsAMoveInBetween()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // The reconciliation works on the database alone, so a bare account row is enough and no
        // relay is started.
        db->execSql(QStringLiteral("INSERT INTO accounts (platform, username) VALUES ('eBay Kleinanzeigen', 'a')"));
        const int account = db->selectValue(QStringLiteral("SELECT MAX(id) FROM accounts")).toInt();
        // This ad is there to be counted down. The change from ACTIVE_2 to ACTIVE_1 is the state
        // update that fires the trigger at the right moment.
        const int counting = addItem(*db, { { "account", account }, { "folder", -9 }, { "state", "ACTIVE_2" }, { "ebay_active", 1 } });
        const int ended = addItem(*db, { { "account", account }, { "folder", -9 }, { "state", "DELETED" }, { "ebay_active", 1 } });
        // The trigger stands in for a user's move. When the first ad's state changes, the second
        // is put into folder 12, after the reconciliation has read it as a DELETED ad in -9. A
        // folder write that did not check for the old folder would then send it to -8. The
        // statement is in SQLite's form, which is why this test uses that engine.
        QVERIFY(db->execSql(QStringLiteral("CREATE TRIGGER move_between AFTER UPDATE OF state ON items WHEN NEW.id = %1 "
                                           "BEGIN UPDATE items SET folder = 12 WHERE id = %2; END")
                                .arg(counting)
                                .arg(ended)));
        // The first flag switches the count-down on; with all flags off no state would change and
        // the trigger would stay silent.
        reconcileItemStates(db.get(), true, false, false, false);
        QCOMPARE(column(*db, counting, "state"), QStringLiteral("ACTIVE_1"));   // the trigger ran
        QCOMPARE(column(*db, ended, "folder"), QStringLiteral("12"));
    }

    // The extension's entry follows only a write that changed the row: a
    // request that came in while the relay extended the ad keeps the row.
    void extensionOfAChangedRowIsNotAnnounced()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = saveAccount(f);
        FakeRelay::Ad ad{ QStringLiteral("3002"), QStringLiteral("Stuhl") };
        ad.extendable = true;
        f.relay.addAd(ad);
        const int id = addItem(*db, { { "account", account }, { "itemid", "3002" }, { "folder", -9 }, { "canextend", 1 },
                                      { "ebay_active", 1 }, { "title", "Stuhl" } });
        // The hook runs when the extension request reaches the relay: the worker has already
        // chosen the row with canextend 1 but has not yet written the result. The value 55 set
        // here is an end request, which the worker's write must not replace.
        f.relay.onRequest = [&](const QString &script) {
            if (script == QLatin1String("/ad_extend.php"))
                db->execSql(QStringLiteral("UPDATE items SET canextend = 55 WHERE id = %1").arg(id));
        };
        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.extendAds(db.get());
        // The request count proves that the worker got as far as the relay, so the missing news
        // below is due to the changed row and not to a skipped ad.
        QCOMPARE(f.relay.requests(QStringLiteral("/ad_extend.php")).size(), 1);
        QCOMPARE(news.size(), 0);
        QCOMPARE(column(*db, id, "canextend"), QStringLiteral("55"));
        // Signal and history entry are checked separately, because other workstations learn of
        // news through the history table.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM itemshistory WHERE infotype='extend'")), QStringLiteral("0"));
    }

    // The loop's choice: a database of its own or the synchronising
    // workstation runs synchronising cycles; another workstation of a
    // shared database, or any during a transfer, only relays.
    void cycleChoosesRelayOrSync_data()
    {
        // A QVariant carries three cases here: unset for a database of its own, true for the
        // workstation that synchronises and false for any other. A plain bool could not tell the
        // first from the last.
        QTest::addColumn<QVariant>("station");
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<bool>("synchronises");
        QTest::newRow("own database") << QVariant() << false << true;
        QTest::newRow("synchronising workstation") << QVariant(true) << false << true;
        QTest::newRow("other workstation") << QVariant(false) << false << false;
        QTest::newRow("transfer") << QVariant() << true << false;
        QTest::newRow("transfer on the synchronising workstation") << QVariant(true) << true << false;
    }
    void cycleChoosesRelayOrSync()
    {
        QFETCH(QVariant, station);
        QFETCH(bool, transfer);
        QFETCH(bool, synchronises);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        env.publish();   // for the worker's own connection
        AppFlags::setSyncWorkstation(station);
        AppFlags::setDataTransfer(transfer);
        // The first wait (61 steps), one cycle and a part of the wait after it.
        std::atomic<int> steps{ 0 };
        // The sleeper is called on the worker's thread, hence the atomic counter. Step 70 lies 9
        // steps into the second wait, after 61 steps of the first, so the application goes down
        // after exactly one cycle.
        setWaitSleeper([&steps](int) {
            if (++steps == 70)
                setAppDown(true);
        });
        EbayKl_Ads worker;
        // QSignalSpy connects directly, so it records signals emitted on the worker's thread
        // without an event loop here. The lists are read after the thread has ended.
        QSignalSpy status(&worker, &EbayKl_Ads::syncStatus);
        QSignalSpy finished(&worker, &EbayKl_Ads::finished);
        // The worker object stays owned by this function and just its loop runs on the other
        // thread, so the thread must have finished before the function leaves.
        std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.doWork(); }));
        thread->start();
        // The bound turns a loop that ignores the shutdown into a failed test instead of a hanging
        // one.
        QVERIFY(thread->wait(30000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(status.size(), synchronises ? 2 : 0);   // on and off once
    }

    // The flags the loop reads change on the window's thread while the loop
    // runs (the sanitizer build checks the reads).
    void flagsChangeWhileTheLoopRuns()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        env.publish();   // for the worker's own connection
        std::atomic<int> steps{ 0 };
        // Waits cost no time here, so the loop passes through many cycles within the test and
        // meets many flag changes.
        setWaitSleeper([&steps](int) { ++steps; });
        EbayKl_Ads worker;
        QSignalSpy finished(&worker, &EbayKl_Ads::finished);
        std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.doWork(); }));
        thread->start();
        // From the first wait on (the worker has opened its connection).
        QElapsedTimer timer;
        timer.start();
        // Both loops share one timer, so together they spin for 20 seconds at most even if the
        // worker never gets to a wait.
        while (steps.load() == 0 && timer.elapsed() < 20000)
            QThread::yieldCurrentThread();
        // The two patterns together repeat every six turns and give all six combinations. For
        // example, i = 0 sets transfer with no station, 1 no transfer with a synchronising
        // station, 2 transfer with another station, and 3 no transfer with no station.
        for (int i = 0; steps.load() < 400 && timer.elapsed() < 20000; ++i) {
            AppFlags::setDataTransfer(i % 2 == 0);
            AppFlags::setSyncWorkstation(i % 3 == 0 ? QVariant() : QVariant(i % 3 == 1));
            // The window adds properties of its own meanwhile.
            qApp->setProperty(QByteArray("kv_test_").append(QByteArray::number(i % 50)).constData(), i);
        }
        setAppDown(true);
        QVERIFY(thread->wait(30000));
        QCOMPARE(finished.size(), 1);
        // Fewer steps would mean that the time limit ended the flag changes, so the loop would not
        // have run long enough to prove anything.
        QVERIFY(steps.load() >= 400);
    }

    // One round against the fake relay brings every ad into its folder with
    // pictures and statistics; a second unchanged round writes nothing.
    void roundTwiceOverTheRelay_data() { DbTestEngine::addRows(); }
    void roundTwiceOverTheRelay()
    {
        // The macro declares env for the database engine of the current data row, so the test runs
        // the same steps on each engine that addRows lists.
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = saveAccount(f);
        QVERIFY(account > 0);
        FakeHttpServer pictures;
        pictures.on("GET", QStringLiteral("/p/1.jpg"), 200, QByteArray("JPEG-1"), "image/jpeg");
        pictures.on("GET", QStringLiteral("/p/2.jpg"), 200, QByteArray("JPEG-2"), "image/jpeg");

        // Stored as active but listed as paused below: the round has to take over the state and
        // then move the row from -9 to -7.
        const int paused = addItem(*db, { { "account", account }, { "itemid", "1001" }, { "folder", -9 },
                                          { "state", "ACTIVE" }, { "price", 20 }, { "title", "Rad" } });
        // This ad appears in no list the relay serves, which makes it the one to be marked as
        // ended.
        const int vanished = addItem(*db, { { "account", account }, { "itemid", "1002" }, { "folder", -9 }, { "state", "ACTIVE" } });
        // The second account is inactive and holds an ad with the same marketplace id 1002. A
        // marking that looked at the id without the account would end this ad too.
        db->execSql(QStringLiteral("INSERT INTO accounts (platform, username, active) VALUES ('eBay Kleinanzeigen', 'b', 0)"));
        const int second = db->selectValue(QStringLiteral("SELECT MAX(id) FROM accounts")).toInt();
        const int otherAccount = addItem(*db, { { "account", second }, { "itemid", "1002" }, { "folder", -9 },
                                                { "state", "ACTIVE" } });
        // A newly published ad may be missing from the list for a while. The state ACTIVE_3
        // protects it, and each round takes one off the number.
        const int grace = addItem(*db, { { "account", account }, { "itemid", "1005" }, { "folder", -9 }, { "state", "ACTIVE_3" } });
        // An ad waiting in the outbox has no marketplace id yet, so its absence from the list must
        // not count as vanished.
        const int outbox = addItem(*db, { { "account", account }, { "itemid", "" }, { "folder", -2 }, { "state", "" } });

        QJsonArray ads;
        // The middle ad has an entity in its title and an unusable address between two good ones.
        // Position 1 is still used up by the bad address, so the last picture is expected as
        // "1003_2.jpg" and not as "1003_1.jpg".
        ads << adJson("1001", "Rad", "PAUSED", 20)
            << adJson("1003", "Neu &amp; gut", "ACTIVE", 12, { pictures.url("/p/1.jpg"), QStringLiteral("kein-bild"),
                                                               pictures.url("/p/2.jpg") })
            << adJson("1004", "Weg", "DELETED", 5);
        f.relay.overrideScript(QStringLiteral("/ads.php"), jsonReply(listing(ads)));
        // The list comes from the overridden script, while counters and extensions come from the
        // ads registered with the relay. An ad that takes part in both must be set up twice.
        FakeRelay::Ad a1{ QStringLiteral("1001"), QStringLiteral("Rad"), QStringLiteral("PAUSED") };
        a1.extendable = true;
        f.relay.addAd(a1);
        FakeRelay::Ad a3{ QStringLiteral("1003"), QStringLiteral("Neu & gut") };
        a3.views = 5;
        a3.watchers = 2;
        f.relay.addAd(a3);

        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        QSignalSpy notes(&worker, &EbayKl_Ads::sendNotification);
        QSignalSpy complete(&worker, &EbayKl_Ads::syncComplete);
        // One call covers the whole round: list, statistics, extension and reconciliation. The
        // checks below depend on all of them having run in it.
        worker.runSyncCycle(db.get());

        QCOMPARE(column(*db, paused, "folder"), QStringLiteral("-7"));
        QCOMPARE(column(*db, paused, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(column(*db, vanished, "folder"), QStringLiteral("-8"));
        QCOMPARE(column(*db, vanished, "state"), QStringLiteral("DELETED"));
        QCOMPARE(column(*db, otherAccount, "state"), QStringLiteral("ACTIVE"));   // marking stays in the account
        QCOMPARE(column(*db, grace, "state"), QStringLiteral("ACTIVE_2"));        // never marked, counted down
        QCOMPARE(column(*db, outbox, "state"), QString());
        // The extendable ad was extended by the pass.
        QCOMPARE(column(*db, paused, "canextend"), QStringLiteral("0"));
        // The relay's own record is checked as well, so a local reset of canextend without a real
        // request would be noticed.
        QVERIFY(!f.relay.ad(QStringLiteral("1001")).extendable);

        const DbRows fresh = db->selectRows(QStringLiteral("SELECT * FROM items WHERE itemid='1003'"));
        // More than one row would mean that the ad was inserted twice, once by the list and again
        // by a later step.
        QCOMPARE(fresh.size(), 1);
        const DbRow &n = fresh.first();
        const int freshId = n.value("id").toInt();
        QCOMPARE(n.value("folder").toInt(), -9);
        QCOMPARE(n.value("title").toString(), QStringLiteral("Neu & gut"));
        QCOMPARE(n.value("price").toInt(), 13);          // 12.5 rounded once
        QCOMPARE(n.value("category").toString(), QStringLiteral("Handy & Telefon"));
        QCOMPARE(n.value("image").toString(), QStringLiteral("1003_0.jpg"));
        QCOMPARE(n.value("image2").toString(), QStringLiteral("1003_2.jpg"));
        QCOMPARE(n.value("image_thumb").toString(), QStringLiteral("1003_t.jpg"));
        QCOMPARE(n.value("viewcount").toInt(), 5);
        QCOMPARE(n.value("watchcount").toInt(), 2);
        // Reading the file confirms that the name in image2 points to the second good picture and
        // not merely that a name was written.
        QFile file(QDir(db->adImagesPath()).filePath(QStringLiteral("1003_2.jpg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("JPEG-2"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM items_images WHERE itemid=%1").arg(freshId)),
                 QStringLiteral("3"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT folder FROM items WHERE itemid='1004'")), QStringLiteral("-8"));

        QStringList kinds;
        for (const QList<QVariant> &args : qAsConst(news))
            kinds << args.first().value<NewsItem>().infotype;
        // Two of the three listed ads, 1003 and 1004, were not in the database before; 1001 was,
        // and a change to it must not be announced as a new ad.
        QVERIFY2(kinds.count(QStringLiteral("newad")) == 2, qPrintable(kinds.join(',')));
        QVERIFY(kinds.contains(QStringLiteral("visitors")));
        QVERIFY(kinds.contains(QStringLiteral("watchers")));
        QVERIFY(kinds.contains(QStringLiteral("extend")));
        QCOMPARE(notes.size(), 1);   // several news: one summary
        QCOMPARE(complete.size(), 1);

        // Second round, nothing changed on the marketplace.
        const QString before = snapshot(*db);
        // The spies collect over the worker's lifetime, so they are emptied to count the second
        // round alone.
        news.clear();
        notes.clear();
        worker.runSyncCycle(db.get());
        QCOMPARE(news.size(), 0);
        QCOMPARE(notes.size(), 0);
        // The grace mark counts down; nothing else moves.
        QString after = snapshot(*db);
        QVERIFY(after.contains(QLatin1String("statestate=ACTIVE_1")) || after.contains(QLatin1String("state=ACTIVE_1")));
        // The count-down of ad 1005 is the one permitted change. Turning ACTIVE_1 back into
        // ACTIVE_2 cancels it, so the snapshots can then be compared as a whole; the check before
        // makes sure that it did happen.
        after.replace(QLatin1String("=ACTIVE_1\n"), QLatin1String("=ACTIVE_2\n"));
        const QStringList a = after.split('\n'), b = before.split('\n');
        // Lists each differing line before the comparison fails, since the full snapshots are too
        // long to find the changed column in a failure message.
        for (int i = 0; i < qMin(a.size(), b.size()); ++i)
            if (a.at(i) != b.at(i))
                qWarning() << "changed:" << b.at(i) << "->" << a.at(i);
        QCOMPARE(after, before);
    }

    // Ads a publishing run holds keep their states, folder and contents
    // through a round (listed or vanished); their counters still count.
    void heldAdsKeepTheirStates_data() { DbTestEngine::addRows(); }
    void heldAdsKeepTheirStates()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = saveAccount(f);
        QVERIFY(account > 0);
        // All three ads start out equal apart from the hold in is_edit. The computer name belongs
        // to another workstation, so the hold has to be respected although this one did not set
        // it.
        auto ad = [&](const char *itemId, int isEdit) {
            return addItem(*db, { { "account", account }, { "itemid", itemId }, { "folder", -9 }, { "state", "ACTIVE" },
                                  { "ebay_active", 1 }, { "price", 20 }, { "title", "Rad" }, { "is_edit", isEdit },
                                  { "pcname", "anderer-pc" } });
        };
        const int checked = ad("2001", AdHold::kBeingChecked);
        const int published = ad("2002", AdHold::kPublishing);
        // The control: same start values, no hold. It shows that the round would have changed
        // state, folder and price of the other two.
        const int free = ad("2003", 0);
        QJsonArray ads;
        // The list leaves out 2002, so the ad being published also passes through the handling of
        // vanished ads, while 2001 tests the update of a listed one.
        ads << adJson("2001", "Rad", "PAUSED", 30) << adJson("2003", "Rad", "PAUSED", 30);
        f.relay.overrideScript(QStringLiteral("/ads.php"), jsonReply(listing(ads)));
        // Counters are registered for the two listed ads alone, which is why the view count of the
        // vanished ad is not checked further down.
        for (const char *id : { "2001", "2003" }) {
            FakeRelay::Ad listed{ QLatin1String(id), QStringLiteral("Rad"), QStringLiteral("PAUSED") };
            listed.views = 7;
            f.relay.addAd(listed);
        }

        EbayKl_Ads worker;
        worker.runSyncCycle(db.get());

        for (int held : { checked, published }) {
            QCOMPARE(column(*db, held, "state"), QStringLiteral("ACTIVE"));
            QCOMPARE(column(*db, held, "folder"), QStringLiteral("-9"));
            QCOMPARE(column(*db, held, "price").toInt(), 20);
        }
        QCOMPARE(column(*db, checked, "viewcount").toInt(), 7);
        QCOMPARE(column(*db, free, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(column(*db, free, "folder"), QStringLiteral("-7"));
        QCOMPARE(column(*db, free, "price").toInt(), 31);   // 30.5 rounded once
        QCOMPARE(column(*db, free, "viewcount").toInt(), 7);
    }

    // Only a complete, well-formed listing marks vanished ads.
    void listingShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("marks");
        // An empty array with a count of 0 is a complete answer: the account has no ads, so the
        // stored one has ended.
        QTest::newRow("empty listing") << listing({}) << 200 << true;
        QTest::newRow("listing without ads") << QByteArray("{\"ads\":{\"value\":{}}}") << 200 << false;
        QTest::newRow("object without ads") << QByteArray("{\"other\":1}") << 200 << false;
        // Here "ad" is a single object instead of an array. Taking it for an empty list would mark
        // every stored ad of the account as ended.
        QTest::newRow("ads not a list") << QByteArray("{\"ads\":{\"value\":{\"ad\":{\"id\":\"1\"}}}}") << 200 << false;
        QTest::newRow("unknown user") << QByteArray("<message>Unknown user</message>") << 200 << false;
        QTest::newRow("server error") << QByteArray() << 500 << false;
        QTest::newRow("garbage") << QByteArray("{\"ads\":") << 200 << false;
        // The table's second shape: an account without ads lists no "ad" at
        // all, with a count of 0.
        QTest::newRow("no ads, count 0") << QByteArray("{\"ads\":{\"value\":{\"paging\":{\"numFound\":0}}}}") << 200
                                         << true;
        QTest::newRow("no ads, count 3") << QByteArray("{\"ads\":{\"value\":{\"paging\":{\"numFound\":3}}}}") << 200
                                         << false;
        // The count has to be a number. Text that merely looks like 0 does not confirm an empty
        // account.
        QTest::newRow("no ads, count as text")
            << QByteArray("{\"ads\":{\"value\":{\"paging\":{\"numFound\":\"0\"}}}}") << 200 << false;
        // A null is treated differently from a missing member: with a count of 0 the latter means
        // no ads, the former a malformed answer.
        QTest::newRow("ads null, count 0")
            << QByteArray("{\"ads\":{\"value\":{\"ad\":null,\"paging\":{\"numFound\":0}}}}") << 200 << false;
        QTest::newRow("value not an object") << QByteArray("{\"ads\":{\"value\":[]}}") << 200 << false;
        QTest::newRow("empty object") << QByteArray("{}") << 200 << false;
        QJsonArray oneAd;
        // The error text appears inside a valid list here. A search through the raw body would
        // take this for an unknown account and skip the marking.
        oneAd << adJson("9", "Unknown user", "ACTIVE", 1);
        QTest::newRow("title saying unknown user") << listing(oneAd) << 200 << true;
    }
    void listingShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, marks);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = saveAccount(f);
        // None of the bodies lists ad 2001, so its state alone shows whether an answer was
        // accepted as complete.
        const int known = addItem(*db, { { "account", account }, { "itemid", "2001" }, { "folder", -9 }, { "state", "ACTIVE" } });
        f.relay.overrideScript(QStringLiteral("/ads.php"), jsonReply(body, status));
        EbayKl_Ads worker;
        worker.RefreshAds(db.get());
        QCOMPARE(column(*db, known, "state"), marks ? QStringLiteral("DELETED") : QStringLiteral("ACTIVE"));
    }

    // A list of two pages: the first one lists ad 2002 (paused now), the
    // second one is as the row says. The unlisted ad 2001 is marked only
    // when every page was a listing and the last one was reached; a broken
    // later page, or the page cap with pages left, marks nothing. Nor does a
    // list that moved while it was read: fewer ads than counted, or another
    // count on the later page.
    void pagedListings_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("maxPages");   // 0: the normal cap
        QTest::addColumn<int>("firstCount");
        QTest::addColumn<bool>("marks");
        // The first page brings one ad and both pages give a count of 1, so the ads read match the
        // count and the list is complete although the last page is empty.
        QTest::newRow("second page ends the list") << listing({}, -1, 1) << 200 << 0 << 1 << true;
        QTest::newRow("second page broken") << QByteArray("{\"ads\":") << 200 << 0 << 1 << false;
        QTest::newRow("second page server error") << QByteArray() << 500 << 0 << 1 << false;
        QTest::newRow("second page no list") << QByteArray("{\"ads\":{\"value\":{}}}") << 200 << 0 << 1 << false;
        QTest::newRow("second page unknown user") << QByteArray("<message>Unknown user</message>") << 200 << 0 << 1 << false;
        // Reaching the cap does not matter by itself: with a cap of 2 the second page has no next
        // link, so nothing was left out.
        QTest::newRow("last page at the cap") << listing({}, -1, 1) << 200 << 2 << 1 << true;
        // The second page links to a third one, which the cap of 2 forbids to fetch. The unread
        // page could hold ad 2001.
        QTest::newRow("cap reached with pages left") << listing({}, 2) << 200 << 2 << 1 << false;
        // The count falls from 2 to 1 between the pages. When an ad drops out, the others move up,
        // and one of them may have slipped past the page boundary unread.
        QTest::newRow("an ad ended between the pages") << listing({}, -1, 1) << 200 << 0 << 2 << false;
        // Both pages agree on 2, but one ad was read in all, so one is known to be missing from
        // what was seen.
        QTest::newRow("fewer ads than counted") << listing({}, -1, 2) << 200 << 0 << 2 << false;
        QTest::newRow("last page without its count") << QByteArray("{\"ads\":{\"value\":{\"ad\":[]}}}") << 200 << 0 << 1
                                                     << false;
    }
    void pagedListings()
    {
        QFETCH(QByteArray, second);
        QFETCH(int, status);
        QFETCH(int, maxPages);
        QFETCH(int, firstCount);
        QFETCH(bool, marks);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = saveAccount(f);
        const int unlisted = addItem(*db, { { "account", account }, { "itemid", "2001" }, { "folder", -9 }, { "state", "ACTIVE" } });
        const int first = addItem(*db, { { "account", account }, { "itemid", "2002" }, { "folder", -9 }, { "state", "ACTIVE" } });
        QJsonArray firstAds;
        firstAds << adJson("2002", "Anzeige", "PAUSED", 1);
        const QByteArray firstPage = listing(firstAds, 1, firstCount);
        // A request without a page number converts to 0 and gets the first page, and any other
        // number gets the row's second answer. The replies are captured by copy, so the handler
        // does not depend on this function's variables.
        f.relay.overrideScript(QStringLiteral("/ads.php"), [=](const FakeHttpServer::Request &r) {
            const bool isFirst = r.query.queryItemValue(QStringLiteral("page")).toInt() == 0;
            return isFirst ? jsonReply(firstPage) : jsonReply(second, status);
        });
        // The cap is a process-wide setting and has to be set before the refresh starts; cleanup
        // returns it to the normal value.
        EbayKlAdRefresh::setMaxPages(maxPages);
        EbayKl_Ads worker;
        worker.RefreshAds(db.get());
        // Exactly two requests in every row: the next link was followed, a broken page was not
        // asked for again, and the cap stopped the third.
        QCOMPARE(f.relay.requests(QStringLiteral("/ads.php")).size(), 2);
        QCOMPARE(column(*db, first, "state"), QStringLiteral("PAUSED"));   // the first page was taken over
        QCOMPARE(column(*db, unlisted, "state"), marks ? QStringLiteral("DELETED") : QStringLiteral("ACTIVE"));
    }

    // The ten cases run on both engines, giving twenty rows, because the folder choice has to come
    // out the same in either SQL dialect. The engine name is part of the row name to keep the
    // names distinct.
    void reconcile_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("folder");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("ebayActive");
        QTest::addColumn<QString>("ipState");   // "-": no platform row
        QTest::addColumn<int>("expected");
        const struct { const char *name; int folder; const char *state; int active; const char *ip; int expected; } rows[] = {
            // An ad that sells on files the item among the active ones,
            // whatever else is paused.
            { "active and paused row", -9, "ACTIVE", 1, "PAUSED", -9 },
            { "paused item, active row", -7, "PAUSED", 1, "ACTIVE", -9 },
            { "paused everywhere", -9, "PAUSED", 1, "PAUSED", -7 },
            { "deleted here, active on shpock", -9, "DELETED", 1, "ACTIVE", -9 },
            { "deleted, nothing else", -9, "DELETED", 1, "-", -8 },
            { "unknown state", -9, "SOMETHING", 1, "-", -9 },
            { "ended ad active again", -8, "ACTIVE", 1, "-", -9 },
            { "active but flag off", -9, "ACTIVE", 0, "-", -9 },
            { "outbox never moves", -2, "DELETED", 1, "-", -2 },
            { "grace mark counts as active", -8, "ACTIVE_3", 1, "-", -9 },
        };
        for (const char *engine : { "sqlite", "mysql" })
            for (const auto &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(engine), QLatin1String(r.name))))
                    << QString::fromLatin1(engine) << r.folder << QString::fromLatin1(r.state) << r.active
                    << QString::fromLatin1(r.ip) << r.expected;
    }
    // Places one item with an optional second platform row, runs the reconciliation and checks the
    // folder. The state has to be the same afterwards: the folder follows from the states, not the
    // other way round.
    void reconcile()
    {
        QFETCH(int, folder);
        QFETCH(QString, state);
        QFETCH(int, ebayActive);
        QFETCH(QString, ipState);
        QFETCH(int, expected);
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // The item needs an existing account. Without one it would count as an ad of a removed
        // account and be ended, whatever the row says.
        db->execSql(QStringLiteral("INSERT INTO accounts (platform, username) VALUES ('eBay Kleinanzeigen', 'a')"));
        const int account = db->selectValue(QStringLiteral("SELECT MAX(id) FROM accounts")).toInt();
        const int id = addItem(*db, { { "account", account }, { "folder", folder }, { "state", state }, { "ebay_active", ebayActive } });
        // The platform row is linked through ip_parentid. Leaving it out is a case of its own: the
        // item's own state then decides alone.
        if (ipState != QLatin1String("-"))
            db->insertRecord({ { "ip_parentid", id }, { "ip_state", ipState }, { "ip_active", 1 } },
                             QStringLiteral("ip_items_platforms"));
        reconcileItemStates(db.get(), false, false, false, false);
        QCOMPARE(column(*db, id, "folder").toInt(), expected);
        QCOMPARE(column(*db, id, "state"), state);   // all flags off: no count-down
    }

    void removedAccountAndTemplates_data() { DbTestEngine::addRows(); }
    // Covers two clean-up steps of the reconciliation: ads whose account no longer exists are
    // ended, and a template's hasonline mark is dropped when no ad of it is online.
    void removedAccountAndTemplates()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // No account is created in this test, so the number 999 refers to nothing.
        const int orphan = addItem(*db, { { "account", 999 }, { "folder", -9 }, { "state", "ACTIVE" } });
        // The template claims to have an ad online, but no row names it as parent.
        const int lonely = addItem(*db, { { "folder", 5 }, { "hasonline", 1 } });
        const int kept = addItem(*db, { { "folder", 5 }, { "hasonline", 1 } });
        // A paused ad still counts as online for its template, even with ebay_active at 0, so the
        // mark of the parent stays.
        addItem(*db, { { "folder", -7 }, { "parentad", kept }, { "state", "PAUSED" }, { "ebay_active", 0 } });
        reconcileItemStates(db.get(), true, false, false, false);
        QCOMPARE(column(*db, orphan, "state"), QStringLiteral("DELETED"));
        QCOMPARE(column(*db, orphan, "folder"), QStringLiteral("-8"));
        QCOMPARE(column(*db, lonely, "hasonline"), QStringLiteral("0"));
        QCOMPARE(column(*db, kept, "hasonline"), QStringLiteral("1"));
    }

    // An ad is extended when four things agree: the option is missing, empty or "1", the folder is
    // -9 or -7, canextend is 1 and the ad has not opted out. Each negative row breaks one of them.
    // The text "true" does not switch the option on, and the codes 10 and 55 are waiting requests,
    // not permissions.
    void extension_data()
    {
        QTest::addColumn<QString>("option");   // "-": no row
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("canextend");
        QTest::addColumn<int>("disableextend");
        QTest::addColumn<bool>("extended");
        QTest::newRow("default on") << "-" << -9 << 1 << 0 << true;
        QTest::newRow("empty value") << "" << -9 << 1 << 0 << true;
        QTest::newRow("paused ad") << "1" << -7 << 1 << 0 << true;
        QTest::newRow("option off") << "0" << -9 << 1 << 0 << false;
        QTest::newRow("option true") << "true" << -9 << 1 << 0 << false;
        QTest::newRow("ad opted out") << "1" << -9 << 1 << 1 << false;
        QTest::newRow("pause request waits") << "1" << -9 << 10 << 0 << false;
        QTest::newRow("end request waits") << "1" << -9 << 55 << 0 << false;
        QTest::newRow("ended ad") << "1" << -8 << 1 << 0 << false;
    }
    void extension()
    {
        QFETCH(QString, option);
        QFETCH(int, folder);
        QFETCH(int, canextend);
        QFETCH(int, disableextend);
        QFETCH(bool, extended);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = saveAccount(f);
        if (option != QLatin1String("-"))
            db->execSql(QStringLiteral("INSERT INTO options (optionname, optionvalue) VALUES ('ExtendAds', '%1')").arg(option));
        FakeRelay::Ad ad{ QStringLiteral("3001"), QStringLiteral("Tisch") };
        // The relay would accept the extension in every row, so a missing request can come from
        // the worker's own choice alone.
        ad.extendable = true;
        f.relay.addAd(ad);
        const int id = addItem(*db, { { "account", account }, { "itemid", "3001" }, { "folder", folder },
                                      { "canextend", canextend }, { "disableextend", disableextend }, { "title", "Tisch" } });
        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.extendAds(db.get());
        QCOMPARE(f.relay.requests(QStringLiteral("/ad_extend.php")).size(), extended ? 1 : 0);
        QCOMPARE(news.size(), extended ? 1 : 0);
        // A successful extension uses up the permission and leaves 0; a refused one must leave the
        // value alone, or a waiting request such as 55 would be lost.
        QCOMPARE(column(*db, id, "canextend").toInt(), extended ? 0 : canextend);
        if (extended) {
            const NewsItem entry = news.first().first().value<NewsItem>();
            QCOMPARE(entry.textinfo, QStringLiteral("Die Anzeige wurde auf eBay Kleinanzeigen verlängert"));
            QCOMPARE(entry.platform, QString());
            // The entry carries the row's id in the database, not the marketplace id 3001.
            QCOMPARE(entry.itemid, QString::number(id));
            QVERIFY(!column(*db, id, "enddate").isEmpty());
        }
    }

    void relay_data() { DbTestEngine::addRows(); }
    // Covers the two ways in which history entries written elsewhere become news here: by
    // comparing ids with the last one seen, and through the clienttoserver table, which names the
    // entries to announce.
    void relay()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        auto history = [&db](const QString &text) {
            return db->insertRecord({ { "textinfo", text }, { "indate", "2026-12-01 10:00:00" }, { "infotype", "info" } },
                                    QStringLiteral("itemshistory"));
        };
        history(QStringLiteral("alt"));
        EbayKl_Ads worker;
        // Sets the starting point to the newest entry, so that old history is not announced again
        // when a worker starts.
        worker.setLastSeenHistoryId(db->selectValue(QStringLiteral("SELECT MAX(id) FROM itemshistory")).toInt());
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.emitNewHistoryEntries(db.get());
        QCOMPARE(news.size(), 0);
        history(QStringLiteral("neu"));
        worker.emitNewHistoryEntries(db.get());
        // The repeated call must add nothing: announcing an entry also moves the last seen id past
        // it.
        worker.emitNewHistoryEntries(db.get());
        QCOMPARE(news.size(), 1);
        QCOMPARE(news.first().first().value<NewsItem>().textinfo, QStringLiteral("neu"));

        news.clear();
        QList<int> announced;
        for (const QString &t : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") })
            announced << history(t);
        // The ids are queued in the order of creation, and the third signal is later expected to
        // be "c", so the order of the queue is kept.
        for (int id : announced)
            db->execSql(QStringLiteral("INSERT INTO clienttoserver (newsid) VALUES (%1)").arg(id));
        db->execSql(QStringLiteral("INSERT INTO clienttoserver (newsid) VALUES (99999)"));   // entry gone meanwhile
        worker.doCheckNewsForNetwerkServer();
        QCOMPARE(news.size(), 3);
        QCOMPARE(news.at(2).first().value<NewsItem>().textinfo, QStringLiteral("c"));
        // The queue is empty although one of its four rows had no history entry. A row without an
        // entry gives no news but is removed, or it would be looked up again each time.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM clienttoserver")), QStringLiteral("0"));

        db->execSql(QStringLiteral("INSERT INTO clienttoserver (newsid) VALUES (%1)").arg(announced.first()));
        // While the application is going down the call leaves the queue untouched: no fourth news
        // item, and the row stays for a later pass.
        setAppDown(true);
        worker.doCheckNewsForNetwerkServer();
        setAppDown(false);
        QCOMPARE(news.size(), 3);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM clienttoserver")), QStringLiteral("1"));
    }

    // Waiting time in seconds by hour and number of active ads. Rows sit on both sides of each
    // limit: at noon 1500 ads give 900 and 1501 give 3600, and 5000 give 3600 while 5001 give
    // 7200. Hours 8 and 22 are tested as day, 7 and 23 as night. At night the short wait does not
    // apply, so even 0 ads give 3600.
    void schedule_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("wait");
        QTest::newRow("day 1500") << 12 << 1500 << 900;
        QTest::newRow("day 1501") << 12 << 1501 << 3600;
        QTest::newRow("day 5000") << 8 << 5000 << 3600;
        QTest::newRow("day 5001") << 22 << 5001 << 7200;
        QTest::newRow("night 5000") << 7 << 5000 << 3600;
        QTest::newRow("night 5001") << 23 << 5001 << 7200;
        QTest::newRow("midnight empty") << 0 << 0 << 3600;
    }
    // The hour is an argument and not read from the clock, so the limits can be tested at any time
    // of day.
    void schedule()
    {
        QFETCH(int, hour);
        QFETCH(int, active);
        QFETCH(int, wait);
        QCOMPARE(SyncRound::waitSeconds(hour, active), wait);
    }

    // Ids made of letters, digits, dash and underscore may appear in the file name as they are.
    // The others have to be replaced, since a slash or ".." could lead out of the picture folder.
    void pictureNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("plain");
        QTest::newRow("digits") << "12345" << true;
        QTest::newRow("dash and underscore") << "a-b_C9" << true;
        QTest::newRow("path") << "../../etc/x" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("umlaut") << "ä1" << false;
    }
    void pictureNames()
    {
        QFETCH(QString, id);
        QFETCH(bool, plain);
        const QString name = AdPictures::pictureFileName(id, 3);
        QVERIFY(AdPictures::isBareFileName(name));
        // For a plain id such as "12345" the name starts with "12345_3". For the rest it must not,
        // and the empty id is no exception: its name may not start with just "_3", so something
        // has to stand in for it.
        QCOMPARE(name.startsWith(id + QStringLiteral("_3")), plain && !id.isEmpty());
        QVERIFY(name.endsWith(QStringLiteral("_3.jpg")));
        // Id and position stay apart: "1" at 23 is not "12" at 3.
        QVERIFY(AdPictures::pictureFileName(QStringLiteral("1"), 23) != AdPictures::pictureFileName(QStringLiteral("12"), 3));
        // A thumbnail is never another ad's picture.
        QVERIFY(AdPictures::thumbnailFileName(id + QStringLiteral("_3")) != name);
    }

    // With "getmejson" set, a refresh that reached an account exports the
    // current ads and records the outcome in the activity list.
    void jsonExportAfterRefresh_data()
    {
        QTest::addColumn<bool>("creatable");
        QTest::addColumn<int>("postStatus");   // 0: a file target
        QTest::newRow("file written") << true << 0;
        QTest::newRow("folder missing") << false << 0;
        QTest::newRow("post accepted") << true << 200;
        QTest::newRow("post refused") << false << 503;
    }
    // Runs a refresh with one online ad and one draft, then checks the entry in the activity list
    // and what reached the target. The export is triggered by the refresh itself, so the option
    // has to be stored first.
    void jsonExportAfterRefresh()
    {
        QFETCH(bool, creatable);
        QFETCH(int, postStatus);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = saveAccount(f);
        addItem(*db, { { "account", account }, { "itemid", "3001" }, { "folder", -9 }, { "state", "ACTIVE" } });
        // The draft has no marketplace id and must not be exported; it would raise the number of
        // ads in the file to 2.
        addItem(*db, { { "account", account }, { "itemid", "" }, { "folder", -1 }, { "state", "" } });
        QJsonArray ads;
        ads << adJson("3001", "Anzeige", "ACTIVE", 10);
        f.relay.overrideScript(QStringLiteral("/ads.php"), jsonReply(listing(ads)));
        FakeHttpServer peer;
        peer.on("POST", QStringLiteral("/getme"), postStatus, QByteArray("{}"));
        // The kind of target follows from its text: a web address is posted to, anything else is a
        // path. The failing file case names a subfolder that was never created, so the file cannot
        // be opened.
        const QString target = postStatus != 0 ? peer.url(QStringLiteral("/getme?token=geheim"))
            : QDir(db->dataPath()).filePath(creatable ? QStringLiteral("export.json") : QStringLiteral("fehlt/export.json"));
        db->setOption(QStringLiteral("getmejson"), target);

        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.RefreshAds(db.get());

        QList<NewsItem> exports;
        // The refresh may send other news too, so the entries are picked by their title before
        // they are counted.
        for (const QList<QVariant> &args : qAsConst(news))
            if (args.first().value<NewsItem>().title == QLatin1String("JSON Export"))
                exports << args.first().value<NewsItem>();
        QCOMPARE(exports.size(), 1);
        QCOMPARE(exports.first().infotype, creatable ? QStringLiteral("info") : QStringLiteral("xfail"));
        if (postStatus != 0) {
            // One request also in the refused case: a 503 is recorded as a failure and not tried
            // again within the same refresh.
            QCOMPARE(peer.requests().size(), 1);
            // The target's query carries an access token. The activity list is visible to users,
            // so the text may not repeat it.
            QVERIFY(!exports.first().textinfo.contains(QLatin1String("geheim")));
        } else if (creatable) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("ads").toArray().size(), 1);   // not the draft
        }
    }

    // Title and text are joined by "§§§" into one string. The mark is taken out of the title
    // first, so "A§§§B" becomes "AB" and the receiver still finds two parts.
    void notificationTitles()
    {
        QCOMPARE(SyncRound::notification(QStringLiteral("A§§§B"), QStringLiteral("Text")), QStringLiteral("AB§§§Text"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed and qApp is available. The
// generated moc code has to be included below because the Q_OBJECT class is defined in this source
// and not in a header.
QTEST_GUILESS_MAIN(TestAdSync)
#include "tst_adsync.moc"
