/*
 * Checks the statistics dialog against a throwaway SQLite database with the clock held at 16
 * December 2026. The tests insert activity or ad rows first and then build the dialog, whose
 * preset dates, account filter and chart follow from those rows and the fixed day. The counting
 * test reads the result back from the dialog's labels, while the chart test works on the static
 * chartData() without a window. Two more tests open the dialog for a stored ad and inspect the
 * finished chart and its axis.
 */
#include "DbTestEngine.h"

#include "common/Clock.h"
#include "tools/Statistics.h"

#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineSeries>
#include <QTabWidget>
#include <QValueAxis>
#include <QtTest>

// In Qt 5 the chart classes live in their own namespace; this lets the tests name QChartView and
// the others directly.
QT_CHARTS_USE_NAMESPACE

namespace {

// Adds one activity row, with the item id fixed at '1'. The two-string arg() fills %2 and %3 in a
// single pass, so neither text is searched for place markers again. QVERIFY leaves only this
// helper: after a failed insert the calling test still runs on, though it is marked as failed.
void work(Dbfunc &db, int account, const QString &when, const QString &action)
{
    QVERIFY(db.execSql(QStringLiteral("INSERT INTO items_work (account, indate, itemid, theaction) VALUES (%1, '%2', '1', '%3')")
                           .arg(account)
                           .arg(when, action)));
}

// Reads the number as the label shows it, so the comparisons below are between texts.
QString count(Statistics &dialog, const char *action)
{
    return dialog.countLabel(QLatin1String(action))->text();
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one;
// chartData_data() only supplies the rows for chartData().
class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    // The dialog presets its dates to the current month, so the fixed day yields 1 to 31 December
    // 2026 whenever the test runs.
    void init() { Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(12, 0))); }
    void cleanup() { Clock::reset(); }

    // Both ends of the month count; the account box narrows; other codes
    // ("end") count nowhere.
    void counts()
    {
        // Declared before the database handle, so the handle is destroyed first and the
        // environment outlives it.
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (id, accountname, username, platform) VALUES (3, 'Laden', 'l@x.de', 'eBay Kleinanzeigen')")));
        // A name made of two blanks has to be treated like a missing one.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (id, accountname, username, platform) VALUES (4, '  ', 'ohne@x.de', 'eBay Kleinanzeigen')")));
        // This row and the next sit on the first and the last second of the month, so a range that
        // drops either end shows up in the count.
        work(*db, 3, QStringLiteral("2026-12-01 00:00:00"), QStringLiteral("insert"));
        work(*db, 3, QStringLiteral("2026-12-31 23:59:59"), QStringLiteral("insert"));
        work(*db, 4, QStringLiteral("2026-12-10 10:00:00"), QStringLiteral("insert"));
        work(*db, 4, QStringLiteral("2026-12-10 10:00:00"), QStringLiteral("answer"));
        // One second before the month; the next row is the first second after it. Both use
        // "pause", whose count therefore has to stay 0.
        work(*db, 3, QStringLiteral("2026-11-30 23:59:59"), QStringLiteral("pause"));
        work(*db, 3, QStringLiteral("2027-01-01 00:00:00"), QStringLiteral("pause"));
        work(*db, 3, QStringLiteral("2026-12-05 08:00:00"), QStringLiteral("end"));
        work(*db, 3, QStringLiteral("2026-12-05 08:00:00"), QStringLiteral("refresh"));

        Statistics dialog(QStringLiteral("1"), nullptr);
        auto *box = dialog.findChild<QComboBox *>(QStringLiteral("AccountBox"));
        // The entry for all accounts plus the two inserted above. Account 4 comes before account
        // 3, so the entries are not in ascending order of id.
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("Alle Konten"));
        QCOMPARE(box->itemText(1), QStringLiteral("ohne@x.de"));   // no name: its user name
        QCOMPARE(box->itemText(2), QStringLiteral("Laden"));
        QCOMPARE(dialog.findChild<QDateEdit *>(QStringLiteral("DateFrom"))->date(), QDate(2026, 12, 1));
        QCOMPARE(dialog.findChild<QDateEdit *>(QStringLiteral("DateTo"))->date(), QDate(2026, 12, 31));
        // Two rows of account 3 at the edges of the month and one of account 4.
        QCOMPARE(count(dialog, "insert"), QStringLiteral("3"));
        QCOMPARE(count(dialog, "answer"), QStringLiteral("1"));
        QCOMPARE(count(dialog, "pause"), QStringLiteral("0"));
        QCOMPARE(count(dialog, "refresh"), QStringLiteral("1"));
        QCOMPARE(count(dialog, "stop"), QStringLiteral("0"));

        // Entry 2 is account 3, which leaves its two inserts and no answer. The labels must follow
        // the selection by themselves, without a further call.
        box->setCurrentIndex(2);
        QCOMPARE(count(dialog, "insert"), QStringLiteral("2"));
        QCOMPARE(count(dialog, "answer"), QStringLiteral("0"));
        box->setCurrentIndex(0);
        QCOMPARE(count(dialog, "answer"), QStringLiteral("1"));

        // A start after the end moves the end up.
        auto *from = dialog.findChild<QDateEdit *>(QStringLiteral("DateFrom"));
        auto *to = dialog.findChild<QDateEdit *>(QStringLiteral("DateTo"));
        // The end still stands at 31 December, so it has to follow. The range is then the single
        // day 1 January 2027: the "pause" row at midnight counts and the December inserts drop
        // out.
        from->setDate(QDate(2027, 1, 1));
        QCOMPARE(to->date(), QDate(2027, 1, 1));
        QCOMPARE(count(dialog, "pause"), QStringLiteral("1"));
        QCOMPARE(count(dialog, "insert"), QStringLiteral("0"));

        auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // The dates and the account box belong to the counts on the first tab; they are locked
        // while the chart tab is open.
        tabs->setCurrentIndex(1);
        QVERIFY(!from->isEnabled() && !to->isEnabled() && !box->isEnabled());
        tabs->setCurrentIndex(0);
        QVERIFY(from->isEnabled());
    }

    void chartData_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QList<int>>("views");
        QTest::addColumn<QList<int>>("watchers");
        QTest::addColumn<QList<double>>("visitorPoints");
        QTest::addColumn<QList<double>>("watcherPoints");
        QTest::addColumn<QStringList>("categories");
        // The first point is a fixed start at 0. Visitors are then shown as growth: 10, 15 - 10 =
        // 5, 15 - 15 = 0. Watchers keep their stored values 1, 2, 2.
        QTest::newRow("three times")
            << QStringList{ "2026-12-01 10:00:00", "2026-12-02 10:00:00", "2026-12-03 10:00:00" }
            << QList<int>{ 10, 15, 15 } << QList<int>{ 1, 2, 2 } << QList<double>{ 0, 10, 5, 0 }
            << QList<double>{ 0, 1, 2, 2 } << QStringList{ "Los", "0T", "1T", "2T" };
        // The second row shares its time with the first and is dropped, so the last growth is 9 -
        // 4 = 5 and not 9 - 6 = 3. The last label is "2T" although one day has passed: it fits the
        // row's position in the list, not the days between.
        QTest::newRow("same time twice")
            << QStringList{ "2026-12-01 10:00:00", "2026-12-01 10:00:00", "2026-12-02 10:00:00" }
            << QList<int>{ 4, 6, 9 } << QList<int>{ 1, 1, 3 } << QList<double>{ 0, 4, 5 }
            << QList<double>{ 0, 1, 3 } << QStringList{ "Los", "0T", "2T" };
        // Without rows the start point and its label remain, so the series are not empty.
        QTest::newRow("no rows") << QStringList() << QList<int>() << QList<int>() << QList<double>{ 0 }
                                 << QList<double>{ 0 } << QStringList{ "Los" };
    }
    void chartData()
    {
        QFETCH(QStringList, dates);
        QFETCH(QList<int>, views);
        QFETCH(QList<int>, watchers);
        QFETCH(QList<double>, visitorPoints);
        QFETCH(QList<double>, watcherPoints);
        QFETCH(QStringList, categories);
        QList<QVariantMap> rows;
        // The three lists are read by the same index, so each test row needs as many views and
        // watchers as dates.
        for (int i = 0; i < dates.size(); ++i)
            rows << QVariantMap{ { "indate", dates.at(i) }, { "viewcount", views.at(i) }, { "watchcount", watchers.at(i) } };
        const Statistics::ChartData data = Statistics::chartData(rows);
        QList<double> v, w;
        for (int i = 0; i < data.visitors.size(); ++i) {
            // Points are spaced evenly by index, however far apart the dates lie.
            QCOMPARE(data.visitors.at(i).x(), double(i));
            v << data.visitors.at(i).y();
            w << data.watchers.at(i).y();
        }
        QCOMPARE(v, visitorPoints);
        QCOMPARE(w, watcherPoints);
        QCOMPARE(data.categories, categories);
    }

    // An ad without figures: the count axis runs from 0, never below.
    void chartWithoutFigures()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // The dialog is opened with the database id returned here, not with the item id.
        const int id = db->insertRecord({ { "itemid", "2500124" }, { "title", "Rad" }, { "folder", -9 } }, "items");
        Statistics dialog(QString::number(id), nullptr);
        auto *view = dialog.findChild<QChartView *>(QStringLiteral("statisticsChart"));
        QVERIFY(view);
        const auto vertical = view->chart()->axes(Qt::Vertical);
        QCOMPARE(vertical.size(), 1);
        auto *axis = qobject_cast<QValueAxis *>(vertical.first());
        QVERIFY(axis);
        QCOMPARE(axis->min(), 0.0);
        // The lone start point at 0 must not shrink the axis to an empty range.
        QVERIFY(axis->max() > 0);
    }

    // The dialog with its chart; KV_SCREENSHOT=<folder> keeps both tabs as
    // pictures.
    void chartOfTheAd()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int id = db->insertRecord({ { "itemid", "2500123" }, { "title", "Rad" }, { "folder", -9 } }, "items");
        const int views[] = { 12, 30, 41, 77, 90, 132 };
        // Writes 10 to 15 December with 1 to 6 watchers. The rows are tied to the ad by its item
        // id.
        for (int i = 0; i < 6; ++i)
            QVERIFY(db->execSql(QStringLiteral("INSERT INTO items_stats (indate, itemid, viewcount, watchcount) VALUES ('2026-12-%1 09:00:00', '2500123', %2, %3)")
                                    .arg(i + 10)
                                    .arg(views[i])
                                    .arg(i + 1)));
        work(*db, 1, QStringLiteral("2026-12-03 10:00:00"), QStringLiteral("insert"));
        Statistics dialog(QString::number(id), nullptr);
        auto *view = dialog.findChild<QChartView *>(QStringLiteral("statisticsChart"));
        QVERIFY(view);
        const auto series = view->chart()->series();
        QCOMPARE(series.size(), 2);
        QCOMPARE(series.at(0)->name(), QStringLiteral("Besucher eBay"));
        // Six stored rows plus the start point at 0. The cast relies on the series being a line
        // series.
        QCOMPARE(static_cast<QLineSeries *>(series.at(0))->count(), 7);
        QCOMPARE(view->chart()->title(), QStringLiteral("Besucher- und Beobachterverlauf ausgewählter Anzeigen"));
        dialog.show();
        const QString shots = qEnvironmentVariable("KV_SCREENSHOT");
        if (!shots.isEmpty()) {
            // With animations on, the picture could catch the lines half drawn.
            view->chart()->setAnimationOptions(QChart::NoAnimation);
            QVERIFY(dialog.grab().save(shots + QStringLiteral("/statistics-general.png")));
            dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
            // Lets the event loop lay out and paint the newly chosen tab before it is grabbed.
            QTest::qWait(200);
            QVERIFY(dialog.grab().save(shots + QStringLiteral("/statistics-chart.png")));
        }
    }
};

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
