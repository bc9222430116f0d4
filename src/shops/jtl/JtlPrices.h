#pragma once

#include "JtlArticle.h"

#include "db/DbRow.h"

#include <QMap>
#include <QString>

#include <optional>

class JtlDatabase;

// Prices, taxes, base price notes and variant lines of JTL-Wawi articles.
// Every number that enters a statement is bound.
class JtlPrices
{
public:
    JtlPrices(JtlDatabase &db, int language);

    // The rate of the article's tax rows (highest first): the first rate,
    // at most 19, and 7 when any row is 7 (compared as whole numbers);
    // 0 without rows. roundFirst takes the first rate as a whole number.
    static double taxRate(const DbRows &taxRows, bool roundFirst = false);
    static double gross(double net, double rate) { return net * (rate + 100.0) / 100.0; }
    // "12.50" -> "12,50", "12.00" -> "12".
    static QString priceText(double amount);
    // Whole units: up when the first decimal is 1 to 9, cut with roundDown.
    static int wholePrice(double amount, bool roundDown);
    // Shortest form with up to six significant digits ("11.9").
    static QString shortNumber(double amount);

    // Final price, texts and base price note of the article row; priceKnown
    // false when the column the price comes from is NULL or no number.
    void apply(const DbRow &article, const DbRows &taxRows, int priceSource, bool roundDown, JtlArticle &out);
    // The "\n<sku> / <name>: <price> EUR<note>" lines of a parent's
    // variants; null when the article has no variants.
    QString variantLines(const DbRow &parent, const DbRows &taxRows, const DbRows &shippingClasses,
                         const QMap<int, int> &stock);
    // The display code of a unit of measure; empty when unknown.
    QString unit(int unitId);

private:
    std::optional<double> sourcePrice(const DbRow &article, int priceSource, std::optional<double> standard,
                                      double rate);
    double groupPrice(const DbRow &article, int group, double standard, double rate);
    QString basePriceNote(const DbRow &row, double price);

    JtlDatabase &m_db;
    int m_language;
};
