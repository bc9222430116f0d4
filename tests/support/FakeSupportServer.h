#pragma once

#include "FakeHttpServer.h"

#include <QJsonObject>
#include <QList>

// The maker's support-ticket server: "/kalvento_v2/createticket.php" takes
// one JSON ticket per POST. A ticket with every expected member is kept and
// answered "status: 201 Created" (or the scripted answer); anything else
// gets "status: 400 Bad Request".
class FakeSupportServer
{
public:
    FakeSupportServer();
    // Points the endpoint "supportserver" at this server.
    void install();

    // The answer to the next good tickets; empty: the created status.
    QByteArray answer;
    QList<QJsonObject> tickets;
    QList<QByteArray> rawBodies;
    FakeHttpServer server;

private:
    FakeHttpServer::Reply take(const FakeHttpServer::Request &request);
};
