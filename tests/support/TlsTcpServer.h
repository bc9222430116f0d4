#pragma once

#include <QTcpServer>

// A QTcpServer whose connections speak TLS once tls is switched on (with the
// test server certificate of TestTls); plain TCP otherwise.
class TlsTcpServer : public QTcpServer
{
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

    void setTls(bool on) { m_tls = on; }
    bool tls() const { return m_tls; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    bool m_tls = false;
};
