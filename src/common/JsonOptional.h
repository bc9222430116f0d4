#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// Checked reading of the values an importer acts on: stock, quantities,
// prices and flags out of a shop's JSON reply. Each reader gives a value
// only when the reply holds one it can read without guessing; anything
// else (a missing member, null, an empty or foreign text, a fraction where
// a whole number belongs, a number out of range) is unknown, std::nullopt,
// and never 0, false or an empty price. The caller then leaves what the
// value would decide alone: no quantity written, no stock action, no ad at
// price 0.
//
//   const std::optional<int> stock = JsonOptional::wholeNumber(product["stock_quantity"]);
//   if (!stock)
//       return;                      // unknown: nothing is done on a guess
//   write(*stock);
namespace JsonOptional {

// A whole number within int: a JSON number without fraction, or a text
// holding one in decimal (blanks around it allowed: " 12 "). "3.0" as text
// and 3.5 in either form are unknown.
std::optional<int> wholeNumber(const QJsonValue &value);

// An amount (a price, a tax rate): a finite JSON number, or a text holding
// a decimal number with a point ("19.00", " 12.5 "); an empty text, a text
// with anything else ("12,50 €") and null are unknown.
std::optional<double> amount(const QJsonValue &value);

// A flag: JSON true or false. Anything else (1, "true", "yes", null, a
// missing member) is unknown: a shop that sends its flags as JSON booleans
// means something else by a text or a number.
std::optional<bool> flag(const QJsonValue &value);

// A flag that is set only when the reply says so: flag(value) when known,
// else false. For switches whose unknown state means "not asked for"
// (manage_stock), never for a state whose false triggers an action.
bool isSet(const QJsonValue &value);

} // namespace JsonOptional
