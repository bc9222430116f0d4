/*
 * Answers a client's GraphQL, start page and picture requests from lists that a test fills in,
 * over one local HTTP server. A static table feeds both the definitions handed to the client and
 * the check on what comes back, so a document sent unchanged is recognised. A GraphQL request is
 * parsed, logged and announced to the test; then a due override answers it, or the document check,
 * the log-in or session check and finally the data of the session's owner. Session tokens and user
 * ids both derive from the order in which further accounts first got a session. A test calls
 * install() to direct the client's endpoints here before the client sends anything.
 */
#include "FakeShpock.h"

#include "common/AccountCookieFile.h"
#include "common/PersistentCookieJar.h"
#include "common/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkCookie>
#include <QRegularExpression>

namespace {

// One operation of the definitions: its query and its variables with the
// placeholders the Parts name ("$OFFSET$", "$itemid$", ...); the definitions
// text carries each as a complete request body in JSON.
struct Block
{
    // Used three ways: as the operationName, as the element name in the definitions text and,
    // after "shpock_", as the name of an application property.
    const char *tag;
    // Compared character for character with the query a request carries, so an edit here changes
    // what the client is given and what is accepted at the same time.
    const char *document;
    // JSON text that operationTemplate() parses; it has to be a valid object, since text that
    // fails to parse would put empty variables into the template.
    const char *variables;
};

// The order matters: publishDefinitions() publishes the first ten entries, Login to ActConfirmDC,
// as separate properties, while the publishing operations after them are found only in the whole
// text. A new entry therefore belongs at the end unless the count there changes too. A null file
// variable follows the GraphQL multipart convention, where the file travels as a form part of its
// own.
const Block kBlocks[] = {
    { "Login", "mutation Login($username: String!, $password: String!) { login(username: $username, password: $password) { token } }", "{\"username\":\"$username$\",\"password\":\"$password$\"}" },
    { "WatchList", "query WatchList($offset: Int!, $limit: Int!) { watchList(offset: $offset, limit: $limit) { total items { id title description currency price isSold } } }", "{\"offset\":\"$OFFSET$\",\"limit\":\"$LIMIT$\"}" },
    { "ItemPage", "query ItemPage($id: ID!) { item(id: $id) { result { description media { id } category numLikes startDate } } }", "{\"id\":\"$ADID$\"}" },
    { "ProfileMessages", "query ProfileMessages { profileMessages { groups { id } } }", "{}" },
    { "ActivityGroup", "query ActivityGroup($groupId: ID!, $itemId: ID!) { activityGroup(groupId: $groupId, itemId: $itemId) { id } }", "{\"groupId\":\"$groupid$\",\"itemId\":\"$itemid$\"}" },
    { "AnswerQuestion", "mutation AnswerQuestion($message: String!, $itemId: ID!, $questionId: ID, $groupId: ID) { answerQuestion(message: $message, itemId: $itemId, questionId: $questionId, groupId: $groupId) { id } }", "{\"message\":\"$message$\",\"itemId\":\"$itemid$\",\"questionId\":\"$questionid$\",\"actId\":\"$actid$\",\"groupId\":\"$groupid$\"}" },
    { "ActChat", "mutation ActChat($message: String!, $itemId: ID!, $actId: ID, $groupId: ID) { actChat(message: $message, itemId: $itemId, actId: $actId, groupId: $groupId) { id } }", "{\"message\":\"$message$\",\"itemId\":\"$itemid$\",\"questionId\":\"$questionid$\",\"actId\":\"$actid$\",\"groupId\":\"$groupid$\"}" },
    { "ActMakeOffer", "mutation ActMakeOffer($itemId: ID!, $offer: String!, $actId: ID!, $message: String, $groupId: ID) { actMakeOffer(itemId: $itemId, offer: $offer, actId: $actId, message: $message, groupId: $groupId) { id } }", "{\"itemId\":\"$itemid$\",\"offer\":\"$offer$\",\"actId\":\"$actid$\",\"message\":\"$message$\",\"groupId\":\"$groupid$\"}" },
    { "ActAcceptOffer", "mutation ActAcceptOffer($itemId: ID!, $actId: ID!, $message: String, $groupId: ID) { actAcceptOffer(itemId: $itemId, actId: $actId, message: $message, groupId: $groupId) { id } }", "{\"itemId\":\"$itemid$\",\"actId\":\"$actid$\",\"message\":\"$message$\",\"groupId\":\"$groupid$\"}" },
    { "ActConfirmDC", "mutation ActConfirmDC($itemId: ID!, $actId: ID!, $message: String, $groupId: ID) { actActConfirmDC(itemId: $itemId, actId: $actId, message: $message, groupId: $groupId) { id } }", "{\"itemId\":\"$itemid$\",\"actId\":\"$actid$\",\"message\":\"$message$\",\"groupId\":\"$groupid$\"}" },
    { "ListItem_Plus", "mutation ListItem_Plus($title: String!, $price: Int!, $description: String!, $categoryId: ID!, $currency: String!, $serializedProperties: String, $files: [Upload!]!, $photoCount: Int!, $location: String!) { listItem(title: $title, price: $price, description: $description, categoryId: $categoryId, currency: $currency, serializedProperties: $serializedProperties, files: $files, photoCount: $photoCount, location: $location) { id success errors { message } } }", "{\"title\":\"$title$\",\"price\":\"$price$\",\"description\":\"$desc$\",\"categoryId\":\"$category$\",\"currency\":\"$currency$\",\"serializedProperties\":\"[]\",\"files\":\"$files$\",\"photoCount\":\"$photocount$\",\"location\":\"$location$\"}" },
    { "EditItem_Plus", "mutation EditItem_Plus($itemId: ID!, $title: String!, $price: Int!, $description: String!, $categoryId: ID!, $currency: String!, $serializedProperties: String, $existingImages: [ID!], $files: [Upload!]!, $photoCount: Int!, $location: String!) { editItem(itemId: $itemId, title: $title, price: $price, description: $description, categoryId: $categoryId, currency: $currency, serializedProperties: $serializedProperties, existingImages: $existingImages, files: $files, photoCount: $photoCount, location: $location) { id } }", "{\"itemId\":\"$itemid$\",\"title\":\"$title$\",\"price\":\"$price$\",\"description\":\"$desc$\",\"categoryId\":\"$category$\",\"currency\":\"$currency$\",\"serializedProperties\":\"[]\",\"existingImages\":\"$existingImages$\",\"files\":\"$files$\",\"photoCount\":\"$photocount$\",\"location\":\"$location$\"}" },
    { "ListItemNEW", "mutation ListItemNEW($title: String!, $price: Int!, $description: String!, $categoryId: ID!, $currency: String!, $serializedProperties: String, $upload: Upload, $photoCount: Int!, $location: String!) { listItem(title: $title, price: $price, description: $description, categoryId: $categoryId, currency: $currency, serializedProperties: $serializedProperties, upload: $upload, photoCount: $photoCount, location: $location) { id success errors { message } } }", "{\"title\":\"$title$\",\"price\":\"$price$\",\"description\":\"$desc$\",\"categoryId\":\"$category$\",\"currency\":\"$currency$\",\"serializedProperties\":\"[]\",\"upload\":null,\"photoCount\":\"$photocount$\",\"location\":\"$location$\"}" },
    { "EditItemEDIT", "mutation EditItemEDIT($itemId: ID!, $title: String!, $price: Int!, $description: String!, $categoryId: ID!, $currency: String!, $serializedProperties: String, $photoCount: Int!, $location: String!) { editItem(itemId: $itemId, title: $title, price: $price, description: $description, categoryId: $categoryId, currency: $currency, serializedProperties: $serializedProperties, photoCount: $photoCount, location: $location) { id } }", "{\"itemId\":\"$itemid$\",\"title\":\"$title$\",\"price\":\"$price$\",\"description\":\"$desc$\",\"categoryId\":\"$category$\",\"currency\":\"$currency$\",\"serializedProperties\":\"[]\",\"photoCount\":\"$photocount$\",\"location\":\"$location$\"}" },
    { "AddItemImage", "mutation AddItemImage($imageInput: ImageInput!) { addItemImage(imageInput: $imageInput) { id } }", "{\"imageInput\":{\"itemId\":\"$itemid$\",\"fileName\":\"$filename$\",\"file\":null}}" },
    { "GetItem", "query GetItem($id: ID!) { item(id: $id) { existingImages } }", "{\"id\":\"$itemid$\"}" },
};

// Documents accepted in addition to the table but not contained in the definitions text. The line
// breaks and indentation count, because the comparison in handle() is exact.
const char *kFixedDocuments[] = {
    "mutation DelistItem($itemId: ID!, $reason: DelistItemReason!, $message: String) {\n"
    "  delistItem(itemId: $itemId, reason: $reason, message: $message) {\n    success\n    __typename\n  }\n}\n",
    "mutation LocationSearch($search: String!) {\n  locationSearch(search: $search) {\n    displayName\n"
    "    geocodeResult\n    __typename\n  }\n}\n",
};

// The first account's own user as the start page names it.
const char kSessionUser[] = "u-4711";
// One name shared by the Login reply, the written cookie file and the lookup in ownerOf(); a
// session is recognised only while the three agree.
const char kSessionCookie[] = "sp_session";

// Operations anyone may send, logged in or not.
bool isPublic(const QString &operation)
{
    // Login is answered in handle() before this is asked. For the other two the session is not
    // looked up at all, so their answers cannot depend on who sends them.
    return operation == QLatin1String("Login") || operation == QLatin1String("LocationSearch")
        || operation == QLatin1String("ItemPage");
}

// Compact output has no line breaks, which keeps a block of the definitions text on a single line.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Wraps a value the way GraphQL returns a result: member "login" with a token object becomes
// {"data":{"login":{"token":"shp-s1"}}}. The member has to be the name under which the client
// looks for its result.
QByteArray dataReply(const QString &member, const QJsonValue &value)
{
    return json({ { QStringLiteral("data"), QJsonObject{ { member, value } } } });
}

// Parts of a form-data body: name, filename, content.
struct Part
{
    // Tells the parts of an upload apart: "operations" and "map" have a meaning of their own in
    // handle(), other names count as files.
    QByteArray name;
    QByteArray fileName;
    QByteArray body;
};

// Walks from delimiter to delimiter and cuts out the headers and content between them. A missing
// boundary gives an empty list; a part cut short ends the walk, and the parts read before it are
// kept.
QList<Part> multipartParts(const QByteArray &contentType, const QByteArray &body)
{
    QList<Part> parts;
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    // Takes the rest of the header after the nine characters of "boundary=" as it stands, so the
    // boundary must be the last parameter and unquoted. The delimiter in the body is that text
    // with two dashes before it.
    const QByteArray boundary = "--" + contentType.mid(at + 9);
    int pos = body.indexOf(boundary);
    while (pos >= 0) {
        pos += boundary.size();
        // Two dashes directly after the delimiter mark the end of the form, so no further part
        // follows.
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2;   // CRLF
        const int headerEnd = body.indexOf("\r\n\r\n", pos);
        // The line break before the delimiter belongs to the delimiter, not to the content.
        // Searching for both together keeps it out of the part's body, which matters for picture
        // bytes.
        const int next = body.indexOf("\r\n" + boundary, headerEnd);
        if (headerEnd < 0 || next < 0)
            break;
        const QByteArray headers = body.mid(pos, headerEnd - pos);
        Part part;
        // This pattern also fits inside "filename=", and the first match wins, so the name has to
        // stand before the filename in the part's headers.
        const QRegularExpression nameRe(QStringLiteral("name=\"([^\"]*)\""));
        const QRegularExpression fileRe(QStringLiteral("filename=\"([^\"]*)\""));
        part.name = nameRe.match(QString::fromUtf8(headers)).captured(1).toUtf8();
        part.fileName = fileRe.match(QString::fromUtf8(headers)).captured(1).toUtf8();
        // The 4 is the length of the blank line's CRLF CRLF. With headerEnd at 50 and next at 64
        // the content starts at 54 and is 64 - 50 - 4 = 10 bytes long.
        part.body = body.mid(headerEnd + 4, next - headerEnd - 4);
        parts << part;
        // Steps over the CRLF so that pos is again at the start of a delimiter, as the top of the
        // loop expects.
        pos = next + 2;
    }
    return parts;
}

} // namespace

// Prepares the picture and registers the routes that exist from the start; picture routes are
// added later by servePicture(). The client's endpoints are not touched until install().
FakeShpock::FakeShpock(QObject *parent)
    : QObject(parent)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The buffer writes straight into the member, so picture holds the finished JPEG once save()
    // returns.
    QBuffer buffer(&picture);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");

    for (const QString endpoint : { QStringLiteral("/graphql"), QStringLiteral("/bizgraphql") })
        m_server.on("POST", endpoint, [this, endpoint](const FakeHttpServer::Request &r) { return handle(endpoint, r); });
    // The text is built once, here; it depends on the static table alone, so nothing a test sets
    // later could change it.
    m_server.on("GET", QStringLiteral("/relay/shpock_tags.txt"), 200, definitionsText(), "text/plain");
    // The start page names the user of the visitor's session.
    m_server.on("GET", QStringLiteral("/web/de-de"), [this](const FakeHttpServer::Request &r) {
        FakeHttpServer::Reply reply;
        QString owner;
        // A recognised session yields for example "SessionUser:u-4711"; a refused one leaves the
        // script's string empty, which is how the page shows a visitor who is not logged in.
        const QByteArray user = ownerOf(r, &owner) ? "SessionUser:" + userIdOf(owner).toUtf8() : QByteArray();
        reply.body = "<html><script>var x = \"" + user + "\";</script></html>";
        return reply;
    });
}

// Uses the same token table as a business log-in, so calling it again for one owner writes the
// same session. The token is fixed at the time of the call: changing the session member afterwards
// makes a first account's cookie unknown.
void FakeShpock::writeBrowserSession(const QString &userName, const QString &owner)
{
    // From here on a request without a session cookie is refused, for the first account as well.
    m_sessionsNamed = true;
    PersistentCookieJar jar(nullptr, AccountCookieFile::name(QStringLiteral("shpock_"), userName));
    QNetworkCookie cookie(kSessionCookie, sessionFor(owner).toUtf8());
    cookie.setPath(QStringLiteral("/"));
    // Without an expiry date QNetworkCookie counts as a session cookie, which a jar need not keep
    // beyond the running program.
    cookie.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(30));
    jar.setCookiesFromUrl({ cookie }, QUrl(m_server.url(QStringLiteral("/"))));
}

// Only stores the credentials; the session is made at the first successful Login. Adding the same
// user name again replaces its password.
void FakeShpock::addCompany(const QString &userName, const QString &password)
{
    // Ends the leniency towards requests without a cookie right away, even before the new account
    // has logged in.
    m_sessionsNamed = true;
    m_companies.insert(userName, password);
}

// Gives an owner the same token for the life of the fake. An empty owner is the first account,
// whose token is the public session member and is not in m_sessions.
QString FakeShpock::sessionFor(const QString &owner)
{
    if (owner.isEmpty())
        return session;
    // Looks the hash up by value; a null string means that the owner has no session yet, as tokens
    // made here are not empty.
    const QString known = m_sessions.key(owner);
    if (!known.isEmpty())
        return known;
    m_owners << owner;
    // The owner was appended just before, so the first further account sees a size of 1 and gets
    // "shp-s2", leaving "shp-s1" to the default of the first account.
    const QString made = QStringLiteral("shp-s%1").arg(m_owners.size() + 1);
    m_sessions.insert(made, owner);
    return made;
}

// The start page and the item page both take the id from here, so an item's seller and the
// logged-in user match when the owner is the same.
QString FakeShpock::userIdOf(const QString &owner) const
{
    if (owner.isEmpty())
        return QString::fromLatin1(kSessionUser);
    // An account without a session yet is still not the first one.
    const int at = m_owners.indexOf(owner);
    // The first further account has index 0 and becomes "u-4712", right after the first account's
    // "u-4711". Before it has a session, an owner "shop2" is "u-shop2", so its id changes once
    // sessionFor() has seen it.
    return at < 0 ? QStringLiteral("u-") + owner.left(18) : QStringLiteral("u-%1").arg(4712 + at);
}

// On success an empty owner means the first account, not a missing one; callers have to go by the
// return value.
bool FakeShpock::ownerOf(const FakeHttpServer::Request &request, QString *owner) const
{
    owner->clear();
    // The equals sign is part of the prefix so that a cookie whose name merely begins the same way
    // does not match.
    const QByteArray prefix = QByteArray(kSessionCookie) + '=';
    for (const QByteArray &pair : request.header("Cookie").split(';')) {
        const QByteArray cookie = pair.trimmed();
        if (!cookie.startsWith(prefix))
            continue;
        const QString value = QString::fromUtf8(cookie.mid(prefix.size()));
        // The first account is tested separately because its token is not in the table.
        if (value == session)
            return true;
        // A stale or foreign token is refused at once, even while requests without any cookie are
        // still let through.
        if (!m_sessions.contains(value))
            return false;
        *owner = m_sessions.value(value);
        return true;
    }
    // Reached only when no session cookie was sent: accepted as the first account until a test has
    // named a session.
    return !m_sessionsNamed;
}

// An id that no item has counts as nobody else's, so edits and delistings of ids unknown to the
// list go through. If an id occurs twice, the first item decides.
bool FakeShpock::othersItem(const QString &id, const QString &owner) const
{
    for (const Item &item : items)
        if (item.id == id)
            return item.owner != owner;
    return false;
}

// Changes the process-wide endpoint settings and does not restore them, so with several fakes the
// one installed last receives the requests.
void FakeShpock::install()
{
    ServiceEndpoints &e = ServiceEndpoints::instance();
    e.setUrl(QStringLiteral("shpockapi"), m_server.url(QStringLiteral("/graphql")));
    e.setUrl(QStringLiteral("shpockbizapi"), m_server.url(QStringLiteral("/bizgraphql")));
    e.setUrl(QStringLiteral("shpockweb"), m_server.url(QStringLiteral("/web/")));
    e.setUrl(QStringLiteral("shpockimages"), m_server.url(QStringLiteral("/img/")));
    e.setUrl(QStringLiteral("kvapiurl"), m_server.url(QStringLiteral("/relay/")));
}

// Builds the request body from the table's entry. The variables are parsed and put in as a nested
// object, so the placeholders stand as plain string values in the finished JSON.
QByteArray FakeShpock::operationTemplate(const char *tag)
{
    for (const Block &b : kBlocks) {
        if (qstrcmp(b.tag, tag) != 0)
            continue;
        const QJsonObject body{ { QStringLiteral("operationName"), QString::fromLatin1(b.tag) },
                                { QStringLiteral("variables"), QJsonDocument::fromJson(b.variables).object() },
                                { QStringLiteral("query"), QString::fromLatin1(b.document) } };
        return json(body);
    }
    return QByteArray();
}

// Puts one block on each line, in the form <GetItem>{...}</GetItem>.
QByteArray FakeShpock::definitionsText()
{
    QByteArray text;
    for (const Block &b : kBlocks)
        text += QByteArray("<") + b.tag + ">" + operationTemplate(b.tag) + "</" + b.tag + ">\n";
    return text;
}

// Offers the definitions without a download, as dynamic properties of the application object,
// which must therefore exist already.
void FakeShpock::publishDefinitions()
{
    const QString text = QString::fromUtf8(definitionsText());
    // Covers the entries up to ActConfirmDC; the six after them reach the client only through
    // "shpockdata" below.
    for (int i = 0; i < 10; ++i)
        qApp->setProperty((QByteArray("shpock_") + kBlocks[i].tag).constData(),
                          QString::fromUtf8(operationTemplate(kBlocks[i].tag)));
    qApp->setProperty("shpockdata", text);
}

void FakeShpock::clearDefinitions()
{
    // An invalid QVariant removes a dynamic property. Going through the whole table is harmless
    // for the names that were not set.
    for (const Block &b : kBlocks)
        qApp->setProperty((QByteArray("shpock_") + b.tag).constData(), QVariant());
    qApp->setProperty("shpockdata", QVariant());
}

// Overrides of one operation form a queue of which only the front is looked at. A with times 1
// followed by B with times 1 gives A, then B, then normal answers; an entry with times -1 is not
// used up and holds back those behind it until clearOverrides().
void FakeShpock::overrideReply(const QString &operation, const QByteArray &body, int times, int status, int after)
{
    m_overrides[operation].append({ body, times, status, after });
}

// Adds a route for one picture id; the set keeps a repeated item page from registering it again.
void FakeShpock::servePicture(const QString &id)
{
    if (m_pictures.contains(id))
        return;
    m_pictures.insert(id);
    m_server.on("GET", QStringLiteral("/img/w-i-mgi/") + id, [this](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply;
        // Read at the time of the request, so a test may exchange the picture after the route
        // exists.
        reply.body = picture;
        reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg")));
        return reply;
    });
}

// Keeps the order of arrival, so the last element is the latest call.
QList<FakeShpock::Operation> FakeShpock::operations(const QString &name) const
{
    QList<Operation> out;
    for (const Operation &op : m_operations)
        if (op.name == name)
            out << op;
    return out;
}

// The order of the steps is what tests rely on: log, callback, override, document check, Login,
// session check, answer. A request that is refused is therefore still logged and counted.
FakeHttpServer::Reply FakeShpock::handle(const QString &endpoint, const FakeHttpServer::Request &request)
{
    Operation op;
    op.endpoint = endpoint;
    QByteArray bodyJson = request.body;
    const QByteArray type = request.header("Content-Type");
    if (type.startsWith("multipart/form-data")) {
        for (const Part &part : multipartParts(type, request.body)) {
            // In a multipart request the JSON body sits in this part, and from here on it is
            // treated like a plain request's body.
            if (part.name == "operations")
                bodyJson = part.body;
            else if (part.name == "map")
                op.map = part.body;
            else {
                // Both lists grow together, so an index names the same file in files and
                // fileBodies.
                op.files.append({ part.name, part.fileName });
                op.fileBodies.append(part.body);
            }
        }
    }
    // Text that is not a JSON object gives an empty one; name and document are then empty, and
    // without an override the request ends as "Unknown document".
    const QJsonObject body = QJsonDocument::fromJson(bodyJson).object();
    op.name = body.value(QStringLiteral("operationName")).toString();
    op.variables = body.value(QStringLiteral("variables")).toObject();
    op.document = body.value(QStringLiteral("query")).toString();
    // Any dollar sign in the variables counts, so a test that checks this flag should keep the
    // sign out of its own titles and messages.
    op.placeholdersLeft = QJsonDocument(op.variables).toJson().contains("$");
    // A value written into the query, or just different spacing, leaves documentKnown false.
    for (const Block &b : kBlocks)
        op.documentKnown = op.documentKnown || op.document == QLatin1String(b.document);
    for (const char *d : kFixedDocuments)
        op.documentKnown = op.documentKnown || op.document == QLatin1String(d);
    // Logged before the callback, so that onOperation already finds this call in operations().
    m_operations << op;
    if (onOperation)
        onOperation(op.name);

    FakeHttpServer::Reply reply;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    // Fetched after the callback, which can thus still add or clear overrides for the very call it
    // was told about.
    QList<Override> &overrides = m_overrides[op.name];
    // Counts the calls of the operation since the fake was created, overridden ones included;
    // neither clearOverrides() nor clearOperations() resets it. With after = 2, calls 0 and 1 are
    // answered normally and call 2 is the first to get the override.
    const int call = m_calls[op.name]++;
    if (!overrides.isEmpty() && call >= overrides.first().after) {
        Override &o = overrides.first();
        reply.body = o.body;
        reply.status = o.status;
        // Only a positive count is used up. The reply has been copied by then, so removing the
        // entry, which o refers to, does no harm.
        if (o.times > 0 && --o.times == 0)
            overrides.removeFirst();
        return reply;
    }
    if (!op.documentKnown) {
        reply.body = json({ { QStringLiteral("errors"),
                              QJsonArray{ QJsonObject{ { QStringLiteral("message"), QStringLiteral("Unknown document") } } } } });
        return reply;
    }
    // Has to come before the session check, because a client logging in has no session yet.
    if (op.name == QLatin1String("Login"))
        return login(op, reply);
    QString owner;
    // For a public operation the lookup is skipped and owner stays empty.
    if (!isPublic(op.name) && !ownerOf(request, &owner)) {
        // As for a visitor who is not logged in.
        const QJsonObject error{ { QStringLiteral("message"), QStringLiteral("Not authenticated") },
                                 { QStringLiteral("extensions"),
                                   QJsonObject{ { QStringLiteral("code"), QStringLiteral("UNAUTHENTICATED") } } } };
        reply.body = json({ { QStringLiteral("errors"), QJsonArray{ error } }, { QStringLiteral("data"), QJsonValue() } });
        return reply;
    }
    reply.body = answer(op, owner);
    return reply;
}

// Both kinds of business account end in the same reply and differ only in where the token comes
// from. The reply comes in by value with its content type already set.
FakeHttpServer::Reply FakeShpock::login(const Operation &op, FakeHttpServer::Reply reply)
{
    const QString user = op.variables.value(QStringLiteral("username")).toString();
    const QString password = op.variables.value(QStringLiteral("password")).toString();
    QString token;
    if (user == businessUser && password == businessPassword)
        token = session;
    else if (m_companies.contains(user) && m_companies.value(user) == password)
        token = sessionFor(user);
    // An empty token stands for refusal. The failure is reported as a code inside "data", not as a
    // GraphQL error.
    if (token.isEmpty()) {
        reply.body = dataReply(QStringLiteral("login"), QJsonObject{ { QStringLiteral("code"), QStringLiteral("InvalidCredentials") } });
        return reply;
    }
    // The client can take the session from the cookie or from the token in the body. Path=/ makes
    // the cookie valid for the start page as well as for both endpoints.
    reply.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray(kSessionCookie) + '=' + token.toUtf8() + "; Path=/; HttpOnly"));
    reply.body = dataReply(QStringLiteral("login"), QJsonObject{ { QStringLiteral("token"), token } });
    return reply;
}

// Gives the fields the WatchList query selects. The price is passed on as the JSON value it was
// stored as, be it number or string.
QJsonObject FakeShpock::itemJson(const Item &item) const
{
    return { { QStringLiteral("id"), item.id },         { QStringLiteral("title"), item.title },
             { QStringLiteral("description"), item.description }, { QStringLiteral("currency"), item.currency },
             { QStringLiteral("price"), item.price },   { QStringLiteral("isSold"), item.sold } };
}

// Runs only for a known document and an accepted or public request. Of its branches, listing an
// item changes the test's lists; the others only report.
QByteArray FakeShpock::answer(const Operation &op, const QString &owner)
{
    const QJsonObject &v = op.variables;
    auto error = [](const QString &message) {
        return json({ { QStringLiteral("errors"), QJsonArray{ QJsonObject{ { QStringLiteral("message"), message } } } } });
    };
    if (op.name == QLatin1String("WatchList")) {
        QList<Item> own;
        for (const Item &item : qAsConst(items))
            if (item.owner == owner)
                own << item;
        // toInt() gives 0 for a value that is not a JSON number, so a limit sent as the string
        // "20" results in an empty page.
        const int offset = v.value(QStringLiteral("offset")).toInt();
        const int limit = v.value(QStringLiteral("limit")).toInt();
        QJsonArray list;
        // Offset and limit count within the owner's items, not the full list. With five own items,
        // offset 2 and limit 2 return the third and fourth while the total stays 5; an offset past
        // the end gives an empty list.
        for (int i = offset; i < own.size() && i < offset + limit; ++i)
            list.append(itemJson(own.at(i)));
        return dataReply(QStringLiteral("watchList"),
                         QJsonObject{ { QStringLiteral("total"), reportedTotal >= 0 ? reportedTotal : own.size() },
                                      { QStringLiteral("items"), list } });
    }
    // Another account's item is not this session's to change or end.
    const bool changes = op.name.startsWith(QLatin1String("EditItem")) || op.name == QLatin1String("DelistItem");
    // The prefix covers both edit operations. The message is the one for an id that does not
    // exist, so the reply does not reveal that the item belongs to someone else.
    if (changes && othersItem(v.value(QStringLiteral("itemId")).toString(), owner))
        return error(QStringLiteral("Item not found"));
    // Searches the items of every owner, since an item page is open to anyone.
    if (op.name == QLatin1String("ItemPage")) {
        for (const Item &item : qAsConst(items)) {
            if (item.id != v.value(QStringLiteral("id")).toString())
                continue;
            QJsonArray media;
            for (const QString &m : item.media) {
                media.append(QJsonObject{ { QStringLiteral("id"), m } });
                // The route has to exist before the reply leaves, as the client may ask for the
                // picture as soon as it knows the id.
                servePicture(m);
            }
            // The " (Seite)" suffix makes the description differ from the one WatchList gives, so
            // a result shows which of the two it came from.
            QJsonObject result{ { QStringLiteral("id"), item.id },
                                { QStringLiteral("title"), item.title },
                                { QStringLiteral("description"), item.description + QStringLiteral(" (Seite)") },
                                { QStringLiteral("media"), media },
                                { QStringLiteral("category"), QJsonArray::fromStringList(item.category) },
                                { QStringLiteral("numLikes"), item.likes },
                                { QStringLiteral("user"), QJsonObject{ { QStringLiteral("id"), userIdOf(item.owner) },
                                                                       { QStringLiteral("name"), QStringLiteral("Verkäufer") } } } };
            // A start of 0 is still reported; only a negative one leaves the field out.
            // Milliseconds such as 1700000000000 are far below 2^53, so the double holds them
            // exactly.
            if (item.startMs >= 0)
                result.insert(QStringLiteral("startDate"), double(item.startMs));
            if (!item.questions.isEmpty())
                result.insert(QStringLiteral("questions"), item.questions);
            return dataReply(QStringLiteral("item"), QJsonObject{ { QStringLiteral("result"), result } });
        }
        return error(QStringLiteral("Item not found"));
    }
    // The search text is not looked at: the configured places come back for any query. Each
    // geocodeResult is JSON inside a string, which the client has to parse a second time.
    if (op.name == QLatin1String("LocationSearch")) {
        QJsonArray list;
        for (const QString &place : qAsConst(places))
            list.append(QJsonObject{ { QStringLiteral("displayName"), QStringLiteral("x") },
                                     { QStringLiteral("geocodeResult"), place } });
        return dataReply(QStringLiteral("locationSearch"), list);
    }
    // Only confirms; the item stays in items, so a later WatchList still reports it unless the
    // test removes it.
    if (op.name == QLatin1String("DelistItem"))
        return dataReply(QStringLiteral("delistItem"), QJsonObject{ { QStringLiteral("success"), true } });
    if (op.name == QLatin1String("ListItem_Plus") || op.name == QLatin1String("ListItemNEW")) {
        // The new item joins the account's list, started now.
        Item listed;
        // nextItemId does not advance by itself, so a test that lists two items has to set it in
        // between to keep their ids distinct.
        listed.id = nextItemId;
        listed.title = v.value(QStringLiteral("title")).toString();
        listed.description = v.value(QStringLiteral("description")).toString();
        // Kept in the type the client sent. Currency, category and pictures are not taken from the
        // request and stay at the defaults of Item.
        listed.price = v.value(QStringLiteral("price"));
        listed.startMs = QDateTime::currentMSecsSinceEpoch();
        listed.owner = owner;
        items.append(listed);
        return dataReply(QStringLiteral("listItem"),
                         QJsonObject{ { QStringLiteral("success"), true }, { QStringLiteral("id"), nextItemId } });
    }
    // Echoes the id without changing the stored item; what the client wanted to change is found in
    // the logged variables.
    if (op.name == QLatin1String("EditItem_Plus") || op.name == QLatin1String("EditItemEDIT"))
        return dataReply(QStringLiteral("editItem"), QJsonObject{ { QStringLiteral("id"), v.value(QStringLiteral("itemId")) } });
    // The same two picture ids for any item, independent of its media list.
    if (op.name == QLatin1String("GetItem"))
        return dataReply(QStringLiteral("item"),
                         QJsonObject{ { QStringLiteral("existingImages"), QJsonArray{ QStringLiteral("img-1"), QStringLiteral("img-2") } } });
    if (op.name == QLatin1String("AddItemImage"))
        return dataReply(QStringLiteral("addItemImage"), QJsonObject{ { QStringLiteral("id"), QStringLiteral("pic") } });
    if (op.name == QLatin1String("ProfileMessages")) {
        QJsonArray entries;
        for (const InboxEntry &e : qAsConst(inbox)) {
            if (e.owner != owner)
                continue;
            QJsonObject entry{ { QStringLiteral("id"), e.id },
                               { QStringLiteral("date"), double(e.dateMs) },
                               { QStringLiteral("title"), e.title },
                               { QStringLiteral("body"), e.body } };
            // Entries without an item carry no "action" member at all, rather than an empty one.
            if (!e.itemId.isEmpty())
                entry.insert(QStringLiteral("action"), QJsonObject{ { QStringLiteral("itemId"), e.itemId } });
            entries.append(entry);
        }
        return dataReply(QStringLiteral("inbox"), QJsonObject{ { QStringLiteral("entries"), entries } });
    }
    if (op.name == QLatin1String("ActivityGroup"))
        return dataReply(QStringLiteral("activityGroup"), QJsonObject{ { QStringLiteral("id"), v.value(QStringLiteral("groupId")) } });
    // Maps the operation to the root field of its document in kBlocks, under which the result has
    // to be returned; for ActConfirmDC that field is spelled "actActConfirmDC" there.
    const QHash<QString, QString> success = { { QStringLiteral("AnswerQuestion"), QStringLiteral("answerQuestion") },
                                              { QStringLiteral("ActChat"), QStringLiteral("actChat") },
                                              { QStringLiteral("ActMakeOffer"), QStringLiteral("actMakeOffer") },
                                              { QStringLiteral("ActAcceptOffer"), QStringLiteral("actAcceptOffer") },
                                              { QStringLiteral("ActConfirmDC"), QStringLiteral("actActConfirmDC") } };
    if (success.contains(op.name))
        return dataReply(success.value(op.name), QJsonObject{ { QStringLiteral("id"), QStringLiteral("a1") } });
    // Reached when a known document arrives under an operationName that no branch above handles.
    return error(QStringLiteral("Unknown operation"));
}
