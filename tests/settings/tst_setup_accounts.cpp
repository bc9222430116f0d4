/*
 * Runs the settings' account page against a test database and a scripted platform interface, and
 * checks the account list, its buttons and the messages shown. The data path and the country are
 * set as properties of the application before Setup is constructed, since Setup is handed neither.
 * Editor input is scheduled before the click that opens the editor, because that click returns
 * only when the editor has closed. One test adds and edits an account; the other cuts off the
 * database between two reads of the list.
 */
#include "AccountsOutOfReach.h"
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "ScriptedApi.h"

#include "accounts/SetupAccount.h"
#include "db/AccountDatabase.h"
#include "settings/Setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// The settings' account page: the list of accounts and the account editor
// opened from it for a new account and for the selected one.
class TestSetupAccounts : public QObject
{
    Q_OBJECT

private:
    // Fills the editor that is about to run modally and presses OK.
    static void whenEditorOpens(std::function<void(SetupAccount *)> fill)
    {
        // Runs inside the editor's own event loop. Closing the editor is up to fill, which calls
        // accept or reject; otherwise the click that opened it would never return.
        QTimer::singleShot(0, [fill] {
            auto *editor = qobject_cast<SetupAccount *>(QApplication::activeModalWidget());
            // The active modal widget may be another window or none at all. In that case the
            // visible top-level windows are searched; an editor that has been closed but still
            // exists does not count.
            if (!editor) {
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (auto *e = qobject_cast<SetupAccount *>(w); e && e->isVisible())
                        editor = e;
                }
            }
            QVERIFY(editor);
            fill(editor);
        });
    }

    // The name has to be the object name of a line edit somewhere below d.
    static void type(QObject *d, const char *name, const QString &text)
    {
        d->findChild<QLineEdit *>(QLatin1String(name))->setText(text);
    }

private slots:
    void addAndEditAccount()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        qApp->setProperty("currentDataPath", env.dataDir());
        qApp->setProperty("Country", QStringLiteral("Germany"));
        MessageBoxRecorder boxes;
        ScriptedApiFactory factory;
        // Saving a new account logs in first, so the answer to that call has to be scripted before
        // the editor is accepted.
        factory.script().succeed(QStringLiteral("checkLogin"), QStringLiteral("{\"result\":{\"userId\":9}}"));

        Setup setup;
        auto *tree = setup.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        auto *edit = setup.findChild<QPushButton *>(QStringLiteral("pushButton"));
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(!edit->isEnabled());
        QVERIFY(!setup.findChild<QPushButton *>(QStringLiteral("NewQuokaAccount"))->isEnabled());
        QVERIFY(setup.findChild<QPushButton *>(QStringLiteral("NewLocantoAccount"))->isHidden());

        // A cancelled editor changes nothing.
        whenEditorOpens([](SetupAccount *e) { e->reject(); });
        setup.findChild<QPushButton *>(QStringLiteral("NewMarktdeAccount"))->click();
        QCOMPARE(tree->topLevelItemCount(), 0);
        // The page reports a change only after an editor was accepted, not merely because one was
        // opened.
        QVERIFY(!setup.accountsChanged());

        // The account name is deliberately absent here, so the page has to find one by itself.
        whenEditorOpens([](SetupAccount *e) {
            type(e, "_username", QStringLiteral("kim@example.org"));
            type(e, "_password", QStringLiteral("pw"));
            type(e, "_myname", QStringLiteral("Kim"));
            type(e, "_postalcode", QStringLiteral("1011"));
            e->accept();
        });
        setup.findChild<QPushButton *>(QStringLiteral("NewMarktdeAccount"))->click();
        QVERIFY(setup.accountsChanged());
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *row = tree->topLevelItem(0);
        QCOMPARE(row->text(0), QStringLiteral("kim"));
        QCOMPARE(row->text(2), QStringLiteral("markt.de"));
        QCOMPARE(row->text(3), QStringLiteral("kim@example.org"));
        // The new account is selected straight away, which also turns on the edit button. The edit
        // further down acts on this selection.
        QVERIFY(row->isSelected());
        QVERIFY(edit->isEnabled());
        // One login for two opened editors: the cancelled one did not contact the platform.
        QCOMPARE(factory.script().callLines(), QStringList { QStringLiteral("markt.de#0 checkLogin(0)") });

        // Editing the selected account; inactive accounts are struck out.
        whenEditorOpens([](SetupAccount *e) {
            QCOMPARE(e->findChild<QLineEdit *>(QStringLiteral("_username"))->text(), QStringLiteral("kim@example.org"));
            type(e, "_accountname", QStringLiteral("Kims Laden"));
            e->findChild<QCheckBox *>(QStringLiteral("IsActive"))->setChecked(false);
            e->accept();
        });
        edit->click();
        QCOMPARE(tree->topLevelItemCount(), 1);
        // The entry is fetched again instead of using row, because a list that is filled anew may
        // have deleted its old items.
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Kims Laden"));
        QVERIFY(tree->topLevelItem(0)->font(0).strikeOut());
        // Counts the stored accounts apart from the page: the edit changed the existing row and
        // did not add a second one, and an inactive account is still stored.
        AccountDatabase db(QStringLiteral("check"));
        QCOMPARE(db.listAccounts().size(), 1);
        QVERIFY(boxes.shown.isEmpty());
    }

    // Accounts that could not be read are no "none": the page lists none of
    // them, its buttons act on nothing, and the seller reads why; the next
    // read that gets through lists them again.
    void unreadAccountsAreTold_data() { DbTestEngine::addRows(); }
    void unreadAccountsAreTold()
    {
        KV_DB_ENGINE(env);
        auto main = env.openMain();
        qApp->setProperty("currentDataPath", env.dataDir());
        qApp->setProperty("Country", QStringLiteral("Germany"));
        QVERIFY(main->execSql(QStringLiteral("INSERT INTO accounts (platform, username, accountname, active) VALUES "
                                             "('eBay Kleinanzeigen', 'kim@example.org', 'Kim', 1), "
                                             "('markt.de', 'ole@example.org', 'Ole', 1)")));
        // Prepared only after the accounts are stored, and used below to cut the database off from
        // a page that is already open.
        AccountsOutOfReach reach(env);
        QVERIFY(reach.isReady());
        MessageBoxRecorder boxes;
        // Questions would be answered with yes, so a delete that got through by mistake would not
        // be stopped by the recorder.
        boxes.defaultAnswer = true;
        Setup setup;
        auto *tree = setup.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        auto *edit = setup.findChild<QPushButton *>(QStringLiteral("pushButton"));
        auto *remove = setup.findChild<QPushButton *>(QStringLiteral("deleteButton"));
        // The first read succeeds, which shows that the empty list below comes from the cut and
        // not from missing accounts.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QVERIFY(edit->isEnabled() && remove->isEnabled());
        QVERIFY(boxes.shown.isEmpty());

        // Read again as after an edit, with the server gone or the file damaged.
        QVERIFY(reach.cutOff());
        setup.loadAccountList();
        // The old entries must go: left in place, they would pass for the current state and could
        // still be edited or deleted.
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(!edit->isEnabled());
        QVERIFY(!remove->isEnabled());
        QCOMPARE(boxes.count(), 1);
        // The first line is the fixed sentence and the last one the reason. The reason's wording
        // depends on the database, so it only has to be there.
        const QStringList told = boxes.last().text.split(QLatin1Char('\n'));
        QCOMPARE(told.first(), QStringLiteral("Die Konten konnten nicht gelesen werden. Sie sind unverändert "
                                              "gespeichert; öffne die Einstellungen später noch einmal."));
        QVERIFY2(told.size() > 1 && !told.last().trimmed().isEmpty(), qPrintable(boxes.last().text));
        QCOMPARE(boxes.last().kind, 1);
        // A click on a disabled button does nothing in Qt, so no question is added and the count
        // stays at 1.
        remove->click();
        QCOMPARE(boxes.count(), 1);

        // The way back is tried only with the server; for SQLite the test ends here.
        if (!env.isMySql())
            return;
        reach.restore();
        // The same page object recovers with a plain reload, and a read that succeeds adds no
        // further message.
        setup.loadAccountList();
        QCOMPARE(tree->topLevelItemCount(), 2);
        QVERIFY(edit->isEnabled() && remove->isEnabled());
        QCOMPARE(boxes.count(), 1);
    }
};

QTEST_MAIN(TestSetupAccounts)
#include "tst_setup_accounts.moc"
