#pragma once

#include "common/AdItem.h"
#include "platforms/SentAdText.h"

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

#include <optional>

class Dbfunc;

// Tells whether a listing the marketplace shows is the publication of a
// local ad whose upload was cut off (the program ended while the
// marketplace was answering): the publishing worker's recovery links such a
// listing to its ad, and the ad synchronisation leaves it alone meanwhile,
// so the seller never gets it twice - neither online nor as a second row.
//
// A listing matches when its title, price and description agree with what
// the platform's adapter sent for the ad (SentAdText: placeholders filled
// in, footer appended, cut to the platform's lengths, the amount as sent;
// kept with the publication's claim, else read from the row as it is now),
// with every entity decoded, then tags dropped, blanks folded and letter
// case ignored; a listing without a description or postal code is not
// compared on it, nor on its price when no amount was sent; descriptions are
// compared without their white space, and the listed one may go on after the
// sent one or be cut short.
namespace PublicationMatch {

// The platform codes: "eBay Kleinanzeigen", "markt.de", "shpock", "willhaben.at".
// item: the ad's row with the account's "footer" (and the platform row's
// "ip_title"), as claimedAds() gives it.
bool matches(Dbfunc *db, const QString &platform, const QVariantMap &item, const AdItem &listed);
// The same with what was sent; item gives the postal code.
bool matches(const SentAdText &sent, const QVariantMap &item, const AdItem &listed);

// The postal code the ad goes out with: its own, else the account's
// ("accountpostalcode"), without a location id in brackets.
QString postalCode(const QVariantMap &item);

// The title and description the platform's adapter sends for the ad.
SentAdText sentText(Dbfunc *db, const QString &platform, const QVariantMap &item);

// Ads of the account on the platform that were claimed for a first
// publication (items.is_edit ListerSql::kPublishing, or held for the check,
// ListerSql::kBeingChecked or kCheckRefused; in any folder) and have no id
// there yet.
QList<QVariantMap> claimedAds(Dbfunc *db, const QString &platform, qint64 account);
// The one ad of claimedAds(); empty when it is not among them.
QVariantMap claimedAd(Dbfunc *db, const QString &platform, qint64 account, qint64 itemId);
// The claimed ad as claimedAd() gives it, but only while an id there is
// stored (its column: "storedid"); empty otherwise.
QVariantMap claimedAdWithId(Dbfunc *db, const QString &platform, qint64 account, qint64 itemId);

// True when a claimed ad of the account could be the origin of the listing:
// the synchronisation then does not insert it as a new ad.
bool pendingOrigin(Dbfunc *db, const QString &platform, qint64 account, const AdItem &listed);
// The claimed ads of the account (claimedAds) the listing matches, each by
// the texts its claim in the journal keeps, else by its row.
QList<qint64> matchingClaims(Dbfunc *db, const QString &platform, qint64 account, const AdItem &listed);

// Whether a listing of the account is one a publication may have made: on
// offer or waiting to go online (AdItem::folder -9), not paused, ended or
// never activated.
bool onOffer(const AdItem &listed);

// The text an ad is held with while its interrupted publication waits to
// be checked against the marketplace.
QString checkingText();

// How far a listing's start may lie before the claim: when the marketplace
// named its time, the claim is taken to its clock and only the time its
// requests take is allowed; without it the workstation's clock may be off
// by tens of minutes (the ids stored already keep older listings out).
constexpr int kClockToleranceSeconds = 120;
constexpr int kUnknownClockToleranceSeconds = 30 * 60;
// The earliest start a listing made by a publication claimed at claimed
// (this workstation's time) may name; clockOffset: how far the
// marketplace's clock is ahead, where known.
QDateTime earliestStart(const QDateTime &claimed, std::optional<qint64> clockOffset);

} // namespace PublicationMatch
