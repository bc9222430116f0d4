/*
 * Reads columns as text, a missing one as empty, so absent and empty values alike fall back to the
 * account's.
 */
#include "ItemFields.h"

namespace ItemFields {

QString text(const QVariantMap &item, const char *key)
{
    return item.value(QLatin1String(key)).toString();
}

QString ownOrAccount(const QVariantMap &item, const char *own, const char *account, bool trimOwn)
{
    // Untrimmed, a value of blanks alone counts as present.
    const QString value = trimOwn ? text(item, own).trimmed() : text(item, own);
    return value.isEmpty() ? text(item, account).trimmed() : value;
}

} // namespace ItemFields
