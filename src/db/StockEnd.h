#pragma once

#include <QCoreApplication>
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

// The activity list's texts of a stock's end and of its relisting, with the
// platform for %1, in the context of the import worker that writes them
// (StockAction); the upgrade that stored who ended a listing reads them back.
constexpr const char *kTextContext = "Shopware";
constexpr const char *kEndedText = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige wurde auf %1 beendet");
constexpr const char *kRelistedText = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige wird auf %1 neu eingestellt");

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
