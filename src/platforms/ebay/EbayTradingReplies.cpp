/*
 * Turns the XML replies of eBay's Trading API into plain structs. Two ways of reading stand side
 * by side: regular expressions find the ack and the error texts even in a reply that is not
 * well-formed, while a QXmlStreamReader walks the reply for the data. The read functions keep what
 * they found before an XML error and report that error as text, so a caller must look at it before
 * treating a result as complete. They do not judge the ack themselves; that is left to the ack
 * functions or the caller.
 */
#include "EbayTradingReplies.h"

#include "common/HtmlEntities.h"
#include "common/PriceHelpers.h"
#include "common/TextBetween.h"
#include "common/TimeHelpers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace EbayTradingReplies {

namespace {

// An empty text means no error, and callers test for just that.
QString readerErrorOf(const QXmlStreamReader &xml)
{
    return xml.hasError() ? xml.errorString() : QString();
}

// The text of the current element; nested elements are read over.
QString elementText(QXmlStreamReader &xml)
{
    // Moves the reader on to the element's end tag. Attributes must therefore be fetched before
    // this call, and a name taken earlier should not be compared afterwards.
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// pattern is put into the expression as it is, so it may hold regex syntax. It must match directly
// behind the tag: an ack with a space before its value is not found.
bool ackIs(const QString &reply, const QString &pattern)
{
    // "<Ack>" or "<ns:Ack>", then the value's start.
    const QRegularExpression re(QStringLiteral("<(?:[A-Za-z0-9_]+:)?Ack>") + pattern);
    return re.match(reply).hasMatch();
}

// XML's own escapes (the five names and character references), for a
// text taken from the reply without the XML reader.
QString xmlUnescaped(QString text)
{
    // The digit limits keep the number within a uint, so an overlong reference is not matched at
    // all and stays as text.
    static const QRegularExpression reference(QStringLiteral("&#(x[0-9a-fA-F]{1,6}|[0-9]{1,7});"));
    QRegularExpressionMatch m;
    int from = 0;
    while ((m = reference.match(text, from)).hasMatch()) {
        const QString body = m.captured(1);
        bool ok = false;
        const uint value = body.startsWith(QLatin1Char('x')) ? body.mid(1).toUInt(&ok, 16) : body.toUInt(&ok, 10);
        // Control characters below 32, surrogates and values beyond 0x10FFFF are refused, and the
        // reference then stays as written. "&#8364;" becomes the euro sign, "&#10;" is left alone.
        const bool usable = ok && value >= 32 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        const char32_t code = value;
        const QString replacement = usable ? QString::fromUcs4(&code, 1) : m.captured(0);
        text.replace(m.capturedStart(), m.capturedLength(), replacement);
        // Continues behind the replacement. A refused reference is thus not found again, which
        // would loop forever, and a decoded "&" does not start a new reference.
        from = m.capturedStart() + replacement.size();
    }
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // Must come last: "&amp;lt;" stands for the text "&lt;", and replacing "&amp;" earlier would
    // turn it into "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Takes the first such element, with or without a namespace prefix, and gives an empty text if
// there is none. The match is the shortest one, so two errors in a reply are not run together, and
// it may span lines. An opening tag with attributes does not match.
QString firstBetween(const QString &reply, const char *name)
{
    const QRegularExpression re(QStringLiteral("<(?:[A-Za-z0-9_]+:)?%1>(.*?)</(?:[A-Za-z0-9_]+:)?%1>").arg(QLatin1String(name)),
                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(reply);
    return m.hasMatch() ? xmlUnescaped(m.captured(1)).trimmed() : QString();
}

// Gives the price as an int for AdItem, whereas ItemReply::currentPrice keeps the decimals.
int wholePrice(const QString &text)
{
    return parsePriceText(text, true, false).toInt();
}

// Walks the reply and hands every start element to take; the reader's error
// text, empty when the reply was read to its end.
template <typename Take>
QString forEachElement(const QString &reply, Take take)
{
    // take may read the element's text and so move the reader forward; the loop simply goes on
    // from there. Values taken before an error remain with the caller.
    QXmlStreamReader xml(reply);
    while (!xml.atEnd() && !xml.hasError())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            take(xml, xml.name());
    return readerErrorOf(xml);
}

} // namespace

// "Succ" is matched as a beginning only, so "Success" fits without its closing tag.
bool ackSuccessOrWarning(const QString &reply)
{
    return ackIs(reply, QStringLiteral("Succ")) || ackIs(reply, QStringLiteral("Warning"));
}

// Here the closing tag is part of the pattern, so the value has to be exactly "Failure";
// "PartialFailure" does not match.
bool ackFailure(const QString &reply)
{
    return ackIs(reply, QStringLiteral("Failure</(?:[A-Za-z0-9_]+:)?Ack>"));
}

QString longMessage(const QString &reply)
{
    return firstBetween(reply, "LongMessage");
}

// Tries the long message, then the short one, then the bare code, cut to 20 characters. An empty
// result means that the reply names no error, not that the request succeeded.
QString errorText(const QString &reply)
{
    const QString longText = firstBetween(reply, "LongMessage");
    if (!longText.isEmpty())
        return longText;
    const QString shortText = firstBetween(reply, "ShortMessage");
    if (!shortText.isEmpty())
        return shortText;
    const QString code = firstBetween(reply, "ErrorCode");
    if (!code.isEmpty())
        return QCoreApplication::translate("EbayTradingReplies", "eBay meldet den Fehler %1").arg(code.left(20));
    return QString();
}

// Decodes HTML entities once, except those that would yield markup. "&#252; &#60;b&#62;" becomes
// "ü &#60;b&#62;".
QString decodeHtmlEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    // Only entities closed by a semicolon are seen; a bare "&" in running text stays untouched.
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,7});"));
    QString out;
    out.reserve(text.size());
    int from = 0;
    // The matches run over the input while the result grows separately, so decoded text is never
    // scanned a second time.
    QRegularExpressionMatchIterator it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.midRef(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString body = m.captured(1);
        // 0 means "no usable character" and makes the entity go out as written. This covers both
        // refused numbers and names for which the lookup gives 0.
        char32_t code = 0;
        if (body.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = body.size() > 1 && (body.at(1) == QLatin1Char('x') || body.at(1) == QLatin1Char('X'));
            const uint value = hex ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
            // No control characters, surrogates or values beyond Unicode.
            if (ok && value >= 32 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF) && value != 0x7F)
                code = value;
        } else {
            code = htmlEntityCode(body);
        }
        // "<", ">", "&" and the quotes stay as written, named or numbered:
        // decoded, the seller's text would turn into tags or break an
        // attribute open.
        const bool markup = code == '<' || code == '>' || code == '&' || code == '"' || code == '\'';
        if (code == 0 || markup)
            out += m.captured(0);
        else
            out += QString::fromUcs4(&code, 1);
    }
    // The rest behind the last entity, or the whole text if none matched.
    out += text.midRef(from);
    return out;
}

// The fallback serves only for a HardExpirationTime that is present; without that element the
// expiration keeps its initial value. If an element occurs several times, the last one counts,
// unlike in errorText, which takes the first.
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

// Fills only the fields whose elements occur, and a later element of the same name replaces an
// earlier one. Whether the request succeeded must be seen from ack and readerError.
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

// The comparison is exact, including case. Names outside the table, among them "Germany" and an
// empty text, get 77.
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

// found separates a reported "0" from a missing or unreadable number: both leave pages at 0, but
// only the first sets found. An unreadable or negative number of entries becomes -1.
PageCountReply readPageCount(const QString &reply)
{
    PageCountReply out;
    out.readerError = forEachElement(reply, [&](QXmlStreamReader &xml, const QStringRef &name) {
        if (name == QLatin1String("TotalNumberOfEntries")) {
            bool ok = false;
            const int entries = elementText(xml).trimmed().toInt(&ok);
            out.entries = ok && entries >= 0 ? entries : -1;
            // Leaves at once, since reading the text has moved the reader and name should not be
            // used again.
            return;
        }
        if (name != QLatin1String("TotalNumberOfPages"))
            return;
        bool ok = false;
        const int pages = elementText(xml).trimmed().toInt(&ok);
        out.found = ok && pages >= 0;
        out.pages = out.found ? pages : 0;
    });
    return out;
}

// "Days_7" gives 7 and "GTC" counts as 30 days. Text that leaves no number gives 0.
int durationDays(const QString &listingDuration)
{
    QString text = listingDuration;
    for (const char *prefix : { "Days_", "DAYS_", "Day_", "DAY_" })
        text.remove(QLatin1String(prefix));
    text.replace(QLatin1String("GTC"), QLatin1String("30"));
    return text.trimmed().toInt();
}

// Collects a listing between its Item start and end tags and adds it at the end tag. A listing cut
// off by an XML error is therefore left out, while the complete ones before it are returned. Both
// output pointers may be null.
QList<SellerListing> readSellerPage(const QString &reply, QString *readerError, PageTotals *totals)
{
    QList<SellerListing> out;
    SellerListing current;
    int duration = 30;
    bool inItem = false;
    bool hasSold = false;
    PageTotals pageTotals;
    // -1 marks a number that is absent, unreadable or negative, so that it cannot be mistaken for
    // a real 0.
    const auto count = [](const QString &text) {
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        return ok && n >= 0 ? n : -1;
    };
    QXmlStreamReader xml(reply);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("Item") && inItem) {
            current.durationDays = duration;
            // The remaining stock needs both numbers, so the quantity counts as known only if the
            // sold count was readable as well.
            current.hasQuantity = current.hasQuantity && hasSold;
            out << current;
            inItem = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        // Starts from a fresh listing, so that a field missing here does not carry over the value
        // of the listing before it.
        if (name == QLatin1String("Item")) {
            current = SellerListing();
            inItem = true;
            hasSold = false;
        } else if (!inItem) {
            if (name == QLatin1String("TotalNumberOfPages"))
                pageTotals.pages = count(elementText(xml));
            else if (name == QLatin1String("TotalNumberOfEntries"))
                pageTotals.entries = count(elementText(xml));
            continue;
        } else if (name == QLatin1String("ItemID")) {
            current.itemId = elementText(xml).trimmed();
        } else if (name == QLatin1String("Quantity")) {
            const int n = count(elementText(xml));
            // For an unreadable number, n is -1: the flag turns false and the quantity is stored
            // as 0, so it means nothing without the flag.
            current.hasQuantity = n >= 0;
            current.quantity = qMax(n, 0);
        } else if (name == QLatin1String("QuantitySold")) {
            const int n = count(elementText(xml));
            hasSold = n >= 0;
            current.quantitySold = qMax(n, 0);
        } else if (name == QLatin1String("CurrentPrice")) {
            // Serves only as a second source for the currency. The amount is not read, because the
            // start price must come from StartPrice.
            if (current.currency.isEmpty())
                current.currency = xml.attributes().value(QLatin1String("currencyID")).toString().trimmed();
        } else if (name == QLatin1String("StartTime")) {
            current.startTime = elementText(xml).trimmed();
        } else if (name == QLatin1String("Site")) {
            current.site = elementText(xml).trimmed();
        } else if (name == QLatin1String("CategoryID")) {
            current.categoryId = elementText(xml).trimmed();
        } else if (name == QLatin1String("StartPrice")) {
            // The attribute has to be read first, as elementText moves the reader away from the
            // start tag.
            current.currency = xml.attributes().value(QLatin1String("currencyID")).toString().trimmed();
            bool ok = false;
            current.startPrice = elementText(xml).trimmed().toDouble(&ok);
            // Tells a start price of 0 from one that could not be read; the caller then falls back
            // on the price from GetItem.
            current.hasStartPrice = ok;
            if (!ok)
                current.startPrice = 0;
        } else if (name == QLatin1String("ListingDuration")) {
            duration = durationDays(elementText(xml));
        }
    }
    if (readerError)
        *readerError = readerErrorOf(xml);
    if (totals)
        *totals = pageTotals;
    return out;
}

// Writes straight into item as the elements arrive, so after a reader error item is only partly
// filled. Pictures are appended to those already there, so item should come in with an empty list.
ItemReply readItem(const QString &reply, AdItem &item)
{
    ItemReply out;
    QStringList specifics;
    QString specificName;
    QStringList specificValues;
    bool inSpecifics = false;
    // A NameValueList may carry several values: all of them, joined.
    const auto takeSpecific = [&] {
        // Called at each new name and again at the closing tags; with no values waiting, it does
        // nothing. The values "Rot" and "Blau" under "Farbe" become the line "Farbe: Rot, Blau".
        if (!specificValues.isEmpty()) {
            const QString value = specificValues.join(QStringLiteral(", "));
            item.specifics.insert(specificName, value);
            specifics << specificName + QStringLiteral(": ") + value;
        }
        specificValues.clear();
    };
    QXmlStreamReader xml(reply);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && inSpecifics
            && (xml.name() == QLatin1String("ItemSpecifics") || xml.name() == QLatin1String("NameValueList"))) {
            takeSpecific();
            // The end of one NameValueList keeps the section open for the next; only the end of
            // ItemSpecifics closes it.
            inSpecifics = xml.name() != QLatin1String("ItemSpecifics");
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("ItemSpecifics")) {
            inSpecifics = true;
        } else if (inSpecifics && name == QLatin1String("Name")) {
            // Stores the waiting values under the old name before that name is overwritten.
            takeSpecific();
            specificName = elementText(xml);
        } else if (inSpecifics && name == QLatin1String("Value")) {
            specificValues << elementText(xml);
        } else if (name == QLatin1String("Ack")) {
            out.ack = elementText(xml);
        } else if (name == QLatin1String("LongMessage")) {
            out.longMessage = elementText(xml);
        } else if (name == QLatin1String("Description")) {
            // The XML reader has already undone one layer of escaping; what remains are the
            // entities of the seller's HTML.
            item.description = decodeHtmlEntities(elementText(xml));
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
            // Read before the text, because elementText leaves the start tag and its attributes
            // behind.
            out.currency = xml.attributes().value(QLatin1String("currencyID")).toString().trimmed();
            const QString price = elementText(xml).trimmed();
            bool ok = false;
            out.currentPrice = price.toDouble(&ok);
            // An unreadable price is flagged here, since its value alone would look like a price
            // of 0.
            out.hasCurrentPrice = ok;
            item.price = wholePrice(price);
            item.currency = out.currency;
        } else if (name == QLatin1String("CategoryID")) {
            item.category = elementText(xml).trimmed();
        } else if (name == QLatin1String("CategoryName")) {
            // Whole: the folder name is made of it (and cut there when it
            // grows too long for a folder).
            item.categoryname = elementText(xml);
        }
    }
    if (xml.hasError()) {
        out.readerError = xml.errorString();
        // All values go into one arg call, so a percent sign followed by a digit in the error text
        // is not taken for a placeholder.
        out.readerDetails = QStringLiteral("Error Type: %1 Error String: %2 Line Number: %3 Column Number: %4 "
                                           "Char. Offset: %5 Qualified Name: %6")
                                .arg(QString::number(int(xml.error())), xml.errorString(),
                                     QString::number(xml.lineNumber()), QString::number(xml.columnNumber()),
                                     QString::number(xml.characterOffset()), xml.qualifiedName().toString());
    } else {
        // Added only after a complete read, when all specifics are gathered and the title is known
        // wherever it stood in the reply. The lines are separated by a carriage return.
        item.specifics.insert(QStringLiteral("ItemSpecifics"), specifics.join(QLatin1Char('\r')));
        item.specifics.insert(QStringLiteral("Title"), item.title);
    }
    return out;
}

// Error codes are gathered in a list because a reply may carry several errors; checkListing looks
// for one particular code among them.
ListingStatusReply readListingStatus(const QString &reply)
{
    ListingStatusReply out;
    out.readerError = forEachElement(reply, [&](QXmlStreamReader &xml, const QStringRef &name) {
        if (name == QLatin1String("ListingStatus"))
            out.listingStatus = elementText(xml).trimmed();
        else if (name == QLatin1String("ErrorCode"))
            out.errorCodes << elementText(xml).trimmed();
    });
    return out;
}

// Sorts the items of one sold page: without any stock left they go to soldOutIds, without usable
// numbers to unknownIds, and the others are dropped. As in readSellerPage, an item counts only
// once its end tag is reached.
SoldReply readSoldPage(const QString &reply)
{
    SoldReply out;
    QString id;
    int quantity = 0, sold = 0;
    bool hasQuantity = false, hasSold = false;
    bool inItem = false;
    // ok also turns false for a negative number, so such an item is reported as unknown and not
    // reckoned with.
    const auto count = [](const QString &text, bool &ok) {
        const int n = text.trimmed().toInt(&ok);
        ok = ok && n >= 0;
        return ok ? n : 0;
    };
    QXmlStreamReader xml(reply);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("Item") && inItem) {
            if (id.isEmpty()) {
                // nothing to name
            } else if (!hasQuantity || !hasSold) {
                // An item can appear in several transactions, so its id is noted once per page
                // here; soldOutIds takes repeats.
                if (!out.unknownIds.contains(id))
                    out.unknownIds << id;
            } else if (quantity - sold < 1) {
                out.soldOutIds << id;
            }
            inItem = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("Item")) {
            id.clear();
            quantity = sold = 0;
            // Without this reset an item lacking a number would be judged by the stock of the one
            // before it.
            hasQuantity = hasSold = false;
            inItem = true;
        } else if (name == QLatin1String("TotalNumberOfPages")) {
            const int pages = elementText(xml).trimmed().toInt();
            // A missing, unreadable or zero total leaves the initial value of pages, which
            // getSoldItemIds uses to end its loop.
            if (pages > 0)
                out.pages = pages;
        } else if (inItem && name == QLatin1String("ItemID")) {
            id = elementText(xml).trimmed();
        } else if (inItem && name == QLatin1String("Quantity")) {
            quantity = count(elementText(xml), hasQuantity);
        } else if (inItem && name == QLatin1String("QuantitySold")) {
            sold = count(elementText(xml), hasSold);
        }
    }
    out.readerError = readerErrorOf(xml);
    return out;
}

} // namespace EbayTradingReplies
