#include "AdOpsFixture.h"
#include "EbayKlFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/UploadAction.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"
#include "workers/PublicationMatch.h"
#include "workers/publishing/EbayKl_Lister.h"
#include "workers/publishing/ListerSql.h"
#include "workers/publishing/PublicationClaim.h"
#include "workers/publishing/PublicationJournal.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>

// The check of a publication whose answer was lost, as the seller meets it:
// the real publishing worker and eBay Kleinanzeigen adapter against the fake
// relay, the clock moved by the test. It decides late enough for a
// marketplace that shows a new ad after a while, it ends within its bound
// with the reason told, and a held ad that left the outbox is checked too.
class TstPublicationCheck : public QObject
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
    QVariantMap lamp(int account)
    {
        return { { "folderold", 5 }, { "pcname", localHostName() }, { "account", account }, { "ebay_active", 1 },
                 { "categoryid", "161" }, { "postalcode", "10115 [3331]" }, { "title", "Lampe" }, { "price", 25 },
                 { "desc", "Messing, 40 cm" } };
    }
    int outboxAd(AdOpsFixture &f, int account)
    {
        QVariantMap values = lamp(account);
        values.insert(QStringLiteral("folder"), -2);
        values.insert(QStringLiteral("is_edit"), 0);
        values.insert(QStringLiteral("lasterror"), ListerSql::queuedText());
        return f.ad(values);
    }
    bool claimNoted(EbayKl_Lister &worker, int ad, int account)
    {
        PublicationClaim claim;
        claim.itemId = ad;
        claim.at = Clock::now().addSecs(-5).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        claim.targets << PublicationClaim::Target{ QStringLiteral("eBay Kleinanzeigen"), account };
        return worker.noteClaim(claim.toJson());
    }
    bool journalHoldsClaim(AdOpsFixture &f)
    {
        QFile journal(f.db->dataPath() + PublicationJournal::fileName());
        return journal.open(QIODevice::ReadOnly) && journal.readAll().contains("\"claim\"");
    }
    // Posts the ad while its answer is lost: withheld past the upload
    // time-out, or an answer without an id.
    void postWithAnswerLost(EbayKl_Lister &worker, EbayKlFixture &relay, int ad, bool late)
    {
        const QString upload = QStringLiteral("ebaykl.upload");
        const int uploadMs = ServiceEndpoints::instance().timeoutMs(upload, 60000);
        const auto restore = qScopeGuard([&] { ServiceEndpoints::instance().setTimeoutMs(upload, uploadMs); });
        ServiceEndpoints::instance().setTimeoutMs(upload, 300);
        if (late) {
            relay.relay.setDelay(QStringLiteral("/listad.php"), 1500);
        } else {
            FakeHttpServer::Reply noId;
            noId.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            noId.body = "{\"ad\":{\"value\":{}}}";
            relay.relay.overrideScript(QStringLiteral("/listad.php"), noId);
        }
        worker.publishAd(QString::number(ad));
        relay.relay.setDelay(QStringLiteral("/listad.php"), 0);
        relay.relay.clearOverrides();
    }

private slots:
    void initTestCase() { qRegisterMetaType<NewsItem>(); }
    void cleanup() { Clock::reset(); }

    // The relay makes the ad but its answer comes after the upload time-out,
    // and the ad shows in the account's list only 90 s after the post. The
    // first look a minute later does not find it: that is no reason to post
    // it again. The next look finds it: listed once, stored with its id.
    void adShownLateIsListedOnce()
    {
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        EbayKlFixture relay;
        const int account = relayAccount(f, relay);
        const int ad = outboxAd(f, account);
        const QDateTime start = QDateTime::currentDateTime();
        Clock::setFixed(start);
        relay.relay.setClock([] { return Clock::now(); });
        relay.relay.listedAfterSeconds = 90;
        EbayKl_Lister worker;
        worker.setDatabase(f.db.get());
        postWithAnswerLost(worker, relay, ad, true);
        QCOMPARE(relay.relay.adCount(), 1);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));

        Clock::setFixed(start.addSecs(61));
        worker.runPass();
        QVERIFY(!relay.relay.requests(QStringLiteral("/ads.php")).isEmpty());
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        QVERIFY(journalHoldsClaim(f));

        Clock::setFixed(start.addSecs(61 + 5 * 60));
        worker.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);
        QCOMPARE(relay.relay.adCount(), 1);
        const int copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE parentad = %1").arg(ad)).toInt();
        QVERIFY2(copy > 0, qPrintable(f.value(ad, "lasterror")));
        QCOMPARE(f.value(copy, "itemid"), QStringLiteral("3000000001"));
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'newad'")), 1);
    }

    // The answer names no id, and the check cannot decide: the account's
    // list never reads complete, or a listing of the same text names no
    // start (it may be an older one). The hold says why it is still open,
    // and a day after the claim it ends as refused with the whole reason, in
    // the ad (the outbox row shows all of it) and once in the activity list.
    // "Erneut probieren" asks and releases it.
    void checkThatCannotDecideEnds_data()
    {
        QTest::addColumn<bool>("listBroken");
        QTest::addColumn<QString>("reason");
        QTest::newRow("list never complete") << true << QStringLiteral("die Liste der eigenen Anzeigen dort");
        QTest::newRow("matching listing without a start") << false << QStringLiteral("nennt keine Startzeit");
    }
    void checkThatCannotDecideEnds()
    {
        QFETCH(bool, listBroken);
        QFETCH(QString, reason);
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        EbayKlFixture relay;
        const int account = relayAccount(f, relay);
        const int ad = outboxAd(f, account);
        const QDateTime start = QDateTime::currentDateTime();
        Clock::setFixed(start);
        relay.relay.setClock([] { return Clock::now(); });
        EbayKl_Lister worker;
        QSignalSpy errors(&worker, &EbayKl_Lister::SendError);
        worker.setDatabase(f.db.get());
        postWithAnswerLost(worker, relay, ad, false);
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        FakeHttpServer::Reply broken;
        broken.body = "{\"ads\":";
        if (listBroken) {
            relay.relay.overrideScript(QStringLiteral("/ads.php"), broken);
        } else {
            FakeRelay::Ad twin;
            twin.id = QStringLiteral("2999000001");
            twin.title = QStringLiteral("Lampe");
            twin.price = 25;
            twin.description = QStringLiteral("Messing, 40 cm");
            relay.relay.addAd(twin);
        }

        Clock::setFixed(start.addSecs(61));
        worker.runPass();
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        QVERIFY2(f.value(ad, "lasterror").startsWith(PublicationMatch::checkingText())
                     && f.value(ad, "lasterror").contains(reason),
                 qPrintable(f.value(ad, "lasterror")));
        const int told = errors.size();

        Clock::setFixed(start.addSecs(6 * 3600));
        worker.runPass();
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
        Clock::setFixed(start.addSecs(24 * 3600 + 61));
        worker.runPass();
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
        const QString text = f.value(ad, "lasterror");
        QVERIFY2(text.contains(QLatin1String("eBay Kleinanzeigen")) && text.contains(reason)
                     && text.contains(start.toString(QStringLiteral("dd.MM.yyyy"))),
                 qPrintable(text));
        QCOMPARE(errors.size(), told + 1);
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'newaderror' AND textinfo = '%1'")
                            .arg(text)),
                 1);
        Clock::setFixed(start.addSecs(26 * 3600));
        worker.runPass();
        QCOMPARE(errors.size(), told + 1);
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 1);

        f.show(-2, { ad });
        QTreeWidgetItem *row = f.list->findRowById(QString::number(ad));
        QVERIFY(row);
        QCOMPARE(QTextDocumentFragment::fromHtml(row->toolTip(0)).toPlainText(), text);

        boxes.answerNext(true);
        UploadAction(f.host).run();
        QVERIFY(boxes.count() >= 1);
        QVERIFY2(boxes.shown.first().text.contains(text), qPrintable(boxes.shown.first().text));
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
        relay.relay.clearOverrides();
        relay.relay.removeAd(QStringLiteral("2999000001"));
        worker.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 2);
    }

    // An ad held for the check of its publication lies outside the outbox
    // (moved by an earlier version, or by a second program): it is still
    // held. The next pass checks it: a listing found is stored with the ad
    // where it lies and the seller is told; one missing twice frees it; a
    // planned ad going due is not put back into the queue meanwhile; a hold
    // whose claim is gone is refused with the reason. Never dropped
    // silently, never posted again.
    void heldAdOutsideTheOutbox_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("claimGone");
        QTest::newRow("planned and due, listed") << -3 << true << false;
        QTest::newRow("template, listed") << -10 << true << false;
        QTest::newRow("template, not listed") << -10 << false << false;
        QTest::newRow("planned and due, not listed") << -3 << false << false;
        QTest::newRow("template, claim gone") << -10 << true << true;
    }
    void heldAdOutsideTheOutbox()
    {
        QFETCH(int, folder);
        QFETCH(bool, listed);
        QFETCH(bool, claimGone);
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        EbayKlFixture relay;
        const int account = relayAccount(f, relay);
        const QDateTime start = QDateTime::currentDateTime();
        Clock::setFixed(start);
        relay.relay.setClock([] { return Clock::now(); });
        QVariantMap values = lamp(account);
        values.insert(QStringLiteral("folder"), folder);
        values.insert(QStringLiteral("is_edit"), ListerSql::kBeingChecked);
        values.insert(QStringLiteral("lasterror"), PublicationMatch::checkingText());
        if (folder == -3)
            values.insert(QStringLiteral("planning"), start.addSecs(-3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        const int ad = f.ad(values);
        if (listed) {
            FakeRelay::Ad made;
            made.id = QStringLiteral("3000000077");
            made.title = QStringLiteral("Lampe");
            made.price = 25;
            made.description = QStringLiteral("Messing, 40 cm");
            made.start = start;
            relay.relay.addAd(made);
        }
        EbayKl_Lister worker;
        QSignalSpy errors(&worker, &EbayKl_Lister::SendError);
        worker.setDatabase(f.db.get());
        if (!claimGone)
            QVERIFY(claimNoted(worker, ad, account));
        // The start checks it, as the next pass would.
        worker.recoverInterruptedAds();
        QCOMPARE(f.value(ad, "folder"), QString::number(folder));
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
        if (claimGone) {
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kCheckRefused));
            QVERIFY2(f.value(ad, "lasterror").contains(QLatin1String("keine Vormerkung")), qPrintable(f.value(ad, "lasterror")));
            QCOMPARE(errors.size(), 1);
            return;
        }
        if (!listed) {
            // Held with its claim until two complete looks minutes apart,
            // the second half an hour after the start, miss it; a planned ad
            // going due stays where it is meanwhile.
            worker.runPass();
            QCOMPARE(f.value(ad, "folder"), QString::number(folder));
            QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
            QVERIFY(journalHoldsClaim(f));
            for (int minutes : { 6, 21 }) {
                Clock::setFixed(start.addSecs(minutes * 60));
                worker.runPass();
                QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kBeingChecked));
            }
            Clock::setFixed(start.addSecs(31 * 60));
            worker.runPass();
            QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
            QVERIFY(!journalHoldsClaim(f));
            QVERIFY(f.value(ad, "lasterror").contains(QLatin1String("nicht online")));
            QCOMPARE(errors.size(), 1);
            QCOMPARE(f.value(ad, "folder"), QString::number(folder));
            QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
            return;
        }
        QCOMPARE(f.value(ad, "itemid"), QStringLiteral("3000000077"));
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
        QVERIFY(!journalHoldsClaim(f));
        QVERIFY2(f.value(ad, "lasterror").contains(QLatin1String("eBay Kleinanzeigen online")),
                 qPrintable(f.value(ad, "lasterror")));
        QCOMPARE(errors.size(), 1);
        // Free now: a planned ad goes its way under its id, never posted twice.
        worker.runPass();
        worker.runPass();
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
        QCOMPARE(relay.relay.adCount(), 1);
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE itemid = '3000000077'")), 1);
    }
};

QTEST_MAIN(TstPublicationCheck)
#include "tst_publicationcheck.moc"
