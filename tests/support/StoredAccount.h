#pragma once

#include "common/AccountItem.h"
#include "db/AccountDatabase.h"

// Stores a fixture's account record as a new active account row, as the
// workers find their accounts, and returns its id.
inline int storeActiveAccount(AccountItem account, const QString &accountName)
{
    account.id = 0;
    account.active = true;
    account.accountname = accountName;
    AccountDatabase(QStringLiteral("test")).saveAccount(account);
    return account.id;
}
