#pragma once

#include "ConversationStore.h"

#include "common/AccountItem.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

// The Shpock refresher of the conversation worker. Shpock has no mailbox
// list: per active account it reads the notification inbox, records every
// entry not handled before in the push ledger (external_push), reads the
// page of the item an entry points to, keeps the item's watcher count,
// turns the item's questions and activity groups into conversations
// (ShpockThreads) and writes one activity entry per notification.
class ShpockStream
{
    Q_DECLARE_TR_FUNCTIONS(MarktDe_Conversations)

public:
    ShpockStream(MarktDe_Conversations *worker, Dbfunc *db);
    void run();

    // The infotype of a notification's activity entry, by its body; empty
    // for the question notifications the comment threads cover.
    static QString notificationKind(const QString &body);

    enum class Inbox { Read, NotJson, NoEntries };
    // The notification inbox ("data"."inbox"."entries"); the entries only
    // when Read.
    static Inbox readInbox(const QString &profile, QJsonArray *entries, QJsonObject *root);

    // One inbox entry as its ledger row holds it.
    struct Notification
    {
        QString entryId;
        QString date;     // "yyyy-MM-dd HH:mm:ss", empty when unreadable
        QString title;    // at most 255 characters, as body
        QString body;
        QString itemId;   // the item it points to; empty: none
    };
    static Notification readEntry(const QJsonObject &entry);

    // The item page of an entry: false for a reply that is no JSON object
    // or an error reply (the entry comes up again). *item: its "result";
    // *named whether the page names one.
    static bool readItemPage(const QString &page, QJsonObject *item, bool *named);

private:
    void account(const AccountItem &account, const QString &ownIdStored);
    // An entry whose item page or one of whose threads could not be read
    // stays out of the ledger and comes up again in the next round.
    // handledItems: the items of this round, true when read in full.
    void inboxEntry(const AccountItem &account, IApi &api, const QString &ownId, const QJsonObject &entry,
                    QHash<QString, bool> &handledItems);
    void watchers(const QJsonObject &item);
    void reportErrors(const AccountItem &account, const QJsonObject &reply);

    MarktDe_Conversations *m_worker;
    ConversationStore m_store;
};
