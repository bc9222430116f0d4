#include "PublishOneAd.h"

#include "EbayKlPublisher.h"
#include "EbayKl_Lister.h"
#include "LinkedPublications.h"
#include "ListerRound.h"
#include "ListerSql.h"
#include "PlatformPublisher.h"
#include "PublicationClaim.h"
#include "PublicationJournal.h"

#include "common/WorkerWait.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPair>

namespace {

enum class Platform { MarktDe, EbayKl, Shpock, Willhaben };

// What the activity list says after a first publication and after an update.
const char *const kPlatformTexts[][2] = {
    { QT_TRANSLATE_NOOP("EbayKl_Lister", "Die Anzeige wurde erfolgreich auf markt.de inseriert"),
      QT_TRANSLATE_NOOP("EbayKl_Lister", "Die Anzeige wurde erfolgreich auf markt.de aktualisiert") },
    { QT_TRANSLATE_NOOP("EbayKl_Lister", "Die Anzeige wurde erfolgreich auf eBay Kleinanzeigen inseriert"),
      QT_TRANSLATE_NOOP("EbayKl_Lister", "Die Anzeige wurde erfolgreich auf eBay Kleinanzeigen aktualisiert") },
    { QT_TRANSLATE_NOOP("EbayKl_Lister", "Die Anzeige wurde erfolgreich auf shpock inseriert"),
      QT_TRANSLATE_NOOP("EbayKl_Lister", "Die Anzeige wurde erfolgreich auf shpock aktualisiert") },
    { QT_TRANSLATE_NOOP("EbayKl_Lister", "Die Anzeige wurde erfolgreich auf willhaben.at inseriert"),
      QT_TRANSLATE_NOOP("EbayKl_Lister", "Die Anzeige wurde erfolgreich auf willhaben.at aktualisiert") },
};

QString platformText(Platform p, bool inserted)
{
    return PublishOneAd::tr(kPlatformTexts[int(p)][inserted ? 0 : 1]);
}

int number(const QVariantMap &item, const char *column)
{
    return item.value(QLatin1String(column)).toInt();
}

} // namespace

PublishOneAd::PublishOneAd(EbayKl_Lister &lister, Dbfunc *db)
    : lister(lister)
    , db(db)
{
}

bool PublishOneAd::mustStop(const PublishRun &run)
{
    if (!isAppDown() && !ListerRound::transferRunning())
        return false;
    // The ad stays claimed without an error, and its claim (if any) in the
    // journal: the next check of the claims queues it again.
    qInfo() << "publishing of" << run.itemId << "stopped before its next platform";
    return true;
}

void PublishOneAd::run(const QString &itemId)
{
    bool numeric = false;
    const qint64 id = itemId.toLongLong(&numeric);
    if (!numeric)
        return;
    // Claim the ad while it still waits in this workstation's outbox (the
    // pick's condition): between the pick and here the window may have had
    // the progress entry, and "Inserieren abbrechen" may have taken the ad
    // back meanwhile. A failed statement or an ad gone ends the run.
    // The claim holds the ad by its own state until the run ends, whatever
    // error an earlier platform leaves on the way.
    if (AdHold::claim(db, id, db->workstationName()) != 1)
        return;
    // At the end the ad is an ended attempt (is_edit 1), unless a block
    // gave it another state; a run stopped for the closing program stays
    // claimed for the next start.
    struct RunEnd
    {
        Dbfunc *db;
        qint64 id;
        bool claimed = true;
        // False when the end could not be written: the ad still looks
        // claimed, and its claim must stay for the recovery.
        bool finish()
        {
            bool written = true;
            if (claimed)
                written = AdHold::endRun(db, id, db->workstationName()) >= 0;
            claimed = false;
            return written;
        }
        ~RunEnd() { finish(); }
    } end{ db, id };
    const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM items WHERE id=?"), { id });
    if (rows.isEmpty())
        return;

    PublishRun run;
    run.itemId = QString::number(id);
    run.item = rows.first().toMap();

    // The claim goes into the journal before anything is sent: should the
    // program end while a marketplace answers, the next start asks the
    // marketplace before it sends the ad again. It leaves when the run ends.
    PublicationClaim claim;
    claim.itemId = id;
    claim.at = ListerSql::nowText();
    claim.targets = PublicationClaim::firstPublications(db, run.item);
    // The seller released another run's claim before this one took the ad:
    // that run may have listed it, and its check goes back to that claim.
    claim.earlier = PublicationClaim::takenOver(run.item.value(QStringLiteral("claimnote")).toString());
    // Each platform block records in it what it sends, right before it sends.
    QJsonObject claimLine = claim.toJson();
    if (!claim.targets.isEmpty() && !lister.noteClaim(claimLine)) {
        lister.reportError(EbayKl_Lister::claimNotNotedText(), run.itemId,
                           run.item.value(QStringLiteral("title")).toString());
        return;
    }
    run.claim = &claim;
    run.claimLine = &claimLine;
    run.claimNoted = !claim.targets.isEmpty();
    struct ClaimRelease
    {
        EbayKl_Lister &lister;
        const QJsonObject &line;
        RunEnd &end;
        const PublishRun &run;
        ~ClaimRelease()
        {
            // Left to the check of the listing: state and claim stay.
            if (run.keepClaim) {
                end.claimed = false;
                return;
            }
            // The ad's state first: no moment without the claim while it still looks claimed.
            if (end.finish() && run.claimNoted)
                lister.dropClaim(line);
        }
    } release{ lister, claimLine, end, run };

    run.expandedTitle = run.item.value(QStringLiteral("title")).toString();
    expandTextShortcuts(run.item, run.expandedTitle, db);
    markLinked(run);

    const PlatformPublisher::Kind blocks[] = { PlatformPublisher::Willhaben, PlatformPublisher::Shpock,
                                               PlatformPublisher::MarktDe };
    for (PlatformPublisher::Kind kind : blocks) {
        if (mustStop(run)) {
            // The claim stays with the ad as its owner, for the check.
            run.keepClaim = true;
            return;
        }
        if (!stillClaimed(run))
            return;
        PlatformPublisher(lister, db, kind).run(run);
        if (run.stopped)
            return;
    }
    if (mustStop(run)) {
        run.keepClaim = true;
        return;
    }
    if (!stillClaimed(run))
        return;
    EbayKlPublisher(lister, db).run(run);
    if (run.stopped)
        return;
    commonEnd(run);
}

bool PublishOneAd::stillClaimed(const PublishRun &run)
{
    // A seller may release the ad of a workstation that seems gone; a
    // failed read tells nothing either: no further platform then.
    if (ListerSql::count(db,
                         QStringLiteral("SELECT id FROM items WHERE id = ? AND folder = -2 AND is_edit = ? AND pcname = ?"),
                         { run.itemId.toLongLong(), ListerSql::kPublishing, db->workstationName() })
        == 1)
        return true;
    qInfo() << "publishing of" << run.itemId << "stopped: the ad is no longer claimed by this run";
    return false;
}

bool PublishOneAd::keepsTemplate(const PublishRun &run)
{
    return db->getOption(QStringLiteral("KillTemplate"), QStringLiteral("0")) == QLatin1String("0")
        || !run.item.value(QStringLiteral("externalid")).toString().isEmpty();
}

void PublishOneAd::markParentOnline(const PublishRun &run)
{
    // The template's count of online copies, whatever holds it.
    AdWrites(db).writeCounters(AdSelection::one(run.item.value(QStringLiteral("parentad")).toLongLong()),
                               { { QStringLiteral("hasonline"), 1 }, { QStringLiteral("hasonlinesince"), ListerSql::nowText() } });
}

void PublishOneAd::commonEnd(PublishRun &run)
{
    QString adIds = run.itemId;
    const int folderOld = run.folderOld();
    if (run.success) {
        if (folderOld == -9 || folderOld == -7) {
            returnOnline(run, folderOld);
        } else if (folderOld == -8) {
            returnOnline(run, -9);
        } else {
            int copyId = 0;
            if (splitTemplate(run, keepsTemplate(run), copyId))
                adIds += QLatin1Char(',') + QString::number(copyId);
        }
    } else if (run.anyInserted() && (folderOld > 0 || folderOld == -10) && keepsTemplate(run) && !run.idUnstored) {
        // An id that could not be stored belongs to this ad (the journal
        // writes it here): split, the copy could be sent there once more.
        splitAfterPartialSuccess(run);
    }
    writeHistory(run, adIds);
}

void PublishOneAd::returnOnline(PublishRun &run, int folder)
{
    ListerSql::ownRun(db, run.itemId.toLongLong(), { { QStringLiteral("folder"), folder } });
    const int folderActive = number(run.item, "folderactive");
    emit lister.ChangeFolderCount(-2, -1, false);
    emit lister.ChangeFolderCount(folder == -9 && folderActive != 0 && folderActive != -9 ? folderActive : folder, 1,
                                  false);
    markParentOnline(run);
}

int PublishOneAd::copyAd(const QString &itemId)
{
    const int copyId = db->copyRow(QStringLiteral("items"), QStringLiteral("id"), itemId);
    if (copyId <= 0)
        return 0;
    // The copy must carry every platform row, else it does not hold the ids.
    const QString platformRows = QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid = ?");
    if (ListerSql::count(db, platformRows, { copyId }) != ListerSql::count(db, platformRows, { itemId.toLongLong() }))
        return 0;
    // The run's claim is the ad's, not the copy's.
    if (AdHold::endRun(db, copyId, db->workstationName()) != 1)
        return 0;
    return copyId;
}

void PublishOneAd::clearPublication(qint64 itemId, bool withComments)
{
    AdValues platformRows{ { QStringLiteral("ip_state"), QStringLiteral("") },    { QStringLiteral("ip_itemid"), QStringLiteral("") },
                           { QStringLiteral("ip_starttime"), QStringLiteral("") }, { QStringLiteral("ip_enddate"), QStringLiteral("") },
                           { QStringLiteral("ip_viewcount"), 0 },         { QStringLiteral("ip_watchcount"), 0 } };
    if (withComments)
        platformRows << qMakePair(QStringLiteral("ip_commentcount"), QVariant(0));
    AdValues items{ { QStringLiteral("totalviewcount"), 0 }, { QStringLiteral("totalwatchcount"), 0 } };
    for (const char *column : { "starttime", "enddate", "itemid", "state", "marktdeid", "marktdestate", "quokaid",
                                "quokaidmod", "quokastate" })
        items << qMakePair(QString::fromLatin1(column), QVariant(QStringLiteral("")));
    ListerSql::ownRun(db, itemId, items, platformRows);
}

bool PublishOneAd::splitTemplate(PublishRun &run, bool keepTemplate, int &copyId)
{
    const qint64 id = run.itemId.toLongLong();
    const int folderOld = run.folderOld();
    FolderTransaction transaction(db);
    copyId = transaction.isOpen() ? copyAd(run.itemId) : 0;
    bool ok = copyId > 0;
    if (ok && keepTemplate) {
        ok = ListerSql::freeAd(db, copyId, { { QStringLiteral("parentad"), id } }) == 1;
        clearPublication(id, true);
        ok = ok && ListerSql::ownRun(db, id, { { QStringLiteral("folder"), folderOld } }) == 1;
    } else if (ok) {
        // The run ends with the ad it removes (in this transaction).
        ok = AdHold::endRun(db, id, db->workstationName()) == 1
            && AdWrites(db).remove(AdSelection::one(id)).changed.contains(id);
    }
    // A copy names the template it was made from (its parentad), also once
    // the template is gone: a restore of a backup holding the template
    // finds it listed by the copy. A template that names one of its own
    // passes that one on (copyRow took it over).
    AdValues onCopy{ { QStringLiteral("folder"), -9 } };
    if (!keepTemplate && run.item.value(QStringLiteral("parentad")).toLongLong() <= 0)
        onCopy << qMakePair(QStringLiteral("parentad"), QVariant(id));
    ok = ok && ListerSql::freeAd(db, copyId, onCopy) == 1;
    if (ok && keepTemplate)
        ListerSql::ownRun(db, id, { { QStringLiteral("hasonline"), 0 } });
    if (!ok || !transaction.commit()) {
        transaction.rollback();
        const QString reason = db->lastError;
        copyId = 0;
        run.success = false;
        lister.reportError(tr("Die Anzeige ist online, aber ihre Kopie für den Ordner \"Aktiv\" konnte nicht angelegt "
                              "werden. Die Anzeige bleibt mit ihren Anzeigennummern im Postausgang: %1")
                               .arg(reason),
                           run.itemId, run.expandedTitle);
        return false;
    }
    const int folderActive = number(run.item, "folderactive");
    emit lister.ChangeFolderCount(-2, -1, false);
    if (keepTemplate)
        emit lister.ChangeFolderCount(folderOld, 1, false);
    emit lister.ChangeFolderCount(folderActive != 0 && folderActive != -9 ? folderActive : -9, 1, false);
    return true;
}

bool PublishOneAd::splitAfterPartialSuccess(PublishRun &run)
{
    const qint64 id = run.itemId.toLongLong();
    const int folderOld = run.folderOld();
    FolderTransaction transaction(db);
    const int copyId = transaction.isOpen() ? copyAd(run.itemId) : 0;
    bool ok = copyId > 0
        && ListerSql::freeAd(db, copyId, { { QStringLiteral("parentad"), id }, { QStringLiteral("folderold"), -9 } }) == 1;
    if (ok) {
        clearPublication(id, false);
        ok = ListerSql::ownRun(db, id,
                               { { QStringLiteral("hasonline"), 1 }, { QStringLiteral("hasonlinesince"), ListerSql::nowText() },
                                 { QStringLiteral("folder"), folderOld } })
            == 1;
    }
    if (!ok || !transaction.commit()) {
        transaction.rollback();
        lister.reportError(tr("Die Kopie der teilweise veröffentlichten Anzeige konnte nicht angelegt werden. Die "
                              "Anzeige bleibt mit ihren Anzeigennummern im Postausgang: %1")
                               .arg(db->lastError),
                           run.itemId, run.expandedTitle);
        return false;
    }
    emit lister.ChangeFolderCount(folderOld, 1, false);
    return true;
}

void PublishOneAd::markLinked(PublishRun &run)
{
    PublicationJournal journal(db->dataPath() + PublicationJournal::fileName());
    const QStringList linked = LinkedPublications(journal).platforms(db, run.itemId.toLongLong());
    run.ebayKl.linked = linked.contains(QStringLiteral("eBay Kleinanzeigen"));
    run.marktDe.linked = linked.contains(QStringLiteral("markt.de"));
    run.shpock.linked = linked.contains(QStringLiteral("shpock"));
    run.willhaben.linked = linked.contains(QStringLiteral("willhaben.at"));
}

void PublishOneAd::writeHistory(const PublishRun &run, const QString &adIds)
{
    const QPair<Platform, PlatformOutcome> outcomes[] = {
        { Platform::MarktDe, run.marktDe },
        { Platform::EbayKl, run.ebayKl },
        { Platform::Shpock, run.shpock },
        { Platform::Willhaben, run.willhaben },
    };
    bool changed = false;
    for (const auto &o : outcomes) {
        if (o.second.inserted || o.second.linked) {
            changed = true;
            lister.addHistoryEntry(QStringLiteral("newad"), run.expandedTitle, platformText(o.first, true), adIds);
        } else if (o.second.updated && o.second.unchanged) {
            lister.addHistoryEntry(QStringLiteral("editad"), run.expandedTitle, QStringLiteral("NO"), adIds);
        } else if (o.second.updated) {
            changed = true;
            lister.addHistoryEntry(QStringLiteral("editad"), run.expandedTitle, platformText(o.first, false), adIds);
        }
    }
    if (run.success && !changed)
        lister.addHistoryEntry(QStringLiteral("isokfolder"), run.expandedTitle, tr("Keine Änderungen notwendig"), adIds);
    PublicationJournal journal(db->dataPath() + PublicationJournal::fileName());
    LinkedPublications(journal).drop(run.itemId.toLongLong());
}
