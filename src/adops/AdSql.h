#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Dbfunc;

// Statement helpers the queued and local ad operations share.
namespace AdSql {

// The ids that are numbers, as numbers (others are dropped).
QList<qlonglong> numericIds(const QStringList &ids);

// The items row of the id, all columns (with the list's total columns);
// empty when it is gone.
QVariantMap itemRow(Dbfunc *db, qlonglong id);
// The named columns (plain names, "id" among them) of many ads at once,
// by id; an ad without a row (or all, when the read failed) is missing.
QHash<qlonglong, QVariantMap> itemRows(Dbfunc *db, const QList<qlonglong> &ids, const QStringList &columns);

} // namespace AdSql
