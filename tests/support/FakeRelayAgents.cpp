// The relay scripts of the search agents: page orders and the pages that
// come back, eBay Kleinanzeigen result pages, result mails.
#include "FakeRelay.h"

#include <QCryptographicHash>
#include <QUrlQuery>

namespace {

// Registers the search agent scripts directly on the server under their full "/v2/" paths, not
// through route() as the conversation scripts are. Each handler reads the object's members when a
// request arrives, so page orders and result pages set after registration still count. Pages and
// mails the client posts are stored for the test to read back.
FakeHttpServer::Reply plain(const QByteArray &body, int status = 200)
{
    FakeHttpServer::Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8"));
    return reply;
}

QString formValue(const QByteArray &body, const QString &name)
{
    // Form bodies: "+" would be a blank, so a literal plus must come as %2B.
    return QUrlQuery(QString::fromLatin1(body)).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

void FakeRelay::addAgentScripts()
{
    m_server.on("GET", QStringLiteral("/v2/agents_get.php"), [this](const FakeHttpServer::Request &r) {
        if (r.query.queryItemValue(QStringLiteral("lm")) != QLatin1String("1"))
            return plain("", 400);
        QByteArray body = "<items>";
        for (const PageOrder &order : qAsConst(m_pageOrders))
            body += "<item><url>" + order.url.toUtf8() + "</url><hash>" + order.hash.toUtf8() + "</hash></item>";
        return plain(body + "</items>");
    });
    m_server.on("POST", QStringLiteral("/v2/agents_get.php"), [this](const FakeHttpServer::Request &r) {
        const QString hash = formValue(r.body, QStringLiteral("hash"));
        // Keyed by the hash as sent, without a look at the page orders; a second post with the
        // same hash replaces the first page.
        m_returnedPages.insert(hash, QByteArray::fromBase64(formValue(r.body, QStringLiteral("data")).toLatin1()));
        return plain("OK");
    });
    m_server.on("POST", QStringLiteral("/v2/agents.php"), [this](const FakeHttpServer::Request &r) {
        const QString address = formValue(r.body, QStringLiteral("agents_url"));
        const QString hash = formValue(r.body, QStringLiteral("agents_hash"));
        bool numeric = false;
        formValue(r.body, QStringLiteral("agents_interval")).toInt(&numeric);
        // The hash must be lower-case hex, as toHex() writes it. The interval only has to parse as
        // an integer.
        if (!numeric || hash != QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Md5).toHex()))
            return plain("bad request", 400);
        // Tested before the lookup, so a stored page survives the outage and an address without a
        // page also answers 503, not 404.
        if (m_agentPagesDown.contains(address))
            return plain("<html><h1>Service Unavailable</h1></html>", 503);
        return m_agentPages.contains(address) ? plain(m_agentPages.value(address)) : plain("", 404);
    });
    m_server.on("POST", QStringLiteral("/v2/emailnotify.php"), [this](const FakeHttpServer::Request &r) {
        const QString message = QString::fromUtf8(QByteArray::fromBase64(r.body));
        const int cut = message.indexOf(QLatin1String("||||"));
        if (cut < 0 || r.header("TARGET").isEmpty())
            return plain("bad request", 400);
        // The first separator splits: "Hi||||<p>" has cut 2, giving subject "Hi" and html from
        // position 6. Later separators stay in the html.
        m_agentMails << AgentMail{ QString::fromUtf8(r.header("TARGET")), message.left(cut), message.mid(cut + 4) };
        return plain("OK");
    });
}
