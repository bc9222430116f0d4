/*
 * Times the ad list on a generated database: the list's query read row by row, a plain select of
 * the same columns, a full and a batched reload of the widget, a text search, and the painting of
 * rows in two views. The plain select is the yardstick, and both reload times are also given as
 * multiples of it. The parts build on one another: the reloads leave the list filled, and the
 * painting reads its rows through the list's model. One timing helper and one style option serve
 * both views.
 */
#include "BenchRegistry.h"
#include "TestDataDir.h"

#include "adlist/ItemDetailDelegate.h"
#include "adlist/ItemListDelegate.h"
#include "adlist/ItemListFilter.h"
#include "adlist/ItemListQueryBuilder.h"
#include "adlist/ItemListReader.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

// The program's pictures (thumbnail placeholders, icons), which rows draw
// as in the program whichever benchmark ran first.
static void loadProgramResources()
{
    // Q_INIT_RESOURCE declares a function and can't be used inside a namespace, which is why this
    // helper stands outside the unnamed one below.
    Q_INIT_RESOURCE(kalvento);
}

namespace {

void resetPeakMemory()
{
    // Writing 5 there makes Linux set the peak (VmHWM) back to the present resident size. If the
    // file can't be opened nothing changes, and the peak still counts from earlier.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Ads in the active folder (50 000 by default), about two platform rows each.
void fillAds(Dbfunc &db, int count)
{
    // Without the transaction SQLite would commit each insert by itself, which makes filling much
    // slower.
    db.database.transaction();
    QSqlQuery item(db.database);
    // The values below are added by position, so their order must follow this column list with the
    // fixed values left out.
    item.prepare(QStringLiteral(
        "INSERT INTO items (id, title, `desc`, notes, postalcode, folder, folderactive, price, pricetype, "
        "starttime, enddate, ebay_active, state, itemid, account, marktde_active, marktdestate, marker, "
        "viewcount, totalviewcount, totalwatchcount, image, sku) "
        "VALUES (?, ?, ?, ?, ?, -9, 0, ?, 1, ?, ?, 1, 'ACTIVE', ?, 1, ?, 'ACTIVE', ?, ?, ?, ?, ?, ?)"));
    QSqlQuery platform(db.database);
    platform.prepare(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, ip_active, "
                                    "ip_account, ip_state, ip_itemid, ip_viewcount) VALUES (?, ?, 1, 2, 'ACTIVE', ?, ?)"));
    const QString desc = QStringLiteral("Gut erhaltenes Stück aus Nichtraucherhaushalt, Abholung bevorzugt. ").repeated(6);
    for (int i = 1; i <= count; ++i) {
        item.addBindValue(i);
        item.addBindValue(QStringLiteral("Anzeige Nummer %1 Sofa Lampe Tisch").arg(i));
        item.addBindValue(desc);
        // One ad in seven has a note; the null QString of the others is bound as NULL.
        item.addBindValue(i % 7 == 0 ? QStringLiteral("Notiz %1").arg(i) : QString());
        item.addBindValue(QStringLiteral("%1 Köln [Ehrenfeld]").arg(50000 + i % 900));
        item.addBindValue(i % 500);
        // 1 + i % 28 gives 1 to 28, days that exist in every month, and the padding to two digits
        // keeps the text in date order when sorted. Ad 27 gets day 28, ad 28 gets day 01.
        item.addBindValue(QStringLiteral("2024-03-%1 10:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        item.addBindValue(QStringLiteral("2024-04-%1 10:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        item.addBindValue(QString::number(2000000000 + i));
        item.addBindValue(i % 3 == 0 ? 1 : 0);
        item.addBindValue(i % 6);
        item.addBindValue(i % 40);
        item.addBindValue(i % 40);
        item.addBindValue(i % 9);
        item.addBindValue(QStringLiteral("pic_%1.jpg").arg(i));
        item.addBindValue(QStringLiteral("SKU-%1").arg(i));
        item.exec();
        // Odd ads get rows 0, 1 and 2, of which row 1 is willhaben.at and the others shpock; even
        // ads get a single shpock row.
        const int platforms = i % 2 ? 3 : 1; // two on average
        for (int p = 0; p < platforms; ++p) {
            platform.addBindValue(i);
            platform.addBindValue(p == 1 ? QStringLiteral("willhaben.at") : QStringLiteral("shpock"));
            platform.addBindValue(QString::number(900000 + i));
            platform.addBindValue(i % 11);
            platform.exec();
        }
    }
    db.database.commit();
}

// Milliseconds to read the statement's rows, every column as text; with
// ads above 0 only until the rows of that many ads are in (an ad's
// platform rows come one after the other).
double rawSelect(Dbfunc &db, const ItemListQuery &query, int ads = 0)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(db.database);
    // Set before the query runs: forward-only spares Qt from caching the rows it has passed, which
    // would add to the time and the memory.
    q.setForwardOnly(true);
    q.prepare(query.sql);
    for (const QVariant &v : query.values)
        q.addBindValue(v);
    q.exec();
    const int columns = q.record().count();
    // Used only with ads above 0, where the statement must have an id column.
    const int id = q.record().indexOf(QStringLiteral("id"));
    int seen = 0;
    QVariant last;
    qint64 sink = 0;
    while (q.next()) {
        if (ads > 0) {
            const QVariant current = q.value(id);
            // A changed id means the next ad. With ads = 2 and the ids 7, 7, 8, 9 the rows of 7
            // and 8 are read, and the first row of 9 ends the loop. The first row counts as a
            // change too, since last is still invalid.
            if (current != last && ++seen > ads)
                break;
            last = current;
        }
        // Turning each value into text makes the loop pay for the columns as well as for stepping
        // through the rows; the sum gives the results a use.
        for (int c = 0; c < columns; ++c)
            sink += q.value(c).toString().size();
    }
    Q_UNUSED(sink)
    return t.nsecsElapsed() / 1e6;
}

} // namespace

KV_BENCH("adlist")
{
    loadProgramResources();
    TestDataDir dir;
    qApp->setProperty("datadir", dir.path());
    Dbfunc db(dir.path(), nullptr);
    // KV_BENCH_ADLIST_ADS: fewer ads for a quick look at one figure.
    const int ads = qEnvironmentVariableIsSet("KV_BENCH_ADLIST_ADS") ? qEnvironmentVariableIntValue("KV_BENCH_ADLIST_ADS")
                                                                      : 50000;
    // At least 30 ads, so that a third of them still fills one screen of ten rows in each painting
    // pass.
    fillAds(db, qMax(30, ads));
    db.setOption(QStringLiteral("viewstyle"), QStringLiteral("0"));

    AdListState state;
    // Names for accounts 1 and 2, the ids that fillAds() writes into account and ip_account.
    state.accountNames = {{"1", "Shop"}, {"2", "Privat"}};
    ItemListFilter filter;
    const ItemListQuery query = ItemListQueryBuilder::build(state, filter, db, FolderIdLookup());

    QElapsedTimer t;
    t.start();
    int rows = 0;
    ItemListReader::run(db, query, nullptr, [&](const QSqlQuery &) { ++rows; });
    BenchRegistry::report(QStringLiteral("adlist query folder -9 (%1 result rows)").arg(rows), t.nsecsElapsed() / 1e6,
                          QStringLiteral("ms"));

    // Kept as the divisor for both reload ratios below.
    const double raw = rawSelect(db, query);
    BenchRegistry::report(QStringLiteral("adlist raw select of the same columns"), raw, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("adlist raw select of the first page (200 ads) in the list's order"),
                          rawSelect(db, query, 200), QStringLiteral("ms"));

    ItemListWidget list;
    list.setDatabase(&db);
    list.setState(&state);
    list.resize(900, 700);
    // Reset right before the reload, so that the reads above don't hide its memory use. The value
    // read next is then about the present resident size, and the growth is the peak after the
    // reload less that.
    resetPeakMemory();
    const double before = BenchRegistry::peakMemoryMb();
    t.restart();
    list.reloadData();
    // Read before the reports, whose printing is not part of the reload.
    const double reload = t.nsecsElapsed() / 1e6;
    BenchRegistry::report(QStringLiteral("adlist full reload folder -9 (%1 ads)").arg(list.topLevelItemCount()), reload,
                          QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("adlist reload / raw select"), reload / raw, QStringLiteral("x"));
    BenchRegistry::report(QStringLiteral("adlist reload peak memory"), BenchRegistry::peakMemoryMb(), QStringLiteral("MB"));
    BenchRegistry::report(QStringLiteral("adlist reload memory growth"), BenchRegistry::peakMemoryMb() - before,
                          QStringLiteral("MB"));

    // The same reload in batches, as a folder change and the start-up run
    // it: time to the first rows in the list and to the last one.
    {
        QEventLoop loop;
        double firstRows = -1;
        QTimer poll;
        // With an interval of 0 the timer fires whenever the loop has no other events waiting, so
        // the time is noted at the first turn that finds rows in the list. firstRows stays at -1
        // if that never happens.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (firstRows < 0 && list.topLevelItemCount() > 0)
                firstRows = t.nsecsElapsed() / 1e6;
        });
        QObject::connect(&list, &ItemListWidget::fillFinished, &loop, &QEventLoop::quit);
        // Ends the loop after a minute if fillFinished doesn't come; the figure then reads about
        // 60000 ms. With loop as the receiver, the timer has no effect once the block is left.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        t.restart();
        list.startReload();
        poll.start(0);
        loop.exec();
        const double batched = t.nsecsElapsed() / 1e6;
        BenchRegistry::report(QStringLiteral("adlist batched reload folder -9, first rows listed"), firstRows,
                              QStringLiteral("ms"));
        BenchRegistry::report(QStringLiteral("adlist batched reload folder -9, all %1 ads listed").arg(list.topLevelItemCount()),
                              batched, QStringLiteral("ms"));
        BenchRegistry::report(QStringLiteral("adlist batched reload / raw select"), batched / raw, QStringLiteral("x"));
    }

    state.currentFolder = -9;
    // With the default 50 000 ads this text stands in eleven titles, those of ad 4711 and ads
    // 47110 to 47119; with fewer than 4711 ads it stands in none.
    filter.searchText = QStringLiteral("Nummer 4711");
    filter.searchInDescription = true;
    const ItemListQuery search = ItemListQueryBuilder::build(state, filter, db, FolderIdLookup());
    t.restart();
    // The counter is shared with the first read, so it has to start again.
    rows = 0;
    ItemListReader::run(db, search, nullptr, [&](const QSqlQuery &) { ++rows; });
    BenchRegistry::report(QStringLiteral("adlist search text over all ads (%1 rows)").arg(rows), t.nsecsElapsed() / 1e6,
                          QStringLiteral("ms"));

    // Scrolling the compact view: rows painted a screen at a time, every
    // row once. Three passes over different rows (5000 each, or all rows in
    // one pass with KV_BENCH_FULL=1); the best pass counts, as the machine
    // may be busy with other work.
    const bool full = qEnvironmentVariableIntValue("KV_BENCH_FULL") == 1;
    const int total = list.topLevelItemCount();
    // 50 000 ads give three passes over rows 0 to 4999, 5000 to 9999 and 10000 to 14999; 90 ads
    // give passes of 30 rows.
    const int passRows = full ? total : qMin(5000, total / 3);
    const int passes = full ? 1 : 3;
    // Shared by both views: paintPasses() sets the state, and the row functions set the rectangle
    // before each paint call.
    QStyleOptionViewItem option;
    option.palette = list.palette();
    // Returns microseconds per row. paintRow gets the row's number in the list and its slot on the
    // image, 0 to 9; the same image is painted over for each screen.
    const auto paintPasses = [&](const std::function<void(QPainter &, int row, int slot)> &paintRow, QImage &screen) {
        double best = 0;
        for (int pass = 0; pass < passes; ++pass) {
            const int begin = pass * passRows;
            const int end = qMin(total, begin + passRows);
            t.restart();
            for (int first = begin; first < end; first += 10) {
                // A new painter per screen, as for a repaint. It ends with the loop body, so the
                // image is no longer being painted on when it is saved below.
                QPainter painter(&screen);
                for (int r = first; r < qMin(first + 10, end); ++r) {
                    // One row in seven is painted as selected, so that both looks go into the
                    // figure.
                    option.state = r % 7 == 0 ? QStyle::State_Selected : QStyle::State_None;
                    paintRow(painter, r, r - first);
                }
            }
            // Taken before the picture is saved, so that writing the file is not in the figure.
            // qMax() avoids a division by 0 for an empty pass.
            const double perRow = t.nsecsElapsed() / 1e3 / qMax(1, end - begin);
            // KV_BENCH_DUMP=<folder>: the last screen of each pass as a picture,
            // to compare the painting of two builds.
            if (!qEnvironmentVariableIsEmpty("KV_BENCH_DUMP"))
                screen.save(qEnvironmentVariable("KV_BENCH_DUMP") + QStringLiteral("/%1x%2_pass%3.png")
                                                                       .arg(screen.width())
                                                                       .arg(screen.height())
                                                                       .arg(pass));
            best = pass == 0 ? perRow : qMin(best, perRow);
        }
        return best;
    };

    ItemListDelegate delegate(&list);
    const int height = delegate.rowHeight();
    // Ten rows high, to match the step of ten in paintPasses(); a change of that step needs new
    // heights here and for the wide image.
    QImage screen(900, height * 10, QImage::Format_ARGB32_Premultiplied);
    const double compact = paintPasses(
        [&](QPainter &painter, int r, int slot) {
            option.rect = QRect(0, slot * height, 900, height);
            delegate.paint(&painter, option, list.model()->index(r, 0));
        },
        screen);
    BenchRegistry::report(QStringLiteral("adlist compact paint per row (best of %1 passes over %2 rows each)")
                              .arg(passes)
                              .arg(passRows),
                          compact, QStringLiteral("us"));

    // The detailed view: all sixteen cells of a row.
    list.setColumnCount(16);
    ItemDetailDelegate detail(&list);
    // Room for two lines of text in the list's font and 8 pixels more.
    const int detailHeight = 2 * QFontMetrics(list.font()).height() + 8;
    const int cellWidth = 90;
    QImage wide(16 * cellWidth, detailHeight * 10, QImage::Format_ARGB32_Premultiplied);
    // Timed per row like the compact view, so one unit of this figure covers sixteen calls of
    // paint().
    const double detailed = paintPasses(
        [&](QPainter &painter, int r, int slot) {
            for (int c = 0; c < 16; ++c) {
                option.rect = QRect(c * cellWidth, slot * detailHeight, cellWidth, detailHeight);
                detail.paint(&painter, option, list.model()->index(r, c));
            }
        },
        wide);
    BenchRegistry::report(QStringLiteral("adlist detailed paint per row (16 cells)"), detailed, QStringLiteral("us"));
}
