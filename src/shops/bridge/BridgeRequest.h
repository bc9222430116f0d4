#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

class QNetworkAccessManager;

// The address, user and password of a bridge and the option text, as the
// requests read them from the interface ("individual" kind).
struct BridgeAccess
{
    QString address;   // extapis_field1: shop address and kind tag, app tag, or own script base
    QString user;      // extapis_field2
    QString password;  // extapis_field3
    QString fixText;   // extapis_fixtext
};

// One request to a shop bridge: a relay script of the relay service
// ("kvapiurl"), chosen by the kind tag in the bridge address, or the
// shop's own script "/kalvento_api.php". Relay scripts get a form POST
// whose every name and value is fully percent-encoded (FormEncoder: a space
// as "%20", a "+" as "%2B", so a plus sign in a password arrives as one);
// the own script gets a GET and the credentials only in its headers.
// Credentials travel only to https or to this machine.
class BridgeRequest
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    enum class Kind { Gambio, EuroStocks, Shopware6, PrestaShop, Shopify, Tricoma, App, OwnScript };
    enum class Modul { Articles, Categories };

    // What is sent: target, body (empty: GET), headers, time-out, and the
    // name of the reply log of an article page (empty: none).
    struct Call
    {
        Kind kind = Kind::OwnScript;
        Modul modul = Modul::Articles;
        QString url;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int timeoutMs = 0;
        QString logName;
    };

    // What came back: ok with the body, or a German reason.
    struct Result
    {
        bool ok = false;
        QByteArray body;
        QString error;
    };

    // The kind the address selects for the modul: the relay tags sought in
    // upper case, "[APP_" as written; categories try "[SHOPWARE6]" before
    // "[EUROSTOCKS]".
    static Kind kindOf(const QString &address, Modul modul);
    // The app code: the text between "[APP_" and the next "]".
    static QString appCode(const QString &address);
    // The request of a page (articles: the page number, for Shopify the
    // cursor) or of the category list.
    static Call build(const BridgeAccess &access, Modul modul, const QString &page = QString());

    // Sends the call through manager; an article page of PrestaShop that
    // comes back empty (or not at all) is asked again after 3 s, at most
    // twice. An article page of Shopware 6, tricoma and the app kind leaves
    // its reply in the log folder (logFolder + logName, replaced).
    static Result send(QNetworkAccessManager &manager, const Call &call, const QString &logFolder = QString());
};
