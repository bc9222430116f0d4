/*
 * Carries out the seller's actions on the ad that a conversation window belongs to.
 * changeAdState() takes the ad's id from the window's pause button, checks that the ad is still
 * there and passes the action on. Ending takes two calls: action 4 opens a dialog that does not
 * block and stores it in the window, and action 3 later reads the answers from that stored dialog.
 * A sale with the ad staying online is written to an offline copy; other answers go to EndAction.
 */
#include "ConversationAdRunner.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "EndAction.h"
#include "EndAd.h"
#include "ConversationPause.h"
#include "Sale.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "messages/ConversationPopUp.h"
#include "widgets/MessageBoxes.h"

#include <QDockWidget>
#include <QPushButton>

namespace {

// Gives null when the window has no button of that name, so callers check the result.
QPushButton *button(ConversationPopUp *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

// Both are needed: an active flag of 1 with an empty marketplace id does not count as online.
bool online(const DbRow &row, const char *active, const char *id)
{
    return row.value(QLatin1String(active)).toInt() == 1 && !row.value(QLatin1String(id)).toString().isEmpty();
}

} // namespace

void ConversationAdRunner::changeAdState(ConversationPopUp *window, int action)
{
    QPushButton *pause = button(window, "PauseButton");
    const QString itemId = pause ? QString::number(pause->property("id").toInt()) : QString();
    AdActionFrame frame(h);
    const DbRows rows = frame.joinedRows(itemId);
    if (rows.isEmpty()) {
        showMessage(window, tr("Die gesuchte Anzeige konnte nicht gefunden werden"), 0);
        return;
    }
    switch (action) {
    // 1 pauses and 2 resumes.
    case 1:
    case 2:
        // Drawn anew only when the ad moved: the buttons follow its folder.
        if (ConversationPause(h).run(window, itemId, action == 1))
            window->loadConversation(window->conversationId);
        return;
    case 4:
        openEndDialog(window, itemId);
        return;
    case 3:
        endAfterDialog(window, itemId);
        return;
    default:
        return;
    }
}

void ConversationAdRunner::openEndDialog(ConversationPopUp *window, const QString &itemId)
{
    AdActionFrame frame(h);
    const DbRows rows = frame.joinedRows(itemId);
    bool ebay = false, markt = false, quoka = false, shpock = false, willhaben = false;
    // The ad can come as several joined rows, so one row that is online is enough to set a
    // platform's flag.
    for (const DbRow &row : rows) {
        ebay = ebay || online(row, "ebay_active", "itemid");
        markt = markt || online(row, "marktde_active", "marktdeid");
        quoka = quoka || online(row, "quoka_active", "quokaid");
        const QString type = row.value(QStringLiteral("ip_platformtype")).toString().toLower();
        // Shpock and willhaben share the ip_ columns; only the platform type tells them apart.
        const bool ip = row.value(QStringLiteral("ip_account")).toInt() >= 1 && online(row, "ip_active", "ip_itemid");
        shpock = shpock || (ip && type == QLatin1String("shpock"));
        willhaben = willhaben || (ip && type == QLatin1String("willhaben.at"));
    }
    // The dialog leaves the window usable, so both buttons are disabled to keep a second end or an
    // edit from starting beside it.
    if (QPushButton *end = button(window, "EndButton"))
        end->setEnabled(false);
    if (QPushButton *edit = button(window, "EditButton"))
        edit->setEnabled(false);
    auto *dialog = new EndAd(window, ebay, markt, false, willhaben, shpock, quoka, rows.first().value(QStringLiteral("price")).toInt(),
                             window->conversationId.toInt(), {});
    window->endAdDialog = dialog;
    QObject::connect(dialog, &QDialog::rejected, window, &ConversationPopUp::cancelEndAd);
    QObject::connect(dialog, &QDialog::accepted, window, &ConversationPopUp::resumeEndAd);
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    // Puts the dialog left of the dock with the lower edges level: a dock at 1000, 100 that is 600
    // high and a dialog of 400 by 300 give 600, 400.
    if (window->dock) {
        const QRect dock = window->dock->geometry();
        dialog->move(dock.x() - dialog->width(), dock.y() + dock.height() - dialog->height());
    }
}

void ConversationAdRunner::endAfterDialog(ConversationPopUp *window, const QString &itemId)
{
    // Without a dialog opened by action 4 there are no answers, and nothing happens.
    auto *dialog = qobject_cast<EndAd *>(window->endAdDialog.data());
    if (!dialog)
        return;
    const EndAnswers answers = dialog->answers();
    Dbfunc *db = h.db;
    const int saleFolder = answers.sale.saleFolder();
    if (answers.isSale && answers.notEndPlease) {
        // The ad stays online: the sale goes onto an offline copy.
        const int copy = Sale::makeOfflineCopy(db, itemId.toInt(), saleFolder);
        if (copy <= 0) {
            showMessage(window, tr("Der Verkauf wurde nicht eingetragen: die Kopie der Anzeige für den Verkaufsordner ließ sich nicht "
                                   "anlegen (%1).")
                                    .arg(db->lastError),
                        2);
            return;
        }
        // Counted before the sale is written, because the copy lies in the folder even if that
        // write fails.
        if (h.changeFolderCount)
            h.changeFolderCount(saleFolder, 1);
        const AdWriteResult written = answers.sale.writeTo(db, copy);
        // The sale counts as entered only if the copy is among the changed ads. Otherwise the dock
        // stays visible behind the message.
        if (!written.changed.contains(copy)) {
            showMessage(window, Sale::notWrittenText(
                                    AdSql::itemRow(db, copy).value(QStringLiteral("title")).toString(), written), 2);
            return;
        }
        if (window->dock)
            window->dock->hide();
        return;
    }
    EndAction(h).runWith({ itemId }, answers);
    // The folder is read again, as ending may have filed the ad elsewhere. A vanished row gives 0
    // and so no congratulation.
    const QList<QVariantMap> rows
        = FolderSql::selectBound(db, QStringLiteral("SELECT folder FROM items WHERE id = ?"), { itemId.toLongLong() });
    const int folder = rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("folder")).toInt();
    if (folder == -6)
        showMessage(window, tr("Glückwunsch! Die Anzeige liegt nun im Ordner \"Auf Zahlung warten\""), 0);
    window->loadConversation(window->conversationId);
}
