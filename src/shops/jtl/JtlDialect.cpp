/*
 * Rewrites the text of SQL Server statements by pattern, without parsing them, and tests whether a
 * statement starts as a plain SELECT.
 */
#include "JtlDialect.h"

#include <QRegularExpression>

QString JtlDialect::sqliteForm(const QString &statement)
{
    QString out = statement;
    static const QRegularExpression top(QStringLiteral("^(\\s*SELECT\\s+)TOP\\s+(\\d+)\\s+"),
                                        QRegularExpression::CaseInsensitiveOption);
    // The number is lifted out here and put back at the very end, since LIMIT has to follow ORDER
    // BY: "SELECT TOP 50 a FROM t" ends as "SELECT a FROM t LIMIT 50".
    QString limit;
    const QRegularExpressionMatch m = top.match(out);
    if (m.hasMatch()) {
        limit = m.captured(2);
        out.replace(m.capturedStart(), m.capturedLength(), m.captured(1));
    }
    static const QRegularExpression bracket(QStringLiteral("\\[([A-Za-z_][A-Za-z0-9_]*)\\]"));
    out.replace(bracket, QStringLiteral("\"\\1\""));
    static const QRegularExpression now(QStringLiteral("getdate\\(\\)"), QRegularExpression::CaseInsensitiveOption);
    out.replace(now, QStringLiteral("datetime('now','localtime')"));
    static const QRegularExpression castDate(QStringLiteral("CAST\\(\\s*\\?\\s+AS\\s+DATE\\s*\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
    out.replace(castDate, QStringLiteral("date(?)"));
    if (!limit.isEmpty())
        out += QStringLiteral(" LIMIT ") + limit;
    return out;
}

bool JtlDialect::isReadOnly(const QString &statement)
{
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\s"), QRegularExpression::CaseInsensitiveOption);
    // A semicolon anywhere rejects the statement, even inside a quoted text, so no second
    // statement can follow the SELECT.
    return select.match(statement).hasMatch() && !statement.contains(QLatin1Char(';'));
}
