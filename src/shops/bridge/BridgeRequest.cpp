/*
 * Builds and sends the HTTP calls to a shop bridge. build() picks the kind from the address with
 * kindOf() and fills a Call with target, body, headers, time-out and log name; nothing is sent
 * until send() gets that Call. The table kKinds holds what differs between the tagged relay kinds,
 * while the app kind and the shop's own script have branches of their own in build(). An empty
 * body is what makes send() use GET, so a relay call must carry its form.
 */
#include "BridgeRequest.h"

#include "shops/ShopPicture.h"

#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "common/TextFiles.h"
#include "common/WorkerWait.h"
#include "platforms/ApiRequest.h"
#include "platforms/FormEncoder.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// One row per relay script. The time-outs are in seconds, and a null logPrefix means that article
// replies of this kind are not logged.
struct KindInfo
{
    BridgeRequest::Kind kind;
    const char *tag;
    const char *script;
    int articleSeconds;
    int categorySeconds;
    const char *logPrefix;
};

// In the order they are tried for articles.
const KindInfo kKinds[] = {
    { BridgeRequest::Kind::Gambio, "[GAMBIO]", "api_gambio.php", 110, 180, nullptr },
    { BridgeRequest::Kind::EuroStocks, "[EUROSTOCKS]", "api_eurostocks.php", 110, 180, nullptr },
    { BridgeRequest::Kind::Shopware6, "[SHOPWARE6]", "api_shopware_6.php", 110, 180, "shopware6_" },
    { BridgeRequest::Kind::PrestaShop, "[PRESTASHOP]", "api_prestashop.php", 30, 30, nullptr },
    { BridgeRequest::Kind::Shopify, "[SHOPIFY]", "api_shopify.php", 30, 30, nullptr },
    { BridgeRequest::Kind::Tricoma, "[TRICOMA]", "api_tricoma.php", 30, 30, "tricoma_" },
};

// Null for App and OwnScript, which have no row. build() uses the result unchecked, because both
// kinds are handled before it gets there; a new relay kind therefore needs a row in kKinds.
const KindInfo *infoOf(BridgeRequest::Kind kind)
{
    for (const KindInfo &info : kKinds)
        if (info.kind == kind)
            return &info;
    return nullptr;
}

// Every bridge time-out can be shortened for tests ("bridgerequest").
int timeoutMs(int seconds)
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("bridgerequest"), seconds * 1000);
}

QByteArray modulName(BridgeRequest::Modul modul)
{
    return modul == BridgeRequest::Modul::Articles ? "articles" : "categories";
}

} // namespace

BridgeRequest::Kind BridgeRequest::kindOf(const QString &address, Modul modul)
{
    const QString upper = address.toUpper();
    // Matters for an address with several tags: one holding both "[EUROSTOCKS]" and "[SHOPWARE6]"
    // gets its articles from EuroStocks, the first match in the table, and its categories from
    // Shopware 6.
    if (modul == Modul::Categories && upper.contains(QLatin1String("[SHOPWARE6]")))
        return Kind::Shopware6;
    for (const KindInfo &info : kKinds)
        if (upper.contains(QLatin1String(info.tag)))
            return info.kind;
    if (address.contains(QLatin1String("[APP_")))
        return Kind::App;
    // Also the result for an unknown tag or a lower-case "[app_": the whole address is then used
    // as the base of the script's URL.
    return Kind::OwnScript;
}

QString BridgeRequest::appCode(const QString &address)
{
    return textBetween(address, QStringLiteral("[APP_"), QStringLiteral("]"));
}

BridgeRequest::Call BridgeRequest::build(const BridgeAccess &access, Modul modul, const QString &page)
{
    Call call;
    call.kind = kindOf(access.address, modul);
    call.modul = modul;
    const bool articles = modul == Modul::Articles;
    const QByteArray basic =
        "Basic " + (access.user + QLatin1Char(':') + access.password).toLocal8Bit().toBase64();
    const QList<QPair<QByteArray, QByteArray>> authHeaders = {
        { "Authorization", basic },
        { "X-API-USERNAME", access.user.toUtf8() },
        { "X-API-PASSWORD", access.password.toUtf8() },
    };

    // Returns before any form is made, so the body stays empty and the credentials stay out of the
    // URL.
    if (call.kind == Kind::OwnScript) {
        call.url = access.address + QStringLiteral("/kalvento_api.php?modul=") + QLatin1String(modulName(modul));
        // The page passes through toInt(), so an empty or non-numeric page is requested as page 0.
        if (articles)
            call.url += QStringLiteral("&page=") + QString::number(page.toInt());
        call.headers = authHeaders;
        call.timeoutMs = timeoutMs(articles ? 180 : 90);
        return call;
    }

    const QString relay = ServiceEndpoints::instance().url(QStringLiteral("kvapiurl"));
    FormEncoder form;
    if (call.kind == Kind::App) {
        const QString code = appCode(access.address);
        call.url = ApiRequest::joinUrl(relay, QStringLiteral("interface/api.php"));
        form.add(QStringLiteral("app"), code).add(QStringLiteral("modul"), QLatin1String(modulName(modul)));
        if (articles)
            form.add(QStringLiteral("page"), page);
        form.add(QStringLiteral("username"), access.user).add(QStringLiteral("password"), access.password);
        // The option text travels as Base64 of its UTF-8 bytes inside the form field.
        if (articles)
            form.add(QStringLiteral("template"), QString::fromLatin1(access.fixText.toUtf8().toBase64()));
        form.add(QStringLiteral("url"), access.address);
        // The app kind sends the credentials twice, in the form and in these headers; the tagged
        // relay kinds send them in the form only.
        call.headers = authHeaders;
        call.timeoutMs = timeoutMs(30);
        if (articles)
            // The code names a file of the log folder: kept to a plain name.
            call.logName = ShopPicture::safePart(code) + QLatin1Char('_') + ShopPicture::safePart(page)
                + QStringLiteral(".log");
    } else {
        const KindInfo *info = infoOf(call.kind);
        call.url = ApiRequest::joinUrl(relay, QLatin1String(info->script));
        form.add(QStringLiteral("modul"), QLatin1String(modulName(modul)));
        if (articles)
            form.add(QStringLiteral("page"), page);
        // Cuts the address at its first "[", so "shop[GAMBIO]" is sent as "shop". The app kind
        // above sends its address with the tag.
        const int bracket = access.address.indexOf(QLatin1Char('['));
        form.add(QStringLiteral("username"), access.user)
            .add(QStringLiteral("password"), access.password)
            .add(QStringLiteral("url"), bracket < 0 ? access.address : access.address.left(bracket));
        // The collection comes from the option text: "COLLECTIONID[42]" sends collection_id 42.
        // Without that marker the field is left out altogether.
        if (call.kind == Kind::Shopify && access.fixText.contains(QLatin1String("COLLECTIONID[")))
            form.add(QStringLiteral("collection_id"),
                     textBetween(access.fixText, QStringLiteral("COLLECTIONID["), QStringLiteral("]")));
        call.timeoutMs = timeoutMs(articles ? info->articleSeconds : info->categorySeconds);
        if (articles && info->logPrefix)
            call.logName = QLatin1String(info->logPrefix) + page + QStringLiteral(".log");
    }
    call.headers.prepend({ "Content-Type", "application/x-www-form-urlencoded" });
    call.body = form.body();
    return call;
}

BridgeRequest::Result BridgeRequest::send(QNetworkAccessManager &manager, const Call &call, const QString &logFolder)
{
    Result result;
    const QUrl url(call.url);
    // The credentials go with every call, in the form or the headers.
    if (!ApiRequest::mayCarryCredentials(url, result.error))
        return result;
    QNetworkRequest request(url);
    for (const auto &header : call.headers)
        request.setRawHeader(header.first, header.second);

    // PrestaShop's relay script answers an article page now and then with
    // nothing at all.
    const int attempts = call.kind == Kind::PrestaShop && call.modul == Modul::Articles ? 3 : 1;
    ApiReply reply;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        reply = call.body.isEmpty() ? ApiRequest::get(manager, request, call.timeoutMs)
                                    : ApiRequest::post(manager, request, call.body, call.timeoutMs);
        // Any content ends the loop, even the body of an error reply. The last attempt leaves
        // before the pause, so three attempts wait twice: with 30 s per request that is at most
        // about 96 s.
        if (!reply.rawBody.isEmpty() || attempt == attempts)
            break;
        qInfo() << "try again in 3 seconds";
        pauseMs(3000);
    }
    // Written before the result is checked, so failed replies are logged too. The name is appended
    // directly, so logFolder has to end with a separator.
    if (!call.logName.isEmpty() && !logFolder.isEmpty())
        writeTextFile(logFolder + call.logName, QString::fromUtf8(reply.rawBody));
    if (!reply.ok) {
        result.error = reply.errorText;
        // The body is handed over on failure as well, so the caller can still look at what the
        // server sent.
        result.body = reply.rawBody;
        return result;
    }
    result.ok = true;
    result.body = reply.rawBody;
    return result;
}
