#pragma once

#include "QuokaConversation.h"

#include "common/AdItem.h"
#include "platforms/ListPageShape.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

// Readers of the Quoka API's replies (JSON documents under "ServiceResult").
// Pure functions without a request, so each can be tested and fuzzed alone.
// Texts are read as JSON strings (another type counts as empty), counts as
// whole JSON numbers (anything else counts as 0).
class QuokaReplies
{
    Q_DECLARE_TR_FUNCTIONS(Api_Quoka)

public:
    // The session values the authentication reply (the account's token)
    // carries.
    struct Session
    {
        QString customerNumber;   // cusno
        QString elementId;        // elmid, decimal
        QString securityKey;      // securitykey
    };
    // False with the error text when the token holds no session.
    static bool readSession(const QString &token, Session &session, QString &error);
    // True when the authentication reply accepted the log-in: a JSON
    // object whose result state is "OK" and that carries a security key.
    static bool isAcceptedLogin(const QString &reply);
    // The platform's own refusal text of a log-in reply; empty when it
    // names none.
    static QString loginRefusal(const QString &reply);
    // The reply with the value of every "securitykey" replaced by "***",
    // for the log.
    static QString withoutSecurityKey(const QString &reply);

    // One page of the ad list.
    struct AdPage
    {
        bool hasResultSet = false;   // "AdResultSet" present and well-formed
        int pageCount = 0;
        QList<AdItem> ads;
        QStringList continuable;     // log lines of ads that can be continued
    };
    // The shapes of a page that is a listing: "ServiceResult" ->
    // "AdResultSet" with the number "pagecount" and the array "AdResult",
    // or without "AdResult" (a page that holds no ad). The first page must
    // be one; a reply without "AdResultSet" only ends a list after its last
    // page.
    static const QList<ListPageShape> &adPageShapes();
    // False when the body is no JSON object. hasResultSet is set when the
    // page has one of adPageShapes() with a whole page count.
    static bool readAdPage(const QByteArray &body, const QString &customerNumber, const QDateTime &now,
                           AdPage &page);
    static AdItem adFromJson(const QJsonObject &ad, const QString &customerNumber, const QDateTime &now);
    // The start of an ad: "timestamp" with "T" read as a blank, local time.
    static QDateTime startOf(const QString &timestamp);

    static QuokaConversation conversationFromJson(const QJsonObject &conversation);
    // One message of a conversation as the conversation message record
    // holds it (without its attachments).
    static QJsonObject messageFromJson(const QJsonObject &message, const QString &conversationId);
    // The message text with every blank line pair reduced, in one pass.
    static QString shortText(const QString &message);

    // The result-state check of the calls that only report success: true for
    // "ResultState" "OK"; otherwise false with the error text
    // (unreadableText, with the parser's description as %1, for a body that
    // is no JSON object). logBody is set when the body should be logged.
    static bool resultState(const QByteArray &body, const QString &unreadableText, QString &error, bool &logBody);

    // "ServiceResult" -> name, or an empty value.
    static QJsonValue serviceResult(const QJsonObject &root, const QString &name);
    static QString text(const QJsonValue &value);
};
