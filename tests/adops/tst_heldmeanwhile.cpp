#include "AdOpsFixture.h"
#include "EbayKlFixture.h"
#include "MessageBoxRecorder.h"
#include "StoredAccount.h"

#include "adops/AdOperations.h"
#include "adops/DeleteAction.h"
#include "adops/StartTimePlanning.h"
#include "adops/UploadAction.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/AdHold.h"
#include "db/AdWriteResult.h"
#include "workers/publishing/EbayKl_Lister.h"

#include <QDateTimeEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <memory>

// The seller acts on what a list shows while the publishing worker (or a
// second program on the same database) takes the ad: the ad it holds is
// left alone, the seller is told, and the marketplace lists it once.
class TstHeldMeanwhile : public QObject
{
    Q_OBJECT

    // The publishing worker as the program runs it: its own thread and
    // connection, against the relay fake.
    struct RunningWorker
    {
        RunningWorker()
        {
            worker = new EbayKl_Lister;
            worker->moveToThread(&thread);
            connect(&thread, &QThread::started, worker, &EbayKl_Lister::doWork);
            connect(worker, &EbayKl_Lister::finished, worker, &QObject::deleteLater);
            connect(worker, &EbayKl_Lister::finished, &thread, &QThread::quit);
            thread.start();
        }
        ~RunningWorker()
        {
            setAppDown(true);
            thread.quit();
            thread.wait(20000);
            setAppDown(false);
        }
        QPointer<EbayKl_Lister> worker;
        QThread thread;
    };

    // A planned ad that is due, shown in "Geplant": the worker takes it at
    // its next pass; the relay makes the listing but its answer comes after
    // the upload's time-out (the worker then checks the account's listing).
    struct DueAd
    {
        DueAd()
            : f(QStringLiteral("sqlite"), false)
        {
            f.env.publish();
            ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("ebaykl.upload"), 1000);
            relay.relay.setDelay(QStringLiteral("/listad.php"), 2500);
            const int account = storeActiveAccount(relay.account, QStringLiteral("Kl"));
            ad = f.ad({ { "folder", -3 }, { "folderold", -10 }, { "planning", "2020-01-01 08:00:00" },
                        { "is_edit", 0 }, { "account", account }, { "ebay_active", 1 }, { "categoryid", "161" },
                        { "postalcode", "10115 [3331]" }, { "title", "Lampe" }, { "price", 25 },
                        { "desc", "Messing, 40 cm" } });
            f.show(-3, { ad });
        }
        bool claimed()
        {
            return f.value(ad, "folder") == QLatin1String("-2")
                && f.value(ad, "is_edit") == QString::number(AdHold::kPublishing);
        }
        // Starts the worker and waits until it has taken the ad.
        void workerTakesIt()
        {
            worker = std::make_unique<RunningWorker>();
            QTRY_VERIFY_WITH_TIMEOUT(claimed(), 20000);
        }

        AdOpsFixture f;
        MessageBoxRecorder boxes;
        EbayKlFixture relay;
        int ad = 0;
        std::unique_ptr<RunningWorker> worker;
    };
    static bool told(const MessageBoxRecorder &boxes, const QString &text)
    {
        for (const MessageBoxRequest &box : boxes.shown) {
            if (box.text.contains(text))
                return true;
        }
        return false;
    }
    // The worker published the ad once and, checking the account's listing
    // after the lost answer (the clock moved on over its pauses), stored the
    // listing's id; a few more passes list nothing again.
    static void listedOnce(AdOpsFixture &f, EbayKlFixture &relay)
    {
        QTRY_COMPARE_WITH_TIMEOUT(relay.relay.listings().size(), 1, 20000);
        relay.relay.setClock([] { return Clock::now(); });
        const QString stored = QStringLiteral("SELECT id FROM items WHERE itemid = '3000000001'");
        QDateTime at = QDateTime::currentDateTime();
        for (int i = 0; i < 60 && f.rows(stored) != 1; ++i) {
            at = at.addSecs(120);
            Clock::setFixed(at);
            QTest::qWait(300);
        }
        QCOMPARE(f.rows(stored), 1);
        QTest::qWait(1500);
        QCOMPARE(relay.relay.listings().size(), 1);
        QCOMPARE(relay.relay.adCount(), 1);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<NewsItem>();
        // A worker second lasts 10 ms.
        setWaitSleeper([](int) { QThread::msleep(10); });
    }
    void cleanup()
    {
        setAppDown(false);
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    // "Startzeit planen" is open on a planned ad; meanwhile it went due and
    // the worker took it and sends it. OK leaves it alone and says so.
    void replanOfAnAdTakenWhileTheDialogIsOpen()
    {
        DueAd due;
        QVERIFY(due.f.isValid());
        due.f.host.runDialog = [&](QDialog *dialog) {
            due.workerTakesIt();
            // Planned anew for a time already past: were it written, the
            // worker would take the ad once more at its next pass.
            dialog->findChild<QDateTimeEdit *>(QStringLiteral("DateBox"))
                ->setDateTime(QDateTime(QDate(2021, 5, 1), QTime(9, 0)));
            dialog->accept();
            return dialog->result();
        };
        AdOperations(due.f.host).planStartTime();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(told(due.boxes, AdHold::leftAloneMessage(1)),
                 qPrintable(due.boxes.count() ? due.boxes.last().text : QString()));
        QVERIFY(due.f.list->findRowById(QString::number(due.ad)));
        QVERIFY(due.f.counts.isEmpty());
        listedOnce(due.f, due.relay);
    }

    // "Planung aufheben" answered after the worker took the due ad: it
    // stays with the worker, the seller is told, it is listed once.
    void cancelledPlanningAnsweredAfterTheClaim()
    {
        DueAd due;
        QVERIFY(due.f.isValid());
        due.boxes.whileShown = [&](const MessageBoxRequest &) {
            if (!due.worker)
                due.workerTakesIt();
        };
        due.boxes.answerNext(true);
        DeleteAction(due.f.host).run();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(told(due.boxes, AdHold::leftAloneMessage(1)), qPrintable(due.boxes.last().text));
        QCOMPARE(due.f.value(due.ad, "folder"), QStringLiteral("-2"));
        QVERIFY(due.f.counts.isEmpty());
        listedOnce(due.f, due.relay);
    }

    // A template a hold keeps (a check of a cut-off publication) is not
    // queued by "In Anzeigenausgang legen"; the seller is told.
    void heldTemplateIsNotQueued()
    {
        AdOpsFixture f;
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        const int account = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int ad = f.ad({ { "folder", -10 }, { "is_edit", AdHold::kBeingChecked }, { "pcname", localHostName() },
                              { "account", account }, { "ebay_active", 1 }, { "itemid", "" } });
        f.show(-10, { ad }, -10);
        UploadAction(f.host).run();
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-10"));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(AdHold::kBeingChecked));
        QVERIFY2(told(boxes, AdHold::leftAloneMessage(1)), qPrintable(boxes.count() ? boxes.last().text : QString()));
        QVERIFY(f.list->findRowById(QString::number(ad)));
        QVERIFY(!f.counts.contains(-2));
    }

    // Two programs on one database: the second still shows the template in
    // "Vorlagen" (so "Auswahl löschen" deletes) while the first holds it for
    // a check. The held ad stays and the seller is told.
    void deleteFromASecondProgramsStaleList_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<QString>("text");
        QTest::newRow("checked in the outbox") << -2 << AdHold::leftAloneMessage(1);
        QTest::newRow("checked in its folder") << -10 << AdHold::leftAloneMessage(1);
        QTest::newRow("queued meanwhile") << -2 << AdWriteResult::movedMessage(1);
    }
    void deleteFromASecondProgramsStaleList()
    {
        QFETCH(int, folder);
        QFETCH(QString, text);
        AdOpsFixture f;
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        const int ad = f.ad({ { "folder", -10 }, { "is_edit", 0 }, { "itemid", "" } });
        f.show(-10, { ad }, -10);
        // The first program, on its own connection.
        const std::unique_ptr<Dbfunc> first = f.env.open(QStringLiteral("erste"));
        const bool checked = text == AdHold::leftAloneMessage(1);
        QVERIFY(first->execSql(QStringLiteral("UPDATE items SET folder = %1, is_edit = %2, pcname = 'erste-station' "
                                              "WHERE id = %3")
                                   .arg(folder)
                                   .arg(checked ? AdHold::kBeingChecked : 0)
                                   .arg(ad)));
        boxes.answerNext(true);
        DeleteAction(f.host).run();
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(ad)), 1);
        QCOMPARE(f.value(ad, "folder"), QString::number(folder));
        QVERIFY2(told(boxes, text), qPrintable(boxes.last().text));
        QVERIFY(f.counts.isEmpty());
    }

    // A second program queued the ad while this one still shows it in its
    // old folder: "In Anzeigenausgang legen" on the stale row does nothing
    // more and says that the ad moved.
    void uploadFromAStaleListOfAnAdQueuedMeanwhile_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("kind");
        QTest::newRow("new listing from the ended ads") << -8 << -100;
        QTest::newRow("update from the active ads") << -9 << -9;
    }
    void uploadFromAStaleListOfAnAdQueuedMeanwhile()
    {
        QFETCH(int, shown);
        QFETCH(int, kind);
        AdOpsFixture f;
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        const int ad = f.ad({ { "folder", shown }, { "is_edit", 0 }, { "ebay_active", 1 }, { "itemid", "77" } });
        f.show(shown, { ad }, kind);
        const std::unique_ptr<Dbfunc> first = f.env.open(QStringLiteral("erste"));
        QVERIFY(first->execSql(QStringLiteral("UPDATE items SET folder = -2, folderold = %1, lasterror = 'WILLSEND' "
                                              "WHERE id = %2")
                                   .arg(shown)
                                   .arg(ad)));
        UploadAction(f.host).run();
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "itemid"), QStringLiteral("77"));
        QVERIFY2(told(boxes, AdWriteResult::movedMessage(1)), qPrintable(boxes.count() ? boxes.last().text : QString()));
        QVERIFY(f.counts.isEmpty());
        QVERIFY(f.tray.isEmpty());
    }
};

QTEST_MAIN(TstHeldMeanwhile)
#include "tst_heldmeanwhile.moc"
