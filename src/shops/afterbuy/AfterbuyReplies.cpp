/*
 * Turns the XML text of Afterbuy replies into plain values: error texts, catalogs and product
 * pages. A caller first asks succeeded(), then hands the same text to a reader, or to
 * afterbuyErrorText() after a failure. Both list readers walk the document as a flat stream of
 * elements, fill one record while it is open and hand it over only at its end element, so a record
 * cut off by an XML error is dropped while finished ones stay. Nothing is kept between calls.
 */
#include "AfterbuyReplies.h"

#include "common/PriceHelpers.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <limits>

namespace {

const int kMaxPictures = 20;

// The text of the element the reader stands on; nested elements give their
// text too, so a formatted value is read whole.
QString textOf(QXmlStreamReader &reader)
{
    // Leaves the reader on the element's own end tag, so the loops below do not meet the end tags
    // of fields read this way.
    return reader.readElementText(QXmlStreamReader::IncludeChildElements);
}

// The address elements and the free text fields both pass this check, so they share one limit;
// addresses beyond it are dropped without a message. Repeats are not filtered.
bool takesPicture(const QString &address, const QStringList &pictures)
{
    return !address.isEmpty() && pictures.size() < kMaxPictures
        && !address.contains(QLatin1String("channeladvisor.")) && !address.contains(QLatin1String("auctionweb."));
}

bool isPictureText(const QString &text)
{
    const QString lower = text.toLower();
    return lower.contains(QLatin1String("http"))
        && (lower.contains(QLatin1String(".jpg")) || lower.contains(QLatin1String(".png")));
}

QString modificationTime(const QString &text)
{
    // "05.03.2024 14:07:09" becomes "2024-03-05 14:07:09". AfterbuyProductImport::refresh compares
    // this text with the stored external_change, so another output format would make items stored
    // earlier look changed.
    const QDateTime time = QDateTime::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

void addCatalog(AfterbuyProduct &product, const QString &id)
{
    const QString trimmed = id.trimmed();
    // The ids "12", "0", " 7 " and "12" leave "12" and "7".
    if (!trimmed.isEmpty() && trimmed != QLatin1String("0") && !product.catalogs.contains(trimmed))
        product.catalogs << trimmed;
}

} // namespace

bool AfterbuyReplies::succeeded(const QString &reply)
{
    // A plain text search, not a parse: a reply that breaks off after its status still counts as a
    // success. The complete flag of the readers tells that case.
    return reply.contains(QLatin1String("<CallStatus>Success</CallStatus>"));
}

QString AfterbuyReplies::afterbuyErrorText(const QString &reply)
{
    QStringList texts;
    QXmlStreamReader reader(reply);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        // An element nested in the description raises a reader error, which ends the loop; the
        // texts gathered so far are still returned.
        if (reader.isStartElement() && reader.name() == QLatin1String("ErrorLongDescription"))
            texts << reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    }
    return texts.join(QLatin1Char('\r'));
}

QList<AfterbuyCatalog> AfterbuyReplies::readCatalogs(const QString &reply, bool *complete)
{
    QList<AfterbuyCatalog> catalogs;
    QXmlStreamReader reader(reply);
    bool open = false;
    AfterbuyCatalog catalog;
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("Catalog")) {
                catalog = AfterbuyCatalog();
                open = true;
            } else if (open && name == QLatin1String("CatalogID")) {
                catalog.id = textOf(reader).trimmed();
            } else if (open && name == QLatin1String("Name")) {
                catalog.name = textOf(reader);
            } else if (open && name == QLatin1String("ParentID")) {
                bool ok = false;
                const qint64 parent = textOf(reader).trimmed().toLongLong(&ok);
                catalog.parentId = ok ? parent : 0;
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("Catalog") && open) {
            open = false;
            catalogs << catalog;
        }
    }
    if (complete)
        *complete = !reader.hasError();
    return catalogs;
}

AfterbuyProductPage AfterbuyReplies::readProducts(const QString &reply, const QString &stockElement)
{
    AfterbuyProductPage page;
    QXmlStreamReader reader(reply);
    AfterbuyProduct product;
    bool open = false;
    bool haveName = false;
    bool haveDescription = false;
    int pictureDepth = 0;
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isEndElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("ProductPicture") && pictureDepth > 0)
                --pictureDepth;
            else if (name == QLatin1String("Product") && open) {
                open = false;
                // Only here does a product reach the page. One that was still open when the XML
                // broke is left out, and run() reports its page as incomplete.
                page.products << product;
            }
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        if (name == QLatin1String("TotalNumberOfPages")) {
            bool ok = false;
            const int total = textOf(reader).trimmed().toInt(&ok);
            // An unreadable number gives 0, not the -1 of a missing element: run() takes 0 as the
            // total and stops after this page, while -1 leaves its earlier total in force.
            page.totalPages = ok ? total : 0;
            continue;
        }
        if (name == QLatin1String("Product")) {
            product = AfterbuyProduct();
            open = true;
            haveName = haveDescription = false;
            pictureDepth = 0;
            continue;
        }
        if (!open)
            continue;
        if (name == QLatin1String("ProductPicture")) {
            // Only counted, not read as text, so that the elements inside still reach the loop. A
            // "Url" is a picture only while this depth is above 0.
            ++pictureDepth;
        } else if (name == QLatin1String("ProductID")) {
            product.productId = textOf(reader).trimmed();
        } else if (name == QLatin1String("Anr")) {
            product.articleNumber = textOf(reader);
        } else if (name == QLatin1String("ModDate")) {
            product.modified = modificationTime(textOf(reader));
        } else if (name == QLatin1String("Name")) {
            // The first "Name" of a product wins, so one in a nested element further down cannot
            // replace it. The flag, not an empty text, decides this: an empty first name stays
            // empty. "Description" follows the same rule.
            const QString text = textOf(reader);
            if (!haveName)
                product.name = text;
            haveName = true;
        } else if (name == QLatin1String("ShortDescription")) {
            product.shortDescription = textOf(reader);
        } else if (name == QLatin1String("Description")) {
            const QString text = textOf(reader);
            if (!haveDescription)
                product.description = text;
            haveDescription = true;
        } else if (!stockElement.isEmpty() && name == stockElement) {
            // Kept as text, since refresh() treats a stock that is no number as unknown and then
            // leaves the quantity alone.
            product.stock = textOf(reader).trimmed();
            product.stockRead = true;
        } else if (name == QLatin1String("SellingPrice")) {
            product.sellingPrice = knownPrice(textOf(reader));
        } else if (name == QLatin1String("DealerPrice")) {
            product.dealerPrice = knownPrice(textOf(reader));
        } else if (name == QLatin1String("BuyerPrice")) {
            product.buyerPrice = knownPrice(textOf(reader));
        } else if (name == QLatin1String("CatalogID") || name == QLatin1String("CrossCatalogID")) {
            addCatalog(product, textOf(reader));
        } else if (name == QLatin1String("ImageLargeURL") || (name == QLatin1String("Url") && pictureDepth > 0)) {
            const QString address = textOf(reader).trimmed();
            if (takesPicture(address, product.pictures))
                product.pictures << address;
        } else if (name.contains(QLatin1String("FreeValue")) || name.contains(QLatin1String("CustomLabel"))) {
            const QString text = textOf(reader).trimmed();
            if (isPictureText(text) && takesPicture(text, product.pictures))
                product.pictures << text;
        }
    }
    page.complete = !reader.hasError();
    if (!page.complete)
        page.readError = reader.errorString();
    return page;
}

QString AfterbuyReplies::knownPrice(const QString &text)
{
    // Empty must stay distinct from "0": the import holds a new product without a known price
    // instead of creating its item.
    return isPriceText(text) ? roundedPrice(text) : QString();
}

QString AfterbuyReplies::roundedPrice(const QString &text)
{
    QString value = text;
    value.remove(QLatin1Char('\''));
    const QString whole = parsePriceText(value);
    // The decimal separator as parsePriceText finds it: with both "." and ","
    // the points separate thousands.
    if (value.contains(QLatin1Char('.')) && value.contains(QLatin1Char(',')))
        value.remove(QLatin1Char('.'));
    // For "1.234,56" the points are gone by now, the comma of "1234,56" is found at 4 and the
    // decimals are "56", so 1234 becomes 1235. "12,05" stays 12, as its first decimal is 0.
    int point = value.indexOf(QLatin1Char(','));
    if (point < 0)
        point = value.indexOf(QLatin1Char('.'));
    if (point < 0)
        return whole;
    const QString decimals = value.mid(point + 1);
    const bool up = !decimals.isEmpty() && decimals.at(0).isDigit() && decimals.at(0) != QLatin1Char('0');
    const qint64 number = whole.toLongLong();
    // Rounding up never leads past the int range: a whole part of 2147483647 or more is returned
    // as it is.
    if (up && number < std::numeric_limits<int>::max())
        return QString::number(number + 1);
    return whole;
}

bool AfterbuyReplies::looksLikeHtml(const QString &text)
{
    // Lowered first so that "<BR>" counts too; "<br" is left open to match "<br/>" and "<br />" as
    // well.
    const QString lower = text.toLower();
    for (const char *mark : { "</p>", "<br", "</table>", "<img>", "</span>" }) {
        if (lower.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}
