// Thin bodies of the folder-tree, ad-list, ad-operation, search-agent,
// settings, tool and community members of the main window. Each subsystem
// replaces its bodies here when it arrives; the names stay.

#include "MainWindow.h"

#include "AccountReupload.h"
#include "EnquiryActions.h"
#include "SearchAgentActions.h"


#include "ui_MainWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

#include <memory>

#include "accounts/ReuploadRequest.h"
#include "adlist/ItemListControls.h"
#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "adops/AdOperations.h"
#include "adops/PlatformReset.h"
#include "categories/EditCategory.h"
#include "common/BrowserOpener.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "editor/AddItem.h"
#include "community/CommunityWidget.h"
#include "db/AdWriteResult.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "folders/AccountList.h"
#include "io/CsvImport.h"
#include "io/ExportAction.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeController.h"
#include "messages/Conversations.h"
#include "settings/MarkerEdit.h"
#include "settings/SettingsDialogRun.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OwnTreeView.h"
#include "widgets/WindowActions.h"

// The ad operations work on the window through this host; made once, a
// child of the window.
static AdOperations *adOperationsOf(MainWindow *w)
{
    // Because the object built at the end of this function gets the window as its parent, the
    // window's own child list serves as the register: the first call builds, later ones find the
    // object here. A second instance would have its own list of unconfirmed bulk edits and miss
    // those known to the first.
    if (auto *ops = w->findChild<AdOperations *>(QString(), Qt::FindDirectChildrenOnly))
        return ops;
    AdActionHost host;
    // The pointer is copied once, so db must already be the connection the window goes on using.
    // Start-up replaces db while it settles the data path, and gets here only later, through
    // loadFolderStructure.
    host.db = w->db;
    host.list = w->ui->itemlist;
    // The host gets the address of the window's list state, not a copy, so an operation started
    // later sees the folder that is current then. The running flag and the cut and copy members
    // below are shared the same way.
    host.state = &w->listState;
    host.window = w;
    host.running = &w->ownAdOperationRunning;
    host.addNews = [w](const QString &kind, const QString &title, const QString &message, const QString &id) {
        w->AddFullNews(kind, title, message, id);
    };
    host.changeFolderCount = [w](int folder, int delta) {
        // Checked when called rather than when the host is built: connectFolderTree builds the
        // host before loadFolderStructure has assigned folderModel, so a pointer captured at that
        // moment would stay null.
        if (w->folderModel)
            w->folderModel->ChangeFolderCount(folder, delta, false, false);
    };
    host.setMainWidgetsEnabled = [w](bool enabled) { w->setMainWidgetsEnabled(enabled); };
    host.freezeItemList = [w](bool freeze) { w->freezeItemList(freeze); };
    host.updateStatusBar = [w](const QString &text, int total, int detail) { w->updateStatusBar(text, total, detail); };
    host.updateButtons = [w] { w->UpdateButtons(); };
    host.trayMessage = [w](const QString &title, const QString &text) { w->announce(title, text); };
    host.sendNotification = [w](const QString &text) { w->sendNotification(text); };
    host.copiedItems = &w->copiedItems;
    host.cutItems = &w->cutItems;
    host.cutSourceFolder = &w->cutSourceFolder;
    host.wakePublisher = [w] { emit w->DoListNow(true); };
    host.wakeShopImport = [w] {
        emit w->DoShopwareNow();
        emit w->DoEbayNow();
    };
    host.wakeMessages = [w] { emit w->DoMessagesNow(true); };
    host.runDialog = [w](QDialog *dialog) { return w->runWindowModal(dialog); };
    // Fetched anew on each call because start-up makes the message centre after the folder tree,
    // and so after this host. Until then the callback yields null.
    host.conversations = [w] { return w->conversations; };
    host.showMessageCentre = [w] {
        w->showConversations(false, nullptr);
        w->setConversationsShown(true);
    };
    host.selectFolder = [w](int folder) {
        if (w->folderModel)
            w->folderModel->selectFolder(folder);
    };
    host.reloadList = [w] { w->reloadData(); };
    host.showFolder = [w](int folder) { return w->showFolder(folder); };
    host.showsUnreadOnly = [w] { return w->ui->showUnread->isChecked(); };
    // Bulk edits whose outcome is unknown outlive their editor: every editor
    // the window opens gets this list, and looks those ads up first.
    const auto unconfirmed = std::make_shared<UnconfirmedBulkEdits>();
    host.runEditor = [w, unconfirmed](const QStringList &ids, std::unique_ptr<ActionProgress> *progress) {
        // The list of unconfirmed edits is looked up by number, so the ids are converted first.
        // Text that is not a number becomes 0 instead of stopping the loop.
        QList<qint64> numeric;
        for (const QString &id : ids)
            numeric << id.trimmed().toLongLong();
        // Remembered before an editor runs because it is needed twice. Say ad 42 is in the
        // unconfirmed list: if settle answers Unknown, a message appears and no editor opens;
        // otherwise the list is reloaded and the editor opens. If the seller then cancels, this
        // flag still causes a final reload. With two ids the lookup is skipped and the bulk editor
        // opens directly.
        const bool earlier = !unconfirmed->touching(numeric).isEmpty();
        // One ad is opened only once an earlier bulk edit of it is known
        // (a bulk editor looks up when it saves: it knows its price change).
        if (earlier && ids.size() == 1) {
            if (unconfirmed->settle(w->db, numeric) == BulkItemEdit::Found::Unknown) {
                showMessage(w,
                            DbErrorText::withDriverText(
                                DbErrorText::answerLost() + QLatin1Char(' ')
                                    + MainWindow::tr("Es lässt sich noch nicht nachsehen, ob diese gebündelte Änderung "
                                                     "der Anzeige gespeichert ist; damit sie nicht doppelt geändert "
                                                     "wird, öffnet Kalvento sie erst danach. Versuche es gleich noch "
                                                     "einmal."),
                                w->db->lastError),
                            1);
                // The caller sees the same answer as for an editor closed without saving. The
                // editor is made further down, so there is nothing to delete yet.
                return false;
            }
            w->reloadData();
        }
        auto *editor = new AddItem(w->db, w->listState.currentFolder, w, ids, false);
        // The editor gets a plain pointer. The shared pointer captured by this callback keeps the
        // list alive from one editor to the next, so entries outlast the editor that made them.
        editor->shareUnconfirmedBulkEdits(unconfirmed.get());
        editor->handSaveProgressTo(progress);
        // Do not touch editor after this call: runEditor deletes it or lets it delete itself on
        // close. False covers both a failed load and a cancel.
        const bool saved = w->runEditor(editor, false);
        if (w->listState.viewStyle == QLatin1String("1"))
            w->setItemListHeaders();
        // The list shows what is stored, not what the seller last saw.
        if (!saved && (earlier || !unconfirmed->touching(numeric).isEmpty()))
            w->reloadData();
        return saved;
    };
    host.runTemplateEditor = [w](const QString &sourceId, int targetFolder) -> qlonglong {
        // The last argument is true here and false for ordinary editing. An editor that closed
        // while loading skips the set-up below but still goes to runEditor, which repeats the
        // check and deletes it.
        auto *editor = new AddItem(w->db, w->listState.currentFolder, w, { sourceId }, true);
        qlonglong inserted = 0;
        if (!editor->closedAtLoad()) {
            editor->setTemplateMode();
            editor->targetFolder = targetFolder;
            // The id of the ad this editor inserted.
            QObject::connect(editor, &AddItem::neueanzeige, w, [&inserted](int id, int) { inserted = id; });
        }
        // runEditor blocks until the dialog ends, so the handler's reference to the local variable
        // inserted stays valid, and inserted is read only afterwards. A cancelled editor yields 0,
        // and so does one accepted without announcing a new ad.
        return w->runEditor(editor, false) ? inserted : 0;
    };
    return new AdOperations(host, w);
}

// Folder tree and account list ------------------------------------------------

void MainWindow::loadFolderStructure()
{
    // The controller, its name dialog and its connections are made on the first call; later calls
    // just load the structure again. Connecting on each load would make the handlers run several
    // times per signal.
    if (!folderTree) {
        folderTree = new FolderTreeController(db, ui->treeView, ui->itemlist, &listState, this, WindowActions(this));
        folderTree->dialogs().askName = [](QWidget *parent, const QString &current, QString &name) {
            EditCategory dialog(parent, current);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            // The name is written back only after the dialog was accepted, so on cancel the
            // caller's variable keeps its value.
            name = dialog.categoryName();
            return true;
        };
        connectFolderTree();
    }
    folderTree->loadFolderStructure();
    folderModel = folderTree->model();
    // The community user list follows the folder tree's icon size.
    if (QFontMetrics(ui->treeView->font()).height() > 16)
        ui->CommunityView->setIconSize(ui->treeView->iconSize());
    // Has to come after folderModel is assigned: the first call hands that pointer to the ad list,
    // and later calls return at once without passing it on again.
    prepareItemList();
}

// Tells the folder tree and the account list which view is active; it does not show or hide the
// message centre itself, so callers do that separately. Both receivers are checked because they
// are made at different points of the start.
void MainWindow::setConversationsShown(bool shown)
{
    if (folderTree)
        folderTree->setConversationsShown(shown);
    if (accountList)
        accountList->setConversationsShown(shown);
}

// Called once, right after the controller is made. The last connection needs the ad operations as
// receiver, which makes this the place where start-up builds them.
void MainWindow::connectFolderTree()
{
    connect(folderTree, &FolderTreeController::showConversations, this, [this](bool load, int folder) {
        showConversations(false, nullptr);
        if (load && conversations)
            conversations->reloadList(folder, QString(), false);
        setConversationsShown(true);
    });
    connect(folderTree, &FolderTreeController::clearSearchRequested, this, [this] {
        if (!searchField)
            return;
        // Keeps the field's textChanged from reaching its listeners, so clearing does not count as
        // typing a new search. The filter bar therefore does not follow by itself; the folder
        // handlers below call showSearchResultBar for that.
        const QSignalBlocker quiet(searchField);
        searchField->clear();
    });
    connect(folderTree, &FolderTreeController::currentFolderChanged, this, [this] {
        // Leaving the message centre comes first: it is hidden, the tree and account list are
        // told, and the ad list's surroundings are shown again before the list is brought up to
        // date.
        if (conversations)
            conversations->hide();
        setConversationsShown(false);
        ui->splitter->show();
        ui->widget_3->show();
        ui->SearchBarWidget->show();
        showSearchResultBar();
        // Must precede the isFilling test, since this call may start the fill. Asked earlier, the
        // test could miss it and the focus rule would count rows that have not arrived.
        ui->itemlist->reloadIfChanged();
        if (ui->itemlist->isFilling()) {
            // The rows arrive in batches: decide the focus once they are in.
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = connect(ui->itemlist, &ItemListWidget::fillFinished, this, [this, once] {
                // The handle sits in shared memory because connect returns it only after this
                // lambda has been created. Disconnecting limits the handler to one fill; without
                // it, later reloads would also pull the keyboard focus away from wherever the user
                // is working.
                disconnect(*once);
                applyFolderFocusRule();
            });
        } else {
            applyFolderFocusRule();
        }
        UpdateButtons();
    });
    // Choosing the current folder again refreshes the filter bar, focus and buttons, but unlike a
    // folder change it neither hides the message centre nor asks the list to reload.
    connect(folderTree, &FolderTreeController::currentFolderReselected, this, [this] {
        showSearchResultBar();
        applyFolderFocusRule();
        UpdateButtons();
    });
    connect(folderTree, &FolderTreeController::updateButtonsRequested, this, &MainWindow::UpdateButtons);
    connect(folderTree, &FolderTreeController::getStatus, this, &MainWindow::updateStatusBar);
    connect(folderTree, &FolderTreeController::showEndWindowForDeleted, adOperationsOf(this),
            &AdOperations::showEndWindowForDeleted);
}

void MainWindow::showSearchResultBar()
{
    ui->FilterWidget->setVisible(searchField && !searchField->text().isEmpty());
}

// Gives the keyboard to the ad list when it has at least one row and to the folder tree when it
// has none. The result depends on the row count at this moment, so call it after a fill, not
// during one.
void MainWindow::applyFolderFocusRule()
{
    if (ui->itemlist->topLevelItemCount() > 0)
        ui->itemlist->setFocus(Qt::OtherFocusReason);
    else
        ui->treeView->setFocus(Qt::OtherFocusReason);
}

void MainWindow::prepareItemList()
{
    // itemListControls doubles as the mark that set-up is done. Both loadFolderStructure and
    // setupItemList call this method, and a second pass would create another account list and
    // double the connections.
    if (itemListControls)
        return;
    ItemListWidget *list = ui->itemlist;
    list->setDatabase(db);
    list->setState(&listState);
    list->setFolderModel(folderModel);

    ItemListControlWidgets widgets;
    widgets.searchEdit = ui->SearchBarWidgetEdit;
    widgets.searchInText = ui->SearchBarWidgetDescBox;
    widgets.showUnread = ui->showUnread;
    widgets.showMarkOrQuestion = ui->showMarkOrQuestion;
    widgets.onlyAvail = ui->OnlyAvail;
    widgets.onlyNotAvail = ui->OnlyNotAvail;
    widgets.limitor = ui->Limitor;
    widgets.filterWidget = ui->FilterWidget;
    widgets.filterWidgetText = ui->FilterWidgetText;
    widgets.accountBar = ui->widget_3;
    list->setControls(widgets);
    itemListControls = new ItemListControls(list, WindowActions(this), this);
    itemListControls->selectAllElsewhere = [this] {
        // False reports that no message list took the request, true that its rows were selected
        // instead of the ads. The check happens at call time, as the message centre is created
        // later than these controls.
        if (!conversations || conversations->isHidden())
            return false;
        conversations->messageList()->selectAll();
        return true;
    };

    // The account list takes the filter menu from itemListControls, so the controls have to exist
    // first. The lambdas further down use accountList without a check and rely on it being made
    // here.
    accountList = new AccountList(db, ui->widget_3, ui->RightActWidget, itemListControls->filterMenu(),
                                  ui->treeView, &listState, this);
    list->setAccountList(accountList);
    connect(accountList, &AccountList::reloadRequested, list, [list] { list->reloadData(); });
    connect(accountList, &AccountList::readFailed, this, &MainWindow::sendNotification);

    connect(list, &ItemListWidget::totalsChanged, this, &MainWindow::showStatusTotals);
    connect(list, &ItemListWidget::updateButtonsRequested, this, &MainWindow::UpdateButtons);
    connect(list, &ItemListWidget::editRequested, this, &MainWindow::on_actionAnzeige_bearbeiten_triggered);
    connect(list, &ItemListWidget::doSetReaded, this, &MainWindow::doSetReaded);
    connect(list, &ItemListWidget::markerChanged, this, [this](const QString &id, int marker) {
        // Tells the other workstations about the new marker: ad 17 with marker 3 is sent as
        // "mainmarker:17:3". Both values are filled in by one arg call, so a percent sign in the
        // id is not taken for a placeholder.
        db->notifyWorkstations(QStringLiteral("mainmarker:%1:%2").arg(id, QString::number(marker)));
    });

    connect(itemListControls, &ItemListControls::viewFilterChosen, this, [this](const QString &text) {
        if (QToolButton *button = accountList->filterMenuButton())
            button->setText(text);
        accountList->setFilterResetActive();
    });
    connect(itemListControls, &ItemListControls::restartNeeded, this,
            [this](const QString &text) { showMessage(this, text, 0); });
    connect(itemListControls, &ItemListControls::markerEditRequested, this, &MainWindow::editMarkers);
    connect(itemListControls, &ItemListControls::askReinsert, this, &MainWindow::askReinsert);
}

void MainWindow::loadAccountList()
{
    // Before prepareItemList has run there is no account list and the request is dropped. That
    // loses nothing at start-up, because setupItemList loads the list itself.
    if (accountList)
        accountList->loadAccountList();
}

void MainWindow::SendAccountStatus(int account, int stat, const QString &message)
{
    if (accountList)
        accountList->SendAccountStatus(account, stat, message);
}

// Ad list ---------------------------------------------------------------------

void MainWindow::setupItemList()
{
    // In the normal start loadFolderStructure has already done this and the call returns at once.
    // It must stay ahead of the next line, which uses itemListControls without a check.
    prepareItemList();
    itemListControls->setupItemList();
    applyTreeBackground(ui->itemlist);
    applyTreeBackground(ui->CommunityView);
    loadAccountList();
    itemListControls->loadMarkerMenu();
    itemListControls->loadMarkerFilterMenu();
}

void MainWindow::setSort(int mode, bool initial)
{
    // The flag is turned round on the way: start-up passes initial as true, so the controls
    // receive false, while an ordinary change of sorting passes true.
    if (itemListControls)
        itemListControls->setSort(mode, !initial);
}

void MainWindow::loadMarkerFilterMenu()
{
    if (itemListControls)
        itemListControls->loadMarkerFilterMenu();
}

void MainWindow::setItemListHeaders()
{
    if (itemListControls)
        itemListControls->setItemListHeaders();
}

void MainWindow::showItemTotals()
{
    ui->itemlist->showItemTotals();
}

void MainWindow::showStatusTotals(const QString &text)
{
    if (!m_statusTotals) {
        m_statusTotals = new QLabel(ui->statusBar);
        m_statusTotals->setObjectName(QStringLiteral("statusTotals"));
        // Plain text keeps Qt from guessing the format: characters such as < in the totals are
        // shown as they are, not read as markup.
        m_statusTotals->setTextFormat(Qt::PlainText);
        ui->statusBar->addPermanentWidget(m_statusTotals);
    }
    m_statusTotals->setText(text);
}

void MainWindow::setSelectionMarker(int marker)
{
    ui->itemlist->setSelectionMarker(marker);
}

void MainWindow::reloadData()
{
    // The widget's own reloadData refreshes just the rows. Going through this method also brings
    // the buttons up to date, which code calling the widget directly has to do itself.
    ui->itemlist->reloadData();
    UpdateButtons();
}

// A statement without bound values, as the older callers build it.
void MainWindow::reloadData(const QString &query)
{
    ItemListQuery statement;
    statement.sql = query;
    ui->itemlist->reloadData(statement);
    UpdateButtons();
}

void MainWindow::searchby_returnPressed()
{
    if (itemListControls)
        itemListControls->searchby_returnPressed();
}

void MainWindow::searchby_textChanged(const QString &text)
{
    if (itemListControls)
        itemListControls->searchby_textChanged(text);
}

void MainWindow::cleanUpOldAgentResults()
{
    // Start-up can call this before the window is set up and the folder tree is loaded, so the
    // clean-up must not count on folderModel being there.
    SearchAgentActions::of(this)->cleanUpOld();
}

void MainWindow::on_communityDock_visibilityChanged(bool visible)
{
    // The menu tick follows the dock however it was opened or closed. communityWidget is made
    // after the saved layout is restored, so it may still be null here; start-up sets dockVisible
    // itself once the widget exists.
    ui->actionCommunitychat_anzeigen->setChecked(visible);
    if (communityWidget)
        communityWidget->dockVisible = visible;
}

// The ad markers' editor; whatever it changed is stored already, so only
// the menus are built anew.
void MainWindow::editMarkers()
{
    if (!itemListControls || !db)
        return;
    // Blocks until the editor is closed, so the menus below are rebuilt from the final markers.
    // The dialog deletes itself, which is why no pointer to it is kept.
    execWindowModal(new MarkerEdit(this, db, 0));
    itemListControls->loadMarkerMenu();
    itemListControls->loadMarkerFilterMenu();
}

// The ad editor --------------------------------------------------------------

void MainWindow::on_actionNeue_Anzeige_triggered()
{
    if (!db)
        return;
    // One row is enough to know whether an account exists. A negative result means the read failed
    // and is kept apart from 0; otherwise a database error would be shown to the seller as a
    // missing account.
    const int accounts = db->countRows(QStringLiteral("SELECT id FROM accounts LIMIT 1"));
    if (accounts < 0) {
        showMessage(this, AddItem::accountsUnread(db->lastError), 2);
        return;
    }
    if (accounts == 0) {
        showMessage(this, tr("Für diese Funktion muss mindestens ein Konto angelegt werden, klicke auf "
                             "Einstellungen und füge eins hinzu"), 0);
        return;
    }
    // No parent and no exec: a new ad opens in an independent window, so the main window stays
    // usable and several can be open at once. At program end openEditorsMayClose finds these
    // editors among the top-level widgets.
    auto *editor = new AddItem(db, listState.currentFolder, nullptr, QStringList(), false);
    if (editor->closedAtLoad()) {
        // Deleted by hand because the editor was never shown: no close will follow that could
        // trigger WA_DeleteOnClose.
        delete editor;
        return;
    }
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &AddItem::neueanzeige, this, &MainWindow::neueanzeige);
    // Direct, so the slot runs inside the editor's emit. A queued call would arrive later from the
    // event loop, when an editor that deletes itself on close may already be gone.
    connect(editor, &AddItem::RemoveMeFromList, this, &MainWindow::RemoveMeFromList, Qt::DirectConnection);
    openWindows.append(editor);
    editor->show();
}

// Takes over the editor in every case: one that closed while loading is deleted here, any other
// deletes itself after the dialog. Returns true only if the dialog was accepted. The ad
// operations' callbacks pass reload as false and see to the list themselves.
bool MainWindow::runEditor(AddItem *editor, bool reload)
{
    if (editor->closedAtLoad()) {
        delete editor;
        return false;
    }
    const bool saved = execWindowModal(editor) == QDialog::Accepted;
    if (saved && reload)
        ui->itemlist->reloadData();
    return saved;
}

void MainWindow::on_actionAnzeige_bearbeiten_triggered()
{
    adOperationsOf(this)->edit();
}

void MainWindow::editAd(QString itemId)
{
    adOperationsOf(this)->editAd(itemId);
}

void MainWindow::on_actionAls_Vorlage_triggered()
{
    adOperationsOf(this)->makeTemplates();
}

void MainWindow::neueanzeige(int id, int folder)
{
    adOperationsOf(this)->newAdSaved(id, folder);
}

void MainWindow::on_actionZusammenf_hren_triggered()
{
    adOperationsOf(this)->merge();
}

void MainWindow::on_actionHochladen_triggered()
{
    adOperationsOf(this)->upload();
}

void MainWindow::on_actionStartzeit_planen_triggered()
{
    adOperationsOf(this)->planStartTime();
}

void MainWindow::on_actionSuchen_und_ersetzen_triggered()
{
    adOperationsOf(this)->searchAndReplace();
}

void MainWindow::on_actionIm_Browser_anzeigen_triggered()
{
    adOperationsOf(this)->openInBrowser();
}

void MainWindow::on_actionAls_gesehen_markieren_triggered()
{
    adOperationsOf(this)->markSeen();
}

void MainWindow::on_actionAnzeige_ber_Schnittstelle_abgleichen_triggered()
{
    adOperationsOf(this)->syncOverInterface();
}

void MainWindow::on_actioneBay_KleinanzeigenReset_triggered()
{
    adOperationsOf(this)->resetPlatform(int(PlatformReset::Platform::EbayKleinanzeigen));
}

void MainWindow::on_actionmarkt_deReset_triggered()
{
    adOperationsOf(this)->resetPlatform(int(PlatformReset::Platform::MarktDe));
}

void MainWindow::on_actionQuokaReset_triggered()
{
    adOperationsOf(this)->resetPlatform(int(PlatformReset::Platform::Quoka));
}

void MainWindow::on_actionshpock_triggered()
{
    adOperationsOf(this)->resetPlatform(int(PlatformReset::Platform::Shpock));
}

void MainWindow::on_actionwillhaben_triggered()
{
    adOperationsOf(this)->resetPlatform(int(PlatformReset::Platform::Willhaben));
}

void MainWindow::on_actionBeschreibung_der_Vorlagen_bernehmen_triggered()
{
    adOperationsOf(this)->takeOverDescriptions();
}

void MainWindow::on_action_nderungsdatum_der_Auswahl_zur_cksetzen_triggered()
{
    adOperationsOf(this)->resetChangeDates();
}

void MainWindow::on_actionBeenden_triggered()
{
    adOperationsOf(this)->end();
}

void MainWindow::on_actionPausieren_triggered()
{
    adOperationsOf(this)->pauseOrResume();
}

void MainWindow::on_actionVerl_ngern_triggered()
{
    adOperationsOf(this)->extend();
}

void MainWindow::on_actionL_schen_triggered()
{
    // While the message centre is shown, Delete archives its conversations.
    if (conversations && !conversations->isHidden()) {
        conversations->archiveSelected();
        // Without this return, Delete would go on to remove ads as well as archiving the
        // conversations.
        return;
    }
    adOperationsOf(this)->remove();
}

void MainWindow::on_actionAuswahl_l_schen_und_neu_einlesen_triggered()
{
    adOperationsOf(this)->reread(ui->actionAuswahl_l_schen_und_neu_einlesen->text());
}

void MainWindow::on_actionKonversationen_zur_Anzeige_triggered()
{
    adOperationsOf(this)->showConversations();
}

void MainWindow::on_actionAusschneiden_triggered()
{
    adOperationsOf(this)->cut();
}

void MainWindow::on_actionKopieren_triggered()
{
    // A selected label text, the links of search results, or the ads.
    adOperationsOf(this)->copy();
}

void MainWindow::askReinsert(QString platformId, QString platform, QString itemId)
{
    adOperationsOf(this)->reinsert(platformId, platform, itemId);
}

bool MainWindow::queueForPublishing(const QString &itemId, Outbox::Kind kind, int folderOld)
{
    return Outbox::queue(db, itemId, kind, folderOld);
}

void MainWindow::on_actionEinf_gen_triggered()
{
    adOperationsOf(this)->paste();
}

void MainWindow::on_actionNeue_Suche_triggered()
{
    SearchAgentActions::of(this)->newAgent();
}

void MainWindow::on_actionSuche_bearbeiten_triggered()
{
    SearchAgentActions::of(this)->editAgent();
}

void MainWindow::on_actionSuche_im_Browser_anzeigen_triggered()
{
    SearchAgentActions::of(this)->openInBrowser();
}

void MainWindow::on_actionSuchagent_aktivieren_triggered()
{
    SearchAgentActions::of(this)->toggleAgent();
}

void MainWindow::on_actionAlle_Agenten_im_Ordner_aktivieren_triggered()
{
    SearchAgentActions::of(this)->setFolderAgents(true);
}

void MainWindow::on_actionAlle_Agenten_im_Ordner_deaktivieren_triggered()
{
    SearchAgentActions::of(this)->setFolderAgents(false);
}

void MainWindow::on_actionDiesen_Agenten_als_gelesen_markieren_triggered()
{
    SearchAgentActions::of(this)->markRead();
}

void MainWindow::on_actionAlle_Suchagenten_leeren_triggered()
{
    SearchAgentActions::of(this)->clearAll();
}

void MainWindow::on_actionDiesen_Anbieter_berwachen_triggered()
{
    SearchAgentActions::of(this)->watchSeller();
}

void MainWindow::on_actionAnfrage_stellen_triggered()
{
    EnquiryActions::of(this)->fromAdList();
}

void MainWindow::on_actionAnfrage_stellen_news_triggered()
{
    // The id is read from a property on the action, so whoever offers the action has to set it
    // beforehand. If it was not set, an empty id is passed on.
    EnquiryActions::of(this)->fromActivity(ui->actionAnfrage_stellen_news->property("currentid").toString());
}

void MainWindow::neueanfrage(int id, QString title, QString itemid)
{
    EnquiryActions::of(this)->enquirySent(id, title, itemid);
}

void MainWindow::on_actionEinstellungenSuchagent_triggered()
{
    SearchAgentActions::of(this)->openSettings();
}

void MainWindow::on_actionEinstellungen_triggered()
{
    openSettings(false);
}

void MainWindow::editReplyTemplates()
{
    openSettings(true);
}

void MainWindow::openSettings(bool templatesTab)
{
    // Also armed by a timer at start-up: nothing opens once the program goes down.
    if (isAppDown())
        return;
    // One settings dialog at a time: a second one would take over the
    // first one's connection and end its writes.
    if (raiseOpenSettingsDialog(templatesTab))
        return;
    // Run before and after the dialog to notice added or removed accounts; without a database it
    // yields 0.
    const auto accountCount = [this] {
        return db ? db->selectValue(QStringLiteral("SELECT count(*) AS M FROM accounts")).toInt() : 0;
    };
    const int accountsBefore = accountCount();
    const QString accountListBefore = db ? db->getOption(QStringLiteral("ShowAccountList"), QStringLiteral("1"))
                                         : QString();
    qApp->setProperty("windowIsOpen", 1);
    UpdateButtons();
    SettingsDialogPeers peers;
    peers.templatesTab = templatesTab;
    // The template boxes open it without the community client. What
    // follows the close is the same for both: an account added there also
    // gets its workers, and a pending re-upload is not left for later.
    peers.community = templatesTab ? nullptr : &community;
    peers.folderModel = folderModel;
    peers.sendNotification = [this](const QString &text) { sendNotification(text); };
    peers.adsDetached = [this] { reloadData(QString()); };
    const SettingsOutcome outcome = runSettingsDialog(this, peers);
    const int accountsAfter = accountCount();
    qApp->setProperty("windowIsOpen", 0);
    UpdateButtons();
    // Sent after Cancel too. The message centre listens to it and refills its reply templates,
    // which is how changes made on the template tab get there.
    emit settingsClosed();
    // Takes effect at once and also after Cancel; the option is stored on OK.
    if (outcome.inTray >= 0)
        minimiseToTray = outcome.inTray == 1;
    // Reloads if the number of accounts changed, say from 1 to 2, or if the option that shows the
    // list was switched. Both reads of the option use the same default, so one that was never
    // stored does not look like a change.
    if (db && (accountsAfter != accountsBefore
               || db->getOption(QStringLiteral("ShowAccountList"), QStringLiteral("1")) != accountListBefore))
        loadAccountList();
    // The message centre's account filter lists the accounts as they are now.
    if (conversations && (accountsAfter != accountsBefore || outcome.accountsChanged))
        conversations->fillAccountBox();

    emit SendNewUsernameToComm(db->getOption(QStringLiteral("CommunityName"), QStringLiteral("??")));
    // Stands before the early return below, so a waiting re-upload is handled even when the dialog
    // reports no changed accounts or interfaces.
    queueAccountReuploads();
    if (isAppDown() || (!outcome.accountsChanged && !outcome.interfacesChanged))
        return;
    // A first start without accounts runs no worker until now; running
    // workers are only woken, never started twice.
    InitThreads();
    // The wake-up signals have to follow InitThreads, which connects them to the workers. Sent
    // before a first start of the workers, they would reach nobody.
    if (outcome.accountsChanged) {
        emit DoAdsNow(true);
        emit DoMessagesNow(true);
    }
    if (outcome.interfacesChanged) {
        emit DoShopwareNow();
        emit DoEbayNow();
    }
}

void MainWindow::queueAccountReuploads()
{
    const QList<int> accounts = ReuploadRequest::take();
    if (accounts.isEmpty() || !db)
        return;
    // Counts over all accounts. If one account moves three ads out of folder 5 and another moves
    // two out of folder 8, folder 5 drops by one three times, folder 8 twice, and folder -2, the
    // outgoing ads, rises once by 5.
    int moved = 0;
    AdWriteResult leftAlone;
    for (int account : accounts) {
        bool ok = false;
        AdWriteResult written;
        const QList<AccountReupload::MovedAd> ads = AccountReupload::queue(db, account, &ok, &written);
        // A failure is reported for this account and the loop goes on with the next. Ads returned
        // despite the failure are still counted below, so the folder numbers follow what was
        // moved.
        if (!ok)
            showMessage(this,
                        tr("Die aktiven Anzeigen konnten nicht in den Ausgang gelegt werden: %1").arg(db->lastError),
                        2);
        leftAlone.add(written);
        for (const AccountReupload::MovedAd &ad : ads) {
            if (folderModel)
                folderModel->ChangeFolderCount(ad.activeFolder, -1, false, false);
        }
        moved += ads.size();
    }
    // Comes before the test for moved ads, so the seller also hears about ads left alone when
    // nothing was moved at all.
    if (leftAlone.leftAlone() > 0)
        showMessage(this, leftAlone.leftAloneText());
    if (moved == 0)
        return;
    if (folderModel)
        folderModel->ChangeFolderCount(-2, moved, false, false);
    // The list is read again only if it can show the move: the active ads (-9), the outgoing ads
    // (-2), or a folder whose kind is -9. Other views keep their rows and selection.
    if (listState.currentFolder == -9 || listState.currentFolder == -2 || listState.currentFolderKind == -9)
        ui->itemlist->reloadData();
    emit DoListNow(true);
}

// For dialogs made with new and not needed afterwards: the dialog deletes itself on close, so
// callers may use the returned result but not the pointer. Use runWindowModal for a dialog the
// caller still has to read or owns itself.
int MainWindow::execWindowModal(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return runWindowModal(dialog);
}

int MainWindow::runWindowModal(QDialog *dialog)
{
    // Set before exec, which would otherwise make the dialog application-modal and also lock the
    // independent editors for new ads.
    dialog->setWindowModality(Qt::WindowModal);
    qApp->setProperty("windowIsOpen", 1);
    // Called after each change of windowIsOpen, so the buttons are refreshed when the dialog opens
    // and again when it ends. exec runs its own event loop, and worker signals and timers keep
    // arriving in between.
    UpdateButtons();
    const int result = dialog->exec();
    qApp->setProperty("windowIsOpen", 0);
    UpdateButtons();
    return result;
}

void MainWindow::on_actionImportieren_triggered()
{
    qApp->setProperty("windowIsOpen", 1);
    UpdateButtons();
    auto *dialog = new CsvImport(listState.currentFolder, this);
    connect(dialog, &CsvImport::sendaddNewsItem, this, qOverload<NewsItem>(&MainWindow::addNewsItem));
    if (folderModel) {
        // Queued, so the folder numbers change when the event loop gets to them and not inside the
        // import's emit. Without a folder model the import still runs and no counts are passed on.
        connect(dialog, &CsvImport::changeFolderCount, folderModel,
                qOverload<int, int, bool>(&FolderModel::ChangeFolderCount), Qt::QueuedConnection);
    }
    dialog->setWindowModality(Qt::WindowModal);
    const int result = dialog->exec();
    // This dialog does not delete itself on close, so it is released here. deleteLater lets events
    // still under way for it finish first.
    dialog->deleteLater();
    if (result == QDialog::Accepted)
        reloadData(QString());
    qApp->setProperty("windowIsOpen", 0);
    UpdateButtons();
}

void MainWindow::on_actionExportieren_triggered()
{
    if (!db)
        return;
    QList<int> ids;
    // Decides what the ids stand for: selected conversations if the message centre is visible,
    // otherwise selected ads. The flag goes to the export together with the ids, as the numbers
    // alone do not tell the two apart. With nothing selected, the export is still called with an
    // empty list.
    const bool messages = conversations && conversations->isVisible();
    if (messages) {
        for (QListWidgetItem *item : conversations->messageList()->selectedItems())
            ids << item->data(Qt::UserRole + 6).toInt();
    } else {
        for (QTreeWidgetItem *item : ui->itemlist->selectedItems())
            ids << item->data(0, IdRole).toInt();
    }
    qApp->setProperty("windowIsOpen", 1);
    UpdateButtons();
    ExportAction::run(this, db, ids, messages);
    qApp->setProperty("windowIsOpen", 0);
    UpdateButtons();
}

void MainWindow::on_actionCommunitychat_anzeigen_triggered()
{
    // isHidden tells whether the dock itself was closed, so a dock that is out of sight just
    // because the main window is hidden still counts as open. A closed dock gives true and is
    // shown, an open one is hidden.
    const bool show = ui->communityDock->isHidden();
    ui->communityDock->setVisible(show);
    ui->actionCommunitychat_anzeigen->setChecked(show);
    // Start-up reads this option to decide whether the chat dock opens. It is written here on the
    // user's click, not in the visibility handler, so other changes of visibility leave the stored
    // choice alone.
    if (db)
        db->setOption(QStringLiteral("ComIsVisibleY"), show ? QStringLiteral("1") : QStringLiteral("0"));
}

