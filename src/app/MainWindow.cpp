/*
 * Builds and adjusts the main window's form, decides on the dark theme and keeps the actions in
 * step with what is shown. setupWindow creates the form, then adjustForm reshapes it from stored
 * options, so db and trayMenu have to be set beforehand to have an effect there. The window
 * operations work on the same ui pointer and share conversations and listState. UpdateButtons
 * takes a snapshot of that state, lets ActionState work out the changes and writes them to the
 * actions and the status totals.
 */
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include "ActionState.h"
#include "DarkTheme.h"
#include "ThemeProbe.h"
#include "adlist/ItemListControls.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "folders/AccountList.h"
#include "folders/FolderTreeItem.h"
#include "messages/Conversations.h"
#include "widgets/FlowLayout.h"

// Q_INIT_RESOURCE declares an external function, so it must expand in the global namespace; moved
// into the unnamed namespace below, it would no longer link.
static void initKalventoResources()
{
    Q_INIT_RESOURCE(kalvento);
}

void MainWindow::initResources()
{
    // Both applyThemeChoice and setupWindow come through here, in either order; the flag turns
    // later calls into no-ops.
    static bool done = false;
    if (!done) {
        initKalventoResources();
        done = true;
    }
}

namespace {

QString optionOr(Dbfunc *db, const QString &name, const QString &fallback)
{
    // Without a connection the fallback counts, so the form can be built before or without a
    // database.
    return db ? db->getOption(name, fallback) : fallback;
}

} // namespace

void MainWindow::setupWindow()
{
    initResources();
    if (!ui) {
        ui = new Ui::MainWindow;
        ui->setupUi(this);
    }
    adjustForm();
}

// Returns whether dark was chosen. A false result changes nothing, so it does not take back a dark
// theme applied earlier.
bool MainWindow::applyThemeChoice(const QString &dataPath, ThemeProbe *probe)
{
    ThemeProbe *source = probe ? probe : ThemeProbe::current();
    const bool dark = DarkTheme::isWanted(DarkTheme::darkModeSetting(dataPath),
                                          source->appsUseLightTheme());
    if (dark) {
        initResources();
        DarkTheme::apply();
    }
    return dark;
}

void MainWindow::adjustForm()
{
    // A font height of 20 gives icons of 22x22; up to 16 the form's own size stays. Tool bar style
    // "2" below overrides this with 16x16, so it has to come later.
    const int treeFontHeight = QFontMetrics(ui->treeView->font()).height();
    if (treeFontHeight > 16)
        ui->mainToolBar->setIconSize(QSize(treeFontHeight + 2, treeFontHeight + 2));

    if (optionOr(db, QStringLiteral("InTray"), QStringLiteral("0")) == QLatin1String("1"))
        minimiseToTray = true;

    if (trayMenu) {
        trayMenu->addSeparator();
        trayMenu->addAction(ui->actionBeenden_2);
    }

    if (optionOr(db, QStringLiteral("toolbarstyle"), QStringLiteral("1")) == QLatin1String("2")) {
        ui->mainToolBar->setIconSize(QSize(16, 16));
        ui->mainToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // setChecked emits toggled but not triggered, so the action's on_..._triggered slot does
        // not run here.
        ui->actionToolbar_verkleinern->setChecked(true);
    }

    // Alert bar in the highlight colours.
    ui->MainAlertWidget->hide();
    QPalette alertPalette = palette();
    alertPalette.setBrush(QPalette::All, QPalette::Window,
                          QBrush(QApplication::palette().color(QPalette::Highlight)));
    ui->MainAlertWidget->setPalette(alertPalette);
    // A child widget does not paint its Window brush by itself; without this the highlight colour
    // set above would not show.
    ui->MainAlertWidget->setAutoFillBackground(true);
    ui->MainAlertLabel->setStyleSheet(
        QStringLiteral("color: ") + QApplication::palette().color(QPalette::HighlightedText).name());

    for (QWidget *box : {static_cast<QWidget *>(ui->showUnread), static_cast<QWidget *>(ui->showMarkOrQuestion),
                         static_cast<QWidget *>(ui->OnlyAvail), static_cast<QWidget *>(ui->OnlyNotAvail)})
        box->setVisible(false);

    // Result limit of the search-agent folders.
    const QSignalBlocker blockLimit(ui->Limitor);
    // The first entry added to an empty box changes its current index; the blocker keeps that, and
    // the selection below, from reaching connected slots. The number beside each text is the limit
    // itself, with 0 for no limit.
    ui->Limitor->addItem(tr("200 Anzeigen"), 200);
    ui->Limitor->addItem(tr("500 Anzeigen"), 500);
    ui->Limitor->addItem(tr("1000 Anzeigen"), 1000);
    ui->Limitor->addItem(tr("Alle Anzeigen"), 0);
    const int limit = optionOr(db, QStringLiteral("sagent_limit"), QStringLiteral("200")).toInt();
    // A stored "500" selects index 1. Text that is no number becomes 0 and selects the last entry;
    // a number without an entry, such as 300, gives -1 and leaves nothing selected.
    ui->Limitor->setCurrentIndex(ui->Limitor->findData(limit));
    ui->Limitor->hide();

    ui->splitter->setCollapsible(ui->splitter->indexOf(ui->RightActWidget), false);
    ui->splitter_3->setCollapsible(ui->splitter_3->indexOf(ui->widget), false);

    ui->mainToolBar->setFont(ui->treeView->font());
    ui->widget_3->setFont(ui->treeView->font());

    // Filter check boxes flow into rows.
    filterBarLayout = new FlowLayout(6, 4, 4);
    for (QWidget *box : {static_cast<QWidget *>(ui->showUnread), static_cast<QWidget *>(ui->showMarkOrQuestion),
                         static_cast<QWidget *>(ui->OnlyAvail), static_cast<QWidget *>(ui->OnlyNotAvail)}) {
        ui->w3layout->removeWidget(box);
        box->setMinimumHeight(20);
        filterBarLayout->addWidget(box);
    }
    // The boxes have moved out by now. The old layout must go before setLayout, because Qt refuses
    // a second layout on a widget that still has one.
    delete ui->w3layout;
    ui->w3layout = nullptr;
    ui->widget_3->setLayout(filterBarLayout);
    ui->FilterWidget->hide();

    // Keeps QMainWindow from opening its built-in menu for showing and hiding tool bars and docks.
    setContextMenuPolicy(Qt::NoContextMenu);

    ui->menuDatei->addSeparator();
    ui->menuDatei->addAction(ui->actionBeenden_2);
    ui->mainToolBar->addSeparator();

    // The search field and "In Text suchen" are connected by the ad list's
    // controls.
    searchField = ui->SearchBarWidgetEdit;

    if (layout()) {
        layout()->setSpacing(0);
        layout()->setContentsMargins(0, 0, 0, 0);
    }
    ui->widget_2->layout()->setSpacing(0);
    ui->RightActWidget->layout()->setSpacing(0);
    for (QWidget *view : {static_cast<QWidget *>(ui->treeView), static_cast<QWidget *>(ui->CommunityView),
                          static_cast<QWidget *>(ui->itemlist), static_cast<QWidget *>(ui->newslist)})
        view->setAttribute(Qt::WA_MacShowFocusRect, false);

    ui->StatusFrame->hide();
    ui->SearchBarWidget->setMinimumHeight(ui->SearchBarWidgetEdit->height() + 10);
}

QMenu *MainWindow::filterMenu() const
{
    // Null until the ad list's controls exist, so callers have to check.
    return itemListControls ? itemListControls->filterMenu() : nullptr;
}

// Window operations -----------------------------------------------------------

void MainWindow::freezeItemList(bool freeze)
{
    // Calls are not counted: one call with false ends the freeze, however many came before.
    // Signals raised meanwhile are lost, not delivered later.
    ui->itemlist->setUpdatesEnabled(!freeze);
    ui->itemlist->blockSignals(freeze);
}

void MainWindow::setMainWidgetsEnabled(bool enabled)
{
    ui->itemlist->setEnabled(enabled);
    ui->treeView->setEnabled(enabled);
    ui->mainToolBar->setEnabled(enabled);
    // The account buttons are made anew with every account list load: take
    // the current ones.
    if (accountList) {
        for (QToolButton *button : accountList->accountFilterButtons() + accountList->accountStatusButtons())
            button->setEnabled(enabled);
    }
    ui->newslist->setEnabled(enabled);
    ui->CommunityView->setEnabled(enabled);
    if (searchField)
        searchField->setEnabled(enabled);
}

QTreeWidgetItem *MainWindow::findItemRow(const QString &id) const
{
    return ui->itemlist->findRowById(id);
}

void MainWindow::RemoveMeFromList(QWidget *window)
{
    const int index = openWindows.indexOf(window);
    if (index < 0)
        return;
    // The class name must match exactly, so a subclass would not count. It is also gone once
    // destruction has reached the QWidget part, so the editor must still be whole when it reports
    // here.
    if (window && qstrcmp(window->metaObject()->className(), "AddItem") == 0
        && listState.viewStyle == QLatin1String("1"))
        setItemListHeaders();
    openWindows.removeAt(index);
}

void MainWindow::showConversations(bool load, FolderTreeItem *node)
{
    ui->FilterWidget->hide();
    ui->splitter->hide();
    if (conversations) {
        conversations->hideBackToAd();
        conversations->show();
        if (load && node)
            conversations->reloadList(node->id == -4 ? 0 : node->id, QString(), false);
    }
    ui->widget_3->hide();
    ui->SearchBarWidget->hide();
    // Must follow show(), since UpdateButtons reads the message centre's hidden state to choose
    // the actions and totals.
    UpdateButtons();
}

// Action state ------------------------------------------------------------------

void MainWindow::UpdateButtons()
{
    ActionState::Inputs in;
    in.folder = listState.currentFolder;
    in.kind = listState.currentFolderKind;
    in.selected = ui->itemlist->selectedItems().size();
    in.total = ui->itemlist->topLevelItemCount();
    in.hasCopied = !copiedItems.isEmpty();
    in.hasCut = !cutItems.isEmpty();
    in.cutSourceFolder = cutSourceFolder;
    const QVariant windowOpen = qApp->property("windowIsOpen");
    in.windowOpen = windowOpen.isValid() && windowOpen.toInt() == 1;
    // isHidden asks about the widget's own state, so the message centre still counts as shown
    // while the main window itself is hidden.
    in.conversationsShown = conversations && !conversations->isHidden();
    if (in.conversationsShown) {
        in.conversationsSelected = conversations->messageList()->selectedItems().size();
        in.conversationsTotal = conversations->messageList()->count();
        in.archiveShown = conversations->isArchiveShown();
    }

    const ActionState::Changes changes = ActionState::compute(in);
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        // The keys are object names. A name without an action directly under the window is
        // skipped.
        auto *action = findChild<QAction *>(it.key(), Qt::FindDirectChildrenOnly);
        if (!action)
            continue;
        const ActionState::Change &change = it.value();
        // An unset value leaves the action as it is, which differs from false: a change holding
        // only enabled = false greys the action but keeps its visibility, text and icon.
        if (change.visible)
            action->setVisible(*change.visible);
        if (change.enabled)
            action->setEnabled(*change.enabled);
        if (!change.text.isEmpty())
            action->setText(change.text);
        if (!change.icon.isEmpty())
            action->setIcon(QIcon(change.icon));
    }
    // Has to run after the loop, which may just have enabled an action whose job is still running.
    for (QAction *held : qAsConst(m_heldActions))
        held->setEnabled(false);

    if (in.conversationsShown)
        showStatusTotals(ActionState::conversationStatusText(in.conversationsTotal, in.conversationsSelected));
    else
        showItemTotals();
}
