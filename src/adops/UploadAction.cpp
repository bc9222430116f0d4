/*
 * Moves the selected ads into the outbox, folder -2, or sets ads already there waiting again.
 * run() picks the way by the folder shown: updates for online ads, retries for the outbox, new
 * listings for templates, planned ads and the like. Updates and new listings share
 * moveSelection(), which runs a callback for each ad inside one transaction and changes rows and
 * folder counts only after the commit. The callbacks collect ads they could not move in
 * m_leftAlone, which is told once at the end. Questions about held ads come before the transaction
 * opens, so no dialog keeps it open.
 */
#include "UploadAction.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "HoldRelease.h"
#include "Outbox.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "folders/AdListState.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

#include <QDebug>

namespace {

// One row of extapis, kept as text. The codes in rule depend on type: "1" keeps ads back for
// shopware but means nothing for jtl.
struct Interface
{
    QString uid;
    QString type;
    QString rule;
};

// Whether the interface's no-stock rule keeps ads without stock back.
bool followsStock(const Interface &api)
{
    // The type is compared in lower case, so "JTL" and "jtl" count alike. An unknown type keeps no
    // ad back.
    const QString type = api.type.toLower();
    if (type == QLatin1String("jtl"))
        return api.rule == QLatin1String("-9") || api.rule == QLatin1String("-8");
    if (type == QLatin1String("shopware"))
        return api.rule == QLatin1String("1") || api.rule == QLatin1String("3");
    return false;
}

// The first interface whose uid and "_" occur in the ad's external id
// decides; without one there is no check.
bool lacksStock(const QList<Interface> &interfaces, const QVariantMap &ad)
{
    const QString external = ad.value(QStringLiteral("externalid")).toString();
    for (const Interface &api : interfaces) {
        // An empty uid would shrink the searched text to "_" and claim nearly any external id, so
        // such an interface is skipped.
        if (api.uid.isEmpty() || !external.contains(api.uid + QLatin1Char('_')))
            continue;
        // The search ends at the first match, even if its rule keeps nothing back. With uid "ab",
        // type jtl and rule "-9", an ad "ab_77" with quantity 0 lacks stock, with quantity 1 it
        // does not. A missing quantity reads as 0.
        return followsStock(api) && ad.value(QStringLiteral("quantity")).toInt() < 1;
    }
    return false;
}

// An ad's platforms are stored in two places: as rows in ip_items_platforms and as flags in the
// ad's own row. One active entry in either is enough.
bool hasActivePlatform(Dbfunc *db, const QVariantMap &ad, qlonglong id)
{
    if (db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_active = 1 AND ip_parentid = ?"), { id })
        > 0)
        return true;
    for (const char *column : { "ebay_active", "marktde_active", "quoka_active" }) {
        if (ad.value(QLatin1String(column)).toInt() != 0)
            return true;
    }
    return false;
}

} // namespace

void UploadAction::run()
{
    if (!h.db || !h.list || !h.state)
        return;
    // The folder shown decides before the kind of its node: the active and
    // paused ads are updated, never listed anew.
    const int folder = h.state->currentFolder;
    const int kind = h.state->currentFolderKind;
    if (folder == -9 || folder == -7)
        updates();
    else if (folder == -2)
        retries();
    else if (kind == -33 || kind == -10 || folder == -8 || folder == -3)
        newListings();
    // Called whatever the branch did, even if no ad was queued.
    if (h.wakePublisher)
        h.wakePublisher();
}

// The folder whose count falls when a shown ad leaves. The active ads of a single folder are shown
// as folder -9 with that folder in currentActiveFolder: with -9, kind -9 and active folder 12 the
// result is 12. In other views it is the shown folder.
int UploadAction::shownSourceFolder(const AdListState &state)
{
    const int active = state.currentActiveFolder;
    if (state.currentFolder == -9 && state.currentFolderKind == -9 && active > 0)
        return active;
    return state.currentFolder;
}

void UploadAction::newListings()
{
    Dbfunc *db = h.db;
    // Stock is checked only in the shop view. Elsewhere the list of interfaces stays empty and
    // lacksStock() returns false.
    const bool shop = h.state->currentFolderKind == -33;
    QList<Interface> interfaces;
    if (shop) {
        for (const DbRow &row :
             db->selectRows(QStringLiteral("SELECT extapis_uid, extapis_nostockaction, extapis_type FROM extapis")))
            interfaces << Interface{ row.value(QStringLiteral("extapis_uid")).toString(),
                                     row.value(QStringLiteral("extapis_type")).toString(),
                                     row.value(QStringLiteral("extapis_nostockaction")).toString() };
    }
    int withoutPlatform = 0, withoutStock = 0;
    QList<qlonglong> unstored;
    // A planned ad a restore or another workstation's claim holds goes into
    // the outbox once the seller released it after the question.
    HoldRelease holds(h.window, db, HoldRelease::Then::Outbox);
    // Only planned ads get this question. It is asked before moveSelection() opens its
    // transaction; the answers are used inside the callback by releaseHeld().
    if (h.state->currentFolder == -3)
        holds.ask(selectedIds(), -3, tr("In Anzeigenausgang legen"));
    // The callback captures local variables by reference. That holds because moveSelection() calls
    // it before returning and does not keep it.
    const int moved = moveSelection([&](const QString &itemId, const QString &seenFolder) -> Queued {
        const QList<qlonglong> ids = AdSql::numericIds({ itemId });
        const QVariantMap ad = ids.isEmpty() ? QVariantMap() : AdSql::itemRow(db, ids.first());
        if (ad.isEmpty()) {
            qWarning().noquote() << QStringLiteral("Ad with id ") + itemId + QStringLiteral(" not found");
            m_leftAlone.gone += ids;
            return {};
        }
        // Stock is tested before the platforms, so an ad failing both is counted once, as without
        // stock.
        if (shop && lacksStock(interfaces, ad)) {
            ++withoutStock;
            return {};
        }
        if (!hasActivePlatform(db, ad, ids.first())) {
            ++withoutPlatform;
            return {};
        }
        const int own = ad.value(QStringLiteral("folder")).toInt();
        // The view may show ads lying in another folder than the one shown. An online ad becomes
        // an update here, not a second listing; one already in -2 is reported as moved.
        if (own == -9 || own == -7 || own == -2)
            return queueByOwnFolder(itemId, ad);
        // The folder the ad returns to later. A planned ad passes on the one it had before
        // planning: lying in -3 with folderold 12, it gives 12. Otherwise it is the folder the ad
        // lies in now.
        const int folderOld = h.state->currentFolder == -3 ? ad.value(QStringLiteral("folderold")).toInt() : own;
        const AdSelection seen = AdActionFrame::seen({ itemId, seenFolder, {}, 0, {} });
        AdWriteResult result = Outbox::queue(db, seen, Outbox::Kind::NewListing, folderOld);
        // Tried a second time only if the first attempt changed nothing and the hold could be
        // released. The new result replaces the old one, so a released ad is not told as held.
        if (result.changed.isEmpty() && holds.releaseHeld(ids.first(), result, { QStringLiteral("lasterror") }, { QString() }))
            result = Outbox::queue(db, seen, Outbox::Kind::NewListing, folderOld);
        // Online with an id this ad lacks: a new listing would be a second
        // one; the planned ad is released by "Planung aufheben".
        if (h.state->currentFolder == -3 && result.held.contains(ids.first())
            && Outbox::holdOf(db, ids.first()) == Outbox::Hold::UnstoredId) {
            // Taken out of the held ads, because tellUnstored() explains this case with its own
            // text; otherwise the seller would be told twice.
            result.held.removeAll(ids.first());
            unstored << ids.first();
        }
        m_leftAlone.add(result);
        if (!result.ok() || result.changed.isEmpty())
            return {};
        return { true, shownSourceFolder(*h.state) };
    });
    if (moved < 0)
        return;   // nothing was saved; the seller was told

    if (withoutPlatform == 0) {
        if (h.trayMessage && moved > 0)
            h.trayMessage(tr("Anzeigen im Ausgang"),
                          tr("Die ausgewählen Anzeigen wurden in den Anzeigenausgang verschoben und werden demnächst "
                             "inseriert"));
    } else if (withoutPlatform == 1) {
        showMessage(h.window, tr("Die ausgewählte Anzeige hat keine aktive Plattform, bitte füge diese hinzu"), 1);
    } else {
        showMessage(h.window,
                    tr("Mehrere ausgewählte Anzeigen haben keine aktive Plattform, bitte füge diese hinzu"), 1);
    }
    if (withoutStock == 1)
        showMessage(h.window, tr("Eine Anzeige hat keinen Bestand und wurde ignoriert"), 1);
    else if (withoutStock > 1)
        showMessage(h.window, tr("%1 Anzeigen haben keinen Bestand und wurden ignoriert").arg(withoutStock), 1);
    tellUnstored(unstored, tr("Planung aufheben"));
}

// Queues an online ad as an update, judged by the folder in its database row and not by the view.
// Without holds, a held ad is only reported; with holds, it may be released but still returns as
// not moved.
UploadAction::Queued UploadAction::queueByOwnFolder(const QString &itemId, const QVariantMap &ad,
                                                    const HoldRelease *holds)
{
    const int own = ad.value(QStringLiteral("folder")).toInt();
    if (own != -9 && own != -7) {
        // A stale row: the ad went to the outbox or left the marketplaces
        // since the list was read. The seller is told it moved.
        m_leftAlone.moved += AdSql::numericIds({ itemId });
        return {};
    }
    const QList<qlonglong> ids = AdSql::numericIds({ itemId });
    // own serves twice: the write applies only while the ad still lies there, and it is the folder
    // stored for its return.
    AdWriteResult result = Outbox::queue(h.db, AdSelection::seenIn(ids, own), Outbox::Kind::Update, own);
    // Released after the question: it stays where it lies, nothing is sent.
    if (holds && result.changed.isEmpty() && !ids.isEmpty()
        && holds->releaseHeld(ids.first(), result, { QStringLiteral("lasterror") }, { QString() }))
        if (QTreeWidgetItem *row = h.list->findRowById(itemId))
            row->setData(0, LastErrorRole, QString());
    // Added after the release attempt, which gets result and can change it, so the report shows
    // the final state.
    m_leftAlone.add(result);
    if (!result.ok() || result.changed.isEmpty())
        return {};
    const int active = ad.value(QStringLiteral("folderactive")).toInt();
    // An active ad is counted under its own active folder if it has one: -9 with folderactive 12
    // gives 12, with 0 gives -9. A paused ad gives -7.
    return { true, own == -9 && active >= 1 ? active : own };
}

// Returns the number of ads moved, or -1 if the transaction failed. Callers must tell -1 from 0:
// with 0 the ads were left alone for reasons of their own, with -1 nothing was saved and the
// seller already knows.
int UploadAction::moveSelection(const std::function<Queued(const QString &itemId, const QString &seenFolder)> &queue)
{
    // The callbacks add to this member, so what an earlier run left there must go first.
    m_leftAlone = AdWriteResult();
    AdActionFrame frame(h);
    // Ids and folders are copied before any row is removed; the loops below do not depend on the
    // list's selection.
    const QList<AdActionFrame::SelectedAd> ads = frame.selection();
    frame.begin();
    QStringList queued;
    QMap<int, int> sources;
    QString failure;
    {
        FolderTransaction transaction(h.db);
        // Empty if the transaction did not open; the failure then comes from commit().
        for (const AdActionFrame::SelectedAd &ad : transaction.isOpen() ? ads : QList<AdActionFrame::SelectedAd>()) {
            const Queued outcome = queue(ad.id, ad.folder);
            if (!outcome.moved)
                continue;
            queued << ad.id;
            // A missing key starts at 0. Two ads from folder 12 and one from -7 give 12: -2 and
            // -7: -1, while the outbox gains 3.
            sources[outcome.from] -= 1;
        }
        if (!transaction.commit()) {
            // Nothing was stored, so rows and counts must stay as they are. The message waits
            // until the frame is closed.
            queued.clear();
            sources.clear();
            failure = transaction.error();
        }
    }
    for (const QString &id : qAsConst(queued))
        frame.removeRow(id);
    if (!queued.isEmpty())
        frame.folderCount(-2, queued.size());
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        frame.folderCount(it.key(), it.value());
    frame.end();
    if (!failure.isEmpty()) {
        showMessage(h.window, failure, 1);
        return -1;
    }
    AdActionFrame::tellLeftAlone(h.window, m_leftAlone);
    return queued.size();
}

QList<qlonglong> UploadAction::selectedIds() const
{
    return AdSql::numericIds(AdActionFrame::selectedIds(h.list));
}

void UploadAction::updates()
{
    // A held ad is not updated: released after the question, it stays
    // where it lies with the ids stored here (the seller updates it then).
    HoldRelease holds(h.window, h.db, HoldRelease::Then::StayInPlace);
    holds.ask(selectedIds(), h.state->currentFolder, tr("Aktualisieren"));
    const int moved = moveSelection([&](const QString &itemId, const QString &) -> Queued {
        const QList<qlonglong> ids = AdSql::numericIds({ itemId });
        const QVariantMap ad = ids.isEmpty() ? QVariantMap() : AdSql::itemRow(h.db, ids.first());
        if (ad.isEmpty()) {
            // Deleted since the list was read; told together with the other ads left alone.
            m_leftAlone.gone += ids;
            return Queued();
        }
        return queueByOwnFolder(itemId, ad, &holds);
    });
    if (moved > 0 && h.trayMessage)
        h.trayMessage(tr("Anzeigen im Ausgang"), tr("Die ausgewählen Anzeigen werden demnächst aktualisiert"));
}

// The ads already lie in the outbox, so no row is removed and no count changes. Each ad is queued
// on its own without a common transaction: one that fails does not undo the others.
void UploadAction::retries()
{
    AdActionFrame frame(h);
    const QList<AdActionFrame::SelectedAd> ads = frame.selection();
    frame.begin();
    int held = 0, checking = 0;
    QList<qlonglong> unstored, refused;
    const QString waiting = Outbox::waitingState(Outbox::Kind::Retry);
    // Brings the row in line with the state just queued, without reading the list again. The row
    // may be missing.
    const auto showWaiting = [&](const QString &id) {
        if (QTreeWidgetItem *row = h.list->findRowById(id))
            row->setData(0, LastErrorRole, waiting);
    };
    AdWriteResult leftAlone;
    for (const AdActionFrame::SelectedAd &ad : ads) {
        const AdSelection seen = AdActionFrame::seen(ad);
        const AdWriteResult result = Outbox::queue(h.db, seen, Outbox::Kind::Retry, 0);
        if (!result.changed.isEmpty()) {
            showWaiting(ad.id);
            continue;
        }
        // The holds are told by their own texts below; moved and gone ads
        // and failures by the one text of the write.
        AdWriteResult rest = result;
        rest.held.clear();
        leftAlone.add(rest);
        // The reason is looked up only for an ad the write reported as held, and it decides which
        // message counts the ad.
        const Outbox::Hold hold = result.held.isEmpty() ? Outbox::Hold::None : Outbox::holdOf(h.db, seen.ids.value(0));
        if (hold == Outbox::Hold::Worker) {
            ++held;
        } else if (hold == Outbox::Hold::UnstoredId) {
            unstored << ad.id.toLongLong();
        } else if (hold == Outbox::Hold::Checking) {
            ++checking;
        } else if (hold == Outbox::Hold::CheckRefused) {
            refused << ad.id.toLongLong();
        }
    }
    // The marketplace refuses the check: the seller decides, knowing the ad may be online there.
    if (!refused.isEmpty()
        && askQuestion(h.window, tr("Erneut probieren"), Outbox::refusedQuestion(h.db, refused))) {
        // If a release fails, that ad counts as still being checked. The list is then emptied, so
        // the sum below does not count it again.
        for (qlonglong id : qAsConst(refused)) {
            if (Outbox::releaseRefused(h.db, id))
                showWaiting(QString::number(id));
            else
                ++checking;
        }
        refused.clear();
    }
    // Holds ads only if the seller declined: three refused ads then add 3 to the ads being
    // checked.
    checking += refused.size();
    frame.end();
    // Shown only if at least one ad is waiting again. With five ads, of which one is held, one
    // checking, one unstored and one moved, 4 is below 5 and the notice appears. Held ads were
    // removed from leftAlone, so they are not subtracted twice.
    if (h.trayMessage && held + checking + unstored.size() + leftAlone.leftAlone() < ads.size())
        h.trayMessage(tr("Anzeigen im Ausgang"), tr("Die ausgewählen Anzeigen werden demnächst inseriert"));
    if (held == 1)
        showMessage(h.window, tr("Eine Anzeige wird gerade inseriert und kann erst danach erneut probiert werden"), 1);
    else if (held > 1)
        showMessage(h.window,
                    tr("%1 Anzeigen werden gerade inseriert und können erst danach erneut probiert werden").arg(held),
                    1);
    if (checking > 0)
        showMessage(h.window, Outbox::checkingMessage(checking), 1);
    AdActionFrame::tellLeftAlone(h.window, leftAlone);
    tellUnstored(unstored, tr("Inserieren abbrechen"));
}

// release is the name of the command that frees the ads where the seller stands: one for planned
// ads, another for the outbox.
void UploadAction::tellUnstored(const QList<qlonglong> &ids, const QString &release)
{
    if (ids.isEmpty())
        return;
    // Both texts go into a single arg() call, which replaces %1 and %2 in one pass. With two calls
    // in a row, a "%2" inside an ad's line would be replaced as well.
    showMessage(h.window,
                tr("Die Plattform hat diese Anzeigen schon angenommen, ihre Anzeigen-ID konnte aber nicht "
                   "gespeichert werden. Damit sie nicht doppelt online gehen, werden sie nicht erneut "
                   "inseriert:\n\n%1\n\nPrüfe auf der Plattform, ob die Anzeige dort online ist. Mit "
                   "\"%2\" gibst Du sie frei und legst sie in ihren Ordner zurück.")
                    .arg(Outbox::unstoredIdLines(h.db, ids), release),
                1);
}
