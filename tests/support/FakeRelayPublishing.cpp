// The fake relay's publishing scripts: "/listad.php" reads the ad document
// as the peer does (well-formed XML with declared namespaces, pictures the
// relay issued, a known place) and "/sendimage.php" takes a Base64 picture.
#include "FakeRelay.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QXmlStreamReader>

namespace {

// Builds a reply from a body and content type alone. The status is left at the reply's default, so
// refusals made through here differ from successes only in their body.
FakeHttpServer::Reply plain(const QByteArray &body, const QByteArray &type = "text/plain; charset=utf-8")
{
    FakeHttpServer::Reply r;
    r.body = body;
    r.headers.append({ "Content-Type", type });
    return r;
}

// Puts the message and code into the XML unescaped. The code is plain text inside the body and
// does not touch the HTTP status; it may be empty.
FakeHttpServer::Reply refusedWith(const QByteArray &message, const QByteArray &code)
{
    return plain("<api-base-error><message>" + message + "</message><code>" + code + "</code></api-base-error>",
                 "application/xml");
}

} // namespace

void FakeRelay::addPublishingScripts()
{
    route("POST", QStringLiteral("/listad.php"), [this](const FakeHttpServer::Request &r) { return listAd(r); });
    route("POST", QStringLiteral("/sendimage.php"), [this](const FakeHttpServer::Request &r) { return sendImage(r); });
}

// Works in three stages: split off the id of an update, read the XML into a Listing, then check
// and apply it. An early return leaves the later state untouched, so a refused ad neither uses up
// a free ad nor takes an id.
FakeHttpServer::Reply FakeRelay::listAd(const FakeHttpServer::Request &req)
{
    Listing listing;
    QByteArray document = req.body;
    // An update carries its id behind the ad's root element, as in
    // "<ad:ad>...</ad:ad><ITEMID>42</ITEMID>". That would be a second root and make the XML
    // invalid, so the id is read separately (here "42") and cut off before the document is parsed.
    const int marker = document.lastIndexOf("<ITEMID>");
    if (marker >= 0 && document.endsWith("</ITEMID>")) {
        listing.update = true;
        QXmlStreamReader idReader(document.mid(marker));
        idReader.readNextStartElement();
        listing.id = idReader.readElementText();
        document.truncate(marker);
    }
    listing.xml = document;

    QXmlStreamReader xml(document);
    // The open elements from the root down. An element is pushed at its start and popped at its
    // end, so on an end element the path still includes the element being closed.
    QStringList path;
    QString text;
    QString attributeName;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Uses the qualified name, so the prefixes must be spelled exactly as compared below.
            // A prefix without a declaration is an error of the reader and ends the loop.
            path << xml.qualifiedName().toString();
            text.clear();
            const QXmlStreamAttributes attrs = xml.attributes();
            const QString &name = path.last();
            if (name == QLatin1String("ad:ad")) {
                for (const QXmlStreamNamespaceDeclaration &ns : xml.namespaceDeclarations())
                    listing.namespaces << ns.prefix().toString() + QLatin1Char('=') + ns.namespaceUri().toString();
            } else if (name == QLatin1String("cat:category")) {
                listing.categoryId = attrs.value(QStringLiteral("id")).toString();
            } else if (name == QLatin1String("loc:location")) {
                listing.locationId = attrs.value(QStringLiteral("id")).toString();
            } else if (name == QLatin1String("pic:picture")) {
                // Each picture starts as an empty pair that its links then fill: first is the
                // thumbnail, second the address from a link with any other rel. The empty check
                // below keeps last() valid for a link outside a picture.
                listing.pictures.append(QPair<QString, QString>());
            } else if (name == QLatin1String("pic:link") && !listing.pictures.isEmpty()) {
                const QString href = attrs.value(QStringLiteral("href")).toString();
                if (attrs.value(QStringLiteral("rel")) == QLatin1String("thumbnail"))
                    listing.pictures.last().first = href;
                else
                    listing.pictures.last().second = href;
            } else if (name == QLatin1String("attr:attribute")) {
                // Kept until the nested value element closes, because the attributes of this start
                // element are no longer available by then.
                attributeName = attrs.value(QStringLiteral("name")).toString();
            }
        } else if (xml.isCharacters()) {
            // Appended rather than assigned, since the reader may deliver one element's text in
            // several pieces.
            text += xml.text();
        } else if (xml.isEndElement() && !path.isEmpty()) {
            const QString at = path.join(QLatin1Char('/'));
            // Full paths keep equal names apart: "ad:ad/ad:phone" goes to phone,
            // "ad:ad/ad:user-profile/ad:phone" to profilePhone. A path not in the table yields a
            // null pointer and its text is dropped.
            const QHash<QString, QString *> fields{
                { QStringLiteral("ad:ad/ad:title"), &listing.title },
                { QStringLiteral("ad:ad/ad:description"), &listing.description },
                { QStringLiteral("ad:ad/ad:email"), &listing.email },
                { QStringLiteral("ad:ad/ad:contact-name"), &listing.contactName },
                { QStringLiteral("ad:ad/ad:phone"), &listing.phone },
                { QStringLiteral("ad:ad/ad:price/types:price-type/types:value"), &listing.priceType },
                { QStringLiteral("ad:ad/ad:price/types:amount"), &listing.amount },
                { QStringLiteral("ad:ad/ad:ad-type/ad:value"), &listing.adType },
                { QStringLiteral("ad:ad/ad:poster-type/ad:value"), &listing.posterType },
                { QStringLiteral("ad:ad/ad:imprint"), &listing.imprint },
                { QStringLiteral("ad:ad/ad:user-profile/ad:contactName"), &listing.profileContactName },
                { QStringLiteral("ad:ad/ad:user-profile/ad:locationId"), &listing.profileLocationId },
                { QStringLiteral("ad:ad/ad:user-profile/ad:phone"), &listing.profilePhone },
                { QStringLiteral("ad:ad/ad:user-profile/ad:street"), &listing.profileStreet },
                { QStringLiteral("ad:ad/ad:ad-address/types:street"), &listing.street },
            };
            if (QString *field = fields.value(at))
                *field = text;
            // Tells an amount element that is empty or zero from one that is absent, which the
            // text alone could not.
            if (at == QLatin1String("ad:ad/ad:price/types:amount"))
                listing.hasAmount = true;
            if (at == QLatin1String("ad:ad/attr:attributes/attr:attribute/attr:value"))
                listing.attributes.append({ attributeName, text });
            path.removeLast();
            text.clear();
        }
    }
    // The loop also ends on an error, so this must come before anything uses the listing. A
    // document cut short is reported here too.
    if (xml.hasError())
        return refusedWith("Invalid XML: " + xml.errorString().toUtf8(), "400");
    // Recorded before the checks below, so a listing refused by them can still be looked at. A new
    // ad has no id yet at this point.
    m_listings.append(listing);

    // Each picture's second address must equal a canonical address handed out by sendImage(). A
    // picture with only a thumbnail link has an empty second address and is refused.
    for (const auto &picture : listing.pictures) {
        bool issued = false;
        for (const Picture &p : qAsConst(m_pictures))
            issued = issued || p.canonical == picture.second;
        if (!issued)
            return refusedWith("Unknown picture " + picture.second.toUtf8(), "400");
    }
    // An empty knownLocations switches this check off.
    if (!knownLocations.isEmpty() && !knownLocations.contains(listing.locationId))
        return refusedWith("UNKNOWN_ID location " + listing.locationId.toUtf8(), "400");

    if (listing.update) {
        // Only the stored ad's title follows an update; the other values can be seen in the
        // recorded listing. A deleted ad is refused in the same way as an unknown id.
        auto it = m_ads.find(listing.id);
        if (it == m_ads.end() || it->state == QLatin1String("DELETED"))
            return refusedWith("ADMIN_DELETED", "404");
        it->title = listing.title;
        if (!updateAnswersJson)
            return plain("OK");
    } else {
        // Zero free ads refuses, a positive count goes down by one per new ad, and a negative
        // count means no limit. With 1 left, the first ad passes and the second is refused.
        // limitRefusedByRelay selects the refusal without a code instead of the one with "LIMIT".
        if (freeAdsLeft == 0 && limitRefusedByRelay)
            return refusedWith("Limit erreicht: 50 kostenlose Anzeigen in 30 Tagen", "");
        if (freeAdsLeft == 0)
            return refusedWith("Für weitere Anzeigen in dieser Kategorie fallen Kosten an", "LIMIT");
        if (freeAdsLeft > 0)
            --freeAdsLeft;
        listing.id = QString::number(m_nextAdId++);
        // The listing was copied into m_listings before the id existed, so the copy has to be
        // completed here.
        m_listings.last().id = listing.id;
        Ad ad;
        ad.id = listing.id;
        ad.owner = QString::fromLatin1(req.header("USERNAME"));
        ad.title = listing.title;
        // An absent amount, or one that is not a whole number, becomes 0.
        ad.price = listing.amount.toInt();
        ad.description = listing.description;
        ad.start = m_clock ? m_clock() : QDateTime::currentDateTime();
        if (listedAfterSeconds > 0)
            ad.listedFrom = ad.start.addSecs(listedAfterSeconds);
        addAd(ad);
    }
    const QJsonObject value{ { QStringLiteral("id"), listing.id } };
    const QJsonObject ad{ { QStringLiteral("value"), value } };
    return plain(QJsonDocument(QJsonObject{ { QStringLiteral("ad"), ad } }).toJson(QJsonDocument::Compact),
                 "application/json");
}

// Answers with either "errmsg" or "picture" in the JSON object. A picture is stored only after it
// has passed the checks, so failed uploads leave no gap in the numbering.
FakeHttpServer::Reply FakeRelay::sendImage(const FakeHttpServer::Request &req)
{
    auto error = [](const QString &text) {
        return plain(QJsonDocument(QJsonObject{ { QStringLiteral("errmsg"), text } }).toJson(QJsonDocument::Compact),
                     "application/json");
    };
    // Counts down before the body is looked at: with failingUploads at 2, two requests fail
    // whatever they carry and the third is handled normally.
    if (failingUploads > 0) {
        --failingUploads;
        return error(QStringLiteral("Upload vorübergehend nicht möglich"));
    }
    const QJsonObject body = QJsonDocument::fromJson(req.body).object();
    Picture picture;
    // A body that is not JSON, or has no "image" string, ends up as empty bytes here and is
    // refused below.
    picture.bytes = QByteArray::fromBase64(body.value(QStringLiteral("image")).toString().toLatin1());
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    picture.format = reader.format();
    picture.size = reader.size();
    if (picture.bytes.isEmpty() || !reader.canRead() || !picture.size.isValid())
        return error(QStringLiteral("Kein gültiges Bild"));
    // Numbers start at 1. The canonical address is what listAd() later compares. The thumbnail
    // address contains "&", which has to be escaped when it is put into the ad document, or
    // listAd() refuses the XML as invalid.
    const int n = m_pictures.size() + 1;
    picture.canonical = QStringLiteral("https://img.example/%1/canonical.jpg").arg(n);
    m_pictures.append(picture);
    const QJsonArray links{ QJsonObject{ { QStringLiteral("rel"), QStringLiteral("thumbnail") },
                                         { QStringLiteral("href"), QStringLiteral("https://img.example/%1/thumb.jpg?a=1&b=2").arg(n) } },
                            QJsonObject{ { QStringLiteral("rel"), QStringLiteral("canonicalUrl") },
                                         { QStringLiteral("href"), picture.canonical } } };
    const QJsonObject value{ { QStringLiteral("link"), links } };
    const QJsonObject pic{ { QStringLiteral("value"), value } };
    return plain(QJsonDocument(QJsonObject{ { QStringLiteral("picture"), pic } }).toJson(QJsonDocument::Compact),
                 "application/json");
}
