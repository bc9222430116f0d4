#pragma once

#include "FakeHttpServer.h"

#include "common/ServiceEndpoints.h"

#include <QHash>
#include <QObject>

// The marketplace's mobile API, faked on 127.0.0.1 over HTTPS: public
// profiles under "/api/users/public/<user id>/profile". Like the peer it
// wants the app's Basic credential and an x-ecg-authorization-user header
// of a known account (e-mail and Base64 SHA-1 of the password); otherwise
// it answers 401 with a JSON error. Unknown users get 404 with a JSON error.
class FakeMobileApi : public QObject
{
    Q_OBJECT
public:
    explicit FakeMobileApi(QObject *parent = nullptr);

    // Points "ebayklapi" at this fake and gives the adapter the credential.
    void install()
    {
        ServiceEndpoints::instance().setUrl(QStringLiteral("ebayklapi"), m_server.url(QStringLiteral("/api/")));
        ServiceEndpoints::instance().setSecret(QStringLiteral("ebaykl.clientcredential"), clientCredential());
    }
    static QString clientCredential();

    void addAccount(const QString &email, const QString &password);
    // The profile JSON of a user id (the id as the adapter is given it).
    void addProfile(const QString &userId, const QByteArray &json);
    static QByteArray sampleProfile();

    FakeHttpServer &server() { return m_server; }

private:
    FakeHttpServer m_server;
    QHash<QString, QByteArray> m_accounts;   // e-mail -> password hash
};
