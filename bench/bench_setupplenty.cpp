/*
 * Fills a fake shop with categories, saves its interface record to a test database, opens the
 * setup dialog on that record and times the switch to its category tab. An event filter on one
 * label reads the same clock as the bench and keeps the longest gap between paints, so a blocked
 * GUI thread shows up as a large figure. The pause override is set before the dialog exists and
 * removed once it is gone, because it writes into a local list. Counting the tree items afterwards
 * decides whether the run is also reported as failed.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "FakePlentymarkets.h"

#include "db/ShopInterface.h"
#include "shops/setup/PlentySetupWait.h"
#include "shops/setup/SetupPlentymarkets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Records the time of every paint of one widget.
class BenchPaintClock : public QObject
{
public:
    explicit BenchPaintClock(QElapsedTimer &clock)
        : m_clock(clock)
    {
    }
    qint64 longestGap = 0;
    int paints = 0;
    // Has to follow a restart of the clock: with m_last left at 300 from the earlier run, a first
    // paint at 20 would give -280, which qMax drops, and that gap would be lost.
    void start() { m_last = m_clock.elapsed(); longestGap = 0; paints = 0; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            const qint64 now = m_clock.elapsed();
            // A gap counts only once a paint closes it: after a start at 0, paints at 16, 32 and
            // 250 ms give 16, 16 and 218, so 218 stays.
            longestGap = qMax(longestGap, now - m_last);
            m_last = now;
            ++paints;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QElapsedTimer &m_clock;
    qint64 m_last = 0;
};

} // namespace

// The category tree of the plentymarkets interface dialog: 100 pages of 50
// categories (5 000, with KV_BENCH_SETUPPLENTY_FULL=1; else 10 pages, or
// KV_BENCH_SETUPPLENTY_CATEGORIES), each reply with call-limit headers that
// ask for a pause (the pauses injected as zero), 50 top-level categories
// with the rest below them on two levels. Time from opening the tab to the
// tree shown, and the longest gap between two paints of a label that asks
// for a repaint every 16 ms meanwhile.
KV_BENCH("setupplenty")
{
    // A set category count wins over the full run, and qMax turns text that is no number, read as
    // 0, into one category.
    const int categories = qMax(1, qEnvironmentVariableIsSet("KV_BENCH_SETUPPLENTY_CATEGORIES")
                                       ? qEnvironmentVariableIntValue("KV_BENCH_SETUPPLENTY_CATEGORIES")
                                       : qEnvironmentVariableIntValue("KV_BENCH_SETUPPLENTY_FULL") == 1 ? 5000 : 500);
    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    const int account = db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "accountname", "Kleinanzeigen" },
                                           { "active", 1 } },
                                         QStringLiteral("accounts"));
    auto *shop = new FakePlentymarkets;
    shop->callLimits = [](int) {
        return FakePlentymarkets::Limits{ QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("9000") };
    };
    shop->addWebstore(1, QStringLiteral("Shop"));
    for (int i = 1; i <= categories; ++i) {
        // Each parent has a smaller number than its child, so it is added first: 51 goes below 1,
        // 1000 below 50, 1001 below 101 and 5000 below 300.
        const int parent = i <= 50 ? 0 : i <= 1000 ? (i - 1) % 50 + 1 : (i - 1) % 950 + 51;
        shop->addCategory(i, parent, QStringLiteral("Kategorie %1").arg(i));
    }
    ShopInterface record = shop->interfaceRecord(QStringLiteral("Plenty"));
    record.setField(12, QStringLiteral("1"));
    record.accounts.ebay = account;
    record.save(*db);

    QList<int> pauses;
    PlentySetupWait::setOverride([&pauses](int s) { pauses << s; });
    {
        SetupPlentymarkets d(record.id, nullptr);
        d.show();
        // Lets the dialog's first events run before the clock is restarted, so they stay out of
        // the figures.
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        BenchPaintClock paintClock(clock);
        auto *label = d.findChild<QLabel *>(QStringLiteral("label_19"));
        label->installEventFilter(&paintClock);
        QTimer ticker;
        // update() only queues a repaint, so the label paints when the event loop gets a turn;
        // that makes its gaps a measure of blocking.
        QObject::connect(&ticker, &QTimer::timeout, label, [label] { label->update(); });
        ticker.start(16);
        auto *tabs = d.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        auto *tree = d.findChild<QTreeWidget *>(QStringLiteral("CatTree"));
        clock.restart();
        paintClock.start();
        const int before = shop->restRequests();
        tabs->setCurrentWidget(d.findChild<QWidget *>(QStringLiteral("CatTab")));
        // The time is taken after this single call, so the tree has to be filled by its return;
        // the item count below checks that.
        QApplication::processEvents();
        const double ms = clock.nsecsElapsed() / 1e6;
        int shown = 0;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QList<QTreeWidgetItem *> stack{ tree->topLevelItem(i) };
            while (!stack.isEmpty()) {
                QTreeWidgetItem *item = stack.takeLast();
                ++shown;
                for (int c = 0; c < item->childCount(); ++c)
                    stack << item->child(c);
            }
        }
        // The page count is rounded up: 500 categories give 10 pages, 501 give 11.
        const QString what = QStringLiteral("setupplenty category tree of %1 categories (%2 pages, call-limit pauses)")
                                 .arg(categories)
                                 .arg((categories + 49) / 50);
        // The complete tree holds one item more than there are categories, 501 for 500.
        if (shown != categories + 1)
            BenchRegistry::report(what + QStringLiteral(" FAILED: %1 items shown").arg(shown), 0, QStringLiteral("runs"));
        BenchRegistry::report(what + QStringLiteral(", time to shown"), ms, QStringLiteral("ms"));
        BenchRegistry::report(QStringLiteral("setupplenty longest gap between paints while loading"),
                              double(paintClock.longestGap), QStringLiteral("ms"));
        BenchRegistry::report(QStringLiteral("setupplenty paints while loading"), paintClock.paints,
                              QStringLiteral("paints"));
        BenchRegistry::report(QStringLiteral("setupplenty requests"), shop->restRequests() - before,
                              QStringLiteral("requests"));
        // Unlike the request count, this one also includes pauses made while the dialog was
        // opening.
        BenchRegistry::report(QStringLiteral("setupplenty call-limit pauses (injected as zero)"), pauses.size(),
                              QStringLiteral("pauses"));
        d.reject();
    }
    // The override refers to pauses, so it must be gone before that list is destroyed at the end
    // of the function.
    PlentySetupWait::setOverride({});
}
