/*
 * Calls the pause or resume operation of each platform an ad is online on, one ad after the other,
 * and then writes the results to the database. run takes the selection and hands it to runOn,
 * which can also be called with given ads. For each ad the calls come first and collect their
 * records; if at least one succeeded, the records are written, the ad is moved and the folder
 * counts follow. Ads that could not be moved are gathered and reported after the loop, once the
 * frame has ended.
 */
#include "PauseAction.h"

#include "AdActionFrame.h"

#include "db/AdWrites.h"
#include "db/ItemHelpers.h"
#include "folders/AdListState.h"
#include "widgets/MessageBoxes.h"

#include <QDebug>

#include <functional>

void PauseAction::run()
{
    AdActionFrame frame(h);
    if (frame.isRunning())
        return;
    const QList<AdActionFrame::SelectedAd> ads = frame.selection();
    if (ads.isEmpty())
        return;
    // Without a list state the active folder, -9, stands in for the shown one.
    runOn(ads, h.state ? h.state->currentFolder : -9);
}

void PauseAction::runOn(const QList<AdActionFrame::SelectedAd> &ads, int shown)
{
    // Checked again here because runOn is also an entry of its own and does not rely on run having
    // looked.
    AdActionFrame frame(h);
    if (frame.isRunning())
        return;
    Dbfunc *db = frame.db();
    // Shpock is not in the set, so its accounts come back as AdPlatform::None and are skipped
    // below.
    const QSet<AdPlatform> served = { AdPlatform::EbayKleinanzeigen, AdPlatform::MarktDe, AdPlatform::Quoka,
                                      AdPlatform::Willhaben };
    AdWriteResult leftAlone;
    // Ads the platforms changed while a publishing run held them.
    QStringList afterHold;
    frame.begin();
    for (int i = 0; i < ads.size() && !frame.callsStopped(); ++i) {
        const AdActionFrame::SelectedAd &ad = ads.at(i);
        frame.callProgress(i, ads.size());
        // The direction is chosen per ad, so one run can pause some and resume others. An ad in
        // another folder gets no rows and therefore no calls.
        const bool pause = ad.folder == QLatin1String("-9");
        const bool resume = ad.folder == QLatin1String("-7");
        const DbRows rows = (pause || resume) ? frame.joinedRows(ad.id) : DbRows();
        // Lives across all joined rows of the ad: the join can repeat the same item columns in
        // several rows, and a publication must not be called once per row.
        QStringList handled;
        bool success = false;
        QList<std::function<void()>> records;
        for (const DbRow &joined : rows) {
            const QMap<int, PlatformEntry> entries = AdActionFrame::collectPlatformEntries(joined, handled);
            for (const PlatformEntry &entry : entries) {
                const DbRow account = frame.accountRow(entry.accountId);
                if (account.isEmpty()) {
                    // A missing account concerns this entry only; the ad's other platforms are
                    // still tried.
                    frame.news(QStringLiteral("xfail"), ad.title, tr("Das Konto zur Anzeige ist nicht mehr vorhanden"),
                               entry.reference);
                    continue;
                }
                PlatformTarget target = frame.createPlatformTarget(account, served);
                if (target.platform == AdPlatform::None)
                    continue;
                const QString platform = target.platformText;
                const QString kind = pause ? QStringLiteral("pause") : QStringLiteral("resume");
                const CallOutcome outcome =
                    frame.call(target, pause ? ApiOperation::Pause : ApiOperation::Resume, [&](IApi &api) {
                        return pause ? api.pauseAd(entry.reference) : api.resumeAd(entry.reference);
                    });
                // The platform may have carried out the call, so it is noted as unknown and
                // counted neither as success nor as failure.
                if (outcome.unknown)
                    frame.noteUnknown(ad.id, ad.title, platform);
                // Leaves the entries of this joined row. Successes collected before stay in
                // records and are still written below.
                if (outcome.unknown || outcome.notSent)
                    break;
                if (!outcome.ok) {
                    qWarning() << (pause ? "Pause" : "Resume") << "failed:" << outcome.error;
                    frame.news(kind + QStringLiteral("fail"), ad.title,
                               (pause ? tr("Reservieren auf %1 fehlgeschlagen: %2")
                                      : tr("Fortsetzen auf %1 fehlgeschlagen: %2"))
                                   .arg(platform, outcome.error),
                               ad.id);
                    continue;
                }
                frame.news(kind, ad.title,
                           (pause ? tr("Die Anzeige wurde auf %1 reserviert") : tr("Die Anzeige wurde auf %1 fortgesetzt"))
                               .arg(platform),
                           ad.id);
                success = true;
                // The ad's records are written together once all its platforms answered.
                const QString value = pause ? QStringLiteral("PAUSED") : QStringLiteral("ACTIVE");
                const bool ipRow = target.ipRow;
                const QString column = target.stateColumn;
                // Zero when the row has no platform row. ipRow tells writeState whether the state
                // belongs there or in the items column.
                const qlonglong ipId = joined.value(QStringLiteral("ip_id")).toLongLong();
                const QString history = (pause ? tr("wurde auf %1 manuell reserviert")
                                               : tr("wurde auf %1 manuell fortgesetzt"))
                                            .arg(platform);
                const QString accountId = QString::number(entry.accountId);
                const QString reference = entry.reference;
                const QString when = AdActionFrame::now();
                // Captures by copy, because the entry, the target and the account are gone by the
                // time the record runs.
                records << [=] {
                    logItemAction(db, ad.id, history);
                    db->logWorkAction(accountId, reference, kind, when);
                    AdActionFrame::writeState(db, ad.id.toLongLong(), ipRow, column, ipId, value);
                };
            }
        }
        if (success) {
            AdActionFrame::WriteBatch batch(db);
            for (const std::function<void()> &record : qAsConst(records))
                record();
            // rows cannot be empty here, as success is set only inside the loop over them.
            const int folderActive = rows.first().value(QStringLiteral("folderactive")).toInt();
            // Filed anew only where the list showed it and while no publishing
            // run holds it; the platforms' answers are recorded either way.
            const AdWriteResult filed = AdWrites(db).moveToFolder(AdActionFrame::seen(ad), pause ? -7 : -9);
            // The platforms did change, so the row is refreshed to show the new states although
            // the ad stays in its folder. A hold gets its own message, other reasons go to
            // leftAlone.
            if (filed.changed.isEmpty()) {
                frame.refreshRow(ad.id, true);
                if (filed.held.isEmpty())
                    leftAlone.add(filed);
                else
                    afterHold << (pause ? tr("\"%1\" wurde reserviert.") : tr("\"%1\" wurde fortgesetzt."))
                                         .arg(ad.title);
            } else if (pause) {
                // An ad with its own active folder is counted there, not in the shown one: with
                // folderactive 12 and -9 shown, folder 12 loses one and -7 gains one.
                frame.folderCount(folderActive >= 1 ? folderActive : shown, -1);
                frame.folderCount(-7, 1);
            } else {
                // The reverse of pausing: with folderactive 12 and -7 shown, -7 loses one and
                // folder 12 gains one; with folderactive 0 the gain goes to -9.
                frame.folderCount(shown, -1);
                frame.folderCount(folderActive >= 1 ? folderActive : -9, 1);
            }
            if (!filed.changed.isEmpty())
                frame.removeRow(ad.id);
        }
        // Lets the window handle events between two ads, before the loop condition asks again
        // whether the calls were stopped.
        QCoreApplication::processEvents();
    }
    frame.end();
    frame.tellCancelled();
    if (!afterHold.isEmpty())
        showMessage(h.window, afterHold.join(QLatin1Char('\n')) + QLatin1Char(' ') + AdActionFrame::followsAfterHoldText(),
                    1);
    AdActionFrame::tellLeftAlone(h.window, leftAlone);
}
