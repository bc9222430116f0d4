#pragma once

#include "db/AdWrites.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class Dbfunc;

// The stored items of one shop record (its external id) and the shop's
// stock written to them, through the door for writes of ads (AdWrites).
namespace ShopItems {

// The ids of the record's items, ascending; empty when none (or the read
// failed).
QList<qlonglong> of(Dbfunc &db, const QString &externalId);
// Those of them meeting a fixed condition on items ("folder>0"): a write
// meant for them alone names no other item as left alone.
QList<qlonglong> of(Dbfunc &db, const QString &externalId, const QString &condition);

// The shop's stock into every item of the record whose quantity differs.
// The stock is the shop's count, not the ad's contents: no hold keeps it.
// False when the write failed.
bool writeQuantity(Dbfunc &db, const QString &externalId, int quantity);
// The same for one item.
bool writeQuantity(Dbfunc &db, qlonglong itemId, int quantity);

// A record's columns as the door takes them; as Dbfunc::updateRecord, a
// value the shop left empty (null) is written as "".
AdValues valuesOf(const QVariantMap &columns);

} // namespace ShopItems
