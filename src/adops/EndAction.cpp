/*
 * Ends ads on up to five marketplaces and books a sale where one is reported. Both entry points
 * gather what is online into one request, narrow it with the answers to a set of platform flags
 * and hand over to endAds. That walks the ads one after another, calls the platforms, writes each
 * result at once and decides from the collected outcomes whether the ad is filed, refreshed or
 * copied. Rows are read again by id just before an ad's calls, because the list may have changed
 * since the selection. The frame passed along carries the database, the calls, the folder counts
 * and the list updates.
 */
#include "EndAction.h"

#include "AdActionFrame.h"
#include "EndAd.h"

#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/ItemHelpers.h"
#include "db/StockEnd.h"
#include "folders/AdListState.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>

namespace {

// The columns a successful end sets on one platform.
struct EndColumns
{
    // The three members share one type, so the compiler accepts a swapped order; the brace lists
    // in endColumns have to keep state, id, end date.
    const char *state;
    const char *adId;
    const char *endDate;
};

EndColumns endColumns(AdPlatform platform)
{
    // Shpock and Willhaben have no case of their own: both use the ip_ columns of the default
    // branch, and ip_id tells their rows apart when writing.
    switch (platform) {
    case AdPlatform::EbayKleinanzeigen:
        return { "state", "itemid", "enddate" };
    case AdPlatform::MarktDe:
        return { "marktdestate", "marktdeid", "marktdeenddate" };
    case AdPlatform::Quoka:
        return { "quokastate", "quokaid", "quokaenddate" };
    default:
        return { "ip_state", "ip_itemid", "ip_enddate" };
    }
}

bool hasPaidFeatures(const QString &features)
{
    // Lower case first, since the marks are lower case and matched as parts of words: "Bump_Up"
    // becomes "bump_up" and contains "bump". An empty text matches none.
    const QString f = features.toLower();
    for (const char *mark : { "top", "bump", "highli", "gall" }) {
        if (f.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}

// On which of the five platforms the ads are online, and their marketplace ids.
void offeredPlatforms(const DbRows &rows, EndAdRequest &request)
{
    // Adds to the request and resets nothing, so the callers can pass ad after ad and get the
    // union. With one ad on eBay and another on Quoka, both flags end up true. Ids are not
    // deduplicated: rows repeating the same itemid add it again.
    for (const DbRow &row : rows) {
        const auto text = [&row](const char *c) { return row.value(QLatin1String(c)).toString(); };
        // A null column converts to 0 and so counts as not active; an active platform without a
        // stored id is left out as well, as there would be nothing to name to the marketplace.
        const auto one = [&row](const char *c) { return row.value(QLatin1String(c)).toInt() == 1; };
        if (one("ebay_active") && !text("itemid").isEmpty()) {
            request.ebay = true;
            request.adIds << text("itemid");
        }
        if (one("marktde_active") && !text("marktdeid").isEmpty()) {
            request.markt = true;
            request.adIds << text("marktdeid");
        }
        if (one("quoka_active") && !text("quokaid").isEmpty()) {
            request.quoka = true;
            request.adIds << text("quokaid");
        }
        // A row without platform data has a null ip_account, which reads as 0 and is skipped.
        if (row.value(QStringLiteral("ip_account")).toInt() >= 1 && one("ip_active") && !text("ip_itemid").isEmpty()) {
            const QString type = text("ip_platformtype").toLower();
            if (type == QLatin1String("shpock"))
                request.shpock = true;
            else if (type == QLatin1String("willhaben.at"))
                request.willhaben = true;
            // Ids of other platform types stay out, because the request has no flag for them.
            if (type == QLatin1String("shpock") || type == QLatin1String("willhaben.at"))
                request.adIds << text("ip_itemid");
        }
    }
}

// The columns of an end on one platform (state "DELETED", no ad id, the end
// date), and the template no longer counts the ad as online. A held ad
// keeps its columns; it is not filed as ended either (endAds).
void writeEnded(Dbfunc *db, AdPlatform platform, bool ipRow, const DbRow &joined, const QString &itemId,
                qint64 parentAd)
{
    // The column names are string literals, so the pointers stay valid after the function has
    // returned.
    const EndColumns c = endColumns(platform);
    // The seller's end: no stock lists it anew.
    const AdValues columns{ { QLatin1String(c.state), QStringLiteral("DELETED") },
                            { QLatin1String(c.adId), QString() },
                            { QLatin1String(c.endDate), AdActionFrame::now() },
                            { StockEnd::columnBeside(QLatin1String(c.state)), StockEnd::bySeller() } };
    AdWrites writes(db);
    AdSelection ad = AdSelection::one(itemId.toLongLong());
    // Platform rows are narrowed by ip_id, so ending one such entry leaves the ad's other platform
    // rows as they are. The columns go in the platform argument here and in the ad argument below;
    // the unused one stays empty.
    if (ipRow)
        writes.clearIds(ad.wherePlatformRows(QStringLiteral("ip_id = ?"), { joined.value(QStringLiteral("ip_id")) }), {},
                        columns);
    else
        writes.clearIds(ad, columns, {});
    // An ad without a template has 0 here. The zero is provisional: recountOnline runs after the
    // ad's last write and lets the real count be worked out.
    if (parentAd > 0)
        writes.writeCounters(AdSelection::one(parentAd), { { QStringLiteral("hasonline"), 0 } });
}

// The update trigger recomputes the template's online count.
void recountOnline(Dbfunc *db, qint64 parentAd)
{
    // The column is set to its own value: no data changes, yet an update is run, which is what the
    // trigger needs. It has to come after the ad's own writes, or the count would still include
    // the ended platform.
    if (parentAd > 0)
        AdWrites(db).writeCounters(AdSelection::one(parentAd), { { QStringLiteral("marker"), AdWrites::fromColumn(QStringLiteral("marker")) } });
}

} // namespace

// Fills answers and returns whether the dialog was accepted. The answers are filled after a
// rejection too, so callers must check the return value before using them.
bool EndAction::askEndDialog(const EndAdRequest &request, EndAnswers &answers)
{
    // A host that supplies its own dialog function takes over completely; the window property and
    // the buttons are then not touched here.
    if (h.runEndDialog)
        return h.runEndDialog(request, answers);
    // The property is set before the buttons are updated and cleared before they are updated
    // again, so both updates see the current value.
    qApp->setProperty("windowIsOpen", 1);
    if (h.updateButtons)
        h.updateButtons();
    auto *dialog = new EndAd(h.window, request.ebay, request.markt, false, request.willhaben, request.shpock,
                             request.quoka, request.salePrice, 0, request.adIds);
    dialog->setWindowModality(Qt::WindowModal);
    // exec() runs its own event loop, so timers and other events of the program are still handled
    // while the dialog is open.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    qApp->setProperty("windowIsOpen", 0);
    if (h.updateButtons)
        h.updateButtons();
    // The answers have to be read before the dialog is handed to deleteLater().
    answers = dialog->answers();
    dialog->deleteLater();
    return accepted;
}

// Collects from the selection, asks, and only then ends. Up to the accepted dialog nothing is
// written, so each early return leaves the ads unchanged.
void EndAction::run()
{
    AdActionFrame frame(h);
    if (frame.isRunning())
        return;
    const QList<AdActionFrame::SelectedAd> selected = frame.selection();
    if (selected.isEmpty())
        return;
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();

    // One question covers the whole selection: the first ad with paid features triggers it, and
    // the break after a yes stops the search. A no gives up the action for all selected ads.
    for (const AdActionFrame::SelectedAd &ad : selected) {
        if (!hasPaidFeatures(ad.features))
            continue;
        if (!askQuestion(h.window, tr("Sonderoptionen gefunden"),
                         tr("In der Auswahl befinden sich Anzeigen, für die Sonderoptionen gebucht wurden. Diese gehen "
                            "beim beenden verloren. Möchtest Du das wirklich?")))
            return;
        break;
    }

    EndAdRequest request;
    QList<Ad> ads;
    for (const AdActionFrame::SelectedAd &ad : selected) {
        offeredPlatforms(frame.joinedRows(ad.id), request);
        ads << Ad{ ad.id, ad.title };
    }
    // A price is suggested for a single ad only; with several there is no common one, and 0 is
    // passed.
    request.salePrice = selected.size() == 1 ? selected.first().price : 0;

    // The list is left alone while the dialog runs; rows are found by id afterwards.
    frame.setRunning(true);
    EndAnswers answers;
    const bool accepted = askEndDialog(request, answers);
    // Reset before the answer is checked, so that a cancelled dialog does not leave the action
    // marked as running and block the next one.
    frame.setRunning(false);
    if (!accepted)
        return;

    // A platform is ended only if an ad is online there and the seller chose it. A ticked Quoka
    // with no ad online on Quoka gives false, which matters because a sale with no flag set takes
    // the offline copy path in endAds.
    Flags flags;
    flags.ebay = request.ebay && answers.endEbay;
    flags.markt = request.markt && answers.endMarkt;
    flags.quoka = request.quoka && answers.endQuoka;
    flags.shpock = request.shpock && answers.endShpock;
    flags.willhaben = request.willhaben && answers.endWillhaben;
    endAds(frame, ads, flags, answers, 0);
}

// Works like run() from the gathering step on, but without the paid features question and the
// dialog; the caller has settled both.
void EndAction::runWith(const QStringList &itemIds, const EndAnswers &answers, int targetFolder)
{
    AdActionFrame frame(h);
    if (frame.isRunning())
        return;
    EndAdRequest request;
    QList<Ad> ads;
    for (const QString &id : itemIds) {
        const DbRows rows = frame.joinedRows(id);
        // Ids that no longer have a row are dropped silently; if none is left, endAds gets an
        // empty list.
        if (rows.isEmpty())
            continue;
        offeredPlatforms(rows, request);
        ads << Ad{ id, rows.first().value(QStringLiteral("title")).toString() };
    }
    Flags flags;
    flags.ebay = request.ebay && answers.endEbay;
    flags.markt = request.markt && answers.endMarkt;
    flags.quoka = request.quoka && answers.endQuoka;
    flags.shpock = request.shpock && answers.endShpock;
    flags.willhaben = request.willhaben && answers.endWillhaben;
    endAds(frame, ads, flags, answers, targetFolder);
}

// Each ad goes through the same steps: skip if gone or held, end entry by entry, then file it or
// leave it. A failure on one ad is collected for the closing message and the next ad follows,
// except where a sale copy cannot be made, which stops the run.
void EndAction::endAds(AdActionFrame &frame, const QList<Ad> &ads, const Flags &flags, const EndAnswers &answers,
                       int targetFolder)
{
    Dbfunc *db = frame.db();
    const bool sale = answers.isSale;
    const int saleFolder = Sale::isSaleFolder(targetFolder) ? targetFolder : answers.sale.saleFolder();
    // Reads lastError at the moment it is called, so it must follow the failed copy directly;
    // another database call in between could replace the text.
    const auto copyFailedText = [db](const QString &title) {
        return tr("Der Verkauf von \"%1\" wurde nicht eingetragen: die Kopie der Anzeige für den Verkaufsordner ließ "
                  "sich nicht anlegen (%2).")
            .arg(title, db->lastError);
    };

    // Nothing is to be ended: the sale goes onto an offline copy of every ad.
    if (sale && !flags.any()) {
        // The first failure returns before the main loop. Copies made for earlier ads remain.
        // After success the main loop still runs, but with no flag set it calls no platform.
        for (const Ad &ad : ads) {
            if (frame.joinedRows(ad.id).isEmpty())
                continue;
            const int copy = Sale::makeOfflineCopy(db, ad.id.toInt(), saleFolder);
            if (copy <= 0) {
                showMessage(h.window, copyFailedText(ad.title), 2);
                return;
            }
            // Counted before the sale is written, because the copy is already in the folder even
            // if that write fails.
            frame.folderCount(saleFolder, 1);
            const AdWriteResult written = answers.sale.writeTo(db, copy);
            if (!written.changed.contains(copy)) {
                showMessage(h.window, Sale::notWrittenText(ad.title, written), 2);
                return;
            }
        }
    }

    // The same five platforms as in flagOf. Supporting another one means extending both, as well
    // as endColumns and offeredPlatforms; without a case in flagOf its entries count as kept and
    // hold the ad back.
    const QSet<AdPlatform> served = { AdPlatform::EbayKleinanzeigen, AdPlatform::MarktDe, AdPlatform::Quoka,
                                      AdPlatform::Shpock, AdPlatform::Willhaben };
    const auto flagOf = [&flags](AdPlatform platform) {
        switch (platform) {
        case AdPlatform::EbayKleinanzeigen:
            return flags.ebay;
        case AdPlatform::MarktDe:
            return flags.markt;
        case AdPlatform::Quoka:
            return flags.quoka;
        case AdPlatform::Shpock:
            return flags.shpock;
        case AdPlatform::Willhaben:
            return flags.willhaben;
        default:
            return false;
        }
    };

    // Kept apart because they weigh differently: problems turn the closing message into a warning,
    // while nothingThere alone is shown as plain information.
    QStringList problems, nothingThere;
    frame.begin();
    const int total = ads.size();
    int handledAds = 0;
    // The stop is checked before each ad, so after a cancel the remaining ads are left untouched.
    for (int i = 0; i < ads.size() && !frame.callsStopped(); ++i) {
        const Ad &ad = ads.at(i);
        frame.callProgress(i, total);
        const DbRows rows = frame.joinedRows(ad.id);
        if (rows.isEmpty())
            continue;
        const DbRow &first = rows.first();
        // A held ad (being published, being checked, an id not stored)
        // is ended nowhere: the hold keeps its row as it is, so the
        // listing would end while the program still counts it online.
        if (AdHold::kindOf(first.value(QStringLiteral("is_edit")).toInt()) != AdHold::Kind::None) {
            problems << tr("%1: nicht beendet, die Anzeige wird gerade inseriert oder geprüft: %2")
                            .arg(ad.title, first.value(QStringLiteral("lasterror")).toString());
            continue;
        }
        // Counts only ads that are really worked on, unlike i. With three ads of which the second
        // is held, the third is reported as 2 of 3.
        ++handledAds;
        if (h.updateStatusBar)
            h.updateStatusBar(tr("Beende %1...").arg(first.value(QStringLiteral("title")).toString()), total,
                              handledAds);
        // Shared by all joined rows of this ad and empty again for the next ad.
        QStringList handled;
        // Four outcomes collected over all entries. eBay ended and Quoka unsupported gives ended
        // and passedOver, so the ad is filed. eBay ended and Markt not ticked gives ended and
        // kept, so it stays. An ad without any entry sets none of them and is not filed.
        bool ended = false;
        bool passedOver = false;
        bool kept = false;
        bool failed = false;
        const qint64 parentAd = first.value(QStringLiteral("parentad")).toLongLong();
        for (const DbRow &joined : rows) {
            const QMap<int, PlatformEntry> entries = AdActionFrame::collectPlatformEntries(joined, handled);
            for (const PlatformEntry &entry : entries) {
                // Nothing to end there: a missing account, a platform this
                // action does not end, an adapter that cannot end. Such an
                // entry does not keep the ad from being filed; the summary
                // names it.
                const DbRow account = frame.accountRow(entry.accountId);
                if (account.isEmpty()) {
                    frame.news(QStringLiteral("xfail"), ad.title, tr("Das Konto zur Anzeige ist nicht mehr vorhanden"),
                               entry.reference);
                    nothingThere << tr("%1: nichts zu beenden, das Konto zur Anzeige ist nicht mehr vorhanden")
                                        .arg(ad.title);
                    passedOver = true;
                    continue;
                }
                const QString accountPlatform = account.value(QStringLiteral("platform")).toString();
                const AdPlatform platform = AdActionFrame::platformOf(accountPlatform);
                if (platform == AdPlatform::None) {
                    nothingThere << tr("%1: auf %2 nichts zu beenden, dort beendet das Programm keine Anzeigen")
                                        .arg(ad.title, accountPlatform);
                    passedOver = true;
                    continue;
                }
                if (!flagOf(platform)) {
                    // Still online by the seller's choice, so the ad must not be filed even if its
                    // other platforms were ended.
                    kept = true;
                    continue;
                }
                PlatformTarget target = frame.createPlatformTarget(account, served);
                const QString platformText = target.platformText;
                const CallOutcome outcome =
                    frame.call(target, ApiOperation::End, [&entry](IApi &api) { return api.endAd(entry.reference); });
                // Checked before the other results, since without a certain answer the stored
                // state must not change: no column is written here.
                if (outcome.unknown || outcome.notSent) {
                    // Not filed as ended, nor told as failed.
                    if (outcome.unknown)
                        frame.noteUnknown(ad.id, ad.title, platformText);
                    // Marked as failed so that the ad is neither filed nor given a sale copy.
                    failed = true;
                    break;
                }
                if (outcome.unsupported) {
                    // The ad counts as ended here (state "DELETED"); the
                    // seller ends it on the marketplace's own pages.
                    nothingThere << tr("%1: auf %2 nichts zu beenden (%3) Beende die Anzeige dort selbst, falls sie "
                                       "noch online ist.")
                                        .arg(ad.title, platformText, outcome.error);
                    passedOver = true;
                    // Opened only after the platform call has returned, so the batch never spans a
                    // network call. The same holds for the batch after a successful end.
                    AdActionFrame::WriteBatch batch(db);
                    writeEnded(db, platform, target.ipRow, joined, ad.id, parentAd);
                    continue;
                }
                if (!outcome.ok) {
                    const QString text = tr("Beenden auf %1 fehlgeschlagen: %2").arg(platformText, outcome.error);
                    frame.news(QStringLiteral("endfail"), ad.title, text, entry.reference);
                    problems << QStringLiteral("%1: %2").arg(ad.title, text);
                    // Unlike an unclear outcome this one goes on to the next entry: a refusal on
                    // one platform does not stop the others from being ended.
                    failed = true;
                    continue;
                }
                AdActionFrame::WriteBatch batch(db);
                logItemAction(db, ad.id, tr("wurde auf %1 manuell beendet").arg(platformText));
                frame.news(QStringLiteral("end"), ad.title, tr("Die Anzeige wurde auf %1 beendet").arg(platformText),
                           entry.reference);
                ended = true;
                db->logWorkAction(QString::number(entry.accountId), entry.reference, QStringLiteral("stop"),
                                  AdActionFrame::now());
                // Written right after each successful end, so a later failure on another platform
                // does not lose this one.
                writeEnded(db, platform, target.ipRow, joined, ad.id, parentAd);
            }
        }

        AdActionFrame::WriteBatch batch(db);
        // Filed once every platform that can end the ad did.
        const bool done = (ended || passedOver) && !kept && !failed;
        // A publishing run may have taken the ad during the calls: it keeps
        // its folder, and the seller is told what the platforms did.
        const AdWriteResult filed =
            done ? AdWrites(db).moveToFolder(AdSelection::one(ad.id.toLongLong()), -8) : AdWriteResult();
        // The move changed nothing, so the ad is still in its folder: the counts stay as they are,
        // the row is refreshed instead of removed, and a reported sale is not written.
        if (done && filed.changed.isEmpty()) {
            frame.refreshRow(ad.id, true);
            problems << tr("%1: nicht in \"Beendet\" abgelegt: %2")
                            .arg(ad.title, filed.ok() ? filed.leftAloneText() : filed.error);
        } else if (done) {
            // Finds the folder whose count drops. For a row with folder -9 and folderactive 12
            // that is 12; otherwise it is the folder shown in the list, or the row's own one if
            // the host has no list state. The values date from before the move, as they must.
            const int folderActive = first.value(QStringLiteral("folderactive")).toInt();
            const int folder = first.value(QStringLiteral("folder")).toInt();
            frame.folderCount(folderActive >= 1 && folder == -9 ? folderActive
                                                                : (h.state ? h.state->currentFolder : folder),
                              -1);
            frame.folderCount(-8, 1);
            frame.removeRow(ad.id);
            if (sale) {
                // A run may have taken the ended ad meanwhile: it keeps its
                // folder and the seller is told.
                const AdWriteResult written = answers.sale.writeTo(db, ad.id.toInt());
                if (!written.changed.contains(ad.id.toLongLong())) {
                    // Without a price above 0 the sale is recorded but the ad remains in -8.
                    problems << Sale::notWrittenText(ad.title, written);
                } else if (answers.sale.price > 0) {
                    const AdWriteResult toSale =
                        AdWrites(db).moveToFolder(AdSelection::seenIn({ ad.id.toLongLong() }, -8), saleFolder);
                    if (toSale.changed.isEmpty()) {
                        problems << tr("%1: nicht in den Verkaufsordner gelegt: %2")
                                        .arg(ad.title, toSale.ok() ? toSale.leftAloneText() : toSale.error);
                    } else {
                        // The ad was counted into -8 a moment ago; taking it out again leaves that
                        // count where it was and adds one to the sale folder.
                        frame.folderCount(saleFolder, 1);
                        frame.folderCount(-8, -1);
                    }
                }
            }
        } else {
            frame.refreshRow(ad.id, true);
            // Without any flag the copies were already made before the loop; this check prevents a
            // second one for the same ad.
            if (sale && flags.any()) {
                if (failed) {
                    problems << tr("%1: Der Verkauf wurde nicht eingetragen, weil die Anzeige nicht überall beendet "
                                   "wurde.")
                                    .arg(ad.title);
                } else {
                    const int copy = Sale::makeOfflineCopy(db, ad.id.toInt(), saleFolder);
                    if (copy <= 0) {
                        problems << copyFailedText(ad.title);
                        // The break leaves the loop over the ads and skips the recount at its end,
                        // so it is done here for this ad.
                        recountOnline(db, parentAd);
                        break;
                    }
                    frame.folderCount(saleFolder, 1);
                    const AdWriteResult written = answers.sale.writeTo(db, copy);
                    if (!written.changed.contains(copy))
                        problems << Sale::notWrittenText(ad.title, written);
                }
            }
        }
        // Reached by filed and unfiled ads alike, since even an ad that stays may have been ended
        // on one platform, which set hasonline to 0.
        recountOnline(db, parentAd);
    }
    if (h.updateStatusBar)
        h.updateStatusBar(tr("Beenden abgeschlossen"), 100, 100);
    frame.end();
    frame.tellCancelled();
    const QString notes = nothingThere.isEmpty()
        ? QString()
        : tr("Nichts zu beenden gab es hier:\n\n%1").arg(nothingThere.join(QLatin1Char('\n')));
    // One message at most: notes are appended to the problems if there are any, shown alone if
    // not, and a run without either ends silently.
    if (!problems.isEmpty())
        showMessage(h.window,
                    tr("Nicht alles konnte erledigt werden:\n\n%1").arg(problems.join(QLatin1Char('\n')))
                        + (notes.isEmpty() ? QString() : QStringLiteral("\n\n") + notes),
                    1);
    else if (!notes.isEmpty())
        showMessage(h.window, notes, 0);
}
