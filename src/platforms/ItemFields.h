#pragma once

#include <QString>
#include <QVariantMap>

// Fields of an ad record as the adapters read them when they publish or
// edit: a column's text, or the ad's own contact value with the account's
// as the fallback.
namespace ItemFields {

QString text(const QVariantMap &item, const char *key);

// The ad's own value (trimmed unless trimOwn is false), else the account's
// value, trimmed.
QString ownOrAccount(const QVariantMap &item, const char *own, const char *account, bool trimOwn = true);

} // namespace ItemFields
