#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The state that the folder tree, the account list and the ad list of the
// main window share. One instance lives in the main window; the folder tree
// controller and the account list read and write it through a pointer.
// GUI thread only.
struct AdListState
{
    // The current folder.
    int currentFolder = -9;
    int currentFolderKind = -9;
    int currentActiveFolder = -9;
    QString currentFolderExternalId;
    QString lastReloadQuery;

    // Filters and sort.
    QMap<QString, QString> accountNames;   // account id (decimal) -> name
    int viewFilter = -1;
    int sortWay = 1;
    QStringList parentAdFilter;
    // The active folder shows the published copies of templates instead of
    // its own contents (until a folder is chosen again).
    bool templateCopiesShown = false;
    bool clearingSearch = false;
    bool uiRebuilding = true;

    // View and totals.
    QString viewStyle = QStringLiteral("0");
    int listPriceTotal = 0;
    int selectedPriceTotal = 0;

    // -5 itself, an agent's result folder (kind -5) or a search-agent folder (kind -1).
    bool isSearchAgentFolder() const
    {
        return currentFolder == -5 || currentFolderKind == -5 || currentFolderKind == -1;
    }
    bool isTemplateFolder() const { return currentFolder == -10 || currentFolderKind == -10; }
    bool isSaleStageFolder() const
    {
        return currentFolder == -6 || currentFolder == -21 || currentFolder == -22
               || currentFolder == -23 || currentFolder == -24;
    }
};
