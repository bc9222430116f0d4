#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWebSocketServer>

class QWebSocket;

// The community chat server, faked on 127.0.0.1 (ephemeral port): a web
// socket under "/api/v4/websocket" that, like the real peer, expects an
// authentication challenge ({"seq":1,"action":"authentication_challenge",
// "data":{"token":...}}) and answers it with a status reply ("OK" for a
// known token, "FAIL" otherwise). Events are pushed to every authenticated
// connection as the server's frames: "posted" (the post as JSON text inside
// the JSON frame), "post_deleted", "post_edited", "user_updated",
// "status_change". With tls on it speaks wss with the test certificate.
class FakeChatServer : public QObject
{
    Q_OBJECT
public:
    explicit FakeChatServer(bool tls = false, QObject *parent = nullptr);
    ~FakeChatServer() override;

    // "ws://127.0.0.1:<port>/api/v4/websocket" (wss with tls).
    QString url() const;
    void acceptToken(const QString &token) { m_tokens.append(token); }

    // Frames as the server sends them.
    void sendPosted(const QString &senderName, const QJsonObject &post);
    void sendPostDeleted(const QString &postId);
    void sendPostEdited(const QString &postId, const QString &message);
    void sendUserUpdated(const QString &userId);
    void sendStatusChange(const QString &userId, const QString &status);
    void sendRaw(const QString &text);
    // Drops every connection without a closing handshake.
    void dropConnections();

    int connectionCount() const { return m_connections.size(); }
    int authenticatedCount() const { return m_authenticated.size(); }
    // The text frames received, in order, and the tokens of the challenges.
    QStringList received;
    QStringList challengeTokens;
    QList<quint16> closeCodes;

signals:
    void authenticated();

private:
    void onNewConnection();
    void onText(QWebSocket *socket, const QString &text);
    void broadcast(const QString &event, const QJsonObject &data);

    QWebSocketServer m_server;
    QStringList m_tokens;
    QList<QWebSocket *> m_connections;
    QList<QWebSocket *> m_authenticated;
};
