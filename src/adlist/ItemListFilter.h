#pragma once

#include <QList>
#include <QString>

// The parts of the ad list's query that come from its own controls and the
// account filter bar, as read just before each build: the checked accounts,
// the own-marker view filter, the search bar, the boxes of the search-agent
// folders and their row limit.
struct ItemListFilter
{
    QList<int> accountFilter;   // "accountid" of the checked account buttons, in order
    QString markerFilterId;     // "markerid" of the filter button (own-marker filter)
    QString searchText;
    bool searchInDescription = false;
    bool showUnread = false;
    bool showMarkOrQuestion = false;
    bool onlyAvail = false;
    bool onlyNotAvail = false;
    int rowLimit = 0;           // 0: no limit

    static bool isSearchAgentFolder(int folder, int kind)
    {
        return folder == -5 || kind == -5 || kind == -1;
    }
    static bool isTemplateFolder(int folder, int kind) { return folder == -10 || kind == -10; }
    static bool isSaleStageFolder(int folder)
    {
        return folder == -6 || (folder <= -21 && folder >= -24);
    }
};
