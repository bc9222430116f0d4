#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

class Community;
class PeerCall;
class QPixmap;
class Dbfunc;

namespace Ui {
class CommunityWidget;
}

// The view of one chat channel: a column of message bubbles above an input
// box. Loads the channel's history from the relay service, appends what the
// chat client reports live, sends what the user types and shows the senders'
// profile pictures from the cache in the data folder. The main channel has
// the empty channel id.
class CommunityWidget : public QWidget
{
    Q_OBJECT

public:
    CommunityWidget(Dbfunc *db, QWidget *parent, const QString &channelId, Community *community);
    ~CommunityWidget() override;

    QString channelId() const { return m_channelId; }

    void applyTextSize();
    void reloadMessages();
    void setOwnerWindow(QWidget *window);
    QWidget *ownerWindow() const { return m_owner; }
    void setTitle(const QString &title);
    // The German notice above the bubbles while the chat is not connected
    // (empty when none is shown).
    QString connectionText() const;
    void loadProfilePicture(QWidget *container, const QString &userId, bool prefetch);

    // The shown bubbles, in display order (their accessible name is the
    // message id).
    QList<QWidget *> bubbles() const { return m_bubbles; }
    // True while the "Nachrichten nicht erreichbar" notice (with its retry)
    // is shown.
    bool reloadFailed() const;

    // The floating window of a private chat, set by whoever creates it.
    QPointer<QWidget> hostWindow;
    bool dockVisible = false;

signals:
    // The end of a reload (ok: the history was read) and of a send (sent:
    // the relay took the message).
    void historyLoaded(bool ok);
    void messageSent(bool sent);

public slots:
    // Reloads the history off the window's thread; a reload that fails
    // says so in the dock, with a retry.
    void refresh();
    // Sends off the window's thread; a refused or failed send puts the
    // typed text back.
    void sendMessageNow();
    void newMessageFromSocket(QString from, QString message, QString createdAt, QString channelId,
                              QString messageId, QString userId);
    void deleteMessageFromSocket(QString messageId);
    void editMessageFromSocket(QString messageId, QString text);
    void userEditedFromSocket(QString userId);
    void moveScrollBarToBottom(int min, int max);
    void on_textEdit_textChanged();
    void showConnectionProblem(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Bubble
    {
        QString messageId, userId, name, time, html;
        bool own = false;
        bool continuation = false;
        bool fromHistory = false;
    };
    void addBubble(const Bubble &bubble, bool showPictures);
    QString bubbleHtml(const Bubble &bubble) const;
    QString textColour(bool own) const { return own ? m_ownText : m_otherText; }
    static void spaceBackslashes(QString &text);
    QString ownUserId() const;
    QString relayUrl(const QString &path) const;
    void removeAllBubbles();
    // "Erneut versuchen": the problem line says the reload runs again.
    void retryReload();
    void showHistory(const QString &reply, bool showPictures);
    bool sendAnswered(const QString &reply);
    QString profileFolder() const;
    // A blocking download of a sender's picture into the cache (any thread);
    // true when the cache file is there.
    static bool fetchProfilePicture(const QString &folder, const QString &userId, const QString &token,
                                    const QString &scriptUrl);
    QPixmap portrait(const QString &source) const;

    Ui::CommunityWidget *ui;
    Dbfunc *m_db;
    QString m_channelId;
    Community *m_community;
    QPointer<QWidget> m_owner;
    QList<QWidget *> m_bubbles;
    QString m_lastReply;
    QString m_lastSenderId;
    QString m_lastLiveId;
    QPointer<PeerCall> m_reload;
    // Senders whose picture was fetched (or tried) since the view began.
    QSet<QString> m_picturesTried;
    int m_basePointSize = 0;
    QString m_ownBackground, m_ownText, m_otherBackground, m_otherText;
};
