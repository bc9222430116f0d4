#pragma once

#include "PlatformAdRefresh.h"

#include "common/AdItem.h"

#include <QCoreApplication>

class Api_Quoka;

// The Quoka ad refresh: every active Quoka account's ads as the adapter
// lists them. New ads are inserted with their pictures, known ones take
// over Quoka's state, counts, dates and change key (rising counts become
// activity entries), and the account's ads Quoka no longer lists are
// marked deleted - only after a complete list, and not when an ad could not
// be looked up. Folders are left to the reconciliation. Each ad's writes
// form one transaction; a stop ("AppDown", "datatransfer") falls between
// two ads and then marks nothing.
class QuokaAdRefresh : private PlatformAdRefresh
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Ads)

public:
    QuokaAdRefresh(EbayKl_Ads *worker, Dbfunc *db);
    void run();

private:
    enum class Outcome { Done, Skipped, Stopped };
    Outcome refreshAccount(const DbRow &account, int position, int total);
    // False when the ad could not be looked up.
    bool handleAd(int accountId, const AdItem &ad, Api_Quoka &api);
    bool insertAd(int accountId, const AdItem &ad, const QVariantMap &pictures);
    // The picture columns of a new ad, downloaded before its transaction.
    QVariantMap fetchPictures(const AdItem &ad);
    // extended: the ad was just extended (before the transaction) to newEnd.
    bool updateRow(const DbRow &row, const AdItem &ad, bool extended, const QString &newEnd);

    // The pause after each visitor or watcher entry; the entries of the
    // ad's transaction are counted and paused for after its commit.
    static constexpr int kEntryPauseMs = 30;
    int m_entryPauses = 0;
    int m_total = 0;
    int m_counter = 0;
};
