/*
 * Rounds a column of the first row, so 2.6 gives 3.
 */
#include "JtlDatabase.h"

int JtlResult::firstInt(const QString &column) const
{
    if (rows.isEmpty())
        return 0;
    return qRound(rows.first().value(column).toDouble());
}
