/*
 * Ends ads on marketplaces, records their sales, and checks the rows, folder counts, news and
 * message boxes that result. A test usually creates ads in an AdOpsFixture, scripts the dialog
 * with answer(), shows the ads and runs EndAction; two tests go through runWith() and the folder
 * tree's window instead. The answers choose the platforms and the sale, while f.script() decides
 * how platform calls turn out. An ad with nothing left to end leaves -9 for -8 or a sale folder;
 * one kept online stays, and its sale goes to a copy. The clock is fixed during a test, so times
 * compare as text.
 */
#include "AdOpsFixture.h"
#include "FakeQuoka.h"
#include "MessageBoxRecorder.h"

#include "adops/AdOperations.h"
#include "adops/EndAction.h"
#include "adops/EndAd.h"
#include "common/Clock.h"
#include "db/AccountDatabase.h"
#include "db/AdHold.h"
#include "db/StockEnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

// Ending the selected ads and recording sales through scripted adapters and
// scripted dialog answers.
class TstEndAds : public QObject
{
    Q_OBJECT

    const QDateTime now = QDateTime(QDate(2026, 5, 10), QTime(12, 0));

    // The ids sellerAd() created: the ad and its accounts. markt stays 0 if the ad was made
    // without markt.de.
    struct Online
    {
        int id = 0;
        int ebay = 0;
        int markt = 0;
    };

    // Answers with every platform ticked.
    static EndAnswers endEverywhere()
    {
        EndAnswers a;
        // Ticking a platform the ad is not on does no harm: outcomes() ticks all five and still
        // expects a single call.
        a.endEbay = a.endMarkt = a.endQuoka = a.endShpock = a.endWillhaben = true;
        return a;
    }

    // Builds the answers for a sale with every platform ticked. The buyer's address and tracking
    // number are filled in even if shipped is false, so a test can show that they are then
    // ignored.
    static EndAnswers sold(int price, bool shipped, const QString &on = QStringLiteral("eBay Kleinanzeigen"))
    {
        EndAnswers a = endEverywhere();
        a.isSale = true;
        a.sale.price = price;
        a.sale.platform = on;
        a.sale.conversationId = 77;
        a.sale.shipped = shipped;
        a.sale.recipient = QStringLiteral("Erika Muster");
        a.sale.street = QStringLiteral("Hauptstr. 1");
        a.sale.zip = QStringLiteral("50667");
        a.sale.city = QStringLiteral("Köln");
        a.sale.country = QStringLiteral("Deutschland");
        a.sale.trackingNumber = QStringLiteral("TRACK1");
        return a;
    }

    // The dialog answers these, and remembers what it was asked.
    static void answer(AdOpsFixture &f, const EndAnswers &answers, EndAdRequest *asked = nullptr, bool accept = true)
    {
        // The callback outlives this function, so the answers are copied into it. asked is a plain
        // pointer and has to stay valid until the action has run; the request is stored even if
        // the dialog is then cancelled.
        f.host.runEndDialog = [answers, asked, accept](const EndAdRequest &request, EndAnswers &out) {
            if (asked)
                *asked = request;
            out = answers;
            return accept;
        };
    }

    // An ad of the seller, online on eBay Kleinanzeigen (and markt.de).
    static Online sellerAd(AdOpsFixture &f, bool withMarkt = false, int folder = -9)
    {
        Online o;
        o.ebay = f.account("eBay Kleinanzeigen");
        // Contact data and price are set so that tests can tell the seller's values from the
        // buyer's. The itemid is the same for every ad made here, so two ads report "E1" twice.
        QVariantMap v{ { "folder", folder }, { "title", "Sofa" }, { "price", 120 }, { "myname", "Verkäufer" },
                       { "street", "Eigene Str. 5" }, { "myphone", "0221 1" }, { "account", o.ebay },
                       { "ebay_active", 1 }, { "itemid", "E1" }, { "state", "ACTIVE" } };
        if (withMarkt) {
            o.markt = f.account("markt.de");
            v.insert("account_marktde", o.markt);
            v.insert("marktde_active", 1);
            v.insert("marktdeid", "M1");
            v.insert("marktdestate", "ACTIVE");
        }
        o.id = f.ad(v);
        return o;
    }

private slots:
    // Qt Test runs init() before and cleanup() after each data row, also when the row fails, so
    // the fixed time does not carry over into the next one.
    void init() { Clock::setFixed(now); }
    void cleanup() { Clock::setFixed(QDateTime()); }

    void outcomes_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("outcome");
        // Five platforms with three outcomes give 15 rows, named like "markt.de fail".
        for (const char *platform : { "eBay Kleinanzeigen", "markt.de", "Quoka", "shpock", "willhaben.at" }) {
            for (const char *outcome : { "ok", "fail", "unsupported" })
                QTest::addRow("%s %s", platform, outcome) << platform << outcome;
        }
    }

    // Ends one ad that is online on a single platform and checks the traces of success, failure
    // and an unsupported end. The platforms keep the same facts in different columns, so the
    // branches below note the column names and the checks are written once.
    void outcomes()
    {
        QFETCH(QString, platform);
        QFETCH(QString, outcome);
        AdOpsFixture f;
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        const int account = f.account(platform);
        const QString key = platform.toLower();
        QVariantMap v{ { "folder", -9 }, { "title", "Regal" } };
        // These are the columns for eBay Kleinanzeigen; the other branches replace them. reference
        // is what the adapter is expected to receive, which differs from the plain id only for
        // Quoka.
        QString state = "state", adId = "itemid", end = "enddate", reference = "X1";
        bool ipRow = false;
        if (key == QLatin1String("ebay kleinanzeigen")) {
            v.insert("account", account); v.insert("ebay_active", 1); v.insert("itemid", "X1"); v.insert("state", "ACTIVE");
        } else if (key == QLatin1String("markt.de")) {
            v.insert("account_marktde", account); v.insert("marktde_active", 1); v.insert("marktdeid", "X1");
            v.insert("marktdestate", "ACTIVE");
            state = "marktdestate"; adId = "marktdeid"; end = "marktdeenddate";
        } else if (key == QLatin1String("quoka")) {
            // Quoka has two ids for an ad. The adapter gets both joined, "X1" and "7" as "X1|||7",
            // while the dialog is asked with "X1" alone.
            v.insert("account_quoka", account); v.insert("quoka_active", 1); v.insert("quokaid", "X1");
            v.insert("quokaidmod", "7"); v.insert("quokastate", "ACTIVE");
            state = "quokastate"; adId = "quokaid"; end = "quokaenddate"; reference = "X1|||7";
        } else {
            // shpock and willhaben.at have no columns in items; their data lies in a row of
            // ip_items_platforms, which is added once the ad has an id.
            ipRow = true;
            state = "ip_state"; adId = "ip_itemid"; end = "ip_enddate";
        }
        const int id = f.ad(v);
        if (ipRow)
            f.platformRow(id, key, account, "X1");
        // For "ok" nothing is scripted, so the call succeeds by default.
        if (outcome == QLatin1String("fail"))
            f.script().fail("endAd", QStringLiteral("Anzeige ist gesperrt"));
        else if (outcome == QLatin1String("unsupported"))
            f.script().setUnsupported(ApiOperation::End);
        EndAdRequest asked;
        answer(f, endEverywhere(), &asked);
        f.show(-9, { id });

        EndAction(f.host).run();

        QCOMPARE(asked.adIds, QStringList{ "X1" });
        // Reads a column from wherever this platform keeps it: the platform row is found by
        // ip_parentid, the others by the ad's own id.
        const auto column = [&](const QString &c) {
            return ipRow ? f.value(id, c, "ip_items_platforms", "ip_parentid") : f.value(id, c);
        };
        if (outcome != QLatin1String("fail")) {
            // Ended, or nothing the program can end there: filed either way.
            const bool ended = outcome == QLatin1String("ok");
            // An unsupported end is settled before the adapter's endAd is reached, so no call is
            // recorded.
            QCOMPARE(f.script().callLines().size(), ended ? 1 : 0);
            if (ended)
                QVERIFY(f.script().callLines().first().endsWith(QStringLiteral("endAd(%1)").arg(reference)));
            QCOMPARE(column(state), QStringLiteral("DELETED"));
            QCOMPARE(column(adId), QString());
            QCOMPARE(column(end), QStringLiteral("2026-05-10 12:00:00"));
            // The seller's own end: no stock lists it anew.
            QCOMPARE(column(StockEnd::columnBeside(state)), StockEnd::bySeller());
            // Both outcomes clear the id, set the end date and move the ad from -9 to -8. They
            // differ in the call, the news entry, the 'stop' row in items_work and the message
            // box.
            QCOMPARE(f.value(id, "folder"), QStringLiteral("-8"));
            QCOMPARE(f.counts, (QMap<int, int>{ { -9, -1 }, { -8, 1 } }));
            QCOMPARE(f.newsKinds(), ended ? QStringList{ "end" } : QStringList());
            if (ended)
                QCOMPARE(f.news.first().id, reference);
            QCOMPARE(f.rows("SELECT * FROM items_work WHERE theaction = 'stop'"), ended ? 1 : 0);
            QVERIFY(!f.list->findRowById(QString::number(id)));
            QCOMPARE(boxes.count(), ended ? 0 : 1);
            if (!ended) {
                // The summary names it and tells the seller what to do.
                QCOMPARE(boxes.last().kind, 0);
                QVERIFY2(boxes.last().text.contains(
                             QStringLiteral("Regal: auf %1 nichts zu beenden (%2) Beende die Anzeige dort selbst")
                                 .arg(platform, IApi::notSupportedText(ApiOperation::End))),
                         qPrintable(boxes.last().text));
            }
        } else {
            const QString reason = QStringLiteral("Anzeige ist gesperrt");
            // After a failure the ad is still online, so its state and id have to stay. Without
            // the id it could not be ended later.
            QCOMPARE(column(state), QStringLiteral("ACTIVE"));
            QCOMPARE(column(adId), QStringLiteral("X1"));
            QCOMPARE(f.value(id, "folder"), QStringLiteral("-9"));
            // The map has to be empty, not merely zero: a failed end reports no change of count at
            // all.
            QVERIFY(f.counts.isEmpty());
            QCOMPARE(f.newsKinds(), QStringList{ "endfail" });
            const QString text = QStringLiteral("Beenden auf %1 fehlgeschlagen: %2").arg(platform, reason);
            QCOMPARE(f.news.first().message, text);
            QVERIFY(f.list->findRowById(QString::number(id)));
            // The seller is told which platform failed and why.
            QCOMPARE(boxes.count(), 1);
            // News and message box share the same sentence; the box puts the ad's title in front
            // of it.
            QVERIFY(boxes.last().text.contains(QStringLiteral("Regal: ") + text));
        }
        // The progress reaches its end for all three outcomes, a failure included.
        QCOMPARE(f.status.last(), QStringLiteral("Beenden abgeschlossen 100/100"));
    }

    void soldAndFiled_data()
    {
        QTest::addColumn<int>("price");
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<int>("folder");
        // The folder follows from price and shipping: above 0 it is -6 with shipping and -24
        // without. With price 0 the ad stays in -8, although shipping is ticked.
        QTest::newRow("sold for 50, shipped") << 50 << true << -6;
        QTest::newRow("sold for 50, not shipped") << 50 << false << -24;
        QTest::newRow("sold for 0") << 0 << true << -8;
    }

    // Records the sale on an ad that was online on one platform only. Since it is then offline
    // everywhere, the sale goes on the ad itself and not on a copy.
    void soldAndFiled()
    {
        QFETCH(int, price);
        QFETCH(bool, shipped);
        QFETCH(int, folder);
        AdOpsFixture f;
        const Online ad = sellerAd(f);
        answer(f, sold(price, shipped));
        f.show(-9, { ad.id });
        EndAction(f.host).run();
        QCOMPARE(f.value(ad.id, "folder").toInt(), folder);
        QCOMPARE(f.value(ad.id, "sale_price"), QString::number(price));
        QCOMPARE(f.value(ad.id, "sale_on"), QStringLiteral("eBay Kleinanzeigen"));
        QCOMPARE(f.value(ad.id, "sale_convid"), QStringLiteral("77"));
        QCOMPARE(f.value(ad.id, "sale_datetime"), QStringLiteral("2026-05-10 12:00:00"));
        // The buyer's address only with shipping.
        QCOMPARE(f.value(ad.id, "myname"), shipped ? QStringLiteral("Erika Muster") : QStringLiteral("Verkäufer"));
        // Zip and city end up in one column: "50667" and "Köln" become "50667 Köln". sellerAd()
        // sets no postal code, so it stays empty without shipping.
        QCOMPARE(f.value(ad.id, "postalcode"), shipped ? QStringLiteral("50667 Köln") : QString());
        QCOMPARE(f.value(ad.id, "keywords"), shipped ? QStringLiteral("TRACK1") : QString());
        // With shipping the address is the buyer's, so the seller's phone number must not remain
        // beside it.
        QCOMPARE(f.value(ad.id, "myphone"), shipped ? QString() : QStringLiteral("0221 1"));
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM whatwedo WHERE infotext = 'wurde auf eBay Kleinanzeigen für %1 "
                                       "verkauft'")
                            .arg(price)),
                 1);
        // The ad is first filed in -8 and then moved on, so for price 50 with shipping the counts
        // are -9: -1, -8: 1 - 1 = 0 and -6: 1. The zero entry has to be in the expected map,
        // because QCOMPARE compares the keys as well.
        QMap<int, int> counts{ { -9, -1 }, { -8, price > 0 ? 0 : 1 } };
        if (price > 0)
            counts.insert(folder, 1);
        QCOMPARE(f.counts, counts);
        // Still one row: no copy was made for the sale.
        QCOMPARE(f.rows("SELECT * FROM items"), 1);
    }

    // An ad that stays online gets its sale on a copy; its own contact data
    // is never overwritten. One that failed somewhere gets no sale at all.
    void saleOfAdsThatStayOnline()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const Online both = sellerAd(f, true);      // markt.de fails
        const Online kept = sellerAd(f, true);      // the dialog keeps markt.de below
        const int nowhere = f.ad({ { "folder", -9 }, { "title", "Tisch" }, { "myname", "Verkäufer" } });
        Q_UNUSED(kept)
        f.script().fail("endAd", "Wartungsarbeiten", "markt.de");
        answer(f, sold(40, true));
        // One ad fails on markt.de, the other is online nowhere. A single run has to treat them
        // differently: no sale for the first, a copy for the second.
        f.show(-9, { both.id, nowhere });
        EndAction(f.host).run();

        // The platforms are ended independently: eBay Kleinanzeigen succeeds and is recorded
        // although markt.de fails. The ad stays in -9 because it is still online there.
        QCOMPARE(f.value(both.id, "state"), QStringLiteral("DELETED"));
        QCOMPARE(f.value(both.id, "marktdestate"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(both.id, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.value(both.id, "sale_datetime"), QString());
        QCOMPARE(f.value(both.id, "myname"), QStringLiteral("Verkäufer"));
        QCOMPARE(f.value(nowhere, "myname"), QStringLiteral("Verkäufer"));
        QCOMPARE(f.value(nowhere, "folder"), QStringLiteral("-9"));
        // The ad online nowhere: an offline copy in the sale folder carries the sale.
        const DbRows copies = f.db->selectRows("SELECT * FROM items WHERE folder = -6");
        // Exactly one copy: the ad that failed on markt.de must not get one.
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copies.first().value("title").toString(), QStringLiteral("Tisch"));
        QCOMPARE(copies.first().value("myname").toString(), QStringLiteral("Erika Muster"));
        QCOMPARE(f.counts.value(-6), 1);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("Beenden auf markt.de fehlgeschlagen: Wartungsarbeiten")));
        QVERIFY(boxes.last().text.contains(QStringLiteral("Der Verkauf wurde nicht eingetragen")));
    }

    // An ad a publication holds (its check waits in "Aktiv") is ended on
    // no marketplace: nothing is called, its row stays as it is, and the
    // seller reads why.
    void heldAdIsEndedNowhere()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const Online ad = sellerAd(f, true);
        const QString why = QStringLiteral("Veröffentlichung unterbrochen, wird geprüft");
        // The hold is put on the row directly, with its reason in lasterror; the summary is
        // expected to repeat that text.
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = ?, lasterror = ? WHERE id = ?"),
                              { AdHold::kCheckRefused, why, ad.id }));
        answer(f, endEverywhere());
        f.show(-9, { ad.id });
        EndAction(f.host).run();
        // The hold stops the ad before the first platform, so neither eBay Kleinanzeigen nor
        // markt.de is called.
        QCOMPARE(f.script().callLines().size(), 0);
        QCOMPARE(f.value(ad.id, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(ad.id, "marktdestate"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(ad.id, "folder"), QStringLiteral("-9"));
        QVERIFY(boxes.count() >= 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Sofa: nicht beendet")) && boxes.last().text.contains(why),
                 qPrintable(boxes.last().text));
    }

    void keptPlatformAndNotEnding()
    {
        AdOpsFixture f;
        const Online ad = sellerAd(f, true);
        // Only eBay Kleinanzeigen ticked: ended there, markt.de kept.
        EndAnswers onlyEbay = sold(30, true);
        // Clearing one flag means the ad is deliberately kept on markt.de. That is not a failure,
        // so unlike in saleOfAdsThatStayOnline() the sale is recorded, on a copy.
        onlyEbay.endMarkt = false;
        answer(f, onlyEbay);
        f.show(-9, { ad.id });
        EndAction(f.host).run();
        QCOMPARE(f.script().callLines().size(), 1);
        QCOMPARE(f.value(ad.id, "state"), QStringLiteral("DELETED"));
        QCOMPARE(f.value(ad.id, "marktdestate"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(ad.id, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.value(ad.id, "myname"), QStringLiteral("Verkäufer"));
        QTreeWidgetItem *row = f.list->findRowById(QString::number(ad.id));
        QVERIFY(row);
        // The row stays in the list and shows the new state without the folder being loaded again.
        QCOMPARE(row->data(0, StateRole).toString(), QStringLiteral("DELETED"));
        const DbRows copy = f.db->selectRows("SELECT * FROM items WHERE folder = -6");
        QCOMPARE(copy.size(), 1);
        // The copy only carries the sale. With a marktdeid it would look like a second listing of
        // the ad still online.
        QCOMPARE(copy.first().value("marktdeid").toString(), QString());
        QCOMPARE(copy.first().value("parentad").toInt(), 0);

        // "Anzeige nicht beenden": nothing is ended, each ad gets a copy.
        f.script().clearCalls();
        EndAnswers notEnd = sold(30, false);
        // The sale is not shipped this time, so its copy lands in -24 and cannot be confused with
        // the one from the first run in -6.
        notEnd.endEbay = notEnd.endMarkt = notEnd.endQuoka = notEnd.endShpock = notEnd.endWillhaben = false;
        notEnd.notEndPlease = true;
        answer(f, notEnd);
        f.show(-9, { ad.id });
        EndAction(f.host).run();
        // The call of the first run was cleared before, so 0 speaks for this run alone.
        QCOMPARE(f.script().callLines().size(), 0);
        QCOMPARE(f.rows("SELECT * FROM items WHERE folder = -24"), 1);
        QCOMPARE(f.value(ad.id, "marktdestate"), QStringLiteral("ACTIVE"));
    }

    // A publishing run takes the ad just as it is ended (first case) or as
    // its sale is written (second): what the run holds is left alone, the
    // sale folder counts nothing, and the seller reads what was not done.
    void saleOfAnAdTakenMeanwhile_data()
    {
        QTest::addColumn<QString>("claimedAfter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("folder");
        // The column names the update that sets off the trigger. Updating folder files the ad in
        // -8, before the sale is written; updating sale_datetime writes the sale, before the move
        // to the sale folder.
        QTest::newRow("taken once ended") << "folder" << "Der Verkauf von \"Sofa\" wurde nicht eingetragen" << -8;
        QTest::newRow("taken once sold") << "sale_datetime" << "Sofa: nicht in den Verkaufsordner gelegt" << -8;
    }
    // Lets a database trigger claim the ad between two steps of the action, which gives a fixed
    // point in time without a second process. In both cases the ad ends up in -8 instead of the -6
    // a shipped sale for 50 would lead to.
    void saleOfAnAdTakenMeanwhile()
    {
        QFETCH(QString, claimedAfter);
        QFETCH(QString, text);
        QFETCH(int, folder);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const Online ad = sellerAd(f);
        // The trigger writes only is_edit and pcname, neither of which is a column it watches, so
        // it does not set itself off again. The WHEN clause limits it to ads already in -8.
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER run_takes_it AFTER UPDATE OF %1 ON items WHEN NEW.folder = -8 "
                                             "BEGIN UPDATE items SET is_edit = 4, pcname = 'platz-2' WHERE id = NEW.id; END")
                                  .arg(claimedAfter)));
        answer(f, sold(50, true));
        f.show(-9, { ad.id });
        EndAction(f.host).run();
        QCOMPARE(f.value(ad.id, "folder").toInt(), folder);
        QCOMPARE(f.value(ad.id, "is_edit"), QStringLiteral("4"));
        // This tells the two cases apart: claimed after filing, the sale is missing; claimed after
        // the sale, its time is already there and only the move is left out.
        QCOMPARE(f.value(ad.id, "sale_datetime").isEmpty(), claimedAfter == QLatin1String("folder"));
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(text) && boxes.last().text.contains(AdHold::leftAloneMessage(1)),
                 qPrintable(boxes.last().text));
        // -8 keeps its 1 and -6 has no entry, since the ad never reached the sale folder.
        QCOMPARE(f.counts, (QMap<int, int>{ { -9, -1 }, { -8, 1 } }));
    }

    // The ad is online nowhere, so its sale needs a copy, and the trigger aborts every insert into
    // items. The sale must then be reported as not recorded, with neither the original nor the
    // counts changed.
    void failedCopyStops()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int nowhere = f.ad({ { "folder", -9 }, { "title", "Tisch" } });
        QVERIFY(f.db->execSql("CREATE TRIGGER no_more_items BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'voll'); END"));
        EndAnswers notEnd = sold(30, true);
        notEnd.endEbay = false;
        answer(f, notEnd);
        f.show(-9, { nowhere });
        EndAction(f.host).run();
        QCOMPARE(boxes.count(), 1);
        // This failure has a kind of its own: the summaries in nothingToEndThere() come as 0 or 1.
        QCOMPARE(boxes.last().kind, 2);
        QVERIFY(boxes.last().text.contains(QStringLiteral("Der Verkauf von \"Tisch\" wurde nicht eingetragen")));
        QCOMPARE(f.value(nowhere, "sale_datetime"), QString());
        QVERIFY(f.counts.isEmpty());
    }

    // Covers the steps ahead of any ending: the question about paid features, then what the dialog
    // is offered. Its callback refuses each time, so no platform may be called.
    void beforeTheDialog()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const Online a = sellerAd(f);
        // One ad with a feature is enough to bring up the question for the whole selection; the
        // second ad has none.
        f.db->execSql(QStringLiteral("UPDATE items SET features = 'HIGHLIGHT' WHERE id = %1").arg(a.id));
        const Online b = sellerAd(f);
        int dialogs = 0;
        EndAdRequest asked;
        f.host.runEndDialog = [&](const EndAdRequest &request, EndAnswers &) {
            ++dialogs;
            asked = request;
            return false;
        };
        // Paid features: "No" stops before the dialog.
        f.show(-9, { a.id, b.id });
        boxes.answerNext(false);
        EndAction(f.host).run();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Sonderoptionen gefunden"));
        QCOMPARE(dialogs, 0);
        // "Yes": the dialog offers eBay Kleinanzeigen, price 0 for two ads; cancelled, nothing changes.
        boxes.answerNext(true);
        EndAction(f.host).run();
        QCOMPARE(dialogs, 1);
        QVERIFY(asked.ebay && !asked.markt && !asked.quoka && !asked.shpock && !asked.willhaben);
        QCOMPARE(asked.salePrice, 0);
        // The ids are passed on one per ad, and equal ones are not merged.
        QCOMPARE(asked.adIds, (QStringList{ "E1", "E1" }));
        QCOMPARE(f.script().callLines().size(), 0);
        // One ad: its price is the suggestion.
        f.show(-9, { b.id });
        EndAction(f.host).run();
        // The price is only suggested for a single ad: 120 here, but 0 for the two ads before,
        // whose prices would not fit one sale.
        QCOMPARE(asked.salePrice, 120);
        // A cancelled dialog has to release the running mark as well.
        QVERIFY(!f.running);
    }

    // The template counts as online through the ad whose parentad points to it. Ending that ad has
    // to take the template's hasonline back to 0.
    void templatesAndOtherPlatforms()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int templ = f.ad({ { "folder", -10 }, { "title", "Vorlage" } });
        const Online ad = sellerAd(f);
        f.db->execSql(QStringLiteral("UPDATE items SET parentad = %1 WHERE id = %2").arg(templ).arg(ad.id));
        f.db->execSql(QStringLiteral("UPDATE items SET marker = marker WHERE id = %1").arg(templ));
        // Makes sure of the starting point: without a 1 here, the 0 after the run would prove
        // nothing.
        QCOMPARE(f.value(templ, "hasonline"), QStringLiteral("1"));
        // A platform this action cannot end does not keep the ad out of -8.
        f.platformRow(ad.id, "gebraucht.de", f.account("gebraucht.de"), "G1");
        answer(f, endEverywhere());
        f.show(-9, { ad.id });
        EndAction(f.host).run();
        QCOMPARE(f.value(ad.id, "folder"), QStringLiteral("-8"));
        QCOMPARE(f.value(templ, "hasonline"), QStringLiteral("0"));
        // The entry is left as it was: the ad is filed in -8, but nothing claims that it was ended
        // on gebraucht.de.
        QCOMPARE(f.value(ad.id, "ip_state", "ip_items_platforms", "ip_parentid"), QStringLiteral("ACTIVE"));
    }

    // Entries with nothing to end there (a deleted account, a platform this
    // action does not end) neither fail nor keep the ad; the summary names
    // them. A failure elsewhere still keeps it.
    void nothingToEndThere_data()
    {
        QTest::addColumn<QString>("other");   // the ad's second entry
        QTest::addColumn<bool>("ebayFails");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("note");
        QTest::newRow("deleted account") << "account" << false << "-8"
                                         << "Sofa: nichts zu beenden, das Konto zur Anzeige ist nicht mehr vorhanden";
        QTest::newRow("other platform") << "gebraucht.de" << false << "-8"
                                        << "Sofa: auf gebraucht.de nichts zu beenden, dort beendet das Programm keine "
                                           "Anzeigen";
        QTest::newRow("deleted account, eBay fails") << "account" << true << "-9"
                                                     << "Sofa: nichts zu beenden, das Konto zur Anzeige ist nicht mehr "
                                                        "vorhanden";
    }
    void nothingToEndThere()
    {
        QFETCH(QString, other);
        QFETCH(bool, ebayFails);
        QFETCH(QString, folder);
        QFETCH(QString, note);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const Online ad = sellerAd(f);
        if (other == QLatin1String("account")) {
            // The test creates no account 99, so the markt.de entry looks active but leads to no
            // account that could end it.
            f.db->execSql(QStringLiteral("UPDATE items SET account_marktde = 99, marktde_active = 1, marktdeid = 'M9', "
                                         "marktdestate = 'ACTIVE' WHERE id = %1")
                              .arg(ad.id));
        } else {
            f.platformRow(ad.id, other, f.account(other), "G1");
        }
        if (ebayFails)
            f.script().fail("endAd", QStringLiteral("Wartungsarbeiten"));
        answer(f, endEverywhere());
        f.show(-9, { ad.id });
        EndAction(f.host).run();
        // The entry with nothing to end has no say in the folder: the ad goes to -8 in both rows
        // where eBay Kleinanzeigen succeeds, and stays in -9 only when that fails.
        QCOMPARE(f.value(ad.id, "folder"), folder);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Nichts zu beenden gab es hier:\n\n") + note),
                 qPrintable(boxes.last().text));
        // The box has kind 0 if there are only notes and 1 once a real failure is among them.
        QCOMPARE(boxes.last().kind, ebayFails ? 1 : 0);
        if (ebayFails)
            QVERIFY(boxes.last().text.contains(QStringLiteral("Beenden auf eBay Kleinanzeigen fehlgeschlagen")));
        if (other == QLatin1String("account")) {
            QVERIFY(f.newsKinds().contains(QStringLiteral("xfail")));
            // With the account gone nothing was ended on markt.de, so the ad id stays on the row.
            QCOMPARE(f.value(ad.id, "marktdeid"), QStringLiteral("M9"));
        } else {
            QCOMPARE(f.value(ad.id, "ip_state", "ip_items_platforms", "ip_parentid"), QStringLiteral("ACTIVE"));
        }
    }

    // The program's own Quoka adapter, against the fake API: Quoka offers no
    // end, so nothing is sent; an ad online only there is ended all the
    // same and the seller is told to end it on Quoka's pages.
    void quokaOnlyAdIsEnded()
    {
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        f.env.publish();
        MessageBoxRecorder boxes;
        FakeQuoka fake;
        fake.install();
        const QString user = QStringLiteral("q@example.org");
        fake.addAccount(user, QStringLiteral("Geheim 1"));
        const int account = f.account(QStringLiteral("Quoka"), user);
        // The account holds the fake's own token, so a missing login cannot be the reason that no
        // request is sent.
        QVERIFY(AccountDatabase::storeToken(*f.db, account, fake.tokenOf(user)));
        const int ad = f.ad({ { "folder", -9 }, { "title", "Regal" }, { "ebay_active", 0 }, { "account_quoka", account },
                              { "quoka_active", 1 }, { "quokaid", "Q77" }, { "quokaidmod", "Q77-m" },
                              { "quokastate", "ACTIVE" } });
        EndAdRequest asked;
        answer(f, endEverywhere(), &asked);
        f.show(-9, { ad });
        EndAction(f.host).run();
        // The dialog still offers Quoka: the seller can tick it although the adapter has no way to
        // end the ad.
        QVERIFY(asked.quoka);
        QCOMPARE(fake.server().requests().size(), 0);
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-8"));
        QCOMPARE(f.value(ad, "quokastate"), QStringLiteral("DELETED"));
        QCOMPARE(f.value(ad, "quokaenddate"), QStringLiteral("2026-05-10 12:00:00"));
        QCOMPARE(f.counts, (QMap<int, int>{ { -9, -1 }, { -8, 1 } }));
        // A platform without an end counts as a note and not as a failure, so no "endfail" appears
        // and the box has kind 0.
        QVERIFY(!f.newsKinds().contains(QStringLiteral("endfail")));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, 0);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Regal: auf Quoka nichts zu beenden")),
                 qPrintable(boxes.last().text));
    }

    void endWindowTargetFolder()
    {
        AdOpsFixture f;
        const Online ad = sellerAd(f);
        // runWith() takes ids, answers and target folder directly, so neither the list nor the
        // dialog is needed. A shipped sale for 25 would go to -6 by itself; the given -21 takes
        // its place.
        EndAction(f.host).runWith({ QString::number(ad.id) }, sold(25, true), -21);
        QCOMPARE(f.value(ad.id, "folder"), QStringLiteral("-21"));
        QCOMPARE(f.counts.value(-21), 1);
    }

    // The folder tree's end window: opened without blocking, the ad is ended
    // on acceptance and a sold ad goes to the target folder.
    void endWindowOfTheFolderTree()
    {
        AdOpsFixture f;
        const Online ad = sellerAd(f);
        AdOperations operations(f.host);
        // The window is opened without blocking and no pointer to it is handed back, so it is
        // looked up among the visible top-level widgets. The result is null if none is open.
        const auto openWindow = [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *d = qobject_cast<EndAd *>(w); d && d->isVisible())
                    return d;
            }
            // The cast gives both return statements the same type, which a lambda without a
            // declared return type requires.
            return static_cast<EndAd *>(nullptr);
        };
        operations.showEndWindowForDeleted(QString::number(ad.id), -22);
        EndAd *cancelled = openWindow();
        QVERIFY(cancelled);
        QCOMPARE(cancelled->property("targetFolder").toInt(), -22);
        // Closing the window without accepting must not reach a platform.
        cancelled->reject();
        QCOMPARE(f.script().callLines().size(), 0);
        // The window has to be gone before the next request, since an open one blocks it.
        // QTRY_VERIFY keeps the event loop running while it waits.
        QTRY_VERIFY(!openWindow());

        operations.showEndWindowForDeleted(QString::number(ad.id), -22);
        EndAd *dialog = openWindow();
        QVERIFY(dialog);
        // A second request while one is open opens nothing more.
        operations.showEndWindowForDeleted(QString::number(ad.id), -22);
        // The widgets are found by their object names, so renaming them in the dialog breaks this
        // test.
        dialog->findChild<QCheckBox *>(QStringLiteral("IsSale"))->setChecked(true);
        dialog->findChild<QSpinBox *>(QStringLiteral("IsSalePrice"))->setValue(35);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        // The ad is ended within the click itself, so no waiting is needed. The single call also
        // shows that the extra request did not end the ad twice.
        QCOMPARE(f.script().callLines().size(), 1);
        // A sale for 35 without shipping would go to -24; the window's target folder -22 takes
        // precedence.
        QCOMPARE(f.value(ad.id, "folder"), QStringLiteral("-22"));
        QCOMPARE(f.value(ad.id, "sale_price"), QStringLiteral("35"));
        // Shipping was not ticked, so the seller's name stays on the ad.
        QCOMPARE(f.value(ad.id, "myname"), QStringLiteral("Verkäufer"));
    }

    void engines_data() { DbTestEngine::addRows(); }

    // Runs a sale with both ways of recording it, on the ad itself and on a copy, against each
    // engine that DbTestEngine lists, because the copying and updating has to work on all of them.
    void engines()
    {
        QFETCH(QString, engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        QVERIFY(f.isValid());
        const Online filed = sellerAd(f);
        // This ad still has an itemid and a platform row but is online nowhere. That is what tests
        // the copy: it has to come out without these ids.
        const int nowhere = f.ad({ { "folder", -9 }, { "title", "Tisch" }, { "itemid", "old" } });
        f.platformRow(nowhere, "shpock", 99, "S9", 0);
        answer(f, sold(60, true));
        f.show(-9, { filed.id, nowhere });
        EndAction(f.host).run();
        QCOMPARE(f.value(filed.id, "folder"), QStringLiteral("-6"));
        QCOMPARE(f.value(filed.id, "street"), QStringLiteral("Hauptstr. 1"));
        // Both sales are shipped and above 0, so both land in -6; leaving out the first ad's id
        // finds the copy.
        const QString copy = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE folder = -6 AND id <> %1").arg(filed.id));
        QVERIFY(!copy.isEmpty());
        QCOMPARE(f.value(copy.toInt(), "itemid"), QString());
        QCOMPARE(f.value(copy.toInt(), "ip_itemid", "ip_items_platforms", "ip_parentid"), QString());
        // Only the copy loses the id; the original keeps it.
        QCOMPARE(f.value(nowhere, "itemid"), QStringLiteral("old"));
    }
};

// With Qt Widgets in use this main function creates a QApplication, which the window test needs
// for its dialogs.
QTEST_MAIN(TstEndAds)
#include "tst_endads.moc"
