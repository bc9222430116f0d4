/*
 * Supplies the shpock paths, title and button texts to the shared log-in window and reacts to the
 * HTML of each load: the base class keeps the page, the form is filled, and a log-out mark ends
 * the dialog as accepted. The help button repeats the filling alone.
 */
#include "ShpockLoginDialog.h"

#include "ui_WebLoginDialog.h"

#include <QDebug>
#include <QPushButton>

ShpockLoginDialog::ShpockLoginDialog(QWidget *parent, PersistentCookieJar *jar, const QString &userName,
                                     const QString &password)
    : WebLoginDialog(parent, jar, userName, password, QStringLiteral("shpockweb"), QStringLiteral("/"),
                     QStringLiteral("/profile/selling"))
{
    setObjectName(QStringLiteral("ShpockLoginDialog"));
    setWindowTitle(tr("Bei shpock einloggen"));
    resize(1000, 700);
    // The buttons are set before they are renamed, because button() returns null for one the box
    // does not hold.
    form->buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    form->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Ich bin eingeloggt!"));
    form->buttonBox->button(QDialogButtonBox::Help)->setText(tr("Login ausfüllen"));
    connect(form->buttonBox, &QDialogButtonBox::accepted, this, &ShpockLoginDialog::accept);
    connect(form->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(form->buttonBox, &QDialogButtonBox::helpRequested, this, &ShpockLoginDialog::on_buttonBox_helpRequested);
    setWhiteBackground(form->widget);
}

void ShpockLoginDialog::fillForm()
{
    if (runScript(nativeFillScript(QStringLiteral("loginEmail"), QStringLiteral("loginPassword"),
                                   QStringLiteral("loginPersistent")))) {
        // The flag means the script was handed to a platform page, not that its fields were found.
        m_formFilled = true;
        qInfo() << "Login send!";
    }
}

void ShpockLoginDialog::handleHTML(QString sHTML)
{
    if (sHTML.isNull())
        return;
    WebLoginDialog::handleHTML(sHTML);
    fillForm();
    // The text alone is not enough; the host check stops another site's page from ending the
    // log-in.
    if (sHTML.contains(QLatin1String("logout?")) && isPlatformPage())
        accept();
}

void ShpockLoginDialog::on_buttonBox_helpRequested()
{
    fillForm();
}

void ShpockLoginDialog::accept()
{
    QDialog::accept();
}
