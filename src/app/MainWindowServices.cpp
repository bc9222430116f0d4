// Thin bodies of the folder-tree, ad-list, ad-operation, search-agent,
// settings, tool and community members of the main window. Each subsystem
// replaces its bodies here when it arrives; the names stay.

#include "MainWindow.h"

#include "PrivacyDialog.h"

#include "ui_MainWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

#include <memory>

#include "adlist/ItemListControls.h"
#include "adlist/ItemListWidget.h"
#include "categories/EditCategory.h"
#include "common/BrowserOpener.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "community/CommunityWidget.h"
#include "db/Dbfunc.h"
#include "folders/AccountList.h"
#include "folders/FolderModel.h"
#include "folders/FolderSql.h"
#include "folders/FolderTreeController.h"
#include "messages/Conversations.h"
#include "settings/SettingsDialogRun.h"
#include "widgets/InputTextDialog.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OwnTreeView.h"
#include "widgets/WindowActions.h"

// Folder tree and account list ------------------------------------------------

void MainWindow::loadFolderStructure()
{
    if (!folderTree) {
        folderTree = new FolderTreeController(db, ui->treeView, ui->itemlist, &listState, this, WindowActions(this));
        folderTree->dialogs().askName = [](QWidget *parent, const QString &current, QString &name) {
            EditCategory dialog(parent, current);
            if (dialog.exec() != QDialog::Accepted)
                return false;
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
    prepareItemList();
}

void MainWindow::connectFolderTree()
{
    connect(folderTree, &FolderTreeController::showConversations, this, [this](bool load, int folder) {
        showConversations(false, nullptr);
        if (load && conversations)
            conversations->reloadList(folder, QString(), false);
        folderTree->setConversationsShown(true);
        if (accountList)
            accountList->setConversationsShown(true);
    });
    connect(folderTree, &FolderTreeController::clearSearchRequested, this, [this] {
        if (!searchField)
            return;
        const QSignalBlocker quiet(searchField);
        searchField->clear();
    });
    connect(folderTree, &FolderTreeController::currentFolderChanged, this, [this] {
        if (conversations)
            conversations->hide();
        folderTree->setConversationsShown(false);
        if (accountList)
            accountList->setConversationsShown(false);
        ui->splitter->show();
        ui->widget_3->show();
        ui->SearchBarWidget->show();
        showSearchResultBar();
        ui->itemlist->reloadIfChanged();
        if (ui->itemlist->isFilling()) {
            // The rows arrive in batches: decide the focus once they are in.
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = connect(ui->itemlist, &ItemListWidget::fillFinished, this, [this, once] {
                disconnect(*once);
                applyFolderFocusRule();
            });
        } else {
            applyFolderFocusRule();
        }
        UpdateButtons();
    });
    connect(folderTree, &FolderTreeController::currentFolderReselected, this, [this] {
        showSearchResultBar();
        applyFolderFocusRule();
        UpdateButtons();
    });
    connect(folderTree, &FolderTreeController::updateButtonsRequested, this, &MainWindow::UpdateButtons);
    connect(folderTree, &FolderTreeController::getStatus, this, &MainWindow::updateStatusBar);
}

void MainWindow::showSearchResultBar()
{
    ui->FilterWidget->setVisible(searchField && !searchField->text().isEmpty());
}

void MainWindow::applyFolderFocusRule()
{
    if (ui->itemlist->topLevelItemCount() > 0)
        ui->itemlist->setFocus(Qt::OtherFocusReason);
    else
        ui->treeView->setFocus(Qt::OtherFocusReason);
}

void MainWindow::prepareItemList()
{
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

    accountList = new AccountList(db, ui->widget_3, ui->RightActWidget, itemListControls->filterMenu(),
                                  ui->treeView, &listState, this);
    list->setAccountList(accountList);
    connect(accountList, &AccountList::reloadRequested, list, [list] { list->reloadData(); });

    connect(list, &ItemListWidget::totalsChanged, this, [this](const QString &text) {
        ui->statusBar->showMessage(text);
    });
    connect(list, &ItemListWidget::updateButtonsRequested, this, &MainWindow::UpdateButtons);
    connect(list, &ItemListWidget::editRequested, this, &MainWindow::on_actionAnzeige_bearbeiten_triggered);
    connect(list, &ItemListWidget::doSetReaded, this, &MainWindow::doSetReaded);
    connect(list, &ItemListWidget::markerChanged, this, [this](const QString &id, int marker) {
        db->notifyWorkstations(QStringLiteral("mainmarker:%1:%2").arg(id).arg(marker));
    });

    connect(itemListControls, &ItemListControls::viewFilterChosen, this, [this](const QString &text) {
        if (QToolButton *button = accountList->filterMenuButton())
            button->setText(text);
        accountList->setFilterResetActive();
    });
    connect(itemListControls, &ItemListControls::restartNeeded, this,
            [this](const QString &text) { showMessage(this, text, 0); });
    connect(itemListControls, &ItemListControls::markerEditRequested, this, &MainWindow::editMarkers);
}

void MainWindow::loadAccountList()
{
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

void MainWindow::setSelectionMarker(int marker)
{
    ui->itemlist->setSelectionMarker(marker);
}

void MainWindow::reloadData()
{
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
}

void MainWindow::completePendingRestore()
{
}

void MainWindow::InitComThread()
{
}

void MainWindow::InitUpdater()
{
}

void MainWindow::on_CommunityView_customContextMenuRequested(const QPoint &pos)
{
    Q_UNUSED(pos)
}

void MainWindow::on_communityDock_visibilityChanged(bool visible)
{
    ui->actionCommunitychat_anzeigen->setChecked(visible);
    if (communityWidget)
        communityWidget->dockVisible = visible;
}

// The marker editor belongs to the ad operations; after it the menus are
// built anew.
void MainWindow::editMarkers()
{
    if (!itemListControls)
        return;
    itemListControls->loadMarkerMenu();
    itemListControls->loadMarkerFilterMenu();
}

void MainWindow::on_actionNeue_Anzeige_triggered()
{
}

void MainWindow::on_actionAnzeige_bearbeiten_triggered()
{
}

void MainWindow::on_actionAls_Vorlage_triggered()
{
}

void MainWindow::on_actionZusammenf_hren_triggered()
{
}

void MainWindow::on_actionHochladen_triggered()
{
}

void MainWindow::on_actionStartzeit_planen_triggered()
{
}

void MainWindow::on_actionSuchen_und_ersetzen_triggered()
{
}

void MainWindow::on_actionIm_Browser_anzeigen_triggered()
{
}

void MainWindow::on_actionAls_gesehen_markieren_triggered()
{
}

void MainWindow::on_actionAnzeige_ber_Schnittstelle_abgleichen_triggered()
{
}

void MainWindow::on_actioneBay_KleinanzeigenReset_triggered()
{
}

void MainWindow::on_actionmarkt_deReset_triggered()
{
}

void MainWindow::on_actionQuokaReset_triggered()
{
}

void MainWindow::on_actionshpock_triggered()
{
}

void MainWindow::on_actionwillhaben_triggered()
{
}

void MainWindow::on_actionBeschreibung_der_Vorlagen_bernehmen_triggered()
{
}

void MainWindow::on_action_nderungsdatum_der_Auswahl_zur_cksetzen_triggered()
{
}

void MainWindow::on_actionBeenden_triggered()
{
}

void MainWindow::on_actionPausieren_triggered()
{
}

void MainWindow::on_actionVerl_ngern_triggered()
{
}

void MainWindow::on_actionL_schen_triggered()
{
}

void MainWindow::on_actionAuswahl_l_schen_und_neu_einlesen_triggered()
{
}

void MainWindow::on_actionKonversationen_zur_Anzeige_triggered()
{
}

void MainWindow::on_actionAusschneiden_triggered()
{
}

void MainWindow::on_actionKopieren_triggered()
{
}

void MainWindow::on_actionEinf_gen_triggered()
{
}

void MainWindow::on_actionNeue_Suche_triggered()
{
}

void MainWindow::on_actionSuche_bearbeiten_triggered()
{
}

void MainWindow::on_actionSuche_im_Browser_anzeigen_triggered()
{
}

void MainWindow::on_actionSuchagent_aktivieren_triggered()
{
}

void MainWindow::on_actionAlle_Agenten_im_Ordner_aktivieren_triggered()
{
}

void MainWindow::on_actionAlle_Agenten_im_Ordner_deaktivieren_triggered()
{
}

void MainWindow::on_actionDiesen_Agenten_als_gelesen_markieren_triggered()
{
}

void MainWindow::on_actionAlle_Suchagenten_leeren_triggered()
{
}

void MainWindow::on_actionDiesen_Anbieter_berwachen_triggered()
{
}

void MainWindow::on_actionAnfrage_stellen_triggered()
{
}

void MainWindow::on_actionAnfrage_stellen_news_triggered()
{
}

void MainWindow::on_actionEinstellungenSuchagent_triggered()
{
}

void MainWindow::on_actionEinstellungen_triggered()
{
    // Also armed by a timer at start-up: nothing opens once the program goes down.
    if (isAppDown())
        return;
    qApp->setProperty("windowIsOpen", 1);
    UpdateButtons();
    const SettingsOutcome outcome = runSettingsDialog(this);
    qApp->setProperty("windowIsOpen", 0);
    UpdateButtons();
    if (isAppDown() || (!outcome.accountsChanged && !outcome.interfacesChanged))
        return;
    // A first start without accounts runs no worker until now; running
    // workers are only woken, never started twice.
    InitThreads();
    if (outcome.accountsChanged) {
        emit DoAdsNow(true);
        emit DoMessagesNow(true);
    }
    if (outcome.interfacesChanged) {
        emit DoShopwareNow();
        emit DoEbayNow();
    }
}

int MainWindow::execWindowModal(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    qApp->setProperty("windowIsOpen", 1);
    UpdateButtons();
    const int result = dialog->exec();
    qApp->setProperty("windowIsOpen", 0);
    UpdateButtons();
    return result;
}

void MainWindow::on_actionDatenverzeichnis_ffnen_triggered()
{
    if (db)
        QDesktopServices::openUrl(QUrl::fromLocalFile(db->dataPath()));
}

void MainWindow::on_actionImportieren_triggered()
{
}

void MainWindow::on_actionExportieren_triggered()
{
}

void MainWindow::on_actionStatistik_triggered()
{
}

void MainWindow::on_actionAnzeige_auf_Aktualit_t_pr_fen_triggered()
{
}

void MainWindow::on_actionDubletten_Finder_triggered()
{
}

void MainWindow::on_actionDatenbank_aufr_umen_triggered()
{
    if (db)
        db->cleanUpDatabase();
}

void MainWindow::on_actionNicht_mehr_genutzte_Bilder_aufr_umen_triggered()
{
}

void MainWindow::on_actionAnzeigen_mit_fehlenden_Bildern_markieren_triggered()
{
}

void MainWindow::on_actionSKU_Verbindungen_herstellen_triggered()
{
}

void MainWindow::on_actionPlattformkategorien_der_Vorlagen_bernehmen_triggered()
{
}

void MainWindow::on_actionSupportanweisung_triggered()
{
}

void MainWindow::on_actionSQL_Befehl_ausf_hren_triggered()
{
    // The dialog runs the statement on a connection of its own and stays
    // open with the error when it fails.
    execWindowModal(new InputTextDialog(this, QString(), false, false));
}

void MainWindow::on_actionHilfe_zum_Kalvento_triggered()
{
    openUrlInBrowser(FolderSql::joinUrl(qApp->property("helpurl").toString(), QStringLiteral("/help")));
}

void MainWindow::on_actionWebseite_triggered()
{
    openUrlInBrowser(ServiceEndpoints::instance().url(QStringLiteral("website")));
}

void MainWindow::on_actionDatenschutz_triggered()
{
    const bool accepted = db && db->getOption(QStringLiteral("acceptpriv"), QStringLiteral("0")) == QLatin1String("1");
    execWindowModal(new PrivacyDialog(this, accepted));
}

void MainWindow::on_actionSupport_triggered()
{
}

void MainWindow::on_actionDatenbank_sichern_triggered()
{
}

void MainWindow::on_actionDatenbank_wiederherstellen_triggered()
{
}

void MainWindow::on_actionAuf_Update_berpr_fen_triggered()
{
}

void MainWindow::on_actionCommunitychat_anzeigen_triggered()
{
    const bool show = ui->communityDock->isHidden();
    ui->communityDock->setVisible(show);
    ui->actionCommunitychat_anzeigen->setChecked(show);
    if (db)
        db->setOption(QStringLiteral("ComIsVisibleY"), show ? QStringLiteral("1") : QStringLiteral("0"));
}

void MainWindow::on_actionPrivate_Nachricht_senden_triggered()
{
}
