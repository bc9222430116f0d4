/*
 * Copies an ad and resets the copy within one transaction. make() has the row copied with is_edit
 * 0, then overwrites the copy with freshListing(), into which merged() has put the caller's
 * values, and with freshPlatformRows(). Inside a caller's transaction it neither commits nor rolls
 * back, so the caller has to end it; otherwise make() does both itself and checks a commit whose
 * answer got lost.
 */
#include "AdCopy.h"

#include "DbErrorText.h"
#include "Dbfunc.h"
#include "FolderSql.h"

#include <QDebug>

// A column not named here keeps the value copied from the source, unless the caller's further
// values set it.
AdValues AdCopy::freshListing()
{
    return {
        { QStringLiteral("totalviewcount"), 0 },   { QStringLiteral("totalwatchcount"), 0 },
        { QStringLiteral("messagecount"), 0 },     { QStringLiteral("messageunread"), 0 },
        { QStringLiteral("watchcount"), 0 },       { QStringLiteral("viewcount"), 0 },
        { QStringLiteral("marktdeviewcount"), 0 }, { QStringLiteral("kalaydoviewcount"), 0 },
        { QStringLiteral("quokaviewcount"), 0 },   { QStringLiteral("quokawatchcount"), 0 },
        { QStringLiteral("itemid"), QString() },   { QStringLiteral("features"), QString() },
        { QStringLiteral("state"), QString() },    { QStringLiteral("kalaydostate"), QString() },
        { QStringLiteral("kalaydoid"), QString() }, { QStringLiteral("marktdeid"), QString() },
        { QStringLiteral("marktdestate"), QString() }, { QStringLiteral("quokaid"), QString() },
        { QStringLiteral("quokaidmod"), QString() }, { QStringLiteral("quokastate"), QString() },
    };
}

AdValues AdCopy::freshPlatformRows()
{
    return {
        { QStringLiteral("ip_itemid"), QString() },       { QStringLiteral("ip_state"), QString() },
        { QStringLiteral("ip_itemid_modid"), QString() }, { QStringLiteral("ip_enddate"), QString() },
        { QStringLiteral("ip_starttime"), QString() },    { QStringLiteral("ip_viewcount"), 0 },
        { QStringLiteral("ip_watchcount"), 0 },           { QStringLiteral("ip_commentcount"), 0 },
    };
}

// Names are compared without regard to case, as SQL does with column names, so no column is set
// twice. With state '' and viewcount 0, adding State 'X' and folder -2 gives state 'X', viewcount
// 0, folder -2. If more names a column twice, the later value wins.
AdValues AdCopy::merged(const AdValues &values, const AdValues &more)
{
    AdValues all = values;
    for (const auto &value : more) {
        bool replaced = false;
        for (auto &kept : all) {
            if (kept.first.compare(value.first, Qt::CaseInsensitive) == 0) {
                kept.second = value.second;
                replaced = true;
            }
        }
        if (!replaced)
            all << value;
    }
    return all;
}

qlonglong AdCopy::make(Dbfunc *db, qlonglong sourceId, const AdValues &more, QString *error)
{
    QString failure;
    auto fail = [&](const QString &text) {
        failure = text;
        return qlonglong(0);
    };
    if (!db)
        return 0;
    const bool ownTransaction = !db->inTransaction();
    if (ownTransaction && !db->beginTransaction()) {
        if (error)
            *error = DbErrorText::withDriverText(tr("Die Kopie der Anzeige ließ sich nicht anlegen."), db->lastError);
        return 0;
    }
    const auto made = [&]() -> qlonglong {
        // Free from the first statement on: a hold of the source is none of the copy's.
        const int copy = db->copyRow(QStringLiteral("items"), QStringLiteral("id"), QString::number(sourceId),
                                     QStringLiteral("is_edit"), QStringLiteral("0"));
        if (copy <= 0 || db->failedInTransaction()) {
            // No error text means that no statement failed, so the source ad is taken to be gone.
            return fail(db->lastError.isEmpty() ? AdWriteResult::goneMessage(1)
                                                : DbErrorText::withDriverText(
                                                      tr("Die Kopie der Anzeige ließ sich nicht anlegen."), db->lastError));
        }
        const AdWriteResult reset =
            AdWrites(db).setStates(AdSelection::one(copy), merged(freshListing(), more), freshPlatformRows());
        // ok() alone is not enough: an ad the door left alone is no error, yet it would not have
        // been reset. Hence the copy's id must be among the changed ones.
        if (!reset.ok() || !reset.changed.contains(copy)) {
            // Within a caller's transaction no rollback follows here, so the copy has to be
            // removed by a statement of its own.
            qWarning() << "Copy of ad" << sourceId << "could not be reset:" << reset.error << reset.leftAloneText();
            // A copy that still carried the source's marketplace ids would be listed twice.
            AdWrites(db).remove(AdSelection::one(copy));
            return fail(DbErrorText::withDriverText(tr("Die Kopie der Anzeige ließ sich nicht anlegen."),
                                                    reset.ok() ? reset.leftAloneText() : reset.error));
        }
        return copy;
    };
    qlonglong copy = made();
    if (ownTransaction) {
        if (copy <= 0 || db->failedInTransaction()) {
            db->rollbackTransaction();
            copy = 0;
        } else if (!db->commitTransaction()) {
            const QString reason = db->lastError;
            bool stands = false;
            // Only a lost answer leaves the outcome open; after any other commit failure the copy
            // counts as not made.
            if (DbErrorText::saysAnswerLost(reason)) {
                // The commit may have stood: the copy is there or not at all.
                bool read = false;
                // Both a found row and a successful read are needed. If the read fails too, the
                // copy is reported as failed, though it may exist.
                stands = !FolderSql::itemIdsWhere(db, QStringLiteral("id = ?") + FolderSql::settledRead(db), { copy },
                                                  &read)
                              .isEmpty()
                    && read;
            }
            if (!stands) {
                copy = 0;
                failure = DbErrorText::withDriverText(tr("Die Kopie der Anzeige ließ sich nicht anlegen."), reason);
            }
        }
    }
    if (copy <= 0 && error)
        *error = failure;
    return copy;
}
