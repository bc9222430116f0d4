/*
 * Starts small TLS servers on the loopback address and sends them real requests, through a bare
 * QNetworkAccessManager in fetch() and through the application's httpRequest(). The first slot
 * expects the handshake to fail, the later ones expect success after enableTls(). Qt Test runs
 * slots in the order they are declared, so moving the first one changes what it proves.
 */
#include "FakeHttpServer.h"
#include "TestTls.h"

#include "common/HttpHelpers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

// HTTPS on the fake server: the test CA is trusted only once a test asks
// for it, and certificates are verified all the same.
class TestFakeHttps : public QObject
{
    Q_OBJECT

    static QNetworkReply::NetworkError fetch(const QString &url, QByteArray *body = nullptr)
    {
        QNetworkAccessManager nam;
        QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(url)));
        // finished() comes from the event loop, so a spy attached after get() still sees it;
        // wait() runs that loop for at most five seconds.
        QSignalSpy spy(reply, &QNetworkReply::finished);
        spy.wait(5000);
        if (body)
            *body = reply->readAll();
        const QNetworkReply::NetworkError error = reply->error();
        // The error is copied out first, and the reply goes before the local manager that is its
        // parent.
        delete reply;
        return error;
    }

private slots:
    // Must run first: before trustTestCa() nothing trusts the test CA.
    void untrustedCertificateIsRefused()
    {
        TlsTcpServer server;
        server.setTls(true);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QString url = QStringLiteral("https://127.0.0.1:%1/").arg(server.serverPort());
        QCOMPARE(fetch(url), QNetworkReply::SslHandshakeFailedError);
    }

    void fakeServesHttps()
    {
        FakeHttpServer server;
        server.enableTls();
        server.on("GET", "/a", 200, "sicher");
        QVERIFY(server.url("/a").startsWith(QLatin1String("https://127.0.0.1:")));
        QByteArray body;
        QCOMPARE(fetch(server.url("/a"), &body), QNetworkReply::NoError);
        QCOMPARE(body, QByteArray("sicher"));
        QCOMPARE(httpRequest(server.url("/a")), QStringLiteral("sicher"));
        // localhost is in the certificate as well.
        QCOMPARE(fetch(QStringLiteral("https://localhost:%1/a").arg(server.port())), QNetworkReply::NoError);
    }

    void handlersAnswerFromTheRequest()
    {
        FakeHttpServer server;
        server.enableTls();
        // The form item a=1 arrives as the body "a=1", so the answer built here reads "got a=1".
        server.on("POST", "/echo", [](const FakeHttpServer::Request &req) {
            FakeHttpServer::Reply reply;
            reply.body = "got " + req.body;
            return reply;
        });
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("a"), QStringLiteral("1"));
        QCOMPARE(httpRequest(server.url("/echo"), form), QStringLiteral("got a=1"));
    }
};

QTEST_GUILESS_MAIN(TestFakeHttps)
#include "tst_fakehttps.moc"
