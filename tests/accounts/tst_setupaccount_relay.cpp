/*
 * Lets the account editor talk to the real eBay Kleinanzeigen adapter, whose requests end at a
 * fake relay, and checks what the editor shows, stores and reports. One data-driven test follows
 * the log-in from leaving the password field to OK and then reuses the stored token in a new
 * adapter. The other delays the relay's answer and closes the editor in the meantime. The test
 * certificate authority is trusted once, before the first of them runs.
 */
#include "BusyWait.h"
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "MessageBoxRecorder.h"
#include "TestTls.h"

#include "EditorWait.h"

#include "accounts/SetupAccount.h"
#include "db/AccountDatabase.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {

void type(QObject &d, const char *name, const QString &text)
{
    d.findChild<QLineEdit *>(QLatin1String(name))->setText(text);
}

// Keeps the order in which the boxes appeared, so one comparison covers their number, order and
// wording.
QStringList texts(const MessageBoxRecorder &boxes)
{
    QStringList list;
    for (const MessageBoxRequest &r : boxes.shown)
        list << r.text;
    return list;
}

} // namespace

// The account editor with the real eBay Kleinanzeigen adapter against the
// fake relay: the login test, the stored token and the contact data.
class TestSetupAccountRelay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestTls::trustTestCa();
    }

    void loginTestAndContactData_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right password") << "Geheim+1 &x" << true;
        QTest::newRow("wrong password") << "falsch" << false;
    }

    void loginTestAndContactData()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        // The data path is an application-wide property, so it is pointed at this run's own
        // directory before the editor exists.
        qApp->setProperty("currentDataPath", env.dataDir());
        EbayKlFixture fixture;
        MessageBoxRecorder boxes;

        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString());
        type(d, "_username", QStringLiteral("seller@example.org"));
        type(d, "_password", password);
        // setText does not emit editingFinished, so the slot that runs when the user leaves the
        // field is called by name.
        QMetaObject::invokeMethod(&d, "on__password_editingFinished");
        QVERIFY(EditorWait::settled(d));
        const QList<FakeHttpServer::Request> checks = fixture.relay.requests(QStringLiteral("/validate_account.php"));
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks.first().query.queryItemValue(QStringLiteral("fromSetup")), QStringLiteral("1"));
        // The contact data comes from the relay's reply, so after a refusal the name and phone
        // fields stay empty.
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("_myname"))->text(),
                 accepted ? QStringLiteral("Erika Muster") : QString());
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("_myphone"))->text(),
                 accepted ? QStringLiteral("0301234") : QString());

        type(d, "_myname", QStringLiteral("Erika"));
        type(d, "_postalcode", QStringLiteral("1011"));
        QVERIFY(EditorWait::pressOk(d));
        // OK asks the relay again instead of relying on the first answer: one request from leaving
        // the password field plus one from OK makes two.
        QCOMPARE(fixture.relay.requests(QStringLiteral("/validate_account.php")).size(), 2);
        QCOMPARE(d.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        AccountDatabase db(QStringLiteral("check"));
        const QList<AccountItem> stored = db.listAccounts();
        if (!accepted) {
            QVERIFY(stored.isEmpty());
            QVERIFY2(boxes.last().text.startsWith(
                         QStringLiteral("Benutzername oder Passwort falsch, bitte prüfe Deine Eingaben\n\n")),
                     qPrintable(boxes.last().text));
            return;
        }
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.shown.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(stored.size(), 1);
        // The token keeps the part of the reply that a later log-in needs, while the preferences
        // block is not saved with it.
        QVERIFY(stored.first().token.contains(QLatin1String("\"userIdToken\" : \"uit-1\"")));
        QVERIFY(!stored.first().token.contains(QLatin1String("preferences")));
        // The adapter built from the stored row logs in with it.
        std::unique_ptr<IApi> api = ApiFactory::create(stored.first());
        QString reply;
        // Starts as true so that the check for false below proves checkLogin has written it.
        bool commercial = true;
        QVERIFY2(api->checkLogin(reply, commercial), qPrintable(api->lastError()));
        QVERIFY(!commercial);
    }

    // Closing the editor while OK waits for the platform's answer ends the
    // check at once without storing the account: the close button closes
    // the editor, Escape (taken by the busy dialog) leaves it open and says
    // that nothing was stored.
    void closingDuringTheLoginTestStoresNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape") << true;
    }

    void closingDuringTheLoginTestStoresNothing()
    {
        QFETCH(bool, escape);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        qApp->setProperty("currentDataPath", env.dataDir());
        EbayKlFixture fixture;
        // The answer takes 1500 ms and the timer fires after 700 ms, so the editor is closed about
        // 800 ms before a reply can arrive.
        fixture.relay.setDelay(QStringLiteral("/validate_account.php"), 1500);
        MessageBoxRecorder boxes;

        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString());
        type(d, "_username", QStringLiteral("seller@example.org"));
        type(d, "_password", QStringLiteral("Geheim+1 &x"));
        type(d, "_myname", QStringLiteral("Erika"));
        type(d, "_postalcode", QStringLiteral("1011"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        bool openAfterClose = false;
        // A value of -1 would show that the timer never ran, which differs from a timer that found
        // no request.
        int requestsWhenClosed = -1;
        // Started before pressOk, which keeps the event loop running so that the timer can fire
        // while the check is pending.
        QTimer::singleShot(700, &d, [&] {
            requestsWhenClosed = fixture.relay.requests(QStringLiteral("/validate_account.php")).size();
            if (escape)
                QTest::keyClick(BusyWait::dialogOver(&d), Qt::Key_Escape);
            else
                d.close();
            openAfterClose = d.isVisible();
        });
        QVERIFY(EditorWait::pressOk(d));
        QCOMPARE(requestsWhenClosed, 1); // closed while the answer was awaited
        QCOMPARE(openAfterClose, escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.isVisible(), escape);
        QVERIFY(AccountDatabase(QStringLiteral("check")).listAccounts().isEmpty());
        QCOMPARE(texts(boxes), escape ? QStringList { QStringLiteral("Die Prüfung wurde abgebrochen, das Konto wurde "
                                                                     "nicht gespeichert.") }
                                      : QStringList());
    }
};

QTEST_MAIN(TestSetupAccountRelay)
#include "tst_setupaccount_relay.moc"
