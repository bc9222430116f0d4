/*
 * Sends Qt's messages to a log file and prepares texts for it. installLogFile opens the file, puts
 * a stream over it and then installs logMessageHandler, which writes through that stream. Both use
 * the stream under one mutex, since messages can come from several threads at once. urlForLog is
 * separate: a caller passes an address through it before logging.
 */
#include "LogFile.h"

#include "Clock.h"

#include <QDate>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <QTextStream>
#include <QUrl>

namespace {

// Built on first use, so it is ready even for a message logged while other static objects are
// still being set up.
QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

// Lives until the process ends; the file is never closed explicitly.
QTextStream *logStream = nullptr;

const char *typeTag(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "[Debug]";
    case QtInfoMsg: return "[Info]";
    case QtWarningMsg: return "[Warning]";
    case QtCriticalMsg: return "[Critical]";
    case QtFatalMsg: return "[Fatal]";
    }
    return "";
}

} // namespace

QString logFileName(const QDate &day)
{
    return QStringLiteral("Kalvento_") + day.toString(QStringLiteral("yyyy_MM_dd"))
        + QStringLiteral(".log");
}

bool installLogFile(const QString &path)
{
    auto *file = new QFile(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        delete file;
        // Logged before the mutex is taken: the handler locks the same non-recursive mutex, so a
        // message sent while holding it would deadlock. An earlier log stream stays in place after
        // this failure.
        qDebug() << "Error opening log file '" << path
                 << "'. All debug output redirected to console.";
        return false;
    }
    {
        QMutexLocker lock(&logMutex());
        // A second install moves to the new file; the stream does not own
        // its file, so the old one is closed and freed here.
        if (logStream) {
            QIODevice *old = logStream->device();
            // The stream goes first because its destructor flushes buffered text into the file,
            // which must still exist.
            delete logStream;
            delete old;
        }
        logStream = new QTextStream(file);
        logStream->setCodec("UTF-8");
    }
    qInstallMessageHandler(logMessageHandler);
    return true;
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Failed to set thread priority"))
        || message.contains(QLatin1String("_q_startOperation was called")))
        return;

    // The stamp is taken before the lock, so under load two threads' lines may stand slightly out
    // of time order.
    const QString stamp = Clock::now().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"))
        + QLatin1String(typeTag(type));
    QMutexLocker lock(&logMutex());
    if (!logStream)
        return;
    QTextStream &out = *logStream;
    out << stamp << ' ' << message;
    if (type == QtFatalMsg)
        out << " - " << (context.file ? QString::fromUtf8(context.file) : QString());
    // Qt::endl also flushes, so the line has left the stream's buffer before Qt aborts after a
    // fatal message.
    out << Qt::endl;
}

bool logSslSupport()
{
    // Applies to the whole process, and stays set even when false is returned below.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    if (!QSslSocket::supportsSsl())
        return false;
    qInfo() << "SSL Support is active";
    qInfo() << "sslLibraryBuildVersion:" << QSslSocket::sslLibraryBuildVersionString();
    qInfo() << "sslLibraryVersionNumber:" << QSslSocket::sslLibraryVersionNumber();
    return true;
}

QString urlForLog(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.scheme().isEmpty()) {
        // Not a URL we can take apart: keep at most what comes before a query.
        QString text = url;
        const int cut = text.indexOf(QLatin1Char('?'));
        if (cut >= 0)
            text.truncate(cut);
        return text;
    }
    return parsed.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}
