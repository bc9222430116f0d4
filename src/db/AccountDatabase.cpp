/*
 * Turns rows of the accounts table into AccountItem objects and back, with the token enciphered in
 * the table and plain in memory. saveAccount() and storeToken() encipher on the way in, fromRow()
 * and readToken() decipher on the way out. A stored token that does not decipher is handed on
 * unchanged, so plain and enciphered tokens can stand side by side until encipherPlainTokens()
 * converts the plain ones. The token helpers work on the Dbfunc passed to them, while saving,
 * loading and listing accounts use this object's own connection.
 */
#include "AccountDatabase.h"

#include "common/CredentialCipher.h"

#include <QDebug>

AccountDatabase::AccountDatabase(const QString &suffix)
    : Dbfunc(QStringLiteral("account_") + suffix)
{
}

// An empty token stays empty, so an empty column keeps meaning that there is no token.
QString AccountDatabase::encipherToken(const QString &token)
{
    if (token.isEmpty())
        return token;
    return CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(token);
}

namespace {

// Deciphers a stored token; false when the value is not an enciphered text
// of the account key (for instance a plain token of an older version).
bool decipherStored(const QString &stored, QString &plain)
{
    // Decoding must abort on errors: by default Qt skips invalid characters, and a plain token
    // containing "{" or "." would still yield bytes. The size is tested before the header bytes
    // are read. The mask 6 accepts a second byte with bit 2 or bit 4 set, so 2 and 5 pass and 1
    // does not.
    const auto decoded = QByteArray::fromBase64Encoding(
        stored.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Version 3 with a checksum or digest: everything this program writes.
    if (!decoded || decoded.decoded.size() < 3 || decoded.decoded.at(0) != 3 || !(decoded.decoded.at(1) & 6))
        return false;
    CredentialCipher cipher(CredentialCipher::Kind::Accounts);
    const QByteArray bytes = cipher.decryptBytes(decoded.decoded);
    // A matching header alone does not decide. If deciphering reports an error, the value counts
    // as not enciphered and plain stays untouched.
    if (cipher.lastError() != CredentialCipher::ErrorNone)
        return false;
    plain = QString::fromUtf8(bytes);
    return true;
}

} // namespace

// Runs the full deciphering and drops the text, so the answer agrees with what decipherToken()
// would do.
bool AccountDatabase::isEnciphered(const QString &stored)
{
    QString plain;
    return !stored.isEmpty() && decipherStored(stored, plain);
}

// Returns the stored value itself when it cannot be deciphered; isEnciphered() tells the two cases
// apart.
QString AccountDatabase::decipherToken(const QString &stored)
{
    QString plain;
    if (stored.isEmpty() || !decipherStored(stored, plain))
        return stored;
    return plain;
}

// The record holds a single column, so the account's other values are kept. The token is passed in
// plain, as enciphering happens here.
bool AccountDatabase::storeToken(Dbfunc &db, int accountId, const QString &token)
{
    QVariantMap record;
    record.insert(QStringLiteral("token"), encipherToken(token));
    return db.updateRecord(record, QStringLiteral("accounts"), QStringLiteral("id=?"), { accountId });
}

bool AccountDatabase::clearToken(Dbfunc &db, int accountId)
{
    return storeToken(db, accountId, QString());
}

QString AccountDatabase::readToken(Dbfunc &db, int accountId)
{
    return decipherToken(db.selectValue(QStringLiteral("SELECT token FROM accounts WHERE id=?"), { accountId }));
}

// Can be run repeatedly, because empty and already enciphered tokens are skipped. The result is
// false if the query or at least one update failed.
bool AccountDatabase::encipherPlainTokens(Dbfunc &db)
{
    const DbRows rows = db.selectRows(QStringLiteral("SELECT id, token FROM accounts"));
    // An empty result also fits a table without accounts, so the error text decides.
    if (!db.lastError.isEmpty())
        return false;
    bool ok = true;
    for (const DbRow &row : rows) {
        const QString stored = row.value(QStringLiteral("token")).toString();
        if (stored.isEmpty() || isEnciphered(stored))
            continue;
        // storeToken() stands left of &&, so the remaining rows are still converted after one has
        // failed.
        ok = storeToken(db, row.value(QStringLiteral("id")).toInt(), stored) && ok;
    }
    return ok;
}

// NULL columns become empty text, 0 or false. For the flags active and iscompany only the value 1
// counts as true.
AccountItem AccountDatabase::fromRow(const DbRow &row)
{
    auto text = [&row](const char *name) { return row.value(QLatin1String(name)).toString(); };
    AccountItem a;
    a.id = row.value(QStringLiteral("id")).toInt();
    a.active = row.value(QStringLiteral("active")).toInt() == 1;
    a.accountname = text("accountname");
    a.footer = text("footer");
    a.platform = text("platform");
    a.myname = text("myname");
    a.myphone = text("myphone");
    a.street = text("street");
    a.postalcode = text("postalcode");
    a.impress = text("impress");
    a.signtext = text("signtext");
    a.hasshop = row.value(QStringLiteral("hasshop")).toInt();
    a.currency = text("currency");
    a.token = decipherToken(text("token"));
    a.username = text("username");
    a.password = text("password");
    a.iscompany = row.value(QStringLiteral("iscompany")).toInt() == 1;
    a.extradata = text("extradata");
    a.autoresponder = text("autoresponder");
    a.country = text("country");
    a.citylong = text("citylong");
    // For this platform the token overrides the iscompany column, so the test has to come after
    // the token is deciphered. The text search knows two spellings, without and with one space
    // after the colon; a token with neither gives false even if the column holds 1.
    if (a.platform.toLower() == QLatin1String("gebraucht.de")) {
        a.iscompany = a.token.contains(QLatin1String("\"is_merchant\":true"))
            || a.token.contains(QLatin1String("\"is_merchant\": true"));
    }
    return a;
}

// Writes every listed column, so an account must be filled completely before saving: a field left
// empty overwrites the stored value.
bool AccountDatabase::saveAccount(AccountItem &account)
{
    QVariantMap r;
    r.insert(QStringLiteral("active"), account.active ? 1 : 0);
    r.insert(QStringLiteral("accountname"), account.accountname);
    r.insert(QStringLiteral("footer"), account.footer);
    r.insert(QStringLiteral("platform"), account.platform);
    r.insert(QStringLiteral("myname"), account.myname);
    r.insert(QStringLiteral("myphone"), account.myphone);
    r.insert(QStringLiteral("street"), account.street);
    r.insert(QStringLiteral("postalcode"), account.postalcode);
    r.insert(QStringLiteral("impress"), account.impress);
    r.insert(QStringLiteral("signtext"), account.signtext);
    r.insert(QStringLiteral("hasshop"), QString::number(account.hasshop));
    r.insert(QStringLiteral("currency"), account.currency);
    r.insert(QStringLiteral("token"), encipherToken(account.token));
    r.insert(QStringLiteral("username"), account.username);
    r.insert(QStringLiteral("password"), account.password);
    r.insert(QStringLiteral("iscompany"), account.iscompany ? 1 : 0);
    r.insert(QStringLiteral("extradata"), account.extradata);
    r.insert(QStringLiteral("autoresponder"), account.autoresponder);
    r.insert(QStringLiteral("country"), account.country);
    r.insert(QStringLiteral("citylong"), account.citylong);

    // An id below 1 marks an account that has no row yet. The new id is put into the caller's
    // object, so saving it again updates that row; after a failed insert the id stays as it was.
    if (account.id < 1) {
        const int id = insertRecord(r, QStringLiteral("accounts"));
        if (id == 0)
            return false;
        account.id = id;
        return true;
    }
    return updateRecord(r, QStringLiteral("accounts"), QStringLiteral("id=?"), { account.id });
}

// The caller owns the returned object. nullptr comes back both for an unknown id and for a failed
// query, and ok tells them apart. Text that is not a number becomes 0, which saveAccount() treats
// as not stored.
AccountItem *AccountDatabase::loadAccount(const QString &id, bool *ok)
{
    const DbRows rows = selectRows(QStringLiteral("SELECT * FROM accounts WHERE id=?"), { id.toLongLong() });
    if (ok)
        *ok = lastError.isEmpty();
    if (rows.isEmpty())
        return nullptr;
    return new AccountItem(fromRow(rows.first()));
}

QList<AccountItem> AccountDatabase::listAccounts(const QString &clause, bool *ok)
{
    QString statement = QStringLiteral("SELECT * FROM accounts");
    // The clause is either a sort order or a condition. "ORDER BY id" is appended as it is, while
    // "active=1 ORDER BY id" goes behind WHERE. The comparison is case-sensitive, so a bare sort
    // order has to begin with "ORDER " in capitals.
    if (clause.left(6) == QLatin1String("ORDER "))
        statement += QLatin1Char(' ') + clause;
    else if (!clause.isEmpty())
        statement += QLatin1String(" WHERE ") + clause;
    // Runs after the clause has been joined, so date expressions inside it are covered too.
    if (isMySql)
        statement = rewriteDatetime(statement);
    const DbRows rows = selectRows(statement);
    // The list is empty both when nothing matches and when the query fails; ok makes the
    // difference.
    if (ok)
        *ok = lastError.isEmpty();
    QList<AccountItem> accounts;
    for (const DbRow &row : rows)
        accounts.append(fromRow(row));
    return accounts;
}
