// The fake relay's conversation and enquiry scripts.
#include "FakeRelay.h"

#include <QJsonDocument>

namespace {

// Plays the buyer side of the conversations. The handlers registered through route() read and
// change the same map, keyed by conversation id, that the test fills with addConversation() and
// inspects with conversation(). A reply or a block is therefore visible both to the next request
// and to the test. Enquiries and feedback are only checked for their fields and leave nothing
// behind.
FakeHttpServer::Reply plain(const QByteArray &body, const QByteArray &type = "text/plain; charset=utf-8")
{
    FakeHttpServer::Reply r;
    r.body = body;
    r.headers.append({ "Content-Type", type });
    return r;
}

// The failure is told by the body alone; the status stays at the default of Reply, unlike a
// missing attachment, which gets 404.
FakeHttpServer::Reply notFound()
{
    return plain("<api-base-error><message>Conversation not found</message></api-base-error>", "application/xml");
}

// A missing field comes back as an empty string, which the callers treat like an empty one.
QString formValue(const QByteArray &body, const QString &name)
{
    return QUrlQuery(QString::fromUtf8(body)).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

// An id already present is replaced, including its messages and its blocked and spam marks.
void FakeRelay::addConversation(const Conversation &conversation)
{
    m_conversations.insert(conversation.id, conversation);
}

// An unknown id gives a default Conversation with an empty id; hasConversation() tells the two
// cases apart.
FakeRelay::Conversation FakeRelay::conversation(const QString &id) const
{
    return m_conversations.value(id);
}

bool FakeRelay::hasConversation(const QString &id) const
{
    return m_conversations.contains(id);
}

void FakeRelay::addConversationScripts()
{
    route("GET", QStringLiteral("/conversations.php"), [this](const FakeHttpServer::Request &r) { return conversationsPage(r); });
    route("GET", QStringLiteral("/conversation_text.php"), [this](const FakeHttpServer::Request &r) { return conversationText(r); });
    route("GET", QStringLiteral("/attachment.php"), [this](const FakeHttpServer::Request &r) {
        // The whole encoded query is the key, so bytes stored under "id=a1" are not found when the
        // request carries a further parameter.
        const QString query = r.query.toString(QUrl::FullyEncoded);
        auto it = m_attachments.constFind(query);
        if (it == m_attachments.constEnd()) {
            FakeHttpServer::Reply missing;
            missing.status = 404;
            return missing;
        }
        return plain(*it, "application/octet-stream");
    });
    route("POST", QStringLiteral("/respond.php"), [this](const FakeHttpServer::Request &r) { return respond(r); });
    route("POST", QStringLiteral("/conversation_block.php"), [this](const FakeHttpServer::Request &r) { return block(r); });
    route("GET", QStringLiteral("/conversation_delete.php"), [this](const FakeHttpServer::Request &r) {
        // remove() returns the number of entries removed, so deleting the same id twice answers
        // notFound() the second time.
        return m_conversations.remove(r.query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded)) ? plain("OK")
                                                                                                       : notFound();
    });
    route("GET", QStringLiteral("/feedback.php"), [](const FakeHttpServer::Request &r) {
        // Stops at the first empty field in this order: with "id" and "other" filled and the rest
        // empty, the answer is "Missing myuserid".
        for (const char *name : { "id", "other", "myuserid", "how" })
            if (r.query.queryItemValue(QLatin1String(name)).isEmpty())
                return plain(QByteArray("Missing ") + name);
        return plain("OK");
    });
    route("POST", QStringLiteral("/sendquestion.php"), [](const FakeHttpServer::Request &r) {
        return formValue(r.body, QStringLiteral("message")).isEmpty() || formValue(r.body, QStringLiteral("adid")).isEmpty()
            ? plain("Missing message or ad")
            : plain("OK");
    });
}

FakeHttpServer::Reply FakeRelay::conversationsPage(const FakeHttpServer::Request &req)
{
    const int page = req.query.queryItemValue(QStringLiteral("page")).toInt();
    // A missing or zero size becomes 1, so a page can hold an entry.
    const int size = qMax(1, req.query.queryItemValue(QStringLiteral("size")).toInt());
    // The map yields its values sorted by id, which keeps the pages stable between requests.
    const QList<Conversation> all = m_conversations.values();
    QJsonArray list;
    // Pages count from 0: page 1 with size 2 lists indexes 2 and 3, and a page past the end is an
    // empty list.
    for (int i = page * size; i < all.size() && i < (page + 1) * size; ++i) {
        QJsonObject entry = all.at(i).entry;
        // Overwrites an id inside the entry, so the client gets the one the other scripts look up.
        entry.insert(QStringLiteral("id"), all.at(i).id);
        list.append(entry);
    }
    // numFound is the total over all pages, not the length of this one.
    const QJsonObject meta{ { QStringLiteral("pageNum"), page },
                            { QStringLiteral("pageSize"), size },
                            { QStringLiteral("numFound"), all.size() } };
    const QJsonObject root{ { QStringLiteral("conversations"), list }, { QStringLiteral("_meta"), meta } };
    return plain(QJsonDocument(root).toJson(QJsonDocument::Compact), "application/json");
}

FakeHttpServer::Reply FakeRelay::conversationText(const FakeHttpServer::Request &req)
{
    const QString id = req.query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    auto it = m_conversations.constFind(id);
    if (it == m_conversations.constEnd())
        return notFound();
    const QJsonObject root{ { QStringLiteral("id"), id }, { QStringLiteral("messages"), it->messages } };
    return plain(QJsonDocument(root).toJson(QJsonDocument::Compact), "application/json");
}

FakeHttpServer::Reply FakeRelay::respond(const FakeHttpServer::Request &req)
{
    // A body that is not a JSON object gives an empty object, and so an empty cid.
    const QJsonObject body = QJsonDocument::fromJson(req.body).object();
    auto it = m_conversations.find(body.value(QStringLiteral("cid")).toString());
    if (it == m_conversations.end())
        return notFound();
    // Checked before the append, so a refused reply leaves the messages unchanged.
    if (it->blocked)
        return plain("Conversation is blocked");
    QJsonArray attachments;
    // Only the length of each image string as sent is kept: "abcd" is recorded as size 4.
    for (const QJsonValue &image : body.value(QStringLiteral("images")).toArray())
        attachments.append(QJsonObject{ { QStringLiteral("size"), image.toString().size() } });
    it->messages.append(QJsonObject{ { QStringLiteral("textShort"), body.value(QStringLiteral("message")) },
                                     { QStringLiteral("boundness"), QStringLiteral("OUTBOUND") },
                                     { QStringLiteral("attachments"), attachments } });
    return plain("OK");
}

FakeHttpServer::Reply FakeRelay::block(const FakeHttpServer::Request &req)
{
    auto it = m_conversations.find(formValue(req.body, QStringLiteral("id")));
    if (it == m_conversations.end())
        return notFound();
    it->blocked = true;
    // Set anew on each call, so blocking again without spam=1 clears an earlier spam mark while
    // blocked stays true.
    it->spam = formValue(req.body, QStringLiteral("spam")) == QLatin1String("1");
    return plain("OK");
}
