#include "TwinGuard.h"

#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

namespace {

// Where a platform keeps an ad's id, state, account and its own switch.
struct PlatformColumns
{
    QString id;
    QString state;
    QString account;
    QString active;
};

PlatformColumns columnsOf(const QString &platform)
{
    if (platform == QLatin1String("eBay Kleinanzeigen"))
        return { QStringLiteral("items.itemid"), QStringLiteral("items.state"), QStringLiteral("items.account"),
                 QStringLiteral("items.ebay_active") };
    if (platform == QLatin1String("markt.de"))
        return { QStringLiteral("items.marktdeid"), QStringLiteral("items.marktdestate"),
                 QStringLiteral("items.account_marktde"), QStringLiteral("items.marktde_active") };
    return { QStringLiteral("ip_items_platforms.ip_itemid"), QStringLiteral("ip_items_platforms.ip_state"),
             QStringLiteral("ip_items_platforms.ip_account"), QStringLiteral("ip_items_platforms.ip_active") };
}

} // namespace

TwinGuard::Query TwinGuard::query(bool mysql, const QString &platform, qint64 itemId, qint64 account,
                                  const QString &title, int price)
{
    const PlatformColumns c = columnsOf(platform);
    const bool inPlatformRow = c.id.startsWith(QLatin1String("ip_"));
    const QString hasId = QStringLiteral("(%1 IS NOT NULL AND %1 <> '')").arg(c.id);
    const QString onSale = QStringLiteral("(%1 LIKE 'ACTIVE%' OR %1 = 'PAUSED')").arg(c.state);
    const QString live = QStringLiteral("(%1 AND (%2 OR items.folder IN (-9, -7)))").arg(onSale, hasId);
    const QString held = QStringLiteral("(%1 AND %2 = 1 AND NOT %3)")
                             .arg(AdHold::heldCondition(QStringLiteral("items")), c.active, hasId);
    // The title ignoring letter case as the index holds it: SQLite's NOCASE,
    // MySQL's case-blind collation of the column.
    const QString sameTitle = mysql ? QStringLiteral("items.title = ?") : QStringLiteral("items.title = ? COLLATE NOCASE");
    QString statement = QStringLiteral("SELECT items.id, CASE WHEN %1 THEN 1 ELSE 0 END AS live FROM items ").arg(live);
    QVariantList values{ title, price, itemId, account };
    if (inPlatformRow)
        statement += QStringLiteral("JOIN ip_items_platforms ON ip_items_platforms.ip_parentid = items.id AND "
                                    "ip_items_platforms.ip_platformtype = ? ");
    statement += QStringLiteral("WHERE %1 AND items.price = ? AND items.id <> ? AND %2 = ? AND (%3 OR %4)")
                     .arg(sameTitle, c.account, live, held);
    if (inPlatformRow)
        values.prepend(platform);
    return { statement, values };
}

QString TwinGuard::onlineText()
{
    return tr("Die Anzeige ist bereits mit identischem Titel und Preis online");
}

QString TwinGuard::refusal(Dbfunc *db, const QString &platform, qint64 itemId, qint64 account, const QVariantMap &row)
{
    const Query q = query(db->isMySql, platform, itemId, account, row.value(QStringLiteral("title")).toString(),
                          row.value(QStringLiteral("price")).toInt());
    bool ok = false;
    const QList<QVariantMap> twins = FolderSql::selectBound(db, q.statement, q.values, &ok);
    if (!ok)
        return tr("Es konnte nicht gelesen werden, ob eine Anzeige mit identischem Titel und Preis online ist oder "
                  "noch geprüft wird (%1); die Anzeige wird deshalb nicht inseriert. Probiere es später erneut.")
            .arg(db->lastError);
    if (twins.isEmpty())
        return QString();
    for (const QVariantMap &twin : twins)
        if (twin.value(QStringLiteral("live")).toInt() == 1)
            return onlineText();
    return tr("Eine Anzeige mit identischem Titel und Preis ist vielleicht schon online, das wird noch geprüft; diese "
              "Anzeige wird deshalb nicht inseriert. Probiere es erneut, sobald die Prüfung abgeschlossen ist.");
}
