#pragma once

#include <QString>

// The statements of the JTL-Wawi readers are written for SQL Server. A
// JTL-Wawi copy held in SQLite (a test database, a demo copy) gets them in
// SQLite's form: "TOP n" becomes a trailing "LIMIT n", "[Name]" becomes
// "\"Name\"", getdate() becomes datetime('now','localtime') and
// CAST(? AS DATE) becomes date(?).
namespace JtlDialect {
QString sqliteForm(const QString &statement);
// True for a statement that only reads (starts with SELECT).
bool isReadOnly(const QString &statement);
} // namespace JtlDialect
