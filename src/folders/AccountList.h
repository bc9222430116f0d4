#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

struct AdListState;
class Dbfunc;
class QMenu;
class QToolButton;
class QTreeView;
class QWidget;

// The account filter bar above the ad list and the account status buttons
// of the right-hand area. The main window owns it, gives it both containers
// (each with a layout), its filter menu and the shared state, and connects
// reloadRequested() to its reload.
class AccountList : public QObject
{
    Q_OBJECT

public:
    AccountList(Dbfunc *db, QWidget *filterBar, QWidget *statusArea, QMenu *filterMenu,
                QTreeView *treeView, AdListState *state, QObject *parent = nullptr);

    // (Re)builds both button groups and accountNames. When the accounts
    // cannot be read, everything stays as it was and readFailed() tells why.
    void loadAccountList();

    QList<QToolButton *> accountFilterButtons() const { return filterButtons; }
    QList<QToolButton *> accountStatusButtons() const { return statusButtons; }
    QToolButton *filterMenuButton() const { return menuButton; }
    QToolButton *resetButton() const;
    // The ids of the checked account buttons, in list order.
    QList<int> accountFilter() const;

    void setConversationsShown(bool shown) { conversationsShown = shown; }

    // How the buttons are made; the main window passes the shared styled
    // tool button. Default: a plain QToolButton.
    void setButtonFactory(std::function<QToolButton *(QWidget *parent)> factory);

    static QString iconForPlatform(const QString &platform);

public slots:
    void SendAccountStatus(int account, int stat, QString message);
    void accountbox_click(bool checked);
    void doResetAllAccounts();
    void setFilterResetActive();

signals:
    // The ad list reloads with the query it builds itself.
    void reloadRequested();
    // The accounts could not be read (German text with the driver's).
    void readFailed(const QString &text);

private:
    QToolButton *makeButton(QWidget *parent);
    void applyIconSize(QToolButton *button);

    Dbfunc *db;
    QWidget *filterBar;
    QWidget *statusArea;
    QMenu *filterMenu;
    QTreeView *treeView;
    AdListState *state;
    QToolButton *menuButton = nullptr;
    QList<QToolButton *> filterButtons;
    QList<QToolButton *> statusButtons;
    bool conversationsShown = false;
    std::function<QToolButton *(QWidget *)> buttonFactory;
};
