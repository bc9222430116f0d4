/*
 * Decides whether an ad may go out by looking for held ads that could already be its listing. The
 * entry point has the matching rows counted by a single SELECT, shaped by where the platform keeps
 * its account and marketplace id, and turns the result into a text for the seller.
 */
#include "HeldTwins.h"

#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

int HeldTwins::count(Dbfunc *db, const QString &platform, qint64 itemId, qint64 account, const QVariantMap &row)
{
    // Bound by position, so the order follows the placeholders below: id, account, title, price. A
    // row without a price binds 0.
    QVariantList values{ itemId, account, row.value(QStringLiteral("title")).toString(),
                         row.value(QStringLiteral("price")).toInt() };
    // %1 takes the platform's account column. The hold condition gets no value here, so it must
    // not bring a placeholder of its own.
    const QString twin = QStringLiteral("items.id <> ? AND %1 = ? AND LOWER(items.title) = LOWER(?) AND "
                                        "items.price = ? AND ") + AdHold::heldCondition(QStringLiteral("items"));
    QString statement;
    if (platform == QLatin1String("eBay Kleinanzeigen")) {
        // NULL = '' is not true in SQL, hence both tests for a missing id.
        statement = QStringLiteral("SELECT items.id FROM items WHERE ") + twin.arg(QStringLiteral("items.account"))
            + QStringLiteral(" AND items.ebay_active = 1 AND (items.itemid IS NULL OR items.itemid = '')");
    } else if (platform == QLatin1String("markt.de")) {
        statement = QStringLiteral("SELECT items.id FROM items WHERE ") + twin.arg(QStringLiteral("items.account_marktde"))
            + QStringLiteral(" AND items.marktde_active = 1 AND (items.marktdeid IS NULL OR items.marktdeid = '')");
    } else {
        statement = QStringLiteral("SELECT items.id FROM items JOIN ip_items_platforms ON "
                                   "ip_items_platforms.ip_parentid = items.id WHERE ")
            + twin.arg(QStringLiteral("ip_items_platforms.ip_account"))
            + QStringLiteral(" AND ip_items_platforms.ip_platformtype = ? AND ip_items_platforms.ip_active = 1 AND "
                             "(ip_items_platforms.ip_itemid IS NULL OR ip_items_platforms.ip_itemid = '')");
        // Fifth value, because its placeholder follows the four of the shared condition.
        values << platform;
    }
    bool ok = false;
    const int found = FolderSql::selectBound(db, statement, values, &ok).size();
    // A failed read must not come back as 0, which would let the ad go out.
    return ok ? found : -1;
}

QString HeldTwins::refusal(Dbfunc *db, const QString &platform, qint64 itemId, qint64 account,
                           const QVariantMap &row)
{
    const int twins = count(db, platform, itemId, account, row);
    if (twins == 0)
        return QString();
    if (twins < 0)
        return tr("Es konnte nicht gelesen werden, ob eine Anzeige mit identischem Titel und Preis noch geprüft wird "
                  "(%1); die Anzeige wird deshalb nicht inseriert. Probiere es später erneut.")
            .arg(db->lastError);
    return tr("Eine Anzeige mit identischem Titel und Preis ist vielleicht schon online, das wird noch geprüft; diese "
              "Anzeige wird deshalb nicht inseriert. Probiere es erneut, sobald die Prüfung abgeschlossen ist.");
}
