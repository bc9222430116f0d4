/*
 * Builds list statements with ItemListQueryBuilder from an AdListState, an ItemListFilter and
 * options stored in the database, then checks them by running them or by comparing their text. The
 * first test fills a few ads and compares the ids that come back, in order. The second asks SQLite
 * for its plan of the default order, and the last looks at SQL text and bound values without
 * storing ads. State, filter and options are changed step by step within a test, and building
 * writes to the state too, so later checks depend on what earlier ones left behind.
 */
#include "DbTestEngine.h"

#include "adlist/ItemListFilter.h"
#include "adlist/ItemListQueryBuilder.h"
#include "adlist/ItemListReader.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"

#include <QtTest>

// The ad list statement, built from the state and run on both engines
// against a small set of ads.
class TstQueryBuilder : public QObject
{
    Q_OBJECT

    static int addItem(Dbfunc &db, QVariantMap values)
    {
        // A record without folderactive gets 0, because the plain list asks for folderactive=0; a
        // given value such as 7 is kept.
        values.insert(QStringLiteral("folderactive"), values.value(QStringLiteral("folderactive"), 0));
        return db.insertRecord(values, QStringLiteral("items"));
    }
    static void addPlatform(Dbfunc &db, int item, const QString &type, int account, int active)
    {
        // An ad can have several of these rows, tied to it by ip_parentid, and then comes back
        // from the list statement once per row.
        db.insertRecord({{"ip_parentid", item}, {"ip_platformtype", type}, {"ip_account", account},
                         {"ip_active", active}, {"ip_state", "ACTIVE"}},
                        QStringLiteral("ip_items_platforms"));
    }
    // Ids of the listed ads in result order, one per ad.
    static QStringList ids(Dbfunc &db, const ItemListQuery &q)
    {
        QStringList out;
        for (const QVariantMap &row : ItemListReader::selectRows(db, q)) {
            const QString id = row.value(QStringLiteral("id")).toString();
            // Only neighbouring equal ids are merged. If another ad came between the rows of one
            // ad, its id would appear twice and the comparison would fail, so this also checks
            // that the rows of an ad stay together.
            if (out.isEmpty() || out.last() != id)
                out << id;
        }
        return out;
    }

private slots:
    void listsByState_data() { DbTestEngine::addRows(); }
    void listsByState()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY(db->lastError.isEmpty());
        // Carries the texts searched for below: an apostrophe in the title, a percent sign in the
        // notes and 123 as itemid. Marker 2 sets it apart from the other ads in the marker checks.
        const int sofa = addItem(*db, {{"title", "Sofa O'Neil"}, {"folder", -9}, {"price", 50}, {"itemid", "123"},
                                       {"marker", 2}, {"notes", "100% Leder"}});
        const int lamp = addItem(*db, {{"title", "Lampe"}, {"folder", -9}, {"price", 20}, {"desc", "mit Sofa"}});
        // Lies in folder -9 like the others, but folderactive 7 keeps it out of the plain list. It
        // turns up below through its parentad or as content of sub-folder 7.
        const int table = addItem(*db, {{"title", "Tisch"}, {"folder", -9}, {"price", 20}, {"folderactive", 7},
                                        {"parentad", sofa}});
        // Holds its account in a column of the ad itself and has no row in the platform table, so
        // the account filter has to look in both places.
        const int kalaydo = addItem(*db, {{"title", "Kalaydo"}, {"folder", -9}, {"account_kalaydo", 4},
                                          {"kalaydo_active", 1}, {"price", 5}});
        addPlatform(*db, sofa, "shpock", 3, 1);
        addPlatform(*db, sofa, "willhaben.at", 3, 1);
        db->execSql(QStringLiteral("INSERT INTO accounts (id, platform, accountname) VALUES (3, 'shpock', 'S')"));
        db->execSql(QStringLiteral("INSERT INTO accounts (id, platform, accountname) VALUES (4, 'kalaydo', 'K')"));
        const QString S = QString::number(sofa), L = QString::number(lamp), T = QString::number(table),
                      K = QString::number(kalaydo);

        AdListState state;
        // The state is captured by reference because build changes it: it stores the sort way,
        // empties the parent-ad filter and can correct the current folder.
        auto run = [&](const ItemListFilter &f) {
            return ids(*db, ItemListQueryBuilder::build(state, f, *db, FolderIdLookup()));
        };
        ItemListFilter f;
        // Price descending, ties by id: the sofa's two platform rows make one ad.
        db->setOption(QStringLiteral("folderXsort"), QStringLiteral("7"));
        // The prices 50, 20 and 5 give S, L, K. The table also costs 20 but is missing because of
        // its folderactive of 7.
        QCOMPARE(run(f), (QStringList{S, L, K}));
        QCOMPARE(state.sortWay, 7);
        // The same rows in the same order with the id alone; the ads by id
        // apart from their platform rows, those by ad and platform.
        const ItemListQuery full = ItemListQueryBuilder::build(state, f, *db, FolderIdLookup());
        QCOMPARE(ids(*db, ItemListQueryBuilder::idsOnly(full)), (QStringList{S, L, K}));
        // A statement without the expected shape gives an empty query, so callers have to be ready
        // for one.
        QVERIFY(ItemListQueryBuilder::idsOnly({QStringLiteral("SELECT 1"), {}}).isEmpty());
        // There is no ad 99999, so three ids asked for give two ads; unknown ids are passed over
        // without an error.
        QCOMPARE(ids(*db, ItemListQueryBuilder::adsById({lamp, sofa, 99999}, db->isMySql, false)).size(), 2);
        QStringList platforms;
        for (const QVariantMap &row : ItemListReader::selectRows(*db, ItemListQueryBuilder::platformRowsById({lamp, sofa})))
            platforms << row.value(QStringLiteral("ip_parentid")).toString() + QLatin1Char(' ')
                             + row.value(QStringLiteral("ip_platformtype")).toString();
        // The lamp is asked for first but has no platform rows, so it adds nothing.
        QCOMPARE(platforms, (QStringList{S + QStringLiteral(" shpock"), S + QStringLiteral(" willhaben.at")}));

        // The title has no blank after O'Neil, so a match is possible only if the blanks around
        // the search text are dropped.
        f.searchText = QStringLiteral("  O'Neil ");
        QCOMPARE(run(f), QStringList{S});
        f.searchText = QStringLiteral("100%");
        QCOMPARE(run(f), QStringList{S});
        f.searchText = QStringLiteral("123");           // exact marketplace id
        QCOMPARE(run(f), QStringList{S});
        // 12 is the beginning of the itemid 123, but the id is compared as a whole, so a part of
        // it finds nothing.
        f.searchText = QStringLiteral("12");
        QCOMPARE(run(f), QStringList());
        f.searchText = QStringLiteral("Sofa");          // description only with the box
        QCOMPARE(run(f), QStringList{S});
        // The lamp has the word Sofa in its desc alone and joins the list now; its lower price
        // puts it second.
        f.searchInDescription = true;
        QCOMPARE(run(f), (QStringList{S, L}));
        f.searchText = QStringLiteral("Lampe OR Kalaydo");
        QCOMPARE(run(f), (QStringList{L, K}));
        // OR separates alternatives in capitals only. In small letters it is part of the phrase,
        // which none of the ads contains.
        f.searchText = QStringLiteral("Lampe or Kalaydo");
        QCOMPARE(run(f), QStringList());
        // Split at OR, this looks for the texts x' and 1=1 --, which occur in no ad. If they were
        // read as SQL, ads would be listed.
        f.searchText = QStringLiteral("x' OR 1=1 -- ");
        QCOMPARE(run(f), QStringList());
        f.searchText.clear();
        f.searchInDescription = false;

        // Own-marker filter value is taken as a number.
        state.viewFilter = 99999;
        f.markerFilterId = QStringLiteral("2 OR 1=1");   // not a number: marker 0
        // Lamp and Kalaydo were stored without a marker and count as 0, while the sofa has 2. With
        // the text taken over as SQL, the sofa would be listed as well.
        QCOMPARE(run(f), (QStringList{L, K}));
        f.markerFilterId = QStringLiteral("2");
        QCOMPARE(run(f), QStringList{S});
        // Switches the marker filter off although markerFilterId stays at 2; otherwise account 4
        // below could not find the ad without a marker.
        state.viewFilter = -1;

        // Account filters: Shpock rows of the platform table, kalaydo's own columns.
        f.accountFilter = {3};
        QCOMPARE(run(f), QStringList{S});
        f.accountFilter = {4};
        QCOMPARE(run(f), QStringList{K});
        f.accountFilter.clear();

        // Copies filed below -9 come along with the parent-ad filter.
        state.parentAdFilter = QStringList{S, QStringLiteral("1) OR (1=1")};
        // The second entry would close the bracket and let all ads through if it reached the
        // statement as it stands. Only the table has the sofa as its parentad.
        QCOMPARE(run(f), QStringList{T});
        // The filter serves a single build, which leaves it empty; the next list is no longer
        // narrowed to copies.
        QVERIFY(state.parentAdFilter.isEmpty());

        // A sub-folder of -9, then an empty group of search agents.
        state.currentFolderKind = -9;
        state.currentActiveFolder = 7;
        state.currentFolder = 7;
        QCOMPARE(run(f), QStringList{T});
        // Folder 7 was given as the current folder; build has put -9 back in its place, with 7
        // left in currentActiveFolder to narrow the list.
        QCOMPARE(state.currentFolder, -9);
        state.currentFolder = 4711;
        state.currentFolderKind = -1;
        // The default FolderIdLookup supplies no folders for the group. The list must then be
        // empty instead of showing ads from everywhere.
        QCOMPARE(run(f), QStringList());
    }

    // The list's default order (newest start first) comes from an index:
    // SQLite hands out the first rows without sorting the folder first.
    void defaultOrderFromIndex_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<QString>("allActive");
        QTest::newRow("active") << -9 << "0";
        QTest::newRow("active, all folders") << -9 << "1";
        QTest::newRow("paused") << -7 << "0";
        QTest::newRow("ended") << -8 << "0";
    }
    void defaultOrderFromIndex()
    {
        QFETCH(int, folder);
        QFETCH(QString, allActive);
        // Declared before db and therefore destroyed after it, so the directory outlives the
        // database object that uses it.
        TestDataDir dir;
        qApp->setProperty("datadir", dir.path());
        Dbfunc db(dir.path(), nullptr);
        db.setOption(QStringLiteral("AllFoldersActive"), allActive);
        AdListState state;
        state.currentFolder = folder;
        const ItemListQuery query = ItemListQueryBuilder::build(state, ItemListFilter(), db, FolderIdLookup());
        // Without this check a statement that lost its ORDER BY would pass the plan check below,
        // since it needs no sorting either.
        QVERIFY(query.sql.contains(QStringLiteral("ORDER BY datetime(starttime) DESC, items.id")));
        QStringList plan;
        // SQLite answers with one row per step of its plan. A step that sorts by itself names a
        // TEMP B-TREE in the detail text.
        for (const DbRow &row : db.selectRows(QStringLiteral("EXPLAIN QUERY PLAN ") + query.sql, query.values))
            plan << row.value(QStringLiteral("detail")).toString();
        // An empty plan contains no TEMP B-TREE either, so a failed statement has to be ruled out
        // first.
        QVERIFY2(!plan.isEmpty(), qPrintable(db.lastError));
        QVERIFY2(!plan.join(QLatin1Char('\n')).contains(QLatin1String("TEMP B-TREE")), qPrintable(plan.join(QLatin1Char('\n'))));
    }

    void statementText()
    {
        TestDataDir dir;
        qApp->setProperty("datadir", dir.path());
        Dbfunc db(dir.path(), nullptr);
        AdListState state;
        ItemListFilter f;
        const ItemListQuery plain = ItemListQueryBuilder::build(state, f, db, FolderIdLookup());
        QVERIFY(plain.sql.endsWith(QStringLiteral(" WHERE folder=-9 AND folderactive=0 ORDER BY datetime(starttime) DESC, items.id")));
        // Folder numbers stand in the statement text itself, so without a search nothing is bound.
        QVERIFY(plain.values.isEmpty());

        f.searchText = QStringLiteral("a");
        const ItemListQuery a = ItemListQueryBuilder::build(state, f, db, FolderIdLookup());
        f.searchText = QStringLiteral("b");
        const ItemListQuery b = ItemListQueryBuilder::build(state, f, db, FolderIdLookup());
        QCOMPARE(a.sql, b.sql);
        QVERIFY(a != b);                                 // only the bound values differ
        // The word is bound nine times between wildcards for partial matches, and once as it is
        // for an exact comparison.
        QCOMPARE(a.values.count(QStringLiteral("%a%")), 9);
        QCOMPARE(a.values.count(QStringLiteral("a")), 1);

        // Unknown sort way: no ORDER BY; search-agent folders ignore view filters.
        db.setOption(QStringLiteral("folderSsort"), QStringLiteral("99"));
        state.currentFolder = -5;
        state.viewFilter = -2;
        f = ItemListFilter();
        f.showUnread = true;
        const ItemListQuery agents = ItemListQueryBuilder::build(state, f, db, FolderIdLookup());
        // The text ends right after the conditions: sort way 99 adds nothing and view filter -2
        // leaves no trace, while showUnread still counts. These ads are picked by folderold
        // instead of folder.
        QVERIFY(agents.sql.endsWith(QStringLiteral(" WHERE folderold=-5 AND messageunread=1")));

        // Groups: sort options and folder lists.
        FolderIdLookup lookup;
        lookup.descendants = [](int id) { return id == 12 ? QList<int>{13, 14} : QList<int>(); };
        lookup.children = [](int) { return QList<int>{-998, -997}; };
        db.setOption(QStringLiteral("AllFolders"), QStringLiteral("1"));
        // A new state drops view filter -2 and the values written by earlier builds; f keeps
        // showUnread.
        state = AdListState();
        state.currentFolder = 12;
        state.currentFolderKind = 0;
        // With AllFolders set, kind 0 takes the folder itself and then its descendants, here 12
        // followed by 13 and 14.
        QVERIFY(ItemListQueryBuilder::build(state, f, db, lookup).sql.contains(QStringLiteral("WHERE folder IN (12,13,14) ")));
        state.currentFolderKind = -1;
        // Kind -1 takes the children from the lookup instead and leaves out 12 itself.
        QVERIFY(ItemListQueryBuilder::build(state, f, db, lookup).sql.contains(QStringLiteral("WHERE folder IN (-998,-997)")));
        QCOMPARE(ItemListQueryBuilder::sortOptionName(-21, 0), QStringLiteral("folderVsort"));
        QCOMPARE(ItemListQueryBuilder::sortOptionName(-20, 0), QStringLiteral("folderXsort"));
        QCOMPARE(ItemListQueryBuilder::sortOptionDefault(-22, 0), QStringLiteral("41"));
        // The clauses end with items.id so that ads with equal dates keep a fixed order.
        QCOMPARE(ItemListQueryBuilder::sortClause(3, -9, -9), QStringLiteral(" ORDER BY datetime(enddate) ASC, items.id"));
        QCOMPARE(ItemListQueryBuilder::sortClause(1, 12, 0), QStringLiteral(" ORDER BY datetime(hasonlinesince) DESC, items.id"));
        QCOMPARE(ItemListQueryBuilder::sortClause(40, -9, -9), QStringLiteral(" ORDER BY itemid ASC, items.id"));
        // The database itself cuts the description to 130 characters, and desc needs quoting
        // because it is an SQL keyword.
        QVERIFY(ItemListQueryBuilder::itemListColumns(true, true).contains(QStringLiteral("left(`desc`,130) AS `desc`")));
        QVERIFY(ItemListQueryBuilder::itemListColumns(true, true).endsWith(QStringLiteral("free_05")));
    }
};

QTEST_GUILESS_MAIN(TstQueryBuilder)
#include "tst_querybuilder.moc"
