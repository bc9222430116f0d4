/*
 * Builds, sends and judges the one request that tests a shop's credentials. build() turns the
 * form's input into an address, headers, a body and the marks of a good answer; mayRun() decides
 * whether the address may carry credentials, send() exchanges it, and judge() holds the reply
 * against those same marks. The request therefore has to stay with its reply until the verdict.
 * mayRun() belongs before send(), which does not ask it itself.
 */
#include "WooCommerceConnectionTest.h"

#include "ShopSetupSupport.h"

#include "shops/Shopware.h"

#include "common/HttpHelpers.h"
#include "common/HttpJsonExchange.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "platforms/ApiRequest.h"
#include "platforms/FormEncoder.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// A JSON list, empty or of objects that each carry the member.
bool isListOf(const QString &reply, const QString &member)
{
    // Text that is no JSON, such as an HTML page, parses to a null document and fails the array
    // check.
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
    if (!document.isArray())
        return false;
    const QJsonArray entries = document.array();
    // all_of() is true for an empty list, so a shop that has no articles yet still passes.
    return std::all_of(entries.begin(), entries.end(), [&member](const QJsonValue &entry) {
        return entry.isObject() && entry.toObject().contains(member);
    });
}

QString basicValue(const WooCommerceConnectionTest::Input &input)
{
    // The pair is joined by a colon before encoding: user "a" with password "b" gives "Basic
    // YTpi".
    return QStringLiteral("Basic ")
        + QString::fromLatin1((input.user + QLatin1Char(':') + input.password).toLocal8Bit().toBase64());
}

// A relay script's request: a form POST below the relay's base address.
WooCommerceConnectionTest::Request relayRequest(const WooCommerceConnectionTest::Input &input, const char *script,
                                               const FormEncoder &form, const char *marker)
{
    // Sets only what the relay scripts share. The flags that steer judge(), such as logReply and
    // gambio, are set by the branches of build() on the returned request.
    WooCommerceConnectionTest::Request r;
    r.url = ApiRequest::joinUrl(input.relay, QLatin1String(script));
    r.body = form.body();
    r.headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
    r.marker = QLatin1String(marker);
    return r;
}

} // namespace

// The type is checked first, then the kind, and the first match returns. A kind that no branch
// knows ends at the shop's own bridge script, just like an empty one.
WooCommerceConnectionTest::Request WooCommerceConnectionTest::build(const Input &input)
{
    const QString user = QStringLiteral("username");
    const QString password = QStringLiteral("password");
    const QString url = QStringLiteral("url");
    const QString modul = QStringLiteral("modul");
    const QString page = QStringLiteral("page");
    const QString articles = QStringLiteral("articles");
    const QString categories = QStringLiteral("categories");
    const QString one = QStringLiteral("1");

    if (input.type == QLatin1String("woocommerce")) {
        // The address the import asks, so what tests well imports well.
        Shopware worker;
        worker.current.shopUrl = input.shopUrl;
        worker.current.apiExtra = input.apiVersion;
        worker.current.apiUser = input.user;
        worker.current.apiSecret = input.password;
        Request r;
        // One product on one page is enough to prove the access. Full encoding keeps reserved
        // characters in the query escaped when the text is parsed as a URL again.
        r.url = worker
                    .wooCommerceUrl(QStringLiteral("products"),
                                    { { QStringLiteral("per_page"), one }, { page, one } })
                    .toString(QUrl::FullyEncoded);
        r.marker = QStringLiteral("permalink");
        r.listOfObjects = true;
        return r;
    }

    // Built-in kinds match in any case. The plug-in check below reads input.kind instead, so its
    // prefix must be in capitals and the code behind it keeps its spelling.
    const QString kind = input.kind.toLower();
    if (kind == QLatin1String("prestashop")) {
        FormEncoder form;
        // Only the user field carries a credential here; input.password is not sent for this kind.
        form.add(modul, articles).add(page, one).add(user, input.user).add(url, input.shopUrl);
        return relayRequest(input, "api_prestashop.php", form, "description");
    }
    // The size check demands at least one character after the prefix: "APP_x" is a plug-in, while
    // "APP_" alone falls through to the shop's own script.
    if (input.kind.size() > 4 && input.kind.startsWith(QLatin1String("APP_"))) {
        FormEncoder form;
        form.add(QStringLiteral("app"), textBetween(input.kind, QStringLiteral("APP_"), QString()))
            .add(modul, articles)
            .add(page, one)
            .add(user, input.user)
            .add(password, input.password)
            .add(url, input.shopUrl);
        Request r = relayRequest(input, "interface/api.php", form, "description");
        // The credentials go out twice, as form fields and as a Basic header.
        r.headers.insert(QStringLiteral("Authorization"), basicValue(input));
        r.logReply = true;
        return r;
    }
    if (kind == QLatin1String("gambio") || kind == QLatin1String("eurostocks")
        || kind == QLatin1String("shopware6")) {
        // Three kinds share one form. Shopware 6 is asked for categories instead of articles, so
        // its marker has to change along with the module: "parent" rather than "description".
        const bool shopware6 = kind == QLatin1String("shopware6");
        FormEncoder form;
        form.add(modul, shopware6 ? categories : articles)
            .add(page, one)
            .add(user, input.user)
            .add(password, input.password)
            .add(url, input.shopUrl);
        // The testonly switch travels in the address, while the form fields go in the body.
        const char *script = shopware6 ? "api_shopware_6.php?testonly=1"
            : kind == QLatin1String("gambio") ? "api_gambio.php?testonly=1"
                                              : "api_eurostocks.php?testonly=1";
        Request r = relayRequest(input, script, form, shopware6 ? "parent" : "description");
        // Lets judge() single out this kind's "403: " replies; the other kinds get a plain
        // failure.
        r.gambio = kind == QLatin1String("gambio");
        return r;
    }
    if (kind == QLatin1String("shopify")) {
        FormEncoder form;
        form.add(modul, articles)
            .add(page, one)
            .add(QStringLiteral("test"), one)
            .add(user, input.user)
            .add(password, input.password)
            .add(url, input.shopUrl);
        Request r = relayRequest(input, "api_shopify.php", form, "products");
        r.logReply = true;
        return r;
    }
    if (kind == QLatin1String("tricoma")) {
        FormEncoder form;
        // Like the Shopware 6 test this one reads categories, hence the marker "parent". Neither a
        // page nor the password is sent.
        form.add(modul, categories).add(user, input.user).add(url, input.shopUrl);
        Request r = relayRequest(input, "api_tricoma.php", form, "parent");
        r.logReply = true;
        return r;
    }

    // The shop's own bridge script.
    Request r;
    // The shop is asked directly here, without the relay, and the credentials go only into the
    // header, not into the address.
    r.url = input.shopUrl + QStringLiteral("/kalvento_api.php?modul=articles&page=1");
    r.headers.insert(QStringLiteral("Authorization"), basicValue(input));
    r.marker = QStringLiteral("name");
    r.listOfObjects = true;
    return r;
}

bool WooCommerceConnectionTest::mayRun(const Request &request, QString *refusal)
{
    // The rule of the import's requests (WooCommerce and the bridges). An
    // address without a host is no address to refuse: its request fails.
    const QUrl url(request.url);
    QString text;
    if (url.host().isEmpty() || ApiRequest::mayCarryCredentials(url, text))
        return true;
    // Written only on a refusal, and a caller that needs no reason may pass null.
    if (refusal)
        *refusal = text;
    return false;
}

QString WooCommerceConnectionTest::send(const Request &request, int timeoutSeconds, int *status, int *networkError)
{
    // httpJsonRequest logs addresses without their query, which may carry
    // the WooCommerce key and secret.
    return httpJsonExchange(request.url, QString::fromLatin1(request.body), request.headers, timeoutSeconds, status,
                            networkError);
}

WooCommerceConnectionTest::Verdict WooCommerceConnectionTest::judge(const Request &request, const QString &reply,
                                                                    int status)
{
    const bool answered = status >= 200 && status < 300;
    // A list must parse and carry the marker in each entry. Otherwise a text search does: exactly
    // "[]" passes as an empty result, and so does a reply with the marker anywhere in it.
    const bool shaped = request.listOfObjects
        ? isListOf(reply, request.marker)
        : reply == QLatin1String("[]") || (!reply.isEmpty() && reply.contains(request.marker));
    // Both are needed: an error page with status 500 may contain the marker, and a 200 may come
    // from a page that is no shop's.
    if (answered && shaped)
        return Verdict::Passed;
    // Reached only by replies that did not pass; the cut at 4000 characters keeps a whole web page
    // out of the log.
    if (request.logReply)
        qInfo().noquote() << "Shop interface test answered:" << reply.left(4000);
    // Searches the reply's text, not the HTTP status. A 200 whose body is "403: denied" lacks the
    // marker "description" and so ends here as GambioMessage.
    if (request.gambio && reply.contains(QLatin1String("403: ")))
        return Verdict::GambioMessage;
    return Verdict::Failed;
}

int WooCommerceConnectionTest::timeoutSeconds()
{
    const int ms =
        ServiceEndpoints::instance().timeoutMs(QStringLiteral("shopsetuptest"), ShopSetup::kTestSeconds * 1000);
    // Rounds up to whole seconds and never below 1: 30000 ms gives 30, 1500 gives 2, and 0 gives
    // 1. Plain division would turn 500 ms into a bound of 0.
    return qMax(1, (ms + 999) / 1000);
}
