#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <functional>

// The pictures of the conversation pane, decoded scaled to the pane's width
// on a thread pool of their own and kept by path, modification time and
// width. A picture that is not kept yet is decoded after the pane is built
// and reaches its label when ready; the label of a conversation left behind
// before then gets nothing. Results are handed over on the thread that owns
// this object.
class PanePictures : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const QImage &image, const QString &errorText)>;

    explicit PanePictures(QObject *parent = nullptr);
    ~PanePictures() override;

    // The kept picture; a null image when it is not kept.
    QImage cached(const QString &path, int width) const;
    // The size the picture gets at that width, from the file's header alone;
    // invalid, with the reader's text in errorText, when the file cannot be
    // read as a picture.
    static QSize scaledSize(const QString &path, int width, QString *errorText);
    // Reads the whole picture scaled to at most width; null with the
    // reader's text in errorText when that fails.
    static QImage decode(const QString &path, int width, QString *errorText);

    // Queues a decode; done runs with the result while target still exists.
    void request(QObject *target, const QString &path, int width, Done done);
    // Starts the queued decodes, the last queued first: the pane shows its
    // end first.
    void startQueued();
    // Drops the decodes that are queued or not started yet.
    void cancelPending();
    // Returns when no decode is running any more.
    void waitForDone();

private:
    struct Job
    {
        QPointer<QObject> target;
        QString path;
        int width = 0;
        Done done;
    };
    void finished(const Job &job, const QImage &image, const QString &errorText);
    static QString key(const QString &path, int width);

    QList<Job> m_queued;
    QCache<QString, QImage> m_cache;
    QThreadPool m_pool;
};
