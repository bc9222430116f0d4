#include "AdOpsFixture.h"
#include "EbayKlFixture.h"
#include "FakeHttpServer.h"
#include "FakeShpock.h"
#include "MarktDeFixture.h"
#include "WillhabenFixture.h"
#include "MessageBoxRecorder.h"
#include "TestDataDir.h"

#include "adops/DeleteAction.h"
#include "adops/EditAction.h"
#include "adops/PauseAction.h"
#include "adops/UploadAction.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "editor/AddItem.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/publishing/EbayKl_Lister.h"
#include "workers/publishing/ListerSql.h"
#include "workers/publishing/PublicationClaim.h"
#include "workers/publishing/PublicationJournal.h"
#include "workers/publishing/PublishedIdStore.h"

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
    // The account a marketplace's fixture knows, stored.
    int storedAccount(AdOpsFixture &f, const AccountItem &known)
    {
        return f.db->insertRecord({ { "platform", known.platform }, { "accountname", "M" }, { "username", known.username },
                                    { "password", known.password }, { "active", 1 } },
                                  QStringLiteral("accounts"));
    }
    // An outbox ad that a publishing run took on the workstation.
    int claimedAd(AdOpsFixture &f, int account, const QString &workstation)
    {
        return f.ad({ { "folder", -2 }, { "folderold", 5 }, { "pcname", workstation }, { "is_edit", ListerSql::kPublishing },
                      { "lasterror", "" }, { "account", account }, { "ebay_active", 1 }, { "categoryid", "161" },
                      { "postalcode", "10115 [3331]" }, { "title", "Lampe" }, { "price", 25 },
                      { "desc", "Messing, 40 cm" } });
    }
    // The claim its run left in the journal, five seconds ago.
    bool noteClaim(EbayKl_Lister &worker, int ad, int account)
    {
        PublicationClaim claim;
        claim.itemId = ad;
        claim.at = QDateTime::currentDateTime().addSecs(-5).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        claim.targets << PublicationClaim::Target{ QStringLiteral("eBay Kleinanzeigen"), account };
        return worker.noteClaim(claim.toJson());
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

    // Whether a question shown since the last look holds every part; the
    // boxes shown are forgotten.
    static bool askedWith(MessageBoxRecorder &boxes, std::initializer_list<const char *> parts)
    {
        bool found = false;
        for (const MessageBoxRequest &box : qAsConst(boxes.shown))
            found = found
                || (box.type == MessageBoxRequest::Question
                    && std::all_of(parts.begin(), parts.end(),
                                   [&box](const char *part) { return box.text.contains(QString::fromUtf8(part)); }));
        boxes.shown.clear();
        return found;
    }

    // The upload action on the ad shown in folder, its question answered.
    static void uploadAnswering(AdOpsFixture &f, MessageBoxRecorder &boxes, int folder, int ad, bool answer)
    {
        f.show(folder, { ad });
        boxes.answerNext(answer);
        UploadAction(f.host).run();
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
        QVERIFY(noteClaim(worker, ad, account));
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
        f.host.runEditor = [&edits](const QStringList &, std::unique_ptr<ActionProgress> *) {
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

    // While the worker posts the ad on eBay Kleinanzeigen, markt.de having
    // refused it before, the seller acts on it in the window: the run holds
    // the ad whatever its error text, so a cancel or a retry (here or on
    // another workstation) and an editor opened before leave it alone and
    // say so. One listing; its id stays in the outbox with the run's end.
    void publishingAdIsLeftAlone_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("otherWorkstation");   // the worker runs on another workstation than the window
        QTest::newRow("Inserieren abbrechen") << QStringLiteral("cancel") << false;
        QTest::newRow("Erneut probieren") << QStringLiteral("retry") << false;
        QTest::newRow("Erneut probieren on another workstation") << QStringLiteral("retry") << true;
        QTest::newRow("editor opened before the run") << QStringLiteral("editor") << false;
    }
    void publishingAdIsLeftAlone()
    {
        QFETCH(QString, action);
        QFETCH(bool, otherWorkstation);
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        EbayKlFixture relay;
        const QString workstation = otherWorkstation ? QStringLiteral("station-a") : localHostName();
        f.db->setWorkstationName(workstation);
        const int account = relayAccount(f, relay);
        const int marktDe = f.account(QStringLiteral("markt.de"));
        f.ad({ { "folder", -9 }, { "title", "Lampe" }, { "price", 25 }, { "account_marktde", marktDe },
               { "marktde_active", 1 }, { "marktdestate", "ACTIVE" }, { "marktdeid", "555" }, { "ebay_active", 0 } });
        const int ad = f.ad({ { "folder", -2 }, { "folderold", 5 }, { "pcname", workstation }, { "is_edit", 0 },
                              { "lasterror", ListerSql::queuedText() }, { "account", account }, { "ebay_active", 1 },
                              { "categoryid", "161" }, { "postalcode", "10115 [3331]" }, { "title", "Lampe" },
                              { "price", 25 }, { "desc", "Messing, 40 cm" }, { "account_marktde", marktDe },
                              { "marktde_active", 1 }, { "marktdecatid", "1101030000" } });
        std::unique_ptr<AddItem> editor;
        if (action == QLatin1String("editor")) {
            editor = std::make_unique<AddItem>(f.db.get(), -2, nullptr, QStringList{ QString::number(ad) }, false);
            // The editor's look-ups (the postal code's places) run off the
            // window's thread; the seller edits once they are in.
            QTRY_VERIFY_WITH_TIMEOUT(!editor->isBusy(), 15000);
        }
        int acted = 0;
        relay.relay.onRequest = [&](const QString &script) {
            if (script != QLatin1String("/listad.php") || acted++)
                return;
            QVERIFY(f.value(ad, "lasterror").startsWith(QLatin1String("markt.de: ")));
            f.show(-2, { ad });
            if (action == QLatin1String("cancel")) {
                boxes.answerNext(true);
                DeleteAction(f.host).run();
            } else if (action == QLatin1String("retry")) {
                UploadAction(f.host).run();
            } else {
                QLineEdit *title = editor->findChild<QLineEdit *>(QStringLiteral("title"));
                title->setText(QStringLiteral("Lampe aus Messing"));
                editor->accept();
                QCOMPARE(editor->savedItemId, 0);
            }
            QVERIFY(boxes.count() > 0);
            QVERIFY2(boxes.last().text.contains(QLatin1String("gerade inseriert")), qPrintable(boxes.last().text));
        };
        EbayKl_Lister worker;
        worker.setDatabase(f.db.get());
        worker.publishAd(QString::number(ad));
        relay.relay.onRequest = nullptr;
        QCOMPARE(acted, 1);

        QCOMPARE(relay.relay.listings().size(), 1);
        const QString adId = relay.relay.listings().first().id;
        const QString withId = QStringLiteral("SELECT %1 FROM items WHERE itemid = '") + adId + QLatin1Char('\'');
        QCOMPARE(f.db->countRows(withId.arg(QStringLiteral("id"))), 1);
        QCOMPARE(f.db->selectValue(withId.arg(QStringLiteral("folder"))), QStringLiteral("-2"));
        QCOMPARE(f.db->selectValue(withId.arg(QStringLiteral("is_edit"))), QStringLiteral("1"));
        QCOMPARE(f.db->selectValue(withId.arg(QStringLiteral("pcname"))), workstation);
        QVERIFY(f.db->selectValue(withId.arg(QStringLiteral("lasterror"))).startsWith(QLatin1String("markt.de: ")));
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE title <> 'Lampe'")), 0);
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
    }

    // The marketplace refuses the check of a cut-off publication for good,
    // or the ad is held for the check but its claim is gone (the database
    // came back from a backup): "Erneut probieren" and "Inserieren
    // abbrechen" ask, naming the platform and that the ad may be online
    // there; "No" keeps the hold, "Yes" releases it. A planned ad held so
    // is asked about by "In Anzeigenausgang legen" and "Planung aufheben"
    // and goes into the outbox once released.
    void refusedCheckIsReleasedOnQuestion_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("claimGone");
        QTest::addColumn<int>("folder");
        QTest::newRow("check refused") << QStringLiteral("sqlite") << false << -2;
        QTest::newRow("claim gone") << QStringLiteral("sqlite") << true << -2;
        QTest::newRow("planned, claim gone") << QStringLiteral("sqlite") << true << -3;
        QTest::newRow("planned, claim gone on MariaDB") << QStringLiteral("mysql") << true << -3;
    }
    void refusedCheckIsReleasedOnQuestion()
    {
        QFETCH(QString, engine);
        QFETCH(bool, claimGone);
        QFETCH(int, folder);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine, false);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        EbayKlFixture relay;
        const int account = relayAccount(f, relay);
        const int ad = claimedAd(f, account, localHostName());
        EbayKl_Lister worker;
        worker.setDatabase(f.db.get());
        if (folder == -3)
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET folder = -3, planning = '2026-12-24 10:00:00' "
                                                 "WHERE id = %1")
                                      .arg(ad)));
        if (claimGone) {
            QVERIFY(f.db->execSql(
                QStringLiteral("UPDATE items SET is_edit = %1 WHERE id = %2").arg(ListerSql::kBeingChecked).arg(ad)));
        } else {
            QVERIFY(noteClaim(worker, ad, account));
            QVERIFY(AccountDatabase::storeToken(*f.db, account, QStringLiteral("abgelaufen")));
        }
        worker.recoverInterruptedAds();
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));

        const auto asked = [&boxes] { return askedWith(boxes, { "eBay Kleinanzeigen", "schon online sein" }); };
        uploadAnswering(f, boxes, folder, ad, false);
        QVERIFY(asked());
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
        QCOMPARE(f.value(ad, "folder"), QString::number(folder));

        f.show(folder, { ad });
        boxes.answerNext(true);
        boxes.answerNext(false);
        DeleteAction(f.host).run();
        QVERIFY(asked());
        QCOMPARE(f.value(ad, "folder"), QString::number(folder));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));

        uploadAnswering(f, boxes, folder, ad, true);
        QVERIFY(asked());
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QVERIFY(f.value(ad, "lasterror").startsWith(QLatin1String("WILLSEND")));
        QCOMPARE(f.value(ad, "planning"), QString());
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
    }

    // A journal line replayed at the start names a second listing of an ad
    // that lies in "Aktiv" or "Reserviert" with its own number stored: the
    // worker holds the ad, naming both numbers. "Aktualisieren" asks,
    // naming them; "No" keeps the hold, "Yes" releases it where it lies
    // with the stored number, nothing sent to the marketplace; afterwards
    // it is updated as any other ad.
    void heldOnlineAdIsReleasedWhereItLies_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("folder");
        QTest::newRow("Aktiv") << QStringLiteral("sqlite") << -9;
        QTest::newRow("Reserviert") << QStringLiteral("sqlite") << -7;
        QTest::newRow("Aktiv on MariaDB") << QStringLiteral("mysql") << -9;
    }
    void heldOnlineAdIsReleasedWhereItLies()
    {
        QFETCH(QString, engine);
        QFETCH(int, folder);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine, false);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        EbayKlFixture relay;
        const int account = relayAccount(f, relay);
        listedOnRelay(relay, QStringLiteral("41"));
        listedOnRelay(relay, QStringLiteral("42"));
        const int ad = f.ad({ { "folder", folder }, { "account", account }, { "ebay_active", 1 }, { "itemid", "41" },
                              { "state", folder == -9 ? "ACTIVE" : "PAUSED" }, { "title", "Lampe" }, { "price", 25 },
                              { "desc", "Messing, 40 cm" }, { "categoryid", "161" }, { "is_edit", 0 } });
        PublishedId second;
        second.itemId = ad;
        second.platform = QStringLiteral("eBay Kleinanzeigen");
        second.account = account;
        second.adId = QStringLiteral("42");
        QVERIFY(PublicationJournal(f.db->dataPath() + PublicationJournal::fileName()).append(second.toJson()));
        EbayKl_Lister worker;
        worker.setDatabase(f.db.get());
        worker.settlePublishedIds();
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
        const int requests = relay.relay.server().requests().size();

        const auto askedBoth = [&boxes] { return askedWith(boxes, { "Nummer 42", "Nummer 41" }); };
        uploadAnswering(f, boxes, folder, ad, false);
        QVERIFY(askedBoth());
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
        QCOMPARE(f.value(ad, "folder"), QString::number(folder));

        uploadAnswering(f, boxes, folder, ad, true);
        QVERIFY(askedBoth());
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.value(ad, "lasterror"), QString());
        QCOMPARE(f.value(ad, "folder"), QString::number(folder));
        QCOMPARE(f.value(ad, "itemid"), QStringLiteral("41"));
        QVERIFY(f.counts.isEmpty());
        worker.runPass();
        QCOMPARE(relay.relay.server().requests().size(), requests);

        f.show(folder, { ad });
        UploadAction(f.host).run();
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "itemid"), QStringLiteral("41"));
    }

    // Two workstations share a MariaDB, each with its own data folder:
    // station-a's program ended while the relay listed its ad (markt.de had
    // refused the ad before, so it carries an error), and its claim lies in
    // station-a's journal only. This workstation synchronises the account,
    // presses "Erneut probieren" and runs its worker meanwhile: the sync,
    // finding no claim here, ties the listing to the stored ad and leaves it
    // to the recovery; the retry and the worker leave station-a's ad alone.
    // station-a's recovery then links the listing: one listing, one local ad
    // with its id.
    void twoWorkstationsShareAClaim()
    {
        KV_REQUIRE_MARIADB();
        AdOpsFixture f(QStringLiteral("mysql"), false);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        EbayKlFixture relay;
        const int account = relayAccount(f, relay);
        const int ad = claimedAd(f, account, QStringLiteral("station-a"));
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET lasterror = 'markt.de: Die Anzeige ist bereits mit "
                                             "identischem Titel und Preis online' WHERE id = %1")
                                  .arg(ad)));
        listedOnRelay(relay, QStringLiteral("3000000001"));
        const QString withId = QStringLiteral("SELECT id FROM items WHERE itemid = '3000000001'");
        TestDataDir stationFolder;
        QVERIFY(stationFolder.isValid());
        std::unique_ptr<Dbfunc> station = f.env.open(QStringLiteral("station"), stationFolder.path());
        station->setWorkstationName(QStringLiteral("station-a"));
        QCOMPARE(station->dataPath(), stationFolder.path());
        EbayKl_Lister publisher;
        publisher.setDatabase(station.get());
        QVERIFY(noteClaim(publisher, ad, account));
        const QString hereJournal = f.db->dataPath() + PublicationJournal::fileName();
        const QString stationJournal = station->dataPath() + PublicationJournal::fileName();
        QVERIFY(QFile::exists(stationJournal));
        QVERIFY(!QFile::exists(hereJournal));

        {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
        }
        QCOMPARE(f.db->countRows(withId), 0);
        f.show(-2, { ad });
        UploadAction(f.host).run();
        QVERIFY(boxes.count() > 0);
        QVERIFY2(boxes.last().text.contains(QLatin1String("gerade inseriert")), qPrintable(boxes.last().text));
        {
            EbayKl_Lister here;
            here.setDatabase(f.db.get());
            here.recoverInterruptedAds();
            here.runPass();
        }
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kPublishing));
        QCOMPARE(f.value(ad, "pcname"), QStringLiteral("station-a"));
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);

        QVERIFY(!QFile::exists(hereJournal));

        publisher.recoverInterruptedAds();
        publisher.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
        QCOMPARE(relay.relay.adCount(), 1);
        QCOMPARE(f.db->countRows(withId), 1);
        QVERIFY(!QFile::exists(stationJournal));
        {
            EbayKl_Ads sync;
            sync.RefreshAds(f.db.get());
        }
        QCOMPARE(f.db->countRows(withId), 1);
    }

    // Two workstations on one MariaDB: station-a's run posts the lamp and
    // its answer is lost (the relay answers after the upload time-out); it
    // lies there as being published. Here the seller cancels it, answers
    // "Ja" to the question about station-a's unfinished claim, and puts it
    // into the outbox again ("In Anzeigenausgang legen"); this run's answer
    // is lost too. The check here goes back to station-a's claim: its
    // listing alone is the ad's and nothing is sent again; beside this
    // run's own listing the ad waits for the seller with both numbers.
    void releasedClaimIsCheckedBackToIt_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("ownMade");   // this run's post made a listing
        QTest::newRow("other workstation's listing only") << QStringLiteral("eBay Kleinanzeigen") << false;
        QTest::newRow("both listings") << QStringLiteral("eBay Kleinanzeigen") << true;
        // markt.de, Shpock and willhaben.at through their adapters against their fakes.
        for (const char *p : { "markt.de", "shpock", "willhaben.at" }) {
            const QString name = QString::fromLatin1(p);
            QTest::newRow(qPrintable(name + QStringLiteral(" other workstation's listing only"))) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral(" both listings"))) << name << true;
        }
    }
    void releasedClaimIsCheckedBackToIt()
    {
        QFETCH(QString, platform);
        QFETCH(bool, ownMade);
        KV_REQUIRE_MARIADB();
        AdOpsFixture f(QStringLiteral("mysql"), false);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        EbayKlFixture relay;
        relay.relay.setClock([] { return Clock::now(); });
        const bool ebay = platform == QLatin1String("eBay Kleinanzeigen");
        std::unique_ptr<MarktDeFixture> md = platform == QLatin1String("markt.de") ? std::make_unique<MarktDeFixture>() : nullptr;
        std::unique_ptr<WillhabenFixture> wh =
            platform == QLatin1String("willhaben.at") ? std::make_unique<WillhabenFixture>() : nullptr;
        FakeMarktDe *marktDe = md ? &md->fake : nullptr;
        FakeWillhaben *willhaben = wh ? &wh->fake : nullptr;
        // Shpock: a private account whose browser log-in left its session.
        std::unique_ptr<FakeShpock> shpock = platform == QLatin1String("shpock") ? std::make_unique<FakeShpock>() : nullptr;
        TestDataDir sessions;
        AccountItem shpockAccount;
        if (shpock) {
            qApp->setProperty("currentDataPath", sessions.path());
            shpock->install();
            FakeShpock::publishDefinitions();
            shpockAccount.platform = platform;
            shpockAccount.username = QStringLiteral("privat@example.com");
            shpockAccount.password = MarktDeFixture::encipher(QStringLiteral("pw"));
            shpock->writeBrowserSession(shpockAccount.username);
        }
        const auto restoreEndpoints = qScopeGuard([&shpock] {
            if (shpock) {
                FakeShpock::clearDefinitions();
                qApp->setProperty("currentDataPath", QVariant());
            }
            ServiceEndpoints::instance().reload();
        });
        const int account = ebay ? relayAccount(f, relay)
                                 : storedAccount(f, md ? md->account : wh ? wh->account : shpockAccount);
        const int ad = claimedAd(f, account, QStringLiteral("station-a"));
        if (marktDe)
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET ebay_active = 0, account = 0, marktde_active = 1, "
                                                 "account_marktde = %1, marktdecatid = '1101030000' WHERE id = %2")
                                      .arg(account)
                                      .arg(ad)));
        if (willhaben || shpock) {
            // Its platform row, and the account's address there.
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET ebay_active = 0, account = 0 WHERE id = %1").arg(ad)));
            const QString address = willhaben
                ? QStringLiteral("myname = 'Eva Muster', street = 'Ring 1', country = '-141', postalcode = '1010 [900]'")
                : QStringLiteral("citylong = '48.1, 11.5|München', currency = 'EUR'");
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE accounts SET %1 WHERE id = %2").arg(address).arg(account)));
            QVariantMap row{ { "ip_parentid", ad }, { "ip_platformtype", platform }, { "ip_account", account },
                             { "ip_active", 1 }, { "ip_catid", willhaben ? "4711" : "cat-7" } };
            if (willhaben)
                row.insert(QStringLiteral("ip_catattr"), QStringLiteral("2536=1|Zustand=22"));
            QVERIFY(f.db->insertRecord(row, QStringLiteral("ip_items_platforms")) > 0);
        }
        const auto listings = [&] {
            QStringList ids;
            if (ebay)
                for (const FakeRelay::Listing &listed : relay.relay.listings())
                    ids << listed.id;
            else if (marktDe)
                ids = marktDe->adIds();
            else if (shpock)
                for (const FakeShpock::Item &listed : qAsConst(shpock->items))
                    ids << listed.id;
            else
                for (const FakeWillhaben::Ad &listed : qAsConst(willhaben->ads))
                    ids << listed.id;
            return ids;
        };
        const auto sent = [&] {
            return ebay       ? relay.relay.requests(QStringLiteral("/listad.php")).size()
                : marktDe ? marktDe->actionCount(QStringLiteral("createAdvert"))
                : shpock  ? shpock->operations(QStringLiteral("ListItemNEW")).size()
                          : willhaben->requests(QStringLiteral("/iad/anzeigenaufgabe/marktplatz")).size();
        };
        // The post's answer comes after its time-out.
        const auto answerLate = [&](bool late) {
            if (ebay) {
                relay.relay.setDelay(QStringLiteral("/listad.php"), late ? 1500 : 0);
                return;
            }
            FakeHttpServer &server = marktDe ? marktDe->server() : shpock ? shpock->server() : willhaben->server();
            server.lateAnswerMs = nullptr;
            if (late)
                server.lateAnswerMs = [](const FakeHttpServer::Request &request) {
                    const bool posting = request.path.endsWith(QLatin1String("activateAdvert"))
                        || request.body.contains("\"ListItemNEW") || request.body.contains("_eventId_payAndPublish");
                    return posting ? 1500 : 0;
                };
        };
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = 0 WHERE id = %1").arg(ad)));
        TestDataDir stationFolder;
        QVERIFY(stationFolder.isValid());
        std::unique_ptr<Dbfunc> station = f.env.open(QStringLiteral("station"), stationFolder.path());
        station->setWorkstationName(QStringLiteral("station-a"));
        EbayKl_Lister publisher;
        publisher.setDatabase(station.get());
        const auto clock = qScopeGuard([] { Clock::reset(); });
        const QString upload = ebay ? QStringLiteral("ebaykl.upload")
            : marktDe               ? QStringLiteral("marktde.api")
            : shpock                ? QStringLiteral("shpock.api")
                                    : QStringLiteral("api");
        const int uploadMs = ServiceEndpoints::instance().timeoutMs(upload, 60000);
        const auto timeout = qScopeGuard([&] { ServiceEndpoints::instance().setTimeoutMs(upload, uploadMs); });
        ServiceEndpoints::instance().setTimeoutMs(upload, 300);
        answerLate(true);
        const QDateTime now = QDateTime::currentDateTime();
        Clock::setFixed(now.addSecs(-45 * 60));
        publisher.publishAd(QString::number(ad));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        QCOMPARE(listings().size(), 1);
        const QString stations = listings().last();
        if (willhaben)
            willhaben->newAdId += QLatin1Char('2');   // the next listing's own id
        if (shpock)
            shpock->nextItemId += QLatin1Char('2');

        // The seller here: "Inserieren abbrechen", "Ja", and into the outbox again.
        Clock::setFixed(now.addSecs(-44 * 60));
        f.show(-2, { ad });
        boxes.answerNext(true);
        boxes.answerNext(true);
        DeleteAction(f.host).run();
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("5"));
        QVERIFY(askedWith(boxes, { "\"station-a\"", "nicht mehr läuft" }));
        f.show(5, { ad }, -10);
        UploadAction(f.host).run();
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "pcname"), f.db->workstationName());

        Clock::setFixed(now);
        if (!ownMade) {
            answerLate(false);
            if (ebay)
                relay.relay.overrideScript(QStringLiteral("/listad.php"), [](const FakeHttpServer::Request &) {
                    FakeHttpServer::Reply noId;
                    noId.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
                    noId.body = "{\"ad\":{\"value\":{}}}";
                    return noId;
                });
            else if (marktDe)
                marktDe->overrideAction(QStringLiteral("createAdvert"),
                                        FakeMarktDe::json(QJsonObject{ { "result", QJsonObject{} }, { "fault", QJsonValue() } }));
            else if (shpock)
                shpock->overrideReply(QStringLiteral("ListItemNEW"), "{\"data\":{\"listItem\":{\"success\":true}}}");
            else
                willhaben->publishLost = true;
        }
        EbayKl_Lister here;
        here.setDatabase(f.db.get());
        here.publishAd(QString::number(ad));
        answerLate(false);
        relay.relay.clearOverrides();
        if (marktDe)
            marktDe->clearOverrides();
        if (shpock)
            shpock->clearOverrides();
        if (willhaben)
            willhaben->publishLost = false;
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        const QString own = ownMade ? listings().last() : QString();
        for (int minutes : { 0, 2, 7, 23, 31, 40 }) {
            Clock::setFixed(now.addSecs(minutes * 60));
            here.runPass();
        }
        QCOMPARE(sent(), 2);
        QCOMPARE(listings().size(), ownMade ? 2 : 1);
        const QString withId = ebay ? QStringLiteral("SELECT id FROM items WHERE itemid = '%1'")
            : marktDe ? QStringLiteral("SELECT id FROM items WHERE marktdeid = '%1'")
                      : QStringLiteral("SELECT ip_parentid FROM ip_items_platforms WHERE ip_itemid = '%1'");
        if (!ownMade) {
            QCOMPARE(f.db->countRows(withId.arg(stations)), 1);
            return;
        }
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
        const QString text = f.value(ad, "lasterror");
        QVERIFY2(text.contains(QStringLiteral("AnzNr ") + stations) && text.contains(QStringLiteral("AnzNr ") + own)
                     && text.contains(QStringLiteral("\"station-a\"")),
                 qPrintable(text));
        QCOMPARE(f.db->countRows(withId.arg(stations)) + f.db->countRows(withId.arg(own)), 0);
    }
};

QTEST_MAIN(TstPublishingRoad)
#include "tst_publishing_road.moc"
