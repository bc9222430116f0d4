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

// Runs an UPDATE of one items row (bound values) and tells whether the row
// was there and met the condition: MySQL reports only changed rows, so an
// update that wrote the same values is checked by a look-up.
bool updateItem(Dbfunc *db, qlonglong id, const QString &statement, const QVariantList &values,
                const QString &condition = QString());

// The items row of the id, all columns (with the list's total columns);
// empty when it is gone.
QVariantMap itemRow(Dbfunc *db, qlonglong id);

} // namespace AdSql
