#pragma once

#include "db/DbRow.h"

#include <QString>
#include <QVariantList>

// The answer of one statement on a JTL-Wawi database: a failed statement
// (ok false, the driver's text in error) is told apart from one that found
// no rows.
struct JtlResult
{
    bool ok = false;
    QString error;
    DbRows rows;

    // The first row's column as a number, 0 when there is no row.
    int firstInt(const QString &column) const;
};

// Read access to a JTL-Wawi database. Statements are written in the dialect
// of Microsoft SQL Server (TOP n, names in square brackets, getdate(),
// CAST(? AS DATE)); every outside value is a bound "?" parameter. Nothing
// is ever written: an implementation refuses any statement that is not a
// SELECT.
class JtlDatabase
{
public:
    virtual ~JtlDatabase() = default;
    virtual JtlResult select(const QString &statement, const QVariantList &values = {}) = 0;
    // How many statements ran so far (for the import's log and benchmark).
    int statementCount() const { return m_statements; }
    // The driver's text of the last failed statement.
    QString lastErrorText() const { return m_lastError; }
    // How many statements failed so far: a reader compares it before and
    // after the statements of one article.
    int failedCount() const { return m_failed; }

protected:
    int m_statements = 0;
    int m_failed = 0;
    QString m_lastError;
};
