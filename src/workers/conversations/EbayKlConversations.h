#pragma once

#include "ConversationStore.h"
#include "MessageRecord.h"

#include "common/AccountItem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class Api_Ebay_Kleinanzeigen;

// The eBay Kleinanzeigen refresher of the conversation worker: per active
// account a log-in (when the stored token is no account check), a change
// probe of one conversation, and only when the newest conversation changed
// a read of the list in pages of 30. New conversations are stored with
// their ad picture and ad details, changed ones updated; both then get
// their follow-ups (price link, enquiry marking, spam filing,
// autoresponder, new-message entry).
class EbayKlConversations
{
    Q_DECLARE_TR_FUNCTIONS(MarktDe_Conversations)

public:
    EbayKlConversations(MarktDe_Conversations *worker, Dbfunc *db);
    void run();

    // The preview of a list entry as textshort stores it.
    static QString cleanPreview(const QString &preview);
    // The pricetype code of a "price-type" value.
    static int priceTypeCode(const QString &value);
    // A user or ad id of a reply (number or text) as text.
    static QString idText(const QJsonValue &value);
    // True when a list reply is the relay's refusal of the account: it
    // names "Unknown user" and is no list (a JSON object with a
    // "conversations" array), so a message text with those words is none.
    static bool isUnknownUser(const QString &reply);

    // One page of the relay's conversation list.
    struct ListPage
    {
        QJsonArray conversations;
        bool paged = false;      // it names its paging ("_meta" with "pageNum")
        bool readable = false;   // that paging reads as whole numbers (numbers or texts)
        bool more = false;       // by it, another page follows
    };
    // False unless the reply is an object with a "conversations" array.
    static bool readListPage(const QString &reply, ListPage *page);

private:
    struct Entry
    {
        QJsonObject json;
        QString id, adId, date, partner, direction;
        MessageRecord record;
    };

    // False when "AppDown" ends the refresher.
    bool account(const AccountItem &account);
    bool logIn(const AccountItem &account, Api_Ebay_Kleinanzeigen &api, const QString &label);
    // False when "AppDown" ends the refresher.
    // complete: every page was read and every conversation of it stored.
    bool fullRead(const AccountItem &account, Api_Ebay_Kleinanzeigen &api, const QString &label, bool *complete);
    // False when the conversation could not be read or stored.
    bool entry(const AccountItem &account, Api_Ebay_Kleinanzeigen &api, const QJsonObject &json);
    // The conversation text as the entry's record and direction; false
    // (logged) when it holds no "messages".
    bool readRecord(const QString &body, Entry &e);
    bool newConversation(const AccountItem &account, Api_Ebay_Kleinanzeigen &api, Entry &e);
    bool storedConversation(const AccountItem &account, Api_Ebay_Kleinanzeigen &api, Entry &e, const QVariantMap &row);
    void ratingFlag(const Entry &e, const QVariantMap &row);
    QVariantMap matchingItem(const QString &adId);
    void followUpsNew(const AccountItem &account, Api_Ebay_Kleinanzeigen &api, const Entry &e, int rowId);
    void followUpsChanged(const Entry &e, int rowId, int storedFolder);
    bool announcesOld();

    MarktDe_Conversations *m_worker;
    ConversationStore m_store;
    int m_announceOld = -1;
};
