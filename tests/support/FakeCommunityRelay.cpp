/*
 * Answers form posts and picture requests from in-memory members, so a test can script chat
 * logins, user lists, history, sends and direct-message channels. The constructor makes handle()
 * the server's fallback, and install() must run before the client looks up its addresses. A login
 * through the account script creates or finds an account and hands out its token; the other
 * scripts look that token up again with accountByToken(). Sends and channel requests are recorded
 * in public lists for the test to inspect.
 */
#include "FakeCommunityRelay.h"

#include "common/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QUrl>

namespace {

FakeHttpServer::Reply json(const QJsonObject &object)
{
    FakeHttpServer::Reply reply;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return reply;
}

FakeHttpServer::Reply refusal(const QString &message)
{
    return json({ { QStringLiteral("Ack"), QStringLiteral("Error") }, { QStringLiteral("Message"), message } });
}

} // namespace

FakeCommunityRelay::FakeCommunityRelay(QObject *parent)
    : QObject(parent)
{
    m_server.setFallback([this](const FakeHttpServer::Request &request) { return handle(request); });
}

// Needs an existing QCoreApplication, since the relay address travels as a property on qApp while
// the download address goes through the shared ServiceEndpoints instance. Both bases lie on the
// same server and differ only in their path prefix.
void FakeCommunityRelay::install()
{
    qApp->setProperty("kvapiurl", relayBase());
    ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), downloadBase());
}

// Splits on "&" and "=" while the text is still encoded, so an escaped "%26" or "%3D" inside a
// value cannot be taken for a separator. If a key occurs twice, the later value replaces the
// earlier one.
QMap<QString, QString> FakeCommunityRelay::formFields(const QByteArray &body)
{
    QMap<QString, QString> fields;
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" separates, so "a=b=c" gives the value "b=c"; a pair without "="
        // becomes a key with an empty value.
        const int eq = pair.indexOf('=');
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // Blanks have to be restored before percent decoding: "a+b%2Bc" becomes "a b%2Bc" and then
        // "a b+c". In the other order the escaped plus would turn into a blank too.
        key.replace('+', ' ');
        value.replace('+', ' ');
        fields.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return fields;
}

// Ids and tokens follow the position in the list: the first account gets "uid1" and "tok1x", the
// second "uid2" and "tok2x". The reference points into m_accounts, so don't keep it across another
// addAccount(), which may move the elements.
FakeCommunityRelay::Account &FakeCommunityRelay::addAccount(const QString &name, const QString &password)
{
    const int n = m_accounts.size() + 1;
    m_accounts.append({ name, password, QStringLiteral("uid%1").arg(n), QStringLiteral("tok%1x").arg(n) });
    return m_accounts.last();
}

const FakeCommunityRelay::Account *FakeCommunityRelay::accountByToken(const QString &token) const
{
    // An empty token matches no account, even one whose token a test has emptied, so a request
    // without the field is refused.
    for (const Account &account : m_accounts)
        if (!token.isEmpty() && account.token == token)
            return &account;
    return nullptr;
}

const FakeCommunityRelay::Account *FakeCommunityRelay::accountByName(const QString &name) const
{
    for (const Account &account : m_accounts)
        if (account.name == name)
            return &account;
    return nullptr;
}

void FakeCommunityRelay::addHistory(const QString &cid, const QString &id, const QString &userId,
                                    const QString &user, const QString &message, const QString &time)
{
    history[cid].append(QJsonObject{ { QStringLiteral("id"), id },
                                     { QStringLiteral("user_id"), userId },
                                     { QStringLiteral("user"), user },
                                     { QStringLiteral("message"), message },
                                     { QStringLiteral("time"), time } });
}

FakeHttpServer::Reply FakeCommunityRelay::handle(const FakeHttpServer::Request &request)
{
    const QMap<QString, QString> form = formFields(request.body);
    const QString path = request.path;
    if (path == QLatin1String("/v2/community/v2_checkaccount.php")) {
        // The test is for null, not empty: an override set to a non-null empty array forces an
        // empty body, while a default-constructed one leaves the normal logic in place.
        if (!checkAccountOverride.isNull()) {
            FakeHttpServer::Reply reply;
            reply.body = checkAccountOverride;
            return reply;
        }
        const QString name = form.value(QStringLiteral("username"));
        const QString password = form.value(QStringLiteral("password"));
        if (name.isEmpty() || password.isEmpty())
            return refusal(QStringLiteral("Benutzername und Passwort fehlen"));
        const Account *account = accountByName(name);
        // A first login registers the name with the password it came with, so the comparison below
        // succeeds; later logins under that name must repeat this password.
        if (!account)
            account = &addAccount(name, password);
        if (account->password != password)
            return refusal(QStringLiteral("Das Passwort ist falsch"));
        return json({ { QStringLiteral("Ack"), QStringLiteral("Success") },
                      { QStringLiteral("UserId"), account->userId },
                      { QStringLiteral("Token"), account->token },
                      { QStringLiteral("MainChannelId"), mainChannelId() } });
    }
    if (path == QLatin1String("/v2/community/v2_getuserlist.php")) {
        if (!accountByToken(form.value(QStringLiteral("token"))))
            return refusal(QStringLiteral("Token ungültig"));
        // Works on a copy, so the user list is added to this reply and the announcement member
        // stays as the test set it.
        QJsonObject reply = announcement;
        reply.insert(QStringLiteral("userlist"), userList);
        return json(reply);
    }
    if (path == QLatin1String("/v2/community/v2_getmessages.php")) {
        if (!accountByToken(form.value(QStringLiteral("token"))))
            return refusal(QStringLiteral("Token ungültig"));
        // An unknown channel yields an empty "Messages" array, and a missing "cid" reads the main
        // channel, as its value is then the empty key.
        return json({ { QStringLiteral("Messages"), history.value(form.value(QStringLiteral("cid"))) } });
    }
    if (path == QLatin1String("/v2/community/v2_send.php")) {
        // Recorded before the override and the token check, so relaySends also holds posts that
        // were answered with an error.
        relaySends.append({ form.value(QStringLiteral("token")), form.value(QStringLiteral("message")),
                            form.value(QStringLiteral("cid")) });
        if (!sendOverride.isNull()) {
            FakeHttpServer::Reply reply;
            reply.body = sendOverride;
            return reply;
        }
        if (!accountByToken(form.value(QStringLiteral("token"))))
            return refusal(QStringLiteral("Token ungültig"));
        return json({ { QStringLiteral("Ack"), QStringLiteral("Success") } });
    }
    if (path == QLatin1String("/v2/community/v2_getimage.php")) {
        // Counts refused and unknown pictures as well, because it runs before either check.
        ++imageRequests;
        if (!accountByToken(request.query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded))) {
            FakeHttpServer::Reply reply;
            reply.status = 403;
            return reply;
        }
        const QString id = request.query.queryItemValue(QStringLiteral("id"));
        if (!pictures.contains(id)) {
            FakeHttpServer::Reply reply;
            reply.status = 404;
            return reply;
        }
        FakeHttpServer::Reply reply;
        reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
        reply.body = pictures.value(id);
        return reply;
    }
    if (path == QLatin1String("/maker/kalvento_v2/v2_getdirectmessagechannel.php")) {
        // Kept as the whole decoded form, before validation, so refused requests show up too.
        channelRequests.append(form);
        const Account *account = accountByToken(form.value(QStringLiteral("token")));
        // The token's owner must be "id1". The channel id joins both ids in the order given:
        // "uid1" and "uid2" make "dmuid1uid2", whereas the same pair asked from the other side
        // makes "dmuid2uid1".
        if (!account || account->userId != form.value(QStringLiteral("id1")) || form.value(QStringLiteral("id2")).isEmpty())
            return refusal(QStringLiteral("Kein Kanal"));
        return json({ { QStringLiteral("Ack"), QStringLiteral("Success") },
                      { QStringLiteral("ChannelId"),
                        QStringLiteral("dm") + form.value(QStringLiteral("id1")) + form.value(QStringLiteral("id2")) } });
    }
    if (path == QLatin1String("/maker/kalvento_v2/v2_send.php")) {
        if (!accountByToken(form.value(QStringLiteral("token"))))
            return refusal(QStringLiteral("Token ungültig"));
        // Unlike relaySends, this list receives a post only after its token has been accepted.
        refusalSends.append({ form.value(QStringLiteral("token")), form.value(QStringLiteral("message")),
                              form.value(QStringLiteral("cid")) });
        return json({ { QStringLiteral("Ack"), QStringLiteral("Success") } });
    }
    FakeHttpServer::Reply reply;
    reply.status = 404;
    return reply;
}
