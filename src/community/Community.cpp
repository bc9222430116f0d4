/*
 * Keeps the chat connection alive and turns the server's messages into signals. An account check
 * is posted to the relay first; its reply brings the chat token and the main channel, and only
 * then is the web socket opened. Once connected, the token goes out as the first message. A timer
 * loop pings the open connection or, when the socket is closed, repeats the whole check with the
 * stored user name and password. Two flags, for an established connection and for a close of our
 * own, decide which failures are reported.
 */
#include "Community.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>

#include "CommunityRequests.h"
#include "common/PeerCall.h"
#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"

namespace {

const char *const DeclinedMarker = "[DC-N]";

// Unreadable text gives an empty object, whose members then read as empty texts.
QJsonObject parseObject(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

Community::Community(QObject *parent)
    : QObject(parent)
    , m_socket(QString(), QWebSocketProtocol::Version13, nullptr)
{
    // A larger message closes the connection (too much data) before it is held.
    m_socket.setMaxAllowedIncomingMessageSize(quint64(kMaxReplyBytes));
    m_socket.setMaxAllowedIncomingFrameSize(quint64(kMaxReplyBytes));
    connect(&m_socket, &QWebSocket::connected, this, &Community::onConnected);
    connect(&m_socket, &QWebSocket::disconnected, this, &Community::onDisConnected);
    connect(&m_socket, &QWebSocket::sslErrors, this, &Community::onSslErrors);
    connect(&m_socket, &QWebSocket::pong, this, &Community::onPong);
    connect(&m_socket, &QWebSocket::stateChanged, this, &Community::onStateChanged);
    connect(&m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &Community::onError);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &Community::onTextMessageReceived);
    // The timer loop starts with the object. Until an account is set its rounds only schedule the
    // next one.
    schedulePing(m_reconnectMs);
}

Community::~Community()
{
    m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void Community::setKeepAliveIntervals(int pingMs, int reconnectMs)
{
    m_pingMs = pingMs;
    m_reconnectMs = reconnectMs;
    // Starts the waiting anew, so the new intervals count at once and not only after the old timer
    // has run out.
    schedulePing(m_reconnectMs);
}

void Community::schedulePing(int ms)
{
    // A single-shot timer started this way is not stopped but outdated. If timer 5 is pending and
    // a new call makes the generation 6, timer 5 finds 5 != 6 and does nothing, so only one chain
    // of pings goes on.
    const int generation = ++m_generation;
    QTimer::singleShot(ms, this, [this, generation] {
        if (generation == m_generation)
            SendPing();
    });
}

// Keeps the account for later reconnects and returns at once; the outcome arrives through
// accountChecked.
void Community::startAccountCheck(const QString &userName, const QString &password, const QString &os)
{
    m_userName = userName;
    m_password = password;
    m_os = os;
    m_errorText.clear();
    // A check still running ends now, without an outcome of its own.
    if (m_check) {
        // The check is dropped before the signal, so a slot that asks finds none running. The
        // false closes the old check for its listeners before the new one starts.
        cancelAccountCheck();
        emit accountChecked(false);
    }

    const QString url = relayScriptUrl(QStringLiteral("/community/v2_checkaccount.php"));
    const CommunityFields fields{ { QStringLiteral("username"), userName },
                                  { QStringLiteral("password"), password },
                                  { QStringLiteral("os"), os } };
    // The relay may stay silent up to its time-out: the wait is the call's
    // thread's, never the window's.
    m_check = PeerCall::start<QString>(
        this, [url, fields] { return postCommunityForm(url, fields); },
        [this](const QString &body) {
            // Cleared before the signal: a slot that starts another check would otherwise cancel
            // this finished one and report a second, false outcome.
            m_check = nullptr;
            emit accountChecked(takeAccountReply(body));
        });
}

// Emits nothing; a caller that owes its listeners an outcome has to send it itself. Without a
// running check it has no effect.
void Community::cancelAccountCheck()
{
    if (m_check)
        m_check->cancel();
    m_check = nullptr;
}

// True means that the account is confirmed, not that the chat is connected: the socket only starts
// to open here, and weAreOnlineNow follows from onConnected. Even an unusable server address,
// which is reported as a problem, leaves the result true.
bool Community::takeAccountReply(const QString &body)
{
    const QString generic = tr("Account kann nicht geprüft werden, der Service scheint ein Problem zu haben");
    // Set again only by a readable reply without "Success". This separates a refused account from
    // a service that could not be asked.
    m_accountRefused = false;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // A relay that is down or answers garbage has not confirmed the
        // account: the caller must not take it for a good one.
        m_errorText = generic + QStringLiteral(": ") + parseError.errorString();
        qWarning() << "Community account check: reply is no JSON:" << body.left(500);
        reportProblem(tr("Der Chat ist nicht erreichbar: der Dienst antwortet nicht. Kalvento versucht es "
                         "später erneut."));
        return false;
    }
    // JSON that is no object, such as "[]", gives an empty object here. It has no "Ack" and counts
    // as a refusal with the generic text.
    const QJsonObject reply = doc.object();
    if (reply.value(QStringLiteral("Ack")).toString() != QLatin1String("Success")) {
        m_errorText = reply.contains(QStringLiteral("Message")) ? reply.value(QStringLiteral("Message")).toString()
                                                                : generic;
        m_accountRefused = true;
        reportProblem(tr("Die Anmeldung am Chat wurde abgelehnt: %1").arg(m_errorText));
        return false;
    }
    qApp->setProperty("socketUserid", reply.value(QStringLiteral("UserId")).toString());
    qApp->setProperty("communityToken", reply.value(QStringLiteral("Token")).toString());
    // The old connection has to end before the socket is opened again, and closeSocket marks this
    // end as our own, so it is not reported as a drop.
    closeSocket();
    // The token must be stored before the socket opens, since onConnected sends it.
    m_chatToken = reply.value(QStringLiteral("Token")).toString();
    m_mainChannelId = reply.value(QStringLiteral("MainChannelId")).toString();
    const QUrl chatUrl(ServiceEndpoints::instance().url(QStringLiteral("chatserver")));
    if (chatUrl.scheme() == QLatin1String("ws") || chatUrl.scheme() == QLatin1String("wss")) {
        m_socket.open(chatUrl);
    } else {
        qWarning() << "Community chat server address is no ws/wss address";
        reportProblem(tr("Der Chat-Server ist nicht erreichbar: seine Adresse ist ungültig."));
    }
    return true;
}

// Tells whether a check was started. The socket is closed in either case, and a check still
// running is replaced, whereas SendPing leaves it alone.
bool Community::tryAReconnect()
{
    qInfo() << "Try to reconnect with check account";
    closeSocket();
    if (m_userName.isEmpty() || m_password.isEmpty())
        return false;
    startAccountCheck(m_userName, m_password, m_os);
    return true;
}

// One round of the timer loop. Each path but the one at shutdown schedules the next round, so the
// loop does not end after a failed attempt.
void Community::SendPing()
{
    const bool haveAccount = !m_userName.isEmpty() && !m_password.isEmpty();
    if (m_socket.state() == QAbstractSocket::UnconnectedState && haveAccount) {
        // A check still waiting for the relay is not doubled.
        if (!isCheckingAccount()) {
            qInfo() << "Try to reconnect with check account";
            closeSocket();
            startAccountCheck(m_userName, m_password, m_os);
        }
        schedulePing(m_reconnectMs);
        return;
    }
    if (haveAccount) {
        m_socket.ping(QByteArrayLiteral("Beep"));
        // Returning without a new timer ends the loop when the application goes down.
        if (qApp->property("AppDown").toInt() == 1)
            return;
    }
    schedulePing(m_pingMs);
}

void Community::onConnected()
{
    qInfo() << "we are connected";
    QJsonObject data;
    data.insert(QStringLiteral("token"), m_chatToken);
    // Members in this order: seq, action, data.
    const QString frame = QStringLiteral("{\"seq\":1,\"action\":\"authentication_challenge\",\"data\":")
                          + QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact))
                          + QStringLiteral("}");
    m_socket.sendTextMessage(frame);
    m_connected = true;
    // A mark left over from an earlier close would silence the report of the next real drop.
    m_ownClose = false;
    m_connectionProblem.clear();
    emit weAreOnlineNow();
}

void Community::onDisConnected()
{
    qInfo() << "we are disconnected";
    // Read before both flags are reset. An attempt that never got connected is not a drop; onError
    // reports it.
    const bool dropped = m_connected && !m_ownClose;
    m_connected = false;
    m_ownClose = false;
    if (dropped)
        reportProblem(tr("Die Verbindung zum Chat-Server wurde unterbrochen. Kalvento verbindet sich später "
                         "erneut."));
}

void Community::closeSocket()
{
    // An unconnected socket sends no disconnected signal that would clear the mark again, so it is
    // set only when there is something to close.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_ownClose = true;
    m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
}

QString Community::unreachableHeader()
{
    return tr("Chat nicht erreichbar");
}

QString Community::unreachableText()
{
    return tr("Der Chat-Server ist nicht erreichbar. Kalvento versucht es später erneut.");
}

void Community::reportProblem(const QString &text)
{
    // Stored before the signal, so that a slot reading it gets the new text. It stays until the
    // next successful connection clears it.
    m_connectionProblem = text;
    emit connectionLost(text);
}

void Community::onTextMessageReceived(QString message)
{
    // The marker is looked for in the raw text, so the message is dropped wherever in it the
    // marker stands.
    if (message.contains(QLatin1String(DeclinedMarker)))
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject frame = doc.object();
    // Events other than those below are ignored. In the post events "post" is a text that holds
    // JSON of its own and is parsed a second time, while "user" is a plain object.
    const QString event = frame.value(QStringLiteral("event")).toString();
    const QJsonObject data = frame.value(QStringLiteral("data")).toObject();
    if (event == QLatin1String("posted")) {
        if (data.contains(QStringLiteral("post")))
            handlePosted(data);
    } else if (event == QLatin1String("post_deleted")) {
        if (data.contains(QStringLiteral("post")))
            emit deleteMessage(parseObject(data.value(QStringLiteral("post")).toString())
                                   .value(QStringLiteral("id"))
                                   .toString());
    } else if (event == QLatin1String("post_edited")) {
        if (data.contains(QStringLiteral("post"))) {
            const QJsonObject post = parseObject(data.value(QStringLiteral("post")).toString());
            emit editMessage(post.value(QStringLiteral("id")).toString(),
                             post.value(QStringLiteral("message")).toString());
        }
    } else if (event == QLatin1String("user_updated")) {
        if (data.contains(QStringLiteral("user")))
            emit userEdited(data.value(QStringLiteral("user")).toObject().value(QStringLiteral("id")).toString());
    } else if (event == QLatin1String("status_change")) {
        // Of the status changes only the one to offline is passed on.
        if (data.contains(QStringLiteral("status"))
            && data.value(QStringLiteral("status")).toString() == QLatin1String("offline"))
            emit userOffline(data.value(QStringLiteral("user_id")).toString());
    }
}

void Community::handlePosted(const QJsonObject &data)
{
    // The time shown is that of arrival on this computer, not one taken from the post.
    const QString createdAt = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm"));
    QString from = data.value(QStringLiteral("sender_name")).toString();
    if (from == QLatin1String("service"))
        from = QStringLiteral("#Support");
    QJsonParseError parseError;
    const QJsonDocument postDoc
        = QJsonDocument::fromJson(data.value(QStringLiteral("post")).toString().toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return;
    const QJsonObject post = postDoc.object();
    // Posts that carry a type are not shown; ordinary messages have an empty one.
    if (!post.value(QStringLiteral("type")).toString().isEmpty())
        return;
    QString channelId = post.value(QStringLiteral("channel_id")).toString();
    // Receivers get an empty channel for the main one, so a channel id that is still set below
    // means a private chat.
    if (channelId == m_mainChannelId)
        channelId.clear();
    emit newMessage(from, post.value(QStringLiteral("message")).toString(), createdAt, channelId,
                    post.value(QStringLiteral("id")).toString(), post.value(QStringLiteral("user_id")).toString());
    // The pop-up is asked for after newMessage, so the message has been handed out by then.
    if (!channelId.isEmpty())
        emit showChatPopUp(channelId, tr("Privatchat"), true);
}

void Community::onSslErrors(QList<QSslError> errors)
{
    // Not ignored: the handshake fails and the keep-alive tries again later.
    for (const QSslError &error : errors)
        qWarning() << "Community chat TLS error:" << error.errorString();
}

void Community::onPong(qulonglong elapsedTime, QByteArray payload)
{
    // Nothing depends on the answer to a ping: SendPing goes by the state of the socket.
    Q_UNUSED(elapsedTime)
    Q_UNUSED(payload)
}

void Community::onStateChanged(QAbstractSocket::SocketState state)
{
    qInfo() << "Socketstate" << state;
}

void Community::onError(QAbstractSocket::SocketError error)
{
    // A drop of a working connection is told by onDisConnected.
    if (!m_connected)
        reportProblem(unreachableText());
    // The cases differ only in what is logged; the seller's text is the same for each.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        qWarning() << "connection error" << "The connection was refused by the peer (or timed out)";
        break;
    case QAbstractSocket::RemoteHostClosedError:
        qWarning() << "connection error" << "disconnect";
        break;
    case QAbstractSocket::HostNotFoundError:
        qWarning() << "connection error" << "The host address was not found";
        break;
    case QAbstractSocket::NetworkError:
        qWarning() << "connection error" << "An error occurred with the network";
        break;
    default:
        qWarning() << "connection error" << "undefine error";
        qWarning() << "error is ......." << error;
        break;
    }
}
