/*
 * Opens the willhaben, eBay and Shpock log-in windows on pages from a local fake server and looks
 * into the browser with JavaScript to see what happened. Before each test or data row init() makes
 * a new TLS server and points the service endpoints at it; the test then registers its routes and
 * opens its dialog. main() has to set the browser flags and the module folder before a window
 * loads the browser. The order of the tests counts as well, because
 * browserIsLoadedWithTheFirstWindow() needs a process in which Qt WebEngine is not loaded yet.
 */
#include "FakeHttpServer.h"
#include "TestDataDir.h"
#include "TestTls.h"

#include "accounts/BrowserLogin.h"
#include "accounts/EbayLoginDialog.h"
#include "accounts/ShpockLoginDialog.h"
#include "accounts/WillhabenLoginDialog.h"
#include "common/PersistentCookieJar.h"
#include "common/ServiceEndpoints.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// A password a naive script would break on (an input field drops line
// breaks itself, so none is in it).
const QString kPassword = QStringLiteral("it's \"quoted\" \\ </script>\u2028end');");

// The title is part of a contract: titleShowsProgress() waits for "Anmelden" and expects the
// window title to be built from it.
QByteArray page(const QByteArray &body)
{
    return "<!DOCTYPE html><html><head><title>Anmelden</title></head><body>" + body + "</body></html>";
}

// The form of a log-in page; input events are counted in window.inputs so
// the test sees that the page's own scripts noticed the values.
QByteArray loginForm(const QByteArray &userId, const QByteArray &passwordId, const QByteArray &boxId,
                     const QByteArray &extra = QByteArray())
{
    // The form posts to /sent, the route whose requests the eBay test counts, and the names u and
    // p give the posted body its beginning "u=...&p=". An empty boxId leaves the checkbox out, as
    // the eBay form needs it.
    return page("<form id=\"login-form\" method=\"post\" action=\"/sent\">"
                "<input id=\"" + userId + "\" name=\"u\"><input id=\"" + passwordId + "\" name=\"p\" type=\"password\">"
                + (boxId.isEmpty() ? QByteArray() : "<input id=\"" + boxId + "\" type=\"checkbox\">")
                + "</form>" + extra +
                "<script>window.inputs = 0; document.addEventListener('input', function() { window.inputs++; });"
                "</script>");
}

// runJavaScript() hands its value to a callback, so the event loop has to run until that has been
// called, here for at most 10 seconds. On a timeout the text "<no answer>" comes back, and a
// failed comparison then shows that the page did not reply rather than an empty value.
QVariant evaluate(WebLoginDialog &dialog, const QString &script)
{
    QVariant result;
    bool done = false;
    dialog.browser()->runJavaScript(script, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return result;
}

// Looks for the library's name in the process's own memory map, which exists on Linux. The name is
// that of Qt 5. An unreadable map counts as "not loaded", so the positive check at the end of the
// browser test would fail there.
bool webEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt5WebEngineCore");
}

QStringList cookieNames(PersistentCookieJar &jar, const QUrl &url)
{
    QStringList names;
    for (const QNetworkCookie &c : jar.cookiesForUrl(url))
        names << QString::fromLatin1(c.name());
    // Sorted so that callers can compare with a fixed list, whatever order the jar returns.
    names.sort();
    return names;
}

} // namespace

// The three log-in windows against fake log-in pages on loopback: the form
// is filled exactly as typed, only the platform's cookies reach the jar,
// saved sessions are restored, and the logged-in page closes the window.
class TestWebLogin : public QObject
{
    Q_OBJECT

private:
    TestDataDir m_data;
    std::unique_ptr<FakeHttpServer> m_server;

    QString foreignUrl(const QString &path) const
    {
        return QStringLiteral("%1://localhost:%2%3")
            .arg(m_server->isTls() ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(m_server->port())
            .arg(path);
    }

    // The endpoints keep an address with the port of the server at hand, so this has to be called
    // again whenever m_server is replaced, as the plain http case does.
    void pointSitesAtServer()
    {
        for (const char *endpoint : { "willhabenweb", "shpockweb", "ebayklweb" })
            ServiceEndpoints::instance().setUrl(QLatin1String(endpoint), m_server->url(QStringLiteral("/")));
    }

private slots:
    void initTestCase()
    {
        qApp->setProperty("currentDataPath", m_data.path());
    }

    // The fake log-in pages are served over https with the test
    // certificate; the browser trusts it through the flag main() sets.
    void init()
    {
        // A new server per test or data row means that routes, recorded requests and counts do not
        // carry over. TLS is switched on before the endpoints are set, so that they get https
        // addresses.
        m_server = std::make_unique<FakeHttpServer>();
        m_server->enableTls();
        pointSitesAtServer();
    }

    void cleanup()
    {
        m_server.reset();
    }

    void scriptLiterals_data()
    {
        // The texts hold what would end or break a JavaScript string literal: both kinds of
        // quotes, a backslash, line breaks and, in kPassword, the separator U+2028. The last row
        // is a null string, which must still give a quoted literal.
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << QStringLiteral("a'b\"c");
        QTest::newRow("backslash and breaks") << QStringLiteral("\\n\n\r\t");
        QTest::newRow("separators") << kPassword;
        QTest::newRow("empty") << QString();
    }

    void scriptLiterals()
    {
        QFETCH(QString, text);
        const QString literal = WebLoginDialog::jsLiteral(text);
        // These checks cover the form of the literal. That the text also arrives unchanged is
        // shown by the willhaben test, which reads kPassword back from the field.
        QVERIFY(literal.startsWith(QLatin1Char('"')) && literal.endsWith(QLatin1Char('"')));
        QVERIFY(!literal.contains(QLatin1Char('\n')));
        QVERIFY(!literal.contains(QChar(0x2028)));
    }

    // Before any log-in window nothing of Qt WebEngine is in the process; a
    // module that cannot be loaded is named and the log-in ends refused.
    void browserIsLoadedWithTheFirstWindow()
    {
        // This has to hold before the first dialog of the process is built, so a test that opens a
        // window must not be placed above this one.
        QVERIFY(!webEngineMapped());
        const QString built = qEnvironmentVariable("KV_BUILD_BIN_DIR");
        QTemporaryDir empty;
        // An empty folder plays the part of an installation without the browser module.
        LoginBrowser::setModuleFolder(empty.path());
        QStringList shown;
        // The handler answers in place of the message box, so run() is not held up by a window
        // waiting for a click.
        setMessageBoxHandler([&](const MessageBoxRequest &request) {
            shown << request.text;
            return true;
        });
        const int refused = BrowserLogin::run(BrowserLogin::Site::Willhaben, nullptr, QStringLiteral("kim"),
                                              QStringLiteral("pw"), false);
        // Handler and folder are reset before the first check, because a failing QCOMPARE leaves
        // the function at once. The handler refers to the local list shown and must not outlive
        // it.
        setMessageBoxHandler({});
        LoginBrowser::setModuleFolder(built);
        QCOMPARE(refused, int(QDialog::Rejected));
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(QLatin1String("kalvento_webengine")), qPrintable(shown.first()));
        QVERIFY(!webEngineMapped());

        PersistentCookieJar jar(nullptr, QStringLiteral("wh_first_cookie"));
        WillhabenLoginDialog d(nullptr, &jar, QStringLiteral("kim"), kPassword);
        QVERIFY2(d.browser(), qPrintable(d.browserError()));
        QVERIFY(webEngineMapped());
    }

    void willhabenFillsFormOnceAndCollectsPlatformCookies()
    {
        // The picture comes from localhost and its reply sets a cookie of its own. The browser
        // receives it, but the jar must not.
        const QByteArray tracker = "<img src=\"" + foreignUrl(QStringLiteral("/track")).toLatin1() + "\">";
        FakeHttpServer::Reply form;
        form.body = loginForm("email", "password", "rememberMe", tracker);
        form.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8"))
                     << qMakePair(QByteArray("Set-Cookie"), QByteArray("wh_pre=1; Path=/"));
        m_server->on("GET", QStringLiteral("/iad/myprofile/login"), form);
        FakeHttpServer::Reply track;
        track.status = 200;
        track.body = "x";
        track.headers << qMakePair(QByteArray("Set-Cookie"), QByteArray("tracker=1; Path=/"));
        m_server->on("GET", QStringLiteral("/track"), track);

        PersistentCookieJar jar(nullptr, QStringLiteral("wh_test_cookie"));
        WillhabenLoginDialog d(nullptr, &jar, QStringLiteral("kim"), kPassword);
        QCOMPARE(d.objectName(), QStringLiteral("WillhabenLoginDialog"));
        // Off the record, so never the default profile (stored as "Default").
        const LoginBrowser::Profile profile = d.browser()->profile();
        QVERIFY(profile.offTheRecord);
        QCOMPARE(profile.storageName, QString());
        QCOMPARE(profile.acceptLanguage, QStringLiteral("de"));
        QVERIFY(profile.userAgent.startsWith(QLatin1String("Mozilla/5.0")));
        d.show();
        QVERIFY(QTest::qWaitFor([&] { return d.isFormFilled(); }, 20000));
        QCOMPARE(evaluate(d, QStringLiteral("document.getElementById('email').value")).toString(), QStringLiteral("kim"));
        QCOMPARE(evaluate(d, QStringLiteral("document.getElementById('password').value")).toString(), kPassword);
        QCOMPARE(evaluate(d, QStringLiteral("document.getElementById('rememberMe').checked")).toBool(), true);
        // Two text fields were filled, so at least two input events must have reached the page's
        // own listener. Ticking the box may add more, hence no exact number.
        QVERIFY(evaluate(d, QStringLiteral("window.inputs")).toInt() >= 2);

        // The page reloads after a failed login: the form is not filled again.
        evaluate(d, QStringLiteral("document.getElementById('email').value = 'changed'; 1"));
        d.browser()->reload();
        // That something does not happen cannot be waited for, so the reloaded page gets 1.5
        // seconds in which a second filling would show. The empty field then proves two things:
        // the page is new, as "changed" is gone, and the user name was not entered again.
        QTest::qWait(1500);
        QCOMPARE(evaluate(d, QStringLiteral("document.getElementById('email').value")).toString(), QString());

        // Logged in: the page shows the marker and sets the session cookie.
        FakeHttpServer::Reply done;
        // The link to /logout? is the marker that ends the log-in;
        // savedSessionIsRestoredAndClosesAtOnce() uses it too.
        done.body = page("<a href=\"/logout?x=1\">Abmelden</a>");
        done.headers << qMakePair(QByteArray("Set-Cookie"), QByteArray("wh_sess=abc; Path=/; HttpOnly"));
        m_server->on("GET", QStringLiteral("/iad/myprofile/done"), done);
        d.browser()->load(QUrl(m_server->url(QStringLiteral("/iad/myprofile/done"))), QByteArrayLiteral("de-de"));
        QVERIFY(QTest::qWaitFor([&] { return d.result() == QDialog::Accepted; }, 20000));
        // Leaves time for cookies that reach the jar after the window was accepted, a wrong one
        // included. Then the jar must hold wh_pre from the form page and wh_sess from the last
        // page, and nothing for localhost.
        QTest::qWait(300);
        QCOMPARE(cookieNames(jar, QUrl(m_server->url(QStringLiteral("/")))),
                 (QStringList { QStringLiteral("wh_pre"), QStringLiteral("wh_sess") }));
        QVERIFY(cookieNames(jar, QUrl(foreignUrl(QStringLiteral("/")))).isEmpty());
    }

    void savedSessionIsRestoredAndClosesAtOnce()
    {
        {
            // The inner block destroys this jar before another one with the same name is opened
            // below, so the session has to come from what was stored and not from a shared object.
            PersistentCookieJar saved(nullptr, QStringLiteral("wh_saved_cookie"));
            QNetworkCookie session("wh_sess", "abc");
            session.setDomain(QStringLiteral("127.0.0.1"));
            session.setPath(QStringLiteral("/"));
            saved.insertCookie(session);
        }
        // Two routes for one path: this one is tied to the session cookie, the next serves the
        // log-in form. If the cookie were not restored, the form would appear and the window would
        // not close by itself.
        FakeHttpServer::Route &loggedIn =
            m_server->on("GET", QStringLiteral("/iad/myprofile/login"), 200, page("<a href=\"/logout?\">x</a>"));
        loggedIn.headers << qMakePair(QByteArray("Cookie"), QByteArray("wh_sess=abc"));
        m_server->on("GET", QStringLiteral("/iad/myprofile/login"), 200, loginForm("email", "password", "rememberMe"));

        PersistentCookieJar jar(nullptr, QStringLiteral("wh_saved_cookie"));
        WillhabenLoginDialog d(nullptr, &jar, QStringLiteral("kim"), QStringLiteral("pw"));
        d.show();
        QVERIFY(QTest::qWaitFor([&] { return d.result() == QDialog::Accepted; }, 20000));
        QVERIFY(!d.isFormFilled());
        // The very first request is examined, because the session must be in place before the page
        // is loaded, not just after a reload.
        const FakeHttpServer::Request first = m_server->requests().first();
        QCOMPARE(first.header("Cookie"), QByteArray("wh_sess=abc"));
        QCOMPARE(first.header("Accept-Language"), QByteArray("de-de"));
        QVERIFY(first.header("User-Agent").contains("Version/14.0.1 Safari"));
    }

    void scriptsRunOnlyOnThePlatformsPages_data()
    {
        QTest::addColumn<bool>("redirectAway");
        QTest::newRow("other host") << true;
        QTest::newRow("plain http") << false;
    }

    void scriptsRunOnlyOnThePlatformsPages()
    {
        QFETCH(bool, redirectAway);
        // This row keeps the host but drops TLS: the server from init() is replaced by a plain
        // one, and the endpoints must follow it.
        if (!redirectAway) {
            m_server = std::make_unique<FakeHttpServer>();
            pointSitesAtServer();
        }
        // The page offers both the form and the logout marker, so either wrong reaction would
        // show: a filled field or an accepted dialog.
        const QByteArray formPage = loginForm("email", "password", "rememberMe", "<a href=\"/logout?\">x</a>");
        if (redirectAway) {
            FakeHttpServer::Reply away;
            away.status = 302;
            away.location = foreignUrl(QStringLiteral("/form")).toLatin1();
            m_server->on("GET", QStringLiteral("/iad/myprofile/login"), away);
            m_server->on("GET", QStringLiteral("/form"), 200, formPage);
        } else {
            m_server->on("GET", QStringLiteral("/iad/myprofile/login"), 200, formPage);
        }
        PersistentCookieJar jar(nullptr, QStringLiteral("wh_other_cookie"));
        WillhabenLoginDialog d(nullptr, &jar, QStringLiteral("kim"), QStringLiteral("pw"));
        d.show();
        // lastPage() holding the form shows that the dialog has seen this page. Without that wait
        // the checks below would also pass on a page that had not loaded.
        QVERIFY(QTest::qWaitFor([&] { return d.lastPage().contains(QLatin1String("rememberMe")); }, 20000));
        QTest::qWait(300);
        QVERIFY(!d.isFormFilled());
        QCOMPARE(evaluate(d, QStringLiteral("document.getElementById('password').value")).toString(), QString());
        // A foreign page's marker does not count as a login either.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Rejected is also the result of a dialog that has not been closed yet, so this line is
        // what tells an open window from a refused log-in.
        QVERIFY(d.isVisible());
    }

    void ebayFillsAndSendsUnlessCaptcha_data()
    {
        QTest::addColumn<bool>("captcha");
        QTest::newRow("plain") << false;
        QTest::newRow("captcha") << true;
    }

    void ebayFillsAndSendsUnlessCaptcha()
    {
        QFETCH(bool, captcha);
        // The captcha element is the one difference between the two rows: with it the form is
        // filled but must not be sent.
        const QByteArray extra = captcha ? "<div id=\"login-recaptcha\"></div>" : "";
        m_server->on("GET", QStringLiteral("/m-einstellungen.html"), 200,
                     loginForm("login-email", "login-password", QByteArray(), extra));
        m_server->on("POST", QStringLiteral("/sent"), 200,
                     page("Du hast in den letzten 30 Tagen 12 Anzeigen <a href=\"/m-abmelden.html\">Abmelden</a>"));
        PersistentCookieJar jar(nullptr, QStringLiteral("ebay_test_cookie"));
        EbayLoginDialog d(nullptr, &jar, QStringLiteral("kim@example.org"), kPassword);
        QCOMPARE(d.minimumSize(), QSize(1070, 600));
        d.show();
        QVERIFY(QTest::qWaitFor([&] { return d.isFormFilled(); }, 20000));
        if (captcha) {
            // Time in which an unwanted submit would reach the server; the count of /sent must
            // still be 0 after it.
            QTest::qWait(800);
            QCOMPARE(m_server->requestCount(QStringLiteral("/sent")), 0);
            QCOMPARE(evaluate(d, QStringLiteral("document.getElementById('login-password').value")).toString(),
                     kPassword);
            QCOMPARE(d.result(), int(QDialog::Rejected));
            return;
        }
        QVERIFY(QTest::qWaitFor([&] { return d.result() == QDialog::Accepted; }, 20000));
        QCOMPARE(m_server->requestCount(QStringLiteral("/sent")), 1);
        QByteArray body;
        for (const FakeHttpServer::Request &r : m_server->requests()) {
            if (r.path == QLatin1String("/sent"))
                body = r.body;
        }
        QVERIFY2(body.startsWith("u=kim%40example.org&p="), body.constData());
    }

    void shpockFillsOnEveryPageAndOnDemand()
    {
        m_server->on("GET", QStringLiteral("/profile/selling"), 200,
                     loginForm("loginEmail", "loginPassword", "loginPersistent"));
        PersistentCookieJar jar(nullptr, QStringLiteral("shpock_test_cookie"));
        ShpockLoginDialog d(nullptr, &jar, QStringLiteral("s@example.org"), QStringLiteral("pw"));
        auto *buttons = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Ich bin eingeloggt!"));
        QCOMPARE(buttons->button(QDialogButtonBox::Help)->text(), QStringLiteral("Login ausfüllen"));
        d.show();
        QVERIFY(QTest::qWaitFor([&] { return d.isFormFilled(); }, 20000));
        // Polled rather than read once, so the test does not depend on the value being in the page
        // at the moment isFormFilled() turns true.
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(d, QStringLiteral("document.getElementById('loginPassword').value")).toString(),
            QStringLiteral("pw"), 10000);
        // Emptying the field first makes the next check meaningful: the address can be back only
        // because the Help button filled the form once more.
        evaluate(d, QStringLiteral("document.getElementById('loginEmail').value = ''; 1"));
        buttons->button(QDialogButtonBox::Help)->click();
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(d, QStringLiteral("document.getElementById('loginEmail').value")).toString(),
                                  QStringLiteral("s@example.org"), 10000);
        QCOMPARE(evaluate(d, QStringLiteral("document.getElementById('loginPersistent').checked")).toBool(), true);
        buttons->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void titleShowsProgress_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("title");
        // A running load adds its percentage, so 42 gives "Anmelden (42%)"; at both ends, 0 and
        // 100, the bare page title remains.
        QTest::newRow("loading") << 42 << "Anmelden (42%)";
        QTest::newRow("start") << 0 << "Anmelden";
        QTest::newRow("done") << 100 << "Anmelden";
    }

    void titleShowsProgress()
    {
        QFETCH(int, progress);
        QFETCH(QString, title);
        m_server->on("GET", QStringLiteral("/profile/selling"), 200, page("leer"));
        PersistentCookieJar jar(nullptr, QStringLiteral("shpock_title_cookie"));
        ShpockLoginDialog d(nullptr, &jar, QStringLiteral("s"), QStringLiteral("p"));
        // The page's title has to be there first, since adjustTitle() builds on it. Progress is
        // then set by hand, independent of the real load.
        QVERIFY(QTest::qWaitFor([&] { return d.browser()->title() == QLatin1String("Anmelden"); }, 20000));
        d.setProgress(progress);
        d.adjustTitle();
        QCOMPARE(d.windowTitle(), title);
    }
};

// The browser accepts the test server's certificate (and only it) by its
// public key; nothing in the program is relaxed for the tests.
int main(int argc, char **argv)
{
    // The flag below takes the base64 text of the SHA-256 hash over the DER form of the public
    // key, so the pin is computed from the test certificate and follows it when that is replaced.
    const QByteArray spki = TestTls::serverCertificate().publicKey().toDer();
    const QByteArray pin = QCryptographicHash::hash(spki, QCryptographicHash::Sha256).toBase64();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --ignore-certificate-errors-spki-list=" + pin);
    // No GL driver is loaded (and unloaded with allocations of its own).
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The variables are set before this line because the platform plugin is loaded while the
    // application object is built, and Chromium reads its flags when the browser starts.
    QApplication app(argc, argv);
    // The browser module as the build made it, beside the program.
    LoginBrowser::setModuleFolder(qEnvironmentVariable("KV_BUILD_BIN_DIR"));
    TestWebLogin test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_weblogin_xvfb.moc"
