#pragma once

#include "LoginBrowser.h"

#include <QPointer>

class QWebEngineProfile;
class QWebEngineView;

// The log-in windows' browser on Qt WebEngine (the module loaded at the
// first log-in window): a view on an off-the-record profile of its own, the
// application's default profile never touched.
class WebEngineBrowser : public LoginBrowser
{
public:
    WebEngineBrowser(QWidget *parent, const Setup &setup, const Events &events);
    ~WebEngineBrowser() override;

    QWidget *widget() const override;
    void clearCookies() override;
    void setCookie(const QNetworkCookie &cookie, const QUrl &origin) override;
    void load(const QUrl &url, const QByteArray &acceptLanguage) override;
    QUrl url() const override;
    QString title() const override;
    void reload() override;
    void runJavaScript(const QString &script, std::function<void(const QVariant &result)> done) override;
    void toHtml(std::function<void(const QString &html)> done) override;
    Profile profile() const override;

private:
    QWebEngineProfile *m_profile = nullptr;
    QPointer<QWebEngineView> m_view;
};
