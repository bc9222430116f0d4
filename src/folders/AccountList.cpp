/*
 * Builds the filter bar and the status buttons from the stored accounts and turns clicks on them
 * into reload requests. loadAccountList() throws the old buttons away and makes new ones, carrying
 * the checked accounts over by id. The other methods find a button by its dynamic properties:
 * "accountid" on filter buttons, "id" on status buttons and "filterbutton" on the menu button. The
 * shared flag state->uiRebuilding holds back reload requests while code, and not the user, changes
 * the check marks.
 */
#include "AccountList.h"

#include "AdListState.h"
#include "ShpockDefinitions.h"
#include "common/AccountItem.h"
#include "db/AccountDatabase.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "widgets/OwnToolButton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

AccountList::AccountList(Dbfunc *db_, QWidget *filterBar_, QWidget *statusArea_, QMenu *filterMenu_,
                         QTreeView *treeView_, AdListState *state_, QObject *parent)
    : QObject(parent)
    , db(db_)
    , filterBar(filterBar_)
    , statusArea(statusArea_)
    , filterMenu(filterMenu_)
    , treeView(treeView_)
    , state(state_)
{
    // Until setButtonFactory() replaces it, the factory makes an OwnToolButton with its style
    // sheet applied.
    buttonFactory = [](QWidget *p) {
        auto *button = new OwnToolButton(p);
        OwnToolButton::applyStyleSheet(button);
        return static_cast<QToolButton *>(button);
    };
}

// Takes effect for buttons made from now on, so it belongs before the first loadAccountList(). The
// function must not be empty, since makeButton() calls it without a test.
void AccountList::setButtonFactory(std::function<QToolButton *(QWidget *)> factory)
{
    buttonFactory = std::move(factory);
}

QToolButton *AccountList::makeButton(QWidget *parent)
{
    return buttonFactory(parent);
}

// Icons are only enlarged: a tree font 20 pixels high gives 22 by 22, while a height of 16 or less
// keeps the button's own icon size.
void AccountList::applyIconSize(QToolButton *button)
{
    if (!treeView)
        return;
    const int h = QFontMetrics(treeView->font()).height();
    if (h > 16)
        button->setIconSize(QSize(h + 2, h + 2));
}

// The first name has to match exactly as spelled, the others in any case; from kijiji on, a part
// of the name is enough. An unknown platform gives an empty text, and the button then gets no
// icon.
QString AccountList::iconForPlatform(const QString &platform)
{
    const QString lower = platform.toLower();
    if (platform == QLatin1String("eBay Kleinanzeigen"))
        return QStringLiteral(":/smallimages/images/favicon_ebaykl.png");
    if (lower == QLatin1String("markt.de"))
        return QStringLiteral(":/smallimages/images/favicon_markt32.png");
    if (lower == QLatin1String("quoka"))
        return QStringLiteral(":/smallimages/images/quoka_icon.jpg");
    if (lower.contains(QLatin1String("kijiji")))
        return QStringLiteral(":/smallimages/images/kijiji.png");
    if (lower.contains(QLatin1String("gebraucht")))
        return QStringLiteral(":/smallimages/images/gebraucht_logo.png");
    if (lower.contains(QLatin1String("shpock")))
        return QStringLiteral(":/smallimages/images/shpock.png");
    if (lower.contains(QLatin1String("locanto.de")))
        return QStringLiteral(":/smallimages/images/locanto.ico");
    if (lower.contains(QLatin1String("willhaben.at")))
        return QStringLiteral(":/smallimages/images/willhaben_logo.png");
    return QString();
}

// The menu button has no "accountid", and a missing property also reads as 0, so "filterbutton" is
// what tells it from the reset button. Returns null until the bar has been built.
QToolButton *AccountList::resetButton() const
{
    for (QToolButton *b : filterButtons)
        if (b->property("accountid").toInt() == 0 && !b->property("filterbutton").isValid())
            return b;
    return nullptr;
}

// The menu and reset buttons are not checkable and so never contribute an id. An empty list means
// that no account is checked.
QList<int> AccountList::accountFilter() const
{
    QList<int> ids;
    for (QToolButton *b : filterButtons)
        if (b->isCheckable() && b->isChecked())
            ids << b->property("accountid").toInt();
    return ids;
}

void AccountList::loadAccountList()
{
    AccountDatabase accounts(QStringLiteral("MainAccounts"));
    bool read = false;
    const QList<AccountItem> list = accounts.listAccounts(QStringLiteral("ORDER BY accountname ASC"), &read);
    if (!read) {
        // What the buttons show was read before; an unread list is no "none".
        qWarning() << "Account list kept, the accounts could not be read:" << accounts.lastError;
        emit readFailed(DbErrorText::withDriverText(
            tr("Die Konten konnten nicht gelesen werden, die Kontenleiste zeigt den letzten Stand."),
            accounts.lastError));
        return;
    }

    state->accountNames.clear();
    for (const AccountItem &a : list)
        state->accountNames.insert(QString::number(a.id), a.accountname);

    // Has to be read before the buttons are deleted, since the check marks are stored nowhere
    // else.
    const QList<int> checked = accountFilter();
    for (QToolButton *b : qAsConst(statusButtons)) {
        if (statusArea && statusArea->layout())
            statusArea->layout()->removeWidget(b);
        // Deleted at once and not through deleteLater(), so loadAccountList() must not be run from
        // a signal of one of these buttons.
        delete b;
    }
    for (QToolButton *b : qAsConst(filterButtons)) {
        if (filterBar && filterBar->layout())
            filterBar->layout()->removeWidget(b);
        delete b;
    }
    statusButtons.clear();
    filterButtons.clear();
    // The old menu button was among the filter buttons just deleted, so the pointer would dangle.
    menuButton = nullptr;

    state->uiRebuilding = true;
    // The button joins filterButtons even when the bar has no layout. The order of the calls,
    // menu, reset, then accounts, is the order accountFilter() walks through.
    auto addToBar = [this](QToolButton *b) {
        if (filterBar && filterBar->layout())
            filterBar->layout()->addWidget(b);
        filterButtons << b;
    };

    menuButton = makeButton(filterBar);
    applyIconSize(menuButton);
    menuButton->setEnabled(true);
    menuButton->setToolTip(QCoreApplication::translate("MainWindow", "Filter"));
    menuButton->setIcon(QIcon(QStringLiteral(":/smallimages/images/Options.png")));
    // The mark by which resetButton() and doResetAllAccounts() pass over this button.
    menuButton->setProperty("filterbutton", 1);
    menuButton->setCheckable(false);
    menuButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    menuButton->setText(QCoreApplication::translate("MainWindow", "Filtern"));
    menuButton->setMinimumHeight(26);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setMenu(filterMenu);
    addToBar(menuButton);
    menuButton->show();

    QToolButton *reset = makeButton(filterBar);
    applyIconSize(reset);
    reset->setToolTip(QCoreApplication::translate("MainWindow", "Alle Filter zurücksetzen"));
    reset->setIcon(QIcon(QStringLiteral(":/smallimages/images/delete-file.png")));
    reset->setProperty("accountid", 0);
    reset->setCheckable(false);
    reset->setToolButtonStyle(Qt::ToolButtonIconOnly);
    reset->setMinimumHeight(26);
    addToBar(reset);
    connect(reset, &QToolButton::clicked, this, &AccountList::doResetAllAccounts);
    reset->show();

    const QString show = db->getOption(QStringLiteral("ShowAccountList"), QStringLiteral("1"));

    // Done before and apart from the option below, so the definitions are asked for even when the
    // account buttons are switched off. One Shpock account is enough, hence the break.
    for (const AccountItem &a : list) {
        if (a.platform.toLower() == QLatin1String("shpock")) {
            ShpockDefinitions::ensureLoaded();
            break;
        }
    }

    if (show == QLatin1String("1")) {
        for (const AccountItem &a : list) {
            // Only this copy is shortened for display; iconForPlatform() below needs the unchanged
            // name.
            QString platform = a.platform;
            platform.replace(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("kleinanzeigen"));
            const QString text = a.displayName() + QStringLiteral(" (") + platform + QLatin1Char(')');

            QToolButton *status = makeButton(statusArea);
            applyIconSize(status);
            status->setText(text);
            status->setIcon(QIcon(QStringLiteral(":/smallimages/images/Flag1-orange.png")));
            status->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            status->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            status->setProperty("id", a.id);
            if (statusArea && statusArea->layout())
                statusArea->layout()->addWidget(status);
            status->setAutoRaise(true);
            statusButtons << status;
            // Finds the button through statusButtons and its "id", so both must be set by now.
            // Status 1 replaces the orange flag with the green one and hides the button, which
            // therefore appears only when a different status arrives.
            SendAccountStatus(a.id, 1, text);

            QToolButton *filter = makeButton(filterBar);
            filter->setProperty("accountid", a.id);
            filter->setText(a.displayName());
            applyIconSize(filter);
            filter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            filter->setMinimumHeight(26);
            filter->setCheckable(true);
            filter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            const QString icon = iconForPlatform(a.platform);
            if (!icon.isEmpty())
                filter->setIcon(QIcon(icon));
            addToBar(filter);
            // Set before toggled is connected, so that restoring a check mark does not reach
            // accountbox_click().
            filter->setChecked(checked.contains(a.id));
            connect(filter, &QToolButton::toggled, this, &AccountList::accountbox_click);
            filter->show();
        }
    }

    // The menu and reset buttons alone make two, so here the folder kind and conversationsShown
    // decide. A change of either shows in the bar only when this line runs again.
    if (filterBar)
        filterBar->setVisible(filterButtons.size() > 1 && state->currentFolderKind != -5 && !conversationsShown);
    state->uiRebuilding = false;
    reset->setEnabled(!accountFilter().isEmpty());
}

// Does nothing for an account without a status button, as when the account buttons are switched
// off. Status 1 is the only one that hides the button; a value outside 0 to 3 shows it without an
// icon.
void AccountList::SendAccountStatus(int account, int stat, QString message)
{
    QToolButton *button = nullptr;
    for (QToolButton *b : qAsConst(statusButtons)) {
        if (b->property("id").toInt() == account) {
            button = b;
            break;
        }
    }
    if (!button)
        return;
    button->setText(message);
    switch (stat) {
    case 0:
        button->setIcon(QIcon(QStringLiteral(":/smallimages/images/Flag-red.png")));
        break;
    case 1:
        button->setIcon(QIcon(QStringLiteral(":/smallimages/images/Flag1-green.png")));
        break;
    case 2:
        button->setIcon(QIcon(QStringLiteral(":/smallimages/images/Flag1-orange.png")));
        break;
    case 3:
        button->setIcon(QIcon(QStringLiteral(":/image32/images32/Maintenance.png")));
        break;
    default:
        button->setIcon(QIcon());
        break;
    }
    button->setVisible(stat != 1);
}

// The reset button follows the filters even during a rebuild; only the reload request is held
// back. A viewFilter other than -1 keeps it enabled with no account checked.
void AccountList::accountbox_click(bool)
{
    const bool any = !accountFilter().isEmpty();
    if (QToolButton *reset = resetButton())
        reset->setEnabled(any || state->viewFilter != -1);
    if (!state->uiRebuilding)
        emit reloadRequested();
}

void AccountList::doResetAllAccounts()
{
    // Each button unchecked below calls accountbox_click(). Without the flag, three checked
    // accounts would request three reloads, the first two with a half-cleared filter, before the
    // one wanted at the end.
    state->uiRebuilding = true;
    if (menuButton) {
        menuButton->setText(QCoreApplication::translate("MainWindow", "Filtern"));
        menuButton->show();
    }
    state->viewFilter = -1;
    for (QToolButton *b : qAsConst(filterButtons))
        if (!b->property("filterbutton").isValid())
            b->setChecked(false);
    state->uiRebuilding = false;
    emit reloadRequested();
    if (QToolButton *reset = resetButton()) {
        reset->setEnabled(false);
        reset->show();
    }
}

// For filters that the account buttons do not show. The next accountbox_click(), reset or rebuild
// sets the button's state anew.
void AccountList::setFilterResetActive()
{
    if (QToolButton *reset = resetButton())
        reset->setEnabled(true);
}
