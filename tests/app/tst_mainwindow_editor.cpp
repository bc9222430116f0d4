/*
 * Drives one main window through the ways an ad editor can open and checks its modality, its mode
 * and what a saved ad leaves in the database and the list. The tests share the window, the
 * database and the created row ids, and Qt Test runs them in the order of their declaration. The
 * first needs a file without accounts, the second adds the account the later ones work with, and
 * the last makes the accounts unreadable. Message boxes are answered by a handler that records
 * their texts, so a refusal can be compared word for word.
 */
#include "AccountsOutOfReach.h"
#include "MainWindow.h"
#include "ProgramHome.h"

#include "adlist/ItemListWidget.h"
#include "folders/FolderModel.h"
#include "db/Dbfunc.h"
#include "editor/AddItem.h"
#include "settings/Setup.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

// The main window's new, edit, template and bulk actions open the ad
// editor in the mode each of them asks for.
class TestMainWindowEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newAdNeedsAnAccount();
    void newAdOpensANonModalEditor();
    void editTemplateAndBulkRunModal_data();
    void editTemplateAndBulkRunModal();
    void typedAdIsStoredAndListed();
    void adSavedAfterARightClickIsShown();
    // Last: it damages the accounts in the file.
    void newAdWithUnreadAccounts();

private:
    // Runs the action; the editor it shows modally is handed to inspect and
    // then cancelled.
    void runModal(const char *action, const std::function<void(AddItem *)> &inspect);
    void showFolder(int folder);
    // As the user does it: Ctrl+N, typing, OK; the editor has gone after.
    void writeNewAd(const QString &title, const QString &price, const QString &desc);
    ItemListWidget *list() const { return w->findChild<ItemListWidget *>(QStringLiteral("itemlist")); }

    ProgramHome m_home;
    QStringList m_messages;
    MainWindow *w = nullptr;
    QList<int> m_ids;
};

void TestMainWindowEditor::initTestCase()
{
    QVERIFY(m_home.use());
    const QString dataDir = m_home.dataDir();
    // Each box is answered with true and its text kept. The list grows over the whole run, so a
    // test has to clear it before the step whose messages it compares.
    setMessageBoxHandler([this](const MessageBoxRequest &r) {
        m_messages.append(r.text);
        return true;
    });
    // Set up before the window is made, because a start without accounts offers the settings
    // dialog, which would otherwise wait for an answer.
    ProgramHome::rejectSettingsDialogs(this);
    m_home.accepted();
    w = new MainWindow;
    QVERIFY(!w->startupFailed());
    QVERIFY(ProgramHome::startSettingsDone(w));
}

void TestMainWindowEditor::cleanupTestCase()
{
    // The window goes while the handler is still in place, so a box raised during its destruction
    // would still be answered.
    delete w;
    setMessageBoxHandler({});
}

void TestMainWindowEditor::showFolder(int folder)
{
    // The folder is set in the list's state directly, without a click in the tree, so the list
    // must be reloaded by hand. The wait compares with the size of m_ids, so this only suits a
    // folder that holds exactly those ads.
    w->listState.currentFolder = folder;
    list()->reloadData();
    QTRY_COMPARE(list()->topLevelItemCount(), m_ids.size());
}

void TestMainWindowEditor::runModal(const char *action, const std::function<void(AddItem *)> &inspect)
{
    bool seen = false;
    // Triggering the action blocks in the modal editor's event loop, so the inspection is queued
    // first and runs inside that loop. Capturing by reference works because the action returns
    // only after the editor is closed.
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<AddItem *>(QApplication::activeModalWidget());
        // A failure here leaves only the lambda; seen then stays false and is checked after the
        // action returns.
        QVERIFY(editor);
        seen = true;
        // The property is 1 while a modal editor is open and 0 again afterwards. The non-modal
        // editor leaves it at 0.
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 1);
        QCOMPARE(editor->parentWidget(), static_cast<QWidget *>(w));
        QCOMPARE(editor->windowModality(), Qt::WindowModal);
        // A failed check inside inspect returns to this point, so the editor is still rejected and
        // the action can return.
        inspect(editor);
        editor->reject();
    });
    w->findChild<QAction *>(QLatin1String(action), Qt::FindDirectChildrenOnly)->trigger();
    QVERIFY(seen);
    QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
    // The editor may be destroyed a little after it closes, so its disappearance is waited for;
    // the next run must not find an old one.
    QVERIFY(w->findChildren<AddItem *>().isEmpty() || QTest::qWaitFor([&] { return w->findChildren<AddItem *>().isEmpty(); }));
}

void TestMainWindowEditor::writeNewAd(const QString &title, const QString &price, const QString &desc)
{
    // The shortcut only reaches the action while the window is active, so callers have to show and
    // activate it first.
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w->openWindows.size(), 1);
    // The guarded pointer turns null when the editor is destroyed, which is what the last line
    // waits for.
    QPointer<AddItem> editor = qobject_cast<AddItem *>(w->openWindows.first().data());
    QVERIFY(editor);
    QTest::keyClicks(editor->findChild<QLineEdit *>(QStringLiteral("title")), title);
    QTest::keyClicks(editor->findChild<QLineEdit *>(QStringLiteral("price")), price);
    QTest::keyClicks(editor->findChild<QPlainTextEdit *>(QStringLiteral("desc")), desc);
    // Set directly in the editor, in place of choosing a category by hand.
    editor->ebayCategoryId = QStringLiteral("161");
    m_messages.clear();
    editor->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    // An empty list shows that OK was accepted without any complaint about the input.
    QCOMPARE(m_messages, QStringList());
    QTRY_VERIFY(!editor);
}

void TestMainWindowEditor::newAdNeedsAnAccount()
{
    m_messages.clear();
    w->findChild<QAction *>(QStringLiteral("actionNeue_Anzeige"), Qt::FindDirectChildrenOnly)->trigger();
    // The whole list is compared, so a second message would fail the test as well.
    QCOMPARE(m_messages, QStringList({ "Für diese Funktion muss mindestens ein Konto angelegt werden, klicke auf "
                                       "Einstellungen und füge eins hinzu" }));
    QVERIFY(w->openWindows.isEmpty());
}

void TestMainWindowEditor::newAdOpensANonModalEditor()
{
    // Written through the window's own database while it is running, so the action has to notice
    // an account added after the start. The later tests depend on this row.
    w->db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "accountname", "Anna" }, { "active", 1 } },
                        QStringLiteral("accounts"));
    // As the user does it: Ctrl+N in the main window.
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w->openWindows.size(), 1);
    QPointer<AddItem> editor = qobject_cast<AddItem *>(w->openWindows.first().data());
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(!editor->isModal());
    QCOMPARE(editor->windowTitle(), QStringLiteral("Neue Anzeige"));
    QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
    editor->close();
    // Closing takes the editor out of openWindows at once, while the object itself may live on
    // until the event loop runs; hence only the second check polls.
    QVERIFY(w->openWindows.isEmpty());
    QTRY_VERIFY(!editor);
}

void TestMainWindowEditor::editTemplateAndBulkRunModal_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("title");
    // With one ad the window title ends in the ad's own title, here "Anzeige"; the bulk title
    // names no ad.
    QTest::newRow("edit one") << "actionAnzeige_bearbeiten" << 1 << "Bearbeiten: Anzeige";
    QTest::newRow("bulk") << "actionAnzeige_bearbeiten" << 2 << "Mehrere Anzeigen gebündelt bearbeiten";
    QTest::newRow("template") << "actionAls_Vorlage" << 1 << "Aus Vorlage: Anzeige";
}

void TestMainWindowEditor::editTemplateAndBulkRunModal()
{
    QFETCH(QString, action);
    QFETCH(int, selected);
    QFETCH(QString, title);
    // The function runs once for each data row, but the two ads and their folder are made only in
    // the first run. Otherwise the number of ads would grow with each row.
    if (m_ids.isEmpty()) {
        for (int i = 0; i < 2; ++i)
            m_ids << w->db->insertRecord({ { "title", "Anzeige" }, { "folder", 7 } }, QStringLiteral("items"));
        w->db->execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid) VALUES (7, 'Eigene', 0)"));
    }
    showFolder(7);
    // Drops what the previous row selected: after the bulk row with 2 ads, the template row must
    // start from none to end with 1.
    list()->clearSelection();
    for (int i = 0; i < selected; ++i)
        list()->topLevelItem(i)->setSelected(true);
    // The temporary byte array lives until runModal returns, so the pointer into it stays valid
    // throughout the call.
    runModal(action.toLatin1().constData(), [&](AddItem *editor) {
        QCOMPARE(editor->windowTitle(), title);
        // Editing carries the ids of the selected ads, 1 or 2. A template gives 0, since its ad is
        // to be a new one, and hands over only the folder it goes to.
        QCOMPARE(editor->itemIds.size(), action == QLatin1String("actionAls_Vorlage") ? 0 : selected);
        if (action == QLatin1String("actionAls_Vorlage")) {
            QVERIFY(editor->templateMode);
            QCOMPARE(editor->targetFolder, 7);
        }
    });
}

// As the user does it: Ctrl+N, typing, OK. The ad is in the database and
// in the list of the folder shown.
void TestMainWindowEditor::typedAdIsStoredAndListed()
{
    w->listState.currentFolder = -10;
    list()->reloadData();
    // Counted beforehand, so the check below holds whatever the folder already contains.
    const int before = list()->topLevelItemCount();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    writeNewAd(QStringLiteral("Gartenstuhl"), QStringLiteral("35"), QStringLiteral("Fast neu."));
    QVERIFY(w->openWindows.isEmpty());

    const DbRows rows = w->db->selectRows(
        QStringLiteral("SELECT id, price, folder, do_update FROM items WHERE title = 'Gartenstuhl'"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(QStringLiteral("price")).toInt(), 35);
    // The new ad lands in the folder set above.
    QCOMPARE(rows.first().value(QStringLiteral("folder")).toInt(), -10);
    QCOMPARE(rows.first().value(QStringLiteral("do_update")).toInt(), 1);
    QTRY_COMPARE(list()->topLevelItemCount(), before + 1);
    QVERIFY(list()->findRowById(rows.first().value(QStringLiteral("id")).toString()));
}

// The seller shows the active ads, right-clicks "Vorlagen" (the tree
// highlights it, the list stays), then writes a new ad: it goes into the
// templates, and the list shows them with the new ad selected.
void TestMainWindowEditor::adSavedAfterARightClickIsShown()
{
    auto *tree = w->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(tree);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QModelIndex active = w->folderModel->indexForNode(w->folderModel->findFolder(-9));
    const QModelIndex templates = w->folderModel->indexForNode(w->folderModel->findFolder(-10));
    QVERIFY(active.isValid() && templates.isValid());
    // The click goes to a point in the viewport, so the row has to be scrolled into view before
    // its rectangle is used.
    tree->scrollTo(active);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(active).center());
    QTRY_COMPARE(w->listState.currentFolder, -9);

    tree->scrollTo(templates);
    const QPoint at = tree->visualRect(templates).center();
    // Started before the event is sent, so the menu gets closed even if it runs its own event loop
    // inside sendEvent. With no popup open the timer does nothing.
    QTimer::singleShot(200, this, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &rightClick);
    // Tree and list now disagree, with the tree at -10 and the list still at -9. After the save
    // below both must be at -10.
    QCOMPARE(tree->currentIndex(), templates);
    QCOMPARE(w->listState.currentFolder, -9);

    // The menu may have taken the activation, which the Ctrl+N in writeNewAd needs.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    writeNewAd(QStringLiteral("Klapptisch"), QStringLiteral("20"), QStringLiteral("Stabil."));

    // The folder is part of the query, so an ad stored under -9 would give an empty id and fail
    // the next line.
    const QString id = w->db->selectValue(QStringLiteral("SELECT id FROM items WHERE title = 'Klapptisch' AND folder = -10"));
    QVERIFY(!id.isEmpty());
    QCOMPARE(w->listState.currentFolder, -10);
    QCOMPARE(tree->currentIndex(), templates);
    QTreeWidgetItem *row = list()->findRowById(id);
    QVERIFY(row);
    QVERIFY(row->isSelected());
}

// Accounts that could not be read are no "none": the seller reads why no
// editor opens, not that an account must be added.
void TestMainWindowEditor::newAdWithUnreadAccounts()
{
    QVERIFY(w->openWindows.isEmpty());
    // Damages the database file under the running window, so the accounts cannot be read any more
    // when the action asks for them.
    QVERIFY(AccountsOutOfReach::damagePage(m_home.dataDir() + Dbfunc::databaseFileName(), QStringLiteral("accounts")));
    m_messages.clear();
    w->findChild<QAction *>(QStringLiteral("actionNeue_Anzeige"), Qt::FindDirectChildrenOnly)->trigger();
    QCOMPARE(m_messages.size(), 1);
    // Only the beginning is compared, which leaves room for further text after it.
    QVERIFY2(m_messages.first().startsWith(QStringLiteral("Die Konten konnten nicht gelesen werden, darum öffnet sich "
                                                          "der Editor nicht.")),
             qPrintable(m_messages.first()));
    QVERIFY(w->openWindows.isEmpty());
}

QTEST_MAIN(TestMainWindowEditor)
#include "tst_mainwindow_editor.moc"
