#pragma once

#include "AdSelection.h"
#include "AdWriteResult.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Dbfunc;

// Column values a write sets: column name (items or ip_items_platforms) to
// value, bound; AdWrites::fromColumn() copies another column of the row.
using AdValues = QList<QPair<QString, QVariant>>;

// The one way to change stored ads: every update or delete of rows of
// items, and every clear of marketplace ids in ip_items_platforms, is a
// method here named by what it does. Each is a compare-and-set: it carries
// the hold condition (AdHold) and, when the caller acted on what a list
// showed, the folders it saw, so an ad that a publishing run holds or that
// moved meanwhile is left alone and named in the result. The hold's own
// transitions (claim, release, check, refuse) are AdHold's.
//
// Values are always bound (a null QString as empty text, QVariant() as
// NULL); column names must be plain identifiers. is_edit
// may be set to 0 or 1 here only: the holds 2..5 belong to AdHold. Many ids
// are written in batches, one statement each, inside one transaction (the
// caller's, or one of its own when there is none): all or nothing. The
// look at the rows locks them (FOR UPDATE on MySQL; the transaction on
// SQLite) and the statements carry the gate (SQLite's platform-row
// statements as a condition on their ad's row): a claim made meanwhile is
// never written over.
class AdWrites
{
    Q_DECLARE_TR_FUNCTIONS(AdWrites)

public:
    // Which ads a write may touch.
    enum class Gate {
        // Folder, outbox columns, states, ids, error text, deletes: every
        // hold keeps the ad.
        Queue,
        // The ad's contents (title, description, price, pictures,
        // attributes): an ad online with an unstored id may take them.
        Texts,
        // The sync's counters (counterColumns(): views, watchers, messages,
        // online copies, stock): no hold protects them, and nothing else
        // may be written with this gate (a column set to itself, which only
        // lets the update triggers recount, aside).
        Counters,
        // A publishing run's own writes to the ad it claimed on this
        // workstation (is_edit 4, pcname this workstation's).
        OwnRun,
    };

    explicit AdWrites(Dbfunc *db) : m_db(db) {}

    // Moves ads into a folder (with further values, e.g. folderold).
    AdWriteResult moveToFolder(const AdSelection &ads, int folder, const AdValues &more = {});
    // Queues ads into the outbox (folder -2, is_edit 0, with further values
    // and values for the queued ads' platform rows).
    AdWriteResult queue(const AdSelection &ads, const AdValues &more = {}, const AdValues &platformRows = {});
    // Sets folders, states, outbox columns, planning, flags and ids of free
    // ads; platformRows go to the changed ads' platform rows (those meeting
    // the selection's platform condition, when it has one).
    AdWriteResult setStates(const AdSelection &ads, const AdValues &items, const AdValues &platformRows = {});
    // Clears marketplace ids (items columns given, and their platform rows).
    AdWriteResult clearIds(const AdSelection &ads, const AdValues &items, const AdValues &platformRows);
    // The error text of free ads.
    AdWriteResult setError(const AdSelection &ads, const QString &text);
    // The ads' contents.
    AdWriteResult writeTexts(const AdSelection &ads, const AdValues &items);
    // The sync's counters.
    AdWriteResult writeCounters(const AdSelection &ads, const AdValues &items);
    // The duplicate guard's title keys (TitleKey), row i to ids.at(i): a
    // value derived from the title, which no hold keeps from its ad.
    AdWriteResult writeTitleKeys(const QList<qlonglong> &ids, const QList<QVariantList> &keys);
    // A publishing run's own write to the ad it claimed.
    AdWriteResult writeOwnRun(const AdSelection &ads, const AdValues &items, const AdValues &platformRows = {});
    // Deletes free ads and their platform rows.
    AdWriteResult remove(const AdSelection &ads);
    // The same, and *rows gets the columns asked for of each ad deleted, as
    // its row held them when the write took it (by id).
    AdWriteResult remove(const AdSelection &ads, const QStringList &columns, QHash<qlonglong, QVariantMap> *rows);
    // Deletes platform rows of free ads (those meeting the selection's
    // platform condition), the ads themselves stay.
    AdWriteResult removePlatformRows(const AdSelection &ads);

    // The general form behind the methods above.
    AdWriteResult write(Gate gate, const AdSelection &ads, const AdValues &items, const AdValues &platformRows = {});

    // Values of their own for each ad: row i of values (one value per
    // column, bound) goes to ids.at(i), the columns the same for every ad.
    // One statement per batch writes them all (a CASE on the id per
    // column), with the gate's condition as write() has it; the ids must be
    // distinct.
    AdWriteResult writeEach(Gate gate, const QList<qlonglong> &ids, const QStringList &columns,
                            const QList<QVariantList> &values);
    // The same, each ad written only while guardColumn (NULL read as 0)
    // still holds what the caller read: guardValues.at(i) for ids.at(i). An
    // ad changed meanwhile is named unmatched and keeps its values.
    AdWriteResult writeEach(Gate gate, const QList<qlonglong> &ids, const QStringList &columns,
                            const QList<QVariantList> &values, const QString &guardColumn,
                            const QVariantList &guardValues);

    // The same for each ad's platform row of one marketplace
    // (ip_platformtype = platformType): row i of values goes to the row of
    // ids.at(i), the columns (of ip_items_platforms, never its keys) the same
    // for every ad. One statement per batch (a CASE on ip_parentid per
    // column whose values differ); a held ad's row stays as setStates
    // leaves it, an ad without such a row has nothing written.
    AdWriteResult writeEachPlatformRow(const QString &platformType, const QList<qlonglong> &ids,
                                       const QStringList &columns, const QList<QVariantList> &values);

    // A value that copies another column of the same row ("folder =
    // folderold").
    static QVariant fromColumn(const QString &column);
    // A value that adds to the column's own ("messagecount + 1").
    static QVariant addTo(const QString &column, qlonglong amount);

    // The columns a write through Gate::Counters may set (and the title
    // key, derived from the title like a count from its rows).
    static QStringList counterColumns();

    // The value as it is bound: a null QString is an empty text (it would
    // bind as NULL); NULL itself is asked for by an invalid QVariant.
    static QVariant boundValue(const QVariant &value);

    // The ads in the order their batches are written: by id. Batch after
    // batch a write then goes through the pages of the tables and their
    // indexes one after another, not all over them as a list sorted by
    // title hands the ads over (on MariaDB the rows a bulk edit makes and
    // logs cost half as much).
    static QList<qlonglong> inWriteOrder(QList<qlonglong> ids);

    // Rows per statement.
    static constexpr int kBatch = 500;
    // Bound values one statement of many rows may carry: SQLite's oldest
    // limit, and well below MySQL's 65 535.
    static int boundPerStatement(bool mySql) { return mySql ? 30000 : 999; }

private:
    enum class Removal { None, Ads, PlatformRows };
    AdWriteResult apply(Gate gate, const AdSelection &ads, const AdValues &items, const AdValues &platformRows,
                        Removal removal, const QStringList &keptColumns = {},
                        QHash<qlonglong, QVariantMap> *keptRows = nullptr);

    Dbfunc *m_db;
};
