#pragma once

#include "ConversationStore.h"
#include "MessageRecord.h"

#include "common/AccountItem.h"

#include <QJsonObject>

// The willhaben refresher of the conversation worker: per active private
// account (no partner id) a log-in check, the messaging list (skipped when
// it is the same text as in the last round; one fresh log-in when the
// session has run out), one row per conversation (key cidlong = the
// conversation id with the account), the messages as the message record
// with their attachments downloaded into the messages picture folder, the
// ad's picture and id from the messaging ad list, the price link through
// the ad's platform row, the autoresponder and the new-message entry.
class WillhabenConversations
{
    Q_DECLARE_TR_FUNCTIONS(MarktDe_Conversations)

public:
    WillhabenConversations(MarktDe_Conversations *worker, Dbfunc *db);
    void run();

    // An ISO time of the platform ("...T...+01:00", "Z" or no zone) as local
    // "yyyy-MM-dd HH:mm:ss"; empty when it cannot be read.
    static QString localTime(const QString &iso);
    // The messages reply as the message record (oldest first); the
    // attachments carry their object path as "url" until resolved. False
    // when the reply is not a JSON object.
    static bool convertMessages(const QString &reply, MessageRecord &record);

private:
    // False when "AppDown" ends the refresher.
    bool account(const AccountItem &account);
    // False when the conversation could not be read or stored (asked again next round).
    bool conversation(const AccountItem &account, IApi &api, const QJsonObject &c, const QString &ownId);
    // Replaces every attachment's object path by the name of its file in the
    // messages picture folder (empty when no access address came).
    void resolveAttachments(IApi &api, const QString &conversationId, MessageRecord &record);
    QVariantMap priceItem(const QString &adId);

    MarktDe_Conversations *m_worker;
    ConversationStore m_store;
    QString m_folder;
};
