/*
 * Runs a marketplace's log-in window on a temporary cookie jar and lets the window's result decide
 * whether the jar replaces the account's cookie file. The site selects both the dialog class and
 * the file name prefix, so a new site needs a case in each of these switches and in
 * siteOfPlatform(). A function set by setWindow() takes the place of the dialog, while the cookie
 * file handling around it stays the same.
 */
#include "BrowserLogin.h"

#include "EbayLoginDialog.h"
#include "LoginCookieFile.h"
#include "ShpockLoginDialog.h"
#include "WillhabenLoginDialog.h"

#include "common/AccountCookieFile.h"
#include "common/PlatformMatch.h"
#include "widgets/MessageBoxes.h"

#include <memory>

namespace {

BrowserLogin::Window &testWindow()
{
    static BrowserLogin::Window window;
    return window;
}

// The unique_ptr destroys the dialog on return, before run() commits or discards the jar the
// dialog was given.
int runWindow(BrowserLogin::Site site, QWidget *parent, PersistentCookieJar *jar, const QString &userName,
              const QString &password)
{
    std::unique_ptr<WebLoginDialog> dialog;
    switch (site) {
    case BrowserLogin::Site::Willhaben:
        dialog = std::make_unique<WillhabenLoginDialog>(parent, jar, userName, password);
        break;
    case BrowserLogin::Site::Shpock:
        dialog = std::make_unique<ShpockLoginDialog>(parent, jar, userName, password);
        break;
    case BrowserLogin::Site::Ebay:
        dialog = std::make_unique<EbayLoginDialog>(parent, jar, userName, password);
        break;
    }
    // A dialog can exist without its browser, for example when the module fails to load. Returning
    // Rejected makes run() discard the jar, so the saved session survives.
    if (!dialog->browser()) {
        showMessage(parent,
                    QCoreApplication::translate("BrowserLogin",
                                                "Der Browser für die Anmeldung konnte nicht geladen werden: %1")
                        .arg(dialog->browserError()),
                    2);
        return QDialog::Rejected;
    }
    // Set before exec(), which would otherwise block all windows of the program and not just the
    // parent's.
    dialog->setWindowModality(Qt::WindowModal);
    return dialog->exec();
}

} // namespace

namespace {

QString cookiePrefix(BrowserLogin::Site site)
{
    switch (site) {
    case BrowserLogin::Site::Willhaben:
        return QStringLiteral("willhaben_nx_");
    case BrowserLogin::Site::Shpock:
        return QStringLiteral("shpock_");
    case BrowserLogin::Site::Ebay:
        return QStringLiteral("ebay_kl_");
    }
    return QString();
}

} // namespace

QString BrowserLogin::cookieFileName(Site site, const QString &userName)
{
    return AccountCookieFile::name(cookiePrefix(site), userName);
}

// Writes to site only when it returns true; on false the caller's value is unchanged. The pointer
// must not be null.
bool BrowserLogin::siteOfPlatform(const QString &platform, Site *site)
{
    switch (PlatformMatch::ofConversation(platform)) {
    case PlatformMatch::Platform::EbayKleinanzeigen:
        *site = Site::Ebay;
        return true;
    case PlatformMatch::Platform::Shpock:
        *site = Site::Shpock;
        return true;
    case PlatformMatch::Platform::Willhaben:
        *site = Site::Willhaben;
        return true;
    default:
        return false;
    }
}

QString BrowserLogin::formerCookieFileName(Site site, const QString &userName, const QString &password)
{
    const QString former = AccountCookieFile::formerName(cookiePrefix(site), userName, password);
    // Only eBay gets a further "ebay_kl" in front of the former name; without it run() would look
    // for a different file to rename.
    return site == Site::Ebay ? QStringLiteral("ebay_kl") + former : former;
}

int BrowserLogin::run(Site site, QWidget *parent, const QString &userName, const QString &password,
                      bool restoreSession)
{
    // Has to come before the LoginCookieFile, whose constructor already reads the file under its
    // present name when restoring.
    const QString fileName = AccountCookieFile::adopt(cookieFileName(site, userName),
                                                      { formerCookieFileName(site, userName, password) });
    LoginCookieFile cookies(fileName, restoreSession);
    const QString user = userName.trimmed();
    const int result = testWindow() ? testWindow()(site, parent, cookies.jar(), user, password)
                                    : runWindow(site, parent, cookies.jar(), user, password);
    if (result == QDialog::Accepted)
        cookies.commit();
    else
        cookies.discard();
    return result;
}

void BrowserLogin::setWindow(Window window)
{
    testWindow() = std::move(window);
}
