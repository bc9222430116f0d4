#pragma once

#include <QString>
#include <QStringList>

// Names of the cookie files that keep a marketplace account's web session
// in the data directory (application property "currentDataPath"), shared by
// the adapters and the browser log-ins.
//
// A name is made from the platform's prefix and the account's user name
// (trimmed, lower case) or its id, never from the password, so a changed
// password keeps the session file. Files under an earlier name are taken
// over by adopt() before the file is read.
class AccountCookieFile
{
public:
    // md5 hex of prefix and user name, followed by "_cookie".
    static QString name(const QString &prefix, const QString &userName);
    // prefix, "account", the id and "_cookie".
    static QString nameForAccount(const QString &prefix, int accountId);
    // The earlier name: md5 hex of prefix, trimmed user name and password,
    // followed by "_cookie".
    static QString formerName(const QString &prefix, const QString &userName, const QString &password);

    // When fileName does not exist in the data directory, renames the first
    // existing of formerNames to it and makes it owner-only. An existing
    // file under fileName is never replaced. Returns fileName.
    static QString adopt(const QString &fileName, const QStringList &formerNames);

    // The data directory path of a name.
    static QString path(const QString &fileName);
};
