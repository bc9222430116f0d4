#pragma once

#include "MainWindow.h"
#include "NewsListItemModel.h"
#include "WorkerThreads.h"

#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "settings/SettingsDialogRun.h"
#include "widgets/MessageBoxes.h"

#include <QStringList>
#include <QThread>

// The main window as a seller starts it right after setting up a shop
// interface, and what the shop worker's import leaves in it: the folders
// by their external ids, the titles in a folder, the activity entries of
// one kind and the interface errors.
namespace ShopImportWindow {

// Waits of one millisecond per second, so the worker's first wait passes
// in a moment; message boxes are answered; the settings dialog of a first
// start without accounts closes as after the interface was set up, which
// starts the workers.
inline void quietPeers()
{
    setWaitSleeper([](int ms) { QThread::msleep(ms > 0 ? 1 : 0); });
    setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
    setSettingsDialogRunner([](QWidget *, const SettingsDialogPeers &) { return SettingsOutcome{ false, true }; });
}

inline void restorePeers()
{
    setWaitSleeper({});
    setSettingsDialogRunner({});
    setMessageBoxHandler({});
}

// A new window whose closed settings dialog started the workers.
inline bool start(MainWindow *&w)
{
    w = new MainWindow;
    if (w->startupFailed())
        return false;
    w->on_actionEinstellungen_triggered();
    return w->workersStarted;
}

// Closes and deletes the window; false when a worker thread outlived it.
inline bool close(MainWindow *&w)
{
    bool stopped = true;
    if (w) {
        w->close();
        stopped = w->workerThreads()->runningCount() == 0;
    }
    delete w;
    w = nullptr;
    return stopped;
}

inline FolderTreeItem *folder(const MainWindow *w, const QString &uid, const QString &tail)
{
    return w->folderModel->findFolderByExternalId(uid + QLatin1Char('_') + tail);
}

inline QStringList titlesIn(const MainWindow *w, int folderId)
{
    QStringList titles;
    for (const DbRow &row : w->db->selectRows(QStringLiteral("SELECT title FROM items WHERE folder=") + QString::number(folderId)))
        titles << row.value(QStringLiteral("title")).toString();
    titles.sort();
    return titles;
}

inline QStringList entries(const MainWindow *w, const QString &infotype)
{
    QStringList titles;
    for (int row = 0; row < w->newsModel->rowCount(); ++row) {
        const NewsItem *n = w->newsModel->itemAt(w->newsModel->index(row, 0));
        if (n && n->infotype == infotype)
            titles << n->title;
    }
    titles.sort();
    return titles;
}

// The texts of the interface error entries; empty when there are none.
inline QString failures(const MainWindow *w)
{
    QStringList texts;
    for (const DbRow &row : w->db->selectRows(QStringLiteral("SELECT textinfo FROM itemshistory WHERE infotype='xfail'")))
        texts << row.value(QStringLiteral("textinfo")).toString();
    return texts.join(QLatin1Char('\n'));
}

} // namespace ShopImportWindow
