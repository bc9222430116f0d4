/*
 * Registers one route per profile and checks the credentials inside it. addProfile() installs a
 * handler that compares both authorization headers with clientCredential() and with the accounts
 * addAccount() stored. The handler reads the accounts when a request arrives, so accounts may be
 * added before or after the profiles.
 */
#include "FakeMobileApi.h"

#include <QCryptographicHash>

FakeMobileApi::FakeMobileApi(QObject *parent)
    : QObject(parent)
{
    m_server.enableTls();
}

QString FakeMobileApi::clientCredential()
{
    return QStringLiteral("dGVzdGFwcDp0ZXN0a2V5");   // 20 characters of Base64
}

void FakeMobileApi::addAccount(const QString &email, const QString &password)
{
    // Keeps the Base64 text of the SHA-1, the form in which the header carries it, so the check
    // below is a plain comparison. Adding the same e-mail again replaces its password.
    m_accounts.insert(email, QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toBase64());
}

void FakeMobileApi::addProfile(const QString &userId, const QByteArray &json)
{
    m_server.on("GET", QStringLiteral("/api/users/public/") + userId + QStringLiteral("/profile"),
                [this, json](const FakeHttpServer::Request &req) {
                    FakeHttpServer::Reply reply;
                    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
                    bool known = req.header("Authorization") == "Basic " + clientCredential().toLatin1();
                    const QByteArray user = req.header("x-ecg-authorization-user");
                    bool userOk = false;
                    // The header must match byte for byte, including the quotes and the blank
                    // after the comma. With no account stored, userOk stays false and the reply is
                    // 401.
                    for (auto it = m_accounts.cbegin(); it != m_accounts.cend(); ++it)
                        userOk = userOk || user == "email=\"" + it.key().toUtf8() + "\", password=\"" + it.value() + "\"";
                    if (!known || !userOk) {
                        reply.status = 401;
                        reply.body = R"({"error":"unauthorized"})";
                        return reply;
                    }
                    reply.body = json;
                    reply.gzip = true;
                    return reply;
                });
}

QByteArray FakeMobileApi::sampleProfile()
{
    return R"({"userSince":"2015-03-01","counters":{"onlineAds":12,"followers":3},)"
           R"("sellerAccountType":"PRIVATE","replyIndicators":{"replySpeed":"FAST"},"userBadges":[]})";
}
