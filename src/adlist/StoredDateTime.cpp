/*
 * Reads and writes date-times digit by digit at fixed places. fields() is the strict reader behind
 * parse(), parseDate() and read(); of these only read() tries QDateTime's own parser when it
 * fails. The formatting functions start from a string filled with their separator and overwrite
 * the digit places through put2().
 */
#include "StoredDateTime.h"

namespace {

// Does not check the length itself; fields() makes sure of 19 characters before calling it. Signs
// and spaces are refused, as only '0' to '9' pass.
bool number(const QChar *p, int digits, int &out)
{
    out = 0;
    for (int i = 0; i < digits; ++i) {
        const ushort c = p[i].unicode();
        if (c < '0' || c > '9')
            return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

// Writes the last two digits only: 7 gives "07" and 123 gives "23".
void put2(QChar *p, int value)
{
    p[0] = QLatin1Char(char('0' + (value / 10) % 10));
    p[1] = QLatin1Char(char('0' + value % 10));
}

} // namespace

namespace StoredDateTime {

namespace {

// After false, date and time may be unchanged or invalid, so callers must not use them.
bool fields(const QString &text, QDate &date, QTime &time)
{
    if (text.size() != 19)
        return false;
    const QChar *p = text.constData();
    if (p[4] != QLatin1Char('-') || p[7] != QLatin1Char('-') || p[10] != QLatin1Char(' ')
        || p[13] != QLatin1Char(':') || p[16] != QLatin1Char(':'))
        return false;
    int y, mo, d, h, mi, s;
    if (!number(p, 4, y) || !number(p + 5, 2, mo) || !number(p + 8, 2, d) || !number(p + 11, 2, h)
        || !number(p + 14, 2, mi) || !number(p + 17, 2, s))
        return false;
    date = QDate(y, mo, d);
    time = QTime(h, mi, s);
    // Digits in the right places are not enough: "2023-02-30" and an hour of 24 fail here.
    return date.isValid() && time.isValid();
}

} // namespace

QDateTime parse(const QString &text)
{
    QDate date;
    QTime time;
    return fields(text, date, time) ? QDateTime(date, time) : QDateTime();
}

QDate parseDate(const QString &text)
{
    QDate date;
    QTime time;
    return fields(text, date, time) ? date : QDate();
}

bool read(const QString &text, QDate *date, QTime *time)
{
    if (fields(text, *date, *time))
        return true;
    // Both outputs are overwritten, so nothing that fields() left in them remains.
    const QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    *date = parsed.date();
    *time = parsed.time();
    return parsed.isValid();
}

QString hourMinute(const QTime &time)
{
    // Of the five colons only the middle one survives: 9 and 5 give "09:05".
    QString out(5, QLatin1Char(':'));
    QChar *p = out.data();
    put2(p, time.hour());
    put2(p + 3, time.minute());
    return out;
}

QString dayMonthYear(const QDate &date)
{
    QString out(10, QLatin1Char('.'));
    QChar *p = out.data();
    put2(p, date.day());
    put2(p + 3, date.month());
    // The year goes in as two halves: 2024 is written as 20 and 24.
    put2(p + 6, date.year() / 100);
    put2(p + 8, date.year() % 100);
    return out;
}

QString dayMonthTime(const QDateTime &moment)
{
    QString out(11, QLatin1Char('.'));
    QChar *p = out.data();
    put2(p, moment.date().day());
    put2(p + 3, moment.date().month());
    p[5] = QLatin1Char(' ');
    put2(p + 6, moment.time().hour());
    p[8] = QLatin1Char(':');
    put2(p + 9, moment.time().minute());
    return out;
}

QString dayMonthYearTime(const QDateTime &moment)
{
    // The first six characters, day, month and blank, are cut off: "31.12 23:59" leaves "23:59".
    return dayMonthYear(moment.date()) + QLatin1Char(' ') + dayMonthTime(moment).mid(6);
}

} // namespace StoredDateTime
