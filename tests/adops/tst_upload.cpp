/*
 * Runs UploadAction on ads in various folders and checks what it writes: folder and former folder,
 * marketplace ids, update flags, waiting state, folder counts, tray message and boxes. Each test
 * inserts ads, shows or picks them in the list and then calls run(), which works from that list
 * and the current folder state. Two outcomes are told apart throughout: a new listing drops the
 * old marketplace id, an update keeps it and sets the do_update flags. The wake-up of the
 * publishing worker is only counted, through a hook set by prepare().
 */
#include "AdOpsFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/AdConversationsAction.h"
#include "adops/Outbox.h"
#include "adops/UploadAction.h"
#include "common/HttpHelpers.h"
#include "workers/publishing/ListerSql.h"

#include <QtTest>

// The upload action: new listings from templates, ended, planned and shop
// folders; updates of online ads; retries in the outbox; the platform and
// stock checks and the publishing worker's hold.
class TstUpload : public QObject
{
    Q_OBJECT

    int wakes = 0;

    // Has to come before run() where wakes is checked. The counter is a member shared by all tests
    // of the object, so it is reset here; otherwise the wake-ups of an earlier test would be
    // counted too.
    void prepare(AdOpsFixture &f)
    {
        f.host.wakePublisher = [this] { ++wakes; };
        wakes = 0;
    }

private slots:
    void endedAdBecomesNewListing()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        prepare(f);
        const int account = f.account(QStringLiteral("eBay Kleinanzeigen"));
        // Filled with leftovers of the former listing (id, state, views), so the checks below can
        // tell which of them a new listing clears.
        const int ad = f.ad({ { "folder", -8 }, { "account", account }, { "ebay_active", 1 }, { "itemid", "S_42" },
                              { "state", "DELETED" }, { "viewcount", 7 }, { "features", "top" } });
        f.platformRow(ad, QStringLiteral("shpock"), account, QStringLiteral("sh9"));
        f.show(-8, { ad });
        UploadAction(f.host).run();
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "folderold"), QStringLiteral("-8"));
        // Id, state and view count belong to the old listing and are cleared. The choice of
        // platforms is kept, as ebay_active and ip_active show below.
        QCOMPARE(f.value(ad, "itemid"), QString());
        QCOMPARE(f.value(ad, "state"), QString());
        QCOMPARE(f.value(ad, "viewcount"), QStringLiteral("0"));
        QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.value(ad, "pcname"), localHostName());
        QVERIFY(f.value(ad, "lasterror").startsWith(QStringLiteral("WILLSEND")));
        // The platform row is treated like the ad: its old id goes, the row itself and its active
        // mark stay, so the ad is listed there again.
        QCOMPARE(f.value(ad, "ip_itemid", "ip_items_platforms", "ip_parentid"), QString());
        QCOMPARE(f.value(ad, "ip_active", "ip_items_platforms", "ip_parentid"), QStringLiteral("1"));
        QCOMPARE(f.value(ad, "ebay_active"), QStringLiteral("1"));
        QCOMPARE(f.list->topLevelItemCount(), 0);
        // The counts are differences: one more in the outbox, one less among the ended ads.
        QCOMPARE(f.counts.value(-2), 1);
        QCOMPARE(f.counts.value(-8), -1);
        QCOMPARE(f.tray.size(), 1);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(wakes, 1);
    }

    void plannedAdKeepsItsFormerFolder()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        prepare(f);
        const int ad = f.ad({ { "folder", -3 }, { "folderold", 12 }, { "planning", "2026-12-24 10:00:00" },
                              { "marktde_active", 1 } });
        f.show(-3, { ad });
        UploadAction(f.host).run();
        // The planned folder is not recorded as the former one: folderold keeps 12, where the ad
        // came from before it was planned. An ended ad, in contrast, gets -8.
        QCOMPARE(f.value(ad, "folderold"), QStringLiteral("12"));
        // The planned time is cleared, since the ad is now queued for publishing.
        QCOMPARE(f.value(ad, "planning"), QString());
        QCOMPARE(f.counts.value(-3), -1);
    }

    void updateFromActiveSubFolder()
    {
        AdOpsFixture f;
        prepare(f);
        const int ad = f.ad({ { "folder", -9 }, { "folderactive", 5 }, { "marktde_active", 1 }, { "marktdeid", "77" },
                              { "marktdestate", "ACTIVE" } });
        // Set before show(): the ad lies in folder -9, and its sub-folder is held separately in
        // folderactive.
        f.state.currentActiveFolder = 5;
        f.show(-9, { ad }, -9);
        UploadAction(f.host).run();
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "folderold"), QStringLiteral("-9"));
        // An online ad is updated, so its marketplace id must survive; without it the ad would be
        // listed a second time.
        QCOMPARE(f.value(ad, "marktdeid"), QStringLiteral("77"));
        // All three flags are set together, not just the one of the platform that holds an id.
        for (const char *flag : { "do_update_ebay", "do_update_quoka", "do_update_marktde" })
            QCOMPARE(f.value(ad, flag), QStringLiteral("1"));
        // The count is taken from sub-folder 5, where the ad was shown, although its folder column
        // said -9.
        QCOMPARE(f.counts.value(5), -1);
        QCOMPARE(f.counts.value(-2), 1);
        QCOMPARE(wakes, 1);
    }

    void platformCheck_data()
    {
        QTest::addColumn<QVariantMap>("platforms");
        QTest::addColumn<int>("shpockRow");   // ip_active of a Shpock row, -1: no row
        QTest::addColumn<bool>("queued");
        // New ads are on eBay Kleinanzeigen unless told otherwise.
        QTest::newRow("kalaydo only") << QVariantMap{ { "ebay_active", 0 }, { "kalaydo_active", 1 } } << -1 << false;
        QTest::newRow("none") << QVariantMap{ { "ebay_active", 0 } } << -1 << false;
        QTest::newRow("quoka") << QVariantMap{ { "ebay_active", 0 }, { "quoka_active", 1 } } << -1 << true;
        // All flags in items are off, yet an active row in ip_items_platforms is enough; the next
        // case shows that the row's mere existence is not.
        QTest::newRow("active platform row") << QVariantMap{ { "ebay_active", 0 } } << 1 << true;
        QTest::newRow("inactive platform row") << QVariantMap{ { "ebay_active", 0 } } << 0 << false;
    }
    void platformCheck()
    {
        QFETCH(QVariantMap, platforms);
        QFETCH(int, shpockRow);
        QFETCH(bool, queued);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        prepare(f);
        // Always fit to be queued, so each row also shows that a refused ad does not hold back the
        // others in the selection.
        const int good = f.ad({ { "folder", -10 }, { "ebay_active", 1 } });
        platforms.insert(QStringLiteral("folder"), -10);
        const int other = f.ad(platforms);
        if (shpockRow >= 0)
            f.platformRow(other, QStringLiteral("shpock"), 1, QString(), shpockRow);
        f.show(-10, { good, other }, -10);
        UploadAction(f.host).run();
        QCOMPARE(f.value(good, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(other, "folder"), queued ? QStringLiteral("-2") : QStringLiteral("-10"));
        // The tray message appears only when no ad was refused. With one refused, the good ad is
        // still queued, but the seller gets the warning box instead.
        QCOMPARE(f.tray.size(), queued ? 1 : 0);
        if (!queued) {
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.last().text,
                     QStringLiteral("Die ausgewählte Anzeige hat keine aktive Plattform, bitte füge diese hinzu"));
        }
        QCOMPARE(f.counts.value(-2), queued ? 2 : 1);
    }

    void stockRules_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("external");
        QTest::addColumn<bool>("queued");
        // The rule codes depend on the type: for jtl -8 and -9 refuse an ad without stock and -10
        // lets it through; for shopware 1 refuses and 2 lets it through.
        QTest::newRow("jtl ends without stock") << "jtl" << "-8" << "abc_1" << false;
        QTest::newRow("jtl pauses without stock") << "jtl" << "-9" << "abc_1" << false;
        QTest::newRow("jtl ignores stock") << "jtl" << "-10" << "abc_1" << true;
        QTest::newRow("shopware pauses") << "shopware" << "1" << "abc_1" << false;
        QTest::newRow("shopware ignores stock") << "shopware" << "2" << "abc_1" << true;
        // The ad's externalid starts with "xyz", the stored interface has the uid "abc". With no
        // interface to supply a rule, zero stock does not stop the upload.
        QTest::newRow("no interface matches") << "jtl" << "-8" << "xyz_1" << true;
        // Same rule value as the first jtl row, but the stock rule is not applied to this type.
        QTest::newRow("woocommerce") << "woocommerce" << "-8" << "abc_1" << true;
    }
    void stockRules()
    {
        QFETCH(QString, type);
        QFETCH(QString, rule);
        QFETCH(QString, external);
        QFETCH(bool, queued);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        prepare(f);
        f.db->insertRecord({ { "extapis_uid", "abc" }, { "extapis_type", type }, { "extapis_nostockaction", rule } },
                           QStringLiteral("extapis"));
        // quantity 0 is what brings the rule into play; the platform is active, so a refusal can
        // only come from the stock check.
        const int ad = f.ad({ { "folder", 30 }, { "externalid", external }, { "quantity", 0 }, { "ebay_active", 1 } });
        f.pick(30, -33, { ad });
        UploadAction(f.host).run();
        QCOMPARE(f.value(ad, "folder"), queued ? QStringLiteral("-2") : QStringLiteral("30"));
        if (!queued)
            QCOMPARE(boxes.last().text, QStringLiteral("Eine Anzeige hat keinen Bestand und wurde ignoriert"));
    }

    void retryTakesOverAndRespectsTheWorker()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        prepare(f);
        // Queued elsewhere and failed there; taken by the worker right now.
        const int failed = f.ad({ { "folder", -2 }, { "pcname", "andere" }, { "is_edit", 1 },
                                  { "lasterror", "Fehler beim Hochladen" } });
        // Differs from the failed ad in is_edit and in its empty lasterror. It also belongs to
        // this computer, so the matching name alone does not make it free to take.
        const int busy = f.ad({ { "folder", -2 }, { "pcname", localHostName() }, { "is_edit", ListerSql::kPublishing },
                                { "lasterror", "" } });
        f.show(-2, { failed, busy });
        UploadAction(f.host).run();
        // Retrying takes the ad over: this computer's name, is_edit back to 0 and a waiting state
        // in place of the error.
        QCOMPARE(f.value(failed, "pcname"), localHostName());
        QCOMPARE(f.value(failed, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.value(failed, "lasterror"), Outbox::waitingState(Outbox::Kind::Retry));
        // The ad stays in the shown folder, so its row is kept and has to be given the new state
        // as well; the database alone would leave the old error on display.
        QCOMPARE(f.list->findRowById(QString::number(failed))->data(0, LastErrorRole).toString(),
                 Outbox::waitingState(Outbox::Kind::Retry));
        QCOMPARE(f.value(busy, "is_edit"), QString::number(ListerSql::kPublishing));
        QCOMPARE(f.value(busy, "lasterror"), QString());
        QCOMPARE(f.list->topLevelItemCount(), 2);
        // A retry moves nothing between folders, so no count may change.
        QVERIFY(f.counts.isEmpty());
        // One box, for the ad the worker holds; the retried ad gives no cause for a message.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, 1);
    }

    // "Inserierte Anzeigen dieser Vorlage..." lists the template's published
    // copies in the active folder; "Aktualisieren" there updates them with
    // their marketplace ids instead of listing them anew.
    void publishedCopiesOfATemplateAreUpdated_data()
    {
        QTest::addColumn<int>("templateFolder");
        QTest::addColumn<int>("kind");
        QTest::newRow("templates folder") << -10 << -10;
        QTest::newRow("user folder") << 12 << -10;
        QTest::newRow("shop folder") << 30 << -33;
    }
    void publishedCopiesOfATemplateAreUpdated()
    {
        QFETCH(int, templateFolder);
        QFETCH(int, kind);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        prepare(f);
        // Showing the copies switches the folder and relies on the host to load the list again.
        // Without this hook the list would still hold the template.
        f.host.reloadList = [&f] { f.list->reloadData(); };
        const int account = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const int templ = f.ad({ { "folder", templateFolder }, { "ebay_active", 1 }, { "account", account } });
        const int active = f.ad({ { "folder", -9 }, { "parentad", templ }, { "itemid", "S_11" }, { "state", "ACTIVE" },
                                  { "ebay_active", 1 }, { "account", account } });
        const int inSub = f.ad({ { "folder", -9 }, { "folderactive", 5 }, { "parentad", templ }, { "itemid", "S_12" },
                                 { "state", "ACTIVE" }, { "ebay_active", 1 }, { "account", account } });
        f.platformRow(inSub, QStringLiteral("shpock"), account, QStringLiteral("sh12"));
        // Active but without parentad: it must not be among the two rows listed below.
        f.ad({ { "folder", -9 }, { "itemid", "S_13" }, { "ebay_active", 1 } });   // not from this template
        if (kind == -33)
            f.pick(templateFolder, kind, { templ });
        else
            f.show(templateFolder, { templ }, kind);

        AdConversationsAction(f.host).show();
        // The folder state has to change along with the list. If it still named the template's
        // folder, the upload that follows could take the copies for templates.
        QCOMPARE(f.state.currentFolder, -9);
        QCOMPARE(f.state.currentFolderKind, -100);
        QCOMPARE(f.list->topLevelItemCount(), 2);
        // The rows were just loaded anew, so the copies have to be selected before the upload can
        // act on them.
        f.list->selectAll();
        UploadAction(f.host).run();

        for (int ad : { active, inSub }) {
            QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
            QCOMPARE(f.value(ad, "folderold"), QStringLiteral("-9"));
            // A new listing would have cleared the state; that it is still ACTIVE shows the update
            // path, as do the ids checked below.
            QCOMPARE(f.value(ad, "state"), QStringLiteral("ACTIVE"));
            QCOMPARE(f.value(ad, "lasterror"), Outbox::waitingState(Outbox::Kind::Update));
            for (const char *flag : { "do_update_ebay", "do_update_quoka", "do_update_marktde" })
                QCOMPARE(f.value(ad, flag), QStringLiteral("1"));
        }
        QCOMPARE(f.value(active, "itemid"), QStringLiteral("S_11"));
        QCOMPARE(f.value(inSub, "itemid"), QStringLiteral("S_12"));
        QCOMPARE(f.value(inSub, "ip_itemid", "ip_items_platforms", "ip_parentid"), QStringLiteral("sh12"));
        // The template is only the way to its copies: it stays in its folder and is not queued
        // itself.
        QCOMPARE(f.value(templ, "folder"), QString::number(templateFolder));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -2")), 2);
        // The whole map is compared, so any extra entry fails. The two copies come from different
        // places: one is taken from -9 itself, the other from sub-folder 5.
        QCOMPARE(f.counts, (QMap<int, int>{ { -2, 2 }, { -9, -1 }, { 5, -1 } }));
        QCOMPARE(f.tray, QStringList{ QStringLiteral("Anzeigen im Ausgang: Die ausgewählen Anzeigen werden demnächst "
                                                     "aktualisiert") });
        QCOMPARE(boxes.count(), 0);
    }

    // Whatever the list came from, each ad's own folder decides: online ads
    // are updated, outbox ads are left alone, the others are listed anew.
    void ownFolderDecides_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("own");
        QTest::addColumn<QString>("folderAfter");
        QTest::addColumn<QString>("itemIdAfter");
        QTest::newRow("active ad in a template list") << -10 << -10 << -9 << "-2" << "S_5";
        QTest::newRow("paused ad in a shop list") << 30 << -33 << -7 << "-2" << "S_5";
        QTest::newRow("outbox ad in a template list") << -10 << -10 << -2 << "-2" << "S_5";
        // The one row with a new listing: an ended ad shown in the ended folder loses S_5. The
        // same ad in the active list, one row below, stays in -8 and keeps its id.
        QTest::newRow("ended ad in the ended folder") << -8 << -100 << -8 << "-2" << "";
        QTest::newRow("ended ad in the active list") << -9 << -100 << -8 << "-8" << "S_5";
        QTest::newRow("outbox ad in the active list") << -9 << -100 << -2 << "-2" << "S_5";
    }
    void ownFolderDecides()
    {
        QFETCH(int, shown);
        QFETCH(int, kind);
        QFETCH(int, own);
        QFETCH(QString, folderAfter);
        QFETCH(QString, itemIdAfter);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        prepare(f);
        // An outbox ad gets an empty lasterror together with is_edit 1, which is the state of an
        // ad in the worker's hands; with an error text it would count as failed and be retried.
        const int ad = f.ad({ { "folder", own }, { "itemid", "S_5" }, { "ebay_active", 1 }, { "is_edit", 1 },
                              { "lasterror", own == -2 ? QString() : QStringLiteral("alt") } });
        f.pick(shown, kind, { ad });
        UploadAction(f.host).run();
        QCOMPARE(f.value(ad, "folder"), folderAfter);
        QCOMPARE(f.value(ad, "itemid"), itemIdAfter);
        if (own == -2) {
            // The worker's ad stays with it.
            QCOMPARE(f.value(ad, "is_edit"), QStringLiteral("1"));
            QCOMPARE(f.value(ad, "lasterror"), QString());
            QVERIFY(f.counts.isEmpty());
        } else if (folderAfter == QLatin1String("-2")) {
            // The former folder is the ad's own, not the one the list was showing: a paused ad in
            // shop list 30 gets -7. An ended ad that stays in -8 reaches neither branch.
            QCOMPARE(f.value(ad, "folderold"), QString::number(own));
            QCOMPARE(f.counts.value(-2), 1);
            QCOMPARE(f.list->topLevelItemCount(), 0);
        }
    }

    // An ad the marketplace took but whose id could not be stored is not
    // taken again, from the outbox nor as a planned ad (a new listing would
    // lose the id); the seller is shown the worker's text, which names the
    // id, and the action that releases it there.
    void retryLeavesUnstoredIdAlone_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<QString>("release");
        // The release action depends on the folder: cancelling in the outbox, lifting the plan for
        // a planned ad. The message has to name the one that is available there.
        QTest::newRow("Erneut probieren") << -2 << QStringLiteral("Inserieren abbrechen");
        QTest::newRow("In Anzeigenausgang legen") << -3 << QStringLiteral("Planung aufheben");
    }
    void retryLeavesUnstoredIdAlone()
    {
        QFETCH(int, folder);
        QFETCH(QString, release);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        prepare(f);
        const QString text = QStringLiteral("Die Anzeige ist online (Anzeigen-ID 2000000001), die ID konnte aber nicht "
                                            "gespeichert werden");
        // Has an error text and another computer's name, just as an ad that may be retried can
        // have; is_edit alone marks it as not to be taken.
        const int held = f.ad({ { "folder", folder }, { "title", "Stehlampe" }, { "is_edit", ListerSql::kIdNotStored },
                                { "lasterror", text }, { "pcname", "andere" }, { "ebay_active", 1 },
                                { "itemid", "2000000001" } });
        // Selected together with the held ad to show that one held ad does not stop the rest.
        const int failed = f.ad({ { "folder", folder }, { "is_edit", 1 }, { "lasterror", "Fehler beim Hochladen" },
                                  { "ebay_active", 1 } });
        f.show(folder, { held, failed });
        UploadAction(f.host).run();
        QCOMPARE(f.value(held, "is_edit"), QString::number(ListerSql::kIdNotStored));
        QCOMPARE(f.value(held, "lasterror"), text);
        QCOMPARE(f.value(held, "pcname"), QStringLiteral("andere"));
        QCOMPARE(f.value(held, "folder"), QString::number(folder));
        QCOMPARE(f.value(held, "itemid"), QStringLiteral("2000000001"));
        QCOMPARE(f.value(failed, "is_edit"), QStringLiteral("0"));
        // Holds for both rows: from -2 the ad stays in the outbox, from -3 it is moved there.
        QCOMPARE(f.value(failed, "folder"), QStringLiteral("-2"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, 1);
        // The title comes before the worker's text, so the seller can tell which ad is meant when
        // several are selected.
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Stehlampe: ") + text), qPrintable(boxes.last().text));
        QVERIFY(boxes.last().text.contains(QLatin1Char('"') + release + QLatin1Char('"')));
        // An ad with an unstored id must not be reported with the wording for ads being published
        // at the moment, as waiting would not free it.
        QVERIFY(!boxes.last().text.contains(QStringLiteral("gerade inseriert")));
    }

    void hiddenFolderOnlyWakesTheWorker()
    {
        AdOpsFixture f;
        prepare(f);
        const int ad = f.ad({ { "folder", -21 }, { "ebay_active", 1 } });
        f.show(-21, { ad });
        UploadAction(f.host).run();
        // The ad is neither moved nor relisted from this folder; the single wake-up is the only
        // effect checked.
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-21"));
        QCOMPARE(wakes, 1);
    }
};

QTEST_MAIN(TstUpload)
#include "tst_upload.moc"
