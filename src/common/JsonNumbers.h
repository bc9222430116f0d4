#pragma once

#include <QJsonValue>
#include <QString>

// Whole numbers out of JSON replies. A reply may carry any number, also one
// far beyond what a 64-bit integer holds, NaN-like garbage or a fraction;
// converting such a double straight to an integer is undefined behaviour.
namespace JsonNumbers {

// True when the value is a JSON number whose whole part fits into qint64.
bool fitsInt64(const QJsonValue &value);

// The whole part of a JSON number; fallback for anything else or a number
// out of range.
qint64 toInt64(const QJsonValue &value, qint64 fallback = 0);

// Like toInt64, but a string holding a whole number is read as well.
qint64 toInt64OrText(const QJsonValue &value, qint64 fallback = 0);

// An id as text: a string as it stands, a number in range as its whole
// part; empty for anything else.
QString idText(const QJsonValue &value);

// A JSON number rounded to the nearest int; fallback when out of range.
int roundedInt(const QJsonValue &value, int fallback = 0);

// A JSON number without fraction that a double holds exactly (at most 2^53
// in magnitude) into out; false (out untouched) for anything else.
bool exactWhole(const QJsonValue &value, qint64 *out);

// A JSON number without fraction within int; fallback for a fraction, a
// number out of range or anything else.
int wholeInt(const QJsonValue &value, int fallback = 0);

// Like wholeInt, but a string holding a whole number within int counts too.
int wholeIntOrText(const QJsonValue &value, int fallback = 0);

} // namespace JsonNumbers
