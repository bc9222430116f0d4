#pragma once

#include "CommunityRequests.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class Community;
class CommunityWidget;
class Dbfunc;
class QWidget;

// The private chats of the main window: starting one with a user of the
// community list, opening (or refusing) the chat of a private post, and the
// floating windows that hold one chat view per channel for the whole run.
// Both requests run off the window's thread: the start behind the busy
// dialog, the refusal in the background.
class PrivateChats : public QObject
{
    Q_OBJECT

public:
    PrivateChats(Dbfunc *db, QWidget *mainWindow, Community *community);

    // The community list's "Private Nachricht senden" for the partner's id on
    // the chat server (empty: nothing selected).
    void startChatWith(const QString &partnerId);

    // The chat views of every window opened in this run, in opening order.
    QList<CommunityWidget *> views() const;

    // The refusal posted into a channel when private chats are not accepted.
    static QString refusalText();

public slots:
    void showChatPopUp(QString id, QString title, bool forceOpen);

private:
    // A community script's answer, and why a reply that came was refused
    // (read on the call's thread, where the request ran).
    struct Reply
    {
        QString body;
        QString refusal;
    };
    static Reply post(const QString &url, const CommunityFields &fields);
    void openChannel(const Reply &reply);

    Dbfunc *m_db;
    QWidget *m_mainWindow;
    Community *m_community;
    QList<QPointer<CommunityWidget>> m_views;

    friend void openChatPopUp(Dbfunc *db, QWidget *mainWindow, const QString &channelId, const QString &title,
                              bool forceOpen);
};

// Opens the chat window of a channel, or shows and refreshes the one opened
// before; does nothing while a modal window is open ("windowIsOpen").
// mainWindow must have a PrivateChats child (the main window's).
void openChatPopUp(Dbfunc *db, QWidget *mainWindow, const QString &channelId, const QString &title, bool forceOpen);
