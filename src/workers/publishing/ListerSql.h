#pragma once

#include "db/AdHold.h"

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

// The holds of items.is_edit the worker writes (AdHold): online with an id
// that could not be stored; a cut-off publication waiting for the check of
// the account's listing (InterruptedPublications), and the same when the
// marketplace refuses that check; a run from its claim to its end.
constexpr int kIdNotStored = AdHold::kIdNotStored;
constexpr int kBeingChecked = AdHold::kBeingChecked;
constexpr int kCheckRefused = AdHold::kCheckRefused;
constexpr int kPublishing = AdHold::kPublishing;

} // namespace ListerSql
