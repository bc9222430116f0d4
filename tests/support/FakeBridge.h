#pragma once

#include "FakeHttpServer.h"

#include "db/ShopInterface.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QMap>

// The bridge scripts of "individual" shop interfaces on 127.0.0.1: the
// relay service's scripts below "/v2/" ("api_gambio.php",
// "api_eurostocks.php", "api_shopware_6.php", "api_prestashop.php",
// "api_shopify.php", "api_tricoma.php", "interface/api.php") and a shop's
// own "/shop/kalvento_api.php".
//
// Relay scripts take a form POST ("application/x-www-form-urlencoded",
// read as PHP reads it: "+" is a space, so a plus sign must come as
// "%2B"), check the shop's user and password in the form (the app script
// also the Basic authentication and, when sent, the X-API headers;
// PrestaShop and tricoma take the key alone, a password only when one is
// sent) and answer {"error": text} otherwise. The own script takes a GET
// with modul and page in its query and checks the headers only (401
// otherwise). Shopify's test call ("test" = "1") answers the first page as
// {"products": [...]}.
//
// Articles come pageSize a page by page number (Shopify: after the
// "org_id" named in page, "0" for the start); past the end "[]" or the
// last page again. Single pages can be replaced (error, garbage, stall,
// truncation); PrestaShop can answer its first article requests empty.
class FakeBridge : public QObject
{
    Q_OBJECT
public:
    enum class AfterLast { EmptyPage, RepeatLast };

    explicit FakeBridge(QObject *parent = nullptr);

    FakeHttpServer &server() { return m_server; }
    // The relay base ("kvapiurl") and the own script's base address.
    QString relayUrl() const { return m_server.url(QStringLiteral("/v2/")); }
    QString ownScriptBase() const { return m_server.url(QStringLiteral("/shop")); }

    QString user = QStringLiteral("händler");
    QString password = QStringLiteral("p+ss wort");

    QJsonArray articles;
    int pageSize = 2;
    AfterLast afterLast = AfterLast::EmptyPage;
    // Article page (from 1; Shopify: the n-th request) to its reply.
    QHash<int, FakeHttpServer::Reply> pageReplies;
    // PrestaShop: this many article requests are answered with nothing.
    int emptyPrestaShopReplies = 0;

    QJsonArray categories;
    // Replaces the category reply when set.
    bool categoryReplySet = false;
    FakeHttpServer::Reply categoryReply;

    void addArticle(const QJsonObject &article) { articles.append(article); }
    void addCategory(qint64 id, qint64 parent, const QString &name);

    // What a script was sent, decoded as the script reads it.
    struct Call
    {
        QString script;   // "api_gambio.php", ..., "interface/api.php", "kalvento_api.php"
        QMap<QString, QString> form;   // the form (relay) or the query (own script)
        QByteArray body;  // as it came
    };
    QList<Call> calls;
    QList<Call> callsTo(const QString &script) const;

    // An interface record of this bridge: field1 the shop address with the
    // kind tag ("[GAMBIO]" ...), an "[APP_<code>]" text, or the own script's
    // base address when tag is empty.
    ShopInterface interfaceRecord(const QString &name, const QString &tag) const;

private:
    FakeHttpServer::Reply answer(const QString &script, const FakeHttpServer::Request &request);
    FakeHttpServer::Reply articlePage(const QString &script, const QMap<QString, QString> &form);
    bool headersAuthorised(const FakeHttpServer::Request &request) const;

    FakeHttpServer m_server;
    int m_articleRequests = 0;
};
