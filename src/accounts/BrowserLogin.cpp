#include "BrowserLogin.h"

#include "EbayLoginDialog.h"
#include "LoginCookieFile.h"
#include "ShpockLoginDialog.h"
#include "WillhabenLoginDialog.h"

#include "common/HttpHelpers.h"

#include <memory>

namespace {

BrowserLogin::Window &testWindow()
{
    static BrowserLogin::Window window;
    return window;
}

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
    dialog->setWindowModality(Qt::WindowModal);
    return dialog->exec();
}

} // namespace

QString BrowserLogin::cookieFileName(Site site, const QString &userName, const QString &password)
{
    const QString user = userName.trimmed();
    switch (site) {
    case Site::Willhaben:
        return md5Hex(QStringLiteral("willhaben_nx_") + user + password) + QStringLiteral("_cookie");
    case Site::Shpock:
        return md5Hex(QStringLiteral("shpock_") + user + password) + QStringLiteral("_cookie");
    case Site::Ebay:
        return QStringLiteral("ebay_kl") + md5Hex(QStringLiteral("ebay_kl_") + user + password)
            + QStringLiteral("_cookie");
    }
    return QString();
}

int BrowserLogin::run(Site site, QWidget *parent, const QString &userName, const QString &password,
                      bool restoreSession)
{
    LoginCookieFile cookies(cookieFileName(site, userName, password), restoreSession);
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
