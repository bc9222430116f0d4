#pragma once

#include "WebLoginDialog.h"

// The eBay Kleinanzeigen log-in in the embedded browser: fills the log-in
// form once (and sends it unless the page asks for a captcha) and closes as
// accepted when a page shows the logged-in user.
class EbayLoginDialog : public WebLoginDialog
{
    Q_OBJECT

public:
    EbayLoginDialog(QWidget *parent, PersistentCookieJar *jar, const QString &userName, const QString &password);

public slots:
    void handleHTML(QString sHTML) override;
    // Not connected: cookies the browser deletes stay in the jar.
    void cookieRemoved(QNetworkCookie cookie);
    void on_buttonBox_accepted();
};
