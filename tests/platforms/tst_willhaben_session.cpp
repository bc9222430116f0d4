/*
 * Runs the willhaben web client against a fake HTTP server and checks both what the client returns
 * and what it sent. Each test builds its own WillhabenFixture, changes the fake's state or
 * registers a fixed answer for one path, and then calls an adapter made from the fixture.
 * Afterwards the fake's request log is read back for counts, headers and bodies. Private accounts
 * prove their session through /webapi/iad/user/me, company accounts through a form log-in at
 * /iad/admin. What outlives an adapter is checked in the accounts table and in the cookie file.
 */
#include "WillhabenFixture.h"

#include "common/AccountCookieFile.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"

#include <QFile>
#include <QtTest>

// The willhaben web client: session check and company log-in, the request
// primitives, redirects and the cookie file.
class TestWillhabenSession : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each data row. The endpoint singleton
    // outlives the fixtures, and companyLogInNeverGoesToAPlainAddress overwrites its willhabenweb
    // address, which must not reach the next test.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void sessionCheckStoresTheUuidAsToken()
    {
        WillhabenFixture f;
        // The adapter gets this handle and the token is read back through it, while the accounts
        // are written through a separate AccountDatabase. The test therefore relies on both seeing
        // the same rows.
        auto main = std::make_unique<Dbfunc>(f.dir.path(), nullptr);
        auto db = std::make_unique<AccountDatabase>(QStringLiteral("wh"));
        AccountItem stored = f.account;
        // stored.id is used further down as the key of the row, so the test relies on
        // saveAccount() writing the new id back into the item.
        stored.id = 0;
        QVERIFY(db->saveAccount(stored));
        // A second row that differs only in its user name: its token must stay as it was, which
        // shows that the update hits one account and not the whole table.
        AccountItem other = f.account;
        other.id = 0;
        other.username = QStringLiteral("someone.else");
        QVERIFY(db->saveAccount(other));

        auto api = f.adapter(main.get());
        QString reply = QStringLiteral("before");
        // Starts as true so that the check for false below proves checkLogin() wrote the value.
        bool commercial = true;
        QVERIFY2(api->checkLogin(reply, commercial, true), qPrintable(api->lastError()));
        // The match includes the blanks around the colon, so a change in how the reply text is
        // formatted fails here even if the JSON means the same.
        QVERIFY(reply.contains(QLatin1String("\"uuid\" : \"4f0c-uuid-77\"")));
        QVERIFY(!commercial);
        QCOMPARE(api->userUuid(), QStringLiteral("4f0c-uuid-77"));
        QCOMPARE(api->lastError(), QString());
        QCOMPARE(AccountDatabase::readToken(*main, stored.id), QStringLiteral("4f0c-uuid-77"));
        QCOMPARE(AccountDatabase::readToken(*main, other.id), other.token);
        // Stored enciphered, never as the plain uuid.
        QVERIFY(main->selectValue(QStringLiteral("SELECT token FROM accounts WHERE id=") + QString::number(stored.id))
                != QStringLiteral("4f0c-uuid-77"));
        const auto me = f.fake.requests(QStringLiteral("/webapi/iad/user/me"));
        QCOMPARE(me.size(), 1);
        QCOMPARE(me.first().header("x-bbx-csrf-token"), QByteArray("csrf-9"));
        QCOMPARE(me.first().header("X-WH-Client"), QByteArray("api@willhaben.at;responsive_web;server;1.0.0;desktop"));
        QVERIFY(me.first().header("Referer").endsWith("/iad/myprofile/myadverts"));
    }

    // Two changes on one adapter cause a single user/me request: for a private account the adapter
    // remembers a session it has checked. Company accounts differ, see companyLogIn().
    void oneSessionCheckPerAdapter()
    {
        WillhabenFixture f;
        f.fake.ads << FakeWillhaben::Ad{ QStringLiteral("1"), 50, QStringLiteral("Sofa") };
        auto api = f.adapter();
        QVERIFY(api->pauseAd(QStringLiteral("1")));
        QVERIFY(api->resumeAd(QStringLiteral("1")));
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/iad/user/me")).size(), 1);
    }

    // A session the site no longer accepts, or a reply without the uuid.
    void refusedSession_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("errorStart");
        // The rows fail at two stages. 401 and 403 are reported as a network failure, while the
        // 200 rows get through and then fail because no usable uuid is found, which gives the
        // session text instead.
        QTest::newRow("401") << 401 << QByteArray("{}") << "willhaben network fail ";
        QTest::newRow("403") << 403 << QByteArray("forbidden") << "willhaben network fail ";
        QTest::newRow("no uuid") << 200 << QByteArray("{\"id\":5}") << "Die Sitzung bei willhaben";
        QTest::newRow("html") << 200 << QByteArray("<html>Login</html>") << "Die Sitzung bei willhaben";
        // The key is present but its value is empty; that counts as no uuid, otherwise an empty
        // token would be stored.
        QTest::newRow("empty uuid") << 200 << QByteArray("{\"uuid\":\"\"}") << "Die Sitzung bei willhaben";
    }

    void refusedSession()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, errorStart);
        WillhabenFixture f;
        f.fake.server().on("GET", QStringLiteral("/webapi/iad/user/me"), status, body, "application/json");
        auto main = std::make_unique<Dbfunc>(f.dir.path(), nullptr);
        AccountDatabase accounts(QStringLiteral("wh"));
        AccountItem stored = f.account;
        stored.id = 0;
        // A recognisable old token: a refused check must leave it in the table, which is read
        // again after the call.
        stored.token = QStringLiteral("old");
        QVERIFY(accounts.saveAccount(stored));

        auto api = f.adapter(main.get());
        QString reply;
        bool commercial = false;
        QVERIFY(!api->checkLogin(reply, commercial));
        QVERIFY2(api->lastError().startsWith(errorStart), qPrintable(api->lastError()));
        // For the 401 and 403 rows httpStatus() is expected to give 404 and not the code the
        // server sent, so a caller cannot tell the two apart by it.
        if (status != 200)
            QCOMPARE(api->httpStatus(), 404);
        QCOMPARE(AccountDatabase::readToken(*main, stored.id), QStringLiteral("old"));
        // The operation that needs the session sends nothing of its own.
        QVERIFY(!api->pauseAd(QStringLiteral("1")));
        QVERIFY(!api->lastError().isEmpty());
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/iad/bap/deactivate/1")).size(), 0);
    }

    void successfulLoginClearsTheError()
    {
        WillhabenFixture f;
        const QString good = f.fake.session;
        // The fixture has already written the cookie file with the good session, so changing the
        // fake's value makes the client's cookie the wrong one. Putting it back below makes the
        // same cookie valid again, with no new adapter.
        f.fake.session = QStringLiteral("other");
        auto api = f.adapter();
        QString reply;
        bool commercial = false;
        QVERIFY(!api->login(reply, commercial));
        QVERIFY(!api->lastError().isEmpty());
        f.fake.session = good;
        // The same adapter is used on purpose: it still holds the error of the first attempt, and
        // success has to clear it.
        QVERIFY(api->login(reply, commercial));
        QCOMPARE(api->lastError(), QString());
    }

    // One company log-in is three requests to the same path: a GET that logs out, the POST of the
    // form, and the GET that follows the redirect. Their order is checked by index.
    void companyLogIn()
    {
        WillhabenFixture f;
        f.makeCompany();
        auto api = f.adapter();
        // Filled beforehand so that the empty reply below shows it was cleared; a company log-in
        // has no user/me answer to hand back.
        QString reply = QStringLiteral("x");
        bool commercial = false;
        QVERIFY2(api->checkLogin(reply, commercial), qPrintable(api->lastError()));
        QVERIFY(commercial);
        QCOMPARE(reply, QString());
        const auto admin = f.fake.requests(QStringLiteral("/iad/admin"));
        QCOMPARE(admin.size(), 3);
        QCOMPARE(admin.at(0).method, QByteArray("GET"));
        QCOMPARE(admin.at(0).query.queryItemValue(QStringLiteral("islogout")), QStringLiteral("true"));
        QCOMPARE(admin.at(1).method, QByteArray("POST"));
        // Compared byte for byte, so field order and escaping both count. The password "Pass+1 &x"
        // becomes Pass%2B1%20%26x: a bare + would be read as a blank by a form decoder, and a bare
        // & would start a new field.
        QCOMPARE(admin.at(1).body,
                 QByteArray("org_name=Muster%20GmbH&username=chef%2B1%40muster.at&password=Pass%2B1%20%26x"
                            "&userAction=logon&myfinnboxlogon=Einloggen&forcedlogon=yes&core_jsverify=yes"
                            "&core_jstoken=yes"));
        QCOMPARE(admin.at(2).method, QByteArray("GET"));   // the redirect to the admin page
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/iad/user/me")).size(), 0);

        // Every operation logs in again.
        f.fake.ads << FakeWillhaben::Ad{ QStringLiteral("1"), 50, QStringLiteral("Sofa") };
        QVERIFY(api->pauseAd(QStringLiteral("1")));
        QVERIFY(api->pauseAd(QStringLiteral("1")));
        // checkLogin() posted once and each of the two pauses posts once more, 1 + 2 = 3. Only
        // POSTs are counted because the GETs of a log-in go to the same path.
        int posts = 0;
        for (const auto &r : f.fake.requests(QStringLiteral("/iad/admin")))
            posts += r.method == "POST";
        QCOMPARE(posts, 3);
    }

    void companyLogInRefused()
    {
        WillhabenFixture f;
        f.makeCompany();
        // The account holds its password enciphered, so the wrong one has to be enciphered too. A
        // plain text here would test the deciphering and not the refusal by the site.
        f.account.password = WillhabenFixture::encipher(QStringLiteral("falsch"));
        auto api = f.adapter();
        QString reply;
        bool commercial = false;
        QVERIFY(!api->checkLogin(reply, commercial));
        // The flag says what kind of account it is, not whether the log-in worked, so it is set on
        // failure as well.
        QVERIFY(commercial);
        QCOMPARE(api->lastError(), QStringLiteral("Unbekannter Fehler"));
    }

    // 0.0.0.0 is no loopback name, yet a connection to it reaches this
    // machine: nothing may be sent there, not even the log-out.
    void companyLogInNeverGoesToAPlainAddress()
    {
        WillhabenFixture f;
        f.makeCompany();
        // Built from the fake's own URL to keep its port. A request that did go out could then
        // reach the fake and show up in its log, which gives the empty log below its meaning.
        QUrl plain(f.fake.server().url(QStringLiteral("/")));
        plain.setScheme(QStringLiteral("http"));
        plain.setHost(QStringLiteral("0.0.0.0"));
        ServiceEndpoints::instance().setUrl(QStringLiteral("willhabenweb"), plain.toString());
        auto api = f.adapter();
        QString reply;
        bool commercial = false;
        QVERIFY(!api->checkLogin(reply, commercial));
        QVERIFY2(api->lastError().contains(QStringLiteral("nicht verschlüsselt (https)")), qPrintable(api->lastError()));
        QVERIFY(f.fake.server().requests().isEmpty());
        // A company operation logs in first, so it has to stop at the same check and not just
        // checkLogin().
        QVERIFY(!api->pauseAd(QStringLiteral("1")));
        QVERIFY(f.fake.server().requests().isEmpty());
    }

    void pageRedirectsAreReadAsLatin1()
    {
        WillhabenFixture f;
        FakeHttpServer::Reply hop;
        hop.status = 302;
        // The header name is in lower case on purpose: HTTP names ignore case, and getPage() has
        // to find the target all the same.
        hop.headers << qMakePair(QByteArray("location"), QByteArray("/iad/myprofile"));
        f.fake.server().on("GET", QStringLiteral("/start"), hop);
        // F6 and DF are ö and ß in Latin-1 but no valid UTF-8, so a wrong decoder cannot yield
        // "Größe". The literal is split because the hex escape would otherwise take in the
        // following e.
        f.fake.server().on("GET", QStringLiteral("/iad/myprofile"), 200, QByteArray("Gr\xf6\xdf" "e"));
        auto api = f.adapter();
        const QString first = Api_Willhaben::webUrl(QStringLiteral("/start"));
        QCOMPARE(api->getPage(first, QString(), false), QStringLiteral("Größe"));
        QCOMPARE(api->httpStatus(), 200);
        const auto target = f.fake.requests(QStringLiteral("/iad/myprofile"));
        QCOMPARE(target.size(), 1);
        QCOMPARE(QString::fromUtf8(target.first().header("Referer")), first);
    }

    // Redirects a page may not follow: loops end, no step down to http.
    void unsafeRedirects_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<int>("maxRequests");
        // /loop points at itself, so only the client's own limit ends the chain. 12 is an upper
        // bound that includes the first request; a lower limit in the client passes too.
        QTest::newRow("loop") << QByteArray("/loop") << 12;
        QTest::newRow("http") << QByteArray("http://127.0.0.1:9/x") << 1;
        QTest::newRow("ftp") << QByteArray("ftp://127.0.0.1/x") << 1;
    }

    void unsafeRedirects()
    {
        QFETCH(QByteArray, location);
        QFETCH(int, maxRequests);
        WillhabenFixture f;
        FakeHttpServer::Reply hop;
        hop.status = 302;
        hop.body = "moved";
        hop.headers << qMakePair(QByteArray("Location"), location);
        f.fake.server().on("GET", QStringLiteral("/loop"), hop);
        auto api = f.adapter();
        // The returned text is not checked. What matters is that the call comes back at all and
        // how often /loop was asked.
        api->getPage(Api_Willhaben::webUrl(QStringLiteral("/loop")));
        QVERIFY(f.fake.requests(QStringLiteral("/loop")).size() <= maxRequests);
    }

    // postForm() hands back the answer's own body when it does not follow a redirect. The
    // counterpart is companyLogIn(), where the redirect to the admin page is followed by a GET.
    void formPostFollowsOnlyAdminRedirects()
    {
        WillhabenFixture f;
        FakeHttpServer::Reply elsewhere;
        elsewhere.status = 302;
        elsewhere.body = "own body";
        elsewhere.location = "/iad/other";
        f.fake.server().on("POST", QStringLiteral("/form"), elsewhere);
        // Here the target is the admin page but the header name is in lower case. Unlike
        // getPage(), postForm() is expected not to follow it.
        FakeHttpServer::Reply lower;
        lower.status = 302;
        lower.body = "lower body";
        lower.headers << qMakePair(QByteArray("location"), QByteArray("/iad/admin"));
        f.fake.server().on("POST", QStringLiteral("/form2"), lower);
        auto api = f.adapter();
        QCOMPARE(api->postForm(Api_Willhaben::webUrl(QStringLiteral("/form")), "a=1+2"), QStringLiteral("own body"));
        // The caller passes "a=1+2" and the plus arrives as %2B, because the receiver of a form
        // would turn a bare + into a blank.
        QCOMPARE(f.fake.requests(QStringLiteral("/form")).first().body, QByteArray("a=1%2B2"));
        QCOMPARE(api->postForm(Api_Willhaben::webUrl(QStringLiteral("/form2")), "a=1"), QStringLiteral("lower body"));
        QCOMPARE(f.fake.requests(QStringLiteral("/iad/admin")).size(), 0);
    }

    void downloads_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<bool>("ok");
        // ok stands for two things at once: the return value of downloadFile() and whether the
        // target file is replaced.
        QTest::newRow("200") << 200 << false << true;
        QTest::newRow("200 gzip") << 200 << true << true;
        QTest::newRow("redirect") << 302 << false << false;
        QTest::newRow("not found") << 404 << false << false;
        QTest::newRow("server error") << 500 << false << false;
    }

    void downloads()
    {
        QFETCH(int, status);
        QFETCH(bool, gzip);
        QFETCH(bool, ok);
        WillhabenFixture f;
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = "JPEGDATA";
        reply.gzip = gzip;
        f.fake.server().on("GET", QStringLiteral("/file.jpg"), reply);
        const QString target = f.dir.filePath(QStringLiteral("a.jpg"));
        {
            // An older file at the target shows that a failed download leaves it alone, so an
            // error page must not end up in it. The block closes the file before the adapter
            // writes there.
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("OLD");
        }
        auto api = f.adapter();
        QCOMPARE(api->downloadFile(Api_Willhaben::webUrl(QStringLiteral("/file.jpg")), target), ok);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // In the gzip row the file must hold the inflated bytes, not the compressed ones that were
        // sent.
        QCOMPARE(file.readAll(), ok ? QByteArray("JPEGDATA") : QByteArray("OLD"));
        const auto sent = f.fake.requests(QStringLiteral("/file.jpg")).first();
        // The session cookie goes along with a download, a Referer does not.
        QVERIFY(sent.header("Cookie").contains("wh_session="));
        QCOMPARE(sent.header("Referer"), QByteArray());
    }

    void cookieFileIsTheAccountsAndOwnerOnly()
    {
        WillhabenFixture f;
        const QString name = AccountCookieFile::name(QStringLiteral("willhaben_nx_"), f.account.username);
        const QString path = AccountCookieFile::path(name);
        // The file exists before any adapter does: the fixture writes it, and wh_session in it is
        // what the client starts from.
        QVERIFY(QFile::exists(path));
        FakeHttpServer::Reply setting;
        setting.body = "{\"uuid\":\"u\"}";
        setting.headers << qMakePair(QByteArray("Set-Cookie"), QByteArray("fresh=1; Path=/; Max-Age=3600"));
        f.fake.server().on("GET", QStringLiteral("/webapi/iad/user/me"), setting);
        {
            // The adapter is destroyed at the end of this block and the file is read only
            // afterwards, so the new cookie need not be on disk any sooner. Reading inside the
            // block would demand more than that.
            auto api = f.adapter();
            QString reply;
            bool commercial = false;
            QVERIFY(api->checkLogin(reply, commercial));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.contains("fresh=1"));
        QVERIFY(content.contains("wh_session="));
        // The mask keeps just the read bits of group and others, so the owner's own rights do not
        // affect the comparison.
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    void formerCookieFileIsTakenOver()
    {
        WillhabenFixture f;
        const QString current = AccountCookieFile::path(AccountCookieFile::name(QStringLiteral("willhaben_nx_"), f.account.username));
        // The former name depends on the password as well as the user name, so finding such a file
        // takes the password in plain text.
        const QString former = AccountCookieFile::path(
            AccountCookieFile::formerName(QStringLiteral("willhaben_nx_"), f.account.username, QStringLiteral("Pass+1 &x")));
        // After the rename the session exists only under the former name, so the log-in below can
        // succeed only if that file is taken over.
        QVERIFY(QFile::rename(current, former));
        auto api = f.adapter();
        QString reply;
        bool commercial = false;
        QVERIFY2(api->checkLogin(reply, commercial), qPrintable(api->lastError()));
        QVERIFY(!QFile::exists(former));
    }
};

// Creates a QCoreApplication, so the tests run without a display. The .moc include is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestWillhabenSession)
#include "tst_willhaben_session.moc"
