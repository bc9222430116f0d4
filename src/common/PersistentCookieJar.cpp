#include "PersistentCookieJar.h"

#include "FileReplace.h"

#include "AccountCookieFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QMutexLocker>
#include <QSaveFile>
#include <QVariant>

#include <memory>

namespace {

// Jars of one process that share a file take turns on it; QLockFile does the
// same between processes.
QMutex &fileMutex(const QString &path)
{
    static QMutex guard;
    // The hash owns its mutexes; each stays at its address while the hash grows.
    static QHash<QString, std::shared_ptr<QMutex>> mutexes;
    QMutexLocker lock(&guard);
    std::shared_ptr<QMutex> &mutex = mutexes[path];
    if (!mutex)
        mutex = std::make_shared<QMutex>();
    return *mutex;
}

QList<QNetworkCookie> readCookieFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QNetworkCookie::parseCookies(file.readAll());
}

int indexOfSame(const QList<QNetworkCookie> &cookies, const QNetworkCookie &cookie)
{
    for (int i = 0; i < cookies.size(); ++i) {
        if (cookies.at(i).hasSameIdentifier(cookie))
            return i;
    }
    return -1;
}

// Three-way merge: start from the file as it is now, drop what this jar
// removed since it last read the file, and put in what this jar added or
// changed. Cookies only the other writer touched stay as it left them.
QList<QNetworkCookie> mergeCookies(const QList<QNetworkCookie> &onDisk,
                                   const QList<QNetworkCookie> &base,
                                   const QList<QNetworkCookie> &mine)
{
    QList<QNetworkCookie> result = onDisk;
    for (const QNetworkCookie &old : base) {
        if (indexOfSame(mine, old) < 0) {
            const int i = indexOfSame(result, old);
            if (i >= 0)
                result.removeAt(i);
        }
    }
    for (const QNetworkCookie &cookie : mine) {
        const int b = indexOfSame(base, cookie);
        if (b >= 0 && base.at(b) == cookie)
            continue; // unchanged here: the file's version wins
        const int i = indexOfSame(result, cookie);
        if (i >= 0)
            result[i] = cookie;
        else
            result.append(cookie);
    }
    return result;
}

} // namespace

PersistentCookieJar::PersistentCookieJar(QObject *parent, const QString &fileName)
    : QNetworkCookieJar(parent)
    , m_fileName(fileName)
{
    load();
}

PersistentCookieJar::~PersistentCookieJar()
{
    save();
}

QString PersistentCookieJar::filePath() const
{
    return AccountCookieFile::path(m_fileName);
}

void PersistentCookieJar::load()
{
    const QString path = filePath();
    if (!QFile::exists(path))
        return;
    QMutexLocker fileLock(&fileMutex(path));
    const QList<QNetworkCookie> cookies = readCookieFile(path);
    QMutexLocker lock(&m_mutex);
    setAllCookies(cookies);
    m_loaded = cookies;
}

void PersistentCookieJar::save()
{
    const QString path = filePath();
    QMutexLocker fileLock(&fileMutex(path));
    QLockFile lockFile(path + QStringLiteral(".lock"));
    lockFile.setStaleLockTime(10000);
    const bool locked = lockFile.tryLock(5000);
    if (!locked)
        qWarning() << "Cookie file is locked, writing without the lock:" << path;

    QMutexLocker lock(&m_mutex);
    const QList<QNetworkCookie> merged = mergeCookies(readCookieFile(path), m_loaded, allCookies());

    QByteArray bytes;
    for (const QNetworkCookie &cookie : merged)
        bytes += cookie.toRawForm(QNetworkCookie::Full) + '\n';

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(bytes);
    if (finishFile(file))
        m_loaded = merged;
}

QList<QNetworkCookie> PersistentCookieJar::cookiesForUrl(const QUrl &url) const
{
    QMutexLocker lock(&m_mutex);
    return QNetworkCookieJar::cookiesForUrl(url);
}

bool PersistentCookieJar::setCookiesFromUrl(const QList<QNetworkCookie> &cookieList, const QUrl &url)
{
    QMutexLocker lock(&m_mutex);
    return QNetworkCookieJar::setCookiesFromUrl(cookieList, url);
}
