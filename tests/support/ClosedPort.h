#pragma once

#include <QHostAddress>
#include <QTcpServer>

// A port on 127.0.0.1 nobody listens on (taken for a moment, then given
// back): a connection there is refused at once.
inline quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}
