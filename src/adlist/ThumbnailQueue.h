#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QThreadPool;

// Makes missing thumbnails off the GUI thread. A job either makes the
// thumbnail of an ad picture or first copies a search-agent picture into the
// thumbnail folder; thumbnailReady() then tells the list to repaint.
class ThumbnailQueue : public QObject
{
    Q_OBJECT

public:
    explicit ThumbnailQueue(QObject *parent = nullptr);
    ~ThumbnailQueue() override;

    // Picture at sourcePath, thumbnail to be written as targetPath inside
    // thumbFolder. copyFirst: copy the source to targetPath before (agent
    // pictures). A target already queued is not queued twice.
    void enqueue(const QString &sourcePath, const QString &thumbFolder, const QString &targetPath,
                 bool copyFirst);
    // Waits until every queued job is done (tests, benchmarks, shutdown).
    void waitForDone();

signals:
    void thumbnailReady(const QString &targetPath);

private:
    void finished(const QString &targetPath);

    QThreadPool *pool;
    QSet<QString> pending;
};
