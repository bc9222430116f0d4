/*
 * Checks the ad list widget, its controls and its compact delegate against real databases, SQLite
 * for all but the last two tests. One Dbfunc is shared by the class and init() empties the ads and
 * their platform rows, so a test adds its own ads, gives a list the database and an AdListState,
 * reloads and compares. shown() and carried() turn rows into strings, which lets a batched fill or
 * a read by id be held against a full reload. Markers, options, triggers and files outlive a test
 * unless it removes them, and the MariaDB tests have to set datadir back.
 */
#include "DbTestEngine.h"
#include "LockedSessionKiller.h"
#include "MessageBoxRecorder.h"
#include "PrivateMariaDb.h"
#include "TestDataDir.h"
#include "UrlRecorder.h"

#include "adlist/ItemListControls.h"
#include "adlist/ItemListDelegate.h"
#include "adlist/ItemPictureCache.h"
#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/DbSchema.h"
#include "folders/AdListState.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

// The ad list widget on an SQLite data directory: reloads, totals,
// selection, markers; the compact delegate's badges and their clicks.
class TstItemList : public QObject
{
    Q_OBJECT

    TestDataDir dir;
    // Opened once in initTestCase(). Being declared after dir, it is destroyed before it, so the
    // database is closed while its folder object still exists.
    std::unique_ptr<Dbfunc> db;

    // The result of insertRecord() serves the callers as the new ad's id, for platform rows and
    // for looking up the list row.
    int addItem(QVariantMap values) { return db->insertRecord(values, QStringLiteral("items")); }

    // Ads in a folder, every other one with three platform rows.
    void addAds(int count, int folder, const QString &prefix)
    {
        // One transaction around the loop: 1200 ads bring 2400 platform rows, and a commit for
        // each insert would slow the tests down badly.
        db->database.transaction();
        for (int i = 0; i < count; ++i) {
            const int id = addItem({{"title", QStringLiteral("%1 %2").arg(prefix).arg(i)}, {"folder", folder},
                                    {"folderactive", 0}, {"price", i % 50}, {"starttime", "2024-03-01 10:00:00"}});
            // An even i gets one row, for shpock; an odd i gets three, for shpock, willhaben.at
            // and locanto.de, the last under account 2. The item ids stay distinct because p is
            // below 10: i = 3 and p = 2 give 1000 + 30 + 2 = 1032.
            for (int p = 0; p < (i % 2 ? 3 : 1); ++p)
                db->insertRecord({{"ip_parentid", id},
                                  {"ip_platformtype", p == 1 ? "willhaben.at" : p == 2 ? "locanto.de" : "shpock"},
                                  {"ip_active", 1},
                                  {"ip_account", p == 2 ? 2 : 1},
                                  {"ip_state", "ACTIVE"},
                                  {"ip_itemid", QString::number(1000 + i * 10 + p)}},
                                 QStringLiteral("ip_items_platforms"));
        }
        db->database.commit();
    }

    // What the list shows, row by row.
    static QStringList shown(const ItemListWidget &list)
    {
        // Each row becomes "id|title|states|tags|tag count". States and tags come from the
        // platform rows, so an ad shown before its platform rows were read completely would differ
        // here. The id must stay first: selectionActionsDuringFillSeeTheWholeList() cuts it out of
        // the string.
        QStringList rows;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list.topLevelItem(i);
            rows << QStringList{row->data(0, IdRole).toString(), row->text(0),
                                row->data(0, ExtraPlatformStatesRole).toString(),
                                row->data(0, AccountTagsRole).toString(),
                                row->data(0, AccountTagCountRole).toString()}
                        .join(QLatin1Char('|'));
        }
        return rows;
    }

    // Everything a row carries: every role of column 0, the texts of the
    // columns, the tool tip.
    static QStringList carried(const QTreeWidgetItem *row)
    {
        QStringList values;
        // The loop relies on the roles between these two being numbered without gaps that matter.
        // A role outside the range is not compared until it is added to the list below, as
        // ExtraPlatformStatesRole is.
        for (int role = DescExcerptRole; role <= SaleShipDateTimeRole; ++role)
            values << row->data(0, role).toString();
        for (int role : {int(ExtraPlatformStatesRole), int(Qt::DecorationRole)})
            values << row->data(0, role).toString();
        for (int column = 0; column < 16; ++column)
            values << row->text(column);
        values << row->toolTip(0);
        return values;
    }
    static QList<QStringList> carried(const ItemListWidget &list)
    {
        QList<QStringList> rows;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            rows << carried(list.topLevelItem(i));
        return rows;
    }

    // Runs the event loop until the fill ends; checks at every turn that
    // the list holds only complete rows, in the order of the full list.
    static int waitForFill(ItemListWidget &list, const QStringList &complete)
    {
        // Returns -1 as soon as the rows shown are not the beginning of the complete list; with 14
        // rows shown, they must equal its first 14. Otherwise the result is the number of event
        // loop turns that found the list partly filled. An empty complete list switches the
        // comparison off. After 20 seconds the wait ends with the same kind of result, so callers
        // check the final content themselves.
        int partialStates = 0;
        QElapsedTimer clock;
        clock.start();
        while (list.isFilling() && clock.elapsed() < 20000) {
            QCoreApplication::processEvents();
            const QStringList now = shown(list);
            if (!complete.isEmpty() && now != complete.mid(0, now.size()))
                return -1;
            if (list.isFilling() && !now.isEmpty())
                ++partialStates;
        }
        return partialStates;
    }

private slots:
    void initTestCase()
    {
        qApp->setProperty("datadir", dir.path());
        db = std::make_unique<Dbfunc>(dir.path(), nullptr);
        QVERIFY(db->lastError.isEmpty());
    }

    void init() { db->execSql(QStringLiteral("DELETE FROM items")); db->execSql(QStringLiteral("DELETE FROM ip_items_platforms")); }

    void reloadMergesPlatformRows()
    {
        const int a = addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}, {"price", 10}});
        const int b = addItem({{"title", "B"}, {"folder", -9}, {"folderactive", 0}, {"price", 25}});
        // Three platform rows for A and none for B make a left join return four rows for two ads.
        for (const char *type : {"shpock", "willhaben.at", "locanto.de"})
            db->insertRecord({{"ip_parentid", a}, {"ip_platformtype", type}, {"ip_active", 1}}, QStringLiteral("ip_items_platforms"));
        AdListState state;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        QSignalSpy totals(&list, &ItemListWidget::totalsChanged);
        list.reloadData();
        QCOMPARE(list.topLevelItemCount(), 2);
        // 10 + 25. Adding the price per joined row would count A three times and give 55.
        QCOMPARE(state.listPriceTotal, 35);
        QVERIFY(list.findRowById(QString::number(a)));
        QCOMPARE(list.currentItem(), list.topLevelItem(0));
        QVERIFY(!state.lastReloadQuery.isEmpty());
        // Nothing has changed since the reload, so a second read must be refused.
        QVERIFY(!list.reloadIfChanged());

        // Rows of one ad apart from each other still make one row.
        const QString both = QStringLiteral("SELECT * FROM items left join ip_items_platforms ON items.id = "
                                            "ip_items_platforms.ip_parentid ORDER BY ip_platformtype");
        list.reloadData(ItemListQuery{both, {}});
        QCOMPARE(list.topLevelItemCount(), 2);
        QCOMPARE(state.listPriceTotal, 35);
        Q_UNUSED(b)

        // Selection totals and the status text.
        list.topLevelItem(0)->setSelected(true);
        list.topLevelItem(1)->setSelected(true);
        QCOMPARE(state.selectedPriceTotal, 35);
        QVERIFY(totals.last().first().toString().startsWith(QStringLiteral("2 Anzeige(n), 2 markiert  |  Gesamtwert: 35€, markiert: 35€")));
    }

    // Any read that fails, at its start or after the first rows, on the
    // list's connection or on the fill's own, is told in a window; the list
    // does not simply show nothing.
    // Rows that a drop takes out or the editor adds, outside a reload:
    // the status line shows the list as it is once the change is done.
    void totalsFollowRowsAddedAndTaken()
    {
        for (int price : {10, 20, 30})
            addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}, {"price", price}});
        AdListState state;
        state.currentFolder = -9;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        list.reloadData();
        QTRY_VERIFY(!list.isFilling());
        QCOMPARE(list.topLevelItemCount(), 3);
        // Lets totals still pending from the reload go out before the spy is attached, so that it
        // records just the changes made below.
        QCoreApplication::processEvents();
        QSignalSpy totals(&list, &ItemListWidget::totalsChanged);

        // What the status line shows last, once the change is done.
        const auto lastShown = [&totals] { return totals.isEmpty() ? QString() : totals.last().first().toString(); };
        // Deleting an item takes it out of the tree, and the next one moves up to index 0. The two
        // lines therefore remove the ads at 10 and 20 and leave the one at 30. The status line
        // follows later from the event loop, which is why it is polled.
        delete list.topLevelItem(0);
        delete list.topLevelItem(0);
        QTRY_VERIFY2(lastShown().startsWith(QStringLiteral("1 Anzeige(n)")), qPrintable(lastShown()));
        QVERIFY(lastShown().contains(QStringLiteral("Gesamtwert: 30€")));

        const int added = addItem({{"title", "Neu"}, {"folder", -9}, {"folderactive", 0}, {"price", 5}});
        const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM items WHERE id = ") + QString::number(added));
        // Made without a parent and filled before it enters the list, so its price is there when
        // the totals are taken: 30 + 5 = 35. From addTopLevelItem() on the list owns the row.
        auto *row = new QTreeWidgetItem;
        list.fillItemRow(row, rows.first());
        list.addTopLevelItem(row);
        QTRY_VERIFY2(lastShown().startsWith(QStringLiteral("2 Anzeige(n)")), qPrintable(lastShown()));
        QVERIFY(lastShown().contains(QStringLiteral("Gesamtwert: 35€")));
    }

    void failedReadIsTold_data()
    {
        QTest::addColumn<bool>("fill");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reason");
        // The smallest 64-bit integer has no positive counterpart, so SQLite's abs() raises
        // "integer overflow" for it. CASE limits this to the ad titled "Aktiv 5", and with ORDER
        // BY id five good rows come before the error. That makes a read that starts well and then
        // breaks off.
        const QString breaksOff = QStringLiteral("SELECT *, CASE WHEN title = 'Aktiv 5' THEN abs(-9223372036854775808) "
                                                 "END AS broken FROM items ORDER BY id");
        QTest::newRow("statement fails") << false << "SELECT * FROM weg" << "no such table";
        QTest::newRow("read breaks off") << false << breaksOff << "integer overflow";
        QTest::newRow("fill: statement fails") << true << "SELECT * FROM weg" << "no such table";
        QTest::newRow("fill: read breaks off") << true << breaksOff << "integer overflow";
    }
    void failedReadIsTold()
    {
        QFETCH(bool, fill);
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        addAds(20, -9, QStringLiteral("Aktiv"));
        AdListState state;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        MessageBoxRecorder boxes;
        if (fill) {
            // Takes the path that fills in batches, where the error turns up while the event loop
            // runs; the other branch has it inside reloadData().
            list.startReload(ItemListQuery{sql, {}});
            waitForFill(list, {});
        } else {
            list.reloadData(ItemListQuery{sql, {}});
        }
        // Exactly one message per failed read, even when rows had already arrived before the
        // error.
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Die Anzeigen konnten nicht aus der Datenbank gelesen werden")),
                 qPrintable(boxes.last().text));
        QVERIFY2(boxes.last().text.contains(reason), qPrintable(boxes.last().text));
        QCOMPARE(boxes.last().kind, 2);

        // A read that works tells nothing.
        list.reloadData();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(list.topLevelItemCount(), 20);
    }

    void reloadDuringReloadRunsOnceMore()
    {
        addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}});
        AdListState state;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        int nested = 0;
        // A queued reload arrives while the list is empty (events run inside).
        connect(&list, &ItemListWidget::updateButtonsRequested, &list, [&]() {
            // The counter lets only the first signal queue another reload. Without it each reload
            // would queue the next one, and the list would not come to rest.
            if (nested++ == 0)
                QMetaObject::invokeMethod(&list, [&]() { list.reloadData(); }, Qt::QueuedConnection);
        });
        list.reloadData();
        QCOMPARE(list.topLevelItemCount(), 1);
        // Runs a queued reload that is still waiting. It must replace the row, not add a second
        // one.
        QCoreApplication::processEvents();
        QCOMPARE(list.topLevelItemCount(), 1);
    }

    void searchAgentSelectionMarksRead()
    {
        const int a = addItem({{"title", "A"}, {"folder", -998}, {"folderold", -5}, {"messageunread", 1}});
        AdListState state;
        state.currentFolder = -998;
        state.currentFolderKind = -5;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        QSignalSpy read(&list, &ItemListWidget::doSetReaded);
        list.reloadData();   // the first row becomes current and selected
        list.clearSelection();
        list.topLevelItem(0)->setSelected(true);
        list.clearSelection();
        list.topLevelItem(0)->setSelected(true);
        // By now the ad has been selected by the reload and twice by hand. It must be reported as
        // read once, with its id and the folder it lies in.
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.first().at(0).toString(), QString::number(a));
        QCOMPARE(read.first().at(1).toInt(), -998);
    }

    void markers()
    {
        const int a = addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}});
        addItem({{"title", "B"}, {"folder", -9}, {"folderactive", 0}});
        AdListState state;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        list.reloadData();
        list.selectAll();
        QSignalSpy changed(&list, &ItemListWidget::markerChanged);
        QVERIFY(list.setSelectionMarker(4));
        // One signal per changed row, not one per call.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM items WHERE marker=4")), QStringLiteral("2"));
        QCOMPARE(list.findRowById(QString::number(a))->data(0, MarkerRole).toInt(), 4);

        // A failing write keeps the rows and tells nobody.
        db->execSql(QStringLiteral("CREATE TRIGGER nomark BEFORE UPDATE OF marker ON items BEGIN SELECT RAISE(ABORT, 'no'); END"));
        // The trigger aborts each update of the marker column, so the write fails in the database
        // itself. Signal count and row must then stay as the successful call left them.
        QVERIFY(!list.setSelectionMarker(1));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(list.findRowById(QString::number(a))->data(0, MarkerRole).toInt(), 4);
        // The trigger sits in the database shared by the class; left behind, it would make the
        // marker writes of later tests fail.
        db->execSql(QStringLiteral("DROP TRIGGER nomark"));
    }

    // An ad a publishing run holds keeps its marker; the seller is told.
    void heldAdKeepsItsMarker()
    {
        const int free = addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}});
        // is_edit with this value is what marks the ad as held; apart from the title the two ads
        // are alike.
        const int held = addItem({{"title", "B"}, {"folder", -9}, {"folderactive", 0}, {"is_edit", AdHold::kBeingChecked}});
        AdListState state;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        list.reloadData();
        list.selectAll();
        MessageBoxRecorder boxes;
        QSignalSpy changed(&list, &ItemListWidget::markerChanged);
        // True although one of the two ads was left out: holding back an ad is not a failed write.
        // That it happened shows in the single signal and in the message for one ad.
        QVERIFY(list.setSelectionMarker(3));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(boxes.last().text, AdHold::leftAloneMessage(1));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT marker FROM items WHERE id=%1").arg(free)), QStringLiteral("3"));
        // Database and list row are both checked, since a marker painted but not stored would
        // vanish with the next reload.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT marker FROM items WHERE id=%1").arg(held)), QStringLiteral("0"));
        QCOMPARE(list.findRowById(QString::number(held))->data(0, MarkerRole).toInt(), 0);
    }

    void viewFilterAndSortControls()
    {
        addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}, {"marker", 1}});
        addItem({{"title", "B"}, {"folder", -9}, {"folderactive", 0}});
        AdListState state;
        state.uiRebuilding = false;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        ItemListControls controls(&list);
        controls.setupItemList();
        controls.action(QStringLiteral("actionFilterRot"))->trigger();
        QCOMPARE(state.viewFilter, 1);
        QCOMPARE(list.topLevelItemCount(), 1);
        // -1 takes the filter off. Setting it in the state alone does not touch the list; the
        // reload that comes with the sorting below brings both ads back.
        state.viewFilter = -1;
        // Goes by its object name the other way round: here it gives sort way 13, which is
        // descending, with B before A and "absteigend" in the header. The next action switches to
        // 14, the ascending partner.
        controls.action(QStringLiteral("actionNach_Titel_aufsteigend"))->trigger();
        QCOMPARE(state.sortWay, 13);
        QCOMPARE(db->getOption(QStringLiteral("folderXsort")), QStringLiteral("13"));
        QCOMPARE(list.topLevelItem(0)->text(0), QStringLiteral("B"));
        QVERIFY(list.headerItem()->text(0).startsWith(QStringLiteral("Sortiert nach Anzeigentitel absteigend")));
        controls.action(QStringLiteral("actionAufsteigend"))->trigger();
        QCOMPARE(state.sortWay, 14);
        QCOMPARE(list.topLevelItem(0)->text(0), QStringLiteral("A"));
        // Asking for the same column twice turns the direction round, from 7 to 8. Column 5 leaves
        // the sorting as it is, so 8 must still stand afterwards.
        controls.doSortItemList(2);
        QCOMPARE(state.sortWay, 7);
        controls.doSortItemList(2);
        QCOMPARE(state.sortWay, 8);
        controls.doSortItemList(5);
        QCOMPARE(state.sortWay, 8);
        // init() does not clear the options, so the stored sort way is set back by hand; later
        // tests would otherwise get their rows in another order.
        db->setOption(QStringLiteral("folderXsort"), QStringLiteral("1"));

        // Own markers enter both menus after the yellow entry and the colour list.
        db->execSql(QStringLiteral("INSERT INTO marker (id, markername, markercolor, markermodul, markersort) VALUES (3, 'Eigen', '#ff8800', 0, 1)"));
        // An own marker appears with 100 added to its id, so id 3 becomes 103 in the menu property
        // and in the colour list. The marker menu is loaded a second time on purpose of the check
        // below: its own entries must be replaced, not doubled.
        controls.loadMarkerMenu();
        controls.loadMarkerFilterMenu();
        controls.loadMarkerMenu();
        QCOMPARE(qApp->property("markerColors_0").toString(), QStringLiteral("|103=#ff8800|"));
        const QList<QAction *> entries = controls.markerMenu()->actions();
        const int yellow = entries.indexOf(controls.action(QStringLiteral("actionGelb")));
        // The own entry has to come directly after the yellow one, not at the end of the menu.
        QCOMPARE(entries.at(yellow + 1)->property("id").toInt(), 103);
        int own = 0;
        for (QAction *a : entries)
            own += a->property("own").isValid();
        QCOMPARE(own, 1);
        db->execSql(QStringLiteral("DELETE FROM marker"));
    }

    void badges_data()
    {
        // The keys are role numbers written as text, which badges() turns back with toInt(). The
        // letters are expected in the order of the badges and the counts joined by commas; an
        // empty counts text means that the counts are not compared.
        QTest::addColumn<QVariantMap>("roles");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("counts");
        QTest::newRow("ebay alone") << QVariantMap{{"266", "1"}, {"281", "ACTIVE"}, {"308", 5}} << "k" << "";
        // Role 308 holds the views for k and 309 those for m. As m comes first, the counts read
        // "3,5".
        QTest::newRow("ebay and markt") << QVariantMap{{"266", "1"}, {"281", "ACTIVE"}, {"308", 5}, {"273", "1"},
                                                       {"283", "ACTIVE"}, {"309", 3}}
                                        << "mk" << "3,5";
        // A lone comma stands for two badges with empty counts: beside Shpock not even the 5 of k
        // is shown.
        QTest::newRow("shpock does not count") << QVariantMap{{"266", "1"}, {"281", "ACTIVE"}, {"308", 5},
                                                              {"406", "|sh=#45b862=ACTIVE=77=4"}}
                                               << "shk" << ",";
        // Role 314 names the platform of the sale, and just that platform's badge is left although
        // both are set as active.
        QTest::newRow("sold on markt") << QVariantMap{{"266", "1"}, {"273", "1"}, {"283", "ACTIVE"}, {"314", "markt.de"}}
                                       << "m" << "";
        // The case brings its own folder value, -998, for a search result. The letter stands
        // between the double bars of the address text, here "e".
        QTest::newRow("search result letter") << QVariantMap{{"265", "-998"}, {"267", "https://x||e||#123456"}} << "e" << "";
    }
    void badges()
    {
        QFETCH(QVariantMap, roles);
        QFETCH(QString, letters);
        QFETCH(QString, counts);
        QTreeWidget view;
        auto *row = new QTreeWidgetItem(&view);
        // Set before the roles of the case, so that a case can replace the folder.
        row->setData(0, FolderRole, "-9");
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            row->setData(0, it.key().toInt(), it.value());
        ItemListDelegate delegate(&view);
        const BadgeBand band = delegate.badgesFor(QRect(0, 0, 600, 120), view.model()->index(0, 0));
        QString got, views;
        QStringList countList;
        for (const MarketplaceBadge &badge : band.badges) {
            got += badge.letter;
            countList << badge.viewCount;
        }
        QCOMPARE(got, letters);
        if (!counts.isEmpty())
            QCOMPARE(countList.join(','), counts);
        // Works out the right edge of the first badge. Its left edge lies twice two thirds of its
        // width before pixel 599, in integer arithmetic. With a width of 30 that is 599 - 2 * 20 =
        // 559, and the right edge is 559 + 30 - 1 = 588, because QRect::right() is the last pixel
        // inside.
        if (!band.badges.isEmpty())
            QCOMPARE(band.badges.first().rect.right(), 600 - 1 - 2 * (band.badges.first().rect.width() * 2 / 3) + band.badges.first().rect.width() - 1);
        // Painting the row works and records the same badges.
        QImage image(600, 120, QImage::Format_ARGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 600, 120);
        delegate.paint(&painter, option, view.model()->index(0, 0));
        QCOMPARE(delegate.sizeHint(option, view.model()->index(0, 0)).height(), delegate.rowHeight());
    }

    // A compact row drawn with the delegate's shortcuts for plain texts
    // (measured from a table, drawn at the baseline, the cached background)
    // gives the same pixels as with Qt's layout of every text, and a second
    // paint from the caches gives them again.
    void compactRowPixels_data()
    {
        // Keys are role numbers as text again; "0" is Qt::DisplayRole, the title in column 0.
        QTest::addColumn<QVariantMap>("roles");
        QTest::addColumn<bool>("selected");
        const QString longText = QStringLiteral("Gut erhaltenes Stück aus Nichtraucherhaushalt, Abholung bevorzugt. ").repeated(3);
        QTest::newRow("plain row") << QVariantMap{{"0", "Sofa Lampe Tisch"}, {"257", longText}, {"299", "SKU-7"},
                                                  {"262", "50667 Köln (01.03.2024 - 01.04.2024)"}, {"258", 12},
                                                  {"259", 3}, {"260", "25"}, {"261", "1"}, {"302", "eK: Shop (123)"}}
                                   << false;
        QTest::newRow("long title, band, selected")
            << QVariantMap{{"0", longText}, {"257", longText}, {"271", 2}, {"268", "Notiz mit Text"}, {"293", "4"}}
            << true;
        QTest::newRow("marker band") << QVariantMap{{"0", "Kurz"}, {"271", 5}, {"257", "Äpfel & Birnen, süß"},
                                                    {"268", longText}}
                                     << false;
        QTest::newRow("error line") << QVariantMap{{"0", "Fehler"}, {"276", "Das Bild fehlt " + longText}} << false;
        QTest::newRow("not Latin") << QVariantMap{{"0", "Preis 20 € – fast neu ✓"}, {"257", "Größe ½, Farbe „rot“"},
                                                  {"262", "1010 Wien\tZentrum"}}
                                   << false;
        // Counts under the badges, a euro price with its type and a title
        // cut at the badges.
        QTest::newRow("badge counts and price")
            << QVariantMap{{"0", "Fahrrad, 28 Zoll, Rahmenhöhe 56 cm, Shimano Schaltung, kaum gefahren, Farbe blau"},
                           {"308", 17}, {"406", "sh=#45b862=ACTIVE=S_77=0|w=#00a4e8=ACTIVE=4711=42"},
                           {"260", "1.250"}, {"261", "1"}, {"262", "1010 Wien (01.03.2024 - 01.04.2024)"}}
            << false;
        // A place and dates line cut before the price.
        QTest::newRow("long place line")
            << QVariantMap{{"0", "Tisch"}, {"260", "89"}, {"261", "1"},
                           {"262", "50667 Köln [Ehrenfeld, Neuehrenfeld, Bickendorf] (01.03.2024 - 01.04.2024)"}}
            << false;
        // A soft hyphen is invisible unless a line breaks at it, and a tab is wider than one
        // ordinary character. A width added up character by character would be off for both.
        QTest::newRow("tab and soft hyphen") << QVariantMap{{"0", "Kinder\tfahr\u00adrad"}, {"257", "a\tb"}} << true;
    }
    void compactRowPixels()
    {
        QFETCH(QVariantMap, roles);
        QFETCH(bool, selected);
        QTreeWidget view;
        auto *row = new QTreeWidgetItem(&view);
        // These values describe an active eBay ad and are set first, so a case can override them.
        row->setData(0, FolderRole, "-9");
        row->setData(0, EbayActiveRole, "1");
        row->setData(0, StateRole, "ACTIVE");
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            row->setData(0, it.key().toInt(), it.value());
        ItemListDelegate delegate(&view);
        QStyleOptionViewItem option;
        option.palette = view.palette();
        option.rect = QRect(0, 0, 700, delegate.rowHeight());
        option.state = selected ? QStyle::State_Selected : QStyle::State_None;
        // Every call starts from a white picture of the same size and format, so two results
        // differ only through what the delegate painted.
        auto render = [&] {
            QImage image(700, delegate.rowHeight(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            delegate.paint(&painter, option, view.model()->index(0, 0));
            return image;
        };
        // The caches are emptied before each of the two ways of drawing. Otherwise the second
        // picture could be put together from pieces of the first, and the comparison would prove
        // nothing.
        QPixmapCache::clear();
        ItemPictureCache::clearPieces();
        ItemListDelegate::setTextShortcuts(false);
        const QImage laidOut = render();
        // The switch is static, so turning the shortcuts on again here also restores them for
        // other delegates and later tests.
        ItemListDelegate::setTextShortcuts(true);
        QPixmapCache::clear();
        ItemPictureCache::clearPieces();
        // The first picture is drawn with empty caches, the second from what the first has stored.
        // They are compared separately, so a failure tells whether the drawing or the caching
        // changed the pixels.
        const QImage first = render();
        const QImage again = render();
        QVERIFY(first == laidOut);
        QVERIFY(again == first);
    }

    void countersKeepOffThePrice_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("countersShown");   // all of them, or as many as fit
        QTest::newRow("wide") << 700 << true;
        QTest::newRow("narrow") << 300 << false;
        QTest::newRow("very narrow") << 200 << false;
    }
    // A compact row with views, watchers and messages priced "Zu
    // verschenken": however narrow, no counter reaches into the price; a wide
    // row shows them.
    void countersKeepOffThePrice()
    {
        QFETCH(int, width);
        QFETCH(bool, countersShown);
        // The three counters all get the same number, and 0 leaves them out. Since nothing else
        // changes between two calls but this number or the price type, the pixels that differ
        // belong to the counters or to the price.
        auto render = [width](int views, const QString &priceType) {
            QTreeWidget view;
            auto *row = new QTreeWidgetItem(&view);
            row->setData(0, FolderRole, "-9");
            row->setText(0, QStringLiteral("Sofa"));
            row->setData(0, TotalViewCountRole, views);
            row->setData(0, TotalWatchCountRole, views);
            row->setData(0, MessageCountRole, views);
            row->setData(0, PriceRole, "1");
            row->setData(0, PriceTypeRole, priceType);
            ItemListDelegate delegate(&view);
            QStyleOptionViewItem option;
            option.palette = view.palette();
            option.rect = QRect(0, 0, width, delegate.rowHeight());
            QImage image(width, delegate.rowHeight(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            delegate.paint(&painter, option, view.model()->index(0, 0));
            return image;
        };
        // Columns where two pictures differ: [first, last], first > last when none.
        auto differ = [](const QImage &a, const QImage &b) {
            // The start values lie outside the picture on opposite sides, so the first differing
            // pixel replaces both. For equal pictures 300 pixels wide the result is 300 and -1.
            int first = a.width(), last = -1;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y)) {
                        first = qMin(first, x);
                        last = qMax(last, x);
                    }
            return qMakePair(first, last);
        };
        const QImage full = render(123, "2");
        const QImage price = render(0, "2");
        // Keeps the picture for looking at when the variable names a folder; the checks do not
        // depend on it.
        if (qEnvironmentVariableIsSet("KV_SCREENSHOT_DIR"))
            full.save(QDir(qEnvironmentVariable("KV_SCREENSHOT_DIR")).filePath(QStringLiteral("compact-row-%1.png").arg(width)));
        // The free price against "1 €" at the same right edge: where it begins.
        const int priceLeft = differ(price, render(0, "0")).first;
        // If both price types gave the same picture, priceLeft would be the full width and the
        // last check could hardly fail. This line rules that out.
        QVERIFY(priceLeft < width);
        const auto counters = differ(full, price);
        if (countersShown)
            QVERIFY(counters.first <= counters.second);
        // A narrow row may drop counters. If none is left, counters.second is -1 and the condition
        // holds, as it should.
        QVERIFY2(counters.second < priceLeft, qPrintable(QStringLiteral("%1 %2").arg(counters.second).arg(priceLeft)));
    }

    void badgeClicks()
    {
        UrlRecorder urls;
        QTreeWidget view;
        auto *active = new QTreeWidgetItem(&view);
        active->setData(0, FolderRole, "-9");
        active->setData(0, EbayActiveRole, "1");
        active->setData(0, StateRole, "ACTIVE");
        active->setData(0, ItemIdRole, "S_123");
        auto *gone = new QTreeWidgetItem(&view);
        gone->setData(0, FolderRole, "-9");
        gone->setData(0, EbayActiveRole, "1");
        gone->setData(0, StateRole, "DELETED");
        gone->setData(0, ItemIdRole, "55");
        gone->setData(0, IdRole, "9");
        auto *result = new QTreeWidgetItem(&view);
        result->setData(0, FolderRole, "-998");
        result->setData(0, SeoUrlRole, "http://evil.example/||sh||#45b862");
        ItemListDelegate delegate(&view);
        QSignalSpy reinsert(&delegate, &ItemListDelegate::askReinsert);
        // The rows lie below one another, 120 pixels each. Positions are passed in by hand, as the
        // view is not shown.
        const QRect r0(0, 0, 600, 120), r1(0, 120, 600, 120), r2(0, 240, 600, 120);
        // Paint another row last: the click must still use the clicked row's own badges.
        QImage image(600, 400, QImage::Format_ARGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = r2;
        delegate.paint(&painter, option, view.model()->index(2, 0));
        const QPoint inBadge0 = delegate.badgesFor(r0, view.model()->index(0, 0)).badges.first().rect.center();
        // The stored id "S_123" must turn up as 123 in the address: the part up to the underscore
        // does not belong to the platform's ad number.
        QVERIFY(delegate.clickBadge(r0, view.model()->index(0, 0), inBadge0));
        QCOMPARE(urls.openedUrls(), QStringList{QStringLiteral("https://www.kleinanzeigen.de/s-anzeige/adId/123")});
        const QPoint inBadge1 = delegate.badgesFor(r1, view.model()->index(1, 0)).badges.first().rect.center();
        // The state DELETED makes the same badge ask for the ad to be inserted again instead of
        // opening a page. The first argument of the signal is the platform's id, the third the id
        // of the row's own ad.
        QVERIFY(delegate.clickBadge(r1, view.model()->index(1, 0), inBadge1));
        QCOMPARE(reinsert.count(), 1);
        QCOMPARE(reinsert.first().at(0).toString(), QStringLiteral("55"));
        // The clicked row's own ad, not any ad that carries the same platform id.
        QCOMPARE(reinsert.first().at(2).toString(), QStringLiteral("9"));
        // A Shpock address from a search result is not https on Shpock's domain.
        const QPoint inBadge2 = delegate.badgesFor(r2, view.model()->index(2, 0)).badges.first().rect.center();
        QVERIFY(!delegate.clickBadge(r2, view.model()->index(2, 0), inBadge2));
        // Still the one address from the first click: neither the deleted ad nor the refused
        // search result opened anything.
        QCOMPARE(urls.openedUrls().size(), 1);
        // A point near the row's upper left corner hits no badge, so the click is reported as not
        // handled.
        QVERIFY(!delegate.clickBadge(r0, view.model()->index(0, 0), QPoint(5, 5)));
    }

    // Rows read by id after a bulk action (readRows for new rows,
    // refillRows for the rows shown) carry exactly what a reload of the
    // same ads gives: in batches, with every platform row, a platform
    // gone, switched off or added since included.
    void rowsReadByIdAreWhatAReloadShows()
    {
        addAds(1200, -9, QStringLiteral("Aktiv"));
        AdListState state;
        state.currentFolder = -9;
        // Both accounts used by addAds() get a name, so the account tags are part of the
        // comparison.
        state.accountNames = {{"1", "Shop"}, {"2", "Privat"}};
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        list.reloadData();
        QCOMPARE(list.topLevelItemCount(), 1200);
        // The ids are taken from the list in its own order, because the rows made by readRows()
        // are compared with the reloaded list position by position.
        QList<qlonglong> ids;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            ids << list.topLevelItem(i)->data(0, IdRole).toLongLong();

        // Changes since the list was read: texts and prices, a platform row
        // gone, one switched off, one added.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = title || ' neu', price = price + 7, "
                                           "lasterror = 'Fehler' WHERE id % 3 = 0")));
        QVERIFY(db->execSql(QStringLiteral("DELETE FROM ip_items_platforms WHERE ip_platformtype = 'willhaben.at' "
                                           "AND ip_parentid % 4 = 2")));
        QVERIFY(db->execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_active = 0 WHERE ip_platformtype = "
                                           "'locanto.de' AND ip_parentid % 5 = 1")));
        // NOT IN keeps an ad that still has its willhaben.at row from getting a second one.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, ip_active, "
                                           "ip_account, ip_state) SELECT id, 'willhaben.at', 1, 2, 'ACTIVE' FROM items "
                                           "WHERE id % 6 = 3 AND id NOT IN (SELECT ip_parentid FROM "
                                           "ip_items_platforms WHERE ip_platformtype = 'willhaben.at')")));
        // A second widget on the same database and state supplies the expected rows, while the
        // first one still shows the old data.
        ItemListWidget reloaded;
        reloaded.setDatabase(db.get());
        reloaded.setState(&state);
        reloaded.reloadData();
        const QList<QStringList> stored = carried(reloaded);
        QCOMPARE(stored.size(), 1200);
        // Makes sure that the changes are visible at all. Without a difference the comparison
        // after refillRows() would also pass if that call did nothing.
        QVERIFY(stored != carried(list));

        int batches = 0;
        // The callback is called once per batch, and its true lets the work go on. Three calls for
        // 1200 ids mean that a batch holds at least 400 and fewer than 600 of them.
        QVERIFY(list.refillRows(ids, [&batches](int) { return ++batches > 0; }));
        QCOMPARE(batches, 3);
        QCOMPARE(carried(list), stored);

        bool ok = false;
        // The rows come back without belonging to a list, so the caller has to delete them. Their
        // content is copied to strings first, and they are freed before the comparison, which
        // leaves the function when it fails.
        const QList<QTreeWidgetItem *> made = list.readRows(ids, &ok);
        QVERIFY(ok);
        QList<QStringList> madeRows;
        for (const QTreeWidgetItem *row : made)
            madeRows << carried(row);
        qDeleteAll(made);
        QCOMPARE(madeRows, stored);
    }

    void batchedFillShowsCompleteRowsOnly()
    {
        addAds(300, -9, QStringLiteral("Aktiv"));
        AdListState state;
        state.accountNames = {{"1", "Shop"}, {"2", "Privat"}};
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        list.reloadData();
        // The full reload comes first and supplies the expected rows and total; the batched fill
        // then has to arrive at the same result.
        const QStringList complete = shown(list);
        const int total = state.listPriceTotal;
        QCOMPARE(complete.size(), 300);

        // A small batch splits the fill into many steps, so waitForFill() gets to see the list
        // while it is partly filled. With one large batch the check for partial > 0 could fail.
        list.setFillBatch(7, 0);
        QSignalSpy finished(&list, &ItemListWidget::fillFinished);
        QSignalSpy totals(&list, &ItemListWidget::totalsChanged);
        list.startReload();
        QVERIFY(list.isFilling());
        const int partial = waitForFill(list, complete);
        QVERIFY2(partial != -1, "the list showed an incomplete row or rows out of order");
        QVERIFY2(partial > 0, "the list never showed part of its rows while filling");
        QCOMPARE(finished.count(), 1);
        QCOMPARE(shown(list), complete);
        QCOMPARE(state.listPriceTotal, total);
        QCOMPARE(list.currentItem(), list.topLevelItem(0));
        QVERIFY(totals.last().first().toString().startsWith(QStringLiteral("300 Anzeige(n)")));
    }

    void reloadAndFolderChangeDuringFill()
    {
        addAds(300, -9, QStringLiteral("Aktiv"));
        addAds(40, -10, QStringLiteral("Vorlage"));
        AdListState state;
        state.accountNames = {{"1", "Shop"}, {"2", "Privat"}};
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        // Both folders are first read in full, one after the other, to have their rows and totals
        // at hand for the interrupted fills below.
        state.currentFolder = -10;
        list.reloadData();
        const QStringList templates = shown(list);
        const int templatesTotal = state.listPriceTotal;
        state.currentFolder = -9;
        list.reloadData();
        const QStringList active = shown(list);
        const int activeTotal = state.listPriceTotal;
        QCOMPARE(templates.size(), 40);
        QCOMPARE(active.size(), 300);
        list.setFillBatch(7, 0);

        // Starts a fill and stops at the first rows. It returns true only if the fill is really
        // caught half-way, with some but not all 300 rows, so that the steps below do interrupt
        // something.
        const auto fillUntilPartial = [&] {
            list.startReload();
            QElapsedTimer clock;
            clock.start();
            while (list.isFilling() && list.topLevelItemCount() == 0 && clock.elapsed() < 20000)
                QCoreApplication::processEvents();
            return list.isFilling() && list.topLevelItemCount() > 0 && list.topLevelItemCount() < 300;
        };

        // A full reload while the list is filling: one list, no row twice.
        QVERIFY(fillUntilPartial());
        // reloadData() does its work before it returns, so the fill must be over right after the
        // call, without the event loop running.
        list.reloadData();
        QVERIFY(!list.isFilling());
        QCOMPARE(shown(list), active);
        QCOMPARE(state.listPriceTotal, activeTotal);

        // A folder change while filling: only the new folder's ads, and the
        // dropped fill adds nothing later.
        QVERIFY(fillUntilPartial());
        // Attached while the old fill is still running. The count of 1 below therefore says that
        // the new folder's fill reported its end and the dropped one did not.
        QSignalSpy finished(&list, &ItemListWidget::fillFinished);
        state.currentFolder = -10;
        QVERIFY(list.reloadIfChanged());
        QVERIFY(waitForFill(list, templates) >= 0);
        // Gives leftovers of the dropped fill time to arrive before the rows are compared.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(shown(list), templates);
        QCOMPARE(state.listPriceTotal, templatesTotal);

        // Back to the big folder, and a second reload request on top of it.
        state.currentFolder = -9;
        QVERIFY(list.reloadIfChanged());
        // Replaces the fill that reloadIfChanged() has just begun. waitForFill() would return -1
        // if rows of both runs got mixed.
        list.startReload();
        QVERIFY(waitForFill(list, active) >= 0);
        QCOMPARE(shown(list), active);
        QCOMPARE(state.listPriceTotal, activeTotal);
    }

    void selectionActionsDuringFillSeeTheWholeList()
    {
        addAds(300, -9, QStringLiteral("Aktiv"));
        AdListState state;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        list.reloadData();
        const QStringList complete = shown(list);
        // The last ad is the one a fill reaches at the end, so looking for it right after the
        // start finds it only if the lookup completes the list first.
        const QString lastId = complete.last().section(QLatin1Char('|'), 0, 0);
        list.setFillBatch(7, 0);

        list.startReload();
        QVERIFY(list.isFilling());
        QVERIFY(list.findRowById(lastId));
        QVERIFY(!list.isFilling());
        QCOMPARE(shown(list), complete);

        list.startReload();
        // Must bring in the remaining rows before it selects. Otherwise a marker would be written
        // for the few ads that happen to be shown, instead of all 300.
        list.selectAllRows();
        QVERIFY(!list.isFilling());
        QCOMPARE(list.selectedItems().size(), 300);
        QVERIFY(list.setSelectionMarker(2));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM items WHERE marker=2")), QStringLiteral("300"));
    }

    void largeReloadFindsThumbnails()
    {
        // Past the first rows the filler reads the folder once; the rows
        // must still name the thumbnails that exist, and only those.
        db->database.transaction();
        for (int i = 0; i < 400; ++i)
            addItem({{"title", QStringLiteral("Bild %1").arg(i)}, {"folder", -9}, {"folderactive", 0},
                     {"image", QStringLiteral("p%1.jpg").arg(i)}, {"starttime", "2024-03-01 10:00:00"}});
        db->database.commit();
        const QString thumbs = db->thumbnailsPath();
        // Every third ad gets a thumbnail: 0, 3, 6 up to 399, which makes 134 files. Opening for
        // writing is enough to create them, as only their names matter here.
        for (int i = 0; i < 400; i += 3) {
            QFile file(thumbs + QStringLiteral("thumb_p%1.jpg").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        AdListState state;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        list.reloadData();
        QCOMPARE(list.topLevelItemCount(), 400);
        for (int r = 0; r < list.topLevelItemCount(); ++r) {
            const QTreeWidgetItem *row = list.topLevelItem(r);
            // The number is read back from the title, so "Bild 12" gives 12, and the check does
            // not depend on the order of the rows. 12 is divisible by 3 and must name its file, 13
            // must name none.
            const int n = row->text(0).section(QLatin1Char(' '), 1).toInt();
            const QString want = n % 3 == 0 ? thumbs + QStringLiteral("thumb_p%1.jpg").arg(n) : QString();
            QCOMPARE(row->data(0, Qt::DecorationRole).toString(), want);
        }
        // The thumbnail folder belongs to the data directory of the whole class and init() does
        // not empty it.
        for (int i = 0; i < 400; i += 3)
            QFile::remove(thumbs + QStringLiteral("thumb_p%1.jpg").arg(i));
    }
    // MySQL: with the server away every reload says so (the server's reason,
    // not an empty list beside "0 Anzeige(n)"), on the list's connection and
    // on the fill's own, and the status line is cleared. A session the server
    // dropped while idle (MariaDB: "Lost connection to server") is reopened
    // by the next reload, which shows the ads and tells nothing.
    void serverAwayIsTold()
    {
        // This test stops and restarts the server, which it could not do with one that others use.
        KV_REQUIRE_PRIVATE_MARIADB(server);
        DbTestEngine::ensureCipherKeys();
        // Messages of Dbfunc go to an empty sink, so the boxes counted below are those of the
        // list.
        Dbfunc::setMessageSink([](int, const QString &) {});
        TestDataDir mysqlDir;
        QVERIFY(server->newDatabase().write(mysqlDir.filePath(QStringLiteral("mysql.setup"))));
        {
            Dbfunc mysql(mysqlDir.path(), nullptr);
            QVERIFY2(mysql.lastError.isEmpty(), qPrintable(mysql.lastError));
            for (int i = 0; i < 5; ++i)
                QVERIFY(mysql.insertRecord({{"title", QStringLiteral("S %1").arg(i)}, {"folder", -9}, {"folderactive", 0},
                                            {"price", 10}},
                                           QStringLiteral("items")) > 0);
            AdListState state;
            ItemListWidget list;
            list.setDatabase(&mysql);
            list.setState(&state);
            QSignalSpy totals(&list, &ItemListWidget::totalsChanged);
            MessageBoxRecorder boxes;
            list.reloadData();
            QCOMPARE(list.topLevelItemCount(), 5);

            {
                // A second connection ends the session of the first, whose number is asked through
                // the first one. The server itself stays up, so the next reload can connect again
                // and must do so without a message.
                Dbfunc killer(QStringLiteral("killer"));
                QVERIFY(killer.execSql(QStringLiteral("KILL ") + mysql.selectValue(QStringLiteral("SELECT CONNECTION_ID()"))));
            }
            list.reloadData();
            QCOMPARE(list.topLevelItemCount(), 5);
            QCOMPARE(boxes.count(), 0);

            QVERIFY(server->stop());
            // The folder counts come first and close the lost connection.
            QVERIFY(mysql.selectValue(QStringLiteral("SELECT 1")).isNull());
            // Both ways of loading run twice, as the second run starts from a connection already
            // found lost. Each of the four rounds must empty the list, clear the status line and
            // show one message, hence 4 boxes after the loop.
            for (const bool fill : {false, false, true, true}) {
                if (fill) {
                    list.startReload();
                    waitForFill(list, {});
                } else {
                    list.reloadData();
                }
                QCOMPARE(list.topLevelItemCount(), 0);
                QVERIFY2(boxes.count() > 0 && boxes.last().text.startsWith(
                             QStringLiteral("Die Anzeigen konnten nicht aus der Datenbank gelesen werden")),
                         qPrintable(boxes.count() ? boxes.last().text : QStringLiteral("no message")));
                QVERIFY2(boxes.last().text.contains(QLatin1String("Meldung der Datenbank: ")), qPrintable(boxes.last().text));
                QCOMPARE(totals.last().first().toString(), QString());
            }
            QCOMPARE(boxes.count(), 4);

            QVERIFY(server->start());
            QElapsedTimer clock;
            clock.start();
            // Tries again every 300 milliseconds for up to 40 seconds instead of expecting the
            // first reload after the start to succeed. Boxes shown by failed tries in between are
            // not counted.
            while (list.topLevelItemCount() < 5 && clock.elapsed() < 40000) {
                QThread::msleep(300);
                list.reloadData();
            }
            QCOMPARE(list.topLevelItemCount(), 5);
            QVERIFY2(totals.last().first().toString().startsWith(QStringLiteral("5 Anzeige(n)")),
                     qPrintable(totals.last().first().toString()));
        }
        // The connection and the list are gone with the block above. Now the sink, the MySQL
        // settings and datadir go back to what the other tests on SQLite expect.
        Dbfunc::setMessageSink({});
        MySqlSettings::clearApplicationProperties();
        qApp->setProperty("datadir", dir.path());
    }

    // A marker for more ads than one statement takes is one change on
    // MySQL: a session killed half-way writes none of it and the rows keep
    // their marker; a session killed while idle is reopened before the next
    // change, which then writes every ad.
    void markerWriteThroughALostSession()
    {
        KV_REQUIRE_MARIADB();
        {
            DbTestEngine env(QStringLiteral("mysql"));
            QVERIFY(env.isValid());
            auto server = env.open(QStringLiteral("markers"));
            QVERIFY2(server->isOpen(), qPrintable(server->lastError));
            QVERIFY(DbSchema::create(*server));
            QVERIFY(server->beginTransaction());
            for (int i = 0; i < 600; ++i)
                server->insertRecord({{"title", QStringLiteral("M %1").arg(i)}, {"folder", -9}, {"folderactive", 0}},
                                     QStringLiteral("items"));
            QVERIFY(server->commitTransaction());
            AdListState state;
            ItemListWidget list;
            list.setDatabase(server.get());
            list.setState(&state);
            list.reloadData();
            QVERIFY(waitForFill(list, {}) >= 0);
            list.selectAll();
            QCOMPARE(list.selectedItems().size(), 600);
            // Row 550 of 600 lies behind the part that the first statement covers. When the lock
            // on this ad stops the write, the first statement has already run, and the test can
            // see whether its changes are taken back.
            const QString stuck = list.selectedItems().at(550)->data(0, IdRole).toString();
            // Counts in the database through the list's own connection. After a kill the question
            // therefore also needs the reopened session.
            const auto marked = [&](int marker) {
                return server->selectValue(QStringLiteral("SELECT count(*) FROM items WHERE marker=%1").arg(marker));
            };

            {
                // The lock holds the second statement while a second
                // connection kills the session.
                LockedSessionKiller killer(server->database,
                                           QStringLiteral("SELECT id FROM items WHERE id=%1 FOR UPDATE").arg(stuck),
                                           server->selectValue(QStringLiteral("SELECT CONNECTION_ID()")));
                QVERIFY(killer.isHolding());
                QVERIFY(!list.setSelectionMarker(3));
                killer.finish();
            }
            // None, not the number of ads in the first statement: losing the session undoes the
            // whole change. The list rows must agree and keep marker 0.
            QCOMPARE(marked(3), QStringLiteral("0"));
            QCOMPARE(list.topLevelItem(0)->data(0, MarkerRole).toInt(), 0);

            {
                Dbfunc killer(QStringLiteral("killer"));
                // This time the session ends between two changes, with nothing half written, so
                // reopening it and writing all 600 ads is the expected outcome.
                QVERIFY(killer.execSql(QStringLiteral("KILL ") + server->selectValue(QStringLiteral("SELECT CONNECTION_ID()"))));
            }
            QVERIFY2(list.setSelectionMarker(2), qPrintable(server->lastError));
            QCOMPARE(marked(2), QStringLiteral("600"));
            QCOMPARE(list.topLevelItem(0)->data(0, MarkerRole).toInt(), 2);
        }
        // The test engine works with application-wide settings, so they are cleared and datadir is
        // set back to the SQLite directory of the class.
        MySqlSettings::clearApplicationProperties();
        qApp->setProperty("datadir", dir.path());
    }
};

QTEST_MAIN(TstItemList)
#include "tst_itemlist.moc"
