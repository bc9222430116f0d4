#include "BenchRegistry.h"
#include "DataGenerator.h"

#include "MainWindow.h"
#include "PrivacyDialog.h"
#include "StartupPhases.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "db/StoreProblem.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

namespace {

// Quits a loop at the first paint of any widget of the window.
class FirstPaint : public QObject
{
public:
    FirstPaint(QEventLoop *loop, QWidget *window)
        : m_loop(loop)
        , m_window(window)
    {
    }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            painted = true;
            m_loop->quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop *m_loop;
    QWidget *m_window;
};

// Accepts the terms as soon as they come up, so a figure includes their
// dialog but not a user reading them.
void acceptTermsAtOnce(QTimer &accept)
{
    QObject::connect(&accept, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            if (auto *terms = qobject_cast<PrivacyDialog *>(modal))
                terms->accept();
    });
    accept.start(0);
}

void reportPhases(const QString &label, double constructionToPaintMs)
{
    double constructed = 0;
    for (const StartupPhases::Phase &phase : StartupPhases::phases()) {
        BenchRegistry::report(QStringLiteral("startup phase, %1: %2").arg(label, phase.name), phase.ms,
                              QStringLiteral("ms"));
        constructed += phase.ms;
    }
    BenchRegistry::report(QStringLiteral("startup phase, %1: first paint after construction").arg(label),
                          constructionToPaintMs - constructed, QStringLiteral("ms"));
}

// Milliseconds from the start of the main window's construction to its
// first paint, on the data directory below home.
double timeToFirstPaint()
{
    QTimer accept;
    acceptTermsAtOnce(accept);
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    MainWindow window;
    FirstPaint watcher(&loop, &window);
    qApp->installEventFilter(&watcher);
    window.show();
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (!watcher.painted)
        loop.exec();
    const double ms = clock.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&watcher);
    return ms;
}

// Milliseconds since this process started (10 ms resolution).
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // Fields after the command name in parentheses; start time is field 22.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    return (upSeconds - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// Quits a loop once the ad list has painted rows of folder -9.
class FirstRows : public QObject
{
public:
    FirstRows(QEventLoop *loop, ItemListWidget *list)
        : m_loop(loop)
        , m_list(list)
    {
    }
    bool painted = false;
    int rows = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!painted && event->type() == QEvent::Paint && watched == m_list->viewport()
            && m_list->topLevelItemCount() > 0) {
            painted = true;
            rows = m_list->topLevelItemCount();
            // Quit after this paint has run.
            QTimer::singleShot(0, m_loop, &QEventLoop::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop *m_loop;
    ItemListWidget *m_list;
};

const char *const kChildEnv = "KV_BENCH_STARTUP_CHILD";
// CLOCK_REALTIME nanoseconds right before the parent started the child.
const char *const kSpawnedEnv = "KV_BENCH_STARTUP_SPAWNED_NS";

} // namespace

// Run in a process of its own (the parent sets kChildEnv): from process
// start to the first rows of folder -9 on the screen, with the start-up's
// timer included. Prints a line "phase<TAB>name<TAB>ms" per step, then one
// line "<ms since process start> <rows>" and returns.
static bool runStartupChild()
{
    if (qEnvironmentVariableIsEmpty(kChildEnv))
        return false;
    const QString home = qEnvironmentVariable(kChildEnv);
    const qint64 spawnedNs = qEnvironmentVariable(kSpawnedEnv).toLongLong();
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/share")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home + QStringLiteral("/config"));
    setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
    QTimer accept;
    acceptTermsAtOnce(accept);
    QEventLoop loop;
    const qint64 constructionNs = BenchRegistry::nowNs();
    MainWindow window;
    const qint64 constructedNs = BenchRegistry::nowNs();
    auto *list = window.findChild<ItemListWidget *>(QStringLiteral("itemlist"));
    if (!list)
        return true;
    const QVector<StartupPhases::Phase> phases = StartupPhases::phases();
    FirstRows watcher(&loop, list);
    list->viewport()->installEventFilter(&watcher);
    QEventLoop paintLoop;
    FirstPaint firstPaint(&paintLoop, &window);
    qApp->installEventFilter(&firstPaint);
    window.show();
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (!firstPaint.painted)
        paintLoop.exec();
    qApp->removeEventFilter(&firstPaint);
    const qint64 paintedNs = BenchRegistry::nowNs();
    if (!watcher.painted)
        loop.exec();
    const qint64 rowsNs = BenchRegistry::nowNs();
    const auto phase = [](const QString &name, double ms) {
        std::printf("phase\t%s\t%.3f\n", qPrintable(name), ms);
    };
    const auto between = [](qint64 from, qint64 to) { return (to - from) / 1e6; };
    if (spawnedNs > 0)
        phase(QStringLiteral("process made, program and libraries loaded (to main)"),
              between(spawnedNs, BenchRegistry::mainEnteredNs()));
    phase(QStringLiteral("application object"),
          between(BenchRegistry::mainEnteredNs(), BenchRegistry::applicationMadeNs()));
    phase(QStringLiteral("before the main window"), between(BenchRegistry::applicationMadeNs(), constructionNs));
    double inPhases = 0;
    for (const StartupPhases::Phase &p : phases) {
        phase(QStringLiteral("main window: ") + p.name, p.ms);
        inPhases += p.ms;
    }
    phase(QStringLiteral("main window: rest of the construction"), between(constructionNs, constructedNs) - inPhases);
    phase(QStringLiteral("shown to first paint"), between(constructedNs, paintedNs));
    phase(QStringLiteral("first paint to the first rows painted"), between(paintedNs, rowsNs));
    if (spawnedNs > 0)
        phase(QStringLiteral("all, from the parent starting the process"), between(spawnedNs, rowsNs));
    std::printf("%.3f %d\n", watcher.painted ? msSinceProcessStart() : -1.0, watcher.rows);
    std::fflush(stdout);
    setMessageBoxHandler({});
    return true;
}
static const bool startupChildRegistered = BenchRegistry::setChild(&runStartupChild);

KV_BENCH("startup")
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("share"))));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));
    setMessageBoxHandler([](const MessageBoxRequest &) { return true; });

    const double constructionMs = timeToFirstPaint();
    BenchRegistry::report(QStringLiteral("startup: process start to first paint, fresh data directory"),
                          msSinceProcessStart(), QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("startup: main window construction to first paint, fresh data directory"),
                          constructionMs, QStringLiteral("ms"));
    reportPhases(QStringLiteral("fresh data directory"), constructionMs);

    // The same data directory, now holding a seller's full database.
    const QString dataDir = qApp->property("datadir").toString();
    DataGenerator::Counts counts;
    counts.ads = 50000;
    counts.conversations = 5000;
    counts.folders = 2000;
    QString error;
    if (dataDir.isEmpty() || !DataGenerator::fillDataDir(dataDir, counts, &error)) {
        BenchRegistry::report(QStringLiteral("startup: filling the large data directory failed ") + error, 0,
                              QStringLiteral("ms"));
    } else {
        // A new process on the same data directory, timed from its start
        // (first: a window closed in this process may stop its workers the
        // hard way when they do not end in time).
        // KV_BENCH_STARTUP_RUNS (default 1) starts it that often and
        // reports each run's figures and the best one.
        const int runs = qMax(1, qEnvironmentVariableIntValue("KV_BENCH_STARTUP_RUNS"));
        double best = -1;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kChildEnv), home.path());
            env.insert(QString::fromLatin1(kSpawnedEnv), QString::number(BenchRegistry::nowNs()));
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), QStringList());
            child.waitForFinished(60000);
            const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
            for (const QByteArray &line : lines) {
                const QList<QByteArray> parts = line.split('\t');
                if (parts.size() == 3 && parts.first() == "phase")
                    BenchRegistry::report(QStringLiteral("startup phase, process start to first rows, 50000 ads: ")
                                              + QString::fromUtf8(parts.at(1)),
                                          parts.at(2).toDouble(), QStringLiteral("ms"));
            }
            const QList<QByteArray> out = lines.last().split(' ');
            const double ms = out.value(0).toDouble();
            BenchRegistry::report(
                QStringLiteral("startup: process start to the first rows of folder -9 painted, 50000 ads (%1 rows listed then)")
                    .arg(QString::fromLatin1(out.value(1))),
                ms, QStringLiteral("ms"));
            if (ms > 0 && (best < 0 || ms < best))
                best = ms;
        }
        if (runs > 1)
            BenchRegistry::report(QStringLiteral("startup: process start to the first rows of folder -9 painted, 50000 ads, best of %1")
                                      .arg(runs),
                                  best, QStringLiteral("ms"));
        const double largeMs = timeToFirstPaint();
        BenchRegistry::report(
            QStringLiteral("startup: main window construction to first paint, 50000 ads, 5000 conversations, 2000 folders"),
            largeMs, QStringLiteral("ms"));
        reportPhases(QStringLiteral("50000 ads"), largeMs);
        {
            // What PRAGMA quick_check would add to the start on this database
            // (the program runs it after the first paint instead).
            Dbfunc check(QStringLiteral("benchquickcheck"));
            QElapsedTimer quickCheck;
            quickCheck.start();
            const QStringList findings = StoreProblem::quickCheck(check);
            BenchRegistry::report(QStringLiteral("startup: quick check of the database, 50000 ads (%1 findings)")
                                      .arg(findings.size()),
                                  quickCheck.nsecsElapsed() / 1e6, QStringLiteral("ms"));
        }
        BenchRegistry::report(QStringLiteral("startup: 50000 ads / fresh data directory"),
                              constructionMs > 0 ? largeMs / constructionMs : 0, QStringLiteral("x"));
    }
    setMessageBoxHandler({});
}
