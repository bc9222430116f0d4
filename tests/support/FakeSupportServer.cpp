/*
 * Answers the program's support tickets in tests. The constructor routes the POST to take(), which
 * logs the body, checks the ticket and picks the reply; install() makes the program's endpoint
 * lead here.
 */
#include "FakeSupportServer.h"

#include "common/ServiceEndpoints.h"

#include <QJsonDocument>

FakeSupportServer::FakeSupportServer()
{
    server.on("POST", QStringLiteral("/support/kalvento_v2/createticket.php"),
              [this](const FakeHttpServer::Request &request) { return take(request); });
}

void FakeSupportServer::install()
{
    ServiceEndpoints::instance().setUrl(QStringLiteral("supportserver"), server.url(QStringLiteral("/support/")));
}

FakeHttpServer::Reply FakeSupportServer::take(const FakeHttpServer::Request &request)
{
    // Logged before the check, so a refused ticket still shows in rawBodies but not in tickets.
    rawBodies << request.body;
    FakeHttpServer::Reply reply;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain; charset=utf-8")));
    const QJsonDocument doc = QJsonDocument::fromJson(request.body);
    const QJsonObject ticket = doc.object();
    // toInt() gives 0 for a missing member and for a string, so "source": "1" is refused just like
    // a ticket with no source at all.
    const bool complete = doc.isObject() && ticket.value(QStringLiteral("source")).toInt() == 1
        && ticket.value(QStringLiteral("status")).toInt() == 2 && ticket.value(QStringLiteral("priority")).toInt() == 1
        && ticket.value(QStringLiteral("subject")).isString() && ticket.value(QStringLiteral("email")).isString()
        && ticket.value(QStringLiteral("description")).isString()
        && ticket.value(QStringLiteral("type")).toString() == QLatin1String("Support");
    if (!complete || !request.header("Content-Type").startsWith("application/json")) {
        reply.status = 400;
        reply.body = "status: 400 Bad Request";
        return reply;
    }
    tickets << ticket;
    reply.status = answer.isEmpty() ? 201 : 200;
    reply.body = answer.isEmpty() ? QByteArray("status: 201 Created") : answer;
    return reply;
}
