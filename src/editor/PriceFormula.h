#pragma once

#include <QString>
#include <QVariantList>

// What the price field of the editor asks for: a whole amount ("50"), or a
// change of the price already stored: an amount to add or take away ("+5",
// "-3") or a percentage ("+10%", "-2.5%"). Prices are whole numbers, so a
// percentage is rounded, halves away from zero, by the database from each
// ad's own stored value.
//
// Everything else (an empty text, decimals, letters, "+%") is invalid and
// must be refused before anything is written.
class PriceFormula
{
public:
    enum class Kind { Invalid, Plain, Amount, Percent };

    // Reads the field's text (surrounding white space ignored).
    static PriceFormula parse(const QString &text);

    Kind kind() const { return m_kind; }
    bool isValid() const { return m_kind != Kind::Invalid; }
    bool isRelative() const { return m_kind == Kind::Amount || m_kind == Kind::Percent; }
    // The text as read, trimmed.
    const QString &text() const { return m_text; }

    // The right-hand side of "<column> = ..." in an UPDATE of items, with
    // its bound values appended to values. column is a fixed column name
    // ("price" or "sale_price"), never outside text. Invalid formulas give
    // an empty text.
    QString assignment(const QString &column, bool mySql, QVariantList &values) const;
    // What the formula makes of a stored price, as assignment() has the
    // database do it (a percentage rounded, halves away from zero); false
    // when the outcome is no price (too large).
    bool applyTo(qint64 stored, qint64 *result) const;

private:
    Kind m_kind = Kind::Invalid;
    QString m_text;
    qint64 m_amount = 0;      // Plain and Amount: the whole number, signed for Amount
    QString m_percent;        // Percent: the signed number without "%", e.g. "-2.5"
};
