#include "ShopPrice.h"

#include <QString>

#include <cmath>

qint64 ShopPrice::wholePrice(double amount)
{
    if (!std::isfinite(amount))
        return -1;
    // Six significant digits as the shop shows the price, in fixed notation
    // wherever that would take an exponent (999 999.5 as well as millions).
    QString text = QString::number(amount, 'g', 6);
    if (text.contains(QLatin1Char('e')))
        text = QString::number(amount, 'f', 6);
    const int point = text.indexOf(QLatin1Char('.'));
    qint64 whole = (point < 0 ? text : text.left(point)).toLongLong();
    if (point >= 0 && point + 1 < text.size() && text.at(point + 1) >= QLatin1Char('1')
        && text.at(point + 1) <= QLatin1Char('9'))
        whole += amount < 0 ? -1 : 1;
    return whole;
}
