/*
 * Imitates a set of PHP scripts below "/v2" that act on accounts and ads held in memory. A request
 * registered through route() passes checked(), which verifies the log-in headers, tells the
 * observer, checks the list token and then runs an override or the normal handler. Handlers read
 * or change the shared ads, so a state set by one script shows up in the next listing. Failures
 * travel as XML error documents with HTTP status 200, which means callers must look at the body.
 * The clock, if set, decides both the challenge check and which ads are listed yet.
 */
#include "FakeRelay.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The defaults suit the plain "OK" answers; JSON and XML replies pass their own content type.
// Status 200 is also used for error documents.
FakeHttpServer::Reply text(const QByteArray &body, const QByteArray &type = "text/plain; charset=utf-8", int status = 200)
{
    FakeHttpServer::Reply r;
    r.status = status;
    r.body = body;
    r.headers.append({ "Content-Type", type });
    return r;
}

FakeHttpServer::Reply json(const QJsonDocument &doc)
{
    return text(doc.toJson(QJsonDocument::Compact), "application/json");
}

FakeHttpServer::Reply message(const QByteArray &msg)
{
    return FakeRelay::errorDocument(msg);
}

// Encodes the 20 raw digest bytes, not their hex form, which gives 28 characters. The MD5 helper
// below returns 32 lowercase hex digits instead, and the header comparison depends on this
// difference.
QByteArray sha1Base64(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1).toBase64();
}

QByteArray md5HexOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// Wraps a value as {"value": v}, the form in which the ad scripts carry most of their fields.
QJsonObject valueObject(const QJsonValue &v)
{
    return QJsonObject{ { QStringLiteral("value"), v } };
}

} // namespace

// TLS is switched on before the routes are added. Script names are registered without "/v2", which
// route() puts in front, and the same short names serve as keys for overrides and delays.
FakeRelay::FakeRelay(bool tls, QObject *parent)
    : QObject(parent)
{
    if (tls)
        m_server.enableTls();
    route("GET", QStringLiteral("/validate_account.php"), [this](const FakeHttpServer::Request &r) { return validate(r); });
    // The two states are the required one and the new one: pausing needs an active ad, resuming a
    // paused one. Ending passes an empty required state and so works from either.
    route("GET", QStringLiteral("/ad_pause.php"),
          [this](const FakeHttpServer::Request &r) { return stateChange(r, QStringLiteral("ACTIVE"), QStringLiteral("PAUSED")); });
    route("GET", QStringLiteral("/ad_resume.php"),
          [this](const FakeHttpServer::Request &r) { return stateChange(r, QStringLiteral("PAUSED"), QStringLiteral("ACTIVE")); });
    route("GET", QStringLiteral("/ad_end.php"),
          [this](const FakeHttpServer::Request &r) { return stateChange(r, QString(), QStringLiteral("DELETED")); });
    route("GET", QStringLiteral("/ad_extend.php"), [this](const FakeHttpServer::Request &r) { return extend(r); });
    route("GET", QStringLiteral("/ads.php"), [this](const FakeHttpServer::Request &r) { return adsPage(r); });
    route("GET", QStringLiteral("/adsdetails.php"), [this](const FakeHttpServer::Request &r) { return adDetails(r); });
    // The three statistics scripts share one handler; 0 selects views, 1 watchers and 2 whether an
    // ad can be extended.
    route("POST", QStringLiteral("/ad_vip.php"), [this](const FakeHttpServer::Request &r) { return stats(r, 0); });
    route("POST", QStringLiteral("/ad_watchlist.php"), [this](const FakeHttpServer::Request &r) { return stats(r, 1); });
    route("POST", QStringLiteral("/ad_extendlist.php"), [this](const FakeHttpServer::Request &r) { return stats(r, 2); });
    route("GET", QStringLiteral("/categories.php"), [](const FakeHttpServer::Request &) {
        return text(R"({"category":{"value":{"category":[{"id":"161","localized-name":{"value":"Elektronik"},)"
                    R"("category":[{"id":"225","localized-name":{"value":"Handy & Telefon"}}]},)"
                    R"({"id":"80","localized-name":{"value":"Haus & Garten"}}]}}})",
                    "application/json");
    });
    route("GET", QStringLiteral("/metadata.php"), [](const FakeHttpServer::Request &r) {
        // The category id is echoed into the attribute name, so id 225 gives "cat225.condition"
        // and a test can tell which category was asked for.
        const QByteArray id = r.query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded).toUtf8();
        return text(R"({"ad:attributes":{"ad:attribute":[{"name":"cat)" + id
                        + R"(.condition","declaredType":"ENUM","values":["neu","gebraucht"]}]}})",
                    "application/json");
    });
    // Kept in a member that the route reads at request time, so a later change takes effect
    // without registering the route again.
    m_suggestions = R"([{"categoryId":225,"subtitle":"Handy &amp; Telefon","attributes":{"zustand":"neu","art":"smartphone"}},)"
                    R"({"categoryId":161,"subtitle":"Elektronik"}])";
    route("GET", QStringLiteral("/ad_match_categories.php"),
          [this](const FakeHttpServer::Request &) { return text(m_suggestions, "application/json"); });
    // The postal-code lookup carries no account headers.
    m_server.on("GET", QStringLiteral("/v2/ebay_zip.php"), [this](const FakeHttpServer::Request &r) {
        // This route bypasses checked(), so it has to look up its override itself, under the name
        // without "/v2". Refusal counting, the observer and the configured delays do not apply
        // here.
        auto it = m_overrides.constFind(QStringLiteral("/ebay_zip.php"));
        return it != m_overrides.constEnd() ? (*it)(r) : places(r);
    });
    addPublishingScripts();
    addConversationScripts();
    addAgentScripts();
}

// Builds either a flat document or a namespaced one with the error two levels deeper. The code
// follows the message in the flat form and precedes it in the nested one, and is left out when
// empty. The message goes in as it is, so it must already be valid XML text. The 401 in the nested
// form is just an attribute; the HTTP status stays 200.
FakeHttpServer::Reply FakeRelay::errorDocument(const QByteArray &message, bool nested, const QByteArray &code)
{
    const QByteArray coded = code.isEmpty() ? QByteArray() : "<code>" + code + "</code>";
    if (!nested)
        return text("<api-base-error><message>" + message + "</message>" + coded + "</api-base-error>", "application/xml");
    return text("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                "<api-base-error xmlns=\"http://www.ebayclassifiedsgroup.com/schema/types/v1\" http-status-code=\"401\">"
                "<api-errors><api-error>" + coded + "<message>" + message + "</message></api-error></api-errors>"
                "</api-base-error>",
                "application/xml");
}

QString FakeRelay::baseUrl() const
{
    return m_server.url(QStringLiteral("/v2/"));
}

QString FakeRelay::challengeWord()
{
    return QStringLiteral("kq");
}

// Accounts are keyed by user name, so adding one with the same name replaces the earlier account.
void FakeRelay::addAccount(const Account &account)
{
    m_accounts.insert(account.userName, account);
}

void FakeRelay::addAd(const Ad &ad)
{
    m_ads.insert(ad.id, ad);
}

// The reply is captured by value and served for each later request of the script until another
// override takes its place. Log-in and token checks still run before it.
void FakeRelay::overrideScript(const QString &script, const FakeHttpServer::Reply &reply)
{
    m_overrides.insert(script, [reply](const FakeHttpServer::Request &) { return reply; });
}

void FakeRelay::overrideScript(const QString &script, Script handler)
{
    m_overrides.insert(script, std::move(handler));
}

void FakeRelay::addScript(const QByteArray &method, const QString &script, Script handler)
{
    route(method, script, std::move(handler));
}

// Puts the common checks around a handler and registers it below "/v2". Delays are looked up per
// request, so they can be set after construction.
void FakeRelay::route(const QByteArray &method, const QString &script, Script handler)
{
    m_server.on(method, QStringLiteral("/v2") + script, [this, script, handler](const FakeHttpServer::Request &r) {
        FakeHttpServer::Reply reply = checked(r, script, handler);
        // The longer of the two delays wins; they are not added. A reply asking for 200 ms with
        // 500 ms set for its script waits 500 ms, and a script without an entry counts as 0.
        reply.delayMs = qMax(reply.delayMs, m_delays.value(script));
        return reply;
    });
}

QList<FakeHttpServer::Request> FakeRelay::requests(const QString &script) const
{
    QList<FakeHttpServer::Request> list;
    for (const auto &r : m_server.requests())
        if (r.path == QStringLiteral("/v2") + script)
            list.append(r);
    return list;
}

// Returns the reason for turning a request away, or an empty string if its headers are accepted.
// The password must arrive twice: as Base64 of the SHA-1 of its UTF-8 bytes, and as plain Latin-1
// text.
QString FakeRelay::refusal(const FakeHttpServer::Request &req) const
{
    const QString user = QString::fromLatin1(req.header("USERNAME"));
    auto it = m_accounts.constFind(user);
    if (it == m_accounts.constEnd() || req.header("PASSWORD") != sha1Base64(it->password.toUtf8())
        || req.header("PASSWORD2") != it->password.toLatin1())
        return QStringLiteral("Unknown user");

    // The challenge is the MD5 of a time stamp and cannot be turned back into a time, so the
    // hashes of nearby seconds are tried instead. At 12:00:00, a distance of 2 tests 12:00:02 and
    // then 11:59:58. The loop ends at the first match or once challengeWindowSeconds is passed.
    const QByteArray chalpi = req.header("CHALPI");
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    bool fresh = false;
    // Nearest seconds first: a fresh challenge matches at once.
    for (int d = 0; d <= challengeWindowSeconds && !fresh; ++d) {
        for (int s : { d, -d }) {
            if (!fresh && (d > 0 || s == 0))
                fresh = md5HexOf(now.addSecs(s).toString(QStringLiteral("yyyyMMddHHmmss")).toUtf8()) == chalpi;
        }
    }
    // The answer hashes user name, challenge word and the challenge exactly as received, joined in
    // this order without separators. Both a recent challenge and the right answer are required.
    const QByteArray answer = sha1Base64(user.toUtf8() + challengeWord().toUtf8() + chalpi);
    if (!fresh || req.header("CHALPO") != answer)
        return QStringLiteral("Security Violation");
    return QString();
}

// The order of steps matters: a refused request never reaches the observer, and a wrong token is
// reported even if the script has an override.
FakeHttpServer::Reply FakeRelay::checked(const FakeHttpServer::Request &req, const QString &script,
                                         const Script &handler)
{
    const QString refused = refusal(req);
    if (!refused.isEmpty()) {
        ++m_refusals;
        return message(refused.toUtf8());
    }
    // Called before the token check and the override lookup, so a callback that changes either one
    // affects the very request it is told about.
    if (onRequest)
        onRequest(script);
    const bool listScript = script == QLatin1String("/ads.php") || script == QLatin1String("/adsdetails.php");
    // Just the two listing scripts compare the token, and only while checksToken is set. The
    // account is known to exist here, because refusal() has already accepted its user name.
    if (checksToken && listScript
        && req.header("TOKEN") != m_accounts.value(QString::fromLatin1(req.header("USERNAME"))).userIdToken.toUtf8())
        return errorDocument("Invalid token", nestedErrorDocument, nestedErrorDocument ? "401" : QByteArray());
    auto it = m_overrides.constFind(script);
    if (it != m_overrides.constEnd())
        return (*it)(req);
    return handler(req);
}

FakeHttpServer::Reply FakeRelay::validate(const FakeHttpServer::Request &req)
{
    const Account account = m_accounts.value(QString::fromLatin1(req.header("USERNAME")));
    // The body is put together as text with blanks around the colons. Optional members bring their
    // own leading comma, so the closing brace can follow whichever of them came last.
    QByteArray body = "{\n  \"id\" : \"4711\",\n  \"userIdToken\" : \"" + account.userIdToken.toUtf8() + "\",\n"
                      "  \"email\" : \"" + account.userName.toUtf8() + "\",\n"
                      "  \"accountType\" : \"" + (account.commercial ? "COMMERCIAL" : "PRIVATE") + "\"";
    if (account.terminated)
        body += ",\n  \"accountStatus\" : \"TERMINATED\"";
    // Contact details are added only when the query has fromSetup=1.
    if (req.query.queryItemValue(QStringLiteral("fromSetup")) == QLatin1String("1"))
        body += ",\n  \"preferences\" : { \"contactName\" : \"Erika Muster\", \"phoneNumber\" : \"0301234\", "
                "\"street\" : \"Hauptstr. 1\", \"locationId\" : \"3331\" }";
    body += "\n}";
    return text(body, "application/json");
}

// Changes the state only if the ad exists, is not deleted and is in the required state, where an
// empty requirement accepts any. DELETED is final: ending an ad twice gives "Ad not found" the
// second time. Pausing a paused ad gives "Ad is in state PAUSED" and changes nothing.
FakeHttpServer::Reply FakeRelay::stateChange(const FakeHttpServer::Request &req, const QString &from, const QString &to)
{
    const QString id = req.query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    auto it = m_ads.find(id);
    if (it == m_ads.end() || it->state == QLatin1String("DELETED"))
        return message("Ad not found");
    if (!from.isEmpty() && it->state != from)
        return message("Ad is in state " + it->state.toUtf8());
    it->state = to;
    return text("OK");
}

FakeHttpServer::Reply FakeRelay::extend(const FakeHttpServer::Request &req)
{
    const QString id = req.query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    auto it = m_ads.find(id);
    if (it == m_ads.end())
        return message("Ad not found");
    if (!it->extendable)
        return message("Ad can not be extended");
    // The flag is cleared on success, so a second extension is refused and the statistics script
    // then reports NOT_EXTENDABLE.
    it->extendable = false;
    return text("OK");
}

FakeHttpServer::Reply FakeRelay::adsPage(const FakeHttpServer::Request &req)
{
    // Pages count from 0, and a missing or unreadable number also means page 0.
    const int page = req.query.queryItemValue(QStringLiteral("page")).toInt();
    QJsonArray ads;
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    const QString user = QString::fromLatin1(req.header("USERNAME"));
    // Filtering comes before paging, so hidden ads leave no gaps and are not counted in
    // "numFound". An ad without an owner is shown to each user, and one with a listedFrom time
    // appears once the clock reaches it.
    QList<Ad> all;
    for (const Ad &ad : qAsConst(m_ads))
        if ((!ad.listedFrom.isValid() || ad.listedFrom <= now) && (ad.owner.isEmpty() || ad.owner == user))
            all << ad;
    // With a page size of 2 and 5 ads, page 1 covers the indexes 2 and 3, page 2 just index 4, and
    // page 3 is empty.
    for (int i = page * m_pageSize; i < all.size() && i < (page + 1) * m_pageSize; ++i) {
        const Ad &ad = all.at(i);
        QJsonObject entry{ { QStringLiteral("id"), ad.id },
                           { QStringLiteral("title"), valueObject(ad.title) },
                           { QStringLiteral("ad-status"), valueObject(ad.state) },
                           { QStringLiteral("price"),
                             QJsonObject{ { QStringLiteral("amount"), valueObject(ad.price) },
                                          { QStringLiteral("price-type"), valueObject(QStringLiteral("SPECIFIED_AMOUNT")) } } } };
        if (!ad.description.isEmpty())
            entry.insert(QStringLiteral("description"), valueObject(ad.description));
        if (!ad.postalCode.isEmpty())
            entry.insert(QStringLiteral("ad-address"),
                         QJsonObject{ { QStringLiteral("zip-code"), valueObject(ad.postalCode) } });
        if (ad.start.isValid()) {
            // The relay names the moment with its offset from UTC.
            const int offset = ad.start.offsetFromUtc();
            // The offset is written as sign, two digits of hours and two of minutes, without a
            // colon: 3600 seconds give "+0100" and -12600 give "-0330". The sign is taken
            // separately so that the divisions work on a positive number.
            const QString zone = QStringLiteral("%1%2%3")
                                     .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                     .arg(qAbs(offset) / 3600, 2, 10, QLatin1Char('0'))
                                     .arg(qAbs(offset) % 3600 / 60, 2, 10, QLatin1Char('0'));
            entry.insert(QStringLiteral("start-date-time"),
                         valueObject(ad.start.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + zone));
        }
        ads.append(entry);
    }
    QJsonArray links;
    // The "next" link appears only while ads remain. With 5 ads and a page size of 2, page 1 links
    // to page 2 because 4 < 5, and page 2 has no link because 6 is not below 5.
    if ((page + 1) * m_pageSize < all.size())
        links.append(QJsonObject{ { QStringLiteral("rel"), QStringLiteral("next") },
                                  { QStringLiteral("href"), QStringLiteral("https://api.example/ads.json?page=%1").arg(page + 1) } });
    const QJsonObject paging{ { QStringLiteral("numFound"), all.size() }, { QStringLiteral("link"), links } };
    const QJsonObject value{ { QStringLiteral("ad"), ads }, { QStringLiteral("paging"), paging } };
    return json(QJsonDocument(QJsonObject{ { QStringLiteral("ads"), valueObject(value) } }));
}

FakeHttpServer::Reply FakeRelay::adDetails(const FakeHttpServer::Request &req)
{
    const QString id = req.query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    if (!m_ads.contains(id))
        return message("Ad not found");
    const Ad ad = m_ads.value(id);
    QJsonObject price{ { QStringLiteral("price-type"), valueObject(ad.priceType) } };
    // An ad without an amount leaves the key out altogether instead of sending zero. The price
    // type comes from the ad here, while the list names a fixed one.
    if (ad.hasAmount)
        price.insert(QStringLiteral("amount"), valueObject(ad.price));
    const QJsonObject value{ { QStringLiteral("id"), ad.id },
                             { QStringLiteral("title"), valueObject(ad.title) },
                             { QStringLiteral("description"), valueObject(QStringLiteral("Beschreibung von ") + ad.title) },
                             { QStringLiteral("price"), price },
                             { QStringLiteral("ad-status"), valueObject(ad.state) } };
    return json(QJsonDocument(QJsonObject{ { QStringLiteral("ad"), valueObject(value) } }));
}

// Expects a form body such as "ids=1%2C2", which yields the ids 1 and 2. The text is split at the
// encoded comma before the parts are decoded. Unknown ids are skipped, so a reply can have fewer
// entries than were asked for.
FakeHttpServer::Reply FakeRelay::stats(const FakeHttpServer::Request &req, int kind)
{
    if (!req.body.startsWith("ids="))
        return message("Missing ids");
    QStringList ids;
    for (const QString &encoded : QString::fromLatin1(req.body.mid(4)).split(QStringLiteral("%2C")))
        ids << QUrl::fromPercentEncoding(encoded.toLatin1());
    // Recorded before the limit is checked, so a batch that is refused for its size still counts
    // as the largest one.
    m_largestBatch = qMax(m_largestBatch, ids.size());
    if (ids.size() > kMaxStatsIds)
        return message("Too many ids");
    // Extension states are sent as a bare array, whereas the two counters are wrapped in an object
    // under "counters".
    if (kind == 2) {
        QJsonArray list;
        for (const QString &id : ids)
            if (m_ads.contains(id))
                list.append(QJsonObject{ { QStringLiteral("adId"), id },
                                         { QStringLiteral("extendAdStatus"),
                                           m_ads.value(id).extendable ? QStringLiteral("CAN_BE_EXTENDED")
                                                                      : QStringLiteral("NOT_EXTENDABLE") } });
        return json(QJsonDocument(list));
    }
    QJsonArray counters;
    for (const QString &id : ids)
        if (m_ads.contains(id))
            counters.append(QJsonObject{ { QStringLiteral("adId"), id },
                                         { QStringLiteral("value"), kind == 0 ? m_ads.value(id).views
                                                                              : m_ads.value(id).watchers } });
    return json(QJsonDocument(QJsonObject{ { QStringLiteral("counters"), counters } }));
}

FakeHttpServer::Reply FakeRelay::places(const FakeHttpServer::Request &req)
{
    const QString zip = req.query.queryItemValue(QStringLiteral("zipCode"), QUrl::FullyDecoded);
    // A postal code without stored places gets an empty JSON array, not an error.
    return text(m_places.value(zip, "[]"), "application/json");
}
