#pragma once

#include "MessageRecord.h"

#include "common/AccountItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

class ConversationStore;
class IApi;

// The conversations of one Shpock item page R for one account: a comment
// thread per question author (key "comment_" + md5 of author, item and
// account) and an offer thread per activity group (key "offer_" + group id).
class ShpockThreads
{
public:
    ShpockThreads(ConversationStore &store, IApi &api, const AccountItem &account, const QString &ownId,
                  const QJsonObject &item);

    void commentThreads();
    // False when an activity group could not be read (an error reply or
    // no group); the groups that could are stored all the same.
    bool offerThreads();

    // The entry type of an activity kind ("mo", "ao", "ca_dc", "info",
    // "cdc", else "MESSAGE").
    static QString entryType(const QString &kind);
    // True for the kinds of a latest activity that lead to an offer thread.
    static bool leadsToThread(const QString &kind);
    // Seconds since 1970 from the part of a question or answer id before
    // its first "_" as local "yyyy-MM-dd HH:mm:ss".
    static QString dateFromId(const QString &id);

    // One question author's comment thread of an item page.
    struct CommentThread
    {
        QString author, authorName, lastText, date;
        MessageRecord record;
    };
    // The comment threads of an item page that concern the account (ownId):
    // all of its own item, else only its own questions; in the order their
    // authors first asked. None without an own id.
    static QList<CommentThread> readCommentThreads(const QJsonObject &item, const QString &ownId);

    // One activity group as an offer thread.
    struct OfferThread
    {
        QString partyName, partyId, lastText;
        QString date;   // the last activity's, else the one it was read with
        MessageRecord record;
    };
    // The reply to an activity group; false for an error reply or one
    // without a group (nothing is stored from it).
    static bool readOfferThread(const QString &reply, const QString &ownId, const QString &date, OfferThread *thread);

private:
    // The columns every new Shpock conversation row gets.
    QVariantMap newRow(const QString &key, const MessageRecord &record, const QString &lastText,
                       const QString &lastDate);
    QString picture();
    void update(const QString &key, const MessageRecord &record, const QString &lastText, const QString &lastDate);
    void newMessageEntry(int rowId, const QString &date, const QString &text, bool refresh);

    ConversationStore &m_store;
    IApi &m_api;
    AccountItem m_account;
    QString m_ownId;
    QJsonObject m_item;
    QString m_itemId;
    bool m_pictureDone = false;
    QString m_picture;
};
