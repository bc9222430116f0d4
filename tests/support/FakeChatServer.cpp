/*
 * Plays the server side of a chat WebSocket. A client connects at the path of url() and sends an
 * authentication challenge; its socket is listed in m_connections first and in m_authenticated
 * once the token is accepted, and a disconnect takes it out of both. The event methods build their
 * data and pass it through broadcast() to sendRaw(), which reaches authenticated sockets only.
 * Events are not kept for later clients, so a test has to wait for authenticated() before sending.
 */
#include "FakeChatServer.h"

#include "TestTls.h"

#include <QJsonDocument>
#include <QSslConfiguration>
#include <QWebSocket>

FakeChatServer::FakeChatServer(bool tls, QObject *parent)
    : QObject(parent)
    , m_server(QStringLiteral("fake chat"), tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode)
{
    if (tls) {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(TestTls::serverCertificate());
        config.setPrivateKey(TestTls::serverKey());
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(config);
    }
    // Port 0 lets the system choose a free port, which url() then reports. The TLS settings are in
    // place by now, so they hold from the first connection on.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QWebSocketServer::newConnection, this, &FakeChatServer::onNewConnection);
}

FakeChatServer::~FakeChatServer()
{
    m_server.close();
    qDeleteAll(m_connections);
}

QString FakeChatServer::url() const
{
    return QStringLiteral("%1://127.0.0.1:%2/api/v4/websocket")
        .arg(m_server.secureMode() == QWebSocketServer::SecureMode ? QStringLiteral("wss") : QStringLiteral("ws"))
        .arg(m_server.serverPort());
}

void FakeChatServer::onNewConnection()
{
    while (QWebSocket *socket = m_server.nextPendingConnection()) {
        // Turned away before the handlers are connected, so such a client leaves nothing in
        // closeCodes.
        if (socket->requestUrl().path() != QLatin1String("/api/v4/websocket")) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            socket->deleteLater();
            continue;
        }
        m_connections.append(socket);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &text) { onText(socket, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            // Read while the socket still exists; it is deleted later because it is the sender of
            // the running signal.
            closeCodes.append(socket->closeCode());
            m_connections.removeAll(socket);
            m_authenticated.removeAll(socket);
            socket->deleteLater();
        });
    }
}

void FakeChatServer::onText(QWebSocket *socket, const QString &text)
{
    received.append(text);
    // Text that is no JSON object gives an empty one, so it is recorded but gets no reply.
    const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
    if (frame.value(QStringLiteral("action")).toString() != QLatin1String("authentication_challenge"))
        return;
    const QString token = frame.value(QStringLiteral("data")).toObject().value(QStringLiteral("token")).toString();
    challengeTokens.append(token);
    const bool ok = m_tokens.contains(token);
    // Returns the client's own seq, so that it can match the reply to its challenge. After FAIL
    // the socket stays open and may try again.
    QJsonObject reply{ { QStringLiteral("status"), ok ? QStringLiteral("OK") : QStringLiteral("FAIL") },
                       { QStringLiteral("seq_reply"), frame.value(QStringLiteral("seq")) } };
    socket->sendTextMessage(QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
    // A repeated good challenge is answered, but listing the socket twice would send it each event
    // twice.
    if (ok && !m_authenticated.contains(socket)) {
        m_authenticated.append(socket);
        emit authenticated();
    }
}

void FakeChatServer::broadcast(const QString &event, const QJsonObject &data)
{
    // The seq is 2 in every event, so it says nothing about their order.
    const QJsonObject frame{ { QStringLiteral("event"), event }, { QStringLiteral("data"), data },
                             { QStringLiteral("broadcast"), QJsonObject() }, { QStringLiteral("seq"), 2 } };
    sendRaw(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

// Sends the text as it stands, so a test can also send frames that are not valid JSON.
void FakeChatServer::sendRaw(const QString &text)
{
    for (QWebSocket *socket : qAsConst(m_authenticated))
        socket->sendTextMessage(text);
}

void FakeChatServer::sendPosted(const QString &senderName, const QJsonObject &post)
{
    // The post travels as JSON text inside the JSON frame, so a client has to parse twice.
    broadcast(QStringLiteral("posted"),
              { { QStringLiteral("sender_name"), senderName },
                { QStringLiteral("channel_type"), QStringLiteral("O") },
                { QStringLiteral("post"), QString::fromUtf8(QJsonDocument(post).toJson(QJsonDocument::Compact)) } });
}

void FakeChatServer::sendPostDeleted(const QString &postId)
{
    const QJsonObject post{ { QStringLiteral("id"), postId } };
    broadcast(QStringLiteral("post_deleted"),
              { { QStringLiteral("post"), QString::fromUtf8(QJsonDocument(post).toJson(QJsonDocument::Compact)) } });
}

void FakeChatServer::sendPostEdited(const QString &postId, const QString &message)
{
    const QJsonObject post{ { QStringLiteral("id"), postId }, { QStringLiteral("message"), message } };
    broadcast(QStringLiteral("post_edited"),
              { { QStringLiteral("post"), QString::fromUtf8(QJsonDocument(post).toJson(QJsonDocument::Compact)) } });
}

void FakeChatServer::sendUserUpdated(const QString &userId)
{
    // Unlike the post in the events above, the user is a nested object, and its username is "x"
    // for any id.
    broadcast(QStringLiteral("user_updated"),
              { { QStringLiteral("user"), QJsonObject{ { QStringLiteral("id"), userId },
                                                       { QStringLiteral("username"), QStringLiteral("x") } } } });
}

void FakeChatServer::sendStatusChange(const QString &userId, const QString &status)
{
    broadcast(QStringLiteral("status_change"),
              { { QStringLiteral("status"), status }, { QStringLiteral("user_id"), userId } });
}

// Uses abort(), which skips the closing handshake, so clients see a lost connection. Sockets not
// yet authenticated are dropped too.
void FakeChatServer::dropConnections()
{
    for (QWebSocket *socket : m_connections)
        socket->abort();
}
