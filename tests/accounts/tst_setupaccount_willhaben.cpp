/*
 * Plays a user who adds a willhaben account in the editor: the tests type the log-in data, invoke
 * the password field's editing-finished slot and wait until the editor has settled. With a live
 * session the contact fields must show what the profile page holds; with an expired one the name
 * must stay empty. Counting the user/me requests tells how far the lookup went.
 */
#include "MessageBoxRecorder.h"
#include "WillhabenFixture.h"

#include "EditorWait.h"

#include "accounts/SetupAccount.h"

#include <QLineEdit>
#include <QtTest>

// The account editor fetches a willhaben account's contact data through the
// real adapter (session check, then the profile page) from the fake site.
class TestSetupAccountWillhaben : public QObject
{
    Q_OBJECT

private slots:
    void contactDataFromTheProfilePage()
    {
        WillhabenFixture f;
        auto main = std::make_unique<Dbfunc>(f.dir.path(), nullptr);
        // One route answers both the session check and the profile page, so its body joins the
        // JSON uuid with the input fields. The postcode is served as " 1010 " and expected as
        // "1010", which tests the trimming too.
        f.fake.server().on("GET", QStringLiteral("/webapi/iad/user/me"), 200,
                           QByteArray("{\"uuid\":\"u-1\"}<input name=\"firstName\" value=\"Eva\"/>"
                                      "<input name=\"lastName\" value=\"Muster\"/>"
                                      "<input name=\"addressPostcode\" value=\" 1010 \"/>"
                                      "<input name=\"telephone\" value=\"0664 1\"/>"),
                           "application/json");
        MessageBoxRecorder boxes;
        SetupAccount d(QStringLiteral("willhaben.at"), QString());
        d.findChild<QLineEdit *>(QStringLiteral("_username"))->setText(f.account.username);
        d.findChild<QLineEdit *>(QStringLiteral("_password"))->setText(QStringLiteral("Pass+1 &x"));
        // setText() does not emit editingFinished, so the slot is invoked by hand. It is found by
        // name at run time: after a rename this still compiles.
        QMetaObject::invokeMethod(&d, "on__password_editingFinished");
        QVERIFY(EditorWait::settled(d));
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("_myname"))->text(), QStringLiteral("Eva Muster"));
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("_postalcode"))->text(), QStringLiteral("1010"));
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("_myphone"))->text(), QStringLiteral("0664 1"));
        // The session check and the profile page: two user/me calls.
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/iad/user/me")).size(), 2);
    }

    void expiredSessionFillsNothing()
    {
        WillhabenFixture f;
        auto main = std::make_unique<Dbfunc>(f.dir.path(), nullptr);
        f.fake.session = QStringLiteral("expired");
        MessageBoxRecorder boxes;
        SetupAccount d(QStringLiteral("willhaben.at"), QString());
        d.findChild<QLineEdit *>(QStringLiteral("_username"))->setText(f.account.username);
        d.findChild<QLineEdit *>(QStringLiteral("_password"))->setText(QStringLiteral("Pass+1 &x"));
        QMetaObject::invokeMethod(&d, "on__password_editingFinished");
        QVERIFY(EditorWait::settled(d));
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("_myname"))->text(), QString());
        // The one request is the session check; the lookup must end there.
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/iad/user/me")).size(), 1);
    }
};

QTEST_MAIN(TestSetupAccountWillhaben)
#include "tst_setupaccount_willhaben.moc"
