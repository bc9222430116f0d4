/*
 * Brings the mailbox threads of the active markt.de accounts into their conversation rows, one
 * account after another. run() hands each account to account(), which settles the token, fetches
 * the thread list and passes every element to thread(). That one compares the last send date with
 * the stored row and fetches the messages only for a new thread, a differing date or a row without
 * message data. Participants are read before messages, because they can supply the own mailbox id
 * by which convertMessages() tells outgoing from incoming. A list reply is remembered in the
 * worker only after all its threads succeeded.
 */
#include "MarktDeConversations.h"

#include "MarktDe_Conversations.h"

#include "common/HtmlEntities.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "platforms/ApiFactory.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include "common/JsonNumbers.h"

namespace {

const QString kPlatform = QStringLiteral("markt.de");
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString mailboxOption(int accountId)
{
    return QStringLiteral("mailboxId_") + QString::number(accountId);
}

// A JSON number as a whole number; 0 for anything else.
qint64 number(const QJsonValue &v)
{
    return JsonNumbers::toInt64(v);
}

QString sendDateText(const QJsonValue &v)
{
    // The send date counts milliseconds, so 1700000000999 becomes 1700000000 seconds, shown in
    // local time. A value that does not fit gives an empty text, and both callers then put in a
    // substitute date.
    if (!JsonNumbers::fitsInt64(v))
        return QString();
    const QDateTime when = QDateTime::fromSecsSinceEpoch(JsonNumbers::toInt64(v) / 1000);
    return when.isValid() ? when.toString(kFormat) : QString();
}


} // namespace

MarktDeConversations::MarktDeConversations(MarktDe_Conversations *worker, Dbfunc *db)
    : m_worker(worker)
    , m_store(worker, db)
{
}

qint64 MarktDeConversations::ownUserId(const QString &token)
{
    // A token that is not a JSON object gives an empty root here, so the lookups below find
    // nothing and the result is 0.
    const QJsonObject root = QJsonDocument::fromJson(token.toUtf8()).object();
    const QJsonValue inResult = root.value(QStringLiteral("result")).toObject().value(QStringLiteral("userId"));
    if (inResult.isDouble())
        return number(inResult);
    // A text under "result" is final: if it is not a number it gives 0, and the top-level "userId"
    // is not tried.
    if (inResult.isString())
        return inResult.toString().toLongLong();
    const QJsonValue top = root.value(QStringLiteral("userId"));
    return top.isString() ? top.toString().toLongLong() : number(top);
}

bool MarktDeConversations::convertMessages(const QString &reply, qint64 ownMailboxId, MessageRecord &record)
{
    const QJsonObject root = QJsonDocument::fromJson(reply.toUtf8()).object();
    const QJsonObject result = root.value(QStringLiteral("result")).toObject();
    // Only a missing key is a failure, and it leaves the caller's record untouched. An empty
    // message list succeeds with an empty record.
    if (!result.contains(QStringLiteral("messageInstances")))
        return false;
    record = MessageRecord();
    for (const QJsonValue &v : result.value(QStringLiteral("messageInstances")).toArray()) {
        const QJsonObject m = v.toObject().value(QStringLiteral("message")).toObject();
        // A message without the "text" key is left out together with its images, while one with an
        // empty text is kept.
        if (!m.contains(QStringLiteral("text")))
            continue;
        const qint64 sender = number(m.value(QStringLiteral("senderMailboxId")));
        // number() gives 0 for a missing sender. Without the test for a positive id, such a
        // message would match an unknown mailbox 0 and be stored as outgoing.
        const bool own = ownMailboxId > 0 && sender == ownMailboxId;
        QString date = sendDateText(m.value(QStringLiteral("sendDate")));
        if (date.isEmpty())
            date = ConversationStore::nowText();
        QJsonArray attachments;
        for (const QJsonValue &image : m.value(QStringLiteral("images")).toArray()) {
            const QJsonArray formats = image.toObject().value(QStringLiteral("formats")).toArray();
            if (formats.isEmpty())
                continue;
            const QString url = formats.last().toObject().value(QStringLiteral("url")).toString();
            attachments.append(MessageRecord::attachment(url, url));
        }
        const QJsonValue threadId = m.value(QStringLiteral("threadId"));
        // Prepending turns the order of the reply around: instances C, B, A end up as A, B, C. The
        // oldest-first record therefore relies on a reply that lists the newest message first.
        record.prepend(MessageRecord::entry(own ? QStringLiteral("OUTBOUND") : QStringLiteral("INBOUND"),
                                            QStringLiteral("MESSAGE"),
                                            MessageRecord::collapseBlankLines(m.value(QStringLiteral("text")).toString()),
                                            date, threadId.isString() ? threadId.toString() : QString(), attachments));
    }
    return true;
}

void MarktDeConversations::run()
{
    // A false from account() ends the whole pass, not just that account. Failures of a single
    // account return true there, so the next one still gets its turn.
    for (const AccountItem &a : m_store.accounts(QStringLiteral("LOWER(platform)='markt.de' AND active = 1"))) {
        if (isAppDown() || !account(a))
            return;
    }
}

qint64 MarktDeConversations::ownMailbox(int accountId)
{
    // The cache holds one account at a time and is reloaded when the id changes. A missing option
    // reads as 0, which means unknown.
    if (m_mailboxAccount != accountId) {
        m_mailboxAccount = accountId;
        m_mailbox = m_store.db()->getOption(mailboxOption(accountId), QStringLiteral("0")).toLongLong();
    }
    return m_mailbox;
}

void MarktDeConversations::setOwnMailbox(int accountId, qint64 mailbox)
{
    // This call also loads the cache for the account, so after writing the option it is enough to
    // replace m_mailbox.
    if (ownMailbox(accountId) == mailbox)
        return;
    m_store.db()->setOption(mailboxOption(accountId), QString::number(mailbox));
    m_mailbox = mailbox;
}

bool MarktDeConversations::account(const AccountItem &a)
{
    const QString name = ConversationStore::displayName(a, QStringLiteral(" - markt.de"));
    m_store.checking(a.id, name);
    std::unique_ptr<IApi> api = m_store.adapter(a, name);
    if (!api)
        return true;
    QString token = a.token;
    // A log-in happens only when no token is stored. One that succeeds but leaves the token empty
    // counts as failed, and the account is reported offline.
    if (token.isEmpty()) {
        bool commercial = false;
        if (!api->checkLogin(token, commercial, false) || token.isEmpty()) {
            m_store.offline(a.id, name);
            return true;
        }
        m_store.storeToken(a.id, token);
    }
    m_store.checked(a.id, name);
    if (isAppDown())
        return false;

    const QString reply = api->getMailboxThreads();
    if (!m_store.isNewListReply(m_worker->lastListReplies, a.id, name, reply, api->lastError()))
        return true;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning() << "Reading GetConversations Json failed: " << int(parseError.error) << a.username;
        // Forgetting the remembered reply keeps the next round from measuring its list against an
        // older one after this unreadable answer.
        m_worker->lastListReplies.remove(a.id);
        m_store.offline(a.id, name);
        return true;
    }
    const QJsonObject result = doc.object().value(QStringLiteral("result")).toObject();
    if (!result.value(QStringLiteral("threads")).isArray()) {
        // Not a list: nothing is judged vanished or changed.
        qWarning() << "markt.de mailbox reply without threads" << a.username;
        m_worker->lastListReplies.remove(a.id);
        m_store.offline(a.id, name);
        return true;
    }
    m_store.noteListRead(a.id);
    const qint64 ownUser = ownUserId(token);
    bool allRead = true;
    for (const QJsonValue &v : result.value(QStringLiteral("threads")).toArray()) {
        if (isAppDown())
            return false;
        // thread() stands on the left so that it runs for every element. With the operands
        // swapped, the first failure would short-circuit the rest of the list.
        allRead = thread(a, *api, v.toObject(), ownUser) && allRead;
    }
    // If the reply were remembered despite a failed thread, the same text would be skipped next
    // round and that thread would stay unread until something else in the list changed.
    if (allRead)
        m_worker->lastListReplies.insert(a.id, reply);
    return true;
}

QVariantMap MarktDeConversations::priceItem(const QString &adId)
{
    // An ad "123" is found as itemid "S_123" or as marktdeid "123". Ordering by id makes the
    // choice stable when several rows match.
    return m_store.firstItem(QStringLiteral("SELECT * FROM items WHERE (itemid = ? OR marktdeid = ?) AND folder<0 "
                                            "AND folder<>-10 ORDER BY id"),
                             { QStringLiteral("S_") + adId, adId });
}

bool MarktDeConversations::thread(const AccountItem &a, IApi &api, const QJsonObject &element, qint64 ownUser)
{
    const QJsonObject t = element.value(QStringLiteral("threadInstance")).toObject().value(QStringLiteral("thread")).toObject();
    const qint64 threadNumber = number(t.value(QStringLiteral("threadId")));
    // number() also gives 0 for a missing or textual id. Returning true keeps such an element from
    // holding back the remembered list reply.
    if (threadNumber <= 0)
        return true;   // nothing to read
    const QString threadId = QString::number(threadNumber);

    QString role = QStringLiteral("buyer");
    QString firstName, firstId, otherName, otherId;
    bool first = true;
    bool ownIsFirst = false;
    // The position decides the role: the own user in first place makes the account the seller and
    // the other participant the partner, otherwise it stays buyer and the first participant is the
    // partner. With more than two participants, the last one supplies otherName and otherId.
    for (const QJsonValue &pv : t.value(QStringLiteral("participants")).toArray()) {
        const QJsonObject p = pv.toObject();
        const QJsonValue uid = p.value(QStringLiteral("userId"));
        const qint64 userId = uid.isString() ? uid.toString().toLongLong() : number(uid);
        // With an unknown own user (0) no participant counts as own, so the role stays buyer and
        // no mailbox id is learnt.
        const bool own = ownUser > 0 && userId == ownUser;
        const QString idText = userId > 0 ? QString::number(userId) : QString();
        if (first) {
            ownIsFirst = own;
            if (own)
                role = QStringLiteral("seller");
            firstName = p.value(QStringLiteral("displayName")).toString();
            firstId = idText;
        } else {
            otherName = p.value(QStringLiteral("displayName")).toString();
            otherId = idText;
        }
        first = false;
        if (own) {
            const qint64 mailbox = number(p.value(QStringLiteral("mailboxId")));
            // Only a positive id is stored, so a participant without one does not overwrite the id
            // learnt earlier.
            if (mailbox > 0)
                setOwnMailbox(a.id, mailbox);
        }
    }
    // Read after the loop, this is the id just learnt or, when the participants gave none, the one
    // kept in the option.
    const qint64 mailbox = ownMailbox(a.id);

    QString lastText, lastDate;
    QString direction = QStringLiteral("INBOUND");
    const QJsonObject last = element.value(QStringLiteral("lastMessageInstance")).toObject().value(QStringLiteral("message")).toObject();
    lastText = ConversationStore::oneLine(last.value(QStringLiteral("text")).toString());
    if (last.contains(QStringLiteral("sendDate"))) {
        lastDate = sendDateText(last.value(QStringLiteral("sendDate")));
        if (lastDate.isEmpty())
            qWarning() << "markt.de conversation date failed" << last.value(QStringLiteral("sendDate"));
    }
    if (mailbox > 0 && number(last.value(QStringLiteral("senderMailboxId"))) == mailbox)
        direction = QStringLiteral("OUTBOUND");
    const QJsonObject advert = t.value(QStringLiteral("advert")).toObject();
    const QJsonValue advertId = advert.value(QStringLiteral("advertId"));
    const QString adId = advertId.isString() ? advertId.toString() : QString();
    const QString subject = advert.value(QStringLiteral("subject")).toString();
    const QString partner = ownIsFirst ? otherName : firstName;

    bool failed = false;
    const DbRows rows = m_store.lookup(QStringLiteral("cid"), threadId, 0, &failed);
    // A failed lookup must not pass for an empty one, or a thread already stored would be inserted
    // a second time.
    if (failed)
        return false;
    if (lastDate.isEmpty()) {
        // Without a send date the stored one stands, so the thread does not
        // count as changed in every round.
        lastDate = rows.isEmpty() ? ConversationStore::nowText() : rows.first().value(QStringLiteral("receiveddate")).toString();
    }
    const bool known = !rows.isEmpty();
    // An equal date means nothing new and saves the message request. A row whose message data is
    // empty is read again even then.
    if (known && rows.first().value(QStringLiteral("receiveddate")).toString() == lastDate
        && !rows.first().value(QStringLiteral("jsontextdata")).toString().isEmpty())
        return true;

    MessageRecord record;
    const QString messages = api.getMailboxThreadMessages(threadId);
    // Nothing has been written to the thread's row yet, so after a failure it keeps its old date
    // and the next round sees the same difference.
    if (!convertMessages(messages, mailbox, record)) {
        qWarning() << "markt.de thread messages not readable" << threadId << api.lastError();
        return false;
    }

    if (!known) {
        QString state = QStringLiteral("ACTIVE");
        QString picture;
        if (advert.contains(QStringLiteral("image"))) {
            if (!advert.value(QStringLiteral("isActive")).toBool())
                state = QStringLiteral("DELETED");
            const QJsonArray formats = advert.value(QStringLiteral("image")).toObject().value(QStringLiteral("formats")).toArray();
            if (!formats.isEmpty())
                picture = m_store.adPicture(formats.first().toObject().value(QStringLiteral("url")).toString(),
                                            QStringLiteral("M_"), adId);
        }
        // The values are matched by position and many are plain strings, so two swapped entries
        // would still compile.
        QVariantMap row = ConversationStore::newRowColumns(
            { kPlatform, a.id, record.toJson(),
              adId, htmlUnescape(subject), state, picture,
              htmlUnescape(otherName), htmlUnescape(firstName), ConversationStore::idOrZero(firstId),
              ConversationStore::idOrZero(otherId),
              role, lastText, direction, lastDate });
        row.insert(QStringLiteral("cid"), threadId);
        const int rowId = m_store.insert(row);
        // The follow-ups below need a valid row id, so a failed insert ends here and they wait
        // until the row has been stored.
        if (rowId <= 0)
            return false;
        const QVariantMap item = priceItem(adId);
        m_store.applyPrice(item, rowId);
        // The automatic answer goes out only for a newly stored thread whose last message is
        // incoming and which holds no outgoing message. The date test leaves out threads from
        // before the account's first synchronisation.
        if (!a.autoresponder.isEmpty() && direction == QLatin1String("INBOUND") && !record.hasOutbound()
            && m_store.isNewerThanFirstSync(a.id, lastDate))
            m_store.autoRespond(&api, threadId, QString(), a.autoresponder + a.signtext, item, rowId);
        // Threads whose last message is from an earlier day are stored without an entry, so a
        // first read of an old mailbox does not announce all of it.
        if (direction == QLatin1String("INBOUND") && ConversationStore::isToday(lastDate))
            m_store.announce(partner, lastText, adId, subject, rowId);
        return true;
    }

    const QVariantMap stored = rows.first();
    const QVariantMap values = ConversationStore::changedColumns(a.id, firstId, otherId, direction, lastText,
                                                                 record.toJson(), lastDate, QStringLiteral("ACTIVE"));
    if (!m_store.update(values, QStringLiteral("cid"), threadId))
        return false;
    m_store.applyPrice(priceItem(adId), 0, adId);
    // The folder and id come from the row as it was looked up before the update. Threads in folder
    // -50 are updated but not announced.
    if (stored.value(QStringLiteral("folder")).toInt() != -50 && direction == QLatin1String("INBOUND")
        && ConversationStore::isToday(lastDate))
        m_store.announce(partner, lastText, adId, subject, stored.value(QStringLiteral("id")).toInt());
    return true;
}
