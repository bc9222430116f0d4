/*
 * Reads JSON values that may be absent or malformed, so that a doubtful one ends as std::nullopt.
 * Numbers may also come as text, which is trimmed and must then be readable as a whole; flags must
 * be real booleans. isSet builds on flag and turns unknown into false.
 */
#include "JsonOptional.h"

#include "JsonNumbers.h"

#include <cmath>

namespace JsonOptional {

std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (value.isString()) {
        bool ok = false;
        const int n = value.toString().trimmed().toInt(&ok, 10);
        return ok ? std::optional<int>(n) : std::nullopt;
    }
    // Out of int's range or with a fraction: the fallback marks it.
    const int first = JsonNumbers::wholeInt(value, 0);
    // Two different fallbacks expose a refused value: 3.5 gives 0 and then 1, while a real 0 gives
    // 0 both times.
    const int second = JsonNumbers::wholeInt(value, 1);
    if (first != second)
        return std::nullopt;
    return first;
}

std::optional<double> amount(const QJsonValue &value)
{
    double d = 0;
    if (value.isDouble()) {
        d = value.toDouble();
    } else if (value.isString()) {
        const QString text = value.toString().trimmed();
        // Only digits, one point and a leading sign: no thousands
        // separators, units or exponents read half.
        bool ok = !text.isEmpty();
        int points = 0;
        for (int i = 0; ok && i < text.size(); ++i) {
            const QChar ch = text.at(i);
            // The second point ends the loop, so "1.2.3" is unknown.
            if (ch == QLatin1Char('.'))
                ok = ++points == 1;
            else if (ch == QLatin1Char('-') || ch == QLatin1Char('+'))
                ok = i == 0;
            else
                ok = ch.isDigit() && ch.unicode() < 128;
        }
        if (!ok)
            return std::nullopt;
        d = text.toDouble(&ok);
        // A lone "-" or "." passes the character test and is refused only here.
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<bool> flag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    return std::nullopt;
}

bool isSet(const QJsonValue &value)
{
    return flag(value).value_or(false);
}

} // namespace JsonOptional
