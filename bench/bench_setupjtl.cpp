#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "JtlFixture.h"
#include "TestDataDir.h"

#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "shops/setup/JtlSetupCategories.h"
#include "shops/setup/SetupJtl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// The category tab of the JTL-Wawi interface dialog on a JTL-Wawi category
// tree of 5 000 categories (KV_BENCH_SETUPJTL_FULL=1; 500 by default) in an
// SQLite copy reached through QODBC: the time from switching to the tab
// until the filled tree has been painted, and the longest gap between two
// paints of the dialog meanwhile, while the window asks for a repaint every
// 16 ms (as a window moved across it would).
namespace {

class PaintClock : public QObject
{
public:
    explicit PaintClock(QElapsedTimer &clock)
        : m_clock(clock)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_clock.isValid()) {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0)
                longest = qMax(longest, now - m_last);
            m_last = now;
            lastPaint = now;
        }
        return false;
    }
    qint64 longest = 0;
    qint64 lastPaint = -1;

private:
    QElapsedTimer &m_clock;
    qint64 m_last = -1;
};

} // namespace

KV_BENCH("setupjtl")
{
    const bool full = qEnvironmentVariableIntValue("KV_BENCH_SETUPJTL_FULL") == 1;
    const int categories = full ? 5000 : 500;
    if (!JtlFixture::odbcAvailable()) {
        BenchRegistry::report(QStringLiteral("setupjtl SKIPPED, no ODBC driver manager"), 0, QStringLiteral(""));
        return;
    }
    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *dir = new TestDataDir;
    auto *wawi = new JtlFixture(dir->path());
    wawi->exec(QStringLiteral("BEGIN"));
    // 50 top categories, each further one below one made before it.
    for (int c = 1; c <= categories; ++c)
        wawi->category(c, c <= 50 ? 0 : 1 + (c * 7919) % (c - 1), QStringLiteral("Kategorie %1").arg(c));
    wawi->exec(QStringLiteral("CREATE INDEX tkategorie_parent ON tkategorie (kOberKategorie)"));
    wawi->exec(QStringLiteral("CREATE INDEX tKategorieSprache_k ON tKategorieSprache (kKategorie)"));
    wawi->exec(QStringLiteral("COMMIT"));
    const int account = db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "accountname", "Laden" }, { "active", 1 } },
                                         QStringLiteral("accounts"));
    ShopInterface s;
    s.type = QStringLiteral("jtl");
    s.name = QStringLiteral("Wawi");
    s.accounts.ebay = account;
    s.setField(7, wawi->odbcText());
    s.setField(10, QString::number(categories));
    s.save(*db);

    QElapsedTimer clock;
    clock.start();
    auto *dialog = new SetupJtl(s.id, nullptr);
    dialog->show();
    QCoreApplication::processEvents();
    const double opened = clock.nsecsElapsed() / 1e6;

    auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("CatTree"));
    auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QElapsedTimer loadClock;
    PaintClock paints(loadClock);
    dialog->installEventFilter(&paints);
    tabs->installEventFilter(&paints);
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, dialog, [dialog] { dialog->update(); });
    repaint.start(16);
    QCoreApplication::processEvents();
    loadClock.start();
    tabs->setCurrentWidget(dialog->findChild<QWidget *>(QStringLiteral("tabCat")));
    tree->viewport()->installEventFilter(&paints);
    const qint64 filled = loadClock.nsecsElapsed();
    // Until the filled tree has been painted.
    while (paints.lastPaint < filled && loadClock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double shown = paints.lastPaint / 1e6;
    repaint.stop();

    int items = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++items;
    if (items != categories + 1)
        BenchRegistry::report(QStringLiteral("setupjtl tree INCOMPLETE, items"), items, QStringLiteral("items"));
    BenchRegistry::report(QStringLiteral("setupjtl dialog open with its silent connection test, time"), opened,
                          QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("setupjtl category tab of %1 categories through QODBC, time to shown").arg(categories),
                          shown, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("setupjtl longest gap between paints while loading"), paints.longest / 1e6,
                          QStringLiteral("ms"));
    // The two steps apart: the read on its thread, the fill on the GUI thread.
    clock.restart();
    const JtlSetupCategories::Result read = JtlSetupCategories::read(wawi->odbcText());
    const double readMs = clock.nsecsElapsed() / 1e6;
    QTreeWidget other;
    clock.restart();
    JtlSetupCategories::fill(&other, read.categories, categories);
    BenchRegistry::report(QStringLiteral("setupjtl category read (own thread)"), readMs, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("setupjtl category fill (GUI thread)"), clock.nsecsElapsed() / 1e6,
                          QStringLiteral("ms"));
    dialog->removeEventFilter(&paints);
    tabs->removeEventFilter(&paints);
    tree->viewport()->removeEventFilter(&paints);
    delete dialog;
}
