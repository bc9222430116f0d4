#pragma once

#include <QDateTime>

// A marketplace time stamp in ISO 8601 ("2023-05-04T10:20:30",
// "...30.123Z", "...30+02:00", also with a blank for the "T") as local time.
// A zone ("Z" or an offset) is honoured and converted to local time; without
// one the time is taken as local. Empty or unreadable text gives fallback.
QDateTime isoToSqlTime(const QString &text, const QDateTime &fallback);

// A random whole number from low to high, both included (a pause length).
int randomBetween(int low, int high);
