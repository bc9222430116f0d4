#include "HtmlEntities.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using Table = std::vector<std::pair<QString, QString>>;

// entityKeys: every key of the table begins with "&", so a text without one
// is returned as it is (long texts are not scanned once per row).
QString applyTable(const QString &text, const Table &table, bool entityKeys)
{
    QString result = text.isNull() ? QString(QLatin1String("")) : text;
    if (entityKeys && !result.contains(QLatin1Char('&')))
        return result;
    for (const auto &row : table)
        result.replace(row.first, row.second);
    return result;
}

QString ch(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

// Rows both decoders share, in their order.
Table euroAndUmlauts()
{
    return {
        { QStringLiteral("&euro;"), ch(0x20AC) },
        { QStringLiteral("&uuml;"), ch(0xFC) },
        { QStringLiteral("&Uuml;"), ch(0xDC) },
        { QStringLiteral("&auml;"), ch(0xE4) },
        { QStringLiteral("&Auml;"), ch(0xC4) },
        { QStringLiteral("&ouml;"), ch(0xF6) },
        { QStringLiteral("&Ouml;"), ch(0xD6) },
    };
}

Table quotesToSharpS()
{
    return {
        { QStringLiteral("&quot;"), QStringLiteral("\"") },
        { QStringLiteral("&nbsp;"), QStringLiteral(" ") },
        { QStringLiteral("&#x27;"), QStringLiteral("'") },
        { QStringLiteral("&#x2F;"), QStringLiteral("/") },
        { QStringLiteral("&#034;"), QStringLiteral("\"") },
        { QStringLiteral("&#039;"), QStringLiteral("'") },
        { QStringLiteral("&raquo;"), ch(0xBB) },
        { QStringLiteral("&szlig;"), ch(0xDF) },
    };
}

Table joined(std::initializer_list<Table> parts)
{
    Table table;
    for (const Table &part : parts)
        table.insert(table.end(), part.begin(), part.end());
    return table;
}

} // namespace

QString htmlUnescapeMarkup(const QString &text)
{
    static const Table table = joined({
        { { QStringLiteral("&amp;"), QStringLiteral("&") },
          { QStringLiteral("&lt;"), QStringLiteral("<") },
          { QStringLiteral("&gt;"), QStringLiteral(">") } },
        euroAndUmlauts(),
        quotesToSharpS(),
    });
    return applyTable(text, table, true);
}

QString htmlUnescape(const QString &text)
{
    static const Table table = joined({
        euroAndUmlauts(),
        { { QStringLiteral("&amp;"), QStringLiteral("&") } },
        quotesToSharpS(),
        { { QStringLiteral("&#xe9;"), ch(0xE9) },
          { QStringLiteral("&#xdf;"), ch(0xDF) },
          { QStringLiteral("&#xf6;"), ch(0xF6) },
          { QStringLiteral("&#xd6;"), ch(0xD6) },
          { QStringLiteral("&#xfc;"), ch(0xFC) },
          { QStringLiteral("&#xdc;"), ch(0xDC) },
          { QStringLiteral("&#xe4;"), ch(0xE4) },
          { QStringLiteral("&#xc4;"), ch(0xC4) },
          { QStringLiteral("&#x20ac;"), ch(0x20AC) },
          { QStringLiteral("&#x2013;"), QStringLiteral("-") },
          { QStringLiteral("&#xb2;"), ch(0xB2) } },
    });
    return applyTable(text, table, true);
}

QString umlautsToEntities(const QString &text)
{
    static const Table table = {
        { ch(0x20AC), QStringLiteral("&euro;") },
        { ch(0xFC), QStringLiteral("&uuml;") },
        { ch(0xDC), QStringLiteral("&Uuml;") },
        { ch(0xE4), QStringLiteral("&auml;") },
        { ch(0xC4), QStringLiteral("&Auml;") },
        { ch(0xF6), QStringLiteral("&ouml;") },
        { ch(0xD6), QStringLiteral("&Ouml;") },
        { ch(0xDF), QStringLiteral("&szlig;") },
    };
    return applyTable(text, table, false);
}
