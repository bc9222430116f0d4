#pragma once

#include <QCoreApplication>
#include <QDateTime>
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
    // empty, claimed by that workstation. The release of another
    // workstation's claim marks that claim's note released (releasedNote):
    // its run may have sent the ad, and the next claim of the ad takes it
    // over. The rows changed (1 or 0), -1 when the statement failed
    // (db->lastError).
    static int releaseBySeller(Dbfunc *db, qlonglong id, int seenFolder, const QList<int> &from,
                               const QString &workstation, const QStringList &columns, const QVariantList &values);

    // The claim's note (items.claimnote: the publishing run's claim, a JSON
    // object) with the time the seller released it; empty when note is no
    // such object.
    static QString releasedNote(const QString &note, const QDateTime &at);

    // The seller's message for ads a change left alone because they were held.
    static QString leftAloneMessage(int count);

    // The hold's transitions: the only writes that set or clear 2 to 5.
    // Each is a compare-and-set on is_edit (and, where a publishing run of
    // this workstation writes, on pcname = workstation), whatever folder
    // the ad lies in: a held ad outside the outbox is still held. Each
    // returns the rows it changed (1, or 0 when the ad was not in the state
    // it expects), -1 when the statement failed (db->lastError).
    //
    // A run takes the ad waiting in the workstation's outbox (0 -> 4,
    // lasterror emptied).
    static int claim(Dbfunc *db, qlonglong id, const QString &workstation);
    // The claim's note for a workstation that may take the ad over later
    // (the run's line of the journal with its workstation), while the run
    // of workstation holds the ad (4).
    static int noteClaim(Dbfunc *db, qlonglong id, const QString &workstation, const QString &note);
    // The run's end: its claim becomes an ended attempt (4 -> 1). Also a
    // copy the run made of its claimed ad, and the start-up repair of a
    // claim that nothing owns and that can be online nowhere twice.
    static int endRun(Dbfunc *db, qlonglong id, const QString &workstation);
    // A CAPTCHA stopped the run: the ad waits in the queue again (4 -> 0).
    static int requeueAfterCaptcha(Dbfunc *db, qlonglong id, const QString &workstation, const QString &text);
    // The answer to a first publication was lost: the ad waits for the
    // check of the listing, text saying why it is still open (4 or 3 -> 3).
    static int holdForCheck(Dbfunc *db, qlonglong id, const QString &workstation, const QString &text);
    // The check decided (found and stored, or not made): the hold ends,
    // in the outbox as a waiting ad (0) and elsewhere as an ended attempt
    // (1), with text (3, 4 or 5 -> 0 / 1).
    static int settle(Dbfunc *db, qlonglong id, const QString &workstation, bool inOutbox, const QString &text);
    // The check is refused for good, could not decide within its bound, or
    // nothing owns the hold any more: the seller decides after a question
    // (3, 4 or 5 -> 5, text naming the platform and the reason).
    static int refuse(Dbfunc *db, qlonglong id, const QString &workstation, const QString &text);
    // Online on the marketplace with an id that could not be stored: held
    // for good until the seller releases it (-> 2, text). It strengthens a
    // free ad (0, 1), an ad already held so, and a hold of the run's own
    // workstation (3, 4, 5 with pcname = workstation); another
    // workstation's claim or check is left alone (0 rows), its run ends it.
    static int holdUnstoredId(Dbfunc *db, qlonglong id, const QString &workstation, const QString &text);
    // The same for a run of this connection's workstation.
    static int holdUnstoredId(Dbfunc *db, qlonglong id, const QString &text);
    // The marketplace id of a publication made, with its dates and state
    // (columns of items), into its ad whatever holds it: the marketplace
    // has it under that id, a hold must not keep it out. idColumn, one of
    // columns (empty: none is an id), is written only where it is empty or
    // holds that id already: an id stored meanwhile (another workstation's
    // publication) is another live listing and never written over (0 rows).
    static int storeId(Dbfunc *db, qlonglong id, const QString &idColumn, const QStringList &columns,
                       const QVariantList &values);
    // A restore brought the ad back from before a publication that may have
    // happened since: it waits for the check of the listing, claimed by the
    // workstation (0, 1, 3, 4 or 5 -> 3), or, when workstation is empty, for
    // the seller's release (-> 5, its pcname kept); with text.
    static int holdRestored(Dbfunc *db, qlonglong id, const QString &workstation, const QString &text);
    // The same for many ads, a statement a batch: the ads held, or -1.
    static int holdRestored(Dbfunc *db, const QList<qlonglong> &ids, const QString &workstation, const QString &text);

private:
    // One compare-and-set: from one of the states (and pcname when
    // workstation is not empty) to state, with further columns.
    static int move(Dbfunc *db, qlonglong id, const QList<int> &from, const QString &workstation, int to,
                    const QStringList &columns = {}, const QVariantList &values = {});
};
