#pragma once

#include "FakeHttpServer.h"

#include "common/ServiceEndpoints.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>

// The relay service of the eBay Kleinanzeigen adapter, faked on 127.0.0.1
// (HTTPS by default). Like the real peer it checks every scripted request's
// account headers: USERNAME names a known account, PASSWORD is the Base64
// SHA-1 of its password, PASSWORD2 the password itself, CHALPI the md5 hex of
// a local time within challengeWindowSeconds of now and CHALPO its answer
// with the shared challenge word. A request that fails a check gets the
// peer's refusal ("<message>Unknown user</message>" for user or password,
// "<message>Security Violation</message>" for the challenge) and nothing
// happens. It keeps accounts and ads and serves the scripts of the account
// check, the ad states, the ad list and details, the statistics, the postal
// codes and the categories. Further scripts: addScript().
class FakeRelay : public QObject
{
    Q_OBJECT
public:
    struct Account
    {
        QString userName;
        QString password;           // plain
        QString userIdToken = QStringLiteral("uit-1");
        bool commercial = false;
        bool terminated = false;
    };
    struct Ad
    {
        QString id;
        QString title;
        QString state = QStringLiteral("ACTIVE");
        int views = 0;
        int watchers = 0;
        bool extendable = false;
        int price = 10;
    };
    using Script = std::function<FakeHttpServer::Reply(const FakeHttpServer::Request &)>;

    explicit FakeRelay(bool tls = true, QObject *parent = nullptr);

    // Points "kvapiurl" at this fake and gives the adapter the challenge word.
    void install()
    {
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), baseUrl());
        ServiceEndpoints::instance().setSecret(QStringLiteral("ebaykl.challengeword"), challengeWord());
    }
    // The peer's clock for the time challenge (default: the real local
    // time). Tests that pin Clock pass Clock::now.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    FakeHttpServer &server() { return m_server; }
    // The relay's base address ("https://127.0.0.1:<port>/v2/").
    QString baseUrl() const;
    static QString challengeWord();

    void addAccount(const Account &account);
    void addAd(const Ad &ad);
    Ad ad(const QString &id) const { return m_ads.value(id); }
    int adCount() const { return m_ads.size(); }
    void setPageSize(int size) { m_pageSize = size; }
    void setPlaces(const QString &postalCode, const QByteArray &json) { m_places.insert(postalCode, json); }
    void setSuggestions(const QByteArray &json) { m_suggestions = json; }

    // After a successful credential check, answer the script with reply
    // (until cleared) instead of its normal behaviour.
    void overrideScript(const QString &script, const FakeHttpServer::Reply &reply);
    void clearOverrides() { m_overrides.clear(); }
    // A further script, answered after the credential check.
    void addScript(const QByteArray &method, const QString &script, Script handler);

    // Requests to one script ("/ad_pause.php"), in order.
    QList<FakeHttpServer::Request> requests(const QString &script) const;
    int refusals() const { return m_refusals; }
    int largestStatsBatch() const { return m_largestBatch; }

    int challengeWindowSeconds = 120;
    static constexpr int kMaxStatsIds = 31;

private:
    FakeHttpServer::Reply checked(const FakeHttpServer::Request &req, const QString &script, const Script &handler);
    QString refusal(const FakeHttpServer::Request &req) const;
    void route(const QByteArray &method, const QString &script, Script handler);

    FakeHttpServer::Reply validate(const FakeHttpServer::Request &req);
    FakeHttpServer::Reply stateChange(const FakeHttpServer::Request &req, const QString &from, const QString &to);
    FakeHttpServer::Reply extend(const FakeHttpServer::Request &req);
    FakeHttpServer::Reply adsPage(const FakeHttpServer::Request &req);
    FakeHttpServer::Reply adDetails(const FakeHttpServer::Request &req);
    FakeHttpServer::Reply stats(const FakeHttpServer::Request &req, int kind);
    FakeHttpServer::Reply places(const FakeHttpServer::Request &req);

    FakeHttpServer m_server;
    std::function<QDateTime()> m_clock;
    QHash<QString, Account> m_accounts;
    QMap<QString, Ad> m_ads;
    QHash<QString, QByteArray> m_places;
    QHash<QString, FakeHttpServer::Reply> m_overrides;
    QByteArray m_suggestions;
    int m_pageSize = 25;
    int m_refusals = 0;
    int m_largestBatch = 0;
};
