#pragma once

#include "FakeHttpServer.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// The public search result pages of eBay Kleinanzeigen, eBay, markt.de,
// Quoka and Shpock, faked on 127.0.0.1 over HTTPS, one server per site
// (willhaben's pages come from FakeWillhaben). A test sets a page per path,
// hand-made or built from listings in the site's own layout, with the
// markers the search agents read. Pictures: "/pics/<name>.jpg" on any site.
class FakeResultPages : public QObject
{
    Q_OBJECT
public:
    enum Site { EbayKl, Ebay, MarktDe, Quoka, Shpock };

    // One listed ad as a site shows it.
    struct Listing {
        QString id;
        QString title;
        QString price;        // as the site writes it ("12 € VB", "EUR 12,50")
        QString description;
        QString location;
        QString date;         // as the site writes it ("Heute, 14:05", "03.04.21")
        QString picture;      // picture address, may be empty
    };

    explicit FakeResultPages(QObject *parent = nullptr);
    ~FakeResultPages() override;

    // Points the sites' web endpoints (and the eBay and Shpock picture
    // servers) at this fake.
    void install();

    FakeHttpServer &server(Site site) { return *m_servers[site]; }
    // "https://127.0.0.1:<port>" + path of the site.
    QString url(Site site, const QString &path) const;

    void setPage(Site site, const QString &path, const QByteArray &html);
    void setListings(Site site, const QString &path, const QList<Listing> &listings);
    // A picture every site serves under "/pics/<name>.jpg".
    void setPicture(const QString &name, const QByteArray &jpeg);
    QString pictureUrl(Site site, const QString &name) const { return url(site, QStringLiteral("/pics/") + name + QStringLiteral(".jpg")); }
    int pictureRequests() const;

    // The page of listings in the site's layout.
    QByteArray page(Site site, const QList<Listing> &listings) const;

    static QByteArray ebayKlItem(const Listing &l);
    QByteArray ebayItem(const Listing &l) const;
    static QByteArray marktDeItem(const Listing &l);
    static QByteArray quokaItem(const Listing &l);
    static QByteArray shpockPage(const QList<Listing> &listings);

private:
    std::unique_ptr<FakeHttpServer> m_servers[5];
    QHash<QString, QByteArray> m_pictures;
};
