#pragma once

#include <QString>
#include <QList>
#include <QVariantList>

class Dbfunc;

// Bound statements of the publishing worker on its connection. Every value
// from an ad, an account or a marketplace enters as a bound value.
namespace ListerSql {

// Runs one statement; the number of affected rows, -1 on failure (logged).
int exec(Dbfunc *db, const QString &statement, const QVariantList &values = {});
// The number of result rows of a SELECT; 0 on failure (logged).
int count(Dbfunc *db, const QString &statement, const QVariantList &values = {});

// Numeric ids joined by commas, for an "id IN (...)" list.
QString idList(const QList<qint64> &ids);

// Local time as the database stores it: now, and now plus days.
QString nowText();
QString daysFromNow(int days);

// The text that marks an ad as queued for publishing.
QString queuedText();

// items.is_edit of an outbox ad that is online on a marketplace whose id
// could not be stored: neither the worker nor a retry may take it up again
// (it would be published a second time); only the seller settles it.
constexpr int kIdNotStored = 2;

// items.is_edit of an outbox ad whose publication was cut off and may have
// reached the marketplace: it waits until the recovery has read the
// account's listing (InterruptedPublications). Neither a retry, the editor
// nor a cancel takes it meanwhile; lasterror only shows why.
constexpr int kBeingChecked = 3;

} // namespace ListerSql
