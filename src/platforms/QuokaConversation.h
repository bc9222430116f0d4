#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One entry of a Quoka inbox list (IApi::getConversationList).
struct QuokaConversation
{
    QString conversationId;
    QString adPic;
    QString adTitle;
    QString adState;
    QString adno;
    QString fromTitle;          // "Nachricht von " + partner name
    QDateTime created;
    QDateTime updated;
    QString latestMessage;
    QString direction = QStringLiteral("INBOUND");   // "INBOUND" or "OUTBOUND"
};
