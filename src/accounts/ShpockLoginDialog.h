#pragma once

#include "WebLoginDialog.h"

// The Shpock log-in in the embedded browser: fills the log-in form on every
// page (and on "Login ausfüllen") and closes as accepted when a page shows
// the logged-in user. Cancel or closing the window rejects.
class ShpockLoginDialog : public WebLoginDialog
{
    Q_OBJECT

public:
    ShpockLoginDialog(QWidget *parent, PersistentCookieJar *jar, const QString &userName, const QString &password);

public slots:
    void handleHTML(QString sHTML) override;
    void on_buttonBox_helpRequested();
    void accept() override;

private:
    void fillForm();
};
