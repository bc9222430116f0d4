#pragma once

#include "common/AccountItem.h"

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

    // What a step takes, read from the database (result Done: ready).
    struct Prepared
    {
        Result result = Result::NoConversation;
        AccountItem account;
        QString cidLong;
    };

    // amount: the offer accepted or confirmed, or the counter-offer's;
    // comment: the counter-offer's text. The three parts in one.
    static Outcome run(Dbfunc *db, const QString &conversationId, Step step, double amount, const QString &comment = QString());
    static Prepared prepare(Dbfunc *db, const QString &conversationId);
    // The step through the account's adapter, which reads the stored
    // conversation through db (null: a connection of its own, for a call
    // off the window's thread).
    static Outcome request(const Prepared &prepared, Step step, double amount, const QString &comment, Dbfunc *db = nullptr);
    // After a step Shpock took: its entry appended to the record.
    static void record(Dbfunc *db, const QString &conversationId, Step step, double amount, const QString &comment);
    // A step whose wait was cancelled may have been taken: says so.
    static void tellCancelled(QWidget *parent);
    // "Gegenangebot machen" ("windowIsOpen" while open); false when cancelled.
    static bool askCounterOffer(QWidget *parent, double preset, double *amount, QString *comment);
    // The shown text of a refusal: a German lead, the platform's words after it.
    static QString refusalText(const QString &detail);
};
