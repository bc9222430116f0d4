#pragma once

#include <QObject>
#include <QString>

// The chat client of the community. Held by value in the main window and
// built before anything else; the connection to the chat server arrives with
// the chat itself.
class Community : public QObject
{
    Q_OBJECT

public:
    explicit Community(QObject *parent = nullptr);
    ~Community() override;

    // Checks (or registers) the community account at the relay service. On
    // success the application properties "socketUserid" and
    // "communityToken" hold the reply's user id and token; otherwise
    // errorText() holds the German reason. Blocks in a local event loop.
    bool checkAccount(const QString &userName, const QString &password, const QString &os);
    QString errorText() const { return m_error; }
    QString mainChannelId() const { return m_mainChannelId; }

private:
    QString m_error;
    QString m_socketToken;
    QString m_mainChannelId;
};
