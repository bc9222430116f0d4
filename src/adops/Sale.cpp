#include "Sale.h"

#include "AdSql.h"

#include "common/Clock.h"
#include "db/AdWrites.h"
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
    AdValues values;
    const QVariantMap columns = record(now);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        values << qMakePair(it.key(), it.value());
    const AdWriteResult written = AdWrites(db).setStates(AdSelection::one(itemId), values);
    if (!written.ok() || !written.changed.contains(itemId))
        return false;
    logItemAction(db, QString::number(itemId),
                  QCoreApplication::translate("Sale", "wurde auf %1 für %2 verkauft").arg(platform, QString::number(price)));
    return true;
}

int Sale::makeOfflineCopy(Dbfunc *db, int itemId, int folder)
{
    if (!db || itemId <= 0)
        return 0;
    const qlonglong copy = AdSql::copyAsNewAd(db, itemId);
    if (copy <= 0)
        return 0;
    const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    AdValues offline{ { QStringLiteral("readin"), now }, { QStringLiteral("folder"), folder } };
    for (const char *column : { "state", "marktdestate", "quokastate", "kalaydostate", "itemid", "marktdeid", "quokaid",
                                "quokaidmod", "kalaydoid", "features", "hasonlinesince", "enddate", "starttime",
                                "planning", "seourl" })
        offline << qMakePair(QString::fromLatin1(column), QVariant(QString()));
    for (const char *column : { "watchcount", "viewcount", "marktdeviewcount", "kalaydoviewcount", "quokaviewcount",
                                "quokawatchcount", "messagecount", "messageunread", "parentad", "hasonline" })
        offline << qMakePair(QString::fromLatin1(column), QVariant(0));
    AdValues platformRows{ { QStringLiteral("ip_watchcount"), 0 }, { QStringLiteral("ip_viewcount"), 0 } };
    for (const char *column : { "ip_enddate", "ip_starttime", "ip_state", "ip_itemid", "ip_itemid_modid" })
        platformRows << qMakePair(QString::fromLatin1(column), QVariant(QString()));
    AdWrites writes(db);
    const AdWriteResult written = writes.setStates(AdSelection::one(copy), offline, platformRows);
    if (!written.ok() || !written.changed.contains(copy)) {
        // A half-reset copy would still carry the marketplace ids of the ad.
        writes.remove(AdSelection::one(copy));
        return 0;
    }
    return int(copy);
}

bool Sale::isSaleFolder(int folder)
{
    return folder == -6 || folder == -21 || folder == -22 || folder == -23 || folder == -24;
}
