/*
 * Reads, checks and formats price texts with stateless functions. Reading settles the separators
 * first and picks out the digits afterwards, because the position of the decimals is lost once
 * only digits remain. Integers that cannot be read become 0, so a caller that must tell "no price"
 * from zero asks isPriceText first.
 */
#include "PriceHelpers.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// Keeps only the ASCII digits of a text, in their order.
QString digitsOnly(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

// Reads a run of digits as a non-negative 32-bit number; 0 when there are no
// digits or the number does not fit.
int digitsToInt(const QString &digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

// The text before the decimal separator: with both "." and "," the points
// are thousands separators, otherwise the first "," or "." starts decimals.
QString wholeNumberPart(QString text)
{
    // "1.234,56" loses its point and is cut to "1234"; "1.234" alone has no comma, so its point
    // starts decimals and leaves "1".
    if (text.contains(QLatin1Char('.')) && text.contains(QLatin1Char(',')))
        text.remove(QLatin1Char('.'));
    int cut = text.indexOf(QLatin1Char(','));
    if (cut < 0)
        cut = text.indexOf(QLatin1Char('.'));
    if (cut >= 0)
        text.truncate(cut);
    return text;
}

} // namespace

bool isPriceText(const QString &input)
{
    QString text = input.trimmed();
    // Each sign is taken off one end at most, and the blanks beside it go too: "12.50 €" leaves
    // "12.50".
    for (const QString &sign : { QStringLiteral("EUR"), QStringLiteral("\u20AC") }) {
        if (text.startsWith(sign, Qt::CaseInsensitive))
            text = text.mid(sign.size()).trimmed();
        else if (text.endsWith(sign, Qt::CaseInsensitive))
            text = text.left(text.size() - sign.size()).trimmed();
    }
    // A separator at either end fails here, so ",50" and "12." are no prices. isDigit also accepts
    // digits of other scripts; the loop below turns those away.
    if (text.isEmpty() || !text.front().isDigit() || !text.back().isDigit())
        return false;
    for (const QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('\''))
            return false;
    }
    return true;
}

QString parsePriceText(const QString &input, bool roundUp, bool roundHalf)
{
    QString text = input;
    text.remove(QLatin1Char('\''));

    // The decimals must go before the digits are picked, or "12,50" would read as 1250.
    if (!roundUp && !roundHalf)
        return QString::number(digitsToInt(digitsOnly(wholeNumberPart(text))));

    if (text.contains(QLatin1Char('.')) && text.contains(QLatin1Char(',')))
        text.remove(QLatin1Char('.'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));

    // Currency signs, blanks and words around the number are not part of it:
    // "12 €" is 12 and "€ 12,50" is 12.50.
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return QString::number(digitsToInt(digitsOnly(text)));

    int whole = digitsToInt(digitsOnly(text.left(point)));
    // Two decimals: "5" is 50 cents, "055" is 5, "5 €" is 50.
    const QString fraction = digitsOnly(text.mid(point + 1).left(2)).leftJustified(2, QLatin1Char('0'));
    const int cents = digitsToInt(fraction);

    // With both flags set roundHalf decides: "12,49" stays 12 and "12,50" gives 13, while roundUp
    // alone makes 13 of "12,01".
    const bool up = roundHalf ? cents >= 50 : cents > 0;
    // The largest int stays as it is, since incrementing it would overflow.
    if (up && whole < std::numeric_limits<int>::max())
        ++whole;
    return QString::number(whole);
}

QString priceNumberText(double amount)
{
    // 1234567 comes out as "1.23457e+06" and is written again as "1234567.00"; 12.5 has no
    // exponent and stays "12.5".
    const QString text = QString::number(amount, 'g', 6);
    return text.contains(QLatin1Char('e')) ? QString::number(amount, 'f', 2) : text;
}

double priceToNumber(const QString &text)
{
    bool ok = false;
    const double value = wholeNumberPart(text).trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString normalizePriceText(const QString &input)
{
    QString text = input;
    if (text.contains(QLatin1Char('.')) && text.contains(QLatin1Char(',')))
        text.remove(QLatin1Char('.'));
    // Points left at this stage are decimal ones, so "12.00" turns into "12,00" and then "12".
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    text.remove(QStringLiteral(",00"));
    return text;
}

QString priceTypeSuffix(const QString &priceType, const QString &price)
{
    // A null price and an empty one both give " €". Types 2 to 4 return their own words without
    // the amount; an unknown type falls through to the plain amount.
    const QString base = (price.isNull() ? QString(QLatin1String("")) : price) + QStringLiteral(" €");
    if (priceType == QLatin1String("1"))
        return base + QCoreApplication::translate("PriceHelpers", " VB");
    if (priceType == QLatin1String("2"))
        return QCoreApplication::translate("PriceHelpers", "Zu verschenken");
    if (priceType == QLatin1String("3"))
        return QCoreApplication::translate("PriceHelpers", "Tauschen");
    if (priceType == QLatin1String("4"))
        return QCoreApplication::translate("PriceHelpers", "Bester Preis");
    return base;
}
