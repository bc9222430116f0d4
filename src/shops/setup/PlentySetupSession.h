#pragma once

#include "shops/plentymarkets/PlentyClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QString>

#include <memory>

class Shopware;

// The plentymarkets REST calls of the interface dialog, through the
// importer's client on a worker object of the dialog's own (never the
// running import worker). Nothing here writes the interface row: a log-in
// only hands its tokens to the dialog. Every call is bounded by the
// client's time-outs ("plentylogin", "plentyrequest", 30 s).
class PlentySetupSession
{
    Q_DECLARE_TR_FUNCTIONS(SetupPlentymarkets)

public:
    PlentySetupSession();
    // A session of the shop at address (as shopAddress gives it), with the
    // bearer token of a log-in.
    explicit PlentySetupSession(const QString &address, const QString &token = QString());
    ~PlentySetupSession();

    // The shop's address as the dialog takes it: read as a URL, "https://"
    // put in front only when no scheme is given, an "http://" address taken
    // with "https://" (the shop is reached over https only), one trailing
    // "/" removed.
    static QString shopAddress(const QString &typed);

    void setAddress(const QString &address);
    void setToken(const QString &token);

    // POST "/rest/login"; false with lastError() (readable: the answer was
    // a JSON object).
    bool login(const QString &user, const QString &password, PlentyClient::Tokens &tokens, bool *readable);
    // GET of the address followed by pathAndQuery with the bearer token;
    // the body, empty after a failure. Headers of the reply into *headers.
    QString get(const QString &pathAndQuery, PlentyClient::Headers *headers = nullptr);
    // The HTTP status (0 when none came) and QNetworkReply::NetworkError of
    // the last get.
    int lastGetStatus() const { return m_getStatus; }
    int lastGetNetworkError() const { return m_getNetworkError; }

    QString lastError() const;
    // The HTTP status and QNetworkReply::NetworkError of the last log-in.
    int lastStatus() const;
    int lastNetworkError() const;
    QString token() const;
    QString address() const;
    // The password the log-in was sent with (kept out of log files).
    QString password() const { return m_password; }
    // The password of a log-in that another session sent.
    void setPassword(const QString &password) { m_password = password; }

private:
    std::unique_ptr<Shopware> m_worker;
    QNetworkAccessManager m_manager;
    std::unique_ptr<PlentyClient> m_client;
    QString m_password;
    int m_getStatus = 0;
    int m_getNetworkError = 0;
};
