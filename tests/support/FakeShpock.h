#pragma once

#include "FakeHttpServer.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The Shpock peers on one local server: the GraphQL endpoint "/graphql",
// the business endpoint "/bizgraphql", the web site "/web/" and the image
// server "/img/"; it also serves the definitions text "/relay/shpock_tags.txt"
// (kvapiurl = "/relay/"), each operation a request body in JSON with
// placeholders. Operations are told apart by "operationName"; each received
// operation is logged with its variables and its document, and the fake
// checks that the document is the one of the definitions (values never
// enter it) and that no placeholder was left unfilled.
//
// Like the site it tells accounts apart by the session cookie: a private
// account's session is the one its browser log-in left in the account's
// cookie file (writeBrowserSession), a business account gets one of its
// own from the Login operation. The list of the account's items, its
// inbox and the start page's user answer the request's session; a new
// item belongs to it; another account's item is neither edited nor
// delisted. Until a test gives an account a session, a request without
// one is the first account's (a test of one account needs none); from
// then on it is refused as the peer refuses a visitor who is not logged
// in, and so is a session the fake does not know.
class FakeShpock : public QObject
{
    Q_OBJECT
public:
    struct Item
    {
        QString id;
        QString title;
        QString description;
        QString currency = QStringLiteral("EUR");
        QJsonValue price = 10;
        bool sold = false;
        QStringList media;        // picture ids
        QStringList category;
        int likes = 0;
        qint64 startMs = 1700000000000;   // negative: the item page names no start
        // Public questions with their answers, as the item page gives them
        // (objects with "id", "message", "user" and "answers").
        QJsonArray questions;
        // The user name of the account whose item it is; empty: the first
        // account's.
        QString owner;
    };

    // A notification of the account's inbox (the ProfileMessages operation
    // answers data -> inbox -> entries).
    struct InboxEntry
    {
        QString id;
        qint64 dateMs = 0;
        QString title;
        QString body;
        QString itemId;   // empty: no "action"
        QString owner;    // as Item::owner
    };

    struct Operation
    {
        QString endpoint;         // "/graphql" or "/bizgraphql"
        QString name;
        QJsonObject variables;
        QString document;
        bool documentKnown = false;
        bool placeholdersLeft = false;   // a "$name$" still stands in the variables
        QList<QPair<QByteArray, QByteArray>> files;   // multipart: part name, filename
        QList<QByteArray> fileBodies;
        QByteArray map;
    };

    explicit FakeShpock(QObject *parent = nullptr);

    // Points the Shpock endpoints and kvapiurl at this server.
    void install();
    // The definitions text served (all ten blocks and the publishing ones),
    // each block a request body in JSON with the placeholders of the Parts.
    static QByteArray definitionsText();
    // One block of it ("WatchList", "ListItemNEW", ...); empty for an unknown tag.
    static QByteArray operationTemplate(const char *tag);
    // Publishes the definitions as the account list loader does.
    static void publishDefinitions();
    static void clearDefinitions();

    // Business account credentials; a wrong pair gets "InvalidCredentials".
    QString businessUser = QStringLiteral("firma@example.com");
    QString businessPassword = QStringLiteral("geheim");
    // The first account's session (the business account above logs in to it).
    QString session = QStringLiteral("shp-s1");

    // The session a browser log-in left: writes it into the cookie file of
    // the private account userName in the data directory. owner names the
    // account whose items the session sees (empty: the first account's).
    void writeBrowserSession(const QString &userName, const QString &owner = QString());
    // A further business account: its Login gets a session of its own, which
    // sees the items whose owner is userName.
    void addCompany(const QString &userName, const QString &password);

    QList<Item> items;
    QList<InboxEntry> inbox;
    // Total reported by WatchList; -1: the number of items.
    int reportedTotal = -1;
    // Location search results: geocode JSON texts.
    QStringList places = { QStringLiteral("{\"lat\":\"48.1\",\"lon\":\"11.5\",\"display_name\":\"München\"}") };
    QString nextItemId = QStringLiteral("newitem1");

    // A fixed reply for an operation (every time, or `times` calls), once
    // `after` calls of it were answered normally.
    void overrideReply(const QString &operation, const QByteArray &body, int times = -1, int status = 200,
                       int after = 0);
    void clearOverrides() { m_overrides.clear(); }

    // Called with each operation's name before it is answered (the client
    // waits meanwhile).
    std::function<void(const QString &operation)> onOperation;

    QList<Operation> operations() const { return m_operations; }
    QList<Operation> operations(const QString &name) const;
    void clearOperations() { m_operations.clear(); }
    FakeHttpServer &server() { return m_server; }
    QString url(const QString &path) const { return m_server.url(path); }

    // JPEG bytes served for every picture id (served once an item page named it).
    QByteArray picture;
    void servePicture(const QString &id);

private:
    FakeHttpServer::Reply handle(const QString &endpoint, const FakeHttpServer::Request &request);
    FakeHttpServer::Reply login(const Operation &op, FakeHttpServer::Reply reply);
    QByteArray answer(const Operation &op, const QString &owner);
    QJsonObject itemJson(const Item &item) const;
    // The account whose session the request's cookie names: true with its
    // owner, false when the request is refused.
    bool ownerOf(const FakeHttpServer::Request &request, QString *owner) const;
    QString sessionFor(const QString &owner);
    QString userIdOf(const QString &owner) const;
    bool othersItem(const QString &id, const QString &owner) const;

    struct Override
    {
        QByteArray body;
        int times;
        int status;
        int after;
    };
    FakeHttpServer m_server;
    QHash<QString, QList<Override>> m_overrides;
    QList<Operation> m_operations;
    QSet<QString> m_pictures;
    QHash<QString, int> m_calls;
    QHash<QString, QString> m_sessions;     // session -> owner
    QHash<QString, QString> m_companies;    // user name -> password
    QStringList m_owners;                   // further accounts, in the order they came
    bool m_sessionsNamed = false;
};
