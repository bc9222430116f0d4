#pragma once

#include <QCoreApplication>
#include <QString>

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

    // value: "1.0", "0.5" or "0.0".
    static Outcome send(Dbfunc *db, const QString &conversationId, const QString &value);
    // The warning after a refusal, with the HTTP status when there was one.
    static QString refusalText(const Outcome &outcome);
    // Tells the user how it went; true when the rating was sent.
    static bool tell(QWidget *parent, const Outcome &outcome);
};
