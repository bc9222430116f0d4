/*
 * Turns JSON numbers into integers, testing the range on the double before it is cast. The readers
 * fall in two groups: toInt64, toInt64OrText and idText drop a fraction once fitsInt64 agrees,
 * while wholeInt and wholeIntOrText refuse one by way of exactWhole. No state is kept, and a value
 * that fails its test comes back as the fallback, an empty text or false.
 */
#include "JsonNumbers.h"

#include <cmath>
#include <limits>

namespace {

// 2^63 is exactly representable; every double below it in magnitude
// converts to qint64 without overflow.
constexpr double kLimit = 9223372036854775808.0;

} // namespace

namespace JsonNumbers {

bool fitsInt64(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // The largest qint64, 2^63 - 1, has no exact double and rounds up to 2^63, so the upper test
    // must stay a strict "less than".
    return std::isfinite(d) && d > -kLimit && d < kLimit;
}

qint64 toInt64(const QJsonValue &value, qint64 fallback)
{
    return fitsInt64(value) ? static_cast<qint64>(value.toDouble()) : fallback;
}

qint64 toInt64OrText(const QJsonValue &value, qint64 fallback)
{
    if (value.isString()) {
        bool ok = false;
        const qint64 n = value.toString().trimmed().toLongLong(&ok);
        return ok ? n : fallback;
    }
    return toInt64(value, fallback);
}

QString idText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    return fitsInt64(value) ? QString::number(static_cast<qint64>(value.toDouble())) : QString();
}

int roundedInt(const QJsonValue &value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    // Rounding comes before the range test: 2147483647.4 still fits, 2147483647.5 becomes
    // 2147483648 and gives the fallback.
    const double d = std::round(value.toDouble());
    if (!std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0)
        return fallback;
    return static_cast<int>(d);
}

bool exactWhole(const QJsonValue &value, qint64 *out)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // Beyond this, neighbouring whole numbers share one double, so the id sent may differ from the
    // one read.
    constexpr double kExact = 9007199254740992.0;   // 2^53
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > kExact)
        return false;
    *out = static_cast<qint64>(d);
    return true;
}

int wholeInt(const QJsonValue &value, int fallback)
{
    qint64 n = 0;
    if (!exactWhole(value, &n) || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(n);
}

int wholeIntOrText(const QJsonValue &value, int fallback)
{
    if (value.isString()) {
        bool ok = false;
        const int n = value.toString().trimmed().toInt(&ok, 10);
        return ok ? n : fallback;
    }
    return wholeInt(value, fallback);
}

} // namespace JsonNumbers
