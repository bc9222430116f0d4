/*
 * Opens willhaben's log-in page and checks the HTML of each load. The form is filled once per
 * window, on a platform page whose HTML mentions rememberMe, and the rest is left to the user. A
 * log-out mark on the platform's host accepts the dialog, as does the OK button.
 */
#include "WillhabenLoginDialog.h"

#include "ui_WebLoginDialog.h"

#include <QPushButton>

WillhabenLoginDialog::WillhabenLoginDialog(QWidget *parent, PersistentCookieJar *jar, const QString &userName,
                                           const QString &password)
    : WebLoginDialog(parent, jar, userName, password, QStringLiteral("willhabenweb"),
                     QStringLiteral("/iad/myprofile/login"), QStringLiteral("/iad/myprofile/login"))
{
    setObjectName(QStringLiteral("WillhabenLoginDialog"));
    setWindowTitle(tr("Bei willhaben einloggen"));
    resize(1000, 700);
    // Relies on the form itself holding an OK button, since no standard buttons are set here.
    form->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Login vollständig"));
    connect(form->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(form->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWhiteBackground(form->widget);
}

void WillhabenLoginDialog::handleHTML(QString sHTML)
{
    if (sHTML.isNull())
        return;
    WebLoginDialog::handleHTML(sHTML);
    if (!m_formFilled && sHTML.contains(QLatin1String("rememberMe"))) {
        const QString plainFill =
            QStringLiteral("document.getElementById('rememberMe').checked = true; "
                           "document.getElementById('email').value = %1; "
                           "document.getElementById('password').value = %2;")
                .arg(jsLiteral(m_userName), jsLiteral(m_password));
        // The flag is set only after the script was handed over, so a page refused by the host
        // check leaves the filling open for a later load.
        if (runScript(nativeFillScript(QStringLiteral("email"), QStringLiteral("password"),
                                       QStringLiteral("rememberMe")))) {
            runScript(plainFill);
            m_formFilled = true;
        }
    }
    if ((sHTML.contains(QLatin1String("logout?")) || sHTML.contains(QLatin1String("aria-label=\"Ausloggen\"")))
        && isPlatformPage())
        accept();
}
