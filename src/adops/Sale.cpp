#include "Sale.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"

#include <QCoreApplication>

QVariantMap Sale::record(const QString &now) const
{
    QVariantMap r;
    r.insert(QStringLiteral("sale_convid"), conversationId);
    r.insert(QStringLiteral("sale_on"), platform);
    r.insert(QStringLiteral("sale_price"), QString::number(price));
    r.insert(QStringLiteral("sale_datetime"), now);
    if (shipped) {
        r.insert(QStringLiteral("myname"), recipient);
        r.insert(QStringLiteral("street"), street);
        r.insert(QStringLiteral("postalcode"), zip + QLatin1Char(' ') + city);
        r.insert(QStringLiteral("keywords"), trackingNumber);
        r.insert(QStringLiteral("sale_ship_country"), country);
        r.insert(QStringLiteral("myphone"), QString());
    }
    return r;
}

bool Sale::writeTo(Dbfunc *db, int itemId) const
{
    if (!db || itemId <= 0)
        return false;
    const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!db->updateRecord(record(now), QStringLiteral("items"), QStringLiteral("id = ") + QString::number(itemId)))
        return false;
    logItemAction(db, QString::number(itemId),
                  QCoreApplication::translate("Sale", "wurde auf %1 für %2 verkauft").arg(platform, QString::number(price)));
    return true;
}

int Sale::makeOfflineCopy(Dbfunc *db, int itemId, int folder)
{
    if (!db || itemId <= 0)
        return 0;
    const int copy = db->copyRow(QStringLiteral("items"), QStringLiteral("id"), QString::number(itemId));
    if (copy <= 0)
        return 0;
    const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const bool items = db->execSql(
        QStringLiteral("UPDATE items SET readin = '%1', folder = %2, state = '', marktdestate = '', quokastate = '', "
                       "kalaydostate = '', itemid = '', marktdeid = '', quokaid = '', quokaidmod = '', kalaydoid = '', "
                       "features = '', hasonlinesince = '', enddate = '', starttime = '', planning = '', seourl = '', "
                       "watchcount = 0, viewcount = 0, marktdeviewcount = 0, kalaydoviewcount = 0, quokaviewcount = 0, "
                       "quokawatchcount = 0, messagecount = 0, messageunread = 0, parentad = 0, hasonline = 0 "
                       "WHERE id = %3")
            .arg(now)
            .arg(folder)
            .arg(copy));
    const bool platforms = items
        && db->execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_enddate = '', ip_starttime = '', ip_state = '', "
                                      "ip_itemid = '', ip_itemid_modid = '', ip_watchcount = 0, ip_viewcount = 0 "
                                      "WHERE ip_parentid = %1")
                           .arg(copy));
    if (!platforms) {
        // A half-reset copy would still carry the marketplace ids of the ad.
        db->execSql(QStringLiteral("DELETE FROM ip_items_platforms WHERE ip_parentid = %1").arg(copy));
        db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(copy));
        return 0;
    }
    return copy;
}

bool Sale::isSaleFolder(int folder)
{
    return folder == -6 || folder == -21 || folder == -22 || folder == -23 || folder == -24;
}
