/*
 * Turns HTML character references into characters, and a few characters back into references. Two
 * mechanisms do the work. htmlDecodeEntities scans its text once and resolves each reference by
 * number or through a name hash, leaving what it cannot resolve as it stands. The other
 * conversions run a fixed table of search and replace rows over the whole text, so there the row
 * order decides the result. Tables and hash are built on first use and only read afterwards.
 */
#include "HtmlEntities.h"

#include <QHash>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using Table = std::vector<std::pair<QString, QString>>;

// entityKeys: every key of the table begins with "&", so a text without one
// is returned as it is (long texts are not scanned once per row).
QString applyTable(const QString &text, const Table &table, bool entityKeys)
{
    // Null input becomes an empty, non-null string.
    QString result = text.isNull() ? QString(QLatin1String("")) : text;
    if (entityKeys && !result.contains(QLatin1Char('&')))
        return result;
    // Each row works on the output of the rows before it, so a character produced by one row can
    // complete the key of a later one. Matching is case-sensitive, which keeps "&uuml;" and
    // "&Uuml;" apart.
    for (const auto &row : table)
        result.replace(row.first, row.second);
    return result;
}

// Goes through UCS-4 because a code above 0xFFFF needs two QChars: 0x1F600 gives a string of size
// 2.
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
    // "&nbsp;" becomes an ordinary space here, while namedEntities() maps it to U+00A0.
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

// Keeps the order of the parts and of the rows within them; applyTable depends on it.
Table joined(std::initializer_list<Table> parts)
{
    Table table;
    for (const Table &part : parts)
        table.insert(table.end(), part.begin(), part.end());
    return table;
}

// The named entities of HTML 4, "&apos;" and "&check;", by name.
const QHash<QString, char32_t> &namedEntities()
{
    // Initialised once, even when several threads make the first call, so the returned reference
    // stays valid for later callers. Keys are case-sensitive: "dagger" is 8224, "Dagger" 8225.
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> t;
        // Runs of names whose characters follow each other.
        static const struct
        {
            char32_t first;
            // Separated by exactly one space: split() keeps empty parts, so a doubled space would
            // take up a code and shift all names after it.
            const char *names;
        } kRuns[] = {
            { 160, "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg plusmn sup2 "
                   "sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest Agrave Aacute Acirc "
                   "Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve "
                   "Oacute Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute "
                   "acirc atilde auml aring aelig ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde "
                   "ograve oacute ocirc otilde ouml divide oslash ugrave uacute ucirc uuml yacute thorn yuml" },
            { 913, "Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota Kappa Lambda Mu Nu Xi Omicron Pi Rho" },
            { 931, "Sigma Tau Upsilon Phi Chi Psi Omega" },
            { 945, "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho sigmaf "
                   "sigma tau upsilon phi chi psi omega" },
            { 8204, "zwnj zwj lrm rlm" },
            { 8211, "ndash mdash" },
            { 8216, "lsquo rsquo sbquo" },
            { 8220, "ldquo rdquo bdquo" },
            { 8224, "dagger Dagger bull" },
            { 8242, "prime Prime" },
            { 8249, "lsaquo rsaquo" },
            { 8592, "larr uarr rarr darr harr" },
            { 8656, "lArr uArr rArr dArr hArr" },
            { 8706, "part exist" },
            { 8711, "nabla isin notin" },
            { 8721, "sum minus" },
            { 8733, "prop infin" },
            { 8743, "and or cap cup int" },
            { 8804, "le ge" },
            { 8834, "sub sup nsub" },
            { 8838, "sube supe" },
            { 8968, "lceil rceil lfloor rfloor" },
            { 9001, "lang rang" },
        };
        // The n-th name gets first + n - 1. In the run from 913 "Alpha" is 913 and "Rho", the
        // 17th, is 929. No name belongs to 930, which is why "Sigma" opens a new run at 931.
        for (const auto &run : kRuns) {
            char32_t code = run.first;
            for (const QString &name : QString::fromLatin1(run.names).split(QLatin1Char(' ')))
                t.insert(name, code++);
        }
        static const struct
        {
            const char *name;
            char32_t code;
        } kSingles[] = {
            { "quot", 34 },      { "amp", 38 },      { "apos", 39 },      { "lt", 60 },       { "gt", 62 },
            { "OElig", 338 },    { "oelig", 339 },   { "Scaron", 352 },   { "scaron", 353 },  { "Yuml", 376 },
            { "fnof", 402 },     { "circ", 710 },    { "tilde", 732 },    { "thetasym", 977 }, { "upsih", 978 },
            { "piv", 982 },      { "ensp", 8194 },   { "emsp", 8195 },    { "thinsp", 8201 }, { "hellip", 8230 },
            { "permil", 8240 },  { "oline", 8254 },  { "frasl", 8260 },   { "euro", 8364 },   { "image", 8465 },
            { "weierp", 8472 },  { "real", 8476 },   { "trade", 8482 },   { "alefsym", 8501 }, { "crarr", 8629 },
            { "forall", 8704 },  { "empty", 8709 },  { "ni", 8715 },      { "prod", 8719 },   { "lowast", 8727 },
            { "radic", 8730 },   { "ang", 8736 },    { "there4", 8756 },  { "sim", 8764 },    { "cong", 8773 },
            { "asymp", 8776 },   { "ne", 8800 },     { "equiv", 8801 },   { "oplus", 8853 },  { "otimes", 8855 },
            { "perp", 8869 },    { "sdot", 8901 },   { "loz", 9674 },     { "spades", 9824 }, { "clubs", 9827 },
            { "hearts", 9829 },  { "diams", 9830 },  { "check", 10003 },
        };
        for (const auto &single : kSingles)
            t.insert(QLatin1String(single.name), single.code);
        return t;
    }();
    return table;
}

// Guards the number conversion in referenced(): toULongLong() alone would also accept a sign or
// surrounding spaces. Letters count only for base 16, and an empty text fails.
bool allOf(const QStringRef &text, int base)
{
    for (const QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hex = (c >= QLatin1Char('a') && c <= QLatin1Char('f')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!digit && !(base == 16 && hex))
            return false;
    }
    return !text.isEmpty();
}

// The character of a reference's name (what stands between "&" and ";");
// null when it names none.
QString referenced(const QStringRef &name)
{
    if (!name.startsWith(QLatin1Char('#'))) {
        // 0 can mean "unknown" because no entry of the table has that code.
        const char32_t code = htmlEntityCode(name.toString());
        return code == 0 ? QString() : ch(code);
    }
    // The size is tested first, since a lone "#" has no second character. Its digits are then
    // empty and allOf() rejects it.
    const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
    // "#x41" leaves "41", read as hexadecimal 65; "#65" leaves "65", read as decimal. Both give
    // "A".
    const QStringRef digits = name.mid(hex ? 2 : 1);
    if (!allOf(digits, hex ? 16 : 10))
        return QString();
    bool ok = false;
    const qulonglong code = digits.toULongLong(&ok, hex ? 16 : 10);
    // ok is false when the digits overflow 64 bits. Zero, surrogate halves and values past the
    // last Unicode code point name no character either, so the caller keeps such a reference as
    // text.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString();
    return ch(char32_t(code));
}

} // namespace

// Expects the bare name, without "&" and ";", in its exact case; returns 0 for an unknown one.
char32_t htmlEntityCode(const QString &name)
{
    return namedEntities().value(name, 0);
}

// Decoded characters are not scanned again, so "&amp;lt;" gives "&lt;" and not "<".
QString htmlDecodeEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text.isNull() ? QString(QLatin1String("")) : text;
    // No name or number of a reference is longer than this.
    constexpr int kLongestName = 32;
    QString result;
    result.reserve(text.size());
    // Start of the text not yet copied to the result. Skipped references need no handling of their
    // own: they go along with the next copied stretch.
    int from = 0;
    // The search resumes right after the "&", not after the semicolon. In "a & b &lt;" the first
    // "&" pairs with the only semicolon, and " b &lt" names nothing; the second "&" is still found
    // and the result is "a & b <".
    for (int amp = text.indexOf(QLatin1Char('&')); amp >= 0; amp = text.indexOf(QLatin1Char('&'), amp + 1)) {
        const int semicolon = text.indexOf(QLatin1Char(';'), amp + 1);
        // Without a semicolon from here on, no later "&" can be closed either.
        if (semicolon < 0)
            break;
        if (semicolon - amp - 1 > kLongestName)
            continue;
        const QString decoded = referenced(text.midRef(amp + 1, semicolon - amp - 1));
        if (decoded.isNull())
            continue;
        result += text.midRef(from, amp - from);
        result += decoded;
        from = semicolon + 1;
    }
    result += text.midRef(from);
    return result;
}

// "&amp;" is replaced first, so doubly escaped text is resolved in one call: "&amp;uuml;" turns
// into "&uuml;" and then into "ü".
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

// "&amp;" comes after the umlauts but before the quotes: "&amp;uuml;" stops at "&uuml;", while
// "&amp;quot;" ends as a quotation mark. "&lt;" and "&gt;" have no row and stay. The numeric rows
// match only lower-case hex digits, and "&#x2013;" becomes a plain hyphen.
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

// "&", "<", ">" and quotes are left alone, so markup and references already in the text survive.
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
    // The keys are plain characters, so the shortcut for texts without "&" must be off; with it
    // "für" would come back unchanged.
    return applyTable(text, table, false);
}
