/*
 * Brings the Quoka conversations of the active accounts into the conversation table. run() goes
 * through the accounts, account() gets a token or the conversation list, and conversation() adds
 * or updates one row, found by cidlong. The bool results carry the stop signal upwards: false ends
 * the whole run, while true also covers an account or conversation that was merely skipped. A row
 * must exist before price, spam filing, autoresponder and announcement, as these work on its id.
 */
#include "QuokaConversations.h"

#include "MarktDe_Conversations.h"
#include "MessageRecord.h"

#include "common/Clock.h"
#include "common/HtmlEntities.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "platforms/ApiFactory.h"

#include <QDebug>

namespace {

const QString kPlatform = QStringLiteral("Quoka");

} // namespace

QuokaConversations::QuokaConversations(MarktDe_Conversations *worker, Dbfunc *db)
    : m_worker(worker)
    , m_store(worker, db)
{
}

void QuokaConversations::run()
{
    for (const AccountItem &a : m_store.accounts(QStringLiteral("LOWER(platform)='quoka' AND active = 1"))) {
        if (isAppDown() || !account(a))
            return;
    }
}

bool QuokaConversations::account(const AccountItem &a)
{
    const QString name = ConversationStore::displayName(a, QStringLiteral(" - Quoka"));
    const int hour = Clock::now().time().hour();
    // Hours 0 and 1 cover 0:00 to 1:59; at 2:00 the account is read again. Returning true lets the
    // loop go on, and no request is made for this account.
    if (hour == 0 || hour == 1) {
        m_store.status(a.id, 3, name + QStringLiteral(" (Maintenance 0:00-2:00)"));
        return true;
    }
    m_store.checking(a.id, name);
    std::unique_ptr<IApi> api = m_store.adapter(a, name);
    if (!api)
        return true;
    // A successful authentication stores the token and ends this account's turn without reading
    // its list. With an empty reply the code goes on to the list request, whose error text then
    // decides whether the account goes offline.
    if (a.token.isEmpty()) {
        const QString reply = api->authenticate();
        if (!reply.isEmpty()) {
            m_store.storeToken(a.id, reply);
            m_store.status(a.id, 2, name + QStringLiteral(" (Online)"));
            return true;
        }
    }
    if (isAppDown())
        return false;
    const QList<QuokaConversation> list = api->getConversationList();
    // An empty list by itself is a normal inbox without conversations; it takes an error text as
    // well to make it a failure. Clearing the token sends a later run through the authentication
    // above.
    if (list.isEmpty() && !api->lastError().isEmpty()) {
        qWarning() << "Api Error: " << api->lastError();
        m_store.clearToken(a.id);
        m_store.offline(a.id, name);
        return true;
    }
    m_store.checked(a.id, name);
    m_store.noteListRead(a.id);
    for (const QuokaConversation &c : list) {
        if (isAppDown() || !conversation(a, *api, c))
            return false;
    }
    return true;
}

// Looks for the ad under both keys it may have: ad number "123" matches quokaid "123" or itemid
// "S_123". With several matches the order by id puts the lowest id first.
QVariantMap QuokaConversations::priceItem(const QString &adNumber)
{
    return m_store.firstItem(QStringLiteral("SELECT * FROM items WHERE quokaid = ? OR itemid = ? ORDER BY id"),
                             { adNumber, QStringLiteral("S_") + adNumber });
}

bool QuokaConversations::conversation(const AccountItem &a, IApi &api, const QuokaConversation &c)
{
    if (c.conversationId.isEmpty())
        return true;
    // A failed lookup also returns no rows. Without this flag it would pass for a new conversation
    // and lead to a second insert for the same cidlong.
    bool failed = false;
    const DbRows rows = m_store.lookup(QStringLiteral("cidlong"), c.conversationId, 0, &failed);
    if (failed)
        return true;
    const QString partner = QString(c.fromTitle).remove(QStringLiteral("Nachricht von ")).trimmed();
    const QString lastDate = c.updated.isValid() ? c.updated.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
    // Whatever is not exactly "OUTBOUND" counts as inbound, an empty direction included.
    const bool inbound = c.direction != QLatin1String("OUTBOUND");
    // The same date means nothing new, which saves the message request. A row whose jsontextdata
    // is still empty is fetched in spite of an equal date.
    if (!rows.isEmpty() && rows.first().value(QStringLiteral("receiveddate")).toString() == lastDate
        && !rows.first().value(QStringLiteral("jsontextdata")).toString().isEmpty())
        return true;
    const QString text = api.getConversationMessages(c);
    bool ok = false;
    const MessageRecord record = MessageRecord::parse(text, &ok);
    // The row is left untouched, so its old date still differs from the list's and the next run
    // asks for the messages again.
    if (!ok) {
        qWarning() << "Quoka conversation messages not readable" << api.lastError();
        return true;
    }
    if (lastDate.isEmpty())
        qWarning() << "lastmessage is empty quoka -.-";

    if (rows.isEmpty()) {
        // The reply is stored as received, not as record.toJson(); the parsed record serves the
        // checks below. The values go in by position, so their order must match what
        // newRowColumns() expects.
        QVariantMap row = ConversationStore::newRowColumns(
            { kPlatform, a.id, text,
              c.adNo, htmlUnescape(c.adTitle), c.adState, m_store.adPicture(c.adPic, QStringLiteral("Q_"), c.adNo),
              htmlUnescape(partner), htmlUnescape(partner), QStringLiteral("0"), QStringLiteral("0"),
              inbound ? QStringLiteral("seller") : QStringLiteral("buyer"), c.latestMessage,
              inbound ? QStringLiteral("INBOUND") : QStringLiteral("OUTBOUND"), lastDate });
        row.insert(QStringLiteral("cidlong"), c.conversationId);
        const int rowId = m_store.insert(row);
        if (rowId <= 0)
            return true;
        const QVariantMap item = priceItem(c.adNo);
        m_store.applyPrice(item, rowId);
        // The newest text from the list is added to the partner's texts from the record, so the
        // spam check sees it even if the message reply lacks it. It may be in the list twice.
        QStringList inboundTexts = record.inboundTexts();
        if (inbound)
            inboundTexts << c.latestMessage;
        // A conversation filed as spam gets no automatic answer and no announcement, so this check
        // has to come before both.
        if (m_store.fileAsSpam(rowId, c.conversationId, kPlatform, inboundTexts))
            return true;
        // Answers a new conversation in which the partner wrote last and the account has not
        // written yet. The date check keeps conversations from before the account's first sync
        // from being answered when they are first imported.
        if (!a.autoresponder.isEmpty() && inbound && !record.hasOutbound() && m_store.isNewerThanFirstSync(a.id, lastDate))
            m_store.autoRespond(&api, c.conversationId, c.conversationId, a.autoresponder + a.signtext, item, rowId);
        // Older conversations that are stored for the first time stay quiet.
        if (inbound && ConversationStore::isToday(lastDate))
            m_store.announce(partner, c.latestMessage, c.adNo, c.adTitle, rowId);
        return true;
    }

    const QVariantMap values = ConversationStore::changedColumns(a.id, QStringLiteral("0"), QStringLiteral("0"),
                                                                 inbound ? QStringLiteral("INBOUND") : QStringLiteral("OUTBOUND"),
                                                                 c.latestMessage, text, lastDate, c.adState);
    // A failed update ends the whole run, whereas a failed insert above skips just the one
    // conversation.
    if (!m_store.update(values, QStringLiteral("cidlong"), c.conversationId))
        return false;
    // Here the row is addressed by the ad number, with 0 in place of the row id used after an
    // insert.
    m_store.applyPrice(priceItem(c.adNo), 0, c.adNo);
    if (inbound && ConversationStore::isToday(lastDate))
        m_store.announce(partner, c.latestMessage, c.adNo, c.adTitle, rows.first().value(QStringLiteral("id")).toInt());
    return true;
}
