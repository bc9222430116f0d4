/*
 * Reacts to the HTML of the pages the log-in passes through. The first page with the log-in form
 * is filled by script, and a later page with the sign-out link closes the window as accepted.
 * m_formFilled keeps a form that comes back from being filled again, which leaves it to the user.
 */
#include "EbayLoginDialog.h"

#include "ui_WebLoginDialog.h"

#include "common/PersistentCookieJar.h"
#include "common/TextBetween.h"

#include <QDebug>

EbayLoginDialog::EbayLoginDialog(QWidget *parent, PersistentCookieJar *jar, const QString &userName,
                                 const QString &password)
    : WebLoginDialog(parent, jar, userName, password, QStringLiteral("ebayklweb"),
                     QStringLiteral("/m-einstellungen.html"), QStringLiteral("/m-einstellungen.html"))
{
    setObjectName(QStringLiteral("EbayLoginDialog"));
    setWindowTitle(tr("Bei eBay Kleinanzeigen einloggen"));
    resize(1070, 600);
    setMinimumSize(1070, 600);
    connect(form->buttonBox, &QDialogButtonBox::accepted, this, &EbayLoginDialog::on_buttonBox_accepted);
    setWhiteBackground(this);
}

void EbayLoginDialog::handleHTML(QString sHTML)
{
    if (sHTML.isNull())
        return;
    WebLoginDialog::handleHTML(sHTML);
    if (!m_formFilled && sHTML.contains(QLatin1String("login-email"))) {
        // Both values go into one arg() call, so a user name containing "%2" isn't itself replaced
        // by the password, as it would be with chained calls.
        QString script = QStringLiteral("document.getElementById('login-email').value = %1; "
                                        "document.getElementById('login-password').value = %2")
                             .arg(jsLiteral(m_userName), jsLiteral(m_password));
        // With a captcha the user solves it and sends the form.
        if (!sHTML.contains(QLatin1String("login-recaptcha")))
            script += QStringLiteral("; document.getElementById('login-form').submit();");
        // The flag is set only if runScript() returns true; otherwise the next HTML tries again.
        if (runScript(script))
            m_formFilled = true;
        return;
    }
    if (sHTML.contains(QLatin1String("m-abmelden.html")) && isPlatformPage()) {
        if (sHTML.contains(QLatin1String("den letzten 30 Tagen ")))
            qInfo() << textBetween(sHTML, QStringLiteral("den letzten 30 Tagen "), QStringLiteral(" Anzeigen"));
        accept();
    }
}

void EbayLoginDialog::cookieRemoved(QNetworkCookie cookie)
{
    if (m_jar)
        m_jar->deleteCookie(cookie);
}

// Lets the user end the log-in by hand: the page isn't checked, and BrowserLogin::run() then
// commits the cookies collected so far.
void EbayLoginDialog::on_buttonBox_accepted()
{
    accept();
}
