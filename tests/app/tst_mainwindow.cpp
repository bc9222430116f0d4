/*
 * Runs one main window through a chain of QtTest slots and checks its actions, menus, bars, stored
 * options and message centre. The slots run in declaration order on the shared window, so a slot
 * that shows it, adds rows, inserts records or sets application properties has to put back what
 * later slots depend on. Widgets are reached by object name through child(), and a missing one
 * ends the process. Dialogs that block inside trigger() are answered from timers started
 * beforehand, while message boxes go to a handler that collects their texts in m_messages. Choices
 * that the window reads when it is built are written to the database with presetOptions() before a
 * new window is constructed, as the last two slots do.
 */
#include "MainWindow.h"
#include "ProgramHome.h"

#include "adlist/ItemListWidget.h"
#include "community/CommunityWidget.h"
#include "db/Dbfunc.h"
#include "editor/AddItem.h"
#include "folders/AccountList.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeController.h"
#include "folders/FolderTreeItem.h"
#include "messages/ConversationListWidget.h"
#include "messages/ConversationListRole.h"
#include "messages/Conversations.h"
#include "settings/Setup.h"
#include "widgets/FlowLayout.h"
#include "PrivacyDialog.h"
#include "UrlRecorder.h"
#include "common/ProgramSettings.h"
#include "common/ServiceEndpoints.h"
#include "widgets/InputTextDialog.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QMenu>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

namespace {

// receivers() is protected; it tells whether anything listens to triggered().
struct ActionPeek : QAction
{
    // The signature with bool is the one Qt files connections under: triggered() is a clone of it
    // through the default argument. Handlers connected to either form are therefore in this
    // number.
    int triggeredReceivers() const { return receivers(SIGNAL(triggered(bool))); }
};

// The sort, filter, marker and view actions belong to the ad list's
// controls, the folder actions to the folder tree: they connect the form's
// actions themselves, the window has no slot of its own for them.
bool handedToController(const QString &name)
{
    // The entries must match the object names letter for letter. everyActionReachesItsSlot() uses
    // the answer to choose between two opposite demands: a listed action must have no
    // on_..._triggered() slot in the window, an unlisted one must have it connected. Moving a
    // handler between window and controller means changing this list too.
    static const QStringList names = {
        "actionAnzeigen_kompakt_darstellen", "actionAnzeigen_detaillert_darstellen", "actionAlles_markieren",
        "actionNach_Startzeit_aufsteigend", "actionNach_Ende_aufsteigend", "actionNach_Postleitzahl_aufsteigend",
        "actionNach_Preis_aufsteigend", "actionNach_Besucher_aufsteigend", "actionNach_Beobachter_aufsteigend",
        "actionNach_Titel_aufsteigend", "actionNach_Marker_aufsteigend", "actionNach_Erstellt_aufsteigend",
        "actionNach_Nachrichten_aufsteigend", "actionNach_Startzeitplanung_aufsteigend", "actionNach_Verkaufsdatum",
        "actionAufsteigend", "actionAbsteigend", "actionFilterRot", "actionFilterBlau", "actionFilterGr_n",
        "actionFilterLila", "actionFilterGelb", "actionOhne_Markierung", "actionMit_Nachrichten",
        "actionMit_Beobachter", "actionFilterNoch_nicht_online", "actionFilterBereits_online", "actionBestand_0",
        "actionBestand_0_nicht_online", "actionBestand_1", "actionOhne_Verbindung",
        "actionAnzeigen_mit_Sonderoptionen", "actionInaktive_Plattformen", "actionM_gliche_Dubletten", "actionRot",
        "actionBlau", "actionGr_n", "actionLila", "actionGelb", "actionKeine_Markierung", "actionMarker_bearbeiten",
        "actionNeuer_Ordner", "actionUmbenennen", "actionKategorieL_schen", "actionPlattformkategorien"};
    return names.contains(name);
}

// A named child of the window's form; fails the test when missing.
template<class T>
T *child(QObject &window, const char *name)
{
    // Searches the whole subtree and matches type as well as name. A base class is enough for T:
    // child<QTreeWidget> also finds a derived list, which firstStartLayout() then tells apart by
    // class name. With several matches the first one is returned.
    T *found = window.findChild<T *>(QLatin1String(name));
    // qFatal() ends the whole process instead of failing one slot, so callers use the result
    // without a null check.
    if (!found)
        qFatal("missing %s", name);
    return found;
}

// Runs act on the first modal dialog of type D that opens.
template<class D>
void whenModal(QObject *owner, std::function<void(D *)> act)
{
    // Has to be called before the action that opens the dialog. trigger() returns only after the
    // dialog is closed, and until then the dialog's own event loop keeps this timer firing. If no
    // dialog of type D appears, polling goes on until owner is destroyed.
    auto *poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, act] {
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
            // Stopped before act runs, so an event loop started inside act cannot bring it up a
            // second time. Deletion is deferred because this code is running inside the timer's
            // own signal, and the captured act lives in that connection.
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(10);
}

} // namespace

// The real main window built on a fresh data directory: its form, its
// chrome, the action state it applies and the "Ansicht" menu.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    ProgramHome m_home;
    QString m_dataDir;
    // Texts of the message boxes raised so far, filled by the handler from initTestCase(). It
    // keeps growing from slot to slot, so a test that compares the content or the count clears it
    // first.
    QStringList m_messages;
    // The window shared by the slots and owned here. The last two slots delete it and build
    // another, setting the pointer to null in between, so that an early return cannot make
    // cleanupTestCase() delete the same window twice.
    MainWindow *w = nullptr;

    // Stores options in the test database. A window takes these up when it is constructed, so the
    // call belongs before new MainWindow; writing them later prepares the next window. An empty
    // map writes no option.
    void presetOptions(const QMap<QString, QString> &options)
    {
        m_home.accepted([&](Dbfunc &db) {
            for (auto it = options.cbegin(); it != options.cend(); ++it)
                db.setOption(it.key(), it.value());
        });
    }

    static void destroyWindow(MainWindow *window) { delete window; }

    // Names of the entries of a menu or tool bar; "" for a separator,
    // "menu:<name>" for a sub-menu.
    static QStringList entries(const QList<QAction *> &actions)
    {
        // Keeps the order of the actions and yields one entry for each, separators included, so
        // sizes and mid() offsets in the callers count separators as well. For example, a
        // separator between two plain actions gives three entries. A sub-menu is reported by the
        // name of the menu, not by that of the action that opens it.
        QStringList out;
        for (QAction *a : actions) {
            if (a->isSeparator())
                out << QString();
            else if (a->menu())
                out << QStringLiteral("menu:") + a->menu()->objectName();
            else
                out << a->objectName();
        }
        return out;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();

    // QtTest calls the slots in the order declared here, apart from initTestCase() first and
    // cleanupTestCase() last, and uses the _data slot to fill the table of its partner. The order
    // matters: firstStartLayout() compares the original window size, layoutComesBack() stores a
    // geometry, and firstStartShowsTheFolderNames() demands that no splitter_2 key has been stored
    // yet.
    void everyActionReachesItsSlot_data();
    void everyActionReachesItsSlot();
    void firstStartLayout();
    void menusAndToolBar();
    void iconsExist();
    void chromeAfterTheForm();
    void filterMenu();
    void everyActionExistsOnce();
    void selectAllShortcut();
    void interfaceSyncFromTheFolderMenu();
    void helpAndToolActions();
    void folderClickFocusAndSearchBar();
    void newFolderBoxNamesAFolder();
    void searchTextShownAsTyped();
    void communityListLikeTheTree();
    void actionStateFollowsTheWindow();
    void toolBarAndStatusBarToggle();
    void smallToolBarIsStored();
    void activityPanelIsStored();
    void textSizeStepsAreBounded();
    void windowOperations();
    void conversationsReplaceTheAdArea();
    void deleteArchivesShownConversations();
    void conversationKeysAndSelectAll();
    void layoutComesBack();
    void firstStartShowsTheFolderNames();
    void totalsOutlastAMenu();
    void screenshot();
    // Replace the window by one built on other stored choices.
    void storedChoicesAtStart();
    // Comes after the slots that use the shared window, because it deletes that window and builds
    // two more.
    void columnOrderOutlivesARestart();
};

// A failed check in here keeps QtTest from running the test slots at all, so they may rely on w
// being a started window with a form.
void TestMainWindow::initTestCase()
{
    QVERIFY(m_home.use());
    m_dataDir = m_home.dataDir();
    // Installed before the window exists, so boxes raised during construction are caught too.
    // Returning true answers each request positively, which lets the code behind a question carry
    // on without a user.
    setMessageBoxHandler([this](const MessageBoxRequest &r) {
        m_messages.append(r.text);
        return true;
    });
    // Without accounts the start opens the settings after half a second.
    ProgramHome::rejectSettingsDialogs(this);

    presetOptions({});
    // Built after the handler and the options are in place, since construction reads the stored
    // choices.
    w = new MainWindow;
    QVERIFY(!w->startupFailed());
    QVERIFY(w->form());
    QVERIFY(ProgramHome::startSettingsDone(w));
}

void TestMainWindow::cleanupTestCase()
{
    // The window goes first, while the handler can still take a box raised during destruction. The
    // handler is cleared afterwards because its lambda holds this object's pointer. Deleting null
    // does nothing, so a start that failed before the window was built ends here without trouble.
    destroyWindow(w);
    setMessageBoxHandler({});
}

// Makes one row per named action of the form, with the object name both as row title and as data,
// so a failure report names the action concerned.
void TestMainWindow::everyActionReachesItsSlot_data()
{
    QTest::addColumn<QString>("name");
    // Direct children are the form's own actions. Actions owned by a controller or a menu sit
    // deeper in the tree and are left out here; everyActionExistsOnce() looks at those as well.
    const QList<QAction *> actions = w->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    int named = 0;
    for (QAction *a : actions) {
        if (!a->objectName().startsWith(QLatin1String("action")))
            continue;
        ++named;
        QTest::newRow(qPrintable(a->objectName())) << a->objectName();
    }
    // An exact number, so an action that loses its name or drops out of the form is noticed
    // instead of silently losing its row. Adding or removing an action in the form means changing
    // it here.
    QCOMPARE(named, 121);
}

// Sorts each action into one of three cases: skipped as handled by the activity list, handled by a
// controller, or handled by a slot of the window. The cases exclude each other, so an action with
// two handlers or with none fails.
void TestMainWindow::everyActionReachesItsSlot()
{
    QFETCH(QString, name);
    // The activity list brings the slots of its own pop-up menu.
    static const QStringList activityMenu = {
        QStringLiteral("actionNeue_Besucher_anzeigen"), QStringLiteral("actionNeue_Beobachter_anzeigen"),
        QStringLiteral("actionNeue_Suchergebnisse_anzeigen"), QStringLiteral("actionListe_leeren")};

    // Follows the naming rule of Qt's automatic connection: actionHochladen gives
    // on_actionHochladen_triggered(). indexOfSlot() compares the full signature and returns -1
    // when the window has no such slot, so one declared with a bool parameter alone would not be
    // found.
    const QByteArray slot = "on_" + name.toLatin1() + "_triggered()";
    const int index = w->metaObject()->indexOfSlot(slot.constData());
    // Skipped only while the window has no slot of that name. If it gets one, the row runs through
    // the ordinary check further down.
    if (index < 0 && activityMenu.contains(name))
        QSKIP("handled by the activity list");
    auto *action = w->findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(action);
    if (handedToController(name)) {
        // Exactly one handler: the controller's, no second one in the window
        // (each menu holding the action listens too).
        QVERIFY2(index < 0, slot.constData());
        // associatedWidgets() also names tool bars and lists that hold the action; only menus are
        // counted, since they add a listener of their own. An action held by two menus must show 1
        // + 2 = 3 receivers; 4 would mean a second handler.
        int menus = 0;
        for (QWidget *holder : action->associatedWidgets())
            menus += qobject_cast<QMenu *>(holder) ? 1 : 0;
        QCOMPARE(static_cast<ActionPeek *>(action)->triggeredReceivers(), 1 + menus);
        return;
    }
    QVERIFY2(index >= 0, slot.constData());
    // disconnect() is true only for a connection that exists.
    const QByteArray member = QByteArray::number(QSLOT_CODE) + slot;
    // The form with bool is tried only if the first call removed nothing. A successful call has
    // really cut the connection, so the action is dead until it is connected again below.
    const bool connected = QObject::disconnect(action, SIGNAL(triggered()), w, member.constData())
                           || QObject::disconnect(action, SIGNAL(triggered(bool)), w, member.constData());
    QVERIFY2(connected, slot.constData());
    // Puts the connection back on the shared window. Later slots trigger these actions,
    // toolBarAndStatusBarToggle() for one, and would see nothing happen without it.
    QVERIFY(QObject::connect(action, SIGNAL(triggered()), w, member.constData()));
}

// Checks the window as the form and the constructor leave it, before another slot has resized it
// or toggled its bars.
void TestMainWindow::firstStartLayout()
{
    MainWindow *w_ = w;
    QCOMPARE(w->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Kalvento V2"));
    QCOMPARE(w->size(), QSize(1247, 730));
    QCOMPARE(w->toolBarArea(child<QToolBar>(*w_, "mainToolBar")), Qt::TopToolBarArea);
    QVERIFY(!child<QToolBar>(*w_, "mainToolBar")->isMovable());
    QVERIFY(!child<QToolBar>(*w_, "mainToolBar")->isFloatable());
    QCOMPARE(child<QToolBar>(*w_, "mainToolBar")->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // The tool bar icons follow the height of the tree's font, with a floor for small fonts: a
    // height of 16 or less gives 24 x 24, while 18 gives 20 x 20. Computing it here keeps the test
    // independent of the fonts installed.
    const int h = QFontMetrics(child<QTreeView>(*w_, "treeView")->font()).height();
    QCOMPARE(child<QToolBar>(*w_, "mainToolBar")->iconSize(), h > 16 ? QSize(h + 2, h + 2) : QSize(24, 24));
    QVERIFY(!child<QStatusBar>(*w_, "statusBar")->isHidden());
    // isHidden() asks for the widget's own flag. isVisible() would also be false for a widget that
    // is merely waiting for its window to be shown, so it could not tell the two states apart
    // here.
    QVERIFY(child<QDockWidget>(*w_, "communityDock")->isHidden());
    QVERIFY(!child<QAction>(*w_, "actionCommunitychat_anzeigen")->isChecked());
    QCOMPARE(w->dockWidgetArea(child<QDockWidget>(*w_, "communityDock")), Qt::RightDockWidgetArea);
    // Without this feature the dock's title bar offers no close button.
    QVERIFY(!(child<QDockWidget>(*w_, "communityDock")->features() & QDockWidget::DockWidgetClosable));
    QVERIFY(child<QAction>(*w_, "actionToolbar_anzeigen_2")->isChecked());
    QVERIFY(child<QAction>(*w_, "actionStatusbar_anzeigen")->isChecked());
    QVERIFY(child<QAction>(*w_, "actionAktivit_ten_anzeigen")->isChecked());
    QVERIFY(child<QAction>(*w_, "actionAnzeigen_kompakt_darstellen")->isChecked());
    // child() is content with the base class, so the class name is compared to prove that the form
    // created the derived widget and not a plain Qt one. The same goes for the next three.
    QCOMPARE(child<QTreeWidget>(*w_, "itemlist")->metaObject()->className(), "ItemListWidget");
    QCOMPARE(child<QSplitter>(*w_, "splitter_3")->metaObject()->className(), "MacSplitter");
    QCOMPARE(child<QTreeView>(*w_, "treeView")->metaObject()->className(), "OwnTreeView");
    QCOMPARE(child<QWidget>(*w_, "widget_3")->metaObject()->className(), "GradientWidget");
    // The positions matter beyond the looks: chromeAfterTheForm() asks for collapsibility by these
    // indexes, 0 in splitter_3 and 1 in splitter.
    QCOMPARE(child<QSplitter>(*w_, "splitter_3")->widget(0), child<QWidget>(*w_, "widget"));
    QCOMPARE(child<QSplitter>(*w_, "splitter_3")->widget(1), child<QWidget>(*w_, "widget_2"));
    // QCOMPARE needs the same type on both sides, hence the cast to QWidget.
    QCOMPARE(child<QSplitter>(*w_, "splitter")->widget(0), static_cast<QWidget *>(child<QTreeWidget>(*w_, "itemlist")));
    QCOMPARE(child<QSplitter>(*w_, "splitter")->widget(1), child<QWidget>(*w_, "RightActWidget"));
    QCOMPARE(child<QLineEdit>(*w_, "SearchBarWidgetEdit")->placeholderText(), QStringLiteral("Suchst Du etwas?"));
    // indexOf() gives -1 for a widget outside the layout, so this shows that the community widget
    // was really placed in it.
    QVERIFY(w->communityWidget && child<QGridLayout>(*w_, "commLayOut")->indexOf(w->communityWidget) >= 0);
}

// Compares whole menus including order and separators, so inserting an entry anywhere in a listed
// menu means updating its list here.
void TestMainWindow::menusAndToolBar()
{
    MainWindow *w_ = w;
    QCOMPARE(entries(child<QMenuBar>(*w_, "menuBar")->actions()),
             QStringList({"menu:menuDatei", "menu:menuBearbeiten", "menu:menuAnsicht", "menu:menuExtras",
                          "menu:menuHilfe"}));
    QCOMPARE(entries(child<QMenu>(*w_, "menuDatei")->actions()),
             QStringList({"actionNeue_Anzeige", "actionNeue_Suche", "", "actionImportieren", "actionExportieren", "",
                          "actionAlle_Konten_aktualisieren", "", "actionBeenden_2"}));
    QCOMPARE(entries(child<QMenu>(*w_, "menuBearbeiten")->actions()),
             QStringList({"actionAusschneiden", "actionKopieren", "actionEinf_gen", "actionL_schen", "",
                          "actionSuchen_und_ersetzen", "actionAlles_markieren", "", "actionHochladen",
                          "actionPausieren", "actionVerl_ngern", "actionBeenden", "actionStartzeit_planen",
                          "menu:menuAnzeige_zur_cksetzen", "actionAuswahl_l_schen_und_neu_einlesen",
                          "actionAnzeige_ber_Schnittstelle_abgleichen", "", "actionAnfrage_stellen",
                          "actionAnzeige_auf_Aktualit_t_pr_fen"}));
    QCOMPARE(entries(child<QMenu>(*w_, "menuTextdarstellung")->actions()),
             QStringList({"actionSchriftgr_e_vergr_ern", "actionSchriftgr_e_verkleinern"}));
    // Counts separators and sub-menus as well as plain actions.
    QCOMPARE(entries(child<QMenu>(*w_, "menuWartung")->actions()).size(), 15);
    QCOMPARE(entries(child<QToolBar>(*w_, "mainToolBar")->actions()),
             QStringList({"actionNeue_Anzeige", "actionNeue_Suche", "", "actionL_schen", "actionStartzeit_planen",
                          "actionAls_Vorlage", "", "actionAnfrage_stellen", "actionHochladen", "actionPausieren",
                          "actionVerl_ngern", "actionBeenden", "actionEinstellungen", "", "actionSupport",
                          "actionCommunitychat_anzeigen", ""}));
    QVERIFY(w->trayMenu);
    // Compares pointers: the tray menu has to hold the form's own quit action, not a copy with the
    // same text.
    QCOMPARE(w->trayMenu->actions().last(), child<QAction>(*w_, "actionBeenden_2"));

    // Texts, shortcuts and roles that callers rely on.
    QCOMPARE(child<QAction>(*w_, "actionBeenden")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(child<QAction>(*w_, "actionAnfrage_stellen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    // ApplicationShortcut lets the key work whichever window of the program is active. The menu
    // roles below decide where macOS puts the entries in its application menu.
    QCOMPARE(child<QAction>(*w_, "actionBeenden_2")->shortcutContext(), Qt::ApplicationShortcut);
    QCOMPARE(child<QAction>(*w_, "actionBeenden_2")->menuRole(), QAction::QuitRole);
    QCOMPARE(child<QAction>(*w_, "actionEinstellungen")->menuRole(), QAction::PreferencesRole);
    QVERIFY(!child<QAction>(*w_, "actionNeue_Anzeige")->isIconVisibleInMenu());
    QCOMPARE(child<QAction>(*w_, "actionAufsteigend")->toolTip(), QStringLiteral("Aufsteigend (A..Z)"));
    QCOMPARE(child<QAction>(*w_, "actionDiesen_Agenten_als_gelesen_markieren")->text(),
             QStringLiteral("Diesen Agenten als gesehen markieren"));
    QCOMPARE(child<QAction>(*w_, "actionSchriftgr_e_vergr_ern")->shortcut(), QKeySequence(QStringLiteral("Ctrl++")));
    QCOMPARE(child<QMenu>(*w_, "menuAnzeige_zur_cksetzen")->title(), QStringLiteral("Anzeige zurücksetzen"));
}

// Resource paths are plain strings, so a renamed or dropped image goes unnoticed by the compiler
// and shows up only as an empty icon. QPixmap is null for an unknown path and also for a file it
// cannot decode, which covers the image format support too.
void TestMainWindow::iconsExist()
{
    const QStringList paths = {
        ":/smallimages/images/Bulb32.png", ":/image32/images32/Wizard.png", ":/smallimages/images/Search-Flat-196.png",
        ":/image32/images32/trash.png", ":/image32/images32/Open-folder-add.png", ":/image32/images32/Pause.png",
        ":/image32/images32/Go-into.png", ":/smallimages/images/Stop-red.png", ":/image32/images32/Schedule.png",
        ":/image32/images32/paper-plane.png", ":/smallimages/images/users.png", ":/image32/images32/Maintenance.png",
        ":/smallimages/images/tickets.png", ":/image32/images32/Paste.png", ":/image32/images32/Bar-chart.png",
        ":/image32/images32/Continue.png", ":/image32/images32/Remove-event.png",
        ":/image32/images32/Open-folder-delete.png", ":/smallimages/images/Open-folder-full_blue.png",
        ":/image32/images32/icon_Kalvento.png", ":/image32/images32/loadload.jpg"};
    for (const QString &path : paths)
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    QVERIFY(!child<QAction>(*w, "actionNeue_Anzeige")->icon().isNull());
    QVERIFY(!child<QLabel>(*w, "label_2")->pixmap()->isNull());
}

// Looks at what the window changes after its form has been set up: hidden bars, filled boxes,
// rearranged widgets.
void TestMainWindow::chromeAfterTheForm()
{
    MainWindow *w_ = w;
    QVERIFY(child<QWidget>(*w_, "MainAlertWidget")->isHidden());
    // The highlight colour is set through the palette, and a child widget paints its Window colour
    // only with autoFillBackground on, so the two checks belong together.
    QVERIFY(child<QWidget>(*w_, "MainAlertWidget")->autoFillBackground());
    QCOMPARE(child<QWidget>(*w_, "MainAlertWidget")->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Highlight));
    QVERIFY(child<QWidget>(*w_, "FilterWidget")->isHidden());
    QVERIFY(child<QWidget>(*w_, "StatusFrame")->isHidden());
    QVERIFY(child<QComboBox>(*w_, "Limitor")->isHidden());
    QCOMPARE(child<QComboBox>(*w_, "Limitor")->count(), 4);
    QCOMPARE(child<QComboBox>(*w_, "Limitor")->itemText(3), QStringLiteral("Alle Anzeigen"));
    // The entry for the full list carries 0 as its value; the others are real limits. Callers go
    // by the item data, not by the text or the position.
    QCOMPARE(child<QComboBox>(*w_, "Limitor")->itemData(3).toInt(), 0);
    // No sagent_limit has been preset at this point, so this is the value the box starts with.
    // storedChoicesAtStart() covers a stored limit that has no entry.
    QCOMPARE(child<QComboBox>(*w_, "Limitor")->currentData().toInt(), 200);
    QCOMPARE(w->contextMenuPolicy(), Qt::NoContextMenu);
    // Index 1 is RightActWidget and, in the next line, index 0 is the left column; both must not
    // be dragged down to nothing.
    QVERIFY(!child<QSplitter>(*w_, "splitter")->isCollapsible(1));
    QVERIFY(!child<QSplitter>(*w_, "splitter_3")->isCollapsible(0));

    // The four filter boxes moved into the flow layout, in order, and hidden;
    // the account buttons follow them.
    auto *flow = dynamic_cast<FlowLayout *>(child<QWidget>(*w_, "widget_3")->layout());
    QVERIFY(flow);
    QCOMPARE(flow, w->filterBarLayout);
    // A lower bound, because the number of account buttons behind the four boxes depends on the
    // accounts.
    QVERIFY(flow->count() >= 4);
    const QList<QWidget *> boxes = {child<QCheckBox>(*w_, "showUnread"), child<QCheckBox>(*w_, "showMarkOrQuestion"), child<QCheckBox>(*w_, "OnlyAvail"), child<QCheckBox>(*w_, "OnlyNotAvail")};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(flow->itemAt(i)->widget(), boxes.at(i));
        QVERIFY(boxes.at(i)->isHidden());
        QCOMPARE(boxes.at(i)->minimumHeight(), 20);
    }
    QCOMPARE(w->searchField, child<QLineEdit>(*w_, "SearchBarWidgetEdit"));
    QVERIFY(child<QWidget>(*w_, "SearchBarWidget")->minimumHeight() >= 10);
}

// Compares the fixed part of the filter menu. The offsets count separators: entry 0 is the marker
// sub-menu, entries 1 to 15 are listed below.
void TestMainWindow::filterMenu()
{
    QMenu *menu = w->filterMenu();
    QVERIFY(menu);
    const QStringList list = entries(menu->actions());
    QVERIFY(list.first().startsWith(QLatin1String("menu:")));
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Markierung"));
    // The text of a sub-menu sits on the action that opens it, its content on the menu behind.
    // Only the first seven entries are compared, so whatever comes after them is left open.
    QCOMPARE(entries(menu->actions().first()->menu()->actions()).mid(0, 7),
             QStringList({"actionFilterRot", "actionFilterBlau", "actionFilterGr_n", "actionFilterLila",
                          "actionFilterGelb", "", "actionOhne_Markierung"}));
    QCOMPARE(list.mid(1, 15),
             QStringList({"", "actionMit_Nachrichten", "actionMit_Beobachter", "", "actionFilterNoch_nicht_online",
                          "actionFilterBereits_online", "", "actionBestand_0", "actionBestand_0_nicht_online",
                          "actionBestand_1", "actionOhne_Verbindung", "", "actionAnzeigen_mit_Sonderoptionen",
                          "actionInaktive_Plattformen", "actionM_gliche_Dubletten"}));
}

void TestMainWindow::everyActionExistsOnce()
{
    // Every action in the window (form, controllers, menus), by object name.
    QHash<QString, int> count;
    // Searches the whole subtree, unlike the table of everyActionReachesItsSlot_data(), so a
    // duplicate made by a controller is found. Such a duplicate would miss the state set on the
    // form's action, and child() would return whichever of the two comes first.
    for (QAction *a : w->findChildren<QAction *>()) {
        if (a->objectName().startsWith(QLatin1String("action")))
            ++count[a->objectName()];
    }
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));

    // The menus the controllers show hold the form's actions.
    MainWindow *w_ = w;
    // The button must show the very menu the window built, so its actions are the ones whose state
    // the window sets.
    QCOMPARE(w->accountList->filterMenuButton()->menu(), w->filterMenu());
    QCOMPARE(w->filterMenu()->actions().first()->menu()->actions().first(), child<QAction>(*w_, "actionFilterRot"));
    QVERIFY(w->folderTree->folderTreeMenu()->actions().contains(child<QAction>(*w_, "actionNeuer_Ordner")));

    // The state the window applies reaches what the user clicks.
    w->listState.currentFolder = -9;
    w->listState.currentFolderKind = -100;
    w->UpdateButtons();
    QAction *red = child<QAction>(*w_, "actionRot");
    const QList<QAction *> listActions = child<QTreeWidget>(*w_, "itemlist")->actions();
    QVERIFY(listActions.contains(red));
    QVERIFY(listActions.contains(child<QAction>(*w_, "actionAlles_markieren")));
}

// Drives "select all" through the keyboard. Shortcuts are delivered to the active window, so the
// window has to be shown and activated first and hidden again at the end.
void TestMainWindow::selectAllShortcut()
{
    MainWindow *w_ = w;
    auto *list = child<QTreeWidget>(*w_, "itemlist");
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < 3; ++i)
        rows << new QTreeWidgetItem(list, {QStringLiteral("Anzeige %1").arg(i)});
    // Lets the action states take the three new rows into account before the key is pressed.
    w->UpdateButtons();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    list->setFocus();
    list->clearSelection();
    // Sent to the window and not to the list, so the list's own handling of Ctrl+A cannot answer
    // in place of the window's shortcut.
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list->selectedItems().size(), 3);
    // An item takes itself out of its tree when it is deleted. UpdateButtons() then brings the
    // actions back in line with the list without these rows.
    qDeleteAll(rows);
    w->hide();
    w->UpdateButtons();
}

// Follows one action shared by the folder menu and the window through three situations: no
// interface set up, a running sync, and a menu prepared for another kind of node.
void TestMainWindow::interfaceSyncFromTheFolderMenu()
{
    MainWindow *w_ = w;
    QAction *sync = nullptr;
    for (QAction *a : w->folderTree->folderTreeMenu()->actions())
        if (a->objectName() == QLatin1String("actionSchnittstelle_synchronisieren"))
            sync = a;
    // Stays null if the menu has no entry of that name, and the comparison then fails, as child()
    // does not return null.
    QCOMPARE(sync, child<QAction>(*w_, "actionSchnittstelle_synchronisieren"));
    // The spies must exist before the trigger. That both stay at 0 shows the action stopped after
    // its message.
    QSignalSpy shop(w, &MainWindow::DoShopwareNow);
    QSignalSpy ebay(w, &MainWindow::DoEbayNow);
    // This window has no interface: the action says so and wakes no worker
    // (with one it wakes both, see tst_mainwindow_agents).
    m_messages.clear();
    sync->trigger();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().startsWith(QStringLiteral("Es ist keine aktive Schnittstelle eingerichtet")),
             qPrintable(m_messages.first()));
    QCOMPARE(shop.count(), 0);
    QCOMPARE(ebay.count(), 0);

    // Stands in for a running sync: the flag alone changes the text and disables the action,
    // without a worker being started.
    w->setIsInSyncState(true);
    QCOMPARE(sync->text(), QStringLiteral("Schnittstelle synchronisieren (läuft...)"));
    QVERIFY(!sync->isEnabled());
    // Preparing the menu for an interface node keeps the running state, and
    // the menu gives the shared actions back their state afterwards.
    QAction *newAgent = child<QAction>(*w_, "actionNeue_Suche");
    QVERIFY(newAgent->isVisible());
    // A node on the stack that is in no model. It has to outlive the pair of prepareContextMenu()
    // and restoreContextMenu(), which get by with this pointer.
    FolderTreeItem api(12, -33, QStringLiteral("Shop"), QString());
    w->folderTree->prepareContextMenu(&api);
    QVERIFY(sync->isVisible());
    QVERIFY(!sync->isEnabled());
    QVERIFY(!newAgent->isVisible());
    // Needed because the menu borrows the form's actions. actionNeue_Suche is also in the file
    // menu and on the tool bar, so without this step it would stay hidden there after the folder
    // menu has closed.
    w->folderTree->restoreContextMenu();
    QVERIFY(newAgent->isVisible());
    QVERIFY(!sync->isEnabled());
    w->setIsInSyncState(false);
    QVERIFY(sync->isEnabled());
    QCOMPARE(sync->text(), QStringLiteral("Schnittstelle synchronisieren"));
}

void TestMainWindow::helpAndToolActions()
{
    MainWindow *w_ = w;
    // Created before the triggers, so that it records the addresses they open.
    UrlRecorder urls;
    ServiceEndpoints::instance().setUrl(QStringLiteral("website"), QStringLiteral("http://127.0.0.1:9/web/"));
    // A property of the application outlives this slot, so the old value is kept and set again
    // after the check. The expected list shows how the two addresses are used: "help" is appended
    // to helpurl, while the website address is opened unchanged.
    const QVariant help = qApp->property("helpurl");
    qApp->setProperty("helpurl", QStringLiteral("http://127.0.0.1:9/hilfe/"));
    child<QAction>(*w_, "actionHilfe_zum_Kalvento")->trigger();
    child<QAction>(*w_, "actionWebseite")->trigger();
    QCOMPARE(urls.openedUrls(),
             QStringList({QStringLiteral("http://127.0.0.1:9/hilfe/help"), QStringLiteral("http://127.0.0.1:9/web/")}));
    qApp->setProperty("helpurl", help);

    // The privacy notice again: view-only once accepted, window-modal,
    // "windowIsOpen" while it is open, deleted afterwards.
    QPointer<PrivacyDialog> privacy;
    bool openMarked = false;
    bool viewOnly = false;
    whenModal<PrivacyDialog>(this, [&](PrivacyDialog *d) {
        privacy = d;
        // Read while the dialog is open: by the time trigger() returns, the property is back at 0.
        openMarked = qApp->property("windowIsOpen").toInt() == 1;
        viewOnly = d->findChild<QWidget *>(QStringLiteral("checkBox"))->isHidden();
        QCOMPARE(d->windowModality(), Qt::WindowModal);
        d->accept();
    });
    child<QAction>(*w_, "actionDatenschutz")->trigger();
    QVERIFY(openMarked);
    QVERIFY(viewOnly);
    QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
    // Waits with a running event loop, since a deletion by deleteLater() takes effect only when
    // control is back there.
    QTRY_VERIFY(privacy.isNull());

    // "SQL Befehl ausführen" runs what the user typed.
    whenModal<InputTextDialog>(this, [&](InputTextDialog *d) {
        QVERIFY(d->findChild<QWidget *>(QStringLiteral("RemoveCheckBox"))->isHidden());
        auto *edit = d->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
        QVERIFY(edit->toPlainText().isEmpty());
        // The statement writes an option that getOption() can read back, so the check after the
        // trigger proves that it ran on the window's own database.
        edit->setPlainText(QStringLiteral("INSERT INTO options (optionname, optionvalue) VALUES ('sqltest', '42')"));
        d->accept();
    });
    child<QAction>(*w_, "actionSQL_Befehl_ausf_hren")->trigger();
    QCOMPARE(w->db->getOption(QStringLiteral("sqltest")), QStringLiteral("42"));
    QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
}

// The box of the folder menu's "Neuer Ordner" and "Umbenennen" as the
// seller sees it: headed for a folder, not for a category.
void TestMainWindow::newFolderBoxNamesAFolder()
{
    MainWindow *w_ = w;
    auto *tree = child<QTreeView>(*w_, "treeView");
    // The test moves the tree to other folders and goes back to this one at the end.
    const QModelIndex before = tree->currentIndex();
    FolderTreeItem *templates = w->folderModel->findFolder(-10);
    QVERIFY(templates);
    tree->setCurrentIndex(w->folderModel->indexForNode(templates));
    // The box as shown; the name typed in is entered (an empty one cancels).
    QStringList shown;
    QString typed;
    // A timer that keeps running, unlike whenModal(), because two boxes are answered in turn. It
    // fires only while an event loop runs, so it may be started before typed is set: the first
    // chance to fire is inside trigger().
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Waits until the box is on the screen, so that the title and the texts recorded are the
        // ones a user would see.
        if (!box || !box->isVisible())
            return;
        // findChild() instead of child(), because another modal dialog without this field has to
        // be left alone and must not end the process.
        auto *name = box->findChild<QLineEdit *>(QStringLiteral("CategoryName"));
        if (!name)
            return;   // not the folder's box
        // Three entries per box: title, label and the name already filled in. The expected lists
        // below have the same order.
        shown << box->windowTitle() << child<QLabel>(*box, "label_2")->text() << name->text();
        // typed is read anew for each box. It holds a name for the creation, which is accepted,
        // and is empty for the renaming, which is cancelled.
        if (typed.isEmpty()) {
            box->reject();
            return;
        }
        name->setText(typed);
        box->accept();
    });
    poll.start(20);
    typed = QStringLiteral("Kisten");
    w->folderTree->action(QStringLiteral("actionNeuer_Ordner"))->trigger();
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(shown, (QStringList{ "Neuer Ordner", "Ordnername:", "" }));
    // A result that is no number converts to 0, so a folder that was not stored is caught by the
    // next check.
    const int id = w->db->selectValue(QStringLiteral("SELECT id FROM folders WHERE foldername = 'Kisten'")).toInt();
    QVERIFY(id != 0);

    FolderTreeItem *boxes = w->folderModel->findFolder(id);
    // The new folder may not be in the model yet. In that case the structure is loaded again and
    // the node looked up afresh.
    if (!boxes) {
        w->loadFolderStructure();
        boxes = w->folderModel->findFolder(id);
    }
    QVERIFY(boxes);
    tree->setCurrentIndex(w->folderModel->indexForNode(boxes));
    shown.clear();
    // From here on the box is rejected. The database must still say "Kisten" afterwards, which
    // shows that cancelling leaves the name alone.
    typed.clear();
    w->folderTree->action(QStringLiteral("actionUmbenennen"))->trigger();
    QCOMPARE(shown, (QStringList{ "Ordner umbenennen", "Ordnername:", "Kisten" }));
    QCOMPARE(w->db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE id = %1").arg(id)),
             QStringLiteral("Kisten"));
    // The list the folders loaded is through before the next test fills it.
    tree->setCurrentIndex(before);
    QTest::qWait(200);
}

// Checks where the focus goes after a click on the folder already shown, and how the search-result
// bar follows the search box. hasFocus() holds only in an active window, hence the activation
// first.
void TestMainWindow::folderClickFocusAndSearchBar()
{
    MainWindow *w_ = w;
    auto *list = child<QTreeWidget>(*w_, "itemlist");
    auto *tree = child<QTreeView>(*w_, "treeView");
    QWidget *bar = child<QWidget>(*w_, "FilterWidget");
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QModelIndex active = tree->currentIndex();
    QVERIFY(active.isValid());
    // This first click makes the folder the current one, so the clicks below count as repeated
    // ones. The list is emptied after it, because its content decides where the focus goes.
    w->folderTree->on_treeView_clicked(active);
    list->clear();

    // Same folder again, no reload: an empty list leaves the focus on the
    // tree, and the search-result bar follows the search box.
    bar->show();
    w->folderTree->on_treeView_clicked(active);
    QVERIFY(tree->hasFocus());
    QVERIFY(bar->isHidden());

    // One row is enough to turn the outcome round: the focus now goes to the list instead of the
    // tree.
    auto *row = new QTreeWidgetItem(list, {QStringLiteral("Anzeige")});
    // With signals blocked, the change of text starts no search of its own, so the bar's state can
    // come only from the click that follows.
    child<QLineEdit>(*w_, "SearchBarWidgetEdit")->blockSignals(true);
    child<QLineEdit>(*w_, "SearchBarWidgetEdit")->setText(QStringLiteral("Sofa"));
    child<QLineEdit>(*w_, "SearchBarWidgetEdit")->blockSignals(false);
    w->folderTree->on_treeView_clicked(active);
    QVERIFY(list->hasFocus());
    QVERIFY(!bar->isHidden());

    // The row, the search text, the bar and the window go back as they were, again without
    // starting a search.
    delete row;
    child<QLineEdit>(*w_, "SearchBarWidgetEdit")->blockSignals(true);
    child<QLineEdit>(*w_, "SearchBarWidgetEdit")->clear();
    child<QLineEdit>(*w_, "SearchBarWidgetEdit")->blockSignals(false);
    bar->hide();
    w->hide();
}

// The search-result bar names the search as typed, "%1" included.
void TestMainWindow::searchTextShownAsTyped()
{
    MainWindow *w_ = w;
    // reloadData() belongs to the derived class, so the base type that child() was asked for is
    // not enough here.
    auto *list = qobject_cast<ItemListWidget *>(child<QTreeWidget>(*w_, "itemlist"));
    QVERIFY(list);
    auto *search = child<QLineEdit>(*w_, "SearchBarWidgetEdit");
    auto *label = child<QLabel>(*w_, "FilterWidgetText");
    search->blockSignals(true);
    // A text that would give away chained arg() calls. Filled in first, it would leave a new "%1"
    // in the sentence, and the next arg() with 3 hits would turn it into "503 Rabatt".
    search->setText(QStringLiteral("50%1 Rabatt"));
    search->blockSignals(false);
    // Cleared first, so the wait below cannot be satisfied by a text from an earlier search. The
    // hits may arrive after reloadData() has returned.
    label->clear();
    list->reloadData();
    QTRY_VERIFY(!label->text().isEmpty());
    // The number of hits is read from the list, so the check holds whatever ads the database
    // contains.
    QCOMPARE(label->text(), QStringLiteral("Die Ansicht wurde nach 50%1 Rabatt gefiltert und ergab ")
                                + QString::number(list->topLevelItemCount()) + QStringLiteral(" Treffer"));
    search->blockSignals(true);
    search->clear();
    search->blockSignals(false);
    child<QWidget>(*w_, "FilterWidget")->hide();
}

// Both views on the left must look alike: same background as the ad list and icons that grow with
// the tree's font.
void TestMainWindow::communityListLikeTheTree()
{
    MainWindow *w_ = w;
    auto *tree = child<QTreeView>(*w_, "treeView");
    auto *community = child<QTreeView>(*w_, "CommunityView");
    QCOMPARE(community->palette().color(QPalette::Window), child<QTreeWidget>(*w_, "itemlist")->palette().color(QPalette::Window));
    const QFont font = tree->font();
    QFont big = font;
    big.setPixelSize(24);
    tree->setFont(big);
    // The icon sizes are worked out while the folders are loaded, so the call has to come after
    // setFont().
    w->loadFolderStructure();
    // The icons take the line height of the font, which need not be equal to the 24 pixels set
    // above. There is no margin here, unlike the tool bar, whose icons are 2 pixels larger than
    // the line height.
    const int h = QFontMetrics(big).height();
    QCOMPARE(tree->iconSize(), QSize(h, h));
    QCOMPARE(community->iconSize(), QSize(h, h));
    tree->setFont(font);
}

void TestMainWindow::storedChoicesAtStart()
{
    // A new window on a database that remembers other choices (one window
    // per process, as in the program).
    destroyWindow(w);
    w = nullptr;
    // Written while no window exists, because the next one reads them during construction.
    presetOptions({{QStringLiteral("sagent_limit"), QStringLiteral("300")},
                   {QStringLiteral("toolbarstyle"), QStringLiteral("2")},
                   {QStringLiteral("RightActWidget"), QStringLiteral("hidden")},
                   {QStringLiteral("viewstyle"), QStringLiteral("1")}});
    w = new MainWindow;
    QVERIFY(!w->startupFailed());
    MainWindow *w_ = w;
    // The "Ansicht" check marks follow the stored view style.
    QVERIFY(child<QAction>(*w_, "actionAnzeigen_detaillert_darstellen")->isChecked());
    QVERIFY(!child<QAction>(*w_, "actionAnzeigen_kompakt_darstellen")->isChecked());
    // 300 is not among the values of the box, so nothing is selected and the index is -1.
    QCOMPARE(child<QComboBox>(*w_, "Limitor")->currentIndex(), -1);
    // Style 2 means small icons with the text beside them, the same value that
    // smallToolBarIsStored() finds in the database after a click.
    QCOMPARE(child<QToolBar>(*w_, "mainToolBar")->iconSize(), QSize(16, 16));
    QCOMPARE(child<QToolBar>(*w_, "mainToolBar")->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(child<QAction>(*w_, "actionToolbar_verkleinern")->isChecked());
    QVERIFY(child<QWidget>(*w_, "RightActWidget")->isHidden());
    QVERIFY(!child<QAction>(*w_, "actionAktivit_ten_anzeigen")->isChecked());
    // Puts the stored choices back for the next window that is built.
    presetOptions({{QStringLiteral("sagent_limit"), QStringLiteral("200")},
                   {QStringLiteral("toolbarstyle"), QStringLiteral("1")},
                   {QStringLiteral("RightActWidget"), QString()},
                   {QStringLiteral("viewstyle"), QStringLiteral("0")}});
}

// The detailed view's column order, moved by the seller, is there again at
// the next start.
void TestMainWindow::columnOrderOutlivesARestart()
{
    destroyWindow(w);
    w = nullptr;
    presetOptions({{QStringLiteral("viewstyle"), QStringLiteral("1")}});
    {
        // On the stack in a block of its own, so that this window is gone before the second one is
        // created below.
        MainWindow first;
        QVERIFY(!first.startupFailed());
        QHeaderView *header = child<QTreeWidget>(first, "itemlist")->header();
        // Pins down which logical columns are meant. Logical indexes stay with their column when
        // it is moved; visual indexes tell where it stands at the moment.
        QCOMPARE(header->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("SKU"));
        QCOMPARE(header->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Preis"));
        // "Preis" dragged before "SKU".
        header->moveSection(header->visualIndex(2), header->visualIndex(1));
        QVERIFY(header->visualIndex(2) < header->visualIndex(1));
        // Already in the settings file while the window is open (a copy of
        // the file is read, not this process's cache of it): a hard end
        // keeps the order too.
        QTemporaryDir copy;
        const QString stored = copy.filePath(QStringLiteral("stored.conf"));
        // QFile::copy() refuses to overwrite, which is no obstacle in a new temporary directory.
        QVERIFY(QFile::copy(programSettings().fileName(), stored));
        QCOMPARE(QSettings(stored, QSettings::IniFormat).value(QStringLiteral("itemlist/columns")).toByteArray(),
                 header->saveState());
        // True when the window accepted the close event, so nothing in it held up the closing.
        QVERIFY(first.close());
    }
    // Goes into the shared pointer, so cleanupTestCase() deletes it.
    w = new MainWindow;
    QVERIFY(!w->startupFailed());
    QHeaderView *header = child<QTreeWidget>(*w, "itemlist")->header();
    QVERIFY2(header->visualIndex(2) < header->visualIndex(1),
             qPrintable(QStringLiteral("Preis at %1, SKU at %2").arg(header->visualIndex(2)).arg(header->visualIndex(1))));
    presetOptions({{QStringLiteral("viewstyle"), QStringLiteral("0")}});
}

// Feeds UpdateButtons() with different window states and checks the actions it derives from them.
// The function reads the state at the moment of the call, so it has to be called again after each
// change.
void TestMainWindow::actionStateFollowsTheWindow()
{
    MainWindow *w_ = w;
    w->listState.currentFolder = -9;
    w->listState.currentFolderKind = -100;
    child<QTreeWidget>(*w_, "itemlist")->clearSelection();
    // The mark that dialogs set while they are open, as seen in helpAndToolActions(). Setting it
    // by hand gives the same state without opening one.
    qApp->setProperty("windowIsOpen", 1);
    w->UpdateButtons();
    QVERIFY(!child<QAction>(*w_, "actionEinstellungen")->isEnabled());
    QVERIFY(!child<QAction>(*w_, "actionAuf_Update_berpr_fen")->isEnabled());
    QVERIFY(child<QAction>(*w_, "actionBeenden")->isVisible());
    QVERIFY(!child<QAction>(*w_, "actionBeenden")->isEnabled());
    QVERIFY(!child<QAction>(*w_, "actionAnfrage_stellen")->isVisible());
    QCOMPARE(child<QAction>(*w_, "actionPausieren")->text(), QStringLiteral("Reservieren"));

    // A search agent's folder: Ctrl+S goes to the enquiry.
    qApp->setProperty("windowIsOpen", 0);
    // Only listState changes; no such folder is selected in the tree. That is enough, because the
    // actions are judged by this state.
    w->listState.currentFolder = 77;
    w->listState.currentFolderKind = -5;
    w->UpdateButtons();
    QVERIFY(child<QAction>(*w_, "actionEinstellungen")->isEnabled());
    QVERIFY(!child<QAction>(*w_, "actionBeenden")->isVisible());
    QVERIFY(child<QAction>(*w_, "actionAnfrage_stellen")->isVisible());
    QCOMPARE(child<QAction>(*w_, "actionKopieren")->text(), QStringLiteral("Link kopieren"));

    // The message centre shown: its own status text.
    w->conversations->show();
    w->UpdateButtons();
    QCOMPARE(child<QAction>(*w_, "actionL_schen")->text(), QStringLiteral("Archivieren"));
    QCOMPARE(child<QLabel>(*w_, "statusTotals")->text(), QStringLiteral("0 Nachricht(en), 0 markiert"));
    w->conversations->hide();
    // Back to the ad folder, so that later slots meet the usual actions.
    w->listState.currentFolder = -9;
    w->listState.currentFolderKind = -100;
    w->UpdateButtons();
}

// Each action is triggered twice, so both directions are checked and the bars end as they began.
// The check mark has to move together with the bar.
void TestMainWindow::toolBarAndStatusBarToggle()
{
    MainWindow *w_ = w;
    child<QAction>(*w_, "actionToolbar_anzeigen_2")->trigger();
    QVERIFY(child<QToolBar>(*w_, "mainToolBar")->isHidden());
    QVERIFY(!child<QAction>(*w_, "actionToolbar_anzeigen_2")->isChecked());
    child<QAction>(*w_, "actionToolbar_anzeigen_2")->trigger();
    QVERIFY(!child<QToolBar>(*w_, "mainToolBar")->isHidden());
    QVERIFY(child<QAction>(*w_, "actionToolbar_anzeigen_2")->isChecked());

    child<QAction>(*w_, "actionStatusbar_anzeigen")->trigger();
    QVERIFY(child<QStatusBar>(*w_, "statusBar")->isHidden());
    QVERIFY(!child<QAction>(*w_, "actionStatusbar_anzeigen")->isChecked());
    child<QAction>(*w_, "actionStatusbar_anzeigen")->trigger();
    QVERIFY(!child<QStatusBar>(*w_, "statusBar")->isHidden());
}

// The look, the check mark and the stored value must change together. "2" stands for the small bar
// and "1" for the normal one; storedChoicesAtStart() reads the same values at the start of a
// window.
void TestMainWindow::smallToolBarIsStored()
{
    MainWindow *w_ = w;
    child<QAction>(*w_, "actionToolbar_verkleinern")->trigger();
    QCOMPARE(child<QToolBar>(*w_, "mainToolBar")->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(w->db->getOption(QStringLiteral("toolbarstyle")), QStringLiteral("2"));
    QVERIFY(child<QAction>(*w_, "actionToolbar_verkleinern")->isChecked());
    child<QAction>(*w_, "actionToolbar_verkleinern")->trigger();
    QCOMPARE(child<QToolBar>(*w_, "mainToolBar")->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(w->db->getOption(QStringLiteral("toolbarstyle")), QStringLiteral("1"));
    QVERIFY(!child<QAction>(*w_, "actionToolbar_verkleinern")->isChecked());
}

// Hiding stores "hidden" at once, so the choice does not depend on an orderly end of the program.
void TestMainWindow::activityPanelIsStored()
{
    MainWindow *w_ = w;
    child<QAction>(*w_, "actionAktivit_ten_anzeigen")->trigger();
    QVERIFY(child<QWidget>(*w_, "RightActWidget")->isHidden());
    QVERIFY(!child<QAction>(*w_, "actionAktivit_ten_anzeigen")->isChecked());
    QCOMPARE(w->db->getOption(QStringLiteral("RightActWidget")), QStringLiteral("hidden"));
    child<QAction>(*w_, "actionAktivit_ten_anzeigen")->trigger();
    QVERIFY(!child<QWidget>(*w_, "RightActWidget")->isHidden());
    QVERIFY(child<QAction>(*w_, "actionAktivit_ten_anzeigen")->isChecked());
    // The second argument is the fallback. Getting "none" back shows that showing the panel
    // removes the stored choice instead of writing a word for "visible".
    QCOMPARE(w->db->getOption(QStringLiteral("RightActWidget"), QStringLiteral("none")), QStringLiteral("none"));
}

// The steps run from -6 to 6. A step beyond either end changes nothing and raises one message.
void TestMainWindow::textSizeStepsAreBounded()
{
    MainWindow *w_ = w;
    // The stored value has a key of its own for each localName, built here in the same way as the
    // window does it.
    const QString key = QStringLiteral("ts_") + qApp->property("localName").toString();
    // A known start, so the number of clicks leads exactly to the limit.
    qApp->setProperty("TextSizeSteps", 0);
    m_messages.clear();
    // Six steps take 0 to 6, without a message. The seventh, after the loop, has to leave both the
    // 6 and the list of messages at one entry.
    for (int i = 0; i < 6; ++i)
        child<QAction>(*w_, "actionSchriftgr_e_vergr_ern")->trigger();
    QCOMPARE(qApp->property("TextSizeSteps").toInt(), 6);
    QCOMPARE(w->db->getOption(key), QStringLiteral("6"));
    QVERIFY(m_messages.isEmpty());
    child<QAction>(*w_, "actionSchriftgr_e_vergr_ern")->trigger();
    QCOMPARE(qApp->property("TextSizeSteps").toInt(), 6);
    QCOMPARE(m_messages, QStringList({QStringLiteral("Das ist zu groß, kann man kaum noch lesen")}));

    child<QAction>(*w_, "actionSchriftgr_e_verkleinern")->trigger();
    QCOMPARE(qApp->property("TextSizeSteps").toInt(), 5);
    // One step down has already led to 5, so eleven more end at 5 - 11 = -6, the lower limit.
    for (int i = 0; i < 11; ++i)
        child<QAction>(*w_, "actionSchriftgr_e_verkleinern")->trigger();
    QCOMPARE(qApp->property("TextSizeSteps").toInt(), -6);
    QCOMPARE(w->db->getOption(key), QStringLiteral("-6"));
    // Still holds the message from the upper limit, which would spoil the comparison below.
    m_messages.clear();
    child<QAction>(*w_, "actionSchriftgr_e_verkleinern")->trigger();
    QCOMPARE(qApp->property("TextSizeSteps").toInt(), -6);
    QCOMPARE(m_messages, QStringList({QStringLiteral("Das ist zu klein, kann man kaum noch lesen")}));
    qApp->setProperty("TextSizeSteps", 0);
}

// Checks the helpers that other parts of the program call on the window: finding a row, locking
// the widgets, freezing the list and keeping track of open editors.
void TestMainWindow::windowOperations()
{
    MainWindow *w_ = w;
    auto *first = new QTreeWidgetItem(child<QTreeWidget>(*w_, "itemlist"));
    // The role holds the id of the ad as text. Qt::UserRole is 256, so this is role 269, the
    // number used directly in conversationKeysAndSelectAll().
    first->setData(0, Qt::UserRole + 13, QStringLiteral("55"));
    auto *second = new QTreeWidgetItem(child<QTreeWidget>(*w_, "itemlist"));
    second->setData(0, Qt::UserRole + 13, QStringLiteral("55"));
    // With the same id on two rows the upper one is returned; an unknown id gives null, so callers
    // have to test the result.
    QCOMPARE(w->findItemRow(QStringLiteral("55")), first);
    QCOMPARE(w->findItemRow(QStringLiteral("56")), nullptr);
    delete first;
    delete second;

    w->setMainWidgetsEnabled(false);
    // The casts give the braces a single element type, without which the loop over them would not
    // compile.
    for (QWidget *widget : {static_cast<QWidget *>(child<QTreeWidget>(*w_, "itemlist")), static_cast<QWidget *>(child<QTreeView>(*w_, "treeView")),
                            static_cast<QWidget *>(child<QToolBar>(*w_, "mainToolBar")), static_cast<QWidget *>(child<QListView>(*w_, "newslist")),
                            static_cast<QWidget *>(child<QTreeView>(*w_, "CommunityView")), static_cast<QWidget *>(child<QLineEdit>(*w_, "SearchBarWidgetEdit"))})
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
    // The account bar's buttons too (made anew at every account list load).
    w->loadAccountList();
    const QList<QToolButton *> buttons =
        w->accountList->accountFilterButtons() + w->accountList->accountStatusButtons();
    QVERIFY(!buttons.isEmpty());
    // Called a second time because the buttons made by the load have not been through the first
    // call.
    w->setMainWidgetsEnabled(false);
    for (QToolButton *button : buttons)
        QVERIFY(!button->isEnabled());
    w->setMainWidgetsEnabled(true);
    QVERIFY(child<QTreeWidget>(*w_, "itemlist")->isEnabled());
    for (QToolButton *button : buttons)
        QVERIFY(button->isEnabled());

    // Freezing stops both signals and repainting, so a large change to the list neither wakes
    // handlers nor flickers until it is thawed again.
    w->freezeItemList(true);
    QVERIFY(child<QTreeWidget>(*w_, "itemlist")->signalsBlocked());
    QVERIFY(!child<QTreeWidget>(*w_, "itemlist")->updatesEnabled());
    w->freezeItemList(false);
    QVERIFY(!child<QTreeWidget>(*w_, "itemlist")->signalsBlocked());

    AddItem editor(w->db, -10, nullptr, QStringList(), false);
    QWidget stranger;
    // Entered twice to show that one call removes one entry, and that a widget not in the list is
    // ignored: the size goes 2, 2, 1, 0. The list must be empty at the end, because the editor is
    // on the stack and disappears with this slot.
    w->openWindows << &editor << &editor;
    w->RemoveMeFromList(&stranger);
    QCOMPARE(w->openWindows.size(), 2);
    w->RemoveMeFromList(&editor);
    QCOMPARE(w->openWindows.size(), 1);
    w->RemoveMeFromList(&editor);
    QVERIFY(w->openWindows.isEmpty());
}

// Showing the message centre hides the ad area with its search and filter bars. The folder handed
// over decides which conversations are meant.
void TestMainWindow::conversationsReplaceTheAdArea()
{
    MainWindow *w_ = w;
    FolderTreeItem inbox(-4, -4, QStringLiteral("Nachrichten"), QString());
    // A value that neither call would produce, so the comparison proves that showConversations()
    // has set it. The inbox node with id -4 becomes 0, while an ordinary folder keeps its id, 12
    // in the second part.
    w->conversations->currentFolder = 99;
    w->showConversations(true, &inbox);
    QCOMPARE(w->conversations->currentFolder, 0);
    QVERIFY(!w->conversations->isHidden());
    QVERIFY(child<QSplitter>(*w_, "splitter")->isHidden());
    QVERIFY(child<QWidget>(*w_, "FilterWidget")->isHidden());
    QVERIFY(child<QWidget>(*w_, "widget_3")->isHidden());
    QVERIFY(child<QWidget>(*w_, "SearchBarWidget")->isHidden());

    FolderTreeItem folder(12, -4, QStringLiteral("Archiv"), QString());
    w->showConversations(true, &folder);
    QCOMPARE(w->conversations->currentFolder, 12);

    // The ad area is put back by hand, because later slots work with the list inside it.
    w->conversations->hide();
    child<QSplitter>(*w_, "splitter")->show();
    child<QWidget>(*w_, "widget_3")->show();
    child<QWidget>(*w_, "SearchBarWidget")->show();
}

// While the message centre is shown, the window's Delete archives the
// selected conversations (a Shpock one: no platform call) and nothing else.
void TestMainWindow::deleteArchivesShownConversations()
{
    MainWindow *w_ = w;
    // The conversation refers to this account, so the account is inserted first and its id used in
    // the next record.
    const int account = w->db->insertRecord({ { QStringLiteral("username"), QStringLiteral("s@example.org") },
                                              { QStringLiteral("platform"), QStringLiteral("shpock") } },
                                            QStringLiteral("accounts"));
    const int id = w->db->insertRecord({ { QStringLiteral("account"), account }, { QStringLiteral("platform"), QStringLiteral("shpock") },
                                         { QStringLiteral("cid"), QStringLiteral("del-1") }, { QStringLiteral("adtitle"), QStringLiteral("Lampe") },
                                         { QStringLiteral("receiveddate"), QStringLiteral("2023-03-04 10:00:00") } },
                                       QStringLiteral("conversationsx"));
    FolderTreeItem inbox(-4, -4, QStringLiteral("Nachrichten"), QString());
    w->showConversations(true, &inbox);
    // Reads the list again, so that the conversation just inserted is in it.
    w->conversations->reloadList(0, QString(), true);
    w->conversations->messageList()->clearSelection();
    // Selected by id and not by position, so the test does not depend on the sort order or on
    // other conversations in the list.
    for (int i = 0; i < w->conversations->messageList()->count(); ++i)
        if (w->conversations->messageList()->item(i)->data(ConversationListRole::Id).toInt() == id)
            w->conversations->messageList()->item(i)->setSelected(true);
    child<QAction>(*w_, "actionL_schen")->trigger();
    QCOMPARE(w->db->selectValue(QStringLiteral("SELECT archiv FROM conversationsx WHERE id = ") + QString::number(id)),
             QStringLiteral("1"));
    // The records must go: conversationKeysAndSelectAll() later expects exactly three
    // conversations in the inbox. This also shows that archiving had kept the record and only set
    // its flag.
    w->db->execSql(QStringLiteral("DELETE FROM conversationsx WHERE id = ") + QString::number(id));
    w->db->execSql(QStringLiteral("DELETE FROM accounts WHERE id = ") + QString::number(account));
    // Another folder's query, so the next showing of the inbox reads again.
    w->conversations->reloadList(99, QString(), true);
    w->conversations->hide();
    child<QSplitter>(*w_, "splitter")->show();
    child<QWidget>(*w_, "widget_3")->show();
    child<QWidget>(*w_, "SearchBarWidget")->show();
}

// The marker keys reach the list that has the focus; "Alles markieren"
// selects every conversation while the message centre is shown.
void TestMainWindow::conversationKeysAndSelectAll()
{
    MainWindow *w_ = w;
    const int account = w->db->insertRecord({ { QStringLiteral("accountname"), QStringLiteral("Shop") },
                                              { QStringLiteral("platform"), QStringLiteral("eBay Kleinanzeigen") } },
                                            QStringLiteral("accounts"));
    QList<int> conversations;
    for (int i = 0; i < 3; ++i)
        conversations << w->db->insertRecord({ { QStringLiteral("account"), account },
                                               { QStringLiteral("adtitle"), QStringLiteral("K%1").arg(i) },
                                               { QStringLiteral("receiveddate"), QStringLiteral("2023-03-0%1 10:00:00").arg(i + 1) },
                                               { QStringLiteral("folder"), i == 2 ? -4 : 0 } },
                                             QStringLiteral("conversationsx"));
    const int ad = w->db->insertRecord({ { QStringLiteral("title"), QStringLiteral("Rad") }, { QStringLiteral("folder"), -9 } },
                                       QStringLiteral("items"));
    auto *adList = child<QTreeWidget>(*w_, "itemlist");
    // Kept because hiding and showing the ad area can shift the division; set again at the end.
    const QList<int> splitterSizes = child<QSplitter>(*w_, "splitter")->sizes();
    auto *adRow = new QTreeWidgetItem(adList, { QStringLiteral("Rad") });
    // Role 269 is Qt::UserRole + 13, where the row keeps the id of its ad. Without it the marker
    // could not be traced to a record.
    adRow->setData(0, 269, ad);
    w->conversations->hide();
    child<QSplitter>(*w_, "splitter")->show();
    adList->setEnabled(true);
    w->show();
    // On a loaded machine the first request to activate may go unanswered:
    // ask again for a while before giving up.
    bool active = false;
    // At most ten attempts of one second, so a machine that does not activate windows delays the
    // test by about ten seconds before it fails.
    for (int attempt = 0; attempt < 10 && !active; ++attempt) {
        QApplication::setActiveWindow(w);
        w->activateWindow();
        active = QTest::qWaitForWindowActive(w, 1000);
    }
    QVERIFY(active);

    // The ad list focused: Ctrl+1 marks the ad.
    adList->clearSelection();
    adRow->setSelected(true);
    // After the selection, so that the marker actions are enabled when the key arrives; Qt ignores
    // the shortcut of a disabled action.
    w->UpdateButtons();
    adList->setFocus();
    QVERIFY2(child<QAction>(*w_, "actionRot")->isEnabled(), "marker action disabled");
    // On failure the message names the class of the widget that has the focus instead, which shows
    // who took it.
    QTRY_VERIFY2(QApplication::focusWidget() == adList,
                 QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    QTest::keyClick(adList, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(w->db->selectValue(QStringLiteral("SELECT marker FROM items WHERE id = %1").arg(ad)), QStringLiteral("1"));

    FolderTreeItem inbox(-4, -4, QStringLiteral("Nachrichten"), QString());
    w->showConversations(true, &inbox);
    ConversationListWidget *list = w->conversations->messageList();
    QCOMPARE(list->count(), 3);
    list->clearSelection();
    // Row 0 is the newest conversation, which is the last one inserted. That is why the marker is
    // looked up for conversations.at(2).
    list->item(0)->setSelected(true);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(w->db->selectValue(QStringLiteral("SELECT marker FROM conversationsx WHERE id = %1").arg(conversations.at(2))),
             QStringLiteral("3"));
    // Still 1 and not 3: the key reached only the list with the focus.
    QCOMPARE(w->db->selectValue(QStringLiteral("SELECT marker FROM items WHERE id = %1").arg(ad)), QStringLiteral("1"));

    // Select all: every conversation, the ad list's selection untouched.
    adRow->setSelected(false);
    w->UpdateButtons();
    QAction *all = child<QAction>(*w_, "actionAlles_markieren");
    QVERIFY(all->isVisible());
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list->selectedItems().size(), 3);
    QVERIFY(adList->selectedItems().isEmpty());
    // The same again through the menu action, since key and menu can take different ways to the
    // selection.
    list->clearSelection();
    all->trigger();
    QCOMPARE(list->selectedItems().size(), 3);

    w->conversations->hide();
    delete adRow;
    child<QSplitter>(*w_, "splitter")->show();
    w->hide();
    child<QSplitter>(*w_, "splitter")->setSizes(splitterSizes);
    w->UpdateButtons();
    // Removes the test's records, so later slots find neither these conversations nor the ad and
    // its account.
    for (int id : conversations)
        w->db->execSql(QStringLiteral("DELETE FROM conversationsx WHERE id = %1").arg(id));
    w->db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(ad));
    w->db->execSql(QStringLiteral("DELETE FROM accounts WHERE id = %1").arg(account));
}

// Stores one geometry, gives the window another size and checks that restoreWindowLayout() brings
// the stored one back.
void TestMainWindow::layoutComesBack()
{
    const QSize formSize = w->size();
    w->resize(1000, 600);
    {
        // In a block of its own, so the settings object is gone and its changes are handed on
        // before the window reads the same store.
        QSettings settings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
        settings.setValue(QStringLiteral("MainWindow/geometry"), w->saveGeometry());
        // Missing splitter keys leave the splitters as they are.
        settings.remove(QStringLiteral("splitter/geometry"));
    }
    // Away from the stored size, otherwise the comparison with 1000 x 600 would hold without
    // anything being restored.
    w->resize(formSize);
    const QList<int> sizes = child<QSplitter>(*w, "splitter")->sizes();
    w->restoreWindowLayout();
    QCOMPARE(w->size(), QSize(1000, 600));
    QCOMPARE(child<QSplitter>(*w, "splitter")->sizes(), sizes);
    w->resize(formSize);
}

// A first start (no stored layout): the left column shows the folder names
// whole and the tree most of the height, the chat list below it a few rows.
void TestMainWindow::firstStartShowsTheFolderNames()
{
    // A precondition of the slot: with a stored division of the left column, the sizes below would
    // say nothing about a first start.
    QVERIFY(!QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2")).contains(QStringLiteral("splitter_2/geometry")));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *tree = child<QTreeView>(*w, "treeView");
    auto *chat = child<QTreeView>(*w, "CommunityView");
    // The folders may be filled in after the window has appeared, and measuring an empty tree
    // would prove nothing.
    QTRY_VERIFY(tree->model() && tree->model()->rowCount() > 0);
    // Opened first, so that indented names of sub-folders can count in the width as well.
    tree->expandAll();
    // The width the names need (public through the view's base class).
    const int needed = static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(0);
    QVERIFY2(tree->viewport()->width() >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(tree->viewport()->width()).arg(needed)));
    QVERIFY(!tree->horizontalScrollBar()->isVisible());
    // With a chat list 150 pixels high, the tree needs at least 301.
    QVERIFY2(tree->height() > 2 * chat->height(), qPrintable(QStringLiteral("%1 / %2").arg(tree->height()).arg(chat->height())));
    // The chat list keeps a few rows.
    QVERIFY(chat->height() >= 4 * QFontMetrics(chat->font()).height());
    w->hide();
}

// The ad totals are a lasting part of the status bar: the hover tips of a
// menu come and go beside them.
void TestMainWindow::totalsOutlastAMenu()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // What the status bar shows of the totals: a label of its own, or the
    // bar's message.
    const auto shownTotals = [this] {
        // The label counts only while it is visible; otherwise the message of the bar is taken,
        // which is the text that menu tips replace.
        auto *label = w->findChild<QLabel *>(QStringLiteral("statusTotals"));
        if (label && label->isVisible())
            return label->text();
        return child<QStatusBar>(*w, "statusBar")->currentMessage();
    };
    // The totals appear once the ads have been loaded, so the text to compare with is taken only
    // after that.
    QTRY_VERIFY(shownTotals().contains(QLatin1String("Anzeige(n)")));
    const QString before = shownTotals();
    auto *menu = child<QMenu>(*w, "menuDatei");
    // popup() returns at once, whereas exec() would hold the test until the menu is closed.
    menu->popup(w->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    for (QAction *entry : menu->actions()) {
        // Separators and disabled entries are passed over, leaving those that a user could pick.
        if (entry->isSeparator() || !entry->isEnabled())
            continue;
        QTest::mouseMove(menu, menu->actionGeometry(entry).center());
        entry->hover();   // what a hover sends, should the offscreen pointer not
    }
    menu->hide();
    // Gives late events of the closing menu time to arrive before the totals are compared.
    QTest::qWait(50);
    QCOMPARE(shownTotals(), before);
    w->hide();
}

void TestMainWindow::screenshot()
{
    // KV_SCREENSHOT=<file.png> keeps a picture of the window (docs/SCREENSHOT.md).
    const QString target = qEnvironmentVariable("KV_SCREENSHOT");
    if (target.isEmpty())
        QSKIP("KV_SCREENSHOT not set");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::qWait(700);  // past the first load of the ad list
    // save() picks the image format from the file's suffix and returns false for an unknown one or
    // a path that cannot be written, so a mistyped target fails here.
    QVERIFY(w->grab().save(target));
}

// Creates the QApplication the widgets need and runs the slots. The include below is required
// because the Q_OBJECT class is declared in a .cpp file, so the code generated by moc has to be
// compiled along with it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
