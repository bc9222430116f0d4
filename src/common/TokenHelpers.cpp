/*
 * Finds members by plain text search, not by parsing JSON: the first match counts at whatever
 * depth, and the value ends at the next quote.
 */
#include "TokenHelpers.h"

#include "TextBetween.h"

namespace {

QString tokenMember(const QString &token, const QString &member)
{
    return textBetween(token, QLatin1Char('"') + member + QStringLiteral("\" : \""),
                       QStringLiteral("\""));
}

} // namespace

QString tokenUserIdToken(const QString &token)
{
    return tokenMember(token, QStringLiteral("userIdToken"));
}

QString tokenId(const QString &token)
{
    return tokenMember(token, QStringLiteral("id"));
}
