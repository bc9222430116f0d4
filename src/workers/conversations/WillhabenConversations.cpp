/*
 * Brings the stored willhaben.at conversations up to date, one account after another. run() picks
 * the accounts, account() sees to the session and fetches the list, and conversation() turns one
 * list entry into a new or updated row. Messages are only fetched for entries whose last date
 * differs from the stored row or whose row has no text yet. The list text goes into the worker's
 * lastListReplies after a round in which no conversation failed, so a failure makes the next round
 * go through the list again. run() must set m_folder before resolveAttachments() can store files.
 */
#include "WillhabenConversations.h"

#include "MarktDe_Conversations.h"

#include "common/AttachmentFiles.h"
#include "common/HtmlEntities.h"
#include "common/HttpHelpers.h"
#include "common/TimeHelpers.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "platforms/ApiFactory.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kPlatform = QStringLiteral("willhaben.at");
// conversation() compares dates in this form as text with the stored receiveddate, so another
// format would make unchanged conversations look changed and have them read again.
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// An empty or broken reply becomes a null value, in which firstString() and afterMarker() find
// nothing, so callers need no error check of their own.
QJsonValue parsed(const QString &reply)
{
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
    return doc.isObject() ? QJsonValue(doc.object()) : doc.isArray() ? QJsonValue(doc.array()) : QJsonValue();
}

// The values inside an object or array, in order.
QJsonArray nested(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray();
    // A plain value such as a number or text has no members and gives an empty array, which is
    // what ends the recursion of the two searches below.
    QJsonArray out;
    // QJsonObject walks its members sorted by key, so "first" in the searches means first by key
    // name, not first in the reply text.
    for (const QJsonValue &v : value.toObject())
        out.append(v);
    return out;
}

// The first non-empty string member named key: an object's own member
// before the ones nested in its values.
QString firstString(const QJsonValue &value, const QString &key)
{
    // For an array toObject() is empty, so only its elements are searched. With key "url",
    // {"a":{"url":"x"},"url":"y"} gives "y", although "a" comes first.
    const QJsonValue own = value.toObject().value(key);
    // A number or an empty string under the key does not end the search; it goes on in the nested
    // values.
    if (own.isString() && !own.toString().isEmpty())
        return own.toString();
    for (const QJsonValue &v : nested(value)) {
        const QString found = firstString(v, key);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// What follows marker in the first string value that holds it (the ad
// list names the platform ad id in a link "...adId=<id>").
QString afterMarker(const QJsonValue &value, const QString &marker)
{
    if (value.isString()) {
        const QString text = value.toString();
        const int at = text.indexOf(marker);
        // Takes everything up to the end of the text: "...adId=123" gives "123". A marker with
        // nothing behind it counts as not found, and the callers above in the recursion search on.
        return at < 0 ? QString() : text.mid(at + marker.size());
    }
    for (const QJsonValue &v : nested(value)) {
        const QString found = afterMarker(v, marker);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

WillhabenConversations::WillhabenConversations(MarktDe_Conversations *worker, Dbfunc *db)
    : m_worker(worker)
    , m_store(worker, db)
{
}

QString WillhabenConversations::localTime(const QString &iso)
{
    if (iso.trimmed().isEmpty())
        return QString();
    const QDateTime when = isoToSqlTime(iso.trimmed(), QDateTime());
    return when.isValid() ? when.toString(kFormat) : QString();
}

// The record is only replaced once the reply has parsed, so on false the caller's record is as
// before. An object without messages gives an empty record and true.
bool WillhabenConversations::convertMessages(const QString &reply, MessageRecord &record)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    record = MessageRecord();
    const QJsonArray messages = doc.object().value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("messages")).toArray();
    for (const QJsonValue &v : messages) {
        const QJsonObject m = v.toObject();
        QJsonArray attachments;
        for (const QJsonValue &a : m.value(QStringLiteral("attachments")).toArray()) {
            const QString path = ConversationStore::jsonText(a.toObject(), "path");
            // The object path stands in both places for now; resolveAttachments() reads it back
            // from "url" and puts the file name there.
            attachments.append(MessageRecord::attachment(path, path));
        }
        // A message without a true "outgoing" flag counts as INBOUND, which also decides later on
        // announcing and on the autoresponder.
        QJsonObject entry = MessageRecord::entry(
            m.value(QStringLiteral("outgoing")).toBool() ? QStringLiteral("OUTBOUND") : QStringLiteral("INBOUND"),
            QStringLiteral("MESSAGE"), MessageRecord::collapseBlankLines(ConversationStore::jsonText(m, "text")),
            localTime(ConversationStore::jsonText(m, "date")), ConversationStore::jsonText(m, "id"), attachments);
        if (m.contains(QStringLiteral("clientMessageId")))
            entry.insert(QStringLiteral("clientMessageId"), ConversationStore::jsonText(m, "clientMessageId"));
        record.append(entry);
    }
    return true;
}

void WillhabenConversations::run()
{
    bool ok = false;
    m_folder = m_store.db()->messagesImagesPath(&ok);
    // Without a folder the conversations are still stored, but their attachments get empty names
    // and nothing is downloaded.
    if (!ok)
        m_folder.clear();
    for (const AccountItem &a : m_store.accounts(QStringLiteral(
             "LOWER(platform)='willhaben.at' AND (extradata IS NULL OR extradata = '') AND active = 1"))) {
        if (isAppDown() || !account(a))
            return;
    }
}

// Trouble with one account (no adapter, failed log-in, unreadable list) returns true so that run()
// goes on with the next one; false is kept for the shutdown.
bool WillhabenConversations::account(const AccountItem &a)
{
    const QString name = ConversationStore::displayName(a, QStringLiteral(" - willhaben"));
    m_store.checking(a.id, name);
    std::unique_ptr<IApi> api = m_store.adapter(a, name);
    if (!api)
        return true;
    QString reply;
    bool commercial = false;
    if (!api->checkLogin(reply, commercial, false)) {
        m_store.offline(a.id, name);
        return true;
    }
    m_store.checked(a.id, name);
    // checkLogin() hands back the token in reply; it is only written when it is not empty and
    // differs from the stored one.
    if (reply != a.token && !reply.isEmpty())
        m_store.storeToken(a.id, reply);
    if (isAppDown())
        return false;

    QString list = api->getConversations();
    if (list.isEmpty() && api->authenticationRefused()) {
        qInfo() << "try relogin";
        // "_" is a wildcard in LIKE, so the name part is escaped with "!" to match literally. The
        // "%" is added after the escaping to stay a wildcard.
        m_store.db()->execSql(QStringLiteral("DELETE FROM options WHERE optionname LIKE ? ESCAPE '!'"),
                              { FolderSql::likeEscaped(md5Hex(a.username) + QStringLiteral("_t")) + QStringLiteral("%") });
        QString out;
        bool flag = false;
        if (api->login(out, flag))
            list = api->getConversations();
    }
    if (!m_store.isNewListReply(m_worker->lastListReplies, a.id, name, list, api->lastError()))
        return true;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(list.toUtf8(), &parseError);
    // After a failed parse doc.object() is empty and the chain ends in an undefined value, so
    // reading it before the error check below does no harm.
    const QJsonValue conversations =
        doc.object().value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("conversations"));
    if (parseError.error != QJsonParseError::NoError || !conversations.isArray()) {
        qWarning() << "Reading GetConversations Json failed: " << int(parseError.error) << list.left(300) << a.username;
        // Forgets the remembered text so that the next round does not take the list for an already
        // handled one.
        m_worker->lastListReplies.remove(a.id);
        m_store.offline(a.id, name);
        return true;
    }
    m_store.noteListRead(a.id);
    const QString ownId = ConversationStore::jsonText(doc.object(), "userId");
    bool allRead = true;
    for (const QJsonValue &v : conversations.toArray()) {
        // Leaving here skips the insert below, so a list cut short by the shutdown is not
        // remembered as done.
        if (isAppDown())
            return false;
        // The call must stand left of &&: the other way round, the first failure would keep all
        // later conversations of the list from being read.
        allRead = conversation(a, *api, v.toObject(), ownId) && allRead;
    }
    if (allRead)
        m_worker->lastListReplies.insert(a.id, list);
    return true;
}

void WillhabenConversations::resolveAttachments(IApi &api, const QString &conversationId, MessageRecord &record)
{
    // Maps an object path to its file name, so a path used in several messages is asked for and
    // downloaded once. An empty name is kept too and not tried again for this conversation.
    QHash<QString, QString> resolved;
    MessageRecord out;
    for (const QJsonValue &v : record.messages()) {
        QJsonObject entry = v.toObject();
        QJsonArray attachments;
        for (const QJsonValue &av : entry.value(QStringLiteral("attachments")).toArray()) {
            const QString path = av.toObject().value(QStringLiteral("url")).toString();
            if (!resolved.contains(path)) {
                QString name;
                const QString access =
                    firstString(parsed(api.getAttachmentUrl(path, conversationId)), QStringLiteral("url"));
                if (!access.isEmpty() && !m_folder.isEmpty()) {
                    name = AttachmentFiles::storedName(access, path);
                    const QString file = m_folder + name;
                    // A file already in the folder is reused, so reading the conversation again
                    // does not download it again.
                    if (!QFileInfo::exists(file) && !api.downloadFile(access, file))
                        qDebug() << "Download Attachment willhaben fails :(";
                }
                resolved.insert(path, name);
            }
            const QString name = resolved.value(path);
            attachments.append(MessageRecord::attachment(name, name));
        }
        entry.insert(QStringLiteral("attachments"), attachments);
        out.append(entry);
    }
    record = out;
}

QVariantMap WillhabenConversations::priceItem(const QString &adId)
{
    if (adId.isEmpty())
        return QVariantMap();
    // Several items can carry the same ad id; the order by items.id keeps the choice the same from
    // round to round.
    return m_store.firstItem(QStringLiteral("SELECT items.* FROM items JOIN ip_items_platforms ON "
                                            "ip_items_platforms.ip_parentid = items.id WHERE "
                                            "LOWER(ip_items_platforms.ip_platformtype) LIKE 'willhaben%' AND "
                                            "ip_items_platforms.ip_itemid = ? AND items.folder<0 AND "
                                            "items.folder<>-10 ORDER BY items.id"),
                             { adId });
}

// True also stands for entries with nothing to do (no id, or unchanged). False keeps account()
// from remembering the list, so the entry comes up again.
bool WillhabenConversations::conversation(const AccountItem &a, IApi &api, const QJsonObject &c, const QString &ownId)
{
    const QString id = ConversationStore::jsonText(c, "conversationId");
    if (id.isEmpty())
        return true;   // nothing to read
    const QString partnerName = ConversationStore::jsonText(c, "partnerName");
    const QString partnerId = ConversationStore::jsonText(c, "partnerId");
    const QString itemId = ConversationStore::jsonText(c, "itemId");
    const QString title = ConversationStore::jsonText(c, "subject");
    QString lastText = ConversationStore::oneLine(ConversationStore::jsonText(c, "lastMessagePreview"));
    const QString rawDate = ConversationStore::jsonText(c, "lastMessageDate");
    QString lastDate = localTime(rawDate);
    if (lastDate.isEmpty() && !rawDate.isEmpty()) {
        qWarning() << rawDate << "empty date willhaben";
        // An unreadable date is kept as raw text, so lastDate is empty only when the list named no
        // date at all.
        lastDate = rawDate;
    }

    bool failed = false;
    // A failed query also gives no rows; without the flag it would be taken for a new conversation
    // and inserted a second time.
    const DbRows rows = m_store.lookup(QStringLiteral("cidlong"), id, a.id, &failed);
    if (failed)
        return false;
    // The same date alone is not enough: a row without stored messages is read again.
    if (!rows.isEmpty() && rows.first().value(QStringLiteral("receiveddate")).toString() == lastDate
        && !rows.first().value(QStringLiteral("jsontextdata")).toString().isEmpty())
        return true;

    MessageRecord record;
    const QString messages = api.getConversationMessages(id);
    if (messages.isEmpty() || !convertMessages(messages, record)) {
        qWarning() << "willhaben conversation messages not readable" << id
                   << QCoreApplication::translate("Conversations", "Konnte die Nachrichteninhalte nicht lesen");
        return false;
    }
    // Has to come before record.toJson() below, else the row would keep the platform's object
    // paths instead of file names.
    resolveAttachments(api, id, record);
    const QString direction = record.lastBoundness();
    // The substitute text is for the notices only; the row itself keeps the empty lastText.
    const QString shown = lastText.isEmpty() ? tr("hat einen Anhang gesendet") : lastText;
    if (lastDate.isEmpty())
        qWarning() << "lastmessage is empty willhaben -.-";
    const bool announce = direction == QLatin1String("INBOUND") && ConversationStore::isToday(lastDate);

    if (rows.isEmpty()) {
        // The ad list is asked for only when the row is new; later rounds work with the adid
        // stored in the row.
        const QJsonValue adList = itemId.isEmpty() ? QJsonValue() : parsed(api.getMessagingAdList(itemId));
        const QString pictureUrl = firstString(adList, QStringLiteral("image"));
        const QString platformAdId = afterMarker(adList, QStringLiteral("adId="));
        // One id form everywhere: the platform's ad id when the ad list names
        // it, else the messaging item id.
        const QString adId = platformAdId.isEmpty() ? itemId : platformAdId;
        // An ad id found among the stored platform rows makes the account the seller, any other
        // conversation is stored as the buyer's.
        const bool own = !adId.isEmpty()
            && !m_store.db()
                    ->selectRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_itemid = ? LIMIT 1"),
                                 { adId })
                    .isEmpty();
        const QString picture =
            pictureUrl.isEmpty() ? QString() : m_store.adPicture(pictureUrl, QString(), md5Hex(pictureUrl));
        // The values are given by position, so one added or moved here must fit the order
        // newRowColumns() expects.
        QVariantMap row = ConversationStore::newRowColumns(
            { kPlatform, a.id, record.toJson(),
              adId, htmlUnescape(title), QStringLiteral("ACTIVE"), picture,
              QStringLiteral("xyz"), htmlUnescape(partnerName), ConversationStore::idOrZero(partnerId),
              ConversationStore::idOrZero(ownId),
              own ? QStringLiteral("seller") : QStringLiteral("buyer"), lastText, direction, lastDate });
        row.insert(QStringLiteral("cidlong"), id);
        // The insert comes first because price, autoresponder and notices below all need the row's
        // id.
        const int rowId = m_store.insert(row);
        if (rowId <= 0)
            return false;
        const QVariantMap item = priceItem(adId);
        if (!item.isEmpty()) {
            m_store.applyPrice(item, rowId);
        } else {
            // Without a linked item the price comes from the ad list as bare digits: "EUR 1.250"
            // becomes 1250. At most nine digits are taken, since 999999999 still fits an int and
            // ten digits may not.
            QString price = firstString(adList, QStringLiteral("price"));
            price.remove(QRegExp(QStringLiteral("[^0-9]")));
            if (!price.isEmpty() && price.size() < 10) {
                QVariantMap values{ { QStringLiteral("price"), price.toInt() }, { QStringLiteral("pricetype"), 0 } };
                m_store.updateById(values, rowId);
            }
        }
        // Answers only when the partner wrote last, the account has not written in this
        // conversation yet and the message is newer than the account's first sync, so old
        // conversations found by the first sync get no automatic reply.
        if (!a.autoresponder.isEmpty() && direction == QLatin1String("INBOUND") && !record.hasOutbound()
            && m_store.isNewerThanFirstSync(a.id, lastDate))
            m_store.autoRespond(&api, id, id, a.autoresponder + a.signtext, item, rowId);
        if (announce)
            m_store.announce(partnerName, shown, adId, title, rowId);
        else
            m_store.activityOnly(shown, title, rowId, kPlatform);
        return true;
    }

    const QVariantMap stored = rows.first();
    const QString adId = stored.value(QStringLiteral("adid")).toString();
    // The ad id, title and picture are not passed on here; the row's adid is used for the price
    // link below.
    const QVariantMap values = ConversationStore::changedColumns(a.id, partnerId, ownId, direction, lastText,
                                                                 record.toJson(), lastDate, QStringLiteral("ACTIVE"));
    if (!m_store.update(values, QStringLiteral("cidlong"), id, a.id))
        return false;
    m_store.applyPrice(priceItem(adId), 0, adId);
    if (announce)
        m_store.announce(partnerName, shown, adId, title, stored.value(QStringLiteral("id")).toInt());
    return true;
}
