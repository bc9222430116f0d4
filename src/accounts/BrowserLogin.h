#pragma once

#include <QString>

#include <functional>

class PersistentCookieJar;
class QWidget;

// Opens the embedded-browser log-in of a marketplace for one account and
// keeps the session it yields in the account's cookie file, where the
// marketplace adapters find it. The file is replaced only when the log-in
// window ended as accepted.
class BrowserLogin
{
public:
    enum class Site { Willhaben, Shpock, Ebay };

    // The account's cookie file, relative to the data directory, named from
    // the site and the user name (AccountCookieFile); a file under the former
    // name (made with the password) is renamed to it by run().
    static QString cookieFileName(Site site, const QString &userName);
    // The site whose web log-in an account of the stored platform text uses;
    // false for platforms without one.
    static bool siteOfPlatform(const QString &platform, Site *site);
    static QString formerCookieFileName(Site site, const QString &userName, const QString &password);

    // Runs the site's log-in window, window-modal over parent, and returns
    // its result (QDialog::Accepted or Rejected). restoreSession: the window
    // starts with the cookies of the account's file; otherwise it starts
    // without any.
    static int run(Site site, QWidget *parent, const QString &userName, const QString &password,
                   bool restoreSession);

    // Tests: stands in for the window (gets the jar the window would fill);
    // an empty function restores the real windows.
    using Window = std::function<int(Site site, QWidget *parent, PersistentCookieJar *jar,
                                     const QString &userName, const QString &password)>;
    static void setWindow(Window window);
};
