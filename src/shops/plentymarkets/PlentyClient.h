#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>

#include "PlentyReplies.h"

class Dbfunc;
class QNetworkAccessManager;
class Shopware;

// The REST client of one plentymarkets interface: log-in and token refresh,
// GETs with the bearer token and the call-limit check of the article import.
// The tokens live in worker.current (apiKey the access token, refreshToken
// the refresh token) and are written back enciphered through ShopInterface.
// Credentials travel only over https or to this machine; neither the
// password nor a token ever reaches a log line (addresses are logged
// without their query).
class PlentyClient
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    // Reply header name to value (trimmed; a later reply overwrites an
    // earlier one), gathered for one page of the import.
    using Headers = QMap<QString, QString>;

    // Seconds added to the pause the call-limit rule asks for.
    static constexpr int kExtraWaitSeconds = 2;
    // Longest pause a decay header may ask of the category import.
    static constexpr int kMaxDecaySeconds = 600;

    // The tokens one log-in hands out.
    struct Tokens
    {
        QString access;
        QString refresh;
        qint64 expiresIn = 0;
    };

    explicit PlentyClient(Shopware &worker);

    // The log-in alone (POST "/rest/login" with user name and password),
    // storing nothing. False with lastError; *readable tells whether the
    // answer was a JSON object at all (false also after a time-out or a
    // refused address).
    bool requestTokens(const QString &user, const QString &password, Tokens &tokens, bool *readable = nullptr);

    // Log-in with user "|||" password of the interface: the new tokens and
    // their expiry into the row and the worker. False with lastError.
    bool login(Dbfunc &db);
    // The token refresh that opens every article import. False with
    // lastError; a new token pair that could not be stored is an interface
    // error entry (the stored refresh token is spent), the run goes on.
    bool refresh(Dbfunc &db);

    // GET of base address + pathAndQuery with the bearer token. The body
    // (also of an HTTP error status); empty after a time-out, a failed
    // transfer or a refused address. The reply's headers go into headers;
    // *accepted is true only for a 2xx answer (a 429 or 500 carries a JSON
    // error body, which is no data); *httpStatus is the answer's status (0
    // when none came), *networkError the transfer's QNetworkReply::NetworkError.
    QString get(const QString &pathAndQuery, int timeoutMs, Headers *headers = nullptr, bool *accepted = nullptr,
                int *httpStatus = nullptr, int *networkError = nullptr);
    // The same for one page of a list; the reply (also an empty one) is
    // kept as logFile in the log folder, replacing an older copy.
    QString getPage(Dbfunc &db, const QString &pathAndQuery, int timeoutMs, Headers *headers, const QString &logFile);
    // A page reply read as an object (lastError cleared first); false with
    // the parser's reason in lastError and the reply as a warning.
    bool readPage(const QString &reply, PlentyReplies::Page &page);

    // The article import's check after a request: true to go on (after the
    // pause of waitForPlentyCalls plus kExtraWaitSeconds when it asks for
    // one; *waited tells), false with "Keine freien Calls in der
    // plentymarkets Anbindung" when no call is left.
    bool checkCalls(const Headers &headers, bool *waited = nullptr);
    // The category import's own rule: a pause of the decay header's
    // seconds only when no short-period call is left; false with lastError
    // when the day's calls are used up.
    bool checkCategoryCalls(const Headers &headers);

    // Requests counted for the log line after a pause.
    void countRequest() { ++m_requests; }
    int requests() const { return m_requests; }

    // True when the reply holds the member name "error" with its quotes
    // (any such text counts as a refused token).
    static bool hasErrorMember(const QString &reply);
    // A query value percent-encoded ("+" as "%2B"; ":" kept).
    static QString queryValue(const QString &value);
    // The time-outs (ms), overridable in ServiceEndpoints.
    static int loginTimeoutMs();
    static int pageTimeoutMs();
    static int variationsTimeoutMs();
    static int requestTimeoutMs();

private:
    QUrl address(const QString &pathAndQuery) const;
    // The manager for a request to url (the worker's, else *own), or none
    // when the address may not carry the token.
    QNetworkAccessManager *managerFor(const QUrl &url, std::unique_ptr<QNetworkAccessManager> &own) const;
    // POST of a JSON body; the body of the reply, empty on failure.
    QString postJson(const QString &path, const QByteArray &json, bool withToken);
    bool storeTokens(Dbfunc &db, const QString &access, const QString &refresh, qint64 expiresIn);

    Shopware &m_worker;
    int m_requests = 0;
};
