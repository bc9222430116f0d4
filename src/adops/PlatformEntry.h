#pragma once

#include "common/AccountItem.h"
#include "platforms/IApi.h"

#include <QHash>
#include <QString>

#include <memory>

// The marketplaces the immediate ad actions (pause, resume, extend, end)
// reach. kalaydo is never one of them.
enum class AdPlatform { None, EbayKleinanzeigen, MarktDe, Quoka, Shpock, Willhaben };

inline uint qHash(AdPlatform platform, uint seed = 0)
{
    return ::qHash(int(platform), seed);
}

// Where in a joined item row a publication was found.
enum class EntrySource { EbayKleinanzeigen, MarktDe, Quoka, PlatformRow };

// One platform on which a selected ad is online.
struct PlatformEntry
{
    int accountId = 0;
    // What the IApi operation receives (Quoka: quokaid, "|||", quokaidmod).
    QString reference;
    // The value of the ad id column alone (Quoka: quokaid).
    QString adId;
    EntrySource source = EntrySource::EbayKleinanzeigen;
};

// The account of one entry, whose adapter is made for one call only (on the
// call's thread), and where its state is stored.
struct PlatformTarget
{
    AdPlatform platform = AdPlatform::None;   // None: the action does not serve this account
    QString platformText;                     // accounts.platform as stored, for the texts
    QString stateColumn;                      // state, marktdestate, quokastate or ip_state
    bool ipRow = false;                       // the state lives in ip_items_platforms
    AccountItem account;                      // as AccountDatabase reads it
};

// The outcome of one adapter call.
struct CallOutcome
{
    bool ok = false;
    bool unsupported = false;   // the platform cannot do the operation at all
    // The call went out and its answer was cut off (Abbrechen, the quit):
    // the platform may have done it.
    bool unknown = false;
    // Not sent: the seller had cancelled the action's calls before.
    bool notSent = false;
    QString error;              // German text, never empty on failure
};
