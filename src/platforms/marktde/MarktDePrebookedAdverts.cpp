/*
 * Maps a text key to an advert id, held in a JSON object on disk or, when the path is empty, in a
 * hash shared by the whole process. find(), keep() and forget() take one process-wide mutex and
 * then read the file afresh, so two instances on the same folder see each other's changes. A
 * change is a read, an edit and a rewrite of the whole object, and the lock spans all three so
 * that no entry is lost between threads.
 */
#include "MarktDePrebookedAdverts.h"

#include "common/TextFiles.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &storeMutex()
{
    static QMutex mutex;
    return mutex;
}

// The entries of adapters without a data folder.
QHash<QString, QString> &memoryStore()
{
    static QHash<QString, QString> entries;
    return entries;
}

QJsonObject readEntries(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "markt.de: prebooked ads not readable:" << path << file.errorString();
        return QJsonObject();
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        qWarning() << "markt.de: prebooked ads file is damaged:" << path;
    return document.object();
}

void writeEntries(const QString &path, const QJsonObject &entries)
{
    if (!writeTextFile(path, QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)))) {
        qWarning() << "markt.de: prebooked ads not saved:" << path;
        return;
    }
    // Repeated after a successful write because that write may have just created the file with
    // wider default rights.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

MarktDePrebookedAdverts::MarktDePrebookedAdverts(const QString &dataFolder)
{
    if (!dataFolder.isEmpty())
        m_path = dataFolder + (dataFolder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + fileName();
}

QString MarktDePrebookedAdverts::fileName()
{
    return QStringLiteral("marktde_prebooked.json");
}

// The line feeds keep the parts apart: without them user "ab" with item "1" and user "a" with item
// "b1" would share an entry.
QString MarktDePrebookedAdverts::key(const QString &serviceUrl, const QString &userName, const QString &itemId)
{
    return serviceUrl + QLatin1Char('\n') + userName + QLatin1Char('\n') + itemId;
}

QString MarktDePrebookedAdverts::find(const QString &key) const
{
    QMutexLocker lock(&storeMutex());
    if (m_path.isEmpty())
        return memoryStore().value(key);
    return readEntries(m_path).value(key).toString();
}

void MarktDePrebookedAdverts::keep(const QString &key, const QString &advertId)
{
    QMutexLocker lock(&storeMutex());
    if (m_path.isEmpty()) {
        memoryStore().insert(key, advertId);
        return;
    }
    QJsonObject entries = readEntries(m_path);
    entries.insert(key, advertId);
    writeEntries(m_path, entries);
}

void MarktDePrebookedAdverts::forget(const QString &key)
{
    QMutexLocker lock(&storeMutex());
    if (m_path.isEmpty()) {
        memoryStore().remove(key);
        return;
    }
    QJsonObject entries = readEntries(m_path);
    // An unknown key ends here, which spares a rewrite of the file.
    if (!entries.contains(key))
        return;
    entries.remove(key);
    writeEntries(m_path, entries);
}
