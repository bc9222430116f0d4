#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The connection test of a WooCommerce or bridge shop interface: one
// request with the typed credentials, passed when a 2xx answer holds the
// marker word of the kind (case-sensitive) or is exactly "[]". A refusal,
// a themed error page or a gateway's page holding the word is no pass.
// WooCommerce and the shop's own script must answer in their documented
// shape, a JSON list whose entries are objects carrying the marker as a
// member (products with "permalink", articles with "name"), or an empty
// one: a WordPress page or an error object with status 200 fails.
//
// WooCommerce (type "woocommerce") is asked directly for one product, the
// key and secret as encoded query values of the address the import uses.
// Every other type goes by its kind: the relay's bridge scripts and the
// plug-in interface below "kvapiurl" get a form POST (every name and value
// percent-encoded, so a "+" arrives as "%2B"); the shop's own script
// "kalvento_api.php" a GET with the Basic authorisation only.
class WooCommerceConnectionTest
{
public:
    struct Input
    {
        QString type;        // "woocommerce" or "individual"
        QString kind;        // shop kind of an individual interface, as the caller wrote it
        QString shopUrl;     // without a trailing "/"
        QString user;        // consumer key, user name or key of the kind
        QString password;    // consumer secret or password
        QString apiVersion;  // "v1", "v2", "v3"
        QString relay;       // base address of the relay scripts
    };

    struct Request
    {
        QString url;
        QByteArray body;                  // empty: GET
        QMap<QString, QString> headers;   // extra header fields
        QString marker;                   // the word a passing reply holds
        bool logReply = false;            // a failed reply goes to the log
        bool gambio = false;              // a "403: " reply is Gambio's own message
        bool listOfObjects = false;       // only a JSON list of objects with the marker member passes
    };

    enum class Verdict { Passed, Failed, GambioMessage };

    static Request build(const Input &input);
    // False, with the import's own refusal, when the request's address may
    // not carry the credentials (plain http to another machine): the
    // import would refuse that address at every run.
    static bool mayRun(const Request &request, QString *refusal);
    // Sends the request, bounded by timeoutSeconds; the reply text (also
    // of an error status), empty when none came. *status gets the HTTP
    // status, 0 without an answer; *networkError the exchange's
    // QNetworkReply::NetworkError.
    static QString send(const Request &request, int timeoutSeconds, int *status = nullptr, int *networkError = nullptr);
    static Verdict judge(const Request &request, const QString &reply, int status);

    // The bound of one test in seconds: ShopSetup::kTestSeconds unless the
    // time-outs of ServiceEndpoints name "shopsetuptest" (ms, rounded up).
    static int timeoutSeconds();
};
