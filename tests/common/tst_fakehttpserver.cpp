/*
 * Checks the fake HTTP server with real requests from a QNetworkAccessManager: routes are
 * registered first, then fetched, and finally the log is compared.
 */
#include "FakeHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

// The fake server itself: routes, matchers, gzip and the request log.
class TestFakeHttpServer : public QObject
{
    Q_OBJECT
private slots:
    void routesAndLog()
    {
        FakeHttpServer server;
        server.on("GET", "/a", 200, "hello");
        // The reference leads to the route kept by the server, so the query condition added next
        // takes effect before the first request.
        auto &r = server.on("GET", "/q", 201, "with-query");
        r.query.append({ QStringLiteral("x"), QStringLiteral("1") });
        QNetworkAccessManager nam;
        auto fetch = [&](const QString &path) {
            QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(server.url(path))));
            // The reply finishes through the event loop, which first runs in wait, so a spy made
            // after get misses nothing. Without an answer in five seconds the status is 0.
            QSignalSpy spy(reply, &QNetworkReply::finished);
            spy.wait(5000);
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            reply->deleteLater();
            return status;
        };
        QCOMPARE(fetch("/a"), 200);
        QCOMPARE(fetch("/q?x=1"), 201);
        QCOMPARE(fetch("/q?x=2"), 404);
        // The request answered with 404 is logged as well, and the log keeps the order of arrival.
        QCOMPARE(server.requests().size(), 3);
        QCOMPARE(server.requests().at(1).query.queryItemValue("x"), QStringLiteral("1"));
        QVERIFY(!server.requests().at(0).header("User-Agent").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFakeHttpServer)
#include "tst_fakehttpserver.moc"
