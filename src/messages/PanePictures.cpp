#include "PanePictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QThread>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Decoding is background work: the thread that runs it yields to the GUI
// thread, which lays the pane out and paints it meanwhile. On Linux a
// thread of normal scheduling has no priority of its own, only a nice value.
void yieldToTheWindow()
{
    QThread::currentThread()->setPriority(QThread::LowPriority);
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

// About two conversations of thirty pictures at a wide pane.
constexpr int kCacheBytes = 192 * 1024 * 1024;

// The reader of a pane picture: format from the content, turned as the
// camera says, scaled down to the width when wider.
void prepare(QImageReader &reader, int width)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && size.width() > width)
        reader.setScaledSize(size.scaled(width, size.height() * width / size.width() + 1, Qt::KeepAspectRatio));
}

} // namespace

PanePictures::PanePictures(QObject *parent)
    : QObject(parent)
    , m_cache(kCacheBytes)
{
    m_pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount() - 1, 4));
}

PanePictures::~PanePictures()
{
    // No decode may hand a result to an object that is going away.
    cancelPending();
    waitForDone();
}

QString PanePictures::key(const QString &path, int width)
{
    return path + QLatin1Char('|') + QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch())
           + QLatin1Char('|') + QString::number(width);
}

QImage PanePictures::cached(const QString &path, int width) const
{
    if (const QImage *image = m_cache.object(key(path, width)))
        return *image;
    return QImage();
}

QSize PanePictures::scaledSize(const QString &path, int width, QString *errorText)
{
    QImageReader reader(path);
    prepare(reader, width);
    if (!reader.canRead()) {
        if (errorText)
            *errorText = reader.errorString();
        return QSize();
    }
    QSize size = reader.scaledSize().isValid() ? reader.scaledSize() : reader.size();
    if (size.isValid() && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();
    if (!size.isValid() && errorText)
        *errorText = reader.errorString();
    return size;
}

QImage PanePictures::decode(const QString &path, int width, QString *errorText)
{
    QImageReader reader(path);
    prepare(reader, width);
    const QImage image = reader.read();
    if (image.isNull() && errorText)
        *errorText = reader.errorString();
    return image;
}

void PanePictures::request(QObject *target, const QString &path, int width, Done done)
{
    m_queued << Job { target, path, width, std::move(done) };
}

void PanePictures::startQueued()
{
    while (!m_queued.isEmpty()) {
        const Job job = m_queued.takeLast();
        m_pool.start([this, job] {
            yieldToTheWindow();
            QString error;
            const QImage image = decode(job.path, job.width, &error);
            QMetaObject::invokeMethod(this, [this, job, image, error] { finished(job, image, error); }, Qt::QueuedConnection);
        });
    }
}

void PanePictures::cancelPending()
{
    m_queued.clear();
    m_pool.clear();
}

void PanePictures::waitForDone()
{
    m_pool.waitForDone();
}

void PanePictures::finished(const Job &job, const QImage &image, const QString &errorText)
{
    if (!image.isNull())
        m_cache.insert(key(job.path, job.width), new QImage(image), qMax(1, int(image.sizeInBytes())));
    if (job.target && job.done)
        job.done(image, errorText);
}
