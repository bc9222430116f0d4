/*
 * Plays the bridge scripts of shop interfaces. Every route leads to answer(), which decodes the
 * call, logs it, checks the log-in the way that script does and picks the reply by "modul".
 * Article calls go on to articlePage(), which counts them and turns the page text into an index
 * into articles. Relay scripts report errors as an "error" object, while a failed log-in at the
 * own script gives a 401.
 */
#include "FakeBridge.h"

#include "FakeCommunityRelay.h"

#include <QJsonDocument>

namespace {

const char *const kRelayScripts[] = { "api_gambio.php",  "api_eurostocks.php", "api_shopware_6.php",
                                      "api_prestashop.php", "api_shopify.php", "api_tricoma.php",
                                      "interface/api.php" };

FakeHttpServer::Reply json(const QByteArray &body, int status = 200)
{
    FakeHttpServer::Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    return reply;
}

// Tells a header that was not sent from one sent empty, which the log-in check must keep apart.
bool hasHeader(const FakeHttpServer::Request &request, const QByteArray &name)
{
    for (const auto &header : request.headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Goes out with status 200, so a client finds the failure only in the body.
FakeHttpServer::Reply bridgeError(const QString &text)
{
    return json(QJsonDocument(QJsonObject{ { QStringLiteral("error"), text } }).toJson(QJsonDocument::Compact));
}

} // namespace

FakeBridge::FakeBridge(QObject *parent)
    : QObject(parent)
{
    for (const char *script : kRelayScripts) {
        const QString name = QLatin1String(script);
        // The name is captured by value, as the loop's variable is gone when a request arrives.
        m_server.on("POST", QStringLiteral("/v2/") + name,
                    [this, name](const FakeHttpServer::Request &request) { return answer(name, request); });
    }
    m_server.on("GET", QStringLiteral("/shop/kalvento_api.php"), [this](const FakeHttpServer::Request &request) {
        return answer(QStringLiteral("kalvento_api.php"), request);
    });
}

void FakeBridge::addCategory(qint64 id, qint64 parent, const QString &name)
{
    categories.append(QJsonObject{ { QStringLiteral("id"), double(id) },
                                   { QStringLiteral("parent"), double(parent) },
                                   { QStringLiteral("name"), name } });
}

QList<FakeBridge::Call> FakeBridge::callsTo(const QString &script) const
{
    QList<Call> out;
    for (const Call &call : calls)
        if (call.script == script)
            out << call;
    return out;
}

bool FakeBridge::headersAuthorised(const FakeHttpServer::Request &request) const
{
    // The Basic authorisation always; the X-API headers when they are sent
    // (the interface dialog's connection test sends the Basic one alone).
    const QByteArray basic = "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
    // An absent header passes; one that was sent must match the value's UTF-8 bytes.
    auto matches = [&request](const QByteArray &name, const QString &value) {
        return !hasHeader(request, name) || request.header(name) == value.toUtf8();
    };
    return request.header("Authorization") == basic && matches("X-API-USERNAME", user)
        && matches("X-API-PASSWORD", password);
}

FakeHttpServer::Reply FakeBridge::answer(const QString &script, const FakeHttpServer::Request &request)
{
    const bool own = script == QLatin1String("kalvento_api.php");
    QMap<QString, QString> query;
    for (const auto &item : request.query.queryItems(QUrl::FullyDecoded))
        query.insert(item.first, item.second);
    // Read as PHP reads a form: "+" is a blank, then percent-decoding.
    Call call{ script, own ? query : FakeCommunityRelay::formFields(request.body), request.body };
    // Logged ahead of the checks, so refused calls appear here as well.
    calls << call;
    const QMap<QString, QString> &form = call.form;
    if (own) {
        // A GET that carries a body is refused like a wrong log-in.
        if (!request.body.isEmpty() || !headersAuthorised(request))
            return json("{\"error\":\"unauthorized\"}", 401);
    } else {
        if (!request.header("Content-Type").startsWith("application/x-www-form-urlencoded"))
            return bridgeError(QStringLiteral("Falscher Inhaltstyp"));
        if (script == QLatin1String("interface/api.php") && !headersAuthorised(request))
            return bridgeError(QStringLiteral("Anmeldung fehlgeschlagen"));
        // PrestaShop's web service key and tricoma's token stand alone: their
        // password is checked only when one is sent.
        const bool keyAlone = script == QLatin1String("api_prestashop.php") || script == QLatin1String("api_tricoma.php");
        // For these two scripts a missing password passes, but one sent empty is compared like any
        // other.
        const bool passwordOk = form.value(QStringLiteral("password")) == password
            || (keyAlone && !form.contains(QStringLiteral("password")));
        if (form.value(QStringLiteral("username")) != user || !passwordOk)
            return bridgeError(QStringLiteral("Zugangsdaten falsch"));
    }
    const QString modul = form.value(QStringLiteral("modul"));
    if (modul == QLatin1String("categories")) {
        // Comes after the log-in check, so even a replaced reply needs the right credentials.
        if (categoryReplySet)
            return categoryReply;
        return json(QJsonDocument(categories).toJson(QJsonDocument::Compact));
    }
    // Answered here and not in articlePage(), so the test call neither raises the request count
    // nor takes a reply from pageReplies.
    if (modul == QLatin1String("articles") && script == QLatin1String("api_shopify.php")
        && form.value(QStringLiteral("test")) == QLatin1String("1")) {
        // The test call: the first products under "products".
        QJsonArray first;
        for (int i = 0; i < articles.size() && i < pageSize; ++i)
            first.append(articles.at(i));
        return json(QJsonDocument(QJsonObject{ { QStringLiteral("products"), first } }).toJson(QJsonDocument::Compact));
    }
    if (modul == QLatin1String("articles"))
        return articlePage(script, form);
    return bridgeError(QStringLiteral("Unbekanntes Modul"));
}

FakeHttpServer::Reply FakeBridge::articlePage(const QString &script, const QMap<QString, QString> &form)
{
    // Counts the article calls of all scripts together, including those answered empty below. For
    // Shopify this count is the key into pageReplies, so earlier article calls shift it.
    ++m_articleRequests;
    if (script == QLatin1String("api_prestashop.php") && emptyPrestaShopReplies > 0) {
        --emptyPrestaShopReplies;
        return json(QByteArray());
    }
    const QString pageText = form.value(QStringLiteral("page"));
    int first = 0;
    int number = 0;
    if (script == QLatin1String("api_shopify.php")) {
        number = m_articleRequests;
        if (pageText != QLatin1String("0")) {
            // Set past the end first, so an unknown id finds no following article. With ids "11",
            // "12", "13" and page "12" the match is at index 1 and first becomes 2, the article
            // after it. The org_id must be a JSON string, as toString() gives an empty text for a
            // number.
            first = articles.size();
            for (int i = 0; i < articles.size(); ++i)
                if (articles.at(i).toObject().value(QStringLiteral("org_id")).toString() == pageText)
                    first = i + 1;
        }
    } else {
        number = pageText.toInt();
        // Also catches a missing or non-numeric page, which toInt() reads as 0.
        if (number < 1)
            return bridgeError(QStringLiteral("Ungültige Seite"));
        first = (number - 1) * pageSize;
    }
    // Looked up before the end is checked, so a page past the last one can be replaced too.
    if (pageReplies.contains(number))
        return pageReplies.value(number);
    // Whole division finds the start of the last page: 5 articles at 2 a page give (4 / 2) * 2 =
    // 4, a page with the fifth article alone.
    if (first >= articles.size() && afterLast == AfterLast::RepeatLast && !articles.isEmpty())
        first = ((articles.size() - 1) / pageSize) * pageSize;
    QJsonArray page;
    for (int i = first; i < articles.size() && i < first + pageSize; ++i)
        page.append(articles.at(i));
    return json(QJsonDocument(page).toJson(QJsonDocument::Compact));
}

ShopInterface FakeBridge::interfaceRecord(const QString &name, const QString &tag) const
{
    ShopInterface shop;
    shop.type = QStringLiteral("individual");
    shop.name = name;
    // A tagged record holds no address of this server; its calls arrive here only when the relay
    // base is relayUrl().
    shop.setField(1, tag.isEmpty() ? ownScriptBase() : QStringLiteral("https://laden.example/") + tag);
    shop.setField(2, user);
    shop.setField(3, password);
    return shop;
}
