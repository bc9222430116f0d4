/*
 * Carries an action on selected ads from the frozen list to the refreshed one. begin() disables
 * the window and remembers scroll position and first selected row; end() takes out the rows marked
 * meanwhile and restores the place. In between, an ad's joined database rows become platform
 * entries, an account row becomes a target, and call() runs an operation on that target's adapter.
 * Calls share one PeerBatch, so a cancellation during one holds for the later ones.
 * tellCancelled() belongs after end(), which keeps the cancelled state when it drops the batch.
 */
#include "AdActionFrame.h"

#include "AdSql.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "common/Clock.h"
#include "db/AccountDatabase.h"
#include "db/ConnectionName.h"
#include "db/AdWrites.h"
#include "db/ItemHelpers.h"
#include "platforms/ApiFactory.h"
#include "widgets/ActionProgress.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerBatch.h"
#include "widgets/WidgetHelpers.h"

#include <QDebug>
#include <QScrollBar>
#include <QSqlError>

namespace {

// Surrounding blanks are accepted, but empty text is no number: " 17 " passes, "" and "17a" do
// not.
bool isNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toLongLong(&ok);
    return ok;
}

// A NULL or missing column comes back as an empty string, which the callers treat as "not set".
QString text(const DbRow &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

// NULL or text that is no number becomes 0, so such a column fails the account and active tests in
// collectPlatformEntries().
int number(const DbRow &row, const char *column)
{
    return row.value(QLatin1String(column)).toInt();
}

} // namespace

AdActionFrame::WriteBatch::WriteBatch(Dbfunc *db)
    : m_db(db)
{
    // Stays false without a database or when the transaction could not begin; the destructor then
    // has nothing to commit.
    m_open = m_db && m_db->beginTransaction();
}

AdActionFrame::WriteBatch::~WriteBatch()
{
    // A destructor cannot return the failure, so it goes to the log.
    if (m_open && !m_db->commitTransaction())
        qWarning() << "Could not commit the records of an ad action:" << m_db->lastError;
}

AdActionFrame::AdActionFrame(const AdActionHost &host)
    : h(host)
{
}

// An action that returns early still unfreezes the list and the window here. After an explicit
// end() m_begun is false and nothing runs twice.
AdActionFrame::~AdActionFrame()
{
    if (m_begun)
        end();
}

// Without a flag in the host this reports false, and setRunning() has no effect.
bool AdActionFrame::isRunning() const
{
    return h.running && *h.running;
}

void AdActionFrame::setRunning(bool running)
{
    if (h.running)
        *h.running = running;
}

// Copies the values out of the rows, so the result stays usable when events delete or rebuild rows
// during a call.
QList<AdActionFrame::SelectedAd> AdActionFrame::selection() const
{
    QList<SelectedAd> ads;
    if (!h.list)
        return ads;
    const QList<QTreeWidgetItem *> rows = h.list->selectedItems();
    for (QTreeWidgetItem *row : rows) {
        SelectedAd ad;
        ad.id = row->data(0, IdRole).toString();
        ad.folder = row->data(0, FolderRole).toString();
        ad.title = row->text(0);
        ad.price = row->data(0, PriceRole).toInt();
        ad.features = row->data(0, FeaturesRole).toString();
        ads << ad;
    }
    return ads;
}

// Id "17" in folder "5" selects ad 17 as seen in folder 5. If the folder text is no number, the ad
// is selected by its id alone, without tying it to a folder.
AdSelection AdActionFrame::seen(const SelectedAd &ad)
{
    bool numeric = false;
    const qlonglong id = ad.id.trimmed().toLongLong(&numeric);
    if (!numeric)
        return AdSelection();
    bool filed = false;
    const int folder = ad.folder.trimmed().toInt(&filed);
    return filed ? AdSelection::seenIn({ id }, folder) : AdSelection::one(id);
}

AdWriteResult AdActionFrame::writeState(Dbfunc *db, qlonglong itemId, bool ipRow, const QString &stateColumn,
                                        qlonglong ipId, const QString &state)
{
    AdWrites writes(db);
    AdSelection ad = AdSelection::one(itemId);
    // For a platform row the items part stays empty and ip_state is written to the row with this
    // ip_id; otherwise the state goes into the given items column.
    if (ipRow)
        return writes.setStates(ad.wherePlatformRows(QStringLiteral("ip_id = ?"), { ipId }), {},
                                { { QStringLiteral("ip_state"), state } });
    return writes.setStates(ad, { { stateColumn, state } });
}

QString AdActionFrame::followsAfterHoldText()
{
    return tr("Sie wird gerade inseriert oder auf der Plattform geprüft; Ordner und Status folgen, sobald das "
              "abgeschlossen ist.");
}

// A failure and the ads left alone can occur together; both then appear in one message, the error
// first.
void AdActionFrame::tellLeftAlone(QWidget *window, const AdWriteResult &result)
{
    QStringList lines;
    if (!result.ok())
        lines << result.error;
    const QString leftAlone = result.leftAloneText();
    if (!leftAlone.isEmpty())
        lines << leftAlone;
    if (!lines.isEmpty())
        showMessage(window, lines.join(QLatin1Char('\n')), 1);
}

QStringList AdActionFrame::selectedIds(const ItemListWidget *list)
{
    QStringList ids;
    if (list) {
        for (QTreeWidgetItem *row : list->selectedItems())
            ids << row->data(0, IdRole).toString();
    }
    return ids;
}

void AdActionFrame::begin()
{
    // Set before the widgets are touched, so the destructor undoes the freeze whichever way the
    // action ends.
    m_begun = true;
    m_remove.clear();
    if (h.setMainWidgetsEnabled)
        h.setMainWidgetsEnabled(false);
    if (h.freezeItemList)
        h.freezeItemList(true);
    setRunning(true);
    if (!h.list)
        return;
    m_scroll = h.list->verticalScrollBar()->value();
    h.list->setAutoScroll(false);
    const QList<QTreeWidgetItem *> rows = h.list->selectedItems();
    // -1 means that nothing was selected; end() then leaves the selection as it is.
    m_firstRow = rows.isEmpty() ? -1 : h.list->indexOfTopLevelItem(rows.first());
}

void AdActionFrame::end()
{
    if (!m_begun)
        return;
    // Cleared before events are processed below, so an end() reached from one of them returns at
    // once.
    m_begun = false;
    // The busy dialog goes; what the seller did with it stays known.
    m_callsStopped = callsStopped();
    m_calls.reset();
    setRunning(false);
    QCoreApplication::processEvents();
    if (h.list) {
        // One pass over the list finds every row to take out; neighbouring
        // rows go in one model call, from the bottom up.
        if (!m_remove.isEmpty()) {
            QList<int> indexes;
            for (int i = 0; i < h.list->topLevelItemCount(); ++i) {
                if (m_remove.contains(h.list->topLevelItem(i)->data(0, IdRole).toString()))
                    indexes << i;
            }
            QAbstractItemModel *model = h.list->model();
            int last = indexes.size() - 1;
            // Walks from the highest index down, so a removal does not shift the indexes still to
            // come. With 2, 3, 4 and 7 marked, the first call removes one row at 7 and the second
            // three rows at 2.
            while (last >= 0) {
                int first = last;
                while (first > 0 && indexes.at(first - 1) == indexes.at(first) - 1)
                    --first;
                model->removeRows(indexes.at(first), last - first + 1);
                last = first - 1;
            }
            m_remove.clear();
        }
        h.list->verticalScrollBar()->setValue(m_scroll);
        // After the removal the remembered index holds the row that moved up: with rows 3 and 4
        // gone, the former row 5 is selected at 3.
        if (m_firstRow >= 0) {
            h.list->clearSelection();
            selectTreeRow(h.list, m_firstRow);
        }
        h.list->setAutoScroll(true);
    }
    if (h.freezeItemList)
        h.freezeItemList(false);
    if (h.setMainWidgetsEnabled)
        h.setMainWidgetsEnabled(true);
    if (h.updateButtons)
        h.updateButtons();
}

// The left join gives one row per platform row of the ad. An ad without platform rows still yields
// one row, with the ip_ columns NULL, so an empty result does not mean "no platforms".
DbRows AdActionFrame::joinedRows(const QString &itemId, bool withTotals) const
{
    if (!h.db || !isNumber(itemId))
        return {};
    QString sql = QStringLiteral("SELECT *");
    if (withTotals)
        sql += QStringLiteral(", ") + itemStatColumns();
    sql += QStringLiteral(" FROM items LEFT JOIN ip_items_platforms ON items.id = ip_items_platforms.ip_parentid "
                          "WHERE items.id = ?");
    return h.db->selectRows(sql, { itemId.trimmed().toLongLong() });
}

DbRow AdActionFrame::accountRow(int accountId) const
{
    if (!h.db)
        return {};
    const DbRows rows = h.db->selectRows(QStringLiteral("SELECT * FROM accounts WHERE id = ?"), { accountId });
    return rows.isEmpty() ? DbRow() : rows.first();
}

// Reads up to four entries from one joined row. The columns without ip_ repeat in each joined row
// of the ad, so the caller passes the same handled list for all of them: with two platform rows,
// key "5-1234" gives an entry for the first row and is skipped for the second.
QMap<int, PlatformEntry> AdActionFrame::collectPlatformEntries(const DbRow &joined, QStringList &handled)
{
    struct Source
    {
        EntrySource source;
        const char *account;
        const char *active;
        const char *adId;
    };
    // The first three sources are columns of the items row itself; the last one is the joined
    // platform row.
    static const Source sources[] = {
        { EntrySource::EbayKleinanzeigen, "account", "ebay_active", "itemid" },
        { EntrySource::MarktDe, "account_marktde", "marktde_active", "marktdeid" },
        { EntrySource::Quoka, "account_quoka", "quoka_active", "quokaid" },
        { EntrySource::PlatformRow, "ip_account", "ip_active", "ip_itemid" },
    };
    QMap<int, PlatformEntry> entries;
    for (const Source &s : sources) {
        const int account = number(joined, s.account);
        const QString adId = text(joined, s.adId);
        // Online means a real account, an active flag of exactly 1 and a known ad id; if one is
        // missing, the source is passed over.
        if (account < 1 || number(joined, s.active) != 1 || adId.isEmpty())
            continue;
        const QString key = QString::number(account) + QLatin1Char('-') + adId;
        if (handled.contains(key, Qt::CaseInsensitive))
            continue;
        handled << key;
        PlatformEntry entry;
        entry.accountId = account;
        entry.adId = adId;
        // Quoka needs a second id beside the ad id: "88" with quokaidmod "99" becomes "88|||99".
        // For the other sources the reference is the plain ad id.
        entry.reference = s.source == EntrySource::Quoka ? adId + QStringLiteral("|||") + text(joined, "quokaidmod")
                                                         : adId;
        entry.source = s.source;
        entries.insert(account, entry);
    }
    return entries;
}

// "MARKT.DE" is recognised, "ebay kleinanzeigen" is not. Unknown or empty text gives None, which
// createPlatformTarget() treats as not served.
AdPlatform AdActionFrame::platformOf(const QString &platformText)
{
    // The eBay Kleinanzeigen name is compared as the program writes it; the
    // other names in any letter case.
    if (platformText == QLatin1String("eBay Kleinanzeigen"))
        return AdPlatform::EbayKleinanzeigen;
    const QString key = platformText.toLower();
    if (key == QLatin1String("markt.de"))
        return AdPlatform::MarktDe;
    if (key == QLatin1String("quoka"))
        return AdPlatform::Quoka;
    if (key == QLatin1String("shpock"))
        return AdPlatform::Shpock;
    if (key == QLatin1String("willhaben.at"))
        return AdPlatform::Willhaben;
    return AdPlatform::None;
}

// For an unknown or unserved platform just platformText is filled in, so the caller can still name
// it; platform, state column and account keep their defaults.
PlatformTarget AdActionFrame::createPlatformTarget(const DbRow &account, const QSet<AdPlatform> &served) const
{
    PlatformTarget target;
    target.platformText = text(account, "platform");
    const AdPlatform platform = platformOf(target.platformText);
    if (platform == AdPlatform::None || !served.contains(platform))
        return target;
    target.platform = platform;
    switch (platform) {
    case AdPlatform::EbayKleinanzeigen:
        target.stateColumn = QStringLiteral("state");
        break;
    case AdPlatform::MarktDe:
        target.stateColumn = QStringLiteral("marktdestate");
        break;
    case AdPlatform::Quoka:
        target.stateColumn = QStringLiteral("quokastate");
        break;
    // Shpock and Willhaben have no state column in items. Their state lives in the platform row,
    // which ipRow tells writeState().
    default:
        target.stateColumn = QStringLiteral("ip_state");
        target.ipRow = true;
        break;
    }
    target.account = AccountDatabase::fromRow(account);
    return target;
}

// The outcome is one of five: done, failed with a reason, unsupported, unknown or not sent. Apart
// from success, error holds a text for the seller.
CallOutcome AdActionFrame::call(const PlatformTarget &target, ApiOperation operation,
                                const std::function<bool(IApi &)> &op)
{
    // Created at the first use and kept until end(), so that a cancellation also stops the calls
    // that follow.
    if (!m_calls)
        m_calls = std::make_unique<PeerBatch>(h.window);
    // The job gets its own copy of the account. op is captured by reference, which relies on run()
    // returning only once op has.
    const AccountItem account = target.account;
    const std::optional<CallOutcome> answer = m_calls->run<CallOutcome>(
        tr("Warte auf %1...").arg(target.platformText), [account, operation, &op] {
            CallOutcome outcome;
            // The adapters that read stored data read through a connection
            // of this thread.
            Dbfunc own(freeConnectionName(QStringLiteral("AdAction")));
            // Declared after the connection it reads through, so the adapter is destroyed first
            // and does not outlive it.
            std::unique_ptr<IApi> api = ApiFactory::create(account, &own, &outcome.error);
            if (!api) {
                if (outcome.error.isEmpty())
                    outcome.error = tr("Für dieses Konto gibt es keine Anbindung");
            } else if (!api->supports(operation)) {
                outcome.unsupported = true;
                outcome.error = IApi::notSupportedText(operation);
            } else {
                outcome.ok = op(*api);
                if (!outcome.ok) {
                    outcome.error = api->lastError();
                    if (outcome.error.isEmpty())
                        outcome.error = tr("Die Plattform hat keinen Grund genannt");
                }
            }
            return outcome;
        });
    if (answer)
        return *answer;
    CallOutcome outcome;
    // Without an answer the call was cancelled. If it was cut off while running, the platform may
    // have carried it out; otherwise it was not sent and the ad is unchanged there.
    outcome.unknown = m_calls->cutOff();
    outcome.notSent = !outcome.unknown;
    outcome.error = outcome.unknown ? tr("Ausgang unbekannt, das Warten wurde abgebrochen")
                                    : tr("Nicht gesendet, die Aktion wurde abgebrochen");
    return outcome;
}

// Creates the batch too, so progress can be set before the first call.
void AdActionFrame::callProgress(int done, int total)
{
    if (!m_calls)
        m_calls = std::make_unique<PeerBatch>(h.window);
    m_calls->setProgress(done, total);
}

// The kept flag answers after end(), when the batch is gone; before that the batch itself is
// asked.
bool AdActionFrame::callsStopped() const
{
    return m_callsStopped || (m_calls && m_calls->stopped());
}

void AdActionFrame::noteUnknown(const QString &itemId, const QString &title, const QString &platformText)
{
    const QString text = tr("Ausgang auf %1 unbekannt: das Warten wurde abgebrochen, die Plattform hat es vielleicht "
                            "trotzdem ausgeführt. Der nächste Abgleich zeigt es.")
                             .arg(platformText);
    // Writes lasterror and no state column, since neither the old nor the new state is certain.
    if (h.db)
        AdWrites(h.db).setStates(AdSelection::one(itemId.toLongLong()), { { QStringLiteral("lasterror"), text } });
    news(QStringLiteral("xfail"), title, text, itemId);
    m_unknown << QStringLiteral("%1 (%2)").arg(title, platformText);
}

// Uses the list noteUnknown() collected. The import is woken just when some outcome is unknown;
// calls that were not sent leave nothing to look up.
void AdActionFrame::tellCancelled() const
{
    if (!callsStopped())
        return;
    QString text = tr("Die Aktion wurde abgebrochen; die übrigen Anzeigen der Auswahl wurden nicht bearbeitet.");
    if (!m_unknown.isEmpty())
        text += QStringLiteral("\n\n")
            + tr("Ob die Plattform diese Anzeigen schon geändert hat, ist offen; sie blieben hier, wie sie waren, "
                 "und der nächste Abgleich zeigt es. Bitte wiederhole die Aktion nicht ungeprüft:\n%1")
                  .arg(m_unknown.join(QLatin1Char('\n')));
    showMessage(h.window, text, 1);
    if (!m_unknown.isEmpty() && h.wakeShopImport)
        h.wakeShopImport();
}

// The row stays in the list until end(), so positions do not move during the action. The id must
// equal the row's IdRole text, and marks set before begin() are lost, because begin() clears them.
void AdActionFrame::removeRow(const QString &itemId)
{
    m_remove.insert(itemId);
}

// Looks the row up by id and does nothing when it has left the list or the ad can no longer be
// read.
void AdActionFrame::refreshRow(const QString &itemId, bool withPlatforms)
{
    if (!h.list)
        return;
    QTreeWidgetItem *row = h.list->findRowById(itemId);
    if (!row)
        return;
    DbRows rows;
    if (withPlatforms) {
        rows = joinedRows(itemId, true);
    } else if (h.db && isNumber(itemId)) {
        rows = h.db->selectRows(QStringLiteral("SELECT *, ") + itemStatColumns()
                                + QStringLiteral(" FROM items WHERE items.id = ?"), { itemId.trimmed().toLongLong() });
    }
    if (rows.isEmpty())
        return;
    // The joined rows repeat the items columns, so the first is enough for the ad; the platform
    // part needs the whole set.
    h.list->fillItemRow(row, rows.first());
    if (withPlatforms)
        h.list->fillItemRowPlatforms(row, rows, 0);
}

AdActionFrame::Refresh AdActionFrame::refreshRows(const QStringList &itemIds, ActionProgress *progress)
{
    if (!h.list)
        return Refresh::Done;
    if (h.list->refillRows(AdSql::numericIds(itemIds), progress ? refreshSteps(*progress) : ItemListWidget::BatchDone()))
        return Refresh::Done;
    // refillRows() returns false both for a cancellation and for a failed read, so the
    // cancellation is ruled out before an error is shown.
    if (progress && reloadWhenCancelled(*progress))
        return Refresh::Reloaded;
    showMessage(h.window,
                tr("Die Änderungen sind gespeichert, die Liste zeigt aber noch den Stand davor: %1").arg(h.db->lastError),
                1);
    return Refresh::Failed;
}

// The returned rows are not in the list yet and belong to the caller.
QList<QTreeWidgetItem *> AdActionFrame::newRows(const QList<qlonglong> &ids, ActionProgress &progress)
{
    if (!h.list)
        return {};
    bool read = false;
    QList<QTreeWidgetItem *> rows = h.list->readRows(ids, &read, refreshSteps(progress));
    if (!read && reloadWhenCancelled(progress)) {
        // The reload brings these ads in by itself, so the rows built so far are deleted instead
        // of being handed out.
        qDeleteAll(rows);
        rows.clear();
    }
    return rows;
}

std::function<bool(int)> AdActionFrame::refreshSteps(ActionProgress &progress)
{
    progress.showRefresh();
    // Holds a reference, so progress must outlive the refresh. The result of advance() tells the
    // list whether to read the next batch.
    return [&progress](int ids) { return progress.advance(ids); };
}

bool AdActionFrame::reloadWhenCancelled(const ActionProgress &progress)
{
    if (!progress.cancelled())
        return false;
    reloadList();
    showMessage(h.window, refreshCancelledText(), 0);
    return true;
}

void AdActionFrame::reloadList()
{
    if (h.list)
        h.list->startReload();
}

QString AdActionFrame::refreshCancelledText()
{
    return tr("Abgebrochen: Die Änderungen sind gespeichert, die Liste wird neu geladen.");
}

void AdActionFrame::news(const QString &kind, const QString &title, const QString &message, const QString &id) const
{
    if (h.addNews)
        h.addNews(kind, title, message, id);
}

void AdActionFrame::folderCount(int folder, int delta) const
{
    if (h.changeFolderCount)
        h.changeFolderCount(folder, delta);
}

// Largest unit first and with leading zeros, so these texts sort in order of time.
QString AdActionFrame::now()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
