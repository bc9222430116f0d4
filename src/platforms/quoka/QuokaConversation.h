#pragma once

#include <QDateTime>
#include <QString>

// One entry of the Quoka inbox's conversation list. A plain value.
struct QuokaConversation
{
    QString conversationId;
    QString adPic;          // picture address of the ad
    QString adTitle;
    QString adState;
    QString adNo;           // the ad number as decimal text ("0" when Quoka sent none)
    QDateTime created;
    QString fromTitle;      // the other party's name
    QDateTime updated;
    QString latestMessage;
    QString direction = QStringLiteral("INBOUND");   // "OUTBOUND" when the latest message is ours
};
