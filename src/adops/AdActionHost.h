#pragma once

#include "EndAnswers.h"

#include <QString>

#include <functional>

class Dbfunc;
class ItemListWidget;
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
    // A balloon on the tray icon (title, text).
    std::function<void(const QString &, const QString &)> trayMessage;
    // Runs the end dialog for the selection; false when it was not accepted.
    // Empty: the real dialog, window-modal.
    std::function<bool(const EndAdRequest &, EndAnswers &)> runEndDialog;
};
