#pragma once

#include "FakeHttpServer.h"

#include "common/ServiceEndpoints.h"

#include <QObject>

// The marketplace's public web site, faked on 127.0.0.1 over HTTPS: seller
// stock lists ("/s-bestandsliste.html?userId=<id>") and ad pages
// ("/s-anzeige/x/<id>"). Pages not set answer 404.
class FakePublicPages : public QObject
{
    Q_OBJECT
public:
    explicit FakePublicPages(QObject *parent = nullptr);

    // Points "ebayklweb" at this fake.
    void install() { ServiceEndpoints::instance().setUrl(QStringLiteral("ebayklweb"), m_server.url(QStringLiteral("/"))); }

    void setSellerPage(const QString &userId, const QByteArray &html);
    void setAdPage(const QString &adId, const QByteArray &html);
    // Pages in the marketplace's layout with every marker the adapter reads.
    static QByteArray sampleSellerPage();
    static QByteArray sampleAdPage();

    FakeHttpServer &server() { return m_server; }

private:
    FakeHttpServer m_server;
};
