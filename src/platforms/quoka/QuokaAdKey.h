#pragma once

#include <QString>

// The keys of one Quoka ad. Quoka changes an ad only with its number, its
// ad password and the customer number of the session together; that
// composite is the ad's change key, kept in items.quokaidmod. It is built
// here only, so the ad refresh, the conversations and any later caller
// agree on its order: number, password, customer number, joined by "-".
class QuokaAdKey
{
public:
    static QString changeKey(const QString &adNumber, const QString &adPassword, const QString &customerNumber);
    // The ad number part of a change key (the text before the first "-").
    static QString adNumberOf(const QString &changeKey);
    // The key an extension of the ad is asked with: the ad number, "|||"
    // and the change key.
    static QString extensionKey(const QString &adNumber, const QString &changeKey);
};
