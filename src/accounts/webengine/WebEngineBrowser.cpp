/*
 * Puts a Qt WebEngine view and a profile made for it behind the LoginBrowser interface. The
 * constructor sets language and user agent on the profile before a page uses it, then connects the
 * callbacks it was given; later calls go to the view, its page or the profile's cookie store. HTML
 * and script results come back through callbacks.
 */
#include "WebEngineBrowser.h"

#include <QWebEngineCookieStore>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

// A profile created without a storage name is off the record, so its cookies stay in memory.
WebEngineBrowser::WebEngineBrowser(QWidget *parent, const Setup &setup, const Events &events)
    : m_profile(new QWebEngineProfile)
    , m_view(new QWebEngineView(parent))
{
    m_profile->setHttpAcceptLanguage(setup.acceptLanguage);
    m_profile->setHttpUserAgent(setup.userAgent);
    m_view->setPage(new QWebEnginePage(m_profile, m_view));
    // An empty std::function would throw when called, so it is not connected. The view is the
    // context object, which ends the connections when it is deleted.
    if (events.loadFinished)
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, events.loadFinished);
    if (events.loadProgress)
        QObject::connect(m_view, &QWebEngineView::loadProgress, m_view, events.loadProgress);
    if (events.titleChanged)
        QObject::connect(m_view, &QWebEngineView::titleChanged, m_view, [done = events.titleChanged] { done(); });
    if (events.cookieAdded)
        QObject::connect(m_profile->cookieStore(), &QWebEngineCookieStore::cookieAdded, m_view, events.cookieAdded);
}

// m_view is a QPointer: if the parent widget has already deleted the view, it is null and deleting
// it does nothing.
WebEngineBrowser::~WebEngineBrowser()
{
    // The page must go before its profile.
    delete m_view;
    delete m_profile;
}

QWidget *WebEngineBrowser::widget() const
{
    return m_view;
}

void WebEngineBrowser::clearCookies()
{
    m_profile->cookieStore()->deleteSessionCookies();
    m_profile->cookieStore()->deleteAllCookies();
}

void WebEngineBrowser::setCookie(const QNetworkCookie &cookie, const QUrl &origin)
{
    m_profile->cookieStore()->setCookie(cookie, origin);
}

void WebEngineBrowser::load(const QUrl &url, const QByteArray &acceptLanguage)
{
    QWebEngineHttpRequest request(url);
    // The header applies to this request; later navigation uses the profile's language.
    request.setHeader(QByteArrayLiteral("Accept-Language"), acceptLanguage);
    m_view->load(request);
}

QUrl WebEngineBrowser::url() const
{
    return m_view->url();
}

QString WebEngineBrowser::title() const
{
    return m_view->title();
}

void WebEngineBrowser::reload()
{
    m_view->reload();
}

void WebEngineBrowser::runJavaScript(const QString &script, std::function<void(const QVariant &result)> done)
{
    if (done)
        m_view->page()->runJavaScript(script, std::move(done));
    else
        m_view->page()->runJavaScript(script);
}

void WebEngineBrowser::toHtml(std::function<void(const QString &html)> done)
{
    m_view->page()->toHtml(std::move(done));
}

LoginBrowser::Profile WebEngineBrowser::profile() const
{
    Profile profile;
    profile.offTheRecord = m_profile->isOffTheRecord();
    profile.storageName = m_profile->storageName();
    profile.acceptLanguage = m_profile->httpAcceptLanguage();
    profile.userAgent = m_profile->httpUserAgent();
    return profile;
}

// C linkage keeps the symbol name unmangled, so it can be looked up by name in the loaded module.
// The caller owns the returned object.
extern "C" Q_DECL_EXPORT LoginBrowser *kvCreateLoginBrowser(QWidget *parent, const LoginBrowser::Setup &setup,
                                                            const LoginBrowser::Events &events)
{
    return new WebEngineBrowser(parent, setup, events);
}
