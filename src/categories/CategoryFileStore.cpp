/*
 * Keeps daily copies of category files in a data directory. load() checks the modification date,
 * has renew() download a stale file into a numbered part, and replace() writes the text to the
 * real file only after it parses with at least one entry. When renewal fails, load() still serves
 * an existing older file. The object holds just the directory, while the part counter is shared by
 * all instances.
 */
#include "CategoryFileStore.h"

#include "CategoryTreeText.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/TextFiles.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLoggingCategory>

#include <atomic>

namespace {

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

CategoryFileStore::CategoryFileStore(const QString &dataDir)
    : m_dir(dataDir)
{
}

QString CategoryFileStore::path(const QString &fileName) const
{
    // Plain concatenation, so the directory must already end with a separator.
    return m_dir + fileName;
}

QString CategoryFileStore::downloadUrl(const QString &fileName)
{
    return FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("kvapiurl")),
                              QLatin1Char('/') + fileName);
}

bool CategoryFileStore::isFresh(const QString &fileName) const
{
    const QFileInfo info(path(fileName));
    // Compares calendar days, not age. A file written at 23:59 is stale two minutes later.
    return info.exists() && info.lastModified().date() == Clock::today();
}

QString CategoryFileStore::read(const QString &fileName) const
{
    return readFile(path(fileName));
}

bool CategoryFileStore::load(const QString &fileName, const QString &logLabel, QString *text, QString *error)
{
    const QString target = path(fileName);
    if (!isFresh(fileName)) {
        qInfo().noquote() << logLabel;
        QString reason;
        if (!renew(fileName, &reason)) {
            qWarning().noquote() << "Category file" << fileName << "not renewed:" << reason;
            // A failed renewal counts as failure only if no file exists. Otherwise the old text is
            // returned with true, and error stays untouched.
            if (!QFileInfo::exists(target)) {
                if (error)
                    *error = reason;
                return false;
            }
        }
    }
    *text = readFile(target);
    return true;
}

bool CategoryFileStore::renew(const QString &fileName, QString *error)
{
    // Two pickers may renew the same file at once: each downloads into a
    // part of its own.
    static std::atomic_int parts{0};
    // The first download of quokacats.json goes to quokacats.json.download1, the next one to a
    // name ending in 2.
    const QString part = path(fileName) + QStringLiteral(".download%1").arg(++parts);
    QFile::remove(part);
    if (!downloadToFile(downloadUrl(fileName), part, true, QString())) {
        QFile::remove(part);
        if (error)
            *error = QCoreApplication::translate("Categories", "Die Kategoriedatei konnte nicht heruntergeladen werden.");
        return false;
    }
    const QString text = readFile(part);
    QFile::remove(part);
    return replace(fileName, text, error);
}

bool CategoryFileStore::replace(const QString &fileName, const QString &text, QString *error)
{
    QJsonArray top;
    if (!CategoryTreeText::parse(text, &top, error, true))
        return false;
    if (!writeTextFile(path(fileName), text)) {
        if (error)
            *error = QCoreApplication::translate("Categories", "Die Kategoriedatei %1 konnte nicht geschrieben werden.")
                         .arg(fileName);
        return false;
    }
    return true;
}
