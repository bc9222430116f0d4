/*
 * Offers the marketplace readers one place for conversation rows, account status, tokens,
 * pictures, spam filing, automatic replies and activity entries. A reader looks a conversation up,
 * inserts it or updates it with a prepared set of columns, and then files it as spam or announces
 * it. Announcing collects texts and ad ids in the worker for the whole round, while activity
 * entries are written at once. Most database access goes through the one connection given to the
 * constructor, and the window learns of changes by the worker's signals.
 */
#include "ConversationStore.h"

#include "AdPictures.h"
#include "MarktDe_Conversations.h"
#include "adsync/SyncRound.h"

#include "common/AccountItem.h"
#include "common/Clock.h"
#include "common/Thumbnails.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "platforms/ApiFactory.h"
#include "platforms/IApi.h"

#include <QDebug>

namespace {

// Used for writing and for parsing alike. A date text in another form is invalid when read and
// makes the comparisons below answer false.
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// One option per account, "conversationsFirstRead_7" for account 7, so that each account has its
// own starting time.
QString firstSyncOption(int accountId)
{
    return QStringLiteral("conversationsFirstRead_") + QString::number(accountId);
}

} // namespace

ConversationStore::ConversationStore(MarktDe_Conversations *worker, Dbfunc *db)
    : m_worker(worker)
    , m_db(db)
{
}

// The condition becomes part of the statement as text, so it must be fixed SQL and not contain
// outside data. When rows is given, its entries have the same order and index as the returned
// accounts, which lets a caller read columns that AccountItem does not offer.
QList<AccountItem> ConversationStore::accounts(const QString &condition, DbRows *rows)
{
    const DbRows found = m_db->selectRows(QStringLiteral("SELECT * FROM accounts WHERE ") + condition
                                          + QStringLiteral(" ORDER BY id"));
    QList<AccountItem> list;
    for (const DbRow &row : found)
        list << AccountDatabase::fromRow(row);
    if (rows)
        *rows = found;
    return list;
}

QString ConversationStore::displayName(const AccountItem &account, const QString &suffix)
{
    // A name made of spaces counts as missing and the user name takes its place. A name that is
    // used keeps its spaces.
    const QString name = account.accountname.trimmed().isEmpty() ? account.username : account.accountname;
    return name + suffix;
}

void ConversationStore::status(int accountId, int code, const QString &text)
{
    // The codes sent from here are 2 while an account is being checked, 1 after the check and 0
    // when it is offline.
    emit m_worker->SendAccountStatus(accountId, code, text);
}

void ConversationStore::checking(int accountId, const QString &name)
{
    status(accountId, 2, name + QStringLiteral(" (Checking...)"));
}

void ConversationStore::checked(int accountId, const QString &name)
{
    status(accountId, 1, tr("%1 (zuletzt geprüft %2)").arg(name, Clock::now().toString(QStringLiteral("HH:mm:ss"))));
}

void ConversationStore::offline(int accountId, const QString &name)
{
    status(accountId, 0, name + QStringLiteral(" (Offline)"));
}

// Compares the raw reply with the last one of the account, so an unchanged list need not be read
// again. The hash is not changed here: the caller has to store the reply itself, and until it
// does, the same reply counts as new.
bool ConversationStore::isNewListReply(QHash<int, QString> &lastReplies, int accountId, const QString &name,
                                       const QString &reply, const QString &apiError)
{
    if (reply.isEmpty()) {
        qWarning() << "Api Error: " << apiError;
        offline(accountId, name);
        return false;
    }
    // An account without an earlier reply yields an empty text, so its first reply is new.
    return lastReplies.value(accountId) != reply;
}

// The caller owns the adapter. A null result has already been logged and shown as offline, so the
// caller can simply go on to the next account.
std::unique_ptr<IApi> ConversationStore::adapter(const AccountItem &account, const QString &name)
{
    QString error;
    std::unique_ptr<IApi> api = ApiFactory::create(account, m_db, &error);
    if (!api) {
        qWarning() << "Api Error: " << error;
        offline(account.id, name);
    }
    return api;
}

QString ConversationStore::jsonText(const QJsonObject &object, const char *key)
{
    const QJsonValue v = object.value(QLatin1String(key));
    // Numbers, null and missing keys all give an empty text: an id sent as 123 instead of "123" is
    // not converted.
    return v.isString() ? v.toString() : QString();
}

QString ConversationStore::oneLine(QString text)
{
    // The pair goes first so that one line break becomes one space. Replaced singly, "a\r\nb"
    // would get two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

bool ConversationStore::storeToken(int accountId, const QString &token)
{
    return AccountDatabase::storeToken(*m_db, accountId, token);
}

bool ConversationStore::clearToken(int accountId)
{
    return AccountDatabase::clearToken(*m_db, accountId);
}

void ConversationStore::noteListRead(int accountId)
{
    const QString name = firstSyncOption(accountId);
    // The time is written once and then kept. Moving it forward on later rounds would make
    // isNewerThanFirstSync reject messages that arrived in between.
    if (m_db->getOption(name).isEmpty())
        m_db->setOption(name, nowText());
}

bool ConversationStore::isNewerThanFirstSync(int accountId, const QString &date)
{
    const QString first = m_db->getOption(firstSyncOption(accountId));
    const QDateTime when = QDateTime::fromString(date, kFormat);
    const QDateTime since = QDateTime::fromString(first, kFormat);
    // Both dates must be readable, so an account whose first list has not been noted has no newer
    // messages. A message from the very second of the first reading is not newer either.
    return when.isValid() && since.isValid() && when > since;
}

// The column name goes into the statement as text and must come from the code, while the key is
// bound. With an accountId of 0 or less the search covers all accounts.
DbRows ConversationStore::lookup(const QString &keyColumn, const QString &key, int accountId, bool *failed)
{
    QString statement = QStringLiteral("SELECT * FROM conversationsx WHERE ") + keyColumn + QStringLiteral("=?");
    QVariantList values { key };
    if (accountId > 0) {
        statement += QStringLiteral(" AND account=?");
        values << accountId;
    }
    const DbRows rows = m_db->selectRows(statement, values);
    // An empty result alone does not tell a missing conversation from a failed query. A caller
    // that inserts when nothing is found needs this flag, or an error could lead to a duplicate
    // row.
    if (failed)
        *failed = !m_db->lastError.isEmpty();
    return rows;
}

// Returns the new row's id; 0 stands for a failed insert, which is logged.
int ConversationStore::insert(const QVariantMap &row)
{
    const int id = m_db->insertRecord(row, QStringLiteral("conversationsx"));
    if (id == 0)
        qWarning() << "Database error at: " << m_db->lastError << " conversationsx insert";
    return id;
}

// Changes every row that matches, so a key shared between accounts needs the accountId to stay
// within one of them. Column and account follow the same rules as in lookup.
bool ConversationStore::update(const QVariantMap &values, const QString &keyColumn, const QString &key, int accountId)
{
    QString condition = keyColumn + QStringLiteral("=?");
    QVariantList keys { key };
    if (accountId > 0) {
        condition += QStringLiteral(" AND account=?");
        keys << accountId;
    }
    const bool ok = m_db->updateRecord(values, QStringLiteral("conversationsx"), condition, keys);
    if (!ok)
        qWarning() << "Database error at: " << m_db->lastError << " conversationsx update";
    return ok;
}

QVariantMap ConversationStore::newRowColumns(const NewRow &r)
{
    // Price and pricetype are not among these columns; they come from the matching ad through
    // applyPrice.
    return { { QStringLiteral("platform"), r.platform },     { QStringLiteral("account"), r.account },
             { QStringLiteral("jsontextdata"), r.record },   { QStringLiteral("adid"), r.adId },
             { QStringLiteral("adtitle"), r.adTitle },       { QStringLiteral("adstatus"), r.adStatus },
             { QStringLiteral("adimage"), r.adImage },       { QStringLiteral("email"), r.email },
             { QStringLiteral("buyername"), r.buyerName },   { QStringLiteral("sellername"), r.sellerName },
             { QStringLiteral("useridbuyer"), r.buyerId },   { QStringLiteral("useridseller"), r.sellerId },
             { QStringLiteral("role"), r.role },             { QStringLiteral("unread"), 0 },
             { QStringLiteral("textshort"), r.lastText },    { QStringLiteral("boundness"), r.direction },
             { QStringLiteral("receiveddate"), r.lastDate } };
}

// Gives columns that expect a number a "0" where the marketplace sent no id.
QString ConversationStore::idOrZero(const QString &id)
{
    return id.isEmpty() ? QStringLiteral("0") : id;
}

QVariantMap ConversationStore::changedColumns(int accountId, const QString &buyerId, const QString &sellerId,
                                              const QString &direction, const QString &lastText, const QString &record,
                                              const QString &date, const QString &adState)
{
    QVariantMap values;
    // A conversation that changed is taken out of the archive. Folder, ad title, picture and names
    // are not in the map, so an update with it leaves them alone and a conversation filed as spam
    // stays in its folder.
    values.insert(QStringLiteral("archiv"), 0);
    values.insert(QStringLiteral("useridbuyer"), buyerId);
    values.insert(QStringLiteral("useridseller"), sellerId);
    values.insert(QStringLiteral("boundness"), direction);
    values.insert(QStringLiteral("textshort"), lastText);
    values.insert(QStringLiteral("jsontextdata"), record);
    values.insert(QStringLiteral("account"), accountId);
    values.insert(QStringLiteral("unread"), 0);
    values.insert(QStringLiteral("receiveddate"), date);
    values.insert(QStringLiteral("adstatus"), adState);
    return values;
}

bool ConversationStore::updateById(const QVariantMap &values, int rowId)
{
    return m_db->updateRecord(values, QStringLiteral("conversationsx"), QStringLiteral("id=?"), { rowId });
}

QVariantMap ConversationStore::rowById(int rowId)
{
    const DbRows rows = m_db->selectRows(QStringLiteral("SELECT * FROM conversationsx WHERE id=?"), { rowId });
    // A row deleted in the meantime gives an empty map, which callers have to check for.
    return rows.isEmpty() ? QVariantMap() : QVariantMap(rows.first());
}

// Returns the local picture's path when it could be loaded and otherwise the address itself, so
// the conversation still has something to show. An empty address gives an empty text.
QString ConversationStore::adPicture(const QString &url, const QString &prefix, const QString &adId)
{
    if (url.trimmed().isEmpty())
        return QString();
    // The folder is asked for until a path is known and then reused for the following pictures.
    if (m_picturesFolder.isEmpty()) {
        bool ok = false;
        m_picturesFolder = m_db->messagesImagesPath(&ok);
        if (!ok)
            return url;
    }
    // The prefix keeps ads with the same number on different marketplaces from overwriting each
    // other's picture.
    const QString fileName = prefix + AdPictures::safeStem(adId) + QStringLiteral(".jpg");
    if (!AdPictures::download(url.trimmed(), m_picturesFolder, fileName))
        return url;
    // Path and file name are joined without a separator, so the folder must end with a slash.
    return loadImageWithThumbnail(m_picturesFolder + fileName, m_picturesFolder);
}

QVariantMap ConversationStore::firstItem(const QString &statement, const QVariantList &values)
{
    const DbRows rows = values.isEmpty() ? m_db->selectRows(statement) : m_db->selectRows(statement, values);
    return rows.isEmpty() ? QVariantMap() : QVariantMap(rows.first());
}

void ConversationStore::applyPrice(const QVariantMap &item, int rowId, const QString &adId)
{
    // Without a matching ad the price already stored in the conversation remains.
    if (item.isEmpty())
        return;
    QVariantMap values;
    values.insert(QStringLiteral("price"), item.value(QStringLiteral("price")).toInt());
    values.insert(QStringLiteral("pricetype"), item.value(QStringLiteral("pricetype")).toInt());
    // A row id limits the change to that conversation. Without one, all conversations of the ad
    // get the price, in whatever account they lie; with neither, nothing is written.
    if (rowId > 0)
        updateById(values, rowId);
    else if (!adId.isEmpty())
        m_db->updateRecord(values, QStringLiteral("conversationsx"), QStringLiteral("adid=?"), { adId });
}

bool ConversationStore::isBlocked(const QString &userId, const QString &platform)
{
    // A partner without an id cannot be matched to the list, so the texts alone decide in
    // fileAsSpam.
    if (userId.isEmpty())
        return false;
    return !m_db->selectRows(QStringLiteral("SELECT id FROM blacklist_conversation WHERE blacklist_userid=? "
                                            "AND LOWER(blacklist_platform)=LOWER(?)"),
                             { userId, platform })
                .isEmpty();
}

// Files a conversation when the partner is blocked or one of the incoming texts contains a spam
// phrase, ignoring case. The block is checked first and makes the search through the texts
// unnecessary. An empty phrase is contained in every text, so spamPhrases must hold none.
bool ConversationStore::fileAsSpam(int rowId, const QString &partnerId, const QString &platform,
                                   const QStringList &inboundTexts)
{
    bool filed = false;
    if (isBlocked(partnerId, platform)) {
        qInfo() << "spam for blocked user found";
        filed = true;
    } else {
        for (const QString &phrase : m_worker->spamPhrases) {
            const QString lower = phrase.toLower();
            for (const QString &text : inboundTexts) {
                if (text.toLower().contains(lower)) {
                    filed = true;
                    break;
                }
            }
            // The break above leaves just the loop over the texts, so the flag is tested again to
            // end the loop over the phrases.
            if (filed) {
                qInfo() << "spam found";
                break;
            }
        }
    }
    if (!filed)
        return false;
    // The folder change and the counter signal belong together: the row moves to -50 and the
    // window adds one to that folder. A second call for the same row would add one again.
    m_db->execSql(QStringLiteral("UPDATE conversationsx SET unread=1, folder = -50 WHERE id=?"), { rowId });
    emit m_worker->ChangeFolderCount(-50, 1, false);
    return true;
}

QString ConversationStore::autoRespond(IApi *api, const QString &cid, const QString &cidlong, const QString &text,
                                       const QVariantMap &item, int rowId)
{
    if (!api || text.isEmpty())
        return QString();
    // Works on a copy, so the account's reply text keeps its shortcuts for the next conversation.
    // The ad's values are put in first, then those of the conversation row.
    QString message = text;
    if (!item.isEmpty())
        expandTextShortcuts(item, message, m_db);
    const QVariantMap row = rowById(rowId);
    if (!row.isEmpty())
        expandTextShortcuts(row, message, m_db);
    if (!api->sendMessage(cid, cidlong, message, QStringList())) {
        qWarning() << "Autoresponder fails!" << api->lastError();
        return QString();
    }
    // The expanded text is returned because that is what the partner received. An empty result
    // means that nothing was sent.
    return message;
}

// The entry is announced to the window after it has been read back. Both a failed insert and a
// failed reading return 0, so a positive result means the entry was also shown.
int ConversationStore::writeHistory(const QString &infotype, const QString &text, const QString &title,
                                    const QString &itemId, const QString &platform, const QString &indate)
{
    QVariantMap row;
    row.insert(QStringLiteral("price"), 0);
    row.insert(QStringLiteral("pricetype"), 0);
    // A message can bring its own time, so that its entry carries that date; otherwise the current
    // time is used.
    row.insert(QStringLiteral("indate"), indate.isEmpty() ? nowText() : indate);
    row.insert(QStringLiteral("textinfo"), text);
    row.insert(QStringLiteral("title"), title);
    row.insert(QStringLiteral("platform"), platform);
    row.insert(QStringLiteral("infotype"), infotype);
    row.insert(QStringLiteral("itemid"), itemId);
    const int id = m_db->insertRecord(row, QStringLiteral("itemshistory"));
    if (id <= 0)
        return 0;
    const QList<NewsItem> entries = m_db->loadItemHistory(QStringLiteral("id=?"), { id });
    if (entries.isEmpty())
        return 0;
    emit m_worker->sendaddNewsItem(entries.first());
    return id;
}

void ConversationStore::announce(const QString &partnerName, const QString &text, const QString &adId,
                                 const QString &title, int rowId, const QString &indate, bool refresh)
{
    // Collected whether or not the entry below can be written, so a failed insert does not cost
    // the user the notification or the ad its recount. Repeated ad ids do no harm, as
    // ConversationRound::updateMessageCounts skips them.
    m_worker->roundNotifications << SyncRound::notification(QStringLiteral("Neue Nachricht von ") + partnerName, text);
    m_worker->roundAdIds << adId;
    // For "newmessage" entries the itemid column holds the id of the conversation row, not that of
    // an ad. The window is asked to reload the conversation just when the entry exists and the
    // caller wants it.
    if (writeHistory(QStringLiteral("newmessage"), text, title, QString::number(rowId), QString(), indate) > 0
        && refresh)
        emit m_worker->MessageRefresh(QString::number(rowId));
}

// For messages that belong in the activity list without a notification or a recount; unlike
// announce it passes the platform on.
void ConversationStore::activityOnly(const QString &text, const QString &title, int rowId, const QString &platform,
                                     const QString &indate)
{
    writeHistory(QStringLiteral("newmessage"), text, title, QString::number(rowId), platform, indate);
}

bool ConversationStore::isToday(const QString &date)
{
    const QDateTime when = QDateTime::fromString(date, kFormat);
    // Compares the day alone, by the program's clock. A message from 23:59 is no longer today's
    // two minutes later, and an unreadable date never is.
    return when.isValid() && when.date() == Clock::today();
}

QString ConversationStore::nowText()
{
    return Clock::now().toString(kFormat);
}
