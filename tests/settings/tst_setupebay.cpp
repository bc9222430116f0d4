/*
 * Drives the SetupEbay dialog through its widgets: it types a name, clicks the two token buttons
 * and calls accept() where a user would press OK. Env supplies the surroundings of a test, namely
 * an SQLite database with three accounts, a Trading API fake and recorders for opened addresses
 * and message boxes. Its signIn() covers step 1 and fetch() both steps, so a test needs an Env
 * before it builds a dialog. Results are read back from widgets, recorded boxes and the extapis
 * table. The later tests cancel step 2 at two different points and check that no token stays
 * behind.
 */
#include "DbTestEngine.h"
#include "FakeEbayTrading.h"
#include "MessageBoxRecorder.h"
#include "SilentPeer.h"
#include "UrlRecorder.h"

#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "settings/Setup.h"
#include "settings/SetupEbay.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

// The eBay interface dialog: the two token steps against the Trading API
// fake, the checks before saving and the stored row.
class TstSetupEbay : public QObject
{
    Q_OBJECT

private:
    // Looks a widget up by object name and type, at any depth below d. A missing widget ends the
    // run through qFatal with its name, so callers may dereference the result without a check.
    template <typename T>
    static T *child(QObject *d, const char *name)
    {
        T *w = d->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }

    // Built first in each test, so that it outlives the dialogs declared after it. SetupEbay
    // receives only a row id and a parent, no database handle, which is why the surroundings have
    // to be in place before its constructor runs.
    struct Env
    {
        Env()
            : env(QStringLiteral("sqlite"))
        {
            qApp->setProperty("currentDataPath", env.dataDir());
            db = env.openMain();
            fake.install();
            FakeEbayTrading::Account a;
            a.userName = QStringLiteral("moebelhaus");
            a.userId = QStringLiteral("moebelhaus");
            a.token = QStringLiteral("AgAAAA**token-1");
            fake.addAccount(a);
            FakeEbayTrading::Account other = a;
            other.userName = QStringLiteral("zweitkonto");
            other.token = QStringLiteral("AgAAAA**token-2");
            fake.addAccount(other);
            // The id of this row is kept because the saved interface must refer to it:
            // newInterfaceThroughBothSteps() compares extapis_account_ebay with it.
            account = db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "accountname", "Kleinanzeigen" },
                                         { "username", "k@example.org" }, { "active", 1 } },
                                       QStringLiteral("accounts"));
            // Inactive, yet expected in the dialog's Shpock box. The quoka row below differs from
            // "Quoka" only in its first letter and is expected to be left out.
            db->insertRecord({ { "platform", "Shpock" }, { "accountname", "Shpock" }, { "active", 0 } },
                             QStringLiteral("accounts"));
            db->insertRecord({ { "platform", "quoka" }, { "accountname", "quoka klein" }, { "active", 1 } },
                             QStringLiteral("accounts"));
        }
        // Step 1 for the typed name, signed in at the fake; false when the
        // browser was not opened.
        bool signIn(SetupEbay &d, const QString &name)
        {
            // The name goes in before the click, since step 1 works with the typed name. The fake
            // is then given the sid taken from the address the dialog opened, which ties its
            // sign-in to this dialog's request. The typed name is not passed on to the fake.
            child<QLineEdit>(&d, "Ebayname")->setText(name);
            child<QPushButton>(&d, "GenerateNewToken")->click();
            if (urls.openedUrls().isEmpty())
                return false;
            fake.signIn(QUrlQuery(QUrl(urls.openedUrls().last())).queryItemValue(QStringLiteral("sid")));
            return true;
        }
        // Step 1 and 2 for the typed name; true when a token arrived.
        bool fetch(SetupEbay &d, const QString &name)
        {
            if (!signIn(d, name))
                return false;
            // The click only starts the request. The wait runs the event loop until no PeerCall is
            // running, for ten seconds at most; a timeout and a token field left empty both come
            // back as false, so a test that expects false has to look at the message box to tell
            // the reason.
            child<QPushButton>(&d, "GetNewToken")->click();
            if (!QTest::qWaitFor([] { return PeerCall::running() == 0; }, 10000))
                return false;
            return !child<QLineEdit>(&d, "TokenData")->text().isEmpty();
        }
        // Declared before db, so on destruction the database handle goes first and the engine that
        // opened it afterwards.
        DbTestEngine env;
        std::unique_ptr<Dbfunc> db;
        FakeEbayTrading fake;
        UrlRecorder urls;
        MessageBoxRecorder boxes;
        int account = 0;
    };

private slots:
    // Qt Test calls this after each test function, failed ones included. It keeps an endpoint
    // redirected by one test, as in silentEbayCancelled(), from reaching the next, because
    // ServiceEndpoints is one shared instance.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    // The settings' add button opens this dialog.
    void addButtonOpensTheDialog()
    {
        Env e;
        Setup setup;
        bool opened = false;
        // Has to be queued before the click: the button opens a modal dialog and click() does not
        // return until that is closed. The timer fires inside the dialog's own event loop, notes
        // the type and rejects it, which lets click() return.
        QTimer::singleShot(0, [&opened] {
            auto *d = qobject_cast<SetupEbay *>(QApplication::activeModalWidget());
            opened = d != nullptr;
            if (d)
                d->reject();
        });
        child<QPushButton>(&setup, "AddExtApi_Ebay")->click();
        QVERIFY(opened);
    }

    void newInterfaceThroughBothSteps()
    {
        Env e;
        SetupEbay d(0, nullptr);
        // OK is locked while a new interface has no token. For a stored one it is open from the
        // start, as the reopened dialog further down shows.
        QVERIFY(!d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        // Two entries are the first one, which stands for no account, and the inactive Shpock row.
        // The quoka box keeps just that first entry, as its only candidate is spelled in lower
        // case.
        QCOMPARE(child<QComboBox>(&d, "accountShpockBox")->count(), 2);  // "Shpock" in any case
        QCOMPARE(child<QComboBox>(&d, "accountQuokaBox")->count(), 1);   // only "Quoka" exactly
        QVERIFY(!child<QComboBox>(&d, "accountMarktBox")->isEnabled());
        // Optional screenshots, taken only when the variable is set; its value is the target path.
        // The second tab's picture gets a suffix on the whole path, so "shot.png" also yields
        // "shot.png.tab2.png". The waits give the window time to paint before it is grabbed.
        if (qEnvironmentVariableIsSet("KV_SETUPEBAY_SHOT")) {
            d.show();
            QTest::qWait(200);
            d.grab().save(qEnvironmentVariable("KV_SETUPEBAY_SHOT"));
            child<QTabWidget>(&d, "tabWidget")->setCurrentIndex(1);
            QTest::qWait(100);
            d.grab().save(qEnvironmentVariable("KV_SETUPEBAY_SHOT") + QStringLiteral(".tab2.png"));
        }
        QVERIFY(e.fetch(d, QStringLiteral("moebelhaus")));
        QVERIFY(e.urls.openedUrls().first().contains(QLatin1String("runame=Test_RuName")));
        QCOMPARE(child<QLineEdit>(&d, "TokenExpire")->text(), QStringLiteral("2026-01-31 10:00:00"));
        // A token that was taken locks step 2. After a refusal or a cancel the button stays
        // usable, which the tests further down check.
        QVERIFY(!child<QPushButton>(&d, "GetNewToken")->isEnabled());

        // No target account yet: refused with the information.
        d.accept();
        QCOMPARE(e.boxes.last().text,
                 QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
        // result() is 0 until a dialog finishes as accepted, so this proves that accept() turned
        // the call down and did not close the dialog.
        QCOMPARE(d.result(), 0);
        // Index 0 is the entry without an account, index 1 the row inserted by Env. One target
        // account is enough for accept() to go through.
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        child<QCheckBox>(&d, "inFolder")->setChecked(true);
        child<QCheckBox>(&d, "StopSoldAds")->setChecked(true);
        child<QCheckBox>(&d, "IgnoreHtml")->setChecked(false);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));

        const DbRow row = e.db->selectRows(QStringLiteral("SELECT * FROM extapis")).first();
        // The uid is the MD5 of the account name in hex. It is formed when the interface is first
        // saved and survives a later change of name, see the end of this test.
        QCOMPARE(row.value("extapis_uid").toString(), md5Hex(QStringLiteral("moebelhaus")));
        QCOMPARE(row.value("extapis_type").toString(), QStringLiteral("eBay"));
        QVERIFY(row.value("extapis_field1").toString() != QLatin1String("AgAAAA**token-1")); // enciphered
        // An empty QString equals a null one here, so a NULL column and an empty one both pass.
        QCOMPARE(row.value("extapis_field3").toString(), QString());
        QCOMPARE(row.value("extapis_field4").toString(), QString());
        // The ticked StopSoldAds box is stored as the stock code -8.
        QCOMPARE(row.value("extapis_nostockaction").toInt(), -8);
        QCOMPARE(row.value("extapis_account_ebay").toInt(), e.account);
        // The raw column must not show the token, while loading through ShopInterface must give it
        // back in clear. Together the two checks cover both directions of the encipherment.
        ShopInterface s;
        QVERIFY(ShopInterface::load(*e.db, row.value("id").toInt(), s));
        QCOMPARE(s.field(1), QStringLiteral("AgAAAA**token-1"));

        // Reopened: the stored choices; a new name keeps the uid.
        SetupEbay again(row.value("id").toInt(), nullptr);
        QVERIFY(!child<QCheckBox>(&again, "IgnoreHtml")->isChecked());
        QVERIFY(child<QCheckBox>(&again, "inFolder")->isChecked());
        QCOMPARE(child<QComboBox>(&again, "accountEbayBox")->currentIndex(), 1);
        QVERIFY(again.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        // Only the name field is changed before the second save. Imported records carry the uid in
        // their externalid, so a uid that followed the name would cut the interface off from them.
        child<QLineEdit>(&again, "Ebayname")->setText(QStringLiteral("neuer name"));
        again.accept();
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT extapis_uid FROM extapis")), md5Hex(QStringLiteral("moebelhaus")));
    }

    // The name step 2 signed in is the interface's, trimmed: the field is
    // fixed afterwards, and a name changed anyway is refused by OK.
    void nameFixedOnceSignedIn()
    {
        Env e;
        SetupEbay d(0, nullptr);
        // The blanks around the name must not make the account check fail, and the field shows the
        // trimmed name afterwards.
        QVERIFY(e.fetch(d, QStringLiteral("  moebelhaus ")));
        auto *name = child<QLineEdit>(&d, "Ebayname");
        QVERIFY(name->isReadOnly());
        QCOMPARE(name->text(), QStringLiteral("moebelhaus"));
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        // setText() works on a read-only line edit, as that flag only stops user input. This is
        // how the test gets past the lock to the second check in accept().
        name->setText(QStringLiteral("zweitkonto"));
        d.accept();
        QCOMPARE(d.result(), 0);
        QCOMPARE(e.boxes.last().kind, 1);
        QVERIFY2(e.boxes.last().text.contains(QLatin1String("moebelhaus")), qPrintable(e.boxes.last().text));
        // The refusal must come before anything is written, so the table is still empty.
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")), QStringLiteral("0"));
        // Differs from the signed-in name only in case and outer blanks, which the comparison
        // ignores. The row keeps the typed case but loses the blanks: " Moebelhaus  " is stored as
        // "Moebelhaus".
        name->setText(QStringLiteral(" Moebelhaus  "));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT extapis_name FROM extapis")), QStringLiteral("Moebelhaus"));
    }

    // Every text of every tab is shown whole at the dialog's size.
    void textsNotClipped()
    {
        Env e;
        SetupEbay d(0, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *tabs = child<QTabWidget>(&d, "tabWidget");
        for (int i = 0; i < tabs->count(); ++i) {
            // A page has to be current before it is measured, because widgets on the other pages
            // are not visible and would be skipped. processEvents() lets pending layout work
            // finish, so that the widths are those on screen.
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (QWidget *w : tabs->widget(i)->findChildren<QWidget *>()) {
                auto *label = qobject_cast<QLabel *>(w);
                // Only buttons, including check boxes, and labels without word wrap are measured.
                // A wrapping label may be narrower than its size hint without losing text, as it
                // can break into more lines.
                const bool text = qobject_cast<QAbstractButton *>(w) || (label && !label->wordWrap());
                if (!w->isVisible() || !text)
                    continue;
                // The size hint is the width the whole text needs. On failure the message gives
                // the widget, the tab index, the actual width and the needed one.
                QVERIFY2(w->width() >= w->sizeHint().width(),
                         qPrintable(QStringLiteral("%1 on tab %2: %3 < %4")
                                        .arg(w->objectName()).arg(i).arg(w->width()).arg(w->sizeHint().width())));
            }
        }
    }

    // A token of another eBay account than the typed name is refused.
    void tokenOfAnotherAccountRefused()
    {
        Env e;
        SetupEbay d(0, nullptr);
        // The sign-in at the fake does not depend on the typed name, and the token it hands out
        // belongs to moebelhaus. Typing "zweitkonto" therefore produces the mismatch, and the
        // message has to name the account the token is really for.
        QVERIFY(!e.fetch(d, QStringLiteral("zweitkonto")));
        QVERIFY(e.boxes.last().text.contains(QLatin1String("moebelhaus")));
        QCOMPARE(e.boxes.last().kind, 1);
        QVERIFY(child<QPushButton>(&d, "GetNewToken")->isEnabled());
    }

    // Step 2 against an eBay that never answers: the dialog keeps serving
    // its events, "Abbrechen" ends the wait at once, takes no token and
    // gives step 2 back.
    void silentEbayCancelled()
    {
        Env e;
        SilentPeer silent;
        QVERIFY(silent.isListening());
        SetupEbay d(0, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Step 1 still talks to the answering fake. The endpoint is switched to the silent peer
        // only afterwards, so that step 2 alone gets stuck.
        QVERIFY(e.signIn(d, QStringLiteral("moebelhaus")));
        ServiceEndpoints::instance().setUrl(QStringLiteral("ebaytradingapi"), silent.url(QStringLiteral("/ws/api.dll")));
        // Compared again after the cancel: ending the wait on purpose must not bring up an error
        // box.
        const int told = e.boxes.count();
        const SilentPeer::Seen seen = silent.cancelWhenAsked(&d, [&] { child<QPushButton>(&d, "GetNewToken")->click(); });
        KV_VERIFY_CANCELLED_AT_ONCE(seen);
        // The worker thread may end a little later than the dialog's wait, hence the retrying
        // check and not a plain comparison.
        QTRY_COMPARE(PeerCall::liveThreads(), 0);
        QCOMPARE(e.boxes.count(), told);
        QVERIFY(child<QLineEdit>(&d, "TokenData")->text().isEmpty());
        QVERIFY(!child<QLineEdit>(&d, "Ebayname")->isReadOnly());
        QVERIFY(child<QPushButton>(&d, "GetNewToken")->isEnabled());

        // Step 2 again once eBay answers: the token arrives.
        e.fake.install();
        child<QPushButton>(&d, "GetNewToken")->click();
        QTRY_COMPARE(child<QLineEdit>(&d, "TokenData")->text(), QStringLiteral("AgAAAA**token-1"));
    }

    // Cancelled while the account check of the fetched token waits: that
    // token is not taken either.
    void cancelledDuringAccountCheck()
    {
        Env e;
        // Only GetUser is held back. FetchToken is answered as usual, so a token has already been
        // fetched when the wait begins.
        e.fake.stallCall = QStringLiteral("GetUser");
        SetupEbay d(0, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(e.signIn(d, QStringLiteral("moebelhaus")));
        child<QPushButton>(&d, "GetNewToken")->click();
        // The cancel must not come before the account check has reached the fake, otherwise it
        // would hit the token request and test the same as silentEbayCancelled().
        QTRY_COMPARE(e.fake.calls(QStringLiteral("GetUser")), 1);
        // A QPointer, since the progress dialog may be deleted when the wait ends. It then turns
        // null, and the check below accepts a deleted dialog as well as a hidden one.
        const QPointer<QProgressDialog> busy = BusyWait::dialogOver(&d);
        QVERIFY(busy && busy->isVisible());
        QElapsedTimer clock;
        // Started directly before the click, so the limit covers the reaction to the cancel and
        // not the time taken to reach the stalled call.
        clock.start();
        QVERIFY(BusyWait::clickCancel(busy));
        QTRY_VERIFY(!busy || !busy->isVisible());
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE(PeerCall::liveThreads(), 0);
        // Still one request: the cancel did not set off a second fetch.
        QCOMPARE(e.fake.calls(QStringLiteral("FetchToken")), 1);
        QVERIFY(child<QLineEdit>(&d, "TokenData")->text().isEmpty());
        QVERIFY(child<QPushButton>(&d, "GetNewToken")->isEnabled());
    }
};

QTEST_MAIN(TstSetupEbay)
#include "tst_setupebay.moc"
