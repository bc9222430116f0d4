/*
 * Checks what AdOperations does with ads once an editor has closed, reading the result from the
 * database rows, the visible list, the folder counts, the tray messages and the publisher
 * wake-ups. A test creates ads in an AdOpsFixture, usually shows them in the list, replaces an
 * editor callback on f.host and then calls the operation. Whatever the callback writes to the
 * database is what the operation finds as the editor's work, so it has to be in place before the
 * call. The wake counter and the edited ids belong to the test object and outlive a single test,
 * which is why scriptEditor() resets both.
 */
#include "AdOpsFixture.h"
#include "LockedSessionKiller.h"
#include "MessageBoxRecorder.h"
#include "UrlRecorder.h"

#include "adops/AdOperations.h"
#include "adops/Outbox.h"
#include "adops/TemplateAction.h"
#include "common/HttpHelpers.h"
#include "workers/publishing/ListerSql.h"

#include <QtTest>

// After the editor saved: which edited ads go to the outbox, which are
// queued again and which rows are refreshed; templates of one ad (the id
// the editor inserted) and of several ads; ads saved by a new-ad editor.
class TstEditTemplates : public QObject
{
    Q_OBJECT

    int wakes = 0;
    QStringList edited;

    // The editor "saves": the edit writes what the editor would.
    void scriptEditor(AdOpsFixture &f, bool accept, const std::function<void()> &save = {})
    {
        // Both records start afresh because a test may script the editor twice:
        // templateAndCancelledEdits() sees one wake after the first edit and needs 0 after the
        // second.
        wakes = 0;
        edited.clear();
        f.host.wakePublisher = [this] { ++wakes; };
        // The callback keeps its own copy of save, but a lambda passed as save may refer to locals
        // of the test, so the operation has to run before the test returns. The ids are recorded
        // even when the editor is cancelled.
        f.host.runEditor = [this, accept, save](const QStringList &ids, std::unique_ptr<ActionProgress> *) {
            edited = ids;
            // Without a save argument the std::function is empty, and calling it would throw
            // std::bad_function_call.
            if (accept && save)
                save();
            return accept;
        };
    }

private slots:
    // Three ads from -9 are edited together. The first gets a change flag on its own row, the
    // second only a new title, the third a flag on a platform row. A flag in either place moves
    // the ad to -2; the title alone does not.
    void onlineAdsWithChangesGoToTheOutbox()
    {
        AdOpsFixture f;
        QList<int> ads;
        for (int i = 0; i < 3; ++i)
            ads << f.ad({ { "folder", -9 }, { "title", QStringLiteral("Alt %1").arg(i) } });
        const int second = f.platformRow(ads.at(2), QStringLiteral("shpock"), 1, QStringLiteral("s1"));
        f.platformRow(ads.at(2), QStringLiteral("willhaben.at"), 1, QStringLiteral("w1"));
        f.show(-9, ads);
        scriptEditor(f, true, [&] {
            f.db->execSql(QStringLiteral("UPDATE items SET title = 'Neu', do_update_marktde = 1 WHERE id = %1").arg(ads.at(0)));
            f.db->execSql(QStringLiteral("UPDATE items SET title = 'Neu' WHERE id = %1").arg(ads.at(1)));
            // second is the row for shpock, and the willhaben.at row was inserted right after it,
            // so second + 1 addresses that one: with 1 for shpock, the update hits 2. An insert
            // between the two would break this.
            f.db->execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_do_update = 1 WHERE ip_id = %1").arg(second + 1));
        });
        AdOperations(f.host).edit();
        QCOMPARE(edited.size(), 3);
        QCOMPARE(f.value(ads.at(0), "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ads.at(0), "folderold"), QStringLiteral("-9"));
        QCOMPARE(f.value(ads.at(0), "pcname"), localHostName());
        QCOMPARE(f.value(ads.at(0), "lasterror"), Outbox::waitingState(Outbox::Kind::NewListing));
        // Moving the ad leaves its change flag set; only the folder fields, the host name and the
        // waiting text are expected to differ.
        QCOMPARE(f.value(ads.at(0), "do_update_marktde"), QStringLiteral("1"));
        QCOMPARE(f.value(ads.at(1), "folder"), QStringLiteral("-9"));
        QCOMPARE(f.value(ads.at(2), "folder"), QStringLiteral("-2"));
        QCOMPARE(f.list->topLevelItemCount(), 1);
        // The remaining row was listed as "Alt 1". Reading "Neu" shows that an ad which stays is
        // refreshed from the database too.
        QCOMPARE(f.list->topLevelItem(0)->text(0), QStringLiteral("Neu"));
        // The counts hold changes, not totals: two of three ads leave -9, giving -2 there and +2
        // in the outbox.
        QCOMPARE(f.counts.value(-9), -2);
        QCOMPARE(f.counts.value(-2), 2);
        QCOMPARE(f.tray, QStringList{ QStringLiteral("Anzeigen jetzt im Ausgang: Die ausgewählen Anzeigen wurden zur "
                                                     "Aktualisierung in den Anzeigenausgang verschoben") });
        // One wake covers the whole batch, although two ads were moved.
        QCOMPARE(wakes, 1);
    }

    // Two ads already in -2 are edited: one that failed and one a publication holds. The failed
    // one is reset to is_edit 0 with the waiting text, the other keeps its hold and brings up the
    // message box.
    void outboxAdIsQueuedAgainUnlessHeld()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int failed = f.ad({ { "folder", -2 }, { "is_edit", 1 }, { "lasterror", "Fehler" }, { "pcname", "andere" } });
        const int held = f.ad({ { "folder", -2 }, { "is_edit", ListerSql::kPublishing }, { "lasterror", "" } });
        f.show(-2, { failed, held });
        scriptEditor(f, true);
        AdOperations(f.host).edit();
        QCOMPARE(f.value(failed, "is_edit"), QStringLiteral("0"));
        // Queueing again keeps the host name the ad already had, unlike a move from -9, which
        // writes the local one.
        QCOMPARE(f.value(failed, "pcname"), QStringLiteral("andere"));
        QCOMPARE(f.list->findRowById(QString::number(failed))->data(0, LastErrorRole).toString(),
                 Outbox::waitingState(Outbox::Kind::NewListing));
        QCOMPARE(f.value(held, "is_edit"), QString::number(ListerSql::kPublishing));
        QCOMPARE(f.tray.size(), 1);
        QVERIFY(f.tray.first().startsWith(QStringLiteral("Anzeigen werden aktualisiert")));
        QCOMPARE(boxes.count(), 1);
    }

    // An ad the marketplace took but whose id could not be stored keeps
    // its hold; the seller learns why the change does not go out.
    void editedUnstoredIdStaysHeld()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const QString text = QStringLiteral("Online unter der Anzeigen-ID 2000000001, die ID fehlt in der Datenbank");
        const int ad = f.ad({ { "folder", -2 }, { "title", "Stehlampe" }, { "is_edit", ListerSql::kIdNotStored },
                              { "lasterror", text } });
        f.show(-2, { ad });
        scriptEditor(f, true);
        AdOperations(f.host).edit();
        QCOMPARE(f.value(ad, "is_edit"), QString::number(ListerSql::kIdNotStored));
        // The text carries the marketplace's ad id, which the database lacks, so replacing it with
        // a waiting text would lose that id.
        QCOMPARE(f.value(ad, "lasterror"), text);
        QVERIFY(f.tray.isEmpty());
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Stehlampe: ") + text), qPrintable(boxes.last().text));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("Die Änderungen sind gespeichert, gehen aber nicht auf die "
                                                            "Plattform")));
    }

    void templateAndCancelledEdits()
    {
        AdOpsFixture f;
        // The change flag would send an ad from -9 to the outbox. A template carries it as well
        // and still has to stay in -10.
        const int templ = f.ad({ { "folder", -10 }, { "do_update_ebay", 1 } });
        f.show(-10, { templ }, -10);
        scriptEditor(f, true);
        AdOperations(f.host).edit();
        QCOMPARE(f.value(templ, "folder"), QStringLiteral("-10"));
        QVERIFY(f.tray.isEmpty());
        // An accepted edit wakes the publisher even if no ad was moved; the cancelled one below
        // does not.
        QCOMPARE(wakes, 1);
        scriptEditor(f, false);
        AdOperations(f.host).edit();
        QCOMPARE(wakes, 0);
    }

    void searchAgentFolderOpensThePage()
    {
        AdOpsFixture f;
        UrlRecorder urls;
        const int result = f.ad({ { "folder", 40 }, { "itemid", "S_1" }, { "seourl", "https://www.kleinanzeigen.de/s-anzeige/x/1" } });
        f.pick(40, -5, { result });
        scriptEditor(f, true);
        AdOperations(f.host).edit();
        // The scripted editor would have noted the id had it been opened, so an empty list proves
        // that the edit took another way.
        QVERIFY(edited.isEmpty());
    }

    // The outbox step of an edit whose session is lost half-way (held at the
    // second ad by a row lock, killed from a second connection) moves none
    // of the ads: the rest never runs on a new session, and the seller
    // reads why.
    void lostSessionMovesNoAdToTheOutbox()
    {
        // The row lock and CONNECTION_ID() need a MariaDB or MySQL server, which is why this test
        // uses the "mysql" fixture.
        KV_REQUIRE_MARIADB();
        AdOpsFixture f(QStringLiteral("mysql"));
        QList<int> ads;
        for (int i = 0; i < 3; ++i)
            ads << f.ad({ { "folder", -9 }, { "do_update_marktde", 1 } });
        f.show(-9, ads);
        scriptEditor(f, true);
        MessageBoxRecorder boxes;
        {
            LockedSessionKiller killer(f.db->database,
                                       QStringLiteral("SELECT id FROM items WHERE id=%1 FOR UPDATE").arg(ads.at(1)),
                                       f.db->selectValue(QStringLiteral("SELECT CONNECTION_ID()")));
            // Without the lock in place the edit would simply run through, and the test would say
            // nothing about a lost session.
            QVERIFY(killer.isHolding());
            AdOperations(f.host).edit();
        }
        QCOMPARE(edited.size(), 3);
        // The first ad is checked as well, although only the second row is locked: a move made
        // before the session was lost must not remain.
        for (int ad : ads)
            QCOMPARE(f.value(ad, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.counts.value(-2), 0);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Anzeigenausgang")), qPrintable(boxes.last().text));
    }

    // The list shows -10 while the ad lies in -7. Judged by the shown folder it would count as a
    // template and stay; judged by its own it goes to the outbox.
    void editAdDecidesByTheAdsOwnFolder()
    {
        AdOpsFixture f;
        const int ad = f.ad({ { "folder", -7 }, { "do_update_quoka", 1 } });
        f.show(-10, {}, -10);
        scriptEditor(f, true);
        AdOperations(f.host).editAd(QString::number(ad));
        QCOMPARE(edited, QStringList{ QString::number(ad) });
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "folderold"), QStringLiteral("-7"));
        QCOMPARE(f.counts.value(-7), -1);
        QCOMPARE(f.counts.value(-2), 1);
    }

    void templateFromOneAdUsesTheInsertedId()
    {
        AdOpsFixture f;
        const int folder = f.db->insertRecord({ { "foldername", "Sieben" }, { "folderparentid", -10 } },
                                              QStringLiteral("folders"));
        const int source = f.ad({ { "folder", folder }, { "marker", 103 } });
        f.show(folder, { source }, -10);
        f.list->findRowById(QString::number(source))->setData(0, MarkerRole, 103);
        int newest = 0;
        // Stands for the template editor: it inserts the template into the target folder and
        // returns its id. newest is captured by reference because the checks after the call need
        // it.
        f.host.runTemplateEditor = [&](const QString &, int target) -> qlonglong {
            const qlonglong made = f.ad({ { "folder", target } });
            // Another ad arrives meanwhile (a worker): it has the highest id.
            newest = f.ad({ { "folder", -9 } });
            return made;
        };
        AdOperations(f.host).makeTemplates();
        // The callback inserts the two ads directly after one another, so the template has the id
        // just below newest: 2 if newest is 3.
        const int made = newest - 1;
        QCOMPARE(f.value(made, "marker"), QStringLiteral("103"));
        // Taking the highest id instead of the returned one would put the marker 103 on this ad.
        QCOMPARE(f.value(newest, "marker"), QStringLiteral("0"));
        QVERIFY(f.list->findRowById(QString::number(made)));
        QVERIFY(!f.list->findRowById(QString::number(newest)));
        QCOMPARE(f.list->selectedItems().size(), 1);
        QCOMPARE(f.counts.value(folder), 1);
    }

    void templatesFromSeveralEndedAds()
    {
        AdOpsFixture f;
        QList<int> ads;
        for (int i = 0; i < 3; ++i)
            // Sold on a platform, sold elsewhere ("Anderweitig verkauft": no
            // platform, but a sale time), not sold at all.
            ads << f.ad({ { "folder", -8 }, { "itemid", QStringLiteral("S_%1").arg(i) }, { "state", "DELETED" },
                          { "hasonline", 1 }, { "viewcount", 4 }, { "externalid", "shop_1" },
                          { "sale_on", i == 0 ? "eBay Kleinanzeigen" : "" },
                          { "sale_datetime", i < 2 ? "2026-12-01 10:00:00" : "" },
                          { "myname", i < 2 ? "Käufer" : "Verkäufer" } });
        f.show(-8, ads);
        AdOperations(f.host).makeTemplates();
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -10")), 3);
        // The copy loses what ties it to the ended listing, such as id, state, views and sale, but
        // keeps the seller's externalid.
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -10 AND itemid = '' AND state = '' AND "
                                       "hasonline = 0 AND viewcount = 0 AND sale_on = '' AND externalid = 'shop_1'")),
                 3);
        // Neither copy of a sold ad keeps the buyer's name.
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -10 AND myname = ''")), 2);
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -10 AND myname = 'Verkäufer'")), 1);
        // The copies in -10 carry no buyer name, so these two rows are the sold originals, left as
        // they were.
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE myname = 'Käufer'")), 2);
        QCOMPARE(f.counts.value(-10), 3);
        QCOMPARE(f.tray, QStringList{ QStringLiteral("Neue Vorlagen: Es wurden 3 neue Vorlagen aus den gewählten "
                                                     "Anzeigen erstellt") });
        // The list still shows -8, so the new templates in -10 add no rows to it.
        QCOMPARE(f.list->topLevelItemCount(), 3);
    }

    void newAdSaved()
    {
        AdOpsFixture f;
        const int shown = f.db->insertRecord({ { "foldername", "Zwölf" }, { "folderparentid", -10 } },
                                             QStringLiteral("folders"));
        f.show(shown, {}, -10);
        const int here = f.ad({ { "folder", shown } });
        AdOperations ops(f.host);
        ops.newAdSaved(here, shown);
        QVERIFY(f.list->findRowById(QString::number(here)));
        QCOMPARE(f.counts.value(shown), 1);
        // This ad lies in -10 while the list shows a subfolder of it: no row appears, but the tray
        // reports it and the count rises.
        const int inTemplates = f.ad({ { "folder", -10 } });
        ops.newAdSaved(inTemplates, shown);
        QVERIFY(!f.list->findRowById(QString::number(inTemplates)));
        QCOMPARE(f.tray.size(), 1);
        QCOMPARE(f.counts.value(-10), 1);
        const int elsewhere = f.ad({ { "folder", -10 } });
        ops.newAdSaved(elsewhere, -8);
        // With -8 as second argument the tray stays at one message, while the count of -10 still
        // goes from 1 to 2.
        QCOMPARE(f.tray.size(), 1);
        QCOMPARE(f.counts.value(-10), 2);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc code has to be included here,
// after the class.
QTEST_MAIN(TstEditTemplates)
#include "tst_edittemplates.moc"
