/*
 * Polls the relay service for the online users in a loop and turns the differences between replies
 * into signals. doWork enters refreshUserList, which posts the request, passes a changed reply to
 * handleReply and then waits for the next round. handleReply compares the reply with m_shownNames,
 * the names reported so far, so receivers get additions and removals instead of whole lists.
 */
#include "CommunityThread.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CommunityRequests.h"
#include "common/PaletteHelpers.h"
#include "common/WorkerLabel.h"
#include "common/WorkerWait.h"

CommunityThread::CommunityThread(QString nickname)
    : QObject(nullptr)
    , m_nickname(std::move(nickname))
{
    WorkerLabel::set(this, tr("Community"));
}

QString CommunityThread::platformIcon(const QString &name)
{
    // The platform is read from the suffix, so the name must still carry it. The tests look
    // anywhere in the name and the first hit decides the icon.
    if (name.contains(QLatin1String("- windows")) || name.contains(QLatin1String("- unknown")))
        return QStringLiteral(":/smallimages/images/windows.png");
    if (name.contains(QLatin1String(" - osx")))
        return isDarkPalette() ? QStringLiteral(":/smallimages/images/apple_white.png")
                               : QStringLiteral(":/smallimages/images/apple.png");
    if (name.contains(QLatin1String(" - ios")))
        return QStringLiteral(":/smallimages/images/Iphone.png");
    if (name.contains(QLatin1String(" - android")))
        return QStringLiteral(":/smallimages/images/Mobile.png");
    if (name.contains(QLatin1String(" - linux")))
        return QStringLiteral(":/smallimages/images/icon-linux.png");
    return QStringLiteral(":/smallimages/images/Portrait.png");
}

void CommunityThread::doWork()
{
    refreshUserList();
}

void CommunityThread::refreshUserList()
{
    // A wake-up asked for before the loop starts is dropped, as the first poll follows at once
    // anyway.
    m_wake = false;
    bool stop = false;
    forever {
        const QString body
            = postCommunityForm(relayScriptUrl(QStringLiteral("/community/v2_getuserlist.php")),
                                { { QStringLiteral("token"), qApp->property("communityToken").toString() } });
        if (!m_answered || body != m_lastReply)
            handleReply(body);
        waitSeconds(m_pollSeconds, stop, m_wake);
        if (stop)
            break;
    }
    emit finished();
}

void CommunityThread::handleReply(const QString &body)
{
    // Stored before parsing, so a lasting outage sets its header once and not at every poll. With
    // the replies A, empty, A each differs from the one before, so the second A is handled and
    // puts the count back into the header.
    m_lastReply = body;
    m_answered = true;
    QStringList newNames;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &parseError);
    const bool parsed = parseError.error == QJsonParseError::NoError;
    if (!parsed) {
        // No answer, or none that can be read: the users shown stay, and
        // the header says why it shows no count.
        emit setNewHeader(Community::unreachableHeader());
        return;
    }
    if (parsed && doc.isObject()) {
        const QJsonObject reply = doc.object();
        if (reply.contains(QStringLiteral("userlist"))) {
            static const char *const suffixes[] = { " - windows", " - linux", " - osx",
                                                    " - unknown", " - ios",   " - android" };
            const QJsonArray users = reply.value(QStringLiteral("userlist")).toArray();
            for (const QJsonValue &value : users) {
                const QJsonObject user = value.toObject();
                QString name = user.value(QStringLiteral("n")).toString();
                // Taken before the suffixes are stripped, since afterwards the platform can no
                // longer be told.
                const QString icon = platformIcon(name);
                for (const char *suffix : suffixes)
                    name.remove(QLatin1String(suffix));
                newNames.append(name);
                // Names are compared without their suffix: "Ann - windows" and "Ann - ios" both
                // become "Ann", which is added once, with the icon of the first, and counts as one
                // user.
                if (!m_shownNames.contains(name)) {
                    emit addCommunityItem(name + QStringLiteral("|||") + user.value(QStringLiteral("id")).toString(),
                                          icon);
                    m_shownNames.append(name);
                }
            }
        }
        // Emitted for each handled reply that carries the id, so a change in the user list alone
        // sends the same announcement again.
        if (reply.contains(QStringLiteral("systemmessageid")))
            emit mainAlert(reply.value(QStringLiteral("systemmessageid")).toString(),
                           reply.value(QStringLiteral("systemmessage")).toString());
    }
    if (parsed) {
        // Runs backwards so that removeAt does not shift the entries still to be visited.
        for (int i = m_shownNames.size() - 1; i >= 0; --i) {
            if (!newNames.contains(m_shownNames.at(i))) {
                emit removeCommunityItem(m_shownNames.at(i));
                m_shownNames.removeAt(i);
            }
        }
    }
    emit setNewHeader(tr("%1 User momentan Online").arg(m_shownNames.size()));
}

void CommunityThread::userOffline(QString userId)
{
    qInfo() << userId << "User offline";
}

void CommunityThread::updateUsername(QString newUsername)
{
    // The request does not carry the nickname; m_wake is the flag that refreshUserList passes to
    // its wait.
    m_nickname = newUsername;
    m_wake = true;
}
