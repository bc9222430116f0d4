/*
 * Measures httpRequest against a local fake server and loadImageWithThumbnail on a large JPEG,
 * each beside another way of doing the same work. Both HTTP variants make the same number of calls
 * to the same address, so their difference gives the cost per call. The picture variants each
 * start with a reset of the peak memory, so that neither shows the other's.
 */
#include "BenchRegistry.h"
#include "FakeHttpServer.h"
#include "JpegFixture.h"
#include "TestDataDir.h"

#include "common/HttpHelpers.h"
#include "common/MyNetworkAccessManager.h"
#include "common/Thumbnails.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QPainter>
#include <QTransform>

namespace {

// Resets the peak resident memory (VmHWM) so the next figure shows only
// what follows.
void resetPeakMemory()
{
    // On Linux, writing 5 here sets VmHWM back to the present resident size. If the file cannot be
    // opened nothing is reset, and the next figure may still hold an older peak.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace

KV_BENCH("http")
{
    // Kept alive to the end of the run: the fake must not be destroyed with
    // connections open.
    auto *server = new FakeHttpServer;
    server->on("GET", "/bench", 200, QByteArray(2000, 'x'));
    const QString url = server->url("/bench");
    const int calls = 100;

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        httpRequest(url, 30);
    // The total for all calls, not for one: 250 ms gives 100 * 1000 / 250 = 400 req/s.
    const double perCallMs = double(timer.nsecsElapsed()) / 1e6;
    BenchRegistry::report("httpRequest, 100 sequential calls", calls * 1000.0 / perCallMs, "req/s");

    // The same requests through one reused manager (keep-alive connection).
    MyNetworkAccessManager shared;
    timer.restart();
    for (int i = 0; i < calls; ++i) {
        QNetworkReply *reply = shared.get(QNetworkRequest(QUrl(url)));
        QEventLoop loop;
        // The finished signal comes from the event loop, so connecting before exec cannot miss it.
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->readAll();
        delete reply;
    }
    const double reusedMs = double(timer.nsecsElapsed()) / 1e6;
    BenchRegistry::report("one reused manager, 100 sequential calls", calls * 1000.0 / reusedMs, "req/s");
    // Both values are totals, so 250 ms against 50 ms gives 2 ms per call.
    BenchRegistry::report("extra cost of a manager per call", (perCallMs - reusedMs) / calls, "ms/call");

    timer.restart();
    for (int i = 0; i < 1000; ++i)
        MyNetworkAccessManager manager;
    BenchRegistry::report("manager construction and destruction", double(timer.nsecsElapsed()) / 1e6 / 1000, "ms");
}

KV_BENCH("thumbnail")
{
    TestDataDir dir;
    const QString picture = dir.filePath("foto.jpg");
    {
        // At 4 bytes a pixel this image takes 48 MB. The block frees it before the peak is reset,
        // which keeps it out of the starting value.
        QImage image(4000, 3000, QImage::Format_RGB32);
        image.fill(QColor(30, 90, 160));
        QPainter painter(&image);
        for (int i = 0; i < 40; ++i)
            painter.fillRect(i * 100, (i * 73) % 3000, 90, 200, QColor(200, i * 6, 40));
        // The painter has to be finished before the image is encoded.
        painter.end();
        QFile f(picture);
        f.open(QIODevice::WriteOnly);
        f.write(jpegWithOrientation(image, 6));
    }

    resetPeakMemory();
    const double before = BenchRegistry::peakMemoryMb();
    QElapsedTimer timer;
    timer.start();
    const QString name = loadImageWithThumbnail(picture, dir.path());
    BenchRegistry::report("thumbnail of 4000x3000 JPEG, orientation 6", double(timer.nsecsElapsed()) / 1e6, "ms");
    BenchRegistry::report("thumbnail peak memory above start", BenchRegistry::peakMemoryMb() - before, "MB");
    // Orientation 6 asks for a quarter turn, so the picture shows as 3000x4000 and becomes 75x100
    // at height 100. A landscape result would mean that the orientation was ignored.
    if (QImage(dir.filePath(name)).size() != QSize(75, 100))
        BenchRegistry::report("thumbnail has the wrong size (error)", 1, "");

    // For comparison: decode in full, turn, then scale.
    resetPeakMemory();
    const double beforeFull = BenchRegistry::peakMemoryMb();
    timer.restart();
    QImage full(picture);
    // QImage does not apply the EXIF orientation by itself, hence the turn by hand. Fitting
    // 3000x4000 into 160x100 gives 75x100 again.
    full = full.transformed(QTransform().rotate(90)).scaled(160, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    BenchRegistry::report("full decode, turn and scale (comparison)", double(timer.nsecsElapsed()) / 1e6, "ms");
    BenchRegistry::report("full decode peak memory above start", BenchRegistry::peakMemoryMb() - beforeFull, "MB");
}
