#include "EbayKlFixture.h"
#include "FakeMarktDe.h"
#include "FakeShpock.h"
#include "FakeWillhaben.h"
#include "ListerFixture.h"
#include "ListerPlatformFake.h"
#include "ListerRelayAd.h"
#include "ScriptedApi.h"

#include "common/AppFlags.h"
#include "common/Clock.h"
#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "platforms/marktde/MarktDeServerTime.h"
#include "common/WorkerWait.h"
#include "workers/publishing/ListerRound.h"
#include "workers/publishing/PublicationJournal.h"
#include "workers/publishing/PublishedIdStore.h"
#include "workers/publishing/QueuedStateChanges.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>

namespace {

const QString kQueuedPrefix = QStringLiteral("WILLSEND");

void touch(const QString &path, const QDateTime &modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.flush();
    file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// The columns of an outbox ad for eBay Kleinanzeigen that the fake relay
// takes (category and place known).
QVariantMap relayAd(int account, const QVariantMap &extra = {})
{
    QVariantMap ad{ { "folderold", 5 }, { "account", account }, { "ebay_active", 1 }, { "categoryid", "161" },
                    { "postalcode", "10115 [3331]" } };
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        ad.insert(it.key(), it.value());
    return ad;
}

// Where the platform keeps the ad's id (row: its platform row, shpock and
// willhaben): the statement that reads it, or, given setTo, writes it.
QString idStatement(const QString &platform, int ad, int row, const QString &setTo = QString())
{
    const bool inRow = platform == QLatin1String("shpock") || platform == QLatin1String("willhaben.at");
    const QString column = inRow ? QStringLiteral("ip_itemid")
        : platform == QLatin1String("markt.de") ? QStringLiteral("marktdeid")
                                                : QStringLiteral("itemid");
    const QString table = inRow ? QStringLiteral("ip_items_platforms") : QStringLiteral("items");
    const QString where = inRow ? QStringLiteral("ip_id = %1").arg(row) : QStringLiteral("id = %1").arg(ad);
    return setTo.isEmpty() ? QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(column, table, where)
                           : QStringLiteral("UPDATE %2 SET %1 = '%4' WHERE %3").arg(column, table, where, setTo);
}

PublishedId publishedId(int ad, const QString &platform, int account, int row, const QString &adId)
{
    PublishedId id;
    id.itemId = ad;
    id.platform = platform;
    id.account = account;
    id.platformRow = row;
    id.adId = adId;
    return id;
}

} // namespace

class TestLister : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<NewsItem>();
        setWaitSleeper([](int) {});
    }
    void cleanup()
    {
        setAppDown(false);
        AppFlags::setDataTransfer(false);
        AppFlags::setSyncWorkstation(QVariant());
    }

    // ---- The loop --------------------------------------------------------

    // Due planned ads enter this workstation's outbox; an ad planned later,
    // or with a planning that is no date, stays planned.
    void plannedAdsBecomeDue()
    {
        ListerFixture f;
        const QString past = QDateTime::currentDateTime().addSecs(-3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString future = QDateTime::currentDateTime().addDays(1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const int due = f.item({ { "folder", -3 }, { "planning", past }, { "is_edit", 1 }, { "pcname", "other" } });
        const int later = f.item({ { "folder", -3 }, { "planning", future } });
        const int broken = f.item({ { "folder", -3 }, { "planning", "bald" } });
        const int empty = f.item({ { "folder", -3 }, { "planning", "" } });

        QCOMPARE(ListerRound(f.worker, f.db.get()).movePlannedAds(), 1);
        QCOMPARE(f.value(due, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(due, "planning"), QString());
        QCOMPARE(f.value(due, "pcname"), QStringLiteral("ws1"));
        QCOMPARE(f.value(due, "is_edit"), QStringLiteral("0"));
        for (int id : { later, broken, empty })
            QCOMPARE(f.value(id, "folder"), QStringLiteral("-3"));
        QCOMPARE(f.countSignals(), (QStringList{ "-2:1", "-3:-1" }));
    }

    // A workstation that does not synchronise leaves planned ads and requests
    // to the synchronising one, and still publishes its own outbox.
    void workstationWideStepsOnlyOnTheSyncWorkstation()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        AppFlags::setSyncWorkstation(false);
        const int planned = f.item({ { "folder", -3 }, { "planning", "2020-01-01 10:00:00" } });
        const int account = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int request = f.item({ { "folder", -9 }, { "canextend", 10 }, { "account", account }, { "ebay_active", 1 },
                                     { "itemid", "111" }, { "state", "ACTIVE" } });
        const int own = f.outboxItem({ { "folderold", -9 } });

        QCOMPARE(f.worker.runPass(), 15);
        QCOMPARE(f.value(planned, "folder"), QStringLiteral("-3"));
        QCOMPARE(f.value(request, "canextend"), QStringLiteral("10"));
        QCOMPARE(f.value(own, "folder"), QStringLiteral("-9"));
        QCOMPARE(apis.script().count(QStringLiteral("pauseAd")), 0);
    }

    // The pick: only waiting ads of this workstation; the wait after an ad
    // depends on the next one.
    void waitAfterAd_data()
    {
        QTest::addColumn<QVariantMap>("second");
        QTest::addColumn<int>("wait");
        QTest::newRow("only one") << QVariantMap() << 15;
        QTest::newRow("update of a paused ad") << QVariantMap{ { "marktdeid", "77" }, { "folderold", -7 } } << 1;
        QTest::newRow("update of an online ad") << QVariantMap{ { "itemid", "78" }, { "folderold", -9 } } << 1;
        QTest::newRow("new ad") << QVariantMap{ { "folderold", 0 } } << 5;
        QTest::newRow("id but not online") << QVariantMap{ { "quokaid", "79" }, { "folderold", 0 } } << 5;
        QTest::newRow("other workstation") << QVariantMap{ { "pcname", "other" } } << 15;
        QTest::newRow("already taken") << QVariantMap{ { "is_edit", 1 } } << 15;
    }
    void waitAfterAd()
    {
        QFETCH(QVariantMap, second);
        QFETCH(int, wait);
        ListerFixture f;
        ScriptedApiFactory apis;
        const int first = f.outboxItem({ { "folderold", -9 }, { "marker", 0 } });
        if (!second.isEmpty()) {
            second.insert(QStringLiteral("marker"), 5);
            f.outboxItem(second);
        }
        QCOMPARE(f.worker.runPass(), wait);
        QCOMPARE(f.value(first, "folder"), QStringLiteral("-9"));
        QVERIFY(f.historyKinds().contains(QStringLiteral("progress")));
    }

    // An outbox of other workstations or of taken ads counts as empty.
    void emptyOutboxWaitsAndCleans()
    {
        ListerFixture f;
        f.outboxItem({ { "pcname", "other" } });
        f.outboxItem({ { "is_edit", 1 } });
        QCOMPARE(f.worker.runPass(), 30);
        QVERIFY(f.history().isEmpty());
    }

    // The clean-up removes at most 51 files a pass, and never files younger
    // than a few minutes (a picture being prepared for an upload).
    void temporaryPicturesCleanUp()
    {
        ListerFixture f;
        bool ok = false;
        const QString folder = f.db->tmpImagesPath(&ok);
        QVERIFY(ok);
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        for (int i = 0; i < 60; ++i)
            touch(folder + QStringLiteral("old%1.jpg").arg(i, 2, 10, QLatin1Char('0')), old);
        touch(folder + QStringLiteral("aaa-fresh.jpg"), QDateTime::currentDateTime());
        QDir().mkpath(folder + QStringLiteral("sub"));

        QCOMPARE(f.worker.cleanTemporaryPictures(), 51);
        QVERIFY(!QFile::exists(folder + QStringLiteral("old50.jpg")));
        QVERIFY(QFile::exists(folder + QStringLiteral("old51.jpg")));
        QCOMPARE(f.worker.cleanTemporaryPictures(), 9);
        QCOMPARE(f.worker.cleanTemporaryPictures(), 0);
        QVERIFY(QFile::exists(folder + QStringLiteral("aaa-fresh.jpg")));
        QVERIFY(QDir(folder + QStringLiteral("sub")).exists());
    }

    // Ads a crash left claimed go back into the queue at start; ads held
    // after a failure, and ads of other workstations, stay as they are.
    void interruptedAdsRecovered()
    {
        ListerFixture f;
        const int interrupted = f.outboxItem({ { "is_edit", ListerSql::kPublishing }, { "lasterror", "markt.de: kaputt" } });
        const int failed = f.outboxItem({ { "is_edit", 1 }, { "lasterror", "markt.de: kaputt" } });
        const int other = f.outboxItem({ { "is_edit", ListerSql::kPublishing }, { "lasterror", "" }, { "pcname", "other" } });
        const int online = f.item({ { "folder", -9 }, { "is_edit", 1 }, { "pcname", "ws1" } });
        // Its run had moved it out of the outbox already.
        const int ended = f.item({ { "folder", -9 }, { "is_edit", ListerSql::kPublishing }, { "pcname", "ws1" } });
        QCOMPARE(f.worker.recoverInterruptedAds(), 1);
        QCOMPARE(f.value(ended, "is_edit"), QStringLiteral("1"));
        QCOMPARE(f.value(interrupted, "is_edit"), QStringLiteral("0"));
        QVERIFY(f.value(interrupted, "lasterror").startsWith(kQueuedPrefix));
        QCOMPARE(f.value(failed, "is_edit"), QStringLiteral("1"));
        QCOMPARE(f.value(other, "is_edit"), QString::number(ListerSql::kPublishing));
        QCOMPARE(f.value(online, "is_edit"), QStringLiteral("1"));
    }

    // Nothing is published once the program is closing, and nothing at all
    // is written while a database transfer runs.
    void holdsBackOnShutdownAndTransfer_data()
    {
        QTest::addColumn<bool>("transfer");
        QTest::newRow("AppDown") << false;
        QTest::newRow("datatransfer") << true;
    }
    void holdsBackOnShutdownAndTransfer()
    {
        QFETCH(bool, transfer);
        ListerFixture f;
        ScriptedApiFactory apis;
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int ad = f.outboxItem({ { "account_marktde", marktde }, { "marktde_active", 1 }, { "marktdecatid", "5" } });
        const int planned = f.item({ { "folder", -3 }, { "planning", "2020-01-01 10:00:00" } });
        if (transfer)
            AppFlags::setDataTransfer(true);
        else
            setAppDown(true);
        f.worker.runPass();
        QCOMPARE(apis.script().count(QStringLiteral("postAd")), 0);
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.value(planned, "folder"), QStringLiteral("-3"));
        QVERIFY(f.history().isEmpty());
    }

    // Closing while an ad runs: its remaining platforms are not called, the
    // ad keeps its claim, and the next start queues it again once markt.de's
    // listing shows twice, minutes apart, that it is not there.
    void shutdownBetweenPlatforms()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int ad = f.outboxItem({ { "account_marktde", marktde }, { "marktde_active", 1 }, { "marktdecatid", "5" } });
        f.platformRow(ad, QStringLiteral("willhaben.at"), willhaben);
        ApiScript::Outcome closing;
        closing.out = QStringLiteral("W-1");
        apis.script().setOutcome(QStringLiteral("postAd"), closing, QStringLiteral("willhaben.at"));
        // The willhaben call ends with the program closing.
        ApiScript::Outcome slow = closing;
        slow.delayMs = 10;
        apis.script().setOutcome(QStringLiteral("postAd"), slow, QStringLiteral("willhaben.at"));
        QTimer::singleShot(0, [] { setAppDown(true); });
        f.worker.publishAd(QString::number(ad));
        QCOMPARE(apis.script().callLines().size(), 1);
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        setAppDown(false);
        const PublicationJournal journal(f.db->dataPath() + PublicationJournal::fileName());
        QCOMPARE(journal.entries(QStringLiteral("claim")).size(), 1);
        ApiScript::Outcome listed;
        listed.out = QStringLiteral("{\"result\":{\"myAdverts\":[],\"totalResultsCount\":0}}");
        apis.script().setOutcome(QStringLiteral("getMyAdverts"), listed, QStringLiteral("markt.de"));
        f.worker.recoverInterruptedAds();
        QCOMPARE(apis.script().count(QStringLiteral("getMyAdverts")), 1);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        auto clock = qScopeGuard([] { Clock::reset(); });
        const QDateTime start = QDateTime::currentDateTime();
        Clock::setFixed(start.addSecs(6 * 60));
        f.worker.settleInterruptedPublications();
        QCOMPARE(apis.script().count(QStringLiteral("getMyAdverts")), 2);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        Clock::setFixed(start.addSecs(21 * 60));
        f.worker.settleInterruptedPublications();
        QCOMPARE(apis.script().count(QStringLiteral("getMyAdverts")), 3);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        // The deciding look: half an hour after the claim was met.
        Clock::setFixed(start.addSecs(30 * 60));
        f.worker.settleInterruptedPublications();
        QCOMPARE(apis.script().count(QStringLiteral("getMyAdverts")), 4);
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
        QCOMPARE(journal.entries(QStringLiteral("claim")).size(), 0);
    }

    // ---- Queued state changes -------------------------------------------

    // A pause request on an ad online on eBay Kleinanzeigen and markt.de:
    // both are asked once; the ad moves to paused even when one refuses;
    // when every platform refuses nothing moves. The request is consumed
    // whatever the outcome.
    void pauseRequest_data()
    {
        QTest::addColumn<bool>("marktDeRefuses");
        QTest::addColumn<bool>("ebayRefuses");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("both pause") << false << false << "-7" << QStringList{ "pause", "pause" };
        QTest::newRow("markt.de refuses") << true << false << "-7" << QStringList{ "pause", "pausefail" };
        QTest::newRow("both refuse") << true << true << "-9" << QStringList{ "pausefail", "pausefail" };
    }
    void pauseRequest()
    {
        QFETCH(bool, marktDeRefuses);
        QFETCH(bool, ebayRefuses);
        QFETCH(QString, folder);
        QFETCH(QStringList, kinds);
        ListerFixture f;
        ScriptedApiFactory apis;
        if (marktDeRefuses)
            apis.script().fail(QStringLiteral("pauseAd"), QStringLiteral("Abgelehnt"), QStringLiteral("markt.de"));
        if (ebayRefuses)
            apis.script().fail(QStringLiteral("pauseAd"), QStringLiteral("Abgelehnt"), QStringLiteral("ebay kleinanzeigen"));
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int ad = f.item({ { "folder", -9 }, { "canextend", 10 }, { "account", ebay }, { "ebay_active", 1 },
                                { "itemid", "111" }, { "state", "ACTIVE" }, { "account_marktde", marktde },
                                { "marktde_active", 1 }, { "marktdeid", "222" }, { "marktdestate", "ACTIVE" } });
        ListerRound(f.worker, f.db.get()).serveRequests();

        QCOMPARE(apis.script().callLines(),
                 (QStringList{ QStringLiteral("ebay kleinanzeigen#%1 pauseAd(111)").arg(ebay),
                               QStringLiteral("markt.de#%1 pauseAd(222)").arg(marktde) }));
        QCOMPARE(f.historyKinds(), kinds);
        QCOMPARE(f.value(ad, "folder"), folder);
        QCOMPARE(f.value(ad, "canextend"), QStringLiteral("0"));
        QCOMPARE(f.value(ad, "state"), QString::fromLatin1(ebayRefuses ? "ACTIVE" : "PAUSED"));
        QCOMPARE(f.value(ad, "marktdestate"), QString::fromLatin1(marktDeRefuses ? "ACTIVE" : "PAUSED"));
        const QStringList moved{ "-9:-1", "-7:1" };
        QCOMPARE(f.countSignals(), folder == QLatin1String("-7") ? moved : QStringList());
        if (marktDeRefuses)
            QVERIFY(f.history().last().endsWith(QLatin1String(": Abgelehnt")));
    }

    // States that do not allow the request, platforms the worker does not
    // serve and accounts that are gone.
    void requestsPassedOver()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int shpock = f.account(QStringLiteral("shpock"));
        const int paused = f.item({ { "folder", -7 }, { "canextend", 10 }, { "account", ebay }, { "ebay_active", 1 },
                                    { "itemid", "1" }, { "state", "PAUSED" } });
        const int active = f.item({ { "folder", -9 }, { "canextend", 11 }, { "account", ebay }, { "ebay_active", 1 },
                                    { "itemid", "2" }, { "state", "ACTIVE" } });
        const int shpockOnly = f.item({ { "folder", -9 }, { "canextend", 55 } });
        f.platformRow(shpockOnly, QStringLiteral("shpock"), shpock, { { "ip_itemid", "S1" }, { "ip_state", "ACTIVE" } });
        const int gone = f.item({ { "folder", -9 }, { "canextend", 55 }, { "account", 999 }, { "ebay_active", 1 },
                                  { "itemid", "3" }, { "state", "ACTIVE" } });
        const int userFolder = f.item({ { "folder", 12 }, { "canextend", 10 }, { "account", ebay }, { "ebay_active", 1 },
                                        { "itemid", "4" }, { "state", "ACTIVE" } });
        ListerRound(f.worker, f.db.get()).serveRequests();

        QCOMPARE(apis.script().calls().size(), 0);
        QCOMPARE(f.history(), QStringList{ QStringLiteral("xfail:Das Konto zur Anzeige ist nicht mehr vorhanden") });
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT platform FROM itemshistory")), QStringLiteral("3"));
        for (int id : { paused, active, shpockOnly, gone })
            QCOMPARE(f.value(id, "canextend"), QStringLiteral("0"));
        QCOMPARE(f.value(userFolder, "canextend"), QStringLiteral("10"));
        QCOMPARE(f.value(paused, "folder"), QStringLiteral("-7"));
        QCOMPARE(f.value(active, "folder"), QStringLiteral("-9"));
    }

    // An end request of an ad shown in user folder 12 that has two platform
    // rows: eBay Kleinanzeigen is asked once; Quoka cannot end ads and is
    // reported as not supported, its state kept.
    void endRequestWithUnsupportedPlatform()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        apis.script().setUnsupported(ApiOperation::End, QStringLiteral("quoka"));
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int quoka = f.account(QStringLiteral("Quoka"));
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        const int ad = f.item({ { "folder", -9 }, { "folderactive", 12 }, { "canextend", 0 }, { "account", ebay },
                                { "ebay_active", 1 }, { "itemid", "111" }, { "state", "ACTIVE" }, { "account_quoka", quoka },
                                { "quoka_active", 1 }, { "quokaid", "Q9" }, { "quokastate", "ACTIVE" } });
        f.platformRow(ad, QStringLiteral("willhaben.at"), willhaben, { { "ip_itemid", "W1" } });
        f.platformRow(ad, QStringLiteral("willhaben.at"), willhaben, { { "ip_itemid", "W2" } });
        QVERIFY(f.worker.changeAdState(f.db.get(), QueuedStateChanges::End, QString::number(ad)) == false);   // no request
        f.db->execSql(QStringLiteral("UPDATE items SET canextend = 55 WHERE id = %1").arg(ad));
        QVERIFY(f.worker.changeAdState(f.db.get(), QueuedStateChanges::End, QString::number(ad)));

        QCOMPARE(apis.script().callLines(), QStringList{ QStringLiteral("ebay kleinanzeigen#%1 endAd(111)").arg(ebay) });
        const QStringList history = f.history();
        QCOMPARE(history.size(), 2);
        QVERIFY(history.contains(QStringLiteral("end:Die Anzeige wurde auf eBay Kleinanzeigen beendet")));
        QVERIFY(history.contains(QStringLiteral("endfail:Die Anzeige konnte auf Quoka nicht beendet werden: ")
                                 + IApi::notSupportedText(ApiOperation::End)));
        QCOMPARE(f.value(ad, "state"), QStringLiteral("DELETED"));
        QCOMPARE(f.value(ad, "quokastate"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-8"));
        QCOMPARE(f.countSignals(), (QStringList{ "12:-1", "-8:1" }));
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items_work WHERE theaction = 'stop'")), 1);
    }

    // The counts move from the folder the ad was read from (its user folder
    // when it is online and shown in one) to its new folder.
    void requestsMoveTheCounts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("folderActive");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("newFolder");
        QTest::addColumn<QStringList>("counts");
        const int pause = QueuedStateChanges::Pause, resume = QueuedStateChanges::Resume, end = QueuedStateChanges::End;
        QTest::newRow("pause online") << pause << -9 << 0 << "ACTIVE" << "-7" << QStringList{ "-9:-1", "-7:1" };
        QTest::newRow("pause in user folder") << pause << -9 << 12 << "ACTIVE" << "-7" << QStringList{ "12:-1", "-7:1" };
        QTest::newRow("resume") << resume << -7 << 0 << "PAUSED" << "-9" << QStringList{ "-7:-1", "-9:1" };
        QTest::newRow("resume into user folder") << resume << -7 << 12 << "PAUSED" << "-9" << QStringList{ "-7:-1", "12:1" };
        QTest::newRow("end online") << end << -9 << 0 << "ACTIVE" << "-8" << QStringList{ "-9:-1", "-8:1" };
        QTest::newRow("end paused") << end << -7 << 0 << "PAUSED" << "-8" << QStringList{ "-7:-1", "-8:1" };
        QTest::newRow("end paused of a user folder") << end << -7 << 12 << "PAUSED" << "-8" << QStringList{ "-7:-1", "-8:1" };
    }
    void requestsMoveTheCounts()
    {
        QFETCH(int, mode);
        QFETCH(int, folder);
        QFETCH(int, folderActive);
        QFETCH(QString, state);
        QFETCH(QString, newFolder);
        QFETCH(QStringList, counts);
        ListerFixture f;
        ScriptedApiFactory apis;
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int ad = f.item({ { "folder", folder }, { "folderactive", folderActive },
                                { "canextend", QueuedStateChanges::requestCode(mode) }, { "account", ebay },
                                { "ebay_active", 1 }, { "itemid", "111" }, { "state", state } });
        ListerRound(f.worker, f.db.get()).serveRequests();
        QCOMPARE(apis.script().calls().size(), 1);
        QCOMPARE(f.value(ad, "folder"), newFolder);
        QCOMPARE(f.countSignals(), counts);
    }

    void requestForMissingAd()
    {
        ListerFixture f;
        QVERIFY(!f.worker.changeAdState(f.db.get(), QueuedStateChanges::Pause, QStringLiteral("4711")));
        QCOMPARE(f.errors.size(), 1);
        QCOMPARE(f.errors.first().first().toString(), QStringLiteral("Die gesuchte Anzeige konnte nicht gefunden werden"));
    }

    // Two workers (two workstations) on one MariaDB database serve the same
    // requests at the same time: every request reaches the platform once.
    void twoWorkersServeEachRequestOnce()
    {
        KV_REQUIRE_MARIADB();
        ListerFixture f(QStringLiteral("mysql"));
        ScriptedApiFactory apis;
        ApiScript::Outcome slow;
        slow.delayMs = 5;
        apis.script().setOutcome(QStringLiteral("pauseAd"), slow);
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int requests = 30;
        for (int i = 0; i < requests; ++i)
            f.item({ { "folder", -9 }, { "canextend", 10 }, { "account", ebay }, { "ebay_active", 1 },
                     { "itemid", QString::number(5000 + i) }, { "state", "ACTIVE" } });

        auto serve = [](const QString &name) {
            return QThread::create([name] {
                Dbfunc db(name);
                db.setWorkstationName(name);
                EbayKl_Lister worker;
                worker.setDatabase(&db);
                ListerRound(worker, &db).serveRequests();
            });
        };
        std::unique_ptr<QThread> a(serve(QStringLiteral("wsA")));
        std::unique_ptr<QThread> b(serve(QStringLiteral("wsB")));
        a->start();
        b->start();
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));

        QStringList ids;
        for (const ScriptedCall &call : apis.script().calls())
            ids << call.args.value(0);
        QCOMPARE(ids.size(), requests);
        ids.removeDuplicates();
        QCOMPARE(ids.size(), requests);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -7 AND state = 'PAUSED'")), requests);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'pause'")), requests);
    }

    // ---- Publishing one ad ---------------------------------------------

    // An ad switched on for no platform leaves the outbox; from a user folder
    // a copy goes online and the template returns, cleared.
    void publishWithoutPlatforms_data()
    {
        QTest::addColumn<int>("folderOld");
        QTest::addColumn<QString>("killTemplate");
        QTest::addColumn<QString>("externalId");
        QTest::addColumn<bool>("templateKept");
        QTest::newRow("online ad") << -9 << "0" << "" << true;
        QTest::newRow("ended ad") << -8 << "0" << "" << true;
        QTest::newRow("from folder 5") << 5 << "0" << "" << true;
        QTest::newRow("template killed") << 5 << "1" << "" << false;
        QTest::newRow("shop article kept") << 5 << "1" << "art-1" << true;
    }
    void publishWithoutPlatforms()
    {
        QFETCH(int, folderOld);
        QFETCH(QString, killTemplate);
        QFETCH(QString, externalId);
        QFETCH(bool, templateKept);
        ListerFixture f;
        f.db->setOption(QStringLiteral("KillTemplate"), killTemplate);
        const int ad = f.outboxItem({ { "folderold", folderOld }, { "externalid", externalId }, { "title", "Rad $price$ EUR" } });
        f.worker.publishAd(QString::number(ad));

        QCOMPARE(f.history(), QStringList{ QStringLiteral("isokfolder:Keine Änderungen notwendig") });
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT title FROM itemshistory")), QStringLiteral("Rad 50 EUR"));
        const int copy = f.db->selectValue(QStringLiteral("SELECT MAX(id) FROM items")).toInt();
        if (folderOld == -9 || folderOld == -8) {
            QCOMPARE(copy, ad);
            QCOMPARE(f.value(ad, "folder"), QStringLiteral("-9"));
            QCOMPARE(f.countSignals(), (QStringList{ "-2:-1", "-9:1" }));
            return;
        }
        QVERIFY(copy != ad);
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(ad)), templateKept ? 1 : 0);
        if (templateKept)
            QCOMPARE(f.value(ad, "folder"), QStringLiteral("5"));
        // The copy names its template, also one deleted once the copy was made.
        QCOMPARE(f.value(copy, "parentad"), QString::number(ad));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT itemid FROM itemshistory")),
                 QStringLiteral("%1,%2").arg(ad).arg(copy));
    }

    // First publication on every platform from folder 5: the copy online
    // holds every id, the template none; one "newad" entry per platform.
    void firstPublicationEverywhere()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int shpock = f.account(QStringLiteral("shpock"));
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        const int ad = f.outboxItem({ { "folderold", 5 }, { "account", ebay }, { "ebay_active", 1 }, { "categoryid", "161" },
                                      { "postalcode", "10115 [3331]" }, { "account_marktde", marktde },
                                      { "marktde_active", 1 }, { "marktdecatid", "7" } });
        const int wRow = f.platformRow(ad, QStringLiteral("willhaben.at"), willhaben);
        f.platformRow(ad, QStringLiteral("shpock"), shpock);
        f.worker.publishAd(QString::number(ad));

        const QStringList calls = apis.script().callLines();
        QCOMPARE(calls.size(), 4);
        QVERIFY(calls.at(0).startsWith(QStringLiteral("willhaben.at#")));
        QVERIFY(calls.at(1).startsWith(QStringLiteral("shpock#")));
        QVERIFY(calls.at(2).startsWith(QStringLiteral("markt.de#")));
        QCOMPARE(calls.at(3), QStringLiteral("ebay kleinanzeigen#%1 postAd(, 3331, )").arg(ebay));
        QCOMPARE(f.historyKinds(), (QStringList{ "newad", "newad", "newad", "newad" }));
        QCOMPARE(f.history().first(), QStringLiteral("newad:Die Anzeige wurde erfolgreich auf markt.de inseriert"));

        const int copy = f.db->selectValue(QStringLiteral("SELECT MAX(id) FROM items")).toInt();
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-9"));
        QVERIFY(!f.value(copy, "itemid").isEmpty());
        QVERIFY(!f.value(copy, "marktdeid").isEmpty());
        QCOMPARE(f.value(copy, "marktdestate"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid = %1 AND "
                                                "ip_state = 'ACTIVE_3' AND ip_itemid <> ''").arg(copy)),
                 2);
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("5"));
        QCOMPARE(f.value(ad, "itemid"), QString());
        QCOMPARE(f.value(ad, "marktdeid"), QString());
        QCOMPARE(f.value(wRow, "ip_itemid", QStringLiteral("ip_items_platforms")), QString());
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM whatwedo WHERE dbid = %1").arg(ad)), 4);
        // Written in block order: the eBay Kleinanzeigen end (30 days) follows markt.de's (42).
        QCOMPARE(f.value(copy, "enddate").left(10), QDateTime::currentDateTime().addDays(30).toString(QStringLiteral("yyyy-MM-dd")));
    }

    // Updates: an unchanged platform makes no call and writes "NO"; a
    // changed one is sent; a paused ad stays paused.
    void updatesOfOnlineAds()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        const int unchanged = f.outboxItem({ { "folderold", -9 }, { "folderactive", 12 }, { "account", ebay },
                                             { "ebay_active", 1 }, { "categoryid", "161" }, { "itemid", "111" },
                                             { "state", "ACTIVE" }, { "do_update_ebay", 0 }, { "account_marktde", marktde },
                                             { "marktde_active", 1 }, { "marktdeid", "222" }, { "marktdestate", "ACTIVE" } });
        f.worker.publishAd(QString::number(unchanged));
        QCOMPARE(apis.script().calls().size(), 0);
        QCOMPARE(f.history(), (QStringList{ "editad:NO", "editad:NO", "isokfolder:Keine Änderungen notwendig" }));
        QCOMPARE(f.value(unchanged, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.countSignals(), (QStringList{ "-2:-1", "12:1" }));

        f.db->execSql(QStringLiteral("DELETE FROM itemshistory"));
        const int paused = f.outboxItem({ { "folderold", -7 }, { "account", ebay }, { "ebay_active", 1 },
                                          { "categoryid", "161" }, { "itemid", "333" }, { "state", "PAUSED" },
                                          { "do_update_ebay", 1 }, { "title", "Tisch" } });
        const int wRow = f.platformRow(paused, QStringLiteral("willhaben.at"), willhaben,
                                       { { "ip_itemid", "W5" }, { "ip_state", "ACTIVE_3" }, { "ip_do_update", 0 } });
        f.worker.publishAd(QString::number(paused));
        QCOMPARE(apis.script().callLines(), QStringList{ QStringLiteral("ebay kleinanzeigen#%1 postAd(333, , )").arg(ebay) });
        QCOMPARE(f.history(), (QStringList{ "editad:Die Anzeige wurde erfolgreich auf eBay Kleinanzeigen aktualisiert",
                                            "editad:NO" }));
        QCOMPARE(f.value(paused, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(paused, "folder"), QStringLiteral("-7"));
        QCOMPARE(f.value(wRow, "ip_state", QStringLiteral("ip_items_platforms")), QStringLiteral("PAUSED"));
    }

    // A queued update leaves a marketplace whose listing has ended (state
    // "DELETED", no id) ended, on every publisher, and the ad goes back
    // online from where it was; one never published there, or asked to be
    // listed anew (no state), is listed.
    void endedListingsStayEndedInAnUpdate_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("posts");
        QTest::newRow("ended") << "DELETED" << 0;
        QTest::newRow("to be listed") << "" << 4;
    }
    void endedListingsStayEndedInAnUpdate()
    {
        QFETCH(QString, state);
        QFETCH(int, posts);
        ListerFixture f;
        ScriptedApiFactory apis;
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int shpock = f.account(QStringLiteral("shpock"));
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        const int ad = f.outboxItem({ { "folderold", -9 }, { "account", ebay }, { "ebay_active", 1 },
                                      { "categoryid", "161" }, { "itemid", "" }, { "state", state },
                                      { "account_marktde", marktde }, { "marktde_active", 1 }, { "marktdecatid", "12" },
                                      { "marktdeid", "" }, { "marktdestate", state } });
        f.platformRow(ad, QStringLiteral("shpock"), shpock, { { "ip_itemid", "" }, { "ip_state", state } });
        f.platformRow(ad, QStringLiteral("willhaben.at"), willhaben, { { "ip_itemid", "" }, { "ip_state", state } });
        f.worker.publishAd(QString::number(ad));
        int sent = 0;
        for (const QString &line : apis.script().callLines())
            sent += line.contains(QLatin1String("postAd")) ? 1 : 0;
        QCOMPARE(sent, posts);
        if (posts == 0) {
            QCOMPARE(f.value(ad, "folder"), QStringLiteral("-9"));
            QCOMPARE(f.value(ad, "state"), QStringLiteral("DELETED"));
        }
    }

    // Refusals before any call: duplicates, missing categories, the eBay
    // Kleinanzeigen account checks. The ad stays in the outbox with the text.
    void refusedPublications_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("markt.de duplicate") << "marktdup" << "markt.de: Die Anzeige ist bereits mit identischem Titel und Preis online";
        QTest::newRow("willhaben duplicate") << "willhabendup" << "willhaben: Die Anzeige ist bereits mit identischem Titel und Preis online";
        QTest::newRow("eBay duplicate") << "ebaydup" << "eBay Kl: Die Anzeige ist bereits mit identischem Titel und Preis online";
        QTest::newRow("markt.de category") << "marktcat" << "markt.de: Für markt.de wurde keine Kategorie hinterlegt";
        QTest::newRow("eBay account off") << "ebayoff" << "Das eBay Kl. Konto ist deaktiviert. Prüfe in den Einstellungen den Status des Kontos.";
        QTest::newRow("commercial without imprint") << "commercial" << "Du besitzt ein gewerbliches Konto und hast kein Impressum hinterlegt. Gehe bitte in die Einstellungen, bearbeite Dein Konto und füge ein Impressum hinzu.";
        QTest::newRow("eBay category") << "ebaycat" << "Du hast keine Kategorie ausgewählt. Bitte korrigiere Deine Eingabe";
        QTest::newRow("publishing not supported") << "unsupported" << QString("markt.de: ") + IApi::notSupportedText(ApiOperation::Publish);
    }
    void refusedPublications()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        ListerFixture f;
        ScriptedApiFactory apis;
        apis.script().setUnsupported(ApiOperation::Publish, QStringLiteral("markt.de"));
        const QString commercialToken = AccountDatabase::encipherToken(QStringLiteral("{ \"accountType\" : \"COMMERCIAL\" }"));
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"),
                                   { { "active", kind == QLatin1String("ebayoff") ? 0 : 1 },
                                     { "token", kind == QLatin1String("commercial") ? commercialToken : QString() } });
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        QVariantMap columns{ { "folderold", 5 }, { "title", "Sofa" }, { "price", 80 }, { "postalcode", "10115" } };
        if (kind.startsWith(QLatin1String("ebay")) || kind == QLatin1String("commercial")) {
            columns.insert(QStringLiteral("account"), ebay);
            columns.insert(QStringLiteral("ebay_active"), 1);
            columns.insert(QStringLiteral("categoryid"), kind == QLatin1String("ebaycat") ? "0" : "161");
        } else if (kind.startsWith(QLatin1String("markt")) || kind == QLatin1String("unsupported")) {
            columns.insert(QStringLiteral("account_marktde"), marktde);
            columns.insert(QStringLiteral("marktde_active"), 1);
            columns.insert(QStringLiteral("marktdecatid"), kind == QLatin1String("marktcat") ? "" : "7");
        }
        // Online twins for the duplicate tests (the title compared without regard to case).
        if (kind == QLatin1String("marktdup"))
            f.item({ { "folder", -9 }, { "title", "SOFA" }, { "price", 80 }, { "account_marktde", marktde },
                     { "marktdestate", "ACTIVE" } });
        if (kind == QLatin1String("ebaydup"))
            f.item({ { "folder", -7 }, { "title", "Sofa" }, { "price", 80 }, { "postalcode", "10115" }, { "account", ebay },
                     { "ebay_active", 1 }, { "state", "PAUSED" } });
        const int ad = f.outboxItem(columns);
        if (kind == QLatin1String("willhabendup")) {
            f.platformRow(ad, QStringLiteral("willhaben.at"), willhaben);
            const int twin = f.item({ { "folder", -9 }, { "title", "Sofa" }, { "price", 80 } });
            f.platformRow(twin, QStringLiteral("willhaben.at"), willhaben, { { "ip_state", "ACTIVE_2" }, { "ip_itemid", "W9" } });
        }
        f.worker.publishAd(QString::number(ad));

        QCOMPARE(apis.script().count(QStringLiteral("postAd")), 0);
        QCOMPARE(f.value(ad, "lasterror"), error);
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
        QCOMPARE(f.errors.size(), 1);
        QCOMPARE(f.historyKinds(), QStringList{ "newaderror" });
    }

    // A category from the folder's preset lets the ad go out.
    void ebayCategoryFromFolderPreset()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int folder = f.db->insertRecord({ { "foldername", "Möbel" }, { "cat_ebay", "88" }, { "attr_ebay", "a=b" } },
                                              QStringLiteral("folders"));
        const int ad = f.outboxItem({ { "folderold", folder }, { "account", ebay }, { "ebay_active", 1 }, { "categoryid", "0" } });
        f.worker.publishAd(QString::number(ad));
        QCOMPARE(apis.script().count(QStringLiteral("postAd")), 1);
        QCOMPARE(apis.script().calls().first().item.value(QStringLiteral("categoryid")).toString(), QStringLiteral("88"));
        QCOMPARE(f.historyKinds(), QStringList{ "newad" });
    }

    // A first publication on willhaben while markt.de fails, from the
    // template folder: the template returns, a copy with the willhaben id
    // waits in the outbox for the next try.
    void partialFirstPublicationSplitsTheTemplate()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        apis.script().fail(QStringLiteral("postAd"), QStringLiteral("Server weg"), QStringLiteral("markt.de"));
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        const int ad = f.outboxItem({ { "folderold", -10 }, { "account_marktde", marktde }, { "marktde_active", 1 },
                                      { "marktdecatid", "7" } });
        f.platformRow(ad, QStringLiteral("willhaben.at"), willhaben);
        f.worker.publishAd(QString::number(ad));

        QCOMPARE(f.history(), (QStringList{ "newaderror:markt.de: Server weg",
                                            "newad:Die Anzeige wurde erfolgreich auf willhaben.at inseriert" }));
        const int copy = f.db->selectValue(QStringLiteral("SELECT MAX(id) FROM items")).toInt();
        QVERIFY(copy != ad);
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-10"));
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(copy, "folderold"), QStringLiteral("-9"));
        QCOMPARE(f.value(copy, "is_edit"), QStringLiteral("1"));
        QCOMPARE(f.value(copy, "lasterror"), QStringLiteral("markt.de: Server weg"));
        QCOMPARE(f.value(copy, "parentad"), QString::number(ad));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT ip_itemid FROM ip_items_platforms WHERE ip_parentid = %1").arg(copy)),
                 QStringLiteral("2000000001"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT ip_itemid FROM ip_items_platforms WHERE ip_parentid = %1").arg(ad)),
                 QString());
    }

    // When the online copy cannot be made the ad stays in the outbox with
    // every id it got; nothing is deleted or cleared, even with KillTemplate.
    void failedCopyKeepsTheAd_data()
    {
        QTest::addColumn<bool>("partial");
        QTest::newRow("every platform published") << false;
        QTest::newRow("one platform failed") << true;
    }
    void failedCopyKeepsTheAd()
    {
        QFETCH(bool, partial);
        ListerFixture f;
        ScriptedApiFactory apis;
        f.db->setOption(QStringLiteral("KillTemplate"), partial ? QStringLiteral("0") : QStringLiteral("1"));
        if (partial)
            apis.script().fail(QStringLiteral("postAd"), QStringLiteral("Server weg"), QStringLiteral("willhaben.at"));
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        const int ad = f.outboxItem({ { "folderold", 5 }, { "account_marktde", marktde }, { "marktde_active", 1 },
                                      { "marktdecatid", "7" } });
        f.platformRow(ad, QStringLiteral("willhaben.at"), willhaben);
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER nocopy BEFORE INSERT ON items BEGIN "
                                             "SELECT RAISE(ABORT, 'Datenträger voll'); END")));
        f.worker.publishAd(QString::number(ad));

        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items")), 1);
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
        QVERIFY(!f.value(ad, "marktdeid").isEmpty());
        QVERIFY2(f.value(ad, "lasterror").contains(QStringLiteral("Datenträger voll")), qPrintable(f.value(ad, "lasterror")));
        QVERIFY(f.historyKinds().contains(QStringLiteral("newad")));
        QVERIFY(!f.historyKinds().contains(QStringLiteral("isokfolder")));
        QVERIFY(f.countSignals().isEmpty());
    }

    // The marketplace took the ad and its id was stored, then a later step
    // failed (the copy for "Aktiv" on a full disk, or another platform). The
    // seller takes the ad again: the next round never publishes it anew on
    // markt.de; an ad waiting as online there is updated under its id.
    void storedIdIsNotPublishedAgain_data()
    {
        QTest::addColumn<bool>("copyFails");
        QTest::addColumn<QStringList>("nextRound");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("copy failed") << true << QStringList() << QStringList{ "progress", "isokfolder" };
        QTest::newRow("other platform failed, ad changed since")
            << false << QStringList{ "willhaben.at#%2 postAd(, , )", "markt.de#%1 postAd(2000000001, , )" }
            << QStringList{ "progress", "editad", "newad" };
    }
    void storedIdIsNotPublishedAgain()
    {
        QFETCH(bool, copyFails);
        QFETCH(QStringList, nextRound);
        QFETCH(QStringList, kinds);
        ListerFixture f;
        ScriptedApiFactory apis;
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int willhaben = f.account(QStringLiteral("willhaben.at"));
        const int ad = f.outboxItem({ { "folderold", -10 }, { "account_marktde", marktde }, { "marktde_active", 1 },
                                      { "marktdecatid", "7" } });
        if (copyFails) {
            QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER nocopy BEFORE INSERT ON items BEGIN "
                                                 "SELECT RAISE(ABORT, 'Datenträger voll'); END")));
        } else {
            f.platformRow(ad, QStringLiteral("willhaben.at"), willhaben);
            ApiScript::Outcome refused;
            refused.ok = false;
            refused.error = QStringLiteral("Server weg");
            apis.script().queueOutcome(QStringLiteral("postAd"), refused, QStringLiteral("willhaben.at"));
        }
        f.worker.publishAd(QString::number(ad));

        // The ad that waits with the markt.de id: the ad itself, or the copy
        // split off the template.
        const int waiting = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE folder = -2")).toInt();
        QCOMPARE(f.value(waiting, "marktdeid"), QStringLiteral("2000000001"));
        QCOMPARE(f.value(waiting, "is_edit"), QStringLiteral("1"));
        QCOMPARE(f.worker.recoverInterruptedAds(), 0);   // held with its error, not queued on its own
        if (copyFails)
            QVERIFY(f.db->execSql(QStringLiteral("DROP TRIGGER nocopy")));
        else
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET do_update_marktde = 1 WHERE id = %1").arg(waiting)));
        // Taken again as the outbox's retry does.
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = 0, lasterror = 'WILLSEND' WHERE id = %1").arg(waiting)));
        apis.script().clearCalls();
        QVERIFY(f.db->execSql(QStringLiteral("DELETE FROM itemshistory")));
        f.worker.runPass();

        nextRound.replaceInStrings(QStringLiteral("%1"), QString::number(marktde));
        nextRound.replaceInStrings(QStringLiteral("%2"), QString::number(willhaben));
        QCOMPARE(apis.script().callLines(), nextRound);
        QCOMPARE(f.historyKinds(), kinds);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -2")), 0);
        const QString online = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE folder = -9"));
        QVERIFY(!online.isEmpty());
        QCOMPARE(f.value(online.toInt(), "marktdeid"), QStringLiteral("2000000001"));
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE marktdeid <> ''")), 1);
    }

    // Online on the marketplace but the id cannot be stored: the error names
    // the id and the ad stays held, neither queued again at start nor taken
    // by the next pass (the outbox's retry refuses it too, see the ad
    // operations' tests).
    void idThatCannotBeStored()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        const int ebay = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int ad = f.outboxItem({ { "folderold", 5 }, { "account", ebay }, { "ebay_active", 1 }, { "categoryid", "161" } });
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER noid BEFORE UPDATE OF itemid ON items WHEN NEW.itemid <> '' "
                                             "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        f.worker.publishAd(QString::number(ad));
        QVERIFY(f.value(ad, "lasterror").contains(QLatin1String("2000000001")));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM whatwedo WHERE infotext LIKE '%2000000001%'")), 1);
        QCOMPARE(f.worker.recoverInterruptedAds(), 0);
        QCOMPARE(f.worker.runPass(), 30);   // not taken up again
        QCOMPARE(apis.script().count(QStringLiteral("postAd")), 1);
    }

    // willhaben takes the ad and its id is stored; eBay Kleinanzeigen takes
    // it too, but its id cannot be stored. The ad stays whole in the outbox,
    // held with the willhaben id: no copy is split off that a retry would
    // send to eBay Kleinanzeigen once more, and the journal writes the eBay
    // Kleinanzeigen id into this same ad.
    void partialSuccessWithAnUnstoredIdStaysWhole()
    {
        ListerFixture f;
        EbayKlFixture relay;
        PlatformFake willhaben(f, QStringLiteral("willhaben.at"));
        const int ebay = saveRelayAccount(f, relay);
        const int ad = willhaben.ad;
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET account = %1, ebay_active = 1, categoryid = '161', "
                                             "postalcode = '10115 [3331]' WHERE id = %2")
                                  .arg(ebay)
                                  .arg(ad)));
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER noid BEFORE UPDATE OF itemid ON items WHEN NEW.itemid <> '' "
                                             "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        f.worker.publishAd(QString::number(ad));

        QCOMPARE(relay.relay.listings().size(), 1);
        const QString adId = relay.relay.listings().first().id;
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items")), 1);
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
        QVERIFY2(f.value(ad, "lasterror").contains(adId), qPrintable(f.value(ad, "lasterror")));
        QCOMPARE(willhaben.stored(ad).section(QLatin1Char('/'), 0, 0), willhaben.marketplaceId());

        QVERIFY(f.db->execSql(QStringLiteral("DROP TRIGGER noid")));
        QCOMPARE(f.worker.runPass(), 30);
        QCOMPARE(f.value(ad, "itemid"), adId);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
        QCOMPARE(f.worker.recoverInterruptedAds(), 0);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items")), 1);
        QCOMPARE(relay.relay.listings().size(), 1);
        QCOMPARE(willhaben.willhaben->ads.size(), 1);
    }

    // ---- markt.de, Shpock and willhaben against their fakes -------------

    // The program's own adapters through the factory: a first publication
    // stores the marketplace's id and state on the copy that goes online; a
    // refusal leaves the German error text, the ad held in the outbox, no id
    // and no report of success.
    void realAdaptersPublish_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("state");
        for (const char *p : { "markt.de", "shpock", "willhaben.at" }) {
            const QString platform = QLatin1String(p);
            const QString state = platform == QLatin1String("markt.de") ? QStringLiteral("ACTIVE") : QStringLiteral("ACTIVE_3");
            QTest::newRow(qPrintable(platform + QStringLiteral(" published"))) << platform << false << state;
            QTest::newRow(qPrintable(platform + QStringLiteral(" refused"))) << platform << true << state;
        }
    }
    void realAdaptersPublish()
    {
        QFETCH(QString, platform);
        QFETCH(bool, refused);
        QFETCH(QString, state);
        ListerFixture f;
        PlatformFake fake(f, platform);
        const QString error = refused ? fake.refuse() : QString();
        f.worker.publishAd(QString::number(fake.ad));

        const QString copyQuery = QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(fake.ad);
        if (refused) {
            QCOMPARE(f.value(fake.ad, "lasterror"), error);
            QCOMPARE(f.value(fake.ad, "folder"), QStringLiteral("-2"));
            QCOMPARE(f.value(fake.ad, "is_edit"), QStringLiteral("1"));
            QCOMPARE(fake.stored(fake.ad).section(QLatin1Char('/'), 0, 0), QString());
            QCOMPARE(f.historyKinds(), QStringList{ "newaderror" });
            QCOMPARE(f.errors.size(), 1);
            QVERIFY(f.db->selectValue(copyQuery).isEmpty());
            return;
        }
        QVERIFY2(f.errors.isEmpty(), qPrintable(f.value(fake.ad, "lasterror")));
        QVERIFY(!fake.marketplaceId().isEmpty());
        const int copy = f.db->selectValue(copyQuery).toInt();
        QVERIFY(copy > 0);
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-9"));
        QCOMPARE(fake.stored(copy), fake.marketplaceId() + QLatin1Char('/') + state);
        QCOMPARE(f.value(fake.ad, "folder"), QStringLiteral("5"));
        QCOMPARE(fake.stored(fake.ad), QStringLiteral("/"));
        QCOMPARE(f.historyKinds(), QStringList{ "newad" });
    }

    // Shpock answers with a CAPTCHA: the ad goes back into the queue and is
    // held back, while the next ad of the outbox is published at once.
    void captchaBacksOff()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        apis.script().fail(QStringLiteral("postAd"), QStringLiteral("blocked by recaptcha"), QStringLiteral("shpock"));
        const int shpock = f.account(QStringLiteral("shpock"));
        const int marktde = f.account(QStringLiteral("markt.de"));
        const int captcha = f.outboxItem({ { "marker", 0 }, { "account_marktde", marktde }, { "marktde_active", 1 },
                                           { "marktdecatid", "7" } });
        f.platformRow(captcha, QStringLiteral("shpock"), shpock);
        const int next = f.outboxItem({ { "marker", 1 }, { "folderold", -9 } });

        f.worker.runPass();
        QCOMPARE(apis.script().callLines().size(), 1);   // markt.de not reached
        QCOMPARE(f.value(captcha, "is_edit"), QStringLiteral("0"));
        QVERIFY(f.value(captcha, "lasterror").startsWith(kQueuedPrefix));
        QVERIFY(f.worker.isHeldBack(captcha));
        QCOMPARE(f.errors.first().first().toString(), QStringLiteral("CAPTCHA! Ich warte 2 Minuten und inseriere dann..."));

        f.worker.runPass();
        QCOMPARE(f.value(next, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.worker.runPass(), 30);
        QCOMPARE(f.value(captcha, "folder"), QStringLiteral("-2"));
    }

    // While the marketplace answers, the seller releases the ad on another
    // workstation and that one's worker claims it: neither the run's end
    // nor a CAPTCHA's requeue touches it there.
    void runWritesOnlyItsOwnWorkstationsAd_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("error");
        QTest::newRow("end of the run") << QStringLiteral("markt.de") << QStringLiteral("kaputt");
        QTest::newRow("CAPTCHA requeue") << QStringLiteral("shpock") << QStringLiteral("blocked by recaptcha");
    }
    void runWritesOnlyItsOwnWorkstationsAd()
    {
        QFETCH(QString, platform);
        QFETCH(QString, error);
        ListerFixture f;
        ScriptedApiFactory apis;
        ApiScript::Outcome failed;
        failed.ok = false;
        failed.error = error;
        failed.delayMs = 10;
        apis.script().setOutcome(QStringLiteral("postAd"), failed, platform);
        const int account = f.account(platform);
        const int ad = platform == QLatin1String("markt.de")
            ? f.outboxItem({ { "account_marktde", account }, { "marktde_active", 1 }, { "marktdecatid", "7" } })
            : f.outboxItem({});
        if (platform == QLatin1String("shpock"))
            f.platformRow(ad, platform, account);
        QTimer::singleShot(0, [&] {
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET pcname = 'ws2' WHERE id = %1").arg(ad)));
        });
        f.worker.publishAd(QString::number(ad));
        QCOMPARE(apis.script().count(QStringLiteral("postAd")), 1);
        QCOMPARE(f.value(ad, "pcname"), QStringLiteral("ws2"));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kPublishing));
    }

    // The run's end cannot be written: the ad still looks claimed, and its
    // claim stays in the journal, so the recovery checks the marketplace
    // before the ad is queued again.
    void failedEndWriteKeepsTheClaim()
    {
        ListerFixture f;
        ScriptedApiFactory apis;
        apis.script().fail(QStringLiteral("postAd"), QStringLiteral("kaputt"), QStringLiteral("markt.de"));
        const int account = f.account(QStringLiteral("markt.de"));
        const int ad = f.outboxItem({ { "account_marktde", account }, { "marktde_active", 1 }, { "marktdecatid", "7" } });
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER frozen BEFORE UPDATE ON items WHEN OLD.id = %1 AND "
                                             "NEW.is_edit = 1 BEGIN SELECT RAISE(ABORT, 'Datenbank gesperrt'); END")
                                  .arg(ad)));
        f.worker.publishAd(QString::number(ad));
        QCOMPARE(apis.script().count(QStringLiteral("postAd")), 1);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kPublishing));
        QFile journal(f.db->dataPath() + PublicationJournal::fileName());
        QVERIFY(journal.open(QIODevice::ReadOnly));
        const QByteArray lines = journal.readAll();
        QVERIFY(lines.contains("\"claim\""));
        QVERIFY(lines.contains(QByteArray::number(ad)));
        // A start with the claim left checks first: the listing cannot be
        // read, so the ad is held instead of being queued again.
        QCOMPARE(f.worker.recoverInterruptedAds(), 0);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
    }

    // Shpock's expired session, in any letter case, becomes the log-in hint;
    // "recaptcha" in another case is an ordinary failure.
    void shpockFailureTexts_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("session") << "A Session Is required" << "shpock: Login abgelaufen, Konto in den Einstellungen bearbeiten und speichern";
        QTest::newRow("ReCaptcha") << "ReCaptcha" << "shpock: ReCaptcha";
    }
    void shpockFailureTexts()
    {
        QFETCH(QString, reply);
        QFETCH(QString, error);
        ListerFixture f;
        ScriptedApiFactory apis;
        apis.script().fail(QStringLiteral("postAd"), reply, QStringLiteral("shpock"));
        const int shpock = f.account(QStringLiteral("shpock"));
        const int ad = f.outboxItem({});
        f.platformRow(ad, QStringLiteral("shpock"), shpock);
        f.worker.publishAd(QString::number(ad));
        QCOMPARE(f.value(ad, "lasterror"), error);
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
        QVERIFY(!f.worker.isHeldBack(ad));
    }

    // ---- eBay Kleinanzeigen against the fake relay ----------------------

    // The window takes the progress entry (a blocking call) and the seller
    // cancels meanwhile with "Inserieren abbrechen" (its statement), or the
    // ad is cancelled and queued again on another workstation: the worker
    // does not take the ad and the marketplace receives nothing.
    void cancelledWhileTheProgressEntryIsShown_data()
    {
        QTest::addColumn<bool>("queuedElsewhere");
        QTest::newRow("Inserieren abbrechen") << false;
        QTest::newRow("queued on another workstation") << true;
    }
    void cancelledWhileTheProgressEntryIsShown()
    {
        QFETCH(bool, queuedElsewhere);
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = f.outboxItem(relayAd(ebay));
        QObject window;
        int shown = 0;
        connect(&f.worker, &EbayKl_Lister::sendaddNewsItem, &window, [&](const NewsItem &entry) {
            if (entry.infotype != QLatin1String("progress"))
                return;
            ++shown;
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET planning = '', lasterror = '', is_edit = 0, folder = 5 "
                                                 "WHERE id = %1 AND NOT (is_edit = %2 OR (is_edit = 1 AND "
                                                 "(lasterror IS NULL OR lasterror = '')))")
                                      .arg(ad)
                                      .arg(ListerSql::kIdNotStored)));
            if (queuedElsewhere)
                QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET folder = -2, pcname = 'ws2', lasterror = 'WILLSEND' "
                                                     "WHERE id = %1")
                                          .arg(ad)));
        });
        f.worker.runPass();

        QCOMPARE(shown, 1);
        QCOMPARE(relay.relay.listings().size(), 0);
        QCOMPARE(relay.relay.pictures().size(), 0);
        QCOMPARE(f.value(ad, "itemid"), QString());
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.value(ad, "folder"), queuedElsewhere ? QStringLiteral("-2") : QStringLiteral("5"));
        QCOMPARE(f.historyKinds(), QStringList{ "progress" });
        QVERIFY(f.errors.isEmpty());
    }

    // The marketplace took the ad, but once claimed its row refuses every
    // change (the id, the error, the hold): the id waits in the journal of
    // the data directory. A fresh worker on the same data directory (a
    // restart), or the same worker's next pass, writes the id and holds the
    // ad with a text that names it; the ad is never sent a second time.
    void idKeptInTheJournalWhenTheDatabaseRefuses_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("fresh worker") << true;
        QTest::newRow("next pass") << false;
    }
    void idKeptInTheJournalWhenTheDatabaseRefuses()
    {
        QFETCH(bool, restart);
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = f.outboxItem(relayAd(ebay, { { "title", "Lampe" } }));
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER frozen BEFORE UPDATE ON items WHEN OLD.id = %1 AND "
                                             "(NEW.itemid <> '' OR NEW.lasterror <> '' OR NEW.is_edit = %2) "
                                             "BEGIN SELECT RAISE(ABORT, 'Datenbank gesperrt'); END")
                                  .arg(ad)
                                  .arg(ListerSql::kIdNotStored)));
        f.worker.publishAd(QString::number(ad));
        QCOMPARE(relay.relay.listings().size(), 1);
        const QString adId = relay.relay.listings().first().id;
        QVERIFY(!adId.isEmpty());
        // Looks like an interrupted publication.
        QCOMPARE(f.value(ad, "itemid"), QString());
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
        QCOMPARE(f.value(ad, "lasterror"), QString());
        QFile journal(f.db->dataPath() + PublicationJournal::fileName());
        QVERIFY(journal.open(QIODevice::ReadOnly));
        QVERIFY(journal.readAll().contains(adId.toUtf8()));
        journal.close();
        QVERIFY(!(journal.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
        QVERIFY(f.db->execSql(QStringLiteral("DROP TRIGGER frozen")));

        EbayKl_Lister fresh;
        EbayKl_Lister &next = restart ? fresh : f.worker;
        QSignalSpy errors(&next, &EbayKl_Lister::SendError);
        next.setDatabase(f.db.get());
        if (restart)
            QCOMPARE(next.recoverInterruptedAds(), 0);
        QCOMPARE(next.runPass(), 30);
        QCOMPARE(next.runPass(), 30);

        QCOMPARE(relay.relay.listings().size(), 1);
        QCOMPARE(f.value(ad, "itemid"), adId);
        QCOMPARE(f.value(ad, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
        const QString held = QStringLiteral("Die Anzeige wurde auf eBay Kleinanzeigen unter der Nummer %1 veröffentlicht, "
                                            "die Nummer konnte aber nicht gespeichert werden. Sie wurde jetzt übernommen; "
                                            "bitte prüfen Sie die Anzeige und geben Sie sie frei (im Anzeigenausgang "
                                            "mit \"Inserieren abbrechen\", in \"Geplant\" mit \"Planung aufheben\", "
                                            "in \"Aktiv\" und \"Reserviert\" mit \"Aktualisieren\").")
                                 .arg(adId);
        QCOMPARE(f.value(ad, "lasterror"), held);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), held);
        QVERIFY(!journal.exists());
        QCOMPARE(next.recoverInterruptedAds(), 0);
    }

    // Ids the journal holds are written where each platform keeps them and
    // the ad is held; an id stored already only leaves the journal (the ad,
    // claimed without an error, is queued again and carries its id). A damaged line is skipped with a log line and moved aside,
    // and lines of another kind stay in the journal.
    void journalSettledPerPlatform_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("storedAlready");
        for (const char *p : { "eBay Kleinanzeigen", "markt.de", "shpock", "willhaben.at" }) {
            const QString platform = QString::fromLatin1(p);
            QTest::newRow(p) << "sqlite" << platform << false;
            QTest::newRow(qPrintable(platform + QStringLiteral(" stored already"))) << "sqlite" << platform << true;
            QTest::newRow(qPrintable(platform + QStringLiteral(" on MySQL"))) << "mysql" << platform << false;
        }
    }
    void journalSettledPerPlatform()
    {
        QFETCH(QString, engine);
        QFETCH(QString, platform);
        QFETCH(bool, storedAlready);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        ListerFixture f(engine);
        const int account = f.account(platform);
        const int ad = f.outboxItem({ { "folderold", 5 }, { "is_edit", ListerSql::kPublishing }, { "lasterror", "" } });
        const bool inRow = platform == QLatin1String("shpock") || platform == QLatin1String("willhaben.at");
        const int row = inRow ? f.platformRow(ad, platform, account) : 0;
        const QString stored = idStatement(platform, ad, row);
        // Stored already: the program ended between the write and the journal's update.
        if (storedAlready)
            QVERIFY(f.db->execSql(idStatement(platform, ad, row, QStringLiteral("M-77"))));
        const PublishedId id = publishedId(ad, platform, account, row, QStringLiteral("M-77"));
        const QString path = f.db->dataPath() + PublicationJournal::fileName();
        const QJsonObject claim{ { "kind", "claim" }, { "item", QString::number(ad) } };
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"kind\":\"id\",\"item\":\n");   // cut short
            file.write(QJsonDocument(claim).toJson(QJsonDocument::Compact) + '\n');
            file.write(QJsonDocument(id.toJson()).toJson(QJsonDocument::Compact) + '\n');
            file.write("kaputt");
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged line 1 skipped")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged line 4 skipped")));
        QCOMPARE(f.worker.recoverInterruptedAds(), storedAlready ? 1 : 0);

        QCOMPARE(f.db->selectValue(stored), QStringLiteral("M-77"));
        QCOMPARE(f.value(ad, "is_edit"), storedAlready ? QStringLiteral("0") : QString::number(ListerSql::kIdNotStored));
        QCOMPARE(f.value(ad, "lasterror").contains(QLatin1String("M-77")), !storedAlready);
        QCOMPARE(f.errors.size(), storedAlready ? 0 : 1);
        const PublicationJournal journal(path);
        QCOMPARE(journal.entries(QStringLiteral("id")).size(), 0);
        QCOMPARE(journal.entries(QStringLiteral("claim")), QList<QJsonObject>{ claim });
        QFile damaged(path + QStringLiteral(".damaged"));
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(damaged.readAll(), QByteArray("{\"kind\":\"id\",\"item\":\nkaputt\n"));
    }

    // The ids of a journal are written together with the ad's hold in one
    // transaction; one that cannot be opened (the connection is inside one
    // already) writes nothing, and the ids wait in the journal.
    void journalIdsWaitForTheirTransaction()
    {
        ListerFixture f;
        const int account = f.account(QStringLiteral("markt.de"));
        const int ad = f.outboxItem({ { "folderold", 5 }, { "is_edit", ListerSql::kPublishing }, { "lasterror", "" } });
        PublishedId id;
        id.itemId = ad;
        id.platform = QStringLiteral("markt.de");
        id.account = account;
        id.adId = QStringLiteral("M-78");
        const QString path = f.db->dataPath() + PublicationJournal::fileName();
        QVERIFY(PublicationJournal(path).append(id.toJson()));

        QVERIFY(f.db->database.transaction());
        f.worker.settlePublishedIds();
        // Read on the same connection: its own writes would show.
        QCOMPARE(f.value(ad, "marktdeid"), QString());
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kPublishing));
        QVERIFY(f.db->database.rollback());
        QCOMPARE(f.errors.size(), 0);
        QCOMPARE(f.worker.excludedFromPick(), QList<qint64>{ ad });
        QCOMPARE(PublicationJournal(path).entries(QStringLiteral("id")).size(), 1);

        f.worker.settlePublishedIds();
        QCOMPARE(f.value(ad, "marktdeid"), QStringLiteral("M-78"));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
        QCOMPARE(PublicationJournal(path).entries(QStringLiteral("id")).size(), 0);
    }

    // The seller released a claim and another workstation published the ad
    // (its id stored); the first publication's answer comes late, through
    // the run or the journal. Its id never replaces the stored one: both
    // listings may be live, so the ad is held with both ids named.
    void anotherStoredIdIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("fromJournal");
        for (const char *p : { "eBay Kleinanzeigen", "markt.de", "shpock" }) {
            QTest::newRow(p) << QString::fromLatin1(p) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 from the journal").arg(QLatin1String(p))))
                << QString::fromLatin1(p) << true;
        }
    }
    void anotherStoredIdIsNeverReplaced()
    {
        QFETCH(QString, platform);
        QFETCH(bool, fromJournal);
        ListerFixture f;
        const int account = f.account(platform);
        const int ad = f.outboxItem({ { "folderold", 5 }, { "is_edit", 1 }, { "lasterror", "" } });
        const bool inRow = platform == QLatin1String("shpock");
        const int row = inRow ? f.platformRow(ad, platform, account) : 0;
        const QString stored = idStatement(platform, ad, row);
        QVERIFY(f.db->execSql(idStatement(platform, ad, row, QStringLiteral("B-1"))));
        PublishedId id = publishedId(ad, platform, account, row, QStringLiteral("A-2"));
        const QString path = f.db->dataPath() + PublicationJournal::fileName();
        if (fromJournal) {
            QVERIFY(PublicationJournal(path).append(id.toJson()));
            f.worker.settlePublishedIds();
        } else {
            QVERIFY(!f.worker.storePublishedId(id));
        }
        QCOMPARE(f.db->selectValue(stored), QStringLiteral("B-1"));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
        const QString why = f.value(ad, "lasterror");
        QVERIFY2(why.contains(QLatin1String("A-2")) && why.contains(QLatin1String("B-1")), qPrintable(why));
        QCOMPARE(PublicationJournal(path).entries(QStringLiteral("id")).size(), 0);
        // The same id again is no conflict.
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = 1 WHERE id = %1").arg(ad)));
        id.adId = QStringLiteral("B-1");
        QVERIFY(f.worker.storePublishedId(id));
    }

    // The account's free ads are used up, in the marketplace's wording
    // ("fallen Kosten an") or the relay's own ("Limit erreicht"): the
    // adapter's refusal holds back every new outbox ad of the account; ads
    // with an id and ads of other accounts go on.
    void limitHoldsBackTheAccountsNewAds_data()
    {
        QTest::addColumn<bool>("byRelay");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("held");
        const QString limit = Api_Ebay_Kleinanzeigen::limitReachedText();
        QTest::newRow("fallen Kosten an") << false << QStringLiteral("eBay Kl: ") + limit << limit;
        QTest::newRow("Limit erreicht") << true << "eBay Kl: Limit erreicht: 50 kostenlose Anzeigen in 30 Tagen ()"
                                        << "Limit erreicht: 50 kostenlose Anzeigen in 30 Tagen";
    }
    void limitHoldsBackTheAccountsNewAds()
    {
        QFETCH(bool, byRelay);
        QFETCH(QString, error);
        QFETCH(QString, held);
        ListerFixture f;
        EbayKlFixture relay;
        relay.relay.freeAdsLeft = 0;
        relay.relay.limitRefusedByRelay = byRelay;
        const int ebay = saveRelayAccount(f, relay);
        FakeRelay::Account second;
        second.userName = QStringLiteral("zweiter@example.org");
        second.password = QStringLiteral("Anders+2");
        relay.relay.addAccount(second);
        const int other = f.account(QStringLiteral("eBay Kleinanzeigen"),
                                    { { "username", second.userName }, { "password", EbayKlFixture::encipher(second.password) },
                                      { "token", AccountDatabase::encipherToken(relay.account.token) } });
        QVariantMap ad = relayAd(ebay);
        const int first = f.outboxItem(ad);
        const int second_ = f.outboxItem(ad);
        ad.insert(QStringLiteral("itemid"), QStringLiteral("55"));
        const int withId = f.outboxItem(ad);
        ad.insert(QStringLiteral("itemid"), QString());
        // Online already, its id lost: keeps its own hold and text. (Another
        // ad: a held twin would keep the first from going out at all.)
        const QString lost = QStringLiteral("eBay Kl: Die Anzeige ist online (AnzNr: 9), ihre Nummer fehlt");
        ad.insert(QStringLiteral("is_edit"), ListerSql::kIdNotStored);
        ad.insert(QStringLiteral("lasterror"), lost);
        ad.insert(QStringLiteral("title"), QStringLiteral("Tisch"));
        const int lostId = f.outboxItem(ad);
        ad.remove(QStringLiteral("title"));
        ad.insert(QStringLiteral("is_edit"), 0);
        ad.insert(QStringLiteral("lasterror"), ListerSql::queuedText());
        ad.insert(QStringLiteral("account"), other);
        const int otherAccount = f.outboxItem(ad);
        f.worker.publishAd(QString::number(first));

        QCOMPARE(f.errors.first().first().toString(), error);
        for (int id : { first, second_ }) {
            QCOMPARE(f.value(id, "lasterror"), held);
            QCOMPARE(f.value(id, "is_edit"), QStringLiteral("1"));
        }
        for (int id : { withId, otherAccount }) {
            QVERIFY(f.value(id, "lasterror").startsWith(kQueuedPrefix));
            QCOMPARE(f.value(id, "is_edit"), QStringLiteral("0"));
        }
        QCOMPARE(f.value(lostId, "is_edit"), QString::number(ListerSql::kIdNotStored));
        QCOMPARE(f.value(lostId, "lasterror"), lost);

        // The other account still has free ads: its ad goes online, the ad
        // with an id leaves the outbox without a call, the held ads stay.
        relay.relay.freeAdsLeft = -1;
        QCOMPARE(f.worker.runPass(), 5);
        QCOMPARE(f.worker.runPass(), 15);
        QCOMPARE(f.worker.runPass(), 30);
        QCOMPARE(relay.relay.listings().size(), 2);
        QVERIFY(!f.db->selectValue(QStringLiteral("SELECT itemid FROM items WHERE folder = -9 AND parentad = %1")
                                       .arg(otherAccount))
                     .isEmpty());
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -2")), 3);
        for (int id : { first, second_ })
            QCOMPARE(f.value(id, "itemid"), QString());
    }

    // A post the relay refuses for a stale log-in names the seller's next
    // step first; the ad stays in the outbox with that text, not held as
    // possibly online.
    void staleTokenNamesTheNextStep()
    {
        ListerFixture f;
        EbayKlFixture relay;
        relay.relay.overrideScript(QStringLiteral("/listad.php"),
                                   FakeRelay::errorDocument("Invalid token", false, "INVALID_TOKEN"));
        const int ebay = saveRelayAccount(f, relay);
        const int ad = f.outboxItem(relayAd(ebay));
        f.worker.publishAd(QString::number(ad));
        const QString shown = f.errors.first().first().toString();
        QVERIFY2(shown.startsWith(QStringLiteral("eBay Kl: Die Anmeldung des Kontos ist abgelaufen. Bearbeite das Konto "
                                                 "in den Einstellungen")),
                 qPrintable(shown));
        QVERIFY(shown.endsWith(QLatin1String("(Invalid token (INVALID_TOKEN))")));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "itemid"), QString());
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
    }

    // A place the marketplace does not know: the places of the postal code
    // (without the bracketed id, trimmed) are loaded into the cache, new ones
    // inserted and known ones updated, and the ad is sent once more with
    // another place.
    void unknownPlaceRetried_data()
    {
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<bool>("staleCache");
        QTest::addColumn<QString>("firstPlace");
        QTest::newRow("not cached") << "12345" << false << "";
        QTest::newRow("bracketed id") << "12345 [999]" << false << "999";
        QTest::newRow("stale cache") << " 12345 " << true << "679";
    }
    void unknownPlaceRetried()
    {
        QFETCH(QString, postalCode);
        QFETCH(bool, staleCache);
        QFETCH(QString, firstPlace);
        ListerFixture f;
        EbayKlFixture relay;
        relay.relay.knownLocations = QStringList{ QStringLiteral("678") };
        relay.relay.setPlaces(QStringLiteral("12345"),
                              R"([{"id":678,"name":"Neustadt","lat":52.5,"lng":13.4},{"id":679,"name":"Altdorf","lat":52.25,"lng":13.125}])");
        if (staleCache)
            QVERIFY(f.db->execSql(QStringLiteral("INSERT INTO ziplist (zipname, zipid, zipcode, ziplat, ziplng) "
                                                 "VALUES ('Alt', 679, '12345', '0', '0')")));
        const int ebay = saveRelayAccount(f, relay);
        const int ad = f.outboxItem({ { "folderold", -8 }, { "account", ebay }, { "ebay_active", 1 },
                                      { "categoryid", "161" }, { "postalcode", postalCode } });
        f.worker.publishAd(QString::number(ad));

        QCOMPARE(relay.relay.listings().size(), 2);
        QCOMPARE(relay.relay.listings().at(0).locationId, firstPlace);
        QCOMPARE(relay.relay.listings().at(1).locationId, QStringLiteral("678"));
        QVERIFY(!f.value(ad, "itemid").isEmpty());
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT zipname FROM ziplist WHERE zipid = 679")), QStringLiteral("Altdorf"));
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT zipid FROM ziplist")), 2);
    }

    // End to end: the running worker publishes an outbox ad against the
    // relay, the copy shows in "Aktiv" with its id, and a queued pause
    // reaches the relay and moves the ad.
    void runningWorkerPublishesAndPauses()
    {
        ListerFixture f;
        EbayKlFixture relay;
        const int ebay = saveRelayAccount(f, relay);
        const int ad = f.outboxItem({ { "folderold", 5 }, { "account", ebay }, { "ebay_active", 1 }, { "categoryid", "161" },
                                      { "postalcode", "10115 [3331]" }, { "title", "Lampe" },
                                      { "pcname", localHostName() } });
        QPointer<EbayKl_Lister> worker = new EbayKl_Lister;
        QThread thread;
        worker->moveToThread(&thread);
        QSignalSpy finished(worker, &EbayKl_Lister::finished);
        connect(&thread, &QThread::started, worker, &EbayKl_Lister::doWork);
        connect(worker, &EbayKl_Lister::finished, worker, &QObject::deleteLater);
        connect(worker, &EbayKl_Lister::finished, &thread, &QThread::quit);
        thread.start();

        const QString copyQuery = QStringLiteral("SELECT id FROM items WHERE folder = -9 AND itemid <> '' AND parentad = %1").arg(ad);
        QTRY_VERIFY_WITH_TIMEOUT(!f.db->selectValue(copyQuery).isEmpty(), 20000);
        const int copy = f.db->selectValue(copyQuery).toInt();
        const QString adId = f.value(copy, "itemid");
        QCOMPARE(relay.relay.ad(adId).title, QStringLiteral("Lampe"));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("5"));

        f.db->execSql(QStringLiteral("UPDATE items SET canextend = 10 WHERE id = %1").arg(copy));
        QMetaObject::invokeMethod(worker.data(), "DoListNow", Qt::QueuedConnection, Q_ARG(bool, true));
        QTRY_COMPARE_WITH_TIMEOUT(f.value(copy, "folder"), QStringLiteral("-7"), 20000);
        QCOMPARE(f.value(copy, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(relay.relay.ad(adId).state, QStringLiteral("PAUSED"));

        setAppDown(true);
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 20000);
        QCOMPARE(finished.size(), 1);
        QVERIFY(worker.isNull());
    }
};

QTEST_MAIN(TestLister)
#include "tst_lister.moc"
