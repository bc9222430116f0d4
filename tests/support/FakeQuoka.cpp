/*
 * Answers service calls below "/quoka/" with JSON wrapped in "ServiceResult". The constructor
 * registers the calls; those made through route() pass a queued override first, then the session
 * check, then their handler, which works on the stored account. Log-in, upload and category search
 * are registered directly and look at overrides themselves, without a session check. Accounts,
 * overrides and the public record lists are shared state that handlers read or fill when a request
 * arrives, so a test can change them after construction.
 */
#include "FakeQuoka.h"

#include "common/ServiceEndpoints.h"

#include <QJsonDocument>

namespace {

// Percent escapes are fully resolved, so "a%26b" arrives as "a&b" and can be compared with plain
// text. A missing key gives an empty string, which toInt() turns into 0.
QString decoded(const QUrlQuery &query, const QString &key)
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

FakeQuoka::FakeQuoka(QObject *parent)
    : QObject(parent)
{
    // Log-in cannot go through route(), because there is no session before it has succeeded. The
    // offset -1 given to takeOverride() lets overrides without an offset match, but none that ask
    // for a particular one.
    m_server.on("GET", QStringLiteral("/quoka/CustCenterAuthenticate"), [this](const FakeHttpServer::Request &r) {
        FakeHttpServer::Reply reply;
        if (takeOverride(QStringLiteral("CustCenterAuthenticate"), -1, reply))
            return reply;
        const QString user = decoded(r.query, QStringLiteral("identifier"));
        const QString password = decoded(r.query, QStringLiteral("password"));
        for (const Account &a : qAsConst(m_accounts)) {
            if (a.userName == user && a.password == password)
                return json(tokenOf(user).toUtf8());
        }
        // The refusal is literal text rather than a QJsonDocument, which keeps the blanks around
        // one colon and the extra member after the user message. It is sent with HTTP status 200,
        // so a client has to read "ResultState" to notice the failure.
        return json(R"({"ServiceResult":{"ServiceInfo":{"ResultState":"ERROR","ResultCode":3,"ResultMessage":"login failed","ResultMessageUser" : "Benutzername oder Passwort falsch", "x":1}}})");
    });

    route(QStringLiteral("CustCenterGetAdList"), [](const FakeHttpServer::Request &r, Account &a) {
        // A request without an offset starts at ad 0. With 12 ads, offset 10 yields the ads at
        // index 10 and 11, and offset 20 yields an empty page that still counts as a success.
        const int offset = decoded(r.query, QStringLiteral("offset")).toInt();
        QJsonArray page;
        for (int i = offset; i < offset + 10 && i < a.ads.size(); ++i)
            page.append(a.ads.at(i));
        // Adding 9 before the division rounds up: 0 ads give 0 pages, 10 ads give 1 and 11 ads
        // give 2.
        const int pages = (a.ads.size() + 9) / 10;
        return json(ok({ { QStringLiteral("AdResultSet"),
                           QJsonObject{ { QStringLiteral("pagecount"), pages }, { QStringLiteral("AdResult"), page } } } }));
    }, true);

    route(QStringLiteral("InboxGetConversationList"), [](const FakeHttpServer::Request &, Account &a) {
        return json(ok({ { QStringLiteral("ConversationListResult"),
                           QJsonObject{ { QStringLiteral("conversation"), a.conversations } } } }));
    }, true);

    route(QStringLiteral("InboxGetConversationMessages"), [](const FakeHttpServer::Request &r, Account &a) {
        // An unknown conversation id gives an empty message list with an OK state, not a refusal.
        const QJsonArray messages = a.messages.value(decoded(r.query, QStringLiteral("conversationid")));
        return json(ok({ { QStringLiteral("ConversationMessagesResult"),
                           QJsonObject{ { QStringLiteral("message"), messages } } } }));
    }, true);

    route(QStringLiteral("InboxGetAttachmentUrl"), [this](const FakeHttpServer::Request &r, Account &) {
        // A name without a stored address yields an empty "attachments" array in an otherwise
        // successful reply.
        const QString address = m_attachmentUrls.value(decoded(r.query, QStringLiteral("attachment[]")));
        QJsonArray list;
        if (!address.isEmpty())
            list.append(QJsonObject{ { QStringLiteral("url"), address } });
        return json(ok({ { QStringLiteral("AttachmentUrlResult"), QJsonObject{ { QStringLiteral("attachments"), list } } } }));
    }, true);

    // Registered directly because route() handles GET only. The session values of an upload are
    // therefore not compared with the accounts.
    m_server.on("POST", QStringLiteral("/quoka/InboxUploadMedia"), [this](const FakeHttpServer::Request &r) {
        FakeHttpServer::Reply reply;
        if (takeOverride(QStringLiteral("InboxUploadMedia"), -1, reply))
            return reply;
        const QByteArray marker = "filename=\"";
        // The file name is cut out of the raw multipart body, between the first marker and the
        // next quote. With the marker at 40 and the closing quote at 55, the name starts at 50 and
        // is 55 - 40 - 10 = 5 bytes long. A body without the marker records an empty name.
        const int at = r.body.indexOf(marker);
        const QString name = at < 0 ? QString()
                                    : QString::fromUtf8(r.body.mid(at + marker.size(),
                                                                   r.body.indexOf('"', at + marker.size()) - at - marker.size()));
        uploads << name;
        // The name is already in the list here, so numbering starts at 1: the first upload is
        // answered with "media/1", the second with "media/2".
        const QString path = QStringLiteral("media/%1").arg(uploads.size());
        return json(ok({ { QStringLiteral("InboxUploadMediaResultSet"),
                           QJsonObject{ { QStringLiteral("InboxMedia"),
                                          QJsonArray{ QJsonObject{ { QStringLiteral("path"), path } } } } } } }));
    });

    route(QStringLiteral("InboxReplyConversation"), [this](const FakeHttpServer::Request &r, Account &) {
        Reply sent;
        sent.conversationId = decoded(r.query, QStringLiteral("conversationid"));
        sent.message = decoded(r.query, QStringLiteral("message"));
        sent.sessionId = decoded(r.query, QStringLiteral("sessionid"));
        // The key may occur several times in one query, once for each attachment, so all its
        // values are collected.
        sent.attachments = r.query.allQueryItemValues(QStringLiteral("attachment[]"), QUrl::FullyDecoded);
        replies << sent;
        // The envelope is built here instead of with ok(), because ok() fixes "ResultCode" at 0
        // while this call reports replyResultCode. That member is read per request, so a test can
        // change it between two replies.
        return json(QJsonDocument(QJsonObject{ { QStringLiteral("ServiceResult"),
                                                 QJsonObject{ { QStringLiteral("ServiceInfo"),
                                                                QJsonObject{ { QStringLiteral("ResultState"), QStringLiteral("OK") },
                                                                             { QStringLiteral("ResultCode"), replyResultCode } } } } } })
                        .toJson(QJsonDocument::Compact));
    }, true);

    route(QStringLiteral("InboxDeleteConversation"), [this](const FakeHttpServer::Request &r, Account &) {
        deleted << decoded(r.query, QStringLiteral("conversationid[]"));
        return json(ok({}));
    }, true);

    route(QStringLiteral("SendMail"), [this](const FakeHttpServer::Request &r, Account &) {
        // The whole query is kept, still in its encoded form, so a test can check any field of the
        // enquiry.
        mails << r.query;
        return json(ok({}));
    }, true);

    m_server.on("GET", QStringLiteral("/quoka/GetCategoryMatches"), [this](const FakeHttpServer::Request &r) {
        FakeHttpServer::Reply reply;
        if (takeOverride(QStringLiteral("GetCategoryMatches"), -1, reply))
            return reply;
        // The search text is trimmed before the lookup, so keys in categories must have no blanks
        // at either end. An unknown text gives an empty list.
        const QJsonArray list = categories.value(decoded(r.query, QStringLiteral("search")).trimmed());
        return json(ok({ { QStringLiteral("Categories"), list } }));
    });
}

void FakeQuoka::install()
{
    ServiceEndpoints::instance().setUrl(QStringLiteral("quokaapi"), m_server.url(QStringLiteral("/quoka/")));
}

// Wraps a handler with the steps its calls have in common. Call name and handler are captured by
// value because the lambda runs long after this method has returned. The handler receives a
// reference to the stored account, so what it changes there stays changed.
void FakeQuoka::route(const QString &call, Handler handler, bool needsSession)
{
    m_server.on("GET", QStringLiteral("/quoka/") + call, [this, call, handler, needsSession](const FakeHttpServer::Request &r) {
        FakeHttpServer::Reply reply;
        // The value -1 stands for a request without an offset, which keeps it apart from a request
        // for offset 0.
        const int offset = r.query.hasQueryItem(QStringLiteral("offset")) ? decoded(r.query, QStringLiteral("offset")).toInt() : -1;
        // Overrides come before the session check, so a queued reply is sent, and used up, even
        // when the session values are wrong.
        if (takeOverride(call, offset, reply))
            return reply;
        Account *a = bySession(r, call == QLatin1String("CustCenterGetAdList"));
        if (needsSession && !a)
            return json(refusal(401, QStringLiteral("Invalid session")));
        return handler(r, *a);
    });
}

// Finds the account whose security key and id both match, or returns null. An empty key matches no
// account. The pointer leads into m_accounts, so it should not be kept once accounts are added.
FakeQuoka::Account *FakeQuoka::bySession(const FakeHttpServer::Request &r, bool byElementId)
{
    const QString key = decoded(r.query, QStringLiteral("securitykey"));
    for (Account &a : m_accounts) {
        if (key.isEmpty() || a.securityKey != key)
            continue;
        // The enquiry names the customer number as its device id.
        const QString customer = r.query.hasQueryItem(QStringLiteral("cusno")) ? decoded(r.query, QStringLiteral("cusno"))
                                                                              : decoded(r.query, QStringLiteral("deviceid"));
        // The ad list call identifies its user by the element id, compared as decimal text; the
        // other calls use the customer number.
        if (byElementId ? decoded(r.query, QStringLiteral("elmid")) == QString::number(a.elementId)
                        : customer == a.customerNumber)
            return &a;
    }
    return nullptr;
}

// Takes the first matching entry in the order they were queued. An entry with a negative offset
// fits any request of its call. Returns false and leaves the reply untouched if nothing fits.
bool FakeQuoka::takeOverride(const QString &call, int offset, FakeHttpServer::Reply &reply)
{
    for (int i = 0; i < m_overrides.size(); ++i) {
        Override &o = m_overrides[i];
        if (o.call != call || (o.offset >= 0 && o.offset != offset))
            continue;
        // The reply is copied before the entry can be removed, since o refers into the list. An
        // entry with times 2 drops to 1 and stays, then drops to 0 and goes; one queued with 0 or
        // less is never used up.
        reply = o.reply;
        if (o.times > 0 && --o.times == 0)
            m_overrides.removeAt(i);
        return true;
    }
    return false;
}

// Session values are derived from the number of accounts so far, which keeps them distinct: the
// first gets C100, 4711 and SK-secret-1, the second C101, 4712 and SK-secret-2. A repeated user
// name is appended as well, but account() and tokenOf() find the earlier entry.
FakeQuoka::Account &FakeQuoka::addAccount(const QString &userName, const QString &password)
{
    Account a;
    a.userName = userName;
    a.password = password;
    a.customerNumber = QStringLiteral("C%1").arg(100 + m_accounts.size());
    a.elementId = 4711 + m_accounts.size();
    a.securityKey = QStringLiteral("SK-secret-%1").arg(m_accounts.size() + 1);
    m_accounts.append(a);
    return m_accounts.last();
}

// Creates the account with an empty password if the name is unknown, so a mistyped name shows up
// as a new account rather than as an error.
FakeQuoka::Account &FakeQuoka::account(const QString &userName)
{
    for (Account &a : m_accounts) {
        if (a.userName == userName)
            return a;
    }
    return addAccount(userName, QString());
}

// The log-in handler sends this same text, so a token taken from here equals what a real log-in
// would return. An unknown user gives an empty string.
QString FakeQuoka::tokenOf(const QString &userName) const
{
    for (const Account &a : m_accounts) {
        if (a.userName != userName)
            continue;
        const QJsonObject result{ { QStringLiteral("ServiceInfo"),
                                    QJsonObject{ { QStringLiteral("ResultState"), QStringLiteral("OK") },
                                                 { QStringLiteral("ResultCode"), 0 } } },
                                  { QStringLiteral("AuthenticateResult"),
                                    QJsonObject{ { QStringLiteral("cusno"), a.customerNumber },
                                                 { QStringLiteral("elmid"), a.elementId },
                                                 { QStringLiteral("securitykey"), a.securityKey } } } };
        return QString::fromUtf8(QJsonDocument(QJsonObject{ { QStringLiteral("ServiceResult"), result } })
                                     .toJson(QJsonDocument::Compact));
    }
    return QString();
}

QJsonObject FakeQuoka::ad(const QString &number, const QString &headline, const QString &timestamp,
                          const QStringList &actions, const QStringList &pictures)
{
    QJsonArray images;
    for (const QString &p : pictures)
        images.append(QJsonObject{ { QStringLiteral("url"), p } });
    return QJsonObject{
        { QStringLiteral("adnumber"), number },
        { QStringLiteral("adpassword"), QStringLiteral("pw") + number },
        { QStringLiteral("headline"), headline },
        { QStringLiteral("text"), QStringLiteral("Beschreibung von ") + headline },
        { QStringLiteral("timestamp"), timestamp.isEmpty() ? QStringLiteral("2026-12-01T10:00:00") : timestamp },
        { QStringLiteral("Actions"), QJsonArray::fromStringList(actions) },
        { QStringLiteral("countOpenend"), 3 },
        { QStringLiteral("countBookmarked"), 1 },
        { QStringLiteral("customertype"), QStringLiteral("private") },
        { QStringLiteral("classtype"), QStringLiteral("OF") },
        { QStringLiteral("pricetype"), QStringLiteral("VHB") },
        { QStringLiteral("price"), 25 },
        { QStringLiteral("cityzip"), QStringLiteral("10115") },
        { QStringLiteral("suburbid"), QStringLiteral("7") },
        { QStringLiteral("catpathnos"), QStringLiteral("01_0100") },
        { QStringLiteral("AdImage"), images },
    };
}

// The picture is served outside "/quoka/", so neither session nor overrides apply to it.
void FakeQuoka::addPicture(const QString &name, const QByteArray &bytes)
{
    m_pictures.insert(name, bytes);
    FakeHttpServer::Reply reply;
    reply.body = bytes;
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg"));
    m_server.on("GET", QStringLiteral("/pictures/") + name, reply);
}

void FakeQuoka::setAttachmentUrl(const QString &name, const QString &address)
{
    m_attachmentUrls.insert(name, address);
}

void FakeQuoka::overrideNext(const QString &call, const FakeHttpServer::Reply &reply, int times, int offset)
{
    m_overrides.append({ call, offset, reply, times });
}

FakeHttpServer::Reply FakeQuoka::json(const QByteArray &body, int status)
{
    FakeHttpServer::Reply r;
    r.status = status;
    r.body = body;
    r.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    return r;
}

// Builds the body only; the caller picks the HTTP status, which stays 200 when it is passed to
// json() alone.
QByteArray FakeQuoka::refusal(int code, const QString &message)
{
    return QJsonDocument(QJsonObject{ { QStringLiteral("ServiceResult"),
                                        QJsonObject{ { QStringLiteral("ServiceInfo"),
                                                       QJsonObject{ { QStringLiteral("ResultState"), QStringLiteral("ERROR") },
                                                                    { QStringLiteral("ResultCode"), code },
                                                                    { QStringLiteral("ResultMessage"), message } } } } } })
        .toJson(QJsonDocument::Compact);
}

// The service info is inserted last, so it replaces an entry of that name in the given result.
QByteArray FakeQuoka::ok(const QJsonObject &result)
{
    QJsonObject all = result;
    all.insert(QStringLiteral("ServiceInfo"), QJsonObject{ { QStringLiteral("ResultState"), QStringLiteral("OK") },
                                                           { QStringLiteral("ResultCode"), 0 } });
    return QJsonDocument(QJsonObject{ { QStringLiteral("ServiceResult"), all } }).toJson(QJsonDocument::Compact);
}

int FakeQuoka::count(const QString &call) const
{
    return m_server.requestCount(QStringLiteral("/quoka/") + call);
}

// Compares the path without the query, so requests with different parameters are returned together
// in the order the server lists them.
QList<FakeHttpServer::Request> FakeQuoka::requestsOf(const QString &call) const
{
    QList<FakeHttpServer::Request> list;
    for (const FakeHttpServer::Request &r : m_server.requests()) {
        if (r.path == QStringLiteral("/quoka/") + call)
            list << r;
    }
    return list;
}
