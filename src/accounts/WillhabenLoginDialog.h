#pragma once

#include "WebLoginDialog.h"

// The willhaben log-in in the embedded browser: fills the log-in form once
// and closes as accepted as soon as a page shows the logged-in user.
class WillhabenLoginDialog : public WebLoginDialog
{
    Q_OBJECT

public:
    WillhabenLoginDialog(QWidget *parent, PersistentCookieJar *jar, const QString &userName,
                         const QString &password);

public slots:
    void handleHTML(QString sHTML) override;
};
