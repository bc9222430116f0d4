/*
 * Passes account ids between windows as text in an application property, which needs a living
 * application object.
 */
#include "ReuploadRequest.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

namespace {

const char kRequest[] = "doupdateebay";
const char kFormerSelect[] = "doupdateebayselect";

// Drops whatever isn't a positive number and keeps the first of duplicates: "7, 3,7,x,0" gives 7
// and 3.
QList<int> requested()
{
    QList<int> accounts;
    const QStringList parts = qApp->property(kRequest).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool numeric = false;
        const int id = part.trimmed().toInt(&numeric);
        if (numeric && id > 0 && !accounts.contains(id))
            accounts << id;
    }
    return accounts;
}

} // namespace

void ReuploadRequest::add(int accountId)
{
    QList<int> accounts = requested();
    if (accountId <= 0 || accounts.contains(accountId))
        return;
    accounts << accountId;
    QStringList ids;
    for (int id : qAsConst(accounts))
        ids << QString::number(id);
    qApp->setProperty(kRequest, ids.join(QLatin1Char(',')));
}

QList<int> ReuploadRequest::take()
{
    // Read before the property is cleared, or the list would come back empty.
    const QList<int> accounts = requested();
    qApp->setProperty(kRequest, QString());
    qApp->setProperty(kFormerSelect, QString());
    return accounts;
}
