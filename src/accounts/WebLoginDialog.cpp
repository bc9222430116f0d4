/*
 * Runs a log-in page in an embedded browser and keeps the account's cookie jar in step with it.
 * The constructor puts the jar's cookies into the browser before the first load; each finished
 * load asks for the page's HTML and emits getHTML, which leads to handleHTML; cookies the browser
 * gains flow back through cookieAdded. Scripts and returning cookies pass the same domain test,
 * built from the site's address. Without a browser the window stays open but shows no page.
 */
#include "WebLoginDialog.h"

#include "ui_WebLoginDialog.h"

#include "common/PersistentCookieJar.h"
#include "common/ServiceEndpoints.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

const char kUserAgent[] = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_14_6) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                          "Version/14.0.1 Safari/605.1.15";

// "www.willhaben.at" -> "willhaben.at": the domain the platform's cookies
// and pages belong to.
QString siteDomain(const QUrl &site)
{
    QString host = site.host().toLower();
    if (host.startsWith(QLatin1String("www.")))
        host = host.mid(4);
    return host;
}

bool belongsTo(QString host, const QString &domain)
{
    host = host.toLower();
    if (host.startsWith(QLatin1Char('.')))
        host = host.mid(1);
    return !domain.isEmpty() && (host == domain || host.endsWith(QLatin1Char('.') + domain));
}

} // namespace

WebLoginDialog::WebLoginDialog(QWidget *parent, PersistentCookieJar *jar, const QString &userName,
                               const QString &password, const QString &endpoint, const QString &cookiePath,
                               const QString &firstPath)
    : QDialog(parent)
    , form(new Ui::WebLoginDialog)
    , m_jar(jar)
    , m_userName(userName)
    , m_password(password)
{
    form->setupUi(this);
    const QString base = ServiceEndpoints::instance().url(endpoint);
    m_site = QUrl(base);
    m_cookiePage = QUrl(FolderSql::joinUrl(base, cookiePath));

    // A profile of this window alone, kept in memory only.
    LoginBrowser::Events events;
    // The callbacks capture this window, so the browser must not outlive it; the destructor resets
    // the browser first.
    events.loadFinished = [this](bool ok) { finishLoading(ok); };
    events.loadProgress = [this](int percent) { setProgress(percent); };
    events.titleChanged = [this] { adjustTitle(); };
    events.cookieAdded = [this](const QNetworkCookie &cookie) { cookieAdded(cookie); };
    m_browser = LoginBrowser::create(form->widget, { QString::fromLatin1(kUserAgent), QStringLiteral("de") }, events,
                                     &m_browserError);
    // handleHTML is virtual, so a getHTML emitted after construction runs the subclass's override.
    connect(this, &WebLoginDialog::getHTML, this, &WebLoginDialog::handleHTML);
    if (!m_browser) {
        qWarning() << "Login window without a browser:" << m_browserError;
        return;
    }

    // Clearing has to come before the jar's cookies go in, or it would remove them as well.
    m_browser->clearCookies();
    if (m_jar) {
        const QList<QNetworkCookie> saved = m_jar->cookiesForUrl(m_cookiePage);
        for (const QNetworkCookie &cookie : saved)
            m_browser->setCookie(cookie, m_cookiePage);
    }

    form->gridLayout_2->addWidget(m_browser->widget(), 0, 0);
    m_browser->load(QUrl(FolderSql::joinUrl(base, firstPath)), QByteArrayLiteral("de-de"));
}

WebLoginDialog::~WebLoginDialog()
{
    // The browser (its page before its profile) goes before the window.
    m_browser.reset();
    // form holds just the pointers; the widgets are children of the window and are deleted with
    // it.
    delete form;
}

QString WebLoginDialog::jsLiteral(const QString &text)
{
    // QJsonDocument takes an array or an object, not a bare string, so the text is wrapped in an
    // array and the brackets are cut off. a"b becomes ["a\"b"] with 8 characters, of which the 6
    // from index 1 remain, quotes included.
    QString json = QString::fromUtf8(QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact));
    json = json.mid(1, json.size() - 2);
    // Line and paragraph separators end a string literal in older engines.
    json.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    json.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return json;
}

void WebLoginDialog::setWhiteBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, QPalette::Window, Qt::white);
    widget->setPalette(palette);
    // A plain child widget does not paint its palette's window colour unless this is switched on.
    widget->setAutoFillBackground(true);
}

bool WebLoginDialog::isPlatformPage() const
{
    // This test also protects runScript, which uses m_browser once this method has returned true.
    if (!m_browser)
        return false;
    const QUrl url = m_browser->url();
    return url.scheme() == QLatin1String("https") && belongsTo(url.host(), siteDomain(m_site));
}

bool WebLoginDialog::isPlatformCookie(const QNetworkCookie &cookie) const
{
    return belongsTo(cookie.domain(), siteDomain(m_site));
}

bool WebLoginDialog::runScript(const QString &script)
{
    if (!isPlatformPage()) {
        qInfo() << "Login form not filled: the page is not the platform's";
        return false;
    }
    m_browser->runJavaScript(script);
    return true;
}

QString WebLoginDialog::nativeFillScript(const QString &userField, const QString &passwordField,
                                         const QString &keepLoggedInBox) const
{
    // The arg call with several strings replaces the placeholders in one pass, so a "%2" inside a
    // password stays as it is. The box comes last: if its id is absent, the script stops there
    // with both fields already filled.
    return QStringLiteral("var i = document.getElementById(%1);"
                          "var nativeInputValueSetter = Object.getOwnPropertyDescriptor("
                          "window.HTMLInputElement.prototype, 'value').set;"
                          "nativeInputValueSetter.call(i, %2);"
                          "var ev2 = new Event('input', { bubbles: true});"
                          "i.dispatchEvent(ev2);"
                          "var p = document.getElementById(%3);"
                          "nativeInputValueSetter.call(p, %4);"
                          "var ev3 = new Event('input', { bubbles: true});"
                          "p.dispatchEvent(ev3);"
                          "document.getElementById(%5).checked = true; ")
        .arg(jsLiteral(userField), jsLiteral(m_userName), jsLiteral(passwordField), jsLiteral(m_password),
             jsLiteral(keepLoggedInBox));
}

void WebLoginDialog::finishLoading(bool)
{
    // The load's result is ignored, so the page of a failed load is handed on too. The HTML
    // arrives through the callback.
    m_browser->toHtml([this](const QString &html) { emit getHTML(html); });
}

void WebLoginDialog::adjustTitle()
{
    // At progress 40 the title "Login" reads "Login (40%)". setProgress only stores the number, so
    // it shows with the next title change.
    const QString title = m_browser ? m_browser->title() : QString();
    if (m_progress > 0 && m_progress < 100)
        setWindowTitle(QStringLiteral("%1 (%2%)").arg(title, QString::number(m_progress)));
    else
        setWindowTitle(title);
}

void WebLoginDialog::setProgress(int p)
{
    m_progress = p;
}

void WebLoginDialog::handleHTML(QString sHTML)
{
    // A null text keeps the previous page; an empty one that is not null replaces it.
    if (!sHTML.isNull())
        m_lastPage = sHTML;
}

void WebLoginDialog::cookieAdded(QNetworkCookie cookie)
{
    // Only the platform's own cookies belong to the account's session.
    if (m_jar && isPlatformCookie(cookie))
        m_jar->insertCookie(cookie);
}
