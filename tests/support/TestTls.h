#pragma once

#include <QSslCertificate>
#include <QSslKey>

// The test process's own TLS material: a test CA and a server certificate
// for 127.0.0.1/localhost signed by it. trustTestCa() adds the CA to this
// process's default TLS configuration only; certificates are still
// verified, so a fake served with any other certificate is refused.
class TestTls
{
public:
    static QSslCertificate caCertificate();
    static QSslCertificate serverCertificate();
    static QSslKey serverKey();
    // Another test CA and a server certificate it signed for
    // "db.other-shop.example" (not for 127.0.0.1 or localhost).
    static QSslCertificate otherNameCaCertificate();
    static QSslCertificate otherNameServerCertificate();
    static QSslKey otherNameServerKey();
    static void trustTestCa();
};
