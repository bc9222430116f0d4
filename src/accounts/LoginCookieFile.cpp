/*
 * Keeps a log-in's cookies in a temporary file until commit() or discard() ends it. Both destroy
 * the jar first, so a pointer from jar() must not be used afterwards. The destructor discards when
 * neither was called.
 */
#include "LoginCookieFile.h"

#include "common/FileReplace.h"

#include "common/AppProperties.h"
#include "common/PersistentCookieJar.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QNetworkCookie>
#include <QSaveFile>

namespace {

QString dataDirectory()
{
    // Names are appended without a separator, so this path has to end in one.
    return AppProperties::currentDataPath();
}

QString temporaryName(const QString &fileName)
{
    return fileName + QStringLiteral(".login");
}

} // namespace

LoginCookieFile::LoginCookieFile(const QString &fileName, bool restore)
    : m_fileName(fileName)
{
    // A leftover of a log-in that ended without clean-up must not leak in.
    QFile::remove(temporaryPath());
    m_jar = std::make_unique<PersistentCookieJar>(nullptr, temporaryName(fileName));
    if (!restore)
        return;
    QFile file(filePath());
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QNetworkCookie> cookies = QNetworkCookie::parseCookies(file.readAll());
        for (const QNetworkCookie &cookie : cookies)
            m_jar->insertCookie(cookie);
    }
}

LoginCookieFile::~LoginCookieFile()
{
    if (!m_done)
        discard();
}

QString LoginCookieFile::filePath() const
{
    return dataDirectory() + m_fileName;
}

QString LoginCookieFile::temporaryPath() const
{
    return dataDirectory() + temporaryName(m_fileName);
}

bool LoginCookieFile::commit()
{
    m_done = true;
    m_jar.reset(); // writes the temporary file
    QFile source(temporaryPath());
    bool ok = source.open(QIODevice::ReadOnly);
    const QByteArray bytes = ok ? source.readAll() : QByteArray();
    source.close();
    if (ok) {
        QSaveFile target(filePath());
        // Without the fallback, open() fails when no temporary file can be made beside the target,
        // instead of overwriting the old session in place.
        target.setDirectWriteFallback(false);
        ok = target.open(QIODevice::WriteOnly);
        if (ok) {
            // Restricted before the bytes are written, as the cookies carry a log-in session.
            target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            target.write(bytes);
            ok = finishFile(target);
        }
    }
    if (!ok)
        qWarning() << "Can't write the cookie file" << filePath();
    QFile::remove(temporaryPath());
    return ok;
}

void LoginCookieFile::discard()
{
    m_done = true;
    // Destroying the jar writes its file, so the removal must follow or the file would reappear.
    m_jar.reset();
    QFile::remove(temporaryPath());
}
