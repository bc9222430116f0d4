#pragma once

#include "Dbfunc.h"

#include "common/AccountItem.h"

#include <QList>

// Rows of "accounts" as AccountItem records and back, on a per-thread
// connection "account_<suffix>_<thread id>".
//
// The token column holds live marketplace session tokens and is stored
// enciphered with the marketplace-account key. Records carry the plain
// token: loading deciphers, saving enciphers. Code that changes only one
// account's token uses storeToken()/clearToken() instead of its own UPDATE.
// The password is stored enciphered by the account editor and is passed
// through unchanged here.
class AccountDatabase : public Dbfunc
{
public:
    explicit AccountDatabase(const QString &suffix);

    bool saveAccount(AccountItem &account);
    // A new record the caller owns, or nullptr for an unknown id or a failed
    // read; *ok (when given) tells the two apart: false when the read
    // failed (lastError says why).
    AccountItem *loadAccount(const QString &id, bool *ok = nullptr);
    // The accounts a WHERE condition (or an ORDER BY clause) selects. A read
    // that failed is an empty list with *ok false (lastError says why): it
    // says nothing about the accounts, and no caller may take it for none.
    QList<AccountItem> listAccounts(const QString &clause = QString(), bool *ok = nullptr);

    // Token helpers usable on any connection.
    static bool storeToken(Dbfunc &db, int accountId, const QString &token);
    static bool clearToken(Dbfunc &db, int accountId);
    static QString readToken(Dbfunc &db, int accountId);
    static QString encipherToken(const QString &token);
    // A value that does not decipher (a plain token of an older version) is
    // returned as it stands.
    static QString decipherToken(const QString &stored);
    // True when the stored value is an enciphered token.
    static bool isEnciphered(const QString &stored);
    // Upgrade step: enciphers every plain token once; values that already
    // decipher are left alone, so running it again changes nothing. False
    // when a read or write failed.
    static bool encipherPlainTokens(Dbfunc &db);

    static AccountItem fromRow(const DbRow &row);
};
