#pragma once

#include "ConversationStore.h"
#include "MessageRecord.h"

#include "common/AccountItem.h"

#include <QJsonObject>

// The markt.de refresher of the conversation worker: per active account
// the mailbox thread list (skipped when it is the same text as in the last
// round), one conversation row per thread (key cid = thread id), the
// thread's messages as the message record, the price link, the
// autoresponder and the new-message entry. The account's own participant
// is the one whose numeric user id is the "userId" of the account's stored
// login reply.
class MarktDeConversations
{
public:
    MarktDeConversations(MarktDe_Conversations *worker, Dbfunc *db);
    void run();

    // The user id in the stored login reply ("result" / "userId", or a
    // top-level "userId"); 0 when the token holds none.
    static qint64 ownUserId(const QString &token);
    // The thread's messages as the message record (oldest first); false
    // when the reply is not an object with "result" / "messageInstances".
    // ownMailboxId 0 means unknown: then no message counts as the account's.
    static bool convertMessages(const QString &reply, qint64 ownMailboxId, MessageRecord &record);

private:
    // False when "AppDown" ends the refresher.
    bool account(const AccountItem &account);
    // False when the thread could not be read or stored (asked again next round).
    bool thread(const AccountItem &account, IApi &api, const QJsonObject &element, qint64 ownUser);
    QVariantMap priceItem(const QString &adId);
    // The own mailbox id of the account (option "mailboxId_<id>"), read once
    // per pass and written only when it changes.
    qint64 ownMailbox(int accountId);
    void setOwnMailbox(int accountId, qint64 mailbox);

    MarktDe_Conversations *m_worker;
    ConversationStore m_store;
    int m_mailboxAccount = 0;
    qint64 m_mailbox = 0;
};
