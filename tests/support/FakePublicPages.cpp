/*
 * Answers requests for seller and ad pages over TLS with HTML that the caller hands in. Each
 * setter adds a GET route with status 200 to the one shared server, so a page exists as soon as
 * its setter has run. The two sample methods return fixed markup that can be passed straight to
 * the setters.
 */
#include "FakePublicPages.h"

FakePublicPages::FakePublicPages(QObject *parent)
    : QObject(parent)
{
    m_server.enableTls();
}

void FakePublicPages::setSellerPage(const QString &userId, const QByteArray &html)
{
    auto &route = m_server.on("GET", QStringLiteral("/s-bestandsliste.html"), 200, html);
    // Seller pages share one path, so the user id goes onto the route as a query pair. The route
    // must be held by reference, since a copy would lose the pair.
    route.query.append({ QStringLiteral("userId"), userId });
}

void FakePublicPages::setAdPage(const QString &adId, const QByteArray &html)
{
    m_server.on("GET", QStringLiteral("/s-anzeige/x/") + adId, 200, html);
}

QByteArray FakePublicPages::sampleSellerPage()
{
    return "<html><body><ul class=\"userprofile-details\">"
           "<li><i class=\"icon-calendar-gray\"></i> Aktiv seit <b> 01.03.2015 </b></li>"
           "<li><i class=\"icon-tag-gray\"></i>\n  <b>  Gewerblicher Nutzer  </b>\n</li>"
           "<li data-rating=\"4\"><b>TOP Zufriedenheit</b></li>"
           "<li><i class=\"icon-follower-gray\"></i><span data-value=\"17\">17 Follower</span></li>"
           "<li><i class=\"icon-reply-gray\"></i><b>Antwortet innerhalb von 10 Min.</b></li>"
           "</ul></body></html>";
}

QByteArray FakePublicPages::sampleAdPage()
{
    return "<html><head><script>var tags = {\"Verkaeufer\": \"privat\"};</script></head><body>"
           "<span class=\"text-body-regular\">Aktiv seit 12.05.2019</span>"
           "<a href=\"/s-bestandsliste.html?userId=42\" onclick=\"ShowUserInventoryList\">  Erika  </a>"
           "<p itemprop=\"description\" class=\"text\">\n  Schönes Sofa<br/>kaum benutzt\n</div>"
           "<li data-rating=\"5\"><b>TOP</b></li>"
           "<li><i class=\"icon-reply-gray\"></i><b>in 1 Std.</b></li>"
           "</body></html>";
}
