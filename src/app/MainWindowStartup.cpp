#include "MainWindow.h"
#include "DatabaseConnectDialog.h"

#include "ui_MainWindow.h"

#include "common/ProgramVersion.h"
#include "LanguageLoader.h"
#include "PrivacyDialog.h"
#include "StartupPhases.h"
#include "WorkerThreads.h"
#include "adlist/ItemListControls.h"
#include "adops/ShopInterfaceActions.h"
#include "common/PeerCall.h"
#include "common/ProgramSettings.h"
#include "accounts/BrowserLogin.h"
#include "accounts/LoginBrowser.h"
#include "common/AccountItem.h"
#include "common/AdItem.h"
#include "common/AppFlags.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/NewsItem.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "tools/JobThread.h"
#include "tools/PendingRestore.h"
#include "tools/UpdateCheck.h"
#include "categories/Categories.h"
#include "community/CommunityWidget.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "editor/AddItem.h"
#include "editor/DroppedPictures.h"
#include "folders/FolderModel.h"
#include "messages/Conversations.h"
#include "searchagents/EbaySearchAgent.h"
#include "shops/Ebay.h"
#include "shops/Shopware.h"
#include "shops/shopware/ShopwareImporter.h"
#include "shops/woocommerce/WooCommerceImporter.h"
#include "shops/jtl/JtlImporter.h"
#include "shops/magento/MagentoImporter.h"
#include "shops/plentymarkets/PlentymarketsImporter.h"
#include "shops/afterbuy/AfterbuyImporter.h"
#include "shops/bridge/BridgeImporter.h"
#include "widgets/ConfirmDialog.h"
#include "widgets/MessageBoxes.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/publishing/EbayKl_Lister.h"
#include "messages/MessageTh.h"
#include "workers/conversations/MarktDe_Conversations.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFuture>
#include <QtConcurrent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QSettings>
#include <QSplashScreen>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>
#include <QUuid>

#include <cstdlib>

namespace {

const char *const BrowserAgent =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_14_6) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/80.0.3987.132 Safari/537.36";

// Temporary pictures removed per start; the rest goes at the next starts.
constexpr int MaxTemporaryFilesPerStart = 1001;

void showStep(QSplashScreen &splash, const QString &text)
{
    splash.showMessage(text, Qt::AlignBottom | Qt::AlignHCenter, QColor(255, 255, 255));
    QCoreApplication::processEvents();
}

// Plain files (no folders) of a folder, in directory order.
QStringList plainFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// Calls a member slot that another part of the window provides, by name, so
// the start-up keeps building while that part is still on its way.
void callByName(QObject *window, const char *member)
{
    if (window->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(QByteArray(member) + "()")) >= 0)
        QMetaObject::invokeMethod(window, member, Qt::DirectConnection);
    else
        qInfo() << "Start-up step not available yet:" << member;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    m_startupFailed = !runStartup();
}

MainWindow::~MainWindow()
{
    if (!m_closingSteps)
        m_closingSteps = std::make_unique<ClosingSteps>(kClosingBudgetMs);
    if (m_workerThreads && m_workerThreads->runningCount() > 0) {
        m_closingSteps->begin("workers");
        stopWorkers(m_closingSteps->remainingMs(kLeastWorkerWaitMs));
    }
    // The list's controls own delegates and menus made on the list: they go
    // while the list is still there.
    m_closingSteps->begin("window");
    delete itemListControls;
    itemListControls = nullptr;
    delete ui;
    ui = nullptr;
    if (db) {
        m_closingSteps->begin("database connections");
        Dbfunc::removeAllConnections();
        delete db;
        db = nullptr;
    }
    // The process waits for the tasks of the shared pool when it ends:
    // waited for here, so their time is logged with the other steps.
    m_closingSteps->begin("pool tasks");
    QThreadPool::globalInstance()->waitForDone(m_closingSteps->remainingMs(kLeastWorkerWaitMs));
    m_closingSteps->finish();
    delete communityListModel;
    communityListModel = nullptr;
    delete m_languageLoader;
    m_languageLoader = nullptr;
}

bool MainWindow::runStartup()
{
    // 1. Splash
    StartupPhases::begin();
    // The TLS library loads beside the splash and the settings; step 5 takes
    // the answer.
    QFuture<bool> tlsSupport = QtConcurrent::run(&logSslSupport);
    basePointSize = QApplication::font().pointSize();
    initResources();
    QSplashScreen splash(QPixmap(QStringLiteral(":/image32/images32/loadload.jpg")));
    splash.show();
    showStep(splash, tr("Warte kurz, Kalvento startet..."));
    StartupPhases::mark(QStringLiteral("splash"));

    // 2. Process-wide settings
    QCoreApplication *app = QCoreApplication::instance();
    const ServiceEndpoints &endpoints = ServiceEndpoints::instance();
    app->setProperty("browseragent", QString::fromLatin1(BrowserAgent));
    app->setProperty("helpurl", endpoints.url(QStringLiteral("helpurl")));
    app->setProperty("kvapiurl", endpoints.url(QStringLiteral("kvapiurl")));
    app->setProperty("ebaymaxlegth", 65);

    // 3. and 4.
    std::srand(static_cast<unsigned>(QTime::currentTime().msec()));
    qRegisterMetaType<NewsItem>("NewsItem");
    qRegisterMetaType<AccountItem>("AccountItem");
    qRegisterMetaType<AdItem>("AdItem");
    qRegisterMetaType<QList<AdItem>>("QList<AdItem>");
    installUrlRefusalMessage();
    Dbfunc::setMessageSink([](int kind, const QString &text) { showMessage(nullptr, text, kind); });
    Categories::registerAsFolderPicker();
    StartupPhases::mark(QStringLiteral("settings"));

    // 5. SSL
    if (!tlsSupport.result()) {
        splash.hide();
        showMessage(nullptr, tr("Die SSL Unterstützung ist nicht verfügbar, bitte wende Dich an den Support"), 0);
        return false;
    }

    // 6. Basic settings and the tray icon
    showStep(splash, tr("Lade Grundeinstellungen..."));
    QCoreApplication::setApplicationVersion(QStringLiteral(KALVENTO_VERSION));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvento"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kalvento"));
    setAppDown(false);
    app->setProperty("TextSizeSteps", 0);
    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setIcon(QIcon(QStringLiteral(":/image32/images32/icon_Kalvento.png")));
    trayMenu = new QMenu(this);
    trayIcon->setContextMenu(trayMenu);
    trayIcon->setToolTip(qAppName());
    trayIcon->setVisible(true);
    connect(trayIcon, SIGNAL(messageClicked()), this, SLOT(messageClickedOnBaloon()));

    // Until the seller's language is read from the database, the questions
    // of the start and their buttons are German, the source language.
    m_languageLoader = new LanguageLoader(QStringLiteral("de"));

    // 7. to 9. Database
    showStep(splash, tr("Konfiguriere Datenbank..."));
    if (!openDatabase(splash))
        return false;
    chooseDataPath();
    if (!proveDatabaseWritable(splash))
        return false;
    StartupPhases::mark(QStringLiteral("data directory and schema check"));

    // 10. A restore prepared in the previous run
    removeJobLeftovers();
    // With MySQL the record lives in the tables: a restore of them that
    // stood (or whose outcome is unknown) before the swap could end took
    // it away, while the data directory went back to the old one. The
    // restore is offered again, which makes both the backup's.
    if (db->isMySql && !m_undoneRestoreFolder.isEmpty() && PendingRestore::folder(*db).isEmpty()
        && !PendingRestore::record(*db, m_undoneRestoreFolder))
        qWarning() << "Restore: the interrupted restore could not be recorded again:" << db->lastError;
    if (!PendingRestore::folder(*db).isEmpty()) {
        if (!completePendingRestore())
            return false;
        // The MySQL server may have gone away during the restore: the start
        // goes on only with a connection, and the restore is settled there.
        if (db->isMySql && (!db->isOpen() || db->selectValue(QStringLiteral("SELECT 1")) != QLatin1String("1"))) {
            reopenMainConnection(db->dataPath());
            if (!connectToReachableServer(splash, db->dataPath()) || !proveDatabaseWritable(splash))
                return false;
            if (!PendingRestore::folder(*db).isEmpty())
                PendingRestore::clear(*db);
        }
    }

    // 11. Daily log file
    installLogFile(db->logsPath() + logFileName(Clock::today()));

    // 12. Language
    QString language = db->getOption(QStringLiteral("currentLanguage"), QLocale::system().name());
    if (language.isEmpty())
        language = QLocale::system().name();
    delete m_languageLoader;
    m_languageLoader = new LanguageLoader(language);

    // 13. Terms of use
    if (db->getOption(QStringLiteral("acceptpriv"), QStringLiteral("0")) != QLatin1String("1")) {
        splash.hide();
        auto *terms = new PrivacyDialog(nullptr, false);
        const bool accepted = terms->exec() == QDialog::Accepted;
        terms->deleteLater();
        if (!accepted)
            return false;
        db->setOption(QStringLiteral("acceptpriv"), QStringLiteral("1"));
        splash.show();
    }

    // 14.
    qInfo() << "Current Version" << KALVENTO_VERSION;
    qInfo() << "Beta" << KALVENTO_BETA;
    qInfo() << "Log-in browser module:" << LoginBrowser::moduleFile();
    if (db->getOption(QStringLiteral("DelIfOlder7Days"), QStringLiteral("0")) == QLatin1String("1"))
        cleanUpOldAgentResults();

    // 15. and 16. Identity and text size
    publishIdentity();
    StartupPhases::mark(QStringLiteral("log, language, terms and identity"));

    // 17. and 18. Theme and the window itself
    applyThemeChoice(db->dataPath());
    setupWindow();
    StartupPhases::mark(QStringLiteral("window and theme"));

    // 19. Database clean-up (on a shared database only the sync workstation)
    if (!db->isMySql || AppFlags::syncStation() == AppFlags::SyncStation::Synchronising) {
        showStep(splash, tr("Räume Datenbank auf..."));
        qInfo() << "clean up...";
        db->execSql(QStringLiteral(
            "DELETE FROM itemstofolders WHERE item_id NOT IN (SELECT externalid FROM items WHERE folder > 0)"));
        db->execSql(QStringLiteral("DELETE FROM itemstofolders WHERE folder_id NOT IN (SELECT externalid FROM folders)"));
    }
    StartupPhases::mark(QStringLiteral("database clean-up"));

    // 20. Folder tree, activity list, filter menus
    showStep(splash, tr("Lade Ordnerstruktur..."));
    loadFolderStructure();
    StartupPhases::mark(QStringLiteral("folder tree"));
    showStep(splash, tr("Lade Aktivitäten..."));
    callByName(this, "InitNewsList");
    loadMarkerFilterMenu();
    StartupPhases::mark(QStringLiteral("activity list and filter menu"));

    // 21.
    if (db->getOption(QStringLiteral("RightActWidget")) == QLatin1String("hidden"))
        ui->RightActWidget->hide();
    ui->actionAktivit_ten_anzeigen->setChecked(!ui->RightActWidget->isHidden());
    app->setProperty("getmebeta", db->getOption(QStringLiteral("getmebeta"), QStringLiteral("0")));
    const QString maxTitle = db->getOption(QStringLiteral("ebaymaxlegth"), QStringLiteral("65"));
    if (!maxTitle.isEmpty())
        app->setProperty("ebaymaxlegth", maxTitle.toInt());

    // 22.
    qRegisterMetaType<QList<QPersistentModelIndex>>("QList<QPersistentModelIndex>");
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>("QAbstractItemModel::LayoutChangeHint");
    communityListModel = new QStandardItemModel;
    communityListModel->setHorizontalHeaderItem(0, new QStandardItem(tr("Aktualisiere...")));
    ui->CommunityView->setModel(communityListModel);

    // 23. and 24. Ad list and the saved layout
    showStep(splash, tr("Lade Anzeigenübersicht..."));
    setupItemList();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MainWindow::handleApplicationStateChanged);
    applyFirstStartLayout();
    restoreWindowLayout();
    ui->actionToolbar_anzeigen_2->setChecked(!ui->mainToolBar->isHidden());
    ui->actionStatusbar_anzeigen->setChecked(!ui->statusBar->isHidden());
    StartupPhases::mark(QStringLiteral("ad list set-up and window layout"));

    // 25.
    listState.sortWay = db->getOption(QStringLiteral("folderXsort"), QStringLiteral("1")).toInt();

    // 26. Chat view
    communityWidget = new CommunityWidget(db, ui->communityDock, QString(), &community);
    ui->commLayOut->addWidget(communityWidget);
    if (db->getOption(QStringLiteral("ComIsVisibleY"), QStringLiteral("0")) == QLatin1String("1"))
        ui->communityDock->show();
    else
        ui->communityDock->hide();
    ui->actionCommunitychat_anzeigen->setChecked(!ui->communityDock->isHidden());
    communityWidget->dockVisible = !ui->communityDock->isHidden();
    communityWidget->setOwnerWindow(this);

    // 27. Message centre
    showStep(splash, tr("Lade Nachrichtenbereich..."));
    conversations = new Conversations(this);
    conversations->hideBackToAd();
    connect(conversations, &Conversations::DoMessagesNow, this, &MainWindow::triggerDoMessage);
    connect(conversations, SIGNAL(sendaddNewsItem(NewsItem)), this, SLOT(addNewsItem(NewsItem)));
    connect(conversations, &Conversations::UpdateButtons, this, &MainWindow::UpdateButtons);
    connect(conversations, &Conversations::folderCountChange, this, [this](int folder, int change) {
        if (folderModel)
            folderModel->ChangeFolderCount(folder, change, false, false);
    });
    // "Vorlagen bearbeiten" opens the settings on their template tab; the
    // box is refilled after.
    connect(conversations, &Conversations::editTemplatesRequested, this, &MainWindow::editReplyTemplates);
    connect(this, &MainWindow::settingsClosed, conversations, &Conversations::refreshTemplates);
    connect(conversations, &Conversations::backToAdRequested, this, [this](int folder) {
        if (folderModel)
            folderModel->selectFolder(folder);
        if (folderTree)
            folderTree->reopenCurrentFolder();
    });
    conversations->messageList()->setFont(ui->itemlist->font());
    if (folderModel)
        folderModel->setConversationList(conversations->messageList());
    ui->widget_2->layout()->addWidget(conversations);
    conversations->hide();
    StartupPhases::mark(QStringLiteral("chat view and message centre"));

    // 28. and 29. Temporary files
    showStep(splash, tr("Lade Community..."));
    removeTemporaryFiles(splash);
    StartupPhases::mark(QStringLiteral("temporary files"));

    // 30. Timers
    showStep(splash, tr("Starte Timer..."));
    setSort(listState.sortWay, true);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::showHide);
    // The first fill starts as soon as the event loop runs, beside the
    // window's first paint: its reader thread answers the first rows from
    // the index of the list's order and the rows follow in batches.
    QTimer::singleShot(0, this, [this] {
        ui->itemlist->startReload();
        UpdateButtons();
    });
    db->execSql(QStringLiteral("DELETE FROM clients_info WHERE pcname = ?"), { localHostName() });
    callByName(this, "ReCheck");
    QTimer::singleShot(2000, this, [this] { callByName(this, "checkWaitingPopups"); });
    checkStoreAfterFirstPaint();

    // 31. Chat
    showStep(splash, tr("Trete Community bei..."));
    // The account check runs beside the window (PeerCall): a silent relay
    // never holds the start.
    QTimer::singleShot(0, this, &MainWindow::InitComThread);
    StartupPhases::mark(QStringLiteral("timers and chat"));

    // 32. Workers, or the settings for a first account. Accounts that could
    // not be read are no first start: the workers start (they read the
    // accounts themselves) and the seller is told.
    const int accounts = db->countRows(QStringLiteral("SELECT id FROM accounts LIMIT 1"));
    if (accounts < 0) {
        const QString unread = DbErrorText::withDriverText(
            tr("Die Konten konnten beim Start nicht gelesen werden; die Einstellungen öffnen sich darum nicht "
               "von selbst."),
            db->lastError);
        QTimer::singleShot(0, this, [this, unread] { showMessage(this, unread, 2); });
    }
    // The window is shown only after the constructor: QSplashScreen::finish
    // would wait in vain for it to appear (a second), so the splash simply
    // closes here, right before the window shows.
    if (accounts != 0) {
        showStep(splash, tr("Los geht's..."));
        InitThreads();
        splash.close();
        QTimer::singleShot(UpdateCheck::defaultIntervals().firstMs, this, &MainWindow::InitUpdater);
    } else {
        splash.close();
        // What the schema pass found (a missing TRIGGER right, say) is told
        // now, while the seller sets up, not only once workers start.
        db->showErrors();
        db->notices.clear();
        QTimer::singleShot(500, this, &MainWindow::on_actionEinstellungen_triggered);
    }
    StartupPhases::mark(QStringLiteral("workers"));
    return true;
}

bool MainWindow::openDatabase(QSplashScreen &splash)
{
    if (!recoverInterruptedRestores())
        return false;
    db = new Dbfunc(QString(), nullptr);
    if (!connectToReachableServer(splash, QString()))
        return false;
    if (db->lastError.isEmpty())
        return true;
    if (db->startRefusal != Dbfunc::StartRefusal::None || !db->isMySql)
        return settleStoreFailure(splash);
    splash.hide();
    showMessage(nullptr, tr("Es konnte keine Verbindung zur Datenbank hergestellt werden %1").arg(db->lastError), 2);
    if (db->isMySql || db->lastError.contains(QLatin1String("malformed")))
        on_actionDatenverzeichnis_ffnen_triggered();
    return false;
}

bool MainWindow::connectToReachableServer(QSplashScreen &splash, const QString &dataPath)
{
    // MySQL server away or hung: the seller may try again, correct the
    // settings or switch back to the local database.
    while (!db->lastError.isEmpty() && db->isMySql) {
        splash.hide();
        // A session refused after it opened (TLS asked, none given) leaves
        // the driver without words: the refusal is shown instead.
        const QString driverText = db->database.lastError().text().trimmed();
        DatabaseConnectDialog dialog(db->dataDir + QStringLiteral("mysql.setup"),
                                     driverText.isEmpty() ? db->lastError : driverText);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        Dbfunc::removeAllConnections();
        delete db;
        splash.show();
        db = new Dbfunc(dataPath, nullptr);
    }
    return true;
}

void MainWindow::chooseDataPath()
{
    const QString path = db->getOption(QStringLiteral("datapath"));
    if (!path.isEmpty())
        recoverInterruptedRestore(path);
    for (;;) {
        if (path.isEmpty())
            return;
        if (QFile::exists(path)) {
            Dbfunc::removeAllConnections();
            delete db;
            db = new Dbfunc(path, nullptr);
            return;
        }
        auto *question = new ConfirmDialog(
            nullptr, tr("Schwerwiegender Fehler beim Datenpfad"),
            tr("Der hinterlegte Datenpfad \"%1\" ist nicht vorhanden. Klicke auf Wiederholen, um die Verbindung "
               "erneut herzustellen. Ein Klick auf \"Abbrechen\" nutzt das Standardverzeichnis und setzt die "
               "Einstellung zurück")
                .arg(path),
            false, 2, true);
        question->setAttribute(Qt::WA_DeleteOnClose);
        question->setWindowModality(Qt::WindowModal);
        if (question->exec() == QDialog::Accepted)
            continue;
        showMessage(nullptr, tr("Der Datenpfad wurde auf den Standard zurückgesetzt. Prüfe ggf. Deine Einstellungen."), 0);
        db->setOption(QStringLiteral("datapath"), QString());
        return;
    }
}

bool MainWindow::proveDatabaseWritable(QSplashScreen &splash)
{
    // The database of a stored data path may have been refused.
    if (db->startRefusal != Dbfunc::StartRefusal::None && !settleStoreFailure(splash))
        return false;
    if (db->lastError.isEmpty()) {
        db->execSql(QStringLiteral("INSERT INTO options (optionname, optionvalue) VALUES ('TestTest','Test')"));
        if (db->lastError.isEmpty())
            db->execSql(QStringLiteral("DELETE FROM options WHERE optionname='TestTest'"));
    }
    if (db->lastError.isEmpty())
        return true;
    if (!db->isMySql)
        return settleStoreFailure(splash);
    splash.hide();
    showMessage(nullptr, tr("Es konnte keine Verbindung zur Datenbank hergestellt werden %1").arg(db->lastError), 2);
    return false;
}

void MainWindow::publishIdentity()
{
    QCoreApplication *app = QCoreApplication::instance();
    QString uid = db->getOption(QStringLiteral("appuid"));
    if (uid.isEmpty()) {
        uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        db->setOption(QStringLiteral("appuid"), uid);
    }
    app->setProperty("appUID", uid.toUpper());
    const QString hostDigest = md5Hex(localHostName());
    db->setOption(QStringLiteral("localName"), hostDigest);
    app->setProperty("localName", hostDigest);
    app->setProperty("currentDataPath", db->dataPath());

    const int forInstallation = db->getOption(QStringLiteral("ts_") + uid.toUpper(), QStringLiteral("0")).toInt();
    const int forComputer = db->getOption(QStringLiteral("ts_") + hostDigest, QStringLiteral("0")).toInt();
    app->setProperty("TextSizeSteps", forComputer >= 1 ? forComputer : forInstallation);
}

void MainWindow::removeTemporaryFiles(QSplashScreen &splash)
{
    const QString profiles = db->profileImagesPath();
    for (const QString &name : plainFiles(profiles)) {
        if (!name.contains(QLatin1String("profileimg_")))
            continue;
        QFile::remove(profiles + name);
        qInfo() << "Remove tmp profile" << profiles << name;
    }

    showStep(splash, tr("Räume auf..."));
    const QString temporary = db->tmpImagesPath();
    const QStringList files = plainFiles(temporary);
    for (int i = 0; i < files.size() && i < MaxTemporaryFilesPerStart; ++i)
        QFile::remove(temporary + files.at(i));
    // No editor is open yet: what editors dropped is left over from a run
    // that did not end normally.
    DroppedPictures::removeLeftovers(db);
}

// --- Worker threads --------------------------------------------------------

void MainWindow::InitThreads()
{
    if (workersStarted)
        return;
    db->showErrors();
    if (!m_workerThreads)
        m_workerThreads = new WorkerThreads(this);
    const auto queued = Qt::QueuedConnection;
    const auto blocking = Qt::BlockingQueuedConnection;

    // Ad synchronisation
    m_adsWorker = new EbayKl_Ads(this);
    m_adsThread = new QThread;
    m_workerThreads->adopt(m_adsWorker, m_adsThread);
    connect(m_adsThread, &QThread::started, m_adsWorker, &EbayKl_Ads::doWork, queued);
    connect(m_adsWorker, &EbayKl_Ads::getStatus, this, &MainWindow::updateStatusBar, queued);
    connect(m_adsWorker, &EbayKl_Ads::showEbayLoginPopUp, this, &MainWindow::showEbayLoginPopUp, blocking);
    connect(m_adsWorker, &EbayKl_Ads::SendAccountStatus, this, &MainWindow::SendAccountStatus, queued);
    connect(m_adsWorker, SIGNAL(sendaddNewsItem(NewsItem)), this, SLOT(addNewsItem(NewsItem)), blocking);
    connect(m_adsWorker, SIGNAL(sendNotification(QString)), this, SLOT(sendNotification(QString)), blocking);
    connect(m_adsWorker, SIGNAL(MessageRefresh(QString)), this, SLOT(messageRefresh(QString)), queued);
    connect(m_adsWorker, &EbayKl_Ads::syncComplete, this, &MainWindow::SyncComplete, queued);
    connect(m_adsWorker, &EbayKl_Ads::syncStatus, this, &MainWindow::recAdsSyncStatus, queued);
    connect(this, &MainWindow::DoAdsNow, m_adsWorker, &EbayKl_Ads::DoAdsNow);
    connect(m_adsWorker, &EbayKl_Ads::finished, m_adsWorker, &QObject::deleteLater);
    connect(m_adsThread, &QThread::finished, m_adsThread, &QObject::deleteLater);
    WorkerThreads::start(m_adsThread);

    // Conversations (its thread comes first)
    m_conversationThread = new QThread;
    m_conversationWorker = new MarktDe_Conversations(this);
    m_workerThreads->adopt(m_conversationWorker, m_conversationThread);
    connect(m_conversationThread, &QThread::started, m_conversationWorker, &MarktDe_Conversations::doWork, queued);
    connect(m_conversationWorker, &MarktDe_Conversations::SendAccountStatus, this, &MainWindow::SendAccountStatus,
            queued);
    connect(m_conversationWorker, SIGNAL(sendaddNewsItem(NewsItem)), this, SLOT(addNewsItem(NewsItem)), blocking);
    connect(m_conversationWorker, SIGNAL(sendNotification(QString)), this, SLOT(sendNotification(QString)), blocking);
    connect(m_conversationWorker, &MarktDe_Conversations::syncComplete, this, &MainWindow::SyncComplete, queued);
    connect(m_conversationWorker, SIGNAL(MessageRefresh(QString)), this, SLOT(messageRefresh(QString)), queued);
    if (folderModel)
        connect(m_conversationWorker, &MarktDe_Conversations::ChangeFolderCount, folderModel,
                qOverload<int, int, bool>(&FolderModel::ChangeFolderCount), queued);
    connect(this, &MainWindow::DoMessagesNow, m_conversationWorker, &MarktDe_Conversations::DoMessagesNow);
    connect(m_conversationWorker, &MarktDe_Conversations::finished, m_conversationWorker, &QObject::deleteLater);
    connect(m_conversationThread, &QThread::finished, m_conversationThread, &QObject::deleteLater);
    WorkerThreads::start(m_conversationThread);

    // Search agents
    m_searchAgentWorker = new EbaySearchAgent();
    m_searchAgentThread = new QThread;
    m_workerThreads->adopt(m_searchAgentWorker, m_searchAgentThread);
    connect(m_searchAgentThread, &QThread::started, m_searchAgentWorker, &EbaySearchAgent::doWork, queued);
    connect(m_searchAgentWorker, SIGNAL(sendaddNewsItem(NewsItem, QString)), this,
            SLOT(addNewsItem(NewsItem, QString)), blocking);
    if (folderModel) {
        connect(m_searchAgentWorker, &EbaySearchAgent::ChangeFolderCount, folderModel,
                qOverload<int, int, bool>(&FolderModel::ChangeFolderCount), queued);
        connect(m_searchAgentWorker, &EbaySearchAgent::SetSearchAgentBlockMode, folderModel,
                &FolderModel::SetSearchAgentBlockMode, queued);
    }
    connect(m_searchAgentWorker, SIGNAL(sendNotification(QString)), this, SLOT(sendNotification(QString)), blocking);
    connect(this, &MainWindow::AddFileToRemove, m_searchAgentWorker, &EbaySearchAgent::addFileToDelete, queued);
    connect(m_searchAgentWorker, &EbaySearchAgent::finished, m_searchAgentWorker, &QObject::deleteLater);
    connect(this, &MainWindow::DoSearchNow, m_searchAgentWorker, &EbaySearchAgent::DoSearchNow);
    connect(this, &MainWindow::doSetReaded, m_searchAgentWorker, &EbaySearchAgent::doSetReaded, queued);
    connect(m_searchAgentThread, &QThread::finished, m_searchAgentThread, &QObject::deleteLater);
    WorkerThreads::start(m_searchAgentThread);

    // Publishing
    m_listerWorker = new EbayKl_Lister(this);
    m_listerThread = new QThread;
    m_workerThreads->adopt(m_listerWorker, m_listerThread);
    connect(m_listerThread, &QThread::started, m_listerWorker, &EbayKl_Lister::doWork, queued);
    connect(m_listerWorker, SIGNAL(sendaddNewsItem(NewsItem)), this, SLOT(addNewsItem(NewsItem)), blocking);
    connect(m_listerWorker, SIGNAL(SendError(QString)), this, SLOT(sendNotification(QString)), blocking);
    if (folderModel)
        connect(m_listerWorker, &EbayKl_Lister::ChangeFolderCount, folderModel,
                qOverload<int, int, bool>(&FolderModel::ChangeFolderCount), queued);
    // The worker files a paused or resumed ad after its entry, then counts.
    connect(m_listerWorker, &EbayKl_Lister::ChangeFolderCount, this,
            [this] { settlePendingActivity(); }, queued);
    connect(m_listerWorker, &EbayKl_Lister::showEbayLoginPopUp, this, &MainWindow::showEbayLoginPopUp, blocking);
    connect(this, &MainWindow::DoListNow, m_listerWorker, &EbayKl_Lister::DoListNow);
    connect(m_listerWorker, &EbayKl_Lister::finished, m_listerWorker, &QObject::deleteLater);
    connect(m_listerThread, &QThread::finished, m_listerThread, &QObject::deleteLater);
    WorkerThreads::start(m_listerThread);

    // Shop import and eBay import: reached only through their connections.
    ShopwareImporter::install();
    WooCommerceImporter::install();
    JtlImporter::install();
    MagentoImporter::install();
    PlentymarketsImporter::install();
    AfterbuyImporter::install();
    BridgeImporter::install();
    auto *shop = new Shopware(this);
    auto *shopThread = new QThread;
    m_workerThreads->adopt(shop, shopThread);
    connect(shopThread, &QThread::started, shop, &Shopware::ExecuteAll, queued);
    connect(shop, &Shopware::getStatus, this, &MainWindow::updateStatusBar, queued);
    if (folderModel)
        connect(shop, &Shopware::ChangeFolderCount, folderModel,
                qOverload<int, int, bool>(&FolderModel::ChangeFolderCount), queued);
    connect(shopThread, &QThread::finished, shopThread, &QObject::deleteLater);
    connect(shop, SIGNAL(sendaddNewsItem(NewsItem)), this, SLOT(addNewsItem(NewsItem)), blocking);
    if (folderModel) {
        connect(shop, &Shopware::CheckAndAddInterfaceFolder, folderModel, &FolderModel::CheckAndAddInterfaceFolder,
                blocking);
        connect(shop, &Shopware::CheckAndAddInterfaceApi, folderModel, &FolderModel::CheckAndAddInterfaceApi, blocking);
        connect(shop, &Shopware::CheckAndAddInterfaceFolderItem, folderModel,
                &FolderModel::CheckAndAddInterfaceFolderItem, blocking);
        connect(shop, &Shopware::removeFolderWithExternalId, folderModel, &FolderModel::removeFolderWithExternalId,
                blocking);
    }
    connect(shop, &Shopware::setIsInSyncState, this, &MainWindow::setIsInSyncState, blocking);
    connect(this, &MainWindow::DoShopwareNow, shop, &Shopware::DoShopwareNow, queued);
    WorkerThreads::start(shopThread);

    auto *ebay = new Ebay(this);
    auto *ebayThread = new QThread;
    m_workerThreads->adopt(ebay, ebayThread);
    connect(ebayThread, &QThread::started, ebay, &Ebay::ExecuteAll, queued);
    connect(ebay, &Ebay::getStatus, this, &MainWindow::updateStatusBar, queued);
    if (folderModel)
        connect(ebay, &Ebay::ChangeFolderCount, folderModel, qOverload<int, int, bool>(&FolderModel::ChangeFolderCount),
                queued);
    connect(ebayThread, &QThread::finished, ebayThread, &QObject::deleteLater);
    connect(ebay, SIGNAL(sendaddNewsItem(NewsItem)), this, SLOT(addNewsItem(NewsItem)), blocking);
    if (folderModel) {
        connect(ebay, &Ebay::CheckAndAddInterfaceFolder, folderModel, &FolderModel::CheckAndAddInterfaceFolder, blocking);
        connect(ebay, &Ebay::CheckAndAddInterfaceApi, folderModel, &FolderModel::CheckAndAddInterfaceApi, blocking);
        connect(ebay, &Ebay::CheckAndAddInterfaceFolderItem, folderModel, &FolderModel::CheckAndAddInterfaceFolderItem,
                blocking);
    }
    connect(this, &MainWindow::DoEbayNow, ebay, &Ebay::DoEbayNow, queued);
    WorkerThreads::start(ebayThread);

    workersStarted = true;
    reloadSuppressed = false;
}

void MainWindow::SlotForDoMessageNow(bool what)
{
    qInfo() << "okay, do message now";
    emit DoMessagesNow(what);
}

void MainWindow::triggerDoMessage()
{
    emit DoMessagesNow(true);
}

void MainWindow::SyncComplete(int newactivecount, int newpausedcount, int newdeletedcount, int newoutgoingcount)
{
    if (!folderModel)
        return;
    folderModel->ChangeFolderCount(-9, newactivecount, true, false);
    folderModel->ChangeFolderCount(-8, newdeletedcount, true, false);
    folderModel->ChangeFolderCount(-7, newpausedcount, true, false);
    folderModel->ChangeFolderCount(-2, newoutgoingcount, true, false);
}

void MainWindow::recAdsSyncStatus(bool state)
{
    ui->actionAlle_Konten_aktualisieren->setText(state ? tr("Alle Konten aktualisieren (läuft...)")
                                                       : tr("Alle Konten aktualisieren"));
    ui->actionAlle_Konten_aktualisieren->setEnabled(!state);
}

void MainWindow::setIsInSyncState(bool wat)
{
    ui->actionSchnittstelle_synchronisieren->setEnabled(!wat);
    ui->actionSchnittstelle_synchronisieren->setText(wat ? tr("Schnittstelle synchronisieren (läuft...)")
                                                         : tr("Schnittstelle synchronisieren"));
}

void MainWindow::updateStatusBar(QString stat, int totalStat, int detailStat)
{
    ui->progressTotal->setMaximum(totalStat);
    ui->progressTotal->setValue(detailStat);
    ui->StatusInfoLabel->setText(Clock::now().toString(QStringLiteral("HH:mm")) + QStringLiteral(" Uhr - ") + stat);
    ui->StatusInfoLabel->setVisible(!stat.isEmpty() && stat != QLatin1String("..."));
    ui->StatusFrame->setVisible(detailStat != totalStat && detailStat > 0);
}

void MainWindow::showEbayLoginPopUp(QString username, QString password)
{
    // Reached through a blocking connection: the worker waits until the
    // window is closed. Nothing opens once the program is going down.
    if (isAppDown())
        return;
    BrowserLogin::run(BrowserLogin::Site::Ebay, nullptr, username, password, true);
}

void MainWindow::on_actionAlle_Konten_aktualisieren_triggered()
{
    // The workers read active accounts only: with none there is nothing to do.
    if (!findsAnyOrTells(QStringLiteral("SELECT id FROM accounts WHERE active = 1 LIMIT 1"),
                         tr("Es gibt kein aktives Konto, das aktualisiert werden könnte. Aktiviere ein Konto in den "
                            "Einstellungen unter „Konten“.")))
        return;
    announce(tr("Aktualisierung"), tr("Alle Konten werden jetzt vollständig aktualisiert"));
    emit DoAdsNow(true);
    emit DoMessagesNow(true);
    ui->actionAlle_Konten_aktualisieren->setEnabled(false);
}

void MainWindow::on_actionSchnittstelle_synchronisieren_triggered()
{
    if (!findsAnyOrTells(QStringLiteral("SELECT id FROM extapis WHERE extapis_active = 1 LIMIT 1"),
                         tr("Es ist keine aktive Schnittstelle eingerichtet, die synchronisiert werden könnte. "
                            "Schnittstellen richtest Du in den Einstellungen unter „Schnittstellen“ ein.")))
        return;
    emit DoShopwareNow();
    emit DoEbayNow();
    // Said in the status line; the balloon is a plain notification, shown
    // only when the seller wants notifications.
    const QString text = tr("Die Schnittstelle wird nun synchronisiert");
    updateStatusBar(text, 100, 100);
    sendNotification(text);
}

void MainWindow::on_actionSchnittstellen_zur_cksetzen_triggered()
{
    if (!db)
        return;
    // Every interface reads all its articles again. Nothing is woken nor
    // said to run when the dates stayed as they were.
    const QString error = ShopInterfaceActions::resetInterfaces(db);
    if (!error.isEmpty()) {
        showMessage(this, error, 2);
        return;
    }
    on_actionSchnittstelle_synchronisieren_triggered();
}

// --- Shutdown, tray and window state ---------------------------------------

void MainWindow::stopWorkers(int timeoutMs)
{
    if (m_workerThreads)
        m_workerThreads->stopAll(timeoutMs);
    m_adsWorker = nullptr;
    m_adsThread = nullptr;
    m_conversationWorker = nullptr;
    m_conversationThread = nullptr;
    m_searchAgentWorker = nullptr;
    m_searchAgentThread = nullptr;
    m_listerWorker = nullptr;
    m_listerThread = nullptr;
    m_communityWorker = nullptr;
    m_communityThread = nullptr;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        QMainWindow::closeEvent(event);
        return;
    }
    if (!m_editorsAsked && !openEditorsMayClose()) {
        event->ignore();
        return;
    }
    m_closing = true;
    // One budget for the waits below; each step is timed and logged.
    m_closingSteps = std::make_unique<ClosingSteps>(kClosingBudgetMs);
    setAppDown(true);
    // Requests the window started (chat, update check) are aborted: none
    // holds up the quit.
    PeerCall::cancelAll();
    // The workers are told first, their requests aborted: they wind down
    // while the jobs and sends are waited for.
    if (m_workerThreads)
        m_workerThreads->askToStop();
    // Backup and maintenance jobs end at their next step once AppDown is set.
    m_closingSteps->begin("jobs");
    JobThread::waitAll(m_closingSteps->remainingMs());
    // A reply the platform accepted is still recorded: the sends are
    // waited for (with a bound of their own, above the longest platform
    // call), their blocking activity entries served meanwhile.
    m_closingSteps->begin("message sends");
    MessageTh::waitAll(MessageTh::kShutdownWaitMs);
    // Instead of a fixed pause: wait for the workers to leave their loops,
    // serving their blocking signals meanwhile.
    if (workersStarted) {
        m_closingSteps->begin("workers");
        stopWorkers(m_closingSteps->remainingMs(kLeastWorkerWaitMs));
    }
    qInfo() << "Bye";
    m_closingSteps->begin("window layout");
    saveWindowLayout();
    QMainWindow::closeEvent(event);
}

void MainWindow::saveWindowLayout()
{
    if (!ui)
        return;
    QSettings settings = programSettings();
    settings.setValue(QStringLiteral("MainWindow/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("MainWindow/windowState"), saveState(0));
    settings.setValue(QStringLiteral("splitter_2/geometry"), ui->splitter_2->saveState());
    settings.setValue(QStringLiteral("splitter_3/geometry"), ui->splitter_3->saveState());
    settings.setValue(QStringLiteral("splitter/geometry"), ui->splitter->saveState());
    if (itemListControls)
        itemListControls->saveColumns();
}

bool MainWindow::openEditorsMayClose()
{
    QList<QPointer<AddItem>> asked;
    // Each question waits for the seller, and an editor closed meanwhile
    // is deleted: the windows are held by guards.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget> &window : qAsConst(windows)) {
        auto *editor = qobject_cast<AddItem *>(window.data());
        if (!editor || !editor->isVisible())
            continue;
        if (!editor->changesMayGo(AddItem::Ending::Program))
            return false;
        asked << editor;
    }
    // Every answer was yes: the editors close without asking again.
    for (const QPointer<AddItem> &editor : qAsConst(asked)) {
        if (editor)
            editor->dropTypedChanges();
    }
    return true;
}

void MainWindow::endProgramWithEditorsAsked()
{
    m_editorsAsked = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindow::on_actionBeenden_2_triggered()
{
    // The editors are asked before any window closes: closing one drops
    // what it holds.
    if (openEditorsMayClose())
        endProgramWithEditorsAsked();
}

bool MainWindow::trayAvailable() const
{
    return trayIcon && trayIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized() && minimiseToTray && trayAvailable())
        QTimer::singleShot(250, this, &QWidget::hide);
    QMainWindow::changeEvent(event);
}

void MainWindow::showHide(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger || isVisible())
        return;
    show();
    QTimer::singleShot(250, this, &MainWindow::restoreWin);
}

void MainWindow::restoreWin()
{
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void MainWindow::handleApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive && !m_closing)
        show();
}
