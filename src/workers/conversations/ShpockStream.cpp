/*
 * Turns the notification inbox of each active Shpock account into ledger rows, watcher counts,
 * conversations and activity entries. account() loads the inbox and passes its entries one by one
 * to inboxEntry(), which reads the item page, updates the watchers and lets ShpockThreads store
 * the threads. The ledger row is written last: an entry that returns early is not recorded and is
 * met again in the next round. The static read methods parse replies without touching the
 * database, and the map of handled items is shared by all entries of one account's pass.
 */
#include "ShpockStream.h"

#include "MarktDe_Conversations.h"
#include "ShpockThreads.h"

#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "common/WorkerWait.h"
#include "platforms/ApiFactory.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include "common/JsonNumbers.h"

namespace {

const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Walks down nested objects. A key that is missing or holds something other than an object gives
// an empty object, and so do the steps after it, so callers need not check each level.
QJsonObject path(const QJsonObject &root, std::initializer_list<const char *> keys)
{
    QJsonObject o = root;
    for (const char *k : keys)
        o = o.value(QLatin1String(k)).toObject();
    return o;
}

qint64 whole(const QJsonValue &v)
{
    return JsonNumbers::toInt64OrText(v);
}

} // namespace

ShpockStream::ShpockStream(MarktDe_Conversations *worker, Dbfunc *db)
    : m_worker(worker)
    , m_store(worker, db)
{
}

// The question texts are tested first and end the search. After that a later match replaces an
// earlier one: a body with both "gefällt" and "ein Angebot" gives "sale". A body that matches
// nothing gives "shpock".
QString ShpockStream::notificationKind(const QString &body)
{
    for (const char *question : { "Frage gestellt", "Frage beantw", "Fragen gestellt" })
        if (body.contains(QLatin1String(question)))
            return QString();
    QString kind = QStringLiteral("shpock");
    if (body.contains(QStringLiteral("gefällt")))
        kind = QStringLiteral("watchers");
    if (body.contains(QLatin1String("ein Angebot")))
        kind = QStringLiteral("sale");
    return kind;
}

void ShpockStream::run()
{
    DbRows rows;
    // The list and the raw rows are read by the same index below, because tokenexp is taken from
    // the row and not from the AccountItem.
    const QList<AccountItem> list = m_store.accounts(QStringLiteral("LOWER(platform)='shpock' AND active=1"), &rows);
    for (int i = 0; i < list.size(); ++i) {
        if (isAppDown())
            return;
        account(list.at(i), rows.at(i).value(QStringLiteral("tokenexp")).toString());
    }
}

// Writes a failure to the history once per account and stays silent until account() has read an
// inbox again and removed the mark. If a reply holds several errors, the first one is written and
// sets the mark for the others.
void ShpockStream::reportErrors(const AccountItem &a, const QJsonObject &reply)
{
    const QJsonValue errors = reply.value(QStringLiteral("errors"));
    if (!errors.isArray())
        return;
    for (const QJsonValue &e : errors.toArray()) {
        const QString message = e.toObject().value(QStringLiteral("message")).toString();
        QString text = tr("shpock Login für %1 fehlgeschlagen, ungültige Antwort").arg(a.accountname);
        // The server's generic error and an empty message say nothing useful to the user, so both
        // keep the translated login text. Any other message is shown with the account name behind
        // it.
        if (message != QLatin1String("Unexpected server error") && !message.isEmpty())
            text = message + QStringLiteral(": ") + a.accountname;
        if (m_worker->shpockFailedAccounts.contains(a.id))
            continue;
        m_store.writeHistory(QStringLiteral("xfail"), text, tr("shpock Fehler"), QStringLiteral("0"));
        m_worker->shpockFailedAccounts.insert(a.id, text);
    }
}

// Reads one account's inbox and handles its entries. ownIdStored is the account's own user id from
// the tokenexp column; the threads need it to tell own messages from the partner's.
void ShpockStream::account(const AccountItem &a, const QString &ownIdStored)
{
    const QString name = QStringLiteral("shpock: ") + a.accountname;
    m_store.checking(a.id, name);
    std::unique_ptr<IApi> api = m_store.adapter(a, name);
    if (!api)
        return;
    const QString profile = api->getProfileMessages();
    QString ownId = ownIdStored;
    if (ownId.isEmpty()) {
        ownId = api->getSessionUser();
        // An id of 1 to 20 characters is stored, so later runs get it through ownIdStored and skip
        // the session request.
        if (!ownId.isEmpty() && ownId.size() <= 20) {
            m_store.db()->updateRecord({ { QStringLiteral("tokenexp"), ownId } }, QStringLiteral("accounts"),
                                       QStringLiteral("id=?"), { a.id });
        } else {
            qWarning() << "shpock token fails!" << ownId.left(40);
        }
    }
    QJsonArray entries;
    QJsonObject root;
    const Inbox inbox = readInbox(profile, &entries, &root);
    if (inbox == Inbox::NotJson) {
        m_store.offline(a.id, name);
        qInfo() << "Reading RefreshShpockStream Json failed" << a.username;
        return;
    }
    // Valid JSON without an entry list is often an error reply, so the root object is searched for
    // "errors".
    if (inbox == Inbox::NoEntries) {
        m_store.offline(a.id, name);
        reportErrors(a, root);
        return;
    }
    m_store.noteListRead(a.id);
    // Several notifications can point to the same item. The map lives for this one pass, so such
    // an item's threads are read once per round and afresh in the next.
    QHash<QString, bool> handled;
    for (const QJsonValue &v : qAsConst(entries))
        inboxEntry(a, *api, ownId, v.toObject(), handled);
    // Removing the mark lets reportErrors() write the next failure of this account again.
    m_worker->shpockFailedAccounts.remove(a.id);
    m_store.checked(a.id, a.accountname);
}

// *root is filled before the checks, so the caller can look for errors even when no entries were
// found. For a text that is not a JSON object it is empty.
ShpockStream::Inbox ShpockStream::readInbox(const QString &profile, QJsonArray *entries, QJsonObject *root)
{
    *entries = QJsonArray();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(profile.toUtf8(), &parseError);
    *root = doc.object();
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return Inbox::NotJson;
    const QJsonValue list = path(doc.object(), { "data", "inbox" }).value(QStringLiteral("entries"));
    // An empty array counts as Read: the inbox works and has no notifications. A missing or null
    // list is NoEntries.
    if (!list.isArray())
        return Inbox::NoEntries;
    *entries = list.toArray();
    return Inbox::Read;
}

ShpockStream::Notification ShpockStream::readEntry(const QJsonObject &entry)
{
    Notification n;
    n.entryId = entry.value(QStringLiteral("id")).toVariant().toString();
    // The inbox gives milliseconds: 1700000000123 becomes 1700000000 seconds, shown in local time.
    // inboxEntry() compares this text with created_at, so a change of format would make old
    // entries look new.
    n.date = QDateTime::fromSecsSinceEpoch(whole(entry.value(QStringLiteral("date"))) / 1000).toString(kFormat);
    n.title = entry.value(QStringLiteral("title")).toString().left(255);
    n.body = entry.value(QStringLiteral("body")).toString().left(255);
    n.itemId = entry.value(QStringLiteral("action")).toObject().value(QStringLiteral("itemId")).toVariant().toString();
    return n;
}

bool ShpockStream::readItemPage(const QString &page, QJsonObject *item, bool *named)
{
    *item = QJsonObject();
    *named = false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(page.toUtf8(), &error);
    // A reply with an "errors" key is refused even if it holds data too, so a partial answer is
    // not taken for the item.
    if (error.error != QJsonParseError::NoError || !doc.isObject() || doc.object().contains(QStringLiteral("errors")))
        return false;
    // *named tests for the key alone. A page whose "result" is null gives true with an empty item;
    // a page without the key still returns true but names no item.
    const QJsonObject itemObject = path(doc.object(), { "data", "item" });
    *named = itemObject.contains(QStringLiteral("result"));
    *item = itemObject.value(QStringLiteral("result")).toObject();
    return true;
}

void ShpockStream::watchers(const QJsonObject &item)
{
    Dbfunc *db = m_store.db();
    const QString id = item.value(QStringLiteral("id")).toVariant().toString();
    const QString where = QStringLiteral(" FROM ip_items_platforms WHERE LOWER(ip_platformtype) = 'shpock' AND ip_itemid=?");
    // With no stored value the count is taken as 0.
    const qint64 stored = db->selectValue(QStringLiteral("SELECT ip_watchcount") + where, { id }).toLongLong();
    const qint64 likes = whole(item.value(QStringLiteral("count_likes")));
    if (stored == likes)
        return;
    const qint64 numLikes = whole(item.value(QStringLiteral("numLikes")));
    // A counter: no hold keeps it.
    const QString rows = QStringLiteral("LOWER(ip_platformtype) = 'shpock' AND ip_itemid = ?");
    // The write is addressed by ad id, so the ads that own these platform rows are collected
    // first. The same condition then narrows the write to the shpock rows of this item.
    QList<qlonglong> ads;
    for (const QVariantMap &row :
         FolderSql::selectBound(db, QStringLiteral("SELECT ip_parentid FROM ip_items_platforms WHERE ") + rows, { id }))
        ads << row.value(QStringLiteral("ip_parentid")).toLongLong();
    const AdWriteResult written = AdWrites(db).write(AdWrites::Gate::Counters,
                                                     AdSelection::of(ads).wherePlatformRows(rows, { id }), {},
                                                     { { QStringLiteral("ip_watchcount"), numLikes } });
    if (!written.ok())
        qWarning().noquote() << "shpock watchers of" << id << "not stored:" << written.error;
    if (numLikes == stored)
        return;
    // The texts carry the difference: from 3 to 5 reports 2 new watchers, from 5 to 3 reports 2
    // fewer. "WATCHNEG" is added to the second text alone, since + binds tighter than the
    // conditional operator.
    const QString text = numLikes > stored
        ? tr("Die Anzeige hat %n neue(n) Beobachter auf shpock", nullptr, numLikes - stored)
        : tr("Die Anzeige hat %n Beobachter weniger auf shpock", nullptr, stored - numLikes)
            + QStringLiteral("WATCHNEG");
    m_store.writeHistory(QStringLiteral("watchers"), text, item.value(QStringLiteral("title")).toString(),
                         db->selectValue(QStringLiteral("SELECT ip_parentid") + where, { id }));
}

void ShpockStream::inboxEntry(const AccountItem &a, IApi &api, const QString &ownId, const QJsonObject &entry,
                              QHash<QString, bool> &handledItems)
{
    Dbfunc *db = m_store.db();
    const Notification n = readEntry(entry);
    const QString &entryId = n.entryId;
    const QString &date = n.date;
    // The date is part of the match. The same platform id with a new date is therefore handled
    // again, and its old ledger row is replaced further down.
    if (!db->selectRows(QStringLiteral("SELECT id FROM external_push WHERE account=? AND platformid=? AND created_at=?"),
                        { a.id, entryId, date })
             .isEmpty())
        return;

    QVariantMap record;
    record.insert(QStringLiteral("account"), a.id);
    record.insert(QStringLiteral("platformid"), entryId);
    record.insert(QStringLiteral("title"), n.title);
    record.insert(QStringLiteral("body"), n.body);
    record.insert(QStringLiteral("actionlink"), n.itemId);
    record.insert(QStringLiteral("important"), 0);
    record.insert(QStringLiteral("readed"), 1);
    record.insert(QStringLiteral("created_at"), date);

    const QString itemId = record.value(QStringLiteral("actionlink")).toString();
    // An entry that points to no item has nothing to load and goes straight to the ledger.
    if (!itemId.isEmpty()) {
        QJsonObject r;
        bool named = false;
        if (!readItemPage(api.getItemPage(itemId), &r, &named)) {
            // Comes up again in the next round.
            qDebug() << "Reading RefreshShpockStream docitem Json failed";
            return;
        }
        // A page without a result does not hold the entry back: it is recorded with the title and
        // item id from the inbox. Otherwise the page's title and id replace them.
        if (named) {
            const QString id = r.value(QStringLiteral("id")).toVariant().toString();
            watchers(r);
            record.insert(QStringLiteral("title"), r.value(QStringLiteral("title")).toString().left(255));
            record.insert(QStringLiteral("actionlink"), id.left(255));
            if (!handledItems.contains(id)) {
                ShpockThreads threads(m_store, api, a, ownId, r);
                if (r.contains(QStringLiteral("questions")))
                    threads.commentThreads();
                // Stores whether the item was read in full. Without "latestActivities" there is
                // nothing that can fail, so the value is true; otherwise offerThreads() decides. A
                // false is kept as well, so further entries for this item are held back in this
                // round without another try.
                handledItems.insert(id, !r.contains(QStringLiteral("latestActivities")) || threads.offerThreads());
            }
            if (!handledItems.value(id)) {
                // A thread failed to load: the entry comes up again in the next round.
                qDebug() << "RefreshShpockStream: a thread of item" << id << "could not be read";
                return;
            }
        }
    }
    // Removes the row of an earlier date for the same notification, so that one row per account
    // and platform id remains. This stands after the thread work because a failure there must
    // leave the ledger as it was.
    db->execSql(QStringLiteral("DELETE FROM external_push WHERE account=? AND platformid=?"), { a.id, entryId });
    const int ledgerId = db->insertRecord(record, QStringLiteral("external_push"));
    // Without a ledger id there is nothing for the activity entry to refer to.
    if (ledgerId < 1)
        return;
    const QString body = record.value(QStringLiteral("body")).toString();
    const QString kind = notificationKind(body);
    if (!kind.isEmpty())
        m_store.writeHistory(kind, body, record.value(QStringLiteral("title")).toString(), QString::number(ledgerId),
                             QString(), date);
}
