#pragma once

#include "FakeHttpServer.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The community scripts of the relay service under relayBase() and the two
// chat scripts of the download server under downloadBase(), faked on
// 127.0.0.1. Form bodies are decoded the way a web server does ("+" is a
// blank, then percent sequences).
//
// Relay: "/community/v2_checkaccount.php" (username, password, os) knows
// accounts by name, makes an account for an unknown name, refuses a wrong
// password ("Ack" "Error" with a "Message"); "/community/v2_getuserlist.php"
// (token) lists the users online and an optional announcement;
// "/community/v2_getmessages.php" (token, cid, userId) the history of a
// channel ("" is the main channel); "/community/v2_send.php" (token,
// message, cid) takes a post; "/community/v2_getimage.php?token=&id=" sends
// a user's picture. Download server: "/kalvento_v2/v2_getdirectmessagechannel.php"
// (token, id1, id2) and "/kalvento_v2/v2_send.php" (token, message, cid),
// both only for a token that belongs to id1 (or, for the send, any known token).
class FakeCommunityRelay : public QObject
{
    Q_OBJECT
public:
    struct Account
    {
        QString name, password, userId, token;
    };
    struct Post
    {
        QString token, message, cid;
    };

    explicit FakeCommunityRelay(QObject *parent = nullptr);

    FakeHttpServer &server() { return m_server; }
    QString relayBase() const { return m_server.url(QStringLiteral("/v2/")); }
    QString downloadBase() const { return m_server.url(QStringLiteral("/maker/")); }
    // Points "kvapiurl" and the "makerweb" endpoint at this fake.
    void install();

    Account &addAccount(const QString &name, const QString &password);
    const Account *accountByToken(const QString &token) const;
    const Account *accountByName(const QString &name) const;
    QString mainChannelId() const { return QStringLiteral("mainchan1"); }

    // The users online: "n" (name with platform suffix) and "id".
    QJsonArray userList;
    QJsonObject announcement;   // "systemmessageid"/"systemmessage" when set
    // History per channel id ("" the main channel).
    QHash<QString, QJsonArray> history;
    void addHistory(const QString &cid, const QString &id, const QString &userId, const QString &user,
                    const QString &message, const QString &time = QStringLiteral("12:00"));
    // Pictures per user id.
    QHash<QString, QByteArray> pictures;

    // Replies to force: set to a raw body that the script answers with.
    QByteArray checkAccountOverride;
    QByteArray sendOverride;

    QList<Post> relaySends;      // "/community/v2_send.php"
    QList<Post> refusalSends;    // "/kalvento_v2/v2_send.php"
    QList<QMap<QString, QString>> channelRequests;   // direct-message requests
    int imageRequests = 0;

    static QMap<QString, QString> formFields(const QByteArray &body);

private:
    FakeHttpServer::Reply handle(const FakeHttpServer::Request &request);

    FakeHttpServer m_server;
    QList<Account> m_accounts;
};
