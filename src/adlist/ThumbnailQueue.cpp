/*
 * Makes thumbnails on at most two pool threads and reports each target through thumbnailReady.
 * enqueue() notes the target in pending, and a queued call runs finished() in the object's own
 * thread, which removes the note. The set has no lock, so enqueue() belongs in that thread too.
 */
#include "ThumbnailQueue.h"

#include "common/Thumbnails.h"

#include <QFile>
#include <QPointer>
#include <QThreadPool>

ThumbnailQueue::ThumbnailQueue(QObject *parent) : QObject(parent), pool(new QThreadPool(this))
{
    pool->setMaxThreadCount(2);
}

ThumbnailQueue::~ThumbnailQueue()
{
    // Tasks use the object through self, so it must outlive them.
    pool->waitForDone();
}

void ThumbnailQueue::enqueue(const QString &sourcePath, const QString &thumbFolder, const QString &targetPath,
                             bool copyFirst)
{
    // A target still under way is not queued twice, even when the source differs.
    if (pending.contains(targetPath))
        return;
    pending.insert(targetPath);
    QPointer<ThumbnailQueue> self(this);
    pool->start(QRunnable::create([self, sourcePath, thumbFolder, targetPath, copyFirst]() {
        // QFile::copy does not overwrite, so an existing target skips the loading; finished() is
        // called all the same, which frees the target for another try.
        if (!copyFirst || QFile::copy(sourcePath, targetPath))
            loadImageWithThumbnail(sourcePath, thumbFolder);
        if (self)
            QMetaObject::invokeMethod(self, [self, targetPath]() {
                if (self)
                    self->finished(targetPath);
            }, Qt::QueuedConnection);
    }));
}

void ThumbnailQueue::waitForDone()
{
    // Waits for the tasks only; their finished() calls still need the event loop.
    pool->waitForDone();
}

void ThumbnailQueue::finished(const QString &targetPath)
{
    pending.remove(targetPath);
    emit thumbnailReady(targetPath);
}
