#pragma once

#include <QDateTime>
#include <QString>

// Date-times as the database stores them, "yyyy-MM-dd HH:mm:ss". Parsing
// and formatting by hand: the ad list does it several times per ad on every
// reload, where QDateTime's format parser would dominate.
namespace StoredDateTime {

// A null QDateTime when the text is not exactly of that form or no valid date.
QDateTime parse(const QString &text);
// Only its date (a null QDate in the same cases), without the local time
// conversion a QDateTime makes, for texts that show the day alone.
QDate parseDate(const QString &text);
QString dayMonthYear(const QDate &date);        // "dd.MM.yyyy"
QString dayMonthTime(const QDateTime &moment);  // "dd.MM HH:mm"
QString dayMonthYearTime(const QDateTime &moment); // "dd.MM.yyyy HH:mm"

} // namespace StoredDateTime
