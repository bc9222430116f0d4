#pragma once

#include <QNetworkCookie>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

// The embedded browser of the log-in windows. Qt WebEngine lives in a module
// of its own ("kalvento_webengine.so": beside the program in the build, in
// <prefix>/lib/kalvento once installed) that is loaded when the first log-in
// window opens: linked into the program, its libraries and the OpenGL
// context it sets up at the application's construction would delay every
// start. The module depends on Qt alone; everything the log-in
// windows decide stays in this library.
class LoginBrowser
{
public:
    // What the page reports; each is called on the window's thread.
    struct Events
    {
        std::function<void(bool ok)> loadFinished;
        std::function<void(int percent)> loadProgress;
        std::function<void()> titleChanged;
        std::function<void(const QNetworkCookie &cookie)> cookieAdded;
    };

    // The browser's settings: a profile of its own, kept in memory only.
    struct Setup
    {
        QString userAgent;
        QString acceptLanguage;
    };

    virtual ~LoginBrowser() = default;

    // The view, to be placed into the window (owned by its parent).
    virtual QWidget *widget() const = 0;
    virtual void clearCookies() = 0;
    virtual void setCookie(const QNetworkCookie &cookie, const QUrl &origin) = 0;
    virtual void load(const QUrl &url, const QByteArray &acceptLanguage) = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual void reload() = 0;
    // done, when given, gets the script's result.
    virtual void runJavaScript(const QString &script, std::function<void(const QVariant &result)> done = {}) = 0;
    virtual void toHtml(std::function<void(const QString &html)> done) = 0;
    // How the browser's profile is set up, as it reports it.
    struct Profile
    {
        bool offTheRecord = false;
        QString storageName; // empty for a profile kept in memory only
        QString acceptLanguage;
        QString userAgent;
    };
    virtual Profile profile() const = 0;

    // A browser on parent, or null with the reason in error when the module
    // cannot be loaded.
    static std::unique_ptr<LoginBrowser> create(QWidget *parent, const Setup &setup, const Events &events,
                                                QString *error);
    // The folder the module is loaded from (tests name the build's); by
    // default the program's own when the module lies there, else the
    // installed module folder found from the program's.
    static void setModuleFolder(const QString &folder);
    // The module file the first log-in window loads.
    static QString moduleFile();
};

// The module's one entry point, looked up by name.
using LoginBrowserFactory = LoginBrowser *(*)(QWidget *parent, const LoginBrowser::Setup &setup,
                                               const LoginBrowser::Events &events);
#define KV_LOGIN_BROWSER_FACTORY "kvCreateLoginBrowser"
