/*
 * Answers Afterbuy XML requests from products and catalogs a test has set up. The HTTP server
 * hands each POST to answer(), which logs the raw body, flattens the XML into a map of names to
 * texts, checks form and credentials, and then builds a catalog or product reply. Page faults wait
 * in one queue per page, and a product call uses up one entry of its page. Replies are put
 * together as text, so opening and closing tags must be kept in step by hand.
 */
#include "FakeAfterbuy.h"

#include <QBuffer>
#include <QImage>
#include <QXmlStreamReader>

namespace {

QString escape(const QString &text)
{
    return text.toHtmlEscaped();
}

QString element(const char *name, const QString &text)
{
    // Both values go into one arg() call, which fills the places in a single pass, so a text
    // holding "%1" comes out unchanged.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), escape(text));
}

// Leaves the Afterbuy and Result elements open; the caller closes both after its content.
QByteArray successHead(const char *call)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><Afterbuy><CallStatus>Success</CallStatus><CallName>")
        + call + "</CallName><Result>";
}

} // namespace

FakeAfterbuy::FakeAfterbuy(QObject *parent)
    : QObject(parent)
{
    server.on("POST", QStringLiteral("/afterbuy/ABInterface.aspx"),
              [this](const FakeHttpServer::Request &request) { return answer(request); });
}

QString FakeAfterbuy::Product::xml() const
{
    QString x = QStringLiteral("<Product>");
    x += element("ProductID", id) + element("Anr", anr) + element("Name", name) + element("ModDate", modDate);
    x += element("ShortDescription", shortDescription) + element("Description", description);
    x += element("Quantity", quantity);
    // Null and empty differ here: an empty but non-null price still sends an empty element, while
    // the two prices below are dropped when empty.
    if (!sellingPrice.isNull())
        x += element("SellingPrice", sellingPrice);
    if (!dealerPrice.isEmpty())
        x += element("DealerPrice", dealerPrice);
    if (!buyerPrice.isEmpty())
        x += element("BuyerPrice", buyerPrice);
    for (const QString &picture : pictures)
        x += element("ImageLargeURL", picture);
    // Added unescaped, so markup in it takes effect.
    x += extraXml;
    x += QStringLiteral("<Catalogs>");
    for (const QString &catalog : catalogs)
        x += element("CatalogID", catalog);
    x += QStringLiteral("</Catalogs></Product>");
    return x;
}

void FakeAfterbuy::addCatalog(const QString &id, const QString &name, const QString &parent)
{
    QString x = QStringLiteral("<Catalog>") + element("CatalogID", id) + element("Name", name)
        + element("Description", QString());
    if (!parent.isEmpty())
        x += element("ParentID", parent);
    x += QStringLiteral("<Position>1</Position></Catalog>");
    m_catalogs << x;
}

QString FakeAfterbuy::picture(const QString &name)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    server.on("GET", QStringLiteral("/pics/") + name, 200, png, "image/png");
    return server.url(QStringLiteral("/pics/") + name);
}

// Faults queue up in order: failPage(2, Empty, 2) and then failPage(2, Error) make two calls for
// page 2 empty, the third an error and the fourth normal.
void FakeAfterbuy::failPage(int page, Fault fault, int times)
{
    for (int i = 0; i < times; ++i)
        m_faults[page] << fault;
}

QByteArray FakeAfterbuy::errorReply(const QString &call) const
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Afterbuy><CallStatus>Error</CallStatus><CallName>"
        + call.toHtmlEscaped().toUtf8() + "</CallName><Result><ErrorList>";
    for (const QString &text : errorTexts)
        body += "<Error><ErrorCode>1</ErrorCode><ErrorDescription>Fehler</ErrorDescription><ErrorLongDescription>"
            + text.toHtmlEscaped().toUtf8() + "</ErrorLongDescription></Error>";
    return body + "</ErrorList></Result></Afterbuy>";
}

FakeHttpServer::Reply FakeAfterbuy::answer(const FakeHttpServer::Request &request)
{
    // Logged before any check, so refused requests are recorded too.
    documents << request.body;
    FakeHttpServer::Reply reply;
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8"));

    // The request as Afterbuy reads it.
    QMap<QString, QString> values;
    QXmlStreamReader reader(request.body);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            // Only these two containers are entered. Any other element is read as plain text, and
            // one with child elements sets the reader's error, which leads to the error reply
            // below.
            if (name != QLatin1String("Request") && name != QLatin1String("AfterbuyGlobal"))
                values.insert(name, reader.readElementText());
        }
    }
    const QString call = values.value(QStringLiteral("CallName"));
    if (reader.hasError() || !request.header("Content-Type").startsWith("application/xml")) {
        reply.body = errorReply(call);
        return reply;
    }
    if (values.value(QStringLiteral("PartnerID")) != partnerId
        || values.value(QStringLiteral("PartnerPassword")) != partnerPassword
        || values.value(QStringLiteral("UserID")) != userId
        || values.value(QStringLiteral("UserPassword")) != userPassword) {
        reply.body = errorReply(call);
        return reply;
    }

    if (call == QLatin1String("GetShopCatalogs")) {
        ++catalogCalls;
        // A missing or unreadable MaxCatalogs counts as 0 and so gives one catalog; 500 is cut to
        // 200.
        const int max = qBound(1, values.value(QStringLiteral("MaxCatalogs")).toInt(), 200);
        QByteArray body = successHead("GetShopCatalogs") + "<HasMoreCatalogs>0</HasMoreCatalogs><Catalogs>";
        for (int i = 0; i < m_catalogs.size() && i < max; ++i)
            body += m_catalogs.at(i).toUtf8();
        reply.body = body + "</Catalogs></Result></Afterbuy>";
        return reply;
    }
    if (call != QLatin1String("GetShopProducts")) {
        reply.body = errorReply(call);
        return reply;
    }

    const int page = qMax(1, values.value(QStringLiteral("PageNumber")).toInt());
    pagesAsked << page;
    const int perPage = qBound(1, values.value(QStringLiteral("MaxShopItems")).toInt(), 100);
    // Rounded up: 5 products at 2 a page give (5 + 1) / 2 = 3; no products give 0, raised to 1.
    const int pages = qMax(1, (int(products.size()) + perPage - 1) / perPage);
    QList<Fault> &faults = m_faults[page];
    const bool faulty = !faults.isEmpty();
    // Error is only a filler when the queue is empty, so every test of fault must ask faulty as
    // well.
    const Fault fault = faulty ? faults.takeFirst() : Fault::Error;
    if (faulty && fault == Fault::Error) {
        reply.body = errorReply(call);
        return reply;
    }
    if (faulty && fault == Fault::Empty)
        return reply; // status 200, no body
    // Follows the real page count, not totalPagesOverride, so the two can disagree.
    QByteArray body = successHead("GetShopProducts") + "<HasMoreProducts>" + (page < pages ? "1" : "0")
        + "</HasMoreProducts><Products>";
    QByteArray cutAt;
    for (int i = (page - 1) * perPage; i < products.size() && i < page * perPage; ++i) {
        const QByteArray product = products.at(i).xml().toUtf8();
        // Both kinds of damage strike at the page's second product, index 3 for page 2 at 2 a
        // page. A page with fewer products goes out whole, though the fault is used up.
        if (faulty && fault == Fault::Garbled && i == (page - 1) * perPage + 1)
            body += "<Product><ProductID>&broken</ProductID>";
        if (faulty && fault == Fault::CutOff && i == (page - 1) * perPage + 1) {
            body += product.left(product.size() / 2);
            reply.body = body;
            return reply;
        }
        body += product;
    }
    body += "</Products>";
    // NoTotal drops just this block; the document stays well-formed.
    if (!(faulty && fault == Fault::NoTotal))
        body += "<PaginationResult><TotalNumberOfEntries>" + QByteArray::number(products.size())
            + "</TotalNumberOfEntries><TotalNumberOfPages>"
            + QByteArray::number(totalPagesOverride ? totalPagesOverride : pages) + "</TotalNumberOfPages><PageNumber>"
            + QByteArray::number(page) + "</PageNumber></PaginationResult>";
    reply.body = body + "</Result></Afterbuy>";
    return reply;
}
