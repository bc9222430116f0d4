#include "BenchRegistry.h"
#include "DataGenerator.h"
#include "TestDataDir.h"

#include "app/ActivityReactions.h"
#include "app/NewsListItemModel.h"
#include "app/SeenNewsIds.h"
#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// Visitor entries arriving for an ad list of 50 000 ads: how many entries
// per second the GUI thread handles, and the longest single entry (the time
// the window would not answer).
KV_BENCH("activity_visitors")
{
    TestDataDir dir;
    qApp->setProperty("datadir", dir.path());
    DataGenerator::Counts counts;
    counts.ads = 50000;
    QString error;
    if (!DataGenerator::fillDataDir(dir.path(), counts, &error)) {
        BenchRegistry::report("activity_fill_failed", 1, error);
        return;
    }
    Dbfunc db(dir.path(), nullptr);
    AdListState state;
    state.currentFolder = -9;
    ItemListWidget list;
    list.setDatabase(&db);
    list.setState(&state);
    // The whole table as one list, so the look-ups run against 50 000 rows.
    list.reloadData(ItemListQuery{ QStringLiteral("SELECT * FROM items"), {} });
    BenchRegistry::report("activity_adlist_rows", list.topLevelItemCount(), "rows");

    QStringList ids;
    for (int i = 0; i < list.topLevelItemCount(); i += qMax(1, list.topLevelItemCount() / 5000))
        ids << list.topLevelItem(i)->data(0, IdRole).toString();

    ActivityReactions::Context c;
    c.adList = &list;
    c.db = &db;
    c.state = &state;
    c.showTotals = [] {};
    ActivityReactions reactions(c);
    NewsListItemModel model;
    SeenNewsIds seen;

    const int entries = 5000;
    qint64 longestNs = 0;
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < entries; ++i) {
        QElapsedTimer one;
        one.start();
        NewsItem n;
        n.id = i + 1;
        n.infotype = QStringLiteral("visitors");
        n.itemid = ids.value(i % qMax(1, ids.size()));
        n.title = QStringLiteral("Neue Besucher");
        // One in ten comes without counts and re-reads its row.
        if (i % 10)
            n.extra = { { QStringLiteral("totalviewcount"), i }, { QStringLiteral("totalwatchcount"), i / 3 } };
        if (seen.markHandled(n.id)) {
            model.prependItem(new NewsItem(n));
            reactions.apply(n, QString());
        }
        longestNs = qMax(longestNs, one.nsecsElapsed());
    }
    const double seconds = all.nsecsElapsed() / 1e9;
    BenchRegistry::report("activity_visitors_per_second", entries / qMax(seconds, 1e-9), "entries/s");
    BenchRegistry::report("activity_longest_entry", longestNs / 1e6, "ms");
    BenchRegistry::report("activity_list_entries", model.rowCount(), "entries");
}
