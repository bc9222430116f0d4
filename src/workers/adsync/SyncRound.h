#pragma once

#include "common/NewsItem.h"

#include <QString>

class SyncSql;

// Small rules shared by the steps of one synchronisation round.
namespace SyncRound {

// The wait after a synchronising round, from the local hour (0-23) and the
// number of active ads: at night (23 to 07) one hour, two above 5000 ads; by
// day 15 minutes up to 1500 ads, an hour up to 5000, else two hours.
int waitSeconds(int hour, int activeAds);

// True when the round must stop before its next statement: the program is
// closing ("AppDown") or a database transfer has started ("datatransfer").
bool mustStop();

// A notification text "title§§§body"; the separator is taken out of both
// parts, so a marketplace title cannot add parts of its own.
QString notification(const QString &title, const QString &body);

// The current local time as the database stores it.
QString nowText();

// Writes one activity entry (itemshistory: price 0, pricetype 0, platform
// empty, indate now) and reads it back. ok is false when nothing could be
// read back (then nothing is to be shown).
NewsItem writeEntry(SyncSql &sql, const QString &infotype, const QString &text, const QString &title,
                    const QString &itemId, bool *ok);

// The item's row with its totals, the extra values of a "visitors" or
// "watchers" entry; empty when the row is gone.
QVariantMap itemRow(SyncSql &sql, const QString &itemDbId);

// Prices of the marketplaces are whole units: rounded once, here.
int wholePrice(double amount);

} // namespace SyncRound
