/*
 * Makes dotted versions comparable as integers; empty, negative or overflowing text yields 0.
 */
#include "ProgramVersion.h"

qint64 versionNumber(const QString &versionText)
{
    QString digits = versionText.trimmed();
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok, 10);
    return ok && number > 0 ? number : 0;
}
