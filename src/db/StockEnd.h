#pragma once

#include <QString>

// Who ended an ad's listing on one platform, kept beside the platform's
// state in a column of its own (items.stockend, marktde_stockend,
// quoka_stockend, kalaydo_stockend; ip_items_platforms.ip_stockend), its
// time the platform's end date: the stock of a shop ("stock"), which lists
// it anew when stock comes back; the seller by hand ("seller"), which no
// stock undoes; or a relisting the stock queued ("relisting"), which a
// stock-out withdraws. Written with the state through the door, so it
// outlives restarts, days and the activity list.
namespace StockEnd {

inline QString byStock() { return QStringLiteral("stock"); }
inline QString bySeller() { return QStringLiteral("seller"); }
inline QString relisting() { return QStringLiteral("relisting"); }

// The column beside a platform's state column ("state", "marktdestate",
// "quokastate", "kalaydostate", "ip_state"); empty for any other.
inline QString columnBeside(const QString &stateColumn)
{
    if (stateColumn == QLatin1String("state"))
        return QStringLiteral("stockend");
    if (stateColumn == QLatin1String("ip_state"))
        return QStringLiteral("ip_stockend");
    if (stateColumn.endsWith(QLatin1String("state")))
        return stateColumn.left(stateColumn.size() - 5) + QStringLiteral("_stockend");
    return QString();
}

} // namespace StockEnd
