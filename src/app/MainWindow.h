#pragma once

#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

#include "ClosingSteps.h"
#include "community/Community.h"
#include "adops/Outbox.h"
#include "folders/AdListState.h"
#include "common/NewsItem.h"

class QLineEdit;
class QMenu;
class QStandardItemModel;
class QSystemTrayIcon;
class QTreeWidgetItem;
class AddItem;
class Dbfunc;
class PresentAds;
class FlowLayout;
class FolderModel;
class FolderTreeItem;
class FolderTreeController;
class AccountList;
class ItemListControls;
class Conversations;
class CommunityWidget;
class ThemeProbe;
class QSplashScreen;
class QThread;
class WorkerThreads;
class LanguageLoader;
class EbayKl_Ads;
class EbayKl_Lister;
class MarktDe_Conversations;
class EbaySearchAgent;

namespace Ui {
class MainWindow;
}

// The program's one main window. Its members are spread over several files:
//   MainWindow.cpp          form, chrome, dark theme, action state, window operations
//   MainWindowView.cpp      the "Ansicht" menu and the saved window layout
//   MainWindowServices.cpp  thin bodies of the folder, ad-list, ad-operation,
//                           search-agent, settings, tool and community slots
//   MainWindowStartup.cpp   constructor, worker threads, shutdown, tray, language
//   MainWindowActivity.cpp  activity list, notifications, workstation poll
//   MainWindowCommunity.cpp community start-up, user list, private chats
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // ---------------------------------------------------------------------
    // Start-up, threads, shutdown and language (MainWindowStartup.cpp)
    // The constructor calls setupWindow() at the form step, then
    // restoreWindowLayout() after the ad list. It also owns the slots of "Alle Konten
    // aktualisieren", "Schnittstellen zurücksetzen", "Schnittstelle
    // synchronisieren" and "Beenden" (declare them in this block).
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // True when the start-up ended early (no SSL, no database, terms
    // declined); main() then ends the process with exit code 0.
    bool startupFailed() const { return m_startupFailed; }
    // The worker threads, for the shutdown and for tests.
    WorkerThreads *workerThreads() const { return m_workerThreads; }

signals:
    void DoAdsNow(bool what);
    void DoMessagesNow(bool what);
    void DoSearchNow(bool what);
    void DoListNow(bool what);
    void DoShopwareNow();
    void DoEbayNow();
    void AddFileToRemove(QString filename);
    void doSetReaded(QString id, int fromFolder);
    // After the settings dialog has closed: the community name, "??" when none.
    void SendNewUsernameToComm(QString newUsername);
    // The settings dialog has closed (its reply templates may have changed):
    // the template boxes of open windows fill themselves anew.
    void settingsClosed();

public slots:
    void InitThreads();
    void SlotForDoMessageNow(bool what);
    void triggerDoMessage();
    void SyncComplete(int newactivecount, int newpausedcount, int newdeletedcount, int newoutgoingcount);
    void recAdsSyncStatus(bool state);
    void setIsInSyncState(bool wat);
    void updateStatusBar(QString stat, int totalStat, int detailStat);
    void showEbayLoginPopUp(QString username, QString password);
    void showHide(QSystemTrayIcon::ActivationReason reason);
    void restoreWin();
    void handleApplicationStateChanged(Qt::ApplicationState state);

private slots:
    void on_actionAlle_Konten_aktualisieren_triggered();
    void on_actionSchnittstelle_synchronisieren_triggered();
    void on_actionSchnittstellen_zur_cksetzen_triggered();
    void on_actionBeenden_2_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool runStartup();
    bool openDatabase(QSplashScreen &splash);
    // A MySQL server that cannot be reached: the connect dialog until it
    // can (the main connection built again on dataPath), or the seller
    // ends (false).
    bool connectToReachableServer(QSplashScreen &splash, const QString &dataPath);
    void chooseDataPath();
    bool proveDatabaseWritable(QSplashScreen &splash);
    // A store the start cannot use (MainWindowStoreCheck.cpp): says what is
    // wrong; a data file of 0 bytes may be started anew. True when the start
    // goes on with a usable store.
    bool settleStoreFailure(QSplashScreen &splash);
    void checkStoreAfterFirstPaint();
    void publishIdentity();
    void removeTemporaryFiles(QSplashScreen &splash);
    // Ends the worker threads within timeoutMs (see WorkerThreads::stopAll).
    void stopWorkers(int timeoutMs);
    void saveWindowLayout();
    // The window can always be reached again: without a system tray it is
    // never hidden into one.
    bool trayAvailable() const;

    bool m_startupFailed = false;
    bool m_closing = false;
    // Before the program ends: each open ad editor with changes the seller
    // made asks whether they may go; false when one answer was no (the
    // program then keeps running). Asked once per quit.
    bool openEditorsMayClose();
    // Once the editors said yes: the normal way out, windows close (the
    // editors without a second question), workers stop, then the event
    // loop ends.
    void endProgramWithEditorsAsked();
    bool m_editorsAsked = false;
    // The steps of the closing, from closeEvent to the end of the destructor.
    // The jobs and the workers share one budget; the workers get at least a
    // moment of their own after it (then the stubborn ones are ended).
    static constexpr int kClosingBudgetMs = 10000;
    static constexpr int kLeastWorkerWaitMs = 1000;
    std::unique_ptr<ClosingSteps> m_closingSteps;
    WorkerThreads *m_workerThreads = nullptr;
    LanguageLoader *m_languageLoader = nullptr;
    EbayKl_Ads *m_adsWorker = nullptr;
    QThread *m_adsThread = nullptr;
    MarktDe_Conversations *m_conversationWorker = nullptr;
    QThread *m_conversationThread = nullptr;
    EbaySearchAgent *m_searchAgentWorker = nullptr;
    QThread *m_searchAgentThread = nullptr;
    EbayKl_Lister *m_listerWorker = nullptr;
    QThread *m_listerThread = nullptr;
    class CommunityThread *m_communityWorker = nullptr;
    QThread *m_communityThread = nullptr;
    class PrivateChats *m_privateChats = nullptr;
    QMenu *m_communityMenu = nullptr;
    class QLabel *m_statusTotals = nullptr;

public:
    // ---------------------------------------------------------------------

    // ---------------------------------------------------------------------
    // Activity list, notifications and workstation poll (MainWindowActivity.cpp)
    // ---------------------------------------------------------------------
public:
    // The text of the search field.
    QString searchFieldText() const;
    class NewsListItemModel *newsModel = nullptr;
    QMenu *newsMenu = nullptr;
    // True while the user's own end, pause or extend action runs.
    bool ownAdOperationRunning = false;
    // Conversations whose window opens once the user is free, in arrival order.
    QStringList waitingPopUps;
    // The outcome of an action the user started: in the status line, and as
    // a balloon where there is a tray.
    void announce(const QString &title, const QString &text);
    // True when the statement finds a row. Otherwise the seller reads
    // noneText, or why the database could not answer, and false follows.
    bool findsAnyOrTells(const QString &statement, const QString &noneText);

public slots:
    void InitNewsList();
    void addNewsItem(NewsItem item);
    void addNewsItem(NewsItem item, QString folder);
    // False when the entry could not be stored.
    bool AddFullNews(QString typ, QString title, QString message, QString id);
    void sendNotification(QString what);
    void messageRefresh(QString id);
    void checkWaitingPopups();
    void mainAlert(QString messageid, QString message);
    void messageClickedOnBaloon();
    void doUpdateAMessage(QString id);
    void doRemoveAMessage(QString id);
    void ReCheck();

private slots:
    void on_newslist_customContextMenuRequested(const QPoint &pos);
    void on_newslist_doubleClicked(const QModelIndex &index);
    void on_actionListe_leeren_triggered();
    void on_actionNeue_Besucher_anzeigen_triggered();
    void on_actionNeue_Beobachter_anzeigen_triggered();
    void on_actionNeue_Suchergebnisse_anzeigen_triggered();
    void on_MainAlertAbortButton_clicked();

private:
    bool userIsBusy() const;
    void openOrQueuePopUp(const QString &id);
    void selectAdRow(QTreeWidgetItem *row);
    void storeShowOption(QAction *action);
    bool placeNewsItem(const NewsItem &item);
    // Shown entry ids, the ad-list reactions and the poll (a child object).
    class ActivityState *activityState();
    // Rows of paused or resumed ads that were filed after their entry.
    void settlePendingActivity();
    ActivityState *m_activityState = nullptr;
    bool m_newsBusy = false;
    QString m_lastAlertId;
    // End of the activity block ---------------------------------------------
public:

    // Form and chrome --------------------------------------------------------

    // Builds the form (menus, tool bar, docks, status bar; slots connected by
    // name) and applies the chrome adjustments that follow it.
    void setupWindow();

    // Decides on the dark theme from "local.setup" in dataPath and the
    // desktop's theme, and applies it. The probe may be null (system probe).
    static bool applyThemeChoice(const QString &dataPath, ThemeProbe *probe = nullptr);

    // The ad-list filter menu (the account list's "Filtern" button), made of
    // the form's filter actions by the ad list's controls.
    QMenu *filterMenu() const;

    // Window operations used by the ad list and the ad operations.
    void freezeItemList(bool freeze);
    void setMainWidgetsEnabled(bool enabled);
    QTreeWidgetItem *findItemRow(const QString &id) const;
    void showConversations(bool load, FolderTreeItem *node);
    // Whether the message centre stands in place of the ad list, as the
    // folder tree and the account list must know: a click on the folder
    // shown before it brings the ad list back.
    void setConversationsShown(bool shown);

    // The splitter sizes of a first start; restoreWindowLayout, called after
    // it, puts back what the seller arranged.
    void applyFirstStartLayout();
    // Saved geometry, window state and splitter states.
    void restoreWindowLayout();

    // Runs an ad editor window-modal ("windowIsOpen" meanwhile); true when
    // it saved. An editor that ended while loading is not shown.
    bool runEditor(AddItem *editor, bool reload = true);

    Ui::MainWindow *form() const { return ui; }

    // Runs a dialog window-modal with "windowIsOpen" set and the action
    // state applied before and after; returns its result. The caller keeps
    // the dialog (execWindowModal hands it to delete-on-close).
    int runWindowModal(class QDialog *dialog);

    // Registers the program's pictures (kalvento.qrc lives in a static library).
    static void initResources();

public slots:
    void UpdateButtons();
    // Runs the marker editor, then rebuilds the marker menus.
    void editMarkers();
    void RemoveMeFromList(QWidget *window);
    // An ad editor opened for a new ad saved it.
    void neueanzeige(int id, int folder);
    // The ad list's offer to list an ad anew whose listing is gone (the
    // clicked row's ad, itemId).
    void askReinsert(QString platformId, QString platform, QString itemId);
    // Edits one ad wherever it is filed (the conversation window's button).
    void editAd(QString itemId);
    // An enquiry dialog sent its enquiry: the ad's row, notification,
    // activity entry, and the conversation worker is woken.
    void neueanfrage(int id, QString title, QString itemid);

public:
    // Puts one ad into this workstation's outbox (new listing, update or
    // retry); true when every statement succeeded.
    bool queueForPublishing(const QString &itemId, Outbox::Kind kind, int folderOld);
    // After the settings closed: the re-uploads the account editor asked
    // for (changed footer or legal notice) go into the outbox.
    void queueAccountReuploads();
public slots:

    // Folder tree and account list ---------------------------------------
public:
    void loadFolderStructure();
    void loadAccountList();
public slots:
    void SendAccountStatus(int account, int stat, const QString &message);

    // Ad list --------------------------------------------------------------
public:
    void setupItemList();
    void setSort(int mode, bool initial);
    void loadMarkerFilterMenu();
    void setItemListHeaders();
    void showItemTotals();
    // The totals of the list shown (ads or conversations): a permanent part
    // of the status bar, which no passing message (a menu's hover tip)
    // replaces.
    void showStatusTotals(const QString &text);
    void setSelectionMarker(int marker);
public slots:
    void reloadData();
    void reloadData(const QString &query);
    // Shows the folder's ads in the list, the folder the tree's current
    // node; false when the tree has no such folder.
    bool showFolder(int folder);

    void searchby_returnPressed();
    void searchby_textChanged(const QString &text);

    // Search agents, tools and community -----------------------------------
public:
    void cleanUpOldAgentResults();
    // False when the program must end (the data directory could not be
    // put back after a failed swap).
    bool completePendingRestore();
    // Closes every connection and opens the main one on dataPath as a start
    // does.
    void reopenMainConnection(const QString &dataPath);
    // Puts the old data of the swap back in place (RestoreSwap::undo) with
    // every connection closed, then opens the main one again; false when
    // they could not be put back.
    bool undoSwap(const QString &dataPath);
    // RestoredDatabaseCheck::usable of an unpacked backup's database, run
    // off the window's thread with a busy bar in the status frame.
    bool restoredDatabaseUsable(const QString &file, QString *why);
    // After the swap with MySQL: the tables (in one transaction, with
    // progress in a window) and shared pictures of the restored data
    // directory back into place. Tables that could not be restored change
    // nothing and the swap is undone, with a message; false when the program
    // must end (the old data could not be put back, or whether the tables
    // were restored is unknown: the next start offers the restore again).
    bool restoreMySqlTables(const QString &dataPath, const QString &restoreFolder, const QString &oldFolder);
    // After the restored tables are in place: their ads that may have been
    // published since the backup are held (RestoredPublications); the
    // seller's note on them, a null text (after an error shown) when they
    // could not be held.
    // present: what the replaced tables knew of their ads.
    QString holdRestoredPublications(const PresentAds &present);
    // What the data folder the restore moved aside knew of its ads.
    PresentAds readReplacedAds(const QString &oldFolder);
    // The note on the held and linked ads for the restore's message (empty
    // for none).
    static QString restoredPublicationsNote(int checked, int forSeller, int linked);
    // A start after a swap that ended in the middle: the old data back in
    // place of dataPath (RestoreSwap::recover), with a message; false when
    // they could not be (the program ends).
    bool recoverInterruptedRestore(const QString &dataPath);
    // The same for the portable and the standard data directory, before the
    // database is opened.
    bool recoverInterruptedRestores();
    // What a restore cut off in its unpacking or a backup that did not end
    // left beside the data directory goes, the restore told.
    void removeJobLeftovers();
    // After the swap: the restored store is refused by the start (a newer
    // version, cannot be opened); the old data go back in place, with a
    // message. False when they could not (the program ends).
    bool undoRefusedRestore(const QString &dataPath, const QString &restoreFolder);
    // Starts the community: the account check beside the window, then the
    // user-list worker (startCommunityWorker) once the check has ended.
    void InitComThread();
    void startCommunityWorker();
    // The community list's worker and the private chats, for tests.
    class CommunityThread *communityWorker() const { return m_communityWorker; }
    class PrivateChats *privateChats() const { return m_privateChats; }
    // The release offer of the update check: downloads and verifies the
    // installer beside the window, asks, and starts it; done(true) when it
    // started (MainWindowHelp.cpp).
    void offerUpdate(const QString &version, std::function<void(bool)> done);
    // Starts the verified "kvsetup.exe" of folder; true when it started.
    bool runUpdateInstaller(const QString &folder);
    class UpdateCheck *updateChecker();
public slots:
    void InitUpdater();
    // Results of the maintenance jobs (MainWindowTools.cpp).
    void setCanCheckAds();
    void reenableMenuItemsAfterFinish();
    void setAdIsOk(bool good, QString itemid, QString aPrice);

    // Community list and private chats (MainWindowCommunity.cpp)
    void addCommunityItem(QString itemName, QString coImg);
    void removeCommunityItem(QString itemName);
    void updateCommunityHeader(QString stat);
    void showChatPopUp(QString id, QString title, bool forceOpen);

private slots:
    // Form widgets. The folder tree, the ad list and its filter boxes are
    // connected by FolderTreeController and ItemListControls themselves.
    void on_CommunityView_customContextMenuRequested(const QPoint &pos);
    void on_communityDock_visibilityChanged(bool visible);

    // "Ansicht" (MainWindowView.cpp)
    void on_actionToolbar_anzeigen_2_triggered();
    void on_actionToolbar_verkleinern_triggered();
    void on_actionStatusbar_anzeigen_triggered();
    void on_actionAktivit_ten_anzeigen_triggered();
    void on_actionSchriftgr_e_vergr_ern_triggered();
    void on_actionSchriftgr_e_verkleinern_triggered();

    // Ad operations
    void on_actionNeue_Anzeige_triggered();
    void on_actionAnzeige_bearbeiten_triggered();
    void on_actionAls_Vorlage_triggered();
    void on_actionZusammenf_hren_triggered();
    void on_actionHochladen_triggered();
    void on_actionStartzeit_planen_triggered();
    void on_actionSuchen_und_ersetzen_triggered();
    void on_actionIm_Browser_anzeigen_triggered();
    void on_actionAls_gesehen_markieren_triggered();
    void on_actionAnzeige_ber_Schnittstelle_abgleichen_triggered();
    void on_actioneBay_KleinanzeigenReset_triggered();
    void on_actionmarkt_deReset_triggered();
    void on_actionQuokaReset_triggered();
    void on_actionshpock_triggered();
    void on_actionwillhaben_triggered();
    void on_actionBeschreibung_der_Vorlagen_bernehmen_triggered();
    void on_action_nderungsdatum_der_Auswahl_zur_cksetzen_triggered();
    void on_actionBeenden_triggered();
    void on_actionPausieren_triggered();
    void on_actionVerl_ngern_triggered();
    void on_actionL_schen_triggered();
    void on_actionAuswahl_l_schen_und_neu_einlesen_triggered();
    void on_actionKonversationen_zur_Anzeige_triggered();
    void on_actionAusschneiden_triggered();
    void on_actionKopieren_triggered();
    void on_actionEinf_gen_triggered();

    // Search agents
    void on_actionNeue_Suche_triggered();
    void on_actionSuche_bearbeiten_triggered();
    void on_actionSuche_im_Browser_anzeigen_triggered();
    void on_actionSuchagent_aktivieren_triggered();
    void on_actionAlle_Agenten_im_Ordner_aktivieren_triggered();
    void on_actionAlle_Agenten_im_Ordner_deaktivieren_triggered();
    void on_actionDiesen_Agenten_als_gelesen_markieren_triggered();
    void on_actionAlle_Suchagenten_leeren_triggered();
    void on_actionDiesen_Anbieter_berwachen_triggered();
    void on_actionAnfrage_stellen_triggered();
    void on_actionAnfrage_stellen_news_triggered();
    void on_actionEinstellungenSuchagent_triggered();

public slots:
    // Settings (also armed by a timer at start-up)
    void on_actionEinstellungen_triggered();
    // The template boxes' "Vorlagen bearbeiten": the settings on their
    // reply-template tab, without the community client.
    void editReplyTemplates();
    // Tools (also called by the start-up after a database error)
    void on_actionDatenverzeichnis_ffnen_triggered();

private slots:
    // Tools, help and updates
    void on_actionImportieren_triggered();
    void on_actionExportieren_triggered();
    void on_actionStatistik_triggered();
    void on_actionAnzeige_auf_Aktualit_t_pr_fen_triggered();
    void on_actionDubletten_Finder_triggered();
    void on_actionDatenbank_aufr_umen_triggered();
    void on_actionNicht_mehr_genutzte_Bilder_aufr_umen_triggered();
    void on_actionAnzeigen_mit_fehlenden_Bildern_markieren_triggered();
    void on_actionSKU_Verbindungen_herstellen_triggered();
    void on_actionPlattformkategorien_der_Vorlagen_bernehmen_triggered();
    void on_actionSupportanweisung_triggered();
    void on_actionSQL_Befehl_ausf_hren_triggered();
    void on_actionHilfe_zum_Kalvento_triggered();
    void on_actionWebseite_triggered();
    void on_actionDatenschutz_triggered();
    void on_actionSupport_triggered();
    void on_actionDatenbank_sichern_triggered();
    void on_actionDatenbank_wiederherstellen_triggered();
    void on_actionAuf_Update_berpr_fen_triggered();
    void on_actionForum_triggered();

    // Community
    void on_actionCommunitychat_anzeigen_triggered();
    void on_actionPrivate_Nachricht_senden_triggered();

public:
    // Members shared by the files listed above ------------------------------

    // The chat client is built before anything else.
    Community community;

    Ui::MainWindow *ui = nullptr;
    Dbfunc *db = nullptr;                 // the connection "mainconnection"

    QSystemTrayIcon *trayIcon = nullptr;
    QMenu *trayMenu = nullptr;

    Conversations *conversations = nullptr;   // message centre, hidden at first
    CommunityWidget *communityWidget = nullptr;
    FolderModel *folderModel = nullptr;       // the tree's model, from folderTree
    FolderTreeController *folderTree = nullptr;
    AccountList *accountList = nullptr;
    ItemListControls *itemListControls = nullptr;
    QStandardItemModel *communityListModel = nullptr;

    int basePointSize = 0;
    // Current folder, its kind, the chosen sub-folder of "Aktiv", sort way
    // and view style, shared with the folder tree and the ad list.
    AdListState listState;
    bool minimiseToTray = false;
    bool workersStarted = false;
    bool reloadSuppressed = true;

    // Cut, copy and paste of ads
    QStringList copiedItems;
    QStringList cutItems;
    int cutSourceFolder = 0;

    // Ad ids the message centre's list is restricted to
    QStringList conversationAdFilter;

    // Chrome
    FlowLayout *filterBarLayout = nullptr;
    QLineEdit *searchField = nullptr;
    QList<QPointer<QWidget>> openWindows;   // ad editors and enquiry windows

private:
    void adjustForm();
    // Runs a dialog window-modal (deleted on close) with "windowIsOpen" set
    // and the action state applied before and after; returns its result.
    int execWindowModal(class QDialog *dialog);
    // Runs the settings dialog and what follows its close (both openers).
    void openSettings(bool templatesTab);
    // Maintenance jobs: a job on a thread of its own; an action greyed while
    // its job runs stays greyed whatever UpdateButtons decides.
    void startMaintenanceJob(class ImageCleaner *job);
    void holdAction(QAction *action);
    void releaseAction(QAction *action);
    QSet<QAction *> m_heldActions;
    // The restore folder a swap cut off in the middle was put back to at
    // this start (RestoreSwap::recover): with MySQL its pending record may
    // have gone with the tables it replaced, and is written again.
    QString m_undoneRestoreFolder;
    class UpdateCheck *m_updateCheck = nullptr;
    // Ends the program the normal way (workers stopped) for the installer.
    void quitForInstaller();
    // Hands the ad list its database, state, tree model, controls and the
    // account list, once, after the folder tree is built.
    void prepareItemList();
    void connectFolderTree();
    // After a folder click: the search-result bar follows the search box,
    // and the ad list gets the focus when it has rows, else the tree.
    void showSearchResultBar();
    void applyFolderFocusRule();
};
