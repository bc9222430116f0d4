#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The worker behind the community list: polls the relay service for the
// online users and the community's announcement, on a thread of its own,
// and reports added and removed users, the header text and announcements by
// signals. Its loop leaves only at shutdown ("AppDown"); queued slot calls
// reach it during the waits.
class CommunityThread : public QObject
{
    Q_OBJECT

public:
    explicit CommunityThread(QString nickname);

    // Seconds between two polls (300 by default); tests shorten it.
    void setPollSeconds(int seconds) { m_pollSeconds = seconds; }
    QString nickname() const { return m_nickname; }

    // The platform icon for a listed name with its platform suffix.
    static QString platformIcon(const QString &listedName);

signals:
    void setNewHeader(QString);
    void finished();
    void mainAlert(QString, QString);
    void addCommunityItem(QString, QString);
    void removeCommunityItem(QString);

public slots:
    void refreshUserList();
    void userOffline(QString userId);
    void doWork();
    void updateUsername(QString newUsername);

private:
    // One poll: compares, reports, and emits the header.
    void handleReply(const QString &body);

    QString m_nickname;
    QString m_lastReply;
    // No poll handled yet: the first reply is handled even when empty.
    bool m_answered = false;
    QStringList m_shownNames;
    bool m_wake = false;
    int m_pollSeconds = 300;
};
