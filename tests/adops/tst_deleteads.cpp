/*
 * Runs DeleteAction on rows in a database and compares what it leaves behind. A test inserts rows,
 * lists and selects them through the fixture's show or pick, or in a Conversations widget, and
 * then calls run() or reread(). Afterwards it looks at the same result from several sides: the
 * stored rows, the list, the boxes shown and f.counts, which holds the change per folder rather
 * than a total. MessageBoxRecorder answers for the seller, so it is created, and its answer set,
 * before the action runs.
 */
#include "AdOpsFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/DeleteAction.h"
#include "db/AdHold.h"
#include "messages/ConversationListItem.h"
#include "messages/ConversationListWidget.h"
#include "messages/Conversations.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

// Deleting, cancelling the plan or the outbox, and removing ads so that the
// next synchronisation reads them again: rows, counts, links, trash entries
// and the picture files that may (and may not) go.
class TstDeleteAds : public QObject
{
    Q_OBJECT

    static void touch(const QString &path)
    {
        QFile file(path);
        // The open creates the file but not its folder, which has to exist already. QVERIFY
        // returns only from this helper: a failed open marks the test as failed, yet the calling
        // test runs on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

private slots:
    // In folder -3 the action removes no row. It moves each ad to the folder in its folderold,
    // empties planning and books the move in the counts: two ads leave -3, one arrives in the
    // user's folder and one in -10.
    void cancelPlanning()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        // The new record's id is the folder number that the ad's folderold refers to, so this row
        // has to be inserted before the ads.
        const int folder = f.db->insertRecord({ { "foldername", "Möbel" }, { "folderparentid", -10 } },
                                              QStringLiteral("folders"));
        const int fromUser = f.ad({ { "folder", -3 }, { "folderold", folder }, { "planning", "2026-12-24 10:00:00" } });
        // With folderold -10 the ad has no folder of the seller's to go back to. It lands in -10
        // and is the single ad the closing message speaks of.
        const int fromTemplates = f.ad({ { "folder", -3 }, { "folderold", -10 }, { "planning", "x" } });
        f.show(-3, { fromUser, fromTemplates });
        DeleteAction(f.host).run();
        QCOMPARE(boxes.shown.first().title, QStringLiteral("Planung löschen bestätigen"));
        QCOMPARE(f.value(fromUser, "folder"), QString::number(folder));
        QCOMPARE(f.value(fromUser, "planning"), QString());
        QCOMPARE(f.value(fromTemplates, "folder"), QStringLiteral("-10"));
        // The keys of f.counts are folder numbers. The fixture's inserts must not show up here,
        // only what the action reported.
        QCOMPARE(f.counts.value(-3), -2);
        QCOMPARE(f.counts.value(folder), 1);
        QCOMPARE(f.counts.value(-10), 1);
        QCOMPARE(f.list->topLevelItemCount(), 0);
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Bei einer Anzeige ist der ursprüngliche Ordner nicht mehr vorhanden, diese wurden in "
                                "den Vorlagenhauptordner verschoben"));
    }

    // A planned ad a restore held for the seller is released by "Planung
    // aufheben" after the question; one whose check runs on this
    // workstation stays held.
    void heldPlannedAdIsReleasedAfterTheQuestion()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        // This hold names no workstation, as pcname is empty. The yes may lift it, and then
        // is_edit, planning and lasterror all have to be cleared along with the move to -10.
        const int forSeller = f.ad({ { "folder", -3 }, { "folderold", -10 }, { "planning", "2026-12-24 10:00:00" },
                                     { "is_edit", AdHold::kCheckRefused }, { "pcname", "" },
                                     { "lasterror", "Aus einer Sicherung wiederhergestellt" } });
        // Here pcname is this workstation's own name, so the check counts as running. The same yes
        // must leave the ad's folder and its is_edit value alone.
        const int checking = f.ad({ { "folder", -3 }, { "folderold", -10 }, { "planning", "2026-12-24 10:00:00" },
                                    { "is_edit", AdHold::kBeingChecked }, { "pcname", f.db->workstationName() } });
        f.show(-3, { forSeller, checking });
        DeleteAction(f.host).run();
        // Looks for the title among all the boxes instead of at a fixed place, so the test does
        // not depend on which other boxes come before or after the question.
        QVERIFY(std::any_of(boxes.shown.cbegin(), boxes.shown.cend(),
                            [](const auto &box) { return box.title == QStringLiteral("Planung aufheben"); }));
        QCOMPARE(f.value(forSeller, "folder"), QStringLiteral("-10"));
        QCOMPARE(f.value(forSeller, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.value(forSeller, "planning"), QString());
        QCOMPARE(f.value(forSeller, "lasterror"), QString());
        QCOMPARE(f.value(checking, "folder"), QStringLiteral("-3"));
        QCOMPARE(f.value(checking, "is_edit"), QString::number(AdHold::kBeingChecked));
        // Only one of the two selected ads moved, so the counts change by one and not by the size
        // of the selection.
        QCOMPARE(f.counts.value(-3), -1);
        QCOMPARE(f.counts.value(-10), 1);
    }

    // Four ads in folder -2 cover the ways out of it. Three leave, for -10, -9 and -8, and one
    // stays because it is being published. The count of -2 therefore drops by 3 although 4 ads
    // were selected.
    void cancelPublishing()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        // Its folderold is the outbox itself, so moving it back there would change nothing. The
        // action falls back to -10 and leaves folderold at -2.
        const int fromOutbox = f.ad({ { "folder", -2 }, { "folderold", -2 }, { "lasterror", "WILLSEND..." } });
        // The ad returns to folder -9, but its count is booked on its folderactive: the assertion
        // below expects +1 for key 6. The pending do_update_ebay mark has to survive the move.
        const int fromSub = f.ad({ { "folder", -2 }, { "folderold", -9 }, { "folderactive", 6 },
                                   { "do_update_ebay", 1 } });
        // The kPublishing value keeps this ad in the outbox even after a yes. It is the one row
        // left in the list and the reason for the closing message.
        const int held = f.ad({ { "folder", -2 }, { "folderold", -8 }, { "is_edit", AdHold::kPublishing }, { "lasterror", "" } });
        // An ad whose publishing failed may leave. Its is_edit goes from 1 to 0 on the way, so
        // that it does not arrive in -8 still marked.
        const int failed = f.ad({ { "folder", -2 }, { "folderold", -8 }, { "is_edit", 1 }, { "lasterror", "Fehler" } });
        f.show(-2, { fromOutbox, fromSub, held, failed });
        DeleteAction(f.host).run();
        QCOMPARE(f.value(fromOutbox, "folder"), QStringLiteral("-10"));
        QCOMPARE(f.value(fromOutbox, "folderold"), QStringLiteral("-2"));
        QCOMPARE(f.value(fromSub, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.value(fromSub, "do_update_ebay"), QStringLiteral("1"));
        QCOMPARE(f.value(held, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(failed, "folder"), QStringLiteral("-8"));
        QCOMPARE(f.value(failed, "is_edit"), QStringLiteral("0"));
        QCOMPARE(f.counts.value(-2), -3);
        QCOMPARE(f.counts.value(-10), 1);
        QCOMPARE(f.counts.value(6), 1);
        QCOMPARE(f.counts.value(-8), 1);
        QCOMPARE(f.list->topLevelItemCount(), 1);
        QVERIFY(f.list->findRowById(QString::number(held)));
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Eine Anzeige wird gerade inseriert, das Inserieren kann nicht mehr abgebrochen werden"));
    }

    // defaultAnswer is left as the recorder sets it, and the test relies on that being a refusal.
    // Neither the row nor its list entry may go.
    void answeredNoChangesNothing()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int ad = f.ad({ { "folder", -8 } });
        f.show(-8, { ad });
        DeleteAction(f.host).run();
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items")), 1);
        QCOMPARE(f.list->topLevelItemCount(), 1);
    }

    void deleteWithLinksAndPictures()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        const QString thumbs = f.db->thumbnailsPath();
        // With an empty path the directory below would become the current working directory, and
        // the test would create and delete files there.
        QVERIFY(!thumbs.isEmpty());
        const QString thumbDir = QDir(thumbs).absolutePath() + QLatin1Char('/');
        // The thumbnail's file name is the ad's image value with "thumb_" in front: only.jpg
        // belongs to thumb_only.jpg.
        touch(thumbDir + QStringLiteral("thumb_only.jpg"));
        touch(thumbDir + QStringLiteral("thumb_shared.jpg"));
        // A picture name that climbs out of the folder names no file inside it.
        const QString outside = QDir(f.db->dataPath()).absoluteFilePath(QStringLiteral("keep.jpg"));
        touch(outside);
        touch(thumbDir + QStringLiteral("thumb_keep.jpg"));
        f.db->insertRecord({ { "foldername", "Shop" }, { "externalid", "cat7" } }, QStringLiteral("folders"));
        // The link table joins by external ids, abc_1 for the ad and cat7 for the folder, while
        // the counts are kept by numeric id. The number is fetched here for the check at the end.
        const int linkedFolder = f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid = 'cat7'")).toInt();
        f.db->insertRecord({ { "item_id", "abc_1" }, { "folder_id", "cat7" } }, QStringLiteral("itemstofolders"));
        const int only = f.ad({ { "folder", -8 }, { "image", "only.jpg" }, { "externalid", "abc_1" } });
        const int shared = f.ad({ { "folder", -8 }, { "image", "shared.jpg" } });
        // This ad is not selected and still uses shared.jpg. It is the reason why thumb_shared.jpg
        // has to outlive the deletion of the other ad with the same picture.
        f.ad({ { "folder", -10 }, { "image", "shared.jpg" } });
        const int climbing = f.ad({ { "folder", -8 }, { "image", "../keep.jpg" } });
        // Rows in items_images hang on the numeric id of the ad, unlike the folder links. Both
        // kinds of dependent rows have to go with the ad.
        f.db->insertRecord({ { "itemid", only }, { "image", "x" } }, QStringLiteral("items_images"));
        f.show(-8, { only, shared, climbing });
        DeleteAction(f.host).run();
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -8")), 0);
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM items_images")), 0);
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM itemstofolders")), 0);
        QVERIFY(!QFile::exists(thumbDir + QStringLiteral("thumb_only.jpg")));
        QVERIFY(QFile::exists(thumbDir + QStringLiteral("thumb_shared.jpg")));
        QVERIFY(QFile::exists(outside));
        // All three selected ads count against -8, but only the ad with the external id abc_1 was
        // linked to the shop folder, which therefore loses one.
        QCOMPARE(f.counts.value(-8), -3);
        QCOMPARE(f.counts.value(linkedFolder), -1);
        QCOMPARE(f.list->topLevelItemCount(), 0);
    }

    // Deleting search results asks nothing. The recorder's answer is not set to yes here, and the
    // count of boxes must be 0. The rows turn up in items_trash instead of vanishing without a
    // trace.
    void searchResultsGoToTheTrash()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const QString agentDir = QDir(f.db->agentImagesPath()).absolutePath() + QLatin1Char('/');
        // Pictures of search results lie in the agent folder under the plain image name, without
        // the "thumb_" prefix used for the seller's own ads.
        touch(agentDir + QStringLiteral("r1.jpg"));
        const int unread = f.ad({ { "folder", 40 }, { "itemid", "S_9001" }, { "messageunread", 1 }, { "image", "r1.jpg" } });
        const int seen = f.ad({ { "folder", 40 }, { "itemid", "S_9002" }, { "messageunread", 0 } });
        f.pick(40, -5, { unread, seen });
        DeleteAction(f.host).run();
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM items_trash WHERE folder = 40")), 2);
        QCOMPARE(f.value(1, "itemid", "items_trash"), QStringLiteral("S_9001"));
        QVERIFY(!QFile::exists(agentDir + QStringLiteral("r1.jpg")));
        // Folder 40 counts unread results only. Two ads are deleted, but just one had
        // messageunread 1, so the change is -1.
        QCOMPARE(f.counts.value(40), -1);
    }

    // The part of externalid before the underscore names the interface. A_1 and A_2 lead to A and
    // B_1 leads to B, so exactly two extapis rows get an empty extapis_lastrefresh.
    void shopInterfacesRefreshOncePerInterface()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        for (const char *uid : { "A", "B", "C" })
            f.db->insertRecord({ { "extapis_uid", uid }, { "extapis_lastrefresh", "2026-01-01" } },
                               QStringLiteral("extapis"));
        const int a1 = f.ad({ { "folder", 31 }, { "externalid", "A_1" } });
        const int a2 = f.ad({ { "folder", 31 }, { "externalid", "A_2" } });
        const int b1 = f.ad({ { "folder", 31 }, { "externalid", "B_1" } });
        // Equal to an existing uid but without an underscore, this value must not be taken for an
        // ad of interface C.
        const int bare = f.ad({ { "folder", 31 }, { "externalid", "C" } });
        f.pick(31, -33, { a1, a2, b1, bare });
        DeleteAction(f.host).run();
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM extapis WHERE extapis_lastrefresh = ''")), 2);
        // C was inserted third into the table and so has row id 3. Its date has to be untouched.
        QCOMPARE(f.value(3, "extapis_lastrefresh", "extapis"), QStringLiteral("2026-01-01"));
    }

    void deletedIdsLeaveTheClipboard()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        QStringList copied, cut;
        int cutFolder = 0;
        // The host stores plain pointers to these local variables. They have to live until the
        // action has finished, which is why they are declared in the test's own scope.
        f.host.copiedItems = &copied;
        f.host.cutItems = &cut;
        f.host.cutSourceFolder = &cutFolder;
        const int ad = f.ad({ { "folder", -10 } });
        // The id 999 belongs to no ad of this test. It shows that the action takes out the deleted
        // ids one by one and does not simply empty the clipboard.
        cut << QString::number(ad) << QStringLiteral("999");
        f.show(-10, { ad }, -10);
        DeleteAction(f.host).run();
        QCOMPARE(cut, QStringList{ QStringLiteral("999") });
    }

    // A long delete commits in chunks and serves events only between them:
    // another connection that writes whenever events are served (as a
    // worker's signal would make it) never finds the file locked.
    void longDeleteLetsOthersWrite()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        // At 1000 ads to a chunk, 2500 ads need at least three, which leaves gaps between commits
        // in which events are served.
        const QList<int> ads = f.manyAds(2500, -8);
        // The second connection updates an ad that is not being deleted. SQLite locks the whole
        // file for a writer, so even this unrelated row cannot be written while a chunk is open.
        const int other = f.ad({ { "folder", -10 } });
        int writes = 0;
        QStringList refusals;
        {
            // The inner block ends the life of the connection handle and of the timer that uses
            // it. QSqlDatabase::removeDatabase needs that: it must not be called while a handle or
            // query on the connection is still around.
            QSqlDatabase second = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second"));
            second.setDatabaseName(f.db->database.databaseName());
            // With no busy timeout a locked file is refused at once. With a waiting period SQLite
            // would retry quietly, and a lock held while events are served could go unnoticed.
            second.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(second.open());
            QTimer writer;
            // An interval of 0 makes the timer fire whenever the event loop gets to run, so each
            // time the action serves events a write is attempted.
            writer.setInterval(0);
            QObject::connect(&writer, &QTimer::timeout, [&] {
                QSqlQuery query(second);
                if (query.exec(QStringLiteral("UPDATE items SET marker = marker + 1 WHERE id = %1").arg(other)))
                    ++writes;
                else
                    refusals << query.lastError().text();
            });
            writer.start();
            f.pick(-8, -100, ads);
            DeleteAction(f.host).run();
            writer.stop();
            second.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("second"));
        QCOMPARE(refusals, QStringList());
        // An empty refusals list alone would also result if no event had been served at all. Two
        // successful writes show that the other connection really had its turn.
        QVERIFY(writes >= 2);
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -8")), 0);
        QCOMPARE(f.counts.value(-8), -2500);
        QCOMPARE(f.list->topLevelItemCount(), 0);
        // The one box is the question. A delete that runs to its end shows no summary.
        QCOMPARE(boxes.count(), 1);
    }

    // "Abbrechen" of a delete that lasts longer than a second stops it
    // after the chunk being written: the ads deleted so far are gone from
    // the list and the counts, every other ad is stored and listed as it
    // was, and the seller is told how many. Each row's delete is made slow
    // by a trigger that reads a large table.
    void abbrechenStopsTheDeleteConsistently_data() { DbTestEngine::addRows(); }
    void abbrechenStopsTheDeleteConsistently()
    {
        QFETCH(QString, engine);
        // Only the mysql row needs the server, and the requirement has to be settled before the
        // fixture opens a database of that engine.
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        const int total = 3000;
        const QList<int> ads = f.manyAds(total, -8);
        QSqlQuery query(f.db->database);
        QVERIFY(query.exec("CREATE TABLE slow (x INTEGER)"));
        QVERIFY(query.exec("INSERT INTO slow (x) SELECT id FROM items"));
        // Each round doubles the table. It starts with one row for each of the 3000 ads, so four
        // rounds give 3000 * 16 = 48000 rows to be read for every deleted ad.
        for (int i = 0; i < 4; ++i)
            QVERIFY(query.exec("INSERT INTO slow (x) SELECT x FROM slow"));
        // MySQL does not let a trigger return a result set, so there the count goes into a user
        // variable. SQLite accepts a bare SELECT in the trigger body and discards its result.
        QVERIFY(query.exec(f.db->isMySql ? "CREATE TRIGGER slow_delete BEFORE DELETE ON items FOR EACH ROW "
                                           "SET @kv_slow = (SELECT count(*) FROM slow WHERE x % 7 = 3)"
                                         : "CREATE TRIGGER slow_delete BEFORE DELETE ON items BEGIN "
                                           "SELECT count(*) FROM slow WHERE x % 7 = 3; END"));
        f.pick(-8, -100, ads);
        // Becomes true only once the dialog reports the cancel. Until then each tick of the timer
        // looks again.
        bool offered = false;
        QTimer seller;
        seller.setInterval(20);
        QObject::connect(&seller, &QTimer::timeout, [&] {
            // run() blocks this function, so the click has to come from a timer that fires while
            // the action serves events. The dialog is found as a child of the window and may not
            // exist yet on the first ticks.
            auto *progress = f.window.findChild<QProgressDialog *>();
            if (progress && progress->isVisible() && !offered) {
                // Clicked as the seller does, the list disabled meanwhile.
                progress->findChild<QPushButton *>()->click();
                offered = progress->wasCanceled();
            }
        });
        seller.start();
        QElapsedTimer timer;
        timer.start();
        DeleteAction(f.host).run();
        seller.stop();
        QVERIFY2(offered, qPrintable(QString("no progress with a working Abbrechen in %1 ms").arg(timer.elapsed())));
        const int left = f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -8"));
        const int deleted = total - left;
        // Both sides have to be above zero. No deleted ad would mean that no chunk was committed,
        // and none left would mean that the cancel came too late to test anything. If 1000 were
        // deleted, left would be 2000 and the count change -1000.
        QVERIFY2(deleted > 0 && left > 0, qPrintable(QString("%1 deleted").arg(deleted)));
        QCOMPARE(f.counts.value(-8), -deleted);
        QCOMPARE(f.list->topLevelItemCount(), left);
        // Matching totals could hide a list that dropped the wrong rows. The stored ids are
        // therefore compared with the list ad by ad.
        QSet<int> stored;
        QVERIFY(query.exec("SELECT id FROM items WHERE folder = -8"));
        while (query.next())
            stored << query.value(0).toInt();
        for (int ad : ads)
            QCOMPARE(bool(f.list->findRowById(QString::number(ad))), stored.contains(ad));
        // One box is the question, the other the summary of the cancelled run.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.last().text, QStringLiteral("Abgebrochen: %1 von %2 Anzeigen wurden bearbeitet, die übrigen "
                                                   "sind unverändert.")
                                        .arg(deleted)
                                        .arg(total));
    }

    // A chunk whose commit fails is undone whole; the chunks before it stay
    // done, their rows and counts follow, and the summary says how many.
    void failedChunkKeepsTheChunksBefore()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        const QList<int> ads = f.manyAds(2500, -8);
        // The commit of the chunk that deletes the kept ad fails.
        QVERIFY(f.db->execSql(QStringLiteral("PRAGMA foreign_keys = ON")));
        // A deferred reference is checked at COMMIT and not at the DELETE. Each row's delete
        // succeeds and the chunk fails only at its end, which is the case wanted here.
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TABLE keeper (item INTEGER REFERENCES items(id) DEFERRABLE "
                                             "INITIALLY DEFERRED)")));
        // With full chunks of 1000, the ad at index 1200 falls into the second. Ads 0 to 999 stay
        // deleted, the second chunk is undone and done becomes 1000.
        QVERIFY(f.db->execSql(QStringLiteral("INSERT INTO keeper (item) VALUES (%1)").arg(ads.at(1200))));
        f.pick(-8, -100, ads);
        DeleteAction(f.host).run();
        // A chunk ends after 1000 ads (or sooner on a slow machine).
        const int done = 2500 - f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -8"));
        // Above zero shows that an earlier chunk was kept. At most 1200 ads come before the
        // referenced one, so a larger number would mean that its own chunk was not undone.
        QVERIFY2(done > 0 && done <= 1200, qPrintable(QString::number(done)));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(ads.at(1200))), 1);
        // The ads are deleted in the order of the selection, so everything from index done onwards
        // must still be listed, including ads whose delete was rolled back.
        for (int i = done; i < 2500; ++i)
            QVERIFY(f.list->findRowById(QString::number(ads.at(i))));
        QCOMPARE(f.counts.value(-8), -done);
        QCOMPARE(f.list->topLevelItemCount(), 2500 - done);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.last().kind, 1);
        // Only the beginning is compared, because the database's own error text follows after the
        // colon.
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Es wurden nur %1 von 2500 Anzeigen bearbeitet, die "
                                                             "übrigen sind unverändert. Datensatz konnte nicht "
                                                             "gespeichert werden: ")
                                                  .arg(done)),
                 qPrintable(boxes.last().text));
    }

    // reread() removes the rows from the database after a question whose title is the text passed
    // in. Both ads lie in -9 with folderactive 4, and the change of -2 is booked on 4.
    void rereadAds()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        const int a = f.ad({ { "folder", -9 }, { "folderactive", 4 } });
        const int b = f.ad({ { "folder", -9 }, { "folderactive", 4 } });
        f.state.currentActiveFolder = 4;
        f.show(-9, { a, b }, -9);
        DeleteAction(f.host).reread(QStringLiteral("Auswahl aus der Datenbank entfernen"));
        QCOMPARE(boxes.shown.first().title, QStringLiteral("Auswahl aus der Datenbank entfernen"));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items")), 0);
        QCOMPARE(f.counts.value(4), -2);
        QCOMPARE(f.list->topLevelItemCount(), 0);
    }

    // An ad stays when quokaid or kalaydoid is the only platform id it has. Any further id, either
    // in its own row (itemid, marktdeid) or as a filled ip_itemid in a platform row, lets it be
    // removed.
    void rereadKeepsAdsOnlyOnQuokaOrKalaydo_data()
    {
        QTest::addColumn<QVariantMap>("ids");
        QTest::addColumn<QString>("shpockId");   // ip_itemid of a Shpock row, "-": no row
        QTest::addColumn<bool>("kept");
        QTest::newRow("Quoka only") << QVariantMap{ { "quokaid", "q1" } } << "-" << true;
        QTest::newRow("kalaydo only") << QVariantMap{ { "kalaydoid", "k1" } } << "-" << true;
        QTest::newRow("Quoka and eBay Kleinanzeigen") << QVariantMap{ { "quokaid", "q1" }, { "itemid", "S_3" } }
                                                      << "-" << false;
        QTest::newRow("kalaydo and markt.de") << QVariantMap{ { "kalaydoid", "k1" }, { "marktdeid", "m1" } }
                                              << "-" << false;
        QTest::newRow("Quoka and a platform row") << QVariantMap{ { "quokaid", "q1" } } << "s7" << false;
        // A platform row exists here, but its id is empty, so it does not count as being online
        // there. That is why the column needs "-" to tell "no row" from "empty id".
        QTest::newRow("Quoka and an empty platform row") << QVariantMap{ { "quokaid", "q1" } } << "" << true;
    }
    void rereadKeepsAdsOnlyOnQuokaOrKalaydo()
    {
        QFETCH(QVariantMap, ids);
        QFETCH(QString, shpockId);
        QFETCH(bool, kept);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        ids.insert(QStringLiteral("folder"), -9);
        const int ad = f.ad(ids);
        // A second ad that may always be removed. It shows that a kept ad is skipped by itself and
        // does not stop the rest of the selection.
        const int plain = f.ad({ { "folder", -9 }, { "itemid", "S_9" } });
        if (shpockId != QLatin1String("-"))
            f.platformRow(ad, QStringLiteral("shpock"), 1, shpockId);
        f.show(-9, { ad, plain });
        DeleteAction(f.host).reread(QStringLiteral("Auswahl aus der Datenbank entfernen"));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(ad)), kept ? 1 : 0);
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(plain)), 0);
        QCOMPARE(bool(f.list->findRowById(QString::number(ad))), kept);
        // If the ad is kept, only the second one leaves the count (-1) and a notice follows the
        // question. Otherwise both leave (-2) and the question is the only box.
        QCOMPARE(f.counts.value(-9), kept ? -1 : -2);
        QCOMPARE(boxes.count(), kept ? 2 : 1);
        if (kept)
            QVERIFY(boxes.last().text.startsWith(QStringLiteral("Eine Anzeige ist nur auf Quoka oder kalaydo online")));
    }

    // Re-reading conversations removes them and the pictures of their ads
    // that no other conversation shows, also for rows far below what the
    // list has shown (and read) when the action starts.
    void rereadConversationsRemovesTheirPictures()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        const int account = f.account(QStringLiteral("eBay Kleinanzeigen"));
        const QString folder = f.db->messagesImagesPath();
        // The picture folder may not exist yet, and touch() would not create it.
        QVERIFY(QDir().mkpath(folder));
        // One transaction around the 150 inserts spares a commit for each of them.
        QVERIFY(f.db->execSql(QStringLiteral("BEGIN")));
        for (int i = 0; i < 150; ++i) {
            touch(QDir(folder).filePath(QStringLiteral("p%1.jpg").arg(i)));
            QVERIFY(f.db->insertRecord({ { "account", account }, { "adtitle", QStringLiteral("Nr %1").arg(i) },
                                         { "adimage", QStringLiteral("p%1.jpg").arg(i) } },
                                       QStringLiteral("conversationsx"))
                    > 0);
        }
        QVERIFY(f.db->execSql(QStringLiteral("COMMIT")));
        Conversations centre;
        auto *limit = centre.findChild<QComboBox *>(QStringLiteral("Limitor"));
        // The entry is looked up by its data value 0 and not by its position. The count of 150
        // after the reload confirms that this choice lets every conversation into the list.
        limit->setCurrentIndex(limit->findData(0));
        centre.show();
        centre.reloadList(0, QString(), false);
        ConversationListWidget *list = centre.messageList();
        QCOMPARE(list->count(), 150);
        // The first row and rows far below what the list shows and read.
        list->clearSelection();
        QStringList kept;
        for (int row = 0; row < list->count(); ++row) {
            // Selects row 0 and rows 120 to 149, 31 in all, and leaves rows 1 to 119.
            const bool selected = row == 0 || row >= 120;
            list->item(row)->setSelected(selected);
            // The list runs from the last inserted conversation to the first: row 0 shows p149 and
            // row 1 shows p148. The kept rows 1 to 119 therefore stand for p148 down to p30.
            if (!selected)
                kept << QStringLiteral("p%1.jpg").arg(149 - row);
        }
        // Makes sure the test still tests what it is meant to: row 130 is selected but its data
        // has not been read by the list. The type is compared first because the cast is valid only
        // for that kind of item.
        QListWidgetItem *far = list->item(130);
        QVERIFY(far->type() == ConversationListItem::kType && !static_cast<ConversationListItem *>(far)->isRead());
        // The lambda returns the address of a local widget, so centre has to outlive the action's
        // run.
        f.host.conversations = [&] { return &centre; };
        DeleteAction(f.host).reread(QStringLiteral("Auswahl aus der Datenbank entfernen"));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM conversationsx")), kept.size());
        QCOMPARE(list->count(), kept.size());
        QStringList left = QDir(folder).entryList({ QStringLiteral("p*.jpg") }, QDir::Files);
        // Both lists are brought into the same plain string order, in which p100.jpg comes before
        // p30.jpg. kept was filled by descending number, and entryList has its own sort order.
        std::sort(left.begin(), left.end());
        std::sort(kept.begin(), kept.end());
        QCOMPARE(left, kept);
    }

    // A conversation the database refuses to remove (a full disk) stays,
    // and the seller reads why in German first, the driver's words after.
    void rereadRefusedByTheDatabaseSaysWhy()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        const int account = f.account(QStringLiteral("eBay Kleinanzeigen"));
        QVERIFY(f.db->insertRecord({ { "account", account }, { "adtitle", QStringLiteral("Rad") } },
                                   QStringLiteral("conversationsx"))
                > 0);
        // The trigger aborts the delete with SQLite's wording for a full disk, so the case can be
        // tested without filling one.
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER refuse_remove BEFORE DELETE ON conversationsx BEGIN "
                                             "SELECT RAISE(ABORT, 'database or disk is full'); END")));
        Conversations centre;
        centre.show();
        centre.reloadList(0, QString(), false);
        ConversationListWidget *list = centre.messageList();
        QCOMPARE(list->count(), 1);
        list->item(0)->setSelected(true);
        f.host.conversations = [&] { return &centre; };
        DeleteAction(f.host).reread(QStringLiteral("Auswahl aus der Datenbank entfernen"));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM conversationsx")), 1);
        // Checked first because last() below needs at least one recorded box.
        QVERIFY(boxes.count() > 0);
        QVERIFY2(boxes.last().text.startsWith(
                     QStringLiteral("Die Unterhaltung konnte nicht aus der Datenbank entfernt werden.\n\n"
                                    "Die Datenbank oder der Datenträger ist voll.\n"
                                    "Meldung der Datenbank: database or disk is full")),
                 qPrintable(boxes.last().text));
    }

    // The list shows folder -9 with nothing selected. Even with every question answered yes, no
    // row may go and no count may be reported, not even a change of 0.
    void rereadNothingSelected()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        f.ad({ { "folder", -9 } });
        f.show(-9);
        DeleteAction(f.host).reread(QStringLiteral("Entfernen"));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items")), 1);
        QVERIFY(f.counts.isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class. QTEST_MAIN supplies main() and the application object.
QTEST_MAIN(TstDeleteAds)
#include "tst_deleteads.moc"
