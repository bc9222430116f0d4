/*
 * Sends ads back through the shop import by setting their external_change to a date far in the
 * past, and copies template texts into ads in the online, planned and outbox folders. Ads and
 * templates belong together when they carry the same externalid. Each action does its writes in
 * one FolderTransaction and reports to the seller through showMessage; ads the write left alone
 * are told separately from failures. The import is woken only after the commit, so that it finds
 * the new dates in the database.
 */
#include "ShopInterfaceActions.h"

#include "AdActionFrame.h"
#include "AdSql.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

#include <QSqlQuery>

namespace {

// Written to external_change in place of the stored date, for the selected ads and for all ads
// sharing their externalid.
const QString kChangedLongAgo = QStringLiteral("2001-01-01 00:00:00");

} // namespace

QList<qlonglong> ShopInterfaceActions::selectedIds() const
{
    // The list holds its ids as text; the writes and queries here need them as numbers.
    return AdSql::numericIds(AdActionFrame::selectedIds(h.list));
}

void ShopInterfaceActions::syncSelection()
{
    if (!h.db)
        return;
    AdWriteResult result;
    {
        // The inner block ends the transaction before the success message is shown and the import
        // is woken.
        FolderTransaction transaction(h.db);
        if (transaction.isOpen())
            result = AdWrites(h.db).writeTexts(AdSelection::of(selectedIds()),
                                               { { QStringLiteral("external_change"), kChangedLongAgo } });
        if (!result.ok())
            transaction.rollback();
        // This relies on commit() returning false after the rollback above and for a transaction
        // that never opened. The write's own error is preferred, because it names the cause.
        if (!transaction.commit()) {
            showMessage(h.window, result.ok() ? transaction.error() : result.error, 1);
            return;
        }
    }
    AdActionFrame::tellLeftAlone(h.window, result);
    showMessage(h.window,
                tr("Die ausgewählten Artikel werden mit der nächsten Einlesung über die externe Schnittstelle "
                   "synchronisiert"),
                0);
    if (h.wakeShopImport)
        h.wakeShopImport();
}

// Works per article, not per ad: each selected id leads to its externalid, and from there to all
// ads with that key. With ads 5 and 9 both under key "A_1", selecting 5 alone resets both. The
// first failure undoes the articles done before it.
void ShopInterfaceActions::resetChangeDates()
{
    if (!h.db)
        return;
    {
        FolderTransaction transaction(h.db);
        if (!transaction.isOpen()) {
            showMessage(h.window, transaction.error(), 1);
            return;
        }
        AdWrites writes(h.db);
        AdWriteResult leftAlone;
        for (qlonglong id : selectedIds()) {
            const QString key =
                h.db->selectValue(QStringLiteral("SELECT externalid FROM items WHERE id = ?"), { id });
            // An ad without a shop key is skipped. Passing the empty text on would match all ads
            // whose externalid is empty and reset them too.
            if (key.isEmpty())
                continue;
            // Every ad of the shop's article.
            QList<qlonglong> sameArticle;
            // Tells a failed SELECT from one without rows: both give an empty list, but only the
            // failure must end the action.
            bool read = false;
            for (const QVariantMap &row :
                 FolderSql::selectBound(h.db, QStringLiteral("SELECT id FROM items WHERE externalid = ?"), { key }, &read))
                sameArticle << row.value(QStringLiteral("id")).toLongLong();
            AdWriteResult written;
            if (read)
                written = writes.writeTexts(AdSelection::of(sameArticle),
                                            { { QStringLiteral("external_change"), kChangedLongAgo } });
            else
                written.error = h.db->lastError;
            if (!written.ok()) {
                transaction.rollback();
                showMessage(h.window, written.error, 1);
                return;
            }
            // Collected over all articles, so the seller gets one message after the commit and not
            // one per article.
            leftAlone.add(written);
        }
        // Every interface reads all its articles again, whatever was chosen.
        if (FolderSql::execCounted(h.db, QStringLiteral("UPDATE extapis SET extapis_lastrefresh = ?"),
                                   { QStringLiteral("1981-01-01") })
            < 0) {
            // Taken before the rollback, which uses the same Dbfunc and could replace lastError.
            // Only a negative count leads here: with no interface set up the UPDATE touches 0 rows
            // and the action goes on.
            const QString error = h.db->lastError;
            transaction.rollback();
            showMessage(h.window, error, 1);
            return;
        }
        if (!transaction.commit()) {
            showMessage(h.window, transaction.error(), 1);
            return;
        }
        AdActionFrame::tellLeftAlone(h.window, leftAlone);
    }
    if (h.wakeShopImport)
        h.wakeShopImport();
    if (h.sendNotification)
        h.sendNotification(tr("Die Schnittstelle wird nun synchronisiert"));
}

int ShopInterfaceActions::takeOverDescriptions()
{
    if (!h.db)
        return 0;
    int updated = 0;
    int held = 0;
    {
        FolderTransaction transaction(h.db);
        if (!transaction.isOpen()) {
            showMessage(h.window, transaction.error(), 1);
            return 0;
        }
        // The list is read in full before the loop starts writing to the same table. Ads without
        // an externalid are left out, as no template can be matched to them.
        const DbRows ads = h.db->selectRows(QStringLiteral("SELECT id, externalid FROM items WHERE folder IN "
                                                           "(-9, -7, -2, -3) AND externalid IS NOT NULL AND "
                                                           "externalid <> '' ORDER BY id"));
        for (const DbRow &ad : ads) {
            // Templates are the rows in folders above 0. If several share the key, the lowest id
            // wins: with templates 12 and 15, the ad gets the text of 12. Without a template the
            // ad keeps its text and is not counted.
            QSqlQuery query(h.db->database);
            if (!FolderSql::execBound(h.db, query,
                                      QStringLiteral("SELECT `desc` FROM items WHERE externalid = ? AND folder > 0 "
                                                     "ORDER BY id"),
                                      { ad.value(QStringLiteral("externalid")) })
                || !query.next())
                continue;
            const QVariant description = query.value(0);
            // The value is copied out first, then the result set is closed, so no open SELECT on
            // items remains while the next statement updates that table.
            query.finish();
            // An ad being published or checked keeps its text.
            const AdWriteResult written = AdWrites(h.db).writeTexts(
                AdSelection::one(ad.value(QStringLiteral("id")).toLongLong()), { { QStringLiteral("desc"), description } });
            if (!written.held.isEmpty())
                ++held;
            else if (written.ok())
                ++updated;
        }
        if (!transaction.commit()) {
            showMessage(h.window, transaction.error(), 1);
            // Returns 0 although updated may be higher: without the commit none of the counted
            // texts is stored.
            return 0;
        }
    }
    QString message = tr("Der Vorgang wurde erfolgreich abgeschlossen, %n wurden aktualisiert", nullptr, updated);
    if (held > 0)
        message += QLatin1Char('\n') + AdHold::leftAloneMessage(held);
    showMessage(h.window, message, held > 0 ? 1 : 0);
    return updated;
}
