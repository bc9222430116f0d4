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
// A connection text as it may be shown: the value of every Pwd (or Password) key (any
// letter case, braced or not) replaced by asterisks.
QString masked(const QString &text);
// A connection text without its ends' blanks and without line breaks, as
// typed text is stored and tried.
QString normalised(const QString &text);
} // namespace JtlConnection
