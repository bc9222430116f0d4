/*
 * Builds cookie file names and moves files from former names to the current one. name() and
 * formerName() hash their input, while nameForAccount() uses the account id, so that name survives
 * a change of user name or password.
 */
#include "AccountCookieFile.h"

#include "AppProperties.h"
#include "HttpHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QVariant>

// Trimming and lower-casing make " Anna " and "anna" share one file.
QString AccountCookieFile::name(const QString &prefix, const QString &userName)
{
    return md5Hex(prefix + userName.trimmed().toLower()) + QStringLiteral("_cookie");
}

QString AccountCookieFile::nameForAccount(const QString &prefix, int accountId)
{
    return prefix + QStringLiteral("account") + QString::number(accountId) + QStringLiteral("_cookie");
}

QString AccountCookieFile::formerName(const QString &prefix, const QString &userName, const QString &password)
{
    return md5Hex(prefix + userName.trimmed() + password) + QStringLiteral("_cookie");
}

QString AccountCookieFile::path(const QString &fileName)
{
    const QString dir = AppProperties::currentDataPath();
    return dir + fileName;
}

// Returns fileName even if nothing was found or the rename failed. An existing target wins, and
// otherwise the order of formerNames decides, as only the first existing file is tried.
QString AccountCookieFile::adopt(const QString &fileName, const QStringList &formerNames)
{
    const QString target = path(fileName);
    if (QFile::exists(target))
        return fileName;
    for (const QString &former : formerNames) {
        if (former.isEmpty() || former == fileName)
            continue;
        const QString source = path(former);
        if (!QFile::exists(source))
            continue;
        if (QFile::rename(source, target))
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else
            qWarning() << "Could not rename the cookie file" << former << "to" << fileName;
        break;
    }
    return fileName;
}
