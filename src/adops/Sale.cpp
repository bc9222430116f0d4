/*
 * Turns a finished sale into column values on an ad row and makes the unlisted copy that can
 * receive them. writeTo() gets its values from record() and stores them through AdWrites, while
 * makeOfflineCopy() goes through AdCopy. Both stamp the time from Clock and do nothing without a
 * database and a positive item id.
 */
#include "Sale.h"

#include "common/Clock.h"
#include "db/AdCopy.h"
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
    // Without shipping these keys are absent, so the ad keeps its own contact data. With it, zip
    // 12345 and city Bonn become "12345 Bonn", and the phone is blanked so that the ad's number
    // does not stand beside the buyer's address.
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

AdWriteResult Sale::writeTo(Dbfunc *db, int itemId) const
{
    if (!db || itemId <= 0)
        return AdWriteResult();
    const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    AdValues values;
    const QVariantMap columns = record(now);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        values << qMakePair(it.key(), it.value());
    const AdWriteResult written = AdWrites(db).setStates(AdSelection::one(itemId), values);
    // The history line depends on this id being among the changed ones: an ad that was left alone
    // gets none, and the caller finds the reason in the returned result.
    if (written.ok() && written.changed.contains(itemId))
        logItemAction(db, QString::number(itemId),
                      QCoreApplication::translate("Sale", "wurde auf %1 für %2 verkauft").arg(platform, QString::number(price)));
    return written;
}

QString Sale::notWrittenText(const QString &title, const AdWriteResult &written)
{
    return QCoreApplication::translate("Sale", "Der Verkauf von \"%1\" wurde nicht eingetragen: %2")
        .arg(title, written.ok() ? written.leftAloneText() : written.error);
}

int Sale::makeOfflineCopy(Dbfunc *db, int itemId, int folder)
{
    if (!db || itemId <= 0)
        return 0;
    const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    AdValues offline{ { QStringLiteral("readin"), now }, { QStringLiteral("folder"), folder } };
    for (const char *column : { "hasonlinesince", "enddate", "starttime", "planning", "seourl" })
        offline << qMakePair(QString::fromLatin1(column), QVariant(QString()));
    for (const char *column : { "parentad", "hasonline" })
        offline << qMakePair(QString::fromLatin1(column), QVariant(0));
    QString error;
    const qlonglong copy = AdCopy::make(db, itemId, offline, &error);
    // A failed copy leaves its reason in lastError; after a success this function does not touch
    // that field.
    if (copy <= 0)
        db->lastError = error;
    return int(copy);
}

bool Sale::isSaleFolder(int folder)
{
    return folder == -6 || folder == -21 || folder == -22 || folder == -23 || folder == -24;
}
