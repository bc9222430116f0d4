/*
 * Hands out the category source for an account: the installed override's product if there is one,
 * otherwise an AdapterCategorySource. The override is shared by the whole process and guarded by a
 * mutex.
 */
#include "CategorySource.h"

#include "AdapterCategorySource.h"

#include "common/CategoryMatchItem.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &overrideMutex()
{
    static QMutex mutex;
    return mutex;
}

CategorySource::Creator &overrideCreator()
{
    static CategorySource::Creator creator;
    return creator;
}

} // namespace

std::unique_ptr<CategorySource> CategorySource::create(const QString &platform, const AccountItem &account,
                                                       Dbfunc *db)
{
    // The creator is copied under the lock and called after its release, so a creator that itself
    // calls setOverride() does not deadlock.
    Creator creator;
    {
        QMutexLocker lock(&overrideMutex());
        creator = overrideCreator();
    }
    if (creator)
        return std::unique_ptr<CategorySource>(creator(platform, account, db));
    return std::make_unique<AdapterCategorySource>(platform, account, db);
}

CategorySource::Creator CategorySource::setOverride(Creator creator)
{
    QMutexLocker lock(&overrideMutex());
    Creator previous = overrideCreator();
    overrideCreator() = std::move(creator);
    return previous;
}
