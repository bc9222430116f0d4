#include "PublicationClaim.h"

#include "db/Dbfunc.h"

#include <QJsonArray>

namespace {

QString text(const QVariantMap &item, const char *column)
{
    return item.value(QLatin1String(column)).toString();
}

} // namespace

QList<PublicationClaim::Target> PublicationClaim::firstPublications(Dbfunc *db, const QVariantMap &item)
{
    QList<Target> targets;
    if (item.value(QStringLiteral("ebay_active")).toInt() == 1 && text(item, "itemid").isEmpty())
        targets << Target{ QStringLiteral("eBay Kleinanzeigen"), item.value(QStringLiteral("account")).toLongLong() };
    if (item.value(QStringLiteral("marktde_active")).toInt() == 1 && text(item, "marktdeid").isEmpty())
        targets << Target{ QStringLiteral("markt.de"), item.value(QStringLiteral("account_marktde")).toLongLong() };
    const DbRows rows = db->selectRows(
        QStringLiteral("SELECT ip_platformtype, ip_account FROM ip_items_platforms WHERE ip_parentid = %1 AND "
                       "ip_active = 1 AND (ip_itemid IS NULL OR ip_itemid = '') AND ip_platformtype IN "
                       "('shpock', 'willhaben.at') ORDER BY ip_id")
            .arg(item.value(QStringLiteral("id")).toLongLong()));
    for (const DbRow &row : rows)
        targets << Target{ row.value(QStringLiteral("ip_platformtype")).toString(),
                           row.value(QStringLiteral("ip_account")).toLongLong() };
    return targets;
}

QJsonObject PublicationClaim::toJson() const
{
    QJsonArray list;
    for (const Target &t : targets)
        list.append(QJsonObject{ { QStringLiteral("platform"), t.platform },
                                 { QStringLiteral("account"), QString::number(t.account) } });
    return QJsonObject{ { QStringLiteral("kind"), QStringLiteral("claim") },
                        { QStringLiteral("item"), QString::number(itemId) },
                        { QStringLiteral("at"), at },
                        { QStringLiteral("platforms"), list } };
}

bool PublicationClaim::fromJson(const QJsonObject &entry, PublicationClaim *claim)
{
    PublicationClaim read;
    read.itemId = entry.value(QStringLiteral("item")).toString().toLongLong();
    read.at = entry.value(QStringLiteral("at")).toString();
    for (const QJsonValue &value : entry.value(QStringLiteral("platforms")).toArray()) {
        const QJsonObject t = value.toObject();
        read.targets << Target{ t.value(QStringLiteral("platform")).toString(),
                                t.value(QStringLiteral("account")).toString().toLongLong() };
    }
    if (read.itemId <= 0 || read.at.isEmpty() || read.targets.isEmpty())
        return false;
    *claim = read;
    return true;
}
