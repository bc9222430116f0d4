/*
 * Turns the text of a price field into a formula and carries that formula out in two ways: as an
 * SQL expression with bound values, and as integer arithmetic on one stored price. parse() sets
 * the kind together with either the amount or the percent text, and assignment() and applyTo()
 * both branch on that kind. The two have to round alike, so a change to one needs the matching
 * change in the other.
 */
#include "PriceFormula.h"

#include <QRegularExpression>
#include <QStringList>

#include <limits>

namespace {

// Larger prices do not fit the integer columns of MySQL.
constexpr qint64 kMaxPrice = std::numeric_limits<qint32>::max();

} // namespace

PriceFormula PriceFormula::parse(const QString &input)
{
    PriceFormula f;
    f.m_text = input.trimmed();
    static const QRegularExpression plain(QStringLiteral("^\\d{1,10}$"));
    static const QRegularExpression amount(QStringLiteral("^([+-])(\\d{1,10})$"));
    static const QRegularExpression percent(QStringLiteral("^([+-])(\\d{1,6}(?:\\.\\d{1,4})?)%$"));

    // Ten digits fit easily into qint64, so the range check after the conversion can be relied on:
    // 2147483647 is accepted, 2147483648 leaves the kind Invalid.
    if (plain.match(f.m_text).hasMatch()) {
        const qint64 value = f.m_text.toLongLong();
        if (value <= kMaxPrice) {
            f.m_kind = Kind::Plain;
            f.m_amount = value;
        }
        return f;
    }
    const QRegularExpressionMatch a = amount.match(f.m_text);
    if (a.hasMatch()) {
        const qint64 value = a.captured(2).toLongLong();
        if (value <= kMaxPrice) {
            f.m_kind = Kind::Amount;
            f.m_amount = a.captured(1) == QLatin1String("-") ? -value : value;
        }
        return f;
    }
    const QRegularExpressionMatch p = percent.match(f.m_text);
    if (p.hasMatch()) {
        f.m_kind = Kind::Percent;
        // Kept as text, sign included, so that "-2.5%" becomes exactly "-2.5" and not a binary
        // fraction.
        f.m_percent = p.captured(1) + p.captured(2);
    }
    return f;
}

QString PriceFormula::assignment(const QString &column, bool mySql, QVariantList &values) const
{
    switch (m_kind) {
    case Kind::Invalid:
        return QString();
    case Kind::Plain:
        values << m_amount;
        return QStringLiteral("?");
    case Kind::Amount:
        values << m_amount;
        return QStringLiteral("%1 + ?").arg(column);
    case Kind::Percent:
        // Multiplied before it is divided, so that an exact half stays
        // exact and is rounded away from zero. MySQL rounds DECIMAL values
        // that way (but not DOUBLE), hence the casts.
        if (mySql) {
            values << m_percent;
            return QStringLiteral("ROUND(CAST(%1 AS DECIMAL(20,4)) * (100 + CAST(? AS DECIMAL(12,4))) / 100, 0)")
                .arg(column);
        }
        values << m_percent.toDouble();
        return QStringLiteral("CAST(ROUND(CAST(%1 AS REAL) * (100 + ?) / 100.0, 0) AS INTEGER)").arg(column);
    }
    return QString();
}

// Leaves *result untouched whenever it returns false.
bool PriceFormula::applyTo(qint64 stored, qint64 *result) const
{
    qint64 value = 0;
    switch (m_kind) {
    case Kind::Invalid:
        return false;
    case Kind::Plain:
        value = m_amount;
        break;
    case Kind::Amount:
        value = stored + m_amount;
        break;
    case Kind::Percent: {
        // In ten-thousandths of a percent, exactly as written.
        const QStringList parts = m_percent.mid(1).split(QLatin1Char('.'));
        // "-2.5" gives whole 2 and fraction "5000", so scaled ends as -25000 and the factor as
        // 975000. The sign is applied last because the whole part of "-0.5" is 0 and could not
        // carry it.
        const qint64 whole = parts.value(0).toLongLong();
        const qint64 fraction = parts.value(1).leftJustified(4, QLatin1Char('0')).toLongLong();
        qint64 scaled = whole * 10000 + fraction;
        if (m_percent.startsWith(QLatin1Char('-')))
            scaled = -scaled;
        const qint64 factor = 1000000 + scaled;   // (100 + p) in ten-thousandths
        // Estimated in double first, because an overflowing qint64 product is undefined behaviour;
        // 9.0e18 keeps a margin below the limit of about 9.22e18.
        if (qAbs(double(stored) * double(factor)) > 9.0e18)
            return false;
        const qint64 product = stored * factor;
        // Adding half the divisor to the magnitude rounds halves away from zero: 25 at +10% gives
        // 27500000, then 28000000 / 1000000 = 28.
        const qint64 magnitude = (qAbs(product) + 500000) / 1000000;
        value = product < 0 ? -magnitude : magnitude;
        break;
    }
    }
    if (qAbs(value) > kMaxPrice)
        return false;
    *result = value;
    return true;
}
