#include "BenchRegistry.h"
#include "DataGenerator.h"

#include "MainWindow.h"
#include "PrivacyDialog.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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

// Milliseconds from the start of the main window's construction to its
// first paint, on the data directory below home. The terms are accepted at
// once, so the figure includes their dialog but not a user reading them.
double timeToFirstPaint(const QTemporaryDir &home)
{
    Q_UNUSED(home)
    // Accept the terms as soon as they come up.
    QTimer accept;
    QObject::connect(&accept, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            if (auto *terms = qobject_cast<PrivacyDialog *>(modal))
                terms->accept();
    });
    accept.start(0);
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

} // namespace

KV_BENCH("startup")
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("share"))));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));
    setMessageBoxHandler([](const MessageBoxRequest &) { return true; });

    const double constructionMs = timeToFirstPaint(home);
    BenchRegistry::report(QStringLiteral("startup: process start to first paint, fresh data directory"),
                          msSinceProcessStart(), QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("startup: main window construction to first paint, fresh data directory"),
                          constructionMs, QStringLiteral("ms"));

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
        BenchRegistry::report(
            QStringLiteral("startup: main window construction to first paint, 50000 ads, 5000 conversations, 2000 folders"),
            timeToFirstPaint(home), QStringLiteral("ms"));
    }
    setMessageBoxHandler({});
}
