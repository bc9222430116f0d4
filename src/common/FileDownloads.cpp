#include "FileDownloads.h"

#include "HttpHelpers.h"
#include "MyNetworkAccessManager.h"
#include "WorkerWait.h"

#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// One lane: takes the next job until none is left, over a connection of
// its own. It writes only the entries of the jobs it took.
void runLane(const QList<FileDownload> &jobs, std::atomic<int> &next, std::vector<char> &written)
{
    MyNetworkAccessManager session;
    for (int i = next++; i < jobs.size(); i = next++) {
        if (isAppDown())
            return;
        for (const QString &url : jobs.at(i).urls) {
            if (downloadToFile(url, jobs.at(i).target, true, QString(), &session, jobs.at(i).sync)) {
                written[size_t(i)] = 1;
                break;
            }
        }
    }
}

// The lanes on threads of their own; the calling thread handles its events
// until the last lane is done.
void runLanes(const QList<FileDownload> &jobs, int lanes, std::atomic<int> &next, std::vector<char> &written)
{
    QEventLoop loop;
    std::atomic<int> running{ lanes };
    std::vector<std::unique_ptr<QThread>> threads;
    for (int lane = 0; lane < lanes; ++lane) {
        threads.emplace_back(QThread::create([&] {
            runLane(jobs, next, written);
            if (--running == 0)
                QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        }));
        threads.back()->start();
    }
    loop.exec();
    for (const auto &thread : threads)
        thread->wait();
}

} // namespace

QVector<bool> downloadFiles(const QList<FileDownload> &jobs, int parallel)
{
    std::vector<char> written(size_t(jobs.size()), 0);
    std::atomic<int> next{ 0 };
    const int lanes = qBound(1, parallel, qMax(1, jobs.size()));
    if (lanes == 1)
        runLane(jobs, next, written);
    else
        runLanes(jobs, lanes, next, written);
    QVector<bool> result;
    result.reserve(jobs.size());
    for (const char done : written)
        result << (done != 0);
    return result;
}
