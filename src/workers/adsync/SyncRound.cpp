/*
 * Gives the steps of a synchronisation round their common rules for waiting, stopping, texts,
 * activity entries and prices. The functions keep no state of their own: they work on their
 * arguments, the clock, the program's flags and the connection in SyncSql. Entries are read back
 * after the insert, so callers show what the database really holds.
 */
#include "SyncRound.h"

#include "SyncSql.h"

#include "common/AppFlags.h"
#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "db/ItemHelpers.h"

#include <QCoreApplication>
#include <QVariant>

#include <cmath>
#include <limits>

namespace SyncRound {

int waitSeconds(int hour, int activeAds)
{
    // Both ends belong to the night, so it lasts until 07:59. At 7 o'clock 1000 ads wait 3600
    // seconds, at 8 o'clock 900.
    const bool night = hour >= 23 || hour <= 7;
    if (night)
        return activeAds > 5000 ? 7200 : 3600;
    if (activeAds <= 1500)
        return 900;
    return activeAds <= 5000 ? 3600 : 7200;
}

bool mustStop()
{
    if (isAppDown())
        return true;
    return AppFlags::dataTransfer();
}

QString notification(const QString &title, const QString &body)
{
    const QString sep = QStringLiteral("§§§");
    QString t = title;
    QString b = body;
    t.remove(sep);
    b.remove(sep);
    return t + sep + b;
}

QString nowText()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

NewsItem writeEntry(SyncSql &sql, const QString &infotype, const QString &text, const QString &title,
                    const QString &itemId, bool *ok)
{
    QVariantMap r;
    r.insert(QStringLiteral("price"), 0);
    r.insert(QStringLiteral("pricetype"), 0);
    r.insert(QStringLiteral("indate"), nowText());
    r.insert(QStringLiteral("textinfo"), text);
    r.insert(QStringLiteral("title"), title);
    r.insert(QStringLiteral("platform"), QString());
    r.insert(QStringLiteral("infotype"), infotype);
    r.insert(QStringLiteral("itemid"), itemId);
    const int id = sql.insert(r, QStringLiteral("itemshistory"));
    QList<NewsItem> back;
    if (id > 0)
        back = sql.db()->loadItemHistory(QStringLiteral("id=?"), { id });
    if (ok)
        *ok = !back.isEmpty();
    if (back.isEmpty()) {
        // The id is handed back even without a readable row: a positive one means the insert
        // worked and the reading back did not.
        NewsItem none;
        none.id = id;
        return none;
    }
    return back.first();
}

QVariantMap itemRow(SyncSql &sql, const QString &itemDbId)
{
    bool number = false;
    const qlonglong id = itemDbId.toLongLong(&number);
    // An id that is no number, the empty one included, gives an empty row without asking the
    // database.
    if (!number)
        return {};
    const DbRows rows =
        sql.rows(QStringLiteral("SELECT *, ") + itemStatColumns() + QStringLiteral(" FROM items WHERE id=?"), { id });
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

int wholePrice(double amount)
{
    // NaN and infinity become 0. The limits are tested before rounding because a double beyond the
    // int range cannot be converted: 12.5 gives 13, -12.5 gives -13 and 1e12 gives 2147483647.
    if (!std::isfinite(amount))
        return 0;
    if (amount >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (amount <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::lround(amount));
}

} // namespace SyncRound
