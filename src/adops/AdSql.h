#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Dbfunc;

// Statement helpers the queued and local ad operations share.
namespace AdSql {

// The ids that are numbers, as numbers (others are dropped).
QList<qlonglong> numericIds(const QStringList &ids);
// "1, 2, 3" of numbers only: safe to put into an IN (...) list.
QString idList(const QList<qlonglong> &ids);

// A copy of the ad's row (and its platform rows) as a new ad: the id of the
// copy, 0 when it failed. A hold of the source (a run publishing it, a
// check) is no hold of the copy: it starts free.
qlonglong copyAsNewAd(Dbfunc *db, qlonglong id);

// The items row of the id, all columns (with the list's total columns);
// empty when it is gone.
QVariantMap itemRow(Dbfunc *db, qlonglong id);

} // namespace AdSql
