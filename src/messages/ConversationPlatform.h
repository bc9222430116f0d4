#pragma once

#include <QCoreApplication>
#include <QString>

class Dbfunc;

// The one way the message centre and the conversation window reach a
// conversation's marketplace for archiving, permanent deletion and
// blocking: the account is looked up by id, its platform found by the
// conversation actions' rule, and the platform's operation for the action
// taken from one table (which adapter, which of cid / cidlong it is given,
// which call it makes). Every run builds its own adapter and releases it
// before it returns.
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
    };

    // The account and the platform's id, without calling anything.
    static Outcome resolve(Dbfunc *db, const QString &conversationId, const QString &accountId,
                           const QString &cid, Action action);
    // Resolves and then makes the platform's one call for the action.
    static Outcome run(Dbfunc *db, const QString &conversationId, const QString &accountId, const QString &cid,
                       Action action, bool report = false, Caller caller = Caller::MessageCentre);
};
