/*
 * Times how long accepting a support dialog takes while today's log file holds a chosen number of
 * megabytes, with a fake server taking the ticket. The server is installed and the log written
 * before the dialog is made, so both are in place when it runs. Meanwhile a 20 ms timer keeps
 * marking the probe for repainting; its paint handler runs only when events are processed, so its
 * counters show how far accept() lets a window live.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "FakeSupportServer.h"
#include "MessageBoxRecorder.h"

#include "common/Clock.h"
#include "common/LogFile.h"
#include "tools/Support.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTimer>
#include <QWidget>

// A support request with a large log file attached, against the ticket
// server's fake: the time until the ticket is taken, the peak memory, and
// whether a window keeps repainting meanwhile (paints of a widget asked to
// repaint every 20 ms, and the longest gap between two of them).
// KV_BENCH_SUPPORT_MB sets the log size (default 2 MB); KV_BENCH_SUPPORT_FULL=1
// attaches 50 MB.
namespace {

class PaintProbe : public QWidget
{
public:
    int paints = 0;
    qint64 longestGapMs = 0;
    QElapsedTimer clock;
    // -1 means no paint yet: the first one only sets the starting point, so the wait before it is
    // not part of longestGapMs. Paints at 5, 25 and 90 ms give 65.
    qint64 last = -1;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), paints % 2 ? Qt::white : Qt::lightGray);
        const qint64 now = clock.elapsed();
        if (last >= 0)
            longestGapMs = qMax(longestGapMs, now - last);
        last = now;
        ++paints;
    }
};

} // namespace

KV_BENCH("support")
{
    // A set KV_BENCH_SUPPORT_MB wins over KV_BENCH_SUPPORT_FULL; a value that is no number reads
    // as 0 and leaves the log empty.
    const int mb = qEnvironmentVariableIsSet("KV_BENCH_SUPPORT_MB") ? qEnvironmentVariableIntValue("KV_BENCH_SUPPORT_MB")
        : qEnvironmentVariableIntValue("KV_BENCH_SUPPORT_FULL") == 1                   ? 50
                                                                                       : 2;
    DbTestEngine env(QStringLiteral("sqlite"));
    auto db = env.openMain();
    FakeSupportServer server;
    server.install();
    {
        // The braces close the file, so its buffered tail is written out before the dialog runs.
        QFile log(db->logsPath() + logFileName(Clock::today()));
        if (!log.open(QIODevice::WriteOnly))
            return;
        const QByteArray line = "2026.03.12 10:00:00[Info] Anzeige 123456 abgeglichen, Status ACTIVE, Preis 12 EUR\r\n";
        const qint64 target = qint64(mb) * 1024 * 1024;
        for (qint64 written = 0; written < target; written += line.size())
            log.write(line);
    }
    // A peak does not fall when memory is freed, so the request's share shows only against this
    // earlier figure.
    const double memoryBefore = BenchRegistry::peakMemoryMb();

    MessageBoxRecorder boxes;
    PaintProbe probe;
    probe.resize(200, 100);
    probe.show();
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &probe, [&probe] { probe.update(); });
    repaint.start(20);

    Support dialog(nullptr);
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
    // paintEvent() reads this clock, so it has to run before accept() lets events through.
    probe.clock.start();
    QElapsedTimer timer;
    timer.start();
    dialog.accept();
    const double ms = timer.nsecsElapsed() / 1e6;
    repaint.stop();

    const QString tag = QStringLiteral("support %1 MB log").arg(mb);
    if (server.tickets.size() != 1 || dialog.result() != QDialog::Accepted)
        BenchRegistry::report(tag + QStringLiteral(" NOT SENT, tickets"), server.tickets.size(), QStringLiteral("tickets"));
    BenchRegistry::report(tag + QStringLiteral(", time to sent"), ms, QStringLiteral("ms"));
    BenchRegistry::report(tag + QStringLiteral(", peak memory"), BenchRegistry::peakMemoryMb(), QStringLiteral("MB"));
    BenchRegistry::report(tag + QStringLiteral(", peak memory before the request"), memoryBefore, QStringLiteral("MB"));
    BenchRegistry::report(tag + QStringLiteral(", repaints meanwhile"), probe.paints, QStringLiteral("paints"));
    BenchRegistry::report(tag + QStringLiteral(", longest gap between repaints"), probe.longestGapMs,
                          QStringLiteral("ms"));
}
