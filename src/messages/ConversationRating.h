#pragma once

#include "common/AccountItem.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class Dbfunc;
class QWidget;

// Rates the other party of a conversation on eBay Kleinanzeigen (the
// message centre's and the conversation window's "Senden"): partner and
// own user id by the conversation's role; after success the conversation
// can be rated no more.
class ConversationRating
{
    Q_DECLARE_TR_FUNCTIONS(Conversations)

public:
    enum class Result { Sent, NoConversation, NoAccount, Refused };

    struct Outcome
    {
        Result result = Result::NoConversation;
        QString error;   // the adapter's text when refused
        int httpStatus = 0;
    };

    // What the request takes, read on the window's thread (result Sent: ready).
    struct Prepared
    {
        Result result = Result::NoConversation;
        AccountItem account;
        QString adId, other, own;
    };

    static Prepared prepare(Dbfunc *db, const QString &conversationId);
    // The rating to the platform (any thread); value: "1.0", "0.5" or "0.0".
    static Outcome request(const Prepared &prepared, const QString &value);
    // After a rating the platform took: none is offered any more.
    static void record(Dbfunc *db, const QString &conversationId);
    // The three parts, the request off this thread in the busy dialog over
    // parent: told runs once the seller was told how it went (true: sent).
    // A cancel says the rating may have arrived and runs cancelled.
    static void start(QWidget *parent, Dbfunc *db, const QString &conversationId, const QString &value,
                      std::function<void(bool sent)> told, std::function<void()> cancelled);
    // The warning after a refusal, with the HTTP status when there was one.
    static QString refusalText(const Outcome &outcome);
    // Tells the user how it went; true when the rating was sent.
    static bool tell(QWidget *parent, const Outcome &outcome);
};
