/*
 * Plays the marketplace site for tests out of one HTTPS server, with the public fields as its
 * script. Requests without a route of their own reach dispatch(), which answers simple pages
 * itself and passes the rest to webApi() or wizard(). Both ask sessionOf() who is calling, so a
 * test first gets a session through writeBrowserSession() or the company log-in. The wizard turns
 * a posted form into an entry of ads, which the list and detail answers then show, while state
 * changes and deletions are noted in states and deleted and leave that entry as it was.
 */
#include "FakeWillhaben.h"

#include "common/AccountCookieFile.h"
#include "common/PersistentCookieJar.h"
#include "common/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkCookie>

namespace {

using Reply = FakeHttpServer::Reply;

Reply json(int status, const QByteArray &body)
{
    Reply r;
    r.status = status;
    r.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json;charset=UTF-8"));
    r.body = body;
    return r;
}

Reply html(const QByteArray &body, int status = 200)
{
    // The header declares Latin-1, so an umlaut in a UTF-8 literal would be misread; the fixed
    // pages here write entities such as "&ouml;" instead.
    Reply r;
    r.status = status;
    r.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=ISO-8859-1"));
    r.body = body;
    return r;
}

Reply redirect(const QByteArray &location, const QList<QByteArray> &cookies = {})
{
    Reply r;
    r.status = 302;
    r.location = location;
    // Each cookie gets a Set-Cookie header of its own, because several cookies cannot be folded
    // reliably into one such header.
    for (const QByteArray &cookie : cookies)
        r.headers << qMakePair(QByteArray("Set-Cookie"), cookie);
    return r;
}

// A form body as the site reads it (Latin-1 bytes after percent-decoding).
QUrlQuery form(const QByteArray &body)
{
    // Cuts each pair at its first '=', so "a=b=c" gives the value "b=c", and a pair without '='
    // gets an empty value. The escapes become single Latin-1 characters: "heading=B%FCro" yields
    // "Büro". A '+' stays a '+', since fromPercentEncoding() does not turn it into a space.
    QUrlQuery query;
    for (const QByteArray &pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        const QByteArray name = QByteArray::fromPercentEncoding(eq < 0 ? pair : pair.left(eq));
        const QByteArray value = eq < 0 ? QByteArray() : QByteArray::fromPercentEncoding(pair.mid(eq + 1));
        query.addQueryItem(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return query;
}

// Two groups with different controls: a checkbox group with 51 ticked and 52 not, and a radio
// group with 60 ticked. The ticks are written both as checked="checked" and as a bare checked, so
// a parser has to take either form.
const QByteArray kDefaultUpselling =
    "<form><input type=\"hidden\" name=\"_upsellingProductGroups[0].selectedProducts\" value=\"on\"/>"
    "<input type=\"checkbox\" id=\"productId-51\" name=\"upsellingProductGroups[0].selectedProducts\" "
    "value=\"51\" checked=\"checked\"> Top-Anzeige 9,90 EUR"
    "<input type=\"checkbox\" id=\"productId-52\" name=\"upsellingProductGroups[0].selectedProducts\" "
    "value=\"52\"> Hervorheben 4,90 EUR"
    "<input type=\"hidden\" name=\"_upsellingProductGroups[1].selectedProducts\" value=\"on\"/>"
    "<input type=\"radio\" id=\"productId-60\" name=\"upsellingProductGroups[1].selectedProducts\" "
    "value=\"60\" checked> Paket XL</form>";

} // namespace

FakeWillhaben::FakeWillhaben(QObject *parent)
    : QObject(parent)
{
    m_server.enableTls();
    m_server.setFallback([this](const FakeHttpServer::Request &request) { return dispatch(request); });
}

void FakeWillhaben::install()
{
    // All three endpoints share one server and differ only in the path prefix, which is how
    // dispatch() tells them apart: "messaging-proxy/v1" under the messaging base arrives as
    // "/msg/messaging-proxy/v1".
    ServiceEndpoints &endpoints = ServiceEndpoints::instance();
    endpoints.setUrl(QStringLiteral("willhabenweb"), m_server.url(QStringLiteral("/")));
    endpoints.setUrl(QStringLiteral("willhabenmessaging"), m_server.url(QStringLiteral("/msg/")));
    endpoints.setUrl(QStringLiteral("makerweb"), m_server.url(QStringLiteral("/maker/")));
    // Fills in a browser agent only when there is none, so a value the test has set stays.
    if (qApp && qApp->property("browseragent").toString().isEmpty())
        qApp->setProperty("browseragent", QStringLiteral("Mozilla/5.0 (Test)"));
}

void FakeWillhaben::writeBrowserSession(const QString &userName, const QString &ownSession)
{
    // sessionOf() accepts only sessions it knows, so another account's has to be remembered here.
    // Nothing removes it again; it stays valid as long as the fake lives.
    if (!ownSession.isEmpty() && ownSession != session)
        m_otherSessions << ownSession;
    PersistentCookieJar jar(nullptr, AccountCookieFile::name(QStringLiteral("willhaben_nx_"), userName));
    QNetworkCookie sessionCookie("wh_session", (ownSession.isEmpty() ? session : ownSession).toUtf8());
    sessionCookie.setPath(QStringLiteral("/"));
    // Without an expiration date QNetworkCookie counts as a session cookie, not one meant to
    // outlast the browser.
    sessionCookie.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(30));
    QNetworkCookie csrfCookie("x-bbx-csrf-token", csrf.toUtf8());
    csrfCookie.setPath(QStringLiteral("/"));
    csrfCookie.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(30));
    // Neither cookie names a domain, so the host has to come from this URL; with another host they
    // would not be sent back to the fake.
    jar.setCookiesFromUrl({ sessionCookie, csrfCookie }, QUrl(m_server.url(QStringLiteral("/"))));
}

void FakeWillhaben::addCompany(const QString &organisation, const QString &userName, const QString &password)
{
    // The log-in hands every company the same session, so a company sees the ads of the first
    // account.
    m_companies.append({ organisation, userName, password });
}

QList<FakeHttpServer::Request> FakeWillhaben::requests(const QString &path) const
{
    // Compares the whole path: asking for "/webapi/iad/bulkchange" does not return requests to
    // longer paths below it.
    QList<FakeHttpServer::Request> out;
    for (const auto &r : m_server.requests())
        if (r.path == path)
            out << r;
    return out;
}

bool FakeWillhaben::hasSession(const FakeHttpServer::Request &request) const
{
    return !sessionOf(request).isEmpty();
}

QString FakeWillhaben::sessionOf(const FakeHttpServer::Request &request) const
{
    // For "a=1; wh_session=s3ss10n" the second pair is trimmed of its leading space, loses the
    // name and leaves "s3ss10n", which is returned if known. An unknown value does not end the
    // search; a later pair may still match.
    for (const QByteArray &pair : request.header("Cookie").split(';')) {
        const QByteArray cookie = pair.trimmed();
        if (!cookie.startsWith("wh_session="))
            continue;
        const QString value = QString::fromUtf8(cookie.mid(int(qstrlen("wh_session="))));
        if (value == session || m_otherSessions.contains(value))
            return value;
    }
    return QString();
}

bool FakeWillhaben::ownedBy(const Ad &ad, const QString &owner) const
{
    // The empty session is resolved at each call, so when a test changes session, the ads without
    // one of their own move along with it.
    return (ad.session.isEmpty() ? session : ad.session) == owner;
}

FakeHttpServer::Reply FakeWillhaben::dispatch(const FakeHttpServer::Request &request)
{
    const QString path = request.path;
    // Runs before any of the fake's data is read, so a hook that changes ads, states or
    // publishLost already affects the answer to this very request.
    if (onRequest)
        onRequest(request);
    // Needs no session. Each record is code=name and ends in "||", the last one too, so splitting
    // at "||" leaves an empty piece at the end.
    if (path == QLatin1String("/maker/kalvento_v2/v2_getwillhaben_zip.php"))
        return html("9911=Wien Innere Stadt||9912=Wien Leopoldstadt||");
    if (path == QLatin1String("/iad/admin")) {
        // Only the page says so: no session is dropped, and the same cookie is accepted
        // afterwards.
        if (request.query.queryItemValue(QStringLiteral("islogout")) == QLatin1String("true"))
            return html("<html>Abgemeldet</html>");
        if (request.method == "POST") {
            const QUrlQuery fields = form(request.body);
            for (const Company &c : qAsConst(m_companies)) {
                if (fields.queryItemValue(QStringLiteral("org_name")) == c.organisation
                    && fields.queryItemValue(QStringLiteral("username")) == c.userName
                    && fields.queryItemValue(QStringLiteral("password")) == c.password)
                    return redirect("/iad/admin?page=home", { "wh_session=" + session.toUtf8() + "; Path=/",
                                                              "x-bbx-csrf-token=" + csrf.toUtf8() + "; Path=/" });
            }
            // A failed log-in is a page with status 200. The client has to notice the missing
            // redirect and cookies, not an error status.
            return html("<html>Login fehlgeschlagen</html>");
        }
        if (!hasSession(request))
            return html("<html>Bitte einloggen</html>");
        return html("<table><tr><td>Firmenname</td><td>Muster GmbH</td></tr>"
                    "<tr><td>Firmenadresse</td><td>Hauptstr. 1, 1010 Wien</td></tr></table>");
    }
    if (path.startsWith(QLatin1String("/webapi/")) || path.startsWith(QLatin1String("/msg/")))
        return webApi(request);
    // The first test is a prefix, so it also takes in the edit, editText, fehler and done pages
    // below "/iad/adinput/bap".
    if (path.startsWith(QLatin1String("/iad/adinput/bap")) || path == QLatin1String("/iad/anzeigenaufgabe/marktplatz")
        || path == QLatin1String("/iad/uploadimage"))
        return wizard(request);
    if (path == QLatin1String("/iad/ajax/bapinput/category/suggestions"))
        return json(200, "{\"suggestions\":[{\"pathToLeafNode\":true,\"categoryPath\":[{\"name\":\"M&ouml;bel\","
                         "\"treeId\":1},{\"name\":\"Tische &amp; St\\u00fchle\",\"treeId\":2}]},"
                         "{\"pathToLeafNode\":false,\"categoryPath\":[{\"name\":\"Haus\",\"treeId\":3}]},"
                         "{\"pathToLeafNode\":true,\"categoryPath\":[]}]}");
    // The public entry page of the marketplace search: anyone gets the
    // csrf cookie that the site's pages then expect as a header.
    if (path == QLatin1String("/iad/kaufen-und-verkaufen")) {
        Reply r = html("<html><h1>Marktplatz</h1></html>");
        r.headers << qMakePair(QByteArray("Set-Cookie"), "x-bbx-csrf-token=" + csrf.toUtf8() + "; Path=/");
        return r;
    }
    // The hidden field "other" stands outside the contact form, so a client that gathers fields
    // from the whole page instead of the form sends one too many.
    if (path == QLatin1String("/iad/kaufen-und-verkaufen/d/sofa-123"))
        return html("<input type=\"hidden\" name=\"other\" value=\"x\"/>"
                    "<div class=\"contact-form-box\"><form action=\"/iad/contact/send\" method=\"post\">"
                    "<input type=\"hidden\" name=\"adId\" value=\"123\"/>"
                    "<input type=\"hidden\" name=\"userAction\" value=\"email.prepare\"/>"
                    "<textarea name=\"text\"></textarea></form></div>");
    if (path == QLatin1String("/iad/contact/send")) {
        // Kept before the session check, so a test can also look at a message that was turned
        // down. The refusal too has status 200 and shows only in the text.
        posted.insert(path, request.body);
        if (!hasSession(request))
            return html("Deine Anfrage konnte nicht gesendet werden");
        return html("Deine Nachricht wurde erfolgreich versendet");
    }
    if (path == QLatin1String("/iad/myprofile/myadverts"))
        return html("<html>Meine Anzeigen</html>");
    Reply notFound = html("not found", 404);
    return notFound;
}

FakeHttpServer::Reply FakeWillhaben::webApi(const FakeHttpServer::Request &request)
{
    // Comes before any path is looked at: without a session even an unknown path gives 401, not
    // 404.
    if (!hasSession(request))
        return json(401, "{\"error\":\"unauthorized\"}");
    const QString path = request.path;
    if (path == QLatin1String("/webapi/iad/user/me"))
        return json(200, "{\"id\": 5, \"uuid\" : \"" + uuid.toUtf8() + "\", \"firstName\": \"Eva\"}");
    // Other methods fall through to the 404 at the end. The new status goes into states, which
    // adList() prefers to the ad's own statusId.
    if (path.startsWith(QLatin1String("/webapi/iad/bap/deactivate/")) && request.method == "PUT") {
        const QString id = path.mid(int(qstrlen("/webapi/iad/bap/deactivate/")));
        for (const Ad &ad : qAsConst(ads))
            if (ad.id == id) {
                states.insert(id, 51);
                return json(200, "{}");
            }
        return json(404, "{\"error\":\"unknown ad\"}");
    }
    if (path.startsWith(QLatin1String("/webapi/iad/bulkchange"))) {
        // A body that is not JSON or lacks the member gives an empty array: nothing changes and
        // the answer is 200. Ids have to be strings, as toString() turns a number into an empty
        // string.
        const QJsonArray ids = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("bulkChangeAdIds")).toArray();
        QJsonArray failed;
        for (const QJsonValue &value : ids) {
            const QString id = value.toString();
            bool found = false;
            for (const Ad &ad : qAsConst(ads))
                found = found || ad.id == id;
            if (!found) {
                failed.append(id);
                continue;
            }
            // A deletion is only noted; the ad stays in ads and in the list until the test takes
            // it out. Any other method sets the status to 50.
            if (request.method == "DELETE")
                deleted << id;
            else
                states.insert(id, 50);
        }
        // Known ids are carried out even if others fail. With only "1" known, ["1","9"] sent by
        // DELETE gives 200 and the body ["9"]; sent by another method it gives 400, although "1"
        // has been set to 50.
        if (request.method == "DELETE")
            return json(200, QJsonDocument(failed).toJson(QJsonDocument::Compact));
        return failed.isEmpty() ? json(200, "{}") : json(400, "{\"error\":\"unknown ad\"}");
    }
    if (path == QLatin1String("/webapi/myatz/atverz/showpagedadsfromuser"))
        return json(200, adList(request.query.queryItemValue(QStringLiteral("page")).toInt(), sessionOf(request)));
    // An ad of another session is answered like an unknown one, with 404.
    if (path.startsWith(QLatin1String("/webapi/iad/atverz/"))) {
        const QString id = path.mid(int(qstrlen("/webapi/iad/atverz/")));
        for (const Ad &ad : qAsConst(ads))
            if (ad.id == id && ownedBy(ad, sessionOf(request)))
                return json(200, ad.detail.isEmpty() ? defaultDetail(ad) : ad.detail);
        return json(404, "{}");
    }
    const QString hal = QStringLiteral("/webapi/mcp/api/hal/") + uuid;
    if (path == hal + QStringLiteral("/conversations/"))
        return json(200, "{\"userId\":\"" + uuid.toUtf8() + "\",\"_embedded\":{\"conversations\":[{\"conversationId\":"
                             "\"c-1\",\"partnerName\":\"Max\",\"itemId\":\"123\",\"subject\":\"Sofa\"}]}}");
    // Messages are kept by full path, conversation id included, so a second one to the same
    // conversation replaces the first.
    if (path.startsWith(hal + QStringLiteral("/conversations/")) && path.endsWith(QLatin1String("/messages"))) {
        if (request.method == "POST") {
            posted.insert(path, request.body);
            return json(201, "{\"messageId\":\"m-9\"}");
        }
        return json(200, "{\"_embedded\":{\"messages\":[{\"text\":\"Hallo\"}]}}");
    }
    // Built by hand because 204 means no content, while json() would add a content type.
    if (path.startsWith(QLatin1String("/msg/messaging-proxy/v1")) && request.method == "DELETE") {
        Reply r;
        r.status = 204;
        return r;
    }
    return json(404, "{\"error\":\"not found\"}");
}

QByteArray FakeWillhaben::adList(int page, const QString &owner) const
{
    // Filtered before paging, so ads of other accounts leave no gaps in a page.
    QList<Ad> own;
    for (const Ad &ad : ads)
        if (ownedBy(ad, owner))
            own << ad;
    QJsonArray details;
    // Pages count from 1: page 1 covers indexes 0 to 49, and with 60 ads page 2 holds the last 10.
    // A missing page parameter arrives as 0 and starts at -50, so the loop ends at once and the
    // page is empty.
    for (int i = (page - 1) * 50; i >= 0 && i < own.size() && i < page * 50; ++i) {
        const Ad &ad = own.at(i);
        QJsonArray views;
        for (const QString &v : ad.pageViews)
            views.append(v);
        QJsonArray attributes{
            QJsonObject{ { "name", "PAGEVIEWS" }, { "values", views } },
            QJsonObject{ { "name", "PRICE" }, { "values", QJsonArray{ ad.price } } },
            QJsonObject{ { "name", "SEEN_BY_USER_FOLDER_MEMBERS" }, { "values", QJsonArray{ "2", "x" } } },
        };
        QJsonObject entry{
            { "id", ad.id },
            { "description", ad.title },
            { "advertStatus", QJsonObject{ { "statusId", states.value(ad.id, ad.statusId) } } },
            { "attributes", QJsonObject{ { "attribute", attributes } } },
            { "startDate", ad.startDate },
            { "advertImageList",
              QJsonObject{ { "advertImage", QJsonArray{ QJsonObject{ { "referenceImageUrl",
                                                                      pictureBase + ad.id + "_1.jpg" } } } } } },
        };
        // An ad without an end has no such member at all, rather than an empty string.
        if (!ad.endDate.isEmpty())
            entry.insert(QStringLiteral("endDate"), ad.endDate);
        details.append(entry);
    }
    // The total counts all ads of the owner, not those on this page, so a client can tell whether
    // to go on. An override of 0 counts as set; only negative values mean none.
    QJsonObject root{
        { "totalNumberOfAdvertDetails", totalOverride >= 0 ? totalOverride : own.size() },
        { "verticalList", QJsonArray{ QJsonObject{ { "advertDetails", details } } } },
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QByteArray FakeWillhaben::defaultDetail(const Ad &ad) const
{
    // Differs from the list on purpose of telling sources apart: "Sofa" becomes "Sofa &amp; mehr",
    // there are two pictures instead of one, and the category is 4711 in categoryTreeId but 4712
    // in the link.
    QJsonObject detail{
        { "description", ad.title + " &amp; mehr" },
        { "categoryTreeId", 4711 },
        { "attributes", QJsonObject{ { "attribute", QJsonArray{ QJsonObject{ { "name", "DESCRIPTION" },
                                                                              { "values", QJsonArray{ "Sehr gut erhalten" } } } } } } },
        { "widgets", QJsonArray{ QJsonObject{ { "type", "CATEGORIES" },
                                              { "contextLinkList", QJsonArray{ QJsonObject{ { "uri", "https://x/?ATTRIBUTE_TREE=4712" } } } } } } },
        { "advertImageList",
          QJsonObject{ { "advertImage",
                         QJsonArray{ QJsonObject{ { "referenceImageUrl", pictureBase + ad.id + "_1.jpg" } },
                                     QJsonObject{ { "referenceImageUrl", pictureBase + ad.id + "_2.jpg" } } } } } },
        { "attributeInformation",
          QJsonArray{ QJsonObject{ { "treeAttributeElement", QJsonObject{ { "label", QString::fromUtf8("Übergabe") } } },
                                   { "values", QJsonArray{ QJsonObject{ { "label", "Versand" }, { "treeId", 1 } },
                                                           QJsonObject{ { "label", "Selbstabholung" }, { "treeId", 2 } } } } },
                      QJsonObject{ { "treeAttributeElement", QJsonObject{ { "label", "Zustand" } } },
                                   { "values", QJsonArray{ QJsonObject{ { "label", "Gebraucht" }, { "treeId", 22 } } } } } } },
    };
    return QJsonDocument(detail).toJson(QJsonDocument::Compact);
}

FakeHttpServer::Reply FakeWillhaben::wizard(const FakeHttpServer::Request &request)
{
    // Unlike the web API, the wizard sends a caller without a session to the log-in page instead
    // of answering 401.
    if (!hasSession(request))
        return redirect("/iad/myprofile/login");
    const QString path = request.path;
    if (path == QLatin1String("/iad/anzeigenaufgabe/marktplatz"))
        return html("<form><input type=\"hidden\" name=\"execution\" value=\"" + firstToken.toUtf8() + "\"/></form>");
    if (path == QLatin1String("/iad/uploadimage")) {
        // Counted up first, so the first picture is kept under "/iad/uploadimage1" and its
        // thumbnail is t1.jpg. The count runs on from one ad to the next.
        ++picturesUploaded;
        posted.insert(path + QString::number(picturesUploaded), request.body);
        return json(200, "{\"thumbnailUrl\":\"https://cache.willhaben.at/t" + QByteArray::number(picturesUploaded) + ".jpg\"}");
    }
    if (path == QLatin1String("/iad/adinput/bap/editText")) {
        posted.insert(path, request.body);
        // An absolute address, while the wizard's other fixed redirects are plain paths; the
        // client has to follow both kinds.
        return redirect(m_server.url(QStringLiteral("/iad/adinput/bap/edit?execution=e9s1")).toUtf8());
    }
    if (path == QLatin1String("/iad/adinput/bap/edit")) {
        if (request.method == "POST") {
            posted.insert(path, request.body);
            return redirect("/iad/myprofile/myadverts");
        }
        return html("<form>Bearbeiten</form>");
    }
    if (path == QLatin1String("/iad/adinput/bap/fehler"))
        return html("<ul class=\"error-message\"><li><b>Titel</b> ist zu kurz</li><li>Preis fehlt</li></ul>");
    if (path == QLatin1String("/iad/adinput/bap/done"))
        return html("<html>Fertig</html>");

    // From here on the step is read from the token. With firstToken "e1s1" the stem is "e1s", so
    // "e1s3" means step 3, and a token with another stem gives 0. Only one character is cut off,
    // so firstToken has to end in the single digit 1.
    const QString token = request.query.queryItemValue(QStringLiteral("execution"));
    const QString stem = firstToken.left(firstToken.size() - 1);
    const int step = token.startsWith(stem) ? token.mid(stem.size()).toInt() : 0;
    // Without delivery the steps are 1 ad form, 2 pictures, 3 upselling, 4 publishing; the
    // delivery page slips in as step 3 and moves the last two to 4 and 5.
    const int upsellingStep = offerDelivery ? 4 : 3;
    const int lastStep = upsellingStep + 1;
    if (request.method == "POST") {
        // Kept as "step1", "step2" and so on before anything is decided, so refused and lost posts
        // can be looked up too. Posting a step again replaces its entry.
        posted.insert(QStringLiteral("step") + QString::number(step), request.body);
        if (step == 1) {
            if (form(request.body).queryItemValue(QStringLiteral("heading")).isEmpty())
                return redirect("/iad/adinput/bap/fehler");
            // The later steps do not repeat these fields, so they wait here for the last one.
            m_pendingAd = form(request.body);
            return redirect("/iad/adinput/bap?execution=" + (stem + QStringLiteral("2")).toUtf8());
        }
        // Has to come before the publishing below: the form stays pending, and a repeated post
        // with publishLost switched off still makes the ad.
        if (step == lastStep && publishLost) {
            FakeHttpServer::Reply broken;
            broken.body = "<html>";
            broken.truncate = true;
            return broken;
        }
        if (step == lastStep) {
            // A published ad joins the account's list, started now.
            if (!lastPayLocation.contains("error=true") && !m_pendingAd.isEmpty()) {
                Ad ad;
                // The id is not advanced here: two ads published in a row share it unless the test
                // changes newAdId in between.
                ad.id = newAdId;
                // The first account's ad keeps an empty session, which ownedBy() reads as that
                // account.
                if (sessionOf(request) != session)
                    ad.session = sessionOf(request);
                ad.title = m_pendingAd.queryItemValue(QStringLiteral("heading"), QUrl::FullyDecoded);
                ad.price = m_pendingAd.queryItemValue(QStringLiteral("price"), QUrl::FullyDecoded);
                // The same moment with its clock time moved to the wanted offset, so time and
                // suffix agree.
                const QDateTime started = QDateTime::currentDateTime().toOffsetFromUtc(startOffsetSeconds);
                // The sign is written separately, so the digits come from the absolute value: 3600
                // gives "+0100", and -12600 gives "-0330" from 12600 / 3600 = 3 and 1800 / 60 =
                // 30.
                const int offset = qAbs(startOffsetSeconds);
                ad.startDate = started.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                    + QStringLiteral("%1%2%3")
                          .arg(startOffsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                          .arg(offset / 3600, 2, 10, QLatin1Char('0'))
                          .arg(offset % 3600 / 60, 2, 10, QLatin1Char('0'));
                const QJsonObject description{ { "name", "DESCRIPTION" },
                                               { "values", QJsonArray{ m_pendingAd.queryItemValue(QStringLiteral("description"),
                                                                                                   QUrl::FullyDecoded) } } };
                // With a detail record of its own the ad shows the posted title and description;
                // left empty, defaultDetail() would answer with made-up ones.
                ad.detail = QJsonDocument(QJsonObject{ { "description", ad.title },
                                                       { "categoryTreeId", 4711 },
                                                       { "attributes", QJsonObject{ { "attribute", QJsonArray{ description } } } } })
                                .toJson(QJsonDocument::Compact);
                ads.append(ad);
                // Emptied so that posting the last step twice does not add the ad a second time.
                m_pendingAd.clear();
            }
            return redirect(lastPayLocation);
        }
        return redirect("/iad/adinput/bap?execution=" + (stem + QString::number(step + 1)).toUtf8());
    }
    // The upload address already names the id the ad will have, although the ad joins the list
    // only at the last step.
    if (step == 2)
        return html("<div data-upload=\"/iad/uploadimage?adId=" + newAdId.toUtf8() + "&verticalId=5\"></div>");
    if (offerDelivery && step == 3)
        return html("<form><input name=\"deliveryOption\" value=\"optout\"></form>");
    if (step == upsellingStep)
        return html(upsellingPage.isEmpty() ? kDefaultUpselling : upsellingPage);
    return html("<form><button name=\"_eventId_payAndPublish\">Jetzt kostenlos ver&ouml;ffentlichen</button></form>");
}
