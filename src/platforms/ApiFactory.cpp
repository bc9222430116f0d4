/*
 * Builds the adapter object that talks to an account's marketplace. create() first looks for an
 * installed override and otherwise searches a constant table that pairs a lower-case platform name
 * with a function passing on the account fields that adapter takes. The override is shared by all
 * threads and guarded by one mutex; the table never changes and needs none.
 */
#include "ApiFactory.h"

#include "ebaykl/Api_Ebay_Kleinanzeigen.h"
#include "kalaydo/Api_Kalaydo.h"
#include "marktde/Api_MarktDe.h"
#include "quoka/Api_Quoka.h"
#include "shpock/Api_Shpock.h"
#include "willhaben/Api_Willhaben.h"

#include "common/TokenHelpers.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Registered
{
    // Compared exactly with the trimmed, lower-cased name, so an entry with a capital letter would
    // never be found.
    const char *platform;   // platformKey() form
    IApi *(*create)(const AccountItem &account, Dbfunc *db);
};

IApi *createEbayKleinanzeigen(const AccountItem &account, Dbfunc *db)
{
    return new Api_Ebay_Kleinanzeigen(account.username, account.password, tokenUserIdToken(account.token), db);
}

IApi *createMarktDe(const AccountItem &account, Dbfunc *db)
{
    return new Api_MarktDe(account.username, account.password, db);
}

IApi *createKalaydo(const AccountItem &account, Dbfunc *db)
{
    return new Api_Kalaydo(account.username, account.password, db);
}

IApi *createQuoka(const AccountItem &account, Dbfunc *db)
{
    return new Api_Quoka(account.username, account.password, account.token, db);
}

IApi *createShpock(const AccountItem &account, Dbfunc *db)
{
    return new Api_Shpock(account.username, account.password, account.iscompany ? 1 : 0, db);
}

IApi *createWillhaben(const AccountItem &account, Dbfunc *db)
{
    return new Api_Willhaben(account.username, account.password, account.extradata, account.token, db);
}

// One line per adapter the program has.
const Registered kAdapters[] = {
    { "ebay kleinanzeigen", createEbayKleinanzeigen },
    { "markt.de", createMarktDe },
    { "kalaydo", createKalaydo },
    { "quoka", createQuoka },
    { "shpock", createShpock },
    { "willhaben.at", createWillhaben },
};

// Made on first use, so an override can be set even while other static objects are still being
// built.
QMutex &overrideMutex()
{
    static QMutex mutex;
    return mutex;
}

ApiFactory::Creator &overrideCreator()
{
    static ApiFactory::Creator creator;
    return creator;
}

const Registered *findAdapter(const QString &key)
{
    for (const Registered &r : kAdapters) {
        if (r.create && key == QLatin1String(r.platform))
            return &r;
    }
    return nullptr;
}

} // namespace

QString ApiFactory::platformKey(const QString &platform)
{
    return platform.trimmed().toLower();
}

bool ApiFactory::hasAdapter(const QString &platform)
{
    {
        QMutexLocker lock(&overrideMutex());
        // An installed override counts for any platform name, even an unknown one.
        if (overrideCreator())
            return true;
    }
    return findAdapter(platformKey(platform)) != nullptr;
}

std::unique_ptr<IApi> ApiFactory::create(const AccountItem &account, Dbfunc *db, QString *errorText)
{
    if (errorText)
        errorText->clear();
    Creator creator;
    {
        // The creator is copied and the lock dropped before it runs, so a creator may itself call
        // setOverride() without a deadlock.
        QMutexLocker lock(&overrideMutex());
        creator = overrideCreator();
    }
    IApi *api = nullptr;
    if (creator) {
        api = creator(account, db);
    } else if (const Registered *r = findAdapter(platformKey(account.platform))) {
        api = r->create(account, db);
    }
    // Reached also when an override returns null. On success errorText stays empty from the
    // clearing above.
    if (!api && errorText) {
        *errorText = tr("Für die Plattform \"%1\" gibt es keine Anbindung")
                         .arg(account.platform);
    }
    return std::unique_ptr<IApi>(api);
}

ApiFactory::Creator ApiFactory::setOverride(Creator creator)
{
    QMutexLocker lock(&overrideMutex());
    // Handing back the old creator lets a caller put it back afterwards.
    Creator previous = overrideCreator();
    overrideCreator() = std::move(creator);
    return previous;
}
