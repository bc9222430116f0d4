/*
 * Joins and splits the text keys of an ad without checking their parts.
 */
#include "QuokaAdKey.h"

QString QuokaAdKey::changeKey(const QString &adNumber, const QString &adPassword, const QString &customerNumber)
{
    return adNumber + QLatin1Char('-') + adPassword + QLatin1Char('-') + customerNumber;
}

QString QuokaAdKey::adNumberOf(const QString &changeKey)
{
    // The first dash decides, so dashes in the password do no harm: "123-a-b-9" gives "123". A key
    // without a dash is returned whole.
    const int dash = changeKey.indexOf(QLatin1Char('-'));
    return dash < 0 ? changeKey : changeKey.left(dash);
}

QString QuokaAdKey::extensionKey(const QString &adNumber, const QString &changeKey)
{
    return adNumber + QStringLiteral("|||") + changeKey;
}
