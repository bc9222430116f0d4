#include "ConversationPause.h"

#include "AdActionFrame.h"

#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "widgets/MessageBoxes.h"

#include <QDebug>

#include <functional>

bool ConversationPause::run(ConversationPopUp *window, const QString &itemId, bool pause)
{
    AdActionFrame frame(h);
    if (frame.isRunning())
        return false;
    Dbfunc *db = frame.db();
    const DbRows rows = frame.joinedRows(itemId);
    if (rows.isEmpty())
        return false;
    // The ad as it is now, at the click: the window was drawn earlier, and
    // the ad may have gone to the outbox, been claimed or ended meanwhile.
    const int folder = rows.first().value(QStringLiteral("folder")).toInt();
    const bool filed = folder == -9 || folder == -7;
    if (AdHold::kindOf(rows.first().value(QStringLiteral("is_edit")).toInt()) != AdHold::Kind::None) {
        showMessage(window, AdHold::leftAloneMessage(1), 1);
        return !filed;
    }
    if (!filed) {
        showMessage(window, notFiledText(), 1);
        return true;
    }
    const QSet<AdPlatform> served = { AdPlatform::EbayKleinanzeigen, AdPlatform::MarktDe, AdPlatform::Quoka,
                                      AdPlatform::Shpock, AdPlatform::Willhaben };
    const QString kind = pause ? QStringLiteral("pause") : QStringLiteral("resume");
    const QString paused = QStringLiteral("PAUSED");
    QStringList handled;
    QStringList cannot;
    QStringList already;   // platforms where the ad stands as the action would leave it
    QStringList reached;   // platforms that paused or resumed the ad
    bool success = false;
    bool failed = false;
    QList<std::function<void()>> logs;     // what happened on the platforms
    QList<std::function<void()>> states;   // the platforms' states
    frame.begin();
    for (const DbRow &joined : rows) {
        const QString title = joined.value(QStringLiteral("title")).toString();
        const QMap<int, PlatformEntry> entries = AdActionFrame::collectPlatformEntries(joined, handled);
        for (const PlatformEntry &entry : entries) {
            const DbRow account = frame.accountRow(entry.accountId);
            if (account.isEmpty()) {
                frame.news(QStringLiteral("xfail"), title, tr("Das Konto zur Anzeige ist nicht mehr vorhanden"),
                           entry.reference);
                failed = true;
                continue;
            }
            PlatformTarget target = frame.createPlatformTarget(account, served);
            if (target.platform == AdPlatform::None)
                continue;
            // The state of this platform decides: nothing is sent to a
            // platform that already is where the action would take it.
            const QString state = joined.value(target.stateColumn).toString();
            if (pause ? state == paused : state != paused) {
                if (state == (pause ? paused : QStringLiteral("ACTIVE")))
                    already << target.platformText;
                continue;
            }
            const QString platform = target.platformText;
            // Shpock has no pause: the seller is told, the ad stays there.
            if (target.platform == AdPlatform::Shpock) {
                cannot << platform;
                continue;
            }
            const CallOutcome outcome =
                frame.call(target, pause ? ApiOperation::Pause : ApiOperation::Resume, [&](IApi &api) {
                    return pause ? api.pauseAd(entry.reference) : api.resumeAd(entry.reference);
                });
            if (outcome.unknown || outcome.notSent) {
                if (outcome.unknown)
                    frame.noteUnknown(itemId, title, platform);
                failed = true;
                break;
            }
            if (outcome.unsupported) {
                cannot << platform;
                continue;
            }
            if (!outcome.ok) {
                qWarning() << (pause ? "Pause" : "Resume") << "failed:" << outcome.error;
                frame.news(kind + QStringLiteral("fail"), title,
                           (pause ? tr("Die Anzeige konnte auf %1 nicht pausiert werden: %2")
                                  : tr("Die Anzeige konnte auf %1 nicht fortgesetzt werden: %2"))
                               .arg(platform, outcome.error),
                           itemId);
                failed = true;
                continue;
            }
            frame.news(kind, title,
                       (pause ? tr("Die Anzeige wurde auf %1 pausiert") : tr("Die Anzeige wurde auf %1 fortgesetzt"))
                           .arg(platform),
                       itemId);
            success = true;
            reached << platform;
            const QString history =
                (pause ? tr("wurde auf %1 manuell pausiert") : tr("wurde auf %1 manuell fortgesetzt")).arg(platform);
            const QString value = pause ? paused : QStringLiteral("ACTIVE");
            const QString accountId = QString::number(entry.accountId);
            const QString reference = entry.reference;
            const QString when = AdActionFrame::now();
            const bool ipRow = target.ipRow;
            const QString column = target.stateColumn;   // one of the fixed state columns
            const qlonglong ipId = joined.value(QStringLiteral("ip_id")).toLongLong();
            logs << [=] {
                logItemAction(db, itemId, history);
                db->logWorkAction(accountId, reference, kind, when);
            };
            states << [=] { AdActionFrame::writeState(db, itemId.toLongLong(), ipRow, column, ipId, value); };
        }
    }
    // Nothing to send: every platform asked stands already where the action
    // would take the ad. It is filed by that state when it is not, and the
    // seller is told either way.
    const bool nothingToSend = !success && !failed && cannot.isEmpty() && !already.isEmpty();
    const bool refile = nothingToSend && (pause ? folder != -7 : folder == -7);
    // The publishing worker may have claimed the ad during the calls: a held
    // ad keeps its states and folder, and only an ad still active or paused
    // is filed anew. What the platforms did is recorded either way.
    int moved = 0;
    if (success || refile) {
        AdActionFrame::WriteBatch batch(db);
        for (const std::function<void()> &log : qAsConst(logs))
            log();
        for (const std::function<void()> &state : qAsConst(states))
            state();
        const AdWriteResult result =
            AdWrites(db).moveToFolder(AdSelection::seenIn({ itemId.toLongLong() }, { -9, -7 }), pause ? -7 : -9);
        moved = !result.ok() ? -1 : int(result.changed.size());
        if (moved > 0) {
            const int folderActive = rows.first().value(QStringLiteral("folderactive")).toInt();
            const int active = folderActive >= 1 ? folderActive : -9;
            frame.folderCount(pause ? active : -7, -1);
            frame.folderCount(pause ? -7 : active, 1);
            frame.removeRow(itemId);
        }
    }
    frame.end();
    frame.tellCancelled();
    if (moved < 0) {
        showMessage(window, tr("Der neue Stand der Anzeige konnte nicht gespeichert werden: %1").arg(db->lastError), 2);
        return false;
    }
    if ((success || refile) && moved == 0) {
        const bool held = AdHold::of(db, itemId.toLongLong()) != AdHold::Kind::None;
        if (success && held) {
            // The platforms did what was asked; only the stored folder and
            // state wait for the hold.
            reached.removeDuplicates();
            showMessage(window,
                        (pause ? tr("Die Anzeige wurde auf %1 pausiert.") : tr("Die Anzeige wurde auf %1 fortgesetzt."))
                                .arg(reached.join(QStringLiteral(", ")))
                            + QLatin1Char(' ') + AdActionFrame::followsAfterHoldText(),
                        1);
        } else if (held) {
            showMessage(window, AdHold::leftAloneMessage(1), 1);
        } else if (!success) {
            showMessage(window, notFiledText(), 1);
        }
        return true;
    }
    if (!pause && !success && !failed && cannot.isEmpty() && already.isEmpty()) {
        showMessage(window, tr("Die Anzeige ist auf keiner Plattform pausiert oder aktiv; es wurde nichts fortgesetzt."),
                    1);
    }
    if (nothingToSend) {
        already.removeDuplicates();
        showMessage(window,
                    (pause ? tr("Die Anzeige ist auf %1 bereits pausiert.") : tr("Die Anzeige ist auf %1 bereits aktiv."))
                        .arg(already.join(QStringLiteral(", "))),
                    0);
    }
    if (!cannot.isEmpty()) {
        cannot.removeDuplicates();
        showMessage(window,
                    (pause ? tr("Auf %1 lassen sich Anzeigen nicht pausieren; die Anzeige bleibt dort online.")
                           : tr("Auf %1 lassen sich Anzeigen nicht fortsetzen; dort ändert sich nichts."))
                        .arg(cannot.join(QStringLiteral(", "))),
                    1);
    }
    return success || refile;
}

QString ConversationPause::notFiledText()
{
    return tr("Die Anzeige ist weder aktiv noch pausiert; es wurde nichts geändert.");
}
