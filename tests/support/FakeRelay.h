#pragma once

#include "FakeHttpServer.h"

#include "common/ServiceEndpoints.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSize>
#include <QStringList>
#include <QMap>
#include <QObject>
#include <QSet>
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
// codes and the categories, publishing ("/listad.php", "/sendimage.php",
// FakeRelayPublishing.cpp) and the conversations and enquiries
// (FakeRelayConversations.cpp). Further scripts: addScript().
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
        // "/adsdetails.php": the amount (left out when hasAmount is false)
        // and the price type. A state such as "DELETED" answers with that
        // status; an id the relay does not know gets its error message.
        double price = 10;
        bool hasAmount = true;
        QString priceType = QStringLiteral("SPECIFIED_AMOUNT");
        // Served by the ad list when set: the text, the postal code of the
        // ad's address, the start of its run (a new listing: when it came).
        QString description;
        QString postalCode;
        QDateTime start;
        // Left out of the ad list before this moment (the relay's clock).
        QDateTime listedFrom;
        // The account (user name) whose own ad list holds it, as a published
        // ad is its poster's alone; empty: in every account's list.
        QString owner;
    };
    // An ad as "/listad.php" received it, read from its XML.
    struct Listing
    {
        QString id;
        bool update = false;
        QByteArray xml;
        QString title, description, email, contactName, phone, categoryId, locationId;
        QString priceType, amount;   // amount: empty when the document has none
        bool hasAmount = false;
        QString adType, posterType, imprint, profileContactName, profileLocationId, profilePhone, profileStreet;
        QString street;
        QList<QPair<QString, QString>> pictures;   // thumbnail, canonical link
        QList<QPair<QString, QString>> attributes; // name, value
        QStringList namespaces;                    // prefix=uri, in order
    };
    // A picture "/sendimage.php" received.
    struct Picture
    {
        QByteArray bytes;
        QByteArray format;   // "jpeg", "gif", ...
        QSize size;
        QString canonical;
    };
    // A conversation of the account: its list entry, its messages.
    struct Conversation
    {
        QString id;
        QJsonObject entry;
        QJsonArray messages;
        bool blocked = false;
        bool spam = false;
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
    // The ad ends and leaves the account's list (its later pages move up).
    void removeAd(const QString &id) { m_ads.remove(id); }
    Ad ad(const QString &id) const { return m_ads.value(id); }
    int adCount() const { return m_ads.size(); }
    void setPageSize(int size) { m_pageSize = size; }
    void setPlaces(const QString &postalCode, const QByteArray &json) { m_places.insert(postalCode, json); }
    void setSuggestions(const QByteArray &json) { m_suggestions = json; }

    // After a successful credential check, answer the script with reply
    // (until cleared) instead of its normal behaviour.
    void overrideScript(const QString &script, const FakeHttpServer::Reply &reply);
    // The same with an answer computed from each request (a page of a list).
    void overrideScript(const QString &script, Script handler);
    void clearOverrides() { m_overrides.clear(); }
    // Every answer of the script (refusals too) waits ms before it is sent:
    // a slow peer, so a test can act while the program waits.
    void setDelay(const QString &script, int ms) { m_delays.insert(script, ms); }
    // Called with the script's name for each request that passed the
    // credential check, before it is answered (the client waits meanwhile).
    std::function<void(const QString &script)> onRequest;
    // A further script, answered after the credential check.
    void addScript(const QByteArray &method, const QString &script, Script handler);

    // Publishing: every ad document received (new ads and updates), the
    // pictures received, and the peer's rules: free ads left before the
    // account must pay (-1: no limit; then the marketplace's refusal
    // "fallen Kosten an", or the relay's own "Limit erreicht" with an empty
    // code when limitRefusedByRelay is set), the place ids it knows (empty:
    // all), how many uploads fail before one works.
    const QList<Listing> &listings() const { return m_listings; }
    const QList<Picture> &pictures() const { return m_pictures; }
    int freeAdsLeft = -1;
    bool limitRefusedByRelay = false;
    QStringList knownLocations;
    int failingUploads = 0;
    // Answer to an update: "OK" (default) or the JSON of a new listing.
    bool updateAnswersJson = false;
    // A new ad shows in the account's ad list only this many seconds (of
    // the relay's clock) after its post: a marketplace that takes its time.
    int listedAfterSeconds = 0;

    // Conversations: list entries, texts, attachments ("id=a1" -> bytes),
    // and what the buyer side received.
    void addConversation(const Conversation &conversation);
    Conversation conversation(const QString &id) const;
    bool hasConversation(const QString &id) const;
    void setAttachment(const QString &query, const QByteArray &bytes) { m_attachments.insert(query, bytes); }

    // Requests to one script ("/ad_pause.php"), in order.
    QList<FakeHttpServer::Request> requests(const QString &script) const;
    int refusals() const { return m_refusals; }
    int largestStatsBatch() const { return m_largestBatch; }

    // Search agents (scripts without account headers): the pages the relay
    // asks workstations to fetch ("/agents_get.php?lm=1"), the pages posted
    // back (hash -> page, base64 decoded), the eBay Kleinanzeigen result
    // pages of "/agents.php" by search address (its hash must be the MD5 of
    // the address), and the mails of "/emailnotify.php".
    struct PageOrder
    {
        QString url;
        QString hash;
    };
    struct AgentMail
    {
        QString target;
        QString subject;
        QString html;
    };
    void setPageOrders(const QList<PageOrder> &orders) { m_pageOrders = orders; }
    const QMap<QString, QByteArray> &returnedPages() const { return m_returnedPages; }
    void setAgentPage(const QString &address, const QByteArray &html) { m_agentPages.insert(address, html); }
    // While down, the search address's page is a 503 error page.
    void setAgentPageDown(const QString &address, bool down)
    {
        if (down)
            m_agentPagesDown.insert(address);
        else
            m_agentPagesDown.remove(address);
    }
    const QList<AgentMail> &agentMails() const { return m_agentMails; }

    // The relay's token check of the list scripts ("/ads.php",
    // "/adsdetails.php"): while set, a TOKEN other than the account's
    // userIdToken is answered with status 200, as the relay does, and its
    // error document "Invalid token": the bare form, or with
    // nestedErrorDocument the whole one (declaration, namespace, the
    // message inside api-errors, a code).
    bool checksToken = false;
    bool nestedErrorDocument = false;
    // The relay's error document with the message (and the code, when given).
    static FakeHttpServer::Reply errorDocument(const QByteArray &message, bool nested = false,
                                               const QByteArray &code = QByteArray());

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
    void addPublishingScripts();
    void addConversationScripts();
    void addAgentScripts();
    FakeHttpServer::Reply listAd(const FakeHttpServer::Request &req);
    FakeHttpServer::Reply sendImage(const FakeHttpServer::Request &req);
    FakeHttpServer::Reply conversationsPage(const FakeHttpServer::Request &req);
    FakeHttpServer::Reply conversationText(const FakeHttpServer::Request &req);
    FakeHttpServer::Reply respond(const FakeHttpServer::Request &req);
    FakeHttpServer::Reply block(const FakeHttpServer::Request &req);

    FakeHttpServer m_server;
    std::function<QDateTime()> m_clock;
    QHash<QString, Account> m_accounts;
    QMap<QString, Ad> m_ads;
    QHash<QString, QByteArray> m_places;
    QHash<QString, Script> m_overrides;
    QHash<QString, int> m_delays;
    QByteArray m_suggestions;
    int m_pageSize = 25;
    int m_refusals = 0;
    int m_largestBatch = 0;
    QList<Listing> m_listings;
    QList<Picture> m_pictures;
    QMap<QString, Conversation> m_conversations;
    QHash<QString, QByteArray> m_attachments;
    QList<PageOrder> m_pageOrders;
    QMap<QString, QByteArray> m_returnedPages;
    QHash<QString, QByteArray> m_agentPages;
    QSet<QString> m_agentPagesDown;
    QList<AgentMail> m_agentMails;
    qint64 m_nextAdId = 3000000001LL;
};
