/*
 * Chooses the importer for a shop kind: a creator registered under the lower-case kind, or else a
 * built-in one that only looks after the root folder. The registry is shared by the whole process,
 * and its accesses here happen under one mutex. An importer is used in the order open, categories,
 * articles, close.
 */
#include "ShopImporter.h"

#include "JtlConnection.h"
#include "Shopware.h"

#include "db/Dbfunc.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// The built-in importer of a kind whose shop system has no importer of its
// own yet: it keeps the interface's root folder in the tree and reads no
// articles. For JTL-Wawi it opens and closes the interface's database.
class RootFolderImporter : public ShopImporter
{
public:
    RootFolderImporter(QString kind, QString platform)
        : m_kind(std::move(kind))
        , m_platform(std::move(platform))
    {
    }

    bool open(Shopware &worker, Dbfunc &db, const ShopInterface &shop) override
    {
        // Other kinds need no connection here, so close() leaves the database alone for them as
        // well.
        if (m_kind != QLatin1String("jtl"))
            return true;
        if (db.openOdbc(JtlConnection::text(shop)))
            return true;
        QString reason = db.odbcError;
        // The driver's message may repeat parts of the connection text, so the password is masked
        // before the reason reaches lastError. The check for empty matters: an empty search text
        // would match at every position and fill the message with asterisks.
        const QString password = shop.field(5);
        if (!password.isEmpty())
            reason.replace(password, QStringLiteral("***"));
        worker.lastError = reason;
        return false;
    }

    bool importCategories(Shopware &worker, Dbfunc &db) override
    {
        worker.ensureRootFolder(db, m_platform);
        return true;
    }

    bool importArticles(Shopware &, Dbfunc &, const ShopTargetAccounts &) override { return true; }

    void close(Shopware &, Dbfunc &db) override
    {
        if (m_kind == QLatin1String("jtl"))
            db.closeOdbc();
    }

private:
    QString m_kind;
    QString m_platform;
};

QMutex &registryMutex()
{
    // A local static is created on first use, so registering works even while other static objects
    // are still being set up.
    static QMutex mutex;
    return mutex;
}

QHash<QString, ShopImporter::Creator> &registry()
{
    static QHash<QString, ShopImporter::Creator> creators;
    return creators;
}

QString rootPlatform(const QString &kind)
{
    if (kind == QLatin1String("jtl"))
        return QStringLiteral("JTL");
    if (kind == QLatin1String("shopware"))
        return QStringLiteral("Shopware");
    return kind;
}

} // namespace

bool ShopImporter::open(Shopware &, Dbfunc &, const ShopInterface &)
{
    return true;
}

void ShopImporter::close(Shopware &, Dbfunc &) {}

std::unique_ptr<ShopImporter> ShopImporter::create(const QString &kind)
{
    const QString key = kind.toLower();
    // The creator is copied out under the lock and called after it is released. A creator that
    // itself uses the registry would otherwise block on the mutex, which is not recursive.
    Creator creator;
    {
        QMutexLocker lock(&registryMutex());
        creator = registry().value(key);
    }
    if (creator)
        return creator();
    return std::make_unique<RootFolderImporter>(key, rootPlatform(key));
}

void ShopImporter::setCreator(const QString &kind, Creator creator)
{
    QMutexLocker lock(&registryMutex());
    if (creator)
        registry().insert(kind.toLower(), std::move(creator));
    else
        registry().remove(kind.toLower());
}

void ShopImporter::setDefaultCreator(const QString &kind, Creator creator)
{
    QMutexLocker lock(&registryMutex());
    // Check and insert share one lock, so no other registration can slip in between and be
    // overwritten.
    if (creator && !registry().contains(kind.toLower()))
        registry().insert(kind.toLower(), std::move(creator));
}
