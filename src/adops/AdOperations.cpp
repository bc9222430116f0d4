/*
 * Turns the calls of the main window into ad actions, mostly by building a short-lived action
 * object from the shared host and running it. Planning, search and replace, and merging are
 * handled here: a modal dialog does the work, its results are copied out, and the list rows and
 * folder counts are then brought in line through an AdActionFrame. The end window for a single ad
 * runs without blocking instead and finishes in its accepted or rejected slot. The host's running
 * flag is what keeps a second action from starting.
 */
#include "AdOperations.h"

#include "ConversationAdRunner.h"

#include "AdActionFrame.h"
#include "AdConversationsAction.h"
#include "AdSql.h"
#include "BrowserAction.h"
#include "ClipboardAction.h"
#include "DeleteAction.h"
#include "EditAction.h"
#include "EndAction.h"
#include "EndAd.h"
#include "ExtendAction.h"
#include "MergeAds.h"
#include "PauseAction.h"
#include "PlatformReset.h"
#include "SearchAndReplace.h"
#include "ShopInterfaceActions.h"
#include "StartTimePlanning.h"
#include "TemplateAction.h"
#include "UploadAction.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "common/HttpHelpers.h"
#include "folders/AdListState.h"
#include "db/FolderSql.h"
#include "widgets/ActionProgress.h"
#include "widgets/MessageBoxes.h"

AdOperations::AdOperations(const AdActionHost &host, QObject *parent)
    : QObject(parent)
    , h(host)
{
    // A host without a running flag gets the one in this object. This has to come before the
    // conversation runner is built from h, so that both work with the same flag.
    if (!h.running)
        h.running = &m_running;
    // The conversation windows act on their ads through the same host.
    m_conversationRunner = std::make_unique<ConversationAdRunner>(h);
    ConversationAdActions::install(m_conversationRunner.get());
}

AdOperations::~AdOperations()
{
    // The installed pointer is not owning, and the runner dies with this object. It is withdrawn
    // only if it is still this object's runner, so one installed later by another object stays in
    // place.
    if (ConversationAdActions::installed() == m_conversationRunner.get())
        ConversationAdActions::install(nullptr);
}

void AdOperations::pauseOrResume()
{
    PauseAction(h).run();
}

void AdOperations::extend()
{
    ExtendAction(h).run();
}

void AdOperations::end()
{
    EndAction(h).run();
}

void AdOperations::openInBrowser()
{
    BrowserAction(h).openPages();
}

void AdOperations::copyLinks()
{
    BrowserAction(h).copyLinks();
}

void AdOperations::showEndWindowForDeleted(QString internalId, int targetFolder)
{
    // One end window at a time: m_endWindow stays set until the window is accepted or rejected,
    // and as a QPointer it turns null by itself if the dialog is destroyed first.
    if (adActionRunning() || m_endWindow)
        return;
    AdActionFrame frame(h);
    const DbRows rows = frame.joinedRows(internalId);
    if (rows.isEmpty())
        return;
    bool ebay = false, markt = false, quoka = false, shpock = false, willhaben = false;
    QStringList adIds;
    for (const DbRow &row : rows) {
        QStringList handled;
        for (const PlatformEntry &entry : AdActionFrame::collectPlatformEntries(row, handled)) {
            adIds << entry.adId;
            switch (entry.source) {
            case EntrySource::EbayKleinanzeigen:
                ebay = true;
                break;
            case EntrySource::MarktDe:
                markt = true;
                break;
            case EntrySource::Quoka:
                quoka = true;
                break;
            case EntrySource::PlatformRow: {
                // For an entry from a platform row the type decides the flag. It is lower-cased
                // first, so "Shpock" counts as well; other types set no flag, though their ad id
                // is still passed on.
                const QString type = row.value(QStringLiteral("ip_platformtype")).toString().toLower();
                shpock = shpock || type == QLatin1String("shpock");
                willhaben = willhaben || type == QLatin1String("willhaben.at");
                break;
            }
            }
        }
    }
    auto *dialog = new EndAd(h.window, ebay, markt, false, willhaben, shpock, quoka,
                             rows.first().value(QStringLiteral("price")).toInt(), 0, adIds, targetFolder);
    // The answer comes long after this call has returned, so the ad's id and target folder travel
    // on the dialog and are read back in the accepted slot.
    dialog->setProperty("internalId", internalId);
    dialog->setProperty("targetFolder", targetFolder);
    connect(dialog, &QDialog::accepted, this, &AdOperations::showEndWindowForDeletedAccepted);
    connect(dialog, &QDialog::rejected, this, &AdOperations::showEndWindowForDeletedCanceled);
    m_endWindow = dialog;
    dialog->show();
}

void AdOperations::showEndWindowForDeletedAccepted()
{
    EndAd *dialog = m_endWindow;
    if (!dialog)
        return;
    // Released before the end action runs, so the member no longer blocks a new end window. The
    // local pointer keeps the dialog usable until the end of this slot.
    m_endWindow = nullptr;
    const EndAnswers answers = dialog->answers();
    const QString id = dialog->property("internalId").toString();
    const int targetFolder = dialog->property("targetFolder").toInt();
    EndAction(h).runWith({ id }, answers, targetFolder);
    // The slot is called from the dialog's own signal, so the dialog may not be deleted directly
    // here; deleteLater() waits for the event loop.
    dialog->deleteLater();
}

void AdOperations::showEndWindowForDeletedCanceled()
{
    if (m_endWindow)
        m_endWindow->deleteLater();
    m_endWindow = nullptr;
}

int AdOperations::runDialog(QDialog *dialog)
{
    // A host with its own runDialog takes the place of exec(); its result is read as a dialog code
    // in the same way.
    if (h.runDialog)
        return h.runDialog(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    return dialog->exec();
}

QStringList AdOperations::selectedIds() const
{
    return AdActionFrame::selectedIds(h.list);
}

void AdOperations::refillRows(const QStringList &ids, qint64 lastedMs)
{
    if (!h.list)
        return;
    ActionProgress progress(h.list, ActionProgress::refreshText(), ids.size(), lastedMs);
    h.list->setUpdatesEnabled(false);
    // Drawing and signals of the list are held back while its rows change. The former blocking
    // state is kept and put back, so a block set by a caller survives.
    const bool blocked = h.list->blockSignals(true);
    const AdActionFrame::Refresh refresh = AdActionFrame(h).refreshRows(ids, &progress);
    h.list->blockSignals(blocked);
    h.list->setUpdatesEnabled(true);
    // With the list's signals blocked, a reload cannot announce itself through them, so the
    // buttons are updated by a direct call.
    if (refresh == AdActionFrame::Refresh::Reloaded && h.updateButtons)
        h.updateButtons();
}

void AdOperations::upload()
{
    if (adActionRunning())
        return;
    UploadAction(h).run();
}

void AdOperations::reinsert(const QString &platformId, const QString &platform, const QString &itemId)
{
    if (adActionRunning())
        return;
    PlatformReset(h).askReinsert(platformId, platform, itemId);
}

void AdOperations::resetPlatform(int platform)
{
    if (adActionRunning())
        return;
    // The upload follows only when the reset reports success.
    if (PlatformReset(h).reset(PlatformReset::Platform(platform)))
        UploadAction(h).run();
}

void AdOperations::remove()
{
    if (adActionRunning())
        return;
    DeleteAction(h).run();
}

void AdOperations::reread(const QString &question)
{
    if (adActionRunning())
        return;
    DeleteAction(h).reread(question);
}

void AdOperations::cut()
{
    ClipboardAction(h).cut();
}

void AdOperations::copy()
{
    ClipboardAction(h).copy();
}

void AdOperations::paste()
{
    if (adActionRunning())
        return;
    ClipboardAction(h).paste();
}

void AdOperations::planStartTime()
{
    if (adActionRunning() || !h.db || !h.list || !h.state)
        return;
    auto *dialog = new StartTimePlanning(selectedIds(), h.db, h.window);
    QHash<QString, int> seen;
    // Tells the dialog in which folder each selected ad was seen. A folder text that is not a
    // number leaves the ad out, rather than entering it as folder 0.
    for (const AdActionFrame::SelectedAd &ad : AdActionFrame(h).selection()) {
        bool filed = false;
        const int folder = ad.folder.toInt(&filed);
        if (filed)
            seen.insert(ad.id, folder);
    }
    dialog->setSeenFolders(seen);
    const bool accepted = runDialog(dialog) == QDialog::Accepted;
    const QStringList planned = dialog->plannedIds();
    dialog->deleteLater();
    if (!accepted || planned.isEmpty())
        return;
    // In folder -3 the planned ads stay in view, so their rows are just read again and no count
    // changes.
    if (h.state->currentFolder == -3) {
        refillRows(planned);
        return;
    }
    AdActionFrame frame(h);
    frame.begin();
    for (const QString &id : planned)
        frame.removeRow(id);
    // Elsewhere the planned ads leave the list and are counted over: with three planned ads,
    // folder -3 gains 3 and the source folder shown loses 3.
    frame.folderCount(-3, planned.size());
    frame.folderCount(UploadAction::shownSourceFolder(*h.state), -planned.size());
    frame.end();
}

void AdOperations::searchAndReplace()
{
    if (adActionRunning() || !h.db || !h.list || !h.state)
        return;
    auto *dialog = new SearchAndReplace(selectedIds(), h.db, h.window);
    const int folder = h.state->currentFolder;
    // Changed online ads go to the outbox inside the chunks that change
    // them; the update flags make the worker change them on their
    // marketplaces.
    dialog->setQueueOnlineAds(folder == -9 || folder == -7);
    const bool accepted = runDialog(dialog) == QDialog::Accepted;
    const bool platformField = dialog->platformFieldChosen;
    const QStringList changed = dialog->changedIds();
    const QList<SearchAndReplace::QueuedAd> queued = dialog->queuedAds();
    const qint64 writeMs = dialog->writeMs();
    dialog->deleteLater();
    // The rows are touched only after an accepted run that chose a platform field and changed at
    // least one ad.
    if (!accepted || !platformField || changed.isEmpty())
        return;
    if (folder != -9 && folder != -7) {
        refillRows(changed, writeMs);
        return;
    }
    AdActionFrame frame(h);
    frame.begin();
    // Net change per folder, collected before it is shown. Two queued ads counted in -9 and one in
    // -7 give -9: -2, -7: -1 and -2: +3.
    QMap<int, int> counts;
    QSet<QString> leaving;
    for (const SearchAndReplace::QueuedAd &ad : queued) {
        frame.removeRow(ad.id);
        leaving.insert(ad.id);
        counts[ad.countedFolder] -= 1;
        counts[-2] += 1;
    }
    // Changed but left where they were (held or moved meanwhile): shown as
    // stored.
    QStringList stayed;
    for (const QString &id : changed) {
        if (!leaving.contains(id))
            stayed << id;
    }
    if (!stayed.isEmpty()) {
        ActionProgress progress(h.list, ActionProgress::refreshText(), stayed.size(), writeMs);
        frame.refreshRows(stayed, &progress);
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        frame.folderCount(it.key(), it.value());
    frame.end();
    // The message depends on ads having reached folder -2, not merely on ads having changed.
    if (counts.value(-2) > 0 && h.trayMessage)
        h.trayMessage(tr("Anzeigenupdate"), tr("Die geänderten Anzeigen wurden zur Aktualisierung in den Ausgang "
                                              "verschoben"));
}

void AdOperations::merge()
{
    if (adActionRunning() || !h.db || !h.list)
        return;
    const QStringList ids = selectedIds();
    bool missing = false;
    const QString platform = MergeAds::conflict(h.db, ids, &missing);
    // Checked before the platform, since a selection reported this way ends the merge without a
    // message. A non-empty platform name is the conflict to show.
    if (missing)
        return;
    if (!platform.isEmpty()) {
        showMessage(h.window, tr("Mehrere Anzeigen sind bereits einem %1 Konto zugeordnet").arg(platform), 1);
        return;
    }
    auto *dialog = new MergeAds(ids, h.window, h.db);
    const bool accepted = runDialog(dialog) == QDialog::Accepted;
    // The results are copied before the dialog is handed to deleteLater(), because the list is
    // updated from them afterwards.
    const QString mainId = dialog->mainId;
    const QStringList merged = dialog->mergedIds;
    const QMap<int, int> counts = dialog->folderChanges;
    dialog->deleteLater();
    if (!accepted || merged.isEmpty())
        return;
    AdActionFrame frame(h);
    frame.begin();
    // The merged ads lose their rows, while the main ad keeps its row and has it read again. The
    // counts come ready from the dialog as changes per folder, not as totals.
    for (const QString &id : merged)
        frame.removeRow(id);
    frame.refreshRow(mainId, true);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        frame.folderCount(it.key(), it.value());
    frame.end();
}

void AdOperations::showConversations()
{
    AdConversationsAction(h).show();
}

void AdOperations::markSeen()
{
    AdConversationsAction(h).markSeen();
}

void AdOperations::syncOverInterface()
{
    ShopInterfaceActions(h).syncSelection();
}

void AdOperations::resetChangeDates()
{
    ShopInterfaceActions(h).resetChangeDates();
}

void AdOperations::takeOverDescriptions()
{
    ShopInterfaceActions(h).takeOverDescriptions();
}

void AdOperations::edit()
{
    if (adActionRunning())
        return;
    EditAction(h).run();
}

void AdOperations::editAd(const QString &itemId)
{
    if (adActionRunning())
        return;
    EditAction(h).editAd(itemId);
}

void AdOperations::makeTemplates()
{
    if (adActionRunning())
        return;
    TemplateAction(h).run();
}

void AdOperations::newAdSaved(int id, int folder)
{
    TemplateAction(h).newAdSaved(id, folder);
}
