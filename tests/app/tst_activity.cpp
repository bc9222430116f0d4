/*
 * Feeds hand-made activity entries to the news model, the card delegate and the ad-list reactions,
 * and checks what they show or leave out. The reaction tests share a pattern: addItem writes ads,
 * listContext ties a list to its folder state, and an entry goes through apply or
 * applyBookkeeping. Many outcomes depend on the folder the database holds at that moment, so these
 * tests change the items table before they send the entry. One database connection serves the
 * whole run; init empties the tables before each test function and each data row.
 */
#include "ShownText.h"
#include "TestDataDir.h"

#include "ActivityReactions.h"
#include "NewsListDelegate.h"
#include "NewsListItemModel.h"
#include "SeenNewsIds.h"

#include "adlist/ItemListRole.h"
#include "common/AppFlags.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"

#include <QSignalSpy>
#include <QtTest>

// The activity model, the handled-id set, the card geometry and the ad-list
// reactions to entries on an SQLite data directory.
class TstActivity : public QObject
{
    Q_OBJECT

    TestDataDir dir;
    // Opened once in initTestCase and shared by the tests; the lists and contexts only borrow the
    // raw pointer.
    std::unique_ptr<Dbfunc> db;

    // The returned number is the new ad's id in items; the tests put it into entries and SQL
    // statements.
    int addItem(const QVariantMap &values) { return db->insertRecord(values, QStringLiteral("items")); }
    // Everything not set here keeps the NewsItem default. Ad entries carry their ids in itemid,
    // but pause and resume entries carry theirs in platform, which the tests fill in afterwards.
    static NewsItem entry(const QString &kind, const QString &itemid = QString())
    {
        NewsItem n;
        n.infotype = kind;
        n.itemid = itemid;
        return n;
    }
    // An ad list on the test database showing the state's folder, and the
    // reactions' context for it.
    ActivityReactions::Context listContext(ItemListWidget &list, AdListState &state)
    {
        // The context points at the caller's list and state, so both have to outlive the reactions
        // built from it; the tests declare them first. The callbacks stay unset, and each test
        // adds those it needs.
        list.setDatabase(db.get());
        list.setState(&state);
        ActivityReactions::Context c;
        c.adList = &list;
        c.db = db.get();
        c.state = &state;
        return c;
    }

private slots:
    void initTestCase()
    {
        qApp->setProperty("datadir", dir.path());
        db = std::make_unique<Dbfunc>(dir.path(), nullptr);
        // A failure here makes Qt Test skip the test functions, so none of them runs on a database
        // that did not open.
        QVERIFY(db->lastError.isEmpty());
    }
    void init()
    {
        db->execSql(QStringLiteral("DELETE FROM items"));
        db->execSql(QStringLiteral("DELETE FROM ip_items_platforms"));
        // Back to the unset state before each test: a failed check leaves its function at once and
        // would skip a reset at that function's end.
        AppFlags::setSyncWorkstation(QVariant());
    }

    void modelKeepsNewestOnTopAndStaysBounded()
    {
        NewsListItemModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        model.clear();
        QCOMPARE(removed.count(), 0); // clearing an empty list announces nothing

        for (int i = 1; i <= 3; ++i) {
            auto *n = new NewsItem;
            n->id = i;
            n->title = QStringLiteral("Titel %1").arg(i);
            model.prependItem(n);
        }
        QCOMPARE(model.rowCount(), 3);
        // Prepending 1, 2 and 3 puts id 3 in row 0 and id 1 in row 2.
        QCOMPARE(model.itemAt(model.index(0, 0))->id, 3);
        QCOMPARE(shownText(model.data(model.index(2, 0), Qt::ToolTipRole).toString()), QStringLiteral("Titel 1"));
        QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
        // Row 7 does not exist; the model answers with a null item and an invalid value.
        QVERIFY(!model.itemAt(model.index(7, 0)));
        QVERIFY(!model.data(model.index(7, 0), Qt::ToolTipRole).isValid());

        // With room for two, the fourth entry leaves only itself and id 3, so ids 1 and 2 are both
        // gone.
        model.setMaxEntries(2);
        model.prependItem(new NewsItem);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.itemAt(model.index(1, 0))->id, 3); // the oldest went

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        // The spy counts signals since the start of the test, so the three cover the trimming as
        // well as this last clear().
        QCOMPARE(removed.count(), 3);
    }

    void seenIdsDropRepeatsButNeverIdZero()
    {
        SeenNewsIds seen(3);
        // markHandled() is true for an id seen for the first time and false for a repeat; callers
        // can test and record in one step.
        QVERIFY(seen.markHandled(7));
        QVERIFY(!seen.markHandled(7));
        // Zero and negative ids count as new however often they come, so entries without a real id
        // are not swallowed as repeats.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(seen.markHandled(0));
            QVERIFY(seen.markHandled(-1));
        }
        // 7, 8 and 9 fill the three places, and 10 then pushes out 7 as the oldest. The check on
        // 10 at the end shows that the newest id is still remembered.
        QVERIFY(seen.markHandled(8));
        QVERIFY(seen.markHandled(9));
        QVERIFY(seen.markHandled(10)); // 7 is forgotten beyond the capacity
        QCOMPARE(seen.size(), 3);
        QVERIFY(!seen.contains(7));
        QVERIFY(!seen.markHandled(10));
    }

    void cardGeometry_data()
    {
        QTest::addColumn<QSize>("pixmap");
        QTest::addColumn<QSize>("drawn");
        // The test asks for size 30 and expects a width of 31 in each row. A pixmap twice as wide
        // as high gets about half of that as its height, 16, while a portrait one is not narrowed
        // and fills the square.
        QTest::newRow("square") << QSize(32, 32) << QSize(31, 31);
        QTest::newRow("landscape twice as wide") << QSize(64, 32) << QSize(31, 16);
        QTest::newRow("portrait drawn square") << QSize(16, 48) << QSize(31, 31);
    }
    void cardGeometry()
    {
        QFETCH(QSize, pixmap);
        QFETCH(QSize, drawn);
        QCOMPARE(NewsListDelegate::iconSize(30, pixmap), drawn);
        // The pair \r\n counts as one break and becomes a single space, not two.
        QCOMPARE(NewsListDelegate::singleLineTitle(QStringLiteral("Ein\r\nTitel\nhier")),
                 QStringLiteral("Ein Titel hier"));
    }

    void titleLayout_data()
    {
        QTest::addColumn<int>("width");   // of the title line, in "M" of the list's font
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("whole");
        QTest::newRow("wide: one line") << 40 << 1 << true;
        QTest::newRow("narrow: two lines") << 12 << 2 << true;
        QTest::newRow("very narrow: cut") << 4 << 2 << false;
    }
    // The update check's warning in an activity list made narrow by the
    // chat dock: smaller, then wrapped, cut only where two lines are not
    // enough; the larger size never spills past the line.
    void titleLayout()
    {
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(bool, whole);
        QFont font;
        font.setPointSize(9);
        // The width is measured in the font itself, so the rows give the same line counts whatever
        // font the machine has. The title has 26 characters: 40 M leave ample room, 12 need a
        // second line, and 4 are too few even for two.
        const int pixels = width * QFontMetrics(font).horizontalAdvance(QLatin1Char('M'));
        const QString title = QStringLiteral("Update-Suche nicht möglich");
        const NewsListDelegate::TitleLayout layout = NewsListDelegate::titleLayout(font, title, pixels);
        QCOMPARE(layout.lines, lines);
        QCOMPARE(layout.whole, whole);
        // Only a cut title differs from the input, so text and whole have to agree in both
        // directions.
        QCOMPARE(layout.text == title, whole);
        // The base size is 9, so the layout may pick 9 to 11 points. A larger size is allowed only
        // on a single line that still fits; as soon as the title wraps, the size has to be back at
        // 9.
        QVERIFY(layout.font.pointSize() >= font.pointSize() && layout.font.pointSize() <= font.pointSize() + 2);
        if (lines == 1)
            QVERIFY(QFontMetrics(layout.font).horizontalAdvance(title) <= pixels);
        else
            QCOMPARE(layout.font.pointSize(), font.pointSize());
    }

    void paintsWithoutIconAndOnGradient()
    {
        QListView view;
        NewsListItemModel model;
        NewsListDelegate delegate(&view);
        auto *n = new NewsItem;
        n->infotype = QStringLiteral("newmessage");
        // The colour checked below belongs to a message of today, so the date has to be the
        // current one.
        n->indate = QDateTime::currentDateTime();
        n->title = QStringLiteral("Neue Nachricht");
        model.prependItem(n);
        QImage image(200, 120, QImage::Format_ARGB32);
        // A white ground makes a missing card show: its green value of 255 fails the check for
        // less than 200.
        image.fill(Qt::white);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 120);
        delegate.paint(&p, option, model.index(0, 0));
        p.end();
        // The violet gradient of today's new message fills the card.
        const QColor mid = image.pixelColor(150, 60);
        QVERIFY2(mid.red() > 190 && mid.green() < 200 && mid.blue() > 190, qPrintable(mid.name()));
        // The width of the hint comes from the option's rectangle, 200 here.
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)).width(), 200);
    }

    void newAdFollowsTheCurrentFolder()
    {
        AdListState state;
        state.currentFolder = -9;
        ItemListWidget list;
        QString search;
        ActivityReactions::Context c = listContext(list, state);
        // The callback reads the local string by reference, so changing search later changes what
        // the reactions see.
        c.searchText = [&search] { return search; };
        c.showTotals = [] {};
        ActivityReactions reactions(c);

        const int a = addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}});
        const int b = addItem({{"title", "B"}, {"folder", -9}, {"folderactive", 0}});
        search = QStringLiteral("xyz");
        reactions.apply(entry(QStringLiteral("newad"), QString::number(a)), QString());
        QCOMPARE(list.topLevelItemCount(), 0); // not while the search field holds text

        search.clear();
        // One entry can name several ads, with their ids separated by commas.
        const QString both = QStringLiteral("%1,%2").arg(a).arg(b);
        reactions.apply(entry(QStringLiteral("newad"), both), QString());
        reactions.apply(entry(QStringLiteral("newad"), both), QString());
        QCOMPARE(list.topLevelItemCount(), 2); // never twice
        QVERIFY(list.findRowById(QString::number(a)));

        // Moved to another folder: the row leaves the list; gone ads too.
        db->execSql(QStringLiteral("UPDATE items SET folder = -7 WHERE id = %1").arg(a));
        db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(b));
        reactions.apply(entry(QStringLiteral("newad"), both), QString());
        QCOMPARE(list.topLevelItemCount(), 0);

        // Ids that are not numbers reach no statement.
        reactions.apply(entry(QStringLiteral("newad"), QStringLiteral("1 OR 1=1")), QString());
        QCOMPARE(list.topLevelItemCount(), 0);
    }

    void countsRemovalAndSync()
    {
        AdListState state;
        state.currentFolder = -9;
        ItemListWidget list;
        ActivityReactions::Context c = listContext(list, state);
        // No searchText callback is set in this test, and entries still have to put rows into the
        // list.
        c.showTotals = [] {};
        ActivityReactions reactions(c);
        const int a = addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}});
        reactions.apply(entry(QStringLiteral("editad"), QString::number(a)), QString());
        QCOMPARE(list.topLevelItemCount(), 1);

        NewsItem visitors = entry(QStringLiteral("visitors"), QString::number(a));
        visitors.extra = {{"totalviewcount", 12}, {"totalwatchcount", 3}};
        reactions.apply(visitors, QString());
        QTreeWidgetItem *row = list.findRowById(QString::number(a));
        // The counts from extra land in roles of column 0, and the view count also appears as text
        // in column 3.
        QCOMPARE(row->data(0, TotalViewCountRole).toInt(), 12);
        QCOMPARE(row->data(0, TotalWatchCountRole).toInt(), 3);
        QCOMPARE(row->text(3), QStringLiteral("12"));

        // Pause entries of other workstations change nothing on SQLite.
        NewsItem pause = entry(QStringLiteral("pause"));
        pause.platform = QString::number(a);
        reactions.apply(pause, QString());
        QCOMPARE(list.topLevelItemCount(), 1);
        // On a workstation known not to be the sync one, the pause entry itself is enough: the row
        // goes although the database still has the ad in -9. That is also why the later editad
        // entry can list it again.
        AppFlags::setSyncWorkstation(false);
        reactions.apply(pause, QString());
        QCOMPARE(list.topLevelItemCount(), 0);
        AppFlags::setSyncWorkstation(QVariant());

        reactions.apply(entry(QStringLiteral("editad"), QString::number(a)), QString());
        NewsItem remove = entry(QStringLiteral("removeitem"));
        // The text holds folder and ad id in brackets. Only a removal from the shown folder, -9,
        // takes the row out, but applyBookkeeping() returns true for both because it has dealt
        // with the entry either way.
        remove.textinfo = QStringLiteral("Gelöscht (-7,%1)").arg(a);
        QVERIFY(reactions.applyBookkeeping(remove));
        QCOMPARE(list.topLevelItemCount(), 1); // another folder's removal
        remove.textinfo = QStringLiteral("Gelöscht (-9,%1)").arg(a);
        QVERIFY(reactions.applyBookkeeping(remove));
        QCOMPARE(list.topLevelItemCount(), 0);
        QVERIFY(!reactions.applyBookkeeping(entry(QStringLiteral("newad"))));
    }

    // The status bar's total follows the rows that entries put in, take out
    // or read again, not only what the last reload summed.
    void totalsFollowTheRowsShown()
    {
        AdListState state;
        state.currentFolder = -9;
        ItemListWidget list;
        ActivityReactions reactions(listContext(list, state));
        QSignalSpy shown(&list, &ItemListWidget::totalsChanged);
        const int a = addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}, {"price", 180}});
        const int b = addItem({{"title", "B"}, {"folder", -9}, {"folderactive", 0}, {"price", 45}});
        const int d = addItem({{"title", "D"}, {"folder", -9}, {"folderactive", 0}, {"price", 600}});
        list.reloadData();
        QVERIFY(list.totalsText().contains(QStringLiteral("3 Anzeige(n)")));
        // 180 + 45 + 600 = 825.
        QVERIFY2(list.totalsText().contains(QStringLiteral("Gesamtwert: 825€")), qPrintable(list.totalsText()));

        const int e = addItem({{"title", "E"}, {"folder", -9}, {"folderactive", 0}, {"price", 30}});
        reactions.apply(entry(QStringLiteral("newad"), QString::number(e)), QString());
        QVERIFY(!shown.isEmpty());
        // The signal carries the new text as its first argument, so the last emission is what a
        // status bar would show: 825 + 30 = 855.
        QVERIFY2(shown.last().first().toString().contains(QStringLiteral("4 Anzeige(n)")), qPrintable(shown.last().first().toString()));
        QVERIFY2(shown.last().first().toString().contains(QStringLiteral("Gesamtwert: 855€")), qPrintable(shown.last().first().toString()));

        NewsItem removed = entry(QStringLiteral("removeitem"));
        removed.textinfo = QStringLiteral("Gelöscht (-9,%1)").arg(d);
        QVERIFY(reactions.applyBookkeeping(removed));
        // 855 - 600 = 255. Ad d is still in the items table, so the sum must come from the rows in
        // the list.
        QVERIFY2(list.totalsText().contains(QStringLiteral("Gesamtwert: 255€")), qPrintable(list.totalsText()));

        // A row read again with another price.
        db->execSql(QStringLiteral("UPDATE items SET price = 100 WHERE id = %1").arg(b));
        reactions.apply(entry(QStringLiteral("refreshad"), QString::number(b)), QString());
        // The price of b rises from 45 to 100, so the total grows by 55 to 310.
        QVERIFY2(list.totalsText().contains(QStringLiteral("Gesamtwert: 310€")), qPrintable(list.totalsText()));

        // Moved away: its price leaves the total with it.
        db->execSql(QStringLiteral("UPDATE items SET folder = -8 WHERE id = %1").arg(a));
        reactions.apply(entry(QStringLiteral("newad"), QString::number(a)), QString());
        QVERIFY2(list.totalsText().contains(QStringLiteral("2 Anzeige(n)")), qPrintable(list.totalsText()));
        // Without the 180 of a, b and e remain: 100 + 30 = 130.
        QVERIFY2(list.totalsText().contains(QStringLiteral("Gesamtwert: 130€")), qPrintable(list.totalsText()));
    }

    // On SQLite and on the sync workstation the rows of paused and resumed
    // ads follow the folder the database holds; the publishing worker
    // tells of a pause before it files the ad, so such an ad is looked at
    // again when the worker reports its counts.
    void pauseAndResumeFollowTheDatabase_data()
    {
        QTest::addColumn<int>("shownFolder");     // -9, -7 or a folder below "Aktiv"
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("folderAtEntry");
        QTest::addColumn<int>("folderLater");
        QTest::addColumn<int>("folderActive");
        QTest::addColumn<bool>("listedBefore");
        QTest::addColumn<bool>("listedAtEntry");
        QTest::addColumn<bool>("listedLater");
        QTest::newRow("pause filed before its entry") << -9 << "pause" << -7 << -7 << 0 << true << false << false;
        // At the entry the database still says -9, so the row stays; settlePending() then finds -7
        // and takes it out.
        QTest::newRow("pause filed after its entry") << -9 << "pause" << -9 << -7 << 0 << true << true << false;
        QTest::newRow("pause that failed") << -9 << "pause" << -9 << -9 << 0 << true << true << true;
        QTest::newRow("pause shown in Reserviert") << -7 << "pause" << -9 << -7 << 0 << false << false << true;
        QTest::newRow("resume leaves Reserviert") << -7 << "resume" << -9 << -9 << 0 << true << false << false;
        QTest::newRow("resume shown in Aktiv") << -9 << "resume" << -7 << -9 << 0 << false << false << true;
        // This row and the next differ only in folderactive: 50 matches the shown folder and lists
        // the ad, 0 does not.
        QTest::newRow("resume into its own folder") << 50 << "resume" << -9 << -9 << 50 << false << true << true;
        QTest::newRow("resume into another folder") << 50 << "resume" << -9 << -9 << 0 << false << false << false;
        QTest::newRow("pause in a folder below Aktiv") << 50 << "pause" << -7 << -7 << 50 << true << false << false;
    }

    void pauseAndResumeFollowTheDatabase()
    {
        QFETCH(int, shownFolder);
        QFETCH(QString, kind);
        QFETCH(int, folderAtEntry);
        QFETCH(int, folderLater);
        QFETCH(int, folderActive);
        QFETCH(bool, listedBefore);
        QFETCH(bool, listedAtEntry);
        QFETCH(bool, listedLater);
        AdListState state;
        // A positive shownFolder stands for a folder below "Aktiv": the current folder is then -9
        // and the number goes into currentActiveFolder, to be matched with the ad's folderactive.
        state.currentFolder = shownFolder > 0 ? -9 : shownFolder;
        state.currentFolderKind = shownFolder > 0 ? -9 : -100;
        state.currentActiveFolder = shownFolder > 0 ? shownFolder : -9;
        ItemListWidget list;
        ActivityReactions::Context c = listContext(list, state);
        c.searchText = [] { return QString(); };
        ActivityReactions reactions(c);
        // Picks a starting folder that gives the wanted listedBefore: the one on show if the ad is
        // to be listed, otherwise the other of -9 and -7. For folder 50 the one on show is -9.
        const int before = listedBefore ? (shownFolder == -7 ? -7 : -9) : (shownFolder == -7 ? -9 : -7);
        // This ad belongs to the shown folder throughout, so its row shows that handling one ad
        // leaves the others in place.
        const int other = addItem({{"title", "Bleibt"}, {"folder", state.currentFolder}, {"price", 5},
                                   {"folderactive", shownFolder > 0 ? shownFolder : 0}});
        const int ad = addItem({{"title", "A"}, {"folder", before}, {"folderactive", folderActive}, {"price", 70}});
        list.reloadData();
        QCOMPARE(bool(list.findRowById(QString::number(ad))), listedBefore);
        QVERIFY(list.findRowById(QString::number(other)));

        db->execSql(QStringLiteral("UPDATE items SET folder = %1 WHERE id = %2").arg(folderAtEntry).arg(ad));
        NewsItem n = entry(kind);
        n.platform = QString::number(ad);
        reactions.apply(n, QString());
        QCOMPARE(bool(list.findRowById(QString::number(ad))), listedAtEntry);

        db->execSql(QStringLiteral("UPDATE items SET folder = %1 WHERE id = %2").arg(folderLater).arg(ad));
        // Stands in for the worker's report of its counts, after which ads from earlier entries
        // are looked up again.
        reactions.settlePending();
        QCOMPARE(bool(list.findRowById(QString::number(ad))), listedLater);
        QVERIFY(list.findRowById(QString::number(other)));
        // The ad costs 70 and the other one 5, so the total is 75 with the ad listed and 5 without
        // it.
        QVERIFY2(list.totalsText().contains(QStringLiteral("Gesamtwert: %1€").arg(listedLater ? 75 : 5)),
                 qPrintable(list.totalsText()));

        // The user's own pause or resume moves its rows itself.
        bool own = true;
        c.ownOperationRunning = [&own] { return own; };
        ActivityReactions whileOwn(c);
        // Folder -8 is not on show, so reading the database would drop this row. It has to stay
        // because ownOperationRunning returns true.
        db->execSql(QStringLiteral("UPDATE items SET folder = -8 WHERE id = %1").arg(other));
        NewsItem mine = entry(kind);
        mine.platform = QString::number(other);
        whileOwn.apply(mine, QString());
        QVERIFY(list.findRowById(QString::number(other)));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstActivity)
#include "tst_activity.moc"
