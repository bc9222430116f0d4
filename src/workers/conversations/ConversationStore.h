#pragma once

#include "db/DbRow.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class Dbfunc;
class IApi;
class MarktDe_Conversations;
struct AccountItem;

// The steps every platform's conversation refresher shares: the account
// status texts, looking up, inserting and updating conversation rows (all
// values bound), the ad picture, the price link, spam filing, the
// autoresponder and the new-message entry. Works on the round's connection
// and reports through the worker's signals and round lists.
class ConversationStore
{
    Q_DECLARE_TR_FUNCTIONS(MarktDe_Conversations)

public:
    ConversationStore(MarktDe_Conversations *worker, Dbfunc *db);

    Dbfunc *db() const { return m_db; }
    MarktDe_Conversations *worker() const { return m_worker; }

    // --- Accounts -------------------------------------------------------------
    // The active accounts of a platform as records (token deciphered), and
    // the raw rows beside them (for columns the record lacks). platformSql is
    // a fixed condition of the caller, never outside text.
    QList<AccountItem> accounts(const QString &condition, DbRows *rows = nullptr);
    // accountname, else username, then the suffix.
    static QString displayName(const AccountItem &account, const QString &suffix);
    void status(int accountId, int code, const QString &text);
    void checking(int accountId, const QString &name);
    void checked(int accountId, const QString &name);
    void offline(int accountId, const QString &name);
    // Whether a list reply of the account needs reading: an empty reply
    // (the adapter's error is logged) marks the account offline, one equal
    // to the account's last reply is skipped. The caller remembers a new
    // one only after every thread of it was read, so a thread that failed
    // is asked again in the next round.
    bool isNewListReply(QHash<int, QString> &lastReplies, int accountId, const QString &name, const QString &reply,
                        const QString &apiError);
    // The account's adapter (ApiFactory); null after reporting the account
    // offline when the program has none for it.
    std::unique_ptr<IApi> adapter(const AccountItem &account, const QString &name);
    // Stores a token through AccountDatabase (enciphered).
    bool storeToken(int accountId, const QString &token);
    bool clearToken(int accountId);

    // --- The account's first synchronisation ---------------------------------
    // Records the time of the account's first successful list read (once).
    void noteListRead(int accountId);
    // True when the message date ("yyyy-MM-dd HH:mm:ss") lies after the
    // account's first successful list read; false before one was recorded.
    bool isNewerThanFirstSync(int accountId, const QString &date);

    // --- Rows ----------------------------------------------------------------
    // The rows whose key column (a fixed name) holds key (and, with
    // accountId > 0, whose account is it). failed: the query failed.
    DbRows lookup(const QString &keyColumn, const QString &key, int accountId, bool *failed);
    // A new row (bound values); 0 when the insert failed (logged).
    int insert(const QVariantMap &row);
    // Updates the rows matching the key (bound values); false when it failed.
    bool update(const QVariantMap &values, const QString &keyColumn, const QString &key, int accountId = 0);
    bool updateById(const QVariantMap &values, int rowId);
    // The columns a refresher writes when a stored conversation changed (it
    // also leaves the archive and is read).
    static QVariantMap changedColumns(int accountId, const QString &buyerId, const QString &sellerId,
                                      const QString &direction, const QString &lastText, const QString &record,
                                      const QString &date, const QString &adState);
    QVariantMap rowById(int rowId);

    // What every platform writes into a new conversation row, in groups:
    // where it belongs, the ad, the two parties, the last message.
    struct NewRow
    {
        QString platform;
        int account;
        QString record;   // jsontextdata
        QString adId, adTitle, adStatus, adImage;
        QString buyerName, sellerName, buyerId, sellerId;
        QString role, lastText, direction, lastDate;
        QString email = QString();
    };
    // Its columns (unread 0); the caller adds the key column ("cid" or
    // "cidlong") and the columns of its own.
    static QVariantMap newRowColumns(const NewRow &row);
    // A party's id, "0" when it has none.
    static QString idOrZero(const QString &id);

    // --- Ad picture -------------------------------------------------------------
    // Fetches the ad picture into the messages picture folder as prefix +
    // safe stem of the id + ".jpg" and returns the thumbnail's name; the
    // address when the download failed; empty without an address.
    QString adPicture(const QString &url, const QString &prefix, const QString &adId);

    // --- Price link ----------------------------------------------------------------
    // The first row of the statement (the caller's items query, its "?"
    // marks bound to values), or empty.
    QVariantMap firstItem(const QString &statement, const QVariantList &values = QVariantList());
    // Copies price and price type of the item onto the row (rowId > 0) or
    // onto every conversation of the ad.
    void applyPrice(const QVariantMap &item, int rowId, const QString &adId = QString());

    // --- Spam -----------------------------------------------------------------------
    // True when the partner is blocked on the platform (exact comparison).
    bool isBlocked(const QString &userId, const QString &platform);
    // Files the new conversation as spam when its partner is blocked or one
    // of the worker's phrases occurs (without regard to case) in one of the
    // partner's texts; true when filed.
    bool fileAsSpam(int rowId, const QString &partnerId, const QString &platform, const QStringList &inboundTexts);

    // --- Autoresponder ---------------------------------------------------------------
    // Sends text (placeholders filled from the item row, when given, then
    // from the conversation row) through the adapter. Returns the text sent,
    // empty when nothing went out.
    QString autoRespond(IApi *api, const QString &cid, const QString &cidlong, const QString &text,
                        const QVariantMap &item, int rowId);

    // --- Activity ---------------------------------------------------------------------
    // The new-message entry: notification, ad id, history row, signals.
    void announce(const QString &partnerName, const QString &text, const QString &adId, const QString &title,
                  int rowId, const QString &indate = QString(), bool refresh = true);
    // Only the activity row (and its entry); no notification.
    void activityOnly(const QString &text, const QString &title, int rowId, const QString &platform = QString(),
                      const QString &indate = QString());
    // Writes an itemshistory row and sends its entry; the new id or 0.
    int writeHistory(const QString &infotype, const QString &text, const QString &title, const QString &itemId,
                     const QString &platform = QString(), const QString &indate = QString());

    // A member of a reply that is a JSON string; empty for anything else.
    static QString jsonText(const QJsonObject &object, const char *key);
    // Line ends ("\r\n", "\r", "\n") as single blanks: the preview of a row.
    static QString oneLine(QString text);

    // True when the date ("yyyy-MM-dd HH:mm:ss") is valid and today.
    static bool isToday(const QString &date);
    static QString nowText();

private:
    MarktDe_Conversations *m_worker;
    Dbfunc *m_db;
    QString m_picturesFolder;
};
