#include "ConversationPause.h"

#include "AdActionFrame.h"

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
    const QSet<AdPlatform> served = { AdPlatform::EbayKleinanzeigen, AdPlatform::MarktDe, AdPlatform::Quoka,
                                      AdPlatform::Shpock, AdPlatform::Willhaben };
    const QString kind = pause ? QStringLiteral("pause") : QStringLiteral("resume");
    const QString paused = QStringLiteral("PAUSED");
    QStringList handled;
    QStringList cannot;
    QStringList already;   // platforms where the ad stands as the action would leave it
    bool success = false;
    bool failed = false;
    QList<std::function<void()>> records;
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
                AdActionFrame::call(target, pause ? ApiOperation::Pause : ApiOperation::Resume, [&](IApi &api) {
                    return pause ? api.pauseAd(entry.reference) : api.resumeAd(entry.reference);
                });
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
            const QString history =
                (pause ? tr("wurde auf %1 manuell pausiert") : tr("wurde auf %1 manuell fortgesetzt")).arg(platform);
            const QString value = pause ? paused : QStringLiteral("ACTIVE");
            const QString accountId = QString::number(entry.accountId);
            const QString reference = entry.reference;
            const QString when = AdActionFrame::now();
            const bool ipRow = target.ipRow;
            const QString column = target.stateColumn;   // one of the fixed state columns
            const qlonglong ipId = joined.value(QStringLiteral("ip_id")).toLongLong();
            records << [=] {
                logItemAction(db, itemId, history);
                db->logWorkAction(accountId, reference, kind, when);
                if (ipRow)
                    FolderSql::execCounted(db, QStringLiteral("UPDATE ip_items_platforms SET ip_state = ? WHERE ip_id = ?"),
                                           { value, ipId });
                else
                    FolderSql::execCounted(db, QStringLiteral("UPDATE items SET ") + column + QStringLiteral(" = ? WHERE id = ?"),
                                           { value, itemId.toLongLong() });
            };
        }
    }
    // Nothing to send: every platform asked stands already where the action
    // would take the ad. It is filed by that state when it is not, and the
    // seller is told either way.
    const int folder = rows.first().value(QStringLiteral("folder")).toInt();
    const bool nothingToSend = !success && !failed && cannot.isEmpty() && !already.isEmpty();
    const bool refile = nothingToSend && (pause ? folder != -7 : folder == -7);
    if (success || refile) {
        AdActionFrame::WriteBatch batch(db);
        for (const std::function<void()> &record : qAsConst(records))
            record();
        const int folderActive = rows.first().value(QStringLiteral("folderactive")).toInt();
        const int active = folderActive >= 1 ? folderActive : -9;
        FolderSql::execCounted(db, QStringLiteral("UPDATE items SET folder = ? WHERE id = ?"),
                               { pause ? -7 : -9, itemId.toLongLong() });
        frame.folderCount(pause ? active : -7, -1);
        frame.folderCount(pause ? -7 : active, 1);
        frame.removeRow(itemId);
    }
    frame.end();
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
