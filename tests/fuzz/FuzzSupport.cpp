/*
 * Helpers the fuzz drivers share. The application object and the scratch folder are function
 * statics, so one process makes each at most once and all its inputs share them. fuzzTakeByte
 * advances the caller's own pointer and size, so it must run before fuzzText or fuzzBytes converts
 * the rest.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

void fuzzApplication()
{
    // QCoreApplication keeps references to argc and argv, so they have to live as long as the
    // static app below.
    static int argc = 1;
    static char name[] = "kalvento-fuzz";
    static char *argv[] = { name, nullptr };
    if (QCoreApplication::instance())
        return;
    qInstallMessageHandler(dropMessage);
    static QCoreApplication app(argc, argv);
}

QString fuzzScratchDir()
{
    static const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
        ? QStringLiteral("/dev/shm/kalvento-fuzz-XXXXXX")
        : QDir::tempPath() + QStringLiteral("/kalvento-fuzz-XXXXXX");
    // Replaces the XXXXXX with random characters, so drivers running side by side get separate
    // folders.
    static QTemporaryDir dir(base);
    return dir.path() + QLatin1Char('/');
}

QString fuzzText(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
}

QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

unsigned fuzzTakeByte(const uint8_t *&data, size_t &size)
{
    if (size == 0)
        return 0;
    const unsigned b = *data;
    ++data;
    --size;
    return b;
}

QString fuzzJsonAsRead(const QString &reply)
{
    return QString::fromUtf8(QJsonDocument::fromJson(reply.toUtf8()).toJson(QJsonDocument::Compact));
}
