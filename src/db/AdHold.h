#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Dbfunc;

// The stored states (items.is_edit) that hold an ad for the publishing
// worker, and the one gate every other writer of ads passes: a held ad is
// left alone, whatever its lasterror says (that text only tells the seller
// why). 0 (waiting in the outbox) and 1 (an attempt has ended, its error in
// lasterror) hold nothing.
class AdHold
{
    Q_DECLARE_TR_FUNCTIONS(AdHold)

public:
    // Online on a marketplace whose id could not be stored: taking it again
    // would publish it twice; only the seller settles it.
    static constexpr int kIdNotStored = 2;
    // A publication was cut off and may have reached the marketplace: it
    // waits until the worker has read the account's listing.
    static constexpr int kBeingChecked = 3;
    // A publishing run has claimed it and has not ended yet, whatever
    // error an earlier platform of the run left.
    static constexpr int kPublishing = 4;
    // As kBeingChecked, but the marketplace refuses the check for good
    // (account not signed in, log-in failed): lasterror names the platform
    // and the reason, and the seller may release the ad after a question.
    static constexpr int kCheckRefused = 5;

    enum class Kind { None, Publishing, UnstoredId, Checking, CheckRefused };

    // What a writer changes. Queue: the outbox columns (folder, is_edit,
    // pcname, lasterror, update flags): every hold keeps the ad. Texts: only
    // the ad's contents, which an ad online with an unstored id may take
    // (it is not sent until the seller settles it), while a run sends them
    // and the check compares them.
    enum class Change { Queue, Texts };

    // The condition, on items (columns prefixed with table when given),
    // that the ad is held / is free for a writer (also for a NULL is_edit).
    static QString heldCondition(const QString &table = QString(), Change change = Change::Queue);
    static QString freeCondition(const QString &table = QString(), Change change = Change::Queue);
    // The condition for one kind of hold.
    static QString kindCondition(Kind kind, const QString &table = QString());

    static Kind kindOf(int isEdit);
    // Which hold keeps the ad (None when it is gone or free).
    static Kind of(Dbfunc *db, qlonglong id);

    // The seller releases a held ad after a question that named its hold
    // (a claim another workstation never finished, a refused check, an id
    // that could not be stored): is_edit becomes 0 with the further columns
    // (bound values), only while the ad still lies in the folder the seller
    // saw, in one of the states asked about and, when workstation is not
    // empty, claimed by that workstation. The rows changed (1 or 0), -1 when
    // the statement failed (db->lastError).
    static int releaseBySeller(Dbfunc *db, qlonglong id, int seenFolder, const QList<int> &from,
                               const QString &workstation, const QStringList &columns, const QVariantList &values);

    // The seller's message for ads a change left alone because they were held.
    static QString leftAloneMessage(int count);
};
