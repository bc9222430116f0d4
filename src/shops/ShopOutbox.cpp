/*
 * Moves an item into the outbox folder so that its shop change is published. queueForUpdate reads
 * the item's state, refuses it when held, builds the columns from that state and writes them with
 * AdWrites::queue, all inside one FolderTransaction. Folder counts are changed through the
 * caller's callback, and only once the write is known to be stored.
 */
#include "ShopOutbox.h"

#include "ShopItems.h"

#include "common/HttpHelpers.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>

namespace {

struct OutboxMarketplace
{
    const char *active;
    const char *flag;
};

// Pairs the column that says an ad runs on a marketplace with the column that requests its update
// there. A marketplace missing here would not be marked when an online item is queued.
const OutboxMarketplace kOutboxMarketplaces[] = {
    { "ebay_active", "do_update_ebay" },
    { "marktde_active", "do_update_marktde" },
    { "quoka_active", "do_update_quoka" },
    { "kalaydo_active", "do_update_kalaydo" },
};

int outboxNumber(const QVariantMap &row, const char *column)
{
    // Reads through text, so a missing column, NULL or a text that is no number all give 0.
    return row.value(QLatin1String(column)).toString().trimmed().toInt();
}

} // namespace

int ShopOutbox::countedFolder(int folder, int folderActive)
{
    // Folder -9 with folderActive 12 gives 12, and -9 with 0 stays -9. Other folders are returned
    // as they are, whatever folderActive holds.
    return folder == -9 && folderActive >= 1 ? folderActive : folder;
}

QString ShopOutbox::heldNotice(const QString &title)
{
    return tr("\"%1\" wird gerade inseriert oder auf der Plattform geprüft; die Änderung aus dem Shop wurde in "
              "diese Anzeige nicht übernommen.")
        .arg(title);
}

bool ShopOutbox::queueForUpdate(Dbfunc &db, qint64 itemId, const QString &waitingText,
                                const CountChange &changeFolderCount, const QVariantMap &extra, bool *held,
                                int returnTo)
{
    if (held)
        *held = false;
    // Must be opened before the read: the row lock of FOR UPDATE lasts only as long as the
    // transaction around it.
    FolderTransaction transaction(&db);
    // Read with a lock (MySQL): no worker claims the item between the
    // check of its hold and the update.
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &db,
        QStringLiteral("SELECT folder, folderold, folderactive, ebay_active, marktde_active, quoka_active, "
                       "kalaydo_active, is_edit FROM items WHERE id=?")
            + (db.isMySql ? QStringLiteral(" FOR UPDATE") : QString()),
        { itemId });
    if (rows.isEmpty())
        return false;
    const QVariantMap &row = rows.first();
    if (AdHold::kindOf(outboxNumber(row, "is_edit")) != AdHold::Kind::None) {
        qInfo() << "Item" << itemId << "is held for publishing; its shop change waits";
        if (held)
            *held = true;
        return false;
    }
    const int folder = outboxNumber(row, "folder");
    const bool queued = folder == -2;
    // For an item already queued, returnTo is ignored and its stored folderold decides. Otherwise
    // folder 5 with returnTo -9 gives from -9, so the item is also treated as online below and its
    // active marketplaces are marked.
    const int from = queued ? outboxNumber(row, "folderold") : returnTo != 0 ? returnTo : folder;
    const bool online = from == -9 || from == -7;

    AdValues columns = ShopItems::valuesOf(extra);
    if (!queued)
        columns << qMakePair(QStringLiteral("folderold"), QVariant(from));
    columns << qMakePair(QStringLiteral("lasterror"), QVariant(QStringLiteral("WILLSEND") + waitingText));
    columns << qMakePair(QStringLiteral("pcname"), QVariant(localHostName()));
    if (online) {
        columns << qMakePair(QStringLiteral("do_update"), QVariant(0));
        for (const OutboxMarketplace &m : kOutboxMarketplaces) {
            if (outboxNumber(row, m.active) == 1)
                columns << qMakePair(QString::fromLatin1(m.flag), QVariant(1));
        }
    }
    // An online ad's active platform rows are sent again too.
    AdValues platformRows;
    if (online)
        platformRows << qMakePair(QStringLiteral("ip_do_update"), QVariant(1));
    const AdWriteResult result = AdWrites(&db).queue(
        AdSelection::one(itemId).wherePlatformRows(QStringLiteral("ip_active=1")), columns, platformRows);
    if (!result.held.isEmpty() && held)
        *held = true;
    // ok() alone is not enough: a write can succeed and still leave this item alone, so its id
    // must be among the changed ones.
    const bool stored = result.ok() && result.changed.contains(itemId);
    // The commit is tried only for a stored change. When no transaction is open, the stored write
    // alone counts as success.
    if (!stored || (transaction.isOpen() && !transaction.commit())) {
        qWarning() << "Item" << itemId << "could not be queued for its update";
        return false;
    }
    // The counts follow the folder the item really stood in, not from, which returnTo may have
    // replaced. An item in -9 with folderactive 12 lowers the count of 12 and raises that of -2.
    if (!queued && changeFolderCount) {
        changeFolderCount(countedFolder(folder, outboxNumber(row, "folderactive")), -1);
        changeFolderCount(-2, +1);
    }
    return true;
}
