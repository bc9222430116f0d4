/*
 * Runs the account editor for Quoka from typed fields to the saved row, once with the password
 * registered at the fake server and once with a different one. Pressing OK sends one
 * authentication request; a refusal ends in a message and an empty table, while success puts the
 * returned token into the database. The stored account is then read back and used to build a real
 * adapter, so the token is shown to work and not just to be present. The fake server and the
 * message recorder must be in place before OK is pressed.
 */
#include "DbTestEngine.h"
#include "FakeQuoka.h"
#include "MessageBoxRecorder.h"

#include "EditorWait.h"

#include "accounts/SetupAccount.h"
#include "db/AccountDatabase.h"
#include "platforms/ApiFactory.h"
#include "platforms/quoka/Api_Quoka.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

namespace {

void type(QObject &d, const char *name, const QString &text)
{
    d.findChild<QLineEdit *>(QLatin1String(name))->setText(text);
}

} // namespace

// The account editor's log-in test of a Quoka account against the fake
// Quoka API: the authentication reply becomes the stored (enciphered) token.
class TestSetupAccountQuoka : public QObject
{
    Q_OBJECT

private slots:
    void loginTestStoresTheSession_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right password") << "Geheim 1+" << true;
        QTest::newRow("wrong password") << "verkehrt1" << false;
    }
    void loginTestStoresTheSession()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        FakeQuoka fake;
        fake.install();
        fake.addAccount(QStringLiteral("q@example.org"), QStringLiteral("Geheim 1+"));
        MessageBoxRecorder boxes;

        SetupAccount d(QStringLiteral("Quoka"), QString());
        type(d, "_username", QStringLiteral("q@example.org"));
        type(d, "_password", password);
        type(d, "_myname", QStringLiteral("Erika"));
        type(d, "_postalcode", QStringLiteral("10115"));
        d.findChild<QCheckBox *>(QStringLiteral("IsActive"))->setChecked(true);
        d.findChild<QCheckBox *>(QStringLiteral("CompanyAccount"))->setChecked(false);
        QVERIFY(EditorWait::pressOk(d));
        // The failure text may be evaluated even when the check passes, so last() is asked for
        // only when a box was shown.
        QVERIFY2(fake.count(QStringLiteral("CustCenterAuthenticate")) == 1,
                 qPrintable(boxes.shown.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(d.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        const QList<AccountItem> stored = AccountDatabase(QStringLiteral("check")).listAccounts();
        if (!accepted) {
            QVERIFY(stored.isEmpty());
            // The refusal text is followed by a blank line and further text, so just the beginning
            // is compared.
            QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Benutzername oder Passwort falsch\n\n")),
                     qPrintable(boxes.last().text));
            return;
        }
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.shown.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(stored.size(), 1);
        // listAccounts hands the token back deciphered, so it can be compared with the server's
        // own copy; the raw column is read through main below.
        QCOMPARE(stored.first().token, fake.tokenOf(QStringLiteral("q@example.org")));
        // On disk the session is enciphered.
        const QString raw = main->selectValue(QStringLiteral("SELECT token FROM accounts"));
        QVERIFY(!raw.contains(QLatin1String("securitykey")));
        QVERIFY(AccountDatabase::isEnciphered(raw));
        // An adapter built from the stored account reads its ads with it.
        std::unique_ptr<Api_Quoka> api = ApiFactory::createAs<Api_Quoka>(stored.first());
        QVERIFY(api);
        api->getAdList();
        QVERIFY2(api->lastError().isEmpty(), qPrintable(api->lastError()));
    }
};

QTEST_MAIN(TestSetupAccountQuoka)
#include "tst_setupaccount_quoka.moc"
