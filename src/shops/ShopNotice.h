#pragma once

#include "ShopOutbox.h"

#include "db/AdWriteResult.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class Dbfunc;
class Shopware;

// An activity entry for a shop record the import holds back (a product
// without a price, variations that did not come): an interface error entry
// ("xfail") of the current interface, written at most once a day with the
// same text, so that a record held on every cycle does not fill the
// activity list. True when the entry was written now.
namespace ShopNotice {

bool held(Shopware &worker, Dbfunc &db, const QString &text);
// The rule itself, for every worker's notices: whether an entry of this
// kind with this title and text was written today already.
bool writtenToday(Dbfunc &db, const QString &kind, const QString &title, const QString &text);

// The text of such an entry for one shop article: its name (at most 200
// characters, on one line), its number in the shop and why it is held.
QString articleHeld(const QString &name, const QString &articleId, const QString &reason);

// Queues an item whose shop article changed (ShopOutbox::queueForUpdate).
// An item the publishing worker holds is left alone, and the seller reads
// (once a day per ad) that the shop's change did not reach it. False when
// the item was not queued.
bool queueForUpdate(Shopware &worker, Dbfunc &db, qint64 itemId, const QString &waitingText,
                    const ShopOutbox::CountChange &changeFolderCount, const QVariantMap &extra = {});

// Writes a shop article's contents (title, description, price, pictures and
// the change mark that goes with them) to the items `where` names (with
// positional bound values). An item a hold keeps from its texts is left
// alone, its change mark too, so that the run after the hold has ended
// takes the change; the seller reads (once a day per ad) that it did not
// reach it. Returns the number of items left alone, -1 when the write
// failed.
int writeContents(Shopware &worker, Dbfunc &db, const QVariantMap &columns, const QString &where,
                  const QVariantList &values);

// What an import's write through the door left alone (held, moved
// meanwhile, gone): an interface entry naming the ads and why (at most once
// a day with the same text); a failed write goes to the log. The result
// itself, for the caller's own checks.
AdWriteResult leftAlone(Shopware &worker, Dbfunc &db, const AdWriteResult &result);
// The same for a worker of its own kind: tell writes the entry's text.
AdWriteResult leftAlone(Dbfunc &db, const AdWriteResult &result, const std::function<void(const QString &)> &tell);
// The same into the log only, for writes whose left-alone ads take the
// change by themselves later (a change mark kept by a held ad); what names
// the write.
AdWriteResult logLeftAlone(const AdWriteResult &result, const char *what);

} // namespace ShopNotice
