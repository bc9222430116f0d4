#pragma once

#include "common/AccountItem.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Dbfunc;
class PeerBatch;
class QWidget;

// The one way the message centre and the conversation window reach a
// conversation's marketplace for archiving, permanent deletion and
// blocking: the account is looked up by id, its platform found by the
// conversation actions' rule, and the platform's operation for the action
// taken from one table (which adapter, which of cid / cidlong it is given,
// which call it makes). Every call builds its own adapter, on a thread of
// its own with a connection of its own, and releases it before it returns;
// the window waits for it in a busy dialog (PeerBatch).
class ConversationPlatform
{
    Q_DECLARE_TR_FUNCTIONS(ConversationPlatform)

public:
    enum class Action { Archive, Block };
    // The conversation window blocks and deletes kalaydo conversations
    // locally only.
    enum class Caller { MessageCentre, Window };

    struct Outcome
    {
        bool accountFound = false;   // the conversation's account row exists
        bool called = false;         // the platform got a call
        bool ok = true;              // false only after a failed call
        QString error;               // German, non-empty when ok is false
        QString platformId;          // cid or cidlong as the table names it; empty for other platforms
        // The call went out and its answer was cut off (Abbrechen, the
        // quit): the platform may have taken the action.
        bool unknown = false;
    };

    // What the call takes, read on the window's thread.
    struct Prepared
    {
        Outcome outcome;         // final when needsCall is false
        bool needsCall = false;
        AccountItem account;
        Action action = Action::Archive;
        bool report = false;
    };

    // The account and the platform's id, without calling anything.
    static Outcome resolve(Dbfunc *db, const QString &conversationId, const QString &accountId,
                           const QString &cid, Action action);
    static Prepared prepare(Dbfunc *db, const QString &conversationId, const QString &accountId, const QString &cid,
                            Action action, bool report = false, Caller caller = Caller::MessageCentre);
    // The platform's one call (any thread).
    static Outcome request(const Prepared &prepared);
    // Resolves on this thread, then makes the platform's call as a step of
    // calls; nothing is sent once calls was cancelled (unknown then).
    static Outcome run(PeerBatch &calls, Dbfunc *db, const QString &conversationId, const QString &accountId,
                       const QString &cid, Action action, bool report = false, Caller caller = Caller::MessageCentre);
    // The busy dialog's text for the action.
    static QString waitText(Action action);
    // Tells the seller after a cancelled walk which conversations may have
    // been changed on their platform (unknown; left as they were here, the
    // next message round shows it) and which were not touched.
    static void tellCancelled(QWidget *parent, const QStringList &unknown, const QStringList &untouched);
};
