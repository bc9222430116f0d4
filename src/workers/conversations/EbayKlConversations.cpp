/*
 * Brings the message lists of the active eBay Kleinanzeigen accounts into the conversation rows,
 * going through ConversationStore for lookups, writes and notifications. For each account a login
 * check and a one-conversation probe decide whether the list is read page by page; each listed
 * conversation then becomes a new row or an update, followed by price link, spam check,
 * autoresponder and announcement. Two per-account collections of the worker steer this:
 * newestReceivedDates lets an unchanged account be skipped, fullyReadAccounts allows pages after
 * the first. The bool results differ in meaning: from account and fullRead, false ends the whole
 * round, while from entry it means the conversation must be asked for again.
 */
#include "EbayKlConversations.h"

#include "MarktDe_Conversations.h"

#include "common/HtmlEntities.h"
#include "common/TextBetween.h"
#include "common/TimeHelpers.h"
#include "common/TokenHelpers.h"
#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include "common/JsonNumbers.h"

namespace {

const QString kPlatform = QStringLiteral("eBay Kleinanzeigen");
// Dates are stored and compared as text in this form; with another form, storedConversation would
// take unchanged conversations for changed ones.
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
constexpr int kPageSize = 30;
// With 30 conversations a page, one full read covers at most 5 * 30 = 150 conversations of an
// account.
constexpr int kMaxPages = 5;

// Gives an empty text for a missing member and also for a number, so ids that may arrive as
// numbers go through idText instead.
QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// A value of the ad details: a plain value or an object with "value".
QJsonValue detail(const QJsonValue &v)
{
    return v.isObject() && v.toObject().contains(QStringLiteral("value")) ? v.toObject().value(QStringLiteral("value"))
                                                                           : v;
}

// A date that cannot be read becomes an empty text; entry logs that and still goes on with the
// conversation.
QString normalisedDate(const QString &received)
{
    const QDateTime when = isoToSqlTime(received, QDateTime());
    return when.isValid() ? when.toString(kFormat) : QString();
}

} // namespace

EbayKlConversations::EbayKlConversations(MarktDe_Conversations *worker, Dbfunc *db)
    : m_worker(worker)
    , m_store(worker, db)
{
}

QString EbayKlConversations::idText(const QJsonValue &value)
{
    return JsonNumbers::idText(value);
}

// The words alone prove nothing, since a message preview may contain them too. A reply with a
// conversations array is therefore a normal list, whatever its texts say.
bool EbayKlConversations::isUnknownUser(const QString &reply)
{
    if (!reply.contains(QLatin1String("Unknown user")))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
    return !doc.object().value(QStringLiteral("conversations")).isArray();
}

// Any other value, an empty one included, gives 0.
int EbayKlConversations::priceTypeCode(const QString &value)
{
    if (value == QLatin1String("PLEASE_CONTACT"))
        return 1;
    if (value == QLatin1String("FREE"))
        return 2;
    return 0;
}

// Reduces the platform's preview to the message itself. "Rad\nNachricht von: Anna\n" becomes
// "Anna": everything up to and including the mark goes, then the blanks around the rest.
QString EbayKlConversations::cleanPreview(const QString &preview)
{
    QString t = preview;
    const QString sold = QStringLiteral("Artikel bereits verkauft? Löschen Sie ");
    if (t.contains(sold))
        t = textBetween(t, QString(), sold);
    const QString from = QStringLiteral("Nachricht von:");
    const int at = t.indexOf(from);
    if (at >= 0)
        t = t.mid(at + from.size()).trimmed();
    // Trims only when a line end closes the text: " Hallo\n" becomes "Hallo", but " Hallo "
    // without the mark above keeps its blanks.
    while (!t.isEmpty() && (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))) {
        t.chop(1);
        t = t.trimmed();
    }
    return t;
}

void EbayKlConversations::run()
{
    for (const AccountItem &a : m_store.accounts(QStringLiteral("platform='eBay Kleinanzeigen' AND active = 1"))) {
        // account returns false only when the program is ending. A login or network failure of one
        // account returns true, so the accounts after it still get their turn.
        if (isAppDown() || !account(a))
            return;
    }
}

bool EbayKlConversations::account(const AccountItem &a)
{
    const QString label = ConversationStore::displayName(a, QStringLiteral(" - eBay Kl."));
    m_store.checking(a.id, label);
    if (isAppDown())
        return false;
    QString error;
    auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(a, m_store.db(), &error);
    if (!api) {
        qWarning() << "Api Error: " << error;
        m_store.offline(a.id, label);
        return true;
    }
    m_store.checked(a.id, label);
    if (!logIn(a, *api, label))
        return true;

    const QString key = QString::number(a.id);
    // Page size 1, page 1: a small request that is enough to see whether the newest date has
    // moved.
    const QString probe = api->getConversations(1, 1);
    if (isUnknownUser(probe)) {
        m_store.status(a.id, 0, label + QLatin1Char(' ') + tr("(Zugang ungültig)"));
        return true;
    }
    if (probe.isEmpty()) {
        qWarning() << "Api Error: " << api->lastError();
        // The entry is emptied, not removed, so the next probe that carries a date differs from it
        // and leads to a full read. The check before it keeps operator[] from creating an entry
        // for an account that has none, which the comparison below would treat differently.
        if (m_worker->newestReceivedDates.contains(key))
            m_worker->newestReceivedDates[key].clear();
        m_store.offline(a.id, label);
        return true;
    }
    const QString first = MarktDe_Conversations::firstReceivedDate(probe);
    auto known = m_worker->newestReceivedDates.constFind(key);
    // An account without an entry goes on to the full read even when the probe has no date. With
    // an entry, an equal or empty date ends the account here.
    if (known != m_worker->newestReceivedDates.constEnd() && (first == *known || first.isEmpty()))
        return true;
    // The newest date is remembered only once every conversation of the
    // list was read, so one that failed is asked again in the next round.
    bool complete = false;
    const bool goOn = fullRead(a, *api, label, &complete);
    // This is the date from before the full read. A message that arrives during the reading gives
    // the next probe a different date, so it is not missed.
    if (complete)
        m_worker->newestReceivedDates.insert(key, first);
    return goOn;
}

// Returns true once a token containing "accountType" is at hand. On false the caller moves on to
// the next account; if the reason was the quit, run stops at its own check.
bool EbayKlConversations::logIn(const AccountItem &a, Api_Ebay_Kleinanzeigen &api, const QString &label)
{
    QString token = a.token;
    // A stored token with this mark is used without a login request; whether the platform still
    // accepts it shows in the probe.
    if (!token.contains(QLatin1String("accountType"))) {
        QString reply;
        bool commercial = false;
        const bool ok = api.checkLogin(reply, commercial, false);
        // Ended by the quit: nothing is known of the account, its token stays.
        if (!ok && isAppDown())
            return false;
        token = ok ? reply : QString();
        if (ok && token.contains(QLatin1String("accountType"))) {
            m_store.storeToken(a.id, reply);
            // The adapter was created with the old token, so the requests of this round need the
            // new one set here as well as stored.
            api.token = tokenUserIdToken(reply);
        }
    }
    if (token.contains(QLatin1String("accountType")))
        return true;
    const QString error = api.lastError();
    qWarning() << "Account can't check! " << a.username << ", error thrown: " << error;
    m_store.clearToken(a.id);
    const QString key = QString::number(a.id);
    if (m_worker->newestReceivedDates.contains(key))
        m_worker->newestReceivedDates[key].clear();
    // Leaving out the first letter matches both "Unknown user" and "unknown user". An error that
    // also names "Security Vio" is reported as offline, not as wrong credentials.
    if (error.contains(QLatin1String("nknown user")) && !error.contains(QLatin1String("Security Vio")))
        m_store.status(a.id, 0, label + QLatin1Char(' ') + tr("(Zugangsdaten falsch)"));
    else
        m_store.offline(a.id, label);
    return false;
}

// Sets complete only when the list was read as far as intended and each entry succeeded; the other
// exits leave it false, so the caller keeps the old date. The return value is false only on the
// quit.
bool EbayKlConversations::fullRead(const AccountItem &a, Api_Ebay_Kleinanzeigen &api, const QString &label,
                                   bool *complete)
{
    *complete = false;
    bool allRead = true;
    // Must be taken before the insert below, which would make it true for every account. On an
    // account's first full read it is false, and only page one is read.
    const bool wasRead = m_worker->fullyReadAccounts.contains(a.id);
    m_worker->fullyReadAccounts.insert(a.id);
    const QString key = QString::number(a.id);
    auto resetProbe = [this, &key] {
        if (m_worker->newestReceivedDates.contains(key))
            m_worker->newestReceivedDates[key].clear();
    };
    for (int page = 1;; ++page) {
        const QString reply = api.getConversations(kPageSize, page);
        if (isUnknownUser(reply)) {
            m_store.status(a.id, 0, label + QLatin1Char(' ') + tr("(Zugang ungültig)"));
            return true;
        }
        // Comes before the empty check, so that a request cut short by the quit does not report
        // the account offline.
        if (isAppDown())
            return false;
        if (reply.isEmpty()) {
            qWarning() << "Api Error: " << api.lastError();
            resetProbe();
            m_store.offline(a.id, label);
            return true;
        }
        // Only an object with a conversation list counts as read.
        ListPage listPage;
        if (!readListPage(reply, &listPage)) {
            m_store.offline(a.id, label);
            qWarning() << "Reading GetConversations Json failed: " << reply.left(500) << a.username;
            resetProbe();
            return true;
        }
        // Has to precede the entries: followUpsNew asks isNewerThanFirstSync, which needs this
        // time. Messages older than the first list read thus get no automatic answer.
        m_store.noteListRead(a.id);
        for (const QJsonValue &v : qAsConst(listPage.conversations)) {
            if (isAppDown())
                return false;
            // entry stands on the left so that it runs for each conversation. With allRead first,
            // one failure would short-circuit the && and skip the rest of the list.
            allRead = entry(a, api, v.toObject()) && allRead;
        }
        // Reaching the page limit also counts as complete. Otherwise an account with more pages
        // would never have its date remembered and would be read in full every round.
        if (!listPage.paged || !wasRead || page >= kMaxPages) {
            *complete = allRead;
            return true;
        }
        // Paging that cannot be read ends the list unread to its end.
        if (!listPage.readable)
            return true;
        if (!listPage.more) {
            *complete = allRead;
            return true;
        }
    }
}

// False means the reply is no conversation list at all. Unusable paging does not fail the call; it
// only leaves readable and more false, and fullRead decides what follows.
bool EbayKlConversations::readListPage(const QString &reply, ListPage *page)
{
    *page = ListPage();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &error);
    const QJsonValue list = doc.object().value(QStringLiteral("conversations"));
    if (error.error != QJsonParseError::NoError || !list.isArray())
        return false;
    page->conversations = list.toArray();
    const QJsonObject meta = doc.object().value(QStringLiteral("_meta")).toObject();
    page->paged = meta.contains(QStringLiteral("pageNum"));
    // The paging as the relay sends it, numbers or texts.
    const qint64 pageSize = JsonNumbers::wholeIntOrText(meta.value(QStringLiteral("pageSize")), -1);
    // A missing or unusable number becomes -1, which the readable check below rejects.
    const qint64 pageNum = JsonNumbers::wholeIntOrText(meta.value(QStringLiteral("pageNum")), -1);
    const qint64 numFound = JsonNumbers::wholeIntOrText(meta.value(QStringLiteral("numFound")), -1);
    // pageNum counts from zero here, though requests start at page 1. With pageSize 30 and
    // numFound 65, pageNum 0 and 1 have more (30 and 60 are below 65), while pageNum 2 fails 2 <
    // 65 / 30 = 2. That division is tested first and also keeps the product within numFound, so it
    // cannot overflow; it needs the pageSize > 0 that readable ensures.
    page->readable = page->paged && pageSize > 0 && pageNum >= 0 && numFound >= 0;
    // Past what a page count can say the list ends there.
    page->more = page->readable && pageNum < numFound / pageSize && pageSize * (pageNum + 1) < numFound;
    return true;
}

// True means the conversation is dealt with, which includes one without id and one of a blocked
// partner. False keeps the list incomplete, so the conversation is asked for again next round.
bool EbayKlConversations::entry(const AccountItem &a, Api_Ebay_Kleinanzeigen &api, const QJsonObject &json)
{
    Entry e;
    e.json = json;
    e.id = text(json, "id");
    e.adId = idText(json.value(QStringLiteral("adId")));
    const QString role = text(json, "role");
    e.partner = role.toLower() == QLatin1String("buyer") ? text(json, "sellerName") : text(json, "buyerName");
    e.date = normalisedDate(text(json, "receivedDate"));
    if (e.date.isEmpty())
        qWarning() << "lastmessage is empty ebay kl-.-";
    if (e.id.isEmpty())
        return true;   // nothing to read

    bool failed = false;
    // Account 0 searches the rows of all accounts; storedConversation then writes the current
    // account into the row it finds.
    const DbRows rows = m_store.lookup(QStringLiteral("cid"), e.id, 0, &failed);
    // A failed query also gives no rows; without this exit the conversation would be taken for new
    // and inserted a second time.
    if (failed)
        return false;
    QString partnerId;
    if (role == QLatin1String("seller"))
        partnerId = idText(json.value(QStringLiteral("userIdBuyer")));
    else if (role == QLatin1String("buyer"))
        partnerId = idText(json.value(QStringLiteral("userIdSeller")));
    // Stands before both branches, so a conversation already stored is not updated either while
    // its partner is blocked.
    if (!partnerId.isEmpty() && m_store.isBlocked(partnerId, kPlatform)) {
        qInfo() << partnerId << "is blocked, message ignored";
        return true;
    }
    if (rows.isEmpty())
        return newConversation(a, api, e);
    return storedConversation(a, api, e, rows.first());
}

// Fills the record and direction of the entry. A reply can be valid JSON and still hold no
// messages, such as an error object; refusing it here keeps it from replacing a stored record.
bool EbayKlConversations::readRecord(const QString &body, Entry &e)
{
    bool ok = false;
    e.record = MessageRecord::parse(body, &ok);
    if (!ok || !QJsonDocument::fromJson(body.toUtf8()).object().contains(QStringLiteral("messages"))) {
        qWarning() << "Tag messages not exists!";
        return false;
    }
    e.direction = e.record.lastBoundness(text(e.json, "boundness"));
    return true;
}

// The message text is required, the ad details are not: without them the row is still inserted,
// just without description and price. The follow-ups come last because they need the id of the
// inserted row.
bool EbayKlConversations::newConversation(const AccountItem &a, Api_Ebay_Kleinanzeigen &api, Entry &e)
{
    const QString body = api.GetConversationText(e.id);
    if (body.isEmpty() || !readRecord(body, e))
        return false;

    QString picture = text(e.json, "adImage");
    // The address is a template; its placeholder must be filled before the picture can be fetched.
    picture.replace(QLatin1String("{imageId}"), QLatin1String("1"));
    if (!picture.trimmed().isEmpty())
        picture = m_store.adPicture(picture, QString(), e.adId);
    // The values fill NewRow by position. Nearly all are QString, so two swapped ones would still
    // compile and end up in the wrong columns.
    QVariantMap row = ConversationStore::newRowColumns(
        { kPlatform, a.id, body,
          e.adId, htmlUnescape(text(e.json, "adTitle")), text(e.json, "adStatus"), picture,
          htmlUnescape(text(e.json, "buyerName")), htmlUnescape(text(e.json, "sellerName")),
          idText(e.json.value(QStringLiteral("userIdBuyer"))), idText(e.json.value(QStringLiteral("userIdSeller"))),
          text(e.json, "role"), cleanPreview(text(e.json, "textShortTrimmed")), e.direction, e.date,
          text(e.json, "email") });
    row.insert(QStringLiteral("cid"), e.id);
    row.insert(QStringLiteral("ratingPossible"), e.json.value(QStringLiteral("ratingPossible")).toBool() ? 1 : 0);

    const QString details = e.adId.isEmpty() ? QString() : api.getAdDetails(e.adId);
    if (!details.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(details.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            qWarning() << "error to get current ad price" << error.errorString() << details.left(300) << e.adId;
        } else if (doc.object().contains(QStringLiteral("ad"))) {
            const QJsonObject v = detail(doc.object().value(QStringLiteral("ad"))).toObject();
            if (v.contains(QStringLiteral("description"))) {
                QString description = htmlUnescape(detail(v.value(QStringLiteral("description"))).toString());
                for (const char *br : { "<br />", "<br/>", "<br>" })
                    description.replace(QLatin1String(br), QLatin1String("\r\n"));
                row.insert(QStringLiteral("addescription"), description);
            }
            const QJsonObject price = detail(v.value(QStringLiteral("price"))).toObject();
            // Tested with contains so that an ad without an amount leaves the column out instead
            // of storing a price of 0.
            if (price.contains(QStringLiteral("amount")))
                row.insert(QStringLiteral("price"), JsonNumbers::roundedInt(detail(price.value(QStringLiteral("amount")))));
            if (price.contains(QStringLiteral("price-type")))
                row.insert(QStringLiteral("pricetype"),
                           priceTypeCode(detail(price.value(QStringLiteral("price-type"))).toString()));
        }
    }
    const int rowId = m_store.insert(row);
    // No row exists after a failed insert, so the next round finds none and tries the whole
    // conversation again.
    if (rowId <= 0)
        return false;
    followUpsNew(a, api, e, rowId);
    return true;
}

bool EbayKlConversations::storedConversation(const AccountItem &a, Api_Ebay_Kleinanzeigen &api, Entry &e,
                                             const QVariantMap &row)
{
    // An equal date means no new message: only the rating flag is compared, and the request for
    // the message text is saved.
    if (row.value(QStringLiteral("receiveddate")).toString() == e.date) {
        ratingFlag(e, row);
        return true;
    }
    const QString body = api.GetConversationText(e.id);
    if (body.trimmed().isEmpty()) {
        qWarning() << "Messagetext is empty!";
        return false;
    }
    if (!readRecord(body, e))
        return false;
    const int storedFolder = row.value(QStringLiteral("folder")).toInt();
    QVariantMap values;
    values.insert(QStringLiteral("account"), a.id);
    values.insert(QStringLiteral("jsontextdata"), body);
    values.insert(QStringLiteral("adstatus"), text(e.json, "adStatus"));
    values.insert(QStringLiteral("useridbuyer"), idText(e.json.value(QStringLiteral("userIdBuyer"))));
    values.insert(QStringLiteral("useridseller"), idText(e.json.value(QStringLiteral("userIdSeller"))));
    values.insert(QStringLiteral("unread"), 0);
    values.insert(QStringLiteral("textshort"), cleanPreview(text(e.json, "textShortTrimmed")));
    values.insert(QStringLiteral("boundness"), e.direction);
    values.insert(QStringLiteral("receiveddate"), e.date);
    values.insert(QStringLiteral("ratingPossible"), e.json.value(QStringLiteral("ratingPossible")).toBool() ? 1 : 0);
    values.insert(QStringLiteral("archiv"), 0);
    // A conversation moved to another folder returns to folder 0 unless the last message is
    // OUTBOUND. From folder 3 an INBOUND message brings it back; folder -50 keeps its
    // conversations. An unknown direction counts like an inbound one here, unlike in the
    // announcements.
    const bool backToInbox = e.direction != QLatin1String("OUTBOUND") && storedFolder != 0 && storedFolder != -50;
    if (backToInbox)
        values.insert(QStringLiteral("folder"), 0);
    if (!m_store.update(values, QStringLiteral("cid"), e.id))
        return false;
    // Sent only after the update succeeded, so a failed write does not shift the counts.
    if (backToInbox) {
        emit m_worker->ChangeFolderCount(-4, 1, false);
        emit m_worker->ChangeFolderCount(storedFolder, -1, false);
    }
    followUpsChanged(e, row.value(QStringLiteral("id")).toInt(), storedFolder);
    return true;
}

// Writes only on a difference, since this runs for unchanged conversations in each full read.
void EbayKlConversations::ratingFlag(const Entry &e, const QVariantMap &row)
{
    const int wanted = e.json.value(QStringLiteral("ratingPossible")).toBool() ? 1 : 0;
    if (row.value(QStringLiteral("ratingPossible")).toInt() == wanted)
        return;
    m_store.db()->execSql(QStringLiteral("UPDATE conversationsx SET ratingPossible=? WHERE id=?"),
                          { wanted, row.value(QStringLiteral("id")).toLongLong() });
}

// Ad 123 matches the itemid "123" as well as "S_123". If several rows match, the lowest id wins,
// because firstItem takes the first row of the ordered result.
QVariantMap EbayKlConversations::matchingItem(const QString &adId)
{
    if (adId.isEmpty())
        return QVariantMap();
    return m_store.firstItem(QStringLiteral("SELECT * FROM items WHERE (itemid = ? OR itemid = ?) AND folder<0 "
                                            "AND folder<>-10 ORDER BY id"),
                             { adId, QStringLiteral("S_") + adId });
}

bool EbayKlConversations::announcesOld()
{
    // A negative value means the option has not been read yet. After the first call the kept 0 or
    // 1 answers, so a changed option has no effect on this object.
    if (m_announceOld < 0)
        m_announceOld = m_store.db()->getOption(QStringLiteral("PopUpConversationsOld"), QStringLiteral("0"))
                == QLatin1String("1")
            ? 1
            : 0;
    return m_announceOld == 1;
}

void EbayKlConversations::followUpsNew(const AccountItem &a, Api_Ebay_Kleinanzeigen &api, const Entry &e, int rowId)
{
    const QVariantMap item = matchingItem(e.adId);
    if (!item.isEmpty()) {
        QVariantMap values;
        values.insert(QStringLiteral("useridbuyer"), idText(e.json.value(QStringLiteral("userIdBuyer"))));
        values.insert(QStringLiteral("useridseller"), idText(e.json.value(QStringLiteral("userIdSeller"))));
        // Replaces the price that newConversation took from the ad details. An item without a
        // price gives 0.
        values.insert(QStringLiteral("price"), item.value(QStringLiteral("price")).toInt());
        values.insert(QStringLiteral("pricetype"), item.value(QStringLiteral("pricetype")).toInt());
        m_store.updateById(values, rowId);
        if (item.value(QStringLiteral("itemid")).toString().startsWith(QLatin1String("S_"))) {
            // A search-agent result: the question to its seller is sent.
            AdWrites(m_store.db())
                .setStates(AdSelection::one(item.value(QStringLiteral("id")).toLongLong()),
                           { { QStringLiteral("questionsend"), 1 },
                             { QStringLiteral("questionsenddate"), e.date },
                             { QStringLiteral("questionsfromac"), a.accountname } });
        }
    }

    // Spam is filed before anything is answered.
    if (m_store.fileAsSpam(rowId, idText(e.json.value(QStringLiteral("userIdBuyer"))), kPlatform,
                           e.record.inboundTexts()))
        return;

    const bool inbound = e.direction == QLatin1String("INBOUND");
    // Answers only if nothing was sent in this conversation yet and the message is newer than the
    // account's first list read, so old conversations are not answered when an account is added.
    if (inbound && !e.record.hasOutbound() && m_store.isNewerThanFirstSync(a.id, e.date)) {
        // The item's own text goes before the account's. The signature is added only to a text
        // that exists, so without either the answer stays empty instead of being a bare signature.
        const QString own = item.value(QStringLiteral("autoresponder")).toString();
        const QString answer = !own.isEmpty() ? own + a.signtext
                                              : (a.autoresponder.isEmpty() ? QString() : a.autoresponder + a.signtext);
        m_store.autoRespond(&api, e.id, QString(), answer, item, rowId);
    }

    const QString preview = text(e.json, "textShortTrimmed");
    const QString title = text(e.json, "adTitle");
    if (text(e.json, "receivedDate").isEmpty())
        qWarning() << "datetime on ebay is empty";
    // An inbound message from yesterday, with PopUpConversationsOld at "0", gets just the activity
    // row; so does any message that is not INBOUND.
    if (inbound && (ConversationStore::isToday(e.date) || announcesOld()))
        m_store.announce(e.partner, preview, e.adId, title, rowId);
    else
        m_store.activityOnly(preview, title, rowId);
}

void EbayKlConversations::followUpsChanged(const Entry &e, int rowId, int storedFolder)
{
    const QVariantMap item = matchingItem(e.adId);
    // Row id 0 applies the price to every conversation of this ad, not only to the changed one.
    m_store.applyPrice(item, 0, e.adId);
    // storedFolder is the folder from before the update, so -50 still silences the message here.
    // Unlike a new conversation, one that is not announced gets no activity row either.
    if (storedFolder != -50 && e.direction == QLatin1String("INBOUND")
        && (ConversationStore::isToday(e.date) || announcesOld()))
        m_store.announce(e.partner, text(e.json, "textShortTrimmed"), e.adId, text(e.json, "adTitle"), rowId);
}
