#pragma once

#include "SearchAgentResult.h"
#include "SearchAgentRow.h"

#include "common/FileDownloads.h"
#include "common/NewsItem.h"
#include "db/DbRow.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

class Dbfunc;

// What the filing leaves in the worker for one working pass and beyond.
struct FilingState
{
    QSet<QString> trashedAdIds;  // found in the trash: skipped for the worker's life
    QSet<qlonglong> toldHeld;    // results a hold kept from their refresh: told once for the worker's life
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
// The pictures are downloaded first, several at a time; then all rows of the call are written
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
    static QString thumbnailOf(const QString &pictureName);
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
        QString picture;          // file name, or empty
        bool downloaded = false;  // the picture came with this call
    };
    // A filed row's changes, written with the new results.
    struct RowUpdate
    {
        QString id;
        QVariantMap values;
    };
    // A filed row's changes go to updates, its missing picture to the
    // downloads.
    void refresh(const QVariantMap &row, const SearchAgentResult &result, int agentId, QList<RowUpdate> &updates);
    // A result new in this call showing up again: its picture address is
    // tried when the first one's fails.
    void refreshNew(QList<NewResult> &fresh, int index, const SearchAgentResult &result, int agentId);
    // A new result, with its picture kept or asked for.
    void prepareNew(QList<NewResult> &fresh, const SearchAgentResult &result, const SearchAgentRow &agent);
    // Asks for a picture (one download per file name, its addresses in
    // turn); done runs once it is written.
    void wantPicture(const QString &name, const QString &url, std::function<void()> done);
    // Downloads the pictures asked for, copies each to its thumbnail and
    // runs their done calls.
    void fetchPictures();
    // Writes the call's new results and row changes in one transaction;
    // the activity entries of the results filed, once it is committed.
    QList<NewsItem> write(const QList<NewResult> &fresh, const QList<RowUpdate> &updates, const SearchAgentRow &agent);
    // An activity entry for filed results a hold kept from their refresh
    // (each told once).
    void tellHeld(const QList<qlonglong> &held, const SearchAgentRow &agent);
    // The item rows of the entries, by number, read in parts.
    QHash<QString, DbRow> itemRows(const QList<NewsItem> &entries);
    static NewsItem newsOf(const SearchAgentResult &result, int itemId, const QString &title,
                           const QString &description);
    void sendMail(const SearchAgentRow &agent, const QStringList &entries);

    Dbfunc &m_db;
    FilingState &m_state;
    QString m_pictureDir;
    QString m_thumbDir;
    // A picture asked for in this call: its download and what its success
    // sets.
    struct PictureJob
    {
        QString name;
        FileDownload download;
        QList<std::function<void()>> done;
    };
    QList<PictureJob> m_pictures;
    QHash<QString, int> m_pictureIndex;   // file name -> index in m_pictures
};
