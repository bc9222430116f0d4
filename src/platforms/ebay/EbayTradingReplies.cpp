#include "EbayTradingReplies.h"

#include "common/PriceHelpers.h"
#include "common/TextBetween.h"
#include "common/TimeHelpers.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace EbayTradingReplies {

namespace {

QString readerErrorOf(const QXmlStreamReader &xml)
{
    return xml.hasError() ? xml.errorString() : QString();
}

// The text of the current element; nested elements are read over.
QString elementText(QXmlStreamReader &xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

bool ackIs(const QString &reply, const QString &pattern)
{
    // "<Ack>" or "<ns:Ack>", then the value's start.
    const QRegularExpression re(QStringLiteral("<(?:[A-Za-z0-9_]+:)?Ack>") + pattern);
    return re.match(reply).hasMatch();
}

QString decodeEntities(QString text)
{
    static const char *const kPairs[][2] = {
        { "&quot;", "\"" }, { "&gt;", ">" },  { "&lt;", "<" },   { "&euro;", "\u20ac" },
        { "&uuml;", "\u00fc" }, { "&Uuml;", "\u00dc" }, { "&auml;", "\u00e4" }, { "&Auml;", "\u00c4" },
        { "&ouml;", "\u00f6" }, { "&Ouml;", "\u00d6" }, { "&szlig;", "\u00df" },
    };
    for (const auto &pair : kPairs)
        text.replace(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]));
    return text;
}

int wholePrice(const QString &text)
{
    return parsePriceText(text, true, false).toInt();
}

// Walks the reply and hands every start element to take; the reader's error
// text, empty when the reply was read to its end.
template <typename Take>
QString forEachElement(const QString &reply, Take take)
{
    QXmlStreamReader xml(reply);
    while (!xml.atEnd() && !xml.hasError())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            take(xml, xml.name());
    return readerErrorOf(xml);
}

} // namespace

bool ackSuccessOrWarning(const QString &reply)
{
    return ackIs(reply, QStringLiteral("Succ")) || ackIs(reply, QStringLiteral("Warning"));
}

bool ackFailure(const QString &reply)
{
    return ackIs(reply, QStringLiteral("Failure</(?:[A-Za-z0-9_]+:)?Ack>"));
}

QString longMessage(const QString &reply)
{
    const QRegularExpression re(QStringLiteral("<(?:[A-Za-z0-9_]+:)?LongMessage>(.*?)</(?:[A-Za-z0-9_]+:)?LongMessage>"),
                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(reply);
    return m.hasMatch() ? m.captured(1) : QString();
}

TokenReply readToken(const QString &reply, const QDateTime &fallbackExpiration)
{
    TokenReply out;
    out.readerError = forEachElement(reply, [&](QXmlStreamReader &xml, const QStringRef &name) {
        if (name == QLatin1String("Ack"))
            out.ack = elementText(xml);
        else if (name == QLatin1String("eBayAuthToken"))
            out.token = elementText(xml);
        else if (name == QLatin1String("LongMessage"))
            out.longMessage = elementText(xml);
        else if (name == QLatin1String("HardExpirationTime"))
            out.expiration = isoToSqlTime(elementText(xml), fallbackExpiration);
    });
    return out;
}

UserReply readUser(const QString &reply)
{
    UserReply out;
    out.readerError = forEachElement(reply, [&](QXmlStreamReader &xml, const QStringRef &name) {
        if (name == QLatin1String("Ack"))
            out.ack = elementText(xml);
        else if (name == QLatin1String("UserID"))
            out.userId = elementText(xml);
        else if (name == QLatin1String("Site"))
            out.site = elementText(xml);
        else if (name == QLatin1String("LongMessage"))
            out.longMessage = elementText(xml);
    });
    return out;
}

QString siteIdFor(const QString &site)
{
    static const char *const kSites[][2] = {
        { "US", "0" }, { "Switzerland", "193" }, { "UK", "3" }, { "Spain", "186" }, { "Austria", "16" },
    };
    for (const auto &s : kSites)
        if (site == QLatin1String(s[0]))
            return QString::fromLatin1(s[1]);
    return QStringLiteral("77");
}

PageCountReply readPageCount(const QString &reply)
{
    PageCountReply out;
    out.readerError = forEachElement(reply, [&](QXmlStreamReader &xml, const QStringRef &name) {
        if (name != QLatin1String("TotalNumberOfPages"))
            return;
        bool ok = false;
        const int pages = elementText(xml).trimmed().toInt(&ok);
        out.found = ok && pages >= 0;
        out.pages = out.found ? pages : 0;
    });
    return out;
}

int durationDays(const QString &listingDuration)
{
    QString text = listingDuration;
    for (const char *prefix : { "Days_", "DAYS_", "Day_", "DAY_" })
        text.remove(QLatin1String(prefix));
    text.replace(QLatin1String("GTC"), QLatin1String("30"));
    return text.trimmed().toInt();
}

QList<SellerListing> readSellerPage(const QString &reply, QString *readerError)
{
    QList<SellerListing> out;
    SellerListing current;
    int duration = 30;
    bool inItem = false;
    QXmlStreamReader xml(reply);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("Item") && inItem) {
            current.durationDays = duration;
            out << current;
            inItem = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("Item")) {
            current = SellerListing();
            inItem = true;
        } else if (!inItem) {
            continue;
        } else if (name == QLatin1String("ItemID")) {
            current.itemId = elementText(xml).trimmed();
        } else if (name == QLatin1String("Quantity")) {
            current.quantity = elementText(xml).trimmed().toInt();
        } else if (name == QLatin1String("QuantitySold")) {
            current.quantitySold = elementText(xml).trimmed().toInt();
        } else if (name == QLatin1String("StartTime")) {
            current.startTime = elementText(xml).trimmed();
        } else if (name == QLatin1String("Site")) {
            current.site = elementText(xml).trimmed();
        } else if (name == QLatin1String("CategoryID")) {
            current.categoryId = elementText(xml).trimmed();
        } else if (name == QLatin1String("StartPrice")) {
            current.startPrice = elementText(xml).trimmed().toDouble();
        } else if (name == QLatin1String("ListingDuration")) {
            duration = durationDays(elementText(xml));
        }
    }
    if (readerError)
        *readerError = readerErrorOf(xml);
    return out;
}

ItemReply readItem(const QString &reply, AdItem &item)
{
    ItemReply out;
    QStringList specifics;
    QString specificName;
    bool inSpecifics = false;
    QXmlStreamReader xml(reply);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("ItemSpecifics")) {
            inSpecifics = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("ItemSpecifics")) {
            inSpecifics = true;
        } else if (inSpecifics && name == QLatin1String("Name")) {
            specificName = elementText(xml);
        } else if (inSpecifics && name == QLatin1String("Value")) {
            const QString value = elementText(xml);
            item.specifics.insert(specificName, value);
            specifics << specificName + QStringLiteral(": ") + value;
        } else if (name == QLatin1String("Ack")) {
            out.ack = elementText(xml);
        } else if (name == QLatin1String("LongMessage")) {
            out.longMessage = elementText(xml);
        } else if (name == QLatin1String("Description")) {
            item.description = decodeEntities(elementText(xml));
        } else if (name == QLatin1String("PictureURL")) {
            item.pictures << elementText(xml).trimmed();
        } else if (name == QLatin1String("SKU")) {
            item.sku = elementText(xml);
        } else if (name == QLatin1String("ConditionDisplayName")) {
            item.condition = elementText(xml);
        } else if (name == QLatin1String("EAN")) {
            item.ean = elementText(xml);
        } else if (name == QLatin1String("Title")) {
            item.title = elementText(xml);
        } else if (name == QLatin1String("CurrentPrice")) {
            item.price = wholePrice(elementText(xml));
        } else if (name == QLatin1String("CategoryID")) {
            item.category = elementText(xml).trimmed();
        } else if (name == QLatin1String("CategoryName")) {
            const QString category = elementText(xml);
            item.categoryname = category.size() > 30 ? QStringLiteral("...") + category.right(50) : category;
        }
    }
    if (xml.hasError()) {
        out.readerError = xml.errorString();
        out.readerDetails = QStringLiteral("Error Type: %1 Error String: %2 Line Number: %3 Column Number: %4 "
                                           "Char. Offset: %5 Qualified Name: %6")
                                .arg(int(xml.error()))
                                .arg(xml.errorString())
                                .arg(xml.lineNumber())
                                .arg(xml.columnNumber())
                                .arg(xml.characterOffset())
                                .arg(xml.qualifiedName().toString());
    } else {
        item.specifics.insert(QStringLiteral("ItemSpecifics"), specifics.join(QLatin1Char('\r')));
        item.specifics.insert(QStringLiteral("Title"), item.title);
    }
    return out;
}

SoldReply readSoldPage(const QString &reply)
{
    SoldReply out;
    QString id;
    int quantity = 0, sold = 0;
    bool inItem = false;
    QXmlStreamReader xml(reply);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("Item") && inItem) {
            if (quantity - sold < 1 && !id.isEmpty())
                out.soldOutIds << id;
            inItem = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("Item")) {
            id.clear();
            quantity = sold = 0;
            inItem = true;
        } else if (name == QLatin1String("TotalNumberOfPages")) {
            const int pages = elementText(xml).trimmed().toInt();
            if (pages > 0)
                out.pages = pages;
        } else if (inItem && name == QLatin1String("ItemID")) {
            id = elementText(xml).trimmed();
        } else if (inItem && name == QLatin1String("Quantity")) {
            quantity = elementText(xml).trimmed().toInt();
        } else if (inItem && name == QLatin1String("QuantitySold")) {
            sold = elementText(xml).trimmed().toInt();
        }
    }
    out.readerError = readerErrorOf(xml);
    return out;
}

} // namespace EbayTradingReplies
