/*
 * Tests that a browser log-in changes an account's saved cookie file only when the log-in is
 * accepted. The cases write an old cookie file into a test data directory, let a LoginCookieFile
 * or BrowserLogin::run() work on a jar, and read the file's bytes back. The log-in window is
 * replaced by a callback, which cleanup() removes after each test because it captures that test's
 * locals by reference.
 */
#include "TestDataDir.h"

#include "accounts/BrowserLogin.h"
#include "accounts/LoginCookieFile.h"
#include "common/HttpHelpers.h"
#include "common/PersistentCookieJar.h"

#include <QDialog>
#include <QFile>
#include <QNetworkCookie>
#include <QtTest>

namespace {

QNetworkCookie cookie(const QByteArray &name, const QByteArray &value)
{
    QNetworkCookie c(name, value);
    c.setDomain(QStringLiteral(".willhaben.at"));
    c.setPath(QStringLiteral("/"));
    return c;
}

// A missing file reads as a text without any of the cookies searched for, so a check that expects
// one fails instead of passing on empty content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// The cookie file of a browser log-in: replaced only by an accepted log-in.
class TestLoginCookieFile : public QObject
{
    Q_OBJECT

private:
    TestDataDir m_data;
    const QUrl m_site { QStringLiteral("https://www.willhaben.at/") };

    // Removes the file first, so that cookies of the previous data row cannot be loaded again;
    // callers rely on old=1 being on disk once this returns.
    void writeOld(const QString &name)
    {
        QFile::remove(m_data.filePath(name));
        PersistentCookieJar old(nullptr, name);
        old.insertCookie(cookie("old", "1"));
    }

private slots:
    void initTestCase()
    {
        // The jars are opened by bare file name, so the data path has to be set before the first
        // of them.
        qApp->setProperty("currentDataPath", m_data.path());
    }

    void cleanup()
    {
        BrowserLogin::setWindow({});
    }

    void fileNames()
    {
        using S = BrowserLogin::Site;
        // The user name is trimmed and put in lower case before hashing: " Kim " gives the hash of
        // willhaben_nx_kim.
        QCOMPARE(BrowserLogin::cookieFileName(S::Willhaben, QStringLiteral(" Kim ")),
                 md5Hex(QStringLiteral("willhaben_nx_kim")) + QStringLiteral("_cookie"));
        QCOMPARE(BrowserLogin::cookieFileName(S::Shpock, QStringLiteral("kim")),
                 md5Hex(QStringLiteral("shpock_kim")) + QStringLiteral("_cookie"));
        // The former name hashed user and password together, kim and pw as ebay_kl_kimpw, so it
        // changed with the password.
        QCOMPARE(BrowserLogin::formerCookieFileName(S::Ebay, QStringLiteral("kim\n"), QStringLiteral("pw")),
                 QStringLiteral("ebay_kl") + md5Hex(QStringLiteral("ebay_kl_kimpw")) + QStringLiteral("_cookie"));
        QVERIFY(BrowserLogin::cookieFileName(S::Willhaben, QStringLiteral("kim"))
                != BrowserLogin::cookieFileName(S::Shpock, QStringLiteral("kim")));
    }

    void commitReplacesDiscardKeeps_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("accept");
        QTest::newRow("fresh, accepted") << false << true;
        QTest::newRow("fresh, cancelled") << false << false;
        QTest::newRow("restored, accepted") << true << true;
        QTest::newRow("restored, cancelled") << true << false;
    }

    void commitReplacesDiscardKeeps()
    {
        QFETCH(bool, restore);
        QFETCH(bool, accept);
        const QString name = QStringLiteral("acct_cookie");
        writeOld(name);
        const QString path = m_data.filePath(name);
        {
            // A leftover of an earlier log-in lies where the temporary file goes. It must not be
            // read: the jar starts with 0 cookies, or with 1 when the old file is restored, not
            // with 2.
            QFile leftover(path + QStringLiteral(".login"));
            QVERIFY(leftover.open(QIODevice::WriteOnly));
            leftover.write("stale=1; domain=.willhaben.at; path=/\n");
        }
        {
            // The block ends the object's life before the file is read: without commit() that is
            // what discards the log-in and removes the .login file.
            LoginCookieFile login(name, restore);
            QCOMPARE(login.jar()->cookiesForUrl(m_site).size(), restore ? 1 : 0);
            login.jar()->insertCookie(cookie("sess", "new"));
            if (accept)
                QVERIFY(login.commit());
        }
        const QByteArray content = readFile(path);
        QVERIFY(!QFile::exists(path + QStringLiteral(".login")));
        QVERIFY(!content.contains("stale"));
        QCOMPARE(content.contains("sess=new"), accept);
        // The old cookie is lost in one row alone, "fresh, accepted": there accept is true and
        // restore false, so the expression is false.
        QCOMPARE(content.contains("old=1"), !accept || restore);
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    }

    // The session saved under the former name (made with the password) is
    // taken over: the window starts from it, and the file has its new name.
    void runUsesTheTemporaryJar()
    {
        const QString former = BrowserLogin::formerCookieFileName(BrowserLogin::Site::Ebay, QStringLiteral("kim"),
                                                                  QStringLiteral("pw"));
        const QString name = BrowserLogin::cookieFileName(BrowserLogin::Site::Ebay, QStringLiteral("kim"));
        // With no file under the new name, the old cookie can come only from the former one.
        QFile::remove(m_data.filePath(name));
        writeOld(former);
        QStringList seen;
        BrowserLogin::setWindow([&](BrowserLogin::Site, QWidget *, PersistentCookieJar *jar, const QString &user,
                                    const QString &) {
            // Records what the window was given: the trimmed user, and a count of 1 that shows the
            // old cookie was taken over before the window opened.
            seen << user << QString::number(jar->cookiesForUrl(m_site).size());
            jar->insertCookie(cookie("sess", "2"));
            return int(QDialog::Rejected);
        });
        QCOMPARE(BrowserLogin::run(BrowserLogin::Site::Ebay, nullptr, QStringLiteral(" kim "), QStringLiteral("pw"),
                                   true),
                 int(QDialog::Rejected));
        QCOMPARE(seen, (QStringList { QStringLiteral("kim"), QStringLiteral("1") }));
        QVERIFY(!QFile::exists(m_data.filePath(former)));
        // The rejected log-in drops sess, yet the move to the new name stays done.
        const QByteArray content = readFile(m_data.filePath(name));
        QVERIFY(content.contains("old=1"));
        QVERIFY(!content.contains("sess"));
    }
};

// The Q_OBJECT class is defined in this source file, so moc's output has to be included after it.
QTEST_MAIN(TestLoginCookieFile)
#include "tst_logincookiefile.moc"
