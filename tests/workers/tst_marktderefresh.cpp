/*
 * Runs the markt.de refresh of EbayKl_Ads against a temporary database and checks what ends up in
 * the tables, in the news signals and in the requests sent. Some tests answer the worker from a
 * script of queued outcomes; others run the real adapter against a fake HTTP service. Most follow
 * one path: store accounts and ads, prepare the replies, call RefreshAdsMarktDe, then read the
 * rows back. A few run a second round on the same data and compare full table dumps. The pause
 * hook and the stop flag are shared by all tests, so they are put back after each one.
 */
#include "DbTestEngine.h"
#include "FakeHttpServer.h"
#include "MarktDeFixture.h"
#include "ScriptedApi.h"
#include "StoredAccount.h"
#include "WindowSave.h"

#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/adsync/MarktDeAdRecord.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kPlatform = QStringLiteral("markt.de");

// The returned id is read from the same object after saving, so it relies on saveAccount of
// AccountDatabase filling it in. Callers open the main database first and then use the id as
// account_marktde of their ads, which is how the refresh ties an ad to its account.
int saveAccount(const QString &user, const QString &token)
{
    AccountItem account;
    account.platform = kPlatform;
    account.username = user;
    account.accountname = QStringLiteral("Konto ") + user;
    account.password = QStringLiteral("x");
    account.token = token;
    account.active = true;
    AccountDatabase(QStringLiteral("test")).saveAccount(account);
    return account.id;
}

// A default title is added so that tests name just the columns they care about; a title given by
// the caller is kept. The result is used as the row id in later calls of column().
int addItem(Dbfunc &db, const QVariantMap &columns)
{
    QVariantMap r = columns;
    if (!r.contains(QStringLiteral("title")))
        r.insert(QStringLiteral("title"), QStringLiteral("Anzeige"));
    return db.insertRecord(r, QStringLiteral("items"));
}

// Gives the field as text, so numbers are compared as strings such as "13". The column name goes
// into the SQL text as it is, because a name cannot be a bound parameter; pass literals here.
QString column(Dbfunc &db, int id, const QString &name)
{
    return db.selectValue(QStringLiteral("SELECT %1 FROM items WHERE id=%2").arg(name).arg(id));
}

// Dumps four tables as one text, so that two calls around a refresh show whether any stored value
// changed. A NULL and an empty text give the same line.
QString snapshot(Dbfunc &db)
{
    QString all;
    // The list covers the tables whose contents these tests expect a refresh to change or leave
    // alone: conversationsx takes over the price of an ad, accounts holds the login token. Sorting
    // by id keeps the order of rows the same between two calls, without which equal contents could
    // compare as different.
    for (const char *table : { "items", "itemshistory", "conversationsx", "accounts" })
        for (const DbRow &row : db.selectRows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table))))
            for (auto it = row.constBegin(); it != row.constEnd(); ++it)
                all += QLatin1String(table) + it.key() + QLatin1Char('=') + it.value().toString() + QLatin1Char('\n');
    return all;
}

QJsonObject entry(const QString &id, const QString &subject, const QString &status, int views = 0,
                  const QStringList &actions = {})
{
    return QJsonObject{ { "advertId", id },
                        { "subject", subject },
                        { "status", status },
                        { "price", "1999" },
                        { "priceType", "VB" },
                        { "availableActions", QJsonArray::fromStringList(actions) },
                        { "expiresOn", 1798761600000.0 },   // 2027-01-01 00:00 UTC
                        { "viewCount", views },
                        { "contact-name", QJsonObject{ { "value", "Erika &amp; Max" } } },
                        { "phone", QJsonObject{ { "value", "030 1" } } } };
}

// Without a total the count equals the number of ads, which makes the page a complete listing.
// Tests of paging pass a larger total, for example 200 ads with a total of 250, to announce that
// more is to come.
QString page(const QJsonArray &ads, int total = -1)
{
    const QJsonObject result{ { "myAdverts", ads }, { "totalResultsCount", total < 0 ? ads.size() : total } };
    return QString::fromUtf8(QJsonDocument(QJsonObject{ { "result", result } }).toJson(QJsonDocument::Compact));
}

// Reduces each recorded signal to the infotype of its NewsItem and keeps the order of emission, so
// a test can compare either counts or the exact sequence.
QStringList kinds(const QSignalSpy &news)
{
    QStringList list;
    for (const QList<QVariant> &args : news)
        list << args.first().value<NewsItem>().infotype;
    return list;
}

} // namespace

// The markt.de ad refresh and the insert of new markt.de ads, driven through
// scripted adapters.
class TestMarktDeRefresh : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests. QSignalSpy stores signal arguments as QVariant and needs
    // NewsItem registered to do so. The empty sleeper makes the pauses of the worker take no time.
    void initTestCase()
    {
        qRegisterMetaType<NewsItem>();
        setWaitSleeper([](int) {});
    }
    // Qt Test runs this after each test function and each data row, also when a check has ended
    // the test early. The stop flag would otherwise end the refresh of the next test, and a
    // sleeper that captured a local list by reference would outlive that list.
    void cleanup()
    {
        setAppDown(false);
        setWaitSleeper([](int) {});
        ServiceEndpoints::instance().reload();
    }

    // markt.de is asked to extend before the ad's transaction: while the
    // request is open, a save of another connection goes through at once.
    // A new ad is followed by a pause of 50 ms.
    void networkOutsideTheTransaction()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        MarktDeFixture f;
        const int accountId = storeActiveAccount(f.account, QStringLiteral("Konto"));
        FakeMarktDe::Ad old;
        old.id = QStringLiteral("71");
        old.subject = QStringLiteral("Sofa");
        old.extendable = true;
        FakeMarktDe::Ad fresh;
        fresh.id = QStringLiteral("72");
        fresh.subject = QStringLiteral("Tisch");
        f.fake.addAd(old);
        f.fake.addAd(fresh);
        // Ad 71 is already stored, so the refresh treats it as known and extends it. Ad 72 has no
        // row and takes the path of a new ad. One round therefore covers both the request to
        // extend and the pause.
        const int stored = addItem(*db, { { "account_marktde", accountId }, { "marktdeid", "71" }, { "folder", -9 },
                                          { "marktdestate", "ACTIVE" }, { "marktde_active", 1 }, { "title", "Sofa" } });
        // This row has no markt.de id and belongs to no account. It serves as the target of the
        // save made from the other connection.
        const int draft = addItem(*db, { { "folder", 5 } });
        WindowSave save(env);
        // The hook runs while the fake service is handling the request, so the worker is still
        // waiting for its answer. If the worker held a write transaction at that moment, the save
        // on the other connection would have to wait for it or would fail.
        f.fake.onAction = [&](const QString &action) {
            if (action == QLatin1String("changeMyAdverts"))
                save(draft);
        };
        // Records the length of each pause instead of sleeping. The lambda refers to the local
        // list, so cleanup() must replace it before the next test pauses.
        QList<int> pauses;
        setWaitSleeper([&pauses](int ms) { pauses << ms; });
        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.RefreshAdsMarktDe(db.get());

        // A count of 1 shows that the hook was reached at all; without it the checks of the save
        // would say nothing about the request. The time limit catches a save that succeeded only
        // after waiting for a lock.
        QCOMPARE(save.count, 1);
        QVERIFY(save.ok);
        QVERIFY2(save.slowestMs < 1000, qPrintable(QString::number(save.slowestMs)));
        QCOMPARE(column(*db, draft, "title"), QStringLiteral("Gespeichert"));
        QVERIFY(kinds(news).contains(QStringLiteral("extend")));
        // QString() compares equal to any empty text, so this asks for an end date that has been
        // filled in, whatever its value. The row was inserted without one.
        QVERIFY(column(*db, stored, "marktdeenddate") != QString());
        QCOMPARE(pauses, QList<int>{ 50 });
    }

    void roundTwice_data() { DbTestEngine::addRows(); }
    // The first round covers a new, a known, an untouched and a vanished ad together with a second
    // account; the second round repeats the same state and must leave the tables as they are. It
    // runs once for each engine that addRows() provides.
    void roundTwice()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Serves the pictures named in the ad details below. The bytes differ by path, so reading
        // a stored file back shows which picture it came from.
        FakeHttpServer pictures;
        pictures.on("GET", QStringLiteral("/l/0.jpg"), 200, QByteArray("LARGE-0"), "image/jpeg");
        pictures.on("GET", QStringLiteral("/l/2.jpg"), 200, QByteArray("LARGE-2"), "image/jpeg");
        pictures.on("GET", QStringLiteral("/t/0.jpg"), 200, QByteArray("THUMB-0"), "image/jpeg");
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        // The two accounts start with different tokens. The answer to checkLogin is expected to
        // replace the first one, while the second must still be the stored one after the round.
        const int account = saveAccount(QStringLiteral("m@example.org"), QStringLiteral("alt"));
        const int other = saveAccount(QStringLiteral("n@example.org"), QStringLiteral("dfcxjq"));
        script.succeed(QStringLiteral("checkLogin"), QStringLiteral("{\"result\":{\"userId\":1}}"));

        // Ten views are stored and the listing reports 13, which is the rise that leads to the
        // news about visitors.
        const int known = addItem(*db, { { "account_marktde", account }, { "marktdeid", "K1" }, { "folder", -9 },
                                         { "marktdestate", "ACTIVE" }, { "marktde_active", 1 }, { "marktdeviewcount", 10 },
                                         { "title", "Bekannt" } });
        // An ad in folder -2 is left alone: the listing calls O1 ACTIVE, yet its stored state must
        // stay PAUSED.
        const int outbox = addItem(*db, { { "account_marktde", account }, { "marktdeid", "O1" }, { "folder", -2 },
                                          { "marktdestate", "PAUSED" } });
        // V1 exists twice, once for each account. The first account no longer lists it and its row
        // becomes DELETED, while the second still lists it and its row stays ACTIVE. A lookup by
        // markt.de id without the account would mix up the two.
        const int vanished = addItem(*db, { { "account_marktde", account }, { "marktdeid", "V1" }, { "folder", -9 },
                                            { "marktdestate", "ACTIVE" } });
        const int otherAccount = addItem(*db, { { "account_marktde", other }, { "marktdeid", "V1" }, { "folder", -9 },
                                                { "marktdestate", "ACTIVE" } });
        // The price starts at 0 and must become 20, which shows that the refresh carries the price
        // of a known ad over to the conversations about it.
        db->execSql(QStringLiteral("INSERT INTO conversationsx (adid, price, pricetype) VALUES ('K1', 0, 0)"));

        // M1 and M2 are new, K1 is known and may be extended, O1 sits in folder -2. The position
        // of K1 matters, because the second round replaces the entry at index 2.
        const QJsonArray listing{ entry(QStringLiteral("M1"), QStringLiteral("Neu &amp; gut"), QStringLiteral("ACTIVE"), 4),
                                  entry(QStringLiteral("M2"), QStringLiteral("Später"), QStringLiteral("DELAYED")),
                                  entry(QStringLiteral("K1"), QStringLiteral("Bekannt"), QStringLiteral("ACTIVE"), 13,
                                        { QStringLiteral("EXTEND") }),
                                  entry(QStringLiteral("O1"), QStringLiteral("Ausgang"), QStringLiteral("ACTIVE")) };
        // The second account lists only its own ad.
        const QString otherPage = page({ entry(QStringLiteral("V1"), QStringLiteral("Fremd"), QStringLiteral("ACTIVE")) });
        // Queued outcomes are used up in order, so the first listing answers the first account and
        // the next one the second. Swapping them would make each account see the ads of the other.
        script.queueOutcome(QStringLiteral("getMyAdverts"), { true, QString(), page(listing) });
        script.queueOutcome(QStringLiteral("getMyAdverts"), { true, QString(), otherPage });
        // The same details answer the request for both new ads, M1 and M2. They hold the cases the
        // conversion has to handle: entities, two spellings of the line break, a zipcode that is
        // null, and pictures without a usable address.
        const QJsonObject details{
            { "activatedOn", 1764547200000.0 },
            { "attributes", QJsonArray{ QJsonObject{ { "id", "farbe" }, { "paramValue", "rot" } },
                                        QJsonObject{ { "id", "zustand" }, { "paramValue", "neu" } } } },
            { "statelessUrl", "https://www.markt.de/anzeige/M1" },
            { "body", "eins<br />zwei<br>drei &amp; vier" },
            { "category", QJsonObject{ { "categoryId", 12345 }, { "name", "M&ouml;bel" } } },
            { "advertType", "GW" },
            { "zipcode", QJsonValue::Null },
            { "street", "Weg 1" },
            { "images", QJsonArray{ QJsonObject{ { "formats", QJsonObject{ { "THUMBNAIL", QJsonObject{ { "url", pictures.url("/t/0.jpg") } } },
                                                                         { "LARGE", QJsonObject{ { "url", pictures.url("/l/0.jpg") } } } } } },
                                    QJsonObject{ { "formats", QJsonObject{ { "LARGE", QJsonObject{ { "url", "" } } } } } },
                                    QJsonObject{ { "nothing", 1 } },
                                    QJsonObject{ { "formats", QJsonObject{ { "LARGE", QJsonObject{ { "url", pictures.url("/l/2.jpg") } } } } } } } },
        };
        script.succeed(QStringLiteral("getAdvert"),
                       QString::fromUtf8(QJsonDocument(QJsonObject{ { "result", details } }).toJson()));
        script.succeed(QStringLiteral("extendAd"), QStringLiteral("2027-02-01 10:00:00"));

        // The worker is kept for the second round, and so are the spies. News is therefore cleared
        // before that round, or the signals of the first would be counted again.
        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        QSignalSpy status(&worker, &EbayKl_Ads::getStatus);
        worker.RefreshAdsMarktDe(db.get());
        QVERIFY(worker.marktDeRefreshed);

        // The stored token is the reply to checkLogin as it came, not a value taken out of it.
        QCOMPARE(AccountDatabase::readToken(*db, account), QStringLiteral("{\"result\":{\"userId\":1}}"));
        QCOMPARE(AccountDatabase::readToken(*db, other), QStringLiteral("dfcxjq"));

        const DbRows fresh = db->selectRows(QStringLiteral("SELECT * FROM items WHERE marktdeid='M1'"));
        QCOMPARE(fresh.size(), 1);
        const DbRow &n = fresh.first();
        QCOMPARE(n.value("folder").toInt(), -9);
        QCOMPARE(n.value("marktdestate").toString(), QStringLiteral("ACTIVE"));
        QCOMPARE(n.value("title").toString(), QStringLiteral("Neu & gut"));
        // Both "<br />" and "<br>" become one line feed, and "&amp;" becomes a plain ampersand.
        QCOMPARE(n.value("desc").toString(), QStringLiteral("eins\nzwei\ndrei & vier"));
        // Each attribute is written as id=paramValue, with "|" between them, in the order of the
        // reply.
        QCOMPARE(n.value("marktdecatattr").toString(), QStringLiteral("farbe=rot|zustand=neu"));
        QCOMPARE(n.value("marktdecatid").toString(), QStringLiteral("12345"));
        QCOMPARE(n.value("marktdecattext").toString(), QStringLiteral("Möbel"));
        // The advertType "GW" splits into two columns: adtype 0, as for a private offer, and
        // company 1.
        QCOMPARE(n.value("adtype").toInt(), 0);
        QCOMPARE(n.value("company").toInt(), 1);
        QCOMPARE(n.value("price").toInt(), 20);   // 19.99 in whole units
        QCOMPARE(n.value("pricetype").toInt(), 1);
        QCOMPARE(n.value("myname").toString(), QStringLiteral("Erika & Max"));
        QCOMPARE(n.value("myphone").toString(), QStringLiteral("030 1"));
        QVERIFY(n.value("postalcode").toString().isEmpty());
        QCOMPARE(n.value("street").toString(), QStringLiteral("Weg 1"));
        QCOMPARE(n.value("seourl").toString(), QStringLiteral("https://www.markt.de/anzeige/M1"));
        QCOMPARE(n.value("marktdeviewcount").toInt(), 4);
        // The expected times go through timeText as well, so this checks that expiresOn and
        // activatedOn reach the right columns, without fixing the text format or the time zone.
        QCOMPARE(n.value("marktdeenddate").toString(), MarktDeAdRecord::timeText(1798761600000.0));
        QCOMPARE(n.value("marktdestarttime").toString(), MarktDeAdRecord::timeText(1764547200000.0));
        // Of the four pictures the third has no formats and is not counted, which gives the others
        // positions 0, 1 and 2. Position 1 has an empty address and yields no file. The columns
        // are still filled without a gap, so the picture at position 2 lands in image2 under the
        // name M1_2.jpg.
        QCOMPARE(n.value("image").toString(), QStringLiteral("M1_0.jpg"));
        QCOMPARE(n.value("image2").toString(), QStringLiteral("M1_2.jpg"));   // positions among the pictures with formats
        QVERIFY(n.value("image3").toString().isEmpty());
        QCOMPARE(n.value("image_thumb").toString(), QStringLiteral("M1_t.jpg"));
        // Reads the file back under the name kept in the row: the name alone would not prove that
        // the picture was downloaded into the images folder.
        QFile large(QDir(db->adImagesPath()).filePath(QStringLiteral("M1_2.jpg")));
        QVERIFY(large.open(QIODevice::ReadOnly));
        QCOMPARE(large.readAll(), QByteArray("LARGE-2"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT folder FROM items WHERE marktdeid='M2'")), QStringLiteral("-9"));

        QCOMPARE(column(*db, known, "marktdeviewcount"), QStringLiteral("13"));
        // The end date is the one returned by extendAd, not the expiresOn of the listing, which
        // was read before the extension.
        QCOMPARE(column(*db, known, "marktdeenddate"), QStringLiteral("2027-02-01 10:00:00"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT price FROM conversationsx WHERE adid='K1'")).toDouble(), 20.0);
        QCOMPARE(column(*db, outbox, "marktdestate"), QStringLiteral("PAUSED"));
        QCOMPARE(column(*db, vanished, "marktdestate"), QStringLiteral("DELETED"));
        QCOMPARE(column(*db, otherAccount, "marktdestate"), QStringLiteral("ACTIVE"));

        const QStringList k = kinds(news);
        // The new ads are M1 and M2. Only K1 was extended, and only K1 gained views against a
        // stored count; the four views M1 arrives with are no news.
        QCOMPARE(k.count(QStringLiteral("newad")), 2);
        QCOMPARE(k.count(QStringLiteral("extend")), 1);
        QCOMPARE(k.count(QStringLiteral("visitors")), 1);
        QCOMPARE(worker.pendingNotifications.size(), 2);
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("Anzeigen erfolgreich aktualisiert"));
        // Details are requested for the two new ads only. The known ads K1, O1 and V1 are handled
        // from the listing alone.
        QCOMPARE(script.count(QStringLiteral("getAdvert")), 2);

        // markt.de no longer offers the extension: an unchanged round writes nothing.
        QJsonArray again = listing;
        // The replacement entry has no EXTEND and keeps 13 views. With the old entry the ad would
        // be extended once more, and the round would send news.
        again.replace(2, entry(QStringLiteral("K1"), QStringLiteral("Bekannt"), QStringLiteral("ACTIVE"), 13));
        script.queueOutcome(QStringLiteral("getMyAdverts"), { true, QString(), page(again) });
        script.queueOutcome(QStringLiteral("getMyAdverts"), { true, QString(), otherPage });
        // Taken after the first round has settled everything, including the state DELETED of the
        // vanished ad, so any difference comes from the second round.
        const QString before = snapshot(*db);
        news.clear();
        worker.RefreshAdsMarktDe(db.get());
        QCOMPARE(news.size(), 0);
        QCOMPARE(snapshot(*db), before);
    }

    // The real adapter against the fake service: new ads arrive in the
    // folders of their states, a stored ad the service no longer lists is
    // marked vanished; the unchanged second round writes nothing.
    void roundTwiceThroughTheAdapter()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        MarktDeFixture f;
        const int accountId = storeActiveAccount(f.account, QStringLiteral("Konto"));
        FakeMarktDe::Ad active;
        active.id = QStringLiteral("61");
        active.subject = QStringLiteral("Sofa");
        active.body = QStringLiteral("Gut erhalten");
        FakeMarktDe::Ad paused;
        paused.id = QStringLiteral("62");
        paused.subject = QStringLiteral("Tisch");
        paused.status = QStringLiteral("PAUSED");
        FakeMarktDe::Ad ended;
        ended.id = QStringLiteral("63");
        ended.status = QStringLiteral("DELETED");
        for (const FakeMarktDe::Ad &ad : { active, paused, ended })
            f.fake.addAd(ad);
        // The database still calls ad 63 ACTIVE although the service has ended it, so the refresh
        // has to notice the change by itself.
        const int gone = addItem(*db, { { "account_marktde", accountId }, { "marktdeid", "63" }, { "folder", -9 },
                                        { "marktdestate", "ACTIVE" }, { "marktde_active", 1 } });

        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.RefreshAdsMarktDe(db.get());
        QVERIFY(worker.marktDeRefreshed);
        // The state decides the folder: ACTIVE goes to -9 and PAUSED to -7. Both rows get
        // marktde_active 1, so that column does not tell a running ad from a paused one.
        const struct { const char *id; int folder; const char *state; const char *title; } expected[] = {
            { "61", -9, "ACTIVE", "Sofa" }, { "62", -7, "PAUSED", "Tisch" } };
        for (const auto &e : expected) {
            const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM items WHERE marktdeid='%1'").arg(QLatin1String(e.id)));
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().value("folder").toInt(), e.folder);
            QCOMPARE(rows.first().value("marktdestate").toString(), QLatin1String(e.state));
            QCOMPARE(rows.first().value("marktde_active").toInt(), 1);
            QCOMPARE(rows.first().value("account_marktde").toInt(), accountId);
            QCOMPARE(rows.first().value("title").toString(), QLatin1String(e.title));
        }
        QCOMPARE(db->selectValue(QStringLiteral("SELECT `desc` FROM items WHERE marktdeid='61'")), QStringLiteral("Gut erhalten"));
        QCOMPARE(column(*db, gone, "marktdestate"), QStringLiteral("DELETED"));
        // Two news items for two new ads: marking ad 63 as vanished sends none.
        QCOMPARE(kinds(news), (QStringList{ QStringLiteral("newad"), QStringLiteral("newad") }));
        QCOMPARE(f.fake.actionCount(QStringLiteral("getAdvert")), 2);

        const QString before = snapshot(*db);
        worker.RefreshAdsMarktDe(db.get());
        // The spy was not cleared, so a size of still 2 means that the second round sent nothing.
        // The unchanged number of getAdvert calls shows that ads once stored are not asked for
        // again.
        QCOMPARE(news.size(), 2);
        QCOMPARE(snapshot(*db), before);
        QCOMPARE(f.fake.actionCount(QStringLiteral("getAdvert")), 2);
    }

    // A new listing that carries the title (as the marketplace received
    // it: letter case and blanks aside) and price of a live ad of the
    // account is read in, and the seller is told with both numbers.
    void secondListingOfALiveAdIsTold()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        MarktDeFixture f;
        const int accountId = storeActiveAccount(f.account, QStringLiteral("Konto"));
        // The stored price of 120 is in whole units and the service reports "12000" in hundredths.
        // The two must be brought to the same unit before they can be found equal.
        addItem(*db, { { "account_marktde", accountId }, { "marktdeid", "60" }, { "folder", -9 },
                       { "marktdestate", "ACTIVE" }, { "marktde_active", 1 }, { "title", "Sofa" }, { "price", 120 } });
        FakeMarktDe::Ad known;
        known.id = QStringLiteral("60");
        known.subject = QStringLiteral("Sofa");
        known.price = QStringLiteral("12000");
        // The copy keeps the price and the other fields of the first ad. Only the id and the
        // spelling of the title differ, with capitals and a trailing blank.
        FakeMarktDe::Ad second = known;
        second.id = QStringLiteral("61");
        second.subject = QStringLiteral("SOFA ");
        f.fake.addAd(known);
        f.fake.addAd(second);

        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.RefreshAdsMarktDe(db.get());
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE marktdeid = '61'")), 1);
        // The order counts: the ad is read in first and the warning follows, so the second listing
        // is stored and not held back.
        QCOMPARE(kinds(news), (QStringList{ QStringLiteral("newad"), QStringLiteral("warning") }));
        const QString told = news.last().first().value<NewsItem>().textinfo;
        // The warning quotes the title without its trailing blank but keeps the capitals, and
        // names the number of the ad already stored.
        QVERIFY2(told.contains(QStringLiteral("AnzNr 61 (\"SOFA\", 120 €")) && told.contains(QStringLiteral("AnzNr 60")),
                 qPrintable(told));
    }

    // Marketplace ids with a quote and a backslash are stored as they came
    // and found again, on both engines: the listed ad is not added twice,
    // the stored one no longer listed is marked vanished, and the second
    // round writes nothing.
    void quotedIdsFoundAgain_data() { DbTestEngine::addRows(); }
    void quotedIdsFoundAgain()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        MarktDeFixture f;
        const int accountId = storeActiveAccount(f.account, QStringLiteral("Konto"));
        // The text is a'b followed by one backslash. The quote would end an SQL literal too early,
        // and where a backslash is an escape sign, the one at the end would swallow the closing
        // quote.
        const QString listed = QStringLiteral("a'b\\");
        // Placed in a condition without escaping, this id could turn it into one that matches
        // other rows too. The ad with the plain id x stands beside it to show that only the
        // intended row is marked.
        const QString gone = QStringLiteral("x\\' OR '1'='1");
        FakeMarktDe::Ad ad;
        ad.id = listed;
        ad.subject = QStringLiteral("Sofa");
        f.fake.addAd(ad);
        const int stored = addItem(*db, { { "account_marktde", accountId }, { "marktdeid", gone }, { "folder", -9 },
                                          { "marktdestate", "ACTIVE" }, { "marktde_active", 1 } });
        // Its id is the beginning of the vanished one, and the service lists it, so it must stay
        // ACTIVE in both rounds.
        const int beside = addItem(*db, { { "account_marktde", accountId }, { "marktdeid", "x" }, { "folder", -9 },
                                          { "marktdestate", "ACTIVE" }, { "marktde_active", 1 } });
        f.fake.addAd([] { FakeMarktDe::Ad x; x.id = QStringLiteral("x"); x.subject = QStringLiteral("X"); return x; }());

        EbayKl_Ads worker;
        // The checks on the rows run after both rounds; the comparison of the dumps applies to the
        // second, since the first has to insert one ad and mark another.
        for (int round = 0; round < 2; ++round) {
            const QString before = snapshot(*db);
            worker.RefreshAdsMarktDe(db.get());
            QVERIFY(worker.marktDeRefreshed);
            // The id is passed as a bound value, so the query finds the row only if the text was
            // stored exactly as it came.
            const DbRows rows = db->selectRows(QStringLiteral("SELECT marktdeid, title FROM items WHERE marktdeid=?"), { listed });
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().value("title").toString(), QStringLiteral("Sofa"));
            QCOMPARE(column(*db, stored, "marktdestate"), QStringLiteral("DELETED"));
            QCOMPARE(column(*db, stored, "marktdeid"), gone);
            QCOMPARE(column(*db, beside, "marktdestate"), QStringLiteral("ACTIVE"));
            if (round == 1)
                QCOMPARE(snapshot(*db), before);
        }
        // One request over both rounds: ad x was stored beforehand, and the quoted id is
        // recognised in the second round.
        QCOMPARE(f.fake.actionCount(QStringLiteral("getAdvert")), 1);
    }

    // Vanished ads are marked only after a complete, well-formed listing.
    void listingShapes_data()
    {
        // Each entry of pages answers one getMyAdverts request, and an empty entry stands for a
        // failed one. The error is its message, and marks tells whether the stored ad missing from
        // the listing may become DELETED.
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("marks");
        QTest::newRow("empty listing") << QStringList{ page({}) } << QString() << true;
        // A missing list is accepted as empty only because the count says 0. The row with a count
        // of 5 and no list must not mark anything.
        QTest::newRow("no ads, count 0") << QStringList{ R"({"result":{"totalResultsCount":0}})" } << QString() << true;
        QTest::newRow("failed request") << QStringList{ QString() } << "Keine Verbindung" << false;
        QTest::newRow("empty without text") << QStringList{ QString() } << QString() << false;
        QTest::newRow("not JSON") << QStringList{ "<html>" } << QString() << false;
        QTest::newRow("no result") << QStringList{ R"({"error":1})" } << QString() << false;
        QTest::newRow("array") << QStringList{ "[1]" } << QString() << false;
        QTest::newRow("list missing") << QStringList{ R"({"result":{"totalResultsCount":5}})" } << QString() << false;
        // The first page holds P0 to P199 and the second P200 to P249. A total of 250 after 200
        // ads tells the worker that 50 are left, which makes it ask for the second page.
        QJsonArray many;
        for (int i = 0; i < 200; ++i)
            many << entry(QStringLiteral("P%1").arg(i), QStringLiteral("Ad"), QStringLiteral("ACTIVE"));
        QJsonArray rest;
        for (int i = 200; i < 250; ++i)
            rest << entry(QStringLiteral("P%1").arg(i), QStringLiteral("Ad"), QStringLiteral("ACTIVE"));
        // The first page alone is well formed, but the 50 ads not read could include the stored
        // one, so its absence proves nothing.
        QTest::newRow("second page fails") << QStringList{ page(many, 250), QString() } << "Zeitüberschreitung" << false;
        QTest::newRow("two pages") << QStringList{ page(many, 250), page(rest, 250) } << QString() << true;
        // An ad ended between the two reads: the list moved up by one, one
        // ad was never read.
        QTest::newRow("two pages, an ad ended between them")
            << QStringList{ page(many, 201), page({}, 200) } << QString() << false;
        // Here the count stays at 201 while only 200 ads arrive, so comparing the two totals with
        // each other would not be enough.
        QTest::newRow("two pages, fewer ads than counted")
            << QStringList{ page(many, 201), page({}, 201) } << QString() << false;
        // The second page repeats P199. That makes 201 entries for a count of 201, but only 200
        // different ads, so the ids have to be counted and not the entries.
        QTest::newRow("two pages, an ad read twice") << QStringList{ page(many, 201), page({ many.at(199) }, 201) }
                                                     << QString() << false;
    }
    void listingShapes()
    {
        QFETCH(QStringList, pages);
        QFETCH(QString, error);
        QFETCH(bool, marks);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        const int account = saveAccount(QStringLiteral("m@example.org"), QString());
        const int gone = addItem(*db, { { "account_marktde", account }, { "marktdeid", "GONE" }, { "folder", -9 },
                                        { "marktdestate", "ACTIVE" } });
        // The pages bring new ads whose details are requested as well. An empty result is enough
        // to get through that step, as only the listing matters here.
        script.succeed(QStringLiteral("getAdvert"), QStringLiteral("{\"result\":{}}"));
        // Turns each page into one queued outcome. The error text goes only to the empty pages, so
        // in a row with two pages the good first page carries none.
        for (const QString &p : pages) {
            ApiScript::Outcome o;
            o.out = p;
            o.ok = !p.isEmpty();
            o.error = p.isEmpty() ? error : QString();
            script.queueOutcome(QStringLiteral("getMyAdverts"), o);
        }
        EbayKl_Ads worker;
        worker.RefreshAdsMarktDe(db.get());
        // As many requests as pages: a failed page is not asked for again, and no further page is
        // requested after the last one.
        QCOMPARE(script.count(QStringLiteral("getMyAdverts")), pages.size());
        QCOMPARE(column(*db, gone, "marktdestate"), marks ? QStringLiteral("DELETED") : QStringLiteral("ACTIVE"));
    }

    // The same rule through the real adapter against the fake service: each
    // first-page shape of the adapter's table, and the replies next to them
    // that are none.
    void firstPageShapesThroughTheAdapter_data()
    {
        // The rows hold raw reply bytes, so they can express shapes that page() cannot build, such
        // as a count given as text or a fraction.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("marks");
        QTest::newRow("empty list") << QByteArray(R"({"result":{"myAdverts":[],"totalResultsCount":0}})") << true;
        // A list left out beside a count of 0 is an empty listing, while a list that is present
        // but null, further down, is not accepted.
        QTest::newRow("no list, count 0") << QByteArray(R"({"result":{"totalResultsCount":0}})") << true;
        QTest::newRow("empty object") << QByteArray("{}") << false;
        QTest::newRow("result null") << QByteArray(R"({"result":null})") << false;
        QTest::newRow("fault") << QByteArray(R"({"fault":{"systemMessage":"Wartung"},"result":null})") << false;
        QTest::newRow("list without count") << QByteArray(R"({"result":{"myAdverts":[]}})") << false;
        QTest::newRow("count as text") << QByteArray(R"({"result":{"myAdverts":[],"totalResultsCount":"0"}})") << false;
        QTest::newRow("count with fraction")
            << QByteArray(R"({"result":{"myAdverts":[],"totalResultsCount":0.5}})") << false;
        // The number is whole but does not fit into a 32-bit int, so it must be refused and not
        // cut down to some other count.
        QTest::newRow("count out of range")
            << QByteArray(R"({"result":{"myAdverts":[],"totalResultsCount":1e12}})") << false;
        QTest::newRow("list null, count 0") << QByteArray(R"({"result":{"myAdverts":null,"totalResultsCount":0}})")
                                            << false;
        QTest::newRow("no list, count 3") << QByteArray(R"({"result":{"totalResultsCount":3}})") << false;
    }
    void firstPageShapesThroughTheAdapter()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, marks);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        MarktDeFixture f;
        const int accountId = storeActiveAccount(f.account, QStringLiteral("Konto"));
        const int gone = addItem(*db, { { "account_marktde", accountId }, { "marktdeid", "GONE" }, { "folder", -9 },
                                        { "marktdestate", "ACTIVE" }, { "marktde_active", 1 } });
        // The reply replaces what the fake service would have built for getMyAdverts. Login still
        // takes its normal way, so the worker gets as far as the listing.
        FakeHttpServer::Reply reply;
        reply.body = body;
        reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
        f.fake.overrideAction(QStringLiteral("getMyAdverts"), reply);
        EbayKl_Ads worker;
        worker.RefreshAdsMarktDe(db.get());
        // Makes sure that the prepared reply was really fetched. Without this, a row that expects
        // ACTIVE would also pass if the worker had stopped before the listing.
        QCOMPARE(f.fake.actionCount(QStringLiteral("getMyAdverts")), 1);
        QCOMPARE(column(*db, gone, "marktdestate"), marks ? QStringLiteral("DELETED") : QStringLiteral("ACTIVE"));
    }

    // A refused login ends the work on that account before its listing is requested, and the old
    // token stays stored. marktDeRefreshed is set all the same, so it tells that the round has
    // ended and not that each account succeeded.
    void failedLoginSkipsTheAccount()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        const int account = saveAccount(QStringLiteral("m@example.org"), QStringLiteral("alt"));
        script.fail(QStringLiteral("checkLogin"), QStringLiteral("Passwort falsch"));
        EbayKl_Ads worker;
        QSignalSpy status(&worker, &EbayKl_Ads::getStatus);
        worker.RefreshAdsMarktDe(db.get());
        QVERIFY(worker.marktDeRefreshed);
        QCOMPARE(script.count(QStringLiteral("getMyAdverts")), 0);
        QCOMPARE(AccountDatabase::readToken(*db, account), QStringLiteral("alt"));
        QCOMPARE(status.first().at(0).toString(), QStringLiteral("Aktualisiere Anzeigen von Konto m@example.org"));
    }

    void listingFields_data()
    {
        // Each row changes a few keys of a normal ACTIVE entry and names the one field to look at.
        // A null value stands for leaving the key out.
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("paused") << QJsonObject{ { "status", "PAUSED" } } << "folder" << "-7";
        // A state the conversion does not know is treated as DELETED, while a missing state, in
        // the next row, shows in folder -8.
        QTest::newRow("other state") << QJsonObject{ { "status", "BLOCKED" } } << "state" << "DELETED";
        QTest::newRow("no state") << QJsonObject{ { "status", QJsonValue::Null } } << "folder" << "-8";
        // Only a price given as text is read; the same digits as a JSON number give 0.
        QTest::newRow("price number") << QJsonObject{ { "price", 1999 } } << "price" << "0";
        QTest::newRow("price 1500") << QJsonObject{ { "price", "1500" } } << "price" << "15";
        QTest::newRow("swap") << QJsonObject{ { "priceType", "TA" } } << "pricetype" << "3";
        QTest::newRow("unknown type") << QJsonObject{ { "priceType", "XX" } } << "pricetype" << "0";
        QTest::newRow("no phone value") << QJsonObject{ { "phone", QJsonObject{} } } << "phone" << "";
    }
    void listingFields()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QJsonObject e = entry(QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("ACTIVE"));
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            if (it.value().isNull())
                e.remove(it.key());
            else
                e.insert(it.key(), it.value());
        }
        const MarktDeAdRecord ad = MarktDeAdRecord::fromListing(e);
        // The fields are turned into text so that one column can hold all expected values. A field
        // name used in the data needs an entry here, because value() gives an empty text for an
        // unknown name, and a row expecting an empty text would then pass by mistake.
        const QHash<QString, QString> values{ { "folder", QString::number(ad.folder) }, { "state", ad.state },
                                              { "price", QString::number(ad.price) },
                                              { "pricetype", QString::number(ad.priceType) }, { "phone", ad.phone } };
        QCOMPARE(values.value(field), expected);
    }

    void adTypes_data()
    {
        QTest::addColumn<QJsonObject>("details");
        QTest::addColumn<int>("adType");
        QTest::addColumn<int>("company");
        // Two results come from one letter code: "S" alone sets adType to 1, and "GW" alone sets
        // company to 1. Details without a type count as a private offer.
        QTest::newRow("private") << QJsonObject{ { "advertType", "P" } } << 0 << 0;
        QTest::newRow("commercial") << QJsonObject{ { "advertType", "GW" } } << 0 << 1;
        QTest::newRow("wanted") << QJsonObject{ { "advertType", "S" } } << 1 << 0;
        QTest::newRow("none") << QJsonObject{} << 0 << 0;
    }
    void adTypes()
    {
        QFETCH(QJsonObject, details);
        QFETCH(int, adType);
        QFETCH(int, company);
        // detailsOf takes the inner object directly, without the "result" wrapper that a getAdvert
        // reply has around it.
        const MarktDeAdRecord::Details d = MarktDeAdRecord::detailsOf(details);
        QCOMPARE(d.adType, adType);
        QCOMPARE(d.company, company);
    }

    // A thumbnail entry that is no web address is stored only if it is a plain file name. A value
    // with folders in it, such as "../../x.jpg", is dropped, so the column cannot point outside
    // the images folder.
    void thumbnailWithoutAddressIsKeptOnlyAsABareName()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        saveAccount(QStringLiteral("m@example.org"), QString());
        script.succeed(QStringLiteral("getMyAdverts"),
                       page({ entry(QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("ACTIVE")),
                              entry(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("ACTIVE")) }));
        // Builds a getAdvert reply with a single picture that has a thumbnail and no large format,
        // so image_thumb is the column that matters.
        auto detail = [](const QString &thumb) {
            const QJsonObject images{ { "formats", QJsonObject{ { "THUMBNAIL", QJsonObject{ { "url", thumb } } } } } };
            return QString::fromUtf8(QJsonDocument(QJsonObject{ { "result", QJsonObject{ { "images", QJsonArray{ images } } } } }).toJson());
        };
        // New ads are asked for in the order of the listing, so the first outcome belongs to A and
        // the second to B.
        script.queueOutcome(QStringLiteral("getAdvert"), { true, QString(), detail(QStringLiteral("bild.jpg")) });
        script.queueOutcome(QStringLiteral("getAdvert"), { true, QString(), detail(QStringLiteral("../../x.jpg")) });
        EbayKl_Ads worker;
        worker.RefreshAdsMarktDe(db.get());
        QCOMPARE(db->selectValue(QStringLiteral("SELECT image_thumb FROM items WHERE marktdeid='A'")), QStringLiteral("bild.jpg"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT image_thumb FROM items WHERE marktdeid='B'")), QString());
    }

    // A stop during the round lets the ad in progress be finished and begins no further one. The
    // marking of vanished ads is skipped as well.
    void stopFallsBetweenAds()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        const int account = saveAccount(QStringLiteral("m@example.org"), QString());
        const int gone = addItem(*db, { { "account_marktde", account }, { "marktdeid", "GONE" }, { "folder", -9 },
                                        { "marktdestate", "ACTIVE" } });
        script.succeed(QStringLiteral("getMyAdverts"),
                       page({ entry(QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("ACTIVE")),
                              entry(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("ACTIVE")) }));
        script.succeed(QStringLiteral("getAdvert"), QStringLiteral("{\"result\":{}}"));
        EbayKl_Ads worker;
        // The trailing blank in the prefix matters: the message for the account begins with
        // "Aktualisiere Anzeigen" and must not match, or the stop would come before the first ad.
        // The flag is lowered again in cleanup().
        connect(&worker, &EbayKl_Ads::getStatus, [](const QString &text) {
            if (text.startsWith(QLatin1String("Aktualisiere Anzeige ")))
                setAppDown(true);
        });
        worker.RefreshAdsMarktDe(db.get());
        // One of the two ads is stored, which rules out both a stop without effect and one that
        // discards the ad in progress. The ad GONE is missing from the listing but stays ACTIVE,
        // because the round did not finish.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM items WHERE marktdeid IN ('A','B')")), QStringLiteral("1"));
        QCOMPARE(column(*db, gone, "marktdestate"), QStringLiteral("ACTIVE"));
    }
};

// Creates a QCoreApplication without a window system, which gives the fake servers an event loop
// and lets the tests run without a display. The moc file has to be included below, because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMarktDeRefresh)
#include "tst_marktderefresh.moc"
