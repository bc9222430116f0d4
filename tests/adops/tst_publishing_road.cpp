#include "AdOpsFixture.h"
#include "EbayKlFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/DeleteAction.h"
#include "adops/EditAction.h"
#include "adops/PauseAction.h"
#include "adops/UploadAction.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "editor/AddItem.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/publishing/EbayKl_Lister.h"
#include "workers/publishing/ListerSql.h"
#include "workers/publishing/PublicationClaim.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

// An ad from the editor to the marketplace and back: saved by the editor,
// put into the outbox by the upload action, published by the running
// publishing worker against the relay (a local fake), and its state changed
// afterwards. And the outbox's retry of an ad whose marketplace id was lost.
class TstPublishingRoad : public QObject
{
    Q_OBJECT

    int relayAccount(AdOpsFixture &f, EbayKlFixture &relay)
    {
        const int account = f.db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "accountname", "Kl" },
                                                 { "username", relay.account.username },
                                                 { "password", relay.account.password }, { "currency", "EUR" },
                                                 { "active", 1 } },
                                               QStringLiteral("accounts"));
        AccountDatabase::storeToken(*f.db, account, relay.account.token);
        return account;
    }
    // An outbox ad that a publishing run took (is_edit 1) on the workstation.
    int claimedAd(AdOpsFixture &f, int account, const QString &workstation)
    {
        return f.ad({ { "folder", -2 }, { "folderold", 5 }, { "pcname", workstation }, { "is_edit", 1 },
                      { "lasterror", "" }, { "account", account }, { "ebay_active", 1 }, { "categoryid", "161" },
                      { "postalcode", "10115 [3331]" }, { "title", "Lampe" }, { "price", 25 },
                      { "desc", "Messing, 40 cm" } });
    }
    // The listing the relay made of it, its answer lost.
    void listedOnRelay(EbayKlFixture &relay, const QString &id)
    {
        FakeRelay::Ad listed;
        listed.id = id;
        listed.title = QStringLiteral("Lampe");
        listed.price = 25;
        listed.description = QStringLiteral("Messing, 40 cm");
        listed.start = QDateTime::currentDateTime();
        relay.relay.addAd(listed);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<NewsItem>();
        // A worker second lasts 10 ms.
        setWaitSleeper([](int) { QThread::msleep(10); });
    }
    void cleanup() { setAppDown(false); }

    void typedAdIsPublishedAndPaused()
    {
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        f.env.publish();
        MessageBoxRecorder boxes;
        EbayKlFixture relay;
        const int account = f.db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "accountname", "Kl" },
                                                 { "username", relay.account.username },
                                                 { "password", relay.account.password }, { "currency", "EUR" },
                                                 { "active", 1 } },
                                               QStringLiteral("accounts"));
        QVERIFY(AccountDatabase::storeToken(*f.db, account, relay.account.token));

        // Typed into the editor of a new ad and saved as a template.
        int template_ = 0;
        {
            AddItem editor(f.db.get(), -10, nullptr, {}, false);
            QTest::keyClicks(editor.findChild<QLineEdit *>(QStringLiteral("title")), QStringLiteral("Stehlampe"));
            QTest::keyClicks(editor.findChild<QLineEdit *>(QStringLiteral("price")), QStringLiteral("25"));
            QTest::keyClicks(editor.findChild<QPlainTextEdit *>(QStringLiteral("desc")), QStringLiteral("Mit Schirm."));
            editor.ebayCategoryId = QStringLiteral("161");
            editor.accept();
            QCOMPARE(boxes.count(), 0);
            template_ = editor.savedItemId;
        }
        QVERIFY(template_ > 0);
        QCOMPARE(f.value(template_, "account"), QString::number(account));

        // "In Ausgang legen" from the template folder.
        int wakes = 0;
        f.host.wakePublisher = [&wakes] { ++wakes; };
        f.show(-10, { template_ }, -10);
        UploadAction(f.host).run();
        QCOMPARE(wakes, 1);
        QCOMPARE(f.value(template_, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(template_, "pcname"), localHostName());

        // The worker as the program runs it, on its own thread and connection.
        QPointer<EbayKl_Lister> worker = new EbayKl_Lister;
        QThread thread;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker, &EbayKl_Lister::doWork);
        connect(worker, &EbayKl_Lister::finished, worker, &QObject::deleteLater);
        connect(worker, &EbayKl_Lister::finished, &thread, &QThread::quit);
        thread.start();
        auto stopWorker = qScopeGuard([&] {
            setAppDown(true);
            thread.quit();
            thread.wait(20000);
        });

        const QString copyQuery =
            QStringLiteral("SELECT id FROM items WHERE folder = -9 AND itemid <> '' AND parentad = %1").arg(template_);
        QTRY_VERIFY_WITH_TIMEOUT(!f.db->selectValue(copyQuery).isEmpty(), 20000);
        const int copy = f.db->selectValue(copyQuery).toInt();
        const QString adId = f.value(copy, "itemid");
        QCOMPARE(relay.relay.listings().size(), 1);
        QCOMPARE(relay.relay.listings().first().title, QStringLiteral("Stehlampe"));
        QVERIFY(relay.relay.listings().first().description.contains(QStringLiteral("Mit Schirm.")));
        QCOMPARE(relay.relay.ad(adId).state, QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(copy, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(template_, "folder"), QStringLiteral("-10"));
        QCOMPARE(f.value(template_, "itemid"), QString());
        // Listed in "Aktiv" with its id.
        f.show(-9);
        QTreeWidgetItem *row = f.list->findRowById(QString::number(copy));
        QVERIFY(row);
        QCOMPARE(row->data(0, ItemIdRole).toString(), adId);

        // A pause request left for the worker (as the CSV import or another
        // workstation leaves it) reaches the relay; the ad follows.
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET canextend = 10 WHERE id = %1").arg(copy)));
        QMetaObject::invokeMethod(worker.data(), "DoListNow", Qt::QueuedConnection, Q_ARG(bool, true));
        QTRY_COMPARE_WITH_TIMEOUT(f.value(copy, "folder"), QStringLiteral("-7"), 20000);
        QCOMPARE(relay.relay.ad(adId).state, QStringLiteral("PAUSED"));
        QCOMPARE(f.value(copy, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(copy, "canextend"), QStringLiteral("0"));

        setAppDown(true);
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 20000);
        QVERIFY(worker.isNull());
        setAppDown(false);

        // "Fortsetzen" from the paused folder goes straight to the relay.
        f.show(-7, { copy });
        PauseAction(f.host).run();
        QCOMPARE(relay.relay.ad(adId).state, QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(copy, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-9"));
        QCOMPARE(relay.relay.listings().size(), 1);
    }

    // The marketplace took the ad but its id could not be stored: the ad is
    // held in the outbox; "Erneut probieren" refuses it, a restart does not
    // queue it again and the next pass does not publish it a second time.
    void unstoredIdIsNotTakenAgain()
    {
        AdOpsFixture f;
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        const int account = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int ad = f.ad({ { "folder", -2 }, { "folderold", 5 }, { "pcname", localHostName() }, { "is_edit", 0 },
                              { "lasterror", ListerSql::queuedText() }, { "account", account }, { "ebay_active", 1 },
                              { "categoryid", "161" } });
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER noid BEFORE UPDATE OF itemid ON items WHEN NEW.itemid <> '' "
                                             "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        EbayKl_Lister worker;
        worker.setDatabase(f.db.get());
        worker.publishAd(QString::number(ad));
        QCOMPARE(f.script().count(QStringLiteral("postAd")), 1);
        const QString error = f.value(ad, "lasterror");
        QVERIFY2(error.contains(QLatin1String("2000000001")), qPrintable(error));

        f.show(-2, { ad });
        UploadAction(f.host).run();
        QCOMPARE(boxes.count(), 1);
        // Its own text: the worker's words with the id, and what to do.
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Sofa: ") + error), qPrintable(boxes.last().text));
        QVERIFY(boxes.last().text.contains(QStringLiteral("\"Inserieren abbrechen\" gibst Du sie frei")));
        QCOMPARE(f.value(ad, "lasterror"), error);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));

        QCOMPARE(worker.recoverInterruptedAds(), 0);
        QCOMPARE(worker.runPass(), 30);
        QCOMPARE(f.script().count(QStringLiteral("postAd")), 1);
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));

        // A cancel asks once more, naming the id; "No" keeps the ad held.
        f.show(-2, { ad });
        boxes.answerNext(true);
        boxes.answerNext(false);
        DeleteAction(f.host).run();
        QCOMPARE(boxes.count(), 3);
        QVERIFY(boxes.last().text.contains(error));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
        // "Yes" releases it as a normal cancel.
        f.show(-2, { ad });
        boxes.answerNext(true);
        boxes.answerNext(true);
        DeleteAction(f.host).run();
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("5"));
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.value(ad, "lasterror"), QString());
        QCOMPARE(f.counts.value(-2), -1);
        QCOMPARE(f.counts.value(5), 1);
        QCOMPARE(worker.runPass(), 30);
        QCOMPARE(f.script().count(QStringLiteral("postAd")), 1);
    }

    // A publication cut off by a hard end is held while the worker cannot
    // read the account's listing: "Erneut probieren", the editor and
    // "Inserieren abbrechen" refuse the ad with their German text, and the
    // worker links the listing once it can read it. One listing, reported
    // as published. The claim is one of an older version, without the
    // texts sent: the ad's row tells them.
    void checkedAdIsRefusedByTheWindow()
    {
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        EbayKlFixture relay;
        const int account = relayAccount(f, relay);
        const int ad = claimedAd(f, account, localHostName());
        listedOnRelay(relay, QStringLiteral("3000000001"));
        EbayKl_Lister worker;
        worker.setDatabase(f.db.get());
        PublicationClaim claim;
        claim.itemId = ad;
        claim.at = QDateTime::currentDateTime().addSecs(-5).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        claim.targets << PublicationClaim::Target{ QStringLiteral("eBay Kleinanzeigen"), account };
        QVERIFY(worker.noteClaim(claim.toJson()));
        FakeHttpServer::Reply broken;
        broken.body = "{}";
        relay.relay.overrideScript(QStringLiteral("/ads.php"), broken);
        worker.recoverInterruptedAds();
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));

        const QString refused = QStringLiteral("Es wird gerade geprüft, ob sie schon online sind");
        f.show(-2, { ad });
        UploadAction(f.host).run();
        QVERIFY(boxes.count() == 1);
        QVERIFY2(boxes.last().text.contains(refused), qPrintable(boxes.last().text));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));

        f.show(-2, { ad });
        boxes.answerNext(true);
        DeleteAction(f.host).run();
        QVERIFY2(boxes.last().text.contains(refused), qPrintable(boxes.last().text));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));

        int edits = 0;
        f.host.runEditor = [&edits](const QStringList &) {
            ++edits;
            return true;
        };
        EditAction(f.host).editAd(QString::number(ad));
        QCOMPARE(edits, 0);
        QVERIFY(boxes.last().text.contains(refused));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));

        relay.relay.clearOverrides();
        auto clock = qScopeGuard([] { Clock::reset(); });
        relay.relay.setClock([] { return Clock::now(); });
        Clock::setFixed(QDateTime::currentDateTime().addSecs(3600));
        worker.runPass();
        worker.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
        QCOMPARE(relay.relay.adCount(), 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE itemid = '3000000001'")), 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'newad' AND textinfo = "
                                                "'Die Anzeige wurde erfolgreich auf eBay Kleinanzeigen inseriert'")),
                 1);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'isokfolder'")), 0);
    }

    // A claim left under another workstation's name (its program ended
    // there, or the workstation is gone) keeps the ad "being published" and
    // its listing out of the synchronisation. A cancel asks, naming the
    // workstation; "Yes" gives the ad back to its folder and the listing is
    // read in once.
    void claimOfAnotherWorkstationIsReleasedOnRequest()
    {
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        EbayKlFixture relay;
        const int account = relayAccount(f, relay);
        const int ad = claimedAd(f, account, QStringLiteral("alte-station"));
        listedOnRelay(relay, QStringLiteral("41"));
        const QString listed = QStringLiteral("SELECT id FROM items WHERE itemid = '41'");
        {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
        }
        QCOMPARE(f.db->countRows(listed), 0);

        f.show(-2, { ad });
        boxes.answerNext(true);
        boxes.answerNext(false);
        DeleteAction(f.host).run();
        QVERIFY(boxes.count() >= 2);
        QVERIFY2(boxes.shown.at(1).text.contains(QStringLiteral("\"alte-station\"")), qPrintable(boxes.shown.at(1).text));
        QVERIFY(boxes.shown.at(1).text.contains(QStringLiteral("Lampe")));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));

        f.show(-2, { ad });
        boxes.answerNext(true);
        boxes.answerNext(true);
        DeleteAction(f.host).run();
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("5"));
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.counts.value(-2), -1);
        {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
        }
        QCOMPARE(f.db->countRows(listed), 1);
        QCOMPARE(relay.relay.adCount(), 1);
    }
};

QTEST_MAIN(TstPublishingRoad)
#include "tst_publishing_road.moc"
