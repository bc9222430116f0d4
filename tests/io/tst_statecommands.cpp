/*
 * Queues state changes on ads in a test database, lets StateCommands carry them out against fake
 * marketplaces, and checks what is left behind in the ad rows, the history, the work records and
 * the log file. The request sits in an ad's canextend column, and run gets the ids of the ads to
 * serve. Accounts, ads and callbacks have to be in place before run, since the checks follow
 * straight after it. The last test lets an EbayKl_Lister work through the same ads on a second
 * thread, so that both compete for each request.
 */
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "FakeQuoka.h"
#include "MarktDeFixture.h"
#include "StoredAccount.h"
#include "UrlRecorder.h"

#include "io/StateCommands.h"
#include "workers/publishing/EbayKl_Lister.h"
#include "workers/publishing/QueuedStateChanges.h"

#include <QFile>
#include <QThread>
#include <QtTest>

namespace {

// The given values are laid over the defaults, as insert replaces the value of a key that is
// already there. The result is used as the ad's id.
int addItem(Dbfunc &db, const QVariantMap &values)
{
    QVariantMap row{ { "title", "Rad" }, { "folderactive", 0 } };
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.insert(it.key(), it.value());
    return db.insertRecord(row, QStringLiteral("items"));
}

// Column and id go into the SQL text as they are, so the column has to be a fixed name from the
// test. The value comes back as text, which is why numbers are compared as "0" or "-7".
QString value(Dbfunc &db, int id, const char *column)
{
    return db.selectValue(QStringLiteral("SELECT `%1` FROM items WHERE id=%2").arg(QLatin1String(column)).arg(id));
}

// Joins each entry as infotype:textinfo, ordered by id, so that last() is the entry with the
// highest id.
QStringList history(Dbfunc &db)
{
    QStringList all;
    for (const DbRow &r : db.selectRows(QStringLiteral("SELECT infotype, textinfo FROM itemshistory ORDER BY id")))
        all << r.value("infotype").toString() + QLatin1Char(':') + r.value("textinfo").toString();
    return all;
}

// Counts the requests to one script that carry this ad id; the comparison adds 1 for a match and 0
// otherwise.
int relayCalls(const FakeRelay &relay, const QString &script, const QString &id)
{
    int n = 0;
    for (const auto &r : relay.requests(script))
        n += r.query.queryItemValue(QStringLiteral("id")) == id;
    return n;
}

// Goes by the end of the request path, so other calls to the fake, whatever they are for, do not
// count.
int marktDeActions(FakeMarktDe &fake)
{
    int n = 0;
    for (const auto &r : fake.server().requests())
        n += r.path.endsWith(QLatin1String("changeMyAdverts"));
    return n;
}

} // namespace

class tst_StateCommands : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves the QStandardPaths locations to separate test directories, so the user's own
    // data and settings folders are not touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // An ad on eBay Kleinanzeigen and markt.de, through both adapters:
    // both succeed, or markt.de refuses (its ad is gone there).
    void pauseOnTwoPlatforms_data()
    {
        QTest::addColumn<bool>("marktDeKnowsAd");
        QTest::newRow("both paused") << true;
        QTest::newRow("markt.de refuses") << false;
    }
    void pauseOnTwoPlatforms()
    {
        QFETCH(bool, marktDeKnowsAd);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture ebay;
        ebay.relay.addAd({ QStringLiteral("111"), QStringLiteral("Rad") });
        MarktDeFixture marktde;
        // Without this ad the fake answers the pause with a refusal, whose text is expected in the
        // log further down.
        if (marktDeKnowsAd)
            marktde.fake.addAd({ QStringLiteral("222"), QStringLiteral("Rad") });
        const int ebayAccount = storeActiveAccount(ebay.account, QStringLiteral("Kl"));
        const int marktAccount = storeActiveAccount(marktde.account, QStringLiteral("Markt"));
        // One row carries both platforms, each with its own account, active flag, ad id and state,
        // but there is just one canextend for the two.
        const int ad = addItem(*db, { { "folder", -9 }, { "canextend", 10 }, { "account", ebayAccount }, { "ebay_active", 1 },
                                      { "itemid", "111" }, { "state", "ACTIVE" }, { "account_marktde", marktAccount },
                                      { "marktde_active", 1 }, { "marktdeid", "222" }, { "marktdestate", "ACTIVE" } });
        // Has to exist before run, because the log file is opened from there and its address is
        // read from launches afterwards.
        UrlRecorder opened;
        StateCommands commands(db.get());
        QList<NewsItem> news;
        QList<QPair<int, int>> counts;
        // Both callbacks write to lists of this function by reference, so the lists must live as
        // long as commands can call them.
        commands.newsItem = [&](const NewsItem &n) { news << n; };
        commands.folderCountSet = [&](int folder, int count) { counts << qMakePair(folder, count); };
        commands.run({ QString::number(ad) });

        QCOMPARE(ebay.relay.ad("111").state, QStringLiteral("PAUSED"));
        QCOMPARE(value(*db, ad, "state"), QStringLiteral("PAUSED"));
        // The request is used up even when markt.de refused; the refusal does not leave it queued.
        QCOMPARE(value(*db, ad, "canextend"), QStringLiteral("0"));
        // An ad still on sale on markt.de stays among the active ones.
        QCOMPARE(value(*db, ad, "folder"), marktDeKnowsAd ? QStringLiteral("-7") : QStringLiteral("-9"));
        // One news item per platform, whether the pause succeeded or failed.
        QCOMPARE(news.size(), 2);
        // The counts come in the order -9, -8, -7. With both paused the ad has moved, giving 0, 0,
        // 1; after the refusal it stays where it was, giving 1, 0, 0.
        QCOMPARE(counts, marktDeKnowsAd ? (QList<QPair<int, int>>{ { -9, 0 }, { -8, 0 }, { -7, 1 } })
                                        : (QList<QPair<int, int>>{ { -9, 1 }, { -8, 0 }, { -7, 0 } }));
        // Only a pause that went through leaves a work record, so the refusal makes it one instead
        // of two.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items_work WHERE theaction='pause'")), marktDeKnowsAd ? 2 : 1);
        if (marktDeKnowsAd) {
            QCOMPARE(marktde.fake.ad("222").status, QStringLiteral("PAUSED"));
            QCOMPARE(value(*db, ad, "marktdestate"), QStringLiteral("PAUSED"));
            QCOMPARE(history(*db), (QStringList{ "pause:Die Anzeige wurde auf eBay Kleinanzeigen pausiert",
                                                 "pause:Die Anzeige wurde auf markt.de pausiert" }));
            QVERIFY(opened.launches.isEmpty());
            // The rest concerns the log file, which is opened only when something failed.
            return;
        }
        QCOMPARE(value(*db, ad, "marktdestate"), QStringLiteral("ACTIVE"));
        QCOMPARE(history(*db).last(), QStringLiteral("pausefail:Die Anzeige konnte nicht auf markt.de pausiert werden"));
        QCOMPARE(opened.launches.size(), 1);
        QFile log(opened.launches.first().url.toLocalFile());
        QVERIFY(log.fileName().startsWith(db->logsPath() + QStringLiteral("importlog_")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The line names markt.de's reason.
        QCOMPARE(log.readAll(), QStringLiteral("Success: 1\r\nFails: 1\r\n\r\nList of fails\r\n%1\r\n"
                                               "Rad (%2): Die Anzeige konnte auf markt.de nicht pausiert werden: %3")
                                    .arg(QString(55, '='))
                                    .arg(ad)
                                    .arg(QStringLiteral("Die Anzeige 222 ist unbekannt"))
                                    .toUtf8());
    }

    // Each column set only with an account of its platform; Quoka commands
    // that ask nothing of Quoka are not supported and change no state.
    void platformsOfTheColumns()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        MarktDeFixture marktde;
        // The fake knows an ad with the id used in the eBay column below. A command sent to the
        // wrong platform would therefore find an ad to change, and the checks on its status and on
        // the action count would show it.
        marktde.fake.addAd({ QStringLiteral("111"), QStringLiteral("Rad") });
        FakeQuoka quoka;
        quoka.install();
        AccountItem quokaAccount;
        quokaAccount.platform = QStringLiteral("Quoka");
        quokaAccount.username = QStringLiteral("q@example.org");
        quokaAccount.password = MarktDeFixture::encipher(QStringLiteral("pw"));
        const int marktAccount = storeActiveAccount(marktde.account, QStringLiteral("Markt"));
        const int quokaId = storeActiveAccount(quokaAccount, QStringLiteral("Q"));
        // The eBay Kleinanzeigen columns name the markt.de account.
        const int crossed = addItem(*db, { { "folder", -9 }, { "canextend", 55 }, { "account", marktAccount },
                                           { "ebay_active", 1 }, { "itemid", "111" }, { "state", "ACTIVE" } });
        // A Quoka ad with all its columns set, so the failure comes from the platform and not from
        // a missing account or ad id.
        const int quokaOnly = addItem(*db, { { "folder", -9 }, { "canextend", 10 }, { "account_quoka", quokaId },
                                             { "quoka_active", 1 }, { "quokaid", "Q1" }, { "quokaidmod", "m" },
                                             { "quokastate", "ACTIVE" } });
        UrlRecorder opened;
        StateCommands commands(db.get());
        commands.run({ QString::number(crossed), QString::number(quokaOnly), QString::number(crossed) });

        QCOMPARE(marktDeActions(marktde.fake), 0);
        QCOMPARE(marktde.fake.ad("111").status, QStringLiteral("ACTIVE"));
        QCOMPARE(value(*db, crossed, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(value(*db, crossed, "marktdestate"), QString());
        QCOMPARE(value(*db, quokaOnly, "quokastate"), QStringLiteral("ACTIVE"));
        // An unsupported command is cleared from the ad as well, although the state stays ACTIVE.
        QCOMPARE(value(*db, quokaOnly, "canextend"), QStringLiteral("0"));
        QCOMPARE(commands.successes(), 0);
        // Three ids were passed, but crossed is among them twice: one failure per ad, not per id.
        QCOMPARE(commands.failures(), 2);
        // The lines follow the order of the ids, so index 1 is the Quoka ad.
        QCOMPARE(commands.failureLines().at(1),
                 QStringLiteral("Rad (%1): Pausieren wird von dieser Plattform nicht unterstützt.").arg(quokaOnly));
        // Two failures share one log file.
        QCOMPARE(opened.launches.size(), 1);
    }

    // Wrong status: listed and recorded, never counted, no log file; the
    // same id twice is served once.
    void wrongStatus()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture ebay;
        // The ad is already paused, both here and in the row below, which makes its status the
        // wrong one for the queued request.
        ebay.relay.addAd({ QStringLiteral("111"), QStringLiteral("Rad"), QStringLiteral("PAUSED") });
        const int account = storeActiveAccount(ebay.account, QStringLiteral("Kl"));
        const int ad = addItem(*db, { { "folder", -7 }, { "canextend", 55 }, { "account", account }, { "ebay_active", 1 },
                                      { "itemid", "111" }, { "state", "PAUSED" } });
        UrlRecorder opened;
        StateCommands commands(db.get());
        commands.run({ QString::number(ad), QString::number(ad) });
        // The counter and the list part ways here: the ad has a line but adds nothing to failures,
        // and no log is opened despite that line.
        QCOMPARE(commands.failures(), 0);
        QCOMPARE(commands.failureLines(),
                 QStringList{ QStringLiteral("Rad (%1): Die Anzeige hat nicht den richtigen Status").arg(ad) });
        QCOMPARE(history(*db),
                 QStringList{ "pausefail:Der Status der Anzeige konnte nicht auf eBay Kleinanzeigen geändert werden" });
        QVERIFY(ebay.relay.requests(QStringLiteral("/ad_end.php")).isEmpty());
        QVERIFY(opened.launches.isEmpty());
    }

    // The publishing worker serves the same codes on its own thread: every
    // request is carried out exactly once, by one of the two.
    void servedOnceWithThePublishingWorker_data()
    {
        // The engines to test come from DbTestEngine, and the test body runs once for each of
        // them.
        DbTestEngine::addRows();
    }
    void servedOnceWithThePublishingWorker()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        EbayKlFixture ebay;
        const int account = storeActiveAccount(ebay.account, QStringLiteral("Kl"));
        QStringList ids;
        // The ad ids run from 500 to 519, so the calls can be counted for each ad on its own.
        for (int i = 0; i < 20; ++i) {
            const QString adId = QString::number(500 + i);
            ebay.relay.addAd({ adId, QStringLiteral("Rad") });
            ids << QString::number(addItem(*db, { { "folder", -9 }, { "canextend", 10 }, { "account", account },
                                                  { "ebay_active", 1 }, { "itemid", adId }, { "state", "ACTIVE" } }));
        }
        QThread thread;
        // The lambda is connected without a context object, so it runs in the thread that emits
        // started, which is the new one. The database object is made in there because a Qt SQL
        // connection may be used only by the thread that created it. It is declared before the
        // lister and so outlives it.
        QObject::connect(&thread, &QThread::started, [&] {
            auto own = std::make_unique<Dbfunc>(QStringLiteral("lister"));
            EbayKl_Lister lister;
            lister.setDatabase(own.get());
            for (const QString &id : ids)
                lister.changeAdState(own.get(), QueuedStateChanges::Pause, id);
            // This comes before the thread has entered its event loop. QThread remembers the
            // request, and the loop returns at once.
            thread.quit();
        });
        thread.start();
        StateCommands commands(db.get());
        // Runs on the test's thread while the lister goes through the same ids, so either side may
        // get to an ad first.
        commands.run(ids);
        // The checks below need both sides to be done.
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 60000);
        // A count of 0 would be a lost request, 2 one that both sides carried out.
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(relayCalls(ebay.relay, QStringLiteral("/ad_pause.php"), QString::number(500 + i)), 1);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE canextend<>0")), 0);
        // How the ads are shared out depends on timing, and successes covers only this side's
        // part, so it is a lower bound for the work records.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items_work WHERE theaction='pause'")) >= commands.successes(),
                 true);
    }
};

QTEST_MAIN(tst_StateCommands)
#include "tst_statecommands.moc"
