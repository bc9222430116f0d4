#pragma once

#include "AdActionHost.h"
#include "PlatformEntry.h"

#include "db/AdSelection.h"
#include "db/AdWriteResult.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PeerBatch;

class ActionProgress;

// The frame the immediate platform actions share: the selection taken as
// item ids (rows are found again by id, never kept as pointers, since events
// run inside every marketplace call), the frozen list, the platform entries
// of an ad, the adapter of an entry's account, and the rows that leave the
// list, taken out together when the run ends.
class AdActionFrame
{
    Q_DECLARE_TR_FUNCTIONS(AdActionFrame)

public:
    // One selected row, copied when the action starts.
    struct SelectedAd
    {
        QString id;         // items.id as text
        QString folder;     // the row's folder role
        QString title;      // the row's display text
        int price = 0;
        QString features;
    };

    // The records of one outcome written in one transaction (one disk sync
    // instead of one per statement); committed when it goes out of scope.
    // Never held across a marketplace call.
    class WriteBatch
    {
    public:
        explicit WriteBatch(Dbfunc *db);
        ~WriteBatch();
        WriteBatch(const WriteBatch &) = delete;
        WriteBatch &operator=(const WriteBatch &) = delete;

    private:
        Dbfunc *m_db;
        bool m_open = false;
    };

    explicit AdActionFrame(const AdActionHost &host);
    ~AdActionFrame();

    // True while any ad action runs (a second one must not start).
    bool isRunning() const;
    // Sets the running flag alone (the end action holds it across its dialog).
    void setRunning(bool running);

    // The selected rows in the order the list reports them.
    QList<SelectedAd> selection() const;
    // The ad of a selected row as the list showed it: its id, in the folder
    // of its row (empty when the id is no number).
    static AdSelection seen(const SelectedAd &ad);
    // Writes the state one platform reported for the ad: its items state
    // column, or the state of its platform row ipId. A held ad keeps it.
    static AdWriteResult writeState(Dbfunc *db, qlonglong itemId, bool ipRow, const QString &stateColumn,
                                    qlonglong ipId, const QString &state);
    // Said after what the platforms did to an ad a publishing run took
    // meanwhile: its stored folder and state follow later.
    static QString followsAfterHoldText();
    // Tells the seller which ads a write left alone and why, and a failure;
    // nothing when the write was complete.
    static void tellLeftAlone(QWidget *window, const AdWriteResult &result);
    // Only their item ids (role 269), in the same order.
    static QStringList selectedIds(const ItemListWidget *list);

    // Disables the main widgets, freezes the list and remembers the scroll
    // position and the first selected row.
    void begin();
    // Takes out the rows marked with removeRow(), restores the scroll
    // position, selects the row now at the remembered place and unfreezes.
    void end();

    // The ad's items row left-joined with its platform rows; empty when the
    // id is no number or the ad is gone.
    DbRows joinedRows(const QString &itemId, bool withTotals = false) const;
    // The accounts row; empty when it is gone.
    DbRow accountRow(int accountId) const;

    // The platforms of one joined row on which the ad is online, by account
    // id; keys already in handled are passed over, new ones appended.
    static QMap<int, PlatformEntry> collectPlatformEntries(const DbRow &joined, QStringList &handled);
    // The platform an account row belongs to, by its "platform" text.
    static AdPlatform platformOf(const QString &platformText);
    // The adapter for the account, when its platform is among served.
    PlatformTarget createPlatformTarget(const DbRow &account, const QSet<AdPlatform> &served) const;
    // Runs op on an adapter of the target's account, refusing what the
    // platform cannot do: off the window's thread (a connection of its
    // own), which serves its events meanwhile behind the action's busy
    // dialog; the adapter is deleted afterwards. op may use what the caller
    // holds: the call returns only once op has. Once the seller cancelled,
    // the call in flight is unknown and no later one is sent (notSent).
    CallOutcome call(const PlatformTarget &target, ApiOperation operation, const std::function<bool(IApi &)> &op);
    // How far the action's calls are (done of total ads), for the busy dialog.
    void callProgress(int done, int total);
    // True once the seller cancelled the calls: the action sends nothing more.
    bool callsStopped() const;
    // Records a call cut off: the ad keeps its folder and states, its
    // last error says that the platform may have done it, and the seller
    // is told after the action (tellCancelled); the ad sync is woken to read it.
    void noteUnknown(const QString &itemId, const QString &title, const QString &platformText);
    // After end(): which ads are unknown, and that the rest of the selection
    // was not touched; nothing when the calls were not cancelled.
    void tellCancelled() const;

    // Marks the ad's row for removal at end().
    void removeRow(const QString &itemId);
    // Refills the ad's row from the database (stays in its place).
    void refreshRow(const QString &itemId, bool withPlatforms);
    // The same for many ads after a bulk write: read a few hundred a
    // statement. Failed: a read failed (the rows keep what they showed, the
    // seller is told). With a progress each batch counts its ads there, and
    // "Abbrechen" stops the refresh between two batches: the list is loaded
    // anew instead (Reloaded), so that no row shows an older state than the
    // others, and the seller reads that the changes are stored.
    enum class Refresh { Done, Reloaded, Failed };
    Refresh refreshRows(const QStringList &itemIds, ActionProgress *progress = nullptr);
    // Rows for ads new in the list, read the same way (ItemListWidget::
    // readRows), in the order of ids. After "Abbrechen" none: the list is
    // loaded anew instead, and the seller told so.
    QList<QTreeWidgetItem *> newRows(const QList<qlonglong> &ids, ActionProgress &progress);
    // Loads the list anew in batches while the window answers: the cheap
    // way to show what is stored after an action stopped halfway.
    void reloadList();
    // Told when "Abbrechen" stopped the list's refresh after a write.
    static QString refreshCancelledText();

    // Helpers for the records of an action.
    void news(const QString &kind, const QString &title, const QString &message, const QString &id) const;
    void folderCount(int folder, int delta) const;
    static QString now();

    const AdActionHost &host() const { return h; }
    Dbfunc *db() const { return h.db; }

private:
    // The refresh shown in the progress, each batch it reads counted there.
    static std::function<bool(int)> refreshSteps(ActionProgress &progress);
    // After a refresh that stopped early: the reload when the seller
    // cancelled (true), else nothing.
    bool reloadWhenCancelled(const ActionProgress &progress);

    AdActionHost h;
    QSet<QString> m_remove;
    std::unique_ptr<PeerBatch> m_calls;
    QStringList m_unknown;
    bool m_callsStopped = false;
    int m_scroll = 0;
    int m_firstRow = -1;
    bool m_begun = false;
};
