#pragma once

#include "EndAnswers.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ActionProgress;
class Conversations;
class Dbfunc;
class ItemListWidget;
class QDialog;
class QWidget;
struct AdListState;

// What the ad operations use of the main window. The window fills it once;
// tests fill it with a bare ad list and recorders. Every function may be
// empty (then that effect is left out).
struct AdActionHost
{
    Dbfunc *db = nullptr;
    ItemListWidget *list = nullptr;
    AdListState *state = nullptr;
    QWidget *window = nullptr;
    // The window's "an ad action runs" flag (read by its activity list).
    bool *running = nullptr;

    // An activity entry and itemshistory row (kind, title, message, id).
    std::function<void(const QString &, const QString &, const QString &, const QString &)> addNews;
    // Adds delta to the count shown at the folder.
    std::function<void(int folder, int delta)> changeFolderCount;
    std::function<void(bool)> setMainWidgetsEnabled;
    std::function<void(bool)> freezeItemList;
    std::function<void(const QString &text, int total, int detail)> updateStatusBar;
    std::function<void()> updateButtons;
    // The outcome of an action (title, text): in the status line, and as a
    // balloon where there is a tray.
    std::function<void(const QString &, const QString &)> trayMessage;
    // A desktop notification as the workers send them (shown only while
    // notifications are on).
    std::function<void(const QString &)> sendNotification;
    // Runs the end dialog for the selection; false when it was not accepted.
    // Empty: the real dialog, window-modal.
    std::function<bool(const EndAdRequest &, EndAnswers &)> runEndDialog;

    // The ids remembered by copy and cut, and the folder of the last cut.
    QStringList *copiedItems = nullptr;
    QStringList *cutItems = nullptr;
    int *cutSourceFolder = nullptr;

    // Wake-ups of the workers (the window's DoListNow(true), DoShopwareNow(),
    // DoEbayNow(), DoMessagesNow(true)).
    std::function<void()> wakePublisher;
    std::function<void()> wakeShopImport;
    std::function<void()> wakeMessages;
    // Runs a dialog window-modal ("windowIsOpen" and the buttons around it)
    // and returns its result. Empty: exec() as it is.
    std::function<int(QDialog *)> runDialog;

    // The message centre (may be null) and the window's views of it.
    std::function<Conversations *()> conversations;
    // Shows the message centre in place of the ad list, no folder loaded.
    std::function<void()> showMessageCentre;
    // Makes the folder the tree's current node (no reload).
    std::function<void(int folder)> selectFolder;
    // Reloads the ad list for the current folder.
    std::function<void()> reloadList;
    // Shows the folder's ads in the list (the tree's current node, the list
    // loaded); false when there is no such folder.
    std::function<bool(int folder)> showFolder;
    // Whether the "Ungelesene" box of the search-agent bar is ticked.
    std::function<bool()> showsUnreadOnly;

    // Runs the ad editor on existing ads, window-modal; true when it saved.
    // A save with a progress of its own (a bulk edit) hands it on in
    // *progress, for the rest of the action to go on with.
    std::function<bool(const QStringList &ids, std::unique_ptr<ActionProgress> *progress)> runEditor;
    // Runs the editor on a copy of one ad as a new template for
    // targetFolder; the id of the ad it inserted, 0 when it did not save.
    std::function<qlonglong(const QString &sourceId, int targetFolder)> runTemplateEditor;
};
