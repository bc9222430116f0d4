#pragma once

#include "common/AdItem.h"

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

class Dbfunc;

// Tells whether a listing the marketplace shows is the publication of a
// local ad whose upload was cut off (the program ended while the
// marketplace was answering): the publishing worker's recovery links such a
// listing to its ad, and the ad synchronisation leaves it alone meanwhile,
// so the seller never gets it twice - neither online nor as a second row.
//
// A listing matches when its title, price and description agree with the
// ad's (placeholders filled in, entities and tags dropped, blanks folded,
// letter case ignored; a listing without a description or postal code is
// not compared on it; the platform may append the account's footer to the
// description).
namespace PublicationMatch {

// The platform codes: "eBay Kleinanzeigen", "markt.de", "shpock", "willhaben.at".
bool matches(Dbfunc *db, const QVariantMap &item, const AdItem &listed);

// Outbox ads of the account on the platform that were claimed for a first
// publication (items.is_edit 1 with no error, or held by the recovery) and
// have no id there yet.
QList<QVariantMap> claimedAds(Dbfunc *db, const QString &platform, qint64 account);

// True when a claimed ad of the account could be the origin of the listing:
// the synchronisation then does not insert it as a new ad.
bool pendingOrigin(Dbfunc *db, const QString &platform, qint64 account, const AdItem &listed);

// The text an ad is held with while its interrupted publication waits to
// be checked against the marketplace.
QString checkingText();

// How far a listing's start may lie before the claim (clocks differ).
constexpr int kClockToleranceSeconds = 120;

} // namespace PublicationMatch
