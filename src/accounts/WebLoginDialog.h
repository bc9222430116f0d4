#pragma once

#include "LoginBrowser.h"

#include <QDialog>
#include <QNetworkCookie>
#include <QString>
#include <QUrl>

#include <memory>

class PersistentCookieJar;

namespace Ui {
class WebLoginDialog;
}

// What the three marketplace log-in windows share: an embedded browser
// (LoginBrowser, loaded with the window) on a private web profile of its own (the application's default profile is never
// touched), the account's cookies put into it before the first page loads,
// every cookie of the platform that the browser receives copied into the
// account's jar, the page's HTML handed to handleHTML once per load, and the
// fill-in scripts, which carry user name and password as JSON-encoded string
// literals and run only on https pages of the platform's own host.
//
// The jar belongs to the opener (see BrowserLogin), not to the window.
class WebLoginDialog : public QDialog
{
    Q_OBJECT

public:
    ~WebLoginDialog() override;

    // Null when the browser module could not be loaded (browserError() says
    // why): the window then shows no page.
    LoginBrowser *browser() const { return m_browser.get(); }
    QString browserError() const { return m_browserError; }
    QString lastPage() const { return m_lastPage; }
    bool isFormFilled() const { return m_formFilled; }
    int progress() const { return m_progress; }
    // The address the jar's cookies are put into the browser for.
    QUrl cookiePage() const { return m_cookiePage; }

    // A JavaScript string literal of the text (JSON-encoded, so quotes,
    // backslashes and line breaks cannot end it).
    static QString jsLiteral(const QString &text);

signals:
    void getHTML(QString sHTML);

public slots:
    void finishLoading(bool ok);
    void adjustTitle();
    void setProgress(int p);
    virtual void handleHTML(QString sHTML);
    void cookieAdded(QNetworkCookie cookie);

protected:
    // endpoint: the ServiceEndpoints name of the platform's web site;
    // cookiePath and firstPath: paths on it.
    WebLoginDialog(QWidget *parent, PersistentCookieJar *jar, const QString &userName, const QString &password,
                   const QString &endpoint, const QString &cookiePath, const QString &firstPath);

    // True when the page shown is an https page of the platform's host.
    bool isPlatformPage() const;
    // Runs the script on the page when it is the platform's; false otherwise.
    bool runScript(const QString &script);
    // Fills the fields through the input elements' own value setter and a
    // bubbling input event, so that pages that track their fields in script
    // code take the values over; then ticks the keep-logged-in box.
    QString nativeFillScript(const QString &userField, const QString &passwordField,
                             const QString &keepLoggedInBox) const;
    void setWhiteBackground(QWidget *widget);

    Ui::WebLoginDialog *form;
    PersistentCookieJar *m_jar;
    QString m_userName;
    QString m_password;
    bool m_formFilled = false;

private:
    bool isPlatformCookie(const QNetworkCookie &cookie) const;

    std::unique_ptr<LoginBrowser> m_browser;
    QString m_browserError;
    QUrl m_site;
    QUrl m_cookiePage;
    QString m_lastPage;
    int m_progress = 0;
};
