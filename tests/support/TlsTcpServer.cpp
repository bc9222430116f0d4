/*
 * Turns an accepted descriptor into a plain or an encrypting socket, by the flag's value when the
 * connection arrives; a later change leaves open connections as they are.
 */
#include "TlsTcpServer.h"

#include "TestTls.h"

#include <QSslSocket>

void TlsTcpServer::incomingConnection(qintptr socketDescriptor)
{
    if (!m_tls) {
        QTcpServer::incomingConnection(socketDescriptor);
        return;
    }
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(TestTls::serverCertificate());
    socket->setPrivateKey(TestTls::serverKey());
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // Queued before the handshake, so the test may receive a socket that is not encrypted yet.
    addPendingConnection(socket);
    socket->startServerEncryption();
}
