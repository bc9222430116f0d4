/*
 * Gives the publishing code a single way to run bound statements and read the result as a number.
 * Plain statements go to FolderSql, while writes to one ad go through AdWrites and are reduced by
 * counted to the same kind of number. The text helpers take their time from Clock::now.
 */
#include "ListerSql.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

namespace ListerSql {

int exec(Dbfunc *db, const QString &statement, const QVariantList &values)
{
    return FolderSql::execCounted(db, statement, values);
}

int count(Dbfunc *db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db->database);
    if (!FolderSql::execBound(db, query, statement, values))
        return 0;
    int n = 0;
    while (query.next())
        ++n;
    return n;
}

namespace {

// The selection holds one ad, so a changed list that is not empty means exactly that ad.
int counted(const AdWriteResult &result)
{
    if (!result.ok())
        return -1;
    return result.changed.isEmpty() ? 0 : 1;
}

} // namespace

int ownRun(Dbfunc *db, qint64 id, const AdValues &items, const AdValues &platformRows)
{
    return counted(AdWrites(db).writeOwnRun(AdSelection::one(id), items, platformRows));
}

int freeAd(Dbfunc *db, qint64 id, const AdValues &items, const AdValues &platformRows)
{
    return counted(AdWrites(db).setStates(AdSelection::one(id), items, platformRows));
}

QString nowText()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString daysFromNow(int days)
{
    return Clock::now().addDays(days).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString queuedText()
{
    return QStringLiteral("WILLSEND") + QCoreApplication::translate("EbayKl_Lister", "Wird demnächst inseriert/aktualisiert...");
}

bool endedListing(const QString &state, const QString &adId, int folderOld)
{
    // State "DELETED" with no id gives true for folderOld -9 but false for 3; with an id still
    // present it is false for both.
    return state == QLatin1String("DELETED") && adId.isEmpty() && (folderOld == -9 || folderOld == -7);
}

} // namespace ListerSql
