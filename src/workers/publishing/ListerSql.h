#pragma once

#include "db/AdHold.h"
#include "db/AdWrites.h"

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

// Writes of one ad through the door (AdWrites), counted like exec(): 1 when
// the ad took them, 0 when it was left alone (another state, gone), -1 on
// failure. ownRun: the publishing run's own ad (claimed here, is_edit 4);
// freeAd: an ad no hold keeps (a copy the run made, a served request).
int ownRun(Dbfunc *db, qint64 id, const AdValues &items, const AdValues &platformRows = {});
int freeAd(Dbfunc *db, qint64 id, const AdValues &items, const AdValues &platformRows = {});


// Local time as the database stores it: now, and now plus days.
QString nowText();
QString daysFromNow(int days);

// The text that marks an ad as queued for publishing.
QString queuedText();

// True for a marketplace's listing that has ended (state "DELETED", no id)
// while the ad is queued for the update of its online listings (folderold
// -9 or -7): the update leaves it ended. Never published, or asked to be
// listed anew (the seller's new listing and the stock's clear the state),
// it is listed there.
bool endedListing(const QString &state, const QString &adId, int folderOld);

// The holds of items.is_edit the worker writes (AdHold): online with an id
// that could not be stored; a cut-off publication waiting for the check of
// the account's listing (InterruptedPublications), and the same when the
// marketplace refuses that check; a run from its claim to its end.
constexpr int kIdNotStored = AdHold::kIdNotStored;
constexpr int kBeingChecked = AdHold::kBeingChecked;
constexpr int kCheckRefused = AdHold::kCheckRefused;
constexpr int kPublishing = AdHold::kPublishing;

} // namespace ListerSql
