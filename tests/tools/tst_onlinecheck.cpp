/*
 * Runs ImageCleaner jobs in CheckAdsOnline mode and judges them from outside, by the items row,
 * the signals sent and the requests that reached the fake relay. A job test builds a CheckSetup,
 * scripts the relay, inserts its rows with addAd where it needs them, connects its spies and then
 * calls work() directly, so the results can be read as soon as that call returns. The closing test
 * needs none of this and checks the price text alone. The app-down flag, the service endpoints and
 * the wait sleeper outlive a single test, so init and cleanup put them back around each one.
 */
#include "AccountsOutOfReach.h"
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "StoredAccount.h"

#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "tools/ImageCleaner.h"
#include "tools/OnlineAdCheck.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Returns the id of the new row, which value() needs to read the same row back after the job.
int addAd(Dbfunc &db, const QString &itemId, const QString &state = QStringLiteral("ACTIVE"))
{
    // The price of 5 is the mark for "not overwritten": the rows in replies_data that expect 5
    // expect this value to have survived the job.
    return db.insertRecord({ { QStringLiteral("itemid"), itemId }, { QStringLiteral("state"), state },
                             { QStringLiteral("folder"), -9 }, { QStringLiteral("price"), QStringLiteral("5") } },
                           QStringLiteral("items"));
}

// Reads the row afresh on each call, so a test sees what the job stored. The column goes into the
// SQL text as it is and must be a column name of items.
QString value(Dbfunc &db, int id, const QString &column)
{
    return db.selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(column).arg(id));
}

// Builds the job's selection text, with "|||" between id and title and "§§§" between ads: the ids
// 1 and 2 give "1|||Titel 1§§§2|||Titel 2". A single id gets no "§§§".
QString entries(const QStringList &ids)
{
    QStringList list;
    for (const QString &id : ids)
        list << id + QStringLiteral("|||Titel ") + id;
    return list.join(QStringLiteral("§§§"));
}

// A data directory, the relay fake and its account stored as the active
// eBay Kleinanzeigen account.
struct CheckSetup
{
    // Passing false builds everything but stores no account, so a test can show what the job does
    // without one while the relay is still there to count requests.
    explicit CheckSetup(bool withAccount = true, const QString &engine = QStringLiteral("sqlite"))
        : env(engine)
        , db(env.openMain())
    {
        // Runs after all members are built, so the database is open and the fixture's account
        // exists by now.
        if (withAccount)
            storeActiveAccount(f.account, QStringLiteral("Konto"));
    }
    // The order of these members matters: env must exist before db is opened from it, and on
    // destruction the fixture goes first, then the connection, then env.
    DbTestEngine env;
    std::unique_ptr<Dbfunc> db;
    EbayKlFixture f;
};

} // namespace

// The online check of selected ads through the real eBay Kleinanzeigen
// adapter against the relay fake's "/adsdetails.php".
class TestOnlineCheck : public QObject
{
    Q_OBJECT

private slots:
    void init() { setAppDown(false); }
    // Qt Test calls this after each test function and data row, also after a failed comparison, so
    // a changed setting cannot leak into the next test.
    void cleanup()
    {
        // Drops the 300 ms timeout that timeOut() sets.
        ServiceEndpoints::instance().reload();
        // The sleeper set in pausesBetweenRuns() refers to local variables of that test, so it
        // must not stay installed once they are gone.
        setWaitSleeper({});
    }

    void replies_data()
    {
        // The first four columns describe the relay's reply, the three stored ones what the row
        // must hold after the job.
        QTest::addColumn<QString>("state");
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("hasAmount");
        QTest::addColumn<QString>("priceType");
        QTest::addColumn<QString>("storedState");
        QTest::addColumn<QString>("storedPrice");
        QTest::addColumn<QString>("storedType");
        QTest::newRow("active") << "ACTIVE" << 150.0 << true << "SPECIFIED_AMOUNT" << "ACTIVE" << "150" << "0";
        // A paused or delayed ad still exists online, so both are expected to be stored as ACTIVE.
        QTest::newRow("paused") << "PAUSED" << 12.5 << true << "PLEASE_CONTACT" << "ACTIVE" << "12.5" << "1";
        QTest::newRow("delayed, a million") << "DELAYED" << 1000000.0 << true << "SPECIFIED_AMOUNT" << "ACTIVE" << "1000000" << "0";
        // Free is a price in itself: 0 replaces the stored 5 although the reply names no amount.
        QTest::newRow("free, no amount") << "ACTIVE" << 0.0 << false << "FREE" << "ACTIVE" << "0" << "2";
        // For a deleted ad the reply's 10 is not taken over, the price stays at 5.
        QTest::newRow("gone") << "DELETED" << 10.0 << true << "SPECIFIED_AMOUNT" << "DELETEDAGENT" << "5" << "0";
        // An amount the reply does not name is unknown: the stored price stays.
        QTest::newRow("active, no amount") << "ACTIVE" << 0.0 << false << "SPECIFIED_AMOUNT" << "ACTIVE" << "5" << "0";
        QTest::newRow("asking price, no amount") << "ACTIVE" << 0.0 << false << "PLEASE_CONTACT" << "ACTIVE" << "5" << "1";
    }
    void replies()
    {
        QFETCH(QString, state);
        QFETCH(double, price);
        QFETCH(bool, hasAmount);
        QFETCH(QString, priceType);
        QFETCH(QString, storedState);
        QFETCH(QString, storedPrice);
        QFETCH(QString, storedType);
        CheckSetup setup;
        auto &db = setup.db;
        auto &f = setup.f;
        FakeRelay::Ad ad{ QStringLiteral("123"), QStringLiteral("Rad") };
        ad.state = state;
        ad.price = price;
        ad.hasAmount = hasAmount;
        ad.priceType = priceType;
        f.relay.addAd(ad);
        // A search-agent result: asked for without its prefix, stored under it.
        const int id = addAd(*db, QStringLiteral("S_123"));
        ImageCleaner job(ImageCleaner::CheckAdsOnline, entries({ QStringLiteral("S_123") }));
        // Spies record only what is emitted after they are connected, so they have to stand before
        // work().
        QSignalSpy ok(&job, &ImageCleaner::setAdIsOk);
        QSignalSpy note(&job, &ImageCleaner::sendNotification);
        job.work();
        // A failed comparison leaves the test, so the first() below is reached only when there is
        // a request to look at.
        QCOMPARE(f.relay.requests(QStringLiteral("/adsdetails.php")).size(), 1);
        QCOMPARE(f.relay.requests(QStringLiteral("/adsdetails.php")).first().query.queryItemValue(QStringLiteral("id")),
                 QStringLiteral("123"));
        QCOMPARE(value(*db, id, QStringLiteral("state")), storedState);
        QCOMPARE(value(*db, id, QStringLiteral("price")), storedPrice);
        QCOMPARE(value(*db, id, QStringLiteral("pricetype")), storedType);
        QCOMPARE(ok.size(), 1);
        QCOMPARE(ok.first().at(0).toBool(), storedState == QLatin1String("ACTIVE"));
        QCOMPARE(ok.first().at(1).toString(), QStringLiteral("S_123"));
        // A price counts as told when the reply names an amount or says the ad is free. The row
        // "active, no amount" keeps 5 in the table, yet the signal must carry an empty price;
        // "free, no amount" must carry 0.
        const bool priceTold = hasAmount || priceType == QLatin1String("FREE");
        QCOMPARE(ok.first().at(2).toString(), storedState == QLatin1String("ACTIVE") && priceTold ? storedPrice : QString());
        QCOMPARE(note.last().first().toString(), QStringLiteral("Alle ausgewählten Anzeigen wurden auf Aktualität geprüft"));
    }

    // Whatever does not say the ad is gone leaves it as it is.
    void notChecked_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("relay error page") << QByteArray("<html>502</html>") << 502;
        QTest::newRow("garbled") << QByteArray("{\"ad\":") << 200;
        QTest::newRow("empty") << QByteArray() << 200;
        // Valid JSON with an ad in it, but without a status it proves neither that the ad is
        // online nor that it is gone.
        QTest::newRow("no status") << QByteArray("{\"ad\":{\"value\":{}}}") << 200;
    }
    void notChecked()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        CheckSetup setup;
        auto &db = setup.db;
        auto &f = setup.f;
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        f.relay.overrideScript(QStringLiteral("/adsdetails.php"), reply);
        // PAUSED is a state the check itself does not write in replies(): a reply wrongly taken as
        // online would leave ACTIVE, one taken as gone DELETEDAGENT. Either mistake shows.
        const int id = addAd(*db, QStringLiteral("77"), QStringLiteral("PAUSED"));
        ImageCleaner job(ImageCleaner::CheckAdsOnline, entries({ QStringLiteral("77") }));
        QSignalSpy ok(&job, &ImageCleaner::setAdIsOk);
        QSignalSpy note(&job, &ImageCleaner::sendNotification);
        job.work();
        QCOMPARE(value(*db, id, QStringLiteral("state")), QStringLiteral("PAUSED"));
        QCOMPARE(ok.size(), 0);
        QCOMPARE(note.last().first().toString(),
                 QStringLiteral("1 der ausgewählten Anzeigen konnten nicht geprüft werden, ihr Zustand bleibt unverändert"));
    }

    // The relay does not answer in time: not checked, nothing written.
    void timeOut()
    {
        CheckSetup setup;
        auto &db = setup.db;
        auto &f = setup.f;
        // The relay knows the ad and would answer after 2000 ms, so it is the 300 ms limit alone
        // that makes this check fail.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("ebaykl.relay"), 300);
        f.relay.addAd({ QStringLiteral("88"), QStringLiteral("Lampe") });
        f.relay.setDelay(QStringLiteral("/adsdetails.php"), 2000);
        const int id = addAd(*db, QStringLiteral("88"), QStringLiteral("PAUSED"));
        ImageCleaner job(ImageCleaner::CheckAdsOnline, entries({ QStringLiteral("88") }));
        QSignalSpy ok(&job, &ImageCleaner::setAdIsOk);
        job.work();
        QCOMPARE(value(*db, id, QStringLiteral("state")), QStringLiteral("PAUSED"));
        QCOMPARE(ok.size(), 0);
    }

    // An entry without an ad id touches no row and sends no request; a JSON
    // array changes nothing.
    void entriesWithoutIdAndArrays()
    {
        CheckSetup setup;
        auto &db = setup.db;
        auto &f = setup.f;
        // The two rows differ in state, so a stray write of one state to both would show in at
        // least one of them.
        const int unpublished = addAd(*db, QString(), QStringLiteral("PAUSED"));
        const int other = addAd(*db, QString(), QStringLiteral("ACTIVE"));
        // Written by hand because the entry has a title but nothing before the "|||".
        ImageCleaner job(ImageCleaner::CheckAdsOnline, QStringLiteral("|||Nie veröffentlicht"));
        job.work();
        QCOMPARE(f.relay.requests(QStringLiteral("/adsdetails.php")).size(), 0);
        QCOMPARE(value(*db, unpublished, QStringLiteral("state")), QStringLiteral("PAUSED"));
        QCOMPARE(value(*db, other, QStringLiteral("state")), QStringLiteral("ACTIVE"));

        FakeHttpServer::Reply array;
        array.body = "[1,2]";
        f.relay.overrideScript(QStringLiteral("/adsdetails.php"), array);
        const int listed = addAd(*db, QStringLiteral("5"), QStringLiteral("PAUSED"));
        ImageCleaner second(ImageCleaner::CheckAdsOnline, entries({ QStringLiteral("5") }));
        QSignalSpy ok(&second, &ImageCleaner::setAdIsOk);
        second.work();
        QCOMPARE(ok.size(), 0);
        QCOMPARE(value(*db, listed, QStringLiteral("state")), QStringLiteral("PAUSED"));
    }

    void withoutAccount()
    {
        CheckSetup setup(false);
        auto &f = setup.f;
        ImageCleaner job(ImageCleaner::CheckAdsOnline, entries({ QStringLiteral("1") }));
        QSignalSpy can(&job, &ImageCleaner::setCanCheckAds);
        QSignalSpy status(&job, &ImageCleaner::getStatus);
        QSignalSpy note(&job, &ImageCleaner::sendNotification);
        QSignalSpy finished(&job, &ImageCleaner::finished);
        job.work();
        QCOMPARE(can.size(), 1);
        QCOMPARE(status.last(), QVariantList({ QStringLiteral("Fertig"), 100, 100 }));
        QCOMPARE(note.last().first().toString(), QStringLiteral("Es ist kein aktives Konto vorhanden"));
        // Counts the requests to the whole server, not just to the details script.
        QCOMPARE(f.relay.server().requests().size(), 0);
        // The job must report its end exactly once even when it stops early.
        QCOMPARE(finished.size(), 1);
    }

    // Accounts that could not be read are no "no active account": nothing
    // is asked or written, and the closing entry says why.
    void unreadAccounts_data() { DbTestEngine::addRows(); }
    void unreadAccounts()
    {
        QFETCH(QString, engine);
        // Asked before CheckSetup opens a database of that engine.
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        CheckSetup setup(true, engine);
        QVERIFY(setup.env.isValid());
        auto &db = setup.db;
        auto &f = setup.f;
        FakeRelay::Ad ad{ QStringLiteral("123"), QStringLiteral("Rad") };
        // If the job asked the relay after all, this reply would turn the row into DELETEDAGENT,
        // so the ACTIVE expected below is a real proof.
        ad.state = QStringLiteral("DELETED");
        f.relay.addAd(ad);
        const int id = addAd(*db, QStringLiteral("123"));
        AccountsOutOfReach reach(setup.env);
        QVERIFY(reach.isReady());
        // Comes after the account and the ad are stored and before the job runs. The items table
        // stays readable, as value() still needs it below.
        QVERIFY(reach.cutOff());
        ImageCleaner job(ImageCleaner::CheckAdsOnline, entries({ QStringLiteral("123") }));
        QSignalSpy can(&job, &ImageCleaner::setCanCheckAds);
        QSignalSpy status(&job, &ImageCleaner::getStatus);
        QSignalSpy note(&job, &ImageCleaner::sendNotification);
        QSignalSpy ok(&job, &ImageCleaner::setAdIsOk);
        job.work();
        QCOMPARE(f.relay.requests(QStringLiteral("/adsdetails.php")).size(), 0);
        QCOMPARE(ok.size(), 0);
        QCOMPARE(value(*db, id, QStringLiteral("state")), QStringLiteral("ACTIVE"));
        QCOMPARE(can.size(), 1);
        QCOMPARE(status.last(), QVariantList({ QStringLiteral("Fertig"), 100, 100 }));
        // Only the beginning is compared; the text after the line break is left open.
        const QString told = note.last().first().toString();
        QVERIFY2(told.startsWith(QStringLiteral("Die Konten konnten nicht gelesen werden, keine Anzeige wurde "
                                                "geprüft, ihr Zustand bleibt unverändert.\n")),
                 qPrintable(told));
    }

    // 45 ads: a pause of 4 s before the 21st and before the 42nd request.
    void pausesBetweenRuns()
    {
        CheckSetup setup;
        auto &db = setup.db;
        auto &f = setup.f;
        QStringList ids;
        for (int i = 1; i <= 45; ++i) {
            ids << QString::number(i);
            f.relay.addAd({ QString::number(i), QStringLiteral("Ad") });
        }
        QList<int> pausesBefore;
        // The sleeper notes the pause without sleeping. A wrong length fails the test and leaves
        // the lambda before the pause is noted.
        setWaitSleeper([&](int ms) {
            QCOMPARE(ms, 4000);
            // The requests already received plus one give the number of the next: 20 received
            // means the pause lies before the 21st, 41 before the 42nd.
            pausesBefore << f.relay.requests(QStringLiteral("/adsdetails.php")).size() + 1;
        });
        ImageCleaner job(ImageCleaner::CheckAdsOnline, entries(ids));
        job.work();
        QCOMPARE(pausesBefore, QList<int>({ 21, 42 }));
    }

    void priceText_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 150.0 << "150";
        QTest::newRow("half") << 12.5 << "12.5";
        // Qt's default number format has six significant digits and would give "1e+06" here and
        // "1.23457e+06" for the next row; the price text must keep all digits and have no
        // exponent.
        QTest::newRow("million") << 1e6 << "1000000";
        QTest::newRow("cents") << 1234567.89 << "1234567.89";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void priceText()
    {
        QFETCH(double, price);
        QFETCH(QString, text);
        QCOMPARE(OnlineAdCheck::priceText(price), text);
    }
};

// A QCoreApplication is enough for these tests, so they run without a display. The moc include
// below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestOnlineCheck)
#include "tst_onlinecheck.moc"
