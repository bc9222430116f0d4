#pragma once

#include "common/AccountItem.h"
#include "common/AdItem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Dbfunc;
struct EbayKlAdRecord;
struct MarktDeAdRecord;

// An account's own ads as its marketplace lists them, read with the calls
// the ad synchronisation makes (eBay Kleinanzeigen: the relay's ad pages;
// markt.de: the ad list with the details of ads not stored yet; Shpock and
// willhaben: the adapter's ad list). Each ad gives its id, title,
// description, price, postal code (where the platform has one) and the
// start of its run (invalid when the marketplace did not say) and its state
// (AdItem::folder: -9 online or pending, -7 paused, -8 otherwise; every
// item of Shpock's list is online).
struct OwnAdsListing
{
    bool complete = false;   // every page read and well-formed
    QList<AdItem> ads;
    QString error;           // why the listing is incomplete
    // The account is refused until the seller mends it: not signed in, the
    // log-in failed, the list call answered with an error status or the
    // relay's error document.
    bool refused = false;
    // How far the marketplace's clock is ahead of this workstation's, where
    // its answers named their time (the relay, markt.de).
    std::optional<qint64> clockOffset;
};

class OwnAdsReader
{
    Q_DECLARE_TR_FUNCTIONS(OwnAdsReader)

public:
    // account: as AccountDatabase gives it. knownIds: the ids stored for
    // the account already (the adapters skip their detail requests for them).
    static OwnAdsListing read(const AccountItem &account, Dbfunc *db, const QStringList &knownIds);

    // One ad of the relay's list (its start time only when the list names it).
    static AdItem fromEbayKl(const EbayKlAdRecord &record, const QJsonObject &json = QJsonObject());
    // One ad of the markt.de list; details (of the detail reply) when read.
    static AdItem fromMarktDe(const MarktDeAdRecord &record, const QJsonObject *details = nullptr);

    // A start time as the relay lists it ("2024-03-01T10:00:00.000+0100",
    // with "Z", "+01:00" or no zone), in local time; invalid when it does
    // not parse.
    static QDateTime listedStart(const QString &text);

    // More pages than this leave a listing incomplete.
    static constexpr int kMaxPages = 500;

private:
    static OwnAdsListing readEbayKl(const AccountItem &account, Dbfunc *db);
    static OwnAdsListing readMarktDe(const AccountItem &account, Dbfunc *db, const QStringList &knownIds);
    // Shpock and willhaben through the adapter, after its log-in.
    static OwnAdsListing readAdList(const AccountItem &account, Dbfunc *db, const QStringList &knownIds,
                                    bool everyItemOnline);
};
