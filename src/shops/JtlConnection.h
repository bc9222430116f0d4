#pragma once

#include "db/ShopInterface.h"

#include <QString>

// The ODBC connection text of a JTL-Wawi interface. A value with ";", "{" or
// "}" is put in braces ("}" doubled), so no value can add keys of its own.
// The text carries the SQL password: it is never logged or shown; use
// forLog() for a message.
namespace JtlConnection {
QString text(const ShopInterface &shop);
QString forLog(const ShopInterface &shop);
QString quoted(const QString &value);
} // namespace JtlConnection
