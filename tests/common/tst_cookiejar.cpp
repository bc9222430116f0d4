/*
 * Checks that cookies are kept in a file between two lives of a PersistentCookieJar and that two
 * jars on one file merge their changes. A jar takes its file name relative to the currentDataPath
 * property, so init must set that before a jar is made. Most tests fill a jar inside a block, let
 * it be destroyed and then look at the file or load it into a new jar.
 */
#include "TestDataDir.h"

#include "common/MyNetworkAccessManager.h"
#include "common/PersistentCookieJar.h"

#include <QCoreApplication>
#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Matches the cookies built below: a host under .example.test, a path that covers both "/" and
// "/shop", and https, without which a secure cookie would not be returned.
const QUrl kSite("https://www.example.test/shop/");

QNetworkCookie cookie(const QByteArray &name, const QByteArray &value, const QString &path = "/")
{
    QNetworkCookie c(name, value);
    c.setDomain(".example.test");
    c.setPath(path);
    // A date in the past would make the jar delete the cookie instead of adding it.
    c.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(30));
    return c;
}

// The path is part of the key, as in "pref@/shop"; by name alone, two cookies with different paths
// would overwrite each other.
QMap<QByteArray, QByteArray> byName(const QList<QNetworkCookie> &cookies)
{
    QMap<QByteArray, QByteArray> map;
    for (const auto &c : cookies)
        map.insert(c.name() + "@" + c.path().toUtf8(), c.value());
    return map;
}

QList<QNetworkCookie> cookiesInFile(const QString &name)
{
    PersistentCookieJar jar(nullptr, name);
    return jar.cookiesForUrl(kSite);
}

} // namespace

class TestCookieJar : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test, so each starts with a directory of its own and no cookie file.
    void init()
    {
        m_dir = std::make_unique<TestDataDir>();
        qApp->setProperty("currentDataPath", m_dir->path());
    }

    void missingFileGivesEmptyJarAndPrivateFile()
    {
        {
            PersistentCookieJar jar(this, "acc_cookie");
            QVERIFY(jar.cookiesForUrl(kSite).isEmpty());
        }
        const QString path = m_dir->filePath("acc_cookie");
        QVERIFY(QFile::exists(path));
        const QFile::Permissions perms = QFile::permissions(path);
        QVERIFY(perms & QFileDevice::ReadOwner);
        QVERIFY(perms & QFileDevice::WriteOwner);
        // The mask covers the group bits 0x0070 and the bits for others 0x0007, but not the
        // owner's.
        QCOMPARE(int(perms & 0x00FF), 0); // nothing for group and others
    }

    void cookiesSurviveARestart()
    {
        // The value holds an equals sign, so loading must split name and value at the first one
        // only.
        QNetworkCookie session = cookie("sid", "abc=123");
        session.setSecure(true);
        session.setHttpOnly(true);
        {
            PersistentCookieJar jar(nullptr, "acc_cookie");
            QVERIFY(jar.setCookiesFromUrl({ session, cookie("pref", "1", "/"), cookie("pref", "2", "/shop") }, kSite));
        }
        PersistentCookieJar again(nullptr, "acc_cookie");
        const QList<QNetworkCookie> loaded = again.cookiesForUrl(kSite);
        // Name, domain and path together identify a cookie, so the two "pref" cookies are both
        // kept.
        QCOMPARE(loaded.size(), 3);
        QCOMPARE(byName(loaded).value("pref@/"), QByteArray("1"));
        QCOMPARE(byName(loaded).value("pref@/shop"), QByteArray("2"));
        for (const auto &c : loaded) {
            if (c.name() != "sid")
                continue;
            QCOMPARE(c.value(), QByteArray("abc=123"));
            QCOMPARE(c.domain(), QStringLiteral(".example.test"));
            QCOMPARE(c.path(), QStringLiteral("/"));
            // Compared in whole seconds, because the written form of a cookie has no milliseconds.
            QCOMPARE(c.expirationDate().toSecsSinceEpoch(), session.expirationDate().toSecsSinceEpoch());
            QVERIFY(c.isSecure());
            QVERIFY(c.isHttpOnly());
        }
    }

    void blankLinesAddNoCookie()
    {
        QFile f(m_dir->filePath("acc_cookie"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cookie("a", "1").toRawForm() + "\n\n" + cookie("b", "2").toRawForm() + "\n");
        f.close();
        QCOMPARE(cookiesInFile("acc_cookie").size(), 2);
    }

    // Two adapters of one account on two threads, each with its own jar on
    // the same file: neither may lose what the other wrote.
    void twoJarsOnOneFileKeepEachOthersCookies()
    {
        {
            PersistentCookieJar seed(nullptr, "shared_cookie");
            seed.setCookiesFromUrl({ cookie("common", "old"), cookie("gone", "x") }, kSite);
        }
        QSemaphore loaded, release;
        auto worker = [&](const QByteArray &name, bool changeCommon) {
            // The thread runs after worker has returned, so name and changeCommon are copied; the
            // semaphores outlive the threads and are taken by reference.
            return QThread::create([&, name, changeCommon] {
                PersistentCookieJar jar(nullptr, "shared_cookie");
                QList<QNetworkCookie> add{ cookie(name, "v") };
                if (changeCommon) {
                    add << cookie("common", "new");
                    QNetworkCookie expired = cookie("gone", "x");
                    expired.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(-1));
                    add << expired; // deletes it from the jar
                }
                jar.setCookiesFromUrl(add, kSite);
                loaded.release();
                release.acquire(); // both jars hold their state before either saves
            });
        };
        std::unique_ptr<QThread> a(worker("fromA", true));
        std::unique_ptr<QThread> b(worker("fromB", false));
        a->start();
        b->start();
        // Two permits mean that both jars are loaded and changed. At that point A holds the new
        // "common" and no "gone", while B still holds the old state of both.
        QVERIFY(loaded.tryAcquire(2, 5000));
        release.release(2);
        QVERIFY(a->wait(5000));
        QVERIFY(b->wait(5000));

        const auto names = byName(cookiesInFile("shared_cookie"));
        QCOMPARE(names.value("fromA@/"), QByteArray("v"));
        QCOMPARE(names.value("fromB@/"), QByteArray("v"));
        // B never touched "common" or "gone", so its outdated copies must not win, whichever jar
        // saves last.
        QCOMPARE(names.value("common@/"), QByteArray("new"));
        QVERIFY(!names.contains("gone@/"));
        // The lock used while saving must not be left behind.
        QVERIFY(!QFile::exists(m_dir->filePath("shared_cookie.lock")));
    }

    void managersHaveOwnIds()
    {
        MyNetworkAccessManager a, b;
        QVERIFY(a.id.startsWith('{') && a.id.endsWith('}'));
        QVERIFY(a.id != b.id);
    }

private:
    std::unique_ptr<TestDataDir> m_dir;
};

QTEST_GUILESS_MAIN(TestCookieJar)
#include "tst_cookiejar.moc"
