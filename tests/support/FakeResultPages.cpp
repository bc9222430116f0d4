/*
 * Serves made-up search result pages from one TLS server per site, indexed by the Site value.
 * setListings() renders listings into the site's markup and hands the result to setPage(), which
 * registers it as a fixed GET reply. Pictures live in one map shared by all the servers, and their
 * fallback handler looks them up when a request comes in. The endpoints point at these servers
 * only after install() has been called.
 */
#include "FakeResultPages.h"

#include "common/ServiceEndpoints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray html(const QString &text)
{
    return text.toUtf8();
}

} // namespace

FakeResultPages::FakeResultPages(QObject *parent)
    : QObject(parent)
{
    // Taken by reference so that the assignment fills the array itself. The other methods
    // dereference these servers without a check and rely on this loop.
    for (auto &server : m_servers) {
        server = std::make_unique<FakeHttpServer>();
        server->enableTls();
        server->setFallback([this](const FakeHttpServer::Request &r) {
            FakeHttpServer::Reply reply;
            // mid(6) drops "/pics/", so "/pics/bike.jpg" looks up "bike.jpg", the key setPicture()
            // stores. The lookup happens per request, so pictures added later are found as well.
            if (r.path.startsWith(QLatin1String("/pics/")) && m_pictures.contains(r.path.mid(6))) {
                reply.body = m_pictures.value(r.path.mid(6));
                reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg"));
                return reply;
            }
            reply.status = 404;
            reply.body = "not found";
            return reply;
        });
    }
}

FakeResultPages::~FakeResultPages() = default;

// The servers already exist at this point, so their addresses are known. Code that reads an
// endpoint before this call gets the earlier address.
void FakeResultPages::install()
{
    ServiceEndpoints &e = ServiceEndpoints::instance();
    e.setUrl(QStringLiteral("ebayklweb"), m_servers[EbayKl]->url(QStringLiteral("/")));
    e.setUrl(QStringLiteral("ebayweb"), m_servers[Ebay]->url(QStringLiteral("/")));
    // The picture endpoints lie under "/img/", not "/pics/". The fallback answers such requests
    // with 404, and pictureRequests() does not count them.
    e.setUrl(QStringLiteral("ebaypictures"), m_servers[Ebay]->url(QStringLiteral("/img/")));
    e.setUrl(QStringLiteral("marktdeweb"), m_servers[MarktDe]->url(QStringLiteral("/")));
    e.setUrl(QStringLiteral("quokaweb"), m_servers[Quoka]->url(QStringLiteral("/")));
    e.setUrl(QStringLiteral("shpockweb"), m_servers[Shpock]->url(QStringLiteral("/")));
    e.setUrl(QStringLiteral("shpockimages"), m_servers[Shpock]->url(QStringLiteral("/img/")));
}

QString FakeResultPages::url(Site site, const QString &path) const
{
    return m_servers[site]->url(path);
}

void FakeResultPages::setPage(Site site, const QString &path, const QByteArray &body)
{
    m_servers[site]->on("GET", path, 200, body);
}

// The page is rendered once, here. Changing the list afterwards needs another call.
void FakeResultPages::setListings(Site site, const QString &path, const QList<Listing> &listings)
{
    setPage(site, path, page(site, listings));
}

// Takes the name without its extension; a second call with the same name replaces the picture.
void FakeResultPages::setPicture(const QString &name, const QByteArray &jpeg)
{
    m_pictures.insert(name + QStringLiteral(".jpg"), jpeg);
}

// Counts by path over all the sites, so requests for unknown pictures that got a 404 are included.
int FakeResultPages::pictureRequests() const
{
    int count = 0;
    for (const auto &server : m_servers)
        for (const auto &r : server->requests())
            count += r.path.startsWith(QLatin1String("/pics/")) ? 1 : 0;
    return count;
}

// The placeholders follow the argument order, not the order in the markup: %3 is the price though
// it comes after the description, %4. All arguments are filled in one pass, so a title containing
// "%3" is not expanded again. The values are not HTML-escaped; markup in a listing reaches the
// page as it is.
QByteArray FakeResultPages::ebayKlItem(const Listing &l)
{
    return html(QStringLiteral(
        "<li class=\"ad-listitem lazyload-item\">\n<article class=\"aditem\" data-adid=\"%1\">"
        "<div class=\"aditem-image\"><a href=\"/s-anzeige/angebot/%1-88-3331\"><div class=\"imagebox\" data-imgsrc=\"%7\"></div></a></div>"
        "<div class=\"aditem-main\"><div class=\"aditem-main--top\"><div class=\"aditem-main--top--left\">"
        "<i class=\"icon icon-small icon-pin\"></i> %5</div><div class=\"aditem-main--top--right\">"
        "<i class=\"icon icon-small icon-calendar-open\"></i>%6</div></div>"
        "<div class=\"aditem-main--middle\"><h2 class=\"text-module-begin\"><a class=\"ellipsis\" href=\"/s-anzeige/angebot/%1-88-3331\">%2</a></h2>"
        "<p class=\"aditem-main--middle--description\">%4</p>"
        "<p class=\"aditem-main--middle--price-shipping--price\">%3</p></div></div></article>\n</li>\n")
        .arg(l.id, l.title, l.price, l.description, l.location, l.date, l.picture));
}

// Not static like its siblings, because the item link is built from this object's eBay server: id
// 42 gives a link ending in "/itm/42?hash=item1". The location goes into the shipping span, and
// the listing's date is not shown.
QByteArray FakeResultPages::ebayItem(const Listing &l) const
{
    QString picture = l.picture;
    return html(QStringLiteral(
        "<li class=\"s-item s-item__pl-on-bottom\" data-viewport=\"{}\"><div class=\"s-item__wrapper\">"
        "<div class=\"s-item__image\"><img src=\"%6\"></div>"
        "<a class=\"s-item__link\" href=\"%1?hash=item1\"><div class=\"s-item__title\" role=heading aria-level=3>"
        "<span>%2</span></div></a><div class=\"s-item__subtitle\">%4</div>"
        "<span class=\"s-item__price\">%3</span><span class=\"s-item__shipping\">%5</span></div></li>")
        .arg(m_servers[Ebay]->url(QStringLiteral("/itm/")) + l.id, l.title, l.price, l.description, l.location, picture));
}

QByteArray FakeResultPages::marktDeItem(const Listing &l)
{
    return html(QStringLiteral(
        "<li class=\"clearfix markt_result_%1\" data-id=\"%1\"><a href=\"https://example.invalid/a/%1/\">"
        "<img class=\"lazy\" alt=\"%2\" data-src=\"%7\"></a>"
        "<div class=\"c-result-list-item__price\"><span class=\"c-result-list-item__price-amount\">%3</span></div>"
        "<div class=\"c-result-list-item__description\">%4</div>"
        "<div class=\"c-result-list-item__location\">%5</div>"
        "<div class=\"c-result-list-item__date\">%6</div></li>")
        .arg(l.id, l.title, l.price, l.description, l.location, l.date, l.picture));
}

// The location fills only the postal code and the town is fixed, so "10115" reads as "10115
// Berlin".
QByteArray FakeResultPages::quokaItem(const Listing &l)
{
    return html(QStringLiteral(
        "<li class=\"q-ln hlisting\"><a href=\"/kleinanzeigen/%1.html\" data-qng-submit=\"|%1|\">"
        "<img data-src=\"%7\"><h2 class=\"fn\">%2</h2></a><div class=\"price\">%3</div>"
        "<div class=\"description\">%4</div><div class=\"location\"><span class=\"postal-code\">%5</span> "
        "<span class=\"locality\">Berlin</span></div><div class=\"date\">%6</div></li>")
        .arg(l.id, l.title, l.price, l.description, l.location, l.date, l.picture));
}

// The listings become JSON objects keyed "ItemSummary:<id>". Keys are unique and sorted as text: a
// repeated id keeps only the last listing, and ids 9 and 10 come out with 10 first, whatever the
// order of the list.
QByteArray FakeResultPages::shpockPage(const QList<Listing> &listings)
{
    QJsonObject state;
    for (const Listing &l : listings) {
        // The price is written as a number and so must be plain digits: "12" gives 12, while "12 €
        // VB" gives 0. The date is not used.
        QJsonObject entry{ { QStringLiteral("__typename"), QStringLiteral("ItemSummary") },
                           { QStringLiteral("id"), l.id },
                           { QStringLiteral("title"), l.title },
                           { QStringLiteral("canonicalURL"), QStringLiteral("https://example.invalid/i/") + l.id },
                           { QStringLiteral("price"), l.price.toInt() },
                           { QStringLiteral("description"), l.description },
                           { QStringLiteral("distance"), l.location } };
        // The picture is given as a reference whose key carries the address after "Media:". No
        // entry of that key is added to the state, so the address can only be taken from the
        // reference. Without a picture "media" is left out altogether.
        if (!l.picture.isEmpty())
            entry.insert(QStringLiteral("media"), QJsonArray{ QJsonObject{ { QStringLiteral("__ref"), QStringLiteral("Media:") + l.picture } } });
        state.insert(QStringLiteral("ItemSummary:") + l.id, entry);
    }
    const QJsonObject root{ { QStringLiteral("props"),
                              QJsonObject{ { QStringLiteral("pageProps"), QJsonObject{ { QStringLiteral("apolloState"), state } } } } } };
    return "<html><body><script id=\"__NEXT_DATA__\" type=\"application/json\">"
        + QJsonDocument(root).toJson(QJsonDocument::Compact) + "</script></body></html>";
}

// Shpock's page is a single JSON block, so it leaves before the loop. The other sites get one list
// item per listing in the given order, and an empty list still gives a complete page.
QByteArray FakeResultPages::page(Site site, const QList<Listing> &listings) const
{
    if (site == Shpock)
        return shpockPage(listings);
    QByteArray body = "<html><body><ul>";
    for (const Listing &l : listings) {
        switch (site) {
        case EbayKl: body += ebayKlItem(l); break;
        case Ebay: body += ebayItem(l); break;
        case MarktDe: body += marktDeItem(l); break;
        case Quoka: body += quokaItem(l); break;
        // Not reached, since Shpock returned above; it keeps the switch complete over the enum.
        case Shpock: break;
        }
    }
    return body + "</ul></body></html>";
}
