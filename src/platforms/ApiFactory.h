#pragma once

#include "IApi.h"

#include "common/AccountItem.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class Dbfunc;

// The one place where workers, ad operations and windows obtain the adapter
// of a marketplace account. The account record is the one AccountDatabase
// gives (password as stored, enciphered; token deciphered); each adapter
// takes from it what its platform needs (eBay Kleinanzeigen: the
// "userIdToken" value of the token). The adapter belongs to the calling
// thread and to the caller, who deletes it after the task.
//
// Tests replace every adapter with setOverride() (tests/support:
// ScriptedApi); the override applies on every thread until cleared.
class ApiFactory
{
    Q_DECLARE_TR_FUNCTIONS(ApiFactory)

public:
    using Creator = std::function<IApi *(const AccountItem &account, Dbfunc *db)>;

    // The adapter for the account's platform, or null (with a German text
    // in errorText) when the program has no adapter for that platform.
    // db: the caller's Dbfunc, kept by the adapter (never deleted by it);
    // null lets an adapter that needs one open its own.
    static std::unique_ptr<IApi> create(const AccountItem &account, Dbfunc *db = nullptr,
                                        QString *errorText = nullptr);

    // The adapter as its own class, for the operations only its platform
    // has (e.g. Api_Ebay_Kleinanzeigen::GetStats); null, with a text, when
    // the factory hands out another kind of adapter (a scripted one in tests).
    template <class Adapter>
    static std::unique_ptr<Adapter> createAs(const AccountItem &account, Dbfunc *db = nullptr,
                                             QString *errorText = nullptr)
    {
        std::unique_ptr<IApi> api = create(account, db, errorText);
        auto *adapter = dynamic_cast<Adapter *>(api.get());
        if (!adapter) {
            if (api && errorText)
                *errorText = tr("Die Anbindung für \"%1\" bietet diese Funktion nicht").arg(account.platform);
            return nullptr;
        }
        api.release();
        return std::unique_ptr<Adapter>(adapter);
    }

    // The platform code as accounts.platform holds it, lower-cased and
    // trimmed ("ebay kleinanzeigen", "markt.de", "quoka", "kalaydo",
    // "shpock", "willhaben.at").
    static QString platformKey(const QString &platform);

    // True when create() can build an adapter for the platform.
    static bool hasAdapter(const QString &platform);

    // Tests: one creator for every platform (null clears it). Returns the
    // creator that was installed before.
    static Creator setOverride(Creator creator);
};
