#pragma once

#include "ConversationStore.h"

#include "common/AccountItem.h"
#include "platforms/quoka/QuokaConversation.h"

// The Quoka refresher of the conversation worker (a slot the round does not
// call): per active account outside the nightly maintenance hours the
// authentication (when no token is stored), the newest inbox
// conversations, one row per conversation (key cidlong), spam filing,
// the autoresponder and the new-message entry.
class QuokaConversations
{
public:
    QuokaConversations(MarktDe_Conversations *worker, Dbfunc *db);
    void run();

private:
    // False when the refresher must end ("AppDown", a failed update).
    bool account(const AccountItem &account);
    // False when the refresher must end.
    bool conversation(const AccountItem &account, IApi &api, const QuokaConversation &c);
    QVariantMap priceItem(const QString &adNumber);

    MarktDe_Conversations *m_worker;
    ConversationStore m_store;
};
