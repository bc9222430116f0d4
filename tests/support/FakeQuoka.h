#pragma once

#include "FakeHttpServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The Quoka API faked on 127.0.0.1 (plain http on loopback). Like the peer
// it answers "CustCenterAuthenticate" for its accounts with the session
// (cusno, elmid, securitykey) and checks the session values of every call
// made on a user's behalf; a call with a wrong session gets a refusal in
// "ServiceInfo". It keeps per account the ads (paged ten at a time, with
// "pagecount"), conversations, messages and attachment pictures, and records
// the replies, uploads, deletions and enquiries it received. Bad replies:
// overrideNext() answers the next calls of one path (optionally of one ad
// list offset) with a fixed reply instead.
class FakeQuoka : public QObject
{
    Q_OBJECT
public:
    struct Account
    {
        QString userName;
        QString password;
        QString customerNumber = QStringLiteral("C100");
        int elementId = 4711;
        QString securityKey = QStringLiteral("SK-secret-1");
        QJsonArray ads;
        QJsonArray conversations;
        QHash<QString, QJsonArray> messages;   // conversation id -> messages
    };
    struct Reply
    {
        QString conversationId;
        QString message;
        QString sessionId;
        QStringList attachments;
    };

    explicit FakeQuoka(QObject *parent = nullptr);

    // Points the adapter's base address ("quokaapi") at the fake.
    void install();
    FakeHttpServer &server() { return m_server; }
    QString url(const QString &path) const { return m_server.url(path); }

    Account &addAccount(const QString &userName, const QString &password);
    Account &account(const QString &userName);
    // The authentication reply of the account: what the account stores as
    // its token after a log-in test.
    QString tokenOf(const QString &userName) const;

    // An ad element of the ad list with the keys the adapter reads.
    static QJsonObject ad(const QString &number, const QString &headline, const QString &timestamp = QString(),
                          const QStringList &actions = {}, const QStringList &pictures = {});

    // A picture the fake serves at url("/pictures/" + name).
    void addPicture(const QString &name, const QByteArray &bytes);
    // The large picture of an attachment (by its name) lives at this address.
    void setAttachmentUrl(const QString &name, const QString &address);

    // The next `times` requests of path (e.g. "CustCenterGetAdList"), or of
    // the ad list at one offset, get this reply.
    void overrideNext(const QString &call, const FakeHttpServer::Reply &reply, int times = 1, int offset = -1);
    static FakeHttpServer::Reply json(const QByteArray &body, int status = 200);
    static QByteArray refusal(int code, const QString &message);

    int count(const QString &call) const;
    QList<FakeHttpServer::Request> requestsOf(const QString &call) const;
    QList<Reply> replies;
    QStringList uploads;              // file names of uploaded media
    QStringList deleted;              // conversation ids
    QList<QUrlQuery> mails;           // the SendMail queries
    QHash<QString, QJsonArray> categories;   // search text (trimmed) -> categories
    int replyResultCode = 1;

private:
    using Handler = std::function<FakeHttpServer::Reply(const FakeHttpServer::Request &, Account &)>;
    void route(const QString &call, Handler handler, bool needsSession);
    Account *bySession(const FakeHttpServer::Request &request, bool byElementId);
    bool takeOverride(const QString &call, int offset, FakeHttpServer::Reply &reply);
    static QByteArray ok(const QJsonObject &result);

    FakeHttpServer m_server;
    QList<Account> m_accounts;
    QHash<QString, QByteArray> m_pictures;
    QHash<QString, QString> m_attachmentUrls;
    struct Override
    {
        QString call;
        int offset;
        FakeHttpServer::Reply reply;
        int times;
    };
    QList<Override> m_overrides;
};
