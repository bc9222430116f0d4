#include "FileDownloads.h"

#include "HttpHelpers.h"
#include "MyNetworkAccessManager.h"
#include "WorkerWait.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// A lane's connection: once the application goes down, its running
// requests are aborted and a new one fails at once, so a stalled host does
// not keep the lane (and the thread waiting for it) past the shutdown.
class LaneSession : public MyNetworkAccessManager
{
public:
    LaneSession()
    {
        m_watch.setInterval(kWatchMs);
        QObject::connect(&m_watch, &QTimer::timeout, this, [this] {
            if (isAppDown())
                abortRunning();
        });
        m_watch.start();
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
        QNetworkReply *reply = MyNetworkAccessManager::createRequest(op, request, outgoingData);
        if (isAppDown())
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        return reply;
    }

private:
    static constexpr int kWatchMs = 50;

    void abortRunning()
    {
        const auto replies = findChildren<QNetworkReply *>();
        for (QNetworkReply *reply : replies)
            if (reply->isRunning())
                reply->abort();
    }

    QTimer m_watch;
};

// One lane: takes the next job until none is left, over a connection of
// its own. It writes only the entries of the jobs it took.
void runLane(const QList<FileDownload> &jobs, std::atomic<int> &next, std::vector<char> &written)
{
    LaneSession session;
    for (int i = next++; i < jobs.size(); i = next++) {
        for (const QString &url : jobs.at(i).urls) {
            if (isAppDown())
                return;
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
