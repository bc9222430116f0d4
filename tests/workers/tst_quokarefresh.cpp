/*
 * Runs EbayKl_Ads::RefreshAdsQuoka against FakeQuoka and reads the outcome from the database, the
 * picture folder and the worker's signals. Where an account is needed, a test installs the fake,
 * saves the account and plants items rows before the worker runs. Planted rows show what the
 * refresh updates, marks or leaves alone, and snapshots from before and after show that nothing
 * was written. The sleeper, the clock and the stop flag outlive a test, so cleanup puts them back.
 */
#include "DbTestEngine.h"
#include "FakeQuoka.h"

#include "common/AppFlags.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "workers/adsync/EbayKl_Ads.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kUser = QStringLiteral("quoka@example.org");
const QString kPassword = QStringLiteral("Geheim 1");

// The id is read from the item after saving, so saveAccount has to fill it in. The name "Laden "
// plus user is the one the status texts are compared with, and an empty token means no stored
// session.
int saveAccount(Dbfunc &db, const QString &user, const QString &token, bool active = true)
{
    AccountItem account;
    account.platform = QStringLiteral("Quoka");
    account.username = user;
    account.accountname = QStringLiteral("Laden ") + user;
    account.password = CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(kPassword);
    account.token = token;
    account.active = active;
    AccountDatabase(QStringLiteral("test")).saveAccount(account);
    Q_UNUSED(db)
    return account.id;
}

// Returns insertRecord's result, which the tests use as the row id. Only a missing title is filled
// in; account, number, folder and state have to come from the caller.
int addItem(Dbfunc &db, const QVariantMap &columns)
{
    QVariantMap r = columns;
    if (!r.contains(QStringLiteral("title")))
        r.insert(QStringLiteral("title"), QStringLiteral("Anzeige"));
    return db.insertRecord(r, QStringLiteral("items"));
}

QString column(Dbfunc &db, int id, const QString &name)
{
    return db.selectValue(QStringLiteral("SELECT %1 FROM items WHERE id=%2").arg(name).arg(id));
}

// Flattens both tables into one string, so that a single comparison notices an added or removed
// row and a changed value. Ordering by id keeps snapshots of unchanged data equal.
QString snapshot(Dbfunc &db)
{
    QString all;
    for (const char *table : { "items", "itemshistory" })
        for (const DbRow &row : db.selectRows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table))))
            for (auto it = row.constBegin(); it != row.constEnd(); ++it)
                all += QLatin1String(table) + it.key() + QLatin1Char('=') + it.value().toString() + QLatin1Char('\n');
    return all;
}

QStringList kinds(const QSignalSpy &news)
{
    QStringList list;
    for (const QList<QVariant> &args : news)
        list << args.first().value<NewsItem>().infotype;
    return list;
}

} // namespace

// The Quoka ad refresh of the synchronisation worker against the fake API.
class TestQuokaRefresh : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registered so that the signal spies can record the NewsItem argument and
        // value<NewsItem>() can read it back.
        qRegisterMetaType<NewsItem>();
        setWaitSleeper([](int) {});
    }
    // Qt calls this after a failed test too, which matters for the stop flag: left raised by
    // stopFallsBetweenAds, it would end the following refreshes early.
    void cleanup()
    {
        setAppDown(false);
        AppFlags::setDataTransfer(false);
        setWaitSleeper([](int) {});
        Clock::reset();
    }

    void roundTwice_data() { DbTestEngine::addRows(); }
    void roundTwice()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // At this time K1, started on 1 November at 9:00, has 21 hours left: its expected end is
        // 16 December at 9:00, 45 days after the start. N1 has the same span, from 1 December to
        // 15 January.
        Clock::setFixed(QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
        FakeQuoka fake;
        fake.install();
        fake.addAccount(kUser, kPassword);
        const int account = saveAccount(*db, kUser, fake.tokenOf(kUser));
        QVERIFY(account > 0);
        const int other = saveAccount(*db, QStringLiteral("other@example.org"), QString(), false);

        fake.addPicture(QStringLiteral("b/1.jpg"), "BIG-1");
        fake.addPicture(QStringLiteral("t/1.jpg"), "THUMB-1");
        fake.addPicture(QStringLiteral("b/3.jpg"), "BIG-3");
        const QString t1 = fake.url(QStringLiteral("/pictures/t/1.jpg"));
        const QString t2 = fake.url(QStringLiteral("/pictures/t/2.jpg"));   // its big picture is missing
        const QString t3 = fake.url(QStringLiteral("/pictures/t/3.jpg"));
        QJsonArray &ads = fake.account(kUser).ads;
        // N1 is new and has three pictures, N2 may be activated, K1 is already stored, and the
        // last one has no number and must not be reported as new.
        ads << FakeQuoka::ad(QStringLiteral("N1"), QStringLiteral("Neu &amp; gut"), QString(), {}, { t1, t2, t3 })
            << FakeQuoka::ad(QStringLiteral("N2"), QStringLiteral("Pause"), QString(), { QStringLiteral("activate") })
            << FakeQuoka::ad(QStringLiteral("K1"), QStringLiteral("Bekannt"), QStringLiteral("2026-11-01T09:00:00"),
                             { QStringLiteral("unchangedcontinue") })
            << FakeQuoka::ad(QString(), QStringLiteral("ohne Nummer"));
        // toObject gives a copy, so the changed ad has to be written back with replace. The count
        // of 8 against the stored 5 gives the 3 new visitors in the news text below.
        QJsonObject k1 = ads.at(2).toObject();
        k1.insert(QStringLiteral("countOpenend"), 8);
        ads.replace(2, k1);

        // Title, price and end date differ from Quoka's, so an overwrite would show; the zero
        // starttime and the change key "alt" are to be replaced.
        const int known = addItem(*db, { { "account_quoka", account }, { "quokaid", "K1" }, { "folder", -9 },
                                         { "quokastate", "ACTIVE" }, { "quokaviewcount", 5 }, { "quokawatchcount", 1 },
                                         { "quokaidmod", "alt" }, { "starttime", "0000-00-00 00:00:00" },
                                         { "enddate", "2027-01-01 00:00:00" }, { "title", "Lokal" }, { "price", 99 } });
        // This row and the next two are not in the list. V1 is marked deleted, V2 at ACTIVE_3
        // keeps its state, and the same number V1 under the other account stays as it is, so
        // marking has to go by account as well as by number.
        const int vanished = addItem(*db, { { "account_quoka", account }, { "quokaid", "V1" }, { "folder", -9 },
                                            { "quokastate", "ACTIVE" } });
        const int grace = addItem(*db, { { "account_quoka", account }, { "quokaid", "V2" }, { "folder", -9 },
                                         { "quokastate", "ACTIVE_3" } });
        const int otherAccount = addItem(*db, { { "account_quoka", other }, { "quokaid", "V1" }, { "folder", -9 },
                                                { "quokastate", "ACTIVE" } });

        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        QSignalSpy status(&worker, &EbayKl_Ads::getStatus);
        QList<int> pauses;
        setWaitSleeper([&pauses](int ms) { pauses << ms; });
        worker.RefreshAdsQuoka(db.get());
        setWaitSleeper([](int) {});
        QCOMPARE(pauses, QList<int>{ 30 });   // after the one visitor entry
        QVERIFY(worker.quokaRefreshed);

        const DbRows fresh = db->selectRows(QStringLiteral("SELECT * FROM items WHERE quokaid='N1'"));
        QCOMPARE(fresh.size(), 1);
        const DbRow &n = fresh.first();
        QCOMPARE(n.value("folder").toInt(), -9);
        QCOMPARE(n.value("quokastate").toString(), QStringLiteral("ACTIVE"));
        QCOMPARE(n.value("title").toString(), QStringLiteral("Neu & gut"));
        QCOMPARE(n.value("quokaidmod").toString(), QStringLiteral("N1-pwN1-C100"));
        QCOMPARE(n.value("account_quoka").toInt(), account);
        QCOMPARE(n.value("quoka_active").toInt(), 1);
        QCOMPARE(n.value("ebay_active").toInt(), 0);
        QCOMPARE(n.value("price").toInt(), 25);
        QCOMPARE(n.value("pricetype").toInt(), 1);
        QCOMPARE(n.value("adtype").toInt(), 0);
        QCOMPARE(n.value("postalcode").toString(), QStringLiteral("10115[7]"));
        QCOMPARE(n.value("quokastarttime").toString(), QStringLiteral("2026-12-01 10:00:00"));
        QCOMPARE(n.value("quokaenddate").toString(), QStringLiteral("2027-01-15 10:00:00"));
        QCOMPARE(n.value("enddate").toString(), QStringLiteral("2027-01-15 10:00:00"));
        // File name and column follow the picture's place in the listing: the missing second one
        // leaves image2 empty, and the third still becomes N1_2.jpg in image3 instead of moving
        // up. For the third the fake has only the big picture, which is enough.
        QCOMPARE(n.value("image").toString(), QStringLiteral("N1_0.jpg"));
        QVERIFY(n.value("image2").toString().isEmpty());
        QCOMPARE(n.value("image3").toString(), QStringLiteral("N1_2.jpg"));
        QCOMPARE(n.value("image_thumb").toString(), QStringLiteral("N1_0_thumb.jpg"));
        QFile big(QDir(db->adImagesPath()).filePath(QStringLiteral("N1_2.jpg")));
        QVERIFY(big.open(QIODevice::ReadOnly));
        QCOMPARE(big.readAll(), QByteArray("BIG-3"));
        QFile thumb(QDir(db->adImagesPath()).filePath(QStringLiteral("N1_0_thumb.jpg")));
        QVERIFY(thumb.open(QIODevice::ReadOnly));
        QCOMPARE(thumb.readAll(), QByteArray("THUMB-1"));

        // The offered action "activate" is what sets N2 apart: it goes to folder -7 as PAUSED,
        // while N1 without it goes to -9 as ACTIVE.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT folder FROM items WHERE quokaid='N2'")), QStringLiteral("-7"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT quokastate FROM items WHERE quokaid='N2'")), QStringLiteral("PAUSED"));

        // The known ad takes over Quoka's counts, dates and change key, not its title or price.
        QCOMPARE(column(*db, known, "quokaviewcount"), QStringLiteral("8"));
        QCOMPARE(column(*db, known, "quokaidmod"), QStringLiteral("K1-pwK1-C100"));
        QCOMPARE(column(*db, known, "quokaenddate"), QStringLiteral("2026-12-16 09:00:00"));
        QCOMPARE(column(*db, known, "starttime"), QStringLiteral("2026-11-01 09:00:00"));
        // A date already set locally is kept, whereas the zero starttime counted as unset and was
        // filled in.
        QCOMPARE(column(*db, known, "enddate"), QStringLiteral("2027-01-01 00:00:00"));
        QCOMPARE(column(*db, known, "title"), QStringLiteral("Lokal"));
        QCOMPARE(column(*db, known, "folder"), QStringLiteral("-9"));

        QCOMPARE(column(*db, vanished, "quokastate"), QStringLiteral("DELETED"));
        QCOMPARE(column(*db, vanished, "folder"), QStringLiteral("-9"));   // the reconciliation moves it
        QCOMPARE(column(*db, grace, "quokastate"), QStringLiteral("ACTIVE_3"));
        QCOMPARE(column(*db, otherAccount, "quokastate"), QStringLiteral("ACTIVE"));   // another account's ad

        // Quoka cannot extend: the continuable ad gets no extension entry.
        const QStringList k = kinds(news);
        QCOMPARE(k.count(QStringLiteral("newad")), 2);
        QCOMPARE(k.count(QStringLiteral("visitors")), 1);
        QVERIFY(!k.contains(QStringLiteral("extend")));
        QVERIFY(!k.contains(QStringLiteral("watchers")));
        for (const QList<QVariant> &args : news) {
            const NewsItem item = args.first().value<NewsItem>();
            if (item.infotype == QLatin1String("visitors")) {
                QCOMPARE(item.textinfo, QStringLiteral("Die Anzeige hat 3 neue(n) Besucher auf Quoka"));
                QCOMPARE(item.extra.value(QStringLiteral("id")).toInt(), known);
            }
        }
        QCOMPARE(worker.pendingNotifications.size(), 2);
        QCOMPARE(status.first().at(0).toString(), QStringLiteral("Aktualisiere Anzeigen von Laden ") + kUser);
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("Anzeigen von Laden %1 wurden aktualisiert").arg(kUser));
        QCOMPARE(fake.count(QStringLiteral("CustCenterAuthenticate")), 0);   // the stored session serves

        // An unchanged second round writes nothing and reports nothing.
        const QString before = snapshot(*db);
        news.clear();
        worker.RefreshAdsQuoka(db.get());
        QCOMPARE(news.size(), 0);
        QCOMPARE(snapshot(*db), before);
    }

    // Nothing is written or marked unless the whole list arrived.
    void failedListChangesNothing_data()
    {
        // An offset of -1 means that no reply is replaced. The word "good" is not used as a token
        // itself; it only makes the test save the one the fake issued.
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("no token") << QString() << -1 << QByteArray() << 0;
        QTest::newRow("session refused") << "good" << 0 << FakeQuoka::refusal(9, QStringLiteral("Session")) << 200;
        QTest::newRow("second page broken") << "good" << 10 << QByteArray("<html>") << 200;
        QTest::newRow("server error") << "good" << 0 << QByteArray() << 500;
        QTest::newRow("first page without list")
            << "good" << 0 << QByteArray(R"({"ServiceResult":{"ServiceInfo":{"ResultState":"OK"}}})") << 200;
        QTest::newRow("first page empty object") << "good" << 0 << QByteArray("{}") << 200;
        QTest::newRow("second page without list")
            << "good" << 10 << QByteArray(R"({"ServiceResult":{"ServiceInfo":{"ResultState":"OK"}}})") << 200;
    }
    void failedListChangesNothing()
    {
        QFETCH(QString, token);
        QFETCH(int, offset);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        FakeQuoka fake;
        fake.install();
        fake.addAccount(kUser, kPassword);
        // Fifteen ads make two pages, so a reply replaced at offset 10 breaks the list after ten
        // ads have already arrived.
        for (int i = 0; i < 15; ++i)
            fake.account(kUser).ads << FakeQuoka::ad(QStringLiteral("A%1").arg(i), QStringLiteral("Ad %1").arg(i));
        const int account = saveAccount(*db, kUser, token.isEmpty() ? QString() : fake.tokenOf(kUser));
        // GONE is not among the fake's ads, so a refresh that took a partial list for complete
        // would mark it deleted.
        const int gone = addItem(*db, { { "account_quoka", account }, { "quokaid", "GONE" }, { "folder", -9 },
                                        { "quokastate", "ACTIVE" } });
        if (offset >= 0)
            fake.overrideNext(QStringLiteral("CustCenterGetAdList"), FakeQuoka::json(body, status), 1, offset);
        const QString before = snapshot(*db);

        EbayKl_Ads worker;
        QSignalSpy news(&worker, &EbayKl_Ads::sendaddNewsItem);
        worker.RefreshAdsQuoka(db.get());
        // The flag is set although the list failed: it tells that there was an account to work on,
        // not that its data is fresh.
        QVERIFY(worker.quokaRefreshed);
        QCOMPARE(news.size(), 0);
        QCOMPARE(snapshot(*db), before);
        QCOMPARE(column(*db, gone, "quokastate"), QStringLiteral("ACTIVE"));
    }

    void stopFallsBetweenAds()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        FakeQuoka fake;
        fake.install();
        fake.addAccount(kUser, kPassword);
        fake.account(kUser).ads << FakeQuoka::ad(QStringLiteral("S1"), QStringLiteral("Eins"))
                                << FakeQuoka::ad(QStringLiteral("S2"), QStringLiteral("Zwei"));
        const int account = saveAccount(*db, kUser, fake.tokenOf(kUser));
        const int gone = addItem(*db, { { "account_quoka", account }, { "quokaid", "GONE" }, { "folder", -9 },
                                        { "quokastate", "ACTIVE" } });
        EbayKl_Ads worker;
        // The trailing blank matters: the round opens with "Aktualisiere Anzeigen von ...", which
        // must not raise the flag yet. It goes up at the first message about a single ad, so S1 is
        // finished, S2 is not begun, and GONE stays unmarked because the round ended early.
        connect(&worker, &EbayKl_Ads::getStatus, [](const QString &text) {
            if (text.startsWith(QLatin1String("Aktualisiere Anzeige ")))
                setAppDown(true);
        });
        worker.RefreshAdsQuoka(db.get());
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM items WHERE quokaid='S1'")), QStringLiteral("1"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM items WHERE quokaid='S2'")), QStringLiteral("0"));
        QCOMPARE(column(*db, gone, "quokastate"), QStringLiteral("ACTIVE"));
    }

    // Ids from Quoka stay values: quoted in statements, hashed in file names.
    void oddIdsStayValues()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        FakeQuoka fake;
        fake.install();
        fake.addAccount(kUser, kPassword);
        fake.addPicture(QStringLiteral("b/1.jpg"), "BIG");
        // Each part would do harm if used as plain text: the quote ends an SQL literal, %1 is
        // filled by a later arg() call, and /../ leads out of the picture folder.
        const QString odd = QStringLiteral("Q'%1/../x");
        fake.account(kUser).ads << FakeQuoka::ad(odd, QStringLiteral("Seltsam"), QString(), {},
                                                 { fake.url(QStringLiteral("/pictures/t/1.jpg")) });
        saveAccount(*db, kUser, fake.tokenOf(kUser));
        EbayKl_Ads worker;
        worker.RefreshAdsQuoka(db.get());
        // The second round has to find the row by its odd number again; otherwise the ad would be
        // stored twice.
        worker.RefreshAdsQuoka(db.get());
        const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM items"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("quokaid").toString(), odd);
        const QString picture = rows.first().value("image").toString();
        QCOMPARE(picture, md5Hex(odd) + QStringLiteral("_0.jpg"));
        QVERIFY(QFile::exists(QDir(db->adImagesPath()).filePath(picture)));
    }

    void noAccountTouchesNothing()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKl_Ads worker;
        // Set beforehand, so that the check below proves the refresh clears the flag and not just
        // that it starts out false.
        worker.quokaRefreshed = true;
        QSignalSpy status(&worker, &EbayKl_Ads::getStatus);
        worker.RefreshAdsQuoka(db.get());
        QVERIFY(!worker.quokaRefreshed);
        QCOMPARE(status.size(), 0);
    }
};

// The tests use no GUI, so a QCoreApplication is enough. The moc code is included below because
// the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestQuokaRefresh)
#include "tst_quokarefresh.moc"
