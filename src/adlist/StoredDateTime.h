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
// Its date and time as written, without a time zone: the stored form by
// hand, any other text through QDateTime's parser of that format (which
// takes a little more, such as single digits). False when neither reads a
// valid date and time.
bool read(const QString &text, QDate *date, QTime *time);
QString hourMinute(const QTime &time);          // "HH:mm"
QString dayMonthYear(const QDate &date);        // "dd.MM.yyyy"
QString dayMonthTime(const QDateTime &moment);  // "dd.MM HH:mm"
QString dayMonthYearTime(const QDateTime &moment); // "dd.MM.yyyy HH:mm"

} // namespace StoredDateTime
