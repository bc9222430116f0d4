/*
 * Runs the Shpock adapter against a fake server that most tests set up through a fixture of their
 * own. A test first scripts the fake and any files, then creates the adapter, because a business
 * account already logs in during construction. It then compares what the adapter returns and
 * reports through lastError() with the operations and requests the fake recorded. In the tables
 * for log-in and location search, an empty reply keeps the fake's own answer, and any other text
 * replaces it.
 */
#include "ShpockFixture.h"

#include "common/AccountCookieFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QtTest>

// The Shpock client: request bodies, log-in, pages and downloads, and the
// location search.
class TestShpockSession : public QObject
{
    Q_OBJECT

private slots:
    // Escaped text is the inside of a JSON string without its enclosing quotes. Quotes,
    // backslashes and control characters change, while umlauts and slashes pass through as they
    // are.
    void jsonEscape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("quote backslash line feed umlaut")
            << QStringLiteral("a\"b\\c\nä") << QStringLiteral("a\\\"b\\\\c\\nä");
        QTest::newRow("tab and slash") << QStringLiteral("x\ty/z") << QStringLiteral("x\\ty/z");
        // Line feed and tab have short escapes in JSON, but U+0001 has none and needs the
        // four-digit form.
        QTest::newRow("control character") << QString(QChar(0x01)) << QStringLiteral("\\u0001");
    }
    void jsonEscape()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(Api_Shpock::jsonEscape(text), escaped);
    }

    // Parses the finished body back instead of comparing its bytes, so member order and spacing
    // don't matter and broken escaping shows up as a missing or changed value.
    void bodiesCarryValuesAsVariablesOnly()
    {
        const QString document = QStringLiteral("mutation Send($m: String!) { send(m: $m) { id } }");
        // Pasted into the query text, this value would end a string and add a selection. It also
        // contains $m$, so a placeholder replacement running over it would change it.
        const QString hostile = QStringLiteral("\"}) { evil } #$m$");
        const QJsonObject body =
            QJsonDocument::fromJson(Api_Shpock::operationBody(document, { { QStringLiteral("m"), hostile } })).object();
        // The name comes from the document itself: "mutation Send(" yields "Send".
        QCOMPARE(body.value(QStringLiteral("operationName")).toString(), QStringLiteral("Send"));
        QCOMPARE(body.value(QStringLiteral("query")).toString(), document);
        QCOMPARE(body.value(QStringLiteral("variables")).toObject().value(QStringLiteral("m")).toString(), hostile);
        // An anonymous document must still send the member, as JSON null. A missing member would
        // read back as undefined, for which isNull() is false.
        QVERIFY(QJsonDocument::fromJson(Api_Shpock::operationBody(QStringLiteral("{ a }"), {}))
                    .object()
                    .value(QStringLiteral("operationName"))
                    .isNull());
    }

    void privateAccountNeedsNoRequest()
    {
        ShpockFixture f;
        auto api = f.adapter(f.privateAccount);
        QVERIFY(api);
        // Both out-parameters start with the opposite of the expected result, so the test fails if
        // checkLogin() leaves either one untouched.
        QString reply = QStringLiteral("old");
        bool commercial = true;
        QVERIFY(api->checkLogin(reply, commercial));
        QVERIFY(reply.isEmpty());
        QVERIFY(!commercial);
        QVERIFY(f.fake.operations().isEmpty());
    }

    // The column loggedIn is separate from ok: a refusal of the credentials clears the logged-in
    // state, while the other failed replies leave it set although checkLogin() returns false.
    void businessLogin_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("good") << QByteArray() << true << QString() << true;
        QTest::newRow("refused") << QByteArray("{\"data\":{\"login\":null},\"x\":\"InvalidCredentials\"}") << false
                                 << QStringLiteral("Die Zugangsdaten sind ungültig") << false;
        // Every message is kept and followed by a carriage return, so X and Y give "X\rY\r". The
        // refusal marker in the same reply then has no effect on text or state.
        QTest::newRow("errors win over refusal")
            << QByteArray("{\"errors\":[{\"message\":\"X\"},{\"message\":\"Y\"}],\"c\":\"InvalidCredentials\"}") << false
            << QStringLiteral("X\rY\r") << true;
        // A reply without usable log-in data serves as the error text itself, whether it is no
        // JSON at all or, as in the next row, JSON lacking the login member.
        QTest::newRow("no json") << QByteArray("<html>down</html>") << false << QStringLiteral("<html>down</html>")
                                 << true;
        QTest::newRow("no login member") << QByteArray("{\"data\":{}}") << false << QStringLiteral("{\"data\":{}}")
                                         << true;
    }
    void businessLogin()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QFETCH(bool, loggedIn);
        ShpockFixture f;
        // The override must be in place before the adapter exists. Set later, it would miss the
        // log-in sent by the constructor.
        if (!reply.isEmpty())
            f.fake.overrideReply(QStringLiteral("Login"), reply);
        auto api = f.adapter(f.business);   // logs in at construction
        // Counted before checkLogin() is called, which shows that construction alone sends the
        // log-in, and sends it once.
        QCOMPARE(f.fake.operations(QStringLiteral("Login")).size(), 1);
        const FakeShpock::Operation login = f.fake.operations(QStringLiteral("Login")).first();
        QCOMPARE(login.endpoint, QStringLiteral("/bizgraphql"));
        QVERIFY(login.documentKnown);
        QCOMPARE(login.variables.value(QStringLiteral("password")).toString(), f.fake.businessPassword);
        QString out;
        bool commercial = true;
        QCOMPARE(api->checkLogin(out, commercial), ok);
        QCOMPARE(api->lastError(), error);
        QCOMPARE(api->isLoggedIn(), loggedIn);
    }

    void businessLoginWithoutConnection()
    {
        ShpockFixture f;
        // Replaces the address after the fixture is set up and before the adapter logs in. The
        // test relies on nothing listening on port 9 of this machine.
        ServiceEndpoints::instance().setUrl(QStringLiteral("shpockbizapi"), QStringLiteral("http://127.0.0.1:9/graphql"));
        auto api = f.adapter(f.business);
        QString out;
        bool commercial = false;
        QVERIFY(!api->checkLogin(out, commercial));
        QVERIFY(!api->lastError().isEmpty());
        // No HTTP reply exists to take a status from, so 404 is what the adapter itself must
        // report for a failed connection.
        QCOMPARE(api->httpStatus, 404);
    }

    // 0.0.0.0 is no loopback name, yet a connection to it reaches this
    // machine: without the check the fake would be sent the password.
    void businessLoginNeverGoesToAPlainAddress()
    {
        ShpockFixture f;
        // Only the host changes. Port and path still lead to the fake, so the empty request list
        // at the end proves that nothing was sent, not merely that it went elsewhere.
        QUrl plain(f.fake.server().url(QStringLiteral("/bizgraphql")));
        plain.setHost(QStringLiteral("0.0.0.0"));
        ServiceEndpoints::instance().setUrl(QStringLiteral("shpockbizapi"), plain.toString());
        auto api = f.adapter(f.business);
        QString out;
        bool commercial = true;
        QVERIFY(!api->checkLogin(out, commercial));
        QVERIFY2(api->lastError().contains(QStringLiteral("nicht verschlüsselt (https)")), qPrintable(api->lastError()));
        // Unlike an unreadable log-in reply, an address that is turned down leaves the adapter
        // logged out.
        QVERIFY(!api->isLoggedIn());
        QVERIFY(f.fake.server().requests().isEmpty());
    }

    void notSupportedOperationsSendNothing()
    {
        ShpockFixture f;
        auto api = f.adapter(f.privateAccount);
        // Marker value: an unsupported extendAd() must fail without writing to its out-parameter.
        QString end = QStringLiteral("unchanged");
        QVERIFY(!api->pauseAd(QStringLiteral("1")));
        QCOMPARE(api->lastError(), IApi::notSupportedText(ApiOperation::Pause));
        QVERIFY(!api->resumeAd(QStringLiteral("1")));
        QVERIFY(!api->extendAd(QStringLiteral("1"), end));
        QCOMPARE(end, QStringLiteral("unchanged"));
        QVERIFY(!api->supports(ApiOperation::Extend));
        QVERIFY(api->supports(ApiOperation::End));
        QVERIFY(f.fake.operations().isEmpty());
    }

    void cookieFileNamedFromTrimmedUserName()
    {
        ShpockFixture f;
        AccountItem account = f.privateAccount;
        // The blanks must not reach the file name. The expected names below are built from the
        // trimmed user name, so an untrimmed one would miss both files.
        account.username = QStringLiteral("  privat@example.com ");
        const QString name = AccountCookieFile::name(QStringLiteral("shpock_"), QStringLiteral("privat@example.com"));
        // A session saved under the former name (with the password) is taken over.
        const QString former = AccountCookieFile::formerName(QStringLiteral("shpock_"), QStringLiteral("privat@example.com"),
                                                             QStringLiteral("pw"));
        // The former file has to exist before the adapter is created, as this is the session it
        // should take over.
        QFile old(AccountCookieFile::path(former));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // For the cookie to come along with the page request below, its domain and path must match
        // the address of that page.
        old.write("session=abc; domain=127.0.0.1; path=/\n");
        old.close();
        {
            // The block ends the adapter's life before the files are checked, so the checks see
            // what remains on disk after it.
            auto api = f.adapter(account);
            QVERIFY(api->getPage(f.fake.url(QStringLiteral("/web/de-de")), QString()).contains("SessionUser"));
        }
        QVERIFY2(QFile::exists(AccountCookieFile::path(name)), qPrintable(AccountCookieFile::path(name)));
        QVERIFY2(!QFile::exists(AccountCookieFile::path(former)), qPrintable(AccountCookieFile::path(former)));
        // The file checks show only that the name changed. The Cookie header shows that the
        // content was read and used as well.
        QVERIFY(f.fake.server().requests().last().header("Cookie").contains("session=abc"));
    }

    void pageRedirects()
    {
        ShpockFixture f;
        FakeHttpServer::Reply self;
        self.status = 302;
        // The page redirects to itself. Following it would never end, so the adapter must stop and
        // return the body that came with the redirect.
        self.location = f.fake.url(QStringLiteral("/web/self")).toUtf8();
        self.body = "own body";
        f.fake.server().on("GET", QStringLiteral("/web/self"), self);
        FakeHttpServer::Reply relative;
        relative.status = 302;
        // A relative target is resolved against the redirecting page: "de-de" seen from /web/start
        // becomes /web/de-de.
        relative.location = "de-de";
        f.fake.server().on("GET", QStringLiteral("/web/start"), relative);
        auto api = f.adapter(f.privateAccount);
        QCOMPARE(api->getPage(f.fake.url(QStringLiteral("/web/self")), QString()), QStringLiteral("own body"));
        QVERIFY(api->getPage(f.fake.url(QStringLiteral("/web/start")), QString()).contains("SessionUser"));
        // The followed request must name the redirecting page as its Referer, although getPage()
        // was called with an empty second argument.
        QCOMPARE(f.fake.server().requests().last().header("Referer"), f.fake.url(QStringLiteral("/web/start")).toUtf8());
        QCOMPARE(api->getSessionUser(), QStringLiteral("u-4711"));
    }

    void downloads()
    {
        ShpockFixture f;
        f.fake.servePicture(QStringLiteral("p1"));
        f.fake.server().on("GET", QStringLiteral("/img/broken"), 500, "error page");
        auto api = f.adapter(f.privateAccount);
        const QString target = f.dir.filePath(QStringLiteral("pic.jpg"));
        // With an empty target the download still succeeds, but no file is written.
        QVERIFY(api->downloadFile(f.fake.url(QStringLiteral("/img/w-i-mgi/p1")), QStringLiteral("https://x/i/1/"), QString()));
        QVERIFY(!QFile::exists(target));
        QVERIFY(api->downloadFile(f.fake.url(QStringLiteral("/img/w-i-mgi/p1")), QString(), target));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), f.fake.picture);
        file.close();
        // An error page never replaces a good picture.
        QVERIFY(!api->downloadFile(f.fake.url(QStringLiteral("/img/broken")), QString(), target));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), f.fake.picture);
        // A file: address is refused, so a download can't copy a local file into the target.
        QVERIFY(!api->downloadFile(QStringLiteral("file:///etc/passwd"), QString(), target));
    }

    // One reply feeds two calls: locationSearch() must give geocode and searchError,
    // resolveAddress() must give entries and resolveError.
    void locationSearch_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("geocode");
        QTest::addColumn<QString>("searchError");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("resolveError");
        const QString munich = QStringLiteral("{\"lat\":\"48.1\",\"lon\":\"11.5\",\"display_name\":\"München\"}");
        QTest::newRow("found") << QByteArray() << munich << QString() << QStringList{ QStringLiteral("48.1, 11.5|München") }
                               << QString();
        // An empty list is a valid answer without hits and sets no error. A null list in the next
        // row is an error for both calls.
        QTest::newRow("empty list") << QByteArray("{\"data\":{\"locationSearch\":[]}}") << QString() << QString()
                                    << QStringList() << QString();
        QTest::newRow("no list") << QByteArray("{\"data\":{\"locationSearch\":null}}") << QString()
                                 << QStringLiteral("Keinen Ort zur angegebenen Adresse gefunden") << QStringList()
                                 << QStringLiteral("Keinen Ort zur angegebenen Adresse gefunden");
        QTest::newRow("no json") << QByteArray("oops") << QString()
                                 << QStringLiteral("Adresse nicht gefunden, bitte Kontoeinstellungen prüfen") << QStringList()
                                 << QStringLiteral("Die Postleitzahl bzw. die Adresse konnte nicht aufgelöst werden");
        // locationSearch() looks at the first entry alone and gets empty text without an error.
        // resolveAddress() walks all three, skips the two without readable geocode data and keeps
        // the third. Its lat is a number instead of text and comes out empty, hence ", 2|B".
        QTest::newRow("first without geocode, broken and number entries")
            << QByteArray("{\"data\":{\"locationSearch\":[{\"displayName\":\"a\"},{\"geocodeResult\":\"nojson\"},"
                          "{\"geocodeResult\":\"{\\\"lat\\\":1,\\\"lon\\\":\\\"2\\\",\\\"display_name\\\":\\\"B\\\"}\"}]}}")
            << QString() << QString() << QStringList{ QStringLiteral(", 2|B") } << QString();
    }
    void locationSearch()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, geocode);
        QFETCH(QString, searchError);
        QFETCH(QStringList, entries);
        QFETCH(QString, resolveError);
        ShpockFixture f;
        if (!reply.isEmpty())
            f.fake.overrideReply(QStringLiteral("LocationSearch"), reply);
        auto api = f.adapter(f.privateAccount);
        // The input has the "coordinates|name" form that resolveAddress() returns. Only the part
        // before the bar is searched for, so "48.1, 11.5" is what reaches the server.
        QCOMPARE(api->locationSearch(QStringLiteral("48.1, 11.5|München \"Mitte\"")), geocode);
        QCOMPARE(api->lastError(), searchError);
        QCOMPARE(f.fake.operations().last().variables.value(QStringLiteral("search")).toString(),
                 QStringLiteral("48.1, 11.5"));
        QVERIFY(f.fake.operations().last().documentKnown);
        // A new adapter keeps the error text of the first search out of the second check.
        auto second = f.adapter(f.privateAccount);
        // Without a bar the whole text is sent, and its quotes and backslash must arrive unchanged
        // as a variable.
        QCOMPARE(second->resolveAddress(QStringLiteral("Deutschland \"Haupt\\straße\"")), entries);
        QCOMPARE(second->lastError(), resolveError);
        QCOMPARE(f.fake.operations().last().variables.value(QStringLiteral("search")).toString(),
                 QStringLiteral("Deutschland \"Haupt\\straße\""));
    }
};

// QTEST_MAIN supplies the application object that Qt's networking needs. The moc include after it
// is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestShpockSession)
#include "tst_shpock_session.moc"
