/*
 * Checks how the cookie files of accounts are named and how a file under a former name moves to
 * the new one. The currentDataPath property points at the test's own directory and adopt resolves
 * its bare file names there, so the results can be read back through m_data.
 */
#include "TestDataDir.h"

#include "common/AccountCookieFile.h"
#include "common/HttpHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

// Cookie file names of marketplace accounts and the take-over of a file
// saved under the former name.
class TestAccountCookieFile : public QObject
{
    Q_OBJECT

    TestDataDir m_data;

    // QVERIFY leaves only this helper, so a failed open marks the test as failed while the caller
    // runs on. The content is flushed when file goes out of scope.
    void write(const QString &name, const QByteArray &content)
    {
        QFile file(m_data.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray read(const QString &name)
    {
        QFile file(m_data.filePath(name));
        // The marker text keeps an absent file apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void initTestCase()
    {
        qApp->setProperty("currentDataPath", m_data.path());
    }

    void namesNeverHoldThePassword()
    {
        // The login is trimmed and lower-cased before hashing, so spellings of one address share a
        // file.
        QCOMPARE(AccountCookieFile::name(QStringLiteral("quoka_"), QStringLiteral(" Kim@Example.org\n")),
                 md5Hex(QStringLiteral("quoka_kim@example.org")) + QStringLiteral("_cookie"));
        QCOMPARE(AccountCookieFile::nameForAccount(QStringLiteral("quoka_"), 12), QStringLiteral("quoka_account12_cookie"));
        // The former name hashed the password too: prefix, trimmed login and "pw" give
        // "shpock_kimpw".
        QCOMPARE(AccountCookieFile::formerName(QStringLiteral("shpock_"), QStringLiteral(" kim "), QStringLiteral("pw")),
                 md5Hex(QStringLiteral("shpock_kimpw")) + QStringLiteral("_cookie"));
    }

    void adoptRenamesOnce()
    {
        write(QStringLiteral("old_cookie"), "a=1\n");
        // Former names are tried in the order given; one without a file is passed over.
        QCOMPARE(AccountCookieFile::adopt(QStringLiteral("new_cookie"), { QStringLiteral("missing"), QStringLiteral("old_cookie") }),
                 QStringLiteral("new_cookie"));
        QCOMPARE(read(QStringLiteral("new_cookie")), QByteArray("a=1\n"));
        QVERIFY(!QFile::exists(m_data.filePath(QStringLiteral("old_cookie"))));
        QCOMPARE(QFile::permissions(m_data.filePath(QStringLiteral("new_cookie")))
                     & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());

        // A file under the new name is never replaced by an older one.
        write(QStringLiteral("old_cookie"), "b=2\n");
        AccountCookieFile::adopt(QStringLiteral("new_cookie"), { QStringLiteral("old_cookie") });
        QCOMPARE(read(QStringLiteral("new_cookie")), QByteArray("a=1\n"));
        QCOMPARE(read(QStringLiteral("old_cookie")), QByteArray("b=2\n"));
    }
};

QTEST_MAIN(TestAccountCookieFile)
#include "tst_accountcookiefile.moc"
