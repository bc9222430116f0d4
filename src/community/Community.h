#pragma once

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QWebSocket>

#include "common/PeerCall.h"

// The client of the community chat. Checks the community account with the
// relay service, which hands out the chat token, the user's id on the chat
// server and the main channel's id; then keeps one web socket to the chat
// server open (authenticated with the token, kept alive with pings, opened
// again after a drop) and turns the server's events into signals. Lives on
// the GUI thread; the main window holds it for its whole life.
//
// The chat server's address is the ServiceEndpoints entry "chatserver"
// (ws or wss; certificates are verified). The token is never logged.
class Community : public QObject
{
    Q_OBJECT

public:
    explicit Community(QObject *parent = nullptr);
    ~Community() override;

    // Starts the check of the account against the relay service (a check
    // still running is cancelled and ends with accountChecked(false) at
    // once); the window never waits for it.
    // accountChecked follows: true once the relay confirmed the account
    // (token and ids stored, the socket (re)opened); false when the account
    // was refused, the relay could not be reached within its time-out or its
    // reply was no JSON, errorText() then tells why.
    void startAccountCheck(const QString &userName, const QString &password, const QString &os);
    bool isCheckingAccount() const { return !m_check.isNull(); }
    // Drops the running check: accountChecked does not follow.
    void cancelAccountCheck();

    QString errorText() const { return m_errorText; }
    // The last check ended with the relay's refusal of the account (not with
    // a relay that could not be reached).
    bool accountRefused() const { return m_accountRefused; }
    QString chatToken() const { return m_chatToken; }
    QString mainChannelId() const { return m_mainChannelId; }
    QAbstractSocket::SocketState socketState() const { return m_socket.state(); }
    // Why the chat is not connected now, in German; empty while connected
    // or before the first attempt.
    QString connectionProblem() const { return m_connectionProblem; }
    // What the chat shows while its server or service cannot be reached.
    static QString unreachableText();
    // The same for the one line above the community list.
    static QString unreachableHeader();

    // Keep-alive intervals (ms): after a ping and after a reconnect attempt.
    // Tests shorten them; the first run follows reconnectMs after this call.
    void setKeepAliveIntervals(int pingMs, int reconnectMs);

signals:
    void newMessage(QString from, QString message, QString createdAt, QString channelId, QString messageId,
                    QString userId);
    void weAreOnlineNow();
    void showChatPopUp(QString id, QString title, bool forceOpen);
    void deleteMessage(QString messageId);
    void editMessage(QString messageId, QString text);
    void userEdited(QString userId);
    void userOffline(QString userId);
    // The chat server could not be reached, or the connection dropped;
    // text says so in German. weAreOnlineNow follows a good reconnect.
    void connectionLost(QString text);
    // The end of a check started with startAccountCheck.
    void accountChecked(bool ok);

public slots:
    void SendPing();
    void onConnected();
    void onDisConnected();
    void onTextMessageReceived(QString message);
    void onSslErrors(QList<QSslError> errors);
    void onPong(qulonglong elapsedTime, QByteArray payload);
    void onStateChanged(QAbstractSocket::SocketState state);
    void onError(QAbstractSocket::SocketError error);
    bool tryAReconnect();

private:
    void schedulePing(int ms);
    void handlePosted(const QJsonObject &data);
    void closeSocket();
    void reportProblem(const QString &text);
    // The relay's answer to the check; true when it confirmed the account.
    bool takeAccountReply(const QString &body);

    QWebSocket m_socket;
    QString m_errorText;
    QString m_chatToken;
    QString m_mainChannelId;
    QString m_userName;
    QString m_password;
    QString m_os;
    int m_pingMs = 60000;
    int m_reconnectMs = 120000;
    QString m_connectionProblem;
    bool m_ownClose = false;   // the next disconnect is one we asked for
    bool m_connected = false;
    bool m_accountRefused = false;
    QPointer<PeerCall> m_check;
    int m_generation = 0;   // invalidates pending keep-alive runs when re-armed
};
