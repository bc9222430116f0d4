#pragma once

#include <QCoreApplication>
#include <QString>

class Dbfunc;
class QWidget;

// The Shpock offer steps of a conversation, shared by the message centre
// and the conversation window: the call through the account's adapter and,
// after success, the entry appended to the conversation's record (read and
// appended by compare and swap, so a worker's round in between is kept).
class ConversationOffers
{
    Q_DECLARE_TR_FUNCTIONS(Conversations)

public:
    enum class Step { ConfirmDeal, AcceptOffer, CounterOffer };
    enum class Result { Done, NoConversation, NoAccount, NotShpock, Refused };

    struct Outcome
    {
        Result result = Result::NoConversation;
        QString error; // German, for Refused
    };

    // amount: the offer accepted or confirmed, or the counter-offer's;
    // comment: the counter-offer's text.
    static Outcome run(Dbfunc *db, const QString &conversationId, Step step, double amount, const QString &comment = QString());
    // "Gegenangebot machen" ("windowIsOpen" while open); false when cancelled.
    static bool askCounterOffer(QWidget *parent, double preset, double *amount, QString *comment);
    // The shown text of a refusal: a German lead, the platform's words after it.
    static QString refusalText(const QString &detail);
};
