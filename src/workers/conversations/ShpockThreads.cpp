/*
 * Builds conversations from one Shpock item page and stores them. There are two sources:
 * commentThreads() takes the questions and answers that are on the page itself, and offerThreads()
 * loads an activity group per offer or chat. Both read into a MessageRecord, look the conversation
 * up by a key that stays the same between rounds, and then insert a row with newRow() or change it
 * with update(). A stored receiveddate equal to the one just read means nothing has changed.
 * offerThreads() reports whether every group could be read, and its caller depends on that.
 */
#include "ShpockThreads.h"

#include "ConversationStore.h"
#include "MarktDe_Conversations.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "platforms/IApi.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include "common/JsonNumbers.h"

namespace {

const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kInbound = QStringLiteral("INBOUND");
const QString kOutbound = QStringLiteral("OUTBOUND");

QString idOf(const QJsonValue &v)
{
    return JsonNumbers::idText(v);
}

qint64 whole(const QJsonValue &v)
{
    return JsonNumbers::toInt64OrText(v);
}

// Milliseconds as local date text: 1700000000500 is cut to 1700000000 seconds. A missing or null
// value, or one of 0 or less, gives an empty text instead of a date in 1970, and callers use that
// to keep an earlier date.
QString millisText(const QJsonValue &v)
{
    if (!v.isDouble() && !v.isString())
        return QString();
    const qint64 ms = whole(v);
    if (ms <= 0)
        return QString();
    return QDateTime::fromSecsSinceEpoch(ms / 1000).toString(kFormat);
}

} // namespace

ShpockThreads::ShpockThreads(ConversationStore &store, IApi &api, const AccountItem &account, const QString &ownId,
                             const QJsonObject &item)
    : m_store(store)
    , m_api(api)
    , m_account(account)
    , m_ownId(ownId)
    , m_item(item)
    , m_itemId(idOf(item.value(QStringLiteral("id"))))
{
}

// Maps an activity kind to the short type stored in a message entry. Both cancel kinds share
// "ca_dc"; chat messages and unknown kinds become "MESSAGE".
QString ShpockThreads::entryType(const QString &kind)
{
    if (kind == QLatin1String("MakeOfferActivity"))
        return QStringLiteral("mo");
    if (kind == QLatin1String("AcceptOfferActivity"))
        return QStringLiteral("ao");
    if (kind == QLatin1String("CancelDealActivity") || kind == QLatin1String("CancelDCActivity"))
        return QStringLiteral("ca_dc");
    if (kind == QLatin1String("ListItemActivity"))
        return QStringLiteral("info");
    if (kind == QLatin1String("ConfirmDCActivity"))
        return QStringLiteral("cdc");
    return QStringLiteral("MESSAGE");
}

// Decides whether a latest activity is worth loading its group for. ListItemActivity is left out,
// so it opens no conversation by itself, though entryType() still labels it when it turns up
// inside a loaded group.
bool ShpockThreads::leadsToThread(const QString &kind)
{
    static const QStringList kinds = { QStringLiteral("ChatActivity"),        QStringLiteral("ConfirmDCActivity"),
                                       QStringLiteral("MakeOfferActivity"),   QStringLiteral("AcceptOfferActivity"),
                                       QStringLiteral("CancelDealActivity"), QStringLiteral("CancelDCActivity") };
    return kinds.contains(kind);
}

// Takes the time from the id, where the part before the first underscore is read as seconds:
// "1700000000_ab" gives the date of 1700000000. A part that is not a number counts as 0, the start
// of 1970.
QString ShpockThreads::dateFromId(const QString &id)
{
    const qint64 seconds = id.section(QLatin1Char('_'), 0, 0).toULongLong();
    return QDateTime::fromSecsSinceEpoch(seconds).toString(kFormat);
}

QString ShpockThreads::picture()
{
    if (m_pictureDone)
        return m_picture;
    // Set before the work starts, so an item without a picture or with a failed download is not
    // tried again for each further thread.
    m_pictureDone = true;
    const QJsonArray media = m_item.value(QStringLiteral("media")).toArray();
    if (media.isEmpty())
        return QString();
    const QString mediaId = idOf(media.first().toObject().value(QStringLiteral("id")));
    if (mediaId.isEmpty())
        return QString();
    QString base = ServiceEndpoints::instance().url(QStringLiteral("shpockimages"));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // The id is percent-encoded so that it stays one path segment: a "/" in it becomes "%2F".
    const QString url = base + QStringLiteral("w-i-mgi/") + QString::fromLatin1(QUrl::toPercentEncoding(mediaId));
    // The account id is part of the name, so two accounts that see the same item use different
    // picture names, such as "55_3" and "55_4" for item 55.
    const QString result = m_store.adPicture(url, QStringLiteral("M_"), m_itemId + QLatin1Char('_') + QString::number(m_account.id));
    // A failed download leaves the column empty.
    m_picture = result == url ? QString() : result;
    return m_picture;
}

// Fills the columns both kinds of thread have in common. The callers add the buyer's name and id,
// and offer threads also "cid", before the insert.
QVariantMap ShpockThreads::newRow(const QString &key, const MessageRecord &record, const QString &lastText,
                                  const QString &lastDate)
{
    const QJsonObject seller = m_item.value(QStringLiteral("user")).toObject();
    const QString sellerId = idOf(seller.value(QStringLiteral("id")));
    QVariantMap row;
    row.insert(QStringLiteral("account"), m_account.id);
    row.insert(QStringLiteral("cidlong"), key);
    row.insert(QStringLiteral("adtitle"), m_item.value(QStringLiteral("title")).toString().left(255));
    row.insert(QStringLiteral("adstatus"), QStringLiteral("ACTIVE"));
    row.insert(QStringLiteral("adid"), m_itemId);
    // The test for an empty own id matters: without it, an unknown own id and an item without a
    // seller id would be equal, and the account would pass for the seller.
    row.insert(QStringLiteral("role"), !m_ownId.isEmpty() && sellerId == m_ownId ? QStringLiteral("seller")
                                                                                   : QStringLiteral("buyer"));
    row.insert(QStringLiteral("sellername"), seller.value(QStringLiteral("name")).toString());
    row.insert(QStringLiteral("useridseller"), sellerId);
    row.insert(QStringLiteral("unread"), 0);
    row.insert(QStringLiteral("addescription"), m_item.value(QStringLiteral("description")).toString());
    row.insert(QStringLiteral("boundness"), record.lastBoundness());
    row.insert(QStringLiteral("platform"), QStringLiteral("shpock"));
    row.insert(QStringLiteral("textshort"), lastText);
    row.insert(QStringLiteral("receiveddate"), lastDate);
    row.insert(QStringLiteral("watchcount"), whole(m_item.value(QStringLiteral("count_likes"))));
    row.insert(QStringLiteral("price"), m_item.value(QStringLiteral("price")).toInt());
    row.insert(QStringLiteral("adstotal"), QString::number(whole(seller.value(QStringLiteral("count_items_selling")))));
    const QString image = picture();
    // Without a picture the column is left out of the insert altogether.
    if (!image.isEmpty())
        row.insert(QStringLiteral("adimage"), image);
    row.insert(QStringLiteral("jsontextdata"), record.toJson());
    return row;
}

// Writes what can change with a new message and sets archiv back to 0. Title, role, names, price
// and picture keep the values from the insert. The stored JSON is replaced as a whole, not merged
// with the old one.
void ShpockThreads::update(const QString &key, const MessageRecord &record, const QString &lastText,
                           const QString &lastDate)
{
    QVariantMap values;
    values.insert(QStringLiteral("boundness"), record.lastBoundness());
    values.insert(QStringLiteral("archiv"), 0);
    values.insert(QStringLiteral("textshort"), lastText);
    values.insert(QStringLiteral("receiveddate"), lastDate);
    values.insert(QStringLiteral("watchcount"), whole(m_item.value(QStringLiteral("count_likes"))));
    values.insert(QStringLiteral("jsontextdata"), record.toJson());
    m_store.update(values, QStringLiteral("cidlong"), key, m_account.id);
}

// Writes the activity entry, then signals the new message if the caller wants that, the entry was
// written and the message is from today. Older messages found late thus appear in the history
// without a signal.
void ShpockThreads::newMessageEntry(int rowId, const QString &date, const QString &text, bool refresh)
{
    const int id = m_store.writeHistory(QStringLiteral("newmessage"), text, m_item.value(QStringLiteral("title")).toString(),
                                        QString::number(rowId), QString(), date);
    // Compares the part before the space: "2024-05-06 10:00:00" gives "2024-05-06".
    if (id > 0 && refresh && date.section(QLatin1Char(' '), 0, 0) == Clock::today().toString(QStringLiteral("yyyy-MM-dd")))
        emit m_store.worker()->MessageRefresh(QString::number(rowId));
}

// Groups an item's questions into one thread per author. The first loop collects the authors in
// the order they first appear, the second gathers each author's questions with their answers.
QList<ShpockThreads::CommentThread> ShpockThreads::readCommentThreads(const QJsonObject &item, const QString &ownId)
{
    QList<CommentThread> threads;
    // Without the own id it can't be told which messages are the account's, so no threads are
    // built.
    if (ownId.isEmpty())
        return threads;
    const QJsonArray questions = item.value(QStringLiteral("questions")).toArray();
    QStringList authors;
    for (const QJsonValue &q : questions) {
        const QString a = idOf(q.toObject().value(QStringLiteral("user")).toObject().value(QStringLiteral("id")));
        if (!authors.contains(a))
            authors << a;
    }
    const QString sellerId = idOf(item.value(QStringLiteral("user")).toObject().value(QStringLiteral("id")));
    for (const QString &author : qAsConst(authors)) {
        // On the account's own item every author gets a thread. On someone else's item just the
        // account's own questions do, since the other authors' talks with the seller are not its
        // conversations.
        if (sellerId != ownId && author != ownId)
            continue;
        CommentThread thread;
        thread.author = author;
        // A starting value: each author comes from a question, so the loop below replaces it with
        // that question's date.
        thread.date = ConversationStore::nowText();
        for (const QJsonValue &qv : questions) {
            const QJsonObject q = qv.toObject();
            const QJsonObject user = q.value(QStringLiteral("user")).toObject();
            if (idOf(user.value(QStringLiteral("id"))) != author)
                continue;
            if (thread.authorName.isEmpty())
                thread.authorName = user.value(QStringLiteral("name")).toString();
            const QString qid = idOf(q.value(QStringLiteral("id")));
            // The date and the last text move along with every question and answer. They end on
            // the last one in page order, which is not compared by time; commentThreads() uses
            // that date to detect changes.
            thread.date = dateFromId(qid);
            thread.lastText = q.value(QStringLiteral("message")).toString();
            thread.record.append(MessageRecord::entry(author == ownId ? kOutbound : kInbound, QStringLiteral("MESSAGE"),
                                                      thread.lastText, thread.date, qid));
            for (const QJsonValue &av : q.value(QStringLiteral("answers")).toArray()) {
                const QJsonObject answer = av.toObject();
                const QString aid = idOf(answer.value(QStringLiteral("id")));
                const QString writer = idOf(answer.value(QStringLiteral("user")).toObject().value(QStringLiteral("id")));
                thread.date = dateFromId(aid);
                thread.lastText = answer.value(QStringLiteral("message")).toString();
                // The direction goes by who wrote the answer, not by the thread's author, as an
                // answer can come from either side.
                thread.record.append(MessageRecord::entry(writer == ownId ? kOutbound : kInbound,
                                                          QStringLiteral("MESSAGE"), thread.lastText, thread.date, aid));
            }
        }
        threads << thread;
    }
    return threads;
}

// Parses an activity group reply into a thread. On false nothing but the passed date is set in
// *thread, and the caller must not store it.
bool ShpockThreads::readOfferThread(const QString &reply, const QString &ownId, const QString &date,
                                    OfferThread *thread)
{
    *thread = OfferThread();
    // The starting date stays if no activity has one of its own. Likewise an activity without a
    // date takes that of the one before it: dates 10:00, none, 10:05 are stored as 10:00, 10:00,
    // 10:05.
    thread->date = date;
    const QJsonObject root = QJsonDocument::fromJson(reply.toUtf8()).object();
    const QJsonValue groupValue = root.value(QStringLiteral("data")).toObject().value(QStringLiteral("activityGroup"));
    // Text that is not JSON gives an empty root and ends here too. An "errors" key counts as
    // failure even if a group came with it, so a partial reply can't replace a stored
    // conversation.
    if (root.isEmpty() || root.contains(QStringLiteral("errors")) || !groupValue.isObject())
        return false;
    const QJsonObject group = groupValue.toObject();
    const QJsonObject party = group.value(QStringLiteral("interestedParty")).toObject();
    thread->partyName = party.value(QStringLiteral("name")).toString();
    thread->partyId = idOf(party.value(QStringLiteral("id")));
    for (const QJsonValue &av : group.value(QStringLiteral("activities")).toArray()) {
        const QJsonObject activity = av.toObject();
        const QString when = millisText(activity.value(QStringLiteral("date")));
        if (!when.isEmpty())
            thread->date = when;
        const QString message = activity.value(QStringLiteral("message")).toString();
        // An activity without a message is shown in the record by its subject. lastText still
        // takes the plain message, so textshort is empty after such an activity.
        const QString shown = message.isEmpty() && activity.contains(QStringLiteral("subject"))
            ? activity.value(QStringLiteral("subject")).toString()
            : message;
        const QString actor = idOf(activity.value(QStringLiteral("actor")).toObject().value(QStringLiteral("id")));
        // With no own id known, every activity counts as inbound.
        QJsonObject entry = MessageRecord::entry(!ownId.isEmpty() && actor == ownId ? kOutbound : kInbound,
                                                 entryType(activity.value(QStringLiteral("kind")).toString()),
                                                 shown, thread->date, idOf(activity.value(QStringLiteral("id"))));
        // An extra key next to those of MessageRecord::entry(), set just for activities that carry
        // an offer, so a missing amount differs from an offer of 0.
        if (activity.contains(QStringLiteral("offer")))
            entry.insert(QStringLiteral("offer"), activity.value(QStringLiteral("offer")).toDouble());
        thread->record.append(entry);
        thread->lastText = message;
    }
    return true;
}

void ShpockThreads::commentThreads()
{
    for (CommentThread &thread : readCommentThreads(m_item, m_ownId)) {
        const QString &author = thread.author;
        const QString &authorName = thread.authorName;
        const QString &lastText = thread.lastText;
        const QString &date = thread.date;
        MessageRecord &record = thread.record;
        // The key is a hash of author, item and account. The same thread gets the same key in each
        // round, while two accounts that see the same question get separate rows.
        const QString key = QStringLiteral("comment_")
            + md5Hex(author + m_itemId + QString::number(m_account.id));
        const DbRows rows = m_store.lookup(QStringLiteral("cidlong"), key, m_account.id, nullptr);
        if (!rows.isEmpty()) {
            // The same last date means no new question or answer, so the stored JSON is left as it
            // is.
            if (rows.first().value(QStringLiteral("receiveddate")).toString() == date)
                continue;
            update(key, record, lastText, date);
            // An update caused by the account's own answer changes the row but is not reported as
            // a new message.
            if (record.lastBoundness() == kInbound)
                newMessageEntry(rows.first().value(QStringLiteral("id")).toInt(), date, lastText, true);
            continue;
        }
        QVariantMap row = newRow(key, record, lastText, date);
        row.insert(QStringLiteral("buyername"), authorName);
        row.insert(QStringLiteral("useridbuyer"), author);
        const int rowId = m_store.insert(row);
        if (rowId <= 0)
            continue;
        // Set once an automatic answer has gone out; it then suppresses the signal below, though
        // not the activity entry.
        bool answered = false;
        // An automatic answer needs a new thread in which the partner wrote last, the account has
        // not written at all, and the message is newer than the account's first sync. Old
        // questions found on the first read are thus left alone.
        if (!m_account.autoresponder.isEmpty() && !record.hasOutbound() && record.lastBoundness() == kInbound
            && m_store.isNewerThanFirstSync(m_account.id, date)) {
            const QString sent = m_store.autoRespond(&m_api, QString(), key, m_account.autoresponder + m_account.signtext,
                                                     QVariantMap(), rowId);
            if (!sent.isEmpty()) {
                answered = true;
                // Adds the sent text to the record under the cid "autoresponder", so the
                // conversation shows it before the platform's page does.
                QJsonObject entry{ { QStringLiteral("boundness"), kOutbound },
                                   { QStringLiteral("type"), QStringLiteral("MESSAGE") },
                                   { QStringLiteral("textShort"), sent },
                                   { QStringLiteral("textShortTrimmed"), sent },
                                   { QStringLiteral("receivedDate"), ConversationStore::nowText() },
                                   { QStringLiteral("cid"), QStringLiteral("autoresponder") },
                                   { QStringLiteral("unread"), 0 } };
                record.append(entry);
                // The row was inserted before the answer was sent, so it is corrected here.
                // receiveddate stays that of the partner's message: once the page shows a later
                // answer, the dates differ and update() replaces the record with the platform's
                // version.
                m_store.updateById({ { QStringLiteral("boundness"), kOutbound },
                                     { QStringLiteral("jsontextdata"), record.toJson() } },
                                   rowId);
            }
        }
        m_store.worker()->roundAdIds << m_itemId;
        newMessageEntry(rowId, date, lastText, !answered);
    }
}

// Loads the activity groups named in the item's latest activities. A group that can't be read
// makes the result false but does not stop the others; the caller then keeps the notification out
// of its ledger, so the item is read again.
bool ShpockThreads::offerThreads()
{
    bool complete = true;
    for (const QJsonValue &lv : m_item.value(QStringLiteral("latestActivities")).toArray()) {
        const QJsonObject latest = lv.toObject();
        const QString groupId = idOf(latest.value(QStringLiteral("activityGroupId")));
        if (!leadsToThread(latest.value(QStringLiteral("kind")).toString()) || groupId.isEmpty())
            continue;
        QString date = millisText(latest.value(QStringLiteral("date")));
        const QString key = QStringLiteral("offer_") + groupId;
        const DbRows rows = m_store.lookup(QStringLiteral("cidlong"), key, m_account.id, nullptr);
        // This check comes before the request and saves loading unchanged groups. With no date in
        // the activity nothing can be compared, so the group is loaded.
        if (!rows.isEmpty() && !date.isEmpty() && rows.first().value(QStringLiteral("receiveddate")).toString() == date)
            continue;
        const QString reply = m_api.getActivityGroup(groupId, m_itemId);
        OfferThread thread;
        if (!readOfferThread(reply, m_ownId, date, &thread)) {
            // An error reply is a failed read: nothing is stored.
            qWarning() << "Reading GetActivity docitem Json failed:" << reply.left(500);
            complete = false;
            continue;
        }
        const MessageRecord &record = thread.record;
        const QString &lastText = thread.lastText;
        date = thread.date;
        // If neither the activity nor the group gave a date, a new row gets the current time. An
        // existing row keeps its stored date, which makes the check further down leave it
        // unchanged.
        if (date.isEmpty())
            date = rows.isEmpty() ? ConversationStore::nowText() : rows.first().value(QStringLiteral("receiveddate")).toString();
        const bool inbound = record.lastBoundness() == kInbound;
        if (rows.isEmpty()) {
            QVariantMap row = newRow(key, record, lastText, date);
            row.insert(QStringLiteral("cid"), QStringLiteral("OFFER"));
            row.insert(QStringLiteral("buyername"), thread.partyName);
            row.insert(QStringLiteral("useridbuyer"), thread.partyId);
            const int rowId = m_store.insert(row);
            // A new offer thread in which the account wrote last is stored without an activity
            // entry, unlike a new comment thread, which gets one either way.
            if (rowId > 0 && inbound) {
                m_store.worker()->roundAdIds << m_itemId;
                newMessageEntry(rowId, date, lastText, true);
            }
            continue;
        }
        // Checked a second time because the group's last dated activity may differ from the date
        // in the item's list, and that later value is the one stored.
        if (rows.first().value(QStringLiteral("receiveddate")).toString() == date)
            continue;
        update(key, record, lastText, date);
        if (inbound)
            newMessageEntry(rows.first().value(QStringLiteral("id")).toInt(), date, lastText, true);
    }
    return complete;
}
