#pragma once

#include "SearchAgentResult.h"
#include "SearchAgentRow.h"

#include "common/NewsItem.h"
#include "db/DbRow.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class Dbfunc;
class QNetworkAccessManager;

// What the filing leaves in the worker for one working pass and beyond.
struct FilingState
{
    QSet<QString> trashedAdIds;  // found in the trash: skipped for the worker's life
    QStringList notifyLines;     // one per new result of agents that announce them
    QStringList notifySounds;    // distinct sound files of agents that filed results
    // The worker's signals: an activity entry (blocking) and a folder count.
    std::function<void(const NewsItem &, const QString &folder)> addNews;
    std::function<void(int folder, int value, bool setCount)> changeCount;
};

// Files the results one reader found for one address of one agent into the
// agent's folder: drops ignored and trashed results, refreshes results
// already filed, and stores each new one as an item with picture,
// thumbnail, history row and activity entry; then sets the folder's unread
// count and mails the new results when the agent and the options ask for it.
// The pictures are downloaded first; then all rows of the call are written
// in one transaction (no request while it is open), and the activity
// entries follow its commit.
class SearchResultFiler
{
    Q_DECLARE_TR_FUNCTIONS(SearchResultFiler)

public:
    SearchResultFiler(Dbfunc &db, FilingState &state);
    ~SearchResultFiler();

    void file(const SearchAgentResults &results, const SearchAgentRow &agent);

    // The file names of a result's picture and thumbnail. The marketplace's
    // number is used only when it is a plain name, else its MD5.
    static QString pictureName(int agentId, const QString &adId);
    static QString thumbnailName(int agentId, const QString &adId);
    // The ignore word of the list that the title contains, or empty.
    static QString ignoredBy(const QString &title, const QString &words);
    // The e-mail block of one result; texts escaped, links and picture only
    // http/https.
    static QString mailEntry(const SearchAgentResult &result, bool withPicture);
    static QString cleanTitle(const QString &text);
    static QString cleanDescription(const QString &text);

private:
    // The trashed and filed rows of a call's results, by item number;
    // known is false where each result is looked up on its own.
    struct Lookup
    {
        bool known = false;
        QSet<QString> trashed;
        QHash<QString, DbRows> filed;
    };
    Lookup lookUp(const SearchAgentResults &results, int folder, bool anyFolder);
    QHash<QString, DbRows> filedRows(const QStringList &itemIds, int folder, bool anyFolder);
    bool inTrash(const QString &itemId, int folder, bool anyFolder);
    // A new result with what its download left; written in one transaction
    // with the others of the call.
    struct NewResult
    {
        const SearchAgentResult *result = nullptr;
        QString picture;   // file name, or empty
    };
    // A filed row's changes, written with the new results.
    struct RowUpdate
    {
        QString id;
        QVariantMap values;
    };
    // Downloads a filed row's missing picture; the row's changes, if any,
    // go to updates.
    void refresh(const QVariantMap &row, const SearchAgentResult &result, int agentId, QList<RowUpdate> &updates);
    // A result filed earlier in this call showing up again: its picture
    // once more when the first download failed.
    void refreshNew(NewResult &filed, const SearchAgentResult &result, int agentId);
    // Downloads the picture and copies it to the thumbnail; true on success.
    bool fetchPicture(const QString &url, int agentId, const QString &adId);
    NewResult prepareNew(const SearchAgentResult &result, const SearchAgentRow &agent, QStringList &mailEntries);
    // Writes the call's new results and row changes in one transaction;
    // the activity entries of the results filed, once it is committed.
    QList<NewsItem> write(const QList<NewResult> &fresh, const QList<RowUpdate> &updates, const SearchAgentRow &agent);
    static NewsItem newsOf(const SearchAgentResult &result, int itemId, const QString &title,
                           const QString &description);
    void sendMail(const SearchAgentRow &agent, const QStringList &entries);

    Dbfunc &m_db;
    FilingState &m_state;
    QString m_pictureDir;
    QString m_thumbDir;
    // The pictures of a filer's calls share one manager (its connections).
    std::unique_ptr<QNetworkAccessManager> m_session;
};
