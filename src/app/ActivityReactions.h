#pragma once

#include "common/NewsItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class Dbfunc;
class FolderModel;
class ItemListWidget;
class QTreeWidgetItem;
struct AdListState;

// Keeps the ad list, the folder counts and the message centre in step with
// what an activity entry reports. Row look-ups go through the ad list's id
// index. GUI thread only.
class ActivityReactions
{
public:
    struct Context
    {
        ItemListWidget *adList = nullptr;
        Dbfunc *db = nullptr;
        AdListState *state = nullptr;
        FolderModel *folders = nullptr;
        std::function<QString()> searchText;
        std::function<bool()> ownOperationRunning;
        std::function<void()> showTotals;
        // Message centre; empty when there is none.
        std::function<bool()> hasConversations;
        std::function<void(const QString &id)> conversationArrived;
        std::function<void(const QString &id)> refreshConversation;
    };

    explicit ActivityReactions(Context context);

    // "removeitem" and "sync" entries (never listed); true when the kind was one of them.
    bool applyBookkeeping(const NewsItem &item);
    // Every reaction to a listed (or filtered) entry.
    void apply(const NewsItem &item, const QString &folder);

    // The ad's row read from the database, with (joined) or without its
    // platform rows; empty when the id is not a number or the ad is gone.
    QList<QVariantMap> readAd(const QString &id, bool joined) const;

    // The ads of "pause" and "resume" entries whose folder had not changed
    // yet when the entry came (the publishing worker tells before it files
    // the ad): looked at again once the worker reports its folder counts.
    void settlePending();

private:
    QTreeWidgetItem *row(const QString &id) const;
    void insertTop(const QList<QVariantMap> &records, bool withPlatforms, bool keepScroll);
    void removeRow(const QString &id);
    void rereadRow(const QString &id);
    void pauseOrResume(const NewsItem &item);
    void syncWorkstationReactions(const NewsItem &item);
    bool followDatabase(const QString &id);
    bool listShows(const QVariantMap &ad) const;
    void searchResult(const NewsItem &item, const QString &folder);
    void adsChanged(const NewsItem &item, bool edit);
    void importedAds(const NewsItem &item);
    void totals();

    Context c;
    QStringList pendingIds;
};
